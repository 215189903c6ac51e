// Skills: the skill record, its handle with the strategy/battle split, and the table of 20.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

// One skill record (132 bytes) as the scenario and the save keep it.
struct SSkillSaveData : TRawRecord<132> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 26);  // 0..19
    static constexpr SRawBytes kName = RawBytes(1, 5);
    static constexpr SRawBytes kRuby = RawBytes(6, 7);
    static constexpr SRawBytes kExplanation = RawBytes(13, 61);
    static constexpr SRawBytes kShortExplanation = RawBytes(74, 58);  // runs to the record's end
};
static_assert(sizeof(SSkillSaveData) == 132);

using SSkillInit = TRecordInit<SSkillSaveData>;

class CSkill : public TRawHandle<SSkillSaveData, OBJECT_KIND_SKILL> {
public:
    constexpr CSkill() = default;

    ESkill eGetNumber() const { return static_cast<ESkill>(m_pRecord->nGet<SSkillSaveData::kNumber>()); }
    // A strategy skill: 0..9 and 18..19.
    bool IsTacSkill() const;
    // A battle skill: 10..19 (so 18 and 19 are both).
    bool IsBtlSkill() const;

    // The texts, never read past their fields.
    const char* strGetName() const;
    const char* strGetRuby() const;
    const char* strGetExplanation() const;
    const char* strGetShortExplanation() const;
};

inline constexpr SRawTableForm kSkillTableForm{.eKind = DATA_KIND_SKILL};

class CSkillElement : public TRawTable<CSkill, 20, kSkillTableForm> {
public:
    CSkill* pcGetSkill(ESkill n) { return pcGet(static_cast<uint32_t>(n)); }
    const CSkill* pcGetSkill(ESkill n) const { return pcGet(static_cast<uint32_t>(n)); }
};

using SSkillElementBackup = CSkillElement::SBackup;
