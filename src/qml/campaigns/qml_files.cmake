# The campaigns screen, campaign detail and editor, and the session log; paths relative to src/.
list(APPEND QUESTORY_QML_FILES
  qml/campaigns/BackupMenuButton.qml
  qml/campaigns/CampaignDetailScreen.qml
  qml/campaigns/CampaignEditScreen.qml
  qml/campaigns/CampaignsScreen.qml
  qml/campaigns/SessionEditScreen.qml
  qml/campaigns/SessionsScreen.qml
)
