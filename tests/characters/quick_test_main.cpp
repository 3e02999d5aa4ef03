#include "qml/qml_test_setup.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(QuestoryPlugin)

// Runs the character pieces' Quick tests with the program's services over in-memory data.
class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!m_services)
            m_services = std::make_unique<questory::test::QmlTestServices>();
        m_services->attach(*engine);
    }

private:
    std::unique_ptr<questory::test::QmlTestServices> m_services;
};

QUICK_TEST_MAIN_WITH_SETUP(characters_qml, Setup)

#include "quick_test_main.moc"
