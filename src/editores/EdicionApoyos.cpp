#include "editores/EdicionApoyos.h"

#include <cmath>

namespace ejes {

namespace {

bool Valido(const DatosEje& d, int k) { return k >= 0 && k < Cantidad(d.apoyos); }

Apoyo& En(DatosEje& d, int k) { return d.apoyos[static_cast<size_t>(k)]; }
const Apoyo& En(const DatosEje& d, int k) { return d.apoyos[static_cast<size_t>(k)]; }

// Apoyo colocado más cercano antes (paso -1) o después (paso 1) de k; -1 si no hay.
int Vecino(const DatosEje& datos, int k, int paso, const EstadoApoyos& estado) {
  for (int j = k + paso; j >= 0 && j < Cantidad(datos.apoyos); j += paso)
    if (ApoyoColocado(datos, j, estado)) return j;
  return -1;
}

}  // namespace

bool ApoyoColocado(const DatosEje& datos, int j, const EstadoApoyos& estado) {
  if (!Valido(datos, j) || j == estado.huecoSinEnviar) return false;
  const float p = En(datos, j).distancia;
  return p > 0 || (p == 0 && estado.hayApoyo);
}

ResultadoPosicionApoyo ComprobarPosicionApoyo(DatosEje& datos, int k, bool campoVacio,
                                         double distancia, EstadoApoyos& estado) {
  ResultadoPosicionApoyo r;
  if (!Valido(datos, k)) return r;
  if (campoVacio) {
    r.avisos.emplace_back(AVISO_APOYO_SIN_DISTANCIA);
    return r;
  }
  const float p = static_cast<float>(distancia);
  const float L = LongitudEje(datos);
  // Fuera del eje también lo que no es un número finito o es negativo.
  if (!std::isfinite(p) || p > L || p < 0) {
    r.avisos.emplace_back(AVISO_APOYO_FUERA_DEL_EJE);
    r.vaciarCampo = true;
    return r;
  }
  const int n = Cantidad(datos.apoyos);
  const int anterior = Vecino(datos, k, -1, estado);
  const int siguiente = Vecino(datos, k, 1, estado);
  if (anterior >= 0 && p < En(datos, anterior).distancia) {
    r.avisos.emplace_back(AVISO_APOYO_ANTES_DEL_ANTERIOR);
    r.vaciarCampo = true;
    estado.ordenValido = false;
  } else if (siguiente >= 0 && p > En(datos, siguiente).distancia) {
    r.avisos.emplace_back(AVISO_APOYO_DESPUES_DEL_SIGUIENTE);
    r.vaciarCampo = true;
    estado.ordenValido = false;
  } else {
    En(datos, k).distancia = p;
    estado.ordenValido = true;
    if (k == estado.huecoSinEnviar) estado.huecoSinEnviar = -1;
    r.aceptada = true;
  }

  // Otro apoyo ya colocado en la misma posición que éste.
  if (!r.aceptada && !ApoyoColocado(datos, k, estado)) return r;
  bool repetido = false;
  for (int j = 0; j < n; ++j) {
    if (j == k || !ApoyoColocado(datos, j, estado)) continue;
    if (En(datos, j).distancia == En(datos, k).distancia) {
      r.avisos.emplace_back(AVISO_APOYO_REPETIDO);
      repetido = true;
    }
  }
  if (repetido) {
    En(datos, k).distancia = DISTANCIA_RECHAZADA;
    r.aceptada = false;
    r.vaciarCampo = true;
    estado.ordenValido = false;
  }
  return r;
}

ResultadoTipo AplicarTipoApoyo(DatosEje& datos, int k, TipoElegido tipo, bool posicionAceptada,
                               EstadoApoyos& estado, Dialogo& dialogo) {
  ResultadoTipo r;
  if (!Valido(datos, k)) return r;
  Apoyo& a = En(datos, k);
  switch (tipo) {
    case TipoElegido::Fijo: {
      a.fijo = APOYO_FIJO;
      int fijos = 0;
      for (const Apoyo& o : datos.apoyos)
        if (o.fijo == APOYO_FIJO) ++fijos;
      if (fijos >= 1) estado.hayFijo = true;
      if (fijos > 1 &&
          !dialogo.Preguntar(PREGUNTA_SEGUNDO_FIJO, TITULO_AVISO_CUIDADO, IconoDialogo::Pregunta)) {
        a.fijo = APOYO_MOVIL;
        r.pasaAMovil = true;
      }
      r.aceptado = true;
      break;
    }
    case TipoElegido::Movil:
      a.fijo = APOYO_MOVIL;
      r.aceptado = true;
      break;
    case TipoElegido::Ninguno:
      if (posicionAceptada) {
        r.avisos.emplace_back(AVISO_APOYO_SIN_TIPO);
        a.fijo = APOYO_SIN_TIPO;
        estado.ordenValido = false;
      }
      break;
  }
  return r;
}

TrasAceptarApoyo TrasAceptar(const DatosEje& datos, const EstadoApoyos& estado) {
  const int ultimo = Cantidad(datos.apoyos) - 1;
  if (!ApoyoColocado(datos, ultimo, estado)) return TrasAceptarApoyo::Nada;
  if (En(datos, ultimo).distancia < LongitudEje(datos)) return TrasAceptarApoyo::PreguntarOtro;
  return TrasAceptarApoyo::AvisarSiguiente;
}

void AnadirHuecoApoyo(DatosEje& datos, EstadoApoyos& estado) {
  Apoyo nuevo;
  nuevo.distancia = 0;
  nuevo.fijo = APOYO_MOVIL;
  datos.apoyos.push_back(nuevo);
  estado.huecoSinEnviar = Cantidad(datos.apoyos) - 1;
  estado.ordenValido = false;
}

int EliminarApoyo(DatosEje& datos, int k, EstadoApoyos& estado) {
  estado.ordenValido = true;
  if (Cantidad(datos.apoyos) <= 1) {
    // Queda una posición en 0; el tipo se conserva.
    estado.hayApoyo = false;
    estado.huecoSinEnviar = -1;
    datos.apoyos.resize(1);
    datos.apoyos[0].distancia = 0;
    return 0;
  }
  if (!Valido(datos, k)) return 0;
  Quitar(datos.apoyos, k);
  if (k == estado.huecoSinEnviar)
    estado.huecoSinEnviar = -1;
  else if (k < estado.huecoSinEnviar)
    --estado.huecoSinEnviar;
  return k > 0 ? k - 1 : 0;
}

bool ApoyosListos(const DatosEje& datos, const EstadoApoyos& estado) {
  if (estado.huecoSinEnviar >= 0) return false;
  const float L = LongitudEje(datos);
  for (int j = 0; j < Cantidad(datos.apoyos); ++j) {
    const Apoyo& a = En(datos, j);
    if (!(a.distancia >= 0 && a.distancia <= L)) return false;
    if (a.fijo != APOYO_FIJO && a.fijo != APOYO_MOVIL) return false;
    if (j > 0 && !(a.distancia > En(datos, j - 1).distancia)) return false;
  }
  return true;
}

std::optional<std::string> ComprobarSiguienteApoyos(const DatosEje& datos,
                                                    const EstadoApoyos& estado) {
  if (!estado.hayApoyo) return std::string(AVISO_EJE_SIN_APOYOS);
  if (!estado.ordenValido || !ApoyosListos(datos, estado))
    return std::string(AVISO_CONFIRME_ULTIMO_APOYO);
  return std::nullopt;
}

DatosEje ApoyosParaDibujar(const DatosEje& datos, const EstadoApoyos& estado) {
  DatosEje copia = datos;
  copia.apoyos.clear();
  for (int j = 0; j < Cantidad(datos.apoyos); ++j)
    if (ApoyoColocado(datos, j, estado) && En(datos, j).fijo != APOYO_SIN_TIPO)
      copia.apoyos.push_back(En(datos, j));
  if (copia.apoyos.empty()) {
    // La lista conserva una entrada, que no se dibuja.
    Apoyo nada;
    nada.distancia = DISTANCIA_RECHAZADA;
    nada.fijo = APOYO_SIN_TIPO;
    copia.apoyos.push_back(nada);
  }
  return copia;
}

ResultadoEnvioApoyo EditorApoyos::Enviar(int k, std::optional<double> distancia,
                                         TipoElegido tipo) {
  ResultadoEnvioApoyo r;
  r.posicion = ComprobarPosicionApoyo(datos_, k, !distancia, distancia.value_or(0), estado_);
  for (const std::string& m : r.posicion.avisos) dialogo_.Avisar(m, TITULO_AVISO_CUIDADO);
  r.tipo = AplicarTipoApoyo(datos_, k, tipo, r.posicion.aceptada, estado_, dialogo_);
  for (const std::string& m : r.tipo.avisos) dialogo_.Avisar(m, TITULO_AVISO_CUIDADO);
  if (r.Aceptado()) estado_.hayApoyo = true;
  return r;
}

void EditorApoyos::Reiniciar() {
  ejes::Reiniciar(datos_.apoyos);
  estado_ = EstadoApoyos{};
}

void EditorApoyos::Abrir() {
  Redimensionar(datos_.apoyos, 1);
  estado_ = EstadoApoyos{};
  estado_.abierto = true;
}

}  // namespace ejes
