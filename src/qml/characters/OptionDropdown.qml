import QtQuick
import QtQuick.Controls
import Questory

// A drop-down over one of the editor's option fields: the field's custom value first
// when it is not an option, the options, then "Custom...". It is rebuilt whenever the
// field, the options, the language or the editor's reset counter change, so it always
// shows the field's present value.
FilledComboBox {
    id: root
    property var editor
    property string current
    property var options: []

    // The chosen canonical value; "Custom..." is reported as customRequested.
    signal picked(string value)
    signal customRequested()

    readonly property var entries: {
        // Dependencies: the reset counter and the language rebuild the list.
        const counter = editor ? editor.resetCounter : 0
        const language = editor ? editor.language : ""
        return editor ? editor.optionEntries(current, options) : []
    }

    function sync() {
        const index = current.trim().length > 0 ? comboBox.indexOfValue(current.trim()) : -1
        comboBox.currentIndex = index
    }

    model: entries
    textRole: "text"
    valueRole: "value"
    onEntriesChanged: Qt.callLater(sync)
    Component.onCompleted: sync()
    comboBox.displayText: comboBox.currentIndex >= 0 ? comboBox.currentText : ""

    onActivated: (index) => {
        const value = entries[index].value
        if (value === editor.customOptionValue)
            customRequested()
        else
            picked(value)
    }
}
