# Lists the baked assets, so that the game can tell at its start whether one has gone missing.
file(GLOB_RECURSE names RELATIVE ${ASSET_DIR} ${ASSET_DIR}/*)
list(REMOVE_ITEM names manifest.txt)
list(JOIN names "\n" lines)
file(WRITE ${ASSET_DIR}/manifest.txt "${lines}")
