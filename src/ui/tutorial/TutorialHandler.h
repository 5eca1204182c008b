#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

class Collider;
class CustomerManager;
class LookCameraController;
class TutorialManager;

// The guided first day. Until the first checkout that the player completes, the shop is a lesson: the thumbs get a
// reduced set of on-screen controls, two guides teach walking and looking, and then one chain of steps leads from
// ordering stock to serving the first customer. At each step the camera turns to the next place, an arrow and a prompt
// show there, and only what the step needs is switched on. The shop objects and phone screens that own the triggers
// call the step operations; each acts once, and only while the day is guided.
//
// Every device plays the same lesson: the first move input of any device ends the walking guide, and the first look
// input after the looking guide has shown ends that. The prompts name the keys of the device in use, and on a touch
// screen they are the buttons that do the step.
class TutorialHandler : public CSingleton<TutorialHandler>
{
public:
    static constexpr int kOrderingPosition = 3;
    static constexpr int kBoxPosition = 4;
    static constexpr int kShelfPosition = 5;
    static constexpr int kPricePosition = 6;
    static constexpr int kOpenShopPosition = 7;
    static constexpr int kCounterPosition = 8;
    static constexpr int kAlbumPosition = 9;
    static constexpr int kPackPosition = 10;
    static constexpr int kLastHiddenHintsPosition = 8; // the key hints come back beyond it
    static constexpr float kGuideDelay = 2;
    static constexpr float kCameraTurnTime = 1.5f;
    static constexpr float kCustomerDelay = 2;

    // The handler of the shop level, when its day is guided.
    static Ref<TutorialHandler> Guiding();
    static bool IsGuiding() { return static_cast<bool>(Guiding()); }
    // Whether a shop in this state is played as a guided day: while the stored setting says no day has ended guided,
    // or while a new shop has not got past its control guides, whatever the setting says.
    static bool IsGuidedShop();

    Ref<TutorialManager> tutorialManager;
    Ref<CustomerManager> customerManager;
    Ref<ui::Group> inputTooltipListDisplay; // the key hints' group
    Required<Object> playerCanvas{*this, "playerCanvas"};
    Required<Object> tutorialCanvas{*this, "tutorialCanvas"};
    Ref<Object> albumButton;
    Ref<Object> tabletButton;
    bool isTutorial = false;

    // The phone and its ordering app.
    Ref<Object> phoneButtonsInteraction;
    Ref<Object> phoneButtonsInteraction_2;
    RefList<Object> stockUpScreenButtons;
    RefList<Object> stockUpScreenTabButtons;
    Ref<ui::Button> goToCartButton;
    Ref<Object> closeButton; // the parent of the app's close button
    Ref<ui::Button> itemButton;
    Ref<Object> handIcon;
    Ref<Object> handIcon_2;
    Ref<Object> closeButton_AddToCartScreen;
    Ref<Object> addButton;
    Ref<Object> minusButton;
    Ref<Object> handIcon_3;
    Ref<Object> handIcon_4;
    Ref<Object> closeButton_CheckOutScreen;
    Ref<Object> addButton_CheckoutScreen;
    Ref<Object> minusbutton_CheckoutScreen;
    Ref<Object> crossButton_CheckOutScreen;
    Ref<Object> stockUpAnim; // the outline on the phone's ordering button

    // Where the camera turns at each step.
    Required<Object> boxPickingPosition{*this, "boxPickingPosition"};
    Required<Object> shelfPosition{*this, "shelfPosition"};
    Required<Object> trashPosition{*this, "trashPosition"};
    Required<Object> setPricePosition{*this, "setPricePosition"};
    Required<Object> shopOnPosition{*this, "shopOnPosition"};
    Required<Object> counterPosition{*this, "counterPosition"};
    Required<Object> emptyTransform{*this, "emptyTransform"}; // turned to find the look at a target
    Required<LookCameraController> cameraController{*this, "cameraController"};
    float m_LerpCameraRotSpeed = 3;

    // The prompt of each step.
    Required<Object> pickUpButton{*this, "pickUpButton"};
    Required<Object> openBox{*this, "openBox"};
    Required<Object> placeItem{*this, "placeItem"};
    Required<Object> trashTheItemButton{*this, "trashTheItemButton"};
    Required<Object> setPriceButton{*this, "setPriceButton"};
    Required<Object> shopOpenButton{*this, "shopOpenButton"};
    Required<Object> counterInteractionButton{*this, "counterInteractionButton"};
    Required<Object> scanItemButton{*this, "scanItemButton"};

    // The guides.
    Required<Object> joyStick{*this, "joyStick"};
    Required<Object> touchPad{*this, "touchPad"};
    Required<Object> touchGuidingScreen{*this, "touchGuidingScreen"};
    Required<Object> joystickGuidingScreen{*this, "joystickGuidingScreen"};
    Ref<Object> joystickAnimationIcon;
    Ref<Object> touchPadAnimationIcon;
    Ref<Object> sliderAnimationIcon;

    // World arrows. The box's is the first delivered box's own.
    Ref<Object> boxArrow;
    Ref<Object> shelfArrow;
    Ref<Object> trashArrow;
    Ref<Object> shopStatusArrow;
    Ref<Object> counterArrow;
    Ref<Object> priceArrow_1;
    Ref<Object> priceArrow_2;

    Ref<Object> m_NamingPrompt; // leads to where the shop is named, until the player is there

    Ref<Object> trashObject;
    Ref<Collider> trashCollider;
    Ref<Collider> openCloseCollider;

    // Step operations.
    void DisplayTouchPadGuide();
    void TurnOffJoystickIcon();
    void DisplayNextGuide();
    void TurnOffTouchPadIcon();
    void TabletButtonVisibility();
    void PhoneButtonsInteraction();
    void PhoneButtonsInteraction_2();
    void ChangeTutorialStatus();
    void OnEnablingStockUpScreen();
    void OnItemButtonClick();
    void AddToCartClick();
    void GoToCartButton();
    void PurchasedButtonClick();
    void ShelfPosition();
    void OpenBoxCompletion();
    void TurnOfftheShelfArrow();
    void TrashBox();
    void SetPricePosition();
    void TuriningOffPriceArrow();
    void SliderNavigationIcon_On();
    void SliderNavigationIcon();
    void SetShopOpen();
    void SetCounterPosition();
    void StartScanning();
    void ResetTheThings();

    // What the devices report: any move input, and any look input.
    static void OnMoveInput();
    static void OnLookInput();

    // Whether the phone may be lowered now: not while the order that the lesson waits for is being made.
    static bool CanLowerPhone();

    bool IsTurningCamera() const { return m_IsLerpingCameraRot; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnGameDataFinishLoaded();

    void StartGuided();
    void StartUnguided();
    void ShowKeyHintsPastTheLesson();
    void SetNormalControls(bool isNormal);
    void SetThumbs(bool isShown);
    void SetCollidersOfCounters(bool isOn);
    void SetShelfCompartmentsShown(bool isShown);
    void CatchUpWithPosition();
    bool IsLeadingToNaming() const;
    void ShowBoxStep();
    void lookAtTheTarget(const Object& target);
    void WakeCustomerManager() const;
    static void ShowBannerIfSwitchedOn();

    Sequence JoystickGuide();
    Sequence TouchPadGuide();
    Sequence EndOfGuides();
    Sequence StopCameraTurn();
    Sequence HideAfterFrames(Ref<Object> target, int frames);
    Sequence ShowScanPrompt();
    Sequence WakeCustomers();

    bool placeShelfBool = false;
    bool trashTheItem = false;
    bool setPriceBool = false;
    bool shopOpenBool = false;
    bool counterBool = false;
    bool scanningBool = false;
    bool priceTagArrowBool = false;
    bool shelfArrowBool = false;
    bool touchPadBool = false;
    bool joystickBool = false;
    bool m_IsTouchGuideShown = false;
    bool m_IsLerpingCameraRot = false;
    Quat m_LerpCameraTargetRot{1, 0, 0, 0};
    SequenceHandle m_CameraTurn;
};

} // namespace foil
