import QtQuick
import QtQuick.Controls
import Questory

// The shortcuts every screen shares: Back (Alt+Left; Escape is each screen's own, so
// that a control using it keeps it), the dice roller (Ctrl+R) and the shortcuts sheet
// (F1, or "?" outside text fields, which take the character themselves). Like every
// shortcut outside a popup, they rest while a dialog, sheet or menu is open.
Item {
    id: keys
    readonly property alias sheet: sheet
    readonly property alias rollSheet: rollSheet

    Shortcut {
        objectName: "backShortcut"
        // Every binding of the platform's Back (Alt+Left, the keyboard's Back key).
        sequences: [StandardKey.Back]
        onActivated: Navigator.back()
    }

    Shortcut {
        objectName: "diceShortcut"
        sequence: "Ctrl+R"
        onActivated: {
            DiceSound.play()
            rollSheet.open()
        }
    }

    Shortcut {
        objectName: "helpShortcut"
        sequences: [StandardKey.HelpContents, "?"]
        onActivated: sheet.open()
        // A keyboard that reports "?" both with and without its Shift.
        onActivatedAmbiguously: sheet.open()
    }

    ShortcutsSheet {
        id: sheet
    }

    RollSheet {
        id: rollSheet
        objectName: "shortcutRollSheet"
        parent: Overlay.overlay
    }
}
