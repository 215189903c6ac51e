// Ranks: the raw record, its handle with the soldiers and ability bonus it grants, and the table of 82.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SRankSaveData : TRawRecord<100> {
    static constexpr SRawField kNumber = RawI8(0);
    static constexpr SRawBytes kName = RawBytes(1, 9);
    static constexpr SRawBytes kRuby = RawBytes(10, 14);
    static constexpr SRawField kSoldier = RawI16(24);              // soldiers commanded in addition
    static constexpr SRawField kKind = RawSignedBits(24, 15, 13);   // 0 none, 1 military, 2 civil, 3 both
    static constexpr SRawField kBonus = RawSignedBits(24, 12, 8);   // ability bonus
    static constexpr SRawField kMeisei = RawI16(28);                // fame
    static constexpr SRawField kIkai = RawSignedBits(28, 15, 11);   // court grade
    static constexpr SRawField kSovereign = RawBits(28, 10, 10);    // meant for a force's sovereign
    static constexpr SRawBytes kExplanation = RawBytes(31, 69);
};
static_assert(sizeof(SRankSaveData) == 100);

using SRankInit = TRecordInit<SRankSaveData>;

class CRank : public TRawHandle<SRankSaveData, OBJECT_KIND_RANK> {
public:
    static constexpr int32_t kRankNum = 82;
    // Rank kinds: which abilities the bonus raises.
    static constexpr int32_t kKindNone = 0;
    static constexpr int32_t kKindMilitary = 1;  // leadership and war ability
    static constexpr int32_t kKindCivil = 2;     // intelligence and politics
    static constexpr int32_t kKindBoth = 3;

    constexpr CRank() = default;

    // The name is not empty.
    bool IsDataValid() const override;

    ERank eGetIndex() const { return static_cast<ERank>(m_pRecord->nGet<SRankSaveData::kNumber>()); }
    const char* strGetName() const;
    const char* strGetRuby() const;
    const char* strGetExplanation() const;
    int32_t nGetSoldier() const { return m_pRecord->nGet<SRankSaveData::kSoldier>(); }
    int32_t nGetKind() const { return m_pRecord->nGet<SRankSaveData::kKind>(); }
    int32_t nGetBonus() const { return m_pRecord->nGet<SRankSaveData::kBonus>(); }
    int32_t nGetMeisei() const { return m_pRecord->nGet<SRankSaveData::kMeisei>(); }
    int32_t nGetIkai() const { return m_pRecord->nGet<SRankSaveData::kIkai>(); }
    bool IsSovereignRank() const { return m_pRecord->isSet<SRankSaveData::kSovereign>(); }
    // The bonus to ability param (0 leadership, 1 war ability, 2 intelligence, 3 politics): the
    // record's bonus when the kind covers that ability (1 or 3 for the first two, 2 or 3 for the
    // others), else 0; 0 for any other param.
    int32_t nGetParamBonus(int32_t param) const;
};

inline constexpr SRawTableForm kRankTableForm{.eKind = DATA_KIND_RANK};

class CRankElement : public TRawTable<CRank, 82, kRankTableForm> {
public:
    CRank* pcGetRank(ERank n) { return pcGet(static_cast<uint32_t>(n)); }
    const CRank* pcGetRank(ERank n) const { return pcGet(static_cast<uint32_t>(n)); }
};

using SRankElementBackup = CRankElement::SBackup;
static_assert(sizeof(SRankElementBackup) == 8200);
