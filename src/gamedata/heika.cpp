// Troop arms: the mapping between arms records and the strategy layer's seven troop arms.
#include "gamedata/heika.h"

#include "gamedata/realm/city_kinds.h"

namespace {

// The troop arm of arms 0..11; arms 0..2 belong to none.
constexpr int32_t kHeisouOfHeika[] = {-1, -1, -1, 0, 1, 2, 2, 2, 3, 4, 5, 6};
// Twelve entries; changing the table moves the bound in both functions below.
constexpr uint32_t kMappedHeikaNum = sizeof(kHeisouOfHeika) / sizeof(kHeisouOfHeika[0]);

}  // namespace

EHeisou CHeika::eGetHeisou() const {
    // An arms number of -1 becomes 4294967295 here, so the single upper-bound test also rejects
    // negatives.
    const uint32_t n = static_cast<uint32_t>(m_pRecord->nGet<SHeikaSaveData::kNumber>());
    return static_cast<EHeisou>(n < kMappedHeikaNum ? kHeisouOfHeika[n] : -1);
}

void CHeika::CalcHeisouEquipHeika(EHeisou h, EHeika* out, int32_t& n) {
    // Set before the null check, so the caller gets a count of 0 even without a buffer.
    n = 0;
    if (out == nullptr) {
        return;
    }
    for (uint32_t arms = 0; arms < kMappedHeikaNum; ++arms) {
        // Without the -1 test, h = -1 would collect arms 0..2. For h = 2 the matches are arms 5, 6
        // and 7, so n ends at 3, exactly kMaxEquipHeika.
        if (kHeisouOfHeika[arms] != -1 && kHeisouOfHeika[arms] == h) {
            out[n++] = static_cast<EHeika>(arms);
        }
    }
}

const char* CHeika::strGetName() const {
    // The field length goes along as the limit for the text.
    return strGetRecordText(m_pRecord->pbyGet<SHeikaSaveData::kName>(), SHeikaSaveData::kName.uiLength);
}
const char* CHeika::strGetRuby() const {
    return strGetRecordText(m_pRecord->pbyGet<SHeikaSaveData::kRuby>(), SHeikaSaveData::kRuby.uiLength);
}
const char* CHeika::strGetExplanation() const {
    return strGetRecordText(m_pRecord->pbyGet<SHeikaSaveData::kExplanation>(),
                            SHeikaSaveData::kExplanation.uiLength);
}
