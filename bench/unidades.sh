#!/usr/bin/env bash
# Measures what a few compile units cost under other compilers and
# optimisation levels, without a whole clean build: each unit's command is
# read from build/compile_commands.json, each candidate ("compiler:level",
# e.g. g++:-O1 or clang++-14:-O2) compiles the precompiled headers the units
# use (its own, apart from the build's) and then each unit, and the
# processor time (user+sys) of every compile is printed, with the unit's
# errors and warnings under that candidate. The level (with any further
# options, "g++:-O2 --param ggc-min-heapsize=1048576") replaces the
# program's (the first -O of the command); a later one, the test code's
# -O0, stays. Without units named, the five heaviest compiles of the last
# bench/build_time.sh (build/clean-build.passos.txt). Numbers, not pass/fail.
#
#   bash bench/unidades.sh [-j jobs] [unit...] -- candidate...
#
# A unit is a target's name (varnel_stock, test_stock_regras): its batches.
# Jobs: at most 3 (the machine is shared), 1 by default.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEL_BUILD_DIR:-$here/build}"
jobs=1
if [ "${1:-}" = "-j" ]; then
  jobs=$2
  shift 2
fi
[ "$jobs" -gt 3 ] && jobs=3
unidades=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  unidades+=("$1")
  shift
done
[ "${1:-}" = "--" ] && shift
if [ $# -eq 0 ]; then
  echo "usage: $0 [-j jobs] [unit...] -- compiler:level..." >&2
  exit 2
fi
if [ ${#unidades[@]} -eq 0 ]; then
  passos="$build/clean-build.passos.txt"
  [ -f "$passos" ] || { echo "no units named and no $passos (run bench/build_time.sh)" >&2; exit 2; }
  mapfile -t unidades < <(awk -F'\t' '$2 ~ /\.dir\/.*\.o$/ { sub(/.*CMakeFiles\//, "", $2); sub(/\.dir\/.*/, "", $2); print $2 }' \
                          "$passos" | awk '!visto[$0]++' | head -n 5)
fi
work="$(mktemp -d /tmp/varnel-unidades.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# The compiles of each candidate as shell lines: the precompiled headers
# first (tarefas_pch), the units after them (tarefas_unidades).
python3 - "$build/compile_commands.json" "$work" "$@" -- "${unidades[@]}" <<'EOF'
import json, os, shlex, sys
args = sys.argv[1:]
comandos, work = args[0], args[1]
sep = args.index('--')
candidatos, unidades = args[2:sep], args[sep + 1:]
cc = json.load(open(comandos))
# A compile's object file (the generated sources of a target lie outside
# its folder, its object inside).
def saida_de(c):
    a = shlex.split(c['command'])
    return a[a.index('-o') + 1] if '-o' in a else ''
pch, tarefas = [], []
for numero, cand in enumerate(candidatos):
    compilador, nivel = cand.split(':', 1)
    clang = 'clang' in compilador
    pasta = os.path.join(work, f'candidato{numero}')
    os.makedirs(pasta, exist_ok=True)
    feitos = {}
    for u in unidades:
        lista = [c for c in cc if f'CMakeFiles/{u}.dir/' in saida_de(c) and 'cmake_pch' not in c['file']]
        if not lista:
            sys.exit(f'unit not in {comandos}: {u}')
        for n, c in enumerate(lista):
            a = shlex.split(c['command'])
            r, cabecalho, i, trocado = [], None, 1, False
            while i < len(a):
                if a[i] in ('-o', '-c'):
                    i += 2
                    continue
                if a[i] == '-include':
                    cabecalho = a[i + 1]
                    i += 2
                    continue
                if a[i] == '-fpch-preprocess':
                    i += 1
                    continue
                if a[i].startswith('-O') and not trocado:
                    r.extend(shlex.split(nivel))
                    trocado = True
                else:
                    r.append(a[i])
                i += 1
            flags = ' '.join(shlex.quote(x) for x in r)
            uso = ''
            if cabecalho:
                if cabecalho not in feitos:
                    h = os.path.join(pasta, f'pch{len(feitos)}.hxx')
                    with open(cabecalho) as f, open(h, 'w') as g:
                        g.write(f.read())
                    open(h + '.cxx', 'w').close()
                    # As the build makes it: an empty unit given the header
                    # (whose pragma keeps its headers' warnings quiet).
                    emitir = f'-Xclang -emit-pch -Xclang -include -Xclang {h}' if clang else f'-include {h}'
                    saida = h + ('.pch' if clang else '.gch')
                    pch.append(f'{cand}\tpch:{os.path.basename(os.path.dirname(cabecalho))}\t{os.path.join(pasta, "pch" + str(len(feitos)))}\t'
                               f'cd {shlex.quote(c["directory"])} && {compilador} {flags} {emitir} -x c++-header -o {saida} -c {h}.cxx')
                    feitos[cabecalho] = h
                h = feitos[cabecalho]
                uso = f'-include-pch {h}.pch' if clang else f'-include {h}'
            tarefas.append(f'{cand}\t{u}\t{os.path.join(pasta, u + str(n))}\t'
                           f'cd {shlex.quote(c["directory"])} && {compilador} {flags} {uso} -c {shlex.quote(c["file"])} -o /dev/null')
open(os.path.join(work, 'tarefas_pch'), 'w').write(''.join(t + '\n' for t in pch))
open(os.path.join(work, 'tarefas_unidades'), 'w').write(''.join(t + '\n' for t in tarefas))
EOF

# One compile: its processor time, errors and warnings, a line of the results.
rodar() {
  local cand unidade base comando
  IFS=$'\t' read -r cand unidade base comando <<<"$1"
  local TIMEFORMAT='%U %S'
  local t
  t=$( { time bash -c "$comando" >"$base.err" 2>&1; } 2>&1 | tail -n 1) || true
  printf '%s\t%s\t%s\t%s\t%s\n' "$cand" "$unidade" "$t" "$(grep -c 'error:' "$base.err" || true)" \
    "$(grep -c 'warning:' "$base.err" || true)" >>"$work/resultados"
}
export -f rodar
export work
for fase in tarefas_pch tarefas_unidades; do
  tr '\n' '\0' <"$work/$fase" | xargs -0 -r -P "$jobs" -I{} bash -c 'rodar "$1"' _ {}
done

echo "CPU-s (user+sys) by unit and candidate; errors and warnings beside:"
printf '%s\n' "$@" >"$work/candidatos"
awk -F'\t' 'NR == FNR { cordem[++m] = $0; next }
{
  split($3, t, " "); s = t[1] + t[2]
  chave = $1 SUBSEP $2; cpu[chave] += s; erros[chave] += $4; avisos[chave] += $5; total[$1] += s
  if (!($2 in vista)) { vista[$2] = 1; ordem[++n] = $2 }
} END {
  printf "%-28s", "unit"; for (j = 1; j <= m; ++j) printf "  %18s", cordem[j]; printf "\n"
  for (i = 1; i <= n; ++i) {
    printf "%-28s", ordem[i]
    for (j = 1; j <= m; ++j) { k = cordem[j] SUBSEP ordem[i]; printf "  %8.1f (%3d e %3d w)", cpu[k], erros[k], avisos[k] }
    printf "\n"
  }
  printf "%-28s", "total"; for (j = 1; j <= m; ++j) printf "  %18.1f", total[cordem[j]]; printf "\n"
}' "$work/candidatos" "$work/resultados"
