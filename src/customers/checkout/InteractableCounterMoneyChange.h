#pragma once

#include "framework/state/EMoneyCurrencyType.h"
#include "shopfloor/objects/InteractableObject.h"

namespace foil
{

class InteractableCashierCounter;

// One row of a drawer slot: what the slot holds in one display currency.
struct CounterMoneyChangeCurrencyData
{
    std::string name;
    EMoneyCurrencyType currencyType = EMoneyCurrencyType::USD;
    bool isCoin = false;
    float value = 1; // in that currency
};

// One compartment of a counter's drawer, holding one denomination. A click hands a piece of it back to the customer,
// which flies to its stack on the counter; a right click takes the last one back.
class InteractableCounterMoneyChange : public InteractableObject
{
public:
    static constexpr int kMostPieces = 100;

    void UpdateCurrency(); // for the display currency
    void OnMouseButtonUp() override;
    void OnRightMouseButtonUp() override;
    void ResetAmountGiven(); // every piece back at once

    float GetValue() const { return m_Value; } // of one piece, in dollars
    bool IsCoin() const { return m_IsCoin; }
    int GetGivenAmount() const { return m_GivenAmount; }

    std::vector<CounterMoneyChangeCurrencyData> m_CounterMoneyChangeCurrencyDataList; // a row for every currency
    bool m_CanBeCoinOrBill = true;
    int m_Index = 0; // within its kind: spaces the stacks apart and raises bill stacks
    // The drawer's bill and coins, and the templates of a handed-back piece; each slot shows one look at a time.
    Required<MeshRenderer> m_MoneyMeshRenderer{*this, "m_MoneyMeshRenderer"};
    Required<MeshRenderer> m_MoneyInstanceMeshRenderer{*this, "m_MoneyInstanceMeshRenderer"};
    Required<Object> m_CoinMoneyMeshGrp{*this, "m_CoinMoneyMeshGrp"};
    RefList<MeshRenderer> m_CoinMoneyMeshRenderer;
    Required<MeshRenderer> m_CoinMoneyInstanceMeshRenderer{*this, "m_CoinMoneyInstanceMeshRenderer"};
    Required<InteractableCashierCounter> m_CashierCounter{*this, "m_CashierCounter"};

private:
    struct Piece
    {
        Ref<Object> object;
        float lerpTimer = 0;
        bool isLerping = false;
        bool isLerpingBack = false;
        Vec3 posYOffset{0};
    };

    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    bool HasWorkEveryFrame() const override;
    void OnMoneyCurrencyUpdated();
    void ApplyLook();
    Object& TakeFreePiece();
    void FlyPieces(float deltaTime);
    void DestroyPieces();
    bool CanHandle() const;

    bool m_IsCoin = false;
    float m_Value = 1;
    int m_GivenAmount = 0;
    Vec3 m_PosYIndexOffset{0};
    Vec3 m_PlaceMoneyLocation{0};
    std::vector<Piece> m_Pieces;
};

} // namespace foil
