import QtQuick
import QtQuick.Controls
import Questory

// The licence texts of one package.
Page {
    id: root
    objectName: "licenseTextPage"

    required property string packageName
    required property var paragraphs

    background: Rectangle { color: Theme.background }
    Keys.onEscapePressed: Navigator.pop()

    header: TitleBar {
        showBack: root.StackView.index > 0
        onBackClicked: Navigator.pop()
        title: root.packageName
    }

    ResponsiveContent {
        anchors.fill: parent

        ListView {
            id: list
            anchors.fill: parent
            clip: true
            spacing: 12
            topMargin: 16
            bottomMargin: 24
            leftMargin: 16
            rightMargin: 16
            model: root.paragraphs
            ScrollBar.vertical: ScrollBar {}
            delegate: Label {
                required property string modelData
                width: list.width - list.leftMargin - list.rightMargin
                text: modelData
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font.pixelSize: 14
                textFormat: Text.PlainText
            }
        }
    }
}
