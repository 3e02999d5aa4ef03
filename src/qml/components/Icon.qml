import QtQuick
import Questory
import QtQuick.Controls.impl

// One of the program's icons (assets/icons/<name>.svg), tinted.
IconImage {
    id: icon
    property string iconName
    property real size: 24

    source: iconName ? "qrc:/assets/icons/" + iconName + ".svg" : ""
    sourceSize: Qt.size(size, size)
    width: size
    height: size
    color: Theme.textPrimary
}
