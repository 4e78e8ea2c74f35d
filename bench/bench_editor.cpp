// The editor on a three-hour meeting: from the detail's bytes to the first frame of the
// transcript body with text, one find keystroke over the whole document, replace-all of a common
// word, one typed word, one save serialisation, and scrolling the body from top to bottom (frames
// over 16 ms are counted). Resident memory with the document open is printed beside the figures.
#include "app/Application.h"
#include "data/models/EditDoc.h"
#include "data/models/TranscriptDetail.h"
#include "features/editor/EditorController.h"
#include "features/editor/TranscriptBodyModel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtTest>

using namespace parlonix;

namespace {

QString fixture(const char *name) {
    QString dir = qEnvironmentVariable("PARLONIX_FIXTURES_DIR");
    if (dir.isEmpty()) dir = QStringLiteral(PARLONIX_FIXTURES_DIR);
    return dir + QLatin1Char('/') + QLatin1String(name);
}

qint64 residentKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The body's list as the editor shows it, in a window of the editor's size.
struct BodyWindow {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> list;

    explicit BodyWindow(TranscriptBodyModel *model) {
        setUpQmlEngine(engine);
        QQmlComponent component(&engine);
        component.setData("import Parlonix.Editor\nTranscriptBody {}\n", QUrl());
        list.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!list) qFatal("%s", qPrintable(component.errorString()));
        window.resize(900, 700);
        list->setParentItem(window.contentItem());
        list->setSize(QSizeF(900, 700));
        list->setProperty("model", QVariant::fromValue(model));
        window.show();
    }
    // Renders one frame; its time in milliseconds.
    double frame() {
        QElapsedTimer t;
        t.start();
        const QImage image = window.grabWindow();
        Q_UNUSED(image);
        return double(t.nsecsElapsed()) / 1e6;
    }
};

} // namespace

class BenchEditor : public QObject {
    Q_OBJECT

    QByteArray m_bytes;
    qint64 m_idleKb = 0;

private Q_SLOTS:
    void initTestCase() {
        QFile f(fixture("meeting-3h.detail.json"));
        if (!f.open(QIODevice::ReadOnly)) QSKIP("meeting-3h.detail.json not found");
        m_bytes = f.readAll();
        m_idleKb = residentKb();
    }

    // Bytes of the detail to the first frame of the body with text.
    void openToFirstFrame() {
        QBENCHMARK_ONCE {
            const auto detail = TranscriptDetail::fromResponseBytes(m_bytes);
            EditDoc doc = chooseEditDoc(*detail->pickTranscription());
            TranscriptBodyModel model;
            model.setDocument(&doc);
            BodyWindow body(&model);
            body.frame();
            qInfo("resident with the document and body open: %lld kB above the start (%lld segments)",
                  qlonglong(residentKb() - m_idleKb), qlonglong(doc.segments.size()));
        }
    }

    // One keystroke in the find field: the hits over the whole document and the marks' update.
    void findKeystroke() {
        EditDoc doc = chooseEditDoc(*TranscriptDetail::fromResponseBytes(m_bytes)->pickTranscription());
        TranscriptBodyModel model;
        model.setDocument(&doc);
        bool longer = false;
        qsizetype hits = 0;
        QBENCHMARK {
            const QString find = longer ? QStringLiteral("budge") : QStringLiteral("budg");
            longer = !longer;
            const auto found = EditorController::findHits(doc, find, false);
            hits = qsizetype(found.size());
            model.setFind(find, false, QString(), true);
        }
        qInfo("%lld hits", qlonglong(hits));
    }

    // Replace-all of a common word over the whole document (and back, so each round does work).
    void replaceAllCommonWord() {
        EditDoc doc = chooseEditDoc(*TranscriptDetail::fromResponseBytes(m_bytes)->pickTranscription());
        bool there = true;
        qsizetype changed = 0;
        QBENCHMARK {
            const auto changes =
                there
                    ? EditorController::replaceAllIn(doc, QStringLiteral("the"), QStringLiteral("teh"), true)
                    : EditorController::replaceAllIn(doc, QStringLiteral("teh"), QStringLiteral("the"), true);
            changed = qsizetype(changes.size());
            there = !there;
        }
        qInfo("%lld words changed per round", qlonglong(changed));
    }

    // One word typed in edit mode, as the field reports it.
    void typeOneWord() {
        EditDoc doc = chooseEditDoc(*TranscriptDetail::fromResponseBytes(m_bytes)->pickTranscription());
        TranscriptBodyModel model;
        model.setDocument(&doc);
        model.setEditMode(true);
        int n = 0;
        QBENCHMARK { model.setWordText(int(doc.segments.size() / 2), 0, QStringLiteral("word%1").arg(++n)); }
    }

    void saveSerialisation() {
        EditDoc doc = chooseEditDoc(*TranscriptDetail::fromResponseBytes(m_bytes)->pickTranscription());
        qsizetype size = 0;
        QBENCHMARK { size = doc.toJsonString().size(); }
        qInfo("edit JSON: %lld characters", qlonglong(size));
    }

    // Scrolling the body from top to bottom, a screenful at a time.
    void scrollTopToBottom() {
        EditDoc doc = chooseEditDoc(*TranscriptDetail::fromResponseBytes(m_bytes)->pickTranscription());
        TranscriptBodyModel model;
        model.setDocument(&doc);
        BodyWindow body(&model);
        body.frame();
        int frames = 0;
        int slow = 0;
        double worst = 0;
        QBENCHMARK_ONCE {
            QQuickItem *list = body.list.get();
            for (;;) {
                const double y = list->property("contentY").toDouble();
                const double max = list->property("contentHeight").toDouble() - list->height();
                if (y >= max - 1) break;
                list->setProperty("contentY", std::min(max, y + list->height() * 0.8));
                const double ms = body.frame();
                ++frames;
                worst = std::max(worst, ms);
                if (ms > 16.0) ++slow;
            }
        }
        qInfo("scrolled %d frames, %d over 16 ms, the slowest %.1f ms", frames, slow, worst);
    }
};

int main(int argc, char *argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    BenchEditor bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_editor.moc"
