#!/usr/bin/env bash
# Fails on any include that goes against the order of the folders in src/.
set -euo pipefail
cd "$(dirname "$0")/../src"

shared="cards protocol engine platform foundation backend widgets screens"
status=0

# check FOLDER ALLOWED...
check() {
  local folder=$1
  shift
  local allowed
  allowed=$(IFS='|' && echo "$folder${*:+|$*}")
  if grep -rnE '^\s*#\s*include\s*"' "$folder" | grep -vE "include\s*\"($allowed)/[^.]"; then
    echo "src/$folder may include only: $folder $*" >&2
    status=1
  fi
}

before=()
for folder in $shared; do
  # The engine knows nothing of cards or of the wire.
  if [[ $folder == engine ]]; then check engine; else check "$folder" "${before[@]}"; fi
  before+=("$folder")
done
for game in skarnel tablegame warclash; do check "$game" "${before[@]}"; done
check server cards protocol
check app "${before[@]}" skarnel tablegame warclash server
exit $status
