#pragma once
// El motivo de un fallo de SQLite en castellano: el texto de SQLite, en inglés, no llega
// nunca al usuario.
#include <string>

struct sqlite3;

namespace ejes {

// Motivo según el código de resultado de SQLite (se miran sólo sus 8 bits bajos), sin
// mayúscula inicial ni punto final.
std::string MotivoSqlite(int codigo);

// La frase con su punto final, para seguirla de otra ("…lleno. Los chaveteros…").
std::string ConPunto(const std::string& frase);

}  // namespace ejes
