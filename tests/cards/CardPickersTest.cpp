/*
 * Opens the expansion and rarity pickers through their static calls and checks what they highlight
 * and which events they send. Clicks, keys and pad input go in by way of the fixture, while a
 * listening component records each answer in order. A choice answers with its own value, and
 * backing out answers with the value that the picker was opened with. Frames are run after
 * opening, before the highlights and texts are read.
 */
#include "scenes/cards/CardPickers.h"
#include "cards/pickers/CardExpansionSelectScreen.h"
#include "cards/pickers/CardRaritySelectScreen.h"
#include "engine/core/Bitmap.h"
#include "engine/render/Renderer.h"
#include "framework/events/CEventManager.h"
#include "scenes/InputServices.h"
#include "shopfloor/input/RaycasterManager.h"
#include "support/UiTest.h"

#include <fstream>

namespace foil
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Hears the pickers' answers, as an asking screen does.
struct Asker : Component
{
    // Each event is appended rather than kept as a latest value, so a picker that answered twice,
    // or in the wrong order, would show up as a different list.
    void OnEnable() override
    {
        CEventManager::AddListener(*this, &Asker::OnExpansion);
        CEventManager::AddListener(*this, &Asker::OnRarity);
    }
    void OnExpansion(const CEventPlayer_OnCardExpansionSelectScreenUpdated& evt)
    {
        expansions.push_back(evt.m_CardExpansionTypeIndex);
    }
    void OnRarity(const CEventPlayer_OnCardRaritySelectScreenUpdated& evt)
    {
        rarities.push_back(evt.m_CardRarityIndex);
    }

    std::vector<int> expansions;
    std::vector<int> rarities;
};

class CardPickersTest : public UiTest
{
protected:
    CardPickersTest()
    {
        // Lives until the constructor ends, so it spans the building of the services, both pickers
        // and the listener.
        const Object::Wiring wiring;
        BuildInputServices(Object::Create("Services"));
        Object& root = Object::Create("Pickers");
        root.Add<RaycasterManager>();
        BuildCardExpansionSelectScreen(root);
        BuildCardRaritySelectScreen(root);
        m_Asker = Object::Create("Asker").Add<Asker>();
    }

    // Both accessors dereference the existing screen, so they may be used only once the
    // constructor has built the pickers.
    static CardExpansionSelectScreen& Expansions() { return *CardExpansionSelectScreen::Existing(); }
    static CardRaritySelectScreen& Rarities() { return *CardRaritySelectScreen::Existing(); }

    // Which positions are highlighted.
    template <class Screen>
    static std::vector<int> Highlighted(const Screen& screen)
    {
        // Collects positions in the highlight list, not enum values. Empty entries are skipped but
        // still take up a position, so the later numbers don't shift.
        std::vector<int> lit;
        for (int i = 0; i < Count(screen.m_BtnHighlightList); ++i)
            if (screen.m_BtnHighlightList[i] && screen.m_BtnHighlightList[i]->IsActive())
                lit.push_back(i);
        return lit;
    }

    void Shoot(std::string_view name)
    {
        // Pictures are written only when FOILHOUSE_SHOTS names a folder. The folder must exist
        // already, as opening an output file does not create it.
        if (const char* folder = std::getenv("FOILHOUSE_SHOTS"))
            std::ofstream(std::filesystem::path(folder) / fmt::format("{}.png", name), std::ios::binary)
                << EncodePng(Renderer::Capture());
    }

    Asker& Answers() { return *m_Asker; }

private:
    Ref<Asker> m_Asker;
};

TEST_F(CardPickersTest, TheExpansionPickerAnswersOnceWithAChoiceOrWithWhatItWasOpenedWith)
{
    CardExpansionSelectScreen::OpenScreen(ToInt(ECardExpansionType::Mecha));
    RunFrames(2);
    EXPECT_THAT(Highlighted(Expansions()), ElementsAre(3));
    EXPECT_THAT(Texts(), Contains("Work Cats"));
    EXPECT_THAT(Texts(), Not(Contains("Snacks"))); // it has no prices nor a place in the collection
    Shoot("expansion-picker");

    Click("Ghost");
    EXPECT_FALSE(Expansions().IsScreenOpen());
    EXPECT_THAT(Texts(), Not(Contains("Ghost")));
    // The list holds the whole history of the test: Ghost is 2 here, and the later checks append
    // Destiny's 1 and Brinzolt's 0.
    EXPECT_THAT(Answers().expansions, ElementsAre(2));

    // Back, by the close button, answers the value that it opened with, even after a choice before.
    CardExpansionSelectScreen::OpenScreen(ToInt(ECardExpansionType::Destiny));
    RunFrames(2);
    Click("Close");
    RunFrames(2);
    EXPECT_THAT(Answers().expansions, ElementsAre(2, 1));

    // The highlighted choice still answers.
    CardExpansionSelectScreen::OpenScreen(0);
    RunFrames(2);
    Click("Brinzolt");
    RunFrames(2);
    EXPECT_THAT(Answers().expansions, ElementsAre(2, 1, 0));
    EXPECT_FALSE(Expansions().IsScreenOpen());
}

TEST_F(CardPickersTest, TheRarityPickerCountsAnyRarityAsTheFirstButton)
{
    CardRaritySelectScreen::OpenScreen(CardRaritySelectScreen::kAnyRarity);
    RunFrames(2);
    EXPECT_THAT(Highlighted(Rarities()), ElementsAre(0));
    Shoot("rarity-picker");
    Tap(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(Rarities().IsScreenOpen());
    EXPECT_THAT(Answers().rarities, ElementsAre(-1));

    CardRaritySelectScreen::OpenScreen(ToInt(ERarity::Rare));
    RunFrames(2);
    // Positions run one ahead of the rarity values because the first button stands for any rarity.
    // Rare has the value 1 and lights position 2, and Epic, clicked next, answers 2 rather than
    // its position 3.
    EXPECT_THAT(Highlighted(Rarities()), ElementsAre(2));
    Click("Epic");
    RunFrames(2);
    EXPECT_THAT(Answers().rarities, ElementsAre(-1, 2));

    // The answer then stands as the current one, and back gives it.
    CardRaritySelectScreen::OpenScreen(ToInt(ERarity::Legendary));
    RunFrames(2);
    Click("Any Rarity");
    RunFrames(2);
    EXPECT_THAT(Answers().rarities, ElementsAre(-1, 2, -1));
}

TEST_F(CardPickersTest, AGamepadStartsOnTheCurrentChoiceAndBacksOutWithIt)
{
    // The pad is plugged in before the picker opens, so the picker comes up with a pad already
    // present.
    Send(PadPlugEvent{true});
    CardExpansionSelectScreen::OpenScreen(ToInt(ECardExpansionType::Ghost));
    RunSeconds(0.2f);
    Flick(PadAxis::LeftX, 1);
    Tap(PadButton::South);
    RunFrames(2);
    // One flick to the right moves from Ghost, 2, to Mecha, 3. Had the pad started on the first
    // button instead, the same flick would have answered 1.
    EXPECT_THAT(Answers().expansions, ElementsAre(ToInt(ECardExpansionType::Mecha)));

    CardRaritySelectScreen::OpenScreen(ToInt(ERarity::Epic));
    RunSeconds(0.2f);
    Tap(PadButton::East);
    RunFrames(2);
    EXPECT_THAT(Answers().rarities, ElementsAre(ToInt(ERarity::Epic)));
    EXPECT_FALSE(Rarities().IsScreenOpen());
}

} // namespace
} // namespace foil
