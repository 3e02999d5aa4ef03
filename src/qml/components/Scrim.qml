import QtQuick
import Questory

// The dim veil behind a modal sheet or dialog; every popup of the program uses this one.
Rectangle {
    objectName: "scrim"
    color: Theme.scrim
}
