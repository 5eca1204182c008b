#include "engine/platform/Application.h"
#include "framework/screens/ControllerButton.h"
#include "framework/screens/ControllerScreenUIExtManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/ShelfCompartment.h"
#include "shopfloor/tags/InteractablePriceTag.h"
#include "support/PadMenus.h"
#include "support/PlayTest.h"

#include <deque>
#include <fmt/ranges.h>
#include <map>
#include <set>

namespace foil
{
namespace
{

constexpr float kSettle = 0.6f;         // for a screen to open
constexpr float kMostScrollTime = 1.5f; // for a list to bring the selection into view, from one end to the other
constexpr float kScrollCheck = 0.25f;
constexpr int kMostMoves = 3000; // for one screen's sweep
constexpr PadAxis kAxes[] = {PadAxis::LeftX, PadAxis::LeftX, PadAxis::LeftY, PadAxis::LeftY};
constexpr float kPushes[] = {-1, 1, 1, -1}; // left, right, up, down
constexpr const char* kDirectionNames[] = {"left", "right", "up", "down"};

// The price tag of the first shelf, taken with the trigger.
void TakeThePriceTag(Driver& play)
{
    const ShelfCompartment& priced = *ShelfManager::Instance()->m_ShelfList.at(0)->m_ItemCompartmentList.at(0);
    play.Walk(priced.m_InteractablePriceTagList.front()->GetObject());
    play.Tap(PadButton::RightTrigger);
}

struct PadScreen
{
    const char* name;
    const char* start;                // the driver's start point
    void (*open)(Driver&);            // with the pad
    std::vector<const char*> choices; // then chosen with the pad, in turn
};

template <PadButton kButton>
void Tap(Driver& play)
{
    play.Tap(kButton);
}

// A screen as the pad meets it: where each stick move leads from each of its buttons.
class ScreenSweep
{
public:
    explicit ScreenSweep(Driver& play) : m_Play(play) {}

    // Every move from every button that the stick can reach; each must leave the frame on a button that is seen.
    std::vector<std::string> Faults()
    {
        ExpectSeen("as the screen opens");
        m_Reached.insert(Current());
        std::deque<std::pair<const ControllerButton*, int>> untried;
        const auto addMoves = [&](const ControllerButton* from) {
            for (int direction = 0; direction < 4; ++direction)
                untried.emplace_back(from, direction);
        };
        addMoves(Current());
        while (!untried.empty() && m_Moves < kMostMoves)
        {
            const auto [from, direction] = untried.front();
            untried.pop_front();
            if (!GoTo(from))
                continue;
            const ControllerButton* to = Move(direction);
            ExpectSeen(fmt::format("after {} from {}", kDirectionNames[direction], m_Names[from]));
            m_Leads[{from, direction}] = to;
            if (m_Reached.insert(to).second)
                addMoves(to);
        }
        return m_Faults;
    }

private:
    const ControllerButton* Current()
    {
        const Ref<ControllerScreenUIExtension> screen = ControllerScreenUIExtManager::CurrentCtrlScreenUIExt();
        const ControllerButton* button = screen ? screen->CurrentButton().Get() : nullptr;
        if (button && !m_Names.contains(button))
            m_Names[button] = button->GetObject().Name();
        return button;
    }

    const ControllerButton* Move(int direction)
    {
        ++m_Moves;
        m_Play.Send(PadAxisEvent{kAxes[direction], kPushes[direction]});
        m_Play.Send(PadAxisEvent{kAxes[direction], 0});
        return Current();
    }

    // A list may still be scrolling to the selection.
    void ExpectSeen(const std::string& when)
    {
        std::string fault = PadSelectionFault();
        for (float waited = 0; !fault.empty() && waited < kMostScrollTime; waited += kScrollCheck)
        {
            m_Play.Wait(kScrollCheck);
            fault = PadSelectionFault();
        }
        if (fault.empty())
            return;
        const char* folder = std::getenv("FOILHOUSE_SHOTS");
        if (folder && m_Faults.empty())
            m_Play.Shot(std::filesystem::path(folder) / fmt::format("pad fault {}.png", m_Faults.size()));
        m_Faults.push_back(fault + " " + when);
    }

    // By the shortest known road of stick moves.
    bool GoTo(const ControllerButton* target)
    {
        for (int hop = 0; hop < 50 && Current() != target; ++hop)
        {
            const std::optional<int> direction = FirstMoveToward(target);
            if (!direction)
                return false;
            Move(*direction);
        }
        return Current() == target;
    }

    std::optional<int> FirstMoveToward(const ControllerButton* target)
    {
        std::map<const ControllerButton*, int> firstMove{{Current(), -1}};
        std::deque<const ControllerButton*> open{Current()};
        while (!open.empty())
        {
            const ControllerButton* at = open.front();
            open.pop_front();
            if (at == target)
                return firstMove[at];
            for (int direction = 0; direction < 4; ++direction)
            {
                const auto lead = m_Leads.find({at, direction});
                if (lead == m_Leads.end() || firstMove.contains(lead->second))
                    continue;
                firstMove[lead->second] = at == Current() ? direction : firstMove[at];
                open.push_back(lead->second);
            }
        }
        return {};
    }

    Driver& m_Play;
    int m_Moves = 0;
    std::set<const ControllerButton*> m_Reached;
    std::map<std::pair<const ControllerButton*, int>, const ControllerButton*> m_Leads;
    std::map<const ControllerButton*, std::string> m_Names;
    std::vector<std::string> m_Faults;
};

// The shapes of screen that a phone or a window may have: wide, narrow and squarer.
constexpr Int2 kScreenShapes[] = {{1280, 720}, {2400, 1080}, {1024, 768}};

class PadSelectionPlayTest : public PlayTest, public testing::WithParamInterface<std::tuple<PadScreen, Int2>>
{
protected:
    PadSelectionPlayTest() { Application::SetScreenSize(std::get<Int2>(GetParam())); }
    static const PadScreen& Screen() { return std::get<PadScreen>(GetParam()); }
};

// With a pad alone, the selection frame is always seen: on every screen the pad can open, each move of the stick
// from each button leaves the frame on a button that is on the screen, whole, uncovered and usable.
TEST_P(PadSelectionPlayTest, EveryMoveLeavesTheFrameOnAButtonInSight)
{
    Start(Screen().start);
    Play().PickUp(Device::Gamepad);
    Screen().open(Play());
    Play().Wait(kSettle);
    for (const char* choice : Screen().choices)
    {
        ChooseWithPad(Play(), choice);
        Play().Wait(kSettle);
    }
    const std::vector<std::string> faults = ScreenSweep(Play()).Faults();
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

const PadScreen kPadScreens[] = {
    {"Phone", "early", Tap<PadButton::DpadUp>, {}},
    {"OrderDialog", "early", Tap<PadButton::DpadUp>, {"Restock", "Add"}},
    {"Restock", "early", Tap<PadButton::DpadUp>, {"Restock"}},
    {"Cart", "early", Tap<PadButton::DpadUp>, {"Restock", "Add", "Add to Cart", "Cart"}},
    {"Furniture", "early", Tap<PadButton::DpadUp>, {"Furniture"}},
    {"Expansion", "early", Tap<PadButton::DpadUp>, {"Expansion"}},
    {"Events", "early", Tap<PadButton::DpadUp>, {"Events"}},
    {"Hiring", "early", Tap<PadButton::DpadUp>, {"Hiring"}}, // every worker is locked at this level
    {"Prices", "early", Tap<PadButton::DpadUp>, {"Prices"}},
    {"Bills", "early", Tap<PadButton::DpadUp>, {"Bills"}},
    {"PhoneSettings", "early", Tap<PadButton::DpadUp>, {"Settings"}},
    {"Pause", "early", Tap<PadButton::Start>, {}},
    {"PauseSettings", "early", Tap<PadButton::Start>, {"Settings"}},
    {"SaveSlots", "early", Tap<PadButton::Start>, {"Save Game"}},
    {"PriceDialog", "early", TakeThePriceTag, {}},
    {"Title", "title", [](Driver&) {}, {}},
};

std::string ScreenAndShape(const testing::TestParamInfo<std::tuple<PadScreen, Int2>>& info)
{
    const auto& [screen, shape] = info.param;
    return fmt::format("{}_{}x{}", screen.name, shape.x, shape.y);
}

INSTANTIATE_TEST_SUITE_P(PadScreens, PadSelectionPlayTest,
                         testing::Combine(testing::ValuesIn(kPadScreens), testing::ValuesIn(kScreenShapes)),
                         ScreenAndShape);

} // namespace
} // namespace foil
