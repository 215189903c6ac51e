// The system-data image: the title identifier and the top-level game's settings block, stored
// unscrambled, with the settings' defaults and the conversion of the older layout.
#pragma once

#include <cstdint>

#include "gamedata/raw_field.h"

class CGameSystemData;

// 1,368 bytes, big-endian: the 16-byte title identifier of the save header, then the game's 1,352-byte
// settings block. The named fields are those the top-level game's setters write; every other byte is
// carried as it is.
struct SSystemData : TRawRecord<1368> {
    static constexpr uint32_t kGameSystemDataOffset = 16;
    static constexpr uint32_t kGameSystemDataBytes = 1352;

    static constexpr SRawBytes kIdentifier = RawBytes(0, 16);
    static constexpr SRawField kSpeedBattle = RawI32(36);
    static constexpr SRawField kSpeedScroll = RawI32(40);  // also the cursor speed
    static constexpr SRawField kSpeedMessage = RawI32(44);
    static constexpr SRawArray kSettings56 = RawArray(RawI32(56), 3);  // three further settings words
    static constexpr SRawField kBGMVol = RawU8(72);
    static constexpr SRawField kSEVol = RawU8(73);
    static constexpr SRawField kVoiceVol = RawU8(74);
    static constexpr SRawArray kFlagTouitsu = RawArray(RawU32(80), 30);  // flag n: bit n % 32 of word n / 32
    static constexpr SRawField kGameRule = RawI32(200);
    static constexpr SRawField kEtcScenarioFlag = RawI32(204);
    static constexpr SRawField kGameLevel = RawI32(208);
    static constexpr SRawField kLifeMode = RawI32(212);
    static constexpr SRawField kDeathInBattleMode = RawI32(216);
    static constexpr SRawField kFemaleMode = RawI32(220);
    static constexpr SRawField kGameMode = RawI32(240);
    static constexpr SRawField kHisatoryEventMode = RawI32(244);
    static constexpr SRawField kGoldIncome = RawI32(248);
    static constexpr SRawField kFoodIncome = RawI32(252);
    static constexpr SRawField kSoldierIncome = RawI32(256);
    static constexpr SRawField kWatchOthersWar = RawI32(260);
    static constexpr SRawField kWaitSelect = RawI32(264);
    static constexpr SRawField kBtlInin = RawI32(268);
    static constexpr SRawArray kSettings292 = RawArray(RawI32(292), 2);  // two further settings words
    static constexpr SRawField kBushouMeikanFlag = RawI32(316);
    static constexpr SRawField kSentouKaisetsuFlag = RawI32(320);
    static constexpr SRawField kCntHisakuTotal = RawI32(324);
    static constexpr SRawField kOutputRatio = RawI32(328);
    static constexpr SRawField kInstallFlag = RawI32(332);
    static constexpr SRawField kSimpleBtlDirection = RawI32(336);
    static constexpr SRawField kBattekiFlag = RawI32(340);
    static constexpr SRawField kEnableFusenpaiMukouFlag = RawI32(392);
    static constexpr SRawField kControllerType = RawI32(400);
    static constexpr SRawField kBossFlag = RawI32(424);
    static constexpr SRawField kBtlOpeMode = RawI32(428);
    static constexpr SRawField kNewItem = RawI32(432);
    static constexpr SRawField kEditHanei = RawI32(436);
    static constexpr SRawField kInGameEdit = RawI32(440);
    static constexpr SRawField kSoldierInfo = RawI32(444);
    static constexpr SRawField kBattleEffect = RawI32(448);
    static constexpr SRawField kStrategyInfoTab = RawI32(452);
    static constexpr SRawField kDetailInfoTab = RawI32(456);
    static constexpr SRawField kCameraZoom = RawI32(552);
    static constexpr SRawField kCampaignShinbushouCautionFlag = RawI32(588);

    // Writes the title identifier and the settings (bytes 16 on) to out's 1,368 bytes; nothing for a
    // null out.
    void Save(void* out) const;
    // The identifier, every setting 0 except the defaults: scroll speed 1, the words at 56, 60, 64,
    // 292 and 296 1, the three volumes 100, death in battle 1, battle commentary 1, TV output ratio
    // 100, content delivery 1 and battle operation mode 1.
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
