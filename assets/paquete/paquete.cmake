# Instalación (cmake --install) y paquete de Debian (cpack -G DEB): programas en bin, guía,
# imágenes, tablas de referencia y ejemplos en share/ejes, entrada de menú con su icono y
# páginas de manual. Las dependencias las calcula dpkg-shlibdeps.
include(GNUInstallDirs)
set(EJES_COMPARTIDA ${CMAKE_INSTALL_DATADIR}/ejes)

install(TARGETS ejes ejes-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/Guia_de_Usuario.pdf DESTINATION ${EJES_COMPARTIDA})
install(DIRECTORY ${CMAKE_BINARY_DIR}/Imagenes DESTINATION ${EJES_COMPARTIDA})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/datos/ DESTINATION ${EJES_COMPARTIDA}/datos)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/ejemplos/ DESTINATION ${EJES_COMPARTIDA}/ejemplos)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/ejes.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(lado 48 256)
  install(FILES ${CMAKE_BINARY_DIR}/Icono/ejes-${lado}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps RENAME ejes.png)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Páginas de manual comprimidas, como las quiere Debian.
set(EJES_MANUALES "")
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man)
foreach(pagina ejes ejes-calc)
  set(gz ${CMAKE_BINARY_DIR}/man/${pagina}.1.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/${pagina}.1 > ${gz}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${pagina}.1
    COMMENT "Comprimiendo la página de manual ${pagina}(1)")
  list(APPEND EJES_MANUALES ${gz})
endforeach()
add_custom_target(manuales ALL DEPENDS ${EJES_MANUALES})
install(FILES ${EJES_MANUALES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ejes)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Equipo de ejes <ejes@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "comprobación de ejes de transmisión")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "comprobación de ejes de transmisión\n Asistente de pantallas, en castellano, para comprobar un eje de transmisión\n escalonado: secciones, redondeos, chaveteros según UNE 17102, apoyos, poleas\n y engranajes; reacciones y diagramas en los planos XY y XZ; fatiga.\n Incluye la calculadora de línea de órdenes ejes-calc.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/paquetes)
include(CPack)
