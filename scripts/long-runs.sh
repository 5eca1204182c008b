#!/usr/bin/env bash
# The long checks, under the address and undefined-behaviour sanitizers: ten minutes of damaged files for each reader,
# and a thousand saves with values out of range. Takes about an hour and a half on 8 cores.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_missing_packages
[ -f build-sanitize/build.ninja ] || cmake --preset sanitize
cmake --build build-sanitize
export LSAN_OPTIONS=suppressions=$PWD/cmake/leaks.supp # system libraries' caches
build-sanitize/foilhouse-fuzz --seconds 600 --data-dir "$(mktemp -d)"
FOILHOUSE_SAVES=1000 build-sanitize/foilhouse-tests --gtest_filter='OutOfRangeSavesTest.*:SaveCrashTest.*'
