/*
 * Holds the settings of one expansion: how its packs are drawn, which parts of the card face are
 * shown, and how far those parts are shifted or scaled. It is plain data, listed as a record at
 * the end.
 */
#pragma once

#include "cards/data/CardEnums.h"
#include "engine/core/Math.h"
#include "engine/storage/Record.h"

namespace foil
{

// How one expansion's packs are drawn and its cards laid out.
struct CardUISetting
{
    ECardExpansionType expansionType = ECardExpansionType::Brinzolt;
    bool openPackCanUseRarity = false; // draw from the creatures of the rolled rarity, not from all
    bool openPackCanHaveDuplicate = false;

    // What the face shows.
    bool showName = false;
    // Full-art cards have flags of their own for the name and the first stat only.
    bool showNameFullArt = false;
    bool showNumber = false;
    bool showRarity = false;
    bool showEdition = false;
    bool showStat1 = false;
    bool showStat2 = false;
    bool showStat3 = false;
    bool showStat4 = false;
    bool fullArtShowStat1 = false;

    // Where it shows it.
    Vec3 namePosOffset{0};
    Vec3 numberPosOffset{0};
    Vec3 editionPosOffset{0};
    Vec3 famePosOffset{0};
    // Scale offsets start at zero like the positions, not at one.
    Vec3 fameScaleOffset{0};
    Vec3 monsterImagePosOffset{0};
    Vec3 monsterImageScaleOffset{0};
    Vec3 artworkImagePosOffset{0};
    Vec3 stat1PosOffset{0};
    Vec3 stat1ScaleOffset{0};
    // Full-art twins of the fields above. Number, edition and first stat have none, and the
    // background mask exists only here.
    Vec3 fullArtMonsterImagePosOffset{0};
    Vec3 fullArtMonsterImageScaleOffset{0};
    Vec3 fullArtArtworkImagePosOffset{0};
    Vec3 fullArtNamePosOffset{0};
    Vec3 fullArtFamePosOffset{0};
    Vec3 fullArtFameScaleOffset{0};
    Vec3 fullArtBGMaskScaleOffset{0};

    // Names each field a second time, in the order of declaration. A new field has to be added
    // here as well to be part of the record.
    FOIL_RECORD(CardUISetting, expansionType, openPackCanUseRarity, openPackCanHaveDuplicate, showName, showNameFullArt,
                showNumber, showRarity, showEdition, showStat1, showStat2, showStat3, showStat4, fullArtShowStat1,
                namePosOffset, numberPosOffset, editionPosOffset, famePosOffset, fameScaleOffset, monsterImagePosOffset,
                monsterImageScaleOffset, artworkImagePosOffset, stat1PosOffset, stat1ScaleOffset,
                fullArtMonsterImagePosOffset, fullArtMonsterImageScaleOffset, fullArtArtworkImagePosOffset,
                fullArtNamePosOffset, fullArtFamePosOffset, fullArtFameScaleOffset, fullArtBGMaskScaleOffset);
};

} // namespace foil
