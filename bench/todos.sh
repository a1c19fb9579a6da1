#!/usr/bin/env bash
# Runs the benchmarks one after the other in one run, each at its full size
# on a server of its own, and prints one line per row and goal: its ratio to
# the necessary floor (the median, and the rounds' range), the goal, the
# statements an operation sent beside the floor's and the budget, and the
# verdict ("ok", "ratio" or "statements" over the goal, "no goal"). The
# goals and figures are the counters each row reports (RelatarMetas in
# bench/medida_bench.h). Numbers, not pass/fail: a run on a loaded machine
# says more about the load than about the path.
#
#   bash bench/todos.sh [--ler] [benchmark...]
#
# Without names, every benchmark. The runs' JSON and console output go to
# VARNEL_BENCH_SAIDA (build/bench-todos); --ler prints the table of the runs
# kept there without running anything. VARNEL_BENCH_CPUS pins the runs
# (taskset's list, "4-7"), their servers with them.
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEL_BUILD_DIR:-$here/build}"
saida="${VARNEL_BENCH_SAIDA:-$build/bench-todos}"
programa="$build/bin/varnel-bench"
ler=0
if [ "${1:-}" = "--ler" ]; then
  ler=1
  shift
fi
mkdir -p "$saida"
if [ "$ler" = 0 ]; then
  nomes=("$@")
  if [ ${#nomes[@]} = 0 ]; then
    mapfile -t nomes < <("$programa" 2>&1 | awk '/^  / { print $1 }')
  fi
  fixar=()
  [ -n "${VARNEL_BENCH_CPUS:-}" ] && fixar=(taskset -c "$VARNEL_BENCH_CPUS")
  for n in "${nomes[@]}"; do
    inicio=$(date +%s)
    QT_QPA_PLATFORM=offscreen "${fixar[@]}" "$programa" "$n" --benchmark_out="$saida/$n.json" \
      --benchmark_out_format=json >"$saida/$n.txt" 2>&1
    echo "$n: exit $?, $(($(date +%s) - inicio)) s" >&2
  done
fi
python3 - "$saida" "$@" <<'PY'
import glob, json, os, re, sys

pasta, nomes = sys.argv[1], sys.argv[2:]
arquivos = [os.path.join(pasta, n + ".json") for n in nomes] or sorted(glob.glob(os.path.join(pasta, "*.json")))
print(f"{'benchmark':22} {'row':40} {'x_piso':>6} {'range':>11} {'goal':>5} {'stmts':>8} {'floor':>7} {'budget':>7}  verdict")
for arquivo in arquivos:
    nome = os.path.basename(arquivo)[:-5]
    try:
        linhas = json.load(open(arquivo)).get("benchmarks", [])
    except (OSError, ValueError):
        print(f"{nome:22} (no result: see {nome}.txt)")
        continue
    for b in linhas:
        row = re.sub(r"/(iterations:\d+|manual_time)", "", b["name"])
        if b.get("error_occurred"):
            print(f"{nome:22} {row[:40]:40} error: {b.get('error_message', '')}")
            continue
        c = {k: v for k, v in b.items() if isinstance(v, (int, float))}
        # One goal per prefix: "" and any second pair that states one.
        prefixos = [""] + sorted({m.group(1) for k in c if (m := re.match(r"^(.+_)meta_x_piso$", k))})
        for p in prefixos:
            def um(padrao):
                for k in sorted(c):
                    if re.fullmatch(re.escape(p) + padrao, k):
                        return c[k]
                return None
            razao, meta = c.get(p + "x_piso"), c.get(p + "meta_x_piso")
            menor, maior = c.get(p + "x_piso_min"), c.get(p + "x_piso_max")
            cmd = um(r"comandos(_por_[a-z_]+)?")
            piso = um(r"comandos_piso(_necessario)?(_por_[a-z_]+)?")
            orc = um(r"meta_comandos(_por_[a-z_]+)?")
            if razao is None and meta is None:
                continue
            veredito = []
            if meta is None:
                veredito.append("no goal")
            elif razao is not None and razao > meta:
                veredito.append("ratio")
            if orc is None:
                veredito.append("no budget")
            elif cmd is not None and cmd > orc + 1e-9:
                veredito.append("statements")
            f = lambda v, d=2: "-" if v is None else f"{v:.{d}f}"
            faixa = "-" if menor is None else f"{menor:.2f}-{maior:.2f}"
            print(f"{nome:22} {(p + row)[:40]:40} {f(razao):>6} {faixa:>11} {f(meta, 1):>5} {f(cmd, 1):>8} "
                  f"{f(piso, 1):>7} {f(orc, 0):>7}  {', '.join(veredito) or 'ok'}")
PY
