import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Questory

// The application frame: the screen stack starting at the campaigns screen, and the
// message bar every screen reports through.
ApplicationWindow {
    id: window
    width: 1024
    height: 720
    // The narrowest width the screens are laid out for.
    minimumWidth: Theme.narrowBreakpoint
    minimumHeight: 400
    visible: true
    title: qsTrId("appName")
    color: Theme.background
    locale: Qt.locale(SagabinderApp.language)

    Material.theme: Material.Dark
    Material.accent: Theme.primary
    Material.primary: Theme.bar
    Material.background: Theme.background
    Material.foreground: Theme.surfaceText

    StackView {
        id: stack
        objectName: "screenStack"
        anchors.fill: parent
        focus: true
        initialItem: CampaignsScreen {}
    }

    MessageBar {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
    }

    Component.onCompleted: Navigator.stack = stack
}
