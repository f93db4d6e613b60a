# SPDX-FileCopyrightText: 2026 Durmo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package of the program (scripts/package runs cpack in the build folder). It holds
# what `cmake --install` installs with the prefix /usr; the tests and benchmarks install nothing.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME durmo)
set(CPACK_PACKAGE_VENDOR Durmo)
set(CPACK_PACKAGE_CONTACT "Durmo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal school timetable with reminders and WebUntis import")
# Lines of at most 79 characters: the control file indents each by one, and lintian wants at most
# 80.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Durmo keeps a pupil's week of lessons: one page for each weekday with the"
    "time, subject, teacher and room of every lesson. Lessons are added by hand or"
    "imported from a class on a WebUntis server. A background service on the"
    "session bus sends reminders before a lesson and tells the desktop's search"
    "the next subject. The week is exported and imported as a JSON file. In"
    "Nynorsk, Bokmål and English.")
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The install rules see the real prefix /usr (the service files name /usr/bin/durmo, the
# autostart entry goes to /etc/xdg); cpack gathers the files through DESTDIR.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt and system libraries the program and its own libraries link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/grimbrekk
    ${CMAKE_BINARY_DIR}/arkvend ${CMAKE_BINARY_DIR}/brakvel)
# What is loaded at run time without being linked: the QML modules the interface imports
# (Qt Quick Dialogs' file dialog uses the folder list model and the layouts), the SVG image
# plugin for the icons, the font, and the session bus the service lives on.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    qml6-module-qtqml
    qml6-module-qtqml-workerscript
    qml6-module-qtquick
    qml6-module-qtquick-controls
    qml6-module-qtquick-templates
    qml6-module-qtquick-layouts
    qml6-module-qtquick-window
    qml6-module-qtquick-shapes
    qml6-module-qtquick-dialogs
    qml6-module-qt-labs-folderlistmodel
    qml6-module-qtwebengine
    libqt6svg6
    fonts-dosis
    dbus)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${CPACK_DEBIAN_PACKAGE_DEPENDS})
# Qt's own texts (standard buttons, file dialogs) in Nynorsk, and the desktop's own file dialogs
# through xdg-desktop-portal; without them those dialogs are Qt's own, in English. A
# notification server that cannot play sounds leaves the reminder's sound to the service,
# which plays it through one of the players.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, qt6-xdgdesktopportal-platformtheme, pipewire-bin | pulseaudio-utils | alsa-utils")
# The autostart entry is a configuration file: an upgrade keeps the administrator's changes.
file(WRITE ${CMAKE_BINARY_DIR}/pakke/conffiles "/etc/xdg/autostart/no.durmo.Durmo.Tenar.desktop\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/pakke/conffiles)

# The copyright file and the changelog that Debian expects of every package, compressed without a
# name or time so a rebuild gives the same bytes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pakke/changelog)
execute_process(COMMAND gzip -9 -n -c ${CMAKE_CURRENT_LIST_DIR}/pakke/changelog
    OUTPUT_FILE ${CMAKE_BINARY_DIR}/pakke/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/pakke/copyright ${CMAKE_BINARY_DIR}/pakke/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/durmo)

include(CPack)
