# The client looks for its assets in ../share/games/fennimar, so that the program finds them wherever the installation
# is moved. That folder is the installation's own: with the prefix ~/.local, share/fennimar is the player's.
install(TARGETS fennimar DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION share/games/fennimar
    PATTERN .baked EXCLUDE PATTERN web EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/assets/launcher/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME fennimar.png)
# The menu entry is written when the prefix is known, since it must name the program by its full path.
install(CODE "set(DESKTOP_ENTRY_TEMPLATE \"${CMAKE_CURRENT_LIST_DIR}/fennimar.desktop.in\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallDesktopEntry.cmake)
