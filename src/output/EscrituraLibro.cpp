// Escritura del libro .xlsx con libxlsxwriter: rótulos en la columna A y los números.
#include <xlsxwriter.h>

#include <cstdio>

#include "numeros/Numeros.h"
#include "output/LibroCad.h"

namespace ejes {

bool EscribirLibroCad(const LibroCad& libro, const std::string& ruta, std::string& error) {
  const std::string motivo = "No se ha podido escribir el libro \"" + ruta +
                             "\": compruebe que la carpeta existe y que se puede escribir en ella";
  // Se escribe aparte y sólo al final ocupa el lugar del libro: un fallo no deja medio libro.
  const std::string temporal = ruta + ".tmp";
  lxw_workbook* wb = workbook_new(temporal.c_str());
  if (!wb) {
    error = motivo;
    return false;
  }
  lxw_worksheet* hoja = workbook_add_worksheet(wb, "Hoja1");
  lxw_error e = hoja ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
  if (e == LXW_NO_ERROR) e = worksheet_set_column(hoja, 0, 0, 40, nullptr);
  // libxlsxwriter numera filas y columnas desde 0.
  for (const auto& [fila, texto] : RotulosLibroCad()) {
    if (e != LXW_NO_ERROR) break;
    e = worksheet_write_string(hoja, static_cast<lxw_row_t>(fila - 1), 0, texto.c_str(), nullptr);
  }
  for (const auto& [celda, valor] : libro.hoja.Celdas()) {
    if (e != LXW_NO_ERROR) break;
    e = worksheet_write_number(hoja, static_cast<lxw_row_t>(celda.first - 1),
                               static_cast<lxw_col_t>(celda.second - 1), ValorCorto(valor),
                               nullptr);
  }
  // Se cierra siempre, para liberar el libro; su error es el del fichero.
  const lxw_error cierre = workbook_close(wb);
  if (e == LXW_NO_ERROR) e = cierre;
  if (e != LXW_NO_ERROR || std::rename(temporal.c_str(), ruta.c_str()) != 0) {
    std::remove(temporal.c_str());
    error = motivo;
    return false;
  }
  return true;
}

}  // namespace ejes
