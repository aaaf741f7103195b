# Installation and the Debian package: the program, its read-only data folder, the launcher,
# the icon and the AppStream metadata. The archive is never installed: the program keeps it
# where the user can write.
include(GNUInstallDirs)

install(TARGETS zantoria RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/perzantoria/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/zantoria/perzantoria
    PATTERN "dbzantoria.sqlite*" EXCLUDE
    PATTERN "*.sqlite*" EXCLUDE)
# The class server's set-up, for a school that reads it before running zantoria --prepara-server.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/server/prepara-server.sql
    DESTINATION ${CMAKE_INSTALL_DATADIR}/zantoria/server)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.zantoria.Zantoria.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.zantoria.Zantoria.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.zantoria.Zantoria.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME zantoria)
set(CPACK_PACKAGE_VENDOR "Zantoria")
set(CPACK_PACKAGE_CONTACT "Zantoria <zantoria@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lezioni ed esercizi sull'economia per la scuola media")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zantoria)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation2")
# Only a lab that records on a class server needs the driver for it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql")
set(CPACK_STRIP_FILES ON)
include(CPack)
