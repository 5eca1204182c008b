#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace foil
{

class ControllerScreenUIExtension;

// The title's menu: start a new game, asking first if that would replace one, or continue.
class TitleScreen : public Component
{
public:
    void OnPressStartGame();
    void OnPressConfirmOverwrite();
    void OnPressCloseOverwrite();
    void OnPressLoadGame(); // continues the automatic slot

    void QuitButtonClicked();
    void QuitButtonNoClicked();
    void OnPressQuit();
    // Needs a finished guided first day.
    void OpenLoadGameSlotScreen();
    void OnPressSetting();
    // Opens the community's page; nothing while there is no link.
    void OnPressCommunityBtn();

    std::string CommunityUrl;

    Required<ControllerScreenUIExtension> m_ControllerScreenUIExtension{*this, "m_ControllerScreenUIExtension"};
    // Each of these two has its own gamepad grid on it.
    Required<Object> m_ConfirmOverwriteSaveScreen{*this, "m_ConfirmOverwriteSaveScreen"};
    Required<Object> quitPanel{*this, "quitPanel"};
    Required<ui::Label> m_VersionText{*this, "m_VersionText"};
    Required<ui::Control> m_LoadGameButton{*this, "m_LoadGameButton"};
    Required<Object> m_CommunityButton{*this, "m_CommunityButton"}; // shown only with a link

private:
    void OnStart() override;
    // While the player reads the title, makes ready one look of the shop a frame: see ShopLooksAhead.
    void OnFrame() override;
    void StartNewGame();
    void OpenLevel(int loadGameIndex);

    bool m_IsOpeningLevel = false;
    int m_FramesStood = 0;
    std::vector<MaterialPtr> m_LooksAhead; // made once the title stands
    size_t m_WaysPrepared = 0;             // two for each look
};

} // namespace foil
