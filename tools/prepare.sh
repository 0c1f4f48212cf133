# Sourced by the tools that build (test.sh, demo.sh, screens.sh) with their arguments: installs what is missing,
# sets src (the source tree) and root (the build root from the first argument, default build/, made and absolute),
# and keeps Wine quiet and headless.
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
root=${1:-$src/build}
"$src/tools/setup.sh"
export WINEDEBUG=-all
unset DISPLAY
mkdir -p "$root"
root=$(cd "$root" && pwd)
