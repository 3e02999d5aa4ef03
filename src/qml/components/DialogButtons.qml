import QtQuick
import QtQuick.Controls
import Questory

// The button row at the foot of an AppDialog.
DialogButtonBox {
    alignment: Qt.AlignRight
    padding: 16
    leftPadding: 24
    rightPadding: 24
    spacing: 8
    background: null
}
