<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Written by tools/l10n/catalogue.py: edit the table there and run it. -->
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="abilityScores">
        <source>Ability scores</source>
        <translation>Valeurs de caractéristique</translation>
    </message>
    <message id="acRequired">
        <source>AC *</source>
        <translation>CA *</translation>
    </message>
    <message id="addCharacterAction">
        <source>Add character</source>
        <translation>Ajouter un personnage</translation>
    </message>
    <message id="addEnemy">
        <source>Add enemy</source>
        <translation>Ajouter un ennemi</translation>
    </message>
    <message id="addModifier">
        <source>Add the modifier</source>
        <translation>Ajoutez le modificateur</translation>
    </message>
    <message id="addPartyDescription">
        <source>Add the heroes and NPCs of %1.</source>
        <extracomment>%1: campaign name</extracomment>
        <translation>Ajoutez les héros et les PNJ de %1.</translation>
    </message>
    <message id="ancientNamesLoading">
        <source>Consulting the names of ancient lineages...</source>
        <translation>Consultation des noms des lignées anciennes...</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Appliquer</translation>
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
        <translation>Niveau moyen</translation>
    </message>
    <message id="bestiaryAttribution">
        <source>D&amp;D System Reference Document v5.1, © Wizards of the Coast LLC, distributed under the Creative Commons Attribution 4.0 International license (CC BY 4.0).

Structured data republished by the Open5e API (document slug: wotc-srd), also under CC BY 4.0. This app adapts the name, AC, HP, DEX modifier, CR, size, and type fields.

Source: https://dnd.wizards.com/resources/systems-reference-document
License: https://creativecommons.org/licenses/by/4.0/</source>
        <translation>D&amp;D System Reference Document v5.1, © Wizards of the Coast LLC, distribué sous la licence Creative Commons Attribution 4.0 International (CC BY 4.0).

Données structurées republiées par l’API Open5e (identifiant du document : wotc-srd), également sous CC BY 4.0. Cette application adapte les champs nom, CA, PV, modificateur de DEX, FP, taille et type.

Source : https://dnd.wizards.com/resources/systems-reference-document
Licence : https://creativecommons.org/licenses/by/4.0/</translation>
    </message>
    <message id="bestiaryHeading">
        <source>SRD 5.1 bestiary and custom enemies (%1)</source>
        <extracomment>%1: number of monsters in the list (integer)</extracomment>
        <translation>Bestiaire du SRD 5.1 et ennemis personnalisés (%1)</translation>
    </message>
    <message id="bestiarySource">
        <source>Bestiary source and license</source>
        <translation>Source et licence du bestiaire</translation>
    </message>
    <message id="bestiarySourceTooltip">
        <source>SRD source and license</source>
        <translation>Source et licence du SRD</translation>
    </message>
    <message id="campaign">
        <source>Campaign</source>
        <translation>Campagne</translation>
    </message>
    <message id="campaignDescription">
        <source>Description / story</source>
        <translation>Description / histoire</translation>
    </message>
    <message id="campaignExample">
        <source>e.g. The Chronicles of Neverwinter</source>
        <translation>ex. : Les Chroniques de Padhiver</translation>
    </message>
    <message id="campaignName">
        <source>Campaign name</source>
        <translation>Nom de la campagne</translation>
    </message>
    <message id="campaignNameRequired">
        <source>Enter a campaign name</source>
        <translation>Saisissez un nom de campagne</translation>
    </message>
    <message id="campaignNotFound">
        <source>Campaign not found</source>
        <translation>Campagne introuvable</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="challengeLevelHint">
        <source>e.g. low, medium, high</source>
        <translation>ex. : faible, moyen, élevé</translation>
    </message>
    <message id="challengeLevelRequired">
        <source>Requested challenge level</source>
        <translation>Niveau de difficulté souhaité</translation>
    </message>
    <message id="challengeRatingOptional">
        <source>Challenge rating (optional)</source>
        <translation>Facteur de puissance (facultatif)</translation>
    </message>
    <message id="changeLanguage">
        <source>Change language</source>
        <translation>Changer de langue</translation>
    </message>
    <message id="characterAvatar">
        <source>Character avatar</source>
        <translation>Avatar du personnage</translation>
    </message>
    <message id="characterClass">
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message id="characterName">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="characterNameRequired">
        <source>Enter the character&apos;s name</source>
        <translation>Saisissez le nom du personnage</translation>
    </message>
    <message id="charactersTab">
        <source>Characters</source>
        <translation>Personnages</translation>
    </message>
    <message id="classicTheme">
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="cloudSyncCancel">
        <source>Decide later</source>
        <translation>Décider plus tard</translation>
    </message>
    <message id="cloudSyncCloudVersion">
        <source>Cloud version</source>
        <translation>Version du cloud</translation>
    </message>
    <message id="cloudSyncConfirmPassword">
        <source>Confirm new password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message id="cloudSyncConflictDescription">
        <source>Both local and cloud copies are preserved. Choose which version to sync for each item.</source>
        <translation>Les copies locale et cloud sont conservées. Choisissez la version à synchroniser pour chaque élément.</translation>
    </message>
    <message id="cloudSyncConflictTitle">
        <source>Resolve changes</source>
        <translation>Résoudre les modifications</translation>
    </message>
    <message id="cloudSyncCreateAccount">
        <source>Create account</source>
        <translation>Créer un compte</translation>
    </message>
    <message id="cloudSyncDeleted">
        <source>Item deleted</source>
        <translation>Élément supprimé</translation>
    </message>
    <message id="cloudSyncDescription">
        <source>Sign in to sync campaigns, characters, sessions, encounters, and custom monsters across devices. Your data remains available offline.</source>
        <translation>Connectez-vous pour synchroniser campagnes, personnages, sessions, rencontres et monstres personnalisés entre vos appareils. Vos données restent disponibles hors ligne.</translation>
    </message>
    <message id="cloudSyncDesktopGoogleInfo">
        <source>Set a new password for Questory. On PC, sign in with the account email shown above and this password. Your Google password and phone sign-in will not change.</source>
        <translation>Définissez un nouveau mot de passe pour Questory. Sur PC, connectez-vous avec l’adresse e-mail du compte indiquée ci-dessus et ce mot de passe. Votre mot de passe Google et la connexion sur téléphone ne changeront pas.</translation>
    </message>
    <message id="cloudSyncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="cloudSyncLinkPassword">
        <source>Set password for PC sign-in</source>
        <translation>Définir un mot de passe pour la connexion sur PC</translation>
    </message>
    <message id="cloudSyncLocalVersion">
        <source>Version on this device</source>
        <translation>Version sur cet appareil</translation>
    </message>
    <message id="cloudSyncNewPassword">
        <source>New Questory password</source>
        <translation>Nouveau mot de passe Questory</translation>
    </message>
    <message id="cloudSyncPassword">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="cloudSyncPasswordLinked">
        <source>Password set. On PC, sign in with the account email and this password.</source>
        <translation>Mot de passe défini. Sur PC, connectez-vous avec l’adresse e-mail du compte et ce mot de passe.</translation>
    </message>
    <message id="cloudSyncPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message id="cloudSyncPasswordRequired">
        <source>Enter a password.</source>
        <translation>Saisissez un mot de passe.</translation>
    </message>
    <message id="cloudSyncPasswordTooShort">
        <source>The password must be at least 6 characters.</source>
        <translation>Le mot de passe doit contenir au moins 6 caractères.</translation>
    </message>
    <message id="cloudSyncResolve">
        <source>Confirm choices</source>
        <translation>Confirmer les choix</translation>
    </message>
    <message id="cloudSyncRun">
        <source>Sync now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message id="cloudSyncSignIn">
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message id="cloudSyncSignOut">
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="cloudSyncStatusConflict">
        <source>Choose which version to keep.</source>
        <translation>Choisissez la version à conserver.</translation>
    </message>
    <message id="cloudSyncStatusError">
        <source>Sync failed.</source>
        <translation>La synchronisation a échoué.</translation>
    </message>
    <message id="cloudSyncStatusSignedOut">
        <source>Data is stored on this device only.</source>
        <translation>Les données sont enregistrées uniquement sur cet appareil.</translation>
    </message>
    <message id="cloudSyncStatusSynced">
        <source>Data synced.</source>
        <translation>Données synchronisées.</translation>
    </message>
    <message id="cloudSyncStatusSyncing">
        <source>Syncing...</source>
        <translation>Synchronisation...</translation>
    </message>
    <message id="cloudSyncStatusWaitingForAccount">
        <source>Verify your email to sync data.</source>
        <translation>Vérifiez votre adresse e-mail pour synchroniser les données.</translation>
    </message>
    <message id="cloudSyncTooltip">
        <source>Account and sync</source>
        <translation>Compte et synchronisation</translation>
    </message>
    <message id="cloudSyncVerify">
        <source>Send verification email</source>
        <translation>Envoyer l’e-mail de vérification</translation>
    </message>
    <message id="combat">
        <source>Combat</source>
        <translation>Combat</translation>
    </message>
    <message id="combatNotFound">
        <source>Combat not found</source>
        <translation>Combat introuvable</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="copyCampaignSummary">
        <source>Copy campaign summary</source>
        <translation>Copier le résumé de la campagne</translation>
    </message>
    <message id="createCampaign">
        <source>Create campaign</source>
        <translation>Créer une campagne</translation>
    </message>
    <message id="createdOn">
        <source>Created on %1</source>
        <extracomment>%1: formatted date</extracomment>
        <translation>Créé le %1</translation>
    </message>
    <message id="critico">
        <source>CRITICAL!</source>
        <translation>CRITIQUE !</translation>
    </message>
    <message id="currentHitPoints">
        <source>Current HP</source>
        <translation>PV actuels</translation>
    </message>
    <message id="currentHitPointsShort">
        <source>HP</source>
        <translation>PV</translation>
    </message>
    <message id="customMonsterRemoveFailed">
        <source>Could not remove the enemy: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Impossible de retirer l’ennemi : %1</translation>
    </message>
    <message id="customMonsterSaveFailed">
        <source>Could not save the enemy: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Impossible d’enregistrer l’ennemi : %1</translation>
    </message>
    <message id="customRoll">
        <source>Custom roll</source>
        <translation>Jet personnalisé</translation>
    </message>
    <message id="customValue">
        <source>Custom...</source>
        <translation>Personnalisé...</translation>
    </message>
    <message id="damage">
        <source>Damage</source>
        <translation>Dégâts</translation>
    </message>
    <message id="damageCharacter">
        <source>Damage %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Blesser %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="deleteCampaignConfirmMessage">
        <source>Linked characters, sessions, and encounters will also be deleted.</source>
        <translation>Les personnages, sessions et rencontres associés seront également supprimés.</translation>
    </message>
    <message id="deleteCampaignConfirmTitle">
        <source>Delete this campaign?</source>
        <translation>Supprimer cette campagne ?</translation>
    </message>
    <message id="deleteCharacter">
        <source>Delete character</source>
        <translation>Supprimer le personnage</translation>
    </message>
    <message id="deleteCharacterConfirm">
        <source>Delete %1?</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message id="deleteCombat">
        <source>Delete combat</source>
        <translation>Supprimer le combat</translation>
    </message>
    <message id="deleteSession">
        <source>Delete session</source>
        <translation>Supprimer la session</translation>
    </message>
    <message id="developerLabel">
        <source>Developer</source>
        <translation>Développeur</translation>
    </message>
    <message id="dexModifierRequired">
        <source>DEX modifier *</source>
        <translation>Modificateur de DEX *</translation>
    </message>
    <message id="dice">
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message id="diceD20">
        <source>d20 die</source>
        <translation>Dé d20</translation>
    </message>
    <message id="diceToolsDescription">
        <source>d4, d6, d8, d10, d12, d20, d100, and custom rolls</source>
        <translation>d4, d6, d8, d10, d12, d20, d100 et jets personnalisés</translation>
    </message>
    <message id="difficultyEncounterXp">
        <source>Encounter XP: %1</source>
        <extracomment>%1: experience points of the encounter&apos;s monsters (integer)</extracomment>
        <translation>PX de la rencontre : %1</translation>
    </message>
    <message id="difficultyPartyBudget">
        <source>Party budget: Low %1 · Moderate %2 · High %3</source>
        <extracomment>%1: the party&apos;s XP budget for a Low difficulty (integer); %2: the party&apos;s XP budget for a Moderate difficulty (integer); %3: the party&apos;s XP budget for a High difficulty (integer)</extracomment>
        <translation>Budget du groupe : Faible %1 · Modérée %2 · Élevée %3</translation>
    </message>
    <message id="difficultyCompact">
        <source>XP %1 · budget %2/%3/%4</source>
        <extracomment>%1: experience points of the encounter&apos;s monsters (integer); %2: the party&apos;s XP budget for a Low difficulty (integer); %3: the party&apos;s XP budget for a Moderate difficulty (integer); %4: the party&apos;s XP budget for a High difficulty (integer)</extracomment>
        <translation>PX %1 · budget %2/%3/%4</translation>
    </message>
    <message id="difficultyNeedsParty">
        <source>The XP budget needs party members.</source>
        <translation>Le budget de PX nécessite des membres du groupe.</translation>
    </message>
    <message id="difficultyUnknownMonsters">
        <source>Left out (CR unknown): %1</source>
        <extracomment>%1: number of monsters in the list (integer)</extracomment>
        <translation>Non comptés (FP inconnu) : %1</translation>
    </message>
    <message id="difficultyBelowLow">
        <source>Below Low</source>
        <translation>Sous Faible</translation>
    </message>
    <message id="difficultyLow">
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message id="difficultyModerate">
        <source>Moderate</source>
        <translation>Modérée</translation>
    </message>
    <message id="difficultyHigh">
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message id="difficultyBeyondHigh">
        <source>Beyond High</source>
        <translation>Au-delà d’Élevée</translation>
    </message>
    <message id="difficultySource">
        <source>XP budget per character: System Reference Document 5.2.1 by Wizards of the Coast LLC, CC BY 4.0</source>
        <translation>Budget de PX par personnage : System Reference Document 5.2.1 de Wizards of the Coast LLC, CC BY 4.0</translation>
    </message>
    <message id="dmOptional">
        <source>Dungeon Master (optional)</source>
        <translation>Maître du jeu (facultatif)</translation>
    </message>
    <message id="draconic">
        <source>Draconic</source>
        <translation>Draconique</translation>
    </message>
    <message id="drawingDungeon">
        <source>Drawing the dungeon and preparing encounters...</source>
        <translation>Dessin du donjon et préparation des rencontres...</translation>
    </message>
    <message id="dungeon">
        <source>Dungeon</source>
        <translation>Donjon</translation>
    </message>
    <message id="dungeonDescription">
        <source>Free procedural dungeon map with rooms, treasure, and hazards</source>
        <translation>Carte de donjon procédurale gratuite avec salles, trésors et dangers</translation>
    </message>
    <message id="dungeonDetailsTitle">
        <source>Dungeon map details</source>
        <translation>Détails de la carte du donjon</translation>
    </message>
    <message id="dungeonGenerationHelp">
        <source>Each map connects rooms with corridors and adds encounters, traps, and treasure.</source>
        <translation>Chaque carte relie les salles par des couloirs et ajoute rencontres, pièges et trésors.</translation>
    </message>
    <message id="dungeonGridScale">
        <source>Grid: 1 square = 3 m</source>
        <translation>Grille : 1 case = 3 m</translation>
    </message>
    <message id="dungeonIllustration">
        <source>Dungeon illustration</source>
        <translation>Illustration du donjon</translation>
    </message>
    <message id="dungeonMasterName">
        <source>DM: %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>MJ : %1</translation>
    </message>
    <message id="dungeonSaved">
        <source>Dungeon saved to: %1</source>
        <extracomment>%1: file path</extracomment>
        <translation>Donjon enregistré dans : %1</translation>
    </message>
    <message id="dungeonSaveFailed">
        <source>Could not save the dungeon: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Impossible d’enregistrer le donjon : %1</translation>
    </message>
    <message id="dungeonSize">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="dwarvish">
        <source>Dwarvish</source>
        <translation>Nain</translation>
    </message>
    <message id="editCampaign">
        <source>Edit campaign</source>
        <translation>Modifier la campagne</translation>
    </message>
    <message id="editCharacter">
        <source>Edit character</source>
        <translation>Modifier le personnage</translation>
    </message>
    <message id="elvish">
        <source>Elvish</source>
        <translation>Elfique</translation>
    </message>
    <message id="emptyCampaignDescription">
        <source>Create a campaign to manage characters, sessions, and encounters.</source>
        <translation>Créez une campagne pour gérer personnages, sessions et rencontres.</translation>
    </message>
    <message id="encounter">
        <source>Encounter</source>
        <translation>Rencontre</translation>
    </message>
    <message id="encounterDescription">
        <source>Ideas for combat and adventures</source>
        <translation>Idées de combats et d’aventures</translation>
    </message>
    <message id="encounterDetailsTitle">
        <source>Encounter details</source>
        <translation>Détails de la rencontre</translation>
    </message>
    <message id="encounterIllustration">
        <source>Encounter illustration</source>
        <translation>Illustration de la rencontre</translation>
    </message>
    <message id="encounterLoading">
        <source>Creating the encounter...</source>
        <translation>Création de la rencontre...</translation>
    </message>
    <message id="encounterName">
        <source>Encounter name</source>
        <translation>Nom de la rencontre</translation>
    </message>
    <message id="encounters">
        <source>Encounters</source>
        <translation>Rencontres</translation>
    </message>
    <message id="encountersTab">
        <source>Encounters</source>
        <translation>Rencontres</translation>
    </message>
    <message id="encountersTabCompact">
        <source>Fight</source>
        <translation>Combat</translation>
    </message>
    <message id="encounterSummary">
        <source>Round %1 • %2 combatants • %3 defeated</source>
        <extracomment>%1: round number (integer); %2: number of combatants (integer); %3: number of defeated combatants (integer)</extracomment>
        <translation>Round %1 • %2 combattants • %3 vaincus</translation>
    </message>
    <message id="enemy">
        <source>Enemy</source>
        <translation>Ennemi</translation>
    </message>
    <message id="enemyNameRequired">
        <source>Enter the enemy&apos;s name.</source>
        <translation>Saisissez le nom de l’ennemi.</translation>
    </message>
    <message id="environmentHint">
        <source>e.g. forest, underground ruin</source>
        <translation>ex. : forêt, ruine souterraine</translation>
    </message>
    <message id="environmentLabel">
        <source>Environment/location</source>
        <translation>Environnement/lieu</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Erreur : %1</translation>
    </message>
    <message id="exportCharacterPdf">
        <source>Export character sheet PDF</source>
        <translation>Exporter la fiche de personnage en PDF</translation>
    </message>
    <message id="exportSummaryDescription">
        <source>Copy a campaign summary to the clipboard.</source>
        <translation>Copiez un résumé de la campagne dans le presse-papiers.</translation>
    </message>
    <message id="exportSummaryTitle">
        <source>Export summary?</source>
        <translation>Exporter le résumé ?</translation>
    </message>
    <message id="fantasyName">
        <source>Fantasy name</source>
        <translation>Nom fantastique</translation>
    </message>
    <message id="fantasyNameDescription">
        <source>Names for heroes, peoples, and creatures</source>
        <translation>Noms de héros, de peuples et de créatures</translation>
    </message>
    <message id="fullParty">
        <source>Full party</source>
        <translation>Groupe complet</translation>
    </message>
    <message id="generate">
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message id="generateDetailedDungeonMap">
        <source>Detailed dungeon map</source>
        <translation>Carte de donjon détaillée</translation>
    </message>
    <message id="generateDetailedDungeonMapDescription">
        <source>Richly detailed isometric fantasy map</source>
        <translation>Carte fantastique isométrique richement détaillée</translation>
    </message>
    <message id="generateDungeon">
        <source>Generate dungeon</source>
        <translation>Générer un donjon</translation>
    </message>
    <message id="generateEncounter">
        <source>Generate encounter</source>
        <translation>Générer une rencontre</translation>
    </message>
    <message id="generateFantasyName">
        <source>Generate fantasy name</source>
        <translation>Générer un nom fantastique</translation>
    </message>
    <message id="generateImage">
        <source>Generate PNG</source>
        <translation>Générer un PNG</translation>
    </message>
    <message id="generateMagicItem">
        <source>Generate magic item</source>
        <translation>Générer un objet magique</translation>
    </message>
    <message id="generateNpc">
        <source>Generate NPC</source>
        <translation>Générer un PNJ</translation>
    </message>
    <message id="gnomish">
        <source>Gnomish</source>
        <translation>Gnome</translation>
    </message>
    <message id="goliathCulture">
        <source>Goliath</source>
        <translation>Goliath</translation>
    </message>
    <message id="grantInspiration">
        <source>Grant inspiration</source>
        <translation>Accorder l’inspiration</translation>
    </message>
    <message id="halflingCulture">
        <source>Halfling</source>
        <translation>Halfelin</translation>
    </message>
    <message id="heal">
        <source>Heal</source>
        <translation>Soigner</translation>
    </message>
    <message id="healCharacter">
        <source>Heal %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Soigner %1</translation>
    </message>
    <message id="healthyParty">
        <source>%1/%2 healthy</source>
        <extracomment>%1: player characters above 0 hit points (integer); %2: number of player characters (integer)</extracomment>
        <translation>%1/%2 en forme</translation>
    </message>
    <message id="hideFromPlayerList">
        <source>Hide from player character list</source>
        <translation>Masquer dans la liste des personnages joueurs</translation>
    </message>
    <message id="hpRequired">
        <source>Hit points *</source>
        <translation>Points de vie *</translation>
    </message>
    <message id="humanCulture">
        <source>Human</source>
        <translation>Humain</translation>
    </message>
    <message id="iceTheme">
        <source>Ice</source>
        <translation>Glace</translation>
    </message>
    <message id="imageDisplayFailed">
        <source>The generated image could not be displayed.</source>
        <translation>Impossible d’afficher l’image générée.</translation>
    </message>
    <message id="imageSaved">
        <source>Image saved to: %1</source>
        <extracomment>%1: file path</extracomment>
        <translation>Image enregistrée dans : %1</translation>
    </message>
    <message id="imageSaveFailed">
        <source>Could not save the image: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Impossible d’enregistrer l’image : %1</translation>
    </message>
    <message id="inflict">
        <source>Apply</source>
        <translation>Infliger</translation>
    </message>
    <message id="info">
        <source>Info</source>
        <translation>Infos</translation>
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
        <translation>Saisissez un entier entre %1 et %2.</translation>
    </message>
    <message id="languageSystem">
        <source>Device language</source>
        <translation>Langue de l’appareil</translation>
    </message>
    <message id="largeDungeon">
        <source>Large · 16 rooms</source>
        <translation>Grande · 16 salles</translation>
    </message>
    <message id="level">
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message id="levelShort">
        <source>Lvl.</source>
        <translation>Niv.</translation>
    </message>
    <message id="loot">
        <source>Loot</source>
        <translation>Butin</translation>
    </message>
    <message id="lootExample">
        <source>Coins, items, equipment</source>
        <translation>Pièces, objets, équipement</translation>
    </message>
    <message id="magicItem">
        <source>Magic item</source>
        <translation>Objet magique</translation>
    </message>
    <message id="magicItemDescription">
        <source>Weapons, armor, and legendary items</source>
        <translation>Armes, armures et objets légendaires</translation>
    </message>
    <message id="magicItemDetailsTitle">
        <source>Magic item details</source>
        <translation>Détails de l’objet magique</translation>
    </message>
    <message id="magicItemIllustration">
        <source>Magic item concept art</source>
        <translation>Concept art de l’objet magique</translation>
    </message>
    <message id="magicItemLoading">
        <source>Creating the magic item...</source>
        <translation>Création de l’objet magique...</translation>
    </message>
    <message id="magicItemTypeHint">
        <source>Type (e.g. light weapon)</source>
        <translation>Type (ex. : arme légère)</translation>
    </message>
    <message id="manageCustomMonster">
        <source>Manage custom enemy</source>
        <translation>Gérer l’ennemi personnalisé</translation>
    </message>
    <message id="markAsCharacter">
        <source>Mark as character</source>
        <translation>Marquer comme personnage</translation>
    </message>
    <message id="markAsNpc">
        <source>Mark as NPC</source>
        <translation>Marquer comme PNJ</translation>
    </message>
    <message id="maxHitPoints">
        <source>Maximum hit points</source>
        <translation>Points de vie maximum</translation>
    </message>
    <message id="mediumDungeon">
        <source>Medium · 10 rooms</source>
        <translation>Moyenne · 10 salles</translation>
    </message>
    <message id="nameRequired">
        <source>Name *</source>
        <translation>Nom *</translation>
    </message>
    <message id="nameStyle">
        <source>Name style</source>
        <translation>Style de nom</translation>
    </message>
    <message id="natureTheme">
        <source>Nature</source>
        <translation>Nature</translation>
    </message>
    <message id="newCampaign">
        <source>New campaign</source>
        <translation>Nouvelle campagne</translation>
    </message>
    <message id="newCharacter">
        <source>New character</source>
        <translation>Nouveau personnage</translation>
    </message>
    <message id="newEncounter">
        <source>New encounter</source>
        <translation>Nouvelle rencontre</translation>
    </message>
    <message id="newSession">
        <source>New session</source>
        <translation>Nouvelle session</translation>
    </message>
    <message id="nextTurn">
        <source>Next turn</source>
        <translation>Tour suivant</translation>
    </message>
    <message id="noCampaigns">
        <source>No campaigns</source>
        <translation>Aucune campagne</translation>
    </message>
    <message id="noCharacters">
        <source>No characters</source>
        <translation>Aucun personnage</translation>
    </message>
    <message id="noCharactersInCampaign">
        <source>No characters in this campaign.</source>
        <translation>Aucun personnage dans cette campagne.</translation>
    </message>
    <message id="noEncounters">
        <source>No encounters</source>
        <translation>Aucune rencontre</translation>
    </message>
    <message id="noEncountersDescription">
        <source>Create an encounter by adding characters and monsters from the library.</source>
        <translation>Créez une rencontre en ajoutant des personnages et des monstres de la bibliothèque.</translation>
    </message>
    <message id="noMonstersFound">
        <source>No enemies found.</source>
        <translation>Aucun ennemi trouvé.</translation>
    </message>
    <message id="noPlayerCharacters">
        <source>No player characters.</source>
        <translation>Aucun personnage joueur.</translation>
    </message>
    <message id="noSessions">
        <source>No sessions</source>
        <translation>Aucune session</translation>
    </message>
    <message id="noSessionsDescription">
        <source>Record summaries, notes, and treasure from each session.</source>
        <translation>Consignez les résumés, notes et trésors de chaque session.</translation>
    </message>
    <message id="notes">
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message id="npc">
        <source>NPC</source>
        <translation>PNJ</translation>
    </message>
    <message id="npcDescription">
        <source>Non-player characters</source>
        <translation>Personnages non joueurs</translation>
    </message>
    <message id="npcDetailsTitle">
        <source>NPC details</source>
        <translation>Détails du PNJ</translation>
    </message>
    <message id="npcLoading">
        <source>Creating the NPC...</source>
        <translation>Création du PNJ...</translation>
    </message>
    <message id="npcMonster">
        <source>NPC / Monster</source>
        <translation>PNJ / Monstre</translation>
    </message>
    <message id="npcPortrait">
        <source>NPC portrait</source>
        <translation>Portrait du PNJ</translation>
    </message>
    <message id="oracleImageAccount">
        <source>Image access</source>
        <translation>Accès aux images</translation>
    </message>
    <message id="oracleImageAuthRequired">
        <source>No sign-up is needed. Guest access will be created automatically the first time you generate an image.</source>
        <translation>Aucune inscription n’est nécessaire. Un accès invité sera créé automatiquement la première fois que vous générerez une image.</translation>
    </message>
    <message id="oracleImageBackendMissing">
        <source>Image backend is not configured. Set ORACLE_IMAGE_API_URL when launching the app.</source>
        <translation>Le serveur d’images n’est pas configuré. Définissez ORACLE_IMAGE_API_URL au lancement de l’application.</translation>
    </message>
    <message id="oracleImageBackendReady">
        <source>Image backend configured.</source>
        <translation>Serveur d’images configuré.</translation>
    </message>
    <message id="oracleImageDeleteAccount">
        <source>Delete account and data</source>
        <translation>Supprimer le compte et les données</translation>
    </message>
    <message id="oracleImageDeleteAccountConfirmMessage">
        <source>Your image account, the generated images, and the related cloud data will be deleted. Campaigns stored on this device will remain.</source>
        <translation>Votre compte d’images, les images générées et les données cloud associées seront supprimés. Les campagnes enregistrées sur cet appareil seront conservées.</translation>
    </message>
    <message id="oracleImageDeleteAccountConfirmTitle">
        <source>Delete this account?</source>
        <translation>Supprimer ce compte ?</translation>
    </message>
    <message id="oracleImageDeleteAccountSuccess">
        <source>Account and cloud data deleted.</source>
        <translation>Compte et données cloud supprimés.</translation>
    </message>
    <message id="oracleImageEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="oracleImageEmailRequired">
        <source>Enter an email address.</source>
        <translation>Saisissez une adresse e-mail.</translation>
    </message>
    <message id="oracleImageEmailVerified">
        <source>Email verified.</source>
        <translation>Adresse e-mail vérifiée.</translation>
    </message>
    <message id="oracleImageFirebaseMissing">
        <source>Firebase is not configured. Set FIREBASE_API_KEY when launching the app.</source>
        <translation>Firebase n’est pas configuré. Définissez FIREBASE_API_KEY au lancement de l’application.</translation>
    </message>
    <message id="oracleImageForgotPassword">
        <source>Forgot password</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message id="oracleImageGalleryDelete">
        <source>Delete image</source>
        <translation>Supprimer l’image</translation>
    </message>
    <message id="oracleImageGalleryDeleted">
        <source>Image deleted from the gallery.</source>
        <translation>Image supprimée de la galerie.</translation>
    </message>
    <message id="oracleImageGalleryDeletePrompt">
        <source>Delete this image from the gallery?</source>
        <translation>Supprimer cette image de la galerie ?</translation>
    </message>
    <message id="oracleImageGalleryEmpty">
        <source>There are no generated images for this campaign yet.</source>
        <translation>Il n’y a pas encore d’images générées pour cette campagne.</translation>
    </message>
    <message id="oracleImageGallerySyncInfo">
        <source>Images are stored by campaign and synced across devices when you use a verified account.</source>
        <translation>Les images sont enregistrées par campagne et synchronisées entre vos appareils lorsque vous utilisez un compte vérifié.</translation>
    </message>
    <message id="oracleImageGalleryTitle">
        <source>Image gallery</source>
        <translation>Galerie d’images</translation>
    </message>
    <message id="oracleImageGuestActive">
        <source>Guest access is active. No sign-up is required.</source>
        <translation>L’accès invité est actif. Aucune inscription n’est requise.</translation>
    </message>
    <message id="oracleImagePasswordHint">
        <source>At least 6 characters.</source>
        <translation>Au moins 6 caractères.</translation>
    </message>
    <message id="oracleImagePasswordResetPrompt">
        <source>Enter the email linked to your account to receive a password reset link.</source>
        <translation>Saisissez l’adresse e-mail associée à votre compte pour recevoir un lien de réinitialisation du mot de passe.</translation>
    </message>
    <message id="oracleImagePasswordResetSent">
        <source>Password reset email sent.</source>
        <translation>E-mail de réinitialisation du mot de passe envoyé.</translation>
    </message>
    <message id="oracleImageRefreshVerification">
        <source>Refresh verification status</source>
        <translation>Actualiser l’état de vérification</translation>
    </message>
    <message id="oracleImageRegenerate">
        <source>Regenerate image</source>
        <translation>Régénérer l’image</translation>
    </message>
    <message id="oracleImageRegenerating">
        <source>Regenerating image...</source>
        <translation>Régénération de l’image...</translation>
    </message>
    <message id="oracleImageResetZoom">
        <source>Reset zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message id="oracleImageSendPasswordReset">
        <source>Send reset link</source>
        <translation>Envoyer le lien de réinitialisation</translation>
    </message>
    <message id="oracleImageSendVerification">
        <source>Send verification email</source>
        <translation>Envoyer l’e-mail de vérification</translation>
    </message>
    <message id="oracleImageVerificationEmailFailed">
        <source>Account created, but the verification email could not be sent: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Compte créé, mais l’e-mail de vérification n’a pas pu être envoyé : %1</translation>
    </message>
    <message id="oracleImageVerificationSent">
        <source>Verification email sent.</source>
        <translation>E-mail de vérification envoyé.</translation>
    </message>
    <message id="oracleImageZoomIn">
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message id="oracleImageZoomOut">
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message id="oracleModelLicenseDescription">
        <source>The Stable Diffusion model is subject to the CreativeML OpenRAIL-M terms and use restrictions.</source>
        <translation>Le modèle Stable Diffusion est soumis aux conditions et restrictions d’utilisation de la licence CreativeML OpenRAIL-M.</translation>
    </message>
    <message id="oracleModelLicenseLink">
        <source>Read the CreativeML OpenRAIL-M license</source>
        <translation>Lire la licence CreativeML OpenRAIL-M</translation>
    </message>
    <message id="oracleModelLicenseOpenFailed">
        <source>Could not open the license page.</source>
        <translation>Impossible d’ouvrir la page de la licence.</translation>
    </message>
    <message id="oracleSettingsDescription">
        <source>Dungeons, names, and text work offline. On compatible Android devices, realistic illustrations use a model downloaded once to the device; other phones can use the fallback.</source>
        <translation>Les donjons, les noms et les textes fonctionnent hors ligne. Sur les appareils Android compatibles, les illustrations réalistes utilisent un modèle téléchargé une seule fois sur l’appareil ; les autres téléphones peuvent utiliser la solution de secours.</translation>
    </message>
    <message id="oracleTab">
        <source>Oracle</source>
        <translation>Oracle</translation>
    </message>
    <message id="oracolo">
        <source>THE ORACLE</source>
        <translation>L’ORACLE</translation>
    </message>
    <message id="oracoloTitle">
        <source>THE ORACLE</source>
        <translation>Outils de l&apos;Oracle</translation>
    </message>
    <message id="oracleTextProvider">
        <source>Text provider</source>
        <translation>Fournisseur de texte</translation>
    </message>
    <message id="oracleProviderOffline">
        <source>Offline (on this device)</source>
        <translation>Hors ligne (sur cet appareil)</translation>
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
        <translation>Clé d’API</translation>
    </message>
    <message id="oracleApiKeyHint">
        <source>Stored in the system keyring. Leave it empty to remove the key.</source>
        <translation>Enregistrée dans le trousseau du système. Laissez vide pour supprimer la clé.</translation>
    </message>
    <message id="oracleApiKeySave">
        <source>Save key</source>
        <translation>Enregistrer la clé</translation>
    </message>
    <message id="oracleApiKeySaved">
        <source>API key saved.</source>
        <translation>Clé d’API enregistrée.</translation>
    </message>
    <message id="oracleApiKeyRemoved">
        <source>API key removed.</source>
        <translation>Clé d’API supprimée.</translation>
    </message>
    <message id="oracleApiKeySaveFailed">
        <source>Could not store the API key in the system keyring.</source>
        <translation>Impossible d’enregistrer la clé d’API dans le trousseau du système.</translation>
    </message>
    <message id="orcish">
        <source>Orcish</source>
        <translation>Orque</translation>
    </message>
    <message id="partyHp">
        <source>Party HP</source>
        <translation>PV du groupe</translation>
    </message>
    <message id="passivePerceptionShort">
        <source>Perception</source>
        <translation>Perception</translation>
    </message>
    <message id="passiveScoreShort">
        <source>Passive DC (1st turn)</source>
        <translation>DD passif (1er tour)</translation>
    </message>
    <message id="pdfCancelled">
        <source>PDF export cancelled.</source>
        <translation>Export PDF annulé.</translation>
    </message>
    <message id="pdfExportFailed">
        <source>Could not export the PDF sheet: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Impossible d’exporter la fiche PDF : %1</translation>
    </message>
    <message id="pdfReady">
        <source>PDF sheet ready to save or print.</source>
        <translation>Fiche PDF prête à être enregistrée ou imprimée.</translation>
    </message>
    <message id="points">
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message id="proficiencyRule">
        <source>Proficiency: +2 at level 1, increasing by 1 every 4 levels. Attack bonus = ability modifier + PB (if proficient).</source>
        <translation>Maîtrise : +2 au niveau 1, augmente de 1 tous les 4 niveaux. Bonus d’attaque = modificateur de caractéristique + BM (en cas de maîtrise).</translation>
    </message>
    <message id="proficiencyShort">
        <source>PB</source>
        <translation>BM</translation>
    </message>
    <message id="quickReferences">
        <source>Quick 5e references</source>
        <translation>Références rapides 5e</translation>
    </message>
    <message id="race">
        <source>Species</source>
        <translation>Espèce</translation>
    </message>
    <message id="randomCulture">
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Nom aléatoire</translation>
    </message>
    <message id="rarityHint">
        <source>Rarity (e.g. rare)</source>
        <translation>Rareté (ex. : rare)</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message id="removeFromBestiary">
        <source>Remove from bestiary</source>
        <translation>Retirer du bestiaire</translation>
    </message>
    <message id="removeInspiration">
        <source>Remove inspiration</source>
        <translation>Retirer l’inspiration</translation>
    </message>
    <message id="removeMonsterConfirmMessage">
        <source>%1 will be removed from your personal bestiary.</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>%1 sera retiré du bestiaire personnel.</translation>
    </message>
    <message id="removeMonsterConfirmTitle">
        <source>Remove this enemy?</source>
        <translation>Retirer cet ennemi ?</translation>
    </message>
    <message id="result">
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message id="rollAction">
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message id="rollDice">
        <source>Roll dice</source>
        <translation>Lancer les dés</translation>
    </message>
    <message id="rollExample">
        <source>e.g. 2d6+3</source>
        <translation>ex. : 2d6+3</translation>
    </message>
    <message id="rollInitiative">
        <source>Roll initiative</source>
        <translation>Lancer l’initiative</translation>
    </message>
    <message id="roundNumber">
        <source>Round %1</source>
        <extracomment>%1: round number (integer)</extracomment>
        <translation>Round %1</translation>
    </message>
    <message id="ruleset">
        <source>Ruleset</source>
        <translation>Règles</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="saveDungeon">
        <source>Save dungeon</source>
        <translation>Enregistrer le donjon</translation>
    </message>
    <message id="saveImage">
        <source>Save image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message id="saveSession">
        <source>Save session</source>
        <translation>Enregistrer la session</translation>
    </message>
    <message id="searchMonster">
        <source>Search by name, type, or CR</source>
        <translation>Rechercher par nom, type ou FP</translation>
    </message>
    <message id="selectCombatants">
        <source>Select at least one combatant</source>
        <translation>Sélectionnez au moins un combattant</translation>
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
        <translation>Notes de session</translation>
    </message>
    <message id="sessionNotesExample">
        <source>Events, dialogue, subplots, cliffhangers...</source>
        <translation>Événements, dialogues, intrigues secondaires, cliffhangers...</translation>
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
        <translation>Résumé</translation>
    </message>
    <message id="sessionTitle">
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message id="sessionTitleExample">
        <source>e.g. The buried temple</source>
        <translation>ex. : Le temple enseveli</translation>
    </message>
    <message id="settingLabel">
        <source>Setting</source>
        <translation>Décor</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="sizeOptional">
        <source>Size (optional)</source>
        <translation>Taille (facultatif)</translation>
    </message>
    <message id="smallDungeon">
        <source>Small · 6 rooms</source>
        <translation>Petite · 6 salles</translation>
    </message>
    <message id="speedFeet">
        <source>Speed (feet)</source>
        <translation>Vitesse (pieds)</translation>
    </message>
    <message id="startCombat">
        <source>Start combat</source>
        <translation>Commencer le combat</translation>
    </message>
    <message id="subclassOptional">
        <source>Subclass (optional)</source>
        <translation>Sous-classe (facultatif)</translation>
    </message>
    <message id="summaryCopied">
        <source>Summary copied</source>
        <translation>Résumé copié</translation>
    </message>
    <message id="testRoll">
        <source>Ability checks</source>
        <translation>Tests de caractéristique</translation>
    </message>
    <message id="themeOptional">
        <source>Theme (optional)</source>
        <translation>Thème (facultatif)</translation>
    </message>
    <message id="tieflingCulture">
        <source>Tiefling</source>
        <translation>Tieffelin</translation>
    </message>
    <message id="tools">
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message id="turnOf">
        <source>%1&apos;s turn</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Tour de %1</translation>
    </message>
    <message id="typeOptional">
        <source>Type (optional)</source>
        <translation>Type (facultatif)</translation>
    </message>
    <message id="undeadTheme">
        <source>Undead</source>
        <translation>Morts-vivants</translation>
    </message>
    <message id="untitled">
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message id="volcanicTheme">
        <source>Volcanic</source>
        <translation>Volcanique</translation>
    </message>
    <message id="shortcuts_toolTip">
        <source>%1 (%2)</source>
        <extracomment>%1: what a button does (its label); %2: keyboard shortcut as the platform writes it, e.g. Ctrl+N</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message id="shortcuts_title">
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message id="shortcuts_groupGeneral">
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message id="shortcuts_groupCampaign">
        <source>Campaign</source>
        <translation>Campagne</translation>
    </message>
    <message id="shortcuts_groupTracker">
        <source>Combat tracker</source>
        <translation>Suivi du combat</translation>
    </message>
    <message id="shortcuts_groupPlayerView">
        <source>Player view</source>
        <translation>Vue des joueurs</translation>
    </message>
    <message id="shortcuts_newItem">
        <source>New campaign, or new item on the current tab</source>
        <translation>Nouvelle campagne ou nouvel élément dans l’onglet actuel</translation>
    </message>
    <message id="shortcuts_search">
        <source>Go to the search field</source>
        <translation>Aller au champ de recherche</translation>
    </message>
    <message id="shortcuts_diceRoller">
        <source>Open the dice roller</source>
        <translation>Ouvrir le lancer de dés</translation>
    </message>
    <message id="shortcuts_save">
        <source>Save the open editor</source>
        <translation>Enregistrer l’éditeur ouvert</translation>
    </message>
    <message id="shortcuts_back">
        <source>Go back</source>
        <translation>Revenir en arrière</translation>
    </message>
    <message id="shortcuts_showSheet">
        <source>Show this list of shortcuts</source>
        <translation>Afficher cette liste de raccourcis</translation>
    </message>
    <message id="shortcuts_nextTurn">
        <source>Next turn</source>
        <translation>Tour suivant</translation>
    </message>
    <message id="shortcuts_damage">
        <source>Damage the current combatant</source>
        <translation>Infliger des dégâts au combattant actuel</translation>
    </message>
    <message id="shortcuts_heal">
        <source>Heal the current combatant</source>
        <translation>Soigner le combattant actuel</translation>
    </message>
    <message id="shortcuts_rollInitiative">
        <source>Roll initiative</source>
        <translation>Lancer l’initiative</translation>
    </message>
    <message id="shortcuts_conditions">
        <source>Edit the current combatant&apos;s conditions</source>
        <translation>Modifier les états du combattant actuel</translation>
    </message>
    <message id="shortcuts_undo">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="shortcuts_redo">
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message id="shortcuts_openPlayerView">
        <source>Open the player view</source>
        <translation>Ouvrir la vue des joueurs</translation>
    </message>
    <message id="shortcuts_fullScreen">
        <source>Full screen on or off</source>
        <translation>Activer ou quitter le plein écran</translation>
    </message>
    <message id="shortcuts_leaveFullScreen">
        <source>Leave full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message id="discardChangesTitle">
        <source>Discard changes?</source>
        <translation>Abandonner les modifications ?</translation>
    </message>
    <message id="discardChangesMessage">
        <source>The changes you made here will be lost.</source>
        <translation>Les modifications effectuées ici seront perdues.</translation>
    </message>
    <message id="discardChanges">
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message id="keepEditing">
        <source>Keep editing</source>
        <translation>Continuer à modifier</translation>
    </message>
    <message id="playerViewTitle">
        <source>Player view</source>
        <translation>Vue des joueurs</translation>
    </message>
    <message id="playerViewWindowTitle">
        <source>Player view: %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Vue des joueurs : %1</translation>
    </message>
    <message id="playerViewOpen">
        <source>Open player view</source>
        <translation>Ouvrir la vue des joueurs</translation>
    </message>
    <message id="playerViewClose">
        <source>Close player view</source>
        <translation>Fermer la vue des joueurs</translation>
    </message>
    <message id="playerViewVisibility">
        <source>Show and hide combatants</source>
        <translation>Afficher et masquer les combattants</translation>
    </message>
    <message id="playerViewVisibilityHint">
        <source>The player view shows only the combatants switched on here. Monsters that join the fight later stay hidden until you reveal them.</source>
        <translation>La vue des joueurs n’affiche que les combattants activés ici. Les monstres qui rejoignent le combat plus tard restent masqués jusqu’à ce que vous les révéliez.</translation>
    </message>
    <message id="playerViewDone">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="playerViewUnhurt">
        <source>Unhurt</source>
        <translation>Indemne</translation>
    </message>
    <message id="playerViewWounded">
        <source>Wounded</source>
        <translation>Blessé</translation>
    </message>
    <message id="playerViewBloodied">
        <source>Bloodied</source>
        <translation>En sang</translation>
    </message>
    <message id="playerViewDown">
        <source>Down</source>
        <translation>À terre</translation>
    </message>
    <message id="backupMenu">
        <source>Backup and restore</source>
        <translation>Sauvegarde et restauration</translation>
    </message>
    <message id="backupAction">
        <source>Back up...</source>
        <translation>Sauvegarder...</translation>
    </message>
    <message id="restoreAction">
        <source>Restore...</source>
        <translation>Restaurer...</translation>
    </message>
    <message id="backupDialogTitle">
        <source>Back up game data</source>
        <translation>Sauvegarder les données de jeu</translation>
    </message>
    <message id="backupDialogDescription">
        <source>Saves campaigns, characters, sessions, encounters, custom monsters and the Oracle galleries to one file.</source>
        <translation>Enregistre les campagnes, personnages, sessions, rencontres, monstres personnalisés et les galeries de l’Oracle dans un seul fichier.</translation>
    </message>
    <message id="backupIncludeImages">
        <source>Include the Oracle images (larger file)</source>
        <translation>Inclure les images de l’Oracle (fichier plus volumineux)</translation>
    </message>
    <message id="backupChooseFile">
        <source>Choose file</source>
        <translation>Choisir le fichier</translation>
    </message>
    <message id="backupFileFilter">
        <source>Questory backup</source>
        <translation>Sauvegarde Questory</translation>
    </message>
    <message id="backupSaved">
        <source>Backup saved.</source>
        <translation>Sauvegarde enregistrée.</translation>
    </message>
    <message id="restoreDialogTitle">
        <source>Restore a backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message id="restoreSummary">
        <source>Backup of %1. Records: %2, images: %3.</source>
        <extracomment>%1: formatted date; %2: number of records (integer); %3: number of images (integer)</extracomment>
        <translation>Sauvegarde du %1. Éléments : %2, images : %3.</translation>
    </message>
    <message id="restoreDescription">
        <source>Merge keeps the data on this device and adds what only the backup has. Replace puts the backup in place of all current data.</source>
        <translation>Fusionner garde les données de cet appareil et ajoute ce que seule la sauvegarde contient. Remplacer met la sauvegarde à la place de toutes les données actuelles.</translation>
    </message>
    <message id="restoreMerge">
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message id="restoreReplace">
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message id="restoreConfirmTitle">
        <source>Replace all data?</source>
        <translation>Remplacer toutes les données ?</translation>
    </message>
    <message id="restoreConfirmMessage">
        <source>All game data on this device will be replaced by the backup. The current data is first saved in the backups folder of the data folder.</source>
        <translation>Toutes les données de jeu de cet appareil seront remplacées par la sauvegarde. Les données actuelles sont d’abord enregistrées dans le dossier backups du dossier de données.</translation>
    </message>
    <message id="restoreConfirmButton">
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored. The previous data was saved in the backups folder.</source>
        <translation>Sauvegarde restaurée. Les données précédentes ont été enregistrées dans le dossier backups.</translation>
    </message>
    <message id="backupMerged">
        <source>Backup merged. Records added: %1, taken from the backup: %2.</source>
        <extracomment>%1: number of records added (integer); %2: number of records replaced (integer)</extracomment>
        <translation>Sauvegarde fusionnée. Éléments ajoutés : %1, repris de la sauvegarde : %2.</translation>
    </message>
    <message id="backupConflictDescription">
        <source>These items differ between this device and the backup. Choose which version to keep for each.</source>
        <translation>Ces éléments diffèrent entre cet appareil et la sauvegarde. Choisissez la version à garder pour chacun.</translation>
    </message>
    <message id="backupVersion">
        <source>Version in the backup</source>
        <translation>Version de la sauvegarde</translation>
    </message>
    <message id="conditionBlinded">
        <source>Blinded</source>
        <translation>Aveuglé</translation>
    </message>
    <message id="conditionCharmed">
        <source>Charmed</source>
        <translation>Charmé</translation>
    </message>
    <message id="conditionDeafened">
        <source>Deafened</source>
        <translation>Assourdi</translation>
    </message>
    <message id="conditionExhaustion">
        <source>Exhaustion</source>
        <translation>Épuisement</translation>
    </message>
    <message id="conditionFrightened">
        <source>Frightened</source>
        <translation>Effrayé</translation>
    </message>
    <message id="conditionGrappled">
        <source>Grappled</source>
        <translation>Agrippé</translation>
    </message>
    <message id="conditionIncapacitated">
        <source>Incapacitated</source>
        <translation>Neutralisé</translation>
    </message>
    <message id="conditionInvisible">
        <source>Invisible</source>
        <translation>Invisible</translation>
    </message>
    <message id="conditionParalyzed">
        <source>Paralyzed</source>
        <translation>Paralysé</translation>
    </message>
    <message id="conditionPetrified">
        <source>Petrified</source>
        <translation>Pétrifié</translation>
    </message>
    <message id="conditionPoisoned">
        <source>Poisoned</source>
        <translation>Empoisonné</translation>
    </message>
    <message id="conditionProne">
        <source>Prone</source>
        <translation>À terre</translation>
    </message>
    <message id="conditionRestrained">
        <source>Restrained</source>
        <translation>Entravé</translation>
    </message>
    <message id="conditionStunned">
        <source>Stunned</source>
        <translation>Étourdi</translation>
    </message>
    <message id="conditionUnconscious">
        <source>Unconscious</source>
        <translation>Inconscient</translation>
    </message>
    <message id="combatConditions">
        <source>Conditions</source>
        <translation>États</translation>
    </message>
    <message id="combatConditionsOf">
        <source>Conditions of %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>États de %1</translation>
    </message>
    <message id="combatAddCondition">
        <source>Add condition</source>
        <translation>Ajouter un état</translation>
    </message>
    <message id="combatOtherCondition">
        <source>Other condition</source>
        <translation>Autre état</translation>
    </message>
    <message id="combatAdd">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="combatRemoveCondition">
        <source>Remove %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Retirer %1</translation>
    </message>
    <message id="combatDamage">
        <source>Damage</source>
        <translation>Dégâts</translation>
    </message>
    <message id="combatHeal">
        <source>Heal</source>
        <translation>Soigner</translation>
    </message>
    <message id="combatMoreActions">
        <source>More actions</source>
        <translation>Plus d’actions</translation>
    </message>
    <message id="combatRemoveCombatant">
        <source>Remove from combat</source>
        <translation>Retirer du combat</translation>
    </message>
    <message id="combatUndo">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="combatRedo">
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message id="combatUndoRefused">
        <source>Can’t undo: this combat was changed elsewhere in the meantime.</source>
        <translation>Impossible d’annuler : ce combat a été modifié ailleurs entre-temps.</translation>
    </message>
    <message id="combatRedoRefused">
        <source>Can’t redo: this combat was changed elsewhere in the meantime.</source>
        <translation>Impossible de rétablir : ce combat a été modifié ailleurs entre-temps.</translation>
    </message>
</context>
</TS>
