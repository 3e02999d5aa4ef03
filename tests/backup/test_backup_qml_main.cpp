#include "app/campaigns/backup_controller.h"
#include "qml_test_setup.h"
#include "services/backup_service.h"
#include "support/await.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(QuestoryPlugin)

using namespace questory;

// What the backup tests arrange and look at besides the screens: backup files written
// from the data of the moment, the backup folder, and a way to change a campaign.
class BackupFixtures : public QObject
{
    Q_OBJECT

public:
    BackupFixtures(test::QmlTestServices &services, BackupService &service, QTemporaryDir &folder, QObject *parent)
        : QObject(parent)
        , m_services(services)
        , m_service(service)
        , m_folder(folder)
    {
    }

    // A backup of the data stored now, as the file URL a file dialog would hand over.
    Q_INVOKABLE QString writeBackup(const QString &name)
    {
        const QString path = m_folder.filePath(name);
        test::await(m_service.exportTo(path, false));
        return QUrl::fromLocalFile(path).toString();
    }
    Q_INVOKABLE QString writeText(const QString &name, const QString &text)
    {
        QFile file(m_folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
        return QUrl::fromLocalFile(file.fileName()).toString();
    }
    Q_INVOKABLE QString urlOf(const QString &name) const { return QUrl::fromLocalFile(m_folder.filePath(name)).toString(); }
    Q_INVOKABLE bool exists(const QString &name) const { return QFileInfo::exists(m_folder.filePath(name)); }
    // Safety copies kept before a replacement.
    Q_INVOKABLE int safetyCopies() const
    {
        return QDir(m_service.options().backupFolder).entryList({"questory-before-restore-*.json"}, QDir::Files).size();
    }
    Q_INVOKABLE void renameCampaign(const QString &id, const QString &name)
    {
        auto campaign = m_services.store.campaignById(id);
        campaign->name = name;
        test::await(m_services.store.updateCampaign(*campaign));
    }
    Q_INVOKABLE QStringList campaignNames() const
    {
        QStringList names;
        for (const Campaign &campaign : m_services.store.campaigns())
            names.append(campaign.name);
        return names;
    }
    // Where to save the dialogs' pictures (QUESTORY_SCREENSHOTS), or empty.
    Q_INVOKABLE QString shotsFolder() const { return qEnvironmentVariable("QUESTORY_SCREENSHOTS"); }

private:
    test::QmlTestServices &m_services;
    BackupService &m_service;
    QTemporaryDir &m_folder;
};

// Runs the tst_*.qml files of tests/backup/qml against the real campaigns screen.
class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!m_services) {
            m_services = std::make_unique<test::QmlTestServices>();
            BackupOptions options;
            options.preferences = &m_services->preferences;
            options.documentsFolder = m_services->documents.path();
            options.backupFolder = m_folder.filePath(QStringLiteral("backups"));
            m_service = std::make_unique<BackupService>(m_services->repository, options);
            m_controller = std::make_unique<BackupController>(m_service.get(), m_services->messages);
        }
        m_services->attach(*engine);
        BackupController::setInstance(m_controller.get());
        engine->rootContext()->setContextProperty(QStringLiteral("Fixtures"),
                                                  new test::Fixtures(*m_services, engine));
        engine->rootContext()->setContextProperty(
            QStringLiteral("BackupFixtures"), new BackupFixtures(*m_services, *m_service, m_folder, engine));
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<test::QmlTestServices> m_services;
    std::unique_ptr<BackupService> m_service;
    std::unique_ptr<BackupController> m_controller;
};

QUICK_TEST_MAIN_WITH_SETUP(questory_backup_qml, Setup)

#include "test_backup_qml_main.moc"
