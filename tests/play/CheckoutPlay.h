#pragma once

#include "characters/looks/CharacterCustomization.h"
#include "customers/CheckoutFixture.h"
#include "scenes/people/People.h"
#include "support/DevicePress.h"

namespace foil
{

// A player at the counter, by one device.
class CheckoutPlay : public CheckoutTest
{
protected:
    static constexpr Press kUse{Key::Mouse0, PadButton::RightTrigger, "Use"};
    static constexpr Press kScan{Key::Mouse0, PadButton::RightTrigger, "Scan"};

    void StartWith(Device device)
    {
        m_Device = device;
        m_WithAdverts = true; // out of the box no advert covers the counter
        Start("early");
        Play().PickUp(device);
    }

    bool IsPad() const { return m_Device == Device::Gamepad; }

    void Do(const Press& press) { foil::Do(Play(), m_Device, press); }

    // A pad moves the selection of a grid one step to the right.
    void StepRight()
    {
        Play().Send(PadAxisEvent{PadAxis::LeftX, 1});
        Play().Send(PadAxisEvent{PadAxis::LeftX, 0});
    }

    // Done on the drawer panel or the keypad: a button, the space bar, or the pad's north button.
    void PressDone(std::string_view button)
    {
        if (IsPad())
            Play().Tap(PadButton::North);
        else
            Play().Press(button);
        RunFrames(3);
    }

    void TakeTheCounter()
    {
        Play().Walk(Counter().GetObject());
        Do(kUse);
        RunFrames(3);
        ASSERT_TRUE(Counter().IsMannedByPlayer());
    }

    // A tilted pack may lie partly in the view's shadow of another or of the top: the player aims a little higher,
    // as at its upper face, until it goes.
    void Scan(const Item& item)
    {
        constexpr float kAimHeights[] = {0.02f, 0.04f, 0.0f, 0.06f};
        for (const float height : kAimHeights)
        {
            if (!item.m_InteractableScanItem->IsNotScanned())
                return;
            Play().Aim(item.m_Collider->WorldBox().center + kUp * height);
            Do(kScan);
            RunFrames(2);
        }
    }

    // Once everything is scanned, the customer holds out the payment, and the player takes it.
    void ScanAndTakePayment(const RefList<Item>& goods, bool isCard, float amount)
    {
        RunSeconds(0.5f); // the goods settle on the top
        for (const Ref<Item>& item : goods)
            Scan(*item);
        EXPECT_FALSE(Counter().GetFirstNotScannedItem());
        const InteractableCustomerCash& payment = HandOverPayment(isCard, amount);
        const Object& body = FrontCustomer().m_CharacterCustom->GetObject();
        EXPECT_TRUE(payment.GetObject().IsWithin(*body.FindDescendant(people::kCashPoint))) << "held in the hand";
        EXPECT_TRUE(FrontCustomer().m_ShoppingBagTransform->IsWithin(*body.FindDescendant(people::kBagPoint)));
        RunSeconds(1); // the customer's arm comes up with it
        Play().Aim(payment.GetObject());
        Do(kUse);
        RunFrames(3);
        ASSERT_TRUE(Counter().HasStartedGivingChange());
    }

    static float Coins() { return CPlayerData::Data().m_CoinAmount; }

    Device m_Device = Device::KeyboardAndMouse;
};

} // namespace foil
