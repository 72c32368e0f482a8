# The client looks for its assets in ../share/fennimar, so an installation can be moved as a whole.
install(TARGETS fennimar DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION share/fennimar PATTERN .baked EXCLUDE PATTERN web EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/assets/launcher/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME fennimar.png)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/fennimar.desktop DESTINATION share/applications)
