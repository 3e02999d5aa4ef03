import QtQuick
import QtQuick.Controls
import Questory

// The campaign's characters page inside the campaign detail.
Item {
    id: root
    // The Campaign record the page shows.
    property var campaign

    CharactersPage {
        anchors.fill: parent
        campaign: root.campaign
    }
}
