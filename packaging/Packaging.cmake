# What a plant installs, and the Debian package that carries it.

install(TARGETS korva-host korva-sql korva-webhook-receiver RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS korva_db korva_inventario LIBRARY DESTINATION ${KORVA_INSTALL_LIBDIR})
# The stand-in's scripts, for whoever prepares a server database by hand; the programs carry their own copy.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/host/standin/ddl ${CMAKE_SOURCE_DIR}/host/standin/server
        DESTINATION ${KORVA_INSTALL_DATADIR}/standin FILES_MATCHING PATTERN "*.sql")
set(KORVA_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/korva-inventario)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${KORVA_INSTALL_DOCDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${KORVA_INSTALL_DOCDIR} FILES_MATCHING PATTERN "*.md")
install(FILES ${CMAKE_CURRENT_LIST_DIR}/korva-host.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/korva-host.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korva-inventario)
set(CPACK_PACKAGE_VENDOR "Korva")
set(CPACK_PACKAGE_CONTACT "Korva <suporte@korva.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Physical inventory for meat-processing plants, with a stand-in ERP host")
set(CPACK_PACKAGE_DESCRIPTION "The physical-inventory plug-in of the Korva ERP, with korva-host (a stand-in ERP \
that loads it on a demo plant), korva-sql (a support console) and korva-webhook-receiver (a stand-in webhook \
service).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Fonts the reports print with, and Qt's own translations for the message boxes and dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
