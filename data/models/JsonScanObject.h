#pragma once

#include "data/models/JsonScanner.h"

#include <QString>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace parlonix {

// One object's members as spans, for the field readers below. Objects with many members or with
// duplicated or escaped keys make the reader give up (the reference reader then decides).
class JsonScanObject {
public:
    // Reads the object at the scanner's position (it must be an object).
    void read(JsonScanner &scanner);
    // The first member of these keys that is present and not null.
    JsonSpan first(std::initializer_list<const char *> keys) const;

private:
    struct Member {
        std::string_view key;
        JsonSpan value;
    };
    std::vector<Member> m_members;
};

// The field readers of core/JsonFields.h over scanned objects, with identical results.
std::optional<QString> readString(const JsonScanObject &json, std::initializer_list<const char *> keys);
qint64 readInt(const JsonScanObject &json, std::initializer_list<const char *> keys);
bool readBool(const JsonScanObject &json, std::initializer_list<const char *> keys);

// Walks the elements of an array span: objects are read and handed to `fn`, others skipped.
template <typename Fn> void forEachScanObject(const JsonSpan &array, Fn fn) {
    JsonScanner scanner(array.begin, array.end, true);
    JsonScanObject object;
    scanner.enterArray();
    bool first = true;
    while (scanner.nextElement(first)) {
        if (scanner.peekKind() == JsonSpan::Kind::Object) {
            object.read(scanner);
            fn(object);
        } else {
            scanner.value();
        }
    }
}

} // namespace parlonix
