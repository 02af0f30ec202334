#include "editores/EdicionRedondeos.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ejes {

namespace {

size_t Pos(int i) { return static_cast<size_t>(i); }

bool Valido(const std::vector<float>& v, int i) { return i >= 0 && i < Cantidad(v); }

// Revisa los radios de una lista de tramos frente a sus límites.
template <class Accion>
void RevisarCambios(const std::vector<Seccion>& s, std::vector<float>& radios, Accion accion) {
  for (int i = 0; i + 1 < Cantidad(s) && i < Cantidad(radios); ++i) accion(i, radios[Pos(i)]);
}

}  // namespace

void PrepararRadios(DatosEje& datos) {
  datos.radiosExt.assign(Pos(std::max(1, Cantidad(datos.seccionesExt))), 0.0f);
  datos.radiosInt.assign(Pos(std::max(1, Cantidad(datos.seccionesInt))), 0.0f);
}

void ReiniciarRadios(DatosEje& datos) {
  Reiniciar(datos.radiosExt);
  Reiniciar(datos.radiosInt);
}

int CantidadCambios(int tramos) { return tramos > 2 ? tramos - 1 : 1; }

float AlturaEscalon(const std::vector<Seccion>& s, int i) {
  if (i < 0 || i + 1 >= Cantidad(s)) return 0;
  return static_cast<float>(
      std::fabs(s[Pos(i)].diametro / 2.0 - s[Pos(i + 1)].diametro / 2.0));
}

float LongitudSiguiente(const std::vector<Seccion>& s, int i) {
  if (i < 0 || i + 1 >= Cantidad(s)) return 0;
  return static_cast<float>(static_cast<double>(s[Pos(i + 1)].fin) - s[Pos(i)].fin);
}

ResultadoRadioExterior EnviarRadioExterior(DatosEje& datos, int k, double valor) {
  ResultadoRadioExterior r;
  if (!(valor > 0)) {
    r.avisos.push_back(AVISO_RADIO_CERO);
    return r;
  }
  if (!Valido(datos.radiosExt, k)) return r;
  datos.radiosExt[Pos(k)] = static_cast<float>(valor);
  const auto& s = datos.seccionesExt;
  RevisarCambios(s, datos.radiosExt, [&](int i, float& radio) {
    if (radio > AlturaEscalon(s, i)) r.avisos.push_back(AVISO_RADIO_ESCALON);
    if (radio > LongitudSiguiente(s, i)) r.avisos.push_back(AVISO_RADIO_LONGITUD);
  });
  r.aceptado = r.avisos.empty();
  return r;
}

ResultadoRadioInterior EnviarRadioInterior(DatosEje& datos, int k, double valor) {
  ResultadoRadioInterior r;
  if (!Valido(datos.radiosInt, k)) return r;
  // El campo no admite signo: un valor no positivo o no finito queda como radio sin dar.
  datos.radiosInt[Pos(k)] = (valor > 0 && std::isfinite(valor)) ? static_cast<float>(valor) : 0.0f;
  const auto& s = datos.seccionesInt;
  RevisarCambios(s, datos.radiosInt, [&](int i, float& radio) {
    const float altura = AlturaEscalon(s, i);
    if (radio > altura) {
      radio = altura;
      if (i == k) r.reducido = true;
    }
    const float longitud = LongitudSiguiente(s, i);
    if (radio > longitud) {
      radio = longitud;
      if (i == k) r.reducido = true;
    }
  });
  r.valor = datos.radiosInt[Pos(k)];
  return r;
}

std::string ComprobarRadiosCompletos(const DatosEje& datos) {
  const int cambios = Cantidad(datos.seccionesExt) - 1;
  for (int i = 0; i < cambios; ++i) {
    if (!Valido(datos.radiosExt, i) || datos.radiosExt[Pos(i)] == 0) return AVISO_RADIOS_INCOMPLETOS;
  }
  return {};
}

void EditorRedondeos::Abrir() {
  PrepararRadios(datos_);
  estado_.abierto = true;
}

void EditorRedondeos::Reiniciar() {
  ReiniciarRadios(datos_);
  estado_ = EstadoRedondeos{};
}

}  // namespace ejes
