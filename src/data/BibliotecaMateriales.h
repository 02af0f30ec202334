#pragma once
// Biblioteca de materiales (tabla Materiales): textos de los catorce campos (ver
// fatigue/PropiedadesMaterial.h), comprobaciones
// de "Añadir" y "Modificar" y operaciones sobre el conjunto de filas. Todo nombre se busca
// desde la primera fila como valor literal.
#include <array>
#include <string>
#include <vector>

#include "data/BaseDatos.h"
#include "fatigue/Material.h"
#include "fatigue/PropiedadesMaterial.h"

namespace ejes {

using TextosMaterial = std::array<std::string, CAMPOS_MATERIAL>;

// Primer campo que falla y su mensaje; campo Cantidad si no falla ninguno.
struct FalloMaterial {
  CampoMaterial campo = CampoMaterial::Cantidad;
  std::string mensaje;
  bool Hay() const { return campo != CampoMaterial::Cantidad; }
};

// Campos vacíos de "Añadir" y de "Modificar", cada uno en su orden y con sus mensajes.
FalloMaterial ComprobarAnadir(const TextosMaterial& t);
FalloMaterial ComprobarModificar(const TextosMaterial& t);

inline const std::string MSG_NOMBRE_REPETIDO =
    "Ya existe un material con ese mismo nombre en la base de datos";
inline const std::string MSG_MISMAS_CARACTERISTICAS =
    "Ya existe un material con estas mismas características en la base de datos";
inline const std::string MSG_SIN_CAMBIOS =
    "No ha variado ninguna característica o este material ya se encuentra en la base de datos";
inline const std::string MSG_ESCOGER_MODIFICAR = "Debe escoger un material de la lista para modificarlo";
inline const std::string MSG_ESCOGER_ELIMINAR = "Debe escoger un material de la lista para eliminarlo";
inline const std::string PREGUNTA_MODIFICAR =
    "¿Está seguro de que desea modificar las características de este material?";
inline const std::string PREGUNTA_ELIMINAR =
    "¿Está seguro de que desea eliminar este material de la biblioteca?";

// Material de los catorce textos (números con el análisis del número inicial).
Material MaterialDeTextos(const TextosMaterial& t);

// Nombres de todas las filas, en el orden de la tabla.
std::vector<std::string> NombresMateriales(Registros& r);
// Se sitúa en la primera fila y busca hacia delante la fila de ese nombre.
bool BuscarMaterial(Registros& r, const std::string& nombre);
// Textos de la fila actual (los números con "." como separador).
TextosMaterial TextosFila(const Registros& r);
Material MaterialFila(const Registros& r);

// Filas, en orden de tabla, cuyos trece valores son los de los textos (comparados como
// números de 32 bits).
int FilasConMismosValores(Registros& r, const TextosMaterial& t);
// La fila actual coincide con los textos en las once columnas que mira "Modificar" (todas
// salvo "Nombre", "Ratio de fatiga" y "Log Ciclos").
bool SinCambiosModificables(const Registros& r, const TextosMaterial& t);

// Escrituras (cada una en su transacción, con parámetros enlazados).
bool AnadirMaterial(Registros& r, const TextosMaterial& t);
// Reescribe los catorce campos de la fila de nombre "nombre".
bool ModificarMaterial(Registros& r, const std::string& nombre, const TextosMaterial& t);
bool EliminarMaterial(Registros& r, const std::string& nombre);

}  // namespace ejes
