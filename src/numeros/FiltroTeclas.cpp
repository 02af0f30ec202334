#include "numeros/FiltroTeclas.h"

namespace ejes {

char FiltrarTecla(ClaseCampo clase, const std::string& texto, int cursor, char tecla) {
  if (clase == ClaseCampo::Libre) return tecla;
  if (clase == ClaseCampo::SoloLectura) return 0;
  if (static_cast<int>(texto.size()) > LONGITUD_MAXIMA_CAMPO - 1 && tecla != TECLA_RETROCESO)
    return 0;
  bool signoPuesto = clase == ClaseCampo::Velocidad && !texto.empty() && texto[0] == '-';
  bool separadorPuesto = texto.find('.') != std::string::npos;
  if (tecla == ',' || tecla == '.') return separadorPuesto ? 0 : '.';
  if ((tecla >= '0' && tecla <= '9') || tecla == TECLA_RETROCESO) return tecla;
  if (tecla == '-') {
    if (clase == ClaseCampo::DecimalConMenos) return tecla;
    if (clase == ClaseCampo::Velocidad && !signoPuesto && cursor == 0) return tecla;
  }
  return 0;
}

bool TextoAdmisible(ClaseCampo clase, std::string& texto) {
  if (clase == ClaseCampo::Libre) return true;
  if (clase == ClaseCampo::SoloLectura) return false;
  if (static_cast<int>(texto.size()) > LONGITUD_MAXIMA_CAMPO) return false;
  bool separador = false;
  for (size_t i = 0; i < texto.size(); ++i) {
    char& c = texto[i];
    if (c == ',') c = '.';
    if (c == '.') {
      if (separador) return false;
      separador = true;
    } else if (c == '-') {
      if (clase == ClaseCampo::DecimalConMenos) continue;
      if (clase == ClaseCampo::Velocidad && i == 0) continue;
      return false;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

}  // namespace ejes
