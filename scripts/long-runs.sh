#!/usr/bin/env bash
# The long checks, under the address and undefined-behaviour sanitizers: ten minutes of damaged files for each reader,
# a thousand saves with values out of range, thirty days of the shop run by the player bot, and twenty seeds of half an
# hour of random input on every device with saves, quits and continues between. Each bot prints a line a day or a seed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_missing_packages
[ -f build-sanitize/build.ninja ] || cmake --preset sanitize
cmake --build build-sanitize
export LSAN_OPTIONS=suppressions=$PWD/cmake/leaks.supp # system libraries' caches
build-sanitize/foilhouse-fuzz --seconds 600 --data-dir "$(mktemp -d)"
FOILHOUSE_SAVES=1000 build-sanitize/foilhouse-tests --gtest_filter='OutOfRangeSavesTest.*:SaveCrashTest.*'
FOILHOUSE_DAYS=30 build-sanitize/foilhouse-tests --gtest_filter='PlayerBotTest.*'
FOILHOUSE_SEEDS=20 FOILHOUSE_CHAOS_SECONDS=1800 build-sanitize/foilhouse-tests --gtest_filter='ChaosBotTest.*'
