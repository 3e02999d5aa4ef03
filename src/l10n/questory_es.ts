<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Written by tools/l10n/catalogue.py: edit the table there and run it. -->
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="abilityScores">
        <source>Ability scores</source>
        <translation>Puntuaciones de característica</translation>
    </message>
    <message id="acRequired">
        <source>AC *</source>
        <translation>CA *</translation>
    </message>
    <message id="addCharacterAction">
        <source>Add character</source>
        <translation>Añadir personaje</translation>
    </message>
    <message id="addEnemy">
        <source>Add enemy</source>
        <translation>Añadir enemigo</translation>
    </message>
    <message id="addModifier">
        <source>Add the modifier</source>
        <translation>Suma el modificador</translation>
    </message>
    <message id="addPartyDescription">
        <source>Add the heroes and NPCs of %1.</source>
        <extracomment>%1: campaign name</extracomment>
        <translation>Añade los héroes y PNJ de %1.</translation>
    </message>
    <message id="ancientNamesLoading">
        <source>Consulting the names of ancient lineages...</source>
        <translation>Consultando los nombres de linajes antiguos...</translation>
    </message>
    <message id="apply">
        <source>Apply</source>
        <translation>Aplicar</translation>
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
        <translation>Nivel medio</translation>
    </message>
    <message id="bestiaryAttribution">
        <source>D&amp;D System Reference Document v5.1, © Wizards of the Coast LLC, distributed under the Creative Commons Attribution 4.0 International license (CC BY 4.0).

Structured data republished by the Open5e API (document slug: wotc-srd), also under CC BY 4.0. This app adapts the name, AC, HP, DEX modifier, CR, size, and type fields.

Source: https://dnd.wizards.com/resources/systems-reference-document
License: https://creativecommons.org/licenses/by/4.0/</source>
        <translation>D&amp;D System Reference Document v5.1, © Wizards of the Coast LLC, distribuido bajo la licencia Creative Commons Atribución 4.0 Internacional (CC BY 4.0).

Datos estructurados republicados por la API de Open5e (slug del documento: wotc-srd), también bajo CC BY 4.0. Esta aplicación adapta los campos nombre, CA, PG, modificador de DES, VD, tamaño y tipo.

Fuente: https://dnd.wizards.com/resources/systems-reference-document
Licencia: https://creativecommons.org/licenses/by/4.0/</translation>
    </message>
    <message id="bestiaryHeading">
        <source>SRD 5.1 bestiary and custom enemies (%1)</source>
        <extracomment>%1: number of monsters in the list (integer)</extracomment>
        <translation>Bestiario del SRD 5.1 y enemigos personalizados (%1)</translation>
    </message>
    <message id="bestiarySource">
        <source>Bestiary source and license</source>
        <translation>Fuente y licencia del bestiario</translation>
    </message>
    <message id="bestiarySourceTooltip">
        <source>SRD source and license</source>
        <translation>Fuente y licencia del SRD</translation>
    </message>
    <message id="campaign">
        <source>Campaign</source>
        <translation>Campaña</translation>
    </message>
    <message id="campaignDescription">
        <source>Description / story</source>
        <translation>Descripción / historia</translation>
    </message>
    <message id="campaignExample">
        <source>e.g. The Chronicles of Neverwinter</source>
        <translation>p. ej. Las crónicas de Neverwinter</translation>
    </message>
    <message id="campaignName">
        <source>Campaign name</source>
        <translation>Nombre de la campaña</translation>
    </message>
    <message id="campaignNameRequired">
        <source>Enter a campaign name</source>
        <translation>Introduce un nombre de campaña</translation>
    </message>
    <message id="campaignNotFound">
        <source>Campaign not found</source>
        <translation>Campaña no encontrada</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="challengeLevelHint">
        <source>e.g. low, medium, high</source>
        <translation>p. ej. bajo, medio, alto</translation>
    </message>
    <message id="challengeLevelRequired">
        <source>Requested challenge level</source>
        <translation>Nivel de desafío deseado</translation>
    </message>
    <message id="challengeRatingOptional">
        <source>Challenge rating (optional)</source>
        <translation>Valor de desafío (opcional)</translation>
    </message>
    <message id="changeLanguage">
        <source>Change language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message id="characterAvatar">
        <source>Character avatar</source>
        <translation>Avatar del personaje</translation>
    </message>
    <message id="characterClass">
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message id="characterName">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="characterNameRequired">
        <source>Enter the character&apos;s name</source>
        <translation>Introduce el nombre del personaje</translation>
    </message>
    <message id="charactersTab">
        <source>Characters</source>
        <translation>Personajes</translation>
    </message>
    <message id="classicTheme">
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="cloudSyncCancel">
        <source>Decide later</source>
        <translation>Decidir más tarde</translation>
    </message>
    <message id="cloudSyncCloudVersion">
        <source>Cloud version</source>
        <translation>Versión en la nube</translation>
    </message>
    <message id="cloudSyncConfirmPassword">
        <source>Confirm new password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message id="cloudSyncConflictDescription">
        <source>Both local and cloud copies are preserved. Choose which version to sync for each item.</source>
        <translation>Se conservan tanto la copia local como la de la nube. Elige qué versión sincronizar para cada elemento.</translation>
    </message>
    <message id="cloudSyncConflictTitle">
        <source>Resolve changes</source>
        <translation>Resolver cambios</translation>
    </message>
    <message id="cloudSyncCreateAccount">
        <source>Create account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message id="cloudSyncDeleted">
        <source>Item deleted</source>
        <translation>Elemento eliminado</translation>
    </message>
    <message id="cloudSyncDescription">
        <source>Sign in to sync campaigns, characters, sessions, encounters, and custom monsters across devices. Your data remains available offline.</source>
        <translation>Inicia sesión para sincronizar campañas, personajes, sesiones, encuentros y monstruos personalizados entre dispositivos. Tus datos siguen disponibles sin conexión.</translation>
    </message>
    <message id="cloudSyncDesktopGoogleInfo">
        <source>Set a new password for Questory. On PC, sign in with the account email shown above and this password. Your Google password and phone sign-in will not change.</source>
        <translation>Establece una nueva contraseña para Questory. En el PC, inicia sesión con el correo de la cuenta que aparece arriba y esta contraseña. Tu contraseña de Google y el inicio de sesión en el teléfono no cambiarán.</translation>
    </message>
    <message id="cloudSyncEmail">
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="cloudSyncLinkPassword">
        <source>Set password for PC sign-in</source>
        <translation>Establecer contraseña para iniciar sesión en el PC</translation>
    </message>
    <message id="cloudSyncLocalVersion">
        <source>Version on this device</source>
        <translation>Versión en este dispositivo</translation>
    </message>
    <message id="cloudSyncNewPassword">
        <source>New Questory password</source>
        <translation>Nueva contraseña de Questory</translation>
    </message>
    <message id="cloudSyncPassword">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="cloudSyncPasswordLinked">
        <source>Password set. On PC, sign in with the account email and this password.</source>
        <translation>Contraseña establecida. En el PC, inicia sesión con el correo de la cuenta y esta contraseña.</translation>
    </message>
    <message id="cloudSyncPasswordMismatch">
        <source>The passwords do not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message id="cloudSyncPasswordRequired">
        <source>Enter a password.</source>
        <translation>Introduce una contraseña.</translation>
    </message>
    <message id="cloudSyncPasswordTooShort">
        <source>The password must be at least 6 characters.</source>
        <translation>La contraseña debe tener al menos 6 caracteres.</translation>
    </message>
    <message id="cloudSyncResolve">
        <source>Confirm choices</source>
        <translation>Confirmar selección</translation>
    </message>
    <message id="cloudSyncRun">
        <source>Sync now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message id="cloudSyncSignIn">
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="cloudSyncSignOut">
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="cloudSyncStatusConflict">
        <source>Choose which version to keep.</source>
        <translation>Elige qué versión conservar.</translation>
    </message>
    <message id="cloudSyncStatusError">
        <source>Sync failed.</source>
        <translation>La sincronización ha fallado.</translation>
    </message>
    <message id="cloudSyncStatusSignedOut">
        <source>Data is stored on this device only.</source>
        <translation>Los datos solo se guardan en este dispositivo.</translation>
    </message>
    <message id="cloudSyncStatusSynced">
        <source>Data synced.</source>
        <translation>Datos sincronizados.</translation>
    </message>
    <message id="cloudSyncStatusSyncing">
        <source>Syncing...</source>
        <translation>Sincronizando...</translation>
    </message>
    <message id="cloudSyncStatusWaitingForAccount">
        <source>Verify your email to sync data.</source>
        <translation>Verifica tu correo para sincronizar los datos.</translation>
    </message>
    <message id="cloudSyncTooltip">
        <source>Account and sync</source>
        <translation>Cuenta y sincronización</translation>
    </message>
    <message id="cloudSyncVerify">
        <source>Send verification email</source>
        <translation>Enviar correo de verificación</translation>
    </message>
    <message id="combat">
        <source>Combat</source>
        <translation>Combate</translation>
    </message>
    <message id="combatNotFound">
        <source>Combat not found</source>
        <translation>Combate no encontrado</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="copyCampaignSummary">
        <source>Copy campaign summary</source>
        <translation>Copiar resumen de la campaña</translation>
    </message>
    <message id="createCampaign">
        <source>Create campaign</source>
        <translation>Crear campaña</translation>
    </message>
    <message id="createdOn">
        <source>Created on %1</source>
        <extracomment>%1: formatted date</extracomment>
        <translation>Creado el %1</translation>
    </message>
    <message id="critico">
        <source>CRITICAL!</source>
        <translation>¡CRÍTICO!</translation>
    </message>
    <message id="currentHitPoints">
        <source>Current HP</source>
        <translation>PG actuales</translation>
    </message>
    <message id="currentHitPointsShort">
        <source>HP</source>
        <translation>PG</translation>
    </message>
    <message id="customMonsterRemoveFailed">
        <source>Could not remove the enemy: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>No se pudo quitar el enemigo: %1</translation>
    </message>
    <message id="customMonsterSaveFailed">
        <source>Could not save the enemy: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>No se pudo guardar el enemigo: %1</translation>
    </message>
    <message id="customRoll">
        <source>Custom roll</source>
        <translation>Tirada personalizada</translation>
    </message>
    <message id="customValue">
        <source>Custom...</source>
        <translation>Personalizado...</translation>
    </message>
    <message id="damage">
        <source>Damage</source>
        <translation>Daño</translation>
    </message>
    <message id="damageCharacter">
        <source>Damage %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Dañar a %1</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="deleteCampaignConfirmMessage">
        <source>Linked characters, sessions, and encounters will also be deleted.</source>
        <translation>También se eliminarán los personajes, sesiones y encuentros vinculados.</translation>
    </message>
    <message id="deleteCampaignConfirmTitle">
        <source>Delete this campaign?</source>
        <translation>¿Eliminar esta campaña?</translation>
    </message>
    <message id="deleteCharacter">
        <source>Delete character</source>
        <translation>Eliminar personaje</translation>
    </message>
    <message id="deleteCharacterConfirm">
        <source>Delete %1?</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>¿Eliminar a %1?</translation>
    </message>
    <message id="deleteCombat">
        <source>Delete combat</source>
        <translation>Eliminar combate</translation>
    </message>
    <message id="deleteSession">
        <source>Delete session</source>
        <translation>Eliminar sesión</translation>
    </message>
    <message id="developerLabel">
        <source>Developer</source>
        <translation>Desarrollador</translation>
    </message>
    <message id="dexModifierRequired">
        <source>DEX modifier *</source>
        <translation>Modificador de DES *</translation>
    </message>
    <message id="dice">
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message id="diceD20">
        <source>d20 die</source>
        <translation>Dado d20</translation>
    </message>
    <message id="diceToolsDescription">
        <source>d4, d6, d8, d10, d12, d20, d100, and custom rolls</source>
        <translation>d4, d6, d8, d10, d12, d20, d100 y tiradas personalizadas</translation>
    </message>
    <message id="difficultyEncounterXp">
        <source>Encounter XP: %1</source>
        <extracomment>%1: experience points of the encounter&apos;s monsters (integer)</extracomment>
        <translation>PX del encuentro: %1</translation>
    </message>
    <message id="difficultyPartyBudget">
        <source>Party budget: Low %1 · Moderate %2 · High %3</source>
        <extracomment>%1: the party&apos;s XP budget for a Low difficulty (integer); %2: the party&apos;s XP budget for a Moderate difficulty (integer); %3: the party&apos;s XP budget for a High difficulty (integer)</extracomment>
        <translation>Presupuesto del grupo: Baja %1 · Moderada %2 · Alta %3</translation>
    </message>
    <message id="difficultyCompact">
        <source>XP %1 · budget %2/%3/%4</source>
        <extracomment>%1: experience points of the encounter&apos;s monsters (integer); %2: the party&apos;s XP budget for a Low difficulty (integer); %3: the party&apos;s XP budget for a Moderate difficulty (integer); %4: the party&apos;s XP budget for a High difficulty (integer)</extracomment>
        <translation>PX %1 · presupuesto %2/%3/%4</translation>
    </message>
    <message id="difficultyNeedsParty">
        <source>The XP budget needs party members.</source>
        <translation>El presupuesto de PX necesita miembros del grupo.</translation>
    </message>
    <message id="difficultyUnknownMonsters">
        <source>Left out (CR unknown): %1</source>
        <extracomment>%1: number of monsters in the list (integer)</extracomment>
        <translation>Sin contar (VD desconocido): %1</translation>
    </message>
    <message id="difficultyBelowLow">
        <source>Below Low</source>
        <translation>Por debajo de Baja</translation>
    </message>
    <message id="difficultyLow">
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message id="difficultyModerate">
        <source>Moderate</source>
        <translation>Moderada</translation>
    </message>
    <message id="difficultyHigh">
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message id="difficultyBeyondHigh">
        <source>Beyond High</source>
        <translation>Por encima de Alta</translation>
    </message>
    <message id="difficultySource">
        <source>XP budget per character: System Reference Document 5.2.1 by Wizards of the Coast LLC, CC BY 4.0</source>
        <translation>Presupuesto de PX por personaje: System Reference Document 5.2.1 de Wizards of the Coast LLC, CC BY 4.0</translation>
    </message>
    <message id="dmOptional">
        <source>Dungeon Master (optional)</source>
        <translation>Dungeon Master (opcional)</translation>
    </message>
    <message id="draconic">
        <source>Draconic</source>
        <translation>Dracónico</translation>
    </message>
    <message id="drawingDungeon">
        <source>Drawing the dungeon and preparing encounters...</source>
        <translation>Dibujando la mazmorra y preparando encuentros...</translation>
    </message>
    <message id="dungeon">
        <source>Dungeon</source>
        <translation>Mazmorra</translation>
    </message>
    <message id="dungeonDescription">
        <source>Free procedural dungeon map with rooms, treasure, and hazards</source>
        <translation>Mapa de mazmorra procedural gratuito con salas, tesoros y peligros</translation>
    </message>
    <message id="dungeonDetailsTitle">
        <source>Dungeon map details</source>
        <translation>Detalles del mapa de la mazmorra</translation>
    </message>
    <message id="dungeonGenerationHelp">
        <source>Each map connects rooms with corridors and adds encounters, traps, and treasure.</source>
        <translation>Cada mapa conecta salas con pasillos y añade encuentros, trampas y tesoros.</translation>
    </message>
    <message id="dungeonGridScale">
        <source>Grid: 1 square = 3 m</source>
        <translation>Cuadrícula: 1 casilla = 3 m</translation>
    </message>
    <message id="dungeonIllustration">
        <source>Dungeon illustration</source>
        <translation>Ilustración de la mazmorra</translation>
    </message>
    <message id="dungeonMasterName">
        <source>DM: %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>DM: %1</translation>
    </message>
    <message id="dungeonSaved">
        <source>Dungeon saved to: %1</source>
        <extracomment>%1: file path</extracomment>
        <translation>Mazmorra guardada en: %1</translation>
    </message>
    <message id="dungeonSaveFailed">
        <source>Could not save the dungeon: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>No se pudo guardar la mazmorra: %1</translation>
    </message>
    <message id="dungeonSize">
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message id="dwarvish">
        <source>Dwarvish</source>
        <translation>Enano</translation>
    </message>
    <message id="editCampaign">
        <source>Edit campaign</source>
        <translation>Editar campaña</translation>
    </message>
    <message id="editCharacter">
        <source>Edit character</source>
        <translation>Editar personaje</translation>
    </message>
    <message id="elvish">
        <source>Elvish</source>
        <translation>Élfico</translation>
    </message>
    <message id="emptyCampaignDescription">
        <source>Create a campaign to manage characters, sessions, and encounters.</source>
        <translation>Crea una campaña para gestionar personajes, sesiones y encuentros.</translation>
    </message>
    <message id="encounter">
        <source>Encounter</source>
        <translation>Encuentro</translation>
    </message>
    <message id="encounterDescription">
        <source>Ideas for combat and adventures</source>
        <translation>Ideas para combates y aventuras</translation>
    </message>
    <message id="encounterDetailsTitle">
        <source>Encounter details</source>
        <translation>Detalles del encuentro</translation>
    </message>
    <message id="encounterIllustration">
        <source>Encounter illustration</source>
        <translation>Ilustración del encuentro</translation>
    </message>
    <message id="encounterLoading">
        <source>Creating the encounter...</source>
        <translation>Creando el encuentro...</translation>
    </message>
    <message id="encounterName">
        <source>Encounter name</source>
        <translation>Nombre del encuentro</translation>
    </message>
    <message id="encounters">
        <source>Encounters</source>
        <translation>Encuentros</translation>
    </message>
    <message id="encountersTab">
        <source>Encounters</source>
        <translation>Encuentros</translation>
    </message>
    <message id="encountersTabCompact">
        <source>Fight</source>
        <translation>Combate</translation>
    </message>
    <message id="encounterSummary">
        <source>Round %1 • %2 combatants • %3 defeated</source>
        <extracomment>%1: round number (integer); %2: number of combatants (integer); %3: number of defeated combatants (integer)</extracomment>
        <translation>Asalto %1 • %2 combatientes • %3 derrotados</translation>
    </message>
    <message id="enemy">
        <source>Enemy</source>
        <translation>Enemigo</translation>
    </message>
    <message id="enemyNameRequired">
        <source>Enter the enemy&apos;s name.</source>
        <translation>Introduce el nombre del enemigo.</translation>
    </message>
    <message id="environmentHint">
        <source>e.g. forest, underground ruin</source>
        <translation>p. ej. bosque, ruina subterránea</translation>
    </message>
    <message id="environmentLabel">
        <source>Environment/location</source>
        <translation>Entorno/lugar</translation>
    </message>
    <message id="errorMessage">
        <source>Error: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Error: %1</translation>
    </message>
    <message id="exportCharacterPdf">
        <source>Export character sheet PDF</source>
        <translation>Exportar hoja de personaje en PDF</translation>
    </message>
    <message id="exportSummaryDescription">
        <source>Copy a campaign summary to the clipboard.</source>
        <translation>Copia un resumen de la campaña al portapapeles.</translation>
    </message>
    <message id="exportSummaryTitle">
        <source>Export summary?</source>
        <translation>¿Exportar resumen?</translation>
    </message>
    <message id="fantasyName">
        <source>Fantasy name</source>
        <translation>Nombre fantástico</translation>
    </message>
    <message id="fantasyNameDescription">
        <source>Names for heroes, peoples, and creatures</source>
        <translation>Nombres para héroes, pueblos y criaturas</translation>
    </message>
    <message id="fullParty">
        <source>Full party</source>
        <translation>Grupo completo</translation>
    </message>
    <message id="generate">
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message id="generateDetailedDungeonMap">
        <source>Detailed dungeon map</source>
        <translation>Mapa detallado de mazmorra</translation>
    </message>
    <message id="generateDetailedDungeonMapDescription">
        <source>Richly detailed isometric fantasy map</source>
        <translation>Mapa de fantasía isométrico muy detallado</translation>
    </message>
    <message id="generateDungeon">
        <source>Generate dungeon</source>
        <translation>Generar mazmorra</translation>
    </message>
    <message id="generateEncounter">
        <source>Generate encounter</source>
        <translation>Generar encuentro</translation>
    </message>
    <message id="generateFantasyName">
        <source>Generate fantasy name</source>
        <translation>Generar nombre fantástico</translation>
    </message>
    <message id="generateImage">
        <source>Generate PNG</source>
        <translation>Generar PNG</translation>
    </message>
    <message id="generateMagicItem">
        <source>Generate magic item</source>
        <translation>Generar objeto mágico</translation>
    </message>
    <message id="generateNpc">
        <source>Generate NPC</source>
        <translation>Generar PNJ</translation>
    </message>
    <message id="gnomish">
        <source>Gnomish</source>
        <translation>Gnomo</translation>
    </message>
    <message id="goliathCulture">
        <source>Goliath</source>
        <translation>Goliat</translation>
    </message>
    <message id="grantInspiration">
        <source>Grant inspiration</source>
        <translation>Conceder inspiración</translation>
    </message>
    <message id="halflingCulture">
        <source>Halfling</source>
        <translation>Mediano</translation>
    </message>
    <message id="heal">
        <source>Heal</source>
        <translation>Curar</translation>
    </message>
    <message id="healCharacter">
        <source>Heal %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Curar a %1</translation>
    </message>
    <message id="healthyParty">
        <source>%1/%2 healthy</source>
        <extracomment>%1: player characters above 0 hit points (integer); %2: number of player characters (integer)</extracomment>
        <translation>%1/%2 sanos</translation>
    </message>
    <message id="hideFromPlayerList">
        <source>Hide from player character list</source>
        <translation>Ocultar de la lista de personajes jugadores</translation>
    </message>
    <message id="hpRequired">
        <source>Hit points *</source>
        <translation>Puntos de golpe *</translation>
    </message>
    <message id="humanCulture">
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message id="iceTheme">
        <source>Ice</source>
        <translation>Hielo</translation>
    </message>
    <message id="imageDisplayFailed">
        <source>The generated image could not be displayed.</source>
        <translation>No se pudo mostrar la imagen generada.</translation>
    </message>
    <message id="imageSaved">
        <source>Image saved to: %1</source>
        <extracomment>%1: file path</extracomment>
        <translation>Imagen guardada en: %1</translation>
    </message>
    <message id="imageSaveFailed">
        <source>Could not save the image: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>No se pudo guardar la imagen: %1</translation>
    </message>
    <message id="inflict">
        <source>Apply</source>
        <translation>Infligir</translation>
    </message>
    <message id="info">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="initiativeShort">
        <source>Init.</source>
        <translation>Inic.</translation>
    </message>
    <message id="inspiration">
        <source>Inspiration</source>
        <translation>Inspiración</translation>
    </message>
    <message id="integerRangeValidation">
        <source>Enter an integer between %1 and %2.</source>
        <extracomment>%1: lower bound (integer); %2: upper bound (integer)</extracomment>
        <translation>Introduce un número entero entre %1 y %2.</translation>
    </message>
    <message id="languageSystem">
        <source>Device language</source>
        <translation>Idioma del dispositivo</translation>
    </message>
    <message id="largeDungeon">
        <source>Large · 16 rooms</source>
        <translation>Grande · 16 salas</translation>
    </message>
    <message id="level">
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message id="levelShort">
        <source>Lvl.</source>
        <translation>Nv.</translation>
    </message>
    <message id="loot">
        <source>Loot</source>
        <translation>Botín</translation>
    </message>
    <message id="lootExample">
        <source>Coins, items, equipment</source>
        <translation>Monedas, objetos, equipo</translation>
    </message>
    <message id="magicItem">
        <source>Magic item</source>
        <translation>Objeto mágico</translation>
    </message>
    <message id="magicItemDescription">
        <source>Weapons, armor, and legendary items</source>
        <translation>Armas, armaduras y objetos legendarios</translation>
    </message>
    <message id="magicItemDetailsTitle">
        <source>Magic item details</source>
        <translation>Detalles del objeto mágico</translation>
    </message>
    <message id="magicItemIllustration">
        <source>Magic item concept art</source>
        <translation>Arte conceptual del objeto mágico</translation>
    </message>
    <message id="magicItemLoading">
        <source>Creating the magic item...</source>
        <translation>Creando el objeto mágico...</translation>
    </message>
    <message id="magicItemTypeHint">
        <source>Type (e.g. light weapon)</source>
        <translation>Tipo (p. ej. arma ligera)</translation>
    </message>
    <message id="manageCustomMonster">
        <source>Manage custom enemy</source>
        <translation>Gestionar enemigo personalizado</translation>
    </message>
    <message id="markAsCharacter">
        <source>Mark as character</source>
        <translation>Marcar como personaje</translation>
    </message>
    <message id="markAsNpc">
        <source>Mark as NPC</source>
        <translation>Marcar como PNJ</translation>
    </message>
    <message id="maxHitPoints">
        <source>Maximum hit points</source>
        <translation>Puntos de golpe máximos</translation>
    </message>
    <message id="mediumDungeon">
        <source>Medium · 10 rooms</source>
        <translation>Mediano · 10 salas</translation>
    </message>
    <message id="nameRequired">
        <source>Name *</source>
        <translation>Nombre *</translation>
    </message>
    <message id="nameStyle">
        <source>Name style</source>
        <translation>Estilo del nombre</translation>
    </message>
    <message id="natureTheme">
        <source>Nature</source>
        <translation>Naturaleza</translation>
    </message>
    <message id="newCampaign">
        <source>New campaign</source>
        <translation>Nueva campaña</translation>
    </message>
    <message id="newCharacter">
        <source>New character</source>
        <translation>Nuevo personaje</translation>
    </message>
    <message id="newEncounter">
        <source>New encounter</source>
        <translation>Nuevo encuentro</translation>
    </message>
    <message id="newSession">
        <source>New session</source>
        <translation>Nueva sesión</translation>
    </message>
    <message id="nextTurn">
        <source>Next turn</source>
        <translation>Siguiente turno</translation>
    </message>
    <message id="noCampaigns">
        <source>No campaigns</source>
        <translation>No hay campañas</translation>
    </message>
    <message id="noCharacters">
        <source>No characters</source>
        <translation>No hay personajes</translation>
    </message>
    <message id="noCharactersInCampaign">
        <source>No characters in this campaign.</source>
        <translation>No hay personajes en esta campaña.</translation>
    </message>
    <message id="noEncounters">
        <source>No encounters</source>
        <translation>No hay encuentros</translation>
    </message>
    <message id="noEncountersDescription">
        <source>Create an encounter by adding characters and monsters from the library.</source>
        <translation>Crea un encuentro añadiendo personajes y monstruos de la biblioteca.</translation>
    </message>
    <message id="noMonstersFound">
        <source>No enemies found.</source>
        <translation>No se encontraron enemigos.</translation>
    </message>
    <message id="noPlayerCharacters">
        <source>No player characters.</source>
        <translation>No hay personajes jugadores.</translation>
    </message>
    <message id="noSessions">
        <source>No sessions</source>
        <translation>No hay sesiones</translation>
    </message>
    <message id="noSessionsDescription">
        <source>Record summaries, notes, and treasure from each session.</source>
        <translation>Registra resúmenes, notas y tesoros de cada sesión.</translation>
    </message>
    <message id="notes">
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message id="npc">
        <source>NPC</source>
        <translation>PNJ</translation>
    </message>
    <message id="npcDescription">
        <source>Non-player characters</source>
        <translation>Personajes no jugadores</translation>
    </message>
    <message id="npcDetailsTitle">
        <source>NPC details</source>
        <translation>Detalles del PNJ</translation>
    </message>
    <message id="npcLoading">
        <source>Creating the NPC...</source>
        <translation>Creando el PNJ...</translation>
    </message>
    <message id="npcMonster">
        <source>NPC / Monster</source>
        <translation>PNJ / Monstruo</translation>
    </message>
    <message id="npcPortrait">
        <source>NPC portrait</source>
        <translation>Retrato del PNJ</translation>
    </message>
    <message id="oracleImageAccount">
        <source>Image access</source>
        <translation>Acceso a imágenes</translation>
    </message>
    <message id="oracleImageAuthRequired">
        <source>No sign-up is needed. Guest access will be created automatically the first time you generate an image.</source>
        <translation>No hace falta registrarse. El acceso de invitado se creará automáticamente la primera vez que generes una imagen.</translation>
    </message>
    <message id="oracleImageBackendMissing">
        <source>Image backend is not configured. Set ORACLE_IMAGE_API_URL when launching the app.</source>
        <translation>El backend de imágenes no está configurado. Define ORACLE_IMAGE_API_URL al iniciar la aplicación.</translation>
    </message>
    <message id="oracleImageBackendReady">
        <source>Image backend configured.</source>
        <translation>Backend de imágenes configurado.</translation>
    </message>
    <message id="oracleImageDeleteAccount">
        <source>Delete account and data</source>
        <translation>Eliminar cuenta y datos</translation>
    </message>
    <message id="oracleImageDeleteAccountConfirmMessage">
        <source>Your image account, the generated images, and the related cloud data will be deleted. Campaigns stored on this device will remain.</source>
        <translation>Se eliminarán tu cuenta de imágenes, las imágenes generadas y los datos relacionados en la nube. Las campañas guardadas en este dispositivo se conservarán.</translation>
    </message>
    <message id="oracleImageDeleteAccountConfirmTitle">
        <source>Delete this account?</source>
        <translation>¿Eliminar esta cuenta?</translation>
    </message>
    <message id="oracleImageDeleteAccountSuccess">
        <source>Account and cloud data deleted.</source>
        <translation>Cuenta y datos en la nube eliminados.</translation>
    </message>
    <message id="oracleImageEmail">
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="oracleImageEmailRequired">
        <source>Enter an email address.</source>
        <translation>Introduce una dirección de correo electrónico.</translation>
    </message>
    <message id="oracleImageEmailVerified">
        <source>Email verified.</source>
        <translation>Correo verificado.</translation>
    </message>
    <message id="oracleImageFirebaseMissing">
        <source>Firebase is not configured. Set FIREBASE_API_KEY when launching the app.</source>
        <translation>Firebase no está configurado. Define FIREBASE_API_KEY al iniciar la aplicación.</translation>
    </message>
    <message id="oracleImageForgotPassword">
        <source>Forgot password</source>
        <translation>Olvidé la contraseña</translation>
    </message>
    <message id="oracleImageGalleryDelete">
        <source>Delete image</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message id="oracleImageGalleryDeleted">
        <source>Image deleted from the gallery.</source>
        <translation>Imagen eliminada de la galería.</translation>
    </message>
    <message id="oracleImageGalleryDeletePrompt">
        <source>Delete this image from the gallery?</source>
        <translation>¿Eliminar esta imagen de la galería?</translation>
    </message>
    <message id="oracleImageGalleryEmpty">
        <source>There are no generated images for this campaign yet.</source>
        <translation>Todavía no hay imágenes generadas para esta campaña.</translation>
    </message>
    <message id="oracleImageGallerySyncInfo">
        <source>Images are stored by campaign and synced across devices when you use a verified account.</source>
        <translation>Las imágenes se guardan por campaña y se sincronizan entre dispositivos cuando usas una cuenta verificada.</translation>
    </message>
    <message id="oracleImageGalleryTitle">
        <source>Image gallery</source>
        <translation>Galería de imágenes</translation>
    </message>
    <message id="oracleImageGuestActive">
        <source>Guest access is active. No sign-up is required.</source>
        <translation>El acceso de invitado está activo. No hace falta registrarse.</translation>
    </message>
    <message id="oracleImagePasswordHint">
        <source>At least 6 characters.</source>
        <translation>Al menos 6 caracteres.</translation>
    </message>
    <message id="oracleImagePasswordResetPrompt">
        <source>Enter the email linked to your account to receive a password reset link.</source>
        <translation>Introduce el correo vinculado a tu cuenta para recibir un enlace de restablecimiento de contraseña.</translation>
    </message>
    <message id="oracleImagePasswordResetSent">
        <source>Password reset email sent.</source>
        <translation>Correo de restablecimiento de contraseña enviado.</translation>
    </message>
    <message id="oracleImageRefreshVerification">
        <source>Refresh verification status</source>
        <translation>Actualizar estado de verificación</translation>
    </message>
    <message id="oracleImageRegenerate">
        <source>Regenerate image</source>
        <translation>Regenerar imagen</translation>
    </message>
    <message id="oracleImageRegenerating">
        <source>Regenerating image...</source>
        <translation>Regenerando imagen...</translation>
    </message>
    <message id="oracleImageResetZoom">
        <source>Reset zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message id="oracleImageSendPasswordReset">
        <source>Send reset link</source>
        <translation>Enviar enlace de restablecimiento</translation>
    </message>
    <message id="oracleImageSendVerification">
        <source>Send verification email</source>
        <translation>Enviar correo de verificación</translation>
    </message>
    <message id="oracleImageVerificationEmailFailed">
        <source>Account created, but the verification email could not be sent: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>Cuenta creada, pero no se pudo enviar el correo de verificación: %1</translation>
    </message>
    <message id="oracleImageVerificationSent">
        <source>Verification email sent.</source>
        <translation>Correo de verificación enviado.</translation>
    </message>
    <message id="oracleImageZoomIn">
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message id="oracleImageZoomOut">
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message id="oracleModelLicenseDescription">
        <source>The Stable Diffusion model is subject to the CreativeML OpenRAIL-M terms and use restrictions.</source>
        <translation>El modelo Stable Diffusion está sujeto a los términos y restricciones de uso de CreativeML OpenRAIL-M.</translation>
    </message>
    <message id="oracleModelLicenseLink">
        <source>Read the CreativeML OpenRAIL-M license</source>
        <translation>Leer la licencia CreativeML OpenRAIL-M</translation>
    </message>
    <message id="oracleModelLicenseOpenFailed">
        <source>Could not open the license page.</source>
        <translation>No se pudo abrir la página de la licencia.</translation>
    </message>
    <message id="oracleSettingsDescription">
        <source>Dungeons, names, and text work offline. On compatible Android devices, realistic illustrations use a model downloaded once to the device; other phones can use the fallback.</source>
        <translation>Las mazmorras, los nombres y los textos funcionan sin conexión. En dispositivos Android compatibles, las ilustraciones realistas usan un modelo descargado una sola vez en el dispositivo; otros teléfonos pueden usar la alternativa.</translation>
    </message>
    <message id="oracleTab">
        <source>Oracle</source>
        <translation>Oráculo</translation>
    </message>
    <message id="oracolo">
        <source>THE ORACLE</source>
        <translation>EL ORÁCULO</translation>
    </message>
    <message id="oracoloTitle">
        <source>THE ORACLE</source>
        <translation>Herramientas del Oráculo</translation>
    </message>
    <message id="oracleTextProvider">
        <source>Text provider</source>
        <translation>Proveedor de texto</translation>
    </message>
    <message id="oracleProviderOffline">
        <source>Offline (on this device)</source>
        <translation>Sin conexión (en este dispositivo)</translation>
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
        <translation>Clave de API</translation>
    </message>
    <message id="oracleApiKeyHint">
        <source>Stored in the system keyring. Leave it empty to remove the key.</source>
        <translation>Se guarda en el llavero del sistema. Déjala vacía para eliminar la clave.</translation>
    </message>
    <message id="oracleApiKeySave">
        <source>Save key</source>
        <translation>Guardar clave</translation>
    </message>
    <message id="oracleApiKeySaved">
        <source>API key saved.</source>
        <translation>Clave de API guardada.</translation>
    </message>
    <message id="oracleApiKeyRemoved">
        <source>API key removed.</source>
        <translation>Clave de API eliminada.</translation>
    </message>
    <message id="oracleApiKeySaveFailed">
        <source>Could not store the API key in the system keyring.</source>
        <translation>No se pudo guardar la clave de API en el llavero del sistema.</translation>
    </message>
    <message id="orcish">
        <source>Orcish</source>
        <translation>Orco</translation>
    </message>
    <message id="partyHp">
        <source>Party HP</source>
        <translation>PG del grupo</translation>
    </message>
    <message id="passivePerceptionShort">
        <source>Perception</source>
        <translation>Percepción</translation>
    </message>
    <message id="passiveScoreShort">
        <source>Passive DC (1st turn)</source>
        <translation>CD pasiva (1.er turno)</translation>
    </message>
    <message id="pdfCancelled">
        <source>PDF export cancelled.</source>
        <translation>Exportación a PDF cancelada.</translation>
    </message>
    <message id="pdfExportFailed">
        <source>Could not export the PDF sheet: %1</source>
        <extracomment>%1: error text</extracomment>
        <translation>No se pudo exportar la hoja en PDF: %1</translation>
    </message>
    <message id="pdfReady">
        <source>PDF sheet ready to save or print.</source>
        <translation>Hoja en PDF lista para guardar o imprimir.</translation>
    </message>
    <message id="points">
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message id="proficiencyRule">
        <source>Proficiency: +2 at level 1, increasing by 1 every 4 levels. Attack bonus = ability modifier + PB (if proficient).</source>
        <translation>Competencia: +2 a nivel 1, aumenta en 1 cada 4 niveles. Bonificador de ataque = modificador de característica + BC (si hay competencia).</translation>
    </message>
    <message id="proficiencyShort">
        <source>PB</source>
        <translation>BC</translation>
    </message>
    <message id="quickReferences">
        <source>Quick 5e references</source>
        <translation>Referencias rápidas de 5e</translation>
    </message>
    <message id="race">
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message id="randomCulture">
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message id="randomName">
        <source>Random name</source>
        <translation>Nombre aleatorio</translation>
    </message>
    <message id="rarityHint">
        <source>Rarity (e.g. rare)</source>
        <translation>Rareza (p. ej. raro)</translation>
    </message>
    <message id="remove">
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message id="removeFromBestiary">
        <source>Remove from bestiary</source>
        <translation>Quitar del bestiario</translation>
    </message>
    <message id="removeInspiration">
        <source>Remove inspiration</source>
        <translation>Quitar inspiración</translation>
    </message>
    <message id="removeMonsterConfirmMessage">
        <source>%1 will be removed from your personal bestiary.</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>%1 se quitará del bestiario personal.</translation>
    </message>
    <message id="removeMonsterConfirmTitle">
        <source>Remove this enemy?</source>
        <translation>¿Quitar este enemigo?</translation>
    </message>
    <message id="result">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="rollAction">
        <source>Roll</source>
        <translation>Tirar</translation>
    </message>
    <message id="rollDice">
        <source>Roll dice</source>
        <translation>Tirar dados</translation>
    </message>
    <message id="rollExample">
        <source>e.g. 2d6+3</source>
        <translation>p. ej. 2d6+3</translation>
    </message>
    <message id="rollInitiative">
        <source>Roll initiative</source>
        <translation>Tirar iniciativa</translation>
    </message>
    <message id="roundNumber">
        <source>Round %1</source>
        <extracomment>%1: round number (integer)</extracomment>
        <translation>Asalto %1</translation>
    </message>
    <message id="ruleset">
        <source>Ruleset</source>
        <translation>Reglamento</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="saveDungeon">
        <source>Save dungeon</source>
        <translation>Guardar mazmorra</translation>
    </message>
    <message id="saveImage">
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message id="saveSession">
        <source>Save session</source>
        <translation>Guardar sesión</translation>
    </message>
    <message id="searchMonster">
        <source>Search by name, type, or CR</source>
        <translation>Buscar por nombre, tipo o VD</translation>
    </message>
    <message id="selectCombatants">
        <source>Select at least one combatant</source>
        <translation>Selecciona al menos un combatiente</translation>
    </message>
    <message id="sessionDate">
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message id="sessionFallback">
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message id="sessionNotes">
        <source>Session notes</source>
        <translation>Notas de la sesión</translation>
    </message>
    <message id="sessionNotesExample">
        <source>Events, dialogue, subplots, cliffhangers...</source>
        <translation>Sucesos, diálogos, subtramas, cliffhangers...</translation>
    </message>
    <message id="sessionNumber">
        <source>Session %1</source>
        <extracomment>%1: session number (integer)</extracomment>
        <translation>Sesión %1</translation>
    </message>
    <message id="sessionsTab">
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message id="sessionSummary">
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message id="sessionTitle">
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message id="sessionTitleExample">
        <source>e.g. The buried temple</source>
        <translation>p. ej. El templo sepultado</translation>
    </message>
    <message id="settingLabel">
        <source>Setting</source>
        <translation>Ambientación</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="sizeOptional">
        <source>Size (optional)</source>
        <translation>Tamaño (opcional)</translation>
    </message>
    <message id="smallDungeon">
        <source>Small · 6 rooms</source>
        <translation>Pequeño · 6 salas</translation>
    </message>
    <message id="speedFeet">
        <source>Speed (feet)</source>
        <translation>Velocidad (pies)</translation>
    </message>
    <message id="startCombat">
        <source>Start combat</source>
        <translation>Iniciar combate</translation>
    </message>
    <message id="subclassOptional">
        <source>Subclass (optional)</source>
        <translation>Subclase (opcional)</translation>
    </message>
    <message id="summaryCopied">
        <source>Summary copied</source>
        <translation>Resumen copiado</translation>
    </message>
    <message id="testRoll">
        <source>Ability checks</source>
        <translation>Pruebas de característica</translation>
    </message>
    <message id="themeOptional">
        <source>Theme (optional)</source>
        <translation>Tema (opcional)</translation>
    </message>
    <message id="tieflingCulture">
        <source>Tiefling</source>
        <translation>Tiefling</translation>
    </message>
    <message id="tools">
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message id="turnOf">
        <source>%1&apos;s turn</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Turno de %1</translation>
    </message>
    <message id="typeOptional">
        <source>Type (optional)</source>
        <translation>Tipo (opcional)</translation>
    </message>
    <message id="undeadTheme">
        <source>Undead</source>
        <translation>No muertos</translation>
    </message>
    <message id="untitled">
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message id="volcanicTheme">
        <source>Volcanic</source>
        <translation>Volcánico</translation>
    </message>
    <message id="shortcuts_toolTip">
        <source>%1 (%2)</source>
        <extracomment>%1: what a button does (its label); %2: keyboard shortcut as the platform writes it, e.g. Ctrl+N</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message id="shortcuts_title">
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message id="shortcuts_groupGeneral">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="shortcuts_groupCampaign">
        <source>Campaign</source>
        <translation>Campaña</translation>
    </message>
    <message id="shortcuts_groupTracker">
        <source>Combat tracker</source>
        <translation>Gestor de combate</translation>
    </message>
    <message id="shortcuts_groupPlayerView">
        <source>Player view</source>
        <translation>Vista de jugadores</translation>
    </message>
    <message id="shortcuts_newItem">
        <source>New campaign, or new item on the current tab</source>
        <translation>Nueva campaña o nuevo elemento en la pestaña actual</translation>
    </message>
    <message id="shortcuts_search">
        <source>Go to the search field</source>
        <translation>Ir al campo de búsqueda</translation>
    </message>
    <message id="shortcuts_diceRoller">
        <source>Open the dice roller</source>
        <translation>Abrir los dados</translation>
    </message>
    <message id="shortcuts_save">
        <source>Save the open editor</source>
        <translation>Guardar el editor abierto</translation>
    </message>
    <message id="shortcuts_back">
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message id="shortcuts_showSheet">
        <source>Show this list of shortcuts</source>
        <translation>Mostrar esta lista de atajos</translation>
    </message>
    <message id="shortcuts_nextTurn">
        <source>Next turn</source>
        <translation>Siguiente turno</translation>
    </message>
    <message id="shortcuts_damage">
        <source>Damage the current combatant</source>
        <translation>Dañar al combatiente actual</translation>
    </message>
    <message id="shortcuts_heal">
        <source>Heal the current combatant</source>
        <translation>Curar al combatiente actual</translation>
    </message>
    <message id="shortcuts_rollInitiative">
        <source>Roll initiative</source>
        <translation>Tirar iniciativa</translation>
    </message>
    <message id="shortcuts_conditions">
        <source>Edit the current combatant&apos;s conditions</source>
        <translation>Editar los estados del combatiente actual</translation>
    </message>
    <message id="shortcuts_undo">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="shortcuts_redo">
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message id="shortcuts_openPlayerView">
        <source>Open the player view</source>
        <translation>Abrir la vista de jugadores</translation>
    </message>
    <message id="shortcuts_fullScreen">
        <source>Full screen on or off</source>
        <translation>Activar o desactivar la pantalla completa</translation>
    </message>
    <message id="shortcuts_leaveFullScreen">
        <source>Leave full screen</source>
        <translation>Salir de la pantalla completa</translation>
    </message>
    <message id="discardChangesTitle">
        <source>Discard changes?</source>
        <translation>¿Descartar los cambios?</translation>
    </message>
    <message id="discardChangesMessage">
        <source>The changes you made here will be lost.</source>
        <translation>Se perderán los cambios que hiciste aquí.</translation>
    </message>
    <message id="discardChanges">
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message id="keepEditing">
        <source>Keep editing</source>
        <translation>Seguir editando</translation>
    </message>
    <message id="playerViewTitle">
        <source>Player view</source>
        <translation>Vista de jugadores</translation>
    </message>
    <message id="playerViewWindowTitle">
        <source>Player view: %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Vista de jugadores: %1</translation>
    </message>
    <message id="playerViewOpen">
        <source>Open player view</source>
        <translation>Abrir vista de jugadores</translation>
    </message>
    <message id="playerViewClose">
        <source>Close player view</source>
        <translation>Cerrar vista de jugadores</translation>
    </message>
    <message id="playerViewVisibility">
        <source>Show and hide combatants</source>
        <translation>Mostrar y ocultar combatientes</translation>
    </message>
    <message id="playerViewVisibilityHint">
        <source>The player view shows only the combatants switched on here. Monsters that join the fight later stay hidden until you reveal them.</source>
        <translation>La vista de jugadores solo muestra los combatientes activados aquí. Los monstruos que se unan más tarde quedan ocultos hasta que los reveles.</translation>
    </message>
    <message id="playerViewDone">
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message id="playerViewUnhurt">
        <source>Unhurt</source>
        <translation>Ileso</translation>
    </message>
    <message id="playerViewWounded">
        <source>Wounded</source>
        <translation>Herido</translation>
    </message>
    <message id="playerViewBloodied">
        <source>Bloodied</source>
        <translation>Malherido</translation>
    </message>
    <message id="playerViewDown">
        <source>Down</source>
        <translation>Caído</translation>
    </message>
    <message id="backupMenu">
        <source>Backup and restore</source>
        <translation>Copia de seguridad y restauración</translation>
    </message>
    <message id="backupAction">
        <source>Back up...</source>
        <translation>Hacer copia de seguridad...</translation>
    </message>
    <message id="restoreAction">
        <source>Restore...</source>
        <translation>Restaurar...</translation>
    </message>
    <message id="backupDialogTitle">
        <source>Back up game data</source>
        <translation>Copia de seguridad de los datos</translation>
    </message>
    <message id="backupDialogDescription">
        <source>Saves campaigns, characters, sessions, encounters, custom monsters and the Oracle galleries to one file.</source>
        <translation>Guarda campañas, personajes, sesiones, encuentros, monstruos personalizados y las galerías del Oráculo en un solo archivo.</translation>
    </message>
    <message id="backupIncludeImages">
        <source>Include the Oracle images (larger file)</source>
        <translation>Incluir las imágenes del Oráculo (archivo más grande)</translation>
    </message>
    <message id="backupChooseFile">
        <source>Choose file</source>
        <translation>Elegir archivo</translation>
    </message>
    <message id="backupFileFilter">
        <source>Questory backup</source>
        <translation>Copia de seguridad de Questory</translation>
    </message>
    <message id="backupSaved">
        <source>Backup saved.</source>
        <translation>Copia de seguridad guardada.</translation>
    </message>
    <message id="restoreDialogTitle">
        <source>Restore a backup</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message id="restoreSummary">
        <source>Backup of %1. Records: %2, images: %3.</source>
        <extracomment>%1: formatted date; %2: number of records (integer); %3: number of images (integer)</extracomment>
        <translation>Copia del %1. Registros: %2, imágenes: %3.</translation>
    </message>
    <message id="restoreDescription">
        <source>Merge keeps the data on this device and adds what only the backup has. Replace puts the backup in place of all current data.</source>
        <translation>Combinar conserva los datos de este dispositivo y añade lo que solo tiene la copia. Reemplazar pone la copia en lugar de todos los datos actuales.</translation>
    </message>
    <message id="restoreMerge">
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message id="restoreReplace">
        <source>Replace all</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message id="restoreConfirmTitle">
        <source>Replace all data?</source>
        <translation>¿Reemplazar todos los datos?</translation>
    </message>
    <message id="restoreConfirmMessage">
        <source>All game data on this device will be replaced by the backup. The current data is first saved in the backups folder of the data folder.</source>
        <translation>Todos los datos de juego de este dispositivo se reemplazarán por la copia. Antes, los datos actuales se guardan en la carpeta backups de la carpeta de datos.</translation>
    </message>
    <message id="restoreConfirmButton">
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message id="backupRestored">
        <source>Backup restored. The previous data was saved in the backups folder.</source>
        <translation>Copia restaurada. Los datos anteriores se guardaron en la carpeta backups.</translation>
    </message>
    <message id="backupMerged">
        <source>Backup merged. Records added: %1, taken from the backup: %2.</source>
        <extracomment>%1: number of records added (integer); %2: number of records replaced (integer)</extracomment>
        <translation>Copia combinada. Registros añadidos: %1, tomados de la copia: %2.</translation>
    </message>
    <message id="backupConflictDescription">
        <source>These items differ between this device and the backup. Choose which version to keep for each.</source>
        <translation>Estos elementos difieren entre este dispositivo y la copia. Elige qué versión conservar de cada uno.</translation>
    </message>
    <message id="backupVersion">
        <source>Version in the backup</source>
        <translation>Versión de la copia</translation>
    </message>
    <message id="conditionBlinded">
        <source>Blinded</source>
        <translation>Cegado</translation>
    </message>
    <message id="conditionCharmed">
        <source>Charmed</source>
        <translation>Hechizado</translation>
    </message>
    <message id="conditionDeafened">
        <source>Deafened</source>
        <translation>Ensordecido</translation>
    </message>
    <message id="conditionExhaustion">
        <source>Exhaustion</source>
        <translation>Agotamiento</translation>
    </message>
    <message id="conditionFrightened">
        <source>Frightened</source>
        <translation>Asustado</translation>
    </message>
    <message id="conditionGrappled">
        <source>Grappled</source>
        <translation>Agarrado</translation>
    </message>
    <message id="conditionIncapacitated">
        <source>Incapacitated</source>
        <translation>Incapacitado</translation>
    </message>
    <message id="conditionInvisible">
        <source>Invisible</source>
        <translation>Invisible</translation>
    </message>
    <message id="conditionParalyzed">
        <source>Paralyzed</source>
        <translation>Paralizado</translation>
    </message>
    <message id="conditionPetrified">
        <source>Petrified</source>
        <translation>Petrificado</translation>
    </message>
    <message id="conditionPoisoned">
        <source>Poisoned</source>
        <translation>Envenenado</translation>
    </message>
    <message id="conditionProne">
        <source>Prone</source>
        <translation>Derribado</translation>
    </message>
    <message id="conditionRestrained">
        <source>Restrained</source>
        <translation>Apresado</translation>
    </message>
    <message id="conditionStunned">
        <source>Stunned</source>
        <translation>Aturdido</translation>
    </message>
    <message id="conditionUnconscious">
        <source>Unconscious</source>
        <translation>Inconsciente</translation>
    </message>
    <message id="combatConditions">
        <source>Conditions</source>
        <translation>Estados</translation>
    </message>
    <message id="combatConditionsOf">
        <source>Conditions of %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Estados de %1</translation>
    </message>
    <message id="combatAddCondition">
        <source>Add condition</source>
        <translation>Añadir estado</translation>
    </message>
    <message id="combatOtherCondition">
        <source>Other condition</source>
        <translation>Otro estado</translation>
    </message>
    <message id="combatAdd">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="combatRemoveCondition">
        <source>Remove %1</source>
        <extracomment>%1: name of a character, monster or person</extracomment>
        <translation>Quitar %1</translation>
    </message>
    <message id="combatDamage">
        <source>Damage</source>
        <translation>Daño</translation>
    </message>
    <message id="combatHeal">
        <source>Heal</source>
        <translation>Curar</translation>
    </message>
    <message id="combatMoreActions">
        <source>More actions</source>
        <translation>Más acciones</translation>
    </message>
    <message id="combatRemoveCombatant">
        <source>Remove from combat</source>
        <translation>Quitar del combate</translation>
    </message>
    <message id="combatUndo">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="combatRedo">
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message id="combatUndoRefused">
        <source>Can’t undo: this combat was changed elsewhere in the meantime.</source>
        <translation>No se puede deshacer: este combate se ha cambiado en otro lugar mientras tanto.</translation>
    </message>
    <message id="combatRedoRefused">
        <source>Can’t redo: this combat was changed elsewhere in the meantime.</source>
        <translation>No se puede rehacer: este combate se ha cambiado en otro lugar mientras tanto.</translation>
    </message>
</context>
</TS>
