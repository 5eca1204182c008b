#pragma once

#include "ui/dialogs/ConfirmScreen.h"

namespace foil
{

// Asks before the day is ended with customers still queuing. Once confirmed, it does not ask again that day.
class ConfirmGoNextDayScreen : public ConfirmScreen
{
public:
    bool CanOpenScreen() const { return m_CanOpenScreen; }

private:
    bool Confirm() override;
    void OnDayStarted();

    bool m_CanOpenScreen = true;
};

} // namespace foil
