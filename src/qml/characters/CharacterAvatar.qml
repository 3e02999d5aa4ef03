import QtQuick
import QtQuick.Controls
import Questory

// A character's picture in a circle, or the first letter of the name when there is no
// picture it can show (no data, bad data, missing or unreadable file).
Rectangle {
    id: root
    property string avatarPath
    property string avatarData
    property string name
    property real avatarRadius: 22
    property color backgroundColor: Theme.crimson
    readonly property bool showsPicture: picture.hasPicture

    implicitWidth: avatarRadius * 2
    implicitHeight: avatarRadius * 2
    radius: avatarRadius
    color: backgroundColor

    // The first user-perceived character: a surrogate pair or a letter with its marks.
    function initial(text) {
        if (!text || text.length === 0)
            return "?"
        const match = text.match(/^(?:[\uD800-\uDBFF][\uDC00-\uDFFF]|[\s\S])[\u0300-\u036F\uFE0F\u200D]*/)
        return (match ? match[0] : text[0]).toUpperCase()
    }

    Label {
        objectName: "avatarInitial"
        anchors.centerIn: parent
        visible: !picture.hasPicture
        text: root.initial(root.name)
        color: "white"
        font.pixelSize: root.avatarRadius * 0.9
        font.bold: true
    }

    AvatarPicture {
        id: picture
        objectName: "avatarPicture"
        anchors.fill: parent
        visible: hasPicture
        avatarPath: root.avatarPath
        avatarData: root.avatarData
    }
}
