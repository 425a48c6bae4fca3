#!/usr/bin/env bash
# tools/build.sh PRESET [TARGET...]: installs what is missing and builds. Under CI, warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:?usage: tools/build.sh PRESET [TARGET...]}
shift

tools/install-packages.sh
if [[ -n "${CI:-}" ]]; then
  cmake --preset "$preset" -DSKARNEL_WERROR=ON >/dev/null
elif [[ ! -f "build/$preset/build.ninja" ]]; then
  cmake --preset "$preset" >/dev/null
fi

# The largest files take about a gigabyte each to compile.
jobs=$(awk -v cores="$(nproc)" '/^MemTotal/ { n = int($2 / 1100000); print (n < 1 ? 1 : n < cores ? n : cores) }' /proc/meminfo)
ninja -C "build/$preset" -j "$jobs" "$@"
