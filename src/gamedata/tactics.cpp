// Tactics: the editor's copies and comparisons, the arms a tactic serves, and the two battle formulas.
#include "gamedata/tactics.h"

#include <cstring>

#include "battle/field/unit_formation.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/realm/city_kinds.h"

namespace {

// The tuning parameters of the formulas.
constexpr int32_t kParamRestrictedGround = 227;  // the damage scale on restricted ground (10 elsewhere)
// This and the constants below are indices handed to nAdjustParam, not the amounts themselves, so
// editing one selects a different parameter.
constexpr int32_t kParamDamageBase = 231;
constexpr int32_t kParamDamageSoldierStep = 232;
constexpr int32_t kParamDamageBonus = 233;
constexpr int32_t kParamCounterMin = 245;
constexpr int32_t kParamDamagePerLead = 1463;
// The fields that decide how a tactic works in battle.
constexpr SRawField kComparedFields[] = {
    STacticsSaveData::kNumber,       STacticsSaveData::kCost,          STacticsSaveData::kTarget,
    STacticsSaveData::kRangeType,    STacticsSaveData::kRangeY,        STacticsSaveData::kRangeX,
    STacticsSaveData::kDistance,     STacticsSaveData::kTousotsu,      STacticsSaveData::kBuryoku,
    STacticsSaveData::kIntelligence, STacticsSaveData::kTotalPower,    STacticsSaveData::kOffence,
    STacticsSaveData::kProtection,   STacticsSaveData::kMobilePower,   STacticsSaveData::kHakaiPower,
    STacticsSaveData::kRange,        STacticsSaveData::kView,          STacticsSaveData::kKougekiSokudo,
    STacticsSaveData::kHeiryoku,     STacticsSaveData::kTime,          STacticsSaveData::kCoefficient,
    STacticsSaveData::kDamageType,   STacticsSaveData::kFlags,         STacticsSaveData::kSmallField,
    STacticsSaveData::kContinue,     STacticsSaveData::kEffectKind,
};

// Damage types of the word +108.
constexpr int32_t kDamageTypeBuryoku = 0;
constexpr int32_t kDamageTypeChiryoku = 1;

// Negative abilities count as 0 because nGetCounter squares them: -20 would otherwise lengthen an
// effect as much as 20 does.
int32_t nNotNegative(int32_t n) { return n < 0 ? 0 : n; }
int32_t nBuryoku(const CUnitFormation& u) { return nNotNegative(u.nGetBuryoku()); }
int32_t nChiryoku(const CUnitFormation& u) { return nNotNegative(u.nGetChiryoku()); }

// The unit's ability that a tactic of the damage type works with; 0 for the other types.
int32_t nDamageAbility(const CUnitFormation& u, int32_t damageType) {
    if (damageType == kDamageTypeBuryoku) {
        return nBuryoku(u);
    }
    if (damageType == kDamageTypeChiryoku) {
        return nChiryoku(u);
    }
    // The two-bit type field can also hold 2 and 3. Ability 0 then leaves a same-side duration at
    // the plain time and gives nGetHeiryoku a lead of 0.
    return 0;
}

bool IsSameSide(const CUnitFormation& u, const CUnitFormation& v) {
    return u.eGetBattleSide() == v.eGetBattleSide();
}

const char* strText(const STacticsSaveData* record, SRawBytes field) {
    // The length goes along because a text may fill its field without a terminator, and the next
    // field follows directly: the name takes bytes 2 to 12 and the ruby starts at 13.
    return record != nullptr ? strGetRecordText(record->aby + field.uiOffset, field.uiLength) : "";
}

}  // namespace

int32_t CTactics::IsGetEquipHeika(EHeika h) const {
    if (m_pRecord == nullptr) {
        return 0;
    }
    const CHeika* heika = cGetHeikaElement()->pcGetHeika(h);
    if (heika == nullptr) {
        return 0;
    }
    // The unsigned cast turns a negative category into a huge index, so the lookup's upper bound
    // covers both ends.
    const uint32_t category = static_cast<uint32_t>(heika->pGetRecord()->nGet<SHeikaSaveData::kEquipType>());
    return m_pRecord->nGetAt<S::kEquipHeika>(category);  // 0 past category 2
}

int32_t CTactics::IsGetEffectHeika(uint32_t i) const {
    return m_pRecord != nullptr ? m_pRecord->nGetAt<S::kEffectHeika>(i) : 0;
}

void CTactics::CopySaveData(STacticsSaveData& s) const {
    if (m_pRecord != nullptr) {
        std::memmove(&s, m_pRecord, sizeof(STacticsSaveData));
    }
}

// The number is replaced along with the rest, so s should hold this tactic's own number; otherwise
// IsEqualBackupData looks up a different tactic.
void CTactics::OverWriteSaveData(const STacticsSaveData& s) {
    if (m_pRecord != nullptr) {
        std::memmove(m_pRecord, &s, sizeof(STacticsSaveData));
    }
}

bool CTactics::IsEqualSaveData(const STacticsSaveData* a, const STacticsSaveData* b) {
    if (a == nullptr || b == nullptr) {
        return true;
    }
    for (const SRawField& f : kComparedFields) {
        if (nGetRawField(a->aby, f) != nGetRawField(b->aby, f)) {
            return false;
        }
    }
    return true;
}

bool CTactics::IsEqualSaveData(const STacticsSaveData* b) const {
    // Once a record is set, a null b counts as equal, unlike in
    // CTacticsElement::IsEqualBackupData, where null gives false.
    return m_pRecord != nullptr && IsEqualSaveData(m_pRecord, b);
}

bool CTactics::IsEqualBackupData() const {
    return m_pRecord != nullptr && cGetTacticsElement()->IsEqualBackupData(m_pRecord);
}

int32_t CTactics::nGetCounter(const CUnitFormation* u, const CUnitFormation* v) const {
    const int32_t time = nGet<S::kTime>();
    // This also catches a handle without a record, whose fields all read as 0.
    if (time == 0 || u == nullptr || v == nullptr) {
        return 0;
    }
    const int32_t coefficient = nGet<S::kCoefficient>();
    if (IsSameSide(*u, *v)) {
        const int32_t a = nDamageAbility(*u, nGet<S::kDamageType>());
        // Multiplying before dividing keeps the precision: ability 80 with coefficient 3 adds 6400
        // * 3 / 200 = 96 to the time.
        return time + (a * a * coefficient) / 200;
    }
    // Abilities are measured as distances from 200, so the caster gains when its own distance is
    // smaller. With 90 against 50, a is 110, b is 150 and d is (22500 - 12100) / 400 = 26. A
    // weaker caster gets d = 0.
    const int32_t a = 200 - nChiryoku(*u);
    const int32_t b = 200 - nChiryoku(*v);
    const int32_t d = nNotNegative((b * b - a * a) / 400);
    const int32_t lead = nChiryoku(*u) - nChiryoku(*v);
    // Only a caster behind the target has a nonzero e: 50 against 90 gives -40, which takes 4000
    // off the time whatever the coefficient, down to the minimum parameter.
    const int32_t e = lead > 0 ? 0 : lead;
    return FuncMax(time + d * coefficient + e * 100, nAdjustParam(kParamCounterMin));
}

int32_t CTactics::nGetHeiryoku(const CUnitFormation* u, const CUnitFormation* v) const {
    if (m_pRecord == nullptr || u == nullptr || v == nullptr) {
        return 0;
    }
    const int32_t damageType = nGet<S::kDamageType>();
    const int32_t a = nDamageAbility(*u, damageType);
    int32_t b = nDamageAbility(*v, damageType);
    int32_t soldiers = u->nGetSortieHeiryoku();
    // For an ally the target's ability offers no resistance, so the whole of a becomes the lead,
    // and the target's soldiers set the scale instead of the caster's.
    if (IsSameSide(*u, *v)) {
        b = 0;
        soldiers = v->nGetSortieHeiryoku();
    }

    const int32_t base = nAdjustParam(kParamDamageBase);
    // The divisor is raised to at least 1, so a parameter of 0 cannot divide by zero. The step
    // count stays within 1 to 15, so even a tiny unit counts as one step.
    const int32_t steps = FuncMinMax(1, soldiers / FuncMax(nAdjustParam(kParamDamageSoldierStep), 1), 15);
    const int32_t bonus = nAdjustParam(kParamDamageBonus);
    const SBtlPathNode* node = v->psGetCommanderBtlPathNode();
    // The ground is the target's, not the caster's; a target without a path node counts as being
    // on ordinary ground.
    const bool restricted = node != nullptr && (node->uiFlags & SBtlPathNode::kFlagRestricted) != 0;
    const int32_t ground = restricted ? nAdjustParam(kParamRestrictedGround) : 10;
    const int32_t perLead = nAdjustParam(kParamDamagePerLead);

    const int32_t lead = a - b;
    // The first 40 points of lead count 5 each, and the lower bound keeps base + leadTerm at 1 or
    // more: with base 100, a lead of -30 gives -99, not -150.
    const int32_t leadTerm = FuncMax(5 * FuncMin(lead, 40), 1 - base);
    const int32_t overLead = FuncMax(lead - 40, 0);
    const int32_t half = ((base + leadTerm) * steps) / 2;
    // Example with base 100, lead 60, 6 steps, factor 10 and ground 10: leadTerm is 200, half is
    // 900 and the product over 100 is 900. The bonus and 20 * perLead are then added, unscaled by
    // soldiers or ground.
    const int32_t damage = (half * nGet<S::kHeiryoku>() * ground) / 100 + bonus + overLead * perLead;
    // Integer division can bring the scaled part to 0, as when base + leadTerm and steps are both
    // 1, so the minimum is applied last.
    return FuncMax(damage, 1);
}

const char* CTactics::strGetName() const { return strText(m_pRecord, S::kName); }
const char* CTactics::strGetRuby() const { return strText(m_pRecord, S::kRuby); }
const char* CTactics::strGetExplanation() const { return strText(m_pRecord, S::kExplanation); }

bool CTacticsElement::IsEqualBackupData(const STacticsSaveData* s) const {
    if (s == nullptr) {
        return false;
    }
    // The number comes from the caller's record: only a loaded tactic can be compared.
    const uint32_t n = static_cast<uint32_t>(s->nGet<STacticsSaveData::kNumber>());
    // Comparing as unsigned also rejects negative numbers, since -1 becomes the largest value.
    if (n >= static_cast<uint32_t>(nGetLoadedCount())) {
        return false;
    }
    return CTactics::IsEqualSaveData(pGetRecord(n), s);
}
