import QtQuick
import QtQuick.Controls
import Questory

// A filled field for several lines of text, `lines` lines high.
FilledField {
    id: root
    property alias text: area.text
    property string hint
    property int lines: 4
    readonly property alias input: area

    implicitHeight: 30 + lines * 22 + 8
    hasContent: area.text.length > 0
    editing: area.activeFocus

    function moveFocus(forward) {
        const next = area.nextItemInFocusChain(forward)
        if (next && next !== area)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        clip: true

        TextArea {
            id: area
            objectName: "input"
            focus: true
            background: null
            topPadding: 2
            bottomPadding: 2
            leftPadding: 0
            rightPadding: 0
            wrapMode: TextEdit.Wrap
            color: Theme.textPrimary
            font.pixelSize: 16
            placeholderText: root.editing ? root.hint : ""
            placeholderTextColor: Theme.textDim
            selectByMouse: true
            Accessible.name: root.label
            // Tab moves on instead of typing a tab, so the controls below the field
            // (its form's Save button) stay reachable from the keyboard.
            Keys.onTabPressed: (event) => root.moveFocus(!(event.modifiers & Qt.ShiftModifier))
            Keys.onBacktabPressed: root.moveFocus(false)
        }
    }
}
