/*
 * Turns clicks on a drawer slot into change reported to the counter, and into pieces that fly
 * between the slot and its stack. A left click shows a hidden piece or creates one; a right click
 * sends one back. Both only set flags and wake the object, and the per-frame step then moves the
 * pieces until none is in flight. Pieces that return are hidden and kept for later clicks, until a
 * currency change destroys them all.
 */
#include "customers/checkout/InteractableCounterMoneyChange.h"

#include "customers/checkout/InteractableCashierCounter.h"
#include "engine/core/Time.h"
#include "engine/render/Models.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "framework/state/GameInstance.h"
#include "framework/tables/InventoryBase.h"

namespace foil
{

namespace
{

constexpr float kFlightSpeed = 3; // a flight lasts a third of a second
constexpr float kStackSpacing = 0.04f;
constexpr float kBillRise = 0.0005f;

} // namespace

void InteractableCounterMoneyChange::OnInit()
{
    // The event reports only later changes, so the first look and value are set here.
    UpdateCurrency();
}

void InteractableCounterMoneyChange::OnEnable()
{
    CEventManager::AddListener<CEventPlayer_OnMoneyCurrencyUpdated>(
        *this, &InteractableCounterMoneyChange::OnMoneyCurrencyUpdated);
}

void InteractableCounterMoneyChange::OnDisable()
{
    CEventManager::RemoveListeners(*this);
}

void InteractableCounterMoneyChange::UpdateCurrency()
{
    const EMoneyCurrencyType currency = CGameManager::Instance()->m_CurrencyType;
    const auto row = std::ranges::find(m_CounterMoneyChangeCurrencyDataList, currency,
                                       &CounterMoneyChangeCurrencyData::currencyType);
    // A missing row throws before any member is touched, so the slot keeps its former kind and
    // value.
    if (row == m_CounterMoneyChangeCurrencyDataList.end())
        throw std::runtime_error(fmt::format("{} has no row for {}", GetObject().Name(), EnumName(currency)));
    m_IsCoin = row->isCoin;
    // The row states its value in the display currency, while the slot keeps dollars. At a rate of
    // 2, a row value of 10 becomes 5.
    m_Value = row->value / GameInstance::GetCurrencyConversionRate();
    ApplyLook();
    const float index = static_cast<float>(m_Index);
    // The rise grows with the square of the index: bill slot 2 is raised by 0.002 and slot 4 by
    // 0.008. Coins are not raised.
    m_PosYIndexOffset = m_IsCoin ? Vec3(0) : kUp * (kBillRise * index * index);
}

void InteractableCounterMoneyChange::ApplyLook()
{
    const MaterialPtr material =
        LoadMaterial(InventoryBase::GetCurrencyMaterial(CGameManager::Instance()->m_CurrencyType));
    // Only the renderers of the present kind get the material, so m_IsCoin must be set before this
    // runs, as UpdateCurrency does.
    if (m_IsCoin)
    {
        for (const Ref<MeshRenderer>& coin : m_CoinMoneyMeshRenderer)
            coin->SetMaterial(material);
        m_CoinMoneyInstanceMeshRenderer->SetMaterial(material);
    }
    else
    {
        m_MoneyMeshRenderer->SetMaterial(material);
        m_MoneyInstanceMeshRenderer->SetMaterial(material);
    }
    if (!m_CanBeCoinOrBill)
        return;
    m_MoneyMeshRenderer->GetObject().SetActive(!m_IsCoin);
    m_CoinMoneyMeshGrp->SetActive(m_IsCoin);
    // The outline goes round whichever look is shown.
    m_Mesh = m_IsCoin ? Ref<Visual>(m_CoinMoneyMeshRenderer.front()) : Ref<Visual>(m_MoneyMeshRenderer.Get());
}

bool InteractableCounterMoneyChange::CanHandle() const
{
    return m_CashierCounter->IsGivingChange();
}

void InteractableCounterMoneyChange::OnMouseButtonUp()
{
    // With 100 pieces out, or while the counter is not giving change, the click does nothing.
    if (m_GivenAmount >= kMostPieces || !CanHandle())
        return;
    Object& piece = TakeFreePiece();
    (void)piece;
    const InteractableCashierCounter& counter = *m_CashierCounter;
    const Object& stacks = *counter.m_PlaceMoneyLocation;
    const Object& base = m_IsCoin ? *counter.m_PlaceCoinLocation : stacks;
    // Bills and coins start from different places but spread along the same forward direction, so
    // slot 3 lands 0.12 from its base. The place is shared by every piece of the slot.
    m_PlaceMoneyLocation = base.Position() + stacks.Forward() * (static_cast<float>(m_Index) * kStackSpacing);
    m_CashierCounter->OnGiveChange(m_Value, false);
    ++m_GivenAmount;
    Wake();
}

Object& InteractableCounterMoneyChange::TakeFreePiece()
{
    // Read before the caller raises m_GivenAmount, so the height is asked for with the number of
    // pieces already out.
    const Vec3 height = m_CashierCounter->GetChangeMoneyPosYOffset(m_IsCoin, m_GivenAmount);
    for (Piece& piece : m_Pieces)
        if (!piece.object->IsActive())
        {
            // The timer needs no reset: a piece is hidden only once its timer is back at 0. One
            // still flying back is active and is passed over.
            piece.isLerping = true;
            piece.isLerpingBack = false;
            piece.posYOffset = height;
            piece.object->SetActive(true);
            return *piece.object;
        }

    const MeshRenderer& look = m_IsCoin ? *m_CoinMoneyInstanceMeshRenderer : *m_MoneyInstanceMeshRenderer;
    const Object& shape = look.GetObject();
    Object& object = GetObject().AddChild("Piece");
    object.SetPose(shape.Position(), shape.Rotation());
    object.SetLocalScale(shape.LocalScale());
    object.Add<MeshRenderer>(look.GetMesh(), look.Materials());
    m_Pieces.push_back({.object = object, .isLerping = true, .posYOffset = height});
    return object;
}

void InteractableCounterMoneyChange::OnRightMouseButtonUp()
{
    if (m_GivenAmount <= 0 || !CanHandle())
        return;
    // Pieces already flying back are skipped, so two quick right clicks return two different
    // pieces. This keeps m_GivenAmount equal to the active pieces that are not returning.
    for (auto piece = m_Pieces.rbegin(); piece != m_Pieces.rend(); ++piece)
        if (piece->object->IsActive() && !piece->isLerpingBack)
        {
            piece->isLerping = false;
            // The timer is kept, so a piece turned round at 0.5 flies back from halfway and is
            // hidden after a sixth of a second.
            piece->isLerpingBack = true;
            piece->posYOffset = m_CashierCounter->GetChangeMoneyPosYOffset(m_IsCoin, m_GivenAmount);
            break;
        }
    m_CashierCounter->OnGiveChange(m_Value, true);
    --m_GivenAmount;
    Wake();
}

void InteractableCounterMoneyChange::ResetAmountGiven()
{
    m_GivenAmount = 0;
    for (Piece& piece : m_Pieces)
    {
        piece.isLerping = false;
        piece.isLerpingBack = false;
        // TakeFreePiece relies on this zero; otherwise a reused piece would start partway along
        // its path.
        piece.lerpTimer = 0;
        piece.object->SetPosition(GetObject().Position());
        piece.object->SetActive(false);
    }
}

bool InteractableCounterMoneyChange::HasWorkEveryFrame() const
{
    return std::ranges::any_of(m_Pieces, [](const Piece& piece) { return piece.isLerping || piece.isLerpingBack; });
}

void InteractableCounterMoneyChange::OnFrame()
{
    InteractableObject::OnFrame();
    // While the counter is not giving change, pieces keep their flags but stay where they are.
    if (CanHandle())
        FlyPieces(Time::Delta());
}

void InteractableCounterMoneyChange::FlyPieces(float deltaTime)
{
    const Vec3 from = GetObject().Position();
    for (Piece& piece : m_Pieces)
    {
        if (piece.isLerping)
        {
            // Clamping ends the flight exactly on the target. Frames of 0.1 seconds give 0.3, 0.6,
            // 0.9 and then 1.
            piece.lerpTimer = std::min(1.0f, piece.lerpTimer + deltaTime * kFlightSpeed);
            piece.isLerping = piece.lerpTimer < 1;
        }
        else if (piece.isLerpingBack)
        {
            piece.lerpTimer = std::max(0.0f, piece.lerpTimer - deltaTime * kFlightSpeed);
            if (piece.lerpTimer <= 0)
            {
                piece.isLerpingBack = false;
                piece.object->SetActive(false);
            }
        }
        // Worked out for resting pieces too: a timer of 1 holds them on the stack, and 0 holds
        // them at the slot.
        const Vec3 target = m_PlaceMoneyLocation + piece.posYOffset + m_PosYIndexOffset;
        piece.object->SetPosition(from + (target - from) * std::clamp(piece.lerpTimer, 0.0f, 1.0f));
    }
}

void InteractableCounterMoneyChange::OnMoneyCurrencyUpdated()
{
    UpdateCurrency();
    // The pieces wear the former currency's look, so they are destroyed rather than hidden, and
    // the count goes to zero with them.
    DestroyPieces();
    m_GivenAmount = 0;
}

void InteractableCounterMoneyChange::DestroyPieces()
{
    for (auto piece = m_Pieces.rbegin(); piece != m_Pieces.rend(); ++piece)
        piece->object->Destroy();
    m_Pieces.clear();
}

} // namespace foil
