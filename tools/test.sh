#!/bin/bash
# Installs what is missing, builds both architectures and runs every test under Wine.
#   tools/test.sh [BUILD_ROOT]    (default: build/); exits non-zero when anything fails.
source "$(dirname "$0")/prepare.sh"
mkdir -p "$root/wine"
# Create both prefixes while the build runs.
WINEPREFIX=$root/wine/x86_64 "$src/tools/wine-run.sh" --wine64 cmd.exe /c exit >"$root/prefix-x86_64.log" 2>&1 &
p64=$!
WINEPREFIX=$root/wine/i686 WINEARCH=win32 "$src/tools/wine-run.sh" cmd.exe /c exit >"$root/prefix-i686.log" 2>&1 &
p32=$!
stop() { for p in x86_64 i686; do WINEPREFIX=$root/wine/$p wineserver -k 2>/dev/null || true; done; }
trap stop EXIT
"$src/tools/build.sh" "$root"
wait $p64 || { cat "$root/prefix-x86_64.log"; exit 1; }
wait $p32 || { cat "$root/prefix-i686.log"; exit 1; }
printf 'subdirs("x86_64" "i686")\n' >"$root/CTestTestfile.cmake"
cd "$root"
set +e
ctest -j"$(nproc)" --output-on-failure >"$root/ctest.log" 2>&1
rc=$?
set -e
cat "$root/ctest.log"
exit $rc
