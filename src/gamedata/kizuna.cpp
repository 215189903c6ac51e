// The bond handle: its name and the texts of its conditions.
#include "gamedata/kizuna.h"

#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city_kinds.h"
#include "gamedata/skill.h"

namespace {

// The ability names of conditions 0..3.
constexpr const char* kParamName[] = {
    "\x93\x9d\x97\xa6",  // leadership
    "\x95\x90\x97\xcd",  // war ability
    "\x92\x6d\x97\xcd",  // intelligence
    "\x90\xad\x8e\xa1",  // politics
};

const char* strGetSkillName(ESkill skill) {
    const CSkill* record = cGetSkillElement()->pcGetSkill(skill);
    return record != nullptr && record->pGetRecord() != nullptr ? record->strGetName() : "";
}

}  // namespace

bool CKizuna::IsDataValid() const {
    // An unbound handle (a table that was never bound) holds no bond.
    return m_pRecord != nullptr && m_pRecord->pbyGet<SKizunaSaveData::kName>()[0] != 0;
}

const char* CKizuna::strGetName() const {
    return strGetRecordText(m_pRecord->pbyGet<SKizunaSaveData::kName>(), SKizunaSaveData::kName.uiLength);
}

const char* CKizuna::strGetParamText(uint32_t i) const {
    if (i >= SKizunaSaveData::kParamNum) {
        return "";
    }
    const EKizunaParamKind kind = eGetParamKind(i);
    switch (kind) {
    case KIZUNA_PARAM_NONE: return "-";
    case KIZUNA_PARAM_TOUSOTSU:
    case KIZUNA_PARAM_BURYOKU:
    case KIZUNA_PARAM_CHIRYOKU:
    case KIZUNA_PARAM_SEIJI: return g_RingStringBuffer.strFormat("%s%d", kParamName[kind], nGetParamValue(i));
    case KIZUNA_PARAM_SKILL: {
        uint32_t j = 0;  // skill conditions before this one
        for (uint32_t n = 0; n < i; ++n) {
            if (eGetParamKind(n) == KIZUNA_PARAM_SKILL) {
                ++j;
            }
        }
        return strGetSkillName(eGetSkill(j));
    }
    default: return "";
    }
}
