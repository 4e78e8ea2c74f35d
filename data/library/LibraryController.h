#pragma once

#include "data/library/LibraryState.h"
#include "data/models/TranscriptListItem.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <optional>

namespace parlonix {

class TranscriptListModel;
class TranscriptsApi;

// The signed-in user's library: the pages loaded so far and whether more
// exist. Loading (first page or refresh), ready with a LibraryState, or failed with an error.
// Rebuilt from scratch when the signed-in user changes: empty without a request while nobody is
// signed in, the new user's first page otherwise.
//
// During a refresh the pages loaded before stay at hand (hasValue) so the list does not flash;
// the filtered list and the screen keep showing them until the new first page replaces them. A
// failed refresh drops them and shows the failure.
class LibraryController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The library belongs to the application root.")
    Q_PROPERTY(Status status READ status NOTIFY changed)
    // Whether a loaded state is at hand (ready, or loading again after being ready).
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    // The failure's text for the screen (a service failure as apiErrorText shows it).
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    // Every loaded recording, unfiltered, in load order.
    Q_PROPERTY(parlonix::TranscriptListModel *items READ itemsModel CONSTANT)
public:
    enum Status { Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit LibraryController(TranscriptsApi &api, QObject *parent = nullptr);
    ~LibraryController() override;

    // The signed-in user's subject identifier. A different value rebuilds the
    // library as at its first use.
    void setSubject(const std::optional<QString> &sub);
    const std::optional<QString> &subject() const { return m_sub; }

    Status status() const { return m_status; }
    bool hasValue() const { return m_status == Ready || (m_status == Loading && m_hasPrevious); }
    // The loaded state; the empty state when none is at hand.
    const LibraryState &state() const { return m_state; }
    QString errorText() const;
    bool hasMore() const { return m_status == Ready && m_state.hasMore; }
    bool loadingMore() const { return m_status == Ready && m_state.loadingMore; }
    TranscriptListModel *itemsModel() const { return m_items; }

    // Loads the first page again, dropping every page loaded before; failures leave the
    // controller failed (not raised). Nothing while nobody is signed in.
    QCoro::Task<void> refresh();
    // Loads the next page and appends it. Returns at once unless ready, signed in, with more
    // pages and no next page already loading. A failure leaves the list as it was and is raised.
    QCoro::Task<void> loadMore();
    // Drops every loaded recording with that id (after the service confirmed its deletion). A
    // page requested before the removal may still list it: when it lands, the id stays out.
    void removeLocally(const QString &recordId);
    // A listed recording's transcription finished on the service (a check of its detail said
    // so): its rows stop showing it as processing and take the length the service measured.
    void finishedLocally(const QString &recordId, qint64 audioLength);

    // The UI language changed: a failure's text is told anew.
    void retranslate();

    // For screens and signals: refresh without waiting.
    Q_INVOKABLE void requestRefresh();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> loadFirstPage();
    void setReady(LibraryState state);
    // Marks a page request as running; returns its place among the removals made so far.
    quint64 beginRequest();
    // The page's items without the recordings removed since its request began.
    QList<TranscriptListItem> withoutRemoved(QList<TranscriptListItem> items, quint64 since) const;
    void endRequest();

    TranscriptsApi &m_api;
    TranscriptListModel *m_items;
    std::optional<QString> m_sub;
    bool m_started = false;
    Status m_status = Ready;
    bool m_hasPrevious = false;
    LibraryState m_state;
    // The failure itself, so that its text is told in the UI language of the moment.
    std::exception_ptr m_error;
    // Raised by every rebuild and refresh: a page that arrives for an earlier one is dropped.
    quint64 m_generation = 0;
    // Removals made while a page request ran, by the count of removals at the time, so that a
    // page answered from the service's state before a deletion cannot bring the row back.
    QHash<QString, quint64> m_removedAt;
    quint64 m_removals = 0;
    int m_requestsRunning = 0;
};

} // namespace parlonix
