# Instalación (cmake --install) y paquete de Debian (cpack -G DEB): programas en bin, guía,
# imágenes, tablas de referencia y ejemplos en share/ejes, entrada de menú con su icono y
# páginas de manual. Las dependencias las calcula dpkg-shlibdeps.
include(GNUInstallDirs)
set(EJES_COMPARTIDA ${CMAKE_INSTALL_DATADIR}/ejes)

install(TARGETS ejes ejes-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Los módulos (sólido STEP, informe, libro, impresión), donde los buscan los programas
# (output/Modulos.h).
install(TARGETS modulo_step modulo_informe modulo_libro modulo_impresion
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/ejes)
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

# Páginas de manual y registro de cambios comprimidos, como los quiere Debian.
set(EJES_MANUALES "")
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man)
foreach(fichero ejes.1 ejes-calc.1 changelog)
  set(gz ${CMAKE_BINARY_DIR}/man/${fichero}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/${fichero} > ${gz}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${fichero}
    COMMENT "Comprimiendo ${fichero}")
  list(APPEND EJES_MANUALES ${gz})
endforeach()
add_custom_target(manuales ALL DEPENDS ${EJES_MANUALES})
install(FILES ${CMAKE_BINARY_DIR}/man/ejes.1.gz ${CMAKE_BINARY_DIR}/man/ejes-calc.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/man/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ejes)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# El nombre del proyecto; quien publique el paquete puede dar "Nombre <correo>".
set(EJES_MANTENEDOR "Equipo de ejes" CACHE STRING "Campo Maintainer del paquete de Debian")
set(CPACK_PACKAGE_CONTACT "${EJES_MANTENEDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "comprobación de ejes de transmisión")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Asistente de pantallas, en castellano, para comprobar un eje de transmisión\nescalonado: secciones, redondeos, chaveteros según UNE 17102, apoyos, poleas\ny engranajes; reacciones y diagramas en los planos XY y XZ; fatiga; informe\nen PDF. Incluye la calculadora de línea de órdenes ejes-calc.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Además de las bibliotecas: los diálogos de Qt en castellano.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/paquetes)
include(CPack)
