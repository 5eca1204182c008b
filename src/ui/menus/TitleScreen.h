#pragma once

#include "engine/ui/Label.h"

namespace foil
{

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
    // TODO(ui): OpenLoadGameSlotScreen with m_LoadGameButton, OnPressSetting and OnPressCommunityBtn

    Required<Object> m_ConfirmOverwriteSaveScreen{*this, "m_ConfirmOverwriteSaveScreen"};
    Required<Object> quitPanel{*this, "quitPanel"};
    Required<ui::Label> m_VersionText{*this, "m_VersionText"};

private:
    void OnStart() override;
    void StartNewGame();
    void OpenLevel(int loadGameIndex);

    bool m_IsOpeningLevel = false;
};

} // namespace foil
