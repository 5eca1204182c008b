#pragma once

#include "engine/ui/Label.h"
#include "framework/singletons/CSingleton.h"
#include "shopfloor/input/InputManager.h"

namespace foil
{

class ControllerScreenUIExtension;

// The pause menu of the shop: it stops time and sound, frees the pointer, and offers resume, settings, loading,
// saving, the title and quitting. The same key opens and closes it; each close takes away one layer.
class PauseScreen : public CSingleton<PauseScreen>
{
public:
    static void OpenScreen();  // closes it when it is open
    static void CloseScreen(); // the innermost open layer
    static bool IsOpen();

    // The menu's buttons.
    void OnPressResume() { CloseScreen(); }
    void OnPressSetting();
    void OpenLoadGameSlotScreen();
    void OpenSaveGameSlotScreen();
    void OnPressBackMenu();
    void OnPressQuit();
    void QuitButtonClicked();
    void QuitButtonNoClicked();

    Required<ControllerScreenUIExtension> m_ControllerScreenUIExtension{*this, "m_ControllerScreenUIExtension"};
    Required<Object> m_ScreenGrp{*this, "m_ScreenGrp"};
    Required<ui::Label> m_VersionText{*this, "m_VersionText"};
    Required<Object> quitPanel{*this, "quitPanel"};

private:
    void Open();
    void Close();
    void OnDisable() override;

    bool m_IsCursorVisible = false;
    bool m_IsCameraEnabled = false;
    CursorLockMode m_CursorLockMode = CursorLockMode::None;
};

} // namespace foil
