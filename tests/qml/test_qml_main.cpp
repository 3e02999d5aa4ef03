/*
 * Runs the tst_*.qml files through Quick Test with a setup object. The first engine creates the
 * services; each engine gets them attached, plus a new Fixtures owned by that engine.
 */
#include "qml_test_setup.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(QuestoryPlugin)

// Runs the tst_*.qml files of this folder against the real screens over in-memory data.
class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The services are built once and shared by later engines, so data carries over between
        // test files unless Fixtures.reset is called.
        if (!m_services)
            m_services = std::make_unique<questory::test::QmlTestServices>();
        m_services->attach(*engine);
        auto *fixtures = new questory::test::Fixtures(*m_services, engine);
        engine->rootContext()->setContextProperty(QStringLiteral("Fixtures"), fixtures);
    }

private:
    std::unique_ptr<questory::test::QmlTestServices> m_services;
};

QUICK_TEST_MAIN_WITH_SETUP(questory_qml, Setup)

#include "test_qml_main.moc"
