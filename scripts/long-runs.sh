#!/usr/bin/env bash
# The long checks, under the address and undefined-behaviour sanitizers: ten minutes of damaged files for each reader,
# a thousand saves with values out of range, thirty days of the shop run by the player bot, twenty seeds of half an
# hour of random input on every device with saves, quits and continues between, and five seeds of half an hour of the
# late shop continued again and again while customers wait to pay. Each bot prints a line a day or a seed, and fails
# on what its watch of the shop finds: a counter that cannot be finished, someone standing still for two hours of the
# shop's clock, or stock that no player can see.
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
FOILHOUSE_SEEDS=5 FOILHOUSE_CROWD_SECONDS=1800 build-sanitize/foilhouse-tests --gtest_filter='CrowdedShopTest.*'
