#pragma once

#include "data/library/UserListLoad.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <optional>

namespace parlonix {

class GptApi;

// The signed-in user's vocabulary as last loaded from the service: empty, without a request,
// while nobody is signed in; loaded when a user signs in, when the user changes and after every
// change made through the vocabulary screen or dialog.
//
// The service stores the whole list and the client replaces it whole, so a list that is not the
// service's must never be the base of a change: only a Ready list is (`status`). A reload keeps
// the list at hand (and Ready) until the new one arrives; a failed load is Failed, with its cause,
// until a reload succeeds. `words` is the last list loaded (or stored) in every state: the
// dashboard counts it while Ready, and a live session starts with it whatever the state.
class VocabularyController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The vocabulary belongs to the application root.")
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    Q_PROPERTY(QStringList words READ words NOTIFY changed)
    // Why the load failed, in the UI language (failureText); empty unless Failed.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    enum Status { SignedOut, Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit VocabularyController(GptApi &api, QObject *parent = nullptr);

    void setSubject(const std::optional<QString> &sub);
    // Loads the list again; what is at hand stays until the answer arrives. Also the Retry of a
    // failed load.
    Q_INVOKABLE void invalidate();
    // A screen that shows the list asks for it again when the last load failed.
    Q_INVOKABLE void loadAgainIfFailed();
    // The same as invalidate, for flows and tests that wait for the answer.
    QCoro::Task<void> reload();
    // The service accepted `words` as the whole list: it is the list at hand from now on (Ready),
    // and it is loaded again to follow what the service made of it.
    void stored(QStringList words);

    Status status() const;
    bool refreshing() const { return parlonix::refreshing(m_load); }
    // The last list loaded or stored for this user (empty before the first answer).
    QStringList words() const { return m_words; }
    QString errorText() const;
    std::exception_ptr failure() const { return m_load.failure; }
    bool signedIn() const { return m_load.sub.has_value(); }

Q_SIGNALS:
    void changed();

private:
    GptApi &m_api;
    UserListLoad m_load;
    QStringList m_words;
};

} // namespace parlonix
