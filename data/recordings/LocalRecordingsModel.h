#pragma once

#include "data/recordings/LocalRecording.h"

#include <QAbstractListModel>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

// The local recordings as rows for the screens, texts ready to show. A new list that adds rows at
// the front, drops rows or changes rows in place updates the view row by row; anything else
// resets it.
class LocalRecordingsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the local recordings")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        FilePathRole,
        DurationLabelRole,
        SizeLabelRole,
        CreatedTextRole, // "Mar 1, 2025 • 09:05", "1 mar 2025 • 09:05"
        DetailsTextRole, // "{duration}  ·  {size}  ·  {created}"
        UploadedRole,
        UploadingRole,     // an upload of it runs now
        KeptByServiceRole, // a live session the service keeps: in the library without an upload
    };

    explicit LocalRecordingsModel(QObject *parent = nullptr);

    const QList<LocalRecording> &recordings() const { return m_items; }
    void setRecordings(QList<LocalRecording> items);
    int count() const { return static_cast<int>(m_items.size()); }
    // Which recordings are being uploaded now (by id); rows of other ids say no.
    bool isUploading(const QString &id) const { return m_uploading.contains(id); }
    void setUploading(const QString &id, bool uploading);
    // Month names, the order of a date and the decimal sign follow this locale (the UI language).
    void setLocale(const QLocale &locale);

    // "MMM d, y • HH:mm" in English, in the locale's own order elsewhere (LocaleFormat).
    QString createdText(const QDateTime &createdAt) const;
    QString detailsText(const LocalRecording &recording) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<LocalRecording> m_items;
    QSet<QString> m_uploading;
    QLocale m_locale{QLocale::English, QLocale::UnitedStates};
};

} // namespace parlonix
