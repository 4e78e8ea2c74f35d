#pragma once

namespace parlonix::test {

// Installs the English string table for the whole program, as the app's locale controller does
// for its window, so controllers tested without an app root show their real texts (and plural
// forms) instead of their keys. A table installed later (a locale controller's) takes precedence.
void useEnglishTable();

} // namespace parlonix::test
