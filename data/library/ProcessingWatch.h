#pragma once

#include "data/models/TranscriptDetail.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

namespace parlonix {

class TranscriptCache;

// Looks again, a few seconds apart and backing off, at recordings whose transcript the service
// is still making, until each is done: the editor while it shows one, the library screen for its
// processing rows. It belongs to the screen that shows them, so it stops when that screen goes.
// Checks read through the transcript cache, which keeps a detail only once it is finished, so
// every check asks the service and the finished detail is there for the next screen.
class ProcessingWatch : public QObject {
    Q_OBJECT
public:
    explicit ProcessingWatch(TranscriptCache &cache, QObject *parent = nullptr);
    ~ProcessingWatch() override;

    // The waits before each check, in order; the last one repeats.
    static const std::vector<int> &delaysMs();

    // Starts watching a recording (nothing when it is watched already).
    void watch(const QString &recordId);
    void unwatch(const QString &recordId);
    void unwatchAll();
    // Looks at once (the user's Reload); the waits then start over from the first.
    void checkNow(const QString &recordId);
    bool watching(const QString &recordId) const { return m_entries.contains(recordId); }
    QStringList watched() const { return m_entries.keys(); }

Q_SIGNALS:
    // A look answered with the recording's detail as the service has it now. When nothing in it
    // is in progress any more, the watch of that recording has ended.
    void checked(const QString &recordId, const parlonix::TranscriptDetail &detail);

private:
    struct Entry {
        std::unique_ptr<QTimer> timer;
        size_t attempt = 0;
        bool running = false;
        quint64 serial = 0; // raised by every (re)start, so an older look's answer is dropped
    };
    void schedule(const QString &recordId);
    QCoro::Task<void> check(QString recordId);

    TranscriptCache &m_cache;
    QHash<QString, std::shared_ptr<Entry>> m_entries;
    quint64 m_serials = 0;
};

} // namespace parlonix
