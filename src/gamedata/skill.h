// Skills: the raw record, its handle and the table of 20, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SSkillSaveData : TRawRecord<132> {};
static_assert(sizeof(SSkillSaveData) == 132);

class CSkill : public TRawHandle<SSkillSaveData, OBJECT_KIND_SKILL> {};

inline constexpr SRawTableForm kSkillTableForm{.eKind = DATA_KIND_SKILL};

class CSkillElement : public TRawTable<CSkill, 20, kSkillTableForm> {
public:
    CSkill* pcGetSkill(ESkill n) { return pcGet(static_cast<uint32_t>(n)); }
    const CSkill* pcGetSkill(ESkill n) const { return pcGet(static_cast<uint32_t>(n)); }
};
