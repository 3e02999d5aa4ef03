pragma Singleton
import QtQuick

// The program's one dark theme: the colours of an old campaign book, its title and
// heading styles, and the sizes the screens share.
QtObject {
    // Palette
    readonly property color crimson: "#7B2D26"
    readonly property color gold: "#C9A227"
    readonly property color background: "#14100E"
    readonly property color bar: "#1C1714"
    readonly property color card: "#221C18"
    readonly property color chip: "#2A221D"
    readonly property color chipBorder: "#4A3B33"
    readonly property color dialog: "#2B2220"
    readonly property color danger: "#E8A9A0"

    // The dark tonal scheme grown from the crimson key colour.
    readonly property color primary: "#FFB4AB"
    readonly property color textOnPrimary: "#561E19"
    readonly property color primaryContainer: "#73342D"
    readonly property color textOnPrimaryContainer: "#FFDAD5"
    readonly property color surfaceText: "#F1DFDC"
    readonly property color surfaceVariantText: "#D8C2BE"
    readonly property color outline: "#A08C89"
    readonly property color outlineVariant: "#534341"
    readonly property color inverseSurface: "#F1DFDC"
    readonly property color textOnInverseSurface: "#392E2C"

    readonly property color textPrimary: "#FFFFFF"
    readonly property color textSecondary: Qt.rgba(1, 1, 1, 0.7)
    readonly property color textDim: Qt.rgba(1, 1, 1, 0.6)
    readonly property color divider: Qt.rgba(1, 1, 1, 0.12)
    readonly property color cardBorder: Qt.rgba(0x53 / 255, 0x43 / 255, 0x41 / 255, 0.3)
    readonly property color fieldBorder: Qt.rgba(0x53 / 255, 0x43 / 255, 0x41 / 255, 0.25)
    readonly property color navigationIndicator: Qt.rgba(0x7B / 255, 0x2D / 255, 0x26 / 255, 0.5)
    // The one dim colour behind every modal sheet and dialog.
    readonly property color scrim: Qt.rgba(0, 0, 0, 0.55)
    // The mark around whatever has keyboard focus.
    readonly property color focusRing: "#C9A227"

    // Fonts
    readonly property string titleFamily: "Cinzel Decorative"
    readonly property string plainTitleFamily: "Georgia"

    // Layout
    readonly property int contentMaxWidth: 760
    readonly property int navigationMaxWidth: 560
    readonly property int toolBarHeight: 56
    readonly property int cardRadius: 14
    readonly property int fieldRadius: 12
    readonly property int buttonRadius: 12
    // Window-width breakpoints.
    readonly property int wideBreakpoint: 480
    readonly property int labelBreakpoint: 440
    readonly property int compactBreakpoint: 400
    readonly property int narrowBreakpoint: 360

    // Text sizes
    readonly property real bodyLarge: 16
    readonly property real bodyMedium: 14
    readonly property real labelSmall: 12

    // The title style: Cinzel Decorative, black weight.
    function dndTitleStyle(size, letterSpacing) {
        return Qt.font({
            family: titleFamily,
            weight: Font.Black,
            pixelSize: size,
            letterSpacing: letterSpacing === undefined ? 1.2 : letterSpacing
        })
    }

    // The section heading style: Cinzel Decorative, bold, size 16 unless given.
    function dndSectionHeadingStyle(fontSize, letterSpacing) {
        return Qt.font({
            family: titleFamily,
            weight: Font.Bold,
            pixelSize: fontSize === undefined ? 16 : fontSize,
            letterSpacing: letterSpacing === undefined ? 0.3 : letterSpacing
        })
    }

    // Title bars without a style of their own.
    readonly property font plainTitleFont: Qt.font({
        family: plainTitleFamily,
        weight: Font.Bold,
        pixelSize: 20,
        letterSpacing: 0.4
    })
}
