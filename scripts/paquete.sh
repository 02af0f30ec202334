#!/usr/bin/env bash
# Construye el paquete de Debian (cpack -G DEB) en build-paquete/paquetes/.
# Uso: scripts/paquete.sh [--comprobar [CARPETA_CHROOT]]
#   --comprobar  además instala el paquete en un Debian 12 limpio hecho con debootstrap en
#                CARPETA_CHROOT (por omisión /tmp/ejes-chroot) y prueba lo instalado.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
dir="$raiz/build-paquete"
comprobar=0
chroot_dir=/tmp/ejes-chroot
if [ "${1:-}" = --comprobar ]; then
  comprobar=1
  chroot_dir=${2:-$chroot_dir}
fi

# Lo que necesita el empaquetado además de lo que instala preparar.sh.
paquetes=(dpkg-dev file)
[ "$comprobar" = 1 ] && paquetes+=(debootstrap desktop-file-utils)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  echo "Instalando: ${faltan[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi

"$raiz/scripts/preparar.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
rm -rf "$dir/paquetes"
(cd "$dir" && cpack -G DEB)
deb=$(ls "$dir"/paquetes/ejes_*.deb)
echo "Paquete: $deb"
dpkg-deb --field "$deb" Depends
[ "$comprobar" = 1 ] || exit 0

# Debian 12 limpio; se reutiliza si ya está hecho.
if [ ! -x "$chroot_dir/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$chroot_dir" http://deb.debian.org/debian
fi
cp "$deb" "$chroot_dir/tmp/"
mount -t proc proc "$chroot_dir/proc"
trap 'umount "$chroot_dir/proc"' EXIT
nombre=$(basename "$deb")
chroot "$chroot_dir" /usr/bin/env DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 sh -euc "
  apt-get update -qq
  apt-get install -y -qq /tmp/$nombre
  echo '--- ejes-calc --help'
  /usr/bin/ejes-calc --help | head -5
  echo '--- ejes-calc sobre un ejemplo'
  /usr/bin/ejes-calc /usr/share/ejes/ejemplos/dos_apoyos.json | head -3
  echo '--- dpkg -L ejes (guía)'
  dpkg -L ejes | grep Guia_de_Usuario.pdf
"
desktop-file-validate "$chroot_dir/usr/share/applications/ejes.desktop"
echo "Comprobación del paquete: bien"
