import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// The campaign's play log: its sessions as cards, highest number first, or an empty
// state; the round button records a new session.
Item {
    id: root
    objectName: "sessionsScreen"

    // The Campaign record the page shows.
    property var campaign
    readonly property string campaignId: campaign ? campaign.id : ""

    function openEditor(session) {
        Navigator.push("SessionEditScreen", { campaignId: root.campaignId, session: session || null })
    }

    // Ctrl+N: the same as the round button, while this tab is on screen.
    Shortcut {
        id: newShortcut
        sequence: StandardKey.New
        enabled: root.visible && root.campaignId.length > 0
        onActivated: root.openEditor(null)
    }

    SessionListModel {
        id: sessions
        game: Game
        campaignId: root.campaignId
    }

    ListView {
        id: list
        objectName: "sessionList"
        anchors.fill: parent
        visible: sessions.count > 0
        model: sessions
        spacing: 12
        topMargin: 12
        bottomMargin: 100
        leftMargin: 16
        rightMargin: 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        delegate: SessionCard {
            width: list.width - list.leftMargin - list.rightMargin
        }
    }

    ScrollableEmptyState {
        objectName: "emptyState"
        anchors.fill: parent
        visible: sessions.count === 0

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            iconName: "book"
            size: 64
            color: Theme.textDim
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("noSessions")
            font.pixelSize: 18
            font.bold: true
            color: Theme.textPrimary
            wrapMode: Text.Wrap
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("noSessionsDescription")
            color: Theme.textSecondary
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
    }

    ExtendedFab {
        objectName: "fab-sessions"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        iconName: "note_add"
        text: qsTrId("newSession")
        display: AbstractButton.IconOnly
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("shortcuts_toolTip").arg(text).arg(newShortcut.nativeText)
        onClicked: root.openEditor(null)
    }

    // One session: number, title and date, then summary and loot when present.
    component SessionCard: ItemDelegate {
        id: card
        required property string sessionId
        required property int number
        required property string title
        required property date date
        required property string summary
        required property string loot
        required property var session

        objectName: "sessionCard"
        padding: 16
        // Reachable with Tab; Enter or Space opens it.
        focusPolicy: Qt.StrongFocus
        onClicked: root.openEditor(card.session)

        background: Rectangle {
            radius: Theme.cardRadius
            color: card.down ? Qt.lighter(Theme.card, 1.25) : card.hovered || card.visualFocus ? Qt.lighter(Theme.card, 1.12) : Theme.card
            border.width: 1
            border.color: Theme.cardBorder
            FocusRing { shown: card.visualFocus }
        }

        contentItem: ColumnLayout {
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Rectangle {
                    radius: 8
                    color: Theme.crimson
                    implicitWidth: badgeText.implicitWidth + 16
                    implicitHeight: badgeText.implicitHeight + 6
                    Label {
                        id: badgeText
                        objectName: "sessionBadge"
                        anchors.centerIn: parent
                        text: qsTrId("sessionNumber").arg(card.number)
                        font.pixelSize: 12
                        font.bold: true
                        color: Theme.textPrimary
                    }
                }
                Label {
                    objectName: "sessionTitle"
                    Layout.fillWidth: true
                    text: card.title.length > 0 ? card.title : qsTrId("untitled")
                    font: Theme.dndSectionHeadingStyle(14)
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Label {
                    objectName: "sessionDate"
                    text: SagabinderApp.formatDate(card.date, "d MMM yyyy", SagabinderApp.language)
                    font.pixelSize: 11
                    color: Theme.textDim
                }
            }

            Label {
                objectName: "sessionSummary"
                visible: card.summary.length > 0
                Layout.fillWidth: true
                Layout.topMargin: 10
                text: card.summary
                font.pixelSize: 14 // 13.5 rounded: pixel sizes are whole
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }

            RowLayout {
                visible: card.loot.length > 0
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 6
                Icon { iconName: "diamond"; size: 14; color: Theme.gold }
                Label {
                    objectName: "sessionLoot"
                    Layout.fillWidth: true
                    text: card.loot
                    font.pixelSize: 12
                    color: Theme.gold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }
}
