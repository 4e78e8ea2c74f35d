#pragma once

#include "core/AppLocalizations.h"
#include "core/LanguageCatalog.h"
#include "core/UiLocale.h"

#include <QCoroTask>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class QQmlEngine;
class QTranslator;

namespace parlonix {

class SecureStore;

// The UI language. Its state is the locale the user chose, or none while the UI follows the
// system's preferred languages. The choice is stored under "qx_locale" in the secure store and
// restored when the controller is created.
//
// The controller also makes the shown language take effect: it installs the shown table's
// translator on the application (qtTrId / qsTrId read it), with Qt's own texts in that language
// (dialog buttons, the file dialog, context menus) where Qt has them and ours for Qt's dialogs
// where it has not (l10n/qtdialogs_*.ts), makes it the default
// QLocale (numbers, dates and sizes follow it, not the machine's language), and asks the QML
// engine to re-evaluate every binding that uses a translated text, so all screens change
// language at once. Texts that controllers make in C++ follow localeChanged.
class LocaleController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The locale controller belongs to AppRoot")
    // The culture code of the chosen locale ("sr-Latn-RS"), empty while the system is followed.
    Q_PROPERTY(QString chosenCode READ chosenCode NOTIFY localeChanged)
    Q_PROPERTY(bool followsSystem READ followsSystem NOTIFY localeChanged)
    // The tag of the shown locale: "en", "it", "sl", "sr", "sr-Cyrl" or "sr-Latn".
    Q_PROPERTY(QString languageTag READ languageTag NOTIFY localeChanged)
    // The code of the culture whose locale is shown (the language picker's active row), or empty.
    Q_PROPERTY(QString activeCultureCode READ activeCultureCode NOTIFY localeChanged)
    // The table of the shown locale; bindings that read it re-evaluate when the language changes.
    Q_PROPERTY(parlonix::AppLocalizations strings READ strings NOTIFY localeChanged)
    Q_PROPERTY(QVariantList cultures READ culturesForQml CONSTANT)
    Q_PROPERTY(QVariantList recognitionLanguages READ recognitionLanguagesForQml NOTIFY localeChanged)
    Q_PROPERTY(bool restored READ restored NOTIFY restoredChanged)
public:
    static constexpr auto kStoreKey = "qx_locale";

    // `systemLanguages`: the system's preferred locales as BCP 47 tags, most preferred first.
    // Starts restoring the stored choice at once.
    LocaleController(SecureStore &store, QStringList systemLanguages, QObject *parent = nullptr);
    // Follows QLocale::system().uiLanguages().
    explicit LocaleController(SecureStore &store, QObject *parent = nullptr);
    ~LocaleController() override;

    std::optional<UiLocale> chosenLocale() const { return m_chosen; }
    // The locale the window shows: the chosen one, else the system's resolved against the tables.
    UiLocale shownLocale() const;
    QString languageTag() const { return shownLocale().tag(); }
    QString chosenCode() const { return m_chosenCode; }
    bool followsSystem() const { return !m_chosen.has_value(); }
    QString activeCultureCode() const;
    // The language picker's active-row rule: same language (deprecated codes mapped) and same
    // script (absent counting as empty) as the shown locale.
    bool isActive(const UiCulture &culture) const;
    AppLocalizations strings() const { return m_strings; }
    bool restored() const { return m_restored; }

    // Shows the culture's locale, then stores its code. A store that fails keeps the choice for
    // this run and logs the failure; it never raises.
    QCoro::Task<void> set(UiCulture culture);
    // The same for QML, by culture code; unknown codes are ignored.
    Q_INVOKABLE void choose(const QString &cultureCode);
    // Completes when the stored choice has been read (at once when it already has).
    QCoro::Task<void> whenRestored();

    // The QLocale that numbers and dates of a shown locale are written in: its language, its
    // script (Serbian is Latin unless Cyrillic is asked for, as its string tables are) and its
    // country.
    static QLocale formattingLocale(const UiLocale &shown);
    // The table of the language the window shows, for texts made where no controller is at hand
    // (the names of languages): read from the default QLocale, which the controller sets to the
    // shown language's formatting locale (Serbian with its script). English while none is set.
    static AppLocalizations::Table shownTable();

    // The engine whose bindings are refreshed on a change. Without one, the engine that QML
    // reaches the controller's owner through is used.
    void setEngine(QQmlEngine *engine);

    Q_INVOKABLE QUrl flagImage(const QString &flag) const { return flagImageUrl(flag); }

Q_SIGNALS:
    void localeChanged();
    void restoredChanged();

private:
    QCoro::Task<void> restore();
    void apply(std::optional<UiLocale> chosen, QString code);
    void installTranslator();
    // Qt's own translations for `locale`, when Qt has any for it, over our texts of Qt's dialogs
    // for the table's language.
    void installQtTranslations(const QLocale &locale, AppLocalizations::Table table);
    QVariantList culturesForQml() const;
    QVariantList recognitionLanguagesForQml() const;

    SecureStore &m_store;
    QStringList m_systemLanguages;
    std::optional<UiLocale> m_chosen;
    QString m_chosenCode;
    AppLocalizations m_strings;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
    std::unique_ptr<QTranslator> m_qtDialogs;
    QString m_qtTranslationsFor;
    QPointer<QQmlEngine> m_engine;
    bool m_restored = false;
    bool m_setDuringRestore = false;
};

} // namespace parlonix
