<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Written by tools/l10n/catalogue.py: edit the table there and run it. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="abilityScores">
        <source>Ability scores</source>
        <translation>Attributswerte</translation>
    </message>
    <message id="acRequired">
        <source>AC *</source>
        <translation>RK *</translation>
    </message>
    <message id="addCharacterAction">
        <source>Add character</source>
        <translation>Charakter hinzufügen</translation>
    </message>
    <message id="addEnemy">
        <source>Add enemy</source>
        <translation>Gegner hinzufügen</translation>
    </message>
    <message id="addModifier">
        <source>Add the modifier</source>
        <translation>Modifikator addieren</translation>
    </message>
    <message id="addPartyDescription">
        <source>Add the heroes and NPCs of %1.</source>
        <extracomment>%1: campaign name</extracomment>
        <translation>Füge die Helden und NSC von %1 hinzu.</translation>
    </message>
    <message id="ancientNamesLoading">
        <source>Consulting the names of ancient lineages...</source>
        <translation>Die Namen uralter Geschlechter werden befragt...</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message id="appName">
        <source>Questory</source>
        <translation>Questory</translation>
    </message>
    <message id="armorClass">
        <source>AC</source>
        <translation>RK</translation>
    </message>
    <message id="averageLevel">
        <source>Average level</source>
        <translation>Durchschnittsstufe</translation>
    </message>
    <message id="bestiaryAttribution">
        <source>D&amp;D System Reference Document v5.1, © Wizards of the Coast LLC, distributed under the Creative Commons Attribution 4.0 International license (CC BY 4.0).

Structured data republished by the Open5e API (document slug: wotc-srd), also under CC BY 4.0. This app adapts the name, AC, HP, DEX modifier, CR, size, and type fields.

Source: https://dnd.wizards.com/resources/systems-reference-document
License: https://creativecommons.org/licenses/by/4.0/</source>
        <translation>D&amp;D System Reference Document v5.1, © Wizards of the Coast LLC, veröffentlicht unter der Lizenz Creative Commons Namensnennung 4.0 International (CC BY 4.0).

Strukturierte Daten, neu veröffentlicht über die Open5e-API (Dokument-Slug: wotc-srd), ebenfalls unter CC BY 4.0. Diese App übernimmt die Felder Name, RK, TP, GE-Modifikator, HG, Größe und Typ in angepasster Form.

Quelle: https://dnd.wizards.com/resources/systems-reference-document
Lizenz: https://creativecommons.org/licenses/by/4.0/</translation>
    </message>
    <message id="bestiaryHeading">
        <source>SRD 5.1 bestiary and custom enemies (%1)</source>
        <extracomment>%1: number of monsters in the list (integer)</extracomment>
        <translation>SRD-5.1-Bestiarium und eigene Gegner (%1)</translation>
    </message>
    <message id="bestiarySource">
        <source>Bestiary source and license</source>
        <translation>Quelle und Lizenz des Bestiariums</translation>
    </message>
    <message id="bestiarySourceTooltip">
        <source>SRD source and license</source>
        <translation>SRD-Quelle und Lizenz</translation>
    </message>
    <message id="campaign">
        <source>Campaign</source>
        <translation>Kampagne</translation>
    </message>
    <message id="campaignDescription">
        <source>Description / story</source>
        <translation>Beschreibung / Geschichte</translation>
    </message>
    <message id="campaignExample">
        <source>e.g. The Chronicles of Neverwinter</source>
        <translation>z. B. Die Chroniken von Niewinter</translation>
    </message>
    <message id="campaignName">
        <source>Campaign name</source>
        <translation>Name der Kampagne</translation>
    </message>
    <message id="campaignNameRequired">
        <source>Enter a campaign name</source>
        <translation>Gib einen Kampagnennamen ein</translation>
    </message>
    <message id="campaignNotFound">
        <source>Campaign not found</source>
        <translation>Kampagne nicht gefunden</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="challengeLevelHint">
        <source>e.g. low, medium, high</source>
        <translation>z. B. niedrig, mittel, hoch</translation>
    </message>
    <message id="challengeLevelRequired">
        <source>Requested challenge level</source>
        <translation>Gewünschter Schwierigkeitsgrad</translation>
    </message>
    <message id="challengeRatingOptional">
        <source>Challenge rating (optional)</source>
        <translation>Herausforderungsgrad (optional)</translation>
    </message>
    <message id="changeLanguage">
        <source>Change language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message id="characterAvatar">
        <source>Character avatar</source>
        <translation>Charakter-Avatar</translation>
    </message>
    <message id="characterClass">
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message id="characterName">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="characterNameRequired">
        <source>Enter the character&apos;s name</source>
        <translation>Gib den Namen des Charakters ein</translation>
    </message>
    <message id="charactersTab">
        <source>Characters</source>
        <translation>Charaktere</translation>
    </message>
    <message id="classicTheme">
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="cloudSyncCancel">
        <source>Decide later</source>
        <translation>Später entscheiden</translation>
    </message>
    <message id="cloudSyncCloudVersion">
        <source>Cloud version</source>
        <translation>Cloud-Version</translation>
    </message>
    <message id="cloudSyncConfirmPassword">
        <source>Confirm new password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message id="cloudSyncConflictDescription">
        <source>Both local and cloud copies are preserved. Choose which version to sync for each item.</source>
        <translation>Die lokale Kopie und die Cloud-Kopie bleiben beide erhalten. Wähle für jedes Element, welche Version synchronisiert wird.</translation>
    </message>
    <message id="cloudSyncConflictTitle">
        <source>Resolve changes</source>
        <translation>Änderungen abgleichen</translation>
    </message>
    <message id="cloudSyncCreateAccount">
        <source>Create account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message id="cloudSyncDeleted">
        <source>Item deleted</source>
        <translation>Element gelöscht</translation>
    </message>
    <message id="cloudSyncDescription">
        <source>Sign in to sync campaigns, characters, sessions, encounters, and custom monsters across devices. Your data remains available offline.</source>
        <translation>Melde dich an, um Kampagnen, Charaktere, Sitzungen, Begegnungen und eigene Monster zwischen Geräten zu synchronisieren. Deine Daten bleiben offline verfügbar.</translation>
    </message>
    <message id="cloudSyncDesktopGoogleInfo">
        <source>Set a new password for Questory. On PC, sign in with the account email shown above and this password. Your Google password and phone sign-in will not change.</source>
        <translation>Lege ein neues Passwort für Questory fest. Melde dich am PC mit der oben angezeigten E-Mail-Adresse des Kontos und diesem Passwort an. Dein Google-Passwort und die Anmeldung auf dem Smartphone ändern sich nicht.</translation>
    </message>
    <message id="cloudSyncEmail">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="cloudSyncLinkPassword">
        <source>Set password for PC sign-in</source>
        <translation>Passwort für die Anmeldung am PC festlegen</translation>
    </message>
    <message id="cloudSyncLocalVersion">
        <source>Version on this device</source>
        <translation>Version auf diesem Gerät</translation>
    </message>
    <message id="cloudSyncNewPassword">
        <source>New Questory password</source>
        <translation>Neues Questory-Passwort</translation>
    </message>
    <message id="cloudSyncPassword">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="cloudSyncPasswordLinked">
        <source>Password set. On PC, sign in with the account email and this password.</source>
        <translation>Passwort festgelegt. Melde dich am PC mit der E-Mail-Adresse des Kontos und diesem Passwort an.</translation>
    </message>
    <message id="cloudSyncPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message id="cloudSyncPasswordRequired">
        <source>Enter a password.</source>
        <translation>Gib ein Passwort ein.</translation>
    </message>
    <message id="cloudSyncPasswordTooShort">
        <source>The password must be at least 6 characters.</source>
        <translation>Das Passwort muss mindestens 6 Zeichen lang sein.</translation>
    </message>
    <message id="cloudSyncResolve">
        <source>Confirm choices</source>
        <translation>Auswahl bestätigen</translation>
    </message>
    <message id="cloudSyncRun">
        <source>Sync now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message id="cloudSyncSignIn">
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message id="cloudSyncSignOut">
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="cloudSyncStatusConflict">
        <source>Choose which version to keep.</source>
        <translation>Wähle, welche Version behalten werden soll.</translation>
    </message>
    <message id="cloudSyncStatusError">
        <source>Sync failed.</source>
        <translation>Synchronisierung fehlgeschlagen.</translation>
    </message>
    <message id="cloudSyncStatusSignedOut">
        <source>Data is stored on this device only.</source>
        <translation>Die Daten werden nur auf diesem Gerät gespeichert.</translation>
    </message>
    <message id="cloudSyncStatusSynced">
        <source>Data synced.</source>
        <translation>Daten synchronisiert.</translation>
    </message>
    <message id="cloudSyncStatusSyncing">
        <source>Syncing...</source>
        <translation>Synchronisiere...</translation>
    </message>
    <message id="cloudSyncStatusWaitingForAccount">
        <source>Verify your email to sync data.</source>
        <translation>Bestätige deine E-Mail-Adresse, um Daten zu synchronisieren.</translation>
    </message>
    <message id="cloudSyncTooltip">
        <source>Account and sync</source>
        <translation>Konto und Synchronisierung</translation>
    </message>
    <message id="cloudSyncVerify">
        <source>Send verification email</source>
        <translation>Bestätigungs-E-Mail senden</translation>
    </message>
    <message id="combat">
        <source>Combat</source>
        <translation>Kampf</translation>
    </message>
    <message id="combatNotFound">
        <source>Combat not found</source>
        <translation>Kampf nicht gefunden</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="copyCampaignSummary">
        <source>Copy campaign summary</source>
        <translation>Kampagnenübersicht kopieren</translation>
    </message>
    <message id="createCampaign">
        <source>Create campaign</source>
        <translation>Kampagne erstellen</translation>
    </message>
    <message id="createdOn">
        <source>Created on %1</source>
        <extracomment>%1: formatted date</extracomment>
        <translation>Erstellt am %1</translation>
    </message>
    <message id="critico">
        <source>CRITICAL!</source>
        <translation>KRITISCH!</translation>
    </message>
    <message id="currentHitPoints">
        <source>Current HP</source>
        <translation>Aktuelle TP</translation>
    </message>
    <message id="currentHitPointsShort">
        <source>HP</source>
        <translation>TP</translation>
    </message>
    <message id="customMonsterRemoveFailed">
        <source>Could not remove the enemy: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Der Gegner konnte nicht entfernt werden: %1</translation>
    </message>
    <message id="customMonsterSaveFailed">
        <source>Could not save the enemy: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Der Gegner konnte nicht gespeichert werden: %1</translation>
    </message>
    <message id="customRoll">
        <source>Custom roll</source>
        <translation>Eigener Wurf</translation>
    </message>
    <message id="customValue">
        <source>Custom...</source>
        <translation>Eigener Wert...</translation>
    </message>
    <message id="damage">
        <source>Damage</source>
        <translation>Schaden</translation>
    </message>
    <message id="damageCharacter">
        <source>Damage %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>%1 Schaden zufügen</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="deleteCampaignConfirmMessage">
        <source>Linked characters, sessions, and encounters will also be deleted.</source>
        <translation>Verknüpfte Charaktere, Sitzungen und Begegnungen werden ebenfalls gelöscht.</translation>
    </message>
    <message id="deleteCampaignConfirmTitle">
        <source>Delete this campaign?</source>
        <translation>Diese Kampagne löschen?</translation>
    </message>
    <message id="deleteCharacter">
        <source>Delete character</source>
        <translation>Charakter löschen</translation>
    </message>
    <message id="deleteCharacterConfirm">
        <source>Delete %1?</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>%1 löschen?</translation>
    </message>
    <message id="deleteCombat">
        <source>Delete combat</source>
        <translation>Kampf löschen</translation>
    </message>
    <message id="deleteSession">
        <source>Delete session</source>
        <translation>Sitzung löschen</translation>
    </message>
    <message id="developerLabel">
        <source>Developer</source>
        <translation>Entwickler</translation>
    </message>
    <message id="dexModifierRequired">
        <source>DEX modifier *</source>
        <translation>GE-Modifikator *</translation>
    </message>
    <message id="dice">
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message id="diceD20">
        <source>d20 die</source>
        <translation>d20-Würfel</translation>
    </message>
    <message id="diceToolsDescription">
        <source>d4, d6, d8, d10, d12, d20, d100, and custom rolls</source>
        <translation>d4, d6, d8, d10, d12, d20, d100 und eigene Würfe</translation>
    </message>
    <message id="difficultyEncounterXp">
        <source>Encounter XP: %1</source>
        <extracomment>%1: experience points of the encounter&apos;s monsters (integer)</extracomment>
        <translation>EP der Begegnung: %1</translation>
    </message>
    <message id="difficultyPartyBudget">
        <source>Party budget: Low %1 · Moderate %2 · High %3</source>
        <extracomment>%1: the party&apos;s XP budget for a Low difficulty (integer); %2: the party&apos;s XP budget for a Moderate difficulty (integer); %3: the party&apos;s XP budget for a High difficulty (integer)</extracomment>
        <translation>Budget der Gruppe: Niedrig %1 · Mittel %2 · Hoch %3</translation>
    </message>
    <message id="difficultyCompact">
        <source>XP %1 · budget %2/%3/%4</source>
        <extracomment>%1: experience points of the encounter&apos;s monsters (integer); %2: the party&apos;s XP budget for a Low difficulty (integer); %3: the party&apos;s XP budget for a Moderate difficulty (integer); %4: the party&apos;s XP budget for a High difficulty (integer)</extracomment>
        <translation>EP %1 · Budget %2/%3/%4</translation>
    </message>
    <message id="difficultyNeedsParty">
        <source>The XP budget needs party members.</source>
        <translation>Für ein EP-Budget braucht es Gruppenmitglieder.</translation>
    </message>
    <message id="difficultyUnknownMonsters">
        <source>Left out (CR unknown): %1</source>
        <extracomment>%1: number of monsters in the list (integer)</extracomment>
        <translation>Nicht gezählt (HG unbekannt): %1</translation>
    </message>
    <message id="difficultyBelowLow">
        <source>Below Low</source>
        <translation>Unter Niedrig</translation>
    </message>
    <message id="difficultyLow">
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message id="difficultyModerate">
        <source>Moderate</source>
        <translation>Mittel</translation>
    </message>
    <message id="difficultyHigh">
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message id="difficultyBeyondHigh">
        <source>Beyond High</source>
        <translation>Über Hoch</translation>
    </message>
    <message id="difficultySource">
        <source>XP budget per character: System Reference Document 5.2.1 by Wizards of the Coast LLC, CC BY 4.0</source>
        <translation>EP-Budget pro Charakter: System Reference Document 5.2.1 von Wizards of the Coast LLC, CC BY 4.0</translation>
    </message>
    <message id="dmOptional">
        <source>Dungeon Master (optional)</source>
        <translation>Spielleiter (optional)</translation>
    </message>
    <message id="draconic">
        <source>Draconic</source>
        <translation>Drakonisch</translation>
    </message>
    <message id="drawingDungeon">
        <source>Drawing the dungeon and preparing encounters...</source>
        <translation>Der Dungeon wird gezeichnet und Begegnungen werden vorbereitet...</translation>
    </message>
    <message id="dungeon">
        <source>Dungeon</source>
        <translation>Dungeon</translation>
    </message>
    <message id="dungeonDescription">
        <source>Free procedural dungeon map with rooms, treasure, and hazards</source>
        <translation>Kostenlose prozedurale Dungeonkarte mit Räumen, Schätzen und Gefahren</translation>
    </message>
    <message id="dungeonDetailsTitle">
        <source>Dungeon map details</source>
        <translation>Details der Dungeonkarte</translation>
    </message>
    <message id="dungeonGenerationHelp">
        <source>Each map connects rooms with corridors and adds encounters, traps, and treasure.</source>
        <translation>Jede Karte verbindet Räume mit Gängen und fügt Begegnungen, Fallen und Schätze hinzu.</translation>
    </message>
    <message id="dungeonGridScale">
        <source>Grid: 1 square = 3 m</source>
        <translation>Raster: 1 Feld = 3 m</translation>
    </message>
    <message id="dungeonIllustration">
        <source>Dungeon illustration</source>
        <translation>Dungeon-Illustration</translation>
    </message>
    <message id="dungeonMasterName">
        <source>DM: %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>SL: %1</translation>
    </message>
    <message id="dungeonSaved">
        <source>Dungeon saved to: %1</source>
        <extracomment>%1: file path</extracomment>
        <translation>Dungeon gespeichert unter: %1</translation>
    </message>
    <message id="dungeonSaveFailed">
        <source>Could not save the dungeon: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Der Dungeon konnte nicht gespeichert werden: %1</translation>
    </message>
    <message id="dungeonSize">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="dwarvish">
        <source>Dwarvish</source>
        <translation>Zwergisch</translation>
    </message>
    <message id="editCampaign">
        <source>Edit campaign</source>
        <translation>Kampagne bearbeiten</translation>
    </message>
    <message id="editCharacter">
        <source>Edit character</source>
        <translation>Charakter bearbeiten</translation>
    </message>
    <message id="elvish">
        <source>Elvish</source>
        <translation>Elfisch</translation>
    </message>
    <message id="emptyCampaignDescription">
        <source>Create a campaign to manage characters, sessions, and encounters.</source>
        <translation>Erstelle eine Kampagne, um Charaktere, Sitzungen und Begegnungen zu verwalten.</translation>
    </message>
    <message id="encounter">
        <source>Encounter</source>
        <translation>Begegnung</translation>
    </message>
    <message id="encounterDescription">
        <source>Ideas for combat and adventures</source>
        <translation>Ideen für Kämpfe und Abenteuer</translation>
    </message>
    <message id="encounterDetailsTitle">
        <source>Encounter details</source>
        <translation>Details der Begegnung</translation>
    </message>
    <message id="encounterIllustration">
        <source>Encounter illustration</source>
        <translation>Illustration der Begegnung</translation>
    </message>
    <message id="encounterLoading">
        <source>Creating the encounter...</source>
        <translation>Die Begegnung wird erstellt...</translation>
    </message>
    <message id="encounterName">
        <source>Encounter name</source>
        <translation>Name der Begegnung</translation>
    </message>
    <message id="encounters">
        <source>Encounters</source>
        <translation>Begegnungen</translation>
    </message>
    <message id="encountersTab">
        <source>Encounters</source>
        <translation>Begegnungen</translation>
    </message>
    <message id="encountersTabCompact">
        <source>Fight</source>
        <translation>Kampf</translation>
    </message>
    <message id="encounterSummary">
        <source>Round %1 • %2 combatants • %3 defeated</source>
        <extracomment>%1: round number (integer); %2: number of combatants (integer); %3: number of defeated combatants (integer)</extracomment>
        <translation>Runde %1 • %2 Kämpfer • %3 besiegt</translation>
    </message>
    <message id="enemy">
        <source>Enemy</source>
        <translation>Gegner</translation>
    </message>
    <message id="enemyNameRequired">
        <source>Enter the enemy&apos;s name.</source>
        <translation>Gib den Namen des Gegners ein.</translation>
    </message>
    <message id="environmentHint">
        <source>e.g. forest, underground ruin</source>
        <translation>z. B. Wald, unterirdische Ruine</translation>
    </message>
    <message id="environmentLabel">
        <source>Environment/location</source>
        <translation>Umgebung/Ort</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Fehler: %1</translation>
    </message>
    <message id="exportCharacterPdf">
        <source>Export character sheet PDF</source>
        <translation>Charakterbogen als PDF exportieren</translation>
    </message>
    <message id="exportSummaryDescription">
        <source>Copy a campaign summary to the clipboard.</source>
        <translation>Kopiere eine Übersicht der Kampagne in die Zwischenablage.</translation>
    </message>
    <message id="exportSummaryTitle">
        <source>Export summary?</source>
        <translation>Übersicht exportieren?</translation>
    </message>
    <message id="fantasyName">
        <source>Fantasy name</source>
        <translation>Fantasyname</translation>
    </message>
    <message id="fantasyNameDescription">
        <source>Names for heroes, peoples, and creatures</source>
        <translation>Namen für Helden, Völker und Kreaturen</translation>
    </message>
    <message id="fullParty">
        <source>Full party</source>
        <translation>Ganze Gruppe</translation>
    </message>
    <message id="generate">
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message id="generateDetailedDungeonMap">
        <source>Detailed dungeon map</source>
        <translation>Detaillierte Dungeonkarte</translation>
    </message>
    <message id="generateDetailedDungeonMapDescription">
        <source>Richly detailed isometric fantasy map</source>
        <translation>Reich detaillierte isometrische Fantasykarte</translation>
    </message>
    <message id="generateDungeon">
        <source>Generate dungeon</source>
        <translation>Dungeon erzeugen</translation>
    </message>
    <message id="generateEncounter">
        <source>Generate encounter</source>
        <translation>Begegnung erzeugen</translation>
    </message>
    <message id="generateFantasyName">
        <source>Generate fantasy name</source>
        <translation>Fantasynamen erzeugen</translation>
    </message>
    <message id="generateImage">
        <source>Generate PNG</source>
        <translation>PNG erzeugen</translation>
    </message>
    <message id="generateMagicItem">
        <source>Generate magic item</source>
        <translation>Magischen Gegenstand erzeugen</translation>
    </message>
    <message id="generateNpc">
        <source>Generate NPC</source>
        <translation>NSC erzeugen</translation>
    </message>
    <message id="gnomish">
        <source>Gnomish</source>
        <translation>Gnomisch</translation>
    </message>
    <message id="goliathCulture">
        <source>Goliath</source>
        <translation>Goliath</translation>
    </message>
    <message id="grantInspiration">
        <source>Grant inspiration</source>
        <translation>Inspiration gewähren</translation>
    </message>
    <message id="halflingCulture">
        <source>Halfling</source>
        <translation>Halbling</translation>
    </message>
    <message id="heal">
        <source>Heal</source>
        <translation>Heilen</translation>
    </message>
    <message id="healCharacter">
        <source>Heal %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>%1 heilen</translation>
    </message>
    <message id="healthyParty">
        <source>%1/%2 healthy</source>
        <extracomment>%1: player characters above 0 hit points (integer); %2: number of player characters (integer)</extracomment>
        <translation>%1/%2 gesund</translation>
    </message>
    <message id="hideFromPlayerList">
        <source>Hide from player character list</source>
        <translation>In der Liste der Spielercharaktere ausblenden</translation>
    </message>
    <message id="hpRequired">
        <source>Hit points *</source>
        <translation>Trefferpunkte *</translation>
    </message>
    <message id="humanCulture">
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message id="iceTheme">
        <source>Ice</source>
        <translation>Eis</translation>
    </message>
    <message id="imageDisplayFailed">
        <source>The generated image could not be displayed.</source>
        <translation>Das erzeugte Bild konnte nicht angezeigt werden.</translation>
    </message>
    <message id="imageSaved">
        <source>Image saved to: %1</source>
        <extracomment>%1: file path</extracomment>
        <translation>Bild gespeichert unter: %1</translation>
    </message>
    <message id="imageSaveFailed">
        <source>Could not save the image: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Das Bild konnte nicht gespeichert werden: %1</translation>
    </message>
    <message id="inflict">
        <source>Apply</source>
        <translation>Zufügen</translation>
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
        <translation>Gib eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message id="languageSystem">
        <source>Device language</source>
        <translation>Gerätesprache</translation>
    </message>
    <message id="largeDungeon">
        <source>Large · 16 rooms</source>
        <translation>Groß · 16 Räume</translation>
    </message>
    <message id="level">
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message id="levelShort">
        <source>Lvl.</source>
        <translation>St.</translation>
    </message>
    <message id="loot">
        <source>Loot</source>
        <translation>Beute</translation>
    </message>
    <message id="lootExample">
        <source>Coins, items, equipment</source>
        <translation>Münzen, Gegenstände, Ausrüstung</translation>
    </message>
    <message id="magicItem">
        <source>Magic item</source>
        <translation>Magischer Gegenstand</translation>
    </message>
    <message id="magicItemDescription">
        <source>Weapons, armor, and legendary items</source>
        <translation>Waffen, Rüstungen und legendäre Gegenstände</translation>
    </message>
    <message id="magicItemDetailsTitle">
        <source>Magic item details</source>
        <translation>Details des magischen Gegenstands</translation>
    </message>
    <message id="magicItemIllustration">
        <source>Magic item concept art</source>
        <translation>Konzeptzeichnung des magischen Gegenstands</translation>
    </message>
    <message id="magicItemLoading">
        <source>Creating the magic item...</source>
        <translation>Der magische Gegenstand wird erstellt...</translation>
    </message>
    <message id="magicItemTypeHint">
        <source>Type (e.g. light weapon)</source>
        <translation>Art (z. B. leichte Waffe)</translation>
    </message>
    <message id="manageCustomMonster">
        <source>Manage custom enemy</source>
        <translation>Eigenen Gegner verwalten</translation>
    </message>
    <message id="markAsCharacter">
        <source>Mark as character</source>
        <translation>Als Charakter markieren</translation>
    </message>
    <message id="markAsNpc">
        <source>Mark as NPC</source>
        <translation>Als NSC markieren</translation>
    </message>
    <message id="maxHitPoints">
        <source>Maximum hit points</source>
        <translation>Maximale Trefferpunkte</translation>
    </message>
    <message id="mediumDungeon">
        <source>Medium · 10 rooms</source>
        <translation>Mittel · 10 Räume</translation>
    </message>
    <message id="nameRequired">
        <source>Name *</source>
        <translation>Name *</translation>
    </message>
    <message id="nameStyle">
        <source>Name style</source>
        <translation>Namensstil</translation>
    </message>
    <message id="natureTheme">
        <source>Nature</source>
        <translation>Natur</translation>
    </message>
    <message id="newCampaign">
        <source>New campaign</source>
        <translation>Neue Kampagne</translation>
    </message>
    <message id="newCharacter">
        <source>New character</source>
        <translation>Neuer Charakter</translation>
    </message>
    <message id="newEncounter">
        <source>New encounter</source>
        <translation>Neue Begegnung</translation>
    </message>
    <message id="newSession">
        <source>New session</source>
        <translation>Neue Sitzung</translation>
    </message>
    <message id="nextTurn">
        <source>Next turn</source>
        <translation>Nächster Zug</translation>
    </message>
    <message id="noCampaigns">
        <source>No campaigns</source>
        <translation>Keine Kampagnen</translation>
    </message>
    <message id="noCharacters">
        <source>No characters</source>
        <translation>Keine Charaktere</translation>
    </message>
    <message id="noCharactersInCampaign">
        <source>No characters in this campaign.</source>
        <translation>Keine Charaktere in dieser Kampagne.</translation>
    </message>
    <message id="noEncounters">
        <source>No encounters</source>
        <translation>Keine Begegnungen</translation>
    </message>
    <message id="noEncountersDescription">
        <source>Create an encounter by adding characters and monsters from the library.</source>
        <translation>Erstelle eine Begegnung, indem du Charaktere und Monster aus der Bibliothek hinzufügst.</translation>
    </message>
    <message id="noMonstersFound">
        <source>No enemies found.</source>
        <translation>Keine Gegner gefunden.</translation>
    </message>
    <message id="noPlayerCharacters">
        <source>No player characters.</source>
        <translation>Keine Spielercharaktere.</translation>
    </message>
    <message id="noSessions">
        <source>No sessions</source>
        <translation>Keine Sitzungen</translation>
    </message>
    <message id="noSessionsDescription">
        <source>Record summaries, notes, and treasure from each session.</source>
        <translation>Halte Zusammenfassungen, Notizen und Schätze jeder Sitzung fest.</translation>
    </message>
    <message id="notes">
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message id="npc">
        <source>NPC</source>
        <translation>NSC</translation>
    </message>
    <message id="npcDescription">
        <source>Non-player characters</source>
        <translation>Nichtspielercharaktere</translation>
    </message>
    <message id="npcDetailsTitle">
        <source>NPC details</source>
        <translation>NSC-Details</translation>
    </message>
    <message id="npcLoading">
        <source>Creating the NPC...</source>
        <translation>Der NSC wird erstellt...</translation>
    </message>
    <message id="npcMonster">
        <source>NPC / Monster</source>
        <translation>NSC / Monster</translation>
    </message>
    <message id="npcPortrait">
        <source>NPC portrait</source>
        <translation>NSC-Porträt</translation>
    </message>
    <message id="oracleImageAccount">
        <source>Image access</source>
        <translation>Bildzugang</translation>
    </message>
    <message id="oracleImageAuthRequired">
        <source>No sign-up is needed. Guest access will be created automatically the first time you generate an image.</source>
        <translation>Keine Registrierung nötig. Beim ersten Erzeugen eines Bildes wird automatisch ein Gastzugang angelegt.</translation>
    </message>
    <message id="oracleImageBackendMissing">
        <source>Image backend is not configured. Set ORACLE_IMAGE_API_URL when launching the app.</source>
        <translation>Das Bild-Backend ist nicht konfiguriert. Setze ORACLE_IMAGE_API_URL beim Start der App.</translation>
    </message>
    <message id="oracleImageBackendReady">
        <source>Image backend configured.</source>
        <translation>Bild-Backend konfiguriert.</translation>
    </message>
    <message id="oracleImageDeleteAccount">
        <source>Delete account and data</source>
        <translation>Konto und Daten löschen</translation>
    </message>
    <message id="oracleImageDeleteAccountConfirmMessage">
        <source>Your image account, the generated images, and the related cloud data will be deleted. Campaigns stored on this device will remain.</source>
        <translation>Dein Bildkonto, die erzeugten Bilder und die zugehörigen Cloud-Daten werden gelöscht. Die auf diesem Gerät gespeicherten Kampagnen bleiben erhalten.</translation>
    </message>
    <message id="oracleImageDeleteAccountConfirmTitle">
        <source>Delete this account?</source>
        <translation>Dieses Konto löschen?</translation>
    </message>
    <message id="oracleImageDeleteAccountSuccess">
        <source>Account and cloud data deleted.</source>
        <translation>Konto und Cloud-Daten gelöscht.</translation>
    </message>
    <message id="oracleImageEmail">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="oracleImageEmailRequired">
        <source>Enter an email address.</source>
        <translation>Gib eine E-Mail-Adresse ein.</translation>
    </message>
    <message id="oracleImageEmailVerified">
        <source>Email verified.</source>
        <translation>E-Mail-Adresse bestätigt.</translation>
    </message>
    <message id="oracleImageFirebaseMissing">
        <source>Firebase is not configured. Set FIREBASE_API_KEY when launching the app.</source>
        <translation>Firebase ist nicht konfiguriert. Setze FIREBASE_API_KEY beim Start der App.</translation>
    </message>
    <message id="oracleImageForgotPassword">
        <source>Forgot password</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message id="oracleImageGalleryDelete">
        <source>Delete image</source>
        <translation>Bild löschen</translation>
    </message>
    <message id="oracleImageGalleryDeleted">
        <source>Image deleted from the gallery.</source>
        <translation>Bild aus der Galerie gelöscht.</translation>
    </message>
    <message id="oracleImageGalleryDeletePrompt">
        <source>Delete this image from the gallery?</source>
        <translation>Dieses Bild aus der Galerie löschen?</translation>
    </message>
    <message id="oracleImageGalleryEmpty">
        <source>There are no generated images for this campaign yet.</source>
        <translation>Für diese Kampagne gibt es noch keine erzeugten Bilder.</translation>
    </message>
    <message id="oracleImageGallerySyncInfo">
        <source>Images are stored by campaign and synced across devices when you use a verified account.</source>
        <translation>Bilder werden pro Kampagne gespeichert und zwischen Geräten synchronisiert, wenn du ein bestätigtes Konto verwendest.</translation>
    </message>
    <message id="oracleImageGalleryTitle">
        <source>Image gallery</source>
        <translation>Bildergalerie</translation>
    </message>
    <message id="oracleImageGuestActive">
        <source>Guest access is active. No sign-up is required.</source>
        <translation>Der Gastzugang ist aktiv. Keine Registrierung erforderlich.</translation>
    </message>
    <message id="oracleImagePasswordHint">
        <source>At least 6 characters.</source>
        <translation>Mindestens 6 Zeichen.</translation>
    </message>
    <message id="oracleImagePasswordResetPrompt">
        <source>Enter the email linked to your account to receive a password reset link.</source>
        <translation>Gib die mit deinem Konto verknüpfte E-Mail-Adresse ein, um einen Link zum Zurücksetzen des Passworts zu erhalten.</translation>
    </message>
    <message id="oracleImagePasswordResetSent">
        <source>Password reset email sent.</source>
        <translation>E-Mail zum Zurücksetzen des Passworts gesendet.</translation>
    </message>
    <message id="oracleImageRefreshVerification">
        <source>Refresh verification status</source>
        <translation>Bestätigungsstatus aktualisieren</translation>
    </message>
    <message id="oracleImageRegenerate">
        <source>Regenerate image</source>
        <translation>Bild neu erzeugen</translation>
    </message>
    <message id="oracleImageRegenerating">
        <source>Regenerating image...</source>
        <translation>Bild wird neu erzeugt...</translation>
    </message>
    <message id="oracleImageResetZoom">
        <source>Reset zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message id="oracleImageSendPasswordReset">
        <source>Send reset link</source>
        <translation>Link zum Zurücksetzen senden</translation>
    </message>
    <message id="oracleImageSendVerification">
        <source>Send verification email</source>
        <translation>Bestätigungs-E-Mail senden</translation>
    </message>
    <message id="oracleImageVerificationEmailFailed">
        <source>Account created, but the verification email could not be sent: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Konto erstellt, aber die Bestätigungs-E-Mail konnte nicht gesendet werden: %1</translation>
    </message>
    <message id="oracleImageVerificationSent">
        <source>Verification email sent.</source>
        <translation>Bestätigungs-E-Mail gesendet.</translation>
    </message>
    <message id="oracleImageZoomIn">
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message id="oracleImageZoomOut">
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message id="oracleModelLicenseDescription">
        <source>The Stable Diffusion model is subject to the CreativeML OpenRAIL-M terms and use restrictions.</source>
        <translation>Das Stable-Diffusion-Modell unterliegt den Bedingungen und Nutzungsbeschränkungen der CreativeML OpenRAIL-M.</translation>
    </message>
    <message id="oracleModelLicenseLink">
        <source>Read the CreativeML OpenRAIL-M license</source>
        <translation>CreativeML-OpenRAIL-M-Lizenz lesen</translation>
    </message>
    <message id="oracleModelLicenseOpenFailed">
        <source>Could not open the license page.</source>
        <translation>Die Lizenzseite konnte nicht geöffnet werden.</translation>
    </message>
    <message id="oracleSettingsDescription">
        <source>Dungeons, names, and text work offline. On compatible Android devices, realistic illustrations use a model downloaded once to the device; other phones can use the fallback.</source>
        <translation>Dungeons, Namen und Texte funktionieren offline. Auf kompatiblen Android-Geräten nutzen realistische Illustrationen ein einmalig auf das Gerät geladenes Modell; andere Smartphones können auf die Ausweichlösung zurückgreifen.</translation>
    </message>
    <message id="oracleTab">
        <source>Oracle</source>
        <translation>Orakel</translation>
    </message>
    <message id="oracolo">
        <source>THE ORACLE</source>
        <translation>DAS ORAKEL</translation>
    </message>
    <message id="oracoloTitle">
        <source>THE ORACLE</source>
        <translation>Orakel-Werkzeuge</translation>
    </message>
    <message id="oracleTextProvider">
        <source>Text provider</source>
        <translation>Textanbieter</translation>
    </message>
    <message id="oracleProviderOffline">
        <source>Offline (on this device)</source>
        <translation>Offline (auf diesem Gerät)</translation>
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
        <translation>API-Schlüssel</translation>
    </message>
    <message id="oracleApiKeyHint">
        <source>Stored in the system keyring. Leave it empty to remove the key.</source>
        <translation>Wird im Schlüsselbund des Systems gespeichert. Leer lassen, um den Schlüssel zu entfernen.</translation>
    </message>
    <message id="oracleApiKeySave">
        <source>Save key</source>
        <translation>Schlüssel speichern</translation>
    </message>
    <message id="oracleApiKeySaved">
        <source>API key saved.</source>
        <translation>API-Schlüssel gespeichert.</translation>
    </message>
    <message id="oracleApiKeyRemoved">
        <source>API key removed.</source>
        <translation>API-Schlüssel entfernt.</translation>
    </message>
    <message id="oracleApiKeySaveFailed">
        <source>Could not store the API key in the system keyring.</source>
        <translation>Der API-Schlüssel konnte nicht im Schlüsselbund des Systems gespeichert werden.</translation>
    </message>
    <message id="orcish">
        <source>Orcish</source>
        <translation>Orkisch</translation>
    </message>
    <message id="partyHp">
        <source>Party HP</source>
        <translation>TP der Gruppe</translation>
    </message>
    <message id="passivePerceptionShort">
        <source>Perception</source>
        <translation>Wahrnehmung</translation>
    </message>
    <message id="passiveScoreShort">
        <source>Passive DC (1st turn)</source>
        <translation>Passiver SG (1. Zug)</translation>
    </message>
    <message id="pdfCancelled">
        <source>PDF export cancelled.</source>
        <translation>PDF-Export abgebrochen.</translation>
    </message>
    <message id="pdfExportFailed">
        <source>Could not export the PDF sheet: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Der PDF-Bogen konnte nicht exportiert werden: %1</translation>
    </message>
    <message id="pdfReady">
        <source>PDF sheet ready to save or print.</source>
        <translation>PDF-Bogen bereit zum Speichern oder Drucken.</translation>
    </message>
    <message id="points">
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message id="proficiencyRule">
        <source>Proficiency: +2 at level 1, increasing by 1 every 4 levels. Attack bonus = ability modifier + PB (if proficient).</source>
        <translation>Übung: +2 auf Stufe 1, steigt alle 4 Stufen um 1. Angriffsbonus = Attributsmodifikator + ÜB (bei Übung).</translation>
    </message>
    <message id="proficiencyShort">
        <source>PB</source>
        <translation>ÜB</translation>
    </message>
    <message id="quickReferences">
        <source>Quick 5e references</source>
        <translation>5e-Kurzreferenz</translation>
    </message>
    <message id="race">
        <source>Species</source>
        <translation>Spezies</translation>
    </message>
    <message id="randomCulture">
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Zufälliger Name</translation>
    </message>
    <message id="rarityHint">
        <source>Rarity (e.g. rare)</source>
        <translation>Seltenheit (z. B. selten)</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="removeFromBestiary">
        <source>Remove from bestiary</source>
        <translation>Aus dem Bestiarium entfernen</translation>
    </message>
    <message id="removeInspiration">
        <source>Remove inspiration</source>
        <translation>Inspiration entfernen</translation>
    </message>
    <message id="removeMonsterConfirmMessage">
        <source>%1 will be removed from your personal bestiary.</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>%1 wird aus deinem persönlichen Bestiarium entfernt.</translation>
    </message>
    <message id="removeMonsterConfirmTitle">
        <source>Remove this enemy?</source>
        <translation>Diesen Gegner entfernen?</translation>
    </message>
    <message id="result">
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message id="rollAction">
        <source>Roll</source>
        <translation>Würfeln</translation>
    </message>
    <message id="rollDice">
        <source>Roll dice</source>
        <translation>Würfel werfen</translation>
    </message>
    <message id="rollExample">
        <source>e.g. 2d6+3</source>
        <translation>z. B. 2d6+3</translation>
    </message>
    <message id="rollInitiative">
        <source>Roll initiative</source>
        <translation>Initiative würfeln</translation>
    </message>
    <message id="roundNumber">
        <source>Round %1</source>
        <extracomment>%1: round number (integer)</extracomment>
        <translation>Runde %1</translation>
    </message>
    <message id="ruleset">
        <source>Ruleset</source>
        <translation>Regelwerk</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="saveDungeon">
        <source>Save dungeon</source>
        <translation>Dungeon speichern</translation>
    </message>
    <message id="saveImage">
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message id="saveSession">
        <source>Save session</source>
        <translation>Sitzung speichern</translation>
    </message>
    <message id="searchMonster">
        <source>Search by name, type, or CR</source>
        <translation>Nach Name, Typ oder HG suchen</translation>
    </message>
    <message id="selectCombatants">
        <source>Select at least one combatant</source>
        <translation>Wähle mindestens einen Kämpfer aus</translation>
    </message>
    <message id="sessionDate">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="sessionFallback">
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message id="sessionNotes">
        <source>Session notes</source>
        <translation>Sitzungsnotizen</translation>
    </message>
    <message id="sessionNotesExample">
        <source>Events, dialogue, subplots, cliffhangers...</source>
        <translation>Ereignisse, Dialoge, Nebenhandlungen, Cliffhanger...</translation>
    </message>
    <message id="sessionNumber">
        <source>Session %1</source>
        <extracomment>%1: session number (integer)</extracomment>
        <translation>Sitzung %1</translation>
    </message>
    <message id="sessionsTab">
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message id="sessionSummary">
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message id="sessionTitle">
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message id="sessionTitleExample">
        <source>e.g. The buried temple</source>
        <translation>z. B. Der verschüttete Tempel</translation>
    </message>
    <message id="settingLabel">
        <source>Setting</source>
        <translation>Schauplatz</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="sizeOptional">
        <source>Size (optional)</source>
        <translation>Größe (optional)</translation>
    </message>
    <message id="smallDungeon">
        <source>Small · 6 rooms</source>
        <translation>Klein · 6 Räume</translation>
    </message>
    <message id="speedFeet">
        <source>Speed (feet)</source>
        <translation>Bewegungsrate (Fuß)</translation>
    </message>
    <message id="startCombat">
        <source>Start combat</source>
        <translation>Kampf beginnen</translation>
    </message>
    <message id="subclassOptional">
        <source>Subclass (optional)</source>
        <translation>Unterklasse (optional)</translation>
    </message>
    <message id="summaryCopied">
        <source>Summary copied</source>
        <translation>Übersicht kopiert</translation>
    </message>
    <message id="testRoll">
        <source>Ability checks</source>
        <translation>Attributswürfe</translation>
    </message>
    <message id="themeOptional">
        <source>Theme (optional)</source>
        <translation>Thema (optional)</translation>
    </message>
    <message id="tieflingCulture">
        <source>Tiefling</source>
        <translation>Tiefling</translation>
    </message>
    <message id="tools">
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message id="turnOf">
        <source>%1&apos;s turn</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>%1s Zug</translation>
    </message>
    <message id="typeOptional">
        <source>Type (optional)</source>
        <translation>Typ (optional)</translation>
    </message>
    <message id="undeadTheme">
        <source>Undead</source>
        <translation>Untote</translation>
    </message>
    <message id="untitled">
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="volcanicTheme">
        <source>Volcanic</source>
        <translation>Vulkanisch</translation>
    </message>
    <message id="shortcuts_toolTip">
        <source>%1 (%2)</source>
        <extracomment>%1: what a button does (its label); %2: keyboard shortcut as the platform writes it, e.g. Ctrl+N</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message id="shortcuts_title">
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message id="shortcuts_groupGeneral">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="shortcuts_groupCampaign">
        <source>Campaign</source>
        <translation>Kampagne</translation>
    </message>
    <message id="shortcuts_groupTracker">
        <source>Combat tracker</source>
        <translation>Kampfverwaltung</translation>
    </message>
    <message id="shortcuts_groupPlayerView">
        <source>Player view</source>
        <translation>Spieleransicht</translation>
    </message>
    <message id="shortcuts_newItem">
        <source>New campaign, or new item on the current tab</source>
        <translation>Neue Kampagne oder neuer Eintrag im aktuellen Tab</translation>
    </message>
    <message id="shortcuts_search">
        <source>Go to the search field</source>
        <translation>Zum Suchfeld springen</translation>
    </message>
    <message id="shortcuts_diceRoller">
        <source>Open the dice roller</source>
        <translation>Würfelbecher öffnen</translation>
    </message>
    <message id="shortcuts_save">
        <source>Save the open editor</source>
        <translation>Geöffneten Editor speichern</translation>
    </message>
    <message id="shortcuts_back">
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message id="shortcuts_showSheet">
        <source>Show this list of shortcuts</source>
        <translation>Diese Liste der Tastenkürzel anzeigen</translation>
    </message>
    <message id="shortcuts_nextTurn">
        <source>Next turn</source>
        <translation>Nächster Zug</translation>
    </message>
    <message id="shortcuts_damage">
        <source>Damage the current combatant</source>
        <translation>Aktuellem Kämpfer Schaden zufügen</translation>
    </message>
    <message id="shortcuts_heal">
        <source>Heal the current combatant</source>
        <translation>Aktuellen Kämpfer heilen</translation>
    </message>
    <message id="shortcuts_rollInitiative">
        <source>Roll initiative</source>
        <translation>Initiative würfeln</translation>
    </message>
    <message id="shortcuts_conditions">
        <source>Edit the current combatant&apos;s conditions</source>
        <translation>Zustände des aktuellen Kämpfers bearbeiten</translation>
    </message>
    <message id="shortcuts_undo">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="shortcuts_redo">
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="shortcuts_openPlayerView">
        <source>Open the player view</source>
        <translation>Spieleransicht öffnen</translation>
    </message>
    <message id="shortcuts_fullScreen">
        <source>Full screen on or off</source>
        <translation>Vollbild ein oder aus</translation>
    </message>
    <message id="shortcuts_leaveFullScreen">
        <source>Leave full screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message id="discardChangesTitle">
        <source>Discard changes?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
    <message id="discardChangesMessage">
        <source>The changes you made here will be lost.</source>
        <translation>Deine Änderungen hier gehen verloren.</translation>
    </message>
    <message id="discardChanges">
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message id="keepEditing">
        <source>Keep editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message id="playerViewTitle">
        <source>Player view</source>
        <translation>Spieleransicht</translation>
    </message>
    <message id="playerViewWindowTitle">
        <source>Player view: %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Spieleransicht: %1</translation>
    </message>
    <message id="playerViewOpen">
        <source>Open player view</source>
        <translation>Spieleransicht öffnen</translation>
    </message>
    <message id="playerViewClose">
        <source>Close player view</source>
        <translation>Spieleransicht schließen</translation>
    </message>
    <message id="playerViewVisibility">
        <source>Show and hide combatants</source>
        <translation>Kämpfer zeigen und verbergen</translation>
    </message>
    <message id="playerViewVisibilityHint">
        <source>The player view shows only the combatants switched on here. Monsters that join the fight later stay hidden until you reveal them.</source>
        <translation>Die Spieleransicht zeigt nur die hier eingeschalteten Kämpfer. Monster, die später dazukommen, bleiben verborgen, bis du sie aufdeckst.</translation>
    </message>
    <message id="playerViewDone">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="playerViewUnhurt">
        <source>Unhurt</source>
        <translation>Unverletzt</translation>
    </message>
    <message id="playerViewWounded">
        <source>Wounded</source>
        <translation>Verwundet</translation>
    </message>
    <message id="playerViewBloodied">
        <source>Bloodied</source>
        <translation>Schwer verletzt</translation>
    </message>
    <message id="playerViewDown">
        <source>Down</source>
        <translation>Am Boden</translation>
    </message>
    <message id="backupMenu">
        <source>Backup and restore</source>
        <translation>Sicherung und Wiederherstellung</translation>
    </message>
    <message id="backupAction">
        <source>Back up...</source>
        <translation>Sichern...</translation>
    </message>
    <message id="restoreAction">
        <source>Restore...</source>
        <translation>Wiederherstellen...</translation>
    </message>
    <message id="backupDialogTitle">
        <source>Back up game data</source>
        <translation>Spieldaten sichern</translation>
    </message>
    <message id="backupDialogDescription">
        <source>Saves campaigns, characters, sessions, encounters, custom monsters and the Oracle galleries to one file.</source>
        <translation>Speichert Kampagnen, Charaktere, Sitzungen, Begegnungen, eigene Monster und die Galerien des Orakels in einer Datei.</translation>
    </message>
    <message id="backupIncludeImages">
        <source>Include the Oracle images (larger file)</source>
        <translation>Bilder des Orakels einschließen (größere Datei)</translation>
    </message>
    <message id="backupChooseFile">
        <source>Choose file</source>
        <translation>Datei wählen</translation>
    </message>
    <message id="backupFileFilter">
        <source>Questory backup</source>
        <translation>Questory-Sicherung</translation>
    </message>
    <message id="backupSaved">
        <source>Backup saved.</source>
        <translation>Sicherung gespeichert.</translation>
    </message>
    <message id="restoreDialogTitle">
        <source>Restore a backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message id="restoreSummary">
        <source>Backup of %1. Records: %2, images: %3.</source>
        <extracomment>%1: formatted date; %2: number of records (integer); %3: number of images (integer)</extracomment>
        <translation>Sicherung vom %1. Einträge: %2, Bilder: %3.</translation>
    </message>
    <message id="restoreDescription">
        <source>Merge keeps the data on this device and adds what only the backup has. Replace puts the backup in place of all current data.</source>
        <translation>Zusammenführen behält die Daten auf diesem Gerät und ergänzt, was nur die Sicherung enthält. Ersetzen setzt die Sicherung an die Stelle aller aktuellen Daten.</translation>
    </message>
    <message id="restoreMerge">
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message id="restoreReplace">
        <source>Replace all</source>
        <translation>Alles ersetzen</translation>
    </message>
    <message id="restoreConfirmTitle">
        <source>Replace all data?</source>
        <translation>Alle Daten ersetzen?</translation>
    </message>
    <message id="restoreConfirmMessage">
        <source>All game data on this device will be replaced by the backup. The current data is first saved in the backups folder of the data folder.</source>
        <translation>Alle Spieldaten auf diesem Gerät werden durch die Sicherung ersetzt. Die aktuellen Daten werden vorher im Ordner backups des Datenordners gespeichert.</translation>
    </message>
    <message id="restoreConfirmButton">
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored. The previous data was saved in the backups folder.</source>
        <translation>Sicherung wiederhergestellt. Die bisherigen Daten wurden im Ordner backups gespeichert.</translation>
    </message>
    <message id="backupMerged">
        <source>Backup merged. Records added: %1, taken from the backup: %2.</source>
        <extracomment>%1: number of records added (integer); %2: number of records replaced (integer)</extracomment>
        <translation>Sicherung zusammengeführt. Hinzugefügte Einträge: %1, aus der Sicherung übernommen: %2.</translation>
    </message>
    <message id="backupConflictDescription">
        <source>These items differ between this device and the backup. Choose which version to keep for each.</source>
        <translation>Diese Elemente unterscheiden sich zwischen diesem Gerät und der Sicherung. Wähle für jedes, welche Version bleibt.</translation>
    </message>
    <message id="backupVersion">
        <source>Version in the backup</source>
        <translation>Version in der Sicherung</translation>
    </message>
    <message id="conditionBlinded">
        <source>Blinded</source>
        <translation>Blind</translation>
    </message>
    <message id="conditionCharmed">
        <source>Charmed</source>
        <translation>Bezaubert</translation>
    </message>
    <message id="conditionDeafened">
        <source>Deafened</source>
        <translation>Taub</translation>
    </message>
    <message id="conditionExhaustion">
        <source>Exhaustion</source>
        <translation>Erschöpfung</translation>
    </message>
    <message id="conditionFrightened">
        <source>Frightened</source>
        <translation>Verängstigt</translation>
    </message>
    <message id="conditionGrappled">
        <source>Grappled</source>
        <translation>Gepackt</translation>
    </message>
    <message id="conditionIncapacitated">
        <source>Incapacitated</source>
        <translation>Kampfunfähig</translation>
    </message>
    <message id="conditionInvisible">
        <source>Invisible</source>
        <translation>Unsichtbar</translation>
    </message>
    <message id="conditionParalyzed">
        <source>Paralyzed</source>
        <translation>Gelähmt</translation>
    </message>
    <message id="conditionPetrified">
        <source>Petrified</source>
        <translation>Versteinert</translation>
    </message>
    <message id="conditionPoisoned">
        <source>Poisoned</source>
        <translation>Vergiftet</translation>
    </message>
    <message id="conditionProne">
        <source>Prone</source>
        <translation>Liegend</translation>
    </message>
    <message id="conditionRestrained">
        <source>Restrained</source>
        <translation>Festgesetzt</translation>
    </message>
    <message id="conditionStunned">
        <source>Stunned</source>
        <translation>Betäubt</translation>
    </message>
    <message id="conditionUnconscious">
        <source>Unconscious</source>
        <translation>Bewusstlos</translation>
    </message>
    <message id="combatConditions">
        <source>Conditions</source>
        <translation>Zustände</translation>
    </message>
    <message id="combatConditionsOf">
        <source>Conditions of %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Zustände von %1</translation>
    </message>
    <message id="combatAddCondition">
        <source>Add condition</source>
        <translation>Zustand hinzufügen</translation>
    </message>
    <message id="combatOtherCondition">
        <source>Other condition</source>
        <translation>Anderer Zustand</translation>
    </message>
    <message id="combatAdd">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="combatRemoveCondition">
        <source>Remove %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>%1 entfernen</translation>
    </message>
    <message id="combatDamage">
        <source>Damage</source>
        <translation>Schaden</translation>
    </message>
    <message id="combatHeal">
        <source>Heal</source>
        <translation>Heilen</translation>
    </message>
    <message id="combatMoreActions">
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
    <message id="combatRemoveCombatant">
        <source>Remove from combat</source>
        <translation>Aus dem Kampf entfernen</translation>
    </message>
    <message id="combatUndo">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="combatRedo">
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="combatUndoRefused">
        <source>Can’t undo: this combat was changed elsewhere in the meantime.</source>
        <translation>Rückgängig nicht möglich: Dieser Kampf wurde inzwischen anderswo geändert.</translation>
    </message>
    <message id="combatRedoRefused">
        <source>Can’t redo: this combat was changed elsewhere in the meantime.</source>
        <translation>Wiederholen nicht möglich: Dieser Kampf wurde inzwischen anderswo geändert.</translation>
    </message>
</context>
</TS>
