/*
 * Turns one row of the creature table into what the screens show: translated texts and the name of
 * the art. The text getters translate at the moment of the call and store nothing, so a change of
 * language shows the next time a text is fetched. For art, a name authored in the row comes first,
 * and the streamed picture is the fallback.
 */
#include "cards/data/MonsterData.h"

#include "cards/art/LoadStreamTexture.h"
#include "engine/core/Text.h"
#include "engine/text/Localization.h"

namespace foil
{

namespace
{

constexpr int kTooLongForRoles = 28;

std::string RoleName(EMonsterRole role)
{
    switch (role)
    {
    case EMonsterRole::AllRounder:
        return Localization::Translate("All Rounder");
    case EMonsterRole::MagicalAttacker:
        return Localization::Translate("Magical Attacker");
    case EMonsterRole::PhysicalAttacker:
        return Localization::Translate("Physical Attacker");
    // The cases above need a key with a space in it; here the enumerator's own name is the key, so
    // renaming such a role also changes the text that is looked up.
    default:
        return Localization::Translate(EnumName(role));
    }
}

} // namespace

std::string MonsterData::GetName() const
{
    return Localization::Translate(Name);
}

std::string MonsterData::GetArtistName() const
{
    return "Illus. " + ArtistName;
}

std::string MonsterData::GetDescription() const
{
    if (Description.empty())
        return Localization::Translate("No effect");
    // Translated before the amounts go in, because the key itself contains the placeholders: with
    // a number already in it, the lookup would be for a different key.
    std::string text = Localization::Translate(Description);
    text = Replace(text, "XXX", fmt::to_string(EffectAmount.x));
    text = Replace(text, "YYY", fmt::to_string(EffectAmount.y));
    return Replace(text, "ZZZ", fmt::to_string(EffectAmount.z));
}

std::string MonsterData::GetRarityName() const
{
    return Localization::Translate(EnumName(Rarity));
}

std::string MonsterData::GetElementName() const
{
    return Localization::Translate(EnumName(ElementIndex));
}

std::string MonsterData::GetRoleName() const
{
    std::string joined;
    for (const EMonsterRole role : Roles)
        joined += (joined.empty() ? "" : ", ") + RoleName(role);
    // The length is that of the translated text. "Physical Attacker, Magical Attacker" has 17 + 2
    // + 16 = 35 characters, so the first role stands alone. Without roles the length is 0, and
    // front() is not reached on an empty list.
    return CountCharacters(joined) >= kTooLongForRoles ? RoleName(Roles.front()) : joined;
}

std::string MonsterData::GetIcon(ECardExpansionType expansion) const
{
    const std::string& authored = expansion == ECardExpansionType::Ghost ? GhostIcon : Icon;
    if (!authored.empty())
        return authored;
    const std::string streamed = GetStreamedIconName(expansion);
    // The name is given out only when GetImage yields a picture for it; until then the caller gets
    // an empty string.
    return LoadStreamTexture::GetImage(streamed) ? streamed : std::string();
}

std::string MonsterData::GetStreamedIconName(ECardExpansionType expansion) const
{
    return fmt::format("{}_{}", expansion == ECardExpansionType::None ? "Special" : EnumName(expansion), MonsterType);
}

} // namespace foil
