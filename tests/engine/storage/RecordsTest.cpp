/*
 * Checks that records survive a trip through JSON and through the binary format, and that bad
 * input ends in a FormatError. SampleTower and kSampleJson are the same record in two forms, so
 * most round trips end in a comparison with that text. The binary cases build their input by hand:
 * Bytes and Text make the raw pieces, Holder and ListOf put them together as objects, and Stream
 * wraps the result. Tables are read by a stricter path, which reports an AssetError with the place
 * of the fault.
 */
#include "engine/core/Folders.h"
#include "engine/core/Random.h"
#include "engine/storage/Json.h"
#include "engine/storage/Nrbf.h"
#include "support/NrbfWalker.h"

#include <gmock/gmock.h>

#include <bit>

namespace foil
{
namespace
{

using testing::HasSubstr;
using testing::ThrowsMessage;

// Low is 0 and High 1 by counting on from None, and Last is 41 because it follows Shrill. The gaps
// make sure that names are not looked up by position.
FOIL_ENUM(ETone, None = -1, Low, // a remark, with a comma
          High, Shrill = 40, Last);

struct Bell
{
    ETone tone = ETone::Low;
    float volume = 1;

    FOIL_RECORD(Bell, tone, volume);
};

// Holds members of many kinds. Their defaults differ from the values in SampleTower, so a member
// that was skipped in reading shows up in the comparison.
struct Tower
{
    std::string name = "old";
    int height = 7;
    bool isOpen = false;
    DateTime built;
    Vec2 place{0};
    // Starts filled, so that reading a null has to clear it and not merely leave it alone.
    std::optional<Bell> spare = Bell();
    std::vector<std::optional<Bell>> bells;
    std::vector<bool> lit;
    std::vector<std::string> signs;
    std::vector<std::vector<float>> tunes;

    FOIL_RECORD(Tower, name, height, isOpen, built, place, spare, bells, lit, signs, tunes);
};

struct Numbers
{
    std::vector<float> values;

    FOIL_RECORD(Numbers, values);
};

Tower SampleTower()
{
    return {.name = "Tür \"1\"",
            .height = -3,
            .isOpen = true,
            .built = *DateTime::Parse("2000-01-01T00:00:01.5Z"),
            .place = {0.1f, 2},
            .spare = std::nullopt,
            .bells = {Bell{ETone::Shrill, 0.5f}, std::nullopt, Bell{ETone::None, 2}},
            .lit = {true, false},
            .signs = {"a"},
            .tunes = {{1.5f}, {}}};
}

// The exact compact form: members in the order of FOIL_RECORD, enums as numbers, an empty optional
// as null and times with seven decimals.
constexpr std::string_view kSampleJson =
    R"({"name":"Tür \"1\"","height":-3,"isOpen":true,"built":"2000-01-01T00:00:01.5000000Z","place":{"x":0.1,"y":2},)"
    R"("spare":null,"bells":[{"tone":40,"volume":0.5},null,{"tone":-1,"volume":2}],"lit":[true,false],"signs":["a"],)"
    R"("tunes":[[1.5],[]]})";

// Appends the memory of each argument from left to right, so the type of a literal decides its
// width: '\4' adds one byte, 1 adds four and 2.0 adds eight. Escapes such as '\13' are octal, here
// 11.
template <class... Fields>
std::string Bytes(Fields... fields)
{
    std::string bytes;
    (bytes.append(reinterpret_cast<const char*>(&fields), sizeof fields), ...);
    return bytes;
}

// The length goes into a single byte. The format spends seven bits of each length byte on the
// number, so this holds for texts of up to 127 bytes.
std::string Text(const std::string& text)
{
    return static_cast<char>(text.size()) + text;
}

// A binary file round the given records, whose root has the id 1.
std::string Stream(const std::string& records)
{
    return Bytes('\0', 1, -1, 1, 0) + records + '\13';
}

// The head of a class whose one member may hold any object.
std::string Holder(int id, const std::string& name, const std::string& member)
{
    return Bytes('\4', id) + Text(name) + Bytes(1) + Text(member) + '\2';
}

// Gives a list whose "_items" merely refers to arrayId; the caller has to add that array itself.
// The size is written as given, so it can differ from the length of the array.
std::string ListOf(int id, int arrayId, int size)
{
    return Bytes('\4', id) + Text("List") + Bytes(2) + Text("_items") + Text("_size") +
           Bytes('\2', '\0', '\10', '\11', arrayId, size);
}

TEST(Enums, KnowTheirNames)
{
    // The value 2 has no name and is printed as its number.
    EXPECT_EQ(fmt::format("{} {} {} {}", ETone::None, ETone::High, ETone::Last, ETone(2)), "None High Last 2");
    EXPECT_EQ(ParseEnum<ETone>("Shrill"), ETone::Shrill);
    // Names are matched with regard to case.
    EXPECT_EQ(ParseEnum<ETone>("shrill"), std::nullopt);
}

TEST(Records, JsonKeepsMemberOrderAndReadsBack)
{
    EXPECT_EQ(Json::Write(SampleTower()), kSampleJson);
    EXPECT_EQ(Json::Write(Json::Read<Tower>(kSampleJson)), kSampleJson);
    EXPECT_EQ(Json::Write(Numbers{{1, 2}}, Json::Layout::Pretty),
              "{\n    \"values\": [\n        1,\n        2\n    ]\n}");
}

TEST(Records, BinaryFollowsThePublishedFormatAndReadsBack)
{
    // The walker from the test support spells out the bytes without going through Nrbf::Read, so a
    // mistake shared by writer and reader would still show. The time counts steps of 100
    // nanoseconds, which is why its 1.5 seconds appear as 15000000 at the end.
    EXPECT_EQ(WalkNrbf(Nrbf::Write(SampleTower())),
              "Tower{name='Tür \"1\"',height=-3,isOpen=true,built=630822816015000000utc,place=Vec2{x=0.1f,y=2f},"
              "spare=null,bells=List{_items=[Bell{tone=ETone{value__=40},volume=0.5f},null,"
              "Bell{tone=ETone{value__=-1},volume=2f}],_size=3,_version=0},"
              "lit=List{_items=[true,false],_size=2,_version=0},signs=List{_items=['a'],_size=1,_version=0},"
              "tunes=List{_items=[List{_items=[1.5f],_size=1,_version=0},List{_items=[],_size=0,_version=0}],"
              "_size=2,_version=0}}");
    EXPECT_EQ(Json::Write(Nrbf::Read<Tower>(Nrbf::Write(SampleTower()))), kSampleJson);

    // Seven bits a byte reach 127 with one byte and 16,383 with two, so 20,000 needs a third.
    const Tower wordy{.name = std::string(20'000, 'x')}; // its length takes three bytes
    EXPECT_THAT(WalkNrbf(Nrbf::Write(wordy)), HasSubstr("'" + wordy.name + "'"));
    EXPECT_EQ(Nrbf::Read<Tower>(Nrbf::Write(wordy)).name, wordy.name);
}

// Writers set aside room for a whole save; a small document that is kept must not keep that room.
TEST(Records, AWrittenDocumentHoldsLittleMoreThanItself)
{
    constexpr size_t kSlack = 4096;
    const std::string json = Json::Write(SampleTower());
    EXPECT_LT(json.capacity(), json.size() + kSlack);
    const std::string binary = Nrbf::Write(SampleTower());
    EXPECT_LT(binary.capacity(), binary.size() + kSlack);
}

TEST(Records, FloatsSurviveJsonBitForBit)
{
    // 7.038531e-26 is one that comes out wrong when read by way of a double.
    Numbers numbers{{-0.0f, kInfinity, -kInfinity, std::nanf(""), 7.038531e-26f, 1e-45f, 3.4028235e38f, 1.2345679e11f}};
    RandomSource random;
    // Draws bit patterns rather than values, which spreads the numbers over all magnitudes.
    // Positive patterns stop short of infinity at 2,139,095,040. The negative ones from -8,388,607
    // to -1 are NaNs, hence the check.
    while (numbers.values.size() < 20'000)
        if (const auto value = std::bit_cast<float>(random.Int(-2'139'095'040, 2'139'095'040)); !std::isnan(value))
            numbers.values.push_back(value);
    // Compares bytes, because as floats a NaN differs from itself and -0 equals 0, which would
    // hide a lost sign.
    EXPECT_TRUE(Nrbf::Write(Json::Read<Numbers>(Json::Write(numbers))) == Nrbf::Write(numbers));
}

TEST(Records, BrokenTextDoesNotSpoilTheJsonFile)
{
    // \xC3 opens a character of two bytes whose second is missing, so it is replaced by the mark
    // for unreadable text.
    EXPECT_EQ(Json::Read<Tower>(Json::Write(Tower{.name = "a\xC3"})).name, "a\uFFFD");
}

TEST(Records, MissingMembersKeepTheirValuesAndUnknownOnesAreSkipped)
{
    // The second argument supplies what the text leaves out. A null leaves the list as it was, the
    // number 12 becomes a text, and "place" is merged: x keeps 0.1 while y becomes 5.
    const Tower tower =
        Json::Read(R"({"new":[{"height":1},true],"name":12,"signs":null,"place":{"y":5}})", SampleTower());
    EXPECT_EQ(tower.height, -3);
    EXPECT_EQ(tower.name, "12");
    EXPECT_EQ(tower.signs.size(), 1u);
    EXPECT_EQ(tower.place, Vec2(0.1f, 5));

    // The object has nothing but a member that Bell does not know, holding a double. The reader
    // must step over it by its right width and keep the volume of 3.
    const Bell bell = Nrbf::Read(Stream(Holder(1, "Bell", "clapper") + Bytes('\10', '\6', 2.0)), Bell{ETone::High, 3});
    EXPECT_EQ(bell.volume, 3);

    // A list whose array comes first and has spare room, as other writers make them.
    const std::string spacious =
        Bytes('\17', 3, 3, '\13', 1.0f, 2.0f, 0.0f) + Holder(1, "Numbers", "values") + ListOf(2, 3, 2);
    // The array has three numbers but the list says 2, so the last one, 0, is spare room and must
    // not be read as a value.
    EXPECT_THAT(Nrbf::Read<Numbers>(Stream(spacious)).values, testing::ElementsAre(1, 2));
}

TEST(Records, WrongOrHostileJsonIsRefused)
{
    // Two characters an entry make about six million bytes of text, but every entry would become a
    // std::string of its own and take many times that in memory.
    std::string swollen = R"({"signs":[)";
    for (int i = 0; i < 3'000'000; ++i)
        swollen += "0,";
    // 4294967296 is 2 to the power of 32 and would wrap round to 0 in an int. The thousand
    // brackets sit in an unknown member, so the limit on depth must hold while skipping too.
    const std::string cases[] = {"",
                                 "null",
                                 "[]",
                                 "{} {}",
                                 R"({"height":"tall"})",
                                 R"({"height":4294967296})",
                                 R"({"height":1.5})",
                                 R"({"lit":[1]})",
                                 R"({"built":"2000-02-31T00:00:00Z"})",
                                 R"({"place":[1,2,3]})",
                                 R"({"x":)" + std::string(1000, '[') + std::string(1000, ']') + "}",
                                 swollen + "0]}"};
    for (const std::string& text : cases)
        EXPECT_THROW(Json::Read<Tower>(text), FormatError) << text.substr(0, 40);
}

TEST(Records, HostileBinaryIsRefused)
{
    const std::string root = Holder(1, "Tower", "tunes");
    // Every step adds an object that reuses the class of object 1 and stands as the value of the
    // member before it, so the nesting grows to nearly 100,000 levels.
    std::string deep = root;
    for (int id = 2; id < 100'000; ++id)
        deep += Bytes('\1', id, 1);
    // Ten thousand references to one list of ten thousand numbers.
    std::string shared = root + ListOf(2, 3, 10'000) + ListOf(4, 5, 10'000) + Bytes('\17', 5, 10'000, '\13') +
                         std::string(40'000, '\0') + Bytes('\20', 3, 10'000);
    // A reference takes five bytes, so the file stays below 100,000 bytes. Read into separate
    // vectors it would become 10,000 times 10,000 floats, or 400 million bytes.
    for (int i = 0; i < 10'000; ++i)
        shared += Bytes('\11', 4);

    // Each row pairs the records with a part of the expected message, so a case cannot pass by
    // being refused for another reason. The rows with two billion entries take a few bytes: the
    // size has to be judged before room is made for it.
    const std::pair<std::string, const char*> cases[] = {
        {deep, "too deeply"},
        {shared, "too large"},
        {Bytes('\20', 1, 2'000'000'000, '\16', 2'000'000'000), "too large"},
        {Bytes('\17', 1, 2'000'000'000, '\13'), "cut short"},
        {Bytes('\17', 1, -1, '\13'), "negative"},
        {root + Bytes('\11', 9), "nowhere"},
        {root + Bytes('\11', 1), "expected an object"},
        {root + ListOf(2, 3, 5) + Bytes('\20', 3, 0), "longer than its array"},
        {root + Bytes('\6', 1) + Text("twin"), "share an id"},
        {Holder(1, "Bell", "tunes") + '\12', "class Tower"},
    };
    for (const auto& [records, fault] : cases)
    {
        const std::string bytes = Stream(records);
        EXPECT_THAT([&] { Nrbf::Read<Tower>(bytes); }, ThrowsMessage<FormatError>(HasSubstr(fault)));
    }
}

TEST(Records, DamageGivesARecordOrAFormatErrorAndNothingElse)
{
    // First cuts the input at every length short of the whole, which must be refused. Then it
    // overwrites a few random bytes in each round, which may still leave a readable record.
    const auto survive = [](const std::string& whole, auto read) {
        for (size_t length = 0; length < whole.size(); ++length)
            EXPECT_THROW(read(whole.substr(0, length)), FormatError) << length;

        RandomSource random;
        for (int round = 0; round < 10'000; ++round)
        {
            std::string damaged = whole;
            // Random.Int leaves out its upper bound, so one to three bytes are hit and the index
            // stays inside the text. Odd rounds draw any byte; even rounds draw values below 18,
            // the range of the record codes used above, which reach deeper into the binary reader
            // than plain noise.
            for (int blow = random.Int(1, 4); blow > 0; --blow)
                damaged[random.Int(0, Count(whole))] = static_cast<char>(random.Int(0, round % 2 ? 256 : 18));
            try
            {
                // Writing the result again makes sure that whatever was accepted is a usable
                // record. An exception of another type is not caught here and fails the test.
                Json::Write(read(damaged));
            }
            catch (const FormatError&)
            {
            }
        }
    };
    survive(Nrbf::Write(SampleTower()), [](const std::string& bytes) { return Nrbf::Read<Tower>(bytes); });
    survive(Json::Write(SampleTower()), [](const std::string& text) { return Json::Read<Tower>(text); });
}

TEST(Records, TablesAreStrictAndSayWhereTheyAreWrong)
{
    // A table may give a Vec2 as a list of two numbers, and it names its enum values where saved
    // JSON has their numbers.
    const Tower tower = Json::ReadTable<Tower>(R"({"place":[1,2],"bells":[{"tone":"High"}]})", "t.json");
    EXPECT_EQ(tower.place, Vec2(1, 2));
    EXPECT_EQ(tower.bells.at(0)->tone, ETone::High);

    // Messages give the path to the fault, counting list entries from 0: "bells[1].tone" is the
    // tone of the second bell. Text that is not JSON at all has no such path, so the line is given
    // instead.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bells":[{},{"tone":"Loud"}]})", R"(t.json: bells[1].tone: expected a value of ETone, not "Loud")"},
        {R"({"bells":[{"tone":1}]})", "t.json: bells[0].tone: expected a value of ETone"},
        {R"({"bells":[{"tone":"Low","volum":1}]})", R"(t.json: bells[0]: Bell has no field "volum")"},
        {R"({"height":1,"height":2})", "t.json: height: given twice"},
        {R"({"name":3})", "t.json: name: expected a text"},
        {R"({"place":[1]})", "t.json: place: expected 2 numbers"},
        {"{\n\"height\":,}", "line 2"},
    };
    for (const auto& [text, message] : cases)
    {
        const std::string_view table = text;
        EXPECT_THAT([&] { Json::ReadTable<Tower>(table, "t.json"); }, ThrowsMessage<AssetError>(HasSubstr(message)));
    }
}

} // namespace
} // namespace foil
