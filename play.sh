#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
(
    cd "$root"
    source scripts/setup.sh
    install_missing_packages
    build foilhouse
)
exec "$root/build/foilhouse" "$@"
