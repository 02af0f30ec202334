#include "editores/EdicionChaveteros.h"

#include <algorithm>


namespace ejes {

namespace {

// Suma en la precisión del modelo.
float Suma(float a, float b) { return static_cast<float>(static_cast<double>(a) + b); }

float Leer(double valor) { return static_cast<float>(valor); }

}  // namespace

ResultadoEnvio EnviarChavetero(DatosEje& datos, EstadoChaveteros& estado, int k,
                               const OrdenChavetero& orden, const TablasChaveteros* tablas,
                               Dialogo& dialogo) {
  const ResultadoEnvio r = EnviarChavetero(datos, k, orden, tablas, dialogo);
  estado.geometriaValida = r.geometriaValida;
  estado.inicioValido = r.inicioValido;
  estado.rechazados.resize(datos.chaveteros.size(), false);
  if (k >= 0 && k < Cantidad(datos.chaveteros))
    estado.rechazados[static_cast<size_t>(k)] = !r.Aceptado();
  return r;
}

void AnadirChavetero(DatosEje& datos, EstadoChaveteros& estado) {
  datos.chaveteros.push_back(Chavetero{});
  estado.rechazados.resize(datos.chaveteros.size(), false);
}

int EliminarChavetero(DatosEje& datos, EstadoChaveteros& estado, int k) {
  if (Cantidad(datos.chaveteros) <= 1) {
    EliminarChavetero(datos, k);
    // Sin chaveteros no queda nada pendiente de corregir.
    estado = EstadoChaveteros{};
    return 0;
  }
  if (k >= 0 && k < static_cast<int>(estado.rechazados.size()))
    estado.rechazados.erase(estado.rechazados.begin() + k);
  return EliminarChavetero(datos, k);
}

std::string ComprobarSiguienteChaveteros(const EstadoChaveteros& estado) {
  const bool hayRechazado =
      std::find(estado.rechazados.begin(), estado.rechazados.end(), true) !=
      estado.rechazados.end();
  if (!(estado.geometriaValida && estado.inicioValido) || hayRechazado) return MSG_CORRIJA_CHAVETA;
  return "";
}

ResultadoEnvio EnviarChavetero(DatosEje& datos, int k, const OrdenChavetero& campos,
                               const TablasChaveteros* tablas, Dialogo& d) {
  using namespace textos_chavetero;
  const std::string cuidado = TITULO_CUIDADO_CHAVETERO;
  ResultadoEnvio r;
  if (k < 0 || k >= Cantidad(datos.chaveteros)) return r;
  Chavetero& ch = datos.chaveteros[static_cast<size_t>(k)];
  const std::vector<Seccion>& sec = datos.seccionesExt;
  const int n = Cantidad(sec);

  // Comienzo: después del chavetero anterior.
  float x = Leer(campos.x);
  float finAnterior = 0;
  if (k > 0) {
    const Chavetero& a = datos.chaveteros[static_cast<size_t>(k - 1)];
    finAnterior = Suma(a.x, a.l);
  }
  if (k > 0 && !(x > finAnterior)) {
    d.Avisar(ANTES_DEL_ANTERIOR, cuidado);
    r.inicioValido = false;
    r.vaciarX = true;
  } else {
    ch.x = x;
  }
  ch.l = Leer(campos.l);
  ch.b = Leer(campos.b);
  ch.r1 = Leer(campos.r1);
  ch.t = Leer(campos.t);

  // Comienzos dudosos: "No" invalida el comienzo y "Sí" lo da por bueno, salvo que en este
  // mismo envío ya se haya contestado "No" a otra de estas preguntas.
  bool contestadoNo = false;
  auto confirmar = [&](const char* pregunta) {
    if (d.Preguntar(pregunta, cuidado)) {
      if (!contestadoNo) r.inicioValido = true;
    } else {
      contestadoNo = true;
      r.inicioValido = false;
    }
  };
  if (k > 0 && ch.x == finAnterior) confirmar(JUSTO_AL_FINAL_DEL_ANTERIOR);
  if (k == 0 && ch.x == 0) confirmar(AL_INICIO_DEL_EJE);
  for (int i = 0; i + 1 < n; ++i) {
    if (ch.x == sec[static_cast<size_t>(i)].fin) {
      confirmar(AL_INICIO_DE_LA_SECCION);
      break;
    }
  }

  // Valores que faltan: se avisan todos.
  if (ch.l == 0) {
    d.Avisar(SIN_LONGITUD, cuidado);
    r.geometriaValida = false;
  }
  if (ch.b == 0) {
    d.Avisar(SIN_ANCHURA, cuidado);
    r.geometriaValida = false;
  }
  if (ch.t == 0) {
    d.Avisar(SIN_PROFUNDIDAD, TITULO_SIN_PROFUNDIDAD);
    r.geometriaValida = false;
  }
  if (ch.r1 == 0) {
    d.Avisar(SIN_RADIO, cuidado);
    r.geometriaValida = false;
  }

  // Lugar dentro de las secciones.
  const float fin = Suma(ch.x, ch.l);
  auto fallaFin = [&] {
    r.geometriaValida = false;
    r.vaciarX = r.vaciarL = true;
  };
  if (n == 1) {
    const float d0 = sec[0].diametro, f0 = sec[0].fin;
    if (!(ch.t < d0)) {
      d.Avisar(PROFUNDIDAD_EXCESIVA, cuidado);
      r.geometriaValida = false;
      r.vaciarT = true;
    }
    if (!(ch.b < d0)) {
      d.Avisar(ANCHURA_EXCESIVA, cuidado);
      r.geometriaValida = false;
      r.vaciarB = true;
    }
    if (fin == f0 && !d.Preguntar(ACABA_AL_FINAL_DEL_EJE_UNICA, cuidado)) fallaFin();
    if (fin > f0) {
      d.Avisar(MAS_ALLA_DEL_EJE, cuidado);
      fallaFin();
    }
  } else {
    int s = -1;
    if (ch.x < sec[0].fin) {
      s = 0;
    } else {
      // Un chavetero que empieza justo en un cambio de sección se talla en la sección que
      // empieza ahí: se comprueba con ella, para que no quede sin comprobar.
      for (int i = 1; i < n && s < 0; ++i)
        if (sec[static_cast<size_t>(i - 1)].fin <= ch.x && ch.x < sec[static_cast<size_t>(i)].fin) s = i;
    }
    if (s >= 0) {
      const float ds = sec[static_cast<size_t>(s)].diametro, fs = sec[static_cast<size_t>(s)].fin;
      const bool ultima = s == n - 1;
      if (!(ch.t < ds)) {
        d.Avisar(PROFUNDIDAD_EXCESIVA, cuidado);
        r.geometriaValida = false;
        r.vaciarT = true;
      } else if (!(ch.b < ds)) {
        d.Avisar(ANCHURA_EXCESIVA, cuidado);
        r.geometriaValida = false;
        r.vaciarB = true;
      } else if (fin == fs) {
        if (!d.Preguntar(ultima ? ACABA_AL_FINAL_DEL_EJE : ACABA_AL_FINAL_DE_LA_SECCION, cuidado))
          fallaFin();
      } else if (fin > fs) {
        d.Avisar(ultima ? MAS_ALLA_DEL_EJE : HASTA_LA_SIGUIENTE, cuidado);
        fallaFin();
      }
    } else if (ch.x >= LongitudEje(datos)) {
      // Un chavetero que empieza en el extremo del eje o más allá no cabe en él.
      d.Avisar(MAS_ALLA_DEL_EJE, cuidado);
      fallaFin();
    }
  }

  if (ch.b > ch.l) {
    d.Avisar(ANCHURA_MAYOR_QUE_LONGITUD, cuidado);
    r.geometriaValida = false;
    r.vaciarB = r.vaciarL = true;
  }

  if (r.geometriaValida && tablas) {
    r.norma = ComprobarNorma(*tablas, sec, ch.x, campos.b, campos.l, ch.t, d);
    if (!r.norma.Aceptado()) r.geometriaValida = false;
    if (!r.norma.anchura) r.vaciarB = true;
    if (!r.norma.profundidad) r.vaciarT = true;
    if (!r.norma.longitud) r.vaciarL = true;
  }
  return r;
}

int EliminarChavetero(DatosEje& datos, int k) {
  if (Cantidad(datos.chaveteros) <= 1) {
    Reiniciar(datos.chaveteros);
    return 0;
  }
  Quitar(datos.chaveteros, k);
  return k > 0 ? k - 1 : 0;
}

void EditorChaveteros::Reiniciar() {
  ejes::Reiniciar(datos_.chaveteros);
  estado_ = EstadoChaveteros{};
}

void EditorChaveteros::Abrir() {
  Reiniciar();
  estado_.abierto = true;
}

}  // namespace ejes
