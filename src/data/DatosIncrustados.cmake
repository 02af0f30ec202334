# Incrusta datos/*.csv en un .cpp generado que se compila con el núcleo.
# Incluido desde CMakeLists.txt; también se ejecuta con "cmake -P" para generar el fichero.
if(CMAKE_SCRIPT_MODE_FILE)
  file(GLOB csvs "${DATOS}/*.csv")
  list(SORT csvs)
  set(texto "// Generado al compilar a partir de datos/*.csv: no editar.\n#include \"data/DatosIncrustados.h\"\n\nnamespace ejes {\n\nnamespace {\n")
  set(casos "")
  set(i 0)
  foreach(f ${csvs})
    get_filename_component(nombre ${f} NAME_WE)
    file(READ ${f} hex HEX)
    string(LENGTH "${hex}" n)
    math(EXPR bytes "${n} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
    string(APPEND texto "const unsigned char d${i}[${bytes} + 1] = {${hex}0};\n")
    string(APPEND casos "  if (tabla == \"${nombre}\") return std::string_view(reinterpret_cast<const char*>(d${i}), ${bytes});\n")
    math(EXPR i "${i} + 1")
  endforeach()
  string(APPEND texto "}  // namespace\n\nstd::string_view CsvIncrustado(std::string_view tabla) {\n${casos}  return {};\n}\n\n}  // namespace ejes\n")
  file(WRITE "${SALIDA}.tmp" "${texto}")
  file(COPY_FILE "${SALIDA}.tmp" "${SALIDA}" ONLY_IF_DIFFERENT)
  file(REMOVE "${SALIDA}.tmp")
  return()
endif()

file(GLOB DATOS_CSV CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/datos/*.csv)
set(DATOS_INCRUSTADOS_CPP ${CMAKE_BINARY_DIR}/generado/DatosIncrustados.cpp)
add_custom_command(
  OUTPUT ${DATOS_INCRUSTADOS_CPP}
  COMMAND ${CMAKE_COMMAND} -DDATOS=${PROJECT_SOURCE_DIR}/datos -DSALIDA=${DATOS_INCRUSTADOS_CPP}
          -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS ${DATOS_CSV} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Incrustando los datos de referencia")
target_sources(ejes_nucleo PRIVATE ${DATOS_INCRUSTADOS_CPP})
