#pragma once

#include "core/LocaleController.h"
#include "data/live/LiveController.h"
#include "data/live/MicInputController.h"
#include "data/settings/TranscriptPrefsController.h"
#include "data/usage/UsageController.h"
#include "data/vocabulary/VocabularyController.h"
#include "features/ai/MeetingTools.h"
#include "features/library/upload/UploadFlow.h"
#include "features/vocabulary/VocabularyEditor.h"
#include "platform/Clipboard.h"
#include "platform/UrlOpener.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

// Everything the dashboard reaches: the application's live session and microphone choice, the
// transcript preferences, the vocabulary, this month's usage, the meeting tools, the upload flow,
// the window's notices and dialogs and the UI language. The application root implements it.
class DashboardFamily : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root supplies the dashboard family.")
    Q_PROPERTY(parlonix::LiveController *live READ live CONSTANT)
    Q_PROPERTY(parlonix::MicInputController *micInput READ micInput CONSTANT)
    Q_PROPERTY(parlonix::TranscriptPrefsController *prefs READ prefs CONSTANT)
    Q_PROPERTY(parlonix::VocabularyController *vocabulary READ vocabulary CONSTANT)
    Q_PROPERTY(parlonix::VocabularyEditor *vocabularyEditor READ vocabularyEditor CONSTANT)
    Q_PROPERTY(parlonix::UsageController *usage READ usage CONSTANT)
    Q_PROPERTY(parlonix::MeetingTools *meetingTools READ meetingTools CONSTANT)
    Q_PROPERTY(parlonix::UploadFlow *uploadFlow READ uploadFlow CONSTANT)
    Q_PROPERTY(parlonix::ToastController *toasts READ toasts CONSTANT)
    Q_PROPERTY(parlonix::DialogService *dialogs READ dialogs CONSTANT)
    Q_PROPERTY(parlonix::LocaleController *locale READ locale CONSTANT)
public:
    using QObject::QObject;

    virtual LiveController *live() = 0;
    virtual MicInputController *micInput() = 0;
    virtual TranscriptPrefsController *prefs() = 0;
    virtual VocabularyController *vocabulary() = 0;
    virtual VocabularyEditor *vocabularyEditor() = 0;
    virtual UsageController *usage() = 0;
    virtual MeetingTools *meetingTools() = 0;
    virtual UploadFlow *uploadFlow() = 0;
    virtual ToastController *toasts() = 0;
    virtual DialogService *dialogs() = 0;
    virtual LocaleController *locale() = 0;
    virtual Clipboard &clipboard() = 0;
    virtual UrlOpener &urlOpener() = 0;

Q_SIGNALS:
    // The UI language changed: texts made in C++ are said again.
    void uiLanguageChanged();
};

} // namespace parlonix
