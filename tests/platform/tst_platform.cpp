/*
 * Exercises platform helpers that need no audio server. These are the media probe's duration for a
 * WAV, junk and an empty file, and the in-memory secure store's forced failure. They also cover
 * the watcher that reports when the last shown native window is destroyed from outside, and the
 * button text of Qt Quick's save dialog. The watcher tests build X11 destroy-notify events by hand
 * and pass them to its native event filter, as the xcb platform plug-in would. They therefore use
 * real native window ids from shown QWindows.
 */
#include "platform/AvMediaProbe.h"
#include "platform/LastWindowWatcher.h"
#include "platform/MediaProbe.h"
#include "platform/MemorySecureStore.h"
#include "platform/Platform.h"
#include "platform/QuickFileDialogs.h"
#include "support/EnglishTable.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <xcb/xproto.h>

using namespace parlonix;

class TestPlatform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void probeMeasuresDuration_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<double>("seconds");
        // 80000 bytes at 32000 bytes a second is 2.5 s. Garbage and empty content must both give 0
        // rather than an error.
        QTest::newRow("2.5 s wav") << test::wavFile(test::testPcm(80000)) << 2.5;
        QTest::newRow("garbage") << QByteArray("this is not media at all") << 0.0;
        QTest::newRow("empty") << QByteArray() << 0.0;
    }
    void probeMeasuresDuration() {
        QFETCH(QByteArray, content);
        QFETCH(double, seconds);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("media.bin"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        // Both sides are rounded to hundredths of a second, so 2.5 compares as 250 and tiny
        // decoder rounding is tolerated.
        QCOMPARE(qRound(AvMediaProbe().durationSeconds(path) * 100), qRound(seconds * 100));
    }

    void probeOfMissingFileIsZero() {
        QCOMPARE(AvMediaProbe().durationSeconds(QStringLiteral("/nonexistent/file.mp3")), 0.0);
    }

    void memoryStoreFailureIsRaised() {
        MemorySecureStore store;
        test::runTask(store.write(QStringLiteral("k"), QStringLiteral("v")));
        QCOMPARE(test::runTask(store.read(QStringLiteral("k"))), std::optional<QString>(QStringLiteral("v")));
        // After failWith, reading a key that was readable just before throws SecureStoreError
        // carrying the given message.
        store.failWith(QStringLiteral("locked"));
        const auto error = test::taskError<SecureStoreError>(store.read(QStringLiteral("k")));
        QVERIFY(error);
        QCOMPARE(error->message(), QStringLiteral("locked"));
    }

    // ---- A window destroyed from outside ----
    // What the X server sends when a window of ours is destroyed, handed to the watcher the way
    // the xcb platform plug-in hands it every event.
    static bool sendDestroyNotify(LastWindowWatcher &watcher, WId id, bool sentByClient = false) {
        xcb_destroy_notify_event_t event{};
        // The top bit of response_type marks an event that another client sent with SendEvent.
        // Setting it checks that the watcher still treats the event as a destroy.
        event.response_type = XCB_DESTROY_NOTIFY | (sentByClient ? 0x80 : 0);
        event.event = static_cast<xcb_window_t>(id);
        event.window = static_cast<xcb_window_t>(id);
        // A true return would stop Qt from handling the event, so the checks below expect false
        // for anything that is not a watched window's destroy.
        return watcher.nativeEventFilter(QByteArrayLiteral("xcb_generic_event_t"), &event, nullptr);
    }

    void quitsWhenTheLastWindowIsDestroyed() {
        LastWindowWatcher watcher;
        QSignalSpy gone(&watcher, &LastWindowWatcher::lastWindowGone);
        QWindow main;
        QWindow second;
        main.show();
        second.show();
        QVERIFY(main.winId() != second.winId());

        // Not ours, or not a destroy: nothing happens, and Qt still gets every event.
        QVERIFY(!sendDestroyNotify(watcher, main.winId() + second.winId() + 1000));
        xcb_generic_event_t map{};
        map.response_type = XCB_MAP_NOTIFY;
        QVERIFY(!watcher.nativeEventFilter(QByteArrayLiteral("xcb_generic_event_t"), &map, nullptr));
        // The same bytes under another event type name must be ignored.
        QVERIFY(!watcher.nativeEventFilter(QByteArrayLiteral("windows_generic_MSG"), &map, nullptr));
        // A window Qt destroyed itself (a closed dialog) has no native window any more.
        QWindow closed;
        closed.show();
        const WId closedId = closed.winId();
        // destroy() drops the native window, so a later destroy notify for its old id must not
        // count as losing a shown window.
        closed.destroy();
        sendDestroyNotify(watcher, closedId);
        QCOMPARE(gone.size(), 0);

        // One window left: the app goes on; the last one gone: it quits, once.
        sendDestroyNotify(watcher, second.winId());
        QCOMPARE(gone.size(), 0);
        // Passing true sets the sent-by-client bit, and losing the last window is still reported.
        sendDestroyNotify(watcher, main.winId(), true);
        QCOMPARE(gone.size(), 1);
        // A second destroy of the same window must not emit again.
        sendDestroyNotify(watcher, main.winId());
        QCOMPARE(gone.size(), 1);
    }

    // Qt Quick's own file dialog (the one shown where the platform has none, as here) says Save
    // when it saves, in the UI language, not Open.
    void saveDialogSaysSave() {
        test::useEnglishTable();
        QQmlEngine engine;
        QQuickWindow window;
        window.resize(900, 700);
        window.show();
        QuickFileDialogs dialogs(&engine);
        dialogs.setParentWindow(&window);
        bool done = false;
        // The coroutine's task is kept in ask so it stays alive while the dialog is open. It sets
        // done only once saveFile finishes, which the Escape press below brings about.
        auto ask = [](QuickFileDialogs &d, bool &flag) -> QCoro::Task<void> {
            co_await d.saveFile(QStringLiteral("Export"), QStringLiteral("notes.txt"), {});
            flag = true;
        }(dialogs, done);
        const auto buttonTexts = [&window] {
            QStringList texts;
            const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
                if (item->inherits("QQuickAbstractButton") && item->isVisible())
                    texts << item->property("text").toString();
                for (QQuickItem *child : item->childItems())
                    walk(child);
            };
            // Starting from the content item's parent, when there is one, also reaches items
            // placed beside the content item and not only inside it.
            walk(window.contentItem()->parentItem() ? window.contentItem()->parentItem()
                                                    : window.contentItem());
            return texts;
        };
        // On failure, the message lists every visible button's text, separated by a vertical bar.
        QTRY_VERIFY2(buttonTexts().contains(QStringLiteral("Save")), qPrintable(buttonTexts().join(u'|')));
        QVERIFY(!buttonTexts().contains(QStringLiteral("Open")));
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(done);
    }

    void hiddenWindowsDoNotKeepTheAppAlive() {
        LastWindowWatcher watcher;
        QSignalSpy gone(&watcher, &LastWindowWatcher::lastWindowGone);
        QWindow main;
        QWindow hidden;
        main.show();
        // create() makes a native window without showing it, so only main counts, and its destroy
        // alone means the last window is gone.
        hidden.create();
        sendDestroyNotify(watcher, main.winId());
        QCOMPARE(gone.size(), 1);
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
