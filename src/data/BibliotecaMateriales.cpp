#include "data/BibliotecaMateriales.h"

#include <utility>

#include "numeros/Numeros.h"

namespace ejes {

namespace {

using C = CampoMaterial;

struct Comprobacion {
  CampoMaterial campo;
  const char* mensaje;
};

const char* const RATIO = "Debe indicar el Ratio de Fatiga del material";
const char* const CICLOS =
    "Debe indicar el logaritmo de los ciclos a los cuales se da el límite de fatiga para este "
    "material";
const char* const EXP_B = "Debe indicar el exponente de resistencia a fatiga (b) de este material";
const char* const EXP_C = "Debe indicar el exponente de ductilidad a fatiga (c) de este material";
const char* const SIGMA_F = "Debe indicar el coeficiente de resistencia a fatiga de este material";
const char* const EPSILON_F = "Debe indicar el coeficiente de ductilidad a fatiga de este material";
const char* const YOUNG =
    "Debe indicar el módulo de Young o módulo de elasticidad de este material";
const char* const N_PRIMA =
    "Debe indicar el exponente de endurecimiento por deformación cíclica de este material";
const char* const K_PRIMA = "Debe indicar el coeficiente de resistencia cíclica de este material";

const Comprobacion ANADIR[] = {
    {C::Nombre, "El material a añadir a la biblioteca debe tener un nombre"},
    {C::Rotura, "Debe indicar la tensión de rotura del material"},
    {C::Elastico, "Debe indicar el límite elástico del material"},
    {C::A, "Debe indicar el coeficiente a del material (para poder calcular el coeficiente de "
           "sensibilidad a la entalla: q)"},
    {C::Desviacion, "Debe indicar la desviación típica del material (para poder calcular el "
                    "factor de confiabilidad: Kc)"},
    {C::Ratio, RATIO},
    {C::Ciclos, CICLOS},
    {C::Exponenteb, EXP_B},
    {C::Exponentec, EXP_C},
    {C::Sigmaprimaf, SIGMA_F},
    {C::Epsilonprimaf, EPSILON_F},
    {C::Young, YOUNG},
    {C::Nprima, N_PRIMA},
    {C::Kprima, K_PRIMA},
};

const Comprobacion MODIFICAR[] = {
    {C::Nombre, "El material ha de tener un nombre"},
    {C::Rotura, "El material ha de tener una tensión de rotura"},
    {C::Elastico, "El material ha de tener un límite elástico"},
    {C::A, "El material ha de tener un coeficiente a"},
    {C::Desviacion, "El material ha de tener una desviación típica"},
    {C::Ratio, RATIO},
    {C::Ciclos, CICLOS},
    {C::Young, YOUNG},
    {C::Sigmaprimaf, SIGMA_F},
    {C::Exponenteb, EXP_B},
    {C::Exponentec, EXP_C},
    {C::Epsilonprimaf, EPSILON_F},
    {C::Nprima, N_PRIMA},
    {C::Kprima, K_PRIMA},
};

template <size_t N>
FalloMaterial Comprobar(const Comprobacion (&tabla)[N], const TextosMaterial& t) {
  for (const Comprobacion& c : tabla)
    if (t[static_cast<size_t>(c.campo)].empty()) return {c.campo, c.mensaje};
  return {};
}

const std::string& Campo(const TextosMaterial& t, CampoMaterial c) {
  return t[static_cast<size_t>(c)];
}

bool MismoValor(double a, double b) { return static_cast<float>(a) == static_cast<float>(b); }

// Pone los catorce campos como valores pendientes de la fila.
void PonerCampos(Registros& r, const Material& m) {
  r.Poner(ColumnaMaterial(C::Nombre), m.nombre);
  for (const PropiedadMaterial& p : PropiedadesMaterial()) r.Poner(p.columna, m.*p.valor);
}

// Abre la tabla y se sitúa en la fila de ese nombre.
bool Situar(BaseDatos& bd, Registros& r, const std::string& nombre, std::string& error) {
  if (!r.AbrirTabla(bd, "Materiales")) {
    error = bd.UltimoError();
    return false;
  }
  r.MoveFirst();
  if (r.Find("Nombre", nombre)) return true;
  error = "No hay ningún material «" + nombre + "» en la biblioteca de materiales.";
  return false;
}

bool Escrito(Registros& r, bool bien, std::string& error) {
  if (!bien) error = r.UltimoError();
  return bien;
}

}  // namespace

FalloMaterial ComprobarAnadir(const TextosMaterial& t) { return Comprobar(ANADIR, t); }
FalloMaterial ComprobarModificar(const TextosMaterial& t) { return Comprobar(MODIFICAR, t); }

Material MaterialDeTextos(const TextosMaterial& t) {
  Material m;
  m.nombre = Campo(t, C::Nombre);
  for (const PropiedadMaterial& p : PropiedadesMaterial()) m.*p.valor = LeerNumero(Campo(t, p.campo));
  return m;
}

TextosMaterial TextosDeMaterial(const Material& m) {
  TextosMaterial t;
  t[static_cast<size_t>(C::Nombre)] = m.nombre;
  for (const PropiedadMaterial& p : PropiedadesMaterial())
    t[static_cast<size_t>(p.campo)] = Formato15(m.*p.valor);
  return t;
}

const Material* BuscarMaterial(const std::vector<Material>& biblioteca, const std::string& nombre) {
  for (const Material& m : biblioteca)
    if (m.nombre == nombre) return &m;
  return nullptr;
}

int MaterialesConMismosValores(const std::vector<Material>& biblioteca, const Material& m) {
  int iguales = 0;
  for (const Material& g : biblioteca) {
    bool todos = true;
    for (const PropiedadMaterial& p : PropiedadesMaterial())
      todos = todos && MismoValor(g.*p.valor, m.*p.valor);
    if (todos) ++iguales;
  }
  return iguales;
}

bool SinCambiosModificables(const Material& guardado, const Material& m) {
  for (const PropiedadMaterial& p : PropiedadesMaterial()) {
    if (p.campo == C::Ratio || p.campo == C::Ciclos) continue;
    if (!MismoValor(guardado.*p.valor, m.*p.valor)) return false;
  }
  return true;
}

bool AnadirMaterial(BaseDatos& bd, const Material& m, std::string& error) {
  Registros r;
  if (!r.AbrirTabla(bd, "Materiales")) {
    error = bd.UltimoError();
    return false;
  }
  r.AddNew();
  PonerCampos(r, m);
  return Escrito(r, r.Update(), error);
}

bool ModificarMaterial(BaseDatos& bd, const std::string& nombre, const Material& m,
                       std::string& error) {
  Registros r;
  if (!Situar(bd, r, nombre, error)) return false;
  PonerCampos(r, m);
  return Escrito(r, r.Update(), error);
}

bool EliminarMaterial(BaseDatos& bd, const std::string& nombre, std::string& error) {
  Registros r;
  if (!Situar(bd, r, nombre, error)) return false;
  return Escrito(r, r.Delete(), error);
}

}  // namespace ejes
