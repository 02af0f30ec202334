#!/usr/bin/env bash
# Prepara todo y arranca el programa (necesita una pantalla: DISPLAY o Wayland).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/preparar.sh" "$raiz/build"
exec "$raiz/build/ejes"
