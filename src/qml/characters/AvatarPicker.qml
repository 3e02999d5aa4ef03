import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtCore
import Questory

// The editor's avatar: the picture (or "?") with a camera button that picks a JPEG or
// PNG file. The chosen picture reaches the record only when the editor saves.
Column {
    id: root
    // The CharacterEditor whose avatar this shows and changes.
    property var editor

    spacing: 12

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: avatar.width
        height: avatar.height

        CharacterAvatar {
            id: avatar
            objectName: "pickerAvatar"
            avatarRadius: 44
            backgroundColor: "#1A1412"
            name: ""
            avatarPath: root.editor ? root.editor.avatarPath : ""
            avatarData: root.editor ? root.editor.avatarData : ""
        }

        RoundButton {
            objectName: "cameraButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: -4
            padding: 8
            icon.source: "qrc:/assets/icons/camera.svg"
            icon.width: 20
            icon.height: 20
            icon.color: Theme.textOnPrimary
            background: Rectangle { radius: width / 2; color: Theme.primary }
            Accessible.name: qsTrId("characterAvatar")
            onClicked: fileDialog.open()
        }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("characterAvatar")
        color: Theme.textSecondary
        font.pixelSize: 13
    }

    FileDialog {
        id: fileDialog
        fileMode: FileDialog.OpenFile
        nameFilters: ["JPEG / PNG (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)"]
        currentFolder: StandardPaths.standardLocations(StandardPaths.PicturesLocation)[0]
        onAccepted: {
            if (root.editor)
                root.editor.pickAvatar(selectedFile.toString())
        }
    }
}
