import QtQuick
import Questory
import QtQuick.Controls
import QtQuick.Layouts

// A screen's title bar: optional back button, the title (or a title item of its own)
// aligned to the start, and the actions at the end.
ToolBar {
    id: bar
    property string title
    property font titleFont: Theme.plainTitleFont
    // Lines the title may wrap onto; 1 keeps it on one line.
    property int titleMaximumLineCount: 1
    // What happens to a title too long for one line: Text.ElideRight, or clipping.
    property int titleElide: Text.ElideRight
    property bool showBack: false
    // Replaces the title text when set.
    property Component titleComponent: null
    property real barHeight: Theme.toolBarHeight
    default property alias actions: actionRow.data

    signal backClicked()

    implicitHeight: barHeight
    leftPadding: showBack ? 4 : 16
    rightPadding: 4
    background: Rectangle {
        color: Theme.bar
    }

    RowLayout {
        anchors.fill: parent
        spacing: 4

        IconToolButton {
            objectName: "backButton"
            visible: bar.showBack
            iconName: "arrow_back"
            toolTipText: qsTrId("shortcuts_toolTip").arg(qsTrId("toolkitBack")).arg(KeySequenceText.nativeText(StandardKey.Back))
            onClicked: bar.backClicked()
        }

        Loader {
            id: titleLoader
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: bar.showBack ? 8 : 0
            sourceComponent: bar.titleComponent ? bar.titleComponent : plainTitle
        }

        Row {
            id: actionRow
            Layout.alignment: Qt.AlignVCenter
            spacing: 0
        }
    }

    Component {
        id: plainTitle
        Label {
            objectName: "titleLabel"
            text: bar.title
            font: bar.titleFont
            color: Theme.gold
            // A title taller than the bar keeps its first lines and loses the end.
            verticalAlignment: contentHeight > height ? Text.AlignTop : Text.AlignVCenter
            wrapMode: bar.titleMaximumLineCount > 1 ? Text.Wrap : Text.NoWrap
            maximumLineCount: bar.titleMaximumLineCount
            elide: bar.titleElide
            clip: bar.titleElide === Text.ElideNone
        }
    }
}
