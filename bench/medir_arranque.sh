#!/bin/sh
# Tiempo hasta que se ve la primera ventana: el programa frente a una ventana de Qt vacía,
# alternados en el mismo servidor X. Uso: xvfb-run -a bench/medir_arranque.sh build [veces]
# (con otros servidores X en la máquina, mejor un número propio: xvfb-run -n 137 ...)
# Cada vuelta lanza el programa y sondea (xdotool) hasta que su ventana está a la vista.
set -eu
build=${1:-build}
veces=${2:-20}
medir() {  # programa, título de su ventana
  inicio=$(date +%s%N)
  "$1" >>/tmp/arranque_salida.$$ 2>&1 &
  pid=$!
  # Sondeo corto: la espera de xdotool --sync tiene un paso de medio segundo.
  until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$1 terminó sin mostrar su ventana" >&2
      exit 1
    fi
  done
  fin=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $(( (fin - inicio) / 1000 ))
}
mediana() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
: >/tmp/arranque_vacia.$$
: >/tmp/arranque_ejes.$$
i=0
while [ "$i" -lt "$veces" ]; do
  medir "$build/bench/ventana_vacia" "Ventana vacía" >>/tmp/arranque_vacia.$$
  (cd "$build" && medir ./ejes "Inicio") >>/tmp/arranque_ejes.$$
  i=$((i + 1))
done
v=$(mediana </tmp/arranque_vacia.$$)
e=$(mediana </tmp/arranque_ejes.$$)
rm -f /tmp/arranque_vacia.$$ /tmp/arranque_ejes.$$ /tmp/arranque_salida.$$
echo "ventana vacía: $v µs (mediana de $veces)"
echo "ejes (Inicio): $e µs (mediana de $veces)"
awk -v e="$e" -v v="$v" 'BEGIN {printf "relación: %.2f\n", e / v}'
