#include "shared/SpeakerMarkers.h"

#include "core/AppLocalizations.h"
#include "core/LanguageCatalog.h"
#include "core/LocaleController.h"
#include "data/models/DocText.h"

#include <array>

namespace parlonix {

namespace {

constexpr std::array<std::pair<QRgb, QRgb>, 6> kColors{{
    {0xFF7C3AED, 0xFFF3E8FF},
    {0xFFDB2777, 0xFFFCE7F3},
    {0xFFEA580C, 0xFFFFEDD5},
    {0xFF0D9488, 0xFFCCFBF1},
    {0xFF2563EB, 0xFFDBEAFE},
    {0xFF16A34A, 0xFFDCFCE7},
}};

const LangOption *findByCode(const QString &code) {
    for (const LangOption &o : recognitionLanguages())
        if (o.code.compare(code, Qt::CaseInsensitive) == 0) return &o;
    return nullptr;
}

// The table of a UI language's tag; without one, the window's.
AppLocalizations::Table tableOf(const QString &uiLanguage) {
    if (!uiLanguage.isEmpty()) {
        const auto locale = UiLocale::fromTag(uiLanguage);
        if (locale && isSupportedUiLocale(*locale)) {
            // Serbian without a script reads the Latin texts.
            const AppLocalizations::Table table = stringTableFor(*locale);
            return table == AppLocalizations::Table::Sr ? AppLocalizations::Table::SrLatn : table;
        }
    }
    return LocaleController::shownTable();
}

} // namespace

int SpeakerMarkers::colorIndex(const QString &speaker) {
    bool ok = false;
    // A label too long for 64 bits is no number the recogniser gives; it counts as 0 like any text.
    const qlonglong n = speaker.toLongLong(&ok, 10);
    if (!ok) return 0;
    const auto m = static_cast<int>(n % 6);
    return m < 0 ? m + 6 : m;
}

SpeakerMarkers::Colors SpeakerMarkers::colors(const QString &speaker) {
    const auto &[fg, bg] = kColors[static_cast<size_t>(colorIndex(speaker))];
    return {QColor::fromRgba(fg), QColor::fromRgba(bg)};
}

QString SpeakerMarkers::languageName(const QString &language, const QString &uiLanguage) {
    const LangOption *o = findByCode(language);
    if (!o) return language.toUpper();
    // The name the language pickers and the hint chips show in that language; English keeps
    // the catalogue's names, as they do.
    const AppLocalizations::Table table = tableOf(uiLanguage);
    if (table == AppLocalizations::Table::En) return o->label;
    const QString shown = languageDisplayName(o->code, table);
    return shown.isEmpty() ? o->label : shown;
}

QString SpeakerMarkers::languageFlag(const QString &language) {
    if (const LangOption *o = findByCode(language)) return o->flag;
    return {};
}

std::optional<QString> SpeakerMarkers::normalizeLanguage(const std::optional<QString> &language) {
    if (!language) return std::nullopt;
    const QString t = language->trimmed();
    if (t.isEmpty()) return std::nullopt;
    if (t.size() <= 3) return t.toLower();
    for (const LangOption &o : recognitionLanguages()) {
        if (o.label.compare(t, Qt::CaseInsensitive) == 0) return o.code;
        if (o.code.compare(t, Qt::CaseInsensitive) == 0) return o.code;
    }
    return t;
}

QString SpeakerMarkers::pillText(const QString &speaker, const QString &uiLanguage) {
    // The window's own table is at hand; another one is loaded only when asked for.
    const AppLocalizations::Table table = tableOf(uiLanguage);
    const QString pattern = table == tableOf({}) ? qtTrId("speakerNumber")
                                                 : AppLocalizations::forTable(table).text("speakerNumber");
    return AppLocalizations::substitute(pattern, u"{n}", speaker);
}

QString SpeakerMarkers::speakerName(const QString &speaker) {
    if (speaker.isEmpty() || !isWholeDecimal(speaker)) return speaker;
    return pillText(speaker);
}

QColor SpeakerMarkers::pillForeground(const QString &speaker, bool dark) {
    if (!dark) return colors(speaker).foreground;
    QColor c(Qt::white);
    c.setAlphaF(0.95f);
    return c;
}

QColor SpeakerMarkers::pillBackground(const QString &speaker, bool dark) {
    const Colors c = colors(speaker);
    if (!dark) return c.background;
    QColor fill = c.foreground;
    fill.setAlphaF(0.22f);
    return fill;
}

} // namespace parlonix
