#!/bin/bash
# Photographs every dialog and page of both add-ins: tools/screens.sh [BUILD_ROOT]   (default: build/)
# Installs what is missing, builds, starts a virtual X display (Xvfb) and runs tests/screens/vell_screens.exe
# and task_screens.exe in a Wine prefix of its own that draws through Wine's X11 driver on a Wine virtual
# desktop (Xvfb has no window manager to draw captions and frames). Writes BUILD_ROOT/screens/<name>.png, one
# per entry of the tables in tests/screens/VellScreenTable.cpp and TaskScreenTable.cpp. Nothing of Wine may
# start in that prefix before the display is up: a server started without one makes every later window fail,
# so the prefix is made here, under the display, and Windows paths are written by hand (Z: and the Unix path).
source "$(dirname "$0")/prepare.sh"
"$src/tools/build.sh" "$root"
screens=$root/x86_64/tests/screens
out=$root/screens
export WINEPREFIX=$root/wine/screens WINEARCH=win64
loader=wine
[ -x /usr/lib/wine/wine64 ] && loader=/usr/lib/wine/wine64

# A server of this prefix left by an earlier run draws on a display that is gone.
wineserver -k 2>/dev/null || true
rm -rf "$out"
mkdir -p "$out"

# Xvfb picks a free display and writes its number once it accepts clients.
number=$root/screens-display
rm -f "$number"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >"$root/screens-xvfb.log" 2>&1 &
xvfb=$!
stop() {
    wineserver -k 2>/dev/null || true   # while its display still exists
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
}
trap stop EXIT
for _ in $(seq 100); do
    [ -s "$number" ] && break
    kill -0 "$xvfb" 2>/dev/null || { cat "$root/screens-xvfb.log"; exit 1; }
    sleep 0.1
done
[ -s "$number" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n1 "$number")

if [ ! -f "$WINEPREFIX/.dv-screens-ready" ]; then
    rm -rf "$WINEPREFIX"
    # mscoree/mshtml off: wineboot would otherwise try to install Mono and Gecko.
    WINEDLLOVERRIDES="mscoree,mshtml=" wine wineboot.exe -i </dev/null >/dev/null 2>&1
    wine reg.exe add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
    wine reg.exe add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null
    wineserver -w      # the registry is written out; the next program opens the virtual desktop
    touch "$WINEPREFIX/.dv-screens-ready"
fi

# Installed as the demo installs it: pages that the test host's container asks of an add-in come from its DLL.
product=$root/x86_64/product
"$loader" reg.exe add 'HKLM\Software\Dravex\Applications\Quorra Ambrin' /v Location /d "Z:${product//\//\\}" /f \
    >/dev/null
for dll in "$product"/DVTaskAddIn.dll "$product"/Vell.dll "$product"/XRefTreeList.dll; do
    "$loader" regsvr32 /s "$dll"
done

rc=0
for exe in vell_screens task_screens; do
    timeout 300 "$loader" "$screens/$exe.exe" "Z:${out//\//\\}" </dev/null || rc=1
done
wineserver -k 2>/dev/null || true
for bmp in "$out"/*.bmp; do
    [ -e "$bmp" ] || continue
    convert "$bmp" "${bmp%.bmp}.png"
    rm -f "$bmp"
done
for png in "$out"/*.png; do
    [ -e "$png" ] && echo "wrote $png ($(identify -format '%wx%h' "$png"))"
done
exit $rc
