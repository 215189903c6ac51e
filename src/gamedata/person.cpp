// The officer handle's links to its force and its full name.
#include "gamedata/person.h"

#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"

EForce CPerson::eGetForce() const {
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(eGetDistrict());
    return district != nullptr ? district->eGetForce() : static_cast<EForce>(-1);
}

namespace {

// Appends the name field (at most its length, up to its first zero) at out; returns the end.
char* AppendNamePart(char* out, const uint8_t* part, uint32_t length) {
    for (uint32_t i = 0; i < length && part[i] != 0; ++i) {
        *out++ = static_cast<char>(part[i]);
    }
    return out;
}

}  // namespace

const char* CPerson::strGetFullName() const {
    char* text = g_RingStringBuffer.strGetBuffer();
    char* end = AppendNamePart(text, m_pRecord->pbyGet<SPersonSaveData::kSeiName>(), SPersonSaveData::kSeiName.uiLength);
    end = AppendNamePart(end, m_pRecord->pbyGet<SPersonSaveData::kMeiName>(), SPersonSaveData::kMeiName.uiLength);
    *end = '\0';
    return text;
}
