import QtQuick
import QtQuick.Controls
import Questory

// The window's frame for a test: the screen stack (starting at the campaigns screen)
// and the message bar, at a chosen size.
Item {
    id: harness
    width: 800
    height: 700
    property alias stack: stack
    readonly property Item current: stack.currentItem

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: CampaignsScreen {}
        // No transitions: tests look at the result, not the animation.
        pushEnter: Transition {}
        pushExit: Transition {}
        popEnter: Transition {}
        popExit: Transition {}
        replaceEnter: Transition {}
        replaceExit: Transition {}
    }

    MessageBar {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
    }

    Component.onCompleted: Navigator.stack = stack
}
