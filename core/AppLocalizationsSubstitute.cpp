// Filling placeholders needs no string table: kept apart from the tables' code so that programs
// which only read records (the fuzz targets) link it without the translator machinery.
#include "core/AppLocalizations.h"

namespace parlonix {

QString AppLocalizations::substitute(const QString &pattern, QStringView placeholder, const QString &value) {
    // A single pass, so a value that itself contains "{file}" is left alone.
    const qsizetype at = pattern.indexOf(placeholder);
    if (at < 0) return pattern;
    return pattern.left(at) + value + pattern.mid(at + placeholder.size());
}

QString AppLocalizations::substitute(const QString &pattern,
                                     std::initializer_list<std::pair<QStringView, QString>> values) {
    QString out;
    out.reserve(pattern.size());
    qsizetype from = 0;
    for (;;) {
        qsizetype at = -1;
        const std::pair<QStringView, QString> *found = nullptr;
        for (const auto &value : values) {
            const qsizetype i = pattern.indexOf(value.first, from);
            if (i >= 0 && (at < 0 || i < at)) {
                at = i;
                found = &value;
            }
        }
        if (!found) break;
        out += QStringView(pattern).mid(from, at - from);
        out += found->second;
        from = at + found->first.size();
    }
    out += QStringView(pattern).mid(from);
    return out;
}

} // namespace parlonix
