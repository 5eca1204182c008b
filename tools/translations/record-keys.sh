#!/usr/bin/env bash
# Runs the tests with every looked-up key recorded, and adds the keys that the game spells out to
# data/translations/keys-seen.txt, so that the translation check covers texts put together at run time.
set -euo pipefail
cd "$(dirname "$0")/../.."
record=$(mktemp)
trap 'rm -f "$record"' EXIT
FOIL_KEY_RECORD="$record" ctest --preset release --parallel "$(nproc)" -E TranslationCatalogues > /dev/null || true
python3 tools/translations/check.py . --record "$record" --save-record --list > /dev/null
