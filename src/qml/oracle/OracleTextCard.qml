import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The generated text under its heading, with "Generate PNG" when the picture is missing.
ColumnLayout {
    id: root
    property string heading
    property string text
    property bool showGenerate: false

    signal generateClicked()

    spacing: 8

    Label {
        objectName: "textHeading"
        Layout.fillWidth: true
        text: root.heading
        font: Theme.dndSectionHeadingStyle(16)
        color: Theme.gold
        wrapMode: Text.Wrap
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 32
        radius: Theme.cardRadius
        color: Theme.card
        border.width: 1
        border.color: Theme.cardBorder

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            Label {
                objectName: "resultText"
                Layout.fillWidth: true
                text: root.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: 1.4
                color: Theme.textPrimary
                font.pixelSize: 15
            }

            FilledButton {
                objectName: "generateImageButton"
                visible: root.showGenerate
                Layout.alignment: Qt.AlignHCenter
                iconName: "image"
                text: qsTrId("generateImage")
                onClicked: root.generateClicked()
            }
        }
    }
}
