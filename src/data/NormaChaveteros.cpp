#include "data/NormaChaveteros.h"

#include <algorithm>

#include "data/BaseDatos.h"
#include "data/Csv.h"
#include "data/DatosIncrustados.h"
#include "data/EsquemaReferencia.h"
#include "numeros/Numeros.h"

namespace ejes {

namespace {

// Las medidas del modelo son de 32 bits: se comparan con la tabla en esa precisión, para
// que una profundidad guardada de 1.2 sea igual al 1.2 de la tabla.
float F(double v) { return static_cast<float>(v); }
bool Igual(double a, double b) { return F(a) == F(b); }

bool EnLista(const std::vector<FilaLongitud>& lista, double L, bool normalizadas) {
  return std::any_of(lista.begin(), lista.end(), [&](const FilaLongitud& f) {
    return Igual(normalizadas ? f.normalizada : f.recomendada, L);
  });
}

// Longitud dentro del margen de la fila, extremos incluidos.
bool DentroDeMargen(const FilaUNE17102& f, double L) {
  return F(f.longitudMinima) <= F(L) && F(L) <= F(f.longitudMaxima);
}

// Comprobación de la longitud: fuera del margen pregunta 'fuera' y, con "Sí", exige que
// esté en la lista (Q5); dentro del margen sólo exige la lista (Q3).
bool ComprobarLongitud(const TablasChaveteros& t, const FilaUNE17102& fila, double L,
                       bool normalizadas, const char* fuera, Dialogo& d) {
  if (!DentroDeMargen(fila, L)) {
    if (!d.Preguntar(fuera, TITULO_CUIDADO_CHAVETERO)) return false;
    if (!EnLista(t.longitudes, L, normalizadas))
      return d.Preguntar(preguntas_norma::Q5, TITULO_CUIDADO_CHAVETERO);
    return true;
  }
  if (!EnLista(t.longitudes, L, normalizadas))
    return d.Preguntar(preguntas_norma::Q3, TITULO_CUIDADO_CHAVETERO);
  return true;
}

}  // namespace

bool LeerTablasChaveteros(Registros& une, Registros& longitudes, TablasChaveteros& tablas,
                          std::string& error) {
  tablas = {};
  static const char* columnasUne[] = {"Diametro minimo", "Diametro maximo", "Anchura",
                                      "Profundidad",     "Radio minimo",    "Radio maximo",
                                      "Longitud minima", "Longitud maxima"};
  static const char* columnasLon[] = {"Longitudes Recomendadas", "Siguiente",
                                      "Longitudes Normalizadas"};
  if (!une.Abierto() || !longitudes.Abierto()) {
    error = "Las tablas de la norma UNE 17102 no están abiertas.";
    return false;
  }
  for (const char* c : columnasUne)
    if (!une.TieneColumna(c)) {
      error = "Falta la columna «" + std::string(c) + "» en la tabla «UNE17102».";
      return false;
    }
  for (const char* c : columnasLon)
    if (!longitudes.TieneColumna(c)) {
      error = "Falta la columna «" + std::string(c) + "» en la tabla «LongitudesNormalizadas».";
      return false;
    }
  for (une.MoveFirst(); !une.Eof(); une.MoveNext()) {
    FilaUNE17102 f;
    f.diametroMinimo = une.Numero("Diametro minimo");
    f.diametroMaximo = une.Numero("Diametro maximo");
    f.anchura = une.Numero("Anchura");
    f.profundidad = une.Numero("Profundidad");
    f.radioMinimo = une.Numero("Radio minimo");
    f.radioMaximo = une.Numero("Radio maximo");
    f.longitudMinima = une.Numero("Longitud minima");
    f.longitudMaxima = une.Numero("Longitud maxima");
    tablas.une.push_back(f);
  }
  for (longitudes.MoveFirst(); !longitudes.Eof(); longitudes.MoveNext())
    tablas.longitudes.push_back({longitudes.Numero("Longitudes Recomendadas"),
                                 longitudes.Numero("Siguiente"),
                                 longitudes.Numero("Longitudes Normalizadas")});
  une.MoveFirst();
  longitudes.MoveFirst();
  if (tablas.une.empty() || tablas.longitudes.empty()) {
    error = "Las tablas de la norma UNE 17102 de la base de datos de referencia están vacías.";
    return false;
  }
  return true;
}

bool LeerNormaChaveteros(BaseDatos& bd, TablasChaveteros& tablas, std::string& error) {
  tablas = {};
  Registros une, longitudes;
  if (!une.AbrirTabla(bd, "UNE17102") || !longitudes.AbrirTabla(bd, "LongitudesNormalizadas")) {
    error = bd.UltimoError();
    return false;
  }
  return LeerTablasChaveteros(une, longitudes, tablas, error);
}

namespace {

bool LeerTablasIncluidas(TablasChaveteros& tablas, std::string& error) {
  tablas = {};
  TablaCsv une, lon;
  if (!LeerCsv(CsvIncrustado("UNE17102"), une, error) ||
      !LeerCsv(CsvIncrustado("LongitudesNormalizadas"), lon, error)) {
    error = "Datos de la norma UNE 17102 incluidos en el programa: " + error;
    return false;
  }
  auto columnas = [&](const TablaCsv& t, std::initializer_list<const char*> nombres,
                      std::vector<size_t>& indices) {
    for (const char* n : nombres) {
      size_t j = 0;
      while (j < t.cabecera.size() && !MismoNombre(t.cabecera[j], n)) ++j;
      if (j == t.cabecera.size()) {
        error = "Falta la columna «" + std::string(n) + "» en los datos de la norma.";
        return false;
      }
      indices.push_back(j);
    }
    return true;
  };
  std::vector<size_t> iu, il;
  if (!columnas(une, {"Diametro minimo", "Diametro maximo", "Anchura", "Profundidad",
                      "Radio minimo", "Radio maximo", "Longitud minima", "Longitud maxima"}, iu) ||
      !columnas(lon, {"Longitudes Recomendadas", "Siguiente", "Longitudes Normalizadas"}, il))
    return false;
  auto n = [](const std::string& s) { return NumeroEstricto(s).value_or(0); };
  for (const auto& f : une.filas)
    tablas.une.push_back({n(f[iu[0]]), n(f[iu[1]]), n(f[iu[2]]), n(f[iu[3]]), n(f[iu[4]]),
                          n(f[iu[5]]), n(f[iu[6]]), n(f[iu[7]])});
  for (const auto& f : lon.filas) tablas.longitudes.push_back({n(f[il[0]]), n(f[il[1]]), n(f[il[2]])});
  if (tablas.une.empty() || tablas.longitudes.empty()) {
    error = "Los datos de la norma UNE 17102 incluidos en el programa están vacíos.";
    return false;
  }
  return true;
}

}  // namespace

bool TablasChaveterosIncluidas(TablasChaveteros& tablas, std::string& error) {
  // Los datos incluidos no cambian: se leen una sola vez (también con varios hilos).
  struct Leidas {
    TablasChaveteros tablas;
    std::string error;
    bool bien = false;
  };
  static const Leidas leidas = [] {
    Leidas l;
    l.bien = LeerTablasIncluidas(l.tablas, l.error);
    return l;
  }();
  tablas = leidas.tablas;
  error = leidas.error;
  return leidas.bien;
}

FilaDiametro BuscarFila(const std::vector<FilaUNE17102>& une, float D) {
  const int ultima = static_cast<int>(une.size()) - 1;
  for (int i = 0; i <= ultima; ++i) {
    const FilaUNE17102& f = une[static_cast<size_t>(i)];
    if (F(f.diametroMinimo) < D && D < F(f.diametroMaximo)) return {ReglaFila::Dentro, i};
    if (D == F(DIAMETRO_NORMA_MINIMO)) return {ReglaFila::Seis, 0};
    if (D == F(DIAMETRO_NORMA_MAXIMO)) return {ReglaFila::Quinientos, ultima};
    if (D == F(f.diametroMaximo)) return {ReglaFila::Limite, i};
  }
  return {};
}

int SeccionDelChavetero(const std::vector<Seccion>& secciones, float x) {
  for (int i = 0; i < Cantidad(secciones); ++i)
    if (secciones[static_cast<size_t>(i)].fin > x) return i;
  return -1;
}

std::optional<PropuestaChavetero> ProponerChavetero(const TablasChaveteros& t,
                                                    const std::vector<Seccion>& secciones,
                                                    float x) {
  int s = SeccionDelChavetero(secciones, x);
  if (s < 0 || t.une.empty()) return std::nullopt;
  const int ultima = static_cast<int>(t.une.size()) - 1;
  for (; s < Cantidad(secciones); ++s) {
    FilaDiametro fd = BuscarFila(t.une, secciones[static_cast<size_t>(s)].diametro);
    if (fd.regla == ReglaFila::Ninguna) continue;
    int i = fd.regla == ReglaFila::Limite ? std::min(fd.fila + 1, ultima) : fd.fila;
    const FilaUNE17102& f = t.une[static_cast<size_t>(i)];
    PropuestaChavetero p;
    p.b = F(f.anchura);
    p.t = F(f.profundidad);
    p.r1 = F((f.radioMinimo + f.radioMaximo) / 2);
    if (fd.regla == ReglaFila::Seis) {
      p.conLongitud = true;
      p.l = 14;
      return p;
    }
    double lm = RedondearPar((f.longitudMinima + f.longitudMaxima) / 2, 0);
    for (const FilaLongitud& l : t.longitudes) {
      if (Igual(l.recomendada, lm)) {
        p.conLongitud = true;
        p.l = F(lm);
        break;
      }
      if (F(l.recomendada) < F(lm) && F(l.siguiente) > F(lm)) {
        p.conLongitud = true;
        p.l = F(l.siguiente);
        break;
      }
    }
    return p;
  }
  return std::nullopt;
}

VeredictoNorma ComprobarNorma(const TablasChaveteros& t, const std::vector<Seccion>& secciones,
                              float x, double b, double L, float prof, Dialogo& d) {
  using namespace preguntas_norma;
  VeredictoNorma v;
  int s = SeccionDelChavetero(secciones, x);
  if (s < 0 || t.une.empty()) return v;
  FilaDiametro fd = BuscarFila(t.une, secciones[static_cast<size_t>(s)].diametro);
  const char* titulo = TITULO_CUIDADO_CHAVETERO;
  switch (fd.regla) {
    case ReglaFila::Ninguna: return v;
    case ReglaFila::Dentro:
    case ReglaFila::Seis:
    case ReglaFila::Quinientos: {
      const FilaUNE17102& f = t.une[static_cast<size_t>(fd.fila)];
      if (!Igual(b, f.anchura) && !d.Preguntar(Q1, titulo)) v.anchura = false;
      if (!Igual(prof, f.profundidad) && !d.Preguntar(Q2, titulo)) v.profundidad = false;
      bool normalizadas = fd.regla == ReglaFila::Quinientos;
      v.longitud = ComprobarLongitud(t, f, L, normalizadas, Q4, d);
      return v;
    }
    case ReglaFila::Limite: {
      const int esta = fd.fila;
      const int siguiente = std::min(esta + 1, static_cast<int>(t.une.size()) - 1);
      const FilaUNE17102& fe = t.une[static_cast<size_t>(esta)];
      const FilaUNE17102& fs = t.une[static_cast<size_t>(siguiente)];
      int r = esta;
      bool anchoEsta = Igual(b, fe.anchura), anchoSig = Igual(b, fs.anchura);
      if (anchoEsta || anchoSig) {
        if (!anchoEsta) r = siguiente;
      } else if (!d.Preguntar(Q1, titulo)) {
        v.anchura = false;
      }
      bool profEsta = Igual(prof, fe.profundidad), profSig = Igual(prof, fs.profundidad);
      if (profEsta || profSig) {
        if (!profEsta) r = siguiente;
        // La anchura eligió una fila y la profundidad sólo es de la otra.
        bool cruzadas = (anchoEsta && !anchoSig && profSig && !profEsta) ||
                        (anchoSig && !anchoEsta && profEsta && !profSig);
        if (cruzadas && !d.Preguntar(Q7, titulo)) v.profundidad = false;
      } else if (!d.Preguntar(Q2, titulo)) {
        v.profundidad = false;
      }
      const char* fuera = (r == siguiente && siguiente != esta) ? Q6 : Q4;
      v.longitud = ComprobarLongitud(t, t.une[static_cast<size_t>(r)], L, true, fuera, d);
      return v;
    }
  }
  return v;
}

}  // namespace ejes
