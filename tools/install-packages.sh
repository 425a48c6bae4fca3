#!/usr/bin/env bash
# Installs those packages of packages.txt that are missing, and any that are named as arguments.
set -euo pipefail

missing=()
while read -r package; do
  if [[ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]]; then
    missing+=("$package")
  fi
done < <(grep -vE '^\s*(#|$)' "$(dirname "$0")/packages.txt" && for extra in "$@"; do echo "$extra"; done)
((${#missing[@]} > 0)) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || { echo "That takes root, and there is no sudo. Install them as root and try again." >&2; exit 1; }
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
