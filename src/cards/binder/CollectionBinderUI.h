#pragma once

#include "cards/data/CardEnums.h"
#include "engine/scene/Scene.h"

namespace foil
{

class ClipPlayer;
class CollectionBinderFlipAnimCtrl;
class ControllerScreenUIExtension;
namespace ui
{
class Label;
}

// What the screen shows while the binder is up: the page, how much of the expansion is collected and what the album
// is worth; the name and type of the card in close-up; and the panel in which the order and the expansion are chosen.
class CollectionBinderUI : public Component
{
public:
    Required<ControllerScreenUIExtension> m_SortAlbumScreenUIExtension{*this, "m_SortAlbumScreenUIExtension"};
    Required<CollectionBinderFlipAnimCtrl> m_CollectionAlbum{*this, "m_CollectionAlbum"};
    Required<Object> m_ScreenGrp{*this, "m_ScreenGrp"};
    Required<Object> m_SortAlbumScreen{*this, "m_SortAlbumScreen"};
    Required<Object> m_SortAlbumHighlightBtn{*this, "m_SortAlbumHighlightBtn"};
    Required<Object> m_ExpansionSelectScreen{*this, "m_ExpansionSelectScreen"};
    Required<Object> m_ExpansionSelectHighlightBtn{*this, "m_ExpansionSelectHighlightBtn"};
    RefList<Object> m_SortAlbumBtnList; // by ECollectionSortingType
    RefList<Object> m_ExpansionBtnList; // by ECardExpansionType
    Required<ui::Label> m_CardCollectedText{*this, "m_CardCollectedText"};
    Required<ui::Label> m_PageText{*this, "m_PageText"};
    Required<ui::Label> m_CardNameText{*this, "m_CardNameText"};
    Required<ui::Label> m_CardFullRarityNameText{*this, "m_CardFullRarityNameText"};
    Required<ui::Label> m_TotalValueText{*this, "m_TotalValueText"};
    Required<ClipPlayer> m_CardNameFoilAnim{*this, "m_CardNameFoilAnim"}; // "FoilText", "NoFoilText"
    Required<ClipPlayer> m_CardFullRarityNameFoilAnim{*this, "m_CardFullRarityNameFoilAnim"};
    int m_MaxPage = 1;
    int m_MaxCardCollectionCount = 0;

    void OpenScreen();
    void CloseScreen();
    bool IsScreenOpen() const { return m_ScreenGrp->IsActive(); }
    void SetMaxPage(int maxPage) { m_MaxPage = maxPage; }
    void SetCurrentPage(int pageIndex);
    void SetMaxCardCollectCount(int maxCardCollectionCount) { m_MaxCardCollectionCount = maxCardCollectionCount; }
    void SetCardCollected(int current, ECardExpansionType expansionType);
    void SetTotalValue(float totalValue);

    // The close-up's labels.
    void ShowCardName(const std::string& name, const std::string& fullType, bool isFoil);
    void HideCardName();

    // The panels. Opening one that is shown closes it.
    void OpenSortAlbumScreen(int sortingMethodIndex, int currentExpansionIndex);
    void CloseSortAlbumScreen();
    bool IsSortAlbumScreenOpen() const { return m_SortAlbumScreen->IsActive(); }
    void OpenExpansionSelectScreen(int currentExpansionIndex);
    void CloseExpansionSelectScreen();
    void OnPressSwitchSortingMethod(int sortingMethodIndex);
    void OnPressSwitchExpansion(int expansionIndex);

private:
    void OnCreate() override;
    static void MoveMarker(Object& marker, const RefList<Object>& buttons, int index);
};

// A small sign over the binder card aimed at, with its market price. It turns to face the camera.
class CardPricePopupUI : public Component
{
public:
    Required<Object> m_UIGrp{*this, "m_UIGrp"};
    Required<ui::Label> m_PriceText{*this, "m_PriceText"};

    void ShowCardPricePopup(float price, Vec3 targetPos);
    void HideCardPricePopup();
    bool IsShown() const { return m_IsActive; }

private:
    void OnStart() override;
    void OnLateFrame() override;
    void FaceCamera();

    Ref<Object> m_TargetLookAt;
    bool m_IsActive = false;
};

} // namespace foil
