// The city technique handle: texts and house requirements.
#include "gamedata/realm/city_tech.h"

#include "core/lowlib/sjis_string.h"
#include "gamedata/realm/city_kinds.h"

// Reads and writes the texts of a technique record and answers which house kinds it requires. Text
// reads go through strGetRecordText, so a field without a terminator still yields a terminated
// string, and the setters turn null into an empty text. An empty name or ruby makes the record
// invalid.
bool CCityTech::IsDataValid() const {
    return m_pRecord->pbyGet<SCityTechSaveData::kName>()[0] != 0 && m_pRecord->pbyGet<SCityTechSaveData::kRuby>()[0] != 0;
}

const char* CCityTech::strGetName() const {
    return strGetRecordText(m_pRecord->pbyGet<SCityTechSaveData::kName>(), SCityTechSaveData::kName.uiLength);
}

const char* CCityTech::strGetRuby() const {
    return strGetRecordText(m_pRecord->pbyGet<SCityTechSaveData::kRuby>(), SCityTechSaveData::kRuby.uiLength);
}

const char* CCityTech::strGetExplain() const {
    return strGetRecordText(m_pRecord->pbyGet<SCityTechSaveData::kExplain>(), SCityTechSaveData::kExplain.uiLength);
}

void CCityTech::SetName(const char* name) {
    szStrCpy_s(reinterpret_cast<char*>(m_pRecord->pbyGet<SCityTechSaveData::kName>()),
               SCityTechSaveData::kNameBytes - 1, name != nullptr ? name : "");
}

void CCityTech::SetRuby(const char* ruby) {
    szStrCpy_s(reinterpret_cast<char*>(m_pRecord->pbyGet<SCityTechSaveData::kRuby>()),
               SCityTechSaveData::kNameBytes - 1, ruby != nullptr ? ruby : "");
}

// Unused slots hold -1, so asking for kind -1 finds an unused slot.
bool CCityTech::bNeedHouse(EHouseDesignKind kind) const {
    for (uint32_t n = 0; n < kRequirementNum; ++n) {
        if (eGetHouse(n) == kind) {
            return true;
        }
    }
    return false;
}

int32_t CCityTech::nGetRequiredLvByKind(EHouseDesignKind kind) const {
    for (uint32_t n = 0; n < kRequirementNum; ++n) {
        if (eGetHouse(n) == kind) {
            // The first matching slot wins: if a kind is listed with levels 5 and 10, in that
            // order, the answer is 5.
            return nGetRequiredLv(static_cast<int32_t>(n));
        }
    }
    return -1;
}
