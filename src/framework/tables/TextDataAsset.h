#pragma once

#include "economy/market/PriceChangeTypeText.h"

namespace foil
{

// Texts and pictures that many screens share, data/tables/texts.json. Pictures and materials are asset names.
struct TextDataAsset
{
    std::vector<std::string> m_CardExpansionNameList; // translation keys, by ECardExpansionType
    std::vector<std::string> m_CurrencyMaterialList;  // by EMoneyCurrencyType
    std::vector<PriceChangeTypeText> m_PriceChangeTypeTextList;

    // The key hints' pictures. The two lists go by EGamepadControlBtn.
    std::vector<std::string> m_XBoxCtrlBtnSpriteList;
    std::vector<std::string> m_PSCtrlBtnSpriteList;
    std::string m_KeyboardBtnImage;
    std::string m_LeftMouseClickImage;
    std::string m_RightMouseClickImage;
    std::string m_LeftMouseHoldImage;
    std::string m_RightMouseHoldImage;
    std::string m_MiddleMouseScrollImage;
    std::string m_EnterImage;
    std::string m_SpacebarImage;
    std::string m_TabImage;
    std::string m_ShiftImage;

    std::string m_QuestionMarkImage;

    FOIL_RECORD(TextDataAsset, m_CardExpansionNameList, m_CurrencyMaterialList, m_PriceChangeTypeTextList,
                m_XBoxCtrlBtnSpriteList, m_PSCtrlBtnSpriteList, m_KeyboardBtnImage, m_LeftMouseClickImage,
                m_RightMouseClickImage, m_LeftMouseHoldImage, m_RightMouseHoldImage, m_MiddleMouseScrollImage,
                m_EnterImage, m_SpacebarImage, m_TabImage, m_ShiftImage, m_QuestionMarkImage);
};

} // namespace foil
