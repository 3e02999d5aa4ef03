# The encounters list, the new-encounter sheet with its dialogs, and the combat tracker; paths relative to src/.
list(APPEND QUESTORY_QML_FILES
  qml/combat/AmountDialog.qml
  qml/combat/ConditionChip.qml
  qml/combat/ConditionsDialog.qml
  qml/combat/CustomMonsterDialog.qml
  qml/combat/DifficultyLine.qml
  qml/combat/EncounterScreen.qml
  qml/combat/EncountersPage.qml
  qml/combat/EncountersScreen.qml
  qml/combat/NewEncounterDrawer.qml
  qml/combat/PlayerViewButton.qml
  qml/combat/PlayerViewDialog.qml
  qml/combat/PlayerViewWindow.qml
  qml/combat/SrdAttributionDialog.qml
)
