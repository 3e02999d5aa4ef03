import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// One pair of choices per record that both this device and the cloud changed:
// keep this device's version (the default) or take the cloud's. finished(true) with
// the choices when confirmed, finished(false) for "Decide later" or a dismissal.
AppDialog {
    id: dialog
    objectName: "conflictDialog"

    // [{ key, label, localText, cloudText }]
    property var items: []
    // key -> true (this device) / false (cloud)
    property var choices: ({})
    property bool _answered: false
    // The texts for the other side (a backup instead of the cloud) and the way out.
    property string descriptionText: qsTrId("cloudSyncConflictDescription")
    property string otherVersionText: qsTrId("cloudSyncCloudVersion")
    property string cancelText: qsTrId("cloudSyncCancel")

    signal finished(bool result)

    title: qsTrId("cloudSyncConflictTitle")
    width: Math.min(Overlay.overlay ? Overlay.overlay.width - 48 : 488, 488)
    height: Math.min(implicitHeight, Overlay.overlay ? Overlay.overlay.height - 48 : implicitHeight)
    acceptsOnEnter: false

    // Opens over the current conflicts of the sync service; does nothing without any.
    function openWithConflicts() {
        const current = Account.conflicts
        if (current.length === 0)
            return false
        const map = {}
        for (let i = 0; i < current.length; ++i)
            map[current[i].key] = true
        items = current
        choices = map
        _answered = false
        open()
        return true
    }

    // Opens over the given [{ key, label, localText, cloudText }], this device's versions chosen.
    function openWithItems(list) {
        const map = {}
        for (let i = 0; i < list.length; ++i)
            map[list[i].key] = true
        items = list
        choices = map
        _answered = false
        open()
    }

    function choose(key, keepLocal) {
        const map = Object.assign({}, choices)
        map[key] = keepLocal
        choices = map
    }

    function _answer(result) {
        _answered = true
        close()
        finished(result)
    }

    onClosed: if (!_answered) { _answered = true; finished(false) }

    component DataLine: Label {
        property string data
        Layout.fillWidth: true
        leftPadding: 32
        text: data.length > 0 ? data : qsTrId("cloudSyncDeleted")
        font.italic: data.length === 0
        color: Theme.textSecondary
        font.pixelSize: Theme.labelSmall
        wrapMode: Text.WrapAnywhere
        maximumLineCount: 3
        elide: Text.ElideRight
    }

    contentItem: ScrollView {
        id: scroller
        implicitHeight: content.implicitHeight
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            id: content
            width: scroller.availableWidth
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: dialog.descriptionText
                color: Theme.textSecondary
                font.pixelSize: Theme.bodyMedium
                wrapMode: Text.Wrap
            }

            Repeater {
                model: dialog.items
                delegate: ColumnLayout {
                    id: entry
                    required property var modelData
                    required property int index
                    objectName: "conflict_" + index
                    Layout.fillWidth: true
                    spacing: 2

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        Layout.bottomMargin: 4
                        implicitHeight: 1
                        color: Theme.divider
                    }
                    Label {
                        objectName: "conflictLabel"
                        Layout.fillWidth: true
                        text: entry.modelData.label
                        color: Theme.textPrimary
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                    }
                    RadioButton {
                        objectName: "localChoice"
                        Layout.fillWidth: true
                        autoExclusive: false
                        text: qsTrId("cloudSyncLocalVersion")
                        checked: dialog.choices[entry.modelData.key] === true
                        onClicked: dialog.choose(entry.modelData.key, true)
                    }
                    DataLine {
                        objectName: "localData"
                        data: entry.modelData.localText
                    }
                    RadioButton {
                        objectName: "cloudChoice"
                        Layout.fillWidth: true
                        autoExclusive: false
                        text: dialog.otherVersionText
                        checked: dialog.choices[entry.modelData.key] === false
                        onClicked: dialog.choose(entry.modelData.key, false)
                    }
                    DataLine {
                        objectName: "cloudData"
                        data: entry.modelData.cloudText
                    }
                }
            }
        }
    }

    footer: DialogButtons {
        Button {
            objectName: "decideLaterButton"
            flat: true
            font.capitalization: Font.MixedCase
            text: dialog.cancelText
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog._answer(false)
        }
        FilledButton {
            objectName: "confirmChoicesButton"
            text: qsTrId("cloudSyncResolve")
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog._answer(true)
        }
    }
}
