#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

class GptApi;

// The signed-in user's vocabulary as last loaded from the service: empty, without a request,
// while nobody is signed in; loaded when a user signs in, when the user changes and after every
// change made through the vocabulary screen or dialog (invalidate). Live sessions take `words`
// as it is when they start (empty while it loads or after a failure).
class VocabularyController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The vocabulary belongs to the application root.")
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(QStringList words READ words NOTIFY changed)
    // The failure's text form when the load failed.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    enum Status { SignedOut, Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit VocabularyController(GptApi &api, QObject *parent = nullptr);

    void setSubject(const std::optional<QString> &sub);
    // Loads the list again (the screen shows it loading meanwhile).
    Q_INVOKABLE void invalidate();

    Status status() const { return m_status; }
    // The loaded list; empty unless Ready.
    QStringList words() const { return m_status == Ready ? m_words : QStringList(); }
    QString errorText() const { return m_error; }
    bool signedIn() const { return m_sub.has_value(); }

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> load();

    GptApi &m_api;
    std::optional<QString> m_sub;
    bool m_started = false;
    Status m_status = SignedOut;
    QStringList m_words;
    QString m_error;
    // An answer to a request made before the latest invalidation or change of user is dropped.
    quint64 m_generation = 0;
};

} // namespace parlonix
