#!/usr/bin/env bash
# A shop group's central server as a 3-node MariaDB Galera cluster on this
# machine's loopback, from Debian's packages (mariadb-server, galera-4,
# rsync, haproxy, which scripts/install.sh installs with the rest), behind a
# TCP proxy, and the program as its workstations:
#   1. node 1 starts a new cluster, nodes 2 and 3 join it; haproxy spreads
#      the connections of 127.0.0.1:3320 over the three nodes;
#   2. a workstation prepares node 1 through its data-location window (with
#      the cluster's administrator), starts on it and records a 3-item sale;
#   3. node 1 stops; the workstation starts again on node 2; node 1 comes back;
#   4. four workstations sell at once, each on a node of its own (1, 2, 3, 1),
#      the same products, each sale under a number drawn from the shop's
#      counter and followed by a restaurant order on a table of its own: the
#      sales and orders refused, the conflicts run again and the message
#      boxes a recorded sale showed; then four more through the proxy
#      (VARNEL_GALERA_VENDAS_MORTES sales each, 1000) while nodes 3, 1 and 2
#      are killed in turn, each started again before the next is killed;
#   4a. VARNEL_GALERA_PREPARACOES (20) first-workstation set-ups through the
#      proxy, each granting a new login: the set-ups refused;
#   4b. VARNEL_GALERA_TITULOS (100,000) paid titles recorded on node 1 and
#      sent to history slice by slice there while a workstation sells on
#      node 2; each node's live, history and sale counts;
#   4c. a workstation backs up the shop's network tables through the proxy
#      (the program's own backup: each table dumped and zipped), the sales
#      and the stock are spoiled there, and the backup is restored through
#      the proxy: each node's checksums of the tables against the others'
#      and against those of the backup's moment, and the times;
#   5. the whole test suite runs against the proxy (VARNEL_DB_PORT), unless
#      VARNEL_GALERA_SEM_SUITE=1; extra arguments go to ctest (-R ...);
#   6. the table and row counts of each node are printed.
# It stops what it started (the nodes, the proxy, the workstations' own
# servers) and nothing else: the build's test server is left as it was.
# Needs a built tree (scripts/build.sh).
# VARNEL_GALERA_SO_CLUSTER=1 starts only the cluster and its proxy and keeps
# them until the script is stopped.
# VARNEL_GALERA_DESLOCAMENTO=n moves every port (proxy 3320, nodes 3311-3313,
# group 4570-4598) by n.
# Usage: scripts/galera_cluster.sh [work folder] [ctest arguments...]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEL_BUILD_DIR:-$here/build}"
base="${1:-/tmp/varnel-galera}"
shift || true
rm -rf "$base"
mkdir -p "$base"
admin=galeraadm
senha_admin='adm do cluster'
vendas="${VARNEL_GALERA_VENDAS:-20}"
vendas_mortes="${VARNEL_GALERA_VENDAS_MORTES:-1000}"
preparacoes="${VARNEL_GALERA_PREPARACOES:-20}"
titulos="${VARNEL_GALERA_TITULOS:-100000}"
# Every port moved by VARNEL_GALERA_DESLOCAMENTO (another cluster on the
# same machine keeps its own).
desloca="${VARNEL_GALERA_DESLOCAMENTO:-0}"
proxy_porta=$((3320 + desloca))

bash "$(dirname "$0")/install.sh"
mysqld=$(command -v mariadbd || command -v mysqld || echo /usr/sbin/mariadbd)
provider=/usr/lib/galera/libgalera_smm.so
# Run by root, the nodes run as the server's own account: the state
# transfer's rsync daemon does not write into a folder owned by root.
usuario=()
if [ "$(id -u)" = 0 ]; then
  usuario=(--user=mysql)
  chmod 755 "$base"
fi

nos=()  # the server process of each node this script started
porta() { echo $((3310 + desloca + $1)); }
gcomm() { echo $((4560 + desloca + 10 * $1)); }
cluster="gcomm://127.0.0.1:$(gcomm 1),127.0.0.1:$(gcomm 2),127.0.0.1:$(gcomm 3)"

no_iniciar() {  # node [--wsrep-new-cluster]
  local n=$1 d="$base/no$1"
  shift
  if [ ! -d "$d/data/mysql" ]; then
    mkdir -p "$d/data"
    [ "${usuario[0]:-}" = --user=mysql ] && chown -R mysql: "$d"
    mariadb-install-db --no-defaults --datadir="$d/data" --auth-root-authentication-method=normal \
      --skip-test-db "${usuario[@]}" >"$d/install.log" 2>&1
  fi
  [ "${usuario[0]:-}" = --user=mysql ] && chown -R mysql: "$d"
  # No causal reads are configured here: the program asks for them on each
  # of its sessions (a test reads on one connection what it wrote on
  # another, which the proxy may have sent to another node).
  "$mysqld" --no-defaults "${usuario[@]}" --datadir="$d/data" --socket="$d/sock" --pid-file="$d/pid" \
    --log-error="$d/erro.log" --port="$(porta "$n")" --bind-address=127.0.0.1 --skip-name-resolve \
    --character-set-server=latin1 --collation-server=latin1_swedish_ci --sql-mode= \
    --lower-case-table-names=0 --default-storage-engine=InnoDB --binlog-format=ROW \
    --innodb-autoinc-lock-mode=2 --innodb-buffer-pool-size=128M --innodb-flush-log-at-trx-commit=2 \
    --max-connections=1000 \
    --wsrep-on=ON --wsrep-provider="$provider" --wsrep-cluster-name=varnel \
    --wsrep-cluster-address="$cluster" --wsrep-node-address="127.0.0.1:$(gcomm "$n")" \
    --wsrep-node-name="no$n" --wsrep-sst-method=rsync \
    --wsrep-sst-receive-address="127.0.0.1:$(($(gcomm "$n") + 4))" \
    --wsrep-provider-options="gmcast.listen_addr=tcp://127.0.0.1:$(gcomm "$n");ist.recv_addr=127.0.0.1:$(($(gcomm "$n") + 8))" \
    "$@" >/dev/null 2>&1 &
  # The node this script started, by its own process (a pid file may not be
  # written yet when the script is stopped, or may be another run's).
  nos[$n]=$!
  for _ in $(seq 1 120); do
    if [ "$(sql "$n" "show status like 'wsrep_local_state_comment'" 2>/dev/null | cut -f2)" = Synced ]; then
      echo "node $n synced"
      return 0
    fi
    sleep 1
  done
  echo "node $n did not reach Synced; see $d/erro.log" >&2
  exit 1
}
# Whether `pid` is still the server of node `n` this script started.
no_vivo() { [ -n "$2" ] && tr '\0' ' ' 2>/dev/null <"/proc/$2/cmdline" | grep -qF -- "--datadir=$base/no$1/data "; }
no_parar() {
  local n=$1 pid="${nos[$1]:-}"
  no_vivo "$n" "$pid" || return 0
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 1 60); do no_vivo "$n" "$pid" || { nos[$n]=; return 0; }; sleep 1; done
  echo "node $n (pid $pid) still stopping after 60 s" >&2
}
# haproxy forks itself away (-D): its pid file, written by the one this
# script started, after checking it is that proxy.
proxy_parar() {
  local pid
  pid=$(cat "$base/haproxy.pid" 2>/dev/null) || return 0
  tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | grep -qF -- "$base/haproxy.cfg" && kill "$pid" 2>/dev/null || true
}
sql() { mariadb --no-defaults -uroot --socket="$base/no$1/sock" -N -B -e "$2"; }
encerrar() {
  proxy_parar
  for n in 1 2 3; do no_parar $n; done
}
trap encerrar EXIT
trap 'exit 130' INT TERM

no_iniciar 1 --wsrep-new-cluster
# The administrator of the workstation's set-up; root over loopback for the
# test run, as the build's own test server has it.
sql 1 "create user if not exists '$admin'@'127.0.0.1' identified by '$senha_admin'; grant all on *.* to '$admin'@'127.0.0.1' with grant option;
       create user if not exists 'root'@'127.0.0.1'; grant all on *.* to 'root'@'127.0.0.1' with grant option"
no_iniciar 2
no_iniciar 3
echo "cluster size: $(sql 1 "show status like 'wsrep_cluster_size'" | cut -f2)"

cat >"$base/haproxy.cfg" <<EOF
global
  maxconn 4000
defaults
  mode tcp
  # A connection a dead node refuses goes to another node at once, before
  # the checks have taken the node out of the rotation.
  retries 2
  option redispatch
  timeout connect 5s
  timeout client 1h
  timeout server 1h
listen varnel
  bind 127.0.0.1:$proxy_porta
  balance roundrobin
  server no1 127.0.0.1:$(porta 1) check inter 1s
  server no2 127.0.0.1:$(porta 2) check inter 1s
  server no3 127.0.0.1:$(porta 3) check inter 1s
EOF
haproxy -f "$base/haproxy.cfg" -D -p "$base/haproxy.pid"
echo "proxy on 127.0.0.1:$proxy_porta"

# Only the cluster and its proxy, until this script is stopped (Ctrl-C or
# a TERM to its process): tests run against it by hand, e.g.
#   cd build && VARNEL_DB_SOCKET= VARNEL_DB_PORT=3320 VARNEL_TELA_REAL_VAGAR=3 ctest -FA db -R ...
if [ "${VARNEL_GALERA_SO_CLUSTER:-0}" = 1 ]; then
  echo "cluster up (script pid $$); stop it with: kill $$"
  while :; do sleep 2; done
fi

# The workstation's test: its scratch database on the cluster, through the
# proxy; its server a node, or the proxy ("proxy").
estacao() {  # step node folder [register [sales]]
  local endereco="127.0.0.1:$proxy_porta"
  [ "$2" = proxy ] || endereco="127.0.0.1:$(porta "$2")"
  QT_QPA_PLATFORM=offscreen VARNEL_DB_SOCKET= VARNEL_DB_PORT=$proxy_porta VARNEL_GALERA_PASSO=$1 \
    VARNEL_GALERA_NO="$endereco" VARNEL_GALERA_PASTA="$3" VARNEL_GALERA_CAIXA="${4:-01}" \
    VARNEL_GALERA_VENDAS="${5:-$vendas}" VARNEL_GALERA_TITULOS="$titulos" VARNEL_GALERA_ADMIN=$admin VARNEL_GALERA_SENHA_ADMIN="$senha_admin" \
    VARNEL_GALERA_PREPARACOES="$preparacoes" VARNEL_GALERA_BACKUP="$base/backup" \
    "$build/bin/test_shell" --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_EstacaoDeUmClusterGalera' |
    grep -E '^\[ +(OK|FAILED|PASSED) +\]|Failure|error|^CAIXA=|^ARQUIVO|^RECUSA=|^CAIXA_EM_GRAVADA=|^PREPARACOES=|^BACKUP|^RESTAURO|^FALHA=' || true
}
# The sales of the workstations' outputs: refused, refused before writes
# ran again, recorded again after a lost connection, message boxes shown on
# a recorded sale, sale numbers missing, stored twice or stored though
# refused, and rows whose stamp does not verify.
resumo_vendas() {  # output files
  cat "$@" | awk -F'[ =]' '/^CAIXA=/ { for (i = 1; i < NF; i++) {
      if ($i == "VENDAS") v += $(i + 1); if ($i == "RECUSADAS") r += $(i + 1); if ($i == "COM_CONFLITO") c += $(i + 1)
      if ($i == "CAIXAS_EM_GRAVADAS") x += $(i + 1); if ($i == "CONEXOES_PERDIDAS") q += $(i + 1)
      if ($i == "FALTAM" || $i == "DUPLICADAS") f += $(i + 1); if ($i == "RECUSADAS_GRAVADAS") g += $(i + 1)
      if ($i == "CARIMBOS_INVALIDOS") s += $(i + 1); if ($i == "PEDIDOS") o += $(i + 1)
      if ($i == "PEDIDOS_RECUSADOS") pr += $(i + 1); if ($i == "PEDIDOS_FALTAM") pf += $(i + 1)
      if ($i == "PEDIDOS_A_MAIS") pg += $(i + 1) } }
    END { printf "sales: %d, refused: %d (without the retry: %d), lost connections recorded again: %d, boxes on recorded sales and orders: %d\n", v, r, c, q, x
          printf "recorded sales missing or stored twice: %d, refused sales stored: %d, rows without a valid stamp: %d\n", f, g, s
          printf "restaurant orders: %d, refused: %d, posted and lost: %d, stored beyond those posted: %d\n", o, pr, pf, pg }'
}
# Four workstations selling at once on the given servers (1, 2, 3, proxy),
# each in a program folder of its own, as registers first..first+3; their
# outputs in <prefix>N.saida. A sale is known by its number, which holds
# its register's: a register that sold in an earlier run would find its
# sales already recorded and write nothing, so each run has registers of
# its own.
quatro_estacoes() {  # prefix first-register server1 server2 server3 server4
  local prefixo=$1 primeiro=$2 c
  shift 2
  estacoes=()
  for c in 1 2 3 4; do
    # Its own program folder, named as the shop's databases are.
    mkdir -p "$base/$prefixo$c"
    cp -r "$base/loja" "$base/$prefixo$c/loja"
    rm -rf "$base/$prefixo$c/loja/mysql"
    estacao 3 "${!c}" "$base/$prefixo$c/loja" "$(printf %02d $((primeiro + c - 1)))" "${vendas_da_vez:-$vendas}" \
      >"$base/$prefixo$c.saida" &
    estacoes+=($!)
  done
}
echo "--- workstation on node 1: set-up, start-up, a 3-item sale"
estacao 1 1 "$base/loja"
echo "--- node 1 stops; the workstation starts on node 2"
no_parar 1
estacao 2 2 "$base/loja"
no_iniciar 1

echo "--- four workstations selling at once ($vendas sales each), on nodes 1, 2, 3 and 1"
inicio=$(date +%s)
antes=$(sql 2 "select count(*) from loja.venda")
quatro_estacoes estacao 1 1 2 3 1
# The workstations only: the nodes are this script's children too.
wait "${estacoes[@]}"
cat "$base"/estacao?.saida
echo "sales recorded: $(($(sql 2 "select count(*) from loja.venda") - antes)) in $(($(date +%s) - inicio)) s"
# Refused now, and refused before writes ran again (a sale that met a
# conflict was refused at the first one).
resumo_vendas "$base"/estacao?.saida

# The sales of every database on node 2 (a workstation names its database
# after its folder, and one through the proxy may name another).
# Read on a node that is up (each of them is killed in turn below).
vendas_no_cluster() {
  local db total=0 n
  for n in 2 3 1; do [ -n "${nos[$n]:-}" ] && sql "$n" "select 1" >/dev/null 2>&1 && break; done
  for db in $(sql "$n" "select table_schema from information_schema.tables where table_name='venda'"); do
    total=$((total + $(sql "$n" "select count(*) from \`$db\`.venda")))
  done
  echo "$total"
}
echo "--- four workstations through the proxy ($vendas_mortes sales each), nodes 3, 1 and 2 killed in turn"
inicio=$(date +%s)
antes=$(vendas_no_cluster)
export VARNEL_GALERA_NO_MORTO=1
vendas_da_vez=$vendas_mortes
quatro_estacoes morte 11 proxy proxy proxy proxy
unset VARNEL_GALERA_NO_MORTO vendas_da_vez
# Whether a workstation still sells.
vendendo() { local e; for e in "${estacoes[@]}"; do kill -0 "$e" 2>/dev/null && return 0; done; return 1; }
# Each node killed once a further sixth of the sales is in (haproxy sends
# new connections to the nodes left), then started again: it rejoins and
# takes what it missed while the workstations go on selling.
mortes=0
for n in 3 1 2; do
  alvo=$((antes + (2 * mortes + 1) * 4 * vendas_mortes / 6))
  while vendendo && [ "$(vendas_no_cluster)" -lt "$alvo" ]; do sleep 0.1; done
  vendendo || break
  # The workstations' connections the proxy had sent to it (this script's
  # own query aside): each one's next statement finds it lost.
  ligadas=$(sql "$n" "select count(*) from information_schema.processlist where command<>'Daemon' and user not in ('system user','event_scheduler') and id<>connection_id()")
  kill -9 "${nos[$n]}" 2>/dev/null || true
  nos[$n]=
  mortes=$((mortes + 1))
  echo "node $n killed after $(($(vendas_no_cluster) - antes)) sales, with $ligadas workstation connections on it"
  no_iniciar "$n"
done
wait "${estacoes[@]}"
cat "$base"/morte?.saida
echo "nodes killed while the workstations sold: $mortes"
echo "sales recorded: $(($(vendas_no_cluster) - antes)) in $(($(date +%s) - inicio)) s"
resumo_vendas "$base"/morte?.saida

echo "--- $preparacoes first-workstation set-ups through the proxy, each granting a new login"
mkdir -p "$base/preparacao"
estacao 5 proxy "$base/preparacao/loja"

echo "--- $titulos paid titles sent to history on node 1 while a workstation sells on node 2"
for c in 5 6; do
  mkdir -p "$base/estacao$c"
  cp -r "$base/loja" "$base/estacao$c/loja"
  rm -rf "$base/estacao$c/loja/mysql"
done
estacao 4 1 "$base/estacao5/loja" >"$base/arquivo.saida" &
arquivo=$!
estacao 3 2 "$base/estacao6/loja" 05 $((vendas * 10)) >"$base/estacao6.saida" &
wait "$arquivo" $!
cat "$base/arquivo.saida" "$base/estacao6.saida"
for n in 1 2 3; do
  echo "node $n: titles live $(sql "$n" "select count(*) from loja.recpag"), in history $(sql "$n" "select count(*) from loja.hstconta"), sales $(sql "$n" "select count(*) from loja.venda")"
done

echo "--- the shop's network tables backed up through the proxy, spoiled there and restored through it"
# Each node's checksums of the backed-up tables, once it has applied what
# the cluster committed before (a node applies others' writes after they
# commit): "table<TAB>checksum" lines.
somas() {  # node tables...
  local n=$1
  shift
  sql "$n" "set session wsrep_sync_wait=1; select 1;
            checksum table $(printf 'loja.%s,' "$@" | sed 's/,$//')" | grep '^loja\.' || true
}
mkdir -p "$base/backup"
inicio=$(date +%s%N)
estacao 6 proxy "$base/loja"
copiadas=()
for z in "$base"/backup/*.zip; do [ -e "$z" ] && copiadas+=("$(basename "$z" .zip)"); done
echo "backup: ${#copiadas[@]} tables, $(du -sk "$base/backup" | cut -f1) kB zipped, $((($(date +%s%N) - inicio) / 1000000)) ms with the workstation's start"
if [ ${#copiadas[@]} -gt 0 ]; then
  somas 1 "${copiadas[@]}" >"$base/backup.antes"
  # What a bad day leaves: the sales' table gone, their lines deleted, the
  # stock's balances changed, through the proxy as any client would.
  mariadb --no-defaults -uroot -h127.0.0.1 -P"$proxy_porta" loja \
    -e "drop table if exists venda; delete from vendadet; update estoque set saldo=saldo+1"
  echo "spoiled: $(somas 2 "${copiadas[@]}" | diff "$base/backup.antes" - | grep -c '^>') tables differ from the backup's"
  inicio=$(date +%s%N)
  estacao 7 proxy "$base/loja"
  echo "restore: $((($(date +%s%N) - inicio) / 1000000)) ms with the workstation's start"
  for n in 1 2 3; do somas "$n" "${copiadas[@]}" >"$base/backup.no$n"; done
  iguais=yes
  for n in 2 3; do cmp -s "$base/backup.no1" "$base/backup.no$n" || iguais=no; done
  echo "nodes' checksums of the ${#copiadas[@]} tables equal after the restore: $iguais"
  # Written after the backup by the workstations' own start-ups (their
  # event log), or not restored.
  echo "tables whose checksum differs from the backup's moment: $(diff "$base/backup.antes" "$base/backup.no1" |
    awk '/^>/ {sub("loja.", "", $2); printf "%s ", $2}')"
  diff <(cut -f1 "$base/backup.no1") <(cut -f1 "$base/backup.no2") >/dev/null || echo "nodes hold different tables" >&2
fi

if [ "${VARNEL_GALERA_SEM_SUITE:-0}" != 1 ]; then
  echo "--- the test suite against the cluster, through the proxy"
  inicio=$(date +%s)
  # The build's own test server is not needed: the fixture that starts and
  # stops it is left out.
  # Every test once: a test that passes only when repeated is a failure.
  # A failing test's own output goes to the log, to be read after the run.
  # The real-display roads wait three times as long: the program's first
  # start creates its tables through the cluster, each one on every node.
  (cd "$build" && QT_QPA_PLATFORM=offscreen VARNEL_DB_SOCKET= VARNEL_DB_PORT=$proxy_porta \
    VARNEL_TELA_REAL_VAGAR="${VARNEL_TELA_REAL_VAGAR:-3}" \
    ctest -FA db -j "${VARNEL_JOBS:-2}" --timeout 900 --output-on-failure "$@" >"$base/suite.log" 2>&1) || true
  grep -E 'tests passed|\*\*\*(Failed|Timeout|Exception)|\(Failed\)|\(Timeout\)' "$base/suite.log" | tail -n 40 || true
  echo "suite time: $(($(date +%s) - inicio)) s (output in $base/suite.log)"
fi

echo "--- tables and rows of each node"
contagem() {
  sql "$1" "select count(*), sum(engine='InnoDB') from information_schema.tables where table_schema in ('loja','lojatmp')" |
    awk '{printf "tables %s (InnoDB %s)", $1, $2}'
  local linhas=0 t
  for t in $(sql "$1" "select concat(table_schema,'.',table_name) from information_schema.tables where table_schema in ('loja','lojatmp') order by 1"); do
    linhas=$((linhas + $(sql "$1" "select count(*) from $t")))
  done
  printf ", rows %s, sale rows %s, checksums of venda/vendadet/estoque %s\n" "$linhas" \
    "$(sql "$1" "select concat(count(*),'/',coalesce(sum(total),0)) from loja.vendadet")" \
    "$(sql "$1" "checksum table loja.venda, loja.vendadet, loja.estoque" | cut -f2 | paste -sd/)"
}
for n in 1 2 3; do echo "node $n: $(contagem $n)"; done
