import QtQuick
import QtQuick.Controls
import Questory

// The tracker's way to the players' screen: Ctrl+Shift+P opens it at once; the button's
// menu opens or closes it and leads to the list where combatants are hidden and revealed.
IconToolButton {
    id: button
    objectName: "playerViewButton"

    property string encounterId
    readonly property bool showing: PlayerViewHub.isOpen && PlayerViewHub.encounterId === button.encounterId

    iconName: "open_in_new"
    toolTipText: qsTrId("playerViewTitle") + " (" + openShortcut.nativeText + ")"
    toolTipSuppressed: menu.visible
    onClicked: menu.open()

    function openPlayerView() {
        PlayerViewHub.open(button, button.encounterId)
    }

    Shortcut {
        id: openShortcut
        sequence: "Ctrl+Shift+P"
        context: Qt.WindowShortcut
        enabled: button.visible && button.enabled && button.encounterId.length > 0
        onActivated: button.openPlayerView()
    }

    Menu {
        id: menu
        objectName: "playerViewMenu"
        y: button.height
        // As wide as its longest entry: the default width cuts longer translations.
        width: {
            let widest = 0
            for (let i = 0; i < count; ++i)
                widest = Math.max(widest, itemAt(i).implicitWidth)
            return Math.max(widest + leftPadding + rightPadding, 200)
        }
        MenuItem {
            objectName: "openPlayerViewItem"
            text: button.showing ? qsTrId("playerViewClose") : qsTrId("playerViewOpen")
            onTriggered: button.showing ? PlayerViewHub.close() : button.openPlayerView()
        }
        MenuItem {
            objectName: "playerViewVisibilityItem"
            text: qsTrId("playerViewVisibility")
            onTriggered: visibilityDialog.open()
        }
    }

    PlayerViewDialog {
        id: visibilityDialog
        encounterId: button.encounterId
    }
}
