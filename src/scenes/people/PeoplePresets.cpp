#include "scenes/people/People.h"
#include "scenes/people/PeopleParts.h"

// The preset looks. Each comes from a row of choices, so that no two people in the shop look alike: skin, hair and
// its colour, what they wear in which colours, their build and height.
namespace foil::people
{

namespace
{

const std::uint32_t kSkins[] = {0xF6D2B8, 0xEDBB99, 0xD9A07A, 0xC68A5E, 0xA86E4A, 0x8A5536, 0x6B3F28, 0xF1C7A2};
const std::uint32_t kHairColours[] = {0x2A1E18, 0x5A3A24, 0x8C5A30, 0xD8B070, 0xB4442A, 0x1A1A1E, 0x9A9A9A, 0xE8E0D0};

// One look, by the indexes of its choices.
struct Row
{
    int skin, hair, hairColour, beard;
    int top, topColour, legwear, legColour, shoes, shoeColour, glasses;
    float height, width, heavy;
};

std::string Hex(std::uint32_t rgb)
{
    return fmt::format("{:06X}FF", rgb);
}

CC::CC_CharacterData Look(std::string name, const Row& row, bool isFemale, const std::vector<CC::scrObj_Hair>& hair,
                          const std::vector<CC::scrObj_Apparel>& apparel)
{
    const auto hairName = [&](int slot, int index) {
        const auto& styles = hair[slot].Hairstyles;
        return styles[index % Count(styles)].Name;
    };
    const auto itemName = [&](int slot, int index) {
        const auto& items = apparel[slot].Items;
        return items[index % Count(items)].Name;
    };
    const std::string hairColour = Hex(kHairColours[row.hairColour % std::size(kHairColours)]);
    const CC::CC_Property hairTint{
        .propertyName = "_Hair_Color", .stringValue = hairColour, .meshTag = std::string(kHairTag)};
    CC::CC_CharacterData look{
        .CharacterName = std::move(name),
        .CharacterPrefab = isFemale ? "FemaleBody" : "MaleBody",
        .Blendshapes = {{.propertyName = "Heavy", .floatValue = std::max(row.heavy, 0.0f)},
                        {.propertyName = "Slim", .floatValue = std::max(-row.heavy, 0.0f)},
                        {.propertyName = "Broad", .floatValue = isFemale ? 0.0f : 0.3f + 0.1f * (row.skin % 4)},
                        {.propertyName = "Hips", .floatValue = isFemale ? 0.4f + 0.15f * (row.top % 3) : 0.0f},
                        {.propertyName = "JawWide", .floatValue = 0.2f * (row.hair % 4)},
                        {.propertyName = "NoseBig", .floatValue = 0.25f * (row.skin % 3)},
                        {.propertyName = "HeadLong", .floatValue = 0.2f * (row.legwear % 3)},
                        {.propertyName = "Smile", .floatValue = 0.3f + 0.2f * (row.shoes % 3)}},
        .HairNames = {hairName(0, row.hair), hairName(1, row.beard)},
        .ApparelNames = {itemName(0, row.top), itemName(1, row.legwear), itemName(2, row.shoes),
                         itemName(3, row.glasses)},
        .ApparelMaterials = {row.topColour, row.legColour, row.shoeColour, row.glasses},
        .HairColor = {hairTint, hairTint},
        .FloatProperties = {{.propertyName = "Height", .floatValue = row.height},
                            {.propertyName = "Width", .floatValue = row.width}},
        .ColorProperties = {{.propertyName = "_Tint",
                             .stringValue = Hex(kSkins[row.skin % std::size(kSkins)]),
                             .meshTag = std::string(kBodyTag)}},
    };
    // Variants beyond an item's own are its first.
    for (size_t slot = 0; slot < look.ApparelNames.size(); ++slot)
    {
        const auto& items = apparel[slot].Items;
        const auto item = std::ranges::find(items, look.ApparelNames[slot], &CC::Apparel::Name);
        const int variants = std::max(1, Count(item->Materials));
        look.ApparelMaterials[slot] %= variants;
    }
    return look;
}

// The n-th customer: strides through each list by a step that shares no factor with its length, so that
// neighbours differ in everything.
Row CustomerRow(int n, bool isFemale)
{
    // Hairstyles, tops and hair colours repeat over different counts, so two people who share one differ in the others.
    const int styles = isFemale ? 7 : 8;
    const int tops = isFemale ? 6 : 5; // those that are not the shop's polo
    const int hairColours = isFemale ? 5 : 7;
    return {.skin = n * 3 % 8,
            .hair = n % styles,
            .hairColour = (n + (isFemale ? 3 : 0)) % hairColours,
            .beard = isFemale ? 0 : (n * 3 + 1) % 4,
            .top = n % tops,
            .topColour = (n * 3 + 1) % 8,
            .legwear = isFemale ? (n * 3) % 4 : (n % 5 == 4 ? 2 : n % 2),
            .legColour = (n * 5 + 2) % 8,
            .shoes = isFemale ? n * 3 % 4 : n % 3,
            .shoeColour = n * 5 % 6,
            .glasses = n % 5 == 2   ? 1
                       : n % 7 == 3 ? 2
                                    : 0,
            .height = (isFemale ? 0.97f : 0.98f) + 0.02f * static_cast<float>((n * 7) % 5 - 2),
            .width = 0.97f + 0.03f * static_cast<float>(n % 4),
            .heavy = 0.25f * static_cast<float>((n * 5) % 6 - 2)};
}

// Workers wear the shop's polo and long trousers; hair, skin and build tell them apart.
Row WorkerRow(int index)
{
    return {.skin = (index * 5 + 2) % 8,
            .hair = (index * 3 + 1) % 7,
            .hairColour = (index * 3 + 1) % 8,
            .beard = index % 3 == 0 ? 3 : index % 4,
            .top = 5,
            .topColour = index == 8 ? 1 : 0,
            .legwear = index % 2,
            .legColour = index % 2 == 0 ? 1 : 2,
            .shoes = index % 3 == 1 ? 1 : 0,
            .shoeColour = index % 2 == 0 ? 1 : 2,
            .glasses = index % 4 == 3 ? 1 : 0,
            .height = 0.97f + 0.015f * static_cast<float>(index % 5),
            .width = 1.0f,
            .heavy = 0.2f * static_cast<float>(index % 3 - 1)};
}

} // namespace

bool IsFemaleWorker(int index)
{
    return index % 2 == 1;
}

CC::scrObj_Presets Presets(bool isFemale, const std::vector<CC::scrObj_Hair>& hair,
                           const std::vector<CC::scrObj_Apparel>& apparel)
{
    CC::scrObj_Presets presets;
    const int customers = isFemale ? kFemaleCustomerLooks : kMaleCustomerLooks;
    const std::string kind = isFemale ? "Female" : "Male";
    for (int n = 0; n < customers; ++n)
        presets.Presets.push_back(Look(kind + std::to_string(n), CustomerRow(n, isFemale), isFemale, hair, apparel));
    for (int index = 0; index < kWorkerLooks; ++index)
        if (IsFemaleWorker(index) == isFemale)
        {
            Row row = WorkerRow(index);
            if (isFemale)
                row.top = 6; // the polo comes after the vest top in a woman's table
            presets.Presets.push_back(Look("Worker" + std::to_string(index), row, isFemale, hair, apparel));
        }
    return presets;
}

} // namespace foil::people
