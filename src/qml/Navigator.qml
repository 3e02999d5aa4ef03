pragma Singleton
import QtQuick
import QtQuick.Controls

// Moves between screens on the window's stack. Screens are named after their file
// ("CampaignDetailScreen"), which lives in its feature's folder; the window sets `stack`
// once it exists.
QtObject {
    property StackView stack: null
    readonly property int depth: stack ? stack.depth : 0

    // The feature folder of every screen reached by name.
    readonly property var screenFolders: ({
        CampaignsScreen: "campaigns", CampaignDetailScreen: "campaigns", CampaignEditScreen: "campaigns",
        SessionsScreen: "campaigns", SessionEditScreen: "campaigns",
        CharactersScreen: "characters", CharacterEditScreen: "characters",
        EncountersScreen: "combat", EncounterScreen: "combat",
        InfoScreen: "info", OracoloScreen: "oracle",
        LicensePage: "components", LicenseTextPage: "components"
    })

    function screenUrl(name) {
        const folder = screenFolders[name]
        if (!folder)
            throw new Error("Unknown screen " + name)
        return Qt.resolvedUrl(folder + "/" + name + ".qml")
    }

    function push(name, properties) {
        return stack.push(screenUrl(name), properties || {})
    }

    // Replaces the current screen, so going back skips it.
    function replace(name, properties) {
        return stack.replace(stack.currentItem, screenUrl(name), properties || {})
    }

    function pop() {
        if (stack && stack.depth > 1)
            stack.pop()
    }

    // Back from the current screen, as its own Escape does: an editor asks first when
    // something was changed (its leave()), any other screen simply closes.
    function back() {
        const screen = stack ? stack.currentItem : null
        if (screen && typeof screen.leave === "function")
            screen.leave()
        else
            pop()
    }

    function popToRoot() {
        if (stack && stack.depth > 1)
            stack.pop(null)
    }
}
