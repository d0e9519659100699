#!/usr/bin/env bash
# Comprueba el paquete que deja "make paquete": sus ficheros, sus dependencias y que lintian no encuentre en
# él ningún error ni aviso.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build}"

paquetes=("$BUILD"/sortivex_*.deb)
[ -f "${paquetes[0]}" ] || { echo "No hay ningún paquete en $BUILD (make paquete)" >&2; exit 1; }
deb="${paquetes[0]}"
contenido="$(dpkg-deb -c "$deb")"

fallos=0
for ruta in ./usr/bin/sortivex ./usr/bin/sortivex-cli ./usr/share/applications/sortivex.desktop \
    ./usr/share/icons/hicolor/scalable/apps/sortivex.svg ./usr/share/icons/hicolor/256x256/apps/sortivex.png \
    ./usr/share/metainfo/example.sortivex.sortivex.metainfo.xml ./usr/share/man/man1/sortivex-cli.1.gz \
    ./usr/share/man/man1/sortivex.1.gz ./usr/share/doc/sortivex/copyright ./usr/share/doc/sortivex/changelog.gz \
    ./usr/share/sortivex/ayudaSORTIVEX.pdf ./usr/share/sortivex/el-gordo-2005-2026.csv; do
  if ! grep -q " $ruta\$" <<<"$contenido"; then
    echo "Falta en el paquete: $ruta" >&2
    fallos=1
  fi
done
# Las dependencias las calcula dpkg-shlibdeps a partir de los programas: Qt tiene que estar.
dependencias="$(dpkg-deb -f "$deb" Depends)"
grep -q "libqt6widgets6" <<<"$dependencias" || { echo "Dependencias incompletas: $dependencias" >&2; fallos=1; }
# lintian (lo instala scripts/instalar-dependencias.sh): ni un error (E:) ni un aviso (W:). Como root avisa
# de que no es lo recomendado; eso no es del paquete.
command -v lintian >/dev/null || { echo "lintian no está instalado (scripts/instalar-dependencias.sh)" >&2; exit 1; }
estado=0
informe="$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1)" || estado=$?
informe="$(grep -v 'running with root privileges' <<<"$informe" || true)"
if [ "$estado" -ne 0 ] || grep -q '^[EW]: ' <<<"$informe"; then
  echo "lintian no da el paquete por bueno (estado $estado):" >&2
  echo "$informe" >&2
  fallos=1
fi
[ "$fallos" -eq 0 ] && echo "Paquete correcto: $deb"
exit "$fallos"
