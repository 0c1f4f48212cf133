#!/bin/bash
# Configures and builds both architectures: tools/build.sh [BUILD_ROOT]   (default: build/)
# Each tree gets its own Wine prefix below BUILD_ROOT/wine.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
root=${1:-$src/build}
mkdir -p "$root"
root=$(cd "$root" && pwd)
conf() {   # arch winearch
    local tree=$root/$1
    if [ ! -f "$tree/build.ninja" ]; then
        cmake -G Ninja -S "$src" -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_TOOLCHAIN_FILE="$src/cmake/toolchain-$1-w64-mingw32.cmake" \
            -DDV_WERROR=ON -DDV_WINEPREFIX="$root/wine/$1" -DDV_WINEARCH="$2" >"$root/configure-$1.log" \
            || { cat "$root/configure-$1.log"; return 1; }
    fi
}
conf x86_64 win64
conf i686 win32
# Start no new compile while the machine is already busier than its cores (several builds at once).
cmake --build "$root/x86_64" -- -l "$(nproc)" || exit 1
cmake --build "$root/i686" -- -l "$(nproc)" || exit 1
