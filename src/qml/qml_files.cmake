# Paths relative to src/. Singletons are marked here too.
set(QUESTORY_QML_FILES
  qml/Main.qml
)
set(QUESTORY_QML_SINGLETONS
)
foreach(file IN LISTS QUESTORY_QML_SINGLETONS)
  set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
endforeach()
