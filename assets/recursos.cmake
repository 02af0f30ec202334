# Imágenes fijas y guía de usuario, generadas al compilar junto al programa.
file(GLOB GENERADOR_FUENTES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/generador/*.cpp)
add_executable(generar_recursos ${GENERADOR_FUENTES})
target_link_libraries(generar_recursos PRIVATE ejes_ui)
target_include_directories(generar_recursos PRIVATE ${PROJECT_SOURCE_DIR}/assets/generador)

file(GLOB_RECURSE RECURSOS_ENTRADAS CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/datos/* ${PROJECT_SOURCE_DIR}/assets/guia/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/recursos.sello
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:generar_recursos> ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/recursos.sello
  DEPENDS generar_recursos ${RECURSOS_ENTRADAS}
  COMMENT "Generando imágenes y guía de usuario")
add_custom_target(recursos ALL DEPENDS ${CMAKE_BINARY_DIR}/recursos.sello)
add_dependencies(ejes recursos)

# La prueba de la guía examina el PDF generado: se compila después de los recursos.
function(ejes_prueba_guia_tras_recursos)
  if(TARGET prueba_ui_prueba_guia)
    add_dependencies(prueba_ui_prueba_guia recursos)
  endif()
endfunction()
cmake_language(DEFER CALL ejes_prueba_guia_tras_recursos)
