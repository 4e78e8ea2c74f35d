#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace parlonix::host {

// A version such as "1.4.2", "2.0" or "2.1.0-beta.3" (a leading "v" and build metadata after "+"
// are allowed and ignored). Numeric parts compare as numbers of any length, missing parts count
// as 0 ("1.2" equals "1.2.0"); a pre-release ranks below its release, and pre-release labels
// compare part by part (numbers as numbers, below words; words in ASCII order; fewer parts first).
class DottedVersion {
public:
    // Absent when the text is not such a version.
    static std::optional<DottedVersion> parse(const QString &text);

    bool isPreRelease() const { return !m_preRelease.isEmpty(); }
    QString text() const { return m_text; }

    // Negative, zero or positive as this version is older, the same or newer than `other`.
    int compare(const DottedVersion &other) const;

    friend bool operator<(const DottedVersion &a, const DottedVersion &b) { return a.compare(b) < 0; }
    friend bool operator==(const DottedVersion &a, const DottedVersion &b) { return a.compare(b) == 0; }

private:
    QString m_text;
    QStringList m_numbers;    // digits only, leading zeros removed
    QStringList m_preRelease; // the labels after "-"
};

} // namespace parlonix::host
