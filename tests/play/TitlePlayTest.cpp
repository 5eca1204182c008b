#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "framework/flow/CGameManager.h"
#include "support/DevicePress.h"
#include "support/PadMenus.h"
#include "support/PlayTest.h"
#include "ui/menus/SettingScreen.h"

namespace foil
{
namespace
{

class TitlePlayTest : public PlayTest, public testing::WithParamInterface<Device>
{
protected:
    TitlePlayTest()
    {
        Start("title");
        Play().PickUp(GetParam());
    }
};

// The settings opened over the title, switched to another language and left on the key-binding page, close with the
// device in hand: the window's own button, or the pad's back button. The title's buttons answer again afterwards.
TEST_P(TitlePlayTest, TheSettingsOverTheTitleCloseWithEveryDeviceAndLeaveTheTitleAnswering)
{
    Choose(Play(), "Settings");
    Play().Step(3);
    ASSERT_TRUE(SettingScreen::IsOpen());
    Choose(Play(), "Language");
    Choose(Play(), "Russian");
    Choose(Play(), "Controls");
    Play().Step(3);
    EXPECT_EQ(Localization::Language(), "ru");

    if (GetParam() == Device::Gamepad)
        Play().Tap(PadButton::East);
    else
        Play().Press("Close"); // a click or a tap
    Play().Step(3);
    EXPECT_FALSE(SettingScreen::IsOpen());

    Choose(Play(), "New Game");
    Play().WaitUntil([] { return Scene::CurrentName() != CGameManager::kTitleScene; }, 10, "the guided first day");
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, TitlePlayTest,
                         testing::Values(Device::KeyboardAndMouse, Device::Touch, Device::Gamepad), DeviceName);

} // namespace
} // namespace foil
