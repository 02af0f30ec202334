// Pasos de secciones, redondeos y chaveteros de Aplicar.
#include <algorithm>
#include <string>

#include "data/MotivoSqlite.h"
#include "numeros/Numeros.h"
#include "proyecto/PasosAplicar.h"

namespace ejes::aplicar {

bool PasoSecciones(const EntradaEje& e, DocumentoEje& doc, Informe& informe) {
  EditorSecciones editor = doc.Secciones(informe.dialogo);
  editor.Abrir();
  const DatosEje& datos = doc.datos;

  for (size_t k = 0; k < e.seccionesExt.size(); ++k) {
    const int i = static_cast<int>(k);
    informe.Orden("seccionesExt", k);
    // "Sí" a añadir otra sección: la copia de la anterior.
    if (k > 0 && !editor.AnadirOtraExterior(i - 1, e.seccionesExt[k - 1].longitud.valor)) {
      informe.Rechazar("No cabe otra sección exterior (sección " + std::to_string(k + 1) + ")");
      return false;
    }
    const TramoEntrada& t = e.seccionesExt[k];
    const std::string aviso =
        editor.EnviarExterior(i, EnviarSeccion{Numero(t.diametro), Numero(t.longitud)});
    if (!aviso.empty()) {
      informe.Rechazar(aviso);
      return false;
    }
  }

  bool otroHueco = true;  // "¿Desea añadir otra sección?" tras el último hueco aceptado
  for (size_t k = 0; k < e.seccionesInt.size() && editor.Estado().hayExterior; ++k) {
    const int i = static_cast<int>(k);
    informe.Orden("seccionesInt", k);
    if (k > 0) {
      // "Sí" a añadir otra sección: sólo se pregunta si los huecos no llegan aún a L.
      if (!otroHueco) {
        informe.Rechazar("Los huecos interiores ya llegan al final del eje: no se puede añadir "
                         "el hueco " + std::to_string(k + 1));
        return false;
      }
      if (!editor.AnadirOtroInterior(i - 1, LongitudSeccion(datos.seccionesInt, i - 1))) {
        informe.Rechazar("No cabe otro hueco interior (hueco " + std::to_string(k + 1) + ")");
        return false;
      }
    }
    const TramoEntrada& t = e.seccionesInt[k];
    const auto r = editor.EnviarInterior(i, EnviarSeccion{Numero(t.diametro), Numero(t.longitud)});
    if (!r.guardado || !r.confirmado) {
      for (const std::string& a : r.avisos) informe.Rechazar(a);
      if (!informe.Rechazado()) informe.Rechazar(MSG_CONFIRME_INTERIOR);
      return false;
    }
    for (const std::string& a : r.avisos) informe.Aviso(a);
    otroHueco = r.preguntarOtra;
  }

  informe.Orden("seccionesExt", size_t(-1));
  switch (editor.Siguiente()) {
    case PasoSiguiente::SinExterior:
      informe.Rechazar(MSG_FALTA_SECCION);
      return false;
    case PasoSiguiente::SinConfirmar:
      informe.Rechazar(MSG_CONFIRME_INTERIOR);
      return false;
    case PasoSiguiente::Nada:
      informe.Rechazar(MSG_FALTA_SECCION);
      return false;
    case PasoSiguiente::Redondeos:
      return true;
    case PasoSiguiente::Chaveteros:
      return false;
  }
  return false;
}

void PasoRedondeos(const EntradaEje& e, bool conRedondeos, DocumentoEje& doc, Informe& informe) {
  EditorRedondeos editor = doc.Redondeos(informe.dialogo);
  const DatosEje& datos = doc.datos;
  editor.Reiniciar();
  if (!conRedondeos) {
    // El rechazo señala el primer radio dado.
    auto Primero = [&](const char* lista, const std::vector<Campo>& radios) {
      for (size_t k = 0; k < radios.size(); ++k)
        if (radios[k].dado && radios[k].valor != 0) {
          informe.Orden(lista, k);
          return true;
        }
      return false;
    };
    if (Primero("radiosExt", e.radiosExt) || Primero("radiosInt", e.radiosInt))
      informe.Rechazar("Un eje de una sola sección y un solo hueco no tiene cambios de sección: "
                       "sobran los radios de redondeo");
    return;
  }
  editor.Abrir();
  // Un radio por cambio; se admite además la última entrada a cero, que no tiene cambio.
  auto Sobran = [](const std::vector<Campo>& radios, int cambios) {
    const int n = static_cast<int>(radios.size());
    if (n == 0 || n <= cambios) return false;
    return !(n == cambios + 1 && (!radios.back().dado || radios.back().valor == 0));
  };
  const int cambiosExt = Cantidad(datos.seccionesExt) - 1;
  const int cambiosInt = Cantidad(datos.seccionesInt) - 1;
  // Un radio de más señala la última entrada de su lista, que siempre sobra.
  if (Sobran(e.radiosExt, cambiosExt)) {
    informe.Orden("radiosExt", e.radiosExt.size() - 1);
    informe.Rechazar("\"radiosExt\" tiene " + std::to_string(e.radiosExt.size()) +
                     " radios, pero el eje sólo tiene " + std::to_string(cambiosExt) +
                     " cambios de sección exterior");
    return;
  }
  if (Sobran(e.radiosInt, cambiosInt)) {
    informe.Orden("radiosInt", e.radiosInt.size() - 1);
    informe.Rechazar("\"radiosInt\" tiene " + std::to_string(e.radiosInt.size()) +
                     " radios, pero el eje sólo tiene " + std::to_string(cambiosInt) +
                     " cambios de sección interior");
    return;
  }
  // Un radio no positivo no se guarda y es un rechazo; los avisos de un radio guardado (mayor
  // que el escalón o que la sección siguiente) la pantalla los muestra y deja seguir: aquí
  // quedan como notas, cada una una vez.
  std::vector<std::string> anotados;
  for (int k = 0; k < cambiosExt && k < static_cast<int>(e.radiosExt.size()); ++k) {
    informe.Orden("radiosExt", size_t(k));
    const double valor = Numero(e.radiosExt[size_t(k)]).value_or(0);
    const auto r = editor.EnviarExterior(k, valor);
    if (!(valor > 0)) {
      for (const std::string& a : r.avisos) informe.Rechazar(a);
      if (!informe.Rechazado()) informe.Rechazar(AVISO_RADIO_CERO);
      return;
    }
    for (const std::string& a : r.avisos) {
      if (std::find(anotados.begin(), anotados.end(), a) != anotados.end()) continue;
      anotados.push_back(a);
      informe.Aviso(a);
    }
  }
  for (int k = 0; k < cambiosInt && k < static_cast<int>(e.radiosInt.size()); ++k) {
    const auto r = editor.EnviarInterior(k, Numero(e.radiosInt[size_t(k)]).value_or(0));
    if (r.reducido)
      informe.Aviso("el radio interior del cambio " + std::to_string(k + 1) + " se ha reducido a " +
                    FormatoCampo(r.valor) + " mm");
  }
  informe.Orden("radiosExt", size_t(-1));
  const std::string falta = editor.Siguiente();
  if (!falta.empty()) informe.Rechazar(falta);
}

void PasoChaveteros(const EntradaEje& e, DocumentoEje& doc, Informe& informe) {
  EditorChaveteros editor = doc.Chaveteros(informe.dialogo);
  editor.Abrir();
  if (e.chaveteros.empty()) return;
  // Las tablas de la norma, de los datos incluidos en el programa (el usuario no las cambia).
  TablasChaveteros tablas;
  std::string error;
  const bool conNorma = TablasChaveterosIncluidas(tablas, error);
  if (!conNorma)
    informe.Aviso("No se pueden comprobar los chaveteros con la norma UNE 17102. " + ConPunto(error) +
                  " Los chaveteros se comprobarán sólo con las medidas de su sección.");
  for (size_t k = 0; k < e.chaveteros.size(); ++k) {
    informe.Orden("chaveteros", k);
    if (k > 0) editor.AnadirOtro();  // "Sí" a añadir otro chavetero
    const ChaveteroEntrada& c = e.chaveteros[k];
    // Un campo vacío de la pantalla de chaveteros vale 0.
    auto numero = [](const Campo& campo) { return campo.dado ? campo.valor : 0.0; };
    const OrdenChavetero orden{numero(c.x), numero(c.l), numero(c.b), numero(c.t), numero(c.r1)};
    informe.dialogo.avisos.clear();
    const auto r = editor.Enviar(static_cast<int>(k), orden, conNorma ? &tablas : nullptr);
    if (!r.Aceptado()) {
      informe.RechazarAvisos();
      if (!informe.Rechazado()) informe.Rechazar(editor.Siguiente());
      return;
    }
  }
}

}  // namespace ejes::aplicar
