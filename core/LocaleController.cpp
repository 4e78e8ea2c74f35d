#include "core/LocaleController.h"

#include "platform/SecureStore.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

namespace parlonix {

LocaleController::LocaleController(SecureStore &store, QStringList systemLanguages, QObject *parent)
    : QObject(parent), m_store(store), m_systemLanguages(std::move(systemLanguages)) {
    installTranslator();
    restore();
}

LocaleController::LocaleController(SecureStore &store, QObject *parent)
    : LocaleController(store, QLocale::system().uiLanguages(), parent) {}

LocaleController::~LocaleController() {
    if (!QCoreApplication::instance()) return;
    if (m_translator) QCoreApplication::removeTranslator(m_translator.get());
    if (m_qtTranslator) QCoreApplication::removeTranslator(m_qtTranslator.get());
    if (m_qtDialogs) QCoreApplication::removeTranslator(m_qtDialogs.get());
}

QLocale LocaleController::formattingLocale(const UiLocale &shown) {
    const QString language = shown.canonicalLanguage();
    QString script = shown.scriptCode;
    if (language == QLatin1String("sr") && script != QLatin1String("Cyrl")) script = QStringLiteral("Latn");
    const QLocale::Language lang = QLocale::codeToLanguage(language);
    const QLocale::Script scr = script.isEmpty() ? QLocale::AnyScript : QLocale::codeToScript(script);
    const QLocale::Territory territory =
        shown.countryCode.isEmpty() ? QLocale::AnyTerritory : QLocale::codeToTerritory(shown.countryCode);
    return QLocale(lang, scr, territory);
}

namespace {

// Our texts of Qt's file and folder dialogs for a table's language; none for English.
QString qtDialogsResource(AppLocalizations::Table table) {
    switch (table) {
    case AppLocalizations::Table::En:
        return {};
    case AppLocalizations::Table::It:
        return QStringLiteral(":/i18n/qtdialogs_it.qm");
    case AppLocalizations::Table::Sl:
        return QStringLiteral(":/i18n/qtdialogs_sl.qm");
    case AppLocalizations::Table::Sr:
    case AppLocalizations::Table::SrLatn:
        return QStringLiteral(":/i18n/qtdialogs_sr_Latn.qm");
    case AppLocalizations::Table::SrCyrl:
        return QStringLiteral(":/i18n/qtdialogs_sr_Cyrl.qm");
    }
    return {};
}

} // namespace

AppLocalizations::Table LocaleController::shownTable() {
    const QLocale shown;
    switch (shown.language()) {
    case QLocale::Italian:
        return AppLocalizations::Table::It;
    case QLocale::Slovenian:
        return AppLocalizations::Table::Sl;
    case QLocale::Serbian:
        return shown.script() == QLocale::CyrillicScript ? AppLocalizations::Table::SrCyrl
                                                         : AppLocalizations::Table::SrLatn;
    default:
        return AppLocalizations::Table::En;
    }
}

void LocaleController::installQtTranslations(const QLocale &locale, AppLocalizations::Table table) {
    // By the BCP 47 name: QLocale::name() is "sr_RS" in either script.
    if (!m_qtTranslationsFor.isEmpty() && m_qtTranslationsFor == locale.bcp47Name()) return;
    m_qtTranslationsFor = locale.bcp47Name();
    // Our texts of Qt's dialogs go in first, so that Qt's own table, installed after them, is
    // asked first: ours only fill in what Qt's lacks (all of it in Serbian, for which Qt has no
    // table; the Qt Quick file dialog's labels in Italian and Slovenian).
    auto dialogs = std::make_unique<QTranslator>();
    const QString dialogsFile = qtDialogsResource(table);
    const bool haveDialogs = !dialogsFile.isEmpty() && dialogs->load(dialogsFile);
    if (!dialogsFile.isEmpty() && !haveDialogs)
        qCritical("The dialog texts %s are missing from the library", qPrintable(dialogsFile));
    if (haveDialogs) QCoreApplication::installTranslator(dialogs.get());
    auto translator = std::make_unique<QTranslator>();
    // "qt_<language>" gathers Qt's modules; a language Qt has no texts for keeps Qt's English.
    const bool found = locale.language() != QLocale::English &&
                       translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (found) QCoreApplication::installTranslator(translator.get());
    if (m_qtTranslator) QCoreApplication::removeTranslator(m_qtTranslator.get());
    if (m_qtDialogs) QCoreApplication::removeTranslator(m_qtDialogs.get());
    m_qtTranslator = found ? std::move(translator) : nullptr;
    m_qtDialogs = haveDialogs ? std::move(dialogs) : nullptr;
}

void LocaleController::setEngine(QQmlEngine *engine) {
    m_engine = engine;
    if (engine) engine->setUiLanguage(shownLocale().tag());
}

UiLocale LocaleController::shownLocale() const {
    return m_chosen ? *m_chosen : resolveUiLocale(m_systemLanguages);
}

bool LocaleController::isActive(const UiCulture &culture) const {
    const UiLocale shown = shownLocale();
    return culture.locale.canonicalLanguage() == shown.canonicalLanguage() &&
           culture.locale.scriptCode == shown.scriptCode;
}

QString LocaleController::activeCultureCode() const {
    for (const UiCulture &culture : uiCultures())
        if (isActive(culture)) return culture.code;
    return {};
}

QCoro::Task<void> LocaleController::restore() {
    QPointer<LocaleController> self(this);
    std::optional<QString> stored;
    try {
        stored = co_await m_store.read(QString::fromLatin1(kStoreKey));
    } catch (const SecureStoreError &e) {
        // Without the store the UI follows the system's language, as if nothing was chosen.
        qWarning("The UI language could not be restored: %s", qPrintable(e.message()));
    }
    if (!self) co_return;
    // A choice made while the store was being read is newer than what it holds.
    if (stored && !m_setDuringRestore) {
        if (const UiCulture *culture = findUiCulture(*stored)) apply(culture->locale, culture->code);
    }
    m_restored = true;
    Q_EMIT restoredChanged();
}

QCoro::Task<void> LocaleController::whenRestored() {
    if (!m_restored) co_await qCoro(this, &LocaleController::restoredChanged);
}

QCoro::Task<void> LocaleController::set(UiCulture culture) {
    if (!m_restored) m_setDuringRestore = true;
    apply(culture.locale, culture.code);
    try {
        co_await m_store.write(QString::fromLatin1(kStoreKey), culture.code);
    } catch (const SecureStoreError &e) {
        qWarning("The UI language could not be stored: %s", qPrintable(e.message()));
    }
}

void LocaleController::choose(const QString &cultureCode) {
    if (const UiCulture *culture = findUiCulture(cultureCode)) set(*culture);
}

void LocaleController::apply(std::optional<UiLocale> chosen, QString code) {
    const UiLocale before = shownLocale();
    const QString codeBefore = m_chosenCode;
    m_chosen = std::move(chosen);
    m_chosenCode = std::move(code);
    if (shownLocale() == before && m_chosenCode == codeBefore) return;
    installTranslator();
    Q_EMIT localeChanged();
}

void LocaleController::installTranslator() {
    const UiLocale shown = shownLocale();
    const QLocale formatting = formattingLocale(shown);
    QLocale::setDefault(formatting);
    const AppLocalizations::Table table = stringTableFor(shown);
    installQtTranslations(formatting, table);
    if (m_translator && m_strings.table() == table) return;
    m_strings = AppLocalizations::forTable(table);

    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(AppLocalizations::resource(table)))
        qCritical("The string table %s is missing", qPrintable(AppLocalizations::resource(table)));
    // Install the new table before removing the old one, so no text falls back to its key.
    QCoreApplication::installTranslator(translator.get());
    if (m_translator) QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::move(translator);

    QQmlEngine *engine = m_engine.data();
    if (!engine) engine = qmlEngine(this);
    if (!engine && parent()) engine = qmlEngine(parent());
    if (engine) {
        // Qt.uiLanguage: bindings that name things in the UI language without a translated text
        // of their own (speaker pills, language chips) pass it along and follow it.
        engine->setUiLanguage(shown.tag());
        engine->retranslate();
    }
}

QVariantList LocaleController::culturesForQml() const {
    QVariantList list;
    for (const UiCulture &culture : uiCultures())
        list << QVariant::fromValue(culture);
    return list;
}

QVariantList LocaleController::recognitionLanguagesForQml() const {
    QVariantList list;
    for (const LangOption &option : recognitionLanguages(stringTableFor(shownLocale())))
        list << QVariant::fromValue(option);
    return list;
}

} // namespace parlonix
