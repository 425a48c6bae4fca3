#!/usr/bin/env bash
# Prints every figure of docs/performance.md. Run it on an idle machine; once built, it takes about a quarter of an hour.
set -euo pipefail
cd "$(dirname "$0")/.."
benches=(window_bench offline_bench live_bench flood_bench)
tools/build.sh release "${benches[@]}"
for bench in "${benches[@]}"; do
  echo "== $bench"
  "build/release/bin/$bench"
done
