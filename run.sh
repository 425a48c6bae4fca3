#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: ./run.sh --help
set -euo pipefail
here=$(dirname "$0")
"$here/tools/build.sh" release skarnel skarnel-server skarnel-drive
exec "$here/build/release/bin/skarnel" "$@"
