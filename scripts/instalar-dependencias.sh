#!/usr/bin/env bash
# Instala con apt-get los paquetes de Debian que falten para compilar, probar y ejecutar.
set -euo pipefail

PAQUETES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
  libgl-dev fonts-dejavu-core
  # pdftotext para las pruebas de los PDF; dpkg-shlibdeps y file para el paquete; validadores del menú y
  # de AppStream para la prueba de instalación; lintian para la comprobación del paquete; man para la
  # prueba de las páginas de manual
  poppler-utils dpkg-dev file desktop-file-utils appstream lintian man-db
)
if [ "${1:-}" = "--escritorio" ]; then
  PAQUETES+=(xvfb xauth imagemagick)
fi
# Solo para make fuzz: clang y las bibliotecas de libFuzzer y de los sanitizadores.
if [ "${1:-}" = "--fuzz" ]; then
  PAQUETES+=(clang libclang-rt-14-dev)
fi

faltan=()
for p in "${PAQUETES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltan+=("$p")
  fi
done

[ ${#faltan[@]} -eq 0 ] && exit 0

echo "Instalando: ${faltan[*]}"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${faltan[@]}"
