// Una línea por pantalla: crear la pantalla pedida. Para añadir una pantalla basta su
// "case" aquí (y su #include); su nombre ya está en la tabla de Pantalla.cpp.
#include "ui/Aplicacion.h"
#include "ui/frm11Resultados.h"
#include "ui/frm12Fatiga.h"
#include "ui/frm13ResultadosSN.h"
#include "ui/frm14Ratios.h"
#include "ui/frm15ResultadosEN.h"
#include "ui/frm16Recorrido.h"
#include "ui/frm17Dimensionado.h"
#include "ui/frm1Inicio.h"
#include "ui/frm3Medidas.h"
#include "ui/frm4Redondeos.h"
#include "ui/frm5Chaveteros.h"
#include "ui/frm6Tabla.h"
#include "ui/frm7Apoyos.h"
#include "ui/frm8Cargas.h"

namespace ejes {

std::unique_ptr<Pantalla> CrearPantalla(Aplicacion& app, IdPantalla id) {
  switch (id) {
    case IdPantalla::Inicio: return std::make_unique<frm1Inicio>(app);
    case IdPantalla::Medidas: return std::make_unique<frm3Medidas>(app);
    case IdPantalla::Redondeos: return std::make_unique<frm4Redondeos>(app);
    case IdPantalla::Chaveteros: return std::make_unique<frm5Chaveteros>(app);
    case IdPantalla::Tabla: return std::make_unique<frm6Tabla>(app);
    case IdPantalla::Apoyos: return std::make_unique<frm7Apoyos>(app);
    case IdPantalla::Cargas: return std::make_unique<frm8Cargas>(app);
    case IdPantalla::Resultados: return std::make_unique<frm11Resultados>(app);
    case IdPantalla::Fatiga: return std::make_unique<frm12Fatiga>(app);
    case IdPantalla::ResultadosSN: return std::make_unique<frm13ResultadosSN>(app);
    case IdPantalla::Ratios: return std::make_unique<frm14Ratios>(app);
    case IdPantalla::ResultadosEN: return std::make_unique<frm15ResultadosEN>(app);
    case IdPantalla::Recorrido: return std::make_unique<frm16Recorrido>(app);
    case IdPantalla::Dimensionado: return std::make_unique<frm17Dimensionado>(app);
    default: return nullptr;
  }
}

}  // namespace ejes
