#!/usr/bin/env bash
# Compares two builds of the benchmark program on the same machine and load:
# runs each benchmark named with one program, then the other, for a number of
# rounds, and prints for each benchmark row and counter the median of each
# program's runs and their ratio (B over A). Made to decide on a build
# setting with figures (a build folder configured with
# -DVARNEL_OTIMIZACAO=-O1 against the usual -O2) or to compare two commits;
# the runs alternate so that a change of load falls on both.
#
#   bash bench/comparar.sh <varnel-bench A> <varnel-bench B> [-n rounds] <benchmark>...
#
# VARNEL_CONTADORES lists the counters printed (a regular expression over
# their names; by default the ratios to the floor and the program's own
# times). Numbers, not pass/fail.
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage: $0 <varnel-bench A> <varnel-bench B> [-n rounds] <benchmark>..." >&2
  exit 2
fi
a="$(realpath "$1")"
b="$(realpath "$2")"
shift 2
rodadas=3
if [ "$1" = "-n" ]; then
  rodadas=$2
  shift 2
fi
contadores="${VARNEL_CONTADORES:-^(x_piso|programa_x_piso|ms_proprio_por_item|ms)$}"
saida="$(mktemp -d /tmp/varnel-comparar.XXXXXX)"
trap 'rm -rf "$saida"' EXIT

# One run: the console table's header and rows (its colours taken off), each
# line prefixed with the program's letter and the benchmark's name.
rodar() {
  local letra=$1 programa=$2 nome=$3
  QT_QPA_PLATFORM=offscreen "$programa" "$nome" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g' |
    awk -v p="$letra $nome" '$1 == "Benchmark" || ($2 ~ /^[0-9.e+]+$/ && $3 ~ /^(ns|us|ms|s)$/) { print p, $0 }' >>"$saida/linhas.txt" ||
    { echo "$nome failed with $programa" >&2; exit 1; }
}
for ((r = 1; r <= rodadas; ++r)); do
  for nome in "$@"; do
    rodar A "$a" "$nome"
    rodar B "$b" "$nome"
  done
done

echo "A: $a"
echo "B: $b"
echo "rounds: $rodadas  load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-18s %-34s %-22s %10s %10s %7s\n' benchmark row counter "A median" "B median" "B/A"
awk -v filtro="$contadores" '
  function valor(s,   u, f) {
    u = substr(s, length(s)); f = 1
    if (u == "k") f = 1e3; else if (u == "M") f = 1e6; else if (u == "m") f = 1e-3
    else if (u == "u") f = 1e-6; else if (u == "n") f = 1e-9
    if (f != 1) s = substr(s, 1, length(s) - 1)
    return s * f
  }
  # The columns after "Benchmark Time CPU Iterations" are the counters; a
  # row is the name, time and unit, CPU and unit, iterations, then them.
  $3 == "Benchmark" { n = 0; for (i = 7; i <= NF; ++i) nomes[++n] = $i; next }
  {
    linha = $3; gsub(/\/(iterations|repeats|manual_time|real_time)[^\/]*/, "", linha)
    for (i = 1; i <= n; ++i) {
      if (nomes[i] !~ filtro) continue
      k = $2 SUBSEP linha SUBSEP nomes[i]
      if (!(k in visto)) { visto[k] = 1; ordem[++m] = k }
      v[k, $1, ++c[k, $1]] = valor($(8 + i))
    }
  }
  function mediana(k, l,   q, i, j, t, x) {
    q = c[k, l]
    if (q == 0) return -1  # a row the other program did not print
    for (i = 1; i <= q; ++i) x[i] = v[k, l, i]
    for (i = 2; i <= q; ++i) for (j = i; j > 1 && x[j - 1] > x[j]; --j) { t = x[j]; x[j] = x[j - 1]; x[j - 1] = t }
    return q % 2 ? x[(q + 1) / 2] : (x[q / 2] + x[q / 2 + 1]) / 2
  }
  END {
    for (i = 1; i <= m; ++i) {
      split(ordem[i], p, SUBSEP)
      ma = mediana(ordem[i], "A"); mb = mediana(ordem[i], "B")
      if (ma < 0 || mb < 0)
        printf "%-18s %-34s %-22s %10s %10s %7s\n", p[1], p[2], p[3], ma < 0 ? "-" : ma, mb < 0 ? "-" : mb, "-"
      else
        printf "%-18s %-34s %-22s %10.4g %10.4g %7.3f\n", p[1], p[2], p[3], ma, mb, (ma > 0 ? mb / ma : 0)
    }
  }' "$saida/linhas.txt"
