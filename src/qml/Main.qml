import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Questory

// The application window around the frame of screens. It opens where and as large as
// it was when it last closed (the root object shows it).
ApplicationWindow {
    id: window
    width: 1024
    height: 720
    // The narrowest width the screens are laid out for.
    minimumWidth: Theme.narrowBreakpoint
    minimumHeight: 400
    visible: false
    title: qsTrId("appName")
    color: Theme.background
    locale: Qt.locale(SagabinderApp.language)

    Material.theme: Material.Dark
    Material.accent: Theme.primary
    Material.primary: Theme.bar
    Material.background: Theme.background
    Material.foreground: Theme.surfaceText

    AppFrame {
        anchors.fill: parent
        focus: true
    }

    Component.onCompleted: SagabinderApp.showMainWindow(window)
}
