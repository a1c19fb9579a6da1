#!/usr/bin/env bash
# A build step's launcher for bench/build_time.sh: runs the compile or link
# it is given and appends to $VARNEL_PASSOS the step's processor time (user
# and system of it and everything it ran, ccache and the compiler included)
# and its output file, a tab between them. A machine shared by other builds
# stretches a step's wall time but hardly its processor time.
saida=""
anterior=""
for a in "$@"; do
  [ "$anterior" = "-o" ] && saida="$a"
  anterior="$a"
done
"$@"
rc=$?
# The second line of `times`: this shell's children, "1m2.345s 0m6.789s"
# (run in this shell: a subshell's would count only its own).
if [ -n "${VARNEL_PASSOS:-}" ]; then
  times >"$VARNEL_PASSOS.$$"
  t=$(sed -n 2p "$VARNEL_PASSOS.$$")
  printf '%s\t%s\n' "$t" "$saida" >>"$VARNEL_PASSOS"
  rm -f "$VARNEL_PASSOS.$$"
fi
exit $rc
