<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Written by tools/l10n/catalogue.py: edit the table there and run it. -->
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="abilityScores">
        <source>Ability scores</source>
        <translation>Ability scores</translation>
    </message>
    <message id="acRequired">
        <source>AC *</source>
        <translation>AC *</translation>
    </message>
    <message id="addCharacterAction">
        <source>Add character</source>
        <translation>Add character</translation>
    </message>
    <message id="addEnemy">
        <source>Add enemy</source>
        <translation>Add enemy</translation>
    </message>
    <message id="addModifier">
        <source>Add the modifier</source>
        <translation>Add the modifier</translation>
    </message>
    <message id="addPartyDescription">
        <source>Add the heroes and NPCs of %1.</source>
        <extracomment>%1: campaign name</extracomment>
        <translation>Add the heroes and NPCs of %1.</translation>
    </message>
    <message id="ancientNamesLoading">
        <source>Consulting the names of ancient lineages...</source>
        <translation>Consulting the names of ancient lineages...</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="appName">
        <source>Questory</source>
        <translation>Questory</translation>
    </message>
    <message id="armorClass">
        <source>AC</source>
        <translation>AC</translation>
    </message>
    <message id="averageLevel">
        <source>Average level</source>
        <translation>Average level</translation>
    </message>
    <message id="bestiaryAttribution">
        <source>D&amp;D System Reference Document v5.1, © Wizards of the Coast LLC, distributed under the Creative Commons Attribution 4.0 International license (CC BY 4.0).

Structured data republished by the Open5e API (document slug: wotc-srd), also under CC BY 4.0. This app adapts the name, AC, HP, DEX modifier, CR, size, and type fields.

Source: https://dnd.wizards.com/resources/systems-reference-document
License: https://creativecommons.org/licenses/by/4.0/</source>
        <translation>D&amp;D System Reference Document v5.1, © Wizards of the Coast LLC, distributed under the Creative Commons Attribution 4.0 International license (CC BY 4.0).

Structured data republished by the Open5e API (document slug: wotc-srd), also under CC BY 4.0. This app adapts the name, AC, HP, DEX modifier, CR, size, and type fields.

Source: https://dnd.wizards.com/resources/systems-reference-document
License: https://creativecommons.org/licenses/by/4.0/</translation>
    </message>
    <message id="bestiaryHeading">
        <source>SRD 5.1 bestiary and custom enemies (%1)</source>
        <extracomment>%1: number of monsters in the list (integer)</extracomment>
        <translation>SRD 5.1 bestiary and custom enemies (%1)</translation>
    </message>
    <message id="bestiarySource">
        <source>Bestiary source and license</source>
        <translation>Bestiary source and license</translation>
    </message>
    <message id="bestiarySourceTooltip">
        <source>SRD source and license</source>
        <translation>SRD source and license</translation>
    </message>
    <message id="campaign">
        <source>Campaign</source>
        <translation>Campaign</translation>
    </message>
    <message id="campaignDescription">
        <source>Description / story</source>
        <translation>Description / story</translation>
    </message>
    <message id="campaignExample">
        <source>e.g. The Chronicles of Neverwinter</source>
        <translation>e.g. The Chronicles of Neverwinter</translation>
    </message>
    <message id="campaignName">
        <source>Campaign name</source>
        <translation>Campaign name</translation>
    </message>
    <message id="campaignNameRequired">
        <source>Enter a campaign name</source>
        <translation>Enter a campaign name</translation>
    </message>
    <message id="campaignNotFound">
        <source>Campaign not found</source>
        <translation>Campaign not found</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="challengeLevelHint">
        <source>e.g. low, medium, high</source>
        <translation>e.g. low, medium, high</translation>
    </message>
    <message id="challengeLevelRequired">
        <source>Requested challenge level</source>
        <translation>Requested challenge level</translation>
    </message>
    <message id="challengeRatingOptional">
        <source>Challenge rating (optional)</source>
        <translation>Challenge rating (optional)</translation>
    </message>
    <message id="changeLanguage">
        <source>Change language</source>
        <translation>Change language</translation>
    </message>
    <message id="characterAvatar">
        <source>Character avatar</source>
        <translation>Character avatar</translation>
    </message>
    <message id="characterClass">
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message id="characterName">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="characterNameRequired">
        <source>Enter the character&apos;s name</source>
        <translation>Enter the character&apos;s name</translation>
    </message>
    <message id="charactersTab">
        <source>Characters</source>
        <translation>Characters</translation>
    </message>
    <message id="classicTheme">
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="cloudSyncCancel">
        <source>Decide later</source>
        <translation>Decide later</translation>
    </message>
    <message id="cloudSyncCloudVersion">
        <source>Cloud version</source>
        <translation>Cloud version</translation>
    </message>
    <message id="cloudSyncConfirmPassword">
        <source>Confirm new password</source>
        <translation>Confirm new password</translation>
    </message>
    <message id="cloudSyncConflictDescription">
        <source>Both local and cloud copies are preserved. Choose which version to sync for each item.</source>
        <translation>Both local and cloud copies are preserved. Choose which version to sync for each item.</translation>
    </message>
    <message id="cloudSyncConflictTitle">
        <source>Resolve changes</source>
        <translation>Resolve changes</translation>
    </message>
    <message id="cloudSyncCreateAccount">
        <source>Create account</source>
        <translation>Create account</translation>
    </message>
    <message id="cloudSyncDeleted">
        <source>Item deleted</source>
        <translation>Item deleted</translation>
    </message>
    <message id="cloudSyncDescription">
        <source>Sign in to sync campaigns, characters, sessions, encounters, and custom monsters across devices. Your data remains available offline.</source>
        <translation>Sign in to sync campaigns, characters, sessions, encounters, and custom monsters across devices. Your data remains available offline.</translation>
    </message>
    <message id="cloudSyncDesktopGoogleInfo">
        <source>Set a new password for Questory. On PC, sign in with the account email shown above and this password. Your Google password and phone sign-in will not change.</source>
        <translation>Set a new password for Questory. On PC, sign in with the account email shown above and this password. Your Google password and phone sign-in will not change.</translation>
    </message>
    <message id="cloudSyncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="cloudSyncLinkPassword">
        <source>Set password for PC sign-in</source>
        <translation>Set password for PC sign-in</translation>
    </message>
    <message id="cloudSyncLocalVersion">
        <source>Version on this device</source>
        <translation>Version on this device</translation>
    </message>
    <message id="cloudSyncNewPassword">
        <source>New Questory password</source>
        <translation>New Questory password</translation>
    </message>
    <message id="cloudSyncPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="cloudSyncPasswordLinked">
        <source>Password set. On PC, sign in with the account email and this password.</source>
        <translation>Password set. On PC, sign in with the account email and this password.</translation>
    </message>
    <message id="cloudSyncPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message id="cloudSyncPasswordRequired">
        <source>Enter a password.</source>
        <translation>Enter a password.</translation>
    </message>
    <message id="cloudSyncPasswordTooShort">
        <source>The password must be at least 6 characters.</source>
        <translation>The password must be at least 6 characters.</translation>
    </message>
    <message id="cloudSyncResolve">
        <source>Confirm choices</source>
        <translation>Confirm choices</translation>
    </message>
    <message id="cloudSyncRun">
        <source>Sync now</source>
        <translation>Sync now</translation>
    </message>
    <message id="cloudSyncSignIn">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="cloudSyncSignOut">
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message id="cloudSyncStatusConflict">
        <source>Choose which version to keep.</source>
        <translation>Choose which version to keep.</translation>
    </message>
    <message id="cloudSyncStatusError">
        <source>Sync failed.</source>
        <translation>Sync failed.</translation>
    </message>
    <message id="cloudSyncStatusSignedOut">
        <source>Data is stored on this device only.</source>
        <translation>Data is stored on this device only.</translation>
    </message>
    <message id="cloudSyncStatusSynced">
        <source>Data synced.</source>
        <translation>Data synced.</translation>
    </message>
    <message id="cloudSyncStatusSyncing">
        <source>Syncing...</source>
        <translation>Syncing...</translation>
    </message>
    <message id="cloudSyncStatusWaitingForAccount">
        <source>Verify your email to sync data.</source>
        <translation>Verify your email to sync data.</translation>
    </message>
    <message id="cloudSyncTooltip">
        <source>Account and sync</source>
        <translation>Account and sync</translation>
    </message>
    <message id="cloudSyncVerify">
        <source>Send verification email</source>
        <translation>Send verification email</translation>
    </message>
    <message id="combat">
        <source>Combat</source>
        <translation>Combat</translation>
    </message>
    <message id="combatNotFound">
        <source>Combat not found</source>
        <translation>Combat not found</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="copyCampaignSummary">
        <source>Copy campaign summary</source>
        <translation>Copy campaign summary</translation>
    </message>
    <message id="createCampaign">
        <source>Create campaign</source>
        <translation>Create campaign</translation>
    </message>
    <message id="createdOn">
        <source>Created on %1</source>
        <extracomment>%1: formatted date</extracomment>
        <translation>Created on %1</translation>
    </message>
    <message id="critico">
        <source>CRITICAL!</source>
        <translation>CRITICAL!</translation>
    </message>
    <message id="currentHitPoints">
        <source>Current HP</source>
        <translation>Current HP</translation>
    </message>
    <message id="currentHitPointsShort">
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message id="customMonsterRemoveFailed">
        <source>Could not remove the enemy: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Could not remove the enemy: %1</translation>
    </message>
    <message id="customMonsterSaveFailed">
        <source>Could not save the enemy: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Could not save the enemy: %1</translation>
    </message>
    <message id="customRoll">
        <source>Custom roll</source>
        <translation>Custom roll</translation>
    </message>
    <message id="customValue">
        <source>Custom...</source>
        <translation>Custom...</translation>
    </message>
    <message id="damage">
        <source>Damage</source>
        <translation>Damage</translation>
    </message>
    <message id="damageCharacter">
        <source>Damage %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Damage %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="deleteCampaignConfirmMessage">
        <source>Linked characters, sessions, and encounters will also be deleted.</source>
        <translation>Linked characters, sessions, and encounters will also be deleted.</translation>
    </message>
    <message id="deleteCampaignConfirmTitle">
        <source>Delete this campaign?</source>
        <translation>Delete this campaign?</translation>
    </message>
    <message id="deleteCharacter">
        <source>Delete character</source>
        <translation>Delete character</translation>
    </message>
    <message id="deleteCharacterConfirm">
        <source>Delete %1?</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Delete %1?</translation>
    </message>
    <message id="deleteCombat">
        <source>Delete combat</source>
        <translation>Delete combat</translation>
    </message>
    <message id="deleteSession">
        <source>Delete session</source>
        <translation>Delete session</translation>
    </message>
    <message id="developerLabel">
        <source>Developer</source>
        <translation>Developer</translation>
    </message>
    <message id="dexModifierRequired">
        <source>DEX modifier *</source>
        <translation>DEX modifier *</translation>
    </message>
    <message id="dice">
        <source>Dice</source>
        <translation>Dice</translation>
    </message>
    <message id="diceD20">
        <source>d20 die</source>
        <translation>d20 die</translation>
    </message>
    <message id="diceToolsDescription">
        <source>d4, d6, d8, d10, d12, d20, d100, and custom rolls</source>
        <translation>d4, d6, d8, d10, d12, d20, d100, and custom rolls</translation>
    </message>
    <message id="difficultyEncounterXp">
        <source>Encounter XP: %1</source>
        <extracomment>%1: experience points of the encounter&apos;s monsters (integer)</extracomment>
        <translation>Encounter XP: %1</translation>
    </message>
    <message id="difficultyPartyBudget">
        <source>Party budget: Low %1 · Moderate %2 · High %3</source>
        <extracomment>%1: the party&apos;s XP budget for a Low difficulty (integer); %2: the party&apos;s XP budget for a Moderate difficulty (integer); %3: the party&apos;s XP budget for a High difficulty (integer)</extracomment>
        <translation>Party budget: Low %1 · Moderate %2 · High %3</translation>
    </message>
    <message id="difficultyCompact">
        <source>XP %1 · budget %2/%3/%4</source>
        <extracomment>%1: experience points of the encounter&apos;s monsters (integer); %2: the party&apos;s XP budget for a Low difficulty (integer); %3: the party&apos;s XP budget for a Moderate difficulty (integer); %4: the party&apos;s XP budget for a High difficulty (integer)</extracomment>
        <translation>XP %1 · budget %2/%3/%4</translation>
    </message>
    <message id="difficultyNeedsParty">
        <source>The XP budget needs party members.</source>
        <translation>The XP budget needs party members.</translation>
    </message>
    <message id="difficultyUnknownMonsters">
        <source>Left out (CR unknown): %1</source>
        <extracomment>%1: number of monsters in the list (integer)</extracomment>
        <translation>Left out (CR unknown): %1</translation>
    </message>
    <message id="difficultyBelowLow">
        <source>Below Low</source>
        <translation>Below Low</translation>
    </message>
    <message id="difficultyLow">
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message id="difficultyModerate">
        <source>Moderate</source>
        <translation>Moderate</translation>
    </message>
    <message id="difficultyHigh">
        <source>High</source>
        <translation>High</translation>
    </message>
    <message id="difficultyBeyondHigh">
        <source>Beyond High</source>
        <translation>Beyond High</translation>
    </message>
    <message id="difficultySource">
        <source>XP budget per character: System Reference Document 5.2.1 by Wizards of the Coast LLC, CC BY 4.0</source>
        <translation>XP budget per character: System Reference Document 5.2.1 by Wizards of the Coast LLC, CC BY 4.0</translation>
    </message>
    <message id="dmOptional">
        <source>Dungeon Master (optional)</source>
        <translation>Dungeon Master (optional)</translation>
    </message>
    <message id="draconic">
        <source>Draconic</source>
        <translation>Draconic</translation>
    </message>
    <message id="drawingDungeon">
        <source>Drawing the dungeon and preparing encounters...</source>
        <translation>Drawing the dungeon and preparing encounters...</translation>
    </message>
    <message id="dungeon">
        <source>Dungeon</source>
        <translation>Dungeon</translation>
    </message>
    <message id="dungeonDescription">
        <source>Free procedural dungeon map with rooms, treasure, and hazards</source>
        <translation>Free procedural dungeon map with rooms, treasure, and hazards</translation>
    </message>
    <message id="dungeonDetailsTitle">
        <source>Dungeon map details</source>
        <translation>Dungeon map details</translation>
    </message>
    <message id="dungeonGenerationHelp">
        <source>Each map connects rooms with corridors and adds encounters, traps, and treasure.</source>
        <translation>Each map connects rooms with corridors and adds encounters, traps, and treasure.</translation>
    </message>
    <message id="dungeonGridScale">
        <source>Grid: 1 square = 3 m</source>
        <translation>Grid: 1 square = 3 m</translation>
    </message>
    <message id="dungeonIllustration">
        <source>Dungeon illustration</source>
        <translation>Dungeon illustration</translation>
    </message>
    <message id="dungeonMasterName">
        <source>DM: %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>DM: %1</translation>
    </message>
    <message id="dungeonSaved">
        <source>Dungeon saved to: %1</source>
        <extracomment>%1: file path</extracomment>
        <translation>Dungeon saved to: %1</translation>
    </message>
    <message id="dungeonSaveFailed">
        <source>Could not save the dungeon: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Could not save the dungeon: %1</translation>
    </message>
    <message id="dungeonSize">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="dwarvish">
        <source>Dwarvish</source>
        <translation>Dwarvish</translation>
    </message>
    <message id="editCampaign">
        <source>Edit campaign</source>
        <translation>Edit campaign</translation>
    </message>
    <message id="editCharacter">
        <source>Edit character</source>
        <translation>Edit character</translation>
    </message>
    <message id="elvish">
        <source>Elvish</source>
        <translation>Elvish</translation>
    </message>
    <message id="emptyCampaignDescription">
        <source>Create a campaign to manage characters, sessions, and encounters.</source>
        <translation>Create a campaign to manage characters, sessions, and encounters.</translation>
    </message>
    <message id="encounter">
        <source>Encounter</source>
        <translation>Encounter</translation>
    </message>
    <message id="encounterDescription">
        <source>Ideas for combat and adventures</source>
        <translation>Ideas for combat and adventures</translation>
    </message>
    <message id="encounterDetailsTitle">
        <source>Encounter details</source>
        <translation>Encounter details</translation>
    </message>
    <message id="encounterIllustration">
        <source>Encounter illustration</source>
        <translation>Encounter illustration</translation>
    </message>
    <message id="encounterLoading">
        <source>Creating the encounter...</source>
        <translation>Creating the encounter...</translation>
    </message>
    <message id="encounterName">
        <source>Encounter name</source>
        <translation>Encounter name</translation>
    </message>
    <message id="encounters">
        <source>Encounters</source>
        <translation>Encounters</translation>
    </message>
    <message id="encountersTab">
        <source>Encounters</source>
        <translation>Encounters</translation>
    </message>
    <message id="encountersTabCompact">
        <source>Fight</source>
        <translation>Fight</translation>
    </message>
    <message id="encounterSummary">
        <source>Round %1 • %2 combatants • %3 defeated</source>
        <extracomment>%1: round number (integer); %2: number of combatants (integer); %3: number of defeated combatants (integer)</extracomment>
        <translation>Round %1 • %2 combatants • %3 defeated</translation>
    </message>
    <message id="enemy">
        <source>Enemy</source>
        <translation>Enemy</translation>
    </message>
    <message id="enemyNameRequired">
        <source>Enter the enemy&apos;s name.</source>
        <translation>Enter the enemy&apos;s name.</translation>
    </message>
    <message id="environmentHint">
        <source>e.g. forest, underground ruin</source>
        <translation>e.g. forest, underground ruin</translation>
    </message>
    <message id="environmentLabel">
        <source>Environment/location</source>
        <translation>Environment/location</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Error: %1</translation>
    </message>
    <message id="exportCharacterPdf">
        <source>Export character sheet PDF</source>
        <translation>Export character sheet PDF</translation>
    </message>
    <message id="exportSummaryDescription">
        <source>Copy a campaign summary to the clipboard.</source>
        <translation>Copy a campaign summary to the clipboard.</translation>
    </message>
    <message id="exportSummaryTitle">
        <source>Export summary?</source>
        <translation>Export summary?</translation>
    </message>
    <message id="fantasyName">
        <source>Fantasy name</source>
        <translation>Fantasy name</translation>
    </message>
    <message id="fantasyNameDescription">
        <source>Names for heroes, peoples, and creatures</source>
        <translation>Names for heroes, peoples, and creatures</translation>
    </message>
    <message id="fullParty">
        <source>Full party</source>
        <translation>Full party</translation>
    </message>
    <message id="generate">
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message id="generateDetailedDungeonMap">
        <source>Detailed dungeon map</source>
        <translation>Detailed dungeon map</translation>
    </message>
    <message id="generateDetailedDungeonMapDescription">
        <source>Richly detailed isometric fantasy map</source>
        <translation>Richly detailed isometric fantasy map</translation>
    </message>
    <message id="generateDungeon">
        <source>Generate dungeon</source>
        <translation>Generate dungeon</translation>
    </message>
    <message id="generateEncounter">
        <source>Generate encounter</source>
        <translation>Generate encounter</translation>
    </message>
    <message id="generateFantasyName">
        <source>Generate fantasy name</source>
        <translation>Generate fantasy name</translation>
    </message>
    <message id="generateImage">
        <source>Generate PNG</source>
        <translation>Generate PNG</translation>
    </message>
    <message id="generateMagicItem">
        <source>Generate magic item</source>
        <translation>Generate magic item</translation>
    </message>
    <message id="generateNpc">
        <source>Generate NPC</source>
        <translation>Generate NPC</translation>
    </message>
    <message id="gnomish">
        <source>Gnomish</source>
        <translation>Gnomish</translation>
    </message>
    <message id="goliathCulture">
        <source>Goliath</source>
        <translation>Goliath</translation>
    </message>
    <message id="grantInspiration">
        <source>Grant inspiration</source>
        <translation>Grant inspiration</translation>
    </message>
    <message id="halflingCulture">
        <source>Halfling</source>
        <translation>Halfling</translation>
    </message>
    <message id="heal">
        <source>Heal</source>
        <translation>Heal</translation>
    </message>
    <message id="healCharacter">
        <source>Heal %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Heal %1</translation>
    </message>
    <message id="healthyParty">
        <source>%1/%2 healthy</source>
        <extracomment>%1: player characters above 0 hit points (integer); %2: number of player characters (integer)</extracomment>
        <translation>%1/%2 healthy</translation>
    </message>
    <message id="hideFromPlayerList">
        <source>Hide from player character list</source>
        <translation>Hide from player character list</translation>
    </message>
    <message id="hpRequired">
        <source>Hit points *</source>
        <translation>Hit points *</translation>
    </message>
    <message id="humanCulture">
        <source>Human</source>
        <translation>Human</translation>
    </message>
    <message id="iceTheme">
        <source>Ice</source>
        <translation>Ice</translation>
    </message>
    <message id="imageDisplayFailed">
        <source>The generated image could not be displayed.</source>
        <translation>The generated image could not be displayed.</translation>
    </message>
    <message id="imageSaved">
        <source>Image saved to: %1</source>
        <extracomment>%1: file path</extracomment>
        <translation>Image saved to: %1</translation>
    </message>
    <message id="imageSaveFailed">
        <source>Could not save the image: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Could not save the image: %1</translation>
    </message>
    <message id="inflict">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="info">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="initiativeShort">
        <source>Init.</source>
        <translation>Init.</translation>
    </message>
    <message id="inspiration">
        <source>Inspiration</source>
        <translation>Inspiration</translation>
    </message>
    <message id="integerRangeValidation">
        <source>Enter an integer between %1 and %2.</source>
        <extracomment>%1: lower bound (integer); %2: upper bound (integer)</extracomment>
        <translation>Enter an integer between %1 and %2.</translation>
    </message>
    <message id="languageSystem">
        <source>Device language</source>
        <translation>Device language</translation>
    </message>
    <message id="largeDungeon">
        <source>Large · 16 rooms</source>
        <translation>Large · 16 rooms</translation>
    </message>
    <message id="level">
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message id="levelShort">
        <source>Lvl.</source>
        <translation>Lvl.</translation>
    </message>
    <message id="loot">
        <source>Loot</source>
        <translation>Loot</translation>
    </message>
    <message id="lootExample">
        <source>Coins, items, equipment</source>
        <translation>Coins, items, equipment</translation>
    </message>
    <message id="magicItem">
        <source>Magic item</source>
        <translation>Magic item</translation>
    </message>
    <message id="magicItemDescription">
        <source>Weapons, armor, and legendary items</source>
        <translation>Weapons, armor, and legendary items</translation>
    </message>
    <message id="magicItemDetailsTitle">
        <source>Magic item details</source>
        <translation>Magic item details</translation>
    </message>
    <message id="magicItemIllustration">
        <source>Magic item concept art</source>
        <translation>Magic item concept art</translation>
    </message>
    <message id="magicItemLoading">
        <source>Creating the magic item...</source>
        <translation>Creating the magic item...</translation>
    </message>
    <message id="magicItemTypeHint">
        <source>Type (e.g. light weapon)</source>
        <translation>Type (e.g. light weapon)</translation>
    </message>
    <message id="manageCustomMonster">
        <source>Manage custom enemy</source>
        <translation>Manage custom enemy</translation>
    </message>
    <message id="markAsCharacter">
        <source>Mark as character</source>
        <translation>Mark as character</translation>
    </message>
    <message id="markAsNpc">
        <source>Mark as NPC</source>
        <translation>Mark as NPC</translation>
    </message>
    <message id="maxHitPoints">
        <source>Maximum hit points</source>
        <translation>Maximum hit points</translation>
    </message>
    <message id="mediumDungeon">
        <source>Medium · 10 rooms</source>
        <translation>Medium · 10 rooms</translation>
    </message>
    <message id="nameRequired">
        <source>Name *</source>
        <translation>Name *</translation>
    </message>
    <message id="nameStyle">
        <source>Name style</source>
        <translation>Name style</translation>
    </message>
    <message id="natureTheme">
        <source>Nature</source>
        <translation>Nature</translation>
    </message>
    <message id="newCampaign">
        <source>New campaign</source>
        <translation>New campaign</translation>
    </message>
    <message id="newCharacter">
        <source>New character</source>
        <translation>New character</translation>
    </message>
    <message id="newEncounter">
        <source>New encounter</source>
        <translation>New encounter</translation>
    </message>
    <message id="newSession">
        <source>New session</source>
        <translation>New session</translation>
    </message>
    <message id="nextTurn">
        <source>Next turn</source>
        <translation>Next turn</translation>
    </message>
    <message id="noCampaigns">
        <source>No campaigns</source>
        <translation>No campaigns</translation>
    </message>
    <message id="noCharacters">
        <source>No characters</source>
        <translation>No characters</translation>
    </message>
    <message id="noCharactersInCampaign">
        <source>No characters in this campaign.</source>
        <translation>No characters in this campaign.</translation>
    </message>
    <message id="noEncounters">
        <source>No encounters</source>
        <translation>No encounters</translation>
    </message>
    <message id="noEncountersDescription">
        <source>Create an encounter by adding characters and monsters from the library.</source>
        <translation>Create an encounter by adding characters and monsters from the library.</translation>
    </message>
    <message id="noMonstersFound">
        <source>No enemies found.</source>
        <translation>No enemies found.</translation>
    </message>
    <message id="noPlayerCharacters">
        <source>No player characters.</source>
        <translation>No player characters.</translation>
    </message>
    <message id="noSessions">
        <source>No sessions</source>
        <translation>No sessions</translation>
    </message>
    <message id="noSessionsDescription">
        <source>Record summaries, notes, and treasure from each session.</source>
        <translation>Record summaries, notes, and treasure from each session.</translation>
    </message>
    <message id="notes">
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message id="npc">
        <source>NPC</source>
        <translation>NPC</translation>
    </message>
    <message id="npcDescription">
        <source>Non-player characters</source>
        <translation>Non-player characters</translation>
    </message>
    <message id="npcDetailsTitle">
        <source>NPC details</source>
        <translation>NPC details</translation>
    </message>
    <message id="npcLoading">
        <source>Creating the NPC...</source>
        <translation>Creating the NPC...</translation>
    </message>
    <message id="npcMonster">
        <source>NPC / Monster</source>
        <translation>NPC / Monster</translation>
    </message>
    <message id="npcPortrait">
        <source>NPC portrait</source>
        <translation>NPC portrait</translation>
    </message>
    <message id="oracleImageAccount">
        <source>Image access</source>
        <translation>Image access</translation>
    </message>
    <message id="oracleImageAuthRequired">
        <source>No sign-up is needed. Guest access will be created automatically the first time you generate an image.</source>
        <translation>No sign-up is needed. Guest access will be created automatically the first time you generate an image.</translation>
    </message>
    <message id="oracleImageBackendMissing">
        <source>Image backend is not configured. Set ORACLE_IMAGE_API_URL when launching the app.</source>
        <translation>Image backend is not configured. Set ORACLE_IMAGE_API_URL when launching the app.</translation>
    </message>
    <message id="oracleImageBackendReady">
        <source>Image backend configured.</source>
        <translation>Image backend configured.</translation>
    </message>
    <message id="oracleImageDeleteAccount">
        <source>Delete account and data</source>
        <translation>Delete account and data</translation>
    </message>
    <message id="oracleImageDeleteAccountConfirmMessage">
        <source>Your image account, the generated images, and the related cloud data will be deleted. Campaigns stored on this device will remain.</source>
        <translation>Your image account, the generated images, and the related cloud data will be deleted. Campaigns stored on this device will remain.</translation>
    </message>
    <message id="oracleImageDeleteAccountConfirmTitle">
        <source>Delete this account?</source>
        <translation>Delete this account?</translation>
    </message>
    <message id="oracleImageDeleteAccountSuccess">
        <source>Account and cloud data deleted.</source>
        <translation>Account and cloud data deleted.</translation>
    </message>
    <message id="oracleImageEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="oracleImageEmailRequired">
        <source>Enter an email address.</source>
        <translation>Enter an email address.</translation>
    </message>
    <message id="oracleImageEmailVerified">
        <source>Email verified.</source>
        <translation>Email verified.</translation>
    </message>
    <message id="oracleImageFirebaseMissing">
        <source>Firebase is not configured. Set FIREBASE_API_KEY when launching the app.</source>
        <translation>Firebase is not configured. Set FIREBASE_API_KEY when launching the app.</translation>
    </message>
    <message id="oracleImageForgotPassword">
        <source>Forgot password</source>
        <translation>Forgot password</translation>
    </message>
    <message id="oracleImageGalleryDelete">
        <source>Delete image</source>
        <translation>Delete image</translation>
    </message>
    <message id="oracleImageGalleryDeleted">
        <source>Image deleted from the gallery.</source>
        <translation>Image deleted from the gallery.</translation>
    </message>
    <message id="oracleImageGalleryDeletePrompt">
        <source>Delete this image from the gallery?</source>
        <translation>Delete this image from the gallery?</translation>
    </message>
    <message id="oracleImageGalleryEmpty">
        <source>There are no generated images for this campaign yet.</source>
        <translation>There are no generated images for this campaign yet.</translation>
    </message>
    <message id="oracleImageGallerySyncInfo">
        <source>Images are stored by campaign and synced across devices when you use a verified account.</source>
        <translation>Images are stored by campaign and synced across devices when you use a verified account.</translation>
    </message>
    <message id="oracleImageGalleryTitle">
        <source>Image gallery</source>
        <translation>Image gallery</translation>
    </message>
    <message id="oracleImageGuestActive">
        <source>Guest access is active. No sign-up is required.</source>
        <translation>Guest access is active. No sign-up is required.</translation>
    </message>
    <message id="oracleImagePasswordHint">
        <source>At least 6 characters.</source>
        <translation>At least 6 characters.</translation>
    </message>
    <message id="oracleImagePasswordResetPrompt">
        <source>Enter the email linked to your account to receive a password reset link.</source>
        <translation>Enter the email linked to your account to receive a password reset link.</translation>
    </message>
    <message id="oracleImagePasswordResetSent">
        <source>Password reset email sent.</source>
        <translation>Password reset email sent.</translation>
    </message>
    <message id="oracleImageRefreshVerification">
        <source>Refresh verification status</source>
        <translation>Refresh verification status</translation>
    </message>
    <message id="oracleImageRegenerate">
        <source>Regenerate image</source>
        <translation>Regenerate image</translation>
    </message>
    <message id="oracleImageRegenerating">
        <source>Regenerating image...</source>
        <translation>Regenerating image...</translation>
    </message>
    <message id="oracleImageResetZoom">
        <source>Reset zoom</source>
        <translation>Reset zoom</translation>
    </message>
    <message id="oracleImageSendPasswordReset">
        <source>Send reset link</source>
        <translation>Send reset link</translation>
    </message>
    <message id="oracleImageSendVerification">
        <source>Send verification email</source>
        <translation>Send verification email</translation>
    </message>
    <message id="oracleImageVerificationEmailFailed">
        <source>Account created, but the verification email could not be sent: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Account created, but the verification email could not be sent: %1</translation>
    </message>
    <message id="oracleImageVerificationSent">
        <source>Verification email sent.</source>
        <translation>Verification email sent.</translation>
    </message>
    <message id="oracleImageZoomIn">
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message id="oracleImageZoomOut">
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message id="oracleModelLicenseDescription">
        <source>The Stable Diffusion model is subject to the CreativeML OpenRAIL-M terms and use restrictions.</source>
        <translation>The Stable Diffusion model is subject to the CreativeML OpenRAIL-M terms and use restrictions.</translation>
    </message>
    <message id="oracleModelLicenseLink">
        <source>Read the CreativeML OpenRAIL-M license</source>
        <translation>Read the CreativeML OpenRAIL-M license</translation>
    </message>
    <message id="oracleModelLicenseOpenFailed">
        <source>Could not open the license page.</source>
        <translation>Could not open the license page.</translation>
    </message>
    <message id="oracleSettingsDescription">
        <source>Dungeons, names, and text work offline. On compatible Android devices, realistic illustrations use a model downloaded once to the device; other phones can use the fallback.</source>
        <translation>Dungeons, names, and text work offline. On compatible Android devices, realistic illustrations use a model downloaded once to the device; other phones can use the fallback.</translation>
    </message>
    <message id="oracleTab">
        <source>Oracle</source>
        <translation>Oracle</translation>
    </message>
    <message id="oracolo">
        <source>THE ORACLE</source>
        <translation>THE ORACLE</translation>
    </message>
    <message id="oracoloTitle">
        <source>THE ORACLE</source>
        <translation>THE ORACLE</translation>
    </message>
    <message id="oracleTextProvider">
        <source>Text provider</source>
        <translation>Text provider</translation>
    </message>
    <message id="oracleProviderOffline">
        <source>Offline (on this device)</source>
        <translation>Offline (on this device)</translation>
    </message>
    <message id="oracleProviderOpenAI">
        <source>OpenAI</source>
        <translation>OpenAI</translation>
    </message>
    <message id="oracleProviderPollinations">
        <source>Pollinations</source>
        <translation>Pollinations</translation>
    </message>
    <message id="oracleApiKey">
        <source>API key</source>
        <translation>API key</translation>
    </message>
    <message id="oracleApiKeyHint">
        <source>Stored in the system keyring. Leave it empty to remove the key.</source>
        <translation>Stored in the system keyring. Leave it empty to remove the key.</translation>
    </message>
    <message id="oracleApiKeySave">
        <source>Save key</source>
        <translation>Save key</translation>
    </message>
    <message id="oracleApiKeySaved">
        <source>API key saved.</source>
        <translation>API key saved.</translation>
    </message>
    <message id="oracleApiKeyRemoved">
        <source>API key removed.</source>
        <translation>API key removed.</translation>
    </message>
    <message id="oracleApiKeySaveFailed">
        <source>Could not store the API key in the system keyring.</source>
        <translation>Could not store the API key in the system keyring.</translation>
    </message>
    <message id="orcish">
        <source>Orcish</source>
        <translation>Orcish</translation>
    </message>
    <message id="partyHp">
        <source>Party HP</source>
        <translation>Party HP</translation>
    </message>
    <message id="passivePerceptionShort">
        <source>Perception</source>
        <translation>Perception</translation>
    </message>
    <message id="passiveScoreShort">
        <source>Passive DC (1st turn)</source>
        <translation>Passive DC (1st turn)</translation>
    </message>
    <message id="pdfCancelled">
        <source>PDF export cancelled.</source>
        <translation>PDF export cancelled.</translation>
    </message>
    <message id="pdfExportFailed">
        <source>Could not export the PDF sheet: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Could not export the PDF sheet: %1</translation>
    </message>
    <message id="pdfReady">
        <source>PDF sheet ready to save or print.</source>
        <translation>PDF sheet ready to save or print.</translation>
    </message>
    <message id="points">
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message id="proficiencyRule">
        <source>Proficiency: +2 at level 1, increasing by 1 every 4 levels. Attack bonus = ability modifier + PB (if proficient).</source>
        <translation>Proficiency: +2 at level 1, increasing by 1 every 4 levels. Attack bonus = ability modifier + PB (if proficient).</translation>
    </message>
    <message id="proficiencyShort">
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message id="quickReferences">
        <source>Quick 5e references</source>
        <translation>Quick 5e references</translation>
    </message>
    <message id="race">
        <source>Species</source>
        <translation>Species</translation>
    </message>
    <message id="randomCulture">
        <source>Random</source>
        <translation>Random</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Random name</translation>
    </message>
    <message id="rarityHint">
        <source>Rarity (e.g. rare)</source>
        <translation>Rarity (e.g. rare)</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="removeFromBestiary">
        <source>Remove from bestiary</source>
        <translation>Remove from bestiary</translation>
    </message>
    <message id="removeInspiration">
        <source>Remove inspiration</source>
        <translation>Remove inspiration</translation>
    </message>
    <message id="removeMonsterConfirmMessage">
        <source>%1 will be removed from your personal bestiary.</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>%1 will be removed from your personal bestiary.</translation>
    </message>
    <message id="removeMonsterConfirmTitle">
        <source>Remove this enemy?</source>
        <translation>Remove this enemy?</translation>
    </message>
    <message id="result">
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message id="rollAction">
        <source>Roll</source>
        <translation>Roll</translation>
    </message>
    <message id="rollDice">
        <source>Roll dice</source>
        <translation>Roll dice</translation>
    </message>
    <message id="rollExample">
        <source>e.g. 2d6+3</source>
        <translation>e.g. 2d6+3</translation>
    </message>
    <message id="rollInitiative">
        <source>Roll initiative</source>
        <translation>Roll initiative</translation>
    </message>
    <message id="roundNumber">
        <source>Round %1</source>
        <extracomment>%1: round number (integer)</extracomment>
        <translation>Round %1</translation>
    </message>
    <message id="ruleset">
        <source>Ruleset</source>
        <translation>Ruleset</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="saveDungeon">
        <source>Save dungeon</source>
        <translation>Save dungeon</translation>
    </message>
    <message id="saveImage">
        <source>Save image</source>
        <translation>Save image</translation>
    </message>
    <message id="saveSession">
        <source>Save session</source>
        <translation>Save session</translation>
    </message>
    <message id="searchMonster">
        <source>Search by name, type, or CR</source>
        <translation>Search by name, type, or CR</translation>
    </message>
    <message id="selectCombatants">
        <source>Select at least one combatant</source>
        <translation>Select at least one combatant</translation>
    </message>
    <message id="sessionDate">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="sessionFallback">
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message id="sessionNotes">
        <source>Session notes</source>
        <translation>Session notes</translation>
    </message>
    <message id="sessionNotesExample">
        <source>Events, dialogue, subplots, cliffhangers...</source>
        <translation>Events, dialogue, subplots, cliffhangers...</translation>
    </message>
    <message id="sessionNumber">
        <source>Session %1</source>
        <extracomment>%1: session number (integer)</extracomment>
        <translation>Session %1</translation>
    </message>
    <message id="sessionsTab">
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message id="sessionSummary">
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message id="sessionTitle">
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message id="sessionTitleExample">
        <source>e.g. The buried temple</source>
        <translation>e.g. The buried temple</translation>
    </message>
    <message id="settingLabel">
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="sizeOptional">
        <source>Size (optional)</source>
        <translation>Size (optional)</translation>
    </message>
    <message id="smallDungeon">
        <source>Small · 6 rooms</source>
        <translation>Small · 6 rooms</translation>
    </message>
    <message id="speedFeet">
        <source>Speed (feet)</source>
        <translation>Speed (feet)</translation>
    </message>
    <message id="startCombat">
        <source>Start combat</source>
        <translation>Start combat</translation>
    </message>
    <message id="subclassOptional">
        <source>Subclass (optional)</source>
        <translation>Subclass (optional)</translation>
    </message>
    <message id="summaryCopied">
        <source>Summary copied</source>
        <translation>Summary copied</translation>
    </message>
    <message id="testRoll">
        <source>Ability checks</source>
        <translation>Ability checks</translation>
    </message>
    <message id="themeOptional">
        <source>Theme (optional)</source>
        <translation>Theme (optional)</translation>
    </message>
    <message id="tieflingCulture">
        <source>Tiefling</source>
        <translation>Tiefling</translation>
    </message>
    <message id="tools">
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message id="turnOf">
        <source>%1&apos;s turn</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>%1&apos;s turn</translation>
    </message>
    <message id="typeOptional">
        <source>Type (optional)</source>
        <translation>Type (optional)</translation>
    </message>
    <message id="undeadTheme">
        <source>Undead</source>
        <translation>Undead</translation>
    </message>
    <message id="untitled">
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="volcanicTheme">
        <source>Volcanic</source>
        <translation>Volcanic</translation>
    </message>
    <message id="shortcuts_toolTip">
        <source>%1 (%2)</source>
        <extracomment>%1: what a button does (its label); %2: keyboard shortcut as the platform writes it, e.g. Ctrl+N</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message id="shortcuts_title">
        <source>Keyboard shortcuts</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message id="shortcuts_groupGeneral">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="shortcuts_groupCampaign">
        <source>Campaign</source>
        <translation>Campaign</translation>
    </message>
    <message id="shortcuts_groupTracker">
        <source>Combat tracker</source>
        <translation>Combat tracker</translation>
    </message>
    <message id="shortcuts_groupPlayerView">
        <source>Player view</source>
        <translation>Player view</translation>
    </message>
    <message id="shortcuts_newItem">
        <source>New campaign, or new item on the current tab</source>
        <translation>New campaign, or new item on the current tab</translation>
    </message>
    <message id="shortcuts_search">
        <source>Go to the search field</source>
        <translation>Go to the search field</translation>
    </message>
    <message id="shortcuts_diceRoller">
        <source>Open the dice roller</source>
        <translation>Open the dice roller</translation>
    </message>
    <message id="shortcuts_save">
        <source>Save the open editor</source>
        <translation>Save the open editor</translation>
    </message>
    <message id="shortcuts_back">
        <source>Go back</source>
        <translation>Go back</translation>
    </message>
    <message id="shortcuts_showSheet">
        <source>Show this list of shortcuts</source>
        <translation>Show this list of shortcuts</translation>
    </message>
    <message id="shortcuts_nextTurn">
        <source>Next turn</source>
        <translation>Next turn</translation>
    </message>
    <message id="shortcuts_damage">
        <source>Damage the current combatant</source>
        <translation>Damage the current combatant</translation>
    </message>
    <message id="shortcuts_heal">
        <source>Heal the current combatant</source>
        <translation>Heal the current combatant</translation>
    </message>
    <message id="shortcuts_rollInitiative">
        <source>Roll initiative</source>
        <translation>Roll initiative</translation>
    </message>
    <message id="shortcuts_conditions">
        <source>Edit the current combatant&apos;s conditions</source>
        <translation>Edit the current combatant&apos;s conditions</translation>
    </message>
    <message id="shortcuts_undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="shortcuts_redo">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="shortcuts_openPlayerView">
        <source>Open the player view</source>
        <translation>Open the player view</translation>
    </message>
    <message id="shortcuts_fullScreen">
        <source>Full screen on or off</source>
        <translation>Full screen on or off</translation>
    </message>
    <message id="shortcuts_leaveFullScreen">
        <source>Leave full screen</source>
        <translation>Leave full screen</translation>
    </message>
    <message id="discardChangesTitle">
        <source>Discard changes?</source>
        <translation>Discard changes?</translation>
    </message>
    <message id="discardChangesMessage">
        <source>The changes you made here will be lost.</source>
        <translation>The changes you made here will be lost.</translation>
    </message>
    <message id="discardChanges">
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message id="keepEditing">
        <source>Keep editing</source>
        <translation>Keep editing</translation>
    </message>
    <message id="playerViewTitle">
        <source>Player view</source>
        <translation>Player view</translation>
    </message>
    <message id="playerViewWindowTitle">
        <source>Player view: %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Player view: %1</translation>
    </message>
    <message id="playerViewOpen">
        <source>Open player view</source>
        <translation>Open player view</translation>
    </message>
    <message id="playerViewClose">
        <source>Close player view</source>
        <translation>Close player view</translation>
    </message>
    <message id="playerViewVisibility">
        <source>Show and hide combatants</source>
        <translation>Show and hide combatants</translation>
    </message>
    <message id="playerViewVisibilityHint">
        <source>The player view shows only the combatants switched on here. Monsters that join the fight later stay hidden until you reveal them.</source>
        <translation>The player view shows only the combatants switched on here. Monsters that join the fight later stay hidden until you reveal them.</translation>
    </message>
    <message id="playerViewDone">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="playerViewUnhurt">
        <source>Unhurt</source>
        <translation>Unhurt</translation>
    </message>
    <message id="playerViewWounded">
        <source>Wounded</source>
        <translation>Wounded</translation>
    </message>
    <message id="playerViewBloodied">
        <source>Bloodied</source>
        <translation>Bloodied</translation>
    </message>
    <message id="playerViewDown">
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message id="backupMenu">
        <source>Backup and restore</source>
        <translation>Backup and restore</translation>
    </message>
    <message id="backupAction">
        <source>Back up...</source>
        <translation>Back up...</translation>
    </message>
    <message id="restoreAction">
        <source>Restore...</source>
        <translation>Restore...</translation>
    </message>
    <message id="backupDialogTitle">
        <source>Back up game data</source>
        <translation>Back up game data</translation>
    </message>
    <message id="backupDialogDescription">
        <source>Saves campaigns, characters, sessions, encounters, custom monsters and the Oracle galleries to one file.</source>
        <translation>Saves campaigns, characters, sessions, encounters, custom monsters and the Oracle galleries to one file.</translation>
    </message>
    <message id="backupIncludeImages">
        <source>Include the Oracle images (larger file)</source>
        <translation>Include the Oracle images (larger file)</translation>
    </message>
    <message id="backupChooseFile">
        <source>Choose file</source>
        <translation>Choose file</translation>
    </message>
    <message id="backupFileFilter">
        <source>Questory backup</source>
        <translation>Questory backup</translation>
    </message>
    <message id="backupSaved">
        <source>Backup saved.</source>
        <translation>Backup saved.</translation>
    </message>
    <message id="restoreDialogTitle">
        <source>Restore a backup</source>
        <translation>Restore a backup</translation>
    </message>
    <message id="restoreSummary">
        <source>Backup of %1. Records: %2, images: %3.</source>
        <extracomment>%1: formatted date; %2: number of records (integer); %3: number of images (integer)</extracomment>
        <translation>Backup of %1. Records: %2, images: %3.</translation>
    </message>
    <message id="restoreDescription">
        <source>Merge keeps the data on this device and adds what only the backup has. Replace puts the backup in place of all current data.</source>
        <translation>Merge keeps the data on this device and adds what only the backup has. Replace puts the backup in place of all current data.</translation>
    </message>
    <message id="restoreMerge">
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message id="restoreReplace">
        <source>Replace all</source>
        <translation>Replace all</translation>
    </message>
    <message id="restoreConfirmTitle">
        <source>Replace all data?</source>
        <translation>Replace all data?</translation>
    </message>
    <message id="restoreConfirmMessage">
        <source>All game data on this device will be replaced by the backup. The current data is first saved in the backups folder of the data folder.</source>
        <translation>All game data on this device will be replaced by the backup. The current data is first saved in the backups folder of the data folder.</translation>
    </message>
    <message id="restoreConfirmButton">
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored. The previous data was saved in the backups folder.</source>
        <translation>Backup restored. The previous data was saved in the backups folder.</translation>
    </message>
    <message id="backupMerged">
        <source>Backup merged. Records added: %1, taken from the backup: %2.</source>
        <extracomment>%1: number of records added (integer); %2: number of records replaced (integer)</extracomment>
        <translation>Backup merged. Records added: %1, taken from the backup: %2.</translation>
    </message>
    <message id="backupConflictDescription">
        <source>These items differ between this device and the backup. Choose which version to keep for each.</source>
        <translation>These items differ between this device and the backup. Choose which version to keep for each.</translation>
    </message>
    <message id="backupVersion">
        <source>Version in the backup</source>
        <translation>Version in the backup</translation>
    </message>
    <message id="conditionBlinded">
        <source>Blinded</source>
        <translation>Blinded</translation>
    </message>
    <message id="conditionCharmed">
        <source>Charmed</source>
        <translation>Charmed</translation>
    </message>
    <message id="conditionDeafened">
        <source>Deafened</source>
        <translation>Deafened</translation>
    </message>
    <message id="conditionExhaustion">
        <source>Exhaustion</source>
        <translation>Exhaustion</translation>
    </message>
    <message id="conditionFrightened">
        <source>Frightened</source>
        <translation>Frightened</translation>
    </message>
    <message id="conditionGrappled">
        <source>Grappled</source>
        <translation>Grappled</translation>
    </message>
    <message id="conditionIncapacitated">
        <source>Incapacitated</source>
        <translation>Incapacitated</translation>
    </message>
    <message id="conditionInvisible">
        <source>Invisible</source>
        <translation>Invisible</translation>
    </message>
    <message id="conditionParalyzed">
        <source>Paralyzed</source>
        <translation>Paralyzed</translation>
    </message>
    <message id="conditionPetrified">
        <source>Petrified</source>
        <translation>Petrified</translation>
    </message>
    <message id="conditionPoisoned">
        <source>Poisoned</source>
        <translation>Poisoned</translation>
    </message>
    <message id="conditionProne">
        <source>Prone</source>
        <translation>Prone</translation>
    </message>
    <message id="conditionRestrained">
        <source>Restrained</source>
        <translation>Restrained</translation>
    </message>
    <message id="conditionStunned">
        <source>Stunned</source>
        <translation>Stunned</translation>
    </message>
    <message id="conditionUnconscious">
        <source>Unconscious</source>
        <translation>Unconscious</translation>
    </message>
    <message id="combatConditions">
        <source>Conditions</source>
        <translation>Conditions</translation>
    </message>
    <message id="combatConditionsOf">
        <source>Conditions of %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Conditions of %1</translation>
    </message>
    <message id="combatAddCondition">
        <source>Add condition</source>
        <translation>Add condition</translation>
    </message>
    <message id="combatOtherCondition">
        <source>Other condition</source>
        <translation>Other condition</translation>
    </message>
    <message id="combatAdd">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="combatRemoveCondition">
        <source>Remove %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Remove %1</translation>
    </message>
    <message id="combatDamage">
        <source>Damage</source>
        <translation>Damage</translation>
    </message>
    <message id="combatHeal">
        <source>Heal</source>
        <translation>Heal</translation>
    </message>
    <message id="combatMoreActions">
        <source>More actions</source>
        <translation>More actions</translation>
    </message>
    <message id="combatRemoveCombatant">
        <source>Remove from combat</source>
        <translation>Remove from combat</translation>
    </message>
    <message id="combatUndo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="combatRedo">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="combatUndoRefused">
        <source>Can’t undo: this combat was changed elsewhere in the meantime.</source>
        <translation>Can’t undo: this combat was changed elsewhere in the meantime.</translation>
    </message>
    <message id="combatRedoRefused">
        <source>Can’t redo: this combat was changed elsewhere in the meantime.</source>
        <translation>Can’t redo: this combat was changed elsewhere in the meantime.</translation>
    </message>
</context>
</TS>
