import QtQuick
import QtQuick.Controls
import Questory

// The campaign's encounters page inside the campaign detail.
Item {
    id: root
    // The Campaign record the page shows.
    property var campaign

    EncountersPage {
        anchors.fill: parent
        campaign: root.campaign
    }
}
