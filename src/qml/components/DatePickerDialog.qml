import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Questory

// A calendar to pick one day between minimumDate and maximumDate. open() shows the
// month of `year`/`month`/`day` (month 1-12) with that day selected; OK reports the
// selected day through picked(); Cancel, Escape or a tap outside change nothing.
AppDialog {
    id: dialog
    // The preselected day; month is 1-12.
    property int year: 2000
    property int month: 1
    property int day: 1
    property date minimumDate: new Date(2000, 0, 1)
    property date maximumDate: new Date(2100, 0, 1)
    property string language: SagabinderApp.language

    // The day under the cursor, month 0-11 as in the calendar controls.
    property int selectedYear: year
    property int selectedMonth: month - 1
    property int selectedDay: day
    property int shownYear: year
    property int shownMonth: month - 1
    property bool choosingYear: false

    readonly property var calendarLocale: Qt.locale(language)

    signal picked(int year, int month, int day)

    width: Math.min(340, Overlay.overlay ? Overlay.overlay.width - 16 : 340)
    padding: 12

    onAboutToShow: {
        selectedYear = year
        selectedMonth = month - 1
        selectedDay = day
        shownYear = year
        shownMonth = month - 1
        choosingYear = false
    }
    onAccepted: picked(selectedYear, selectedMonth + 1, selectedDay)

    function dayValue(y, m, d) { return y * 10000 + m * 100 + d }
    function inRange(y, m, d) {
        const v = dayValue(y, m, d)
        return v >= dayValue(minimumDate.getFullYear(), minimumDate.getMonth(), minimumDate.getDate())
            && v <= dayValue(maximumDate.getFullYear(), maximumDate.getMonth(), maximumDate.getDate())
    }
    function shiftMonth(delta) {
        let m = shownMonth + delta
        let y = shownYear
        if (m < 0) { m = 11; y -= 1 }
        if (m > 11) { m = 0; y += 1 }
        if (y < minimumDate.getFullYear() || y > maximumDate.getFullYear())
            return
        shownMonth = m
        shownYear = y
    }

    header: Column {
        padding: 20
        bottomPadding: 8
        spacing: 6
        Label {
            text: qsTrId("toolkitSelectDate")
            color: Theme.textSecondary
            font.pixelSize: 12
        }
        Label {
            objectName: "selectedDateText"
            text: SagabinderApp.formatDate(new Date(dialog.selectedYear, dialog.selectedMonth, dialog.selectedDay),
                                           "ddd d MMM yyyy", dialog.language)
            color: Theme.textPrimary
            font.pixelSize: 26
        }
    }

    contentItem: ColumnLayout {
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            ToolButton {
                objectName: "yearToggle"
                Layout.fillWidth: true
                text: SagabinderApp.formatDate(new Date(dialog.shownYear, dialog.shownMonth, 1), "MMMM yyyy", dialog.language)
                font.pixelSize: 14
                font.capitalization: Font.MixedCase
                Accessible.name: qsTrId("toolkitSelectYear")
                onClicked: dialog.choosingYear = !dialog.choosingYear
            }
            IconToolButton {
                objectName: "previousMonth"
                visible: !dialog.choosingYear
                iconName: "chevron_left"
                icon.color: Theme.textPrimary
                toolTipText: qsTrId("toolkitPreviousMonth")
                enabled: dialog.shownYear > dialog.minimumDate.getFullYear()
                         || dialog.shownMonth > dialog.minimumDate.getMonth()
                onClicked: dialog.shiftMonth(-1)
            }
            IconToolButton {
                objectName: "nextMonth"
                visible: !dialog.choosingYear
                iconName: "chevron_right"
                icon.color: Theme.textPrimary
                toolTipText: qsTrId("toolkitNextMonth")
                enabled: dialog.shownYear < dialog.maximumDate.getFullYear()
                         || dialog.shownMonth < dialog.maximumDate.getMonth()
                onClicked: dialog.shiftMonth(1)
            }
        }

        GridView {
            id: years
            objectName: "yearList"
            visible: dialog.choosingYear
            Layout.fillWidth: true
            Layout.preferredHeight: 280
            clip: true
            cellWidth: width / 3
            cellHeight: 48
            model: dialog.maximumDate.getFullYear() - dialog.minimumDate.getFullYear() + 1
            onVisibleChanged: if (visible) positionViewAtIndex(dialog.shownYear - dialog.minimumDate.getFullYear(), GridView.Center)
            delegate: ItemDelegate {
                required property int index
                readonly property int yearValue: dialog.minimumDate.getFullYear() + index
                width: years.cellWidth
                height: years.cellHeight
                text: yearValue
                highlighted: yearValue === dialog.shownYear
                onClicked: {
                    dialog.shownYear = yearValue
                    if (yearValue === dialog.maximumDate.getFullYear())
                        dialog.shownMonth = Math.min(dialog.shownMonth, dialog.maximumDate.getMonth())
                    dialog.choosingYear = false
                }
            }
        }

        DayOfWeekRow {
            visible: !dialog.choosingYear
            Layout.fillWidth: true
            locale: dialog.calendarLocale
            delegate: Label {
                required property string shortName
                text: shortName
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textSecondary
                font.pixelSize: 12
            }
        }

        MonthGrid {
            id: grid
            objectName: "monthGrid"
            visible: !dialog.choosingYear
            Layout.fillWidth: true
            month: dialog.shownMonth
            year: dialog.shownYear
            locale: dialog.calendarLocale
            delegate: Label {
                id: cell
                required property var model
                readonly property bool inMonth: model.month === grid.month
                readonly property bool selectable: inMonth && dialog.inRange(model.year, model.month, model.day)
                readonly property bool selected: inMonth && model.year === dialog.selectedYear
                                                 && model.month === dialog.selectedMonth && model.day === dialog.selectedDay
                objectName: inMonth ? "day-" + model.day : ""
                text: model.day
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: inMonth ? (selectable ? 1 : 0.38) : 0
                color: selected ? Theme.textOnPrimary : (model.today ? Theme.primary : Theme.textPrimary)
                font.pixelSize: 14
                background: Rectangle {
                    anchors.centerIn: parent
                    width: 36
                    height: 36
                    radius: 18
                    color: cell.selected ? Theme.primary : "transparent"
                    border.width: cell.model.today && !cell.selected ? 1 : 0
                    border.color: Theme.primary
                }
                TapHandler {
                    enabled: cell.selectable
                    onTapped: {
                        dialog.selectedYear = cell.model.year
                        dialog.selectedMonth = cell.model.month
                        dialog.selectedDay = cell.model.day
                    }
                }
            }
        }
    }

    footer: DialogButtons {
        Button {
            objectName: "cancelButton"
            text: qsTrId("cancel")
            flat: true
            font.capitalization: Font.MixedCase
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "okButton"
            text: qsTrId("toolkitOk")
            flat: true
            font.capitalization: Font.MixedCase
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
