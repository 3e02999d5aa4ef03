#include "qml_test_setup.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <QtQml/qqmlextensionplugin.h>
#include <QCoro/QCoroTask>

Q_IMPORT_QML_PLUGIN(QuestoryPlugin)

using namespace questory;

namespace {

QStringList s_messages;
QtMessageHandler s_previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !message.contains(QLatin1String("propagateSizeHints")))
        s_messages.append(message);
    s_previousHandler(type, context, message);
}

// Every type of the module with a QML file, from the module's qmldir: name and file.
QList<std::pair<QString, QString>> moduleFiles()
{
    QFile qmldir(QStringLiteral(":/qt/qml/Questory/qmldir"));
    if (!qmldir.open(QIODevice::ReadOnly))
        return {};
    QList<std::pair<QString, QString>> files;
    for (const QByteArray &rawLine : qmldir.readAll().split('\n')) {
        const QStringList parts = QString::fromUtf8(rawLine).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() == 3 && parts.at(2).endsWith(QLatin1String(".qml")))
            files.append({parts.at(0), parts.at(2)});
        else if (parts.size() == 4 && parts.at(0) == QLatin1String("singleton"))
            files.append({parts.at(1), parts.at(3)});
    }
    return files;
}

// Every popup (dialogs, sheets, menus) and every QtQuick.Dialogs dialog (file dialogs)
// the object holds, itself included.
QList<QObject *> dialogsOf(QObject *object)
{
    QList<QObject *> found;
    // Tooltips are popups too, but only their button's hover opens them.
    const auto isDialog = [](QObject *candidate) {
        return (candidate->inherits("QQuickPopup") && !candidate->inherits("QQuickToolTip"))
            || candidate->inherits("QQuickAbstractDialog");
    };
    if (isDialog(object))
        found.append(object);
    for (QObject *child : object->findChildren<QObject *>()) {
        if (isDialog(child))
            found.append(child);
    }
    return found;
}

bool isShown(QObject *dialog)
{
    // A popup is shown once opened; a QtQuick.Dialogs dialog once visible.
    const QVariant opened = dialog->property("opened");
    return opened.isValid() ? opened.toBool() : dialog->property("visible").toBool();
}

} // namespace

// Loads every QML file of the module, opens every dialog it holds (file dialogs too, so
// a QML module the dialog needs and the machine lacks fails here, not in a user's hands),
// and fails on any QML warning or error.
class TestQmlSmoke : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_services = std::make_unique<test::QmlTestServices>();
        m_services->attach(m_engine);
        m_campaignId = QCoro::waitFor(m_services->store.addCampaign(QStringLiteral("Smoke"), GameEdition::dnd5e, {}, {})).id;
        m_host.resize(800, 600);
        m_host.show();
        s_previousHandler = qInstallMessageHandler(recordMessage);
    }

    void cleanupTestCase() { qInstallMessageHandler(s_previousHandler); }

    void loadsWithoutWarnings_data()
    {
        QTest::addColumn<QString>("file");
        const auto files = moduleFiles();
        QVERIFY(files.size() > 20);
        for (const auto &[name, file] : files)
            QTest::newRow(qPrintable(name)) << file;
    }

    void loadsWithoutWarnings()
    {
        QFETCH(QString, file);
        s_messages.clear();
        const QUrl url(QStringLiteral("qrc:/qt/qml/Questory/") + file);
        QQmlComponent component(&m_engine, url);
        QVERIFY2(component.errors().isEmpty(), qPrintable(component.errorString()));

        // Screens get what their callers pass them.
        const QVariantMap initial{
            {QStringLiteral("campaignId"), m_campaignId},
            {QStringLiteral("encounterId"), QStringLiteral("no-such-encounter")},
            {QStringLiteral("packageName"), QStringLiteral("Qt")},
            {QStringLiteral("paragraphs"), QStringList{QStringLiteral("Text")}},
        };
        QObject *object = component.beginCreate(m_engine.rootContext());
        QVERIFY2(object, qPrintable(component.errorString()));
        if (auto *item = qobject_cast<QQuickItem *>(object))
            item->setParentItem(m_host.contentItem());
        else if (object->metaObject()->indexOfProperty("parent") >= 0 && object->inherits("QQuickPopup"))
            object->setProperty("parent", QVariant::fromValue(m_host.contentItem()));
        QVariantMap accepted;
        for (auto it = initial.cbegin(); it != initial.cend(); ++it) {
            if (object->metaObject()->indexOfProperty(qPrintable(it.key())) >= 0)
                accepted.insert(it.key(), it.value());
        }
        component.setInitialProperties(object, accepted);
        component.completeCreate();
        QVERIFY2(component.errors().isEmpty(), qPrintable(component.errorString()));
        QVERIFY(QQuickTest::qWaitForPolish(&m_host));

        for (QObject *dialog : dialogsOf(object)) {
            QByteArray name = dialog->metaObject()->className();
            if (auto *owner = dialog->parent())
                name += QByteArray(" in ") + owner->metaObject()->className() + " " + owner->objectName().toUtf8();
            // A dialog inside a closed sheet has no window of its own yet: show it over the host.
            if (dialog->inherits("QQuickPopup")) {
                auto *parentItem = dialog->property("parent").value<QQuickItem *>();
                // A combo box's list is no dialog: it opens with its combo box (inside a closed
                // dialog it cannot), which the features' own screen tests click.
                if (dialog->parent() && dialog->parent()->inherits("QQuickComboBox"))
                    continue;
                if (!parentItem || !parentItem->window())
                    dialog->setProperty("parent", QVariant::fromValue(m_host.contentItem()));
            }
            QVERIFY2(QMetaObject::invokeMethod(dialog, "open"), name.constData());
            QTRY_VERIFY2(isShown(dialog), name.constData());
            QVERIFY(QQuickTest::qWaitForPolish(&m_host));
            QVERIFY2(QMetaObject::invokeMethod(dialog, "close"), name.constData());
            QTRY_VERIFY2(!isShown(dialog), name.constData());
        }

        delete object;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY2(s_messages.isEmpty(), qPrintable(s_messages.join(QLatin1Char('\n'))));
    }

private:
    QQmlEngine m_engine;
    QQuickWindow m_host;
    std::unique_ptr<test::QmlTestServices> m_services;
    QString m_campaignId;
};

QTEST_MAIN(TestQmlSmoke)
#include "test_qml_smoke.moc"
