<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Written by tools/l10n/catalogue.py: edit the table there and run it. -->
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="abilityScores">
        <source>Ability scores</source>
        <translation>Punteggi di caratteristica</translation>
    </message>
    <message id="acRequired">
        <source>AC *</source>
        <translation>CA *</translation>
    </message>
    <message id="addCharacterAction">
        <source>Add character</source>
        <translation>Aggiungi personaggio</translation>
    </message>
    <message id="addEnemy">
        <source>Add enemy</source>
        <translation>Aggiungi nemico</translation>
    </message>
    <message id="addModifier">
        <source>Add the modifier</source>
        <translation>Aggiungi il modificatore</translation>
    </message>
    <message id="addPartyDescription">
        <source>Add the heroes and NPCs of %1.</source>
        <extracomment>%1: campaign name</extracomment>
        <translation>Aggiungi gli eroi e gli NPC di %1.</translation>
    </message>
    <message id="ancientNamesLoading">
        <source>Consulting the names of ancient lineages...</source>
        <translation>Consulto i nomi delle stirpi antiche...</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message id="appName">
        <source>Questory</source>
        <translation>Questory</translation>
    </message>
    <message id="armorClass">
        <source>AC</source>
        <translation>CA</translation>
    </message>
    <message id="averageLevel">
        <source>Average level</source>
        <translation>Livello medio</translation>
    </message>
    <message id="bestiaryAttribution">
        <source>D&amp;D System Reference Document v5.1, © Wizards of the Coast LLC, distributed under the Creative Commons Attribution 4.0 International license (CC BY 4.0).

Structured data republished by the Open5e API (document slug: wotc-srd), also under CC BY 4.0. This app adapts the name, AC, HP, DEX modifier, CR, size, and type fields.

Source: https://dnd.wizards.com/resources/systems-reference-document
License: https://creativecommons.org/licenses/by/4.0/</source>
        <translation>D&amp;D System Reference Document v5.1, © Wizards of the Coast LLC, distribuito con licenza Creative Commons Attribuzione 4.0 Internazionale (CC BY 4.0).

Dati strutturati ripubblicati dall’API Open5e (slug del documento: wotc-srd), anch’essi con licenza CC BY 4.0. Questa app adatta i campi nome, CA, PF, modificatore DES, GS, taglia e tipo.

Fonte: https://dnd.wizards.com/resources/systems-reference-document
Licenza: https://creativecommons.org/licenses/by/4.0/</translation>
    </message>
    <message id="bestiaryHeading">
        <source>SRD 5.1 bestiary and custom enemies (%1)</source>
        <extracomment>%1: number of monsters in the list (integer)</extracomment>
        <translation>Bestiario SRD 5.1 e nemici personalizzati (%1)</translation>
    </message>
    <message id="bestiarySource">
        <source>Bestiary source and license</source>
        <translation>Fonte e licenza del bestiario</translation>
    </message>
    <message id="bestiarySourceTooltip">
        <source>SRD source and license</source>
        <translation>Fonte e licenza SRD</translation>
    </message>
    <message id="campaign">
        <source>Campaign</source>
        <translation>Campagna</translation>
    </message>
    <message id="campaignDescription">
        <source>Description / story</source>
        <translation>Descrizione / storia</translation>
    </message>
    <message id="campaignExample">
        <source>e.g. The Chronicles of Neverwinter</source>
        <translation>es. Le cronache di Neverwinter</translation>
    </message>
    <message id="campaignName">
        <source>Campaign name</source>
        <translation>Nome della campagna</translation>
    </message>
    <message id="campaignNameRequired">
        <source>Enter a campaign name</source>
        <translation>Inserisci un nome per la campagna</translation>
    </message>
    <message id="campaignNotFound">
        <source>Campaign not found</source>
        <translation>Campagna non trovata</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="challengeLevelHint">
        <source>e.g. low, medium, high</source>
        <translation>es. basso, medio, alto</translation>
    </message>
    <message id="challengeLevelRequired">
        <source>Requested challenge level</source>
        <translation>Livello di sfida richiesto</translation>
    </message>
    <message id="challengeRatingOptional">
        <source>Challenge rating (optional)</source>
        <translation>Grado di sfida (opzionale)</translation>
    </message>
    <message id="changeLanguage">
        <source>Change language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message id="characterAvatar">
        <source>Character avatar</source>
        <translation>Avatar del personaggio</translation>
    </message>
    <message id="characterClass">
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message id="characterName">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="characterNameRequired">
        <source>Enter the character&apos;s name</source>
        <translation>Inserisci il nome del personaggio</translation>
    </message>
    <message id="charactersTab">
        <source>Characters</source>
        <translation>Personaggi</translation>
    </message>
    <message id="classicTheme">
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="cloudSyncCancel">
        <source>Decide later</source>
        <translation>Decidi più tardi</translation>
    </message>
    <message id="cloudSyncCloudVersion">
        <source>Cloud version</source>
        <translation>Versione cloud</translation>
    </message>
    <message id="cloudSyncConfirmPassword">
        <source>Confirm new password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message id="cloudSyncConflictDescription">
        <source>Both local and cloud copies are preserved. Choose which version to sync for each item.</source>
        <translation>Sia la copia locale sia quella cloud vengono conservate. Scegli quale versione sincronizzare per ogni elemento.</translation>
    </message>
    <message id="cloudSyncConflictTitle">
        <source>Resolve changes</source>
        <translation>Risolvi le modifiche</translation>
    </message>
    <message id="cloudSyncCreateAccount">
        <source>Create account</source>
        <translation>Crea account</translation>
    </message>
    <message id="cloudSyncDeleted">
        <source>Item deleted</source>
        <translation>Elemento eliminato</translation>
    </message>
    <message id="cloudSyncDescription">
        <source>Sign in to sync campaigns, characters, sessions, encounters, and custom monsters across devices. Your data remains available offline.</source>
        <translation>Accedi per sincronizzare campagne, personaggi, sessioni, incontri e mostri personalizzati tra i dispositivi. I tuoi dati restano disponibili offline.</translation>
    </message>
    <message id="cloudSyncDesktopGoogleInfo">
        <source>Set a new password for Questory. On PC, sign in with the account email shown above and this password. Your Google password and phone sign-in will not change.</source>
        <translation>Imposta una nuova password per Questory. Su PC, accedi con l’email dell’account mostrata sopra e questa password. La password di Google e l’accesso dal telefono non cambieranno.</translation>
    </message>
    <message id="cloudSyncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="cloudSyncLinkPassword">
        <source>Set password for PC sign-in</source>
        <translation>Imposta la password per l’accesso da PC</translation>
    </message>
    <message id="cloudSyncLocalVersion">
        <source>Version on this device</source>
        <translation>Versione su questo dispositivo</translation>
    </message>
    <message id="cloudSyncNewPassword">
        <source>New Questory password</source>
        <translation>Nuova password di Questory</translation>
    </message>
    <message id="cloudSyncPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="cloudSyncPasswordLinked">
        <source>Password set. On PC, sign in with the account email and this password.</source>
        <translation>Password impostata. Su PC, accedi con l’email dell’account e questa password.</translation>
    </message>
    <message id="cloudSyncPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>Le password non coincidono.</translation>
    </message>
    <message id="cloudSyncPasswordRequired">
        <source>Enter a password.</source>
        <translation>Inserisci una password.</translation>
    </message>
    <message id="cloudSyncPasswordTooShort">
        <source>The password must be at least 6 characters.</source>
        <translation>La password deve contenere almeno 6 caratteri.</translation>
    </message>
    <message id="cloudSyncResolve">
        <source>Confirm choices</source>
        <translation>Conferma le scelte</translation>
    </message>
    <message id="cloudSyncRun">
        <source>Sync now</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message id="cloudSyncSignIn">
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message id="cloudSyncSignOut">
        <source>Sign out</source>
        <translation>Esci</translation>
    </message>
    <message id="cloudSyncStatusConflict">
        <source>Choose which version to keep.</source>
        <translation>Scegli quale versione mantenere.</translation>
    </message>
    <message id="cloudSyncStatusError">
        <source>Sync failed.</source>
        <translation>Sincronizzazione non riuscita.</translation>
    </message>
    <message id="cloudSyncStatusSignedOut">
        <source>Data is stored on this device only.</source>
        <translation>I dati sono salvati solo su questo dispositivo.</translation>
    </message>
    <message id="cloudSyncStatusSynced">
        <source>Data synced.</source>
        <translation>Dati sincronizzati.</translation>
    </message>
    <message id="cloudSyncStatusSyncing">
        <source>Syncing...</source>
        <translation>Sincronizzazione...</translation>
    </message>
    <message id="cloudSyncStatusWaitingForAccount">
        <source>Verify your email to sync data.</source>
        <translation>Verifica la tua email per sincronizzare i dati.</translation>
    </message>
    <message id="cloudSyncTooltip">
        <source>Account and sync</source>
        <translation>Account e sincronizzazione</translation>
    </message>
    <message id="cloudSyncVerify">
        <source>Send verification email</source>
        <translation>Invia email di verifica</translation>
    </message>
    <message id="combat">
        <source>Combat</source>
        <translation>Combattimento</translation>
    </message>
    <message id="combatNotFound">
        <source>Combat not found</source>
        <translation>Combattimento non trovato</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="copyCampaignSummary">
        <source>Copy campaign summary</source>
        <translation>Copia riepilogo della campagna</translation>
    </message>
    <message id="createCampaign">
        <source>Create campaign</source>
        <translation>Crea campagna</translation>
    </message>
    <message id="createdOn">
        <source>Created on %1</source>
        <extracomment>%1: formatted date</extracomment>
        <translation>Creato il %1</translation>
    </message>
    <message id="critico">
        <source>CRITICAL!</source>
        <translation>CRITICO!</translation>
    </message>
    <message id="currentHitPoints">
        <source>Current HP</source>
        <translation>PF attuali</translation>
    </message>
    <message id="currentHitPointsShort">
        <source>HP</source>
        <translation>PF</translation>
    </message>
    <message id="customMonsterRemoveFailed">
        <source>Could not remove the enemy: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Impossibile rimuovere il nemico: %1</translation>
    </message>
    <message id="customMonsterSaveFailed">
        <source>Could not save the enemy: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Impossibile salvare il nemico: %1</translation>
    </message>
    <message id="customRoll">
        <source>Custom roll</source>
        <translation>Tiro personalizzato</translation>
    </message>
    <message id="customValue">
        <source>Custom...</source>
        <translation>Personalizzato...</translation>
    </message>
    <message id="damage">
        <source>Damage</source>
        <translation>Danno</translation>
    </message>
    <message id="damageCharacter">
        <source>Damage %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Danno a %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="deleteCampaignConfirmMessage">
        <source>Linked characters, sessions, and encounters will also be deleted.</source>
        <translation>Verranno eliminati anche i personaggi, le sessioni e gli incontri collegati.</translation>
    </message>
    <message id="deleteCampaignConfirmTitle">
        <source>Delete this campaign?</source>
        <translation>Eliminare questa campagna?</translation>
    </message>
    <message id="deleteCharacter">
        <source>Delete character</source>
        <translation>Elimina personaggio</translation>
    </message>
    <message id="deleteCharacterConfirm">
        <source>Delete %1?</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Eliminare %1?</translation>
    </message>
    <message id="deleteCombat">
        <source>Delete combat</source>
        <translation>Elimina combattimento</translation>
    </message>
    <message id="deleteSession">
        <source>Delete session</source>
        <translation>Elimina sessione</translation>
    </message>
    <message id="developerLabel">
        <source>Developer</source>
        <translation>Sviluppatore</translation>
    </message>
    <message id="dexModifierRequired">
        <source>DEX modifier *</source>
        <translation>Modificatore DES *</translation>
    </message>
    <message id="dice">
        <source>Dice</source>
        <translation>Dadi</translation>
    </message>
    <message id="diceD20">
        <source>d20 die</source>
        <translation>Dado d20</translation>
    </message>
    <message id="diceToolsDescription">
        <source>d4, d6, d8, d10, d12, d20, d100, and custom rolls</source>
        <translation>d4, d6, d8, d10, d12, d20, d100 e tiri personalizzati</translation>
    </message>
    <message id="difficultyEncounterXp">
        <source>Encounter XP: %1</source>
        <extracomment>%1: experience points of the encounter&apos;s monsters (integer)</extracomment>
        <translation>PE dell’incontro: %1</translation>
    </message>
    <message id="difficultyPartyBudget">
        <source>Party budget: Low %1 · Moderate %2 · High %3</source>
        <extracomment>%1: the party&apos;s XP budget for a Low difficulty (integer); %2: the party&apos;s XP budget for a Moderate difficulty (integer); %3: the party&apos;s XP budget for a High difficulty (integer)</extracomment>
        <translation>Budget del gruppo: Bassa %1 · Moderata %2 · Alta %3</translation>
    </message>
    <message id="difficultyCompact">
        <source>XP %1 · budget %2/%3/%4</source>
        <extracomment>%1: experience points of the encounter&apos;s monsters (integer); %2: the party&apos;s XP budget for a Low difficulty (integer); %3: the party&apos;s XP budget for a Moderate difficulty (integer); %4: the party&apos;s XP budget for a High difficulty (integer)</extracomment>
        <translation>PE %1 · budget %2/%3/%4</translation>
    </message>
    <message id="difficultyNeedsParty">
        <source>The XP budget needs party members.</source>
        <translation>Il budget di PE richiede membri del gruppo.</translation>
    </message>
    <message id="difficultyUnknownMonsters">
        <source>Left out (CR unknown): %1</source>
        <extracomment>%1: number of monsters in the list (integer)</extracomment>
        <translation>Esclusi (GS sconosciuto): %1</translation>
    </message>
    <message id="difficultyBelowLow">
        <source>Below Low</source>
        <translation>Sotto Bassa</translation>
    </message>
    <message id="difficultyLow">
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message id="difficultyModerate">
        <source>Moderate</source>
        <translation>Moderata</translation>
    </message>
    <message id="difficultyHigh">
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message id="difficultyBeyondHigh">
        <source>Beyond High</source>
        <translation>Oltre Alta</translation>
    </message>
    <message id="difficultySource">
        <source>XP budget per character: System Reference Document 5.2.1 by Wizards of the Coast LLC, CC BY 4.0</source>
        <translation>Budget di PE per personaggio: System Reference Document 5.2.1 di Wizards of the Coast LLC, CC BY 4.0</translation>
    </message>
    <message id="dmOptional">
        <source>Dungeon Master (optional)</source>
        <translation>Dungeon Master (opzionale)</translation>
    </message>
    <message id="draconic">
        <source>Draconic</source>
        <translation>Draconico</translation>
    </message>
    <message id="drawingDungeon">
        <source>Drawing the dungeon and preparing encounters...</source>
        <translation>Disegno il dungeon e preparo gli incontri...</translation>
    </message>
    <message id="dungeon">
        <source>Dungeon</source>
        <translation>Dungeon</translation>
    </message>
    <message id="dungeonDescription">
        <source>Free procedural dungeon map with rooms, treasure, and hazards</source>
        <translation>Mappa procedurale gratuita di dungeon con stanze, tesori e pericoli</translation>
    </message>
    <message id="dungeonDetailsTitle">
        <source>Dungeon map details</source>
        <translation>Dettagli della mappa del dungeon</translation>
    </message>
    <message id="dungeonGenerationHelp">
        <source>Each map connects rooms with corridors and adds encounters, traps, and treasure.</source>
        <translation>Ogni mappa collega le stanze con corridoi e aggiunge incontri, trappole e tesori.</translation>
    </message>
    <message id="dungeonGridScale">
        <source>Grid: 1 square = 3 m</source>
        <translation>Griglia: 1 quadretto = 3 m</translation>
    </message>
    <message id="dungeonIllustration">
        <source>Dungeon illustration</source>
        <translation>Illustrazione del dungeon</translation>
    </message>
    <message id="dungeonMasterName">
        <source>DM: %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>DM: %1</translation>
    </message>
    <message id="dungeonSaved">
        <source>Dungeon saved to: %1</source>
        <extracomment>%1: file path</extracomment>
        <translation>Dungeon salvato in: %1</translation>
    </message>
    <message id="dungeonSaveFailed">
        <source>Could not save the dungeon: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Impossibile salvare il dungeon: %1</translation>
    </message>
    <message id="dungeonSize">
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message id="dwarvish">
        <source>Dwarvish</source>
        <translation>Nanico</translation>
    </message>
    <message id="editCampaign">
        <source>Edit campaign</source>
        <translation>Modifica campagna</translation>
    </message>
    <message id="editCharacter">
        <source>Edit character</source>
        <translation>Modifica personaggio</translation>
    </message>
    <message id="elvish">
        <source>Elvish</source>
        <translation>Elfico</translation>
    </message>
    <message id="emptyCampaignDescription">
        <source>Create a campaign to manage characters, sessions, and encounters.</source>
        <translation>Crea una campagna per gestire personaggi, sessioni e incontri.</translation>
    </message>
    <message id="encounter">
        <source>Encounter</source>
        <translation>Incontro</translation>
    </message>
    <message id="encounterDescription">
        <source>Ideas for combat and adventures</source>
        <translation>Idee per combattimenti e avventure</translation>
    </message>
    <message id="encounterDetailsTitle">
        <source>Encounter details</source>
        <translation>Dettagli dell’incontro</translation>
    </message>
    <message id="encounterIllustration">
        <source>Encounter illustration</source>
        <translation>Illustrazione dell’incontro</translation>
    </message>
    <message id="encounterLoading">
        <source>Creating the encounter...</source>
        <translation>Creo l’incontro...</translation>
    </message>
    <message id="encounterName">
        <source>Encounter name</source>
        <translation>Nome dell’incontro</translation>
    </message>
    <message id="encounters">
        <source>Encounters</source>
        <translation>Incontri</translation>
    </message>
    <message id="encountersTab">
        <source>Encounters</source>
        <translation>Incontri</translation>
    </message>
    <message id="encountersTabCompact">
        <source>Fight</source>
        <translation>Lotta</translation>
    </message>
    <message id="encounterSummary">
        <source>Round %1 • %2 combatants • %3 defeated</source>
        <extracomment>%1: round number (integer); %2: number of combatants (integer); %3: number of defeated combatants (integer)</extracomment>
        <translation>Round %1 • %2 combattenti • %3 sconfitti</translation>
    </message>
    <message id="enemy">
        <source>Enemy</source>
        <translation>Nemico</translation>
    </message>
    <message id="enemyNameRequired">
        <source>Enter the enemy&apos;s name.</source>
        <translation>Inserisci il nome del nemico.</translation>
    </message>
    <message id="environmentHint">
        <source>e.g. forest, underground ruin</source>
        <translation>es. foresta, rovina sotterranea</translation>
    </message>
    <message id="environmentLabel">
        <source>Environment/location</source>
        <translation>Ambiente/luogo</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Errore: %1</translation>
    </message>
    <message id="exportCharacterPdf">
        <source>Export character sheet PDF</source>
        <translation>Esporta la scheda del personaggio in PDF</translation>
    </message>
    <message id="exportSummaryDescription">
        <source>Copy a campaign summary to the clipboard.</source>
        <translation>Copia un riepilogo della campagna negli appunti.</translation>
    </message>
    <message id="exportSummaryTitle">
        <source>Export summary?</source>
        <translation>Esportare il riepilogo?</translation>
    </message>
    <message id="fantasyName">
        <source>Fantasy name</source>
        <translation>Nome fantasy</translation>
    </message>
    <message id="fantasyNameDescription">
        <source>Names for heroes, peoples, and creatures</source>
        <translation>Nomi per eroi, popoli e creature</translation>
    </message>
    <message id="fullParty">
        <source>Full party</source>
        <translation>Gruppo completo</translation>
    </message>
    <message id="generate">
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message id="generateDetailedDungeonMap">
        <source>Detailed dungeon map</source>
        <translation>Mappa dettagliata del dungeon</translation>
    </message>
    <message id="generateDetailedDungeonMapDescription">
        <source>Richly detailed isometric fantasy map</source>
        <translation>Mappa fantasy isometrica ricca di dettagli</translation>
    </message>
    <message id="generateDungeon">
        <source>Generate dungeon</source>
        <translation>Genera dungeon</translation>
    </message>
    <message id="generateEncounter">
        <source>Generate encounter</source>
        <translation>Genera incontro</translation>
    </message>
    <message id="generateFantasyName">
        <source>Generate fantasy name</source>
        <translation>Genera nome fantasy</translation>
    </message>
    <message id="generateImage">
        <source>Generate PNG</source>
        <translation>Genera PNG</translation>
    </message>
    <message id="generateMagicItem">
        <source>Generate magic item</source>
        <translation>Genera oggetto magico</translation>
    </message>
    <message id="generateNpc">
        <source>Generate NPC</source>
        <translation>Genera NPC</translation>
    </message>
    <message id="gnomish">
        <source>Gnomish</source>
        <translation>Gnomesco</translation>
    </message>
    <message id="goliathCulture">
        <source>Goliath</source>
        <translation>Goliath</translation>
    </message>
    <message id="grantInspiration">
        <source>Grant inspiration</source>
        <translation>Concedi ispirazione</translation>
    </message>
    <message id="halflingCulture">
        <source>Halfling</source>
        <translation>Halfling</translation>
    </message>
    <message id="heal">
        <source>Heal</source>
        <translation>Cura</translation>
    </message>
    <message id="healCharacter">
        <source>Heal %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Cura %1</translation>
    </message>
    <message id="healthyParty">
        <source>%1/%2 healthy</source>
        <extracomment>%1: player characters above 0 hit points (integer); %2: number of player characters (integer)</extracomment>
        <translation>%1/%2 in salute</translation>
    </message>
    <message id="hideFromPlayerList">
        <source>Hide from player character list</source>
        <translation>Nascondi dall’elenco dei personaggi giocanti</translation>
    </message>
    <message id="hpRequired">
        <source>Hit points *</source>
        <translation>Punti ferita *</translation>
    </message>
    <message id="humanCulture">
        <source>Human</source>
        <translation>Umano</translation>
    </message>
    <message id="iceTheme">
        <source>Ice</source>
        <translation>Ghiaccio</translation>
    </message>
    <message id="imageDisplayFailed">
        <source>The generated image could not be displayed.</source>
        <translation>Impossibile visualizzare l’immagine generata.</translation>
    </message>
    <message id="imageSaved">
        <source>Image saved to: %1</source>
        <extracomment>%1: file path</extracomment>
        <translation>Immagine salvata in: %1</translation>
    </message>
    <message id="imageSaveFailed">
        <source>Could not save the image: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Impossibile salvare l’immagine: %1</translation>
    </message>
    <message id="inflict">
        <source>Apply</source>
        <translation>Infliggi</translation>
    </message>
    <message id="info">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="initiativeShort">
        <source>Init.</source>
        <translation>Iniz.</translation>
    </message>
    <message id="inspiration">
        <source>Inspiration</source>
        <translation>Ispirazione</translation>
    </message>
    <message id="integerRangeValidation">
        <source>Enter an integer between %1 and %2.</source>
        <extracomment>%1: lower bound (integer); %2: upper bound (integer)</extracomment>
        <translation>Inserisci un intero tra %1 e %2.</translation>
    </message>
    <message id="languageSystem">
        <source>Device language</source>
        <translation>Lingua del dispositivo</translation>
    </message>
    <message id="largeDungeon">
        <source>Large · 16 rooms</source>
        <translation>Grande · 16 stanze</translation>
    </message>
    <message id="level">
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message id="levelShort">
        <source>Lvl.</source>
        <translation>Liv.</translation>
    </message>
    <message id="loot">
        <source>Loot</source>
        <translation>Bottino</translation>
    </message>
    <message id="lootExample">
        <source>Coins, items, equipment</source>
        <translation>Monete, oggetti, equipaggiamento</translation>
    </message>
    <message id="magicItem">
        <source>Magic item</source>
        <translation>Oggetto magico</translation>
    </message>
    <message id="magicItemDescription">
        <source>Weapons, armor, and legendary items</source>
        <translation>Armi, armature e oggetti leggendari</translation>
    </message>
    <message id="magicItemDetailsTitle">
        <source>Magic item details</source>
        <translation>Dettagli dell’oggetto magico</translation>
    </message>
    <message id="magicItemIllustration">
        <source>Magic item concept art</source>
        <translation>Concept art dell’oggetto magico</translation>
    </message>
    <message id="magicItemLoading">
        <source>Creating the magic item...</source>
        <translation>Creo l’oggetto magico...</translation>
    </message>
    <message id="magicItemTypeHint">
        <source>Type (e.g. light weapon)</source>
        <translation>Tipo (es. arma leggera)</translation>
    </message>
    <message id="manageCustomMonster">
        <source>Manage custom enemy</source>
        <translation>Gestisci nemico personalizzato</translation>
    </message>
    <message id="markAsCharacter">
        <source>Mark as character</source>
        <translation>Segna come personaggio</translation>
    </message>
    <message id="markAsNpc">
        <source>Mark as NPC</source>
        <translation>Segna come NPC</translation>
    </message>
    <message id="maxHitPoints">
        <source>Maximum hit points</source>
        <translation>Punti ferita massimi</translation>
    </message>
    <message id="mediumDungeon">
        <source>Medium · 10 rooms</source>
        <translation>Media · 10 stanze</translation>
    </message>
    <message id="nameRequired">
        <source>Name *</source>
        <translation>Nome *</translation>
    </message>
    <message id="nameStyle">
        <source>Name style</source>
        <translation>Stile del nome</translation>
    </message>
    <message id="natureTheme">
        <source>Nature</source>
        <translation>Natura</translation>
    </message>
    <message id="newCampaign">
        <source>New campaign</source>
        <translation>Nuova campagna</translation>
    </message>
    <message id="newCharacter">
        <source>New character</source>
        <translation>Nuovo personaggio</translation>
    </message>
    <message id="newEncounter">
        <source>New encounter</source>
        <translation>Nuovo incontro</translation>
    </message>
    <message id="newSession">
        <source>New session</source>
        <translation>Nuova sessione</translation>
    </message>
    <message id="nextTurn">
        <source>Next turn</source>
        <translation>Turno successivo</translation>
    </message>
    <message id="noCampaigns">
        <source>No campaigns</source>
        <translation>Nessuna campagna</translation>
    </message>
    <message id="noCharacters">
        <source>No characters</source>
        <translation>Nessun personaggio</translation>
    </message>
    <message id="noCharactersInCampaign">
        <source>No characters in this campaign.</source>
        <translation>Nessun personaggio in questa campagna.</translation>
    </message>
    <message id="noEncounters">
        <source>No encounters</source>
        <translation>Nessun incontro</translation>
    </message>
    <message id="noEncountersDescription">
        <source>Create an encounter by adding characters and monsters from the library.</source>
        <translation>Crea un incontro aggiungendo personaggi e mostri dalla libreria.</translation>
    </message>
    <message id="noMonstersFound">
        <source>No enemies found.</source>
        <translation>Nessun nemico trovato.</translation>
    </message>
    <message id="noPlayerCharacters">
        <source>No player characters.</source>
        <translation>Nessun personaggio giocante.</translation>
    </message>
    <message id="noSessions">
        <source>No sessions</source>
        <translation>Nessuna sessione</translation>
    </message>
    <message id="noSessionsDescription">
        <source>Record summaries, notes, and treasure from each session.</source>
        <translation>Registra riassunti, note e tesori di ogni sessione.</translation>
    </message>
    <message id="notes">
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message id="npc">
        <source>NPC</source>
        <translation>NPC</translation>
    </message>
    <message id="npcDescription">
        <source>Non-player characters</source>
        <translation>Personaggi non giocanti</translation>
    </message>
    <message id="npcDetailsTitle">
        <source>NPC details</source>
        <translation>Dettagli dell’NPC</translation>
    </message>
    <message id="npcLoading">
        <source>Creating the NPC...</source>
        <translation>Creo l’NPC...</translation>
    </message>
    <message id="npcMonster">
        <source>NPC / Monster</source>
        <translation>NPC / Mostro</translation>
    </message>
    <message id="npcPortrait">
        <source>NPC portrait</source>
        <translation>Ritratto dell’NPC</translation>
    </message>
    <message id="oracleImageAccount">
        <source>Image access</source>
        <translation>Accesso alle immagini</translation>
    </message>
    <message id="oracleImageAuthRequired">
        <source>No sign-up is needed. Guest access will be created automatically the first time you generate an image.</source>
        <translation>Non serve registrarsi. L’accesso ospite verrà creato automaticamente la prima volta che generi un’immagine.</translation>
    </message>
    <message id="oracleImageBackendMissing">
        <source>Image backend is not configured. Set ORACLE_IMAGE_API_URL when launching the app.</source>
        <translation>Il backend delle immagini non è configurato. Imposta ORACLE_IMAGE_API_URL all’avvio dell’app.</translation>
    </message>
    <message id="oracleImageBackendReady">
        <source>Image backend configured.</source>
        <translation>Backend delle immagini configurato.</translation>
    </message>
    <message id="oracleImageDeleteAccount">
        <source>Delete account and data</source>
        <translation>Elimina account e dati</translation>
    </message>
    <message id="oracleImageDeleteAccountConfirmMessage">
        <source>Your image account, the generated images, and the related cloud data will be deleted. Campaigns stored on this device will remain.</source>
        <translation>Verranno eliminati l’account per le immagini, le immagini generate e i relativi dati nel cloud. Le campagne salvate su questo dispositivo resteranno disponibili.</translation>
    </message>
    <message id="oracleImageDeleteAccountConfirmTitle">
        <source>Delete this account?</source>
        <translation>Eliminare questo account?</translation>
    </message>
    <message id="oracleImageDeleteAccountSuccess">
        <source>Account and cloud data deleted.</source>
        <translation>Account e dati cloud eliminati.</translation>
    </message>
    <message id="oracleImageEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="oracleImageEmailRequired">
        <source>Enter an email address.</source>
        <translation>Inserisci un indirizzo email.</translation>
    </message>
    <message id="oracleImageEmailVerified">
        <source>Email verified.</source>
        <translation>Email verificata.</translation>
    </message>
    <message id="oracleImageFirebaseMissing">
        <source>Firebase is not configured. Set FIREBASE_API_KEY when launching the app.</source>
        <translation>Firebase non è configurato. Imposta FIREBASE_API_KEY all’avvio dell’app.</translation>
    </message>
    <message id="oracleImageForgotPassword">
        <source>Forgot password</source>
        <translation>Password dimenticata</translation>
    </message>
    <message id="oracleImageGalleryDelete">
        <source>Delete image</source>
        <translation>Elimina immagine</translation>
    </message>
    <message id="oracleImageGalleryDeleted">
        <source>Image deleted from the gallery.</source>
        <translation>Immagine eliminata dalla galleria.</translation>
    </message>
    <message id="oracleImageGalleryDeletePrompt">
        <source>Delete this image from the gallery?</source>
        <translation>Eliminare questa immagine dalla galleria?</translation>
    </message>
    <message id="oracleImageGalleryEmpty">
        <source>There are no generated images for this campaign yet.</source>
        <translation>Non ci sono ancora immagini generate per questa campagna.</translation>
    </message>
    <message id="oracleImageGallerySyncInfo">
        <source>Images are stored by campaign and synced across devices when you use a verified account.</source>
        <translation>Le immagini sono salvate per campagna e sincronizzate tra i dispositivi quando usi un account verificato.</translation>
    </message>
    <message id="oracleImageGalleryTitle">
        <source>Image gallery</source>
        <translation>Galleria immagini</translation>
    </message>
    <message id="oracleImageGuestActive">
        <source>Guest access is active. No sign-up is required.</source>
        <translation>L’accesso ospite è attivo. Non è richiesta alcuna registrazione.</translation>
    </message>
    <message id="oracleImagePasswordHint">
        <source>At least 6 characters.</source>
        <translation>Almeno 6 caratteri.</translation>
    </message>
    <message id="oracleImagePasswordResetPrompt">
        <source>Enter the email linked to your account to receive a password reset link.</source>
        <translation>Inserisci l’email collegata al tuo account per ricevere un link di reimpostazione della password.</translation>
    </message>
    <message id="oracleImagePasswordResetSent">
        <source>Password reset email sent.</source>
        <translation>Email di reimpostazione della password inviata.</translation>
    </message>
    <message id="oracleImageRefreshVerification">
        <source>Refresh verification status</source>
        <translation>Aggiorna stato di verifica</translation>
    </message>
    <message id="oracleImageRegenerate">
        <source>Regenerate image</source>
        <translation>Rigenera immagine</translation>
    </message>
    <message id="oracleImageRegenerating">
        <source>Regenerating image...</source>
        <translation>Rigenerazione dell’immagine...</translation>
    </message>
    <message id="oracleImageResetZoom">
        <source>Reset zoom</source>
        <translation>Reimposta zoom</translation>
    </message>
    <message id="oracleImageSendPasswordReset">
        <source>Send reset link</source>
        <translation>Invia link di reimpostazione</translation>
    </message>
    <message id="oracleImageSendVerification">
        <source>Send verification email</source>
        <translation>Invia email di verifica</translation>
    </message>
    <message id="oracleImageVerificationEmailFailed">
        <source>Account created, but the verification email could not be sent: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Account creato, ma non è stato possibile inviare l’email di verifica: %1</translation>
    </message>
    <message id="oracleImageVerificationSent">
        <source>Verification email sent.</source>
        <translation>Email di verifica inviata.</translation>
    </message>
    <message id="oracleImageZoomIn">
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message id="oracleImageZoomOut">
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message id="oracleModelLicenseDescription">
        <source>The Stable Diffusion model is subject to the CreativeML OpenRAIL-M terms and use restrictions.</source>
        <translation>Il modello Stable Diffusion è soggetto ai termini e alle restrizioni d’uso della licenza CreativeML OpenRAIL-M.</translation>
    </message>
    <message id="oracleModelLicenseLink">
        <source>Read the CreativeML OpenRAIL-M license</source>
        <translation>Leggi la licenza CreativeML OpenRAIL-M</translation>
    </message>
    <message id="oracleModelLicenseOpenFailed">
        <source>Could not open the license page.</source>
        <translation>Impossibile aprire la pagina della licenza.</translation>
    </message>
    <message id="oracleSettingsDescription">
        <source>Dungeons, names, and text work offline. On compatible Android devices, realistic illustrations use a model downloaded once to the device; other phones can use the fallback.</source>
        <translation>Dungeon, nomi e testi funzionano offline. Sui dispositivi Android compatibili, le illustrazioni realistiche usano un modello scaricato una sola volta sul dispositivo; gli altri telefoni possono usare l’alternativa.</translation>
    </message>
    <message id="oracleTab">
        <source>Oracle</source>
        <translation>L&apos;Oracolo</translation>
    </message>
    <message id="oracolo">
        <source>THE ORACLE</source>
        <translation>L’ORACOLO</translation>
    </message>
    <message id="oracoloTitle">
        <source>THE ORACLE</source>
        <translation>Strumenti dell&apos;Oracolo</translation>
    </message>
    <message id="oracleTextProvider">
        <source>Text provider</source>
        <translation>Fornitore dei testi</translation>
    </message>
    <message id="oracleProviderOffline">
        <source>Offline (on this device)</source>
        <translation>Offline (su questo dispositivo)</translation>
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
        <translation>Chiave API</translation>
    </message>
    <message id="oracleApiKeyHint">
        <source>Stored in the system keyring. Leave it empty to remove the key.</source>
        <translation>Salvata nel portachiavi di sistema. Lascia vuoto per rimuovere la chiave.</translation>
    </message>
    <message id="oracleApiKeySave">
        <source>Save key</source>
        <translation>Salva chiave</translation>
    </message>
    <message id="oracleApiKeySaved">
        <source>API key saved.</source>
        <translation>Chiave API salvata.</translation>
    </message>
    <message id="oracleApiKeyRemoved">
        <source>API key removed.</source>
        <translation>Chiave API rimossa.</translation>
    </message>
    <message id="oracleApiKeySaveFailed">
        <source>Could not store the API key in the system keyring.</source>
        <translation>Impossibile salvare la chiave API nel portachiavi di sistema.</translation>
    </message>
    <message id="orcish">
        <source>Orcish</source>
        <translation>Orchesco</translation>
    </message>
    <message id="partyHp">
        <source>Party HP</source>
        <translation>PF del gruppo</translation>
    </message>
    <message id="passivePerceptionShort">
        <source>Perception</source>
        <translation>Percezione</translation>
    </message>
    <message id="passiveScoreShort">
        <source>Passive DC (1st turn)</source>
        <translation>CD passiva (1° turno)</translation>
    </message>
    <message id="pdfCancelled">
        <source>PDF export cancelled.</source>
        <translation>Esportazione PDF annullata.</translation>
    </message>
    <message id="pdfExportFailed">
        <source>Could not export the PDF sheet: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Impossibile esportare la scheda PDF: %1</translation>
    </message>
    <message id="pdfReady">
        <source>PDF sheet ready to save or print.</source>
        <translation>Scheda PDF pronta da salvare o stampare.</translation>
    </message>
    <message id="points">
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message id="proficiencyRule">
        <source>Proficiency: +2 at level 1, increasing by 1 every 4 levels. Attack bonus = ability modifier + PB (if proficient).</source>
        <translation>Competenza: +2 al livello 1, aumenta di 1 ogni 4 livelli. Bonus di attacco = modificatore di caratteristica + BC (se competente).</translation>
    </message>
    <message id="proficiencyShort">
        <source>PB</source>
        <translation>BC</translation>
    </message>
    <message id="quickReferences">
        <source>Quick 5e references</source>
        <translation>Riferimenti rapidi 5e</translation>
    </message>
    <message id="race">
        <source>Species</source>
        <translation>Specie</translation>
    </message>
    <message id="randomCulture">
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Nome casuale</translation>
    </message>
    <message id="rarityHint">
        <source>Rarity (e.g. rare)</source>
        <translation>Rarità (es. raro)</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message id="removeFromBestiary">
        <source>Remove from bestiary</source>
        <translation>Rimuovi dal bestiario</translation>
    </message>
    <message id="removeInspiration">
        <source>Remove inspiration</source>
        <translation>Rimuovi ispirazione</translation>
    </message>
    <message id="removeMonsterConfirmMessage">
        <source>%1 will be removed from your personal bestiary.</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>%1 verrà rimosso dal bestiario personale.</translation>
    </message>
    <message id="removeMonsterConfirmTitle">
        <source>Remove this enemy?</source>
        <translation>Rimuovere questo nemico?</translation>
    </message>
    <message id="result">
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message id="rollAction">
        <source>Roll</source>
        <translation>Tira</translation>
    </message>
    <message id="rollDice">
        <source>Roll dice</source>
        <translation>Tira i dadi</translation>
    </message>
    <message id="rollExample">
        <source>e.g. 2d6+3</source>
        <translation>es. 2d6+3</translation>
    </message>
    <message id="rollInitiative">
        <source>Roll initiative</source>
        <translation>Tira l’iniziativa</translation>
    </message>
    <message id="roundNumber">
        <source>Round %1</source>
        <extracomment>%1: round number (integer)</extracomment>
        <translation>Round %1</translation>
    </message>
    <message id="ruleset">
        <source>Ruleset</source>
        <translation>Regolamento</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="saveDungeon">
        <source>Save dungeon</source>
        <translation>Salva dungeon</translation>
    </message>
    <message id="saveImage">
        <source>Save image</source>
        <translation>Salva immagine</translation>
    </message>
    <message id="saveSession">
        <source>Save session</source>
        <translation>Salva sessione</translation>
    </message>
    <message id="searchMonster">
        <source>Search by name, type, or CR</source>
        <translation>Cerca per nome, tipo o GS</translation>
    </message>
    <message id="selectCombatants">
        <source>Select at least one combatant</source>
        <translation>Seleziona almeno un combattente</translation>
    </message>
    <message id="sessionDate">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="sessionFallback">
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message id="sessionNotes">
        <source>Session notes</source>
        <translation>Note della sessione</translation>
    </message>
    <message id="sessionNotesExample">
        <source>Events, dialogue, subplots, cliffhangers...</source>
        <translation>Eventi, dialoghi, sottotrame, cliffhanger...</translation>
    </message>
    <message id="sessionNumber">
        <source>Session %1</source>
        <extracomment>%1: session number (integer)</extracomment>
        <translation>Sessione %1</translation>
    </message>
    <message id="sessionsTab">
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message id="sessionSummary">
        <source>Summary</source>
        <translation>Riassunto</translation>
    </message>
    <message id="sessionTitle">
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message id="sessionTitleExample">
        <source>e.g. The buried temple</source>
        <translation>es. Il tempio sepolto</translation>
    </message>
    <message id="settingLabel">
        <source>Setting</source>
        <translation>Ambientazione</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="sizeOptional">
        <source>Size (optional)</source>
        <translation>Taglia (opzionale)</translation>
    </message>
    <message id="smallDungeon">
        <source>Small · 6 rooms</source>
        <translation>Piccola · 6 stanze</translation>
    </message>
    <message id="speedFeet">
        <source>Speed (feet)</source>
        <translation>Velocità (piedi)</translation>
    </message>
    <message id="startCombat">
        <source>Start combat</source>
        <translation>Inizia combattimento</translation>
    </message>
    <message id="subclassOptional">
        <source>Subclass (optional)</source>
        <translation>Sottoclasse (opzionale)</translation>
    </message>
    <message id="summaryCopied">
        <source>Summary copied</source>
        <translation>Riepilogo copiato</translation>
    </message>
    <message id="testRoll">
        <source>Ability checks</source>
        <translation>Prove di caratteristica</translation>
    </message>
    <message id="themeOptional">
        <source>Theme (optional)</source>
        <translation>Tema (opzionale)</translation>
    </message>
    <message id="tieflingCulture">
        <source>Tiefling</source>
        <translation>Tiefling</translation>
    </message>
    <message id="tools">
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message id="turnOf">
        <source>%1&apos;s turn</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Turno di %1</translation>
    </message>
    <message id="typeOptional">
        <source>Type (optional)</source>
        <translation>Tipo (opzionale)</translation>
    </message>
    <message id="undeadTheme">
        <source>Undead</source>
        <translation>Non morti</translation>
    </message>
    <message id="untitled">
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="volcanicTheme">
        <source>Volcanic</source>
        <translation>Vulcanico</translation>
    </message>
    <message id="shortcuts_toolTip">
        <source>%1 (%2)</source>
        <extracomment>%1: what a button does (its label); %2: keyboard shortcut as the platform writes it, e.g. Ctrl+N</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message id="shortcuts_title">
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message id="shortcuts_groupGeneral">
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message id="shortcuts_groupCampaign">
        <source>Campaign</source>
        <translation>Campagna</translation>
    </message>
    <message id="shortcuts_groupTracker">
        <source>Combat tracker</source>
        <translation>Gestione del combattimento</translation>
    </message>
    <message id="shortcuts_groupPlayerView">
        <source>Player view</source>
        <translation>Vista giocatori</translation>
    </message>
    <message id="shortcuts_newItem">
        <source>New campaign, or new item on the current tab</source>
        <translation>Nuova campagna o nuovo elemento nella scheda attuale</translation>
    </message>
    <message id="shortcuts_search">
        <source>Go to the search field</source>
        <translation>Vai al campo di ricerca</translation>
    </message>
    <message id="shortcuts_diceRoller">
        <source>Open the dice roller</source>
        <translation>Apri il lancio dei dadi</translation>
    </message>
    <message id="shortcuts_save">
        <source>Save the open editor</source>
        <translation>Salva l’editor aperto</translation>
    </message>
    <message id="shortcuts_back">
        <source>Go back</source>
        <translation>Torna indietro</translation>
    </message>
    <message id="shortcuts_showSheet">
        <source>Show this list of shortcuts</source>
        <translation>Mostra questo elenco di scorciatoie</translation>
    </message>
    <message id="shortcuts_nextTurn">
        <source>Next turn</source>
        <translation>Turno successivo</translation>
    </message>
    <message id="shortcuts_damage">
        <source>Damage the current combatant</source>
        <translation>Infliggi danni al combattente di turno</translation>
    </message>
    <message id="shortcuts_heal">
        <source>Heal the current combatant</source>
        <translation>Cura il combattente di turno</translation>
    </message>
    <message id="shortcuts_rollInitiative">
        <source>Roll initiative</source>
        <translation>Tira l’iniziativa</translation>
    </message>
    <message id="shortcuts_conditions">
        <source>Edit the current combatant&apos;s conditions</source>
        <translation>Modifica le condizioni del combattente di turno</translation>
    </message>
    <message id="shortcuts_undo">
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="shortcuts_redo">
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message id="shortcuts_openPlayerView">
        <source>Open the player view</source>
        <translation>Apri la vista giocatori</translation>
    </message>
    <message id="shortcuts_fullScreen">
        <source>Full screen on or off</source>
        <translation>Attiva o disattiva lo schermo intero</translation>
    </message>
    <message id="shortcuts_leaveFullScreen">
        <source>Leave full screen</source>
        <translation>Esci dallo schermo intero</translation>
    </message>
    <message id="discardChangesTitle">
        <source>Discard changes?</source>
        <translation>Scartare le modifiche?</translation>
    </message>
    <message id="discardChangesMessage">
        <source>The changes you made here will be lost.</source>
        <translation>Le modifiche fatte qui andranno perse.</translation>
    </message>
    <message id="discardChanges">
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message id="keepEditing">
        <source>Keep editing</source>
        <translation>Continua a modificare</translation>
    </message>
    <message id="playerViewTitle">
        <source>Player view</source>
        <translation>Vista giocatori</translation>
    </message>
    <message id="playerViewWindowTitle">
        <source>Player view: %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Vista giocatori: %1</translation>
    </message>
    <message id="playerViewOpen">
        <source>Open player view</source>
        <translation>Apri vista giocatori</translation>
    </message>
    <message id="playerViewClose">
        <source>Close player view</source>
        <translation>Chiudi vista giocatori</translation>
    </message>
    <message id="playerViewVisibility">
        <source>Show and hide combatants</source>
        <translation>Mostra e nascondi combattenti</translation>
    </message>
    <message id="playerViewVisibilityHint">
        <source>The player view shows only the combatants switched on here. Monsters that join the fight later stay hidden until you reveal them.</source>
        <translation>La vista giocatori mostra solo i combattenti attivati qui. I mostri che si aggiungono più tardi restano nascosti finché non li riveli.</translation>
    </message>
    <message id="playerViewDone">
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message id="playerViewUnhurt">
        <source>Unhurt</source>
        <translation>Illeso</translation>
    </message>
    <message id="playerViewWounded">
        <source>Wounded</source>
        <translation>Ferito</translation>
    </message>
    <message id="playerViewBloodied">
        <source>Bloodied</source>
        <translation>Sanguinante</translation>
    </message>
    <message id="playerViewDown">
        <source>Down</source>
        <translation>A terra</translation>
    </message>
    <message id="backupMenu">
        <source>Backup and restore</source>
        <translation>Backup e ripristino</translation>
    </message>
    <message id="backupAction">
        <source>Back up...</source>
        <translation>Esegui backup...</translation>
    </message>
    <message id="restoreAction">
        <source>Restore...</source>
        <translation>Ripristina...</translation>
    </message>
    <message id="backupDialogTitle">
        <source>Back up game data</source>
        <translation>Backup dei dati di gioco</translation>
    </message>
    <message id="backupDialogDescription">
        <source>Saves campaigns, characters, sessions, encounters, custom monsters and the Oracle galleries to one file.</source>
        <translation>Salva campagne, personaggi, sessioni, incontri, mostri personalizzati e le gallerie dell’Oracolo in un unico file.</translation>
    </message>
    <message id="backupIncludeImages">
        <source>Include the Oracle images (larger file)</source>
        <translation>Includi le immagini dell’Oracolo (file più grande)</translation>
    </message>
    <message id="backupChooseFile">
        <source>Choose file</source>
        <translation>Scegli il file</translation>
    </message>
    <message id="backupFileFilter">
        <source>Questory backup</source>
        <translation>Backup di Questory</translation>
    </message>
    <message id="backupSaved">
        <source>Backup saved.</source>
        <translation>Backup salvato.</translation>
    </message>
    <message id="restoreDialogTitle">
        <source>Restore a backup</source>
        <translation>Ripristina un backup</translation>
    </message>
    <message id="restoreSummary">
        <source>Backup of %1. Records: %2, images: %3.</source>
        <extracomment>%1: formatted date; %2: number of records (integer); %3: number of images (integer)</extracomment>
        <translation>Backup del %1. Elementi: %2, immagini: %3.</translation>
    </message>
    <message id="restoreDescription">
        <source>Merge keeps the data on this device and adds what only the backup has. Replace puts the backup in place of all current data.</source>
        <translation>Unisci mantiene i dati di questo dispositivo e aggiunge ciò che c’è solo nel backup. Sostituisci mette il backup al posto di tutti i dati attuali.</translation>
    </message>
    <message id="restoreMerge">
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message id="restoreReplace">
        <source>Replace all</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message id="restoreConfirmTitle">
        <source>Replace all data?</source>
        <translation>Sostituire tutti i dati?</translation>
    </message>
    <message id="restoreConfirmMessage">
        <source>All game data on this device will be replaced by the backup. The current data is first saved in the backups folder of the data folder.</source>
        <translation>Tutti i dati di gioco di questo dispositivo saranno sostituiti dal backup. Prima i dati attuali vengono salvati nella cartella backups della cartella dei dati.</translation>
    </message>
    <message id="restoreConfirmButton">
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored. The previous data was saved in the backups folder.</source>
        <translation>Backup ripristinato. I dati precedenti sono stati salvati nella cartella backups.</translation>
    </message>
    <message id="backupMerged">
        <source>Backup merged. Records added: %1, taken from the backup: %2.</source>
        <extracomment>%1: number of records added (integer); %2: number of records replaced (integer)</extracomment>
        <translation>Backup unito. Elementi aggiunti: %1, presi dal backup: %2.</translation>
    </message>
    <message id="backupConflictDescription">
        <source>These items differ between this device and the backup. Choose which version to keep for each.</source>
        <translation>Questi elementi sono diversi tra questo dispositivo e il backup. Scegli quale versione tenere per ciascuno.</translation>
    </message>
    <message id="backupVersion">
        <source>Version in the backup</source>
        <translation>Versione nel backup</translation>
    </message>
    <message id="conditionBlinded">
        <source>Blinded</source>
        <translation>Accecato</translation>
    </message>
    <message id="conditionCharmed">
        <source>Charmed</source>
        <translation>Affascinato</translation>
    </message>
    <message id="conditionDeafened">
        <source>Deafened</source>
        <translation>Assordato</translation>
    </message>
    <message id="conditionExhaustion">
        <source>Exhaustion</source>
        <translation>Indebolimento</translation>
    </message>
    <message id="conditionFrightened">
        <source>Frightened</source>
        <translation>Spaventato</translation>
    </message>
    <message id="conditionGrappled">
        <source>Grappled</source>
        <translation>Afferrato</translation>
    </message>
    <message id="conditionIncapacitated">
        <source>Incapacitated</source>
        <translation>Incapacitato</translation>
    </message>
    <message id="conditionInvisible">
        <source>Invisible</source>
        <translation>Invisibile</translation>
    </message>
    <message id="conditionParalyzed">
        <source>Paralyzed</source>
        <translation>Paralizzato</translation>
    </message>
    <message id="conditionPetrified">
        <source>Petrified</source>
        <translation>Pietrificato</translation>
    </message>
    <message id="conditionPoisoned">
        <source>Poisoned</source>
        <translation>Avvelenato</translation>
    </message>
    <message id="conditionProne">
        <source>Prone</source>
        <translation>Prono</translation>
    </message>
    <message id="conditionRestrained">
        <source>Restrained</source>
        <translation>Trattenuto</translation>
    </message>
    <message id="conditionStunned">
        <source>Stunned</source>
        <translation>Stordito</translation>
    </message>
    <message id="conditionUnconscious">
        <source>Unconscious</source>
        <translation>Privo di sensi</translation>
    </message>
    <message id="combatConditions">
        <source>Conditions</source>
        <translation>Condizioni</translation>
    </message>
    <message id="combatConditionsOf">
        <source>Conditions of %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Condizioni di %1</translation>
    </message>
    <message id="combatAddCondition">
        <source>Add condition</source>
        <translation>Aggiungi condizione</translation>
    </message>
    <message id="combatOtherCondition">
        <source>Other condition</source>
        <translation>Altra condizione</translation>
    </message>
    <message id="combatAdd">
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message id="combatRemoveCondition">
        <source>Remove %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Rimuovi %1</translation>
    </message>
    <message id="combatDamage">
        <source>Damage</source>
        <translation>Danni</translation>
    </message>
    <message id="combatHeal">
        <source>Heal</source>
        <translation>Cura</translation>
    </message>
    <message id="combatMoreActions">
        <source>More actions</source>
        <translation>Altre azioni</translation>
    </message>
    <message id="combatRemoveCombatant">
        <source>Remove from combat</source>
        <translation>Rimuovi dal combattimento</translation>
    </message>
    <message id="combatUndo">
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="combatRedo">
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message id="combatUndoRefused">
        <source>Can’t undo: this combat was changed elsewhere in the meantime.</source>
        <translation>Impossibile annullare: questo combattimento è stato modificato altrove nel frattempo.</translation>
    </message>
    <message id="combatRedoRefused">
        <source>Can’t redo: this combat was changed elsewhere in the meantime.</source>
        <translation>Impossibile ripetere: questo combattimento è stato modificato altrove nel frattempo.</translation>
    </message>
</context>
</TS>
