# The Oracle tab, its dialogs and the image gallery; paths relative to src/.
list(APPEND QUESTORY_QML_FILES
  qml/oracle/OracoloScreen.qml
  qml/oracle/OracleToolCard.qml
  qml/oracle/OracleTextCard.qml
  qml/oracle/OracleTextPromptDialog.qml
  qml/oracle/OracleMagicItemDialog.qml
  qml/oracle/OracleFantasyNameDialog.qml
  qml/oracle/OracleDungeonSettingsDialog.qml
  qml/oracle/OracleProgressDialog.qml
  qml/oracle/OracleSettingsDialog.qml
  qml/oracle/OracleAccountDialog.qml
  qml/oracle/OraclePasswordResetDialog.qml
  qml/oracle/OracleImageGalleryScreen.qml
  qml/oracle/OracleImagePreviewScreen.qml
)
