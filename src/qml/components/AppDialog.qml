import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Questory

// The program's dialog frame: modal, centred, rounded, over a dark veil. Enter runs its
// primary action (accept, or enterAction when set); Escape and a tap outside reject it.
Dialog {
    id: dialog
    property bool acceptsOnEnter: true
    // What Enter does when the primary button is not the box's accept button (a Save that
    // validates first): the same function that button calls.
    property var enterAction: null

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
    // the dialog's height depend on itself whenever the window is resized. Its width
    // follows the dialog's, not the header's: the dialog lays the header out from its
    // own height, which would loop back into the title's wrapping.
    header: Item {
        visible: dialog.title.length > 0
        implicitHeight: dialog.title.length > 0 ? titleLabel.implicitHeight + 24 : 0
        Label {
            id: titleLabel
            x: 24
            y: 24
            width: dialog.width - 48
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
        onActivated: dialog.enterAction ? dialog.enterAction() : dialog.accept()
    }

    Overlay.modal: Scrim {}
}
