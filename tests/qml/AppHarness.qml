import QtQuick
import QtQuick.Controls
import Questory

// The window's frame for a test, at a chosen size: the program's own frame (screen
// stack, message bar, keyboard rules) without the screen transitions.
AppFrame {
    id: harness
    width: 800
    height: 700
    focus: true

    // No transitions: tests look at the result, not the animation.
    stack.pushEnter: Transition {}
    stack.pushExit: Transition {}
    stack.popEnter: Transition {}
    stack.popExit: Transition {}
    stack.replaceEnter: Transition {}
    stack.replaceExit: Transition {}
}
