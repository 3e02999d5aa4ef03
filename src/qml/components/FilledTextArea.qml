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

    implicitHeight: 34 + lines * 22 + 8
    // Scrolled text disappears a little below the floating label, never right at it.
    contentTopMargin: 30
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
            topPadding: 0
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

    // Softens the edge where scrolled text is cut off.
    Rectangle {
        objectName: "scrollEdge"
        anchors.left: scroll.left
        anchors.right: scroll.right
        anchors.top: scroll.top
        height: 8
        visible: scroll.contentItem.contentY > 0
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.card }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
