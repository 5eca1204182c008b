#!/usr/bin/env bash
# Installs what is missing, builds everything, checks the layout and runs the tests. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
install_missing_packages
build
scripts/format.sh --check
ctest --preset release --parallel "$(nproc)" "$@"
