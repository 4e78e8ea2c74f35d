/*
 * Runs the AI meeting tools over a saved or live transcript and drives the dialogs around each
 * run. runMeetingTool wraps runGuarded, which prompts for a question or target language where the
 * tool needs one, shows a MeetingBusy dialog and awaits GptApi. It then drops the outcome if the
 * run was cancelled, shows an error toast, or opens a MeetingResult dialog. Each await is followed
 * by QPointer checks on the flow, the busy object and the starting screen, since any of them may
 * be destroyed while a request is pending. MeetingResult copies the text and downloads a .docx
 * when the service returned a result id.
 */
#include "features/ai/MeetingTools.h"

#include "core/ApiException.h"
#include "core/AppLocalizations.h"
#include "core/LanguageCatalog.h"
#include "core/LocaleController.h"
#include "data/api/GptApi.h"
#include "features/library/export/ExportFlow.h"
#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "shared/DialogRequest.h"
#include "shared/DialogService.h"
#include "shared/SpeakerMarkers.h"
#include "shared/ToastController.h"

#include <QFileInfo>
#include <QVariantMap>

namespace parlonix {

namespace {

// Widths handed to showModal for the prompt, busy and result dialogs.
constexpr int kPromptWidth = 440;
constexpr int kBusyWidth = 360;
constexpr int kResultWidth = 760;

// A failure's text: an ApiException's message alone, anything else as it reads.
QString errorText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        // A non-standard exception carries no message, so a generic translated text is shown.
        return qtTrId("unknownError");
    }
}

} // namespace

// ---- Busy dialog ----

void MeetingBusy::attach(DialogRequest *request) {
    m_request = request;
    if (!request) return;
    // Closing the dialog any other way than through dismiss counts as Cancel.
    connect(request, &DialogRequest::finished, this, [this] {
        // cancel and dismiss set m_closed before calling finish, so the finished signal they cause
        // is not taken as a Cancel; only a close from elsewhere counts as one.
        if (!m_closed) {
            m_closed = true;
            m_cancelled = true;
        }
    });
}

void MeetingBusy::cancel() {
    // m_closed makes the close happen at most once, whichever of cancel, dismiss or the dialog's
    // own close comes first.
    if (m_closed) return;
    m_cancelled = true;
    m_closed = true;
    if (m_request) m_request->finish();
}

void MeetingBusy::dismiss() {
    if (m_closed) return;
    m_closed = true;
    if (m_request) m_request->finish();
}

// ---- Result dialog ----

MeetingResult::MeetingResult(MeetingTools &tools, QString text, std::optional<QString> resultId, bool styled,
                             QObject *parent)
    : QObject(parent), m_tools(tools), m_text(std::move(text)), m_resultId(std::move(resultId)),
      m_styled(styled) {}

void MeetingResult::copy() {
    m_tools.clipboard().setText(m_text);
    m_tools.toasts().success(qtTrId("copiedToClipboard"));
}

void MeetingResult::download() { [[maybe_unused]] auto task = downloadDocx(); }

QCoro::Task<void> MeetingResult::downloadDocx() {
    // Without a result id there is nothing to download; a second press while a download is under
    // way is ignored.
    if (!m_resultId || m_downloading) co_return;
    // The values the body needs are taken before the first await, so the steps after it read no
    // members of this object, which may be deleted meanwhile.
    QPointer<MeetingResult> self(this);
    MeetingTools &tools = m_tools;
    const QString title = qtTrId("download");
    const QString id = *m_resultId;
    m_downloading = true;
    Q_EMIT downloadingChanged();
    try {
        GptDocument doc = co_await tools.gpt().downloadArtifact(id);
        // The format's name and its file pattern, as the export's save dialog shows them.
        const QStringList filters{QStringLiteral("Word (*.docx)")}; // literal-text-ok: a format name
        const std::optional<QString> path = co_await tools.files().saveFile(title, doc.fileName, filters);
        // A cancelled save dialog gives no path, and then no notice.
        if (path) {
            ExportFlow::writeFile(*path, doc.bytes);
            const QString saved =
                AppLocalizations::substitute(qtTrId("savedFile"), u"{file}", QFileInfo(*path).fileName());
            tools.toasts().success(saved, title);
        }
    } catch (...) {
        // Any exception in the block, from the download, the dialog or the write, becomes one
        // error toast under the download title.
        tools.toasts().error(errorText(std::current_exception()), title);
    }
    // Members are touched again only if this object still exists.
    if (!self) co_return;
    m_downloading = false;
    Q_EMIT downloadingChanged();
}

// ---- The flow ----

MeetingTools::MeetingTools(GptApi &gpt, DialogService &dialogs, ToastController &toasts, Clipboard &clipboard,
                           FileDialogs &files, QObject *parent)
    : QObject(parent), m_gpt(gpt), m_dialogs(dialogs), m_toasts(toasts), m_clipboard(clipboard),
      m_files(files) {}

QVariantList MeetingTools::rows() const {
    QVariantList out;
    // Labels are resolved on each call rather than stored, so they follow the current UI language.
    for (const MeetingTool &t : MeetingTool::all())
        out.append(QVariantMap{
            {u"key"_qs, t.key}, {u"label"_qs, MeetingTool::localizedLabel(t.key)}, {u"icon"_qs, t.icon}});
    return out;
}

QVariantList MeetingTools::languageOptions() {
    // Named as the other language pickers of the UI language name them.
    QVariantList out;
    for (const LangOption &o : recognitionLanguages(LocaleController::shownTable()))
        out.append(QVariant::fromValue(o));
    return out;
}

QString MeetingTools::resultTitle(const QString &toolKey, const std::optional<QString> &language) {
    const QString label = MeetingTool::localizedLabel(toolKey);
    // Only translate with a chosen language gets a suffix: the label followed by the language name
    // in parentheses. An unknown code keeps the plain label.
    if (toolKey != QLatin1String("translate") || !language) return label;
    for (const LangOption &o : recognitionLanguages())
        if (o.code == *language)
            return QStringLiteral("%1 (%2)").arg(label, SpeakerMarkers::languageName(o.code));
    return label;
}

QCoro::Task<std::optional<QString>> MeetingTools::promptText() {
    const QString title = qtTrId("askAQuestion");
    const QVariant answer =
        co_await m_dialogs.showModal(title, QUrl(QString::fromLatin1(kAskUrl)), kPromptWidth);
    // Any answer that is not a QString, such as an empty QVariant from a dismissed dialog, means
    // no question; blank strings are rejected later in runGuarded.
    if (answer.metaType() != QMetaType::fromType<QString>()) co_return std::nullopt;
    co_return answer.toString();
}

QCoro::Task<std::optional<QString>> MeetingTools::promptLanguage() {
    const QString title = qtTrId("translateTo");
    QVariantMap properties{{u"options"_qs, languageOptions()}};
    const QVariant answer = co_await m_dialogs.showModal(title, QUrl(QString::fromLatin1(kLanguageUrl)),
                                                         kPromptWidth, {}, properties);
    const QString code = answer.toString();
    // An empty code, including a non-string answer that converts to empty, means no language was
    // chosen.
    if (code.isEmpty()) co_return std::nullopt;
    co_return code;
}

MeetingBusy *MeetingTools::showBusy(const QString &message) {
    // Parented to the flow, so it goes with the flow if a run never reaches deleteLater.
    auto *busy = new MeetingBusy(message, this);
    QVariantMap properties{{u"busy"_qs, QVariant::fromValue(busy)}, {u"persistent"_qs, true}};
    // The request exists as soon as showModal has started (the host is told at once).
    [[maybe_unused]] auto shown =
        m_dialogs.showModal(QString(), QUrl(QString::fromLatin1(kBusyUrl)), kBusyWidth, {}, properties);
    // The newest open request is taken as the busy dialog's own. The dialog's answer is never
    // awaited; it is closed through this request. With none open, closing the busy object only
    // sets flags.
    const QList<DialogRequest *> open = m_dialogs.openRequests();
    busy->attach(open.isEmpty() ? nullptr : open.last());
    return busy;
}

void MeetingTools::showResult(const QString &text, const QString &title,
                              const std::optional<QString> &resultId, bool styled) {
    // Parented to the flow; the dialog task below deletes it once the dialog closes.
    auto *result = new MeetingResult(*this, text, resultId, styled, this);
    QVariantMap properties{{u"result"_qs, QVariant::fromValue(result)}};
    // The coroutine takes its arguments by value, so they live in its frame after showResult has
    // returned.
    auto shown = [](DialogService &dialogs, MeetingResult *result, QString title,
                    QVariantMap properties) -> QCoro::Task<void> {
        // keep tells whether the result object was deleted elsewhere while the dialog was open.
        QPointer<MeetingResult> keep(result);
        const QVariant footer = QUrl(QString::fromLatin1(kResultFooterUrl));
        co_await dialogs.showModal(title, QUrl(QString::fromLatin1(kResultUrl)), kResultWidth, footer,
                                   properties);
        // A download still under way keeps its object until it has said how it went.
        if (keep && !keep->downloading()) keep->deleteLater();
    };
    [[maybe_unused]] auto task = shown(m_dialogs, result, title, properties);
}

void MeetingTools::runForTranscription(QObject *context, const QString &toolKey,
                                       const QString &transcriptionId) {
    // A saved transcription is identified by its id alone, with no text and no session token.
    [[maybe_unused]] auto task =
        runMeetingTool(context, toolKey, {transcriptionId, std::nullopt, std::nullopt});
}

void MeetingTools::runForLive(QObject *context, const QString &toolKey, const QString &text,
                              const QString &sonioxId) {
    // A live run sends the text and the session token, with no transcription id.
    [[maybe_unused]] auto task = runMeetingTool(context, toolKey, {std::nullopt, text, sonioxId});
}

QCoro::Task<void> MeetingTools::runMeetingTool(QObject *context, QString toolKey, MeetingSource source) {
    QPointer<MeetingTools> self(this);
    // runGuarded is awaited to its end, so finished follows every outcome, early returns included.
    co_await runGuarded(QPointer<QObject>(context), std::move(toolKey), std::move(source));
    // The flow may be destroyed during the run; finished is emitted only if it still exists.
    if (self) Q_EMIT finished();
}

QCoro::Task<void> MeetingTools::runGuarded(QPointer<QObject> context, QString toolKey, MeetingSource source) {
    QPointer<MeetingTools> self(this);
    // ask takes a free-text question and yields a plain answer with no result id, so it has its
    // own branch.
    if (toolKey == QLatin1String("ask")) {
        const std::optional<QString> question = co_await promptText();
        // A cancelled prompt, a blank question, a destroyed flow or a closed starting screen each
        // end the run before any request is made.
        if (!self || !question || question->trimmed().isEmpty() || !context) co_return;
        const QString thinking = qtTrId("thinking");
        QPointer<MeetingBusy> busy = showBusy(thinking);
        const QString askTitle = qtTrId("ask");
        QString answer;
        try {
            answer = co_await m_gpt.ask(*question, source.sonioxId, source.text, source.transcriptionId);
        } catch (...) {
            // With the flow or the busy object gone, there is nothing left to report to.
            if (!self || !busy) co_return;
            // A cancelled run drops its failure silently; the dialog is already closed, so only
            // the object is freed.
            if (busy->cancelled()) {
                busy->deleteLater();
                co_return;
            }
            busy->dismiss();
            busy->deleteLater();
            m_toasts.error(errorText(std::current_exception()), askTitle);
            co_return;
        }
        if (!self || !busy) co_return;
        if (busy->cancelled()) {
            busy->deleteLater();
            co_return;
        }
        busy->dismiss();
        busy->deleteLater();
        // The starting screen may have closed during the request; the answer is then dropped.
        if (!context) co_return;
        const QString answerTitle = qtTrId("answer");
        // No result id, so the answer offers no download; shown unstyled.
        showResult(answer, answerTitle, std::nullopt, false);
        co_return;
    }

    std::optional<QString> language;
    if (toolKey == QLatin1String("translate")) {
        // Translate needs a target language; cancelling the language prompt ends the run.
        language = co_await promptLanguage();
        if (!self || !language) co_return;
    }
    if (!context) co_return;
    // Title and label are read before the request, in the language shown when the run started.
    const QString title = resultTitle(toolKey, language);
    const QString label = MeetingTool::localizedLabel(toolKey);
    const QString generating = qtTrId("generating");
    QPointer<MeetingBusy> busy = showBusy(generating);
    GptArtifact result;
    try {
        // Tools other than translate pass no language.
        result =
            co_await m_gpt.artifact(source.sonioxId, language, source.text, toolKey, source.transcriptionId);
    } catch (...) {
        if (!self || !busy) co_return;
        if (busy->cancelled()) {
            busy->deleteLater();
            co_return;
        }
        busy->dismiss();
        busy->deleteLater();
        m_toasts.error(errorText(std::current_exception()), label);
        co_return;
    }
    if (!self || !busy) co_return;
    if (busy->cancelled()) {
        busy->deleteLater();
        co_return;
    }
    busy->dismiss();
    busy->deleteLater();
    // A blank text counts as a failure: the service answered but gave nothing to show.
    if (result.text.trimmed().isEmpty()) {
        m_toasts.error(qtTrId("noResultReturned"), label);
        co_return;
    }
    if (!context) co_return;
    // Only translation results are shown styled; a result id, when present, enables the download.
    showResult(result.text, title, result.resultId, toolKey == QLatin1String("translate"));
}

} // namespace parlonix
