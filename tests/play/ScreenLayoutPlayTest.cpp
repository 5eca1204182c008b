/*
 * Plays one continuous game for each pairing of screen size and language, and at stop after stop
 * asks for the list of texts that cannot be read; an empty list is a pass. The Walk methods share
 * that running game, so their order matters, and those before the last put away what they opened
 * so that the next one starts from the shop floor. ExpectReadable judges the screens with EXPECT
 * rather than ASSERT, so one bad label is reported and the walk still goes on to the screens after
 * it.
 */
#include "cards/opening/CardOpeningSequence.h"
#include "drive/GameStart.h"
#include "engine/platform/Application.h"
#include "engine/text/Localization.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "play/CheckoutPlay.h"
#include "shopfloor/items/ItemSpawnManager.h"
#include "shopfloor/objects/ShelfManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/shelves/Shelf.h"
#include "shopfloor/shelves/ShelfCompartment.h"
#include "shopfloor/tags/InteractablePriceTag.h"
#include "support/Legibility.h"

#include <fmt/ranges.h>

namespace foil
{
namespace
{

// The same names serve for the presses and for the failure messages, whatever language the run is
// in.
constexpr const char* kPhoneApps[] = {"Restock", "Furniture", "Expansion", "Events", "Hiring", "Prices", "Bills"};
constexpr const char* kSettingsPages[] = {"Game", "Display", "Language", "Controls"};
constexpr float kSettle = 0.3f; // for a screen to open or close

struct ShapeAndLanguage
{
    Int2 size;
    const char* language; // long words and other scripts, one language for each shape
};

// One game for each screen shape walks the screens that a player reaches, by the keyboard and mouse, and every label
// on each must be whole, on the screen and uncovered.
class ScreenLayoutPlayTest : public CheckoutPlay, public testing::WithParamInterface<ShapeAndLanguage>
{
protected:
    ScreenLayoutPlayTest()
    {
        // The size is set before the game starts, so the first scene already opens at it; the
        // language is switched afterwards, in the running game.
        Application::SetScreenSize(GetParam().size);
        StartWith(Device::KeyboardAndMouse);
        // As the settings' language page switches it.
        Localization::SetLanguage(GetParam().language);
        // The event is queued, not handled on this line. The 0.6 seconds that ExpectReadable runs
        // before it judges the HUD give it time to reach its listeners.
        CEventManager::QueueEvent(CEventPlayer_OnLanguageChanged{});
    }

    // Judges whatever is showing, so the caller must have opened the screen first; the name goes
    // only into the message and the picture's file name. With FOILHOUSE_SHOTS set to a folder, a
    // picture such as "1280x720 the cart.png" is asked for before the check, so a failing screen
    // gets one too.
    void ExpectReadable(std::string_view screen, float settle = 0.6f)
    {
        RunSeconds(settle); // what opens has come to rest
        if (const char* folder = std::getenv("FOILHOUSE_SHOTS"))
            Play().Shot(std::filesystem::path(folder) /
                        fmt::format("{}x{} {}.png", GetParam().size.x, GetParam().size.y, screen));
        const std::vector<std::string> faults = UnreadableScreenTexts();
        EXPECT_TRUE(faults.empty()) << screen << ":\n" << fmt::format("{}", fmt::join(faults, "\n"));
    }

    // Presses each in turn, letting what it opens or closes come to rest.
    void PressInTurn(std::initializer_list<const char*> buttons)
    {
        // The wait after a press matters for a list such as Close, Close: the upper screen has to
        // be gone before the second press looks for its button.
        for (const char* button : buttons)
        {
            Play().Press(button);
            RunSeconds(kSettle);
        }
    }

    void WalkThePhone()
    {
        Play().Tap(Key::Tab);
        ExpectReadable("the phone");
        for (const char* app : kPhoneApps)
        {
            Play().Press(app);
            ExpectReadable(app);
            PressInTurn({"Close"});
        }
        PressInTurn({"Restock", "Add"});
        ExpectReadable("the order dialog");
        PressInTurn({"Add to Cart", "Cart"});
        ExpectReadable("the cart");
        // Two screens lie on top of each other here, so two closes are needed: first the cart,
        // then the restock app beneath it. Only then can Prices be pressed among the apps.
        PressInTurn({"Close", "Close", "Prices", "PriceRow"});
        ExpectReadable("the price history");
        PressInTurn({"Close", "Close"});
        Play().Tap(Key::Tab);
        RunSeconds(kSettle);
    }

    void WalkThePriceDialog()
    {
        // This dialog opens from the world and not from a menu, so the walk relies on the started
        // game having a shelf whose first compartment carries a price tag.
        ShelfCompartment& priced = *ShelfManager::Instance()->m_ShelfList.at(0)->m_ItemCompartmentList.at(0);
        Play().Walk(priced.m_InteractablePriceTagList.front()->GetObject());
        Play().Tap(Key::Mouse0);
        ExpectReadable("the price dialog");
        PressInTurn({"Close"});
    }

    void WalkTheCounter()
    {
        TakeTheCounter();
        const RefList<Item> goods = LayGoods({{EItemType::BasicCardPack, 10}, {EItemType::RareCardPack, 5}});
        ExpectReadable("the counter");
        // The flag picks the way of paying: false leads to the drawer and true to the keypad, so
        // it takes two sales to see both.
        ScanAndTakePayment(goods, false, 20);
        ExpectReadable("the drawer");
        PressDone("Done"); // no change given yet: the warning says so over the till
        ExpectReadable("the drawer's warning", 0.3f);
        Play().Press("Money2");
        PressDone("Done");
        StepAway();
        ScanAndTakePayment(LayGoods({{EItemType::BasicCardPack, 1}}), true, 1);
        ExpectReadable("the keypad");
        Play().Tap(Key::Digit1);
        Play().Tap(Key::Return);
        StepAway();
        Play().Tap(Key::F);
        RunSeconds(kSettle);
    }

    void WalkTheBinder()
    {
        Play().Tap(Key::C);
        // The binder gets 1.5 seconds instead of the usual 0.6 to come to rest. The same key then
        // puts it away.
        ExpectReadable("the binder", 1.5f);
        Play().Tap(Key::C);
        RunSeconds(1);
    }

    void WalkThePackOpening()
    {
        // One pack in the hands, so that the world comes back after it.
        InteractionPlayerController& player = *InteractionPlayerController::Instance();
        player.AddHoldItemToFront(
            ItemSpawnManager::SpawnItemAt(EItemType::BasicCardPack, player.GetObject(), player.GetObject()));
        Play().Tap(Key::R);
        ExpectReadable("the pack");
        CardOpeningSequence& opening = *CardOpeningSequence::Existing();
        // Clicks the opening forward until it reaches state 10, which is judged as the opened
        // pack. The limit of 200 clicks, about 20 seconds of waiting, keeps an opening that never
        // gets there from hanging the run.
        for (int tap = 0; tap < 200 && opening.StateIndex() != 10; ++tap)
        {
            Play().Tap(Key::Mouse0);
            Play().Wait(0.1f);
        }
        ExpectReadable("the opened pack", 2.2f);
        Play().Press("Done");
        RunSeconds(1);
    }

    void WalkThePause()
    {
        Play().Tap(Key::Escape);
        ExpectReadable("the pause menu");
        Play().Press("Settings");
        // Unlike the phone's apps, the pages are switched in place, so a single Close after the
        // loop leaves the settings.
        for (const char* page : kSettingsPages)
        {
            Play().Press(page);
            ExpectReadable(fmt::format("the settings' {} page", page));
        }
        PressInTurn({"Close"});
        Play().Press("Save Game");
        ExpectReadable("the save slots");
        // The first Escape leaves the save slots and the second the pause menu, with a wait
        // between so that they do not act on the same screen.
        Play().Tap(Key::Escape);
        RunSeconds(kSettle);
        Play().Tap(Key::Escape);
        RunSeconds(kSettle);
    }

    void WalkTheDayReport()
    {
        RunToClosingTime();
        CloseTheDay();
        // Next Day can be pressed only once the report is complete, so waiting for it keeps a
        // half-filled report from being judged.
        Play().WaitUntil([] { return Driver::CanPress("Next Day"); }, 20, "the whole day report");
        ExpectReadable("the day report");
        Play().Press("Next Day");
        Play().WaitForText("Rate the Game"); // asked at the start of the second day
        ExpectReadable("the rate prompt");
        Play().Press("Later");
        RunSeconds(1);
    }

    void WalkTheTitle()
    {
        Play().Tap(Key::Escape);
        RunSeconds(kSettle);
        Play().Press("Title Screen");
        Play().WaitUntil([] { return Scene::CurrentName() == CGameManager::kTitleScene; }, 10, "the title");
        // The scene's name can change while the loading screen still covers it, so both waits are
        // needed before the title's labels are judged.
        WaitForLoadingScreen(Play());
        ExpectReadable("the title", 1);
        Play().Press("Load Game");
        ExpectReadable("the title's save slots");
    }
};

// One test walks all the screens because the walks build on one game. The day report comes late
// since it moves the game to the second day, and the title comes last since it leaves the shop,
// where the other walks begin.
TEST_P(ScreenLayoutPlayTest, EveryLabelOfEveryScreenCanBeRead)
{
    ExpectReadable("the HUD");
    WalkThePackOpening();
    WalkThePhone();
    WalkThePriceDialog();
    WalkTheCounter();
    WalkTheBinder();
    WalkThePause();
    WalkTheDayReport();
    WalkTheTitle();
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, ScreenLayoutPlayTest,
                         testing::Values(ShapeAndLanguage{{1024, 768}, "de"}, ShapeAndLanguage{{1280, 720}, "en"},
                                         ShapeAndLanguage{{2400, 1080}, "ru"}),
                         [](const testing::TestParamInfo<ShapeAndLanguage>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the parts are joined without a separator: 1024 by 768 in
                             // German becomes "1024x768de".
                             return fmt::format("{}x{}{}", info.param.size.x, info.param.size.y, info.param.language);
                         });

} // namespace
} // namespace foil
