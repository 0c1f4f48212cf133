#!/bin/bash
# Builds both architectures as tools/test.sh does and runs every benchmark under Wine, printing its figures
# beside their references and ratios:   tools/bench.sh [BUILD_ROOT]    (default: build/)
source "$(dirname "$0")/prepare.sh"
"$src/tools/build.sh" "$root"
stop() { for p in x86_64 i686; do WINEPREFIX=$root/wine/$p wineserver -k 2>/dev/null || true; done; }
trap stop EXIT
for arch in x86_64 i686; do
    if [ "$arch" = x86_64 ]; then
        run=(env WINEPREFIX="$root/wine/$arch" WINEARCH=win64 "$src/tools/wine-run.sh" --wine64)
    else
        run=(env WINEPREFIX="$root/wine/$arch" WINEARCH=win32 "$src/tools/wine-run.sh")
    fi
    for bench in vell/bench/vell_bench vell/bench/expand_bench taskaddin/bench/taskaddin_bench taskaddin/bench/print_tree_bench tests/bench/vlist_bench; do
        exe=$root/$arch/$bench.exe
        [ -f "$exe" ] || continue   # the task add-in is built for x86_64 only
        echo "== $arch: $(basename "$bench")"
        (cd "$(dirname "$exe")" && "${run[@]}" "$exe")
    done
done
