# Run by the installation: writes the menu entry with the full path of the installed program, since a menu finds no
# program by its name alone in a folder off PATH, then tells the desktop of the entry and of its fennimar:// links.
# DESKTOP_ENTRY_TEMPLATE names the entry with @PROGRAM@ in place of the program.
set(applications "${CMAKE_INSTALL_PREFIX}/share/applications")
set(entry "$ENV{DESTDIR}${applications}/fennimar.desktop")

# In an entry's Exec line a path is quoted, with \ " ` and $ escaped inside the quotes and every \ escaped once more for
# the file itself; a % is doubled.
set(PROGRAM "${CMAKE_INSTALL_PREFIX}/bin/fennimar")
string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" PROGRAM "${PROGRAM}")
string(REPLACE "\\" "\\\\" PROGRAM "${PROGRAM}")
string(REPLACE "%" "%%" PROGRAM "${PROGRAM}")
set(PROGRAM "\"${PROGRAM}\"")

message(STATUS "Installing: ${entry}")
configure_file("${DESKTOP_ENTRY_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")

# A staged installation (DESTDIR) leaves this to the package that it becomes.
find_program(update_desktop_database update-desktop-database)
if(update_desktop_database AND "$ENV{DESTDIR}" STREQUAL "")
    execute_process(COMMAND "${update_desktop_database}" -q "${applications}")
endif()
