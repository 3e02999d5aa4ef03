# The Oracle tab; paths relative to src/.
list(APPEND QUESTORY_QML_FILES
  qml/oracle/OracoloScreen.qml
)
