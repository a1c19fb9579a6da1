#!/usr/bin/env bash
# Prints how many compiles to run at once: VARNEL_JOBS if set, otherwise one
# a core, as many as the free memory holds at 2.5 GB each (a library's unit
# takes up to 2.3 GB).
if [ -n "${VARNEL_JOBS:-}" ]; then echo "$VARNEL_JOBS"; exit 0; fi
nucleos=$(nproc)
livre=$(awk '/^MemAvailable:/ { print int($2 / (2.5 * 1024 * 1024)) }' /proc/meminfo 2>/dev/null)
[ -z "$livre" ] && livre=$nucleos
[ "$livre" -lt 1 ] && livre=1
[ "$livre" -lt "$nucleos" ] && echo "$livre" || echo "$nucleos"
