# The account button and its dialogs; paths relative to src/.
list(APPEND QUESTORY_QML_FILES
  qml/account/GameSyncAccountButton.qml
  qml/account/AccountDialog.qml
  qml/account/SyncStatusMessage.qml
  qml/account/ConflictDialog.qml
  qml/account/PasswordResetDialog.qml
  qml/account/DesktopPasswordLinkForm.qml
  qml/account/PasswordField.qml
)
