#!/bin/bash
# Installs what is missing, builds both architectures, registers the add-ins with Wine's regsvr32
# and drives them through the test vault host: tools/demo.sh [BUILD_ROOT]   (default: build/)
source "$(dirname "$0")/prepare.sh"
"$src/tools/build.sh" "$root"
stop() { for p in x86_64 i686; do WINEPREFIX=$root/wine/$p wineserver -k 2>/dev/null || true; done; }
trap stop EXIT
run() {   # arch program args...
    local arch=$1; shift
    local loader=()
    [ "$arch" = x86_64 ] && loader=(--wine64)
    WINEPREFIX=$root/wine/$arch WINEARCH=$([ "$arch" = x86_64 ] && echo win64 || echo win32) \
        "$src/tools/wine-run.sh" "${loader[@]}" "$@"
}
# As the installer does: the product's install-folder key points at the folder that holds the add-ins beside
# Lexicon, Markedit, Alerter and Pictrel, from which they load them, and the add-ins and the tree-list control
# are registered there. Then
# any COM client of the prefix creates them by ProgID.
registered=0
for arch in x86_64 i686; do
    product=$root/$arch/product
    [ -d "$product" ] || continue
    run "$arch" reg.exe add 'HKLM\Software\Dravex\Applications\Quorra Ambrin' /v Location /d "Z:${product//\//\\}" /f \
        >/dev/null
    echo "install folder of $arch: $product"
    for dll in "$product"/DVTaskAddIn.dll "$product"/Vell.dll "$product"/XRefTreeList.dll; do
        [ -f "$dll" ] || continue
        run "$arch" regsvr32 /s "$dll"
        echo "registered $arch $(basename "$dll")"
        registered=1
    done
    # Any COM client of the prefix now creates them, Wine's script host for one.
    progids=(Vell.VellAddIn)
    [ -f "$product/DVTaskAddIn.dll" ] && progids+=(DVTaskAddIn.DVTaskAddIn)
    script=$src/tests/scripthost/CreateByProgId.vbs
    echo "Wine's cscript ($arch) creates them by ProgID:"
    run "$arch" cscript.exe //nologo "Z:${script//\//\\}" "${progids[@]}" | sed 's/^/  /'
done
# The task add-in's demo drives the simulated CAD application, a local server registered like the real one.
sim=$root/x86_64/tests/cad/dravexa.exe
if [ -f "$sim" ]; then
    run x86_64 "$sim" /regserver
    echo "registered x86_64 dravexa.exe (the simulated CAD application)"
fi
demo=$root/x86_64/tests/demo/demo.exe
if [ -f "$demo" ]; then
    run x86_64 "$demo"
elif [ $registered -eq 0 ]; then
    echo "Built and tested the shared foundations. Once the add-ins exist, this command registers"
    echo "DVTaskAddIn and Vell, runs a convert task through the test vault host (the CAD application is"
    echo "simulated) and runs an action on a check-in and on its menu command, and prints what they did."
fi
