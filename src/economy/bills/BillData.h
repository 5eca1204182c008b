#pragma once

#include "engine/core/Enum.h"
#include "engine/storage/Record.h"

namespace foil
{

FOIL_ENUM(EBillType, None, Rent, Electric, Employee);

// What the shop owes of one kind of bill.
struct BillData
{
    EBillType billType = EBillType::None;
    int billDayPassed = 0; // mornings since nothing was owed
    float amountToPay = 0;

    FOIL_RECORD(BillData, billType, billDayPassed, amountToPay);
};

} // namespace foil
