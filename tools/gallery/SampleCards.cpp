/*
 * Composes whole cards as SVG from the card table and a fixed list of samples. For each sample,
 * FindCreature looks up the row, Pictures stacks the art from back to front, and Labels puts the
 * text, marks and stats on top. SampleCardSheet then scales the result from card units into a
 * cell.
 */
#include "gallery/Sheet.h"

#include "engine/core/Folders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace foil
{

namespace
{

using Json = nlohmann::json;

constexpr Vec2 kCard{500, 700};
constexpr float kScale = 0.6f;
constexpr const char* kDarkText = "#2B2140";
constexpr size_t kLettersPerLine = 32;

struct Sample
{
    std::string creature;
    std::string front;
    std::string border; // none on a ghost
    std::string edition;
};

const Sample kSamples[] = {
    {"PiggyA", "Fire", "Base"},
    {"TreeC", "Earth", "FirstEdition", "1st Edition"},
    {"SharkFishB", "Water", "Silver", "Silver Edition"},
    {"FoxD", "Wind", "Gold", "Gold Edition"},
    {"DragonFire", "Fire", "EX", "EX"},
    {"DragonThunder", "Wind", "FullArt"},
    {"BatB", "Destiny", "Base"},
    {"SeahorseD", "Destiny", "FullArt"},
    {"FireWolfD", "GhostWhite"},
    {"HalloweenD", "GhostBlack"},
    {"Ronin", "Mecha", "Base"},
    {"Drill", "Mecha", "Silver", "Silver Edition"},
    {"GarudaBoss", "Mecha", "FullArt"},
    {"Knight", "FantasyRPG", "FirstEdition", "1st Edition"},
    {"Witch", "FantasyRPG", "FullArt"},
    {"EX0Detective", "WorkCats", "Base"},
    {"EX0Astronaut", "WorkCats", "EX", "EX"},
    {"GolemD", "Champion", "FullArt"},
};

// Searches the lists in turn for the first match. The result refers into table, which must outlive
// it.
const Json& FindCreature(const Json& table, const std::string& type)
{
    for (const char* list : {"m_DataList", "m_MechaDataList", "m_FantasyRPGDataList", "m_WorkCatsDataList"})
        for (const Json& row : table.at(list))
            if (row.at("MonsterType") == type)
                return row;
    throw std::runtime_error("the card table has no creature " + type);
}

// Positions are card units: from the middle of the card, y up.
std::string Picture(const std::string& name, Vec2 centre = {}, Vec2 size = kCard)
{
    // SVG counts y downwards, so y is negated before the corner is taken: centre (-184, 288) with
    // size 46 gives the corner (-207, -311).
    return PictureElement(name, Vec2(centre.x, -centre.y) - size / 2.f, size);
}

std::string Label(const std::string& text, Vec2 at, float size, int weight = 500, const char* anchor = "middle")
{
    // The baseline is moved down by 0.36 of the font size so that the letters centre on at.y: size
    // 30 at y 288 gives -277.2.
    return fmt::format(R"(<text x="{}" y="{}" font-size="{}" font-weight="{}" text-anchor="{}">{}</text>)", at.x,
                       size * 0.36f - at.y, size, weight, anchor, EscapeXml(text));
}

std::string Description(const Json& row)
{
    std::string text = row.at("Description");
    // The amount goes in before the length is tested, so the line is broken by what is printed.
    if (const size_t at = text.find("XXX"); at != std::string::npos)
        text.replace(at, 3, row.at("EffectAmount").at("x").dump());
    if (text.size() <= kLettersPerLine)
        return Label(text, {0, -196}, 23);
    // Breaks at the last space that leaves at most 32 letters on the first line: with spaces at 28
    // and 35, a 40-letter text gives lines of 28 and 11.
    const size_t gap = text.rfind(' ', kLettersPerLine);
    return Label(text.substr(0, gap), {0, -182}, 23) + Label(text.substr(gap + 1), {0, -210}, 23);
}

std::string Labels(const Json& table, const Json& row, const Sample& sample)
{
    std::string svg = Label(row.at("Name"), {0, 288}, 30, 800) + Label("1", {184, 288}, 24, 800);
    Vec2 stat(-143, -270);
    for (const char* name : {"Strength", "Vitality", "Spirit", "Magic"})
    {
        svg += Label(row.at("BaseStats").at(name).dump(), stat, 25, 800);
        stat.x += 106;
    }
    const std::string previous = row.at("PreviousEvolution");
    const std::string rarity = row.at("Rarity");
    return svg + Description(row) + Label(sample.edition, {0, -106}, 18, 800) +
           Picture(previous == "None" ? "cards/marks/Basic" : FindCreature(table, previous).at("Icon"), {-184, 288},
                   {46, 46}) +
           Picture("cards/rarity/" + rarity, {-190, -134}, {30, 30}) + Label(rarity, {-170, -134}, 17, 600, "start") +
           Label("001", {196, -134}, 17, 600, "end") +
           Label("Illus. " + row.at("ArtistName").get<std::string>(), {0, -308}, 14);
}

std::string Pictures(const Json& row, const Sample& sample)
{
    if (sample.border.empty())
        return Picture("cards/fronts/" + sample.front) + Picture(row.at("GhostIcon"), {0, 64}, {500, 500});
    // SVG paints in order, so the border goes last to lie over the art.
    const std::string border = Picture("cards/borders/" + sample.border);
    if (sample.border == "FullArt")
        return Picture("cards/fullart/" + sample.front) + Picture(row.at("Icon"), {0, 64}, {500, 500}) + border;
    // The inner svg is a window that clips its content and has its own origin at its top left. The
    // icon is 420 high in a window of 356 and starts at -32, so 32 units are cut off at top and
    // bottom.
    return Picture("cards/fronts/" + sample.front) + R"(<svg x="-210" y="-250" width="420" height="356">)" +
           PictureElement(row.at("Icon"), {0, -32}, {420, 420}) + "</svg>" + border;
}

} // namespace

Sheet SampleCardSheet()
{
    const Json table = Json::parse(ReadAsset("tables/cards.json"));
    Sheet sheet{"cards", Int2(kCard * kScale)};
    for (const Sample& sample : kSamples)
    {
        const Json& row = FindCreature(table, sample.creature);
        const bool isDark = sample.border == "FullArt" || sample.front == "GhostBlack";
        // The translate applies first: the card's middle at (0, 0) moves to (250, 350) and is
        // scaled to (150, 210), the middle of a 300x420 cell. The labels inherit the group's fill.
        sheet.cells.push_back(
            {sample.front + " " + sample.border,
             fmt::format(R"svg(<g transform="scale({}) translate({} {})" fill="{}">{}{}</g>)svg", kScale, kCard.x / 2,
                         kCard.y / 2, isDark ? "#fff" : kDarkText, Pictures(row, sample), Labels(table, row, sample))});
    }
    return sheet;
}

} // namespace foil
