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
source "$raiz/scripts/instalar_faltan.sh"
instalar_faltan "${paquetes[@]}"

"$raiz/scripts/preparar.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DEJES_PRUEBAS=OFF
rm -rf "$dir/paquetes"
(cd "$dir" && cpack -G DEB)
deb=$(ls "$dir"/paquetes/ejes_*.deb)
echo "Paquete: $deb"
dpkg-deb --field "$deb" Depends
[ "$comprobar" = 1 ] || exit 0

# Debian 12 limpio: una copia nueva, en cada comprobación, de un sistema base hecho una vez.
base="$chroot_dir-base"
if [ ! -x "$base/usr/bin/apt-get" ]; then
  rm -rf "$base"
  debootstrap --variant=minbase bookworm "$base" http://deb.debian.org/debian
fi
# Nunca se borra con /proc montado dentro (sería el del sistema).
if mountpoint -q "$chroot_dir/proc"; then umount "$chroot_dir/proc"; fi
rm -rf --one-file-system "$chroot_dir"
cp -a "$base" "$chroot_dir"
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
  echo '--- ejes-calc --informe sin pantalla'
  cd /tmp && /usr/bin/ejes-calc --informe /tmp/informe.pdf /usr/share/ejes/ejemplos/tres_apoyos.json >/dev/null
  head -c 5 /tmp/informe.pdf | grep -q '%PDF-'
  echo '--- ejes arranca sin pantalla (sigue abierto hasta el tiempo límite)'
  estado=0; QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/ejes || estado=\$?
  [ \$estado = 124 ]
  echo '--- dpkg -L ejes (guía)'
  dpkg -L ejes | grep Guia_de_Usuario.pdf
"
desktop-file-validate "$chroot_dir/usr/share/applications/ejes.desktop"
echo "Comprobación del paquete: bien"
