#!/usr/bin/env bash
# Los bancos de pruebas de bench/, en corto: escriben sus cifras para ver si algo se ha vuelto
# más lento. Sólo falla si uno termina por una señal (un fallo grave), no por sus cifras.
# Uso: scripts/bancos.sh [CARPETA_DE_COMPILACION]
set -uo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$raiz/build"}
export QT_QPA_PLATFORM=offscreen  # el de arranque mide sólo el trabajo del programa
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
estado=0
for fuente in "$raiz"/bench/*.cpp; do
  banco=$(basename "$fuente" .cpp)
  [ "$banco" = ventana_vacia ] && continue  # no es un banco: la referencia del arranque
  programa="$build/bench/$banco"
  if [ ! -x "$programa" ]; then
    echo "--- $banco: no está compilado"
    continue
  fi
  echo "--- $banco"
  "$programa" --benchmark_min_time=0.05
  s=$?
  if [ "$s" -ge 128 ]; then
    echo "$banco terminó por la señal $((s - 128))" >&2
    estado=1
  fi
done
exit "$estado"
