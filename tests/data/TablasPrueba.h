#pragma once
// Tablas de la norma que lleva el programa, leídas de una base de datos temporal.
#include <gtest/gtest.h>

#include "CarpetaTemporal.h"
#include "data/BaseDatos.h"
#include "data/NormaChaveteros.h"

namespace ejes::prueba {

inline const TablasChaveteros& TablasIncluidas() {
  static const TablasChaveteros t = [] {
    CarpetaTemporal carpeta;
    BaseDatos bd;
    TablasChaveteros r;
    Registros une, lon;
    std::string error;
    EXPECT_TRUE(bd.Abrir()) << bd.UltimoError();
    EXPECT_TRUE(une.AbrirTabla(bd, "UNE17102"));
    EXPECT_TRUE(lon.AbrirTabla(bd, "LongitudesNormalizadas"));
    EXPECT_TRUE(LeerTablasChaveteros(une, lon, r, error)) << error;
    // Las tablas quedan en su primera fila.
    EXPECT_DOUBLE_EQ(une.Numero("Diametro minimo"), 6);
    EXPECT_DOUBLE_EQ(lon.Numero("Longitudes Recomendadas"), 6);
    return r;
  }();
  return t;
}

}  // namespace ejes::prueba
