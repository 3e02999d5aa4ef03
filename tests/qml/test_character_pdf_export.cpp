/*
 * Runs a Qt Test that loads the real characters page into a Quick window over QmlTestServices. It
 * clicks the first character card's PDF button and drives the widget print dialog both ways,
 * checking the message MessageHub last recorded. initTestCase seeds one campaign with one
 * character before the page is created, so the list has a card at index 0. shownPrintDialog finds
 * the dialog among the visible top-level widgets, outside the Quick scene.
 */
#include "qml_test_setup.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QCoro/QCoroTask>

// Links the statically built Questory QML module so the qrc:/qt/qml/Questory page resolves.
Q_IMPORT_QML_PLUGIN(QuestoryPlugin)

using namespace questory;

namespace {

QPrintDialog *shownPrintDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Only a visible dialog counts, so a hidden one from the first click is never returned.
        if (auto *dialog = qobject_cast<QPrintDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

// The character card's PDF button through the real characters page and the system print
// dialog: the user learns how the export ended.
class TestCharacterPdfExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The services are attached before the page is created, so the singletons it reads are
        // already set.
        m_services = std::make_unique<test::QmlTestServices>();
        m_services->attach(m_engine);
        const Campaign campaign =
            QCoro::waitFor(m_services->store.addCampaign(QStringLiteral("Phandelver"), GameEdition::dnd5e, {}, {}));
        Character aria;
        aria.id = m_services->store.newId();
        aria.campaignId = campaign.id;
        aria.name = QStringLiteral("Aria");
        QCoro::waitFor(m_services->store.addCharacter(aria));

        // The window is shown and exposed first, so later synthetic clicks reach a mapped window.
        m_window.resize(800, 700);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qt/qml/Questory/qml/characters/CharactersPage.qml")));
        QObject *object = component.createWithInitialProperties({{QStringLiteral("campaign"), QVariant::fromValue(campaign)}});
        QVERIFY2(object, qPrintable(component.errorString()));
        m_page = qobject_cast<QQuickItem *>(object);
        // The page has only this visual parent and no QObject parent, which is why cleanupTestCase
        // deletes it.
        m_page->setParentItem(m_window.contentItem());
        m_page->setSize(m_window.size());
        QVERIFY(QQuickTest::qWaitForPolish(&m_window));
    }

    void cleanupTestCase() { delete m_page; }

    void exportTellsHowItEnded()
    {
        auto *list = m_page->findChild<QQuickItem *>(QStringLiteral("characterList"));
        QVERIFY(list);
        QQuickItem *card = nullptr;
        // QTRY retries until the list's delegate for index 0 exists, since delegates are created
        // asynchronously.
        QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, card), Q_ARG(int, 0)) && card);
        auto *button = card->findChild<QQuickItem *>(QStringLiteral("pdfButton"));
        QVERIFY(button);
        // Polish must finish so the button's geometry is final before its centre is mapped to
        // scene coordinates.
        QVERIFY(QQuickTest::qWaitForPolish(&m_window));

        // Cancelling the print dialog.
        QTest::mouseClick(&m_window, Qt::LeftButton, {}, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        // The dialog opens from the event loop after the click, hence the polling wait.
        QTRY_VERIFY(shownPrintDialog() != nullptr);
        shownPrintDialog()->reject();
        QTRY_COMPARE(m_services->messages.lastMessage(), QStringLiteral("PDF export cancelled."));

        // Completing it: the sheet is printed to a PDF file.
        QTemporaryDir dir;
        QTest::mouseClick(&m_window, Qt::LeftButton, {}, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QTRY_VERIFY(shownPrintDialog() != nullptr);
        QPrintDialog *dialog = shownPrintDialog();
        // The output file must be set before accepting, so the printer writes into the temporary
        // directory.
        dialog->printer()->setOutputFileName(dir.filePath(QStringLiteral("aria.pdf")));
        dialog->done(QDialog::Accepted);
        QTRY_COMPARE(m_services->messages.lastMessage(), QStringLiteral("PDF sheet ready to save or print."));
        // A non-empty file shows the sheet was actually printed, not only reported.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("aria.pdf"))).size() > 0);
    }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QQuickItem *m_page = nullptr;
    std::unique_ptr<test::QmlTestServices> m_services;
};

QTEST_MAIN(TestCharacterPdfExport)
#include "test_character_pdf_export.moc"
