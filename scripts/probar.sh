#!/usr/bin/env bash
# Prepara todo y ejecuta todas las pruebas (sin pantalla: plataforma offscreen de Qt).
# Con EJES_SANITIZAR=1 compila y prueba con AddressSanitizer y UndefinedBehaviorSanitizer.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
if [ "${EJES_SANITIZAR:-0}" = 1 ]; then
  dir="$raiz/build-san"
  "$raiz/scripts/preparar.sh" "$dir" -DEJES_WERROR=ON -DEJES_SANITIZAR=ON
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  dir="$raiz/build"
  "$raiz/scripts/preparar.sh" "$dir" -DEJES_WERROR=ON -DEJES_SANITIZAR=OFF
fi
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
