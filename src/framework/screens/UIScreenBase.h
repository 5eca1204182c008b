#pragma once

#include "engine/scene/Object.h"

namespace foil
{

namespace ui
{
class Group;
}
class ControllerScreenUIExtension;

// Shows or hides a screen's group: through its ui::Group if it has one, and else by switching it on or off.
void ShowScreenGroup(Object& screenGroup, bool isShown);

// The base of every menu screen: hidden until opened, initialised once the game data has loaded, and able to open
// other screens over itself. Its own object stays active while it is closed, so that it hears events.
class UIScreenBase : public Component
{
public:
    // Hidden through its ui::Group if it has one, and else by being switched off.
    Required<Object> m_ScreenGroup{*this, "m_ScreenGroup"};
    bool m_CloseIfScreenOpened = true;

    void OpenScreen();
    void CloseScreen();
    bool IsScreenOpen() const { return m_IsScreenOpen; }

    // A child suspends this screen's RunUpdate until it closes.
    void OpenChildScreen(UIScreenBase& childScreen);
    void CloseChildScreen(UIScreenBase& childScreen);
    void SetParentScreen(Ref<UIScreenBase> parentScreen) { m_ParentScreen = parentScreen; }
    // Closes the innermost open child, or this screen if it has none.
    void OnPressBack();
    bool HasChildScreen() const { return static_cast<bool>(m_CurrentChildScreen); }

    // Shows or hides it without opening or closing it.
    virtual void ToggleScreenGroupCanvas(bool toggle);

    // Overrides of these call them.
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnFrame() final;

protected:
    // Overrides of these three call them.
    virtual void Init() { m_FinishLoading = true; }
    virtual void OnOpenScreen();
    virtual void OnCloseScreen();

    virtual void RunUpdate() {} // every frame while open, initialised and without a child
    virtual void OnChildScreenClosed(UIScreenBase& /*childScreen*/) {}
    virtual void OnGameDataFinishLoaded() { Init(); }
    virtual void OnFinishHideLoadingScreen();

    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;
    Ref<UIScreenBase> m_ParentScreen;
    Ref<UIScreenBase> m_CurrentChildScreen;
    bool m_IsScreenOpen = false;
    bool m_FinishLoading = false;
};

} // namespace foil
