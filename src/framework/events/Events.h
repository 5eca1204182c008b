/*
 * Declares the payloads of the event bus as plain aggregates, one type per kind of event. The type
 * itself is the address: listeners are looked up by it, so two structs with equal fields still
 * reach different listeners. Events wait in a std::any, so every type here must stay copyable.
 * Fields are filled by position, which makes their order part of the interface.
 */
#pragma once

#include "cards/data/CardData.h"
#include "engine/core/Math.h"
#include "shopfloor/items/EItemType.h"

#include <string>

// What travels on the event bus: CEventManager::QueueEvent(CEventPlayer_AddCoin{takings});
namespace foil
{

enum class ELevelName
{
    Start,
};

// What a flying reward particle was carrying.
enum class ECurrencyType
{
    Gold,
    Gem,
    FamePoint,
};

// clang-format off
// Money, fame and experience. CPlayerData applies these; m_NoLerp asks the HUD not to count up.
struct CEventPlayer_AddCoin { float m_CoinValue = 0; bool m_NoLerp = false; };
struct CEventPlayer_ReduceCoin { float m_CoinValue = 0; bool m_NoLerp = false; };
// The Set events carry no m_NoLerp, so a sender cannot use them to ask the HUD for anything.
struct CEventPlayer_SetCoin { float m_CoinValue = 0; };
// Fame and experience are whole numbers: braces around a float do not compile here, unlike for
// coins.
struct CEventPlayer_AddFame { int m_FameValue = 0; bool m_NoLerp = false; };
struct CEventPlayer_SetFame { int m_FameValue = 0; };
struct CEventPlayer_AddShopExp { int m_ExpValue = 0; bool m_NoLerp = false; };
struct CEventPlayer_SetShopExp { int m_ExpValue = 0; };
struct CEventPlayer_ShopLeveledUp { int m_ShopLevel = 0; };

// Loading.
struct CEventPlayer_ChangeScene { ELevelName m_SceneName = ELevelName::Start; };
// StartNewGame queues this before it sets m_FinishedSavefileLoading, but delivery waits for the
// bus's OnFrame, when the flag is set.
struct CEventPlayer_GameDataFinishLoaded {};
struct CEventPlayer_FinishHideLoadingScreen {};
// Owns its file name, since the sender's string may be gone by the time of delivery.
struct CEventPlayer_LoadStreamTextureCompleted { bool m_IsSuccess = false; std::string m_FileName; };

// The shop.
struct CEventPlayer_OnDayStarted {};
struct CEventPlayer_OnDayEnded {};
struct CEventPlayer_NewRoomUnlocked {};
struct CEventPlayer_ItemPriceChanged { EItemType m_ItemType = EItemType::None; float m_Price = 0; };
struct CEventPlayer_CardPriceChanged { CardData m_CardData; float m_Price = 0; };

// Settings.
struct CEventPlayer_OnSettingUpdated {};
struct CEventPlayer_OnKeybindChanged {};
struct CEventPlayer_OnLanguageChanged {};
struct CEventPlayer_OnMoneyCurrencyUpdated {};
struct CEventPlayer_VolumeChanged {};

// Screens and touch.
struct CEventPlayer_OnCardExpansionSelectScreenUpdated { int m_CardExpansionTypeIndex = 0; };
// Holds a bare int like the event above; only the type tells a rarity index from an expansion
// index.
struct CEventPlayer_OnCardRaritySelectScreenUpdated { int m_CardRarityIndex = 0; };
struct CEventPlayer_SetCanvasGroupVisibility { bool m_IsVisible = false; };
struct CEventPlayer_WaitForKeyboardInput { std::string m_Text; };
struct CEventPlayer_TouchScreen {};
struct CEventPlayer_TouchReleased { Vec3 m_ReleaseVector{0}; };

// Nothing in the game sends these. They keep their place in the list of what may travel.
struct CEventPlayer_ForceCloudSave {};
struct CEventPlayer_GhostCardEffectUpdated { bool m_GetNewCard = false; };
struct CEventPlayer_NotEnoughCurrency { int m_ResourceIndex = 0; };
struct CEventPlayer_NotEnoughItem { EItemType m_ItemType = EItemType::None; };
struct CEventPlayer_OnGameServiceLoginSuccess { bool m_LoginSuccess = false; };
// Both fields are ints, so swapped values still compile: {2, 5} means pack index 2, amount 5.
struct CEventPlayer_OnOpenCardPack { int m_PackIndex = 0; int m_Amount = 0; };
struct CEventPlayer_OnPressBackButton { bool m_IsAtMainMenu = false; };
struct CEventPlayer_OpenLoadingScreen {};
struct CEventPlayer_ParticleSpawnerReachedDestination { ECurrencyType m_CurrencyType = ECurrencyType::Gold; };
struct CEventPlayer_PlayerQuiting {};
struct CEventPlayer_SetGamePaused { bool m_IsPaused = false; };
struct CEventPlayer_TutorialFinished { bool m_IsFinished = false; };
// 1.10 and 1.1 are the same float; the string can tell them apart.
struct CEventUI_GameVersionNotLatest { float m_CurrentVersion = 0; float m_LatestVersion = 0; std::string m_LatestVersionString; };
// clang-format on

} // namespace foil
