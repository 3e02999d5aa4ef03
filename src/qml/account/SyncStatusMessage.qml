import QtQuick
import QtQuick.Controls
import Questory

// One line on the state of the game-data sync; follows every change of the sync service.
Label {
    objectName: "syncStatusMessage"
    text: Account.statusText
    color: Account.status === "error" ? Theme.danger : Theme.textSecondary
    font.pixelSize: Theme.bodyMedium
    wrapMode: Text.Wrap
}
