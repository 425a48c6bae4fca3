#!/usr/bin/env bash
# Installs what is missing, builds everything under the sanitizers and runs the tests. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
tools/build.sh sanitize
exec ctest --preset sanitize -j "$(nproc)" --no-tests=error "$@"
