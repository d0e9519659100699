#!/usr/bin/env bash
# Pasa cada arnés de libFuzzer un rato partiendo de sus semillas; falla si alguno encuentra un fallo, una
# entrada que tarda más de 2 s o que pasa de 1 GiB. Uso: ejecutar.sh CARPETA_COMPILACION SEGUNDOS
set -uo pipefail
compilacion="$(cd "$1" && pwd)"
segundos="${2:-60}"
fuentes="$(cd "$(dirname "$0")" && pwd)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$fuentes/../lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

fallos=0
resumen=()
for arnes in "$compilacion"/tests/fuzz/fuzz_*; do
  [ -f "$arnes" ] && [ -x "$arnes" ] || continue
  nombre="$(basename "$arnes")"
  corpus="$compilacion/fuzz-corpus/$nombre"
  fallidas="$compilacion/fuzz-fallos/$nombre/"
  mkdir -p "$corpus" "$fallidas"
  semillas="$fuentes/semillas/${nombre#fuzz_}"
  [ -d "$semillas" ] || semillas=""
  registro="$compilacion/fuzz-$nombre.log"
  echo "== $nombre ($segundos s)"
  "$arnes" -max_total_time="$segundos" -timeout=2 -rss_limit_mb=1024 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$fallidas" "$corpus" ${semillas:+"$semillas"} >"$registro" 2>&1
  estado=$?
  ejecuciones="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$registro" | grep -o '[0-9]*$' | tail -1)"
  if [ $estado -ne 0 ]; then
    fallos=1
    tail -40 "$registro"
    resumen+=("$nombre: FALLO (estado $estado, registro en $registro)")
  else
    resumen+=("$nombre: ${ejecuciones:-?} ejecuciones sin fallos")
  fi
done
printf '%s\n' "${resumen[@]}"
exit $fallos
