// Skills: which skills count for strategy and which for battle, and the skill texts.
#include "gamedata/skill.h"

#include "gamedata/realm/city_kinds.h"

namespace {

// The skill number taken unsigned, so that a negative number is in no range.
uint32_t uiNumber(const SSkillSaveData& record) {
    return static_cast<uint32_t>(record.nGet<SSkillSaveData::kNumber>());
}

const char* strText(const SSkillSaveData& record, SRawBytes field) {
    return strGetRecordText(record.aby + field.uiOffset, field.uiLength);
}

}  // namespace

bool CSkill::IsTacSkill() const {
    const uint32_t n = uiNumber(*m_pRecord);
    return n <= 9 || n - 18 <= 1;
}

bool CSkill::IsBtlSkill() const { return uiNumber(*m_pRecord) - 10 <= 9; }

const char* CSkill::strGetName() const { return strText(*m_pRecord, SSkillSaveData::kName); }
const char* CSkill::strGetRuby() const { return strText(*m_pRecord, SSkillSaveData::kRuby); }
const char* CSkill::strGetExplanation() const { return strText(*m_pRecord, SSkillSaveData::kExplanation); }
const char* CSkill::strGetShortExplanation() const {
    return strText(*m_pRecord, SSkillSaveData::kShortExplanation);
}
