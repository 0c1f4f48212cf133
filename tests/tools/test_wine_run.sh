#!/bin/sh
# tools/wine-run.sh when the prefix's server is still up but its desktop keeper has ended: the next
# program runs and prints its output. Arguments: the emulator command line (env VAR=... wine-run.sh ...).
set -u
prefix=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/dvaddins/wine64}
for argument in "$@"; do
    case $argument in WINEPREFIX=*) prefix=${argument#WINEPREFIX=} ;; esac
done

out=$("$@" cmd.exe /c echo warm) || { echo "the warm prefix does not run a program"; exit 1; }
keeper=$(cat "$prefix/.dv-warm")
kill "$keeper" 2>/dev/null
while kill -0 "$keeper" 2>/dev/null; do sleep 0.1; done

out=$("$@" cmd.exe /c echo after the keeper ended)
rc=$?
case $out in
*"after the keeper ended"*) ;;
*) echo "exit $rc, output: $out"; exit 1 ;;
esac
[ "$(cat "$prefix/.dv-warm")" != "$keeper" ] || { echo "no new desktop keeper"; exit 1; }
echo "runs after the keeper ended"
