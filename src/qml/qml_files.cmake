# Paths relative to src/. Singletons are marked here too.
set(QUESTORY_QML_FILES
  qml/Main.qml
  qml/Theme.qml
  qml/Navigator.qml
  qml/components/AboutDialog.qml
  qml/components/AppFrame.qml
  qml/components/AppShortcuts.qml
  qml/components/AppDialog.qml
  qml/components/ConfirmDialog.qml
  qml/components/DangerButton.qml
  qml/components/DatePickerDialog.qml
  qml/components/DialogButtons.qml
  qml/components/DiscardChangesDialog.qml
  qml/components/ExtendedFab.qml
  qml/components/FilledButton.qml
  qml/components/FilledComboBox.qml
  qml/components/FilledField.qml
  qml/components/FilledTextArea.qml
  qml/components/FilledTextField.qml
  qml/components/FocusRing.qml
  qml/components/Icon.qml
  qml/components/IconToolButton.qml
  qml/components/LicensePage.qml
  qml/components/LicenseTextPage.qml
  qml/components/MessageBar.qml
  qml/components/NavigationBar.qml
  qml/components/ResponsiveContent.qml
  qml/components/ScrollableEmptyState.qml
  qml/components/ShortcutsSheet.qml
  qml/components/Scrim.qml
  qml/components/TitleBar.qml
)
set(QUESTORY_QML_SINGLETONS
  qml/Theme.qml
  qml/Navigator.qml
)
foreach(file IN LISTS QUESTORY_QML_SINGLETONS)
  set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
endforeach()
# Each feature lists its own screens, under the same name as its C++ state in src/app/.
foreach(feature IN ITEMS campaigns characters combat info oracle account)
  include(${CMAKE_CURRENT_LIST_DIR}/${feature}/qml_files.cmake)
endforeach()
