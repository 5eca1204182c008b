#include "bench/LateShop.h"

#include "bench/Sweep.h"
#include "customers/visit/CustomerManager.h"
#include "drive/GameStart.h"
#include "economy/report/EndOfDayReportScreen.h"
#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/render/MemoryUse.h"
#include "engine/render/Renderer.h"
#include "framework/flow/CGameManager.h"
#include "framework/flow/LoadingScreen.h"
#include "framework/save/CSaveLoad.h"
#include "framework/state/CPlayerData.h"
#include "mobile/adverts/AdConstants.h"
#include "shopfloor/daylight/LightManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/shelves/Shelf.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace foil::bench
{

namespace
{

constexpr int kMeasuredFrames = 600;
constexpr float kCrowdWalkIn = 20; // seconds for the crowd to spread through the shop
constexpr int kRepeats = 5;

// Copies of every stocked shelf, standing where it stands and stocked as it is, so that customers shop at them alike.
// The frame without drawing is what this measures; drawn, they would fight for the same pixels.
void AddCopiesOfStock(int copies)
{
    ShelfManager& registry = *ShelfManager::Instance();
    const RefList<Shelf> originals = registry.m_ShelfList;
    for (int copy = 0; copy < copies; ++copy)
        for (const Ref<Shelf>& original : originals)
        {
            Shelf& shelf = dynamic_cast<Shelf&>(registry.SpawnInteractableObject(original->m_ObjectType));
            shelf.GetObject().MatchPose(original->GetObject());
            shelf.Init();
            for (size_t i = 0; i < shelf.m_ItemCompartmentList.size(); ++i)
            {
                const ShelfCompartment& from = *original->m_ItemCompartmentList[i];
                shelf.m_ItemCompartmentList[i]->SpawnItem(from.GetItemType(), from.GetItemCount(), true);
            }
        }
}

int GoodsOnShelves()
{
    int count = 0;
    for (const Ref<Shelf>& shelf : ShelfManager::Instance()->m_ShelfList)
        for (const Ref<ShelfCompartment>& compartment : shelf->m_ItemCompartmentList)
            count += compartment->GetItemCount();
    return count;
}

void FailOnErrors(std::string_view what)
{
    if (Log::ErrorCount() > 0)
        throw std::runtime_error(fmt::format("{} logged an error: {}", what, Log::Errors().front()));
}

// Runs a trading day at a fast clock to its close, then goes on to the next morning from the day report, opening the
// shop again as the player would.
void PlayDay(Driver& driver)
{
    constexpr float kFastClock = 13; // game minutes a second: a day of thirteen hours in a minute
    constexpr float kLongestDay = 90;
    constexpr float kReportClosing = 2; // the morning's own reactions, and the save after them
    CGameData& game = CPlayerData::Data();
    game.m_IsShopOpen = true;
    game.m_IsShopOnceOpen = true;
    LightManager::Instance()->m_TimerLerpSpeed = kFastClock;
    driver.WaitUntil([] { return LightManager::GetHasDayEnded(); }, kLongestDay, "the close of the day");
    const int today = game.m_CurrentDay;
    driver.Tap(Key::Return);
    if (Driver::IsShown("End Day")) // customers still wait at a counter
        driver.Press("End Day");
    driver.WaitForText("Next Day", kLongestDay);
    driver.Tap(Key::Return);
    driver.WaitUntil([] { return !EndOfDayReportScreen::Existing()->IsLoadingNextDay(); }, kLongestDay, "the morning");
    driver.Wait(kReportClosing);
    if (game.m_CurrentDay != today + 1)
        throw std::runtime_error("the day report did not lead to the next day");
}

void StartLateShop(Driver& driver)
{
    StartWithoutAdverts(driver, "late");
}

void GoToTitleAndBack(Driver& driver)
{
    CGameManager::Instance()->LoadMainLevelAsync(CGameManager::kTitleScene, CGameManager::kNewGame);
    WaitForLoadingScreen(driver);
    driver.Press("Continue");
    WaitForLoadingScreen(driver);
}

} // namespace

void FillWithCustomers(Driver& driver)
{
    constexpr int kMostTries = 600;
    CustomerManager& customers = *CustomerManager::Instance();
    for (int tries = 0;
         tries < kMostTries && customers.GetTotalCurrentCustomerCount() < customers.GetCustomerCountMax(); ++tries)
    {
        customers.CustomerEnterShop();
        driver.Step();
    }
    driver.Wait(kCrowdWalkIn);
}

void StartWithoutAdverts(Driver& driver, std::string_view startPoint)
{
    AdConstants::disableAds();
    AdConstants::userHasRatedApp();
    StartGame(driver, startPoint);
}

std::vector<Figure> MeasureLateFrames(int stockFactor)
{
    const ScratchFolder folder;
    Engine engine({.dataFolder = folder.Path()});
    Driver driver(engine);
    StartLateShop(driver);
    if (stockFactor > 1)
        AddCopiesOfStock(stockFactor - 1);
    FillWithCustomers(driver);
    FailOnErrors("the late shop");

    Samples samples;
    for (int frame = 0; frame < kMeasuredFrames; ++frame)
    {
        const Clock::time_point start = Clock::now();
        engine.RunFrame(kFrameTime);
        samples.milliseconds.push_back(MillisecondsSince(start));
    }
    std::vector<Figure> figures = FiguresOf(samples);
    figures.push_back(
        {"customers", static_cast<double>(CustomerManager::Instance()->GetTotalCurrentCustomerCount()), ""});
    figures.push_back({"goods on shelves", static_cast<double>(GoodsOnShelves()), ""});
    return figures;
}

std::vector<Figure> MeasureLateSave()
{
    const ScratchFolder folder;
    Engine engine({.dataFolder = folder.Path()});
    Driver driver(engine);
    StartLateShop(driver);
    FillWithCustomers(driver);

    Samples saving;
    Samples reading;
    for (int i = 0; i < kRepeats; ++i)
    {
        const Clock::time_point start = Clock::now();
        ShelfManager::Instance()->SaveInteractableObjectData();
        CGameData::SaveGameData(CSaveLoad::kAutoSlot);
        saving.milliseconds.push_back(MillisecondsSince(start));

        const Clock::time_point read = Clock::now();
        if (!CSaveLoad::Load(CSaveLoad::kAutoSlot))
            throw std::runtime_error("the late save does not read back");
        reading.milliseconds.push_back(MillisecondsSince(read));
    }
    FailOnErrors("saving the late shop");
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        if (entry.is_regular_file())
            bytes += entry.file_size();
    return {{"save", saving.Median(), "ms"},
            {"read", reading.Median(), "ms"},
            {"files on disk", static_cast<double>(bytes) / (1024.0 * 1024.0), "MB"}};
}

namespace
{

// How long one build of the shop took, from pressing Continue on the title to the loading screen gone, and its longest
// frame.
struct Build
{
    double milliseconds = 0;
    double longestFrame = 0;
};

Build BuildFromTheTitle(Driver& driver)
{
    Build build;
    const Clock::time_point start = Clock::now();
    driver.Press("Continue");
    while (true)
    {
        const Clock::time_point frame = Clock::now();
        driver.Step();
        build.longestFrame = std::max(build.longestFrame, MillisecondsSince(frame));
        // The loading screen is asked, not the texts on screen: collecting every text in view, the card faces' and
        // price tags' too, took the bench itself 2.5 ms a frame once the shop stood.
        if (Scene::CurrentName() == CGameManager::kShopScene && !LoadingScreen::IsShown())
            break;
    }
    WaitForLoadingScreen(driver);
    build.milliseconds = MillisecondsSince(start);
    return build;
}

} // namespace

std::vector<Figure> MeasureLevelBuild()
{
    const ScratchFolder folder;
    Engine engine({.dataFolder = folder.Path()});
    Driver driver(engine);
    DrawAsTheWindowHas();
    StartLateShop(driver);

    Samples builds;
    double longest = 0;
    for (int i = 0; i < kRepeats; ++i)
    {
        CGameManager::Instance()->LoadMainLevelAsync(CGameManager::kTitleScene, CGameManager::kNewGame);
        WaitForLoadingScreen(driver);
        const Build build = BuildFromTheTitle(driver);
        builds.milliseconds.push_back(build.milliseconds);
        longest = std::max(longest, build.longestFrame);
    }
    FailOnErrors("building the shop");
    return {{"median", builds.Median(), "ms"}, {"longest frame", longest, "ms"}};
}

namespace
{

// Every view of a sweep this far apart sees every room and showcase, in a minute or two.
constexpr float kDrawnSpacing = 3;

double Megabytes(std::int64_t bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// Who holds the process's memory at one moment. The heap is what is allocated through malloc, on every arena. On a
// software driver the pictures and meshes handed to it are allocated on that same heap, so the game's own heap is the
// heap less those. Free room the heap keeps counts apart: what of its arenas is resident beyond what is in use, not
// mallinfo2's free total, which goes on counting room whose pages were given back. The rest of what is resident
// (code, the driver's compiled shaders and its own mappings, stacks) is the driver's and the process's own.
void AddBreakdown(std::vector<Figure>& figures, const std::string& moment)
{
    const double resident = ResidentMegabytes();
    const struct mallinfo2 heap = mallinfo2();
    const double heapInUse = Megabytes(static_cast<std::int64_t>(heap.uordblks + heap.hblkhd));
    const double heapKeptFree =
        Megabytes(std::max<std::int64_t>(0, ResidentHeapBytes() - static_cast<std::int64_t>(heap.uordblks)));
    const MemoryUse held = RendererMemoryUse();
    const double handedOver = Megabytes(held.picturesOnCard + held.targetsOnCard + held.meshesOnCard);
    figures.push_back({moment + ": resident", resident, "MB"});
    figures.push_back({"the game's own heap", heapInUse - handedOver, "MB"});
    figures.push_back({"of it pictures in memory", Megabytes(held.picturesInMemory), "MB"});
    figures.push_back({"pictures on the card", Megabytes(held.picturesOnCard), "MB"});
    figures.push_back({"targets on the card", Megabytes(held.targetsOnCard), "MB"});
    figures.push_back({"meshes on the card", Megabytes(held.meshesOnCard), "MB"});
    figures.push_back({"heap kept free", heapKeptFree, "MB"});
    figures.push_back({"of the heap's free room, given back",
                       std::max(0.0, Megabytes(static_cast<std::int64_t>(heap.fordblks)) - heapKeptFree), "MB"});
    figures.push_back({"the rest (the driver's own)", resident - heapInUse - heapKeptFree, "MB"});
}

std::vector<Figure> MeasureLateMemoryHere(int days, int trips)
{
    const ScratchFolder folder;
    Engine engine({.dataFolder = folder.Path()});
    Driver driver(engine);
    StartLateShop(driver);
    FillWithCustomers(driver);
    std::vector<Figure> figures;
    AddBreakdown(figures, "at start");
    // What drawing keeps (pictures on the card, painted faces, compiled shaders) counts too.
    DrawEverywhere(engine, "late", kDrawnSpacing);
    AddBreakdown(figures, fmt::format("drawn from every view {:.0f} m apart", kDrawnSpacing));
    double highest = ResidentMegabytes();

    for (int day = 0; day < days; ++day)
    {
        PlayDay(driver);
        highest = std::max(highest, ResidentMegabytes());
    }
    AddBreakdown(figures, fmt::format("after {} days", days));
    for (int trip = 0; trip < trips; ++trip)
    {
        GoToTitleAndBack(driver);
        highest = std::max(highest, ResidentMegabytes());
    }
    AddBreakdown(figures, fmt::format("after {} trips to the title", trips));
    FailOnErrors("the long late game");
    figures.push_back({"highest resident", highest, "MB"});
    return figures;
}

} // namespace

namespace
{

// Runs the bench again in a fresh process for one key, with `variable` set to `value` in it, and reads back the figures
// it prints, a line each.
std::vector<Figure> FiguresOfChild(std::string_view key, const char* variable, const std::string& value)
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    setenv(variable, value.c_str(), 1);
    FILE* child = popen(fmt::format("'{}' {}", self, key).c_str(), "r");
    unsetenv(variable);
    if (!child)
        throw std::runtime_error("cannot start the bench again");
    std::string answer;
    char buffer[4096];
    while (const size_t got = std::fread(buffer, 1, sizeof buffer, child))
        answer.append(buffer, got);
    if (pclose(child) != 0)
        throw std::runtime_error(fmt::format("the measurement {} failed", key));

    std::vector<Figure> figures;
    std::istringstream lines(answer);
    for (std::string line; std::getline(lines, line);)
    {
        const size_t tab = line.find('\t');
        const size_t second = line.find('\t', tab + 1);
        if (tab == std::string::npos || second == std::string::npos)
            continue; // the table's own heading
        figures.push_back(
            {line.substr(0, tab), std::stod(line.substr(tab + 1, second - tab - 1)), line.substr(second + 1)});
    }
    if (figures.empty())
        throw std::runtime_error(fmt::format("the measurement {} ended without an answer", key));
    return figures;
}

// What a child prints for its parent to read back, before it ends at once.
[[noreturn]] void AnswerParent(const std::vector<Figure>& figures)
{
    for (const Figure& figure : figures)
        fmt::print("{}\t{}\t{}\n", figure.name, figure.value, figure.unit);
    std::fflush(stdout);
    std::_Exit(0);
}

double FigureNamed(const std::vector<Figure>& figures, std::string_view name)
{
    const auto found = std::ranges::find(figures, name, &Figure::name);
    if (found == figures.end())
        throw std::runtime_error(fmt::format("no figure named {}", name));
    return found->value;
}

} // namespace

// In a fresh process of its own, the bench itself again, so that what other measurements left on the heap does not
// count. The child answers with a line for each figure.
std::vector<Figure> MeasureLateMemory(int days, int trips)
{
    constexpr const char* kChildVariable = "FOILHOUSE_BENCH_MEMORY_CHILD";
    if (std::getenv(kChildVariable))
        AnswerParent(MeasureLateMemoryHere(days, trips));
    return FiguresOfChild("late-memory", kChildVariable, "1");
}

namespace
{

// What a child of the first start does, and with which data folder: "save FOLDER" leaves the late shop saved there;
// "build FOLDER" starts the game on it and builds it from the title, and "look FOLDER" then also lets the crowd in and
// draws every view.
constexpr const char* kFirstStartVariable = "FOILHOUSE_BENCH_FIRST_START";
constexpr int kFreshStarts = 3;
// Each view of a sweep this far apart: every room, showcase and person is seen.
constexpr float kLookSpacing = 3;
// How long a player starting the game for the first time looks at the title before pressing Continue, in wall time.
constexpr double kReadingTheTitle = 2000;
// Game seconds that the splash may take to give way to the title.
constexpr float kLongestTitleWait = 60;

// Saves the late shop in the folder, drawing nothing: the folder then holds the save and nothing that drawing leaves.
void SaveLateShopIn(const std::filesystem::path& folder)
{
    Engine engine({.dataFolder = folder});
    Driver driver(engine);
    StartLateShop(driver);
    FailOnErrors("saving the late shop");
}

// The title stands in the window, drawn a frame at a time, while the player reads it. Gives the longest frame.
double ReadTheTitle(Engine& engine)
{
    double longest = 0;
    const Clock::time_point start = Clock::now();
    while (MillisecondsSince(start) < kReadingTheTitle)
    {
        const Clock::time_point frame = Clock::now();
        engine.RunFrame(kFrameTime, [] { Renderer::Capture(1, Renderer::Painting::Spread); });
        longest = std::max(longest, MillisecondsSince(frame));
    }
    return longest;
}

// As a player's first start: the window has drawn the splash and the title, the player has read the title, and
// Continue is pressed.
std::vector<Figure> StartOn(const std::filesystem::path& folder, bool isLookingAround)
{
    Engine engine({.dataFolder = folder});
    Driver driver(engine);
    DrawAsTheWindowHas();
    // Read from the moment the title is shown: its first frames make the shop's looks ready, each a long frame.
    StartWithoutAdverts(driver, "splash");
    driver.WaitUntil([] { return Scene::CurrentName() == CGameManager::kTitleScene; }, kLongestTitleWait, "the title");
    const double longestOnTheTitle = ReadTheTitle(engine);
    WaitForLoadingScreen(driver);
    const int linkedBefore = Renderer::ProgramsLinked();
    const Build build = BuildFromTheTitle(driver);
    const int linkedBuilding = Renderer::ProgramsLinked() - linkedBefore;
    FailOnErrors("building the shop");
    std::vector<Figure> figures{{"build", build.milliseconds, "ms"},
                                {"longest frame", build.longestFrame, "ms"},
                                {"programs linked building", static_cast<double>(linkedBuilding), ""},
                                {"longest frame on the title", longestOnTheTitle, "ms"}};
    if (!isLookingAround)
        return figures;

    const int linkedBuilt = Renderer::ProgramsLinked();
    FillWithCustomers(driver);
    DrawEverywhere(engine, "late", kLookSpacing);
    figures.push_back({"programs linked after loading, the crowd seen from every view",
                       static_cast<double>(Renderer::ProgramsLinked() - linkedBuilt), ""});
    return figures;
}

void RunFirstStartChild(std::string_view request)
{
    const size_t space = request.find(' ');
    const std::string_view role = request.substr(0, space);
    const std::filesystem::path folder(request.substr(space + 1));
    if (role == "save")
    {
        SaveLateShopIn(folder);
        AnswerParent({{"saved", 1, ""}});
    }
    AnswerParent(StartOn(folder, role == "look"));
}

// Variables set, or unset where given no value, for as long as it lasts, and then put back as they were.
class EnvironmentFor
{
public:
    EnvironmentFor(std::initializer_list<std::pair<const char*, std::optional<std::string>>> variables)
    {
        for (const auto& [name, value] : variables)
        {
            const char* was = std::getenv(name);
            m_Before.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
            Set(name, value);
        }
    }
    EnvironmentFor(const EnvironmentFor&) = delete;
    ~EnvironmentFor()
    {
        for (const auto& [name, value] : m_Before)
            Set(name, value);
    }

private:
    static void Set(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::vector<std::pair<const char*, std::optional<std::string>>> m_Before;
};

// A fresh copy of the saved folder, and the driver's shader cache where the child finds it.
std::vector<Figure> StartFresh(std::string_view role, const std::filesystem::path& saved,
                               const std::filesystem::path& shaderCache)
{
    const ScratchFolder folder;
    std::filesystem::copy(saved, folder.Path(), std::filesystem::copy_options::recursive);
    const EnvironmentFor child({{"MESA_SHADER_CACHE_DIR", shaderCache.string()}, {"MESA_SHADER_CACHE_DISABLE", {}}});
    return FiguresOfChild("level-build-first", kFirstStartVariable, fmt::format("{} {}", role, folder.Path().string()));
}

} // namespace

std::vector<Figure> MeasureFirstStart()
{
    if (const char* request = std::getenv(kFirstStartVariable))
        RunFirstStartChild(request);

    const ScratchFolder saved;
    FiguresOfChild("level-build-first", kFirstStartVariable, fmt::format("save {}", saved.Path().string()));
    Samples cold;
    double longest = 0;
    double longestOnTheTitle = 0;
    double linkedBuilding = 0;
    double linkedAfter = 0;
    std::optional<ScratchFolder> lastCache;
    for (int start = 0; start < kFreshStarts; ++start)
    {
        lastCache.emplace();
        const std::vector<Figure> figures = StartFresh(start == 0 ? "look" : "build", saved.Path(), lastCache->Path());
        cold.milliseconds.push_back(FigureNamed(figures, "build"));
        longest = std::max(longest, FigureNamed(figures, "longest frame"));
        longestOnTheTitle = std::max(longestOnTheTitle, FigureNamed(figures, "longest frame on the title"));
        linkedBuilding = std::max(linkedBuilding, FigureNamed(figures, "programs linked building"));
        if (start == 0)
            linkedAfter = figures.back().value;
    }
    Samples warm;
    for (int start = 0; start < kFreshStarts; ++start)
        warm.milliseconds.push_back(FigureNamed(StartFresh("build", saved.Path(), lastCache->Path()), "build"));
    return {{"median with an empty shader cache", cold.Median(), "ms"},
            {"worst", cold.Quantile(1), "ms"},
            {"longest frame", longest, "ms"},
            {"programs linked building", linkedBuilding, ""},
            {"longest frame on the title", longestOnTheTitle, "ms"},
            {"linked after loading, the crowd seen from every view", linkedAfter, ""},
            {"median with the shader cache filled", warm.Median(), "ms"}};
}

} // namespace foil::bench
