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

bool MismoNumero(const Registros& r, const TextosMaterial& t, CampoMaterial c) {
  return static_cast<float>(LeerNumero(Campo(t, c))) ==
         static_cast<float>(r.Numero(ColumnaMaterial(c)));
}

// Pone los catorce campos como valores pendientes de la fila.
void PonerCampos(Registros& r, const TextosMaterial& t) {
  r.Poner(ColumnaMaterial(C::Nombre), Campo(t, C::Nombre));
  for (int i = 1; i < CAMPOS_MATERIAL; ++i) {
    const auto c = static_cast<CampoMaterial>(i);
    r.Poner(ColumnaMaterial(c), LeerNumero(Campo(t, c)));
  }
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

std::vector<std::string> NombresMateriales(Registros& r) {
  std::vector<std::string> nombres;
  for (r.MoveFirst(); !r.Eof(); r.MoveNext()) nombres.push_back(r.Texto("Nombre"));
  return nombres;
}

bool BuscarMaterial(Registros& r, const std::string& nombre) {
  r.MoveFirst();
  return r.Find("Nombre", nombre);
}

TextosMaterial TextosFila(const Registros& r) {
  TextosMaterial t;
  for (int i = 0; i < CAMPOS_MATERIAL; ++i)
    t[static_cast<size_t>(i)] = r.Texto(ColumnaMaterial(static_cast<CampoMaterial>(i)));
  return t;
}

Material MaterialFila(const Registros& r) { return MaterialDeTextos(TextosFila(r)); }

int FilasConMismosValores(Registros& r, const TextosMaterial& t) {
  int iguales = 0;
  for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
    bool todos = true;
    for (int i = 1; i < CAMPOS_MATERIAL && todos; ++i)
      todos = MismoNumero(r, t, static_cast<CampoMaterial>(i));
    if (todos) ++iguales;
  }
  return iguales;
}

bool SinCambiosModificables(const Registros& r, const TextosMaterial& t) {
  for (int i = 1; i < CAMPOS_MATERIAL; ++i) {
    const auto c = static_cast<CampoMaterial>(i);
    if (c == C::Ratio || c == C::Ciclos) continue;
    if (!MismoNumero(r, t, c)) return false;
  }
  return true;
}

bool AnadirMaterial(Registros& r, const TextosMaterial& t) {
  r.AddNew();
  PonerCampos(r, t);
  return r.Update();
}

bool ModificarMaterial(Registros& r, const std::string& nombre, const TextosMaterial& t) {
  if (!BuscarMaterial(r, nombre)) return false;
  PonerCampos(r, t);
  return r.Update();
}

bool EliminarMaterial(Registros& r, const std::string& nombre) {
  if (!BuscarMaterial(r, nombre)) return false;
  return r.Delete();
}

}  // namespace ejes
