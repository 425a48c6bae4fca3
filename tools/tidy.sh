#!/usr/bin/env bash
# tools/tidy.sh [FOLDER...]: runs clang-tidy on the sources directly in those folders, or on all of src/.
set -euo pipefail
cd "$(dirname "$0")/.."

# Debian 12's default clang-tidy is too old for the standard library's ranges.
tools/install-packages.sh clang-tidy-19

tidy() {
  clang-tidy-19 --quiet --config-file=.clang-tidy "$@" -std=c++20 -I"$PWD/src" -DSPDLOG_COMPILED_LIB -DSPDLOG_FMT_EXTERNAL \
    2>/dev/null
}

# Nearly all the time goes into the libraries' headers, so a folder is checked as one file. Where two of its sources
# use the same private name, it is checked in halves.
check() {
  local includes=() source report
  for source in "${@:2}"; do includes+=(-include "$PWD/$source"); done
  report=$(tidy "$1" -- "${includes[@]}") && return
  if (($# > 1)) && [[ $report == *clang-diagnostic-error* ]]; then
    local half=$(($# / 2)) status=0
    check "${@:1:half}" || status=1
    check "${@:half+1}" || status=1
    return $status
  fi
  echo "$report"
  return 1
}
export -f tidy check

if (($# > 0)); then printf '%s\n' "$@"; else find src -name '*.cpp' -printf '%h\n' | sort -u; fi |
  xargs -P "${JOBS:-$(nproc)}" -I {} bash -c 'check "$0"/*.cpp' {}
