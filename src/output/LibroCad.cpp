#include "output/LibroCad.h"

#include <cstddef>

namespace ejes {

namespace {

float Valor(const std::vector<float>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : 0.0f;
}

double Longitud(const std::vector<Seccion>& s, int i) {
  return static_cast<double>(s[static_cast<size_t>(i)].fin) - InicioSeccion(s, i);
}

// Filas 5, 8 y 7: las secciones hasta la penúltima y la última repartida en las que sobran.
void Exteriores(const DatosEje& d, HojaCad& h) {
  const auto& s = d.seccionesExt;
  const int n = Cantidad(s);
  const Seccion& ultima = s.back();
  const double resto = Longitud(s, n - 1) / (MAX_TRAMOS_EXT - (n - 1));
  for (int i = 0; i < MAX_TRAMOS_EXT; ++i) {
    const int c = COLUMNA_PRIMERA + i;
    const bool propia = i < n - 1;
    h.Poner(5, c, propia ? s[static_cast<size_t>(i)].diametro : ultima.diametro);
    h.Poner(8, c, propia ? Valor(d.radiosExt, i) : 0.0f);
    h.Poner(7, c, static_cast<float>(propia ? Longitud(s, i) : resto));
  }
}

// Filas 13, 17, 15 y 16: los huecos hasta el penúltimo y el último repartido.
void Interiores(const DatosEje& d, HojaCad& h) {
  const auto& s = d.seccionesInt;
  const int m = Cantidad(s);
  const Seccion& ultimo = s.back();
  const double inicioUltimo = InicioSeccion(s, m - 1);
  const double p = Longitud(s, m - 1) / (MAX_TRAMOS_INT - (m - 1));
  for (int i = 0; i < MAX_TRAMOS_INT; ++i) {
    const int c = COLUMNA_PRIMERA + i;
    if (i == 0) {
      h.Poner(13, c, s[0].diametro);
      h.Poner(17, c, m == 1 ? 0.0f : Valor(d.radiosInt, 0));
      h.Poner(15, c, m == 1 ? static_cast<float>(s[0].fin / 10.0) : s[0].fin);
      h.Poner(16, c, s[0].fin);
    } else if (i < m - 1) {
      h.Poner(13, c, s[static_cast<size_t>(i)].diametro);
      h.Poner(17, c, Valor(d.radiosInt, i));
      h.Poner(15, c, static_cast<float>(Longitud(s, i)));
      h.Poner(16, c, InicioSeccion(s, i));
    } else {
      h.Poner(13, c, ultimo.diametro);
      h.Poner(17, c, 0.0f);
      h.Poner(15, c, static_cast<float>(p));
      h.Poner(16, c, static_cast<float>(inicioUltimo + (i - (m - 1)) * p));
    }
  }
}

// Hueco de relleno: pequeño, 20 mm a la izquierda del eje.
void InterioresRelleno(HojaCad& h) {
  for (int i = 0; i < MAX_TRAMOS_INT; ++i) {
    const int c = COLUMNA_PRIMERA + i;
    h.Poner(13, c, 2);
    h.Poner(17, c, 1);
    h.Poner(15, c, 5);
    h.Poner(16, c, -20);
  }
}

// Diámetro de la primera sección exterior cuyo fin pasa de x.
std::optional<float> DiametroEn(const DatosEje& d, float x) {
  for (const Seccion& s : d.seccionesExt)
    if (s.fin > x) return s.diametro;
  return std::nullopt;
}

// Filas 22 a 26: cada chavetero; los que sobran, más allá del extremo derecho con las
// medidas de la columna anterior.
void Chaveteros(const DatosEje& d, HojaCad& h) {
  const int k = Cantidad(d.chaveteros);
  const double fuera = static_cast<double>(LongitudEje(d)) + 20;
  for (int i = 0; i < MAX_CHAVETEROS; ++i) {
    const int c = COLUMNA_PRIMERA + i;
    if (i <= k - 1) {
      const Chavetero& ch = d.chaveteros[static_cast<size_t>(i)];
      h.Poner(22, c, ch.x);
      h.Poner(23, c, static_cast<float>(static_cast<double>(ch.l) - ch.b));
      h.Poner(24, c, static_cast<float>(ch.b / 2.0));
      h.Poner(25, c, ch.t);
      if (auto dia = DiametroEn(d, ch.x))
        h.Poner(26, c, static_cast<float>(*dia / 2.0 - ch.t));
    } else {
      h.Poner(22, c, static_cast<float>(fuera));
      for (int fila = 23; fila <= 26; ++fila)
        if (auto v = h.Leer(fila, c - 1)) h.Poner(fila, c, *v);
    }
  }
}

// Chavetero de relleno en las cinco columnas, como los que sobran.
void ChaveterosRelleno(const DatosEje& d, HojaCad& h) {
  const float fuera = static_cast<float>(static_cast<double>(LongitudEje(d)) + 20);
  for (int i = 0; i < MAX_CHAVETEROS; ++i) {
    const int c = COLUMNA_PRIMERA + i;
    h.Poner(22, c, fuera);
    h.Poner(23, c, 30);
    h.Poner(24, c, 4);
    h.Poner(25, c, 10);
    h.Poner(26, c, 1);
  }
}

}  // namespace

std::optional<float> HojaCad::Leer(int fila, int columna) const {
  auto it = celdas_.find({fila, columna});
  if (it == celdas_.end()) return std::nullopt;
  return it->second;
}

LibroCad DisponerLibroCad(const DatosEje& d) {
  LibroCad libro;
  libro.dentroDeLimites = Cantidad(d.seccionesExt) <= MAX_TRAMOS_EXT &&
                          Cantidad(d.seccionesInt) <= MAX_TRAMOS_INT &&
                          Cantidad(d.chaveteros) <= MAX_CHAVETEROS;
  if (!libro.dentroDeLimites) return libro;
  Exteriores(d, libro.hoja);
  if (d.seccionesInt[0].fin > 0) Interiores(d, libro.hoja);
  else InterioresRelleno(libro.hoja);
  if (d.chaveteros[0].x > 0) Chaveteros(d, libro.hoja);
  else ChaveterosRelleno(d, libro.hoja);
  return libro;
}

const std::vector<std::pair<int, std::string>>& RotulosLibroCad() {
  static const std::vector<std::pair<int, std::string>> rotulos = {
      {1, "Geometría del eje (mm); columnas C en adelante: tramo o chavetero 1, 2, ..."},
      {4, "Secciones exteriores (25 tramos)"},
      {5, "Diámetro"},
      {7, "Longitud"},
      {8, "Radio de redondeo al final del tramo"},
      {12, "Secciones interiores (10 tramos)"},
      {13, "Diámetro"},
      {15, "Longitud"},
      {16, "Posición"},
      {17, "Radio de redondeo al final del tramo"},
      {21, "Chaveteros (5)"},
      {22, "Comienzo x"},
      {23, "Tramo recto l - b"},
      {24, "Semianchura b/2"},
      {25, "Profundidad t"},
      {26, "Distancia del fondo al eje D/2 - t"},
  };
  return rotulos;
}

}  // namespace ejes
