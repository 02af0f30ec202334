#pragma once
// Biblioteca de materiales (tabla Materiales): textos de los catorce campos (ver
// fatigue/PropiedadesMaterial.h), comprobaciones de "Añadir" y "Modificar", búsquedas en la
// biblioteca leída y escrituras en la base de datos. Todo nombre se busca desde el primer
// material como valor literal.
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

// Textos de los catorce campos de un material (los números con "." como separador).
TextosMaterial TextosDeMaterial(const Material& m);

// El primer material de ese nombre (comparado como texto literal) desde el principio de la
// biblioteca; nullptr si no hay.
const Material* BuscarMaterial(const std::vector<Material>& biblioteca, const std::string& nombre);
// Materiales de la biblioteca cuyos trece valores son los de m (comparados como números de
// 32 bits).
int MaterialesConMismosValores(const std::vector<Material>& biblioteca, const Material& m);
// El material guardado coincide con m en las once propiedades que mira "Modificar" (todas
// salvo el nombre, "Ratio de fatiga" y "Log Ciclos").
bool SinCambiosModificables(const Material& guardado, const Material& m);

// Escrituras en la tabla Materiales de la base de datos abierta, cada una en su transacción y
// con parámetros enlazados; false con el motivo.
bool AnadirMaterial(BaseDatos& bd, const Material& m, std::string& error);
// Reescribe las catorce columnas de la fila de nombre "nombre".
bool ModificarMaterial(BaseDatos& bd, const std::string& nombre, const Material& m,
                       std::string& error);
bool EliminarMaterial(BaseDatos& bd, const std::string& nombre, std::string& error);

}  // namespace ejes
