import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Questory

// The program's dialog frame: modal, centred, rounded, over a dark veil. Enter accepts
// it (its primary action); Escape and a tap outside reject it.
Dialog {
    id: dialog
    property bool acceptsOnEnter: true

    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(Overlay.overlay ? Overlay.overlay.width - 48 : 400, 400)
    padding: 24
    topPadding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 28
        color: Theme.dialog
        border.width: 1
        border.color: Theme.cardBorder
    }

    // The title wraps inside a plain item: a wrapping Label as the header itself makes
    // the dialog's height depend on itself whenever the window is resized.
    header: Item {
        visible: dialog.title.length > 0
        implicitHeight: dialog.title.length > 0 ? titleLabel.implicitHeight + 24 : 0
        Label {
            id: titleLabel
            x: 24
            y: 24
            width: parent.width - 48
            text: dialog.title
            wrapMode: Text.Wrap
            color: Theme.textPrimary
            font.pixelSize: 22
        }
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        // A button the user tabbed to takes Enter itself ("Keep editing" must not discard).
        enabled: dialog.opened && dialog.acceptsOnEnter
                 && !(dialog.background && dialog.background.Window.window
                      && dialog.background.Window.window.activeFocusItem instanceof T.AbstractButton)
        onActivated: dialog.accept()
    }

    Overlay.modal: Scrim {}
}
