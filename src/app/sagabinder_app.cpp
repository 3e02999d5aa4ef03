/*
 * Holds the application's interface language and a few values exposed to QML through a singleton.
 * The language is the stored choice when it is a supported code, otherwise one resolved from the
 * system's UI languages. applyLanguage installs the matching message catalogue and the toolkit
 * translator and emits languageChanged. initState applies the system language first, then the
 * stored choice. setLocale switches at once and then persists or removes the choice.
 */
#include "app/sagabinder_app.h"

#include "app/licenses.h"
#include "app/window_geometry.h"
#include "utils/qml_singleton.h"
#include "data/preferences_store.h"
#include "l10n/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QWindow>

#ifndef QUESTORY_VERSION
// Empty unless the build defines it; withDefaults uses it only for an empty version option.
#define QUESTORY_VERSION ""
#endif
#ifndef QUESTORY_BUILD_NUMBER
#define QUESTORY_BUILD_NUMBER ""
#endif

namespace questory {

namespace {

// Turns null when the registered app is destroyed.
QPointer<SagabinderApp> s_instance;

// Only options left empty get the system's UI languages and the build's version and build number;
// values given explicitly are kept.
SagabinderApp::Options withDefaults(SagabinderApp::Options options)
{
    if (!options.systemLanguages)
        options.systemLanguages = [] { return QLocale::system().uiLanguages(); };
    if (options.version.isEmpty())
        options.version = QStringLiteral(QUESTORY_VERSION);
    if (options.buildNumber.isEmpty())
        options.buildNumber = QStringLiteral(QUESTORY_BUILD_NUMBER);
    return options;
}

} // namespace

SagabinderApp::SagabinderApp(GameStore &gameStore, PreferencesStore &preferences, const LicenseRegistry &licenses,
                             QObject *parent)
    : SagabinderApp(gameStore, preferences, licenses, Options{}, parent)
{
}

SagabinderApp::SagabinderApp(GameStore &gameStore, PreferencesStore &preferences, const LicenseRegistry &licenses,
                             Options options, QObject *parent)
    : QObject(parent)
    , m_gameStore(gameStore)
    , m_preferences(preferences)
    , m_licenses(licenses)
    , m_options(withDefaults(std::move(options)))
{
}

SagabinderApp::~SagabinderApp()
{
    // Removed only if applyLanguage installed them and an application object still exists.
    if (m_translatorsInstalled && QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&m_toolkitTexts);
        QCoreApplication::removeTranslator(&m_catalogue);
    }
}

QStringList SagabinderApp::supportedLanguages() const
{
    return questory::supportedLanguages();
}

void SagabinderApp::initState()
{
    applyLanguage();
    // Nothing to wait for here: the saved choice, if any, applies before the first frame.
    static_cast<void>(_loadLocale());
}

QCoro::Task<> SagabinderApp::_loadLocale()
{
    QPointer<SagabinderApp> self(this);
    const std::optional<QString> stored = m_preferences.getString(preferredLocaleKey);
    // Without a stored choice, the system-derived language from initState stays.
    if (!stored)
        co_return;
    // Only an exact supported code counts; anything else ("pt", "en_US") is left alone.
    if (!self || !questory::supportedLanguages().contains(*stored))
        co_return;
    m_chosenLocale = *stored;
    applyLanguage();
}

QCoro::Task<> SagabinderApp::_setLocale(std::optional<QString> languageCode)
{
    if (languageCode && !questory::supportedLanguages().contains(*languageCode)) {
        qWarning("Ignoring the unsupported interface language \"%s\".", qPrintable(*languageCode));
        co_return;
    }
    // Switch first, so the interface follows at once whatever the store does.
    m_chosenLocale = languageCode;
    applyLanguage();

    // The store result only produces a warning; the interface has already switched.
    const bool stored = languageCode ? m_preferences.setString(preferredLocaleKey, *languageCode)
                                     : m_preferences.remove(preferredLocaleKey);
    if (!stored)
        qWarning("Could not persist the selected app language.");
}

// An empty code means follow the system. It becomes nullopt, which clears the choice and removes
// the stored key.
void SagabinderApp::setLocale(const QString &languageCode)
{
    static_cast<void>(_setLocale(languageCode.isEmpty() ? std::nullopt : std::optional<QString>(languageCode)));
}

void SagabinderApp::applyLanguage()
{
    // Without a choice, the language is resolved from the system's list each time.
    const QString language = m_chosenLocale ? *m_chosenLocale : resolveLanguage(m_options.systemLanguages());
    if (auto *app = QCoreApplication::instance()) {
        if (!installCatalogue(*app, language, m_catalogue))
            qWarning("The message catalogue for \"%s\" could not be loaded.", qPrintable(language));
        // Removed and installed again with the new language, so the application holds it once.
        QCoreApplication::removeTranslator(&m_toolkitTexts);
        m_toolkitTexts.setLanguage(language);
        QCoreApplication::installTranslator(&m_toolkitTexts);
        m_translatorsInstalled = true;
    }
    // Announce every application, not only real changes: a catalogue reinstalled under
    // the same language is still new to the engines.
    m_language = language;
    Q_EMIT languageChanged();
}

QString SagabinderApp::composeVersionText(const QString &version, const QString &buildNumber)
{
    // Example: version "x" and build "7" give "x+7"; an empty build number gives just "x".
    return buildNumber.isEmpty() ? version : version + QLatin1Char('+') + buildNumber;
}

QString SagabinderApp::formatDate(const QDateTime &date, const QString &format, const QString &language) const
{
    if (!date.isValid())
        return {};
    // An empty language falls back to the current interface language.
    const QLocale locale(language.isEmpty() ? m_language : language);
    return locale.toString(date.toLocalTime(), format);
}

QVariantList SagabinderApp::licensePackages() const
{
    return m_licenses.packagesForDisplay();
}

void SagabinderApp::setInstance(SagabinderApp *instance)
{
    s_instance = instance;
}

SagabinderApp *SagabinderApp::create(QQmlEngine *, QJSEngine *)
{
    return handOverSingleton(s_instance.data(), "SagabinderApp");
}

void SagabinderApp::showMainWindow(QWindow *window)
{
    if (!window)
        return;
    // Parented to the window, so the keeper is deleted with it.
    auto *keeper = new WindowGeometryKeeper(*window, m_preferences, window);
    keeper->restoreAndShow();
}

} // namespace questory
