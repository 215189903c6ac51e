// Secret plans: the plan record, its handle with the plan rules (guard points, the invalidation of
// plans whose target no longer qualifies, the online card entries) and the counted table.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

class CSaveDataFile;

// What a plan works on.
enum EHisakuType : int32_t {
    HISAKU_TYPE_OWN = 0,      // for the own force
    HISAKU_TYPE_OTHER = 1,    // against another force
    HISAKU_TYPE_BATTLE = 2,   // for battle
    HISAKU_TYPE_COUNTER = 3,  // a counter-measure
};

// One plan record (136 bytes) as the scenario and the save keep it.
struct SHisakuSaveData : TRawRecord<136> {
    static constexpr SRawField kNumber = RawI8(0);  // equals the record's index
    static constexpr SRawBytes kName = RawBytes(1, 11);
    static constexpr SRawBytes kRuby = RawBytes(12, 21);
    static constexpr SRawBytes kExplain = RawBytes(33, 63);
    static constexpr SRawField kKensakuSkill = RawSignedBits(96, 26, 20);  // -1 none
    static constexpr SRawField kKensakuFlag = RawBits(96, 12, 6);
    static constexpr SRawField kTerm = RawSignedBits(100, 22, 3);  // months
    static constexpr SRawField kAiOrder = RawI8(104);
    static constexpr SRawField kAiOrderAlt = RawI8(105);
    static constexpr SRawField kBattleUseFirst = RawI8(106);
    static constexpr SRawField kBattleUseOther = RawI8(107);
    static constexpr SRawField kDispOrder = RawI8(108);
    static constexpr SRawField kPoint = RawSignedBits(108, 23, 8);
    static constexpr SRawField kType = RawSignedBits(108, 7, 4);
    static constexpr SRawField kGuardHisaku = RawI8(112);  // the plan guarding against this one, 0..59
};
static_assert(sizeof(SHisakuSaveData) == 136);

// A plan record of the first save format (116 bytes): only its term is taken over.
struct SHisakuFormat0SaveData : TRawRecord<116> {
    static constexpr SRawField kTerm = RawBits(80, 24, 5);
};
static_assert(sizeof(SHisakuFormat0SaveData) == 116);

using SHisakuInit = TRecordInit<SHisakuSaveData>;

class CHisaku : public TRawHandle<SHisakuSaveData, OBJECT_KIND_HISAKU> {
public:
    // Plans a force can hold, run or look up: 0..59.
    static constexpr int32_t kHisakuNum = 60;
    // Plans the realm's records look at: under plan 22 wounded soldiers desert to the forces running
    // it; plan 24 switches off the city techniques of the force it is run against.
    static constexpr int32_t kHisakuToubou = 22;
    static constexpr int32_t kHisakuCityTechBlock = 24;
    // The tuning parameter that scales a plan's points into guard points (percent).
    static constexpr int32_t kGuardRateParam = 727;
    // The online configuration entries of the plans' card conditions: value and type.
    static constexpr int32_t kNetValueEntry = 197;
    static constexpr int32_t kNetTypeEntry = 257;
    // The messages of an invalidated plan: its target has disappeared, or is no longer an enemy
    // neighbour.
    static constexpr uint32_t kMsgTargetGone = 5194;
    static constexpr uint32_t kMsgTargetUnfit = 5195;

    constexpr CHisaku() = default;

    // A plan is in use when its name is not empty.
    bool IsDataValid() const override { return m_pRecord->aby[SHisakuSaveData::kName.uiOffset] != 0; }

    EHisaku eGetIndex() const { return static_cast<EHisaku>(m_pRecord->nGet<SHisakuSaveData::kNumber>()); }
    // The texts, never read past their fields.
    const char* strGetName() const;
    const char* strGetRuby() const;
    const char* strGetExplain() const;
    // The skill the proposals look for among the proposing officers (-1 none), and the flags that
    // enable the alternative proposal kind.
    ESkill eGetKensakuSkill() const { return static_cast<ESkill>(m_pRecord->nGet<SHisakuSaveData::kKensakuSkill>()); }
    int32_t nGetKensakuFlag() const { return m_pRecord->nGet<SHisakuSaveData::kKensakuFlag>(); }
    // The plan's duration in months.
    int32_t nGetTerm() const { return m_pRecord->nGet<SHisakuSaveData::kTerm>(); }
    // The strategy AI's order values: the normal and the alternative case.
    int32_t nGetAiOrder() const { return m_pRecord->nGet<SHisakuSaveData::kAiOrder>(); }
    int32_t nGetAiOrderAlt() const { return m_pRecord->nGet<SHisakuSaveData::kAiOrderAlt>(); }
    // Battle plans: above 0 when the computer may use the plan on the first, resp. the other side.
    int32_t nGetBattleUseFirst() const { return m_pRecord->nGet<SHisakuSaveData::kBattleUseFirst>(); }
    int32_t nGetBattleUseOther() const { return m_pRecord->nGet<SHisakuSaveData::kBattleUseOther>(); }
    // The sort key of the name, reading and explanation columns.
    int32_t nGetDispOrder() const { return m_pRecord->nGet<SHisakuSaveData::kDispOrder>(); }
    int32_t nGetPoint() const { return m_pRecord->nGet<SHisakuSaveData::kPoint>(); }
    EHisakuType eGetType() const { return static_cast<EHisakuType>(m_pRecord->nGet<SHisakuSaveData::kType>()); }
    // The plan that guards against this one; meaningful when 0..59.
    EHisaku eGetGuardHisaku() const { return static_cast<EHisaku>(m_pRecord->nGet<SHisakuSaveData::kGuardHisaku>()); }

    // The guard points of the plan: its points scaled by tuning parameter 727 (percent), 0 when no
    // plan 0..59 guards against it.
    int32_t nCalcGuardHisakuPoint() const;

    // Ends every force's active plan aimed at another force whose target no longer qualifies, in
    // force order. A target that has disappeared ends the run after its plan is cleared (the forces
    // after it are looked at in the next run); a target that is no longer an enemy neighbour only
    // clears that plan. Both are narrated when the player's force is one of the two.
    static void CheckHisakuMukouka();

    // The plan's card condition in the online mode: the value, resp. type, of the online
    // configuration entry for the plan's number (0 when the entry is missing).
    int32_t nGetget_value() const;
    int32_t nGetget_type() const;
};

// Up to 256 plans loaded from the scenario; only plans 0..59 (and below the loaded count) can be
// looked up. The save file and the save image hold the loaded records only, so a save is read back
// against the same scenario's count.
inline constexpr SRawTableForm kHisakuTableForm{
    .eKind = DATA_KIND_HISAKU, .eCount = ERecordCount::LOADED, .eImage = ERawImage::LOADED, .uiAddressable = 60};

class CHisakuElement : public TRawTable<CHisaku, 256, kHisakuTableForm> {
    using Base = TRawTable<CHisaku, 256, kHisakuTableForm>;

public:
    // The save-data format whose plan records are 116 bytes long.
    static constexpr int32_t kFormat0 = 0;

    CHisaku* pcGetHisaku(EHisaku n) { return pcGet(static_cast<uint32_t>(n)); }
    const CHisaku* pcGetHisaku(EHisaku n) const { return pcGet(static_cast<uint32_t>(n)); }

    // Reads the loaded records from the save stream in the format of the game being loaded (the
    // version in the game data's game block).
    bool Load(CSaveDataFile& file) override;
    // The same for a given save-data format: 1 and above hold the records as they are; format 0 holds
    // shorter records, of which only the terms are taken over. A format below 0 is none the game
    // wrote and is refused with nothing read.
    bool bLoadFormat(CSaveDataFile& file, int32_t version);
    // Takes the terms of the loaded count of format-0 records over from data (bytes long) into the
    // records, leaving every other byte as it is. False, with nothing changed, when data is null or
    // shorter than the loaded count of format-0 records.
    bool bTakeOverFormat0(const uint8_t* data, uint32_t bytes);
};

using SHisakuElementBackup = CHisakuElement::SBackup;
