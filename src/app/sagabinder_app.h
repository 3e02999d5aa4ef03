#pragma once

#include "app/toolkit_texts.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTranslator>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;
class QWindow;

namespace questory {

class GameStore;
class LicenseRegistry;
class PreferencesStore;

// The root application object: keeps the long-lived services for the screens, owns the
// choice of the interface language, and answers the about box (version, licences).
class SagabinderApp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The language the interface is shown in: the chosen one, else the system's.
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    // The chosen language code, or empty while the system language is followed.
    Q_PROPERTY(QString chosenLocale READ chosenLocale NOTIFY languageChanged)
    Q_PROPERTY(QStringList supportedLanguages READ supportedLanguages CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString buildNumber READ buildNumber CONSTANT)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)

public:
    static inline const QString preferredLocaleKey = QStringLiteral("preferred_locale");

    struct Options
    {
        // The operating system's preferred languages, most preferred first.
        std::function<QStringList()> systemLanguages;
        QString version;
        QString buildNumber;
    };

    SagabinderApp(GameStore &gameStore, PreferencesStore &preferences, const LicenseRegistry &licenses,
                  QObject *parent = nullptr);
    SagabinderApp(GameStore &gameStore, PreferencesStore &preferences, const LicenseRegistry &licenses, Options options,
                  QObject *parent = nullptr);
    ~SagabinderApp() override;

    GameStore &gameStore() const { return m_gameStore; }
    // The Oracle service (AIService) and the sync service (GameSyncService) join here
    // once they exist; the screens will reach them through this object too.

    // Applies the system language, then starts restoring the saved choice.
    void initState();
    [[nodiscard]] QCoro::Task<> _loadLocale();
    // A supported language code, or nullopt to follow the system language again.
    [[nodiscard]] QCoro::Task<> _setLocale(std::optional<QString> languageCode);

    // For the language menu: a code, or "" for "Device language".
    Q_INVOKABLE void setLocale(const QString &languageCode);

    QString language() const { return m_language; }
    QString chosenLocale() const { return m_chosenLocale.value_or(QString()); }
    QStringList supportedLanguages() const;

    QString version() const { return m_options.version; }
    QString buildNumber() const { return m_options.buildNumber; }
    // "1.4.0+12", or the version alone without a build number.
    QString versionText() const { return composeVersionText(m_options.version, m_options.buildNumber); }
    static QString composeVersionText(const QString &version, const QString &buildNumber);

    // date in the given language's (CLDR) names; an empty language means the current one.
    Q_INVOKABLE QString formatDate(const QDateTime &date, const QString &format, const QString &language = QString()) const;

    // The licence page's packages, read only now (see LicenseRegistry).
    Q_INVOKABLE QVariantList licensePackages() const;

    // Shows the main window where and as large as it was when it last closed, and
    // remembers its geometry from now on (see WindowGeometryKeeper).
    Q_INVOKABLE void showMainWindow(QWindow *window);

    static void setInstance(SagabinderApp *instance);
    static SagabinderApp *create(QQmlEngine *, QJSEngine *);

Q_SIGNALS:
    // The interface language changed; engines retranslate on it.
    void languageChanged();

private:
    void applyLanguage();

    GameStore &m_gameStore;
    PreferencesStore &m_preferences;
    const LicenseRegistry &m_licenses;
    Options m_options;
    std::optional<QString> m_chosenLocale;
    QString m_language;
    QTranslator m_catalogue;
    ToolkitTexts m_toolkitTexts;
    bool m_translatorsInstalled = false;
};

} // namespace questory
