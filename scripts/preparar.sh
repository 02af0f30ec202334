#!/usr/bin/env bash
# Instala los paquetes de Debian que falten, configura y compila.
# Uso: scripts/preparar.sh DIRECTORIO_DE_COMPILACION [opciones de cmake...]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$raiz/build"}; shift || true

paquetes=(cmake make g++ pkg-config qt6-base-dev libgl-dev libsqlite3-dev
          libgtest-dev libbenchmark-dev nlohmann-json3-dev fonts-dejavu-core
          poppler-utils libxlsxwriter-dev libocct-foundation-dev
          libocct-modeling-data-dev libocct-modeling-algorithms-dev
          libocct-data-exchange-dev unzip qt6-translations-l10n
          desktop-file-utils man-db)
source "$raiz/scripts/instalar_faltan.sh"
instalar_faltan "${paquetes[@]}"

cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$dir" -j"${EJES_TRABAJOS:-$(nproc)}"
