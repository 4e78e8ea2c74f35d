#pragma once

#include "features/ai/MeetingTool.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

class Clipboard;
class DialogRequest;
class DialogService;
class FileDialogs;
class GptApi;
class MeetingTools;
class ToastController;

// What a meeting tool runs over: a saved transcription (the editor), or the text and session
// token of a live transcript (the dashboard).
struct MeetingSource {
    std::optional<QString> transcriptionId;
    std::optional<QString> text;
    std::optional<QString> sonioxId;
};

// The busy dialog of one run. Cancel (the user) sets `cancelled` and closes it; `dismiss` (the
// flow) closes it if it is still open. It closes at most once.
class MeetingBusy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by MeetingTools for each run")
    Q_PROPERTY(QString message READ message CONSTANT)
public:
    MeetingBusy(QString message, QObject *parent = nullptr)
        : QObject(parent), m_message(std::move(message)) {}
    QString message() const { return m_message; }
    bool cancelled() const { return m_cancelled; }
    Q_INVOKABLE void cancel();
    void dismiss();
    void attach(DialogRequest *request);

private:
    QString m_message;
    bool m_cancelled = false;
    bool m_closed = false;
    QPointer<DialogRequest> m_request;
};

// The result dialog's actions: copy the text, and download the generated document.
class MeetingResult : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by MeetingTools for each result")
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(bool styled READ styled CONSTANT)
    Q_PROPERTY(bool canDownload READ canDownload CONSTANT)
    Q_PROPERTY(bool downloading READ downloading NOTIFY downloadingChanged)
public:
    MeetingResult(MeetingTools &tools, QString text, std::optional<QString> resultId, bool styled,
                  QObject *parent = nullptr);
    QString text() const { return m_text; }
    bool styled() const { return m_styled; }
    bool canDownload() const { return m_resultId.has_value(); }
    bool downloading() const { return m_downloading; }
    Q_INVOKABLE void copy();
    Q_INVOKABLE void download();
    QCoro::Task<void> downloadDocx();

Q_SIGNALS:
    void downloadingChanged();

private:
    MeetingTools &m_tools;
    QString m_text;
    std::optional<QString> m_resultId;
    bool m_styled;
    bool m_downloading = false;
};

// The meeting tools and the one flow that runs any of them: a prompt (ask, translate), a busy
// dialog that can be cancelled, then the result dialog or a notice. A cancelled run drops its
// late result or failure silently; every step checks that the screen that started it is open.
class MeetingTools : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    // The panel's rows in order: {key, label, icon}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
public:
    MeetingTools(GptApi &gpt, DialogService &dialogs, ToastController &toasts, Clipboard &clipboard,
                 FileDialogs &files, QObject *parent = nullptr);

    QVariantList rows() const;

    // The whole run; never raises. `context` is the starting screen.
    QCoro::Task<void> runMeetingTool(QObject *context, QString toolKey, MeetingSource source);
    void runForTranscription(QObject *context, const QString &toolKey, const QString &transcriptionId);
    Q_INVOKABLE void runForLive(QObject *context, const QString &toolKey, const QString &text,
                                const QString &sonioxId);

    // ---- The steps, reachable for tests ----
    QCoro::Task<std::optional<QString>> promptText();
    QCoro::Task<std::optional<QString>> promptLanguage();
    MeetingBusy *showBusy(const QString &message);
    void showResult(const QString &text, const QString &title, const std::optional<QString> &resultId,
                    bool styled);
    // "Translate (German)" for a known code, else the tool's label.
    static QString resultTitle(const QString &toolKey, const std::optional<QString> &language);
    // The application's language list for the translate prompt: [{code, label, flag}].
    static QVariantList languageOptions();

    GptApi &gpt() { return m_gpt; }
    ToastController &toasts() { return m_toasts; }
    Clipboard &clipboard() { return m_clipboard; }
    FileDialogs &files() { return m_files; }

    static constexpr auto kAskUrl = "qrc:/Parlonix/Ai/AskPrompt.qml";
    static constexpr auto kLanguageUrl = "qrc:/Parlonix/Ai/LanguagePrompt.qml";
    static constexpr auto kBusyUrl = "qrc:/Parlonix/Ai/BusyBody.qml";
    static constexpr auto kResultUrl = "qrc:/Parlonix/Ai/ResultBody.qml";
    static constexpr auto kResultFooterUrl = "qrc:/Parlonix/Ai/ResultFooter.qml";

Q_SIGNALS:
    void rowsChanged();
    // After every run, for tests and whoever waits on the QML form.
    void finished();

private:
    QCoro::Task<void> runGuarded(QPointer<QObject> context, QString toolKey, MeetingSource source);

    GptApi &m_gpt;
    DialogService &m_dialogs;
    ToastController &m_toasts;
    Clipboard &m_clipboard;
    FileDialogs &m_files;
};

} // namespace parlonix
