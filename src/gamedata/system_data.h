// The system-data image: the title identifier and the top-level game's settings block, stored
// unscrambled, with the settings' defaults and the conversion of the older layout.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"
#include "gamedata/game_system_data.h"

namespace system_data_detail {
// Where the settings block starts in the image: after the identifier.
inline constexpr uint32_t kSettingsOffset = 16;
// A field of the settings block at its place in the image.
consteval SRawField InImage(SRawField f)
{
    f.uiOffset += kSettingsOffset;
    return f;
}
consteval SRawArray InImage(SRawArray a)
{
    a.field.uiOffset += kSettingsOffset;
    return a;
}
}  // namespace system_data_detail

// 1,368 bytes, big-endian: the 16-byte title identifier of the save header, then the game's 1,352-byte
// settings block (CGameSystemData, whose fields these are at their places in the image). Every byte
// not named is carried as it is.
struct SSystemData : TRawRecord<1368> {
    static constexpr uint32_t kGameSystemDataOffset = system_data_detail::kSettingsOffset;
    static constexpr uint32_t kGameSystemDataBytes = CGameSystemData::kBytes;

    static constexpr SRawBytes kIdentifier = RawBytes(0, 16);
    static constexpr SRawField kSpeedBattle = system_data_detail::InImage(CGameSystemData::kSpeedBattle);
    static constexpr SRawField kSpeedScroll = system_data_detail::InImage(CGameSystemData::kSpeedScroll);
    static constexpr SRawField kSpeedMessage = system_data_detail::InImage(CGameSystemData::kSpeedMessage);
    static constexpr SRawArray kSettings56 = system_data_detail::InImage(CGameSystemData::kReserved28);
    static constexpr SRawField kBGMVol = system_data_detail::InImage(CGameSystemData::kBGMVol);
    static constexpr SRawField kSEVol = system_data_detail::InImage(CGameSystemData::kSEVol);
    static constexpr SRawField kVoiceVol = system_data_detail::InImage(CGameSystemData::kVoiceVol);
    static constexpr SRawArray kFlagTouitsu = system_data_detail::InImage(CGameSystemData::kFlagTouitsu);
    static constexpr SRawField kGameRule = system_data_detail::InImage(CGameSystemData::kGameRule);
    static constexpr SRawField kEtcScenarioFlag = system_data_detail::InImage(CGameSystemData::kEtcScenarioFlag);
    static constexpr SRawField kGameLevel = system_data_detail::InImage(CGameSystemData::kGameLevel);
    static constexpr SRawField kLifeMode = system_data_detail::InImage(CGameSystemData::kLifeMode);
    static constexpr SRawField kDeathInBattleMode = system_data_detail::InImage(CGameSystemData::kDeathInBattleMode);
    static constexpr SRawField kFemaleMode = system_data_detail::InImage(CGameSystemData::kFemaleMode);
    static constexpr SRawField kGameMode = system_data_detail::InImage(CGameSystemData::kGameMode);
    static constexpr SRawField kHisatoryEventMode = system_data_detail::InImage(CGameSystemData::kHisatoryEventMode);
    static constexpr SRawField kGoldIncome = system_data_detail::InImage(CGameSystemData::kGoldIncome);
    static constexpr SRawField kFoodIncome = system_data_detail::InImage(CGameSystemData::kFoodIncome);
    static constexpr SRawField kSoldierIncome = system_data_detail::InImage(CGameSystemData::kSoldierIncome);
    static constexpr SRawField kWatchOthersWar = system_data_detail::InImage(CGameSystemData::kWatchOthersWar);
    static constexpr SRawField kWaitSelect = system_data_detail::InImage(CGameSystemData::kWaitSelect);
    static constexpr SRawArray kBtlInin = system_data_detail::InImage(CGameSystemData::kBtlInin);
    static constexpr SRawArray kSettings292 = system_data_detail::InImage(CGameSystemData::kReserved114);
    static constexpr SRawField kBushouMeikanFlag = system_data_detail::InImage(CGameSystemData::kBushouMeikanFlag);
    static constexpr SRawField kSentouKaisetsuFlag = system_data_detail::InImage(CGameSystemData::kSentouKaisetsuFlag);
    static constexpr SRawField kCntHisakuTotal = system_data_detail::InImage(CGameSystemData::kCntHisakuTotal);
    static constexpr SRawField kOutputRatio = system_data_detail::InImage(CGameSystemData::kOutputRatio);
    static constexpr SRawField kInstallFlag = system_data_detail::InImage(CGameSystemData::kInstallFlag);
    static constexpr SRawField kSimpleBtlDirection = system_data_detail::InImage(CGameSystemData::kSimpleBtlDirection);
    static constexpr SRawField kBattekiFlag = system_data_detail::InImage(CGameSystemData::kBattekiFlag);
    static constexpr SRawField kEnableFusenpaiMukouFlag =
        system_data_detail::InImage(CGameSystemData::kEnableFusenpaiMukouFlag);
    static constexpr SRawField kControllerType = system_data_detail::InImage(CGameSystemData::kControllerType);
    static constexpr SRawField kBossFlag = system_data_detail::InImage(CGameSystemData::kBossFlag);
    static constexpr SRawField kBtlOpeMode = system_data_detail::InImage(CGameSystemData::kBtlOpeMode);
    static constexpr SRawField kNewItem = system_data_detail::InImage(CGameSystemData::kNewItem);
    static constexpr SRawField kEditHanei = system_data_detail::InImage(CGameSystemData::kEditHanei);
    static constexpr SRawField kInGameEdit = system_data_detail::InImage(CGameSystemData::kInGameEdit);
    static constexpr SRawField kSoldierInfo = system_data_detail::InImage(CGameSystemData::kSoldierInfo);
    static constexpr SRawField kBattleEffect = system_data_detail::InImage(CGameSystemData::kBattleEffect);
    static constexpr SRawField kStrategyInfoTab = system_data_detail::InImage(CGameSystemData::kStrategyInfoTab);
    static constexpr SRawField kDetailInfoTab = system_data_detail::InImage(CGameSystemData::kDetailInfoTab);
    static constexpr SRawField kCameraZoom = system_data_detail::InImage(CGameSystemData::kCameraZoom);
    static constexpr SRawField kCampaignShinbushouCautionFlag =
        system_data_detail::InImage(CGameSystemData::kCampaignShinbushouCautionFlag);

    // Writes the title identifier and the settings (bytes 16 on) to out's 1,368 bytes; nothing for a
    // null out.
    void Save(void* out) const;
    // The identifier, then the settings block's defaults (CGameSystemData::Reset).
    void Reset();
    // Loads a current-layout image of length bytes: Reset, then the whole image when it is at least
    // 1,368 bytes long and begins with the identifier. False, the defaults kept, otherwise (a null
    // image included).
    bool bLoad(const void* in, uint32_t length);
    // Loads an image of the older layout (same length, same identifier): Reset, then the fields that
    // kept their place and those that moved; everything else keeps its default. Same results as bLoad.
    bool bLoadOriginal(const void* in, uint32_t length);
    // Copies the game's settings block into bytes 16 on, or out of them; nothing for null.
    void SetSysSave(const CGameSystemData* data);
    void GetSysLoad(CGameSystemData* data) const;
};
static_assert(sizeof(SSystemData) == 1368);
static_assert(SSystemData::kGameSystemDataOffset + SSystemData::kGameSystemDataBytes == sizeof(SSystemData));

// The one system-data image (defined with the save service's file table): the system-data save
// writes the settings into it before the file is written, and the system-data loads fill it.
extern SSystemData g_SystemData;
