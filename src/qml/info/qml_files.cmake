# The Info tab: party overview, tools and quick reference; paths relative to src/.
list(APPEND QUESTORY_QML_FILES
  qml/info/InfoPage.qml
  qml/info/InfoScreen.qml
  qml/info/PartySheet.qml
)
