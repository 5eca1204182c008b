#pragma once

#include "ui/dialogs/ConfirmScreen.h"

namespace foil
{

// Asks before a box that still holds goods is thrown away.
class ConfirmTrashScreen : public ConfirmScreen
{
private:
    bool Confirm() override;
};

} // namespace foil
