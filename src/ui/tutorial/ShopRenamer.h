#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "framework/screens/ControllerScreenUIExtension.h"

namespace foil
{

// Naming the shop at the start of a new game. Once the control guides are done the player walks into its zone, the
// camera turns to the sign, and three screens ask for the name: an intro, the entry and a confirmation. The name goes
// onto the shop's sign, and the tutorial moves on to its tasks.
class ShopRenamer : public Component
{
public:
    static constexpr std::string_view kDefaultShopName = "Pemberlyn";
    static constexpr float kTurnSpeed = 3;

    Required<ControllerScreenUIExtension> m_ControllerScreenUIExtension_IntroScreen{
        *this, "m_ControllerScreenUIExtension_IntroScreen"};
    Required<ControllerScreenUIExtension> m_ControllerScreenUIExtension_NameScreen{
        *this, "m_ControllerScreenUIExtension_NameScreen"};
    Required<ControllerScreenUIExtension> m_ControllerScreenUIExtension_ConfirmNameScreen{
        *this, "m_ControllerScreenUIExtension_ConfirmNameScreen"};
    Required<Object> m_FollowTarget{*this, "m_FollowTarget"}; // where the player stands, and which way they look
    Required<Object> m_IntroScreen{*this, "m_IntroScreen"};
    Required<Object> m_NameScreen{*this, "m_NameScreen"};
    Required<Object> m_ConfirmNameScreen{*this, "m_ConfirmNameScreen"};
    Required<ui::TextField> m_SetNameInput{*this, "m_SetNameInput"};
    Required<ui::Label> m_SetNameInputDisplay{*this, "m_SetNameInputDisplay"}; // the text while it is typed
    Required<ui::Label> m_SetName{*this, "m_SetName"};                         // the name once entered
    Required<ui::Label> m_ShopName{*this, "m_ShopName"};                       // the sign's
    bool m_IsInArea = false;
    bool m_IsTutorial = false;

    // Starts the naming step over, with the default name, even after the object switched itself off.
    void SetIsTutorial();
    void OnEnterZone();

    void OnPressGoNextButton();
    void OnPressSetNameButton();
    void OnPressRenameButton();
    void OnPressConfirmShopName();

    void OnInputChanged(const std::string& text);
    void OnInputTextSelected(const std::string& text);
    void OnInputTextUpdated(const std::string& text);

    void OnEnable() override;

private:
    void OnGameDataFinishLoaded();
    static void SetShopName(const std::string& name);
    static const std::string& ShopName();
    void ShowName(const std::string& name);
};

} // namespace foil
