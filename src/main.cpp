#include "app/app_services.h"
#include "cli/command_line.h"
#include "l10n/translations.h"
#include "services/network_trust.h"
#include "utils/errors.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>
#include <QCoro/QCoroTask>

Q_IMPORT_QML_PLUGIN(QuestoryPlugin)

namespace {

struct StartUp
{
    std::unique_ptr<questory::AppServices> services;
    QString error;
};

// Runs the start-up sequence and turns a failed step into a message.
QCoro::Task<StartUp> startUp()
{
    StartUp result;
    try {
        result.services = co_await questory::AppServices::create();
    } catch (const questory::QuestoryError &error) {
        result.error = error.message();
    } catch (const std::exception &error) {
        result.error = QString::fromUtf8(error.what());
    }
    co_return result;
}

// Reports a start-up that cannot go on, in the system's language, instead of a crash.
int showStartUpError(QApplication &app, const QString &details)
{
    QTranslator catalogue;
    questory::installCatalogue(app, questory::systemLanguage(), catalogue);
    const QString text = qtTrId("errorMessage").arg(details);
    qCritical("%s", qPrintable(text));
    // Without a screen nobody could close the box.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Questory"), text, QMessageBox::Close);
        box.exec();
    }
    return 1;
}

// Where the desktop portal offers its file chooser (GNOME, KDE, sandboxed runs and most
// current desktops), file dialogs use it: the platform's own dialog, opened at the user's
// pictures. Elsewhere Qt's own dialog is used. Asked before the application object
// exists, since Qt picks its platform theme while building it.
void preferPortalFileDialogs()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString probe = QStringLiteral("questory-portal-probe");
    bool available = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, probe);
        if (bus.isConnected()) {
            QDBusMessage ask = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
                QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
            ask << QStringLiteral("org.freedesktop.portal.FileChooser") << QStringLiteral("version");
            // A missing or stuck portal must not hold up the start for long.
            const QDBusMessage answer = bus.call(ask, QDBus::Block, 1500);
            available = answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()
                && answer.arguments().constFirst().value<QDBusVariant>().variant().toUInt() > 0;
        }
    }
    QDBusConnection::disconnectFromBus(probe);
    if (available)
        qputenv("QT_QPA_PLATFORMTHEME", "xdgdesktopportal");
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    using questory::cli::Invocation;
    const Invocation invocation = questory::cli::classify(arguments);
    if (invocation == Invocation::Help || invocation == Invocation::Unknown)
        return questory::cli::printUsage(invocation, arguments.value(1));

    // Subcommands run without a window, so they also work without a display. Qt sees only
    // the program name: its own options (--style, --platform ...) must not eat the
    // subcommand's.
    if (invocation == Invocation::Subcommand) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        QGuiApplication app(qtArgc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("questory"));
        questory::applyLaunchTrustSettings();
        return questory::cli::runSubcommand(arguments).value_or(2);
    }

    preferPortalFileDialogs();
    // Widgets are needed for the system print dialog.
    QApplication app(argc, argv);
    // Qt has taken its own options; anything left is a mistake, not a window to open
    // (a script calling it would wait forever).
    if (questory::cli::isLeftOver(app.arguments()))
        return questory::cli::printUsage(Invocation::Unknown, app.arguments().value(1));
    questory::configureApplication(app);
    questory::applyLaunchTrustSettings();

    StartUp started = QCoro::waitFor(startUp());
    if (!started.services)
        return showStartUpError(app, started.error);

    started.services->exposeToQml();
    QQmlApplicationEngine engine;
    started.services->attachEngine(engine);
    const QString problem = questory::loadMainWindow(engine);
    if (!problem.isEmpty())
        return showStartUpError(app, problem);
    return app.exec();
}
