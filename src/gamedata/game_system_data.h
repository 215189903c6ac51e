// The game's settings and progress block (the system data's 1,352 bytes after its identifier): every
// field's place, the defaults, and the bit flags of its flag fields.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"

// The battle operation mode setting (the control scheme of battles).
enum EBtlOpeMode : int32_t;
// How much of a battle's tactics and duels is shown.
enum EBattleEffect : int32_t {
    BATTLE_EFFECT_FULL = 0,
    BATTLE_EFFECT_TINY_TACTICS = 1,
    BATTLE_EFFECT_TINY_IKKIUCHI = 2,
    BATTLE_EFFECT_TINY_BOTH = 3,
};

// 1,352 bytes, big-endian, stored in the system data byte for byte, so every offset is part of the file
// format. Bytes not named are reserved and zero. A flag field is a run of words: flag n is bit n % 32
// of word n / 32.
class CGameSystemData : public TRawRecord<1352> {
public:
    // The user id text of the maker's online service: 17 bytes, then 3 bytes of padding.
    static constexpr SRawBytes kPlazoID = RawBytes(0x000, 17);
    static constexpr uint32_t kPlazoIDBytes = 17;
    static constexpr SRawField kSpeedBattle = RawI32(0x014);
    static constexpr SRawField kSpeedScroll = RawI32(0x018);  // also the cursor speed
    static constexpr SRawField kSpeedMessage = RawI32(0x01C);
    // A battle option the configuration screen and the battle scene's settings write and the battle
    // scene reads.
    static constexpr SRawField kBattleSceneOption = RawI32(0x020);
    // Three reserved words that start at 1.
    static constexpr SRawArray kReserved28 = RawArray(RawI32(0x028), 3);
    static constexpr SRawField kBGMVol = RawU8(0x038);
    static constexpr SRawField kSEVol = RawU8(0x039);
    static constexpr SRawField kVoiceVol = RawU8(0x03A);
    // 1 once the logo movies have been shown.
    static constexpr SRawField kLogoSeen = RawI32(0x03C);
    // Unification flags: scenario s.
    static constexpr SRawArray kFlagTouitsu = RawArray(RawU32(0x040), 2);
    // The officer directory's met flags: officers 0..607.
    static constexpr SRawArray kFlagBushou = RawArray(RawU32(0x04C), 19);
    // Secret plans developed: plan n, 0..59.
    static constexpr SRawArray kFlagHisaku = RawArray(RawU32(0x098), 2);
    // The officer directory's met flags: officers 800..863 (flag p - 800).
    static constexpr SRawArray kFlagBushou800 = RawArray(RawU32(0x0B0), 2);
    static constexpr SRawField kGameRule = RawI32(0x0B8);
    // Scenario 8 open.
    static constexpr SRawField kEtcScenarioFlag = RawI32(0x0BC);
    static constexpr SRawField kGameLevel = RawI32(0x0C0);
    static constexpr SRawField kLifeMode = RawI32(0x0C4);
    static constexpr SRawField kDeathInBattleMode = RawI32(0x0C8);
    static constexpr SRawField kFemaleMode = RawI32(0x0CC);
    // Game switches 1 to 4, each 0 or 1, copied into a new game.
    static constexpr SRawArray kGameSwitch = RawArray(RawI32(0x0D0), 4);
    static constexpr SRawField kGameMode = RawI32(0x0E0);
    static constexpr SRawField kHisatoryEventMode = RawI32(0x0E4);
    static constexpr SRawField kGoldIncome = RawI32(0x0E8);
    static constexpr SRawField kFoodIncome = RawI32(0x0EC);
    static constexpr SRawField kSoldierIncome = RawI32(0x0F0);
    static constexpr SRawField kWatchOthersWar = RawI32(0x0F4);
    static constexpr SRawField kWaitSelect = RawI32(0x0F8);
    // Battle delegation flags 0..3.
    static constexpr SRawArray kBtlInin = RawArray(RawU32(0x0FC), 1);
    // A battle option the battle scene's settings write and the battle council's set-up reads.
    static constexpr SRawField kBattleCouncilOption = RawI32(0x100);
    // Companion-service codes 0..3, one word each.
    static constexpr SRawArray kVelmoQR = RawArray(RawI32(0x104), 4);
    // Two reserved words that start at 1.
    static constexpr SRawArray kReserved114 = RawArray(RawI32(0x114), 2);
    // Online tutorials seen: 0..63.
    static constexpr SRawArray kOnlineTutorialFlag = RawArray(RawU32(0x120), 2);
    static constexpr SRawField kBushouMeikanFlag = RawI32(0x12C);
    static constexpr SRawField kSentouKaisetsuFlag = RawI32(0x130);
    // The highest total of secret-plan uses reached in any game.
    static constexpr SRawField kCntHisakuTotal = RawI32(0x134);
    // The TV output ratio in percent.
    static constexpr SRawField kOutputRatio = RawI32(0x138);
    static constexpr SRawField kInstallFlag = RawI32(0x13C);
    static constexpr SRawField kSimpleBtlDirection = RawI32(0x140);
    static constexpr SRawField kBattekiFlag = RawI32(0x144);
    // Combos seen: combo n below 104.
    static constexpr SRawArray kComboActivated = RawArray(RawU32(0x148), 4);
    // Ancient officers unlocked: officers 1150..1231 (flag p - 1150).
    static constexpr SRawArray kFlagInishie = RawArray(RawU32(0x158), 4);
    // Unlockable faces: face index 0..6.
    static constexpr SRawArray kFlagUnlockFace = RawArray(RawU32(0x168), 4);
    static constexpr SRawField kEnableFusenpaiMukouFlag = RawI32(0x178);
    static constexpr SRawField kControllerType = RawI32(0x180);
    // The officer directory's met flags: the ancient officers 1150..1299 (flag p - 1150).
    static constexpr SRawArray kFlagBushouInishie = RawArray(RawU32(0x184), 5);
    static constexpr SRawField kBossFlag = RawI32(0x198);
    static constexpr SRawField kBtlOpeMode = RawI32(0x19C);
    static constexpr SRawField kNewItem = RawI32(0x1A0);
    // Which edited data a game uses: 0 officers and tactics, 1 officers, 2 tactics, other none.
    static constexpr SRawField kEditHanei = RawI32(0x1A4);
    static constexpr SRawField kInGameEdit = RawI32(0x1A8);
    static constexpr SRawField kSoldierInfo = RawI32(0x1AC);
    static constexpr SRawField kBattleEffect = RawI32(0x1B0);
    static constexpr SRawField kStrategyInfoTab = RawI32(0x1B4);
    static constexpr SRawField kDetailInfoTab = RawI32(0x1B8);
    // The highest use count of each secret plan 0..59 reached in any game, one byte each.
    static constexpr SRawArray kCntHisaku = RawArray(RawU8(0x1BC), 60);
    // City technologies obtained: 0..63.
    static constexpr SRawArray kCityTechGetFlag = RawArray(RawU32(0x200), 2);
    static constexpr SRawField kCameraZoom = RawI32(0x218);
    static constexpr SRawField kCampaignShinbushouCautionFlag = RawI32(0x23C);
    // The campaign's reward officer obtained (written by the campaign and the start menu).
    static constexpr SRawField kCampaignRewardPerson = RawI32(0x240);
    // The officer directory has no fields of its own for officers 608..799 and 864..899: their met
    // flags lie at the start of the reserved tail (0x244 on), officers 608..799 in six words and
    // 864..899 in the two words after them. The places are part of saved data and must not move.
    static constexpr SRawArray kFlagBushou608 = RawArray(RawU32(0x244), 6);
    static constexpr SRawArray kFlagBushou864 = RawArray(RawU32(0x25C), 2);
    // The card mode's collaborations reached and their pages opened (64 each), and the edit faces they
    // and the early-player reward unlocked (256), after those in the reserved tail; zero in a system
    // data saved before them.
    static constexpr SRawArray kUnlockCollaboFlag = RawArray(RawU32(0x264), 2);
    static constexpr SRawArray kUnlockCollaboPageFlag = RawArray(RawU32(0x26C), 2);
    static constexpr SRawArray kEditFaceKaikinFlag = RawArray(RawU32(0x274), 8);
    // The rest of the reserved tail.
    static constexpr SRawBytes kReservedTail = RawBytes(0x294, kBytes - 0x294);

    // Every byte 0, then the defaults: scroll speed 1, the reserved words at 0x028..0x030 and
    // 0x114..0x118 1, the three volumes 100, death in battle 1, battle commentary 1, output ratio 100,
    // content delivery 1 and battle operation mode 1.
    void Reset();

    // Flag n of the flag field; false for n outside the field.
    bool isFlag(const SRawArray& field, uint32_t n) const;
    // Sets (on nonzero) or clears flag n of the flag field; nothing for n outside the field.
    void SetFlag(const SRawArray& field, uint32_t n, int32_t on);
};
static_assert(sizeof(CGameSystemData) == CGameSystemData::kBytes);
static_assert(CGameSystemData::kFlagBushou608.uiGetEnd() == CGameSystemData::kFlagBushou864.field.uiOffset);
static_assert(CGameSystemData::kFlagBushou864.uiGetEnd() == CGameSystemData::kUnlockCollaboFlag.field.uiOffset);
static_assert(CGameSystemData::kEditFaceKaikinFlag.uiGetEnd() == CGameSystemData::kReservedTail.uiOffset);

