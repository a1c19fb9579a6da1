#!/usr/bin/env bash
# A shop group's central server as a 3-node MariaDB Galera cluster on this
# machine's loopback, from Debian's packages (mariadb-server, galera-4,
# rsync), and the program as a workstation of it:
#   1. node 1 starts a new cluster, nodes 2 and 3 join it;
#   2. a workstation prepares node 1 through its data-location window (with
#      the cluster's administrator), starts on it and records a 3-item sale;
#   3. node 1 stops; the workstation starts again on node 2;
#   4. node 1 comes back; the table and row counts of each node are printed.
# Not run by the test run. Needs a built tree (scripts/build.sh).
# Usage: scripts/galera_cluster.sh [work folder]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${VARNEL_BUILD_DIR:-$here/build}"
base="${1:-/tmp/varnel-galera}"
rm -rf "$base"
mkdir -p "$base"
admin=galeraadm
senha_admin='adm do cluster'
mysqld=$(command -v mariadbd || command -v mysqld || echo /usr/sbin/mariadbd)
provider=/usr/lib/galera/libgalera_smm.so
[ -x "$mysqld" ] && [ -f "$provider" ] || { echo "mariadb-server and galera-4 are needed" >&2; exit 1; }
# Run by root, the nodes run as the server's own account: the state
# transfer's rsync daemon does not write into a folder owned by root.
usuario=()
if [ "$(id -u)" = 0 ]; then
  usuario=(--user=mysql)
  chmod 755 "$base"
fi

porta() { echo $((3310 + $1)); }
gcomm() { echo $((4560 + 10 * $1)); }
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
  "$mysqld" --no-defaults "${usuario[@]}" --datadir="$d/data" --socket="$d/sock" --pid-file="$d/pid" \
    --log-error="$d/erro.log" --port="$(porta "$n")" --bind-address=127.0.0.1 --skip-name-resolve \
    --character-set-server=latin1 --collation-server=latin1_swedish_ci --sql-mode= \
    --lower-case-table-names=0 --default-storage-engine=InnoDB --binlog-format=ROW \
    --innodb-autoinc-lock-mode=2 --innodb-buffer-pool-size=64M --innodb-flush-log-at-trx-commit=2 \
    --wsrep-on=ON --wsrep-provider="$provider" --wsrep-cluster-name=varnel \
    --wsrep-cluster-address="$cluster" --wsrep-node-address="127.0.0.1:$(gcomm "$n")" \
    --wsrep-node-name="no$n" --wsrep-sst-method=rsync \
    --wsrep-sst-receive-address="127.0.0.1:$(($(gcomm "$n") + 4))" \
    --wsrep-provider-options="gmcast.listen_addr=tcp://127.0.0.1:$(gcomm "$n");ist.recv_addr=127.0.0.1:$(($(gcomm "$n") + 8))" \
    "$@" >/dev/null 2>&1 &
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
no_parar() {
  local d="$base/no$1"
  [ -f "$d/pid" ] && kill "$(cat "$d/pid")" 2>/dev/null || true
  for _ in $(seq 1 60); do [ -f "$d/pid" ] || return 0; sleep 1; done
}
sql() { mariadb --no-defaults -uroot --socket="$base/no$1/sock" -N -B -e "$2"; }
trap 'for n in 1 2 3; do no_parar $n; done' EXIT

no_iniciar 1 --wsrep-new-cluster
sql 1 "create user '$admin'@'127.0.0.1' identified by '$senha_admin'; grant all on *.* to '$admin'@'127.0.0.1' with grant option"
no_iniciar 2
no_iniciar 3
echo "cluster size: $(sql 1 "show status like 'wsrep_cluster_size'" | cut -f2)"

# The test program's scaffolding wants the build's test server up.
"$build/bin/varnel-dbserver" start "$build/testdb" --fast >/dev/null
estacao() {  # step node
  QT_QPA_PLATFORM=offscreen VARNEL_GALERA_PASSO=$1 VARNEL_GALERA_NO="127.0.0.1:$(porta "$2")" \
    VARNEL_GALERA_PASTA="$base/loja" VARNEL_GALERA_ADMIN=$admin VARNEL_GALERA_SENHA_ADMIN="$senha_admin" \
    "$build/bin/test_shell" --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_EstacaoDeUmClusterGalera' |
    grep -E '^\[ +(OK|FAILED|PASSED) +\]|Failure|error' || true
}
echo "--- workstation on node 1: set-up, start-up, a 3-item sale"
estacao 1 1
echo "--- node 1 stops; the workstation starts on node 2"
no_parar 1
estacao 2 2
no_iniciar 1
"$build/bin/varnel-dbserver" stop "$build/testdb" >/dev/null || true

echo "--- tables and rows of each node"
contagem() {
  sql "$1" "select count(*), sum(engine='InnoDB') from information_schema.tables where table_schema in ('loja','lojatmp')" |
    awk '{printf "tables %s (InnoDB %s)", $1, $2}'
  local linhas=0 t
  for t in $(sql "$1" "select concat(table_schema,'.',table_name) from information_schema.tables where table_schema in ('loja','lojatmp') order by 1"); do
    linhas=$((linhas + $(sql "$1" "select count(*) from $t")))
  done
  printf ", rows %s, sale rows %s\n" "$linhas" "$(sql "$1" "select concat(count(*),'/',coalesce(sum(total),0)) from loja.vendadet")"
}
for n in 1 2 3; do echo "node $n: $(contagem $n)"; done
