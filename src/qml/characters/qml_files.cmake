# The character list, card, editor and roll sheet; paths relative to src/.
list(APPEND QUESTORY_QML_FILES
  qml/characters/AbilitiesGrid.qml
  qml/characters/AvatarPicker.qml
  qml/characters/CharacterAvatar.qml
  qml/characters/CharacterCard.qml
  qml/characters/CharacterEditScreen.qml
  qml/characters/CharacterQuickActions.qml
  qml/characters/CharactersPage.qml
  qml/characters/CharactersScreen.qml
  qml/characters/CustomOptionDialog.qml
  qml/characters/HitPointsDialog.qml
  qml/characters/HpBar.qml
  qml/characters/OptionDropdown.qml
  qml/characters/RollSheet.qml
)
