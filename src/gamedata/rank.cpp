// The rank handle: texts and the ability bonus by kind.
#include "gamedata/rank.h"

#include "gamedata/realm/city_kinds.h"

// Reads a rank's texts out of the bound record and turns its kind and bonus into a bonus per
// ability. Each text is read with its field's length as the bound, and a record whose first name
// byte is zero counts as holding no rank.
bool CRank::IsDataValid() const { return m_pRecord->pbyGet<SRankSaveData::kName>()[0] != 0; }

const char* CRank::strGetName() const {
    return strGetRecordText(m_pRecord->pbyGet<SRankSaveData::kName>(), SRankSaveData::kName.uiLength);
}

const char* CRank::strGetRuby() const {
    return strGetRecordText(m_pRecord->pbyGet<SRankSaveData::kRuby>(), SRankSaveData::kRuby.uiLength);
}

const char* CRank::strGetExplanation() const {
    return strGetRecordText(m_pRecord->pbyGet<SRankSaveData::kExplanation>(), SRankSaveData::kExplanation.uiLength);
}

// With kind 1 and bonus 5, params 0 and 1 give 5 while 2 and 3 give 0.
int32_t CRank::nGetParamBonus(int32_t param) const {
    const int32_t kind = nGetKind();
    bool covered = false;
    switch (param) {
    case 0:
    case 1: covered = kind == kKindMilitary || kind == kKindBoth; break;
    case 2:
    case 3: covered = kind == kKindCivil || kind == kKindBoth; break;
    default: break;
    }
    return covered ? nGetBonus() : 0;
}
