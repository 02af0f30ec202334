#include "editores/EdicionSecciones.h"

#include <cfloat>
#include <cmath>

#include "numeros/Numeros.h"

namespace ejes {

namespace {

using Lista = std::vector<Seccion>;

bool ValorValido(double v) { return std::isfinite(v) && v >= 0 && v <= FLT_MAX; }

bool PosicionValida(const Lista& s, int k) { return k >= 0 && k < Cantidad(s); }

// Fines finitos y estrictamente crecientes desde un primer fin positivo.
bool Crecientes(const Lista& s) {
  float anterior = 0;
  for (const Seccion& x : s) {
    if (!std::isfinite(x.fin) || !std::isfinite(x.diametro) || x.fin <= anterior) return false;
    anterior = x.fin;
  }
  return true;
}

// Resta el fin antiguo de la sección k a los fines de k hasta la última (de la última hacia
// abajo, para que todos usen el valor antiguo).
void RestarFin(Lista& s, int k) {
  const double antiguo = s[static_cast<size_t>(k)].fin;
  for (int j = Cantidad(s) - 1; j >= k; --j) {
    Seccion& x = s[static_cast<size_t>(j)];
    x.fin = static_cast<float>(x.fin - antiguo);
  }
}

// Fin de k = fin anterior + longitud; se suma a los fines de las siguientes.
void SumarFin(Lista& s, int k, double longitud) {
  Seccion& sk = s[static_cast<size_t>(k)];
  sk.fin = static_cast<float>(InicioSeccion(s, k) + longitud);
  for (int j = k + 1; j < Cantidad(s); ++j) {
    Seccion& x = s[static_cast<size_t>(j)];
    x.fin = static_cast<float>(static_cast<double>(x.fin) + sk.fin);
  }
}

// Crece la lista una entrada e inserta en k + 1 la copia de k; las siguientes se mueven una
// posición a la derecha y la longitud dada.
void InsertarCopia(Lista& s, int k, double longitud) {
  Redimensionar(s, Cantidad(s) + 1);
  for (int j = Cantidad(s) - 1; j >= k + 2; --j) {
    Seccion& x = s[static_cast<size_t>(j)];
    x = s[static_cast<size_t>(j - 1)];
    x.fin = static_cast<float>(x.fin + longitud);
  }
  const Seccion& sk = s[static_cast<size_t>(k)];
  s[static_cast<size_t>(k + 1)] = {sk.diametro, static_cast<float>(sk.fin + longitud)};
}

// Quita la sección k restando su longitud a los fines desde k. Devuelve la selección nueva.
int QuitarSeccion(Lista& s, int k) {
  const int n = Cantidad(s);
  const double longitud = LongitudSeccion(s, k);
  for (int j = n - 1; j >= k; --j) {
    Seccion& x = s[static_cast<size_t>(j)];
    x.fin = static_cast<float>(x.fin - longitud);
  }
  Quitar(s, k);
  return k == n - 1 ? k - 1 : k;
}

// Longitud corregida tal como queda escrita en el campo y se vuelve a leer.
double Reescribir(double longitud, std::optional<std::string>& texto) {
  texto = FormatoCampo(static_cast<float>(longitud));
  return LeerNumero(*texto);
}

}  // namespace

float LongitudSeccion(const std::vector<Seccion>& s, int i) {
  if (!PosicionValida(s, i)) return 0;
  return s[static_cast<size_t>(i)].fin - InicioSeccion(s, i);
}

// ---- Exterior ----

std::string EnviarExterior(DatosEje& datos, int k, const EnviarSeccion& orden) {
  if (!orden.diametro) return MSG_INDIQUE_DIAMETRO_EXT;
  if (!orden.longitud) return MSG_INDIQUE_LONGITUD_EXT;
  return AplicarSeccionExterior(datos, k, *orden.diametro, *orden.longitud);
}

std::string EnviarExterior(DatosEje& datos, EstadoSecciones& estado, int k,
                           const EnviarSeccion& orden) {
  std::string aviso = EnviarExterior(datos, k, orden);
  if (!aviso.empty()) return aviso;
  estado.hayExterior = true;
  estado.interiorConfirmado = true;
  if (k == estado.exteriorSinEnviar) estado.exteriorSinEnviar = -1;
  return aviso;
}

bool InsertarCopiaExterior(DatosEje& datos, EstadoSecciones& estado, int k, double longitud) {
  if (!InsertarCopiaExterior(datos, k, longitud)) return false;
  estado.exteriorSinEnviar = k + 1;
  return true;
}

int EliminarSeccionExterior(DatosEje& datos, EstadoSecciones& estado, int k) {
  const int antes = Cantidad(datos.seccionesExt);
  const int nueva = EliminarSeccionExterior(datos, k);
  if (Cantidad(datos.seccionesExt) < antes && estado.exteriorSinEnviar >= 0) {
    if (k == estado.exteriorSinEnviar)
      estado.exteriorSinEnviar = -1;
    else if (k < estado.exteriorSinEnviar)
      --estado.exteriorSinEnviar;
  }
  return nueva;
}

std::string AplicarSeccionExterior(DatosEje& datos, int k, double diametro, double longitud) {
  if (!ValorValido(diametro) || !ValorValido(longitud) || !PosicionValida(datos.seccionesExt, k))
    return MSG_VALOR_NO_VALIDO;
  if (static_cast<float>(diametro) == 0) return MSG_DIAMETRO_EXT_CERO;
  if (static_cast<float>(longitud) == 0) return MSG_LONGITUD_EXT_CERO;
  Lista s = datos.seccionesExt;
  s[static_cast<size_t>(k)].diametro = static_cast<float>(diametro);
  RestarFin(s, k);
  SumarFin(s, k, longitud);
  // Una longitud que no cambia el fin en 32 bits vale cero para el modelo.
  if (!Crecientes(s)) return MSG_LONGITUD_EXT_CERO;
  datos.seccionesExt = std::move(s);
  return "";
}

bool InsertarCopiaExterior(DatosEje& datos, int k, double longitud) {
  if (!PosicionValida(datos.seccionesExt, k) || !ValorValido(longitud) || longitud == 0)
    return false;
  Lista s = datos.seccionesExt;
  InsertarCopia(s, k, longitud);
  if (!Crecientes(s)) return false;
  datos.seccionesExt = std::move(s);
  return true;
}

int EliminarSeccionExterior(DatosEje& datos, int k) {
  Lista& s = datos.seccionesExt;
  if (!PosicionValida(s, k)) return 0;
  if (Cantidad(s) == 1) return k;
  return QuitarSeccion(s, k);
}

// ---- Interior ----

ResultadoInterior EnviarInterior(DatosEje& datos, int k, const EnviarSeccion& orden) {
  ResultadoInterior r;
  if (!orden.diametro) {
    r.avisos.push_back(MSG_INDIQUE_DIAMETRO_INT);
    return r;
  }
  if (!orden.longitud) {
    r.avisos.push_back(MSG_INDIQUE_LONGITUD_INT);
    return r;
  }
  return AplicarSeccionInterior(datos, k, *orden.diametro, *orden.longitud);
}

ResultadoInterior EnviarInterior(DatosEje& datos, EstadoSecciones& estado, int k,
                                 const EnviarSeccion& orden) {
  ResultadoInterior r = EnviarInterior(datos, k, orden);
  if (r.guardado) estado.interiorConfirmado = r.confirmado;
  return r;
}

bool InsertarCopiaInterior(DatosEje& datos, EstadoSecciones& estado, int k, double longitud) {
  if (!InsertarCopiaInterior(datos, k, longitud)) return false;
  estado.interiorConfirmado = false;
  return true;
}

ResultadoInterior AplicarSeccionInterior(DatosEje& datos, int k, double diametro,
                                         double longitud) {
  ResultadoInterior r;
  const double L = LongitudEje(datos);
  if (!ValorValido(diametro) || !ValorValido(longitud) || !PosicionValida(datos.seccionesInt, k)) {
    r.avisos.push_back(MSG_VALOR_NO_VALIDO);
    return r;
  }
  if (static_cast<float>(longitud) == 0) {
    r.avisos.push_back(MSG_LONGITUD_INT_CERO);
    return r;
  }
  if (!(L > 0)) {
    r.avisos.push_back(MSG_FALTA_SECCION);
    return r;
  }
  Lista s = datos.seccionesInt;
  s[static_cast<size_t>(k)].diametro = static_cast<float>(diametro);
  RestarFin(s, k);
  // Límite de longitud.
  const int ultimo = Cantidad(s) - 1;
  const double inicio = InicioSeccion(s, k);
  if (k == ultimo && k > 0 && inicio + longitud > L) {
    r.avisos.push_back(MSG_LONGITUD_INT_MAYOR);
    longitud = Reescribir(L - inicio, r.textoLongitud);
  } else if (s[static_cast<size_t>(ultimo)].fin + longitud > L) {
    longitud = Reescribir(L - s[static_cast<size_t>(ultimo)].fin, r.textoLongitud);
  }
  SumarFin(s, k, longitud);
  if (!Crecientes(s)) {
    r.avisos.push_back(MSG_LONGITUD_INT_CERO);
    return r;
  }
  datos.seccionesInt = std::move(s);
  r.guardado = true;
  const int fallo = ComprobacionDiametroInterior(datos, k);
  if (fallo) {
    r.avisos.push_back(MensajeDiametroInterior(fallo));
  } else {
    r.confirmado = true;
  }
  // Ningún hueco queda fuera del eje, pase o no la comprobación.
  r.recortado = AplicarReglaLongitudInterior(datos);
  if (r.recortado >= 0) r.avisos.push_back(MSG_LONGITUD_INT_MAYOR);
  r.preguntarOtra = r.confirmado && datos.seccionesInt.back().fin < L;
  return r;
}

int ComprobacionDiametroInterior(const DatosEje& datos, int k) {
  const Lista& ext = datos.seccionesExt;
  const Lista& in = datos.seccionesInt;
  if (!PosicionValida(in, k)) return 0;
  const int ultimo = Cantidad(ext) - 1;
  const float D = in[static_cast<size_t>(k)].diametro;
  const float e = in[static_cast<size_t>(k)].fin;
  auto finExt = [&](int m) { return ext[static_cast<size_t>(m)].fin; };
  // Primera sección desde 'desde' cuyo fin alcanza x. Un x más allá del eje (un fin que el
  // redondeo deja por encima de L) cae en la última: el hueco la solapa igual.
  auto primera = [&](int desde, float x) {
    for (int m = desde; m <= ultimo; ++m)
      if (finExt(m) >= x) return m;
    return ultimo;
  };
  // Falla si algún diámetro exterior del tramo es menor o igual que D. El tramo se limita
  // a la lista: un tramo que empezaría antes de la primera sección empieza en ella.
  auto falla = [&](int desde, int hasta) {
    if (desde < 0) desde = 0;
    if (hasta > ultimo) hasta = ultimo;
    for (int m = desde; m <= hasta; ++m)
      if (ext[static_cast<size_t>(m)].diametro <= D) return true;
    return false;
  };
  if (ultimo < 0) return 0;
  if (k == 0) {
    const int i = primera(0, e);
    if (e < finExt(i)) {
      if (i == 0) return falla(0, 0) ? 1 : 0;
      return falla(0, i) ? 2 : 0;
    }
    if (i == 0 && ultimo == 0) return falla(0, 0) ? 3 : 0;
    if (i == 0) return falla(0, 1) ? 4 : 0;
    if (i == ultimo) return falla(0, i) ? 5 : 0;
    return falla(0, i + 1) ? 6 : 0;
  }
  const float s = in[static_cast<size_t>(k - 1)].fin;
  if (!(s < finExt(ultimo))) return 0;  // empieza donde acaba el eje: no solapa nada
  const int i = primera(0, s);
  const int j = primera(i, e);
  const bool enCambioInicio = s == finExt(i);
  const bool enCambioFin = e == finExt(j);
  if (enCambioInicio) {
    if (enCambioFin && j == ultimo) return falla(i - 1, ultimo) ? 7 : 0;
    if (enCambioFin) return falla(i, j + 1) ? 8 : 0;
    return falla(i, j) ? 9 : 0;
  }
  if (enCambioFin && j == ultimo) return falla(i, ultimo) ? 10 : 0;
  if (enCambioFin) return falla(i, j + 1) ? 11 : 0;
  return falla(i, j) ? 12 : 0;
}

std::string MensajeDiametroInterior(int numero) {
  if (numero <= 0) return "";
  return std::to_string(numero) + MSG_DIAMETRO_INT_MAYOR;
}

int AplicarReglaLongitudInterior(DatosEje& datos) {
  const float L = LongitudEje(datos);
  Lista& s = datos.seccionesInt;
  for (int i = 0; i < Cantidad(s); ++i) {
    if (!(s[static_cast<size_t>(i)].fin > L)) continue;
    if (i > 0 && InicioSeccion(s, i) >= L) {
      // Empezaría en el extremo: se quedaría sin longitud.
      Redimensionar(s, i);
      return i - 1;
    }
    s[static_cast<size_t>(i)].fin = L;
    Redimensionar(s, i + 1);
    return i;
  }
  return -1;
}

bool InsertarCopiaInterior(DatosEje& datos, int k, double longitud) {
  Lista s = datos.seccionesInt;
  if (!PosicionValida(s, k) || !ValorValido(longitud)) return false;
  const double L = LongitudEje(datos);
  const double ultimoFin = s.back().fin;
  std::optional<std::string> texto;
  if (ultimoFin + longitud > L) longitud = Reescribir(L - ultimoFin, texto);
  if (!(longitud > 0)) return false;
  InsertarCopia(s, k, longitud);
  if (s.back().fin > L) s.back().fin = static_cast<float>(L);  // redondeo del último
  if (!Crecientes(s)) return false;
  datos.seccionesInt = std::move(s);
  return true;
}

int EliminarSeccionInterior(DatosEje& datos, int k) {
  Lista& s = datos.seccionesInt;
  if (!PosicionValida(s, k)) return 0;
  if (Cantidad(s) == 1) {
    s[0].fin = 0;
    return 0;
  }
  return QuitarSeccion(s, k);
}

// ---- "Siguiente" ----

PasoSiguiente DecidirSiguiente(const DatosEje& datos, const EstadoSecciones& estado) {
  return DecidirSiguiente(datos, estado.hayExterior, estado.interiorConfirmado);
}

PasoSiguiente DecidirSiguiente(const DatosEje& datos, bool hayExterior, bool interiorConfirmado) {
  if (!hayExterior) return PasoSiguiente::SinExterior;
  if (!interiorConfirmado) return PasoSiguiente::SinConfirmar;
  const Seccion& primera = datos.seccionesExt.front();
  if (primera.diametro == 0 || primera.fin == 0) return PasoSiguiente::Nada;
  if (Cantidad(datos.seccionesExt) > 1 || Cantidad(datos.seccionesInt) > 1)
    return PasoSiguiente::Redondeos;
  return PasoSiguiente::Chaveteros;
}

// ---- Editor ----

std::string EditorSecciones::EnviarExterior(int k, const EnviarSeccion& orden) {
  return ejes::EnviarExterior(datos_, estado_, k, orden);
}

bool EditorSecciones::AnadirOtraExterior(int k, double longitud) {
  return InsertarCopiaExterior(datos_, estado_, k, longitud);
}

int EditorSecciones::EliminarExterior(int k) { return EliminarSeccionExterior(datos_, estado_, k); }

ResultadoInterior EditorSecciones::EnviarInterior(int k, const EnviarSeccion& orden) {
  return ejes::EnviarInterior(datos_, estado_, k, orden);
}

bool EditorSecciones::AnadirOtroInterior(int k, double longitud) {
  return InsertarCopiaInterior(datos_, estado_, k, longitud);
}

int EditorSecciones::EliminarInterior(int k) { return EliminarSeccionInterior(datos_, k); }

int EditorSecciones::DescartarCopiaSinEnviar(bool quitar) {
  int nueva = -1;
  if (estado_.exteriorSinEnviar >= 0 && quitar)
    nueva = EliminarSeccionExterior(datos_, estado_, estado_.exteriorSinEnviar);
  estado_.exteriorSinEnviar = -1;
  return nueva;
}

void EditorSecciones::Reiniciar() {
  ejes::Reiniciar(datos_.seccionesExt);
  ejes::Reiniciar(datos_.seccionesInt);
  estado_ = EstadoSecciones{};
}

void EditorSecciones::Abrir() {
  Reiniciar();
  estado_.abierto = true;
}

}  // namespace ejes
