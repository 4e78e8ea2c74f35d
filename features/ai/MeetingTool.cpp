/*
 * Holds the fixed table of AI meeting tools and finds a tool by the key sent to the service. find
 * walks the table in order. localizedLabel resolves a tool's label through the translation table,
 * falling back to the English label.
 */
#include "features/ai/MeetingTool.h"

#include <QCoreApplication>

namespace parlonix {

const QList<MeetingTool> &MeetingTool::all() {
    // A function-local static is built once, on the first call; find hands out pointers into it,
    // which stay valid for the rest of the program.
    static const QList<MeetingTool> tools{
        {u"translate"_qs, u"translate"_qs, u"Translate"_qs, u"aiTranslate"_qs},
        {u"ask"_qs, u"askAQuestion"_qs, u"Ask a question"_qs, u"aiAsk"_qs},
        {u"meeting_notes"_qs, u"meetingNotes"_qs, u"Meeting Notes"_qs, u"aiNotes"_qs},
        {u"meeting_report"_qs, u"meetingReport"_qs, u"Meeting Report"_qs, u"aiReport"_qs},
        {u"meeting_keypoints"_qs, u"meetingKeypoints"_qs, u"Meeting Keypoints"_qs, u"aiKeypoints"_qs},
        {u"meeting_action_items"_qs, u"actionItems"_qs, u"Action Items"_qs, u"aiActionItems"_qs},
        {u"meeting_decisions"_qs, u"decisions"_qs, u"Decisions"_qs, u"aiDecisions"_qs},
        {u"meeting_open_questions"_qs, u"openQuestions"_qs, u"Open Questions"_qs, u"aiQuestions"_qs},
        {u"meeting_by_person"_qs, u"byPerson"_qs, u"By Person"_qs, u"aiPerson"_qs},
        {u"meeting_email"_qs, u"draftEmail"_qs, u"Draft Email"_qs, u"aiMail"_qs},
        {u"meeting_risks"_qs, u"risks"_qs, u"Risks"_qs, u"aiRisks"_qs},
        {u"meeting_next_meeting"_qs, u"nextMeeting"_qs, u"Next Meeting"_qs, u"aiEvent"_qs},
        {u"meeting_fix_transcript"_qs, u"fixTranscript"_qs, u"Fix Transcript"_qs, u"aiSpellCheck"_qs},
    };
    return tools;
}

const MeetingTool *MeetingTool::find(const QString &key) {
    for (const MeetingTool &t : all())
        if (t.key == key) return &t;
    return nullptr;
}

QString MeetingTool::localizedLabel(const QString &key) {
    const MeetingTool *tool = find(key);
    // An unknown key is shown as it stands.
    if (!tool) return key;
    // qtTrId takes a C string id, so the string-table key is converted to Latin-1 first.
    const QByteArray id = tool->labelKey.toLatin1();
    const QString text = qtTrId(id.constData());
    // qtTrId answers the id itself when no table holds it.
    return text.isEmpty() || text == tool->labelKey ? tool->label : text;
}

} // namespace parlonix
