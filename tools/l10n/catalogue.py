#!/usr/bin/env python3
"""Questory's message catalogue: one table, five Qt Linguist files.

    python3 tools/l10n/catalogue.py           rewrite src/l10n/questory_<lang>.ts
    python3 tools/l10n/catalogue.py --check   fail if those files differ from the table

The .ts files are ID-based: each message's id is the catalogue key, looked up with
qsTrId("key") in QML and qtTrId("key") in C++. Edit the table below, never the .ts
files, and run this script; the build compiles the .ts files it writes.

Arguments are written in braces ({name}). The `args` of a message fix the order in
which they become Qt's %1, %2, ... in every language, so a caller always passes
.arg() in that order, whatever the word order of the language. Integers are passed
as numbers (QString::arg(int) inserts them without grouping separators).
"""

import argparse
import difflib
import re
import sys
from pathlib import Path
from xml.sax.saxutils import escape

LANGUAGES = ("de", "en", "es", "fr", "it")
OUT_DIR = Path(__file__).resolve().parents[2] / "src" / "l10n"

# What each named argument stands for; written into the .ts files for translators.
ARG_NOTES = {
    "action": "what a button does (its label)",
    "campaign": "campaign name",
    "combatants": "number of combatants (integer)",
    "count": "number of monsters in the list (integer)",
    "date": "formatted date",
    "defeated": "number of defeated combatants (integer)",
    "error": "error text",
    "healthy": "player characters above 0 hit points (integer)",
    "keys": "keyboard shortcut as the platform writes it, e.g. Ctrl+N",
    "high": "the party's XP budget for a High difficulty (integer)",
    "low": "the party's XP budget for a Low difficulty (integer)",
    "max": "upper bound (integer)",
    "min": "lower bound (integer)",
    "moderate": "the party's XP budget for a Moderate difficulty (integer)",
    "name": "name of a character, monster or person",
    "number": "session number (integer)",
    "path": "file path",
    "round": "round number (integer)",
    "total": "number of player characters (integer)",
    "xp": "experience points of the encounter's monsters (integer)",
    "records": "number of records (integer)",
    "images": "number of images (integer)",
    "added": "number of records added (integer)",
    "replaced": "number of records replaced (integer)",
}

# Texts given in straight apostrophes by the product's own wording for these keys.
STRAIGHT_APOSTROPHE_KEYS = {"oracleTab", "oracoloTitle"}

SRD_SOURCE = "https://dnd.wizards.com/resources/systems-reference-document"
CC_BY_LICENSE = "https://creativecommons.org/licenses/by/4.0/"


class Message:
    def __init__(self, key, en, de, es, fr, it, args=()):
        self.key = key
        self.texts = {"de": de, "en": en, "es": es, "fr": fr, "it": it}
        self.args = tuple(args)


def attribution(licence, structured, source_label, licence_label):
    return "\n\n".join([
        "D&D System Reference Document v5.1, © Wizards of the Coast LLC, " + licence,
        structured,
        f"{source_label} {SRD_SOURCE}\n{licence_label} {CC_BY_LICENSE}",
    ])


M = Message
CATALOGUE = [
    M("abilityScores", "Ability scores", "Attributswerte", "Puntuaciones de característica",
      "Valeurs de caractéristique", "Punteggi di caratteristica"),
    M("acRequired", "AC *", "RK *", "CA *", "CA *", "CA *"),
    M("addCharacterAction", "Add character", "Charakter hinzufügen", "Añadir personaje",
      "Ajouter un personnage", "Aggiungi personaggio"),
    M("addEnemy", "Add enemy", "Gegner hinzufügen", "Añadir enemigo", "Ajouter un ennemi",
      "Aggiungi nemico"),
    M("addModifier", "Add the modifier", "Modifikator addieren", "Suma el modificador",
      "Ajoutez le modificateur", "Aggiungi il modificatore"),
    M("addPartyDescription",
      "Add the heroes and NPCs of {campaign}.",
      "Füge die Helden und NSC von {campaign} hinzu.",
      "Añade los héroes y PNJ de {campaign}.",
      "Ajoutez les héros et les PNJ de {campaign}.",
      "Aggiungi gli eroi e gli NPC di {campaign}.",
      args=("campaign",)),
    M("ancientNamesLoading", "Consulting the names of ancient lineages...",
      "Die Namen uralter Geschlechter werden befragt...",
      "Consultando los nombres de linajes antiguos...",
      "Consultation des noms des lignées anciennes...",
      "Consulto i nomi delle stirpi antiche..."),
    M("apply", "Apply", "Anwenden", "Aplicar", "Appliquer", "Applica"),
    M("appName", "Questory", "Questory", "Questory", "Questory", "Questory"),
    M("armorClass", "AC", "RK", "CA", "CA", "CA"),
    M("averageLevel", "Average level", "Durchschnittsstufe", "Nivel medio", "Niveau moyen",
      "Livello medio"),
    M("bestiaryAttribution",
      attribution(
          "distributed under the Creative Commons Attribution 4.0 International license (CC BY 4.0).",
          "Structured data republished by the Open5e API (document slug: wotc-srd), also under "
          "CC BY 4.0. This app adapts the name, AC, HP, DEX modifier, CR, size, and type fields.",
          "Source:", "License:"),
      attribution(
          "veröffentlicht unter der Lizenz Creative Commons Namensnennung 4.0 International (CC BY 4.0).",
          "Strukturierte Daten, neu veröffentlicht über die Open5e-API (Dokument-Slug: wotc-srd), "
          "ebenfalls unter CC BY 4.0. Diese App übernimmt die Felder Name, RK, TP, GE-Modifikator, "
          "HG, Größe und Typ in angepasster Form.",
          "Quelle:", "Lizenz:"),
      attribution(
          "distribuido bajo la licencia Creative Commons Atribución 4.0 Internacional (CC BY 4.0).",
          "Datos estructurados republicados por la API de Open5e (slug del documento: wotc-srd), "
          "también bajo CC BY 4.0. Esta aplicación adapta los campos nombre, CA, PG, modificador "
          "de DES, VD, tamaño y tipo.",
          "Fuente:", "Licencia:"),
      attribution(
          "distribué sous la licence Creative Commons Attribution 4.0 International (CC BY 4.0).",
          "Données structurées republiées par l’API Open5e (identifiant du document : wotc-srd), "
          "également sous CC BY 4.0. Cette application adapte les champs nom, CA, PV, "
          "modificateur de DEX, FP, taille et type.",
          "Source :", "Licence :"),
      attribution(
          "distribuito con licenza Creative Commons Attribuzione 4.0 Internazionale (CC BY 4.0).",
          "Dati strutturati ripubblicati dall’API Open5e (slug del documento: wotc-srd), anch’essi "
          "con licenza CC BY 4.0. Questa app adatta i campi nome, CA, PF, modificatore DES, GS, "
          "taglia e tipo.",
          "Fonte:", "Licenza:")),
    M("bestiaryHeading",
      "SRD 5.1 bestiary and custom enemies ({count})",
      "SRD-5.1-Bestiarium und eigene Gegner ({count})",
      "Bestiario del SRD 5.1 y enemigos personalizados ({count})",
      "Bestiaire du SRD 5.1 et ennemis personnalisés ({count})",
      "Bestiario SRD 5.1 e nemici personalizzati ({count})",
      args=("count",)),
    M("bestiarySource", "Bestiary source and license", "Quelle und Lizenz des Bestiariums",
      "Fuente y licencia del bestiario", "Source et licence du bestiaire",
      "Fonte e licenza del bestiario"),
    M("bestiarySourceTooltip", "SRD source and license", "SRD-Quelle und Lizenz",
      "Fuente y licencia del SRD", "Source et licence du SRD", "Fonte e licenza SRD"),
    M("campaign", "Campaign", "Kampagne", "Campaña", "Campagne", "Campagna"),
    M("campaignDescription", "Description / story", "Beschreibung / Geschichte",
      "Descripción / historia", "Description / histoire", "Descrizione / storia"),
    M("campaignExample", "e.g. The Chronicles of Neverwinter", "z. B. Die Chroniken von Niewinter",
      "p. ej. Las crónicas de Neverwinter", "ex. : Les Chroniques de Padhiver",
      "es. Le cronache di Neverwinter"),
    M("campaignName", "Campaign name", "Name der Kampagne", "Nombre de la campaña",
      "Nom de la campagne", "Nome della campagna"),
    M("campaignNameRequired", "Enter a campaign name", "Gib einen Kampagnennamen ein",
      "Introduce un nombre de campaña", "Saisissez un nom de campagne",
      "Inserisci un nome per la campagna"),
    M("campaignNotFound", "Campaign not found", "Kampagne nicht gefunden", "Campaña no encontrada",
      "Campagne introuvable", "Campagna non trovata"),
    M("cancel", "Cancel", "Abbrechen", "Cancelar", "Annuler", "Annulla"),
    M("challengeLevelHint", "e.g. low, medium, high", "z. B. niedrig, mittel, hoch",
      "p. ej. bajo, medio, alto", "ex. : faible, moyen, élevé", "es. basso, medio, alto"),
    M("challengeLevelRequired", "Requested challenge level", "Gewünschter Schwierigkeitsgrad",
      "Nivel de desafío deseado", "Niveau de difficulté souhaité", "Livello di sfida richiesto"),
    M("challengeRatingOptional", "Challenge rating (optional)", "Herausforderungsgrad (optional)",
      "Valor de desafío (opcional)", "Facteur de puissance (facultatif)",
      "Grado di sfida (opzionale)"),
    M("changeLanguage", "Change language", "Sprache ändern", "Cambiar idioma", "Changer de langue",
      "Cambia lingua"),
    M("characterAvatar", "Character avatar", "Charakter-Avatar", "Avatar del personaje",
      "Avatar du personnage", "Avatar del personaggio"),
    M("characterClass", "Class", "Klasse", "Clase", "Classe", "Classe"),
    M("characterName", "Name", "Name", "Nombre", "Nom", "Nome"),
    M("characterNameRequired", "Enter the character's name", "Gib den Namen des Charakters ein",
      "Introduce el nombre del personaje", "Saisissez le nom du personnage",
      "Inserisci il nome del personaggio"),
    M("charactersTab", "Characters", "Charaktere", "Personajes", "Personnages", "Personaggi"),
    M("classicTheme", "Classic", "Klassisch", "Clásico", "Classique", "Classico"),
    M("close", "Close", "Schließen", "Cerrar", "Fermer", "Chiudi"),
    M("cloudSyncCancel", "Decide later", "Später entscheiden", "Decidir más tarde",
      "Décider plus tard", "Decidi più tardi"),
    M("cloudSyncCloudVersion", "Cloud version", "Cloud-Version", "Versión en la nube",
      "Version du cloud", "Versione cloud"),
    M("cloudSyncConfirmPassword", "Confirm new password", "Neues Passwort bestätigen",
      "Confirmar nueva contraseña", "Confirmer le nouveau mot de passe", "Conferma nuova password"),
    M("cloudSyncConflictDescription",
      "Both local and cloud copies are preserved. Choose which version to sync for each item.",
      "Die lokale Kopie und die Cloud-Kopie bleiben beide erhalten. Wähle für jedes Element, "
      "welche Version synchronisiert wird.",
      "Se conservan tanto la copia local como la de la nube. Elige qué versión sincronizar para "
      "cada elemento.",
      "Les copies locale et cloud sont conservées. Choisissez la version à synchroniser pour "
      "chaque élément.",
      "Sia la copia locale sia quella cloud vengono conservate. Scegli quale versione "
      "sincronizzare per ogni elemento."),
    M("cloudSyncConflictTitle", "Resolve changes", "Änderungen abgleichen", "Resolver cambios",
      "Résoudre les modifications", "Risolvi le modifiche"),
    M("cloudSyncCreateAccount", "Create account", "Konto erstellen", "Crear cuenta",
      "Créer un compte", "Crea account"),
    M("cloudSyncDeleted", "Item deleted", "Element gelöscht", "Elemento eliminado",
      "Élément supprimé", "Elemento eliminato"),
    M("cloudSyncDescription",
      "Sign in to sync campaigns, characters, sessions, encounters, and custom monsters across "
      "devices. Your data remains available offline.",
      "Melde dich an, um Kampagnen, Charaktere, Sitzungen, Begegnungen und eigene Monster "
      "zwischen Geräten zu synchronisieren. Deine Daten bleiben offline verfügbar.",
      "Inicia sesión para sincronizar campañas, personajes, sesiones, encuentros y monstruos "
      "personalizados entre dispositivos. Tus datos siguen disponibles sin conexión.",
      "Connectez-vous pour synchroniser campagnes, personnages, sessions, rencontres et monstres "
      "personnalisés entre vos appareils. Vos données restent disponibles hors ligne.",
      "Accedi per sincronizzare campagne, personaggi, sessioni, incontri e mostri personalizzati "
      "tra i dispositivi. I tuoi dati restano disponibili offline."),
    M("cloudSyncDesktopGoogleInfo",
      "Set a new password for Questory. On PC, sign in with the account email shown above and "
      "this password. Your Google password and phone sign-in will not change.",
      "Lege ein neues Passwort für Questory fest. Melde dich am PC mit der oben angezeigten "
      "E-Mail-Adresse des Kontos und diesem Passwort an. Dein Google-Passwort und die Anmeldung "
      "auf dem Smartphone ändern sich nicht.",
      "Establece una nueva contraseña para Questory. En el PC, inicia sesión con el correo de la "
      "cuenta que aparece arriba y esta contraseña. Tu contraseña de Google y el inicio de sesión "
      "en el teléfono no cambiarán.",
      "Définissez un nouveau mot de passe pour Questory. Sur PC, connectez-vous avec l’adresse "
      "e-mail du compte indiquée ci-dessus et ce mot de passe. Votre mot de passe Google et la "
      "connexion sur téléphone ne changeront pas.",
      "Imposta una nuova password per Questory. Su PC, accedi con l’email dell’account mostrata "
      "sopra e questa password. La password di Google e l’accesso dal telefono non cambieranno."),
    M("cloudSyncEmail", "Email", "E-Mail", "Correo electrónico", "E-mail", "Email"),
    M("cloudSyncLinkPassword", "Set password for PC sign-in",
      "Passwort für die Anmeldung am PC festlegen",
      "Establecer contraseña para iniciar sesión en el PC",
      "Définir un mot de passe pour la connexion sur PC",
      "Imposta la password per l’accesso da PC"),
    M("cloudSyncLocalVersion", "Version on this device", "Version auf diesem Gerät",
      "Versión en este dispositivo", "Version sur cet appareil", "Versione su questo dispositivo"),
    M("cloudSyncNewPassword", "New Questory password", "Neues Questory-Passwort",
      "Nueva contraseña de Questory", "Nouveau mot de passe Questory", "Nuova password di Questory"),
    M("cloudSyncPassword", "Password", "Passwort", "Contraseña", "Mot de passe", "Password"),
    M("cloudSyncPasswordLinked",
      "Password set. On PC, sign in with the account email and this password.",
      "Passwort festgelegt. Melde dich am PC mit der E-Mail-Adresse des Kontos und diesem "
      "Passwort an.",
      "Contraseña establecida. En el PC, inicia sesión con el correo de la cuenta y esta "
      "contraseña.",
      "Mot de passe défini. Sur PC, connectez-vous avec l’adresse e-mail du compte et ce mot de "
      "passe.",
      "Password impostata. Su PC, accedi con l’email dell’account e questa password."),
    M("cloudSyncPasswordMismatch", "The passwords do not match.",
      "Die Passwörter stimmen nicht überein.", "Las contraseñas no coinciden.",
      "Les mots de passe ne correspondent pas.", "Le password non coincidono."),
    M("cloudSyncPasswordRequired", "Enter a password.", "Gib ein Passwort ein.",
      "Introduce una contraseña.", "Saisissez un mot de passe.", "Inserisci una password."),
    M("cloudSyncPasswordTooShort", "The password must be at least 6 characters.",
      "Das Passwort muss mindestens 6 Zeichen lang sein.",
      "La contraseña debe tener al menos 6 caracteres.",
      "Le mot de passe doit contenir au moins 6 caractères.",
      "La password deve contenere almeno 6 caratteri."),
    M("cloudSyncResolve", "Confirm choices", "Auswahl bestätigen", "Confirmar selección",
      "Confirmer les choix", "Conferma le scelte"),
    M("cloudSyncRun", "Sync now", "Jetzt synchronisieren", "Sincronizar ahora",
      "Synchroniser maintenant", "Sincronizza ora"),
    M("cloudSyncSignIn", "Sign in", "Anmelden", "Iniciar sesión", "Se connecter", "Accedi"),
    M("cloudSyncSignOut", "Sign out", "Abmelden", "Cerrar sesión", "Se déconnecter", "Esci"),
    M("cloudSyncStatusConflict", "Choose which version to keep.",
      "Wähle, welche Version behalten werden soll.", "Elige qué versión conservar.",
      "Choisissez la version à conserver.", "Scegli quale versione mantenere."),
    M("cloudSyncStatusError", "Sync failed.", "Synchronisierung fehlgeschlagen.",
      "La sincronización ha fallado.", "La synchronisation a échoué.",
      "Sincronizzazione non riuscita."),
    M("cloudSyncStatusSignedOut", "Data is stored on this device only.",
      "Die Daten werden nur auf diesem Gerät gespeichert.",
      "Los datos solo se guardan en este dispositivo.",
      "Les données sont enregistrées uniquement sur cet appareil.",
      "I dati sono salvati solo su questo dispositivo."),
    M("cloudSyncStatusSynced", "Data synced.", "Daten synchronisiert.", "Datos sincronizados.",
      "Données synchronisées.", "Dati sincronizzati."),
    M("cloudSyncStatusSyncing", "Syncing...", "Synchronisiere...", "Sincronizando...",
      "Synchronisation...", "Sincronizzazione..."),
    M("cloudSyncStatusWaitingForAccount", "Verify your email to sync data.",
      "Bestätige deine E-Mail-Adresse, um Daten zu synchronisieren.",
      "Verifica tu correo para sincronizar los datos.",
      "Vérifiez votre adresse e-mail pour synchroniser les données.",
      "Verifica la tua email per sincronizzare i dati."),
    M("cloudSyncTooltip", "Account and sync", "Konto und Synchronisierung",
      "Cuenta y sincronización", "Compte et synchronisation", "Account e sincronizzazione"),
    M("cloudSyncVerify", "Send verification email", "Bestätigungs-E-Mail senden",
      "Enviar correo de verificación", "Envoyer l’e-mail de vérification",
      "Invia email di verifica"),
    M("combat", "Combat", "Kampf", "Combate", "Combat", "Combattimento"),
    M("combatNotFound", "Combat not found", "Kampf nicht gefunden", "Combate no encontrado",
      "Combat introuvable", "Combattimento non trovato"),
    M("copy", "Copy", "Kopieren", "Copiar", "Copier", "Copia"),
    M("copyCampaignSummary", "Copy campaign summary", "Kampagnenübersicht kopieren",
      "Copiar resumen de la campaña", "Copier le résumé de la campagne",
      "Copia riepilogo della campagna"),
    M("createCampaign", "Create campaign", "Kampagne erstellen", "Crear campaña",
      "Créer une campagne", "Crea campagna"),
    M("createdOn", "Created on {date}", "Erstellt am {date}", "Creado el {date}",
      "Créé le {date}", "Creato il {date}", args=("date",)),
    M("critico", "CRITICAL!", "KRITISCH!", "¡CRÍTICO!", "CRITIQUE !", "CRITICO!"),
    M("currentHitPoints", "Current HP", "Aktuelle TP", "PG actuales", "PV actuels", "PF attuali"),
    M("currentHitPointsShort", "HP", "TP", "PG", "PV", "PF"),
    M("customMonsterRemoveFailed",
      "Could not remove the enemy: {error}",
      "Der Gegner konnte nicht entfernt werden: {error}",
      "No se pudo quitar el enemigo: {error}",
      "Impossible de retirer l’ennemi : {error}",
      "Impossibile rimuovere il nemico: {error}",
      args=("error",)),
    M("customMonsterSaveFailed",
      "Could not save the enemy: {error}",
      "Der Gegner konnte nicht gespeichert werden: {error}",
      "No se pudo guardar el enemigo: {error}",
      "Impossible d’enregistrer l’ennemi : {error}",
      "Impossibile salvare il nemico: {error}",
      args=("error",)),
    M("customRoll", "Custom roll", "Eigener Wurf", "Tirada personalizada", "Jet personnalisé",
      "Tiro personalizzato"),
    M("customValue", "Custom...", "Eigener Wert...", "Personalizado...", "Personnalisé...",
      "Personalizzato..."),
    M("damage", "Damage", "Schaden", "Daño", "Dégâts", "Danno"),
    M("damageCharacter", "Damage {name}", "{name} Schaden zufügen", "Dañar a {name}",
      "Blesser {name}", "Danno a {name}", args=("name",)),
    M("delete", "Delete", "Löschen", "Eliminar", "Supprimer", "Elimina"),
    M("deleteCampaignConfirmMessage",
      "Linked characters, sessions, and encounters will also be deleted.",
      "Verknüpfte Charaktere, Sitzungen und Begegnungen werden ebenfalls gelöscht.",
      "También se eliminarán los personajes, sesiones y encuentros vinculados.",
      "Les personnages, sessions et rencontres associés seront également supprimés.",
      "Verranno eliminati anche i personaggi, le sessioni e gli incontri collegati."),
    M("deleteCampaignConfirmTitle", "Delete this campaign?", "Diese Kampagne löschen?",
      "¿Eliminar esta campaña?", "Supprimer cette campagne ?", "Eliminare questa campagna?"),
    M("deleteCharacter", "Delete character", "Charakter löschen", "Eliminar personaje",
      "Supprimer le personnage", "Elimina personaggio"),
    M("deleteCharacterConfirm", "Delete {name}?", "{name} löschen?", "¿Eliminar a {name}?",
      "Supprimer {name} ?", "Eliminare {name}?", args=("name",)),
    M("deleteCombat", "Delete combat", "Kampf löschen", "Eliminar combate",
      "Supprimer le combat", "Elimina combattimento"),
    M("deleteSession", "Delete session", "Sitzung löschen", "Eliminar sesión",
      "Supprimer la session", "Elimina sessione"),
    M("developerLabel", "Developer", "Entwickler", "Desarrollador", "Développeur", "Sviluppatore"),
    M("dexModifierRequired", "DEX modifier *", "GE-Modifikator *", "Modificador de DES *",
      "Modificateur de DEX *", "Modificatore DES *"),
    M("dice", "Dice", "Würfel", "Dados", "Dés", "Dadi"),
    M("diceD20", "d20 die", "d20-Würfel", "Dado d20", "Dé d20", "Dado d20"),
    M("diceToolsDescription", "d4, d6, d8, d10, d12, d20, d100, and custom rolls",
      "d4, d6, d8, d10, d12, d20, d100 und eigene Würfe",
      "d4, d6, d8, d10, d12, d20, d100 y tiradas personalizadas",
      "d4, d6, d8, d10, d12, d20, d100 et jets personnalisés",
      "d4, d6, d8, d10, d12, d20, d100 e tiri personalizzati"),
    # Encounter difficulty: the monsters' XP against the party's XP budget.
    M("difficultyEncounterXp", "Encounter XP: {xp}", "EP der Begegnung: {xp}",
      "PX del encuentro: {xp}", "PX de la rencontre : {xp}", "PE dell’incontro: {xp}",
      args=("xp",)),
    M("difficultyPartyBudget", "Party budget: Low {low} · Moderate {moderate} · High {high}",
      "Budget der Gruppe: Niedrig {low} · Mittel {moderate} · Hoch {high}",
      "Presupuesto del grupo: Baja {low} · Moderada {moderate} · Alta {high}",
      "Budget du groupe : Faible {low} · Modérée {moderate} · Élevée {high}",
      "Budget del gruppo: Bassa {low} · Moderata {moderate} · Alta {high}",
      args=("low", "moderate", "high")),
    M("difficultyCompact", "XP {xp} · budget {low}/{moderate}/{high}",
      "EP {xp} · Budget {low}/{moderate}/{high}", "PX {xp} · presupuesto {low}/{moderate}/{high}",
      "PX {xp} · budget {low}/{moderate}/{high}", "PE {xp} · budget {low}/{moderate}/{high}",
      args=("xp", "low", "moderate", "high")),
    M("difficultyNeedsParty", "The XP budget needs party members.",
      "Für ein EP-Budget braucht es Gruppenmitglieder.",
      "El presupuesto de PX necesita miembros del grupo.",
      "Le budget de PX nécessite des membres du groupe.",
      "Il budget di PE richiede membri del gruppo."),
    M("difficultyUnknownMonsters", "Left out (CR unknown): {count}",
      "Nicht gezählt (HG unbekannt): {count}", "Sin contar (VD desconocido): {count}",
      "Non comptés (FP inconnu) : {count}", "Esclusi (GS sconosciuto): {count}",
      args=("count",)),
    M("difficultyBelowLow", "Below Low", "Unter Niedrig", "Por debajo de Baja", "Sous Faible",
      "Sotto Bassa"),
    M("difficultyLow", "Low", "Niedrig", "Baja", "Faible", "Bassa"),
    M("difficultyModerate", "Moderate", "Mittel", "Moderada", "Modérée", "Moderata"),
    M("difficultyHigh", "High", "Hoch", "Alta", "Élevée", "Alta"),
    M("difficultyBeyondHigh", "Beyond High", "Über Hoch", "Por encima de Alta",
      "Au-delà d’Élevée", "Oltre Alta"),
    M("difficultySource",
      "XP budget per character: System Reference Document 5.2.1 by Wizards of the Coast LLC, CC BY 4.0",
      "EP-Budget pro Charakter: System Reference Document 5.2.1 von Wizards of the Coast LLC, CC BY 4.0",
      "Presupuesto de PX por personaje: System Reference Document 5.2.1 de Wizards of the Coast LLC, CC BY 4.0",
      "Budget de PX par personnage : System Reference Document 5.2.1 de Wizards of the Coast LLC, CC BY 4.0",
      "Budget di PE per personaggio: System Reference Document 5.2.1 di Wizards of the Coast LLC, CC BY 4.0"),
    M("dmOptional", "Dungeon Master (optional)", "Spielleiter (optional)",
      "Dungeon Master (opcional)", "Maître du jeu (facultatif)", "Dungeon Master (opzionale)"),
    M("draconic", "Draconic", "Drakonisch", "Dracónico", "Draconique", "Draconico"),
    M("drawingDungeon", "Drawing the dungeon and preparing encounters...",
      "Der Dungeon wird gezeichnet und Begegnungen werden vorbereitet...",
      "Dibujando la mazmorra y preparando encuentros...",
      "Dessin du donjon et préparation des rencontres...",
      "Disegno il dungeon e preparo gli incontri..."),
    M("dungeon", "Dungeon", "Dungeon", "Mazmorra", "Donjon", "Dungeon"),
    M("dungeonDescription", "Free procedural dungeon map with rooms, treasure, and hazards",
      "Kostenlose prozedurale Dungeonkarte mit Räumen, Schätzen und Gefahren",
      "Mapa de mazmorra procedural gratuito con salas, tesoros y peligros",
      "Carte de donjon procédurale gratuite avec salles, trésors et dangers",
      "Mappa procedurale gratuita di dungeon con stanze, tesori e pericoli"),
    M("dungeonDetailsTitle", "Dungeon map details", "Details der Dungeonkarte",
      "Detalles del mapa de la mazmorra", "Détails de la carte du donjon",
      "Dettagli della mappa del dungeon"),
    M("dungeonGenerationHelp",
      "Each map connects rooms with corridors and adds encounters, traps, and treasure.",
      "Jede Karte verbindet Räume mit Gängen und fügt Begegnungen, Fallen und Schätze hinzu.",
      "Cada mapa conecta salas con pasillos y añade encuentros, trampas y tesoros.",
      "Chaque carte relie les salles par des couloirs et ajoute rencontres, pièges et trésors.",
      "Ogni mappa collega le stanze con corridoi e aggiunge incontri, trappole e tesori."),
    M("dungeonGridScale", "Grid: 1 square = 3 m", "Raster: 1 Feld = 3 m",
      "Cuadrícula: 1 casilla = 3 m", "Grille : 1 case = 3 m", "Griglia: 1 quadretto = 3 m"),
    M("dungeonIllustration", "Dungeon illustration", "Dungeon-Illustration",
      "Ilustración de la mazmorra", "Illustration du donjon", "Illustrazione del dungeon"),
    M("dungeonMasterName", "DM: {name}", "SL: {name}", "DM: {name}", "MJ : {name}", "DM: {name}",
      args=("name",)),
    M("dungeonSaved", "Dungeon saved to: {path}", "Dungeon gespeichert unter: {path}",
      "Mazmorra guardada en: {path}", "Donjon enregistré dans : {path}",
      "Dungeon salvato in: {path}", args=("path",)),
    M("dungeonSaveFailed", "Could not save the dungeon: {error}",
      "Der Dungeon konnte nicht gespeichert werden: {error}",
      "No se pudo guardar la mazmorra: {error}",
      "Impossible d’enregistrer le donjon : {error}",
      "Impossibile salvare il dungeon: {error}", args=("error",)),
    M("dungeonSize", "Size", "Größe", "Tamaño", "Taille", "Dimensione"),
    M("dwarvish", "Dwarvish", "Zwergisch", "Enano", "Nain", "Nanico"),
    M("editCampaign", "Edit campaign", "Kampagne bearbeiten", "Editar campaña",
      "Modifier la campagne", "Modifica campagna"),
    M("editCharacter", "Edit character", "Charakter bearbeiten", "Editar personaje",
      "Modifier le personnage", "Modifica personaggio"),
    M("elvish", "Elvish", "Elfisch", "Élfico", "Elfique", "Elfico"),
    M("emptyCampaignDescription",
      "Create a campaign to manage characters, sessions, and encounters.",
      "Erstelle eine Kampagne, um Charaktere, Sitzungen und Begegnungen zu verwalten.",
      "Crea una campaña para gestionar personajes, sesiones y encuentros.",
      "Créez une campagne pour gérer personnages, sessions et rencontres.",
      "Crea una campagna per gestire personaggi, sessioni e incontri."),
    M("encounter", "Encounter", "Begegnung", "Encuentro", "Rencontre", "Incontro"),
    M("encounterDescription", "Ideas for combat and adventures", "Ideen für Kämpfe und Abenteuer",
      "Ideas para combates y aventuras", "Idées de combats et d’aventures",
      "Idee per combattimenti e avventure"),
    M("encounterDetailsTitle", "Encounter details", "Details der Begegnung",
      "Detalles del encuentro", "Détails de la rencontre", "Dettagli dell’incontro"),
    M("encounterIllustration", "Encounter illustration", "Illustration der Begegnung",
      "Ilustración del encuentro", "Illustration de la rencontre", "Illustrazione dell’incontro"),
    M("encounterLoading", "Creating the encounter...", "Die Begegnung wird erstellt...",
      "Creando el encuentro...", "Création de la rencontre...", "Creo l’incontro..."),
    M("encounterName", "Encounter name", "Name der Begegnung", "Nombre del encuentro",
      "Nom de la rencontre", "Nome dell’incontro"),
    M("encounters", "Encounters", "Begegnungen", "Encuentros", "Rencontres", "Incontri"),
    M("encountersTab", "Encounters", "Begegnungen", "Encuentros", "Rencontres", "Incontri"),
    M("encountersTabCompact", "Fight", "Kampf", "Combate", "Combat", "Lotta"),
    M("encounterSummary",
      "Round {round} • {combatants} combatants • {defeated} defeated",
      "Runde {round} • {combatants} Kämpfer • {defeated} besiegt",
      "Asalto {round} • {combatants} combatientes • {defeated} derrotados",
      "Round {round} • {combatants} combattants • {defeated} vaincus",
      "Round {round} • {combatants} combattenti • {defeated} sconfitti",
      args=("round", "combatants", "defeated")),
    M("enemy", "Enemy", "Gegner", "Enemigo", "Ennemi", "Nemico"),
    M("enemyNameRequired", "Enter the enemy's name.", "Gib den Namen des Gegners ein.",
      "Introduce el nombre del enemigo.", "Saisissez le nom de l’ennemi.",
      "Inserisci il nome del nemico."),
    M("environmentHint", "e.g. forest, underground ruin", "z. B. Wald, unterirdische Ruine",
      "p. ej. bosque, ruina subterránea", "ex. : forêt, ruine souterraine",
      "es. foresta, rovina sotterranea"),
    M("environmentLabel", "Environment/location", "Umgebung/Ort", "Entorno/lugar",
      "Environnement/lieu", "Ambiente/luogo"),
    M("errorMessage", "Error: {error}", "Fehler: {error}", "Error: {error}", "Erreur : {error}",
      "Errore: {error}", args=("error",)),
    M("exportCharacterPdf", "Export character sheet PDF", "Charakterbogen als PDF exportieren",
      "Exportar hoja de personaje en PDF", "Exporter la fiche de personnage en PDF",
      "Esporta la scheda del personaggio in PDF"),
    M("exportSummaryDescription", "Copy a campaign summary to the clipboard.",
      "Kopiere eine Übersicht der Kampagne in die Zwischenablage.",
      "Copia un resumen de la campaña al portapapeles.",
      "Copiez un résumé de la campagne dans le presse-papiers.",
      "Copia un riepilogo della campagna negli appunti."),
    M("exportSummaryTitle", "Export summary?", "Übersicht exportieren?", "¿Exportar resumen?",
      "Exporter le résumé ?", "Esportare il riepilogo?"),
    M("fantasyName", "Fantasy name", "Fantasyname", "Nombre fantástico", "Nom fantastique",
      "Nome fantasy"),
    M("fantasyNameDescription", "Names for heroes, peoples, and creatures",
      "Namen für Helden, Völker und Kreaturen", "Nombres para héroes, pueblos y criaturas",
      "Noms de héros, de peuples et de créatures", "Nomi per eroi, popoli e creature"),
    M("fullParty", "Full party", "Ganze Gruppe", "Grupo completo", "Groupe complet",
      "Gruppo completo"),
    M("generate", "Generate", "Erzeugen", "Generar", "Générer", "Genera"),
    M("generateDetailedDungeonMap", "Detailed dungeon map", "Detaillierte Dungeonkarte",
      "Mapa detallado de mazmorra", "Carte de donjon détaillée", "Mappa dettagliata del dungeon"),
    M("generateDetailedDungeonMapDescription", "Richly detailed isometric fantasy map",
      "Reich detaillierte isometrische Fantasykarte",
      "Mapa de fantasía isométrico muy detallado",
      "Carte fantastique isométrique richement détaillée",
      "Mappa fantasy isometrica ricca di dettagli"),
    M("generateDungeon", "Generate dungeon", "Dungeon erzeugen", "Generar mazmorra",
      "Générer un donjon", "Genera dungeon"),
    M("generateEncounter", "Generate encounter", "Begegnung erzeugen", "Generar encuentro",
      "Générer une rencontre", "Genera incontro"),
    M("generateFantasyName", "Generate fantasy name", "Fantasynamen erzeugen",
      "Generar nombre fantástico", "Générer un nom fantastique", "Genera nome fantasy"),
    M("generateImage", "Generate PNG", "PNG erzeugen", "Generar PNG", "Générer un PNG",
      "Genera PNG"),
    M("generateMagicItem", "Generate magic item", "Magischen Gegenstand erzeugen",
      "Generar objeto mágico", "Générer un objet magique", "Genera oggetto magico"),
    M("generateNpc", "Generate NPC", "NSC erzeugen", "Generar PNJ", "Générer un PNJ",
      "Genera NPC"),
    M("gnomish", "Gnomish", "Gnomisch", "Gnomo", "Gnome", "Gnomesco"),
    M("goliathCulture", "Goliath", "Goliath", "Goliat", "Goliath", "Goliath"),
    M("grantInspiration", "Grant inspiration", "Inspiration gewähren", "Conceder inspiración",
      "Accorder l’inspiration", "Concedi ispirazione"),
    M("halflingCulture", "Halfling", "Halbling", "Mediano", "Halfelin", "Halfling"),
    M("heal", "Heal", "Heilen", "Curar", "Soigner", "Cura"),
    M("healCharacter", "Heal {name}", "{name} heilen", "Curar a {name}", "Soigner {name}",
      "Cura {name}", args=("name",)),
    M("healthyParty", "{healthy}/{total} healthy", "{healthy}/{total} gesund",
      "{healthy}/{total} sanos", "{healthy}/{total} en forme", "{healthy}/{total} in salute",
      args=("healthy", "total")),
    M("hideFromPlayerList", "Hide from player character list",
      "In der Liste der Spielercharaktere ausblenden",
      "Ocultar de la lista de personajes jugadores",
      "Masquer dans la liste des personnages joueurs",
      "Nascondi dall’elenco dei personaggi giocanti"),
    M("hpRequired", "Hit points *", "Trefferpunkte *", "Puntos de golpe *", "Points de vie *",
      "Punti ferita *"),
    M("humanCulture", "Human", "Mensch", "Humano", "Humain", "Umano"),
    M("iceTheme", "Ice", "Eis", "Hielo", "Glace", "Ghiaccio"),
    M("imageDisplayFailed", "The generated image could not be displayed.",
      "Das erzeugte Bild konnte nicht angezeigt werden.",
      "No se pudo mostrar la imagen generada.",
      "Impossible d’afficher l’image générée.",
      "Impossibile visualizzare l’immagine generata."),
    M("imageSaved", "Image saved to: {path}", "Bild gespeichert unter: {path}",
      "Imagen guardada en: {path}", "Image enregistrée dans : {path}",
      "Immagine salvata in: {path}", args=("path",)),
    M("imageSaveFailed", "Could not save the image: {error}",
      "Das Bild konnte nicht gespeichert werden: {error}",
      "No se pudo guardar la imagen: {error}",
      "Impossible d’enregistrer l’image : {error}",
      "Impossibile salvare l’immagine: {error}", args=("error",)),
    # The confirm button of the damage dialog.
    M("inflict", "Apply", "Zufügen", "Infligir", "Infliger", "Infliggi"),
    M("info", "Info", "Info", "Info", "Infos", "Info"),
    M("initiativeShort", "Init.", "Init.", "Inic.", "Init.", "Iniz."),
    M("inspiration", "Inspiration", "Inspiration", "Inspiración", "Inspiration", "Ispirazione"),
    M("integerRangeValidation",
      "Enter an integer between {min} and {max}.",
      "Gib eine ganze Zahl zwischen {min} und {max} ein.",
      "Introduce un número entero entre {min} y {max}.",
      "Saisissez un entier entre {min} et {max}.",
      "Inserisci un intero tra {min} e {max}.",
      args=("min", "max")),
    M("languageSystem", "Device language", "Gerätesprache", "Idioma del dispositivo",
      "Langue de l’appareil", "Lingua del dispositivo"),
    M("largeDungeon", "Large · 16 rooms", "Groß · 16 Räume", "Grande · 16 salas",
      "Grande · 16 salles", "Grande · 16 stanze"),
    M("level", "Level", "Stufe", "Nivel", "Niveau", "Livello"),
    M("levelShort", "Lvl.", "St.", "Nv.", "Niv.", "Liv."),
    M("loot", "Loot", "Beute", "Botín", "Butin", "Bottino"),
    M("lootExample", "Coins, items, equipment", "Münzen, Gegenstände, Ausrüstung",
      "Monedas, objetos, equipo", "Pièces, objets, équipement",
      "Monete, oggetti, equipaggiamento"),
    M("magicItem", "Magic item", "Magischer Gegenstand", "Objeto mágico", "Objet magique",
      "Oggetto magico"),
    M("magicItemDescription", "Weapons, armor, and legendary items",
      "Waffen, Rüstungen und legendäre Gegenstände", "Armas, armaduras y objetos legendarios",
      "Armes, armures et objets légendaires", "Armi, armature e oggetti leggendari"),
    M("magicItemDetailsTitle", "Magic item details", "Details des magischen Gegenstands",
      "Detalles del objeto mágico", "Détails de l’objet magique", "Dettagli dell’oggetto magico"),
    M("magicItemIllustration", "Magic item concept art",
      "Konzeptzeichnung des magischen Gegenstands", "Arte conceptual del objeto mágico",
      "Concept art de l’objet magique", "Concept art dell’oggetto magico"),
    M("magicItemLoading", "Creating the magic item...",
      "Der magische Gegenstand wird erstellt...", "Creando el objeto mágico...",
      "Création de l’objet magique...", "Creo l’oggetto magico..."),
    M("magicItemTypeHint", "Type (e.g. light weapon)", "Art (z. B. leichte Waffe)",
      "Tipo (p. ej. arma ligera)", "Type (ex. : arme légère)", "Tipo (es. arma leggera)"),
    M("manageCustomMonster", "Manage custom enemy", "Eigenen Gegner verwalten",
      "Gestionar enemigo personalizado", "Gérer l’ennemi personnalisé",
      "Gestisci nemico personalizzato"),
    M("markAsCharacter", "Mark as character", "Als Charakter markieren", "Marcar como personaje",
      "Marquer comme personnage", "Segna come personaggio"),
    M("markAsNpc", "Mark as NPC", "Als NSC markieren", "Marcar como PNJ", "Marquer comme PNJ",
      "Segna come NPC"),
    M("maxHitPoints", "Maximum hit points", "Maximale Trefferpunkte", "Puntos de golpe máximos",
      "Points de vie maximum", "Punti ferita massimi"),
    M("mediumDungeon", "Medium · 10 rooms", "Mittel · 10 Räume", "Mediano · 10 salas",
      "Moyenne · 10 salles", "Media · 10 stanze"),
    M("nameRequired", "Name *", "Name *", "Nombre *", "Nom *", "Nome *"),
    M("nameStyle", "Name style", "Namensstil", "Estilo del nombre", "Style de nom",
      "Stile del nome"),
    M("natureTheme", "Nature", "Natur", "Naturaleza", "Nature", "Natura"),
    M("newCampaign", "New campaign", "Neue Kampagne", "Nueva campaña", "Nouvelle campagne",
      "Nuova campagna"),
    M("newCharacter", "New character", "Neuer Charakter", "Nuevo personaje", "Nouveau personnage",
      "Nuovo personaggio"),
    M("newEncounter", "New encounter", "Neue Begegnung", "Nuevo encuentro", "Nouvelle rencontre",
      "Nuovo incontro"),
    M("newSession", "New session", "Neue Sitzung", "Nueva sesión", "Nouvelle session",
      "Nuova sessione"),
    M("nextTurn", "Next turn", "Nächster Zug", "Siguiente turno", "Tour suivant",
      "Turno successivo"),
    M("noCampaigns", "No campaigns", "Keine Kampagnen", "No hay campañas", "Aucune campagne",
      "Nessuna campagna"),
    M("noCharacters", "No characters", "Keine Charaktere", "No hay personajes", "Aucun personnage",
      "Nessun personaggio"),
    M("noCharactersInCampaign", "No characters in this campaign.",
      "Keine Charaktere in dieser Kampagne.", "No hay personajes en esta campaña.",
      "Aucun personnage dans cette campagne.", "Nessun personaggio in questa campagna."),
    M("noEncounters", "No encounters", "Keine Begegnungen", "No hay encuentros",
      "Aucune rencontre", "Nessun incontro"),
    M("noEncountersDescription",
      "Create an encounter by adding characters and monsters from the library.",
      "Erstelle eine Begegnung, indem du Charaktere und Monster aus der Bibliothek hinzufügst.",
      "Crea un encuentro añadiendo personajes y monstruos de la biblioteca.",
      "Créez une rencontre en ajoutant des personnages et des monstres de la bibliothèque.",
      "Crea un incontro aggiungendo personaggi e mostri dalla libreria."),
    M("noMonstersFound", "No enemies found.", "Keine Gegner gefunden.",
      "No se encontraron enemigos.", "Aucun ennemi trouvé.", "Nessun nemico trovato."),
    M("noPlayerCharacters", "No player characters.", "Keine Spielercharaktere.",
      "No hay personajes jugadores.", "Aucun personnage joueur.", "Nessun personaggio giocante."),
    M("noSessions", "No sessions", "Keine Sitzungen", "No hay sesiones", "Aucune session",
      "Nessuna sessione"),
    M("noSessionsDescription", "Record summaries, notes, and treasure from each session.",
      "Halte Zusammenfassungen, Notizen und Schätze jeder Sitzung fest.",
      "Registra resúmenes, notas y tesoros de cada sesión.",
      "Consignez les résumés, notes et trésors de chaque session.",
      "Registra riassunti, note e tesori di ogni sessione."),
    M("notes", "Notes", "Notizen", "Notas", "Notes", "Note"),
    M("npc", "NPC", "NSC", "PNJ", "PNJ", "NPC"),
    M("npcDescription", "Non-player characters", "Nichtspielercharaktere",
      "Personajes no jugadores", "Personnages non joueurs", "Personaggi non giocanti"),
    M("npcDetailsTitle", "NPC details", "NSC-Details", "Detalles del PNJ", "Détails du PNJ",
      "Dettagli dell’NPC"),
    M("npcLoading", "Creating the NPC...", "Der NSC wird erstellt...", "Creando el PNJ...",
      "Création du PNJ...", "Creo l’NPC..."),
    M("npcMonster", "NPC / Monster", "NSC / Monster", "PNJ / Monstruo", "PNJ / Monstre",
      "NPC / Mostro"),
    M("npcPortrait", "NPC portrait", "NSC-Porträt", "Retrato del PNJ", "Portrait du PNJ",
      "Ritratto dell’NPC"),
    M("oracleImageAccount", "Image access", "Bildzugang", "Acceso a imágenes",
      "Accès aux images", "Accesso alle immagini"),
    M("oracleImageAuthRequired",
      "No sign-up is needed. Guest access will be created automatically the first time you "
      "generate an image.",
      "Keine Registrierung nötig. Beim ersten Erzeugen eines Bildes wird automatisch ein "
      "Gastzugang angelegt.",
      "No hace falta registrarse. El acceso de invitado se creará automáticamente la primera vez "
      "que generes una imagen.",
      "Aucune inscription n’est nécessaire. Un accès invité sera créé automatiquement la "
      "première fois que vous générerez une image.",
      "Non serve registrarsi. L’accesso ospite verrà creato automaticamente la prima volta che "
      "generi un’immagine."),
    M("oracleImageBackendMissing",
      "Image backend is not configured. Set ORACLE_IMAGE_API_URL when launching the app.",
      "Das Bild-Backend ist nicht konfiguriert. Setze ORACLE_IMAGE_API_URL beim Start der App.",
      "El backend de imágenes no está configurado. Define ORACLE_IMAGE_API_URL al iniciar la "
      "aplicación.",
      "Le serveur d’images n’est pas configuré. Définissez ORACLE_IMAGE_API_URL au lancement de "
      "l’application.",
      "Il backend delle immagini non è configurato. Imposta ORACLE_IMAGE_API_URL all’avvio "
      "dell’app."),
    M("oracleImageBackendReady", "Image backend configured.", "Bild-Backend konfiguriert.",
      "Backend de imágenes configurado.", "Serveur d’images configuré.",
      "Backend delle immagini configurato."),
    M("oracleImageDeleteAccount", "Delete account and data", "Konto und Daten löschen",
      "Eliminar cuenta y datos", "Supprimer le compte et les données", "Elimina account e dati"),
    M("oracleImageDeleteAccountConfirmMessage",
      "Your image account, the generated images, and the related cloud data will be deleted. "
      "Campaigns stored on this device will remain.",
      "Dein Bildkonto, die erzeugten Bilder und die zugehörigen Cloud-Daten werden gelöscht. "
      "Die auf diesem Gerät gespeicherten Kampagnen bleiben erhalten.",
      "Se eliminarán tu cuenta de imágenes, las imágenes generadas y los datos relacionados en "
      "la nube. Las campañas guardadas en este dispositivo se conservarán.",
      "Votre compte d’images, les images générées et les données cloud associées seront "
      "supprimés. Les campagnes enregistrées sur cet appareil seront conservées.",
      "Verranno eliminati l’account per le immagini, le immagini generate e i relativi dati nel "
      "cloud. Le campagne salvate su questo dispositivo resteranno disponibili."),
    M("oracleImageDeleteAccountConfirmTitle", "Delete this account?", "Dieses Konto löschen?",
      "¿Eliminar esta cuenta?", "Supprimer ce compte ?", "Eliminare questo account?"),
    M("oracleImageDeleteAccountSuccess", "Account and cloud data deleted.",
      "Konto und Cloud-Daten gelöscht.", "Cuenta y datos en la nube eliminados.",
      "Compte et données cloud supprimés.", "Account e dati cloud eliminati."),
    M("oracleImageEmail", "Email", "E-Mail", "Correo electrónico", "E-mail", "Email"),
    M("oracleImageEmailRequired", "Enter an email address.", "Gib eine E-Mail-Adresse ein.",
      "Introduce una dirección de correo electrónico.", "Saisissez une adresse e-mail.",
      "Inserisci un indirizzo email."),
    M("oracleImageEmailVerified", "Email verified.", "E-Mail-Adresse bestätigt.",
      "Correo verificado.", "Adresse e-mail vérifiée.", "Email verificata."),
    M("oracleImageFirebaseMissing",
      "Firebase is not configured. Set FIREBASE_API_KEY when launching the app.",
      "Firebase ist nicht konfiguriert. Setze FIREBASE_API_KEY beim Start der App.",
      "Firebase no está configurado. Define FIREBASE_API_KEY al iniciar la aplicación.",
      "Firebase n’est pas configuré. Définissez FIREBASE_API_KEY au lancement de l’application.",
      "Firebase non è configurato. Imposta FIREBASE_API_KEY all’avvio dell’app."),
    M("oracleImageForgotPassword", "Forgot password", "Passwort vergessen",
      "Olvidé la contraseña", "Mot de passe oublié", "Password dimenticata"),
    M("oracleImageGalleryDelete", "Delete image", "Bild löschen", "Eliminar imagen",
      "Supprimer l’image", "Elimina immagine"),
    M("oracleImageGalleryDeleted", "Image deleted from the gallery.",
      "Bild aus der Galerie gelöscht.", "Imagen eliminada de la galería.",
      "Image supprimée de la galerie.", "Immagine eliminata dalla galleria."),
    M("oracleImageGalleryDeletePrompt", "Delete this image from the gallery?",
      "Dieses Bild aus der Galerie löschen?", "¿Eliminar esta imagen de la galería?",
      "Supprimer cette image de la galerie ?", "Eliminare questa immagine dalla galleria?"),
    M("oracleImageGalleryEmpty", "There are no generated images for this campaign yet.",
      "Für diese Kampagne gibt es noch keine erzeugten Bilder.",
      "Todavía no hay imágenes generadas para esta campaña.",
      "Il n’y a pas encore d’images générées pour cette campagne.",
      "Non ci sono ancora immagini generate per questa campagna."),
    M("oracleImageGallerySyncInfo",
      "Images are stored by campaign and synced across devices when you use a verified account.",
      "Bilder werden pro Kampagne gespeichert und zwischen Geräten synchronisiert, wenn du ein "
      "bestätigtes Konto verwendest.",
      "Las imágenes se guardan por campaña y se sincronizan entre dispositivos cuando usas una "
      "cuenta verificada.",
      "Les images sont enregistrées par campagne et synchronisées entre vos appareils lorsque "
      "vous utilisez un compte vérifié.",
      "Le immagini sono salvate per campagna e sincronizzate tra i dispositivi quando usi un "
      "account verificato."),
    M("oracleImageGalleryTitle", "Image gallery", "Bildergalerie", "Galería de imágenes",
      "Galerie d’images", "Galleria immagini"),
    M("oracleImageGuestActive", "Guest access is active. No sign-up is required.",
      "Der Gastzugang ist aktiv. Keine Registrierung erforderlich.",
      "El acceso de invitado está activo. No hace falta registrarse.",
      "L’accès invité est actif. Aucune inscription n’est requise.",
      "L’accesso ospite è attivo. Non è richiesta alcuna registrazione."),
    M("oracleImagePasswordHint", "At least 6 characters.", "Mindestens 6 Zeichen.",
      "Al menos 6 caracteres.", "Au moins 6 caractères.", "Almeno 6 caratteri."),
    M("oracleImagePasswordResetPrompt",
      "Enter the email linked to your account to receive a password reset link.",
      "Gib die mit deinem Konto verknüpfte E-Mail-Adresse ein, um einen Link zum Zurücksetzen "
      "des Passworts zu erhalten.",
      "Introduce el correo vinculado a tu cuenta para recibir un enlace de restablecimiento de "
      "contraseña.",
      "Saisissez l’adresse e-mail associée à votre compte pour recevoir un lien de "
      "réinitialisation du mot de passe.",
      "Inserisci l’email collegata al tuo account per ricevere un link di reimpostazione della "
      "password."),
    M("oracleImagePasswordResetSent", "Password reset email sent.",
      "E-Mail zum Zurücksetzen des Passworts gesendet.",
      "Correo de restablecimiento de contraseña enviado.",
      "E-mail de réinitialisation du mot de passe envoyé.",
      "Email di reimpostazione della password inviata."),
    M("oracleImageRefreshVerification", "Refresh verification status",
      "Bestätigungsstatus aktualisieren", "Actualizar estado de verificación",
      "Actualiser l’état de vérification", "Aggiorna stato di verifica"),
    M("oracleImageRegenerate", "Regenerate image", "Bild neu erzeugen", "Regenerar imagen",
      "Régénérer l’image", "Rigenera immagine"),
    M("oracleImageRegenerating", "Regenerating image...", "Bild wird neu erzeugt...",
      "Regenerando imagen...", "Régénération de l’image...", "Rigenerazione dell’immagine..."),
    M("oracleImageResetZoom", "Reset zoom", "Zoom zurücksetzen", "Restablecer zoom",
      "Réinitialiser le zoom", "Reimposta zoom"),
    M("oracleImageSendPasswordReset", "Send reset link", "Link zum Zurücksetzen senden",
      "Enviar enlace de restablecimiento", "Envoyer le lien de réinitialisation",
      "Invia link di reimpostazione"),
    M("oracleImageSendVerification", "Send verification email", "Bestätigungs-E-Mail senden",
      "Enviar correo de verificación", "Envoyer l’e-mail de vérification",
      "Invia email di verifica"),
    M("oracleImageVerificationEmailFailed",
      "Account created, but the verification email could not be sent: {error}",
      "Konto erstellt, aber die Bestätigungs-E-Mail konnte nicht gesendet werden: {error}",
      "Cuenta creada, pero no se pudo enviar el correo de verificación: {error}",
      "Compte créé, mais l’e-mail de vérification n’a pas pu être envoyé : {error}",
      "Account creato, ma non è stato possibile inviare l’email di verifica: {error}",
      args=("error",)),
    M("oracleImageVerificationSent", "Verification email sent.", "Bestätigungs-E-Mail gesendet.",
      "Correo de verificación enviado.", "E-mail de vérification envoyé.",
      "Email di verifica inviata."),
    M("oracleImageZoomIn", "Zoom in", "Vergrößern", "Acercar", "Zoom avant", "Ingrandisci"),
    M("oracleImageZoomOut", "Zoom out", "Verkleinern", "Alejar", "Zoom arrière", "Riduci"),
    M("oracleModelLicenseDescription",
      "The Stable Diffusion model is subject to the CreativeML OpenRAIL-M terms and use "
      "restrictions.",
      "Das Stable-Diffusion-Modell unterliegt den Bedingungen und Nutzungsbeschränkungen der "
      "CreativeML OpenRAIL-M.",
      "El modelo Stable Diffusion está sujeto a los términos y restricciones de uso de "
      "CreativeML OpenRAIL-M.",
      "Le modèle Stable Diffusion est soumis aux conditions et restrictions d’utilisation de la "
      "licence CreativeML OpenRAIL-M.",
      "Il modello Stable Diffusion è soggetto ai termini e alle restrizioni d’uso della licenza "
      "CreativeML OpenRAIL-M."),
    M("oracleModelLicenseLink", "Read the CreativeML OpenRAIL-M license",
      "CreativeML-OpenRAIL-M-Lizenz lesen", "Leer la licencia CreativeML OpenRAIL-M",
      "Lire la licence CreativeML OpenRAIL-M", "Leggi la licenza CreativeML OpenRAIL-M"),
    M("oracleModelLicenseOpenFailed", "Could not open the license page.",
      "Die Lizenzseite konnte nicht geöffnet werden.",
      "No se pudo abrir la página de la licencia.",
      "Impossible d’ouvrir la page de la licence.",
      "Impossibile aprire la pagina della licenza."),
    M("oracleSettingsDescription",
      "Dungeons, names, and text work offline. On compatible Android devices, realistic "
      "illustrations use a model downloaded once to the device; other phones can use the "
      "fallback.",
      "Dungeons, Namen und Texte funktionieren offline. Auf kompatiblen Android-Geräten nutzen "
      "realistische Illustrationen ein einmalig auf das Gerät geladenes Modell; andere "
      "Smartphones können auf die Ausweichlösung zurückgreifen.",
      "Las mazmorras, los nombres y los textos funcionan sin conexión. En dispositivos Android "
      "compatibles, las ilustraciones realistas usan un modelo descargado una sola vez en el "
      "dispositivo; otros teléfonos pueden usar la alternativa.",
      "Les donjons, les noms et les textes fonctionnent hors ligne. Sur les appareils Android "
      "compatibles, les illustrations réalistes utilisent un modèle téléchargé une seule fois "
      "sur l’appareil ; les autres téléphones peuvent utiliser la solution de secours.",
      "Dungeon, nomi e testi funzionano offline. Sui dispositivi Android compatibili, le "
      "illustrazioni realistiche usano un modello scaricato una sola volta sul dispositivo; gli "
      "altri telefoni possono usare l’alternativa."),
    M("oracleTab", "Oracle", "Orakel", "Oráculo", "Oracle", "L'Oracolo"),
    M("oracolo", "THE ORACLE", "DAS ORAKEL", "EL ORÁCULO", "L’ORACLE", "L’ORACOLO"),
    M("oracoloTitle", "THE ORACLE", "Orakel-Werkzeuge", "Herramientas del Oráculo",
      "Outils de l'Oracle", "Strumenti dell'Oracolo"),
    # Oracle settings: the text provider and its API key.
    M("oracleTextProvider", "Text provider", "Textanbieter", "Proveedor de texto",
      "Fournisseur de texte", "Fornitore dei testi"),
    M("oracleProviderOffline", "Offline (on this device)", "Offline (auf diesem Gerät)",
      "Sin conexión (en este dispositivo)", "Hors ligne (sur cet appareil)",
      "Offline (su questo dispositivo)"),
    M("oracleProviderOpenAI", "OpenAI", "OpenAI", "OpenAI", "OpenAI", "OpenAI"),
    M("oracleProviderPollinations", "Pollinations", "Pollinations", "Pollinations", "Pollinations",
      "Pollinations"),
    M("oracleApiKey", "API key", "API-Schlüssel", "Clave de API", "Clé d’API", "Chiave API"),
    M("oracleApiKeyHint", "Stored in the system keyring. Leave it empty to remove the key.",
      "Wird im Schlüsselbund des Systems gespeichert. Leer lassen, um den Schlüssel zu entfernen.",
      "Se guarda en el llavero del sistema. Déjala vacía para eliminar la clave.",
      "Enregistrée dans le trousseau du système. Laissez vide pour supprimer la clé.",
      "Salvata nel portachiavi di sistema. Lascia vuoto per rimuovere la chiave."),
    M("oracleApiKeySave", "Save key", "Schlüssel speichern", "Guardar clave", "Enregistrer la clé",
      "Salva chiave"),
    M("oracleApiKeySaved", "API key saved.", "API-Schlüssel gespeichert.", "Clave de API guardada.",
      "Clé d’API enregistrée.", "Chiave API salvata."),
    M("oracleApiKeyRemoved", "API key removed.", "API-Schlüssel entfernt.", "Clave de API eliminada.",
      "Clé d’API supprimée.", "Chiave API rimossa."),
    M("oracleApiKeySaveFailed", "Could not store the API key in the system keyring.",
      "Der API-Schlüssel konnte nicht im Schlüsselbund des Systems gespeichert werden.",
      "No se pudo guardar la clave de API en el llavero del sistema.",
      "Impossible d’enregistrer la clé d’API dans le trousseau du système.",
      "Impossibile salvare la chiave API nel portachiavi di sistema."),
    M("orcish", "Orcish", "Orkisch", "Orco", "Orque", "Orchesco"),
    M("partyHp", "Party HP", "TP der Gruppe", "PG del grupo", "PV du groupe", "PF del gruppo"),
    M("passivePerceptionShort", "Perception", "Wahrnehmung", "Percepción", "Perception",
      "Percezione"),
    M("passiveScoreShort", "Passive DC (1st turn)", "Passiver SG (1. Zug)",
      "CD pasiva (1.er turno)", "DD passif (1er tour)", "CD passiva (1° turno)"),
    M("pdfCancelled", "PDF export cancelled.", "PDF-Export abgebrochen.",
      "Exportación a PDF cancelada.", "Export PDF annulé.", "Esportazione PDF annullata."),
    M("pdfExportFailed", "Could not export the PDF sheet: {error}",
      "Der PDF-Bogen konnte nicht exportiert werden: {error}",
      "No se pudo exportar la hoja en PDF: {error}",
      "Impossible d’exporter la fiche PDF : {error}",
      "Impossibile esportare la scheda PDF: {error}", args=("error",)),
    M("pdfReady", "PDF sheet ready to save or print.",
      "PDF-Bogen bereit zum Speichern oder Drucken.",
      "Hoja en PDF lista para guardar o imprimir.",
      "Fiche PDF prête à être enregistrée ou imprimée.",
      "Scheda PDF pronta da salvare o stampare."),
    M("points", "Points", "Punkte", "Puntos", "Points", "Punti"),
    M("proficiencyRule",
      "Proficiency: +2 at level 1, increasing by 1 every 4 levels. Attack bonus = ability "
      "modifier + PB (if proficient).",
      "Übung: +2 auf Stufe 1, steigt alle 4 Stufen um 1. Angriffsbonus = Attributsmodifikator "
      "+ ÜB (bei Übung).",
      "Competencia: +2 a nivel 1, aumenta en 1 cada 4 niveles. Bonificador de ataque = "
      "modificador de característica + BC (si hay competencia).",
      "Maîtrise : +2 au niveau 1, augmente de 1 tous les 4 niveaux. Bonus d’attaque = "
      "modificateur de caractéristique + BM (en cas de maîtrise).",
      "Competenza: +2 al livello 1, aumenta di 1 ogni 4 livelli. Bonus di attacco = "
      "modificatore di caratteristica + BC (se competente)."),
    M("proficiencyShort", "PB", "ÜB", "BC", "BM", "BC"),
    M("quickReferences", "Quick 5e references", "5e-Kurzreferenz", "Referencias rápidas de 5e",
      "Références rapides 5e", "Riferimenti rapidi 5e"),
    M("race", "Species", "Spezies", "Especie", "Espèce", "Specie"),
    M("randomCulture", "Random", "Zufällig", "Aleatorio", "Aléatoire", "Casuale"),
    M("randomName", "Random name", "Zufälliger Name", "Nombre aleatorio", "Nom aléatoire",
      "Nome casuale"),
    M("rarityHint", "Rarity (e.g. rare)", "Seltenheit (z. B. selten)", "Rareza (p. ej. raro)",
      "Rareté (ex. : rare)", "Rarità (es. raro)"),
    M("remove", "Remove", "Entfernen", "Quitar", "Retirer", "Rimuovi"),
    M("removeFromBestiary", "Remove from bestiary", "Aus dem Bestiarium entfernen",
      "Quitar del bestiario", "Retirer du bestiaire", "Rimuovi dal bestiario"),
    M("removeInspiration", "Remove inspiration", "Inspiration entfernen", "Quitar inspiración",
      "Retirer l’inspiration", "Rimuovi ispirazione"),
    M("removeMonsterConfirmMessage",
      "{name} will be removed from your personal bestiary.",
      "{name} wird aus deinem persönlichen Bestiarium entfernt.",
      "{name} se quitará del bestiario personal.",
      "{name} sera retiré du bestiaire personnel.",
      "{name} verrà rimosso dal bestiario personale.",
      args=("name",)),
    M("removeMonsterConfirmTitle", "Remove this enemy?", "Diesen Gegner entfernen?",
      "¿Quitar este enemigo?", "Retirer cet ennemi ?", "Rimuovere questo nemico?"),
    M("result", "Result", "Ergebnis", "Resultado", "Résultat", "Risultato"),
    M("rollAction", "Roll", "Würfeln", "Tirar", "Lancer", "Tira"),
    M("rollDice", "Roll dice", "Würfel werfen", "Tirar dados", "Lancer les dés", "Tira i dadi"),
    M("rollExample", "e.g. 2d6+3", "z. B. 2d6+3", "p. ej. 2d6+3", "ex. : 2d6+3", "es. 2d6+3"),
    M("rollInitiative", "Roll initiative", "Initiative würfeln", "Tirar iniciativa",
      "Lancer l’initiative", "Tira l’iniziativa"),
    M("roundNumber", "Round {round}", "Runde {round}", "Asalto {round}", "Round {round}",
      "Round {round}", args=("round",)),
    M("ruleset", "Ruleset", "Regelwerk", "Reglamento", "Règles", "Regolamento"),
    M("save", "Save", "Speichern", "Guardar", "Enregistrer", "Salva"),
    M("saveDungeon", "Save dungeon", "Dungeon speichern", "Guardar mazmorra",
      "Enregistrer le donjon", "Salva dungeon"),
    M("saveImage", "Save image", "Bild speichern", "Guardar imagen", "Enregistrer l’image",
      "Salva immagine"),
    M("saveSession", "Save session", "Sitzung speichern", "Guardar sesión",
      "Enregistrer la session", "Salva sessione"),
    M("searchMonster", "Search by name, type, or CR", "Nach Name, Typ oder HG suchen",
      "Buscar por nombre, tipo o VD", "Rechercher par nom, type ou FP", "Cerca per nome, tipo o GS"),
    M("selectCombatants", "Select at least one combatant", "Wähle mindestens einen Kämpfer aus",
      "Selecciona al menos un combatiente", "Sélectionnez au moins un combattant",
      "Seleziona almeno un combattente"),
    M("sessionDate", "Date", "Datum", "Fecha", "Date", "Data"),
    M("sessionFallback", "Session", "Sitzung", "Sesión", "Session", "Sessione"),
    M("sessionNotes", "Session notes", "Sitzungsnotizen", "Notas de la sesión",
      "Notes de session", "Note della sessione"),
    M("sessionNotesExample", "Events, dialogue, subplots, cliffhangers...",
      "Ereignisse, Dialoge, Nebenhandlungen, Cliffhanger...",
      "Sucesos, diálogos, subtramas, cliffhangers...",
      "Événements, dialogues, intrigues secondaires, cliffhangers...",
      "Eventi, dialoghi, sottotrame, cliffhanger..."),
    M("sessionNumber", "Session {number}", "Sitzung {number}", "Sesión {number}",
      "Session {number}", "Sessione {number}", args=("number",)),
    M("sessionsTab", "Sessions", "Sitzungen", "Sesiones", "Sessions", "Sessioni"),
    M("sessionSummary", "Summary", "Zusammenfassung", "Resumen", "Résumé", "Riassunto"),
    M("sessionTitle", "Title", "Titel", "Título", "Titre", "Titolo"),
    M("sessionTitleExample", "e.g. The buried temple", "z. B. Der verschüttete Tempel",
      "p. ej. El templo sepultado", "ex. : Le temple enseveli", "es. Il tempio sepolto"),
    M("settingLabel", "Setting", "Schauplatz", "Ambientación", "Décor", "Ambientazione"),
    M("settings", "Settings", "Einstellungen", "Ajustes", "Paramètres", "Impostazioni"),
    M("sizeOptional", "Size (optional)", "Größe (optional)", "Tamaño (opcional)",
      "Taille (facultatif)", "Taglia (opzionale)"),
    M("smallDungeon", "Small · 6 rooms", "Klein · 6 Räume", "Pequeño · 6 salas",
      "Petite · 6 salles", "Piccola · 6 stanze"),
    M("speedFeet", "Speed (feet)", "Bewegungsrate (Fuß)", "Velocidad (pies)", "Vitesse (pieds)",
      "Velocità (piedi)"),
    M("startCombat", "Start combat", "Kampf beginnen", "Iniciar combate", "Commencer le combat",
      "Inizia combattimento"),
    M("subclassOptional", "Subclass (optional)", "Unterklasse (optional)", "Subclase (opcional)",
      "Sous-classe (facultatif)", "Sottoclasse (opzionale)"),
    M("summaryCopied", "Summary copied", "Übersicht kopiert", "Resumen copiado", "Résumé copié",
      "Riepilogo copiato"),
    M("testRoll", "Ability checks", "Attributswürfe", "Pruebas de característica",
      "Tests de caractéristique", "Prove di caratteristica"),
    M("themeOptional", "Theme (optional)", "Thema (optional)", "Tema (opcional)",
      "Thème (facultatif)", "Tema (opzionale)"),
    M("tieflingCulture", "Tiefling", "Tiefling", "Tiefling", "Tieffelin", "Tiefling"),
    M("tools", "Tools", "Werkzeuge", "Herramientas", "Outils", "Strumenti"),
    M("turnOf", "{name}'s turn", "{name}s Zug", "Turno de {name}", "Tour de {name}",
      "Turno di {name}", args=("name",)),
    M("typeOptional", "Type (optional)", "Typ (optional)", "Tipo (opcional)", "Type (facultatif)",
      "Tipo (opzionale)"),
    M("undeadTheme", "Undead", "Untote", "No muertos", "Morts-vivants", "Non morti"),
    M("untitled", "Untitled", "Ohne Titel", "Sin título", "Sans titre", "Senza titolo"),
    M("update", "Update", "Aktualisieren", "Actualizar", "Mettre à jour", "Aggiorna"),
    M("volcanicTheme", "Volcanic", "Vulkanisch", "Volcánico", "Volcanique", "Vulcanico"),
    # Keyboard shortcuts: the tooltips that name them and the shortcuts sheet (F1).
    M("shortcuts_toolTip", "{action} ({keys})", "{action} ({keys})", "{action} ({keys})",
      "{action} ({keys})", "{action} ({keys})", args=("action", "keys")),
    M("shortcuts_title", "Keyboard shortcuts", "Tastenkürzel", "Atajos de teclado",
      "Raccourcis clavier", "Scorciatoie da tastiera"),
    M("shortcuts_groupGeneral", "General", "Allgemein", "General", "Général", "Generale"),
    M("shortcuts_groupCampaign", "Campaign", "Kampagne", "Campaña", "Campagne", "Campagna"),
    M("shortcuts_groupTracker", "Combat tracker", "Kampfverwaltung", "Gestor de combate",
      "Suivi du combat", "Gestione del combattimento"),
    M("shortcuts_groupPlayerView", "Player view", "Spieleransicht", "Vista de jugadores",
      "Vue des joueurs", "Vista giocatori"),
    M("shortcuts_newItem", "New campaign, or new item on the current tab",
      "Neue Kampagne oder neuer Eintrag im aktuellen Tab",
      "Nueva campaña o nuevo elemento en la pestaña actual",
      "Nouvelle campagne ou nouvel élément dans l’onglet actuel",
      "Nuova campagna o nuovo elemento nella scheda attuale"),
    M("shortcuts_search", "Go to the search field", "Zum Suchfeld springen",
      "Ir al campo de búsqueda", "Aller au champ de recherche", "Vai al campo di ricerca"),
    M("shortcuts_diceRoller", "Open the dice roller", "Würfelbecher öffnen", "Abrir los dados",
      "Ouvrir le lancer de dés", "Apri il lancio dei dadi"),
    M("shortcuts_save", "Save the open editor", "Geöffneten Editor speichern",
      "Guardar el editor abierto", "Enregistrer l’éditeur ouvert", "Salva l’editor aperto"),
    M("shortcuts_back", "Go back", "Zurück", "Volver", "Revenir en arrière", "Torna indietro"),
    M("shortcuts_showSheet", "Show this list of shortcuts", "Diese Liste der Tastenkürzel anzeigen",
      "Mostrar esta lista de atajos", "Afficher cette liste de raccourcis",
      "Mostra questo elenco di scorciatoie"),
    M("shortcuts_nextTurn", "Next turn", "Nächster Zug", "Siguiente turno", "Tour suivant",
      "Turno successivo"),
    M("shortcuts_damage", "Damage the current combatant", "Aktuellem Kämpfer Schaden zufügen",
      "Dañar al combatiente actual", "Infliger des dégâts au combattant actuel",
      "Infliggi danni al combattente di turno"),
    M("shortcuts_heal", "Heal the current combatant", "Aktuellen Kämpfer heilen",
      "Curar al combatiente actual", "Soigner le combattant actuel", "Cura il combattente di turno"),
    M("shortcuts_rollInitiative", "Roll initiative", "Initiative würfeln", "Tirar iniciativa",
      "Lancer l’initiative", "Tira l’iniziativa"),
    M("shortcuts_conditions", "Edit the current combatant's conditions",
      "Zustände des aktuellen Kämpfers bearbeiten", "Editar los estados del combatiente actual",
      "Modifier les états du combattant actuel", "Modifica le condizioni del combattente di turno"),
    M("shortcuts_undo", "Undo", "Rückgängig", "Deshacer", "Annuler", "Annulla"),
    M("shortcuts_redo", "Redo", "Wiederholen", "Rehacer", "Rétablir", "Ripeti"),
    M("shortcuts_openPlayerView", "Open the player view", "Spieleransicht öffnen",
      "Abrir la vista de jugadores", "Ouvrir la vue des joueurs", "Apri la vista giocatori"),
    M("shortcuts_fullScreen", "Full screen on or off", "Vollbild ein oder aus",
      "Activar o desactivar la pantalla completa", "Activer ou quitter le plein écran",
      "Attiva o disattiva lo schermo intero"),
    M("shortcuts_leaveFullScreen", "Leave full screen", "Vollbild verlassen",
      "Salir de la pantalla completa", "Quitter le plein écran", "Esci dallo schermo intero"),
    # Leaving an editor with unsaved changes.
    M("discardChangesTitle", "Discard changes?", "Änderungen verwerfen?", "¿Descartar los cambios?",
      "Abandonner les modifications ?", "Scartare le modifiche?"),
    M("discardChangesMessage", "The changes you made here will be lost.",
      "Deine Änderungen hier gehen verloren.", "Se perderán los cambios que hiciste aquí.",
      "Les modifications effectuées ici seront perdues.", "Le modifiche fatte qui andranno perse."),
    M("discardChanges", "Discard", "Verwerfen", "Descartar", "Abandonner", "Scarta"),
    M("keepEditing", "Keep editing", "Weiter bearbeiten", "Seguir editando", "Continuer à modifier",
      "Continua a modificare"),
    # The player view: the players' screen opened from the combat tracker.
    M("playerViewTitle", "Player view", "Spieleransicht", "Vista de jugadores", "Vue des joueurs",
      "Vista giocatori"),
    M("playerViewWindowTitle", "Player view: {name}", "Spieleransicht: {name}",
      "Vista de jugadores: {name}", "Vue des joueurs : {name}", "Vista giocatori: {name}",
      args=("name",)),
    M("playerViewOpen", "Open player view", "Spieleransicht öffnen", "Abrir vista de jugadores",
      "Ouvrir la vue des joueurs", "Apri vista giocatori"),
    M("playerViewClose", "Close player view", "Spieleransicht schließen", "Cerrar vista de jugadores",
      "Fermer la vue des joueurs", "Chiudi vista giocatori"),
    M("playerViewVisibility", "Show and hide combatants", "Kämpfer zeigen und verbergen",
      "Mostrar y ocultar combatientes", "Afficher et masquer les combattants",
      "Mostra e nascondi combattenti"),
    M("playerViewVisibilityHint",
      "The player view shows only the combatants switched on here. Monsters that join the fight later stay hidden until you reveal them.",
      "Die Spieleransicht zeigt nur die hier eingeschalteten Kämpfer. Monster, die später dazukommen, bleiben verborgen, bis du sie aufdeckst.",
      "La vista de jugadores solo muestra los combatientes activados aquí. Los monstruos que se unan más tarde quedan ocultos hasta que los reveles.",
      "La vue des joueurs n’affiche que les combattants activés ici. Les monstres qui rejoignent le combat plus tard restent masqués jusqu’à ce que vous les révéliez.",
      "La vista giocatori mostra solo i combattenti attivati qui. I mostri che si aggiungono più tardi restano nascosti finché non li riveli."),
    M("playerViewDone", "Done", "Fertig", "Listo", "Terminé", "Fatto"),
    M("playerViewUnhurt", "Unhurt", "Unverletzt", "Ileso", "Indemne", "Illeso"),
    M("playerViewWounded", "Wounded", "Verwundet", "Herido", "Blessé", "Ferito"),
    M("playerViewBloodied", "Bloodied", "Schwer verletzt", "Malherido", "En sang", "Sanguinante"),
    M("playerViewDown", "Down", "Am Boden", "Caído", "À terre", "A terra"),
    # Backup and restore of all game data (campaigns screen menu).
    M("backupMenu", "Backup and restore", "Sicherung und Wiederherstellung", "Copia de seguridad y restauración",
      "Sauvegarde et restauration", "Backup e ripristino"),
    M("backupAction", "Back up...", "Sichern...", "Hacer copia de seguridad...", "Sauvegarder...",
      "Esegui backup..."),
    M("restoreAction", "Restore...", "Wiederherstellen...", "Restaurar...", "Restaurer...", "Ripristina..."),
    M("backupDialogTitle", "Back up game data", "Spieldaten sichern", "Copia de seguridad de los datos",
      "Sauvegarder les données de jeu", "Backup dei dati di gioco"),
    M("backupDialogDescription",
      "Saves campaigns, characters, sessions, encounters, custom monsters and the Oracle galleries to one file.",
      "Speichert Kampagnen, Charaktere, Sitzungen, Begegnungen, eigene Monster und die Galerien des Orakels in "
      "einer Datei.",
      "Guarda campañas, personajes, sesiones, encuentros, monstruos personalizados y las galerías del Oráculo "
      "en un solo archivo.",
      "Enregistre les campagnes, personnages, sessions, rencontres, monstres personnalisés et les galeries de "
      "l’Oracle dans un seul fichier.",
      "Salva campagne, personaggi, sessioni, incontri, mostri personalizzati e le gallerie dell’Oracolo in un "
      "unico file."),
    M("backupIncludeImages", "Include the Oracle images (larger file)",
      "Bilder des Orakels einschließen (größere Datei)", "Incluir las imágenes del Oráculo (archivo más grande)",
      "Inclure les images de l’Oracle (fichier plus volumineux)",
      "Includi le immagini dell’Oracolo (file più grande)"),
    M("backupChooseFile", "Choose file", "Datei wählen", "Elegir archivo", "Choisir le fichier",
      "Scegli il file"),
    M("backupFileFilter", "Questory backup", "Questory-Sicherung", "Copia de seguridad de Questory",
      "Sauvegarde Questory", "Backup di Questory"),
    M("backupSaved", "Backup saved.", "Sicherung gespeichert.", "Copia de seguridad guardada.",
      "Sauvegarde enregistrée.", "Backup salvato."),
    M("restoreDialogTitle", "Restore a backup", "Sicherung wiederherstellen", "Restaurar una copia de seguridad",
      "Restaurer une sauvegarde", "Ripristina un backup"),
    M("restoreSummary", "Backup of {date}. Records: {records}, images: {images}.",
      "Sicherung vom {date}. Einträge: {records}, Bilder: {images}.",
      "Copia del {date}. Registros: {records}, imágenes: {images}.",
      "Sauvegarde du {date}. Éléments : {records}, images : {images}.",
      "Backup del {date}. Elementi: {records}, immagini: {images}.",
      args=("date", "records", "images")),
    M("restoreDescription",
      "Merge keeps the data on this device and adds what only the backup has. Replace puts the backup in place "
      "of all current data.",
      "Zusammenführen behält die Daten auf diesem Gerät und ergänzt, was nur die Sicherung enthält. Ersetzen "
      "setzt die Sicherung an die Stelle aller aktuellen Daten.",
      "Combinar conserva los datos de este dispositivo y añade lo que solo tiene la copia. Reemplazar pone la "
      "copia en lugar de todos los datos actuales.",
      "Fusionner garde les données de cet appareil et ajoute ce que seule la sauvegarde contient. Remplacer met "
      "la sauvegarde à la place de toutes les données actuelles.",
      "Unisci mantiene i dati di questo dispositivo e aggiunge ciò che c’è solo nel backup. Sostituisci mette il "
      "backup al posto di tutti i dati attuali."),
    M("restoreMerge", "Merge", "Zusammenführen", "Combinar", "Fusionner", "Unisci"),
    M("restoreReplace", "Replace all", "Alles ersetzen", "Reemplazar todo", "Tout remplacer", "Sostituisci tutto"),
    M("restoreConfirmTitle", "Replace all data?", "Alle Daten ersetzen?", "¿Reemplazar todos los datos?",
      "Remplacer toutes les données ?", "Sostituire tutti i dati?"),
    M("restoreConfirmMessage",
      "All game data on this device will be replaced by the backup. The current data is first saved in the "
      "backups folder of the data folder.",
      "Alle Spieldaten auf diesem Gerät werden durch die Sicherung ersetzt. Die aktuellen Daten werden vorher im "
      "Ordner backups des Datenordners gespeichert.",
      "Todos los datos de juego de este dispositivo se reemplazarán por la copia. Antes, los datos actuales se "
      "guardan en la carpeta backups de la carpeta de datos.",
      "Toutes les données de jeu de cet appareil seront remplacées par la sauvegarde. Les données actuelles sont "
      "d’abord enregistrées dans le dossier backups du dossier de données.",
      "Tutti i dati di gioco di questo dispositivo saranno sostituiti dal backup. Prima i dati attuali vengono "
      "salvati nella cartella backups della cartella dei dati."),
    M("restoreConfirmButton", "Replace", "Ersetzen", "Reemplazar", "Remplacer", "Sostituisci"),
    M("backupRestored", "Backup restored. The previous data was saved in the backups folder.",
      "Sicherung wiederhergestellt. Die bisherigen Daten wurden im Ordner backups gespeichert.",
      "Copia restaurada. Los datos anteriores se guardaron en la carpeta backups.",
      "Sauvegarde restaurée. Les données précédentes ont été enregistrées dans le dossier backups.",
      "Backup ripristinato. I dati precedenti sono stati salvati nella cartella backups."),
    M("backupMerged", "Backup merged. Records added: {added}, taken from the backup: {replaced}.",
      "Sicherung zusammengeführt. Hinzugefügte Einträge: {added}, aus der Sicherung übernommen: {replaced}.",
      "Copia combinada. Registros añadidos: {added}, tomados de la copia: {replaced}.",
      "Sauvegarde fusionnée. Éléments ajoutés : {added}, repris de la sauvegarde : {replaced}.",
      "Backup unito. Elementi aggiunti: {added}, presi dal backup: {replaced}.",
      args=("added", "replaced")),
    M("backupConflictDescription",
      "These items differ between this device and the backup. Choose which version to keep for each.",
      "Diese Elemente unterscheiden sich zwischen diesem Gerät und der Sicherung. Wähle für jedes, welche "
      "Version bleibt.",
      "Estos elementos difieren entre este dispositivo y la copia. Elige qué versión conservar de cada uno.",
      "Ces éléments diffèrent entre cet appareil et la sauvegarde. Choisissez la version à garder pour chacun.",
      "Questi elementi sono diversi tra questo dispositivo e il backup. Scegli quale versione tenere per ciascuno."),
    M("backupVersion", "Version in the backup", "Version in der Sicherung", "Versión de la copia",
      "Version de la sauvegarde", "Versione nel backup"),
    # Combat tracker: conditions of the combatants, undo and redo.
    M("conditionBlinded", "Blinded", "Blind", "Cegado", "Aveuglé", "Accecato"),
    M("conditionCharmed", "Charmed", "Bezaubert", "Hechizado", "Charmé", "Affascinato"),
    M("conditionDeafened", "Deafened", "Taub", "Ensordecido", "Assourdi", "Assordato"),
    M("conditionExhaustion", "Exhaustion", "Erschöpfung", "Agotamiento", "Épuisement", "Indebolimento"),
    M("conditionFrightened", "Frightened", "Verängstigt", "Asustado", "Effrayé", "Spaventato"),
    M("conditionGrappled", "Grappled", "Gepackt", "Agarrado", "Agrippé", "Afferrato"),
    M("conditionIncapacitated", "Incapacitated", "Kampfunfähig", "Incapacitado", "Neutralisé",
      "Incapacitato"),
    M("conditionInvisible", "Invisible", "Unsichtbar", "Invisible", "Invisible", "Invisibile"),
    M("conditionParalyzed", "Paralyzed", "Gelähmt", "Paralizado", "Paralysé", "Paralizzato"),
    M("conditionPetrified", "Petrified", "Versteinert", "Petrificado", "Pétrifié", "Pietrificato"),
    M("conditionPoisoned", "Poisoned", "Vergiftet", "Envenenado", "Empoisonné", "Avvelenato"),
    M("conditionProne", "Prone", "Liegend", "Derribado", "À terre", "Prono"),
    M("conditionRestrained", "Restrained", "Festgesetzt", "Apresado", "Entravé", "Trattenuto"),
    M("conditionStunned", "Stunned", "Betäubt", "Aturdido", "Étourdi", "Stordito"),
    M("conditionUnconscious", "Unconscious", "Bewusstlos", "Inconsciente", "Inconscient", "Privo di sensi"),
    M("combatConditions", "Conditions", "Zustände", "Estados", "États", "Condizioni"),
    M("combatConditionsOf", "Conditions of {name}", "Zustände von {name}", "Estados de {name}",
      "États de {name}", "Condizioni di {name}", args=("name",)),
    M("combatAddCondition", "Add condition", "Zustand hinzufügen", "Añadir estado", "Ajouter un état",
      "Aggiungi condizione"),
    M("combatOtherCondition", "Other condition", "Anderer Zustand", "Otro estado", "Autre état",
      "Altra condizione"),
    M("combatAdd", "Add", "Hinzufügen", "Añadir", "Ajouter", "Aggiungi"),
    M("combatRemoveCondition", "Remove {name}", "{name} entfernen", "Quitar {name}", "Retirer {name}",
      "Rimuovi {name}", args=("name",)),
    M("combatDamage", "Damage", "Schaden", "Daño", "Dégâts", "Danni"),
    M("combatHeal", "Heal", "Heilen", "Curar", "Soigner", "Cura"),
    M("combatMoreActions", "More actions", "Weitere Aktionen", "Más acciones", "Plus d’actions",
      "Altre azioni"),
    M("combatRemoveCombatant", "Remove from combat", "Aus dem Kampf entfernen", "Quitar del combate",
      "Retirer du combat", "Rimuovi dal combattimento"),
    M("combatUndo", "Undo", "Rückgängig", "Deshacer", "Annuler", "Annulla"),
    M("combatRedo", "Redo", "Wiederholen", "Rehacer", "Rétablir", "Ripeti"),
    M("combatUndoRefused", "Can’t undo: this combat was changed elsewhere in the meantime.",
      "Rückgängig nicht möglich: Dieser Kampf wurde inzwischen anderswo geändert.",
      "No se puede deshacer: este combate se ha cambiado en otro lugar mientras tanto.",
      "Impossible d’annuler : ce combat a été modifié ailleurs entre-temps.",
      "Impossibile annullare: questo combattimento è stato modificato altrove nel frattempo."),
    M("combatRedoRefused", "Can’t redo: this combat was changed elsewhere in the meantime.",
      "Wiederholen nicht möglich: Dieser Kampf wurde inzwischen anderswo geändert.",
      "No se puede rehacer: este combate se ha cambiado en otro lugar mientras tanto.",
      "Impossible de rétablir : ce combat a été modifié ailleurs entre-temps.",
      "Impossibile ripetere: questo combattimento è stato modificato altrove nel frattempo."),
]

PLACEHOLDER = re.compile(r"\{([a-z]+)\}")


def check_catalogue(catalogue):
    """Returns the problems found; an empty list means the table can be written."""
    problems = []
    seen = set()
    for message in catalogue:
        key = message.key
        if key in seen:
            problems.append(f"{key}: duplicate key")
        seen.add(key)
        for name in message.args:
            if name not in ARG_NOTES:
                problems.append(f"{key}: argument {{{name}}} has no note in ARG_NOTES")
        for lang in LANGUAGES:
            text = message.texts[lang]
            where = f"{key} [{lang}]"
            if not text or text != text.strip():
                problems.append(f"{where}: empty or padded text")
            used = PLACEHOLDER.findall(text)
            if sorted(set(used)) != sorted(message.args):
                problems.append(f"{where}: arguments {used} differ from {list(message.args)}")
            if re.search(r"[{}]", PLACEHOLDER.sub("", text)):
                problems.append(f"{where}: stray brace")
            # A literal %1 or %n would be taken for an argument by QString::arg.
            if re.search(r"%(\d|n|L\d)", text):
                problems.append(f"{where}: text contains a Qt placeholder")
            if "…" in text:
                problems.append(f"{where}: ellipsis character instead of three full stops")
            if lang == "fr":
                for match in re.finditer(r"[?:;!]", text):
                    i = match.start()
                    if text[i] == ":" and text.startswith("//", i + 1):
                        continue  # a web address
                    if i == 0 or text[i - 1] != " ":
                        problems.append(f"{where}: no space before '{text[i]}'")
            if lang in ("fr", "it") and "'" in text and key not in STRAIGHT_APOSTROPHE_KEYS:
                problems.append(f"{where}: straight apostrophe")
    if not all(m.texts[lang] == "Questory" for m in catalogue if m.key == "appName"
               for lang in LANGUAGES):
        problems.append("appName: must be Questory in every language")
    return problems


def qt_text(message, lang):
    """The text with {name} arguments turned into %1, %2, ... in the message's order."""
    order = {name: i + 1 for i, name in enumerate(message.args)}
    return PLACEHOLDER.sub(lambda m: f"%{order[m.group(1)]}", message.texts[lang])


def xml_text(text):
    return escape(text, {'"': "&quot;", "'": "&apos;"})


def render_ts(catalogue, lang):
    lines = [
        '<?xml version="1.0" encoding="utf-8"?>',
        "<!DOCTYPE TS>",
        "<!-- Written by tools/l10n/catalogue.py: edit the table there and run it. -->",
        f'<TS version="2.1" language="{lang}" sourcelanguage="en">',
        "<context>",
        "    <name></name>",
    ]
    for message in catalogue:
        lines.append(f'    <message id="{message.key}">')
        lines.append(f"        <source>{xml_text(qt_text(message, 'en'))}</source>")
        if message.args:
            note = "; ".join(f"%{i + 1}: {ARG_NOTES[name]}" for i, name in enumerate(message.args))
            lines.append(f"        <extracomment>{xml_text(note)}</extracomment>")
        lines.append(f"        <translation>{xml_text(qt_text(message, lang))}</translation>")
        lines.append("    </message>")
    lines += ["</context>", "</TS>", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare the .ts files with the table instead of writing them")
    parser.add_argument("--out", type=Path, default=OUT_DIR, help="folder of the .ts files")
    options = parser.parse_args()

    problems = check_catalogue(CATALOGUE)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1

    stale = []
    for lang in LANGUAGES:
        path = options.out / f"questory_{lang}.ts"
        wanted = render_ts(CATALOGUE, lang)
        current = path.read_text(encoding="utf-8") if path.exists() else ""
        if current == wanted:
            continue
        if options.check:
            stale.append(path)
            sys.stderr.writelines(difflib.unified_diff(
                current.splitlines(keepends=True), wanted.splitlines(keepends=True),
                str(path), "catalogue.py", n=1))
        else:
            path.write_text(wanted, encoding="utf-8")
            print(f"wrote {path}")
    if stale:
        print(f"{len(stale)} file(s) differ from tools/l10n/catalogue.py; run it to rewrite them.",
              file=sys.stderr)
        return 1
    print(f"{len(CATALOGUE)} messages in {len(LANGUAGES)} languages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
