#pragma once

#include "framework/screens/UIScreenBase.h"

namespace foil
{

// A question on the shop floor with two answers. The player stands still while it is open.
class ConfirmScreen : public UIScreenBase
{
public:
    void OnPressConfirmBtn();
    void OnPressCancelBtn();

protected:
    // Returns whether the player is free again; otherwise another screen has taken over the lock.
    virtual bool Confirm() = 0;

    void OnOpenScreen() override;
    void OnCloseScreen() override;

private:
    bool m_FreesPlayer = true;
};

} // namespace foil
