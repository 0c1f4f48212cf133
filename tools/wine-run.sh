#!/bin/sh
# Runs a Windows program under Wine in a private prefix of ours; used as CMAKE_CROSSCOMPILING_EMULATOR.
#   WINEPREFIX  default $XDG_CACHE_HOME/dvaddins/wine64 (set WINEARCH=win32 too for a pure 32-bit prefix)
#   DV_WINESERVER_PERSIST  seconds a warm wineserver outlives the last program (default 120; "" = Wine's own)
#   DV_WINE_KEEP  seconds the warm session's desktop is held open (default 1800)
# An optional first argument --wine64 starts the 64-bit loader directly: Debian's `wine` goes through the
# 32-bit loader first when wine32 is installed, which costs ~85 ms per 64-bit program.
# First use creates the prefix headless (Graphics=null); then it keeps a warm wineserver. Both under a lock,
# so ctest -j is safe.
set -e
loader=wine
if [ "${1-}" = --wine64 ]; then
    shift
    [ -x /usr/lib/wine/wine64 ] && loader=/usr/lib/wine/wine64
fi
: "${WINEPREFIX:=${XDG_CACHE_HOME:-$HOME/.cache}/dvaddins/wine64}"
: "${WINEDEBUG:=-all}"
export WINEPREFIX WINEDEBUG
persist=${DV_WINESERVER_PERSIST-120}
keep=${DV_WINE_KEEP:-1800}
warm="$WINEPREFIX/.dv-warm"

server_socket() {   # where this prefix's wineserver listens while it runs
    id=$(printf 'server-%x-%x' $(stat -c '%d %i' "$WINEPREFIX" 2>/dev/null || echo 0 0))
    if [ -f "$WINEPREFIX/wineserver" ]; then      # Debian's wine keeps its random /tmp dir name here
        echo "/tmp/$(cat "$WINEPREFIX/wineserver")/$id/socket"
    else
        echo "/tmp/.wine-$(id -u)/$id/socket"
    fi
}
is_warm() {   # a server runs, was warmed up after it started, and its desktop keeper lives
    [ -z "$persist" ] && return 0
    sock=$(server_socket)
    [ -S "$sock" ] && [ "$warm" -nt "$sock" ] && kill -0 "$(cat "$warm")" 2>/dev/null
}

if [ ! -f "$WINEPREFIX/.dv-ready" ] || ! is_warm; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/.dv-ready" ]; then
            # A prefix whose creation was cut short cannot load kernel32.dll: start it again.
            rm -rf "$WINEPREFIX"
            # mscoree/mshtml off: wineboot would otherwise try to install Mono and Gecko.
            WINEDLLOVERRIDES="mscoree,mshtml=" wine wineboot.exe -i </dev/null >/dev/null 2>&1 9>&-
            wine reg.exe add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >/dev/null 2>&1 9>&-
            wineserver -w      # let the server exit so the registry is written out
            touch "$WINEPREFIX/.dv-ready"
        fi
        if ! is_warm; then
            # A server that stays up keeps a program's start near 40 ms instead of 0.6 s. -p does nothing to a
            # running server, so start it first. Then start services.exe & co. with stdio detached: whoever
            # starts them lends them its stderr, and ctest waits for every holder of a test's pipe to exit.
            # The daemon must not keep our caller's stdout nor the lock (fd 9) either.
            # A server that is still up (only its desktop keeper ended, after a program was killed for
            # instance) makes -p exit 2: that server serves as it is.
            rc=0
            wineserver -p"$persist" </dev/null >/dev/null 2>&1 9>&- || rc=$?
            if [ "$rc" -ne 0 ] && ! { [ "$rc" -eq 2 ] && [ -S "$(server_socket)" ]; }; then
                echo "wine-run.sh: warm-up of $WINEPREFIX: wineserver -p$persist exited $rc" >&2
                exit 1
            fi
            wine wineboot.exe </dev/null >/dev/null 2>&1 9>&- || {
                echo "wine-run.sh: warm-up of $WINEPREFIX: wineboot exited $?" >&2
                exit 1
            }
            # Keep one program on the desktop: explorer.exe (the desktop) quits 1 s after the last program
            # with a window or a COM apartment, and the next such program starts a new one that holds its
            # stdout, so ctest would wait ~1.2 s more for each test. notepad is invisible under Graphics=null.
            timeout "$keep" wine notepad.exe </dev/null >/dev/null 2>&1 9>&- &
            echo $! >"$warm"
        fi
    ) 9>"$WINEPREFIX.lock"
fi
exec "$loader" "$@"
