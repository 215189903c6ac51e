// The configuration of the campaign stage being played: its 24 unit entries, its battle settings and
// the deployment record of its battlefield, read from the stage resources; the units' start points
// and the missions reached in the battle. One global, read by the battle, its AI, the council, the
// duel rules, the deployment map and the result screen.
#pragma once

#include <cstdint>

#include "battle/field/btl_base_obj.h"
#include "core/lowlib/raw_field.h"
#include "gamedata/data_index.h"

// One unit entry (resource 1708): entry e belongs to group e / 6 and slot e mod 6.
struct SCampaignUnitEntry : TRawRecord<48> {
    // The officer; -1 is an open slot the player's formation may fill (groups 0 and 2).
    static constexpr SRawField kOfficer = RawI32(12);
    static constexpr SRawField kHeika = RawI32(16);
    // Start square on the battle grid; a column of 0 or less starts the unit at (0, 0).
    static constexpr SRawField kStartColumn = RawI32(28);
    static constexpr SRawField kStartRow = RawI32(32);
    static constexpr SRawField kTroops = RawI32(36);
    // Read by the battle only: the events counted for the unit and, non-zero, a unit that waits at its
    // headquarters to enter the battle later.
    static constexpr SRawField kEventCount = RawI32(40);
    static constexpr SRawField kHeldBack = RawI32(44);
};

// The stage's battle settings (resource 1709).
struct SCampaignBattleSetting : TRawRecord<52> {
    static constexpr SRawField kBattlefield = RawI32(0);
    static constexpr SRawArray kYobihei = RawArray(RawI32(4), 2);
    // 0: the player commands side 0 (groups 0 and 1); otherwise side 1 (groups 2 and 3).
    static constexpr SRawField kPlayerSide = RawI32(12);
    // The battle AI's offence and defence algorithms; negative: the AI chooses.
    static constexpr SRawField kAttackAlgo = RawI32(16);
    static constexpr SRawField kDefenceAlgo = RawI32(20);
    static constexpr SRawArray kHisaku = RawArray(RawI32(24), 4);
    static constexpr SRawField kEnemyStrategist = RawI32(40);
    static constexpr SRawField kEnemyArmy = RawI32(44);
    // The officer the duel rules of campaign battles single out.
    static constexpr SRawField kDuelPerson = RawI32(48);
};

// The stage configuration the information balloon reads of a campaign battle's strategist: the stage's
// battle settings, its four plan places among them.
struct SCamStageConfig : SCampaignBattleSetting {};

// The deployment record of a battlefield (resource 1707): the fort kind of each of the six fort slots
// (-1 none, 10 an attack fort).
struct SCampaignDeployment : TRawRecord<24> {
    static constexpr SRawArray kFortKind = RawArray(RawI32(0), 6);
};

class CCampaignConfig {
public:
    static constexpr int32_t kGroupNum = 4;
    static constexpr int32_t kUnitsPerGroup = 6;
    static constexpr int32_t kEntryNum = kGroupNum * kUnitsPerGroup;
    static constexpr int32_t kFortNum = 6;
    static constexpr int32_t kHisakuNum = 4;
    static constexpr int32_t kMissionNum = 3;
    static constexpr int32_t kFortKindMax = 10;
    static constexpr uint32_t kDeploymentResource = 1707;
    static constexpr uint32_t kUnitResource = 1708;
    static constexpr uint32_t kSettingResource = 1709;
    static constexpr uint32_t kStageUnitBytes = SCampaignUnitEntry::kBytes * kEntryNum;

    CCampaignConfig();

    // Back to the state after construction: stage -1, every slot open, no forced algorithm or
    // strategist, no fort kinds, no missions.
    void Reset();
    // Loads the stage's records of the three resources and sets the start points; false when a
    // resource cannot be opened or does not hold the record asked for (the records read before stay).
    bool bInit(int32_t stage);
    // Start point e from the entry's start square (side e / 12, index e).
    void MakeStartPoints();

    int32_t nGetStage() const { return m_nStage; }
    // The entry of group and slot, or of unit u (0..5) of battle army 0..19 (group side x 2, + 1 for
    // an army other than the side's main army); -1 outside.
    static constexpr int32_t nEntryOf(int32_t group, int32_t slot)
    {
        return group < 0 || group >= kGroupNum || slot < 0 || slot >= kUnitsPerGroup ? -1 : group * kUnitsPerGroup + slot;
    }
    static int32_t nEntryOfArmy(int32_t army, int32_t u);

    // Entry e's fields (-1 officer, 0 otherwise for e outside 0..23).
    EPerson eGetOfficer(int32_t e) const;
    int32_t nGetHeika(int32_t e) const;
    int32_t nGetTroops(int32_t e) const;
    int32_t nGetStartColumn(int32_t e) const;
    int32_t nGetStartRow(int32_t e) const;
    int32_t nGetHeldBack(int32_t e) const;
    const CBtlObjPoint* pcGetStartPoint(int32_t e) const;
    // The start point a battle event makes a unit wait at; null outside the 24 entries.
    CBtlObjPoint* pcGetStartPoint(int32_t e) { return e >= 0 && e < kEntryNum ? &m_aStartPoint[e] : nullptr; }

    int32_t nGetBattlefield() const { return m_Setting.nGet<SCampaignBattleSetting::kBattlefield>(); }
    int32_t nGetYobihei(int32_t side) const;
    // 0 or 1.
    int32_t nGetPlayerSide() const { return m_Setting.isSet<SCampaignBattleSetting::kPlayerSide>() ? 1 : 0; }
    int32_t nGetAttackAlgo() const { return m_Setting.nGet<SCampaignBattleSetting::kAttackAlgo>(); }
    int32_t nGetDefenceAlgo() const { return m_Setting.nGet<SCampaignBattleSetting::kDefenceAlgo>(); }
    int32_t nGetHisaku(int32_t n) const;
    EPerson eGetEnemyStrategist() const;
    int32_t nGetEnemyArmy() const { return m_Setting.nGet<SCampaignBattleSetting::kEnemyArmy>(); }
    EPerson eGetDuelPerson() const;
    // Fort slot n's kind: -1 (none) for a slot outside 0..5 or a kind outside -1..10.
    int32_t nGetFortKind(int32_t n) const;

    // Missions 1..3 reached in the battle (m = 0..2), set by the battle's events.
    int32_t nGetMission(int32_t m) const;
    void SetMission(int32_t m, int32_t value);

    // The records as read, for the battle code and the tests that set a stage up by hand.
    SCampaignUnitEntry& rGetEntry(int32_t e) { return m_aEntry[static_cast<uint32_t>(e) % kEntryNum]; }
    SCampaignBattleSetting& rGetSetting() { return m_Setting; }
    const SCamStageConfig* pcGetStageConfig() const { return &m_Setting; }
    SCampaignDeployment& rGetDeployment() { return m_Deployment; }
    void SetStage(int32_t stage) { m_nStage = stage; }

private:
    // Field F of entry e; none outside the 24 entries.
    template <SRawField F>
    int32_t nGetEntryField(int32_t e, int32_t none) const
    {
        return e >= 0 && e < kEntryNum ? m_aEntry[e].nGet<F>() : none;
    }

    int32_t m_nStage;
    SCampaignUnitEntry m_aEntry[kEntryNum];
    SCamStageConfig m_Setting;
    SCampaignDeployment m_Deployment;
    CBtlObjPoint m_aStartPoint[kEntryNum];
    int32_t m_anMission[kMissionNum];
};

// The configuration of the stage being played; never null.
CCampaignConfig* pcGetCampaignConfig();
