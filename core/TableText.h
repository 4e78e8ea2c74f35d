#pragma once

#include <QString>

namespace parlonix {

// The text of the string-table key `key` in the window's language, or `english` (the English
// table's text) where no table is loaded: the document library also runs in the command-line
// exporter, which loads none and would otherwise print the bare key.
QString tableText(const char *key, const char *english);

} // namespace parlonix
