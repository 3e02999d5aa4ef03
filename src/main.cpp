#include "app/app_services.h"
#include "cli/command_line.h"
#include "l10n/translations.h"
#include "services/network_trust.h"
#include "utils/errors.h"

#include <QApplication>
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

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    // Subcommands run without a window, so they also work without a display.
    if (questory::cli::isSubcommand(arguments)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("questory"));
        questory::applyLaunchTrustSettings();
        return questory::cli::runSubcommand(app.arguments()).value_or(2);
    }

    // Widgets are needed for the system print dialog.
    QApplication app(argc, argv);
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
