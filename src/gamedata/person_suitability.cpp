// An officer rated for work: the strategy AI's assignment scores, the war council and research
// tests, what a secret plan costs him and how well he guards against one.
#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"

namespace {

// Skills that raise a score.
constexpr ESkill kSkillAkaji = static_cast<ESkill>(0);        // deficit-city and market bonus
constexpr ESkill kSkillHatake = static_cast<ESkill>(1);       // field bonus
constexpr ESkill kSkillIchiba = static_cast<ESkill>(2);       // market and stratagem bonus
constexpr ESkill kSkillBohei = static_cast<ESkill>(4);        // recruiting bonus
constexpr ESkill kSkillStrategist = static_cast<ESkill>(18);  // strategist
constexpr ESkill kSkillKeiryaku = static_cast<ESkill>(19);    // schemer

// The tuning parameters of the skill bonuses.
constexpr int32_t kParamSkillAkaji = 320;
constexpr int32_t kParamSkillHatake = 321;
constexpr int32_t kParamSkillKeiryaku = 83;
constexpr int32_t kParamSkillBohei = 324;

// Plan cost: intelligence weight, the intelligence above which the second weight applies, that
// weight, the strategist bonus, the floor and the cap.
constexpr int32_t kParamHisakuChiryokuRate = 998;
constexpr int32_t kParamHisakuChiryokuBorder = 708;
constexpr int32_t kParamHisakuChiryokuExcessRate = 709;
constexpr int32_t kParamHisakuStrategistBonus = 711;
constexpr int32_t kParamHisakuPointMin = 984;
constexpr int32_t kParamHisakuPointMax = 712;

// Guard rate: the weight of the intelligence difference, the base and the bounds.
constexpr int32_t kParamGuardRate = 990;
constexpr int32_t kParamGuardBase = 991;
constexpr int32_t kParamGuardMin = 754;
constexpr int32_t kParamGuardMax = 755;

// Ability kinds of a technology's requirement.
constexpr int32_t kRequirementNone = -1;
constexpr int32_t kRequirementKinds = 4;
// v when the flag is raised, else 0.
int32_t When(int32_t flag, int32_t v) { return flag != 0 ? v : 0; }
// Tuning parameter param when the flag is raised, else 0; the parameter is read only when it counts.
int32_t WhenParam(int32_t flag, int32_t param) { return flag != 0 ? nAdjustParam(param) : 0; }

// The equipment category of troop arm h; -1 when the arm is missing.
int32_t nEquipType(EHeika h) {
    const CHeika* arm = cGetHeikaElement()->pcGetHeika(h);
    return arm != nullptr ? arm->pGetRecord()->nGet<SHeikaSaveData::kEquipType>() : -1;
}

// A plan that exists and is in use; null otherwise.
const CHisaku* pcValidHisaku(EHisaku h) {
    const CHisaku* plan = cGetHisakuElement()->pcGetHisaku(h);
    return plan != nullptr && plan->IsDataValid() ? plan : nullptr;
}

// His intelligence for guarding and outwitting: less half the strategist bonus when he is no strategist.
int32_t nGuardValue(const CPerson& p) {
    const int32_t g = nAdjustParam(kParamHisakuStrategistBonus) / 2;
    return p.nGetChiryoku() - (p.IsGetSkills(kSkillStrategist) ? 0 : g);
}

// The markets' and fields' score on the abilities v: 4 x (P x P / 100 + the post's own skill bonuses),
// less L (b), I (c) and W (d); each post then takes off the skill bonuses the other posts would use.
int32_t nFieldPostScore(const CPerson::SAbilities& v, int32_t ownBonus, int32_t b, int32_t c, int32_t d) {
    const int32_t p = v.nSeiji;
    return 4 * (p * p / 100 + ownBonus) - When(b, v.nTousotsu) - When(d, v.nBuryoku) - When(c, v.nChiryoku);
}

}  // namespace

// Assignment scores.

int32_t CPerson::CalcHaizokuAlgoAkaji() const { return CalcHaizokuAlgoAkaji(GetAbilities()); }

int32_t CPerson::CalcHaizokuAlgoAkaji(const SAbilities& v) const {
    const int32_t p = v.nSeiji;
    return p * p / 100 + WhenParam(IsGetSkills(kSkillAkaji), kParamSkillAkaji);
}

int32_t CPerson::CalcHaizokuAlgoHisakuKeiryakufu() const {
    return nGetChiryoku() + WhenParam(IsGetSkills(kSkillKeiryaku), kParamSkillKeiryaku) +
           WhenParam(IsGetSkills(kSkillStrategist), kParamSkillKeiryaku);
}

int32_t CPerson::CalcHaizokuAlgoKeiryakuKeiryakufu(int32_t a, int32_t b, int32_t c, int32_t d) const {
    return CalcHaizokuAlgoKeiryakuKeiryakufu(GetAbilities(), a, b, c, d);
}

int32_t CPerson::CalcHaizokuAlgoKeiryakuKeiryakufu(const SAbilities& v, int32_t a, int32_t b, int32_t c,
                                                    int32_t d) const {
    const int32_t ab = (a != 0 || b != 0) ? 1 : 0;
    return 4 * v.nChiryoku - When(c, v.nTousotsu) - When(d, v.nBuryoku) - When(ab, v.nSeiji) -
           WhenParam(ab && IsGetSkills(kSkillIchiba), kParamSkillKeiryaku) -
           WhenParam(c && IsGetSkills(kSkillBohei), kParamSkillBohei) -
           WhenParam(a && IsGetSkills(kSkillAkaji), kParamSkillAkaji) -
           WhenParam(b && IsGetSkills(kSkillHatake), kParamSkillHatake);
}

int32_t CPerson::CalcHaizokuAlgoKanshiHoshuuReibyou() const {
    return CalcHaizokuAlgoKanshiHoshuuReibyou(GetAbilities());
}

int32_t CPerson::CalcHaizokuAlgoKanshiHoshuuReibyou(const SAbilities& v) const {
    return 4 * v.nBuryoku - v.nTousotsu - v.nChiryoku - v.nSeiji;
}

int32_t CPerson::CalcHaizokuAlgoNormalIchiba(int32_t a, int32_t b, int32_t c, int32_t d) const {
    return CalcHaizokuAlgoNormalIchiba(GetAbilities(), a, b, c, d);
}

int32_t CPerson::CalcHaizokuAlgoNormalIchiba(const SAbilities& v, int32_t a, int32_t b, int32_t c, int32_t d) const {
    return nFieldPostScore(v, WhenParam(IsGetSkills(kSkillAkaji), kParamSkillAkaji) +
                                  WhenParam(IsGetSkills(kSkillIchiba), kParamSkillKeiryaku),
                           b, c, d) -
           WhenParam(b && IsGetSkills(kSkillBohei), kParamSkillBohei) -
           WhenParam(a && IsGetSkills(kSkillHatake), kParamSkillHatake);
}

int32_t CPerson::CalcHaizokuAlgoNormalBoheijo(int32_t a, int32_t b, int32_t c, int32_t d) const {
    return CalcHaizokuAlgoNormalBoheijo(GetAbilities(), a, b, c, d);
}

int32_t CPerson::CalcHaizokuAlgoNormalBoheijo(const SAbilities& v, int32_t a, int32_t b, int32_t c, int32_t d) const {
    const int32_t l = v.nTousotsu;
    const int32_t own = l * l / 100 + WhenParam(IsGetSkills(kSkillBohei), kParamSkillBohei);
    const int32_t ab = (a != 0 || b != 0) ? 1 : 0;
    return 4 * own - When(d, v.nBuryoku) - When(c, v.nChiryoku) - When(ab, v.nSeiji) -
           WhenParam(a && IsGetSkills(kSkillAkaji), kParamSkillAkaji) -
           WhenParam(b && IsGetSkills(kSkillHatake), kParamSkillHatake);
}

int32_t CPerson::CalcHaizokuAlgoNormalHatake(int32_t a, int32_t b, int32_t c, int32_t d) const {
    return CalcHaizokuAlgoNormalHatake(GetAbilities(), a, b, c, d);
}

int32_t CPerson::CalcHaizokuAlgoNormalHatake(const SAbilities& v, int32_t a, int32_t b, int32_t c, int32_t d) const {
    return nFieldPostScore(v, WhenParam(IsGetSkills(kSkillHatake), kParamSkillHatake) +
                                  WhenParam(IsGetSkills(kSkillIchiba), kParamSkillKeiryaku),
                           b, c, d) -
           WhenParam(d && IsGetSkills(kSkillBohei), kParamSkillBohei) -
           WhenParam(a && IsGetSkills(kSkillAkaji), kParamSkillAkaji);
}

int32_t CPerson::CalcHaizokuAlgoEasyReibyou(int32_t a) const { return CalcHaizokuAlgoEasyReibyou(GetAbilities(), a); }

int32_t CPerson::CalcHaizokuAlgoEasyReibyou(const SAbilities& v, int32_t a) const {
    return 4 * v.nBuryoku - When(a, v.nChiryoku);
}

int32_t CPerson::CalcHaizokuAlgoEasyKeiryakufu(int32_t a) const {
    return CalcHaizokuAlgoEasyKeiryakufu(GetAbilities(), a);
}

int32_t CPerson::CalcHaizokuAlgoEasyKeiryakufu(const SAbilities& v, int32_t a) const {
    return 4 * v.nChiryoku - When(a, v.nBuryoku);
}

// War council and research.

bool CPerson::IsAbleToSangun() const {
    const CForce* force = cGetForceElement()->pcGetForce(eGetForce());
    if (force != nullptr && force->eGetSovereign() == eGetNumber()) {
        return true;
    }
    return IsGetSkills(kSkillStrategist);
}

bool CPerson::IsAbleToKenyuu(ETechnology t) const {
    const CTechnology* tech = cGetTechnologyElement()->pcGetTechnology(t);
    if (tech == nullptr) {
        return false;
    }
    // The technology's arm and his own must be of one equipment category, when both exist.
    const int32_t techClass = nEquipType(tech->eGetHeika());
    const int32_t ownClass = nEquipType(eGetHeika());
    if (techClass != -1 && ownClass != -1 && techClass != ownClass) {
        return false;
    }
    const CForce* force = cGetForceElement()->pcGetForce(eGetForce());
    if (force == nullptr) {
        return false;
    }
    const int32_t level = force->nGetTechnologyLevelBase(tech->eGetIndex());
    for (int32_t i = 0; i < CTechnology::kParamNum; ++i) {
        const int32_t kind = tech->eGetParam(static_cast<uint32_t>(i));
        if (kind == kRequirementNone) {
            continue;
        }
        if (static_cast<uint32_t>(kind) >= static_cast<uint32_t>(kRequirementKinds)) {
            return false;
        }
        if (nGetNouryoku(static_cast<EParamPerson>(kind)) < tech->nGetLeveledParam(i, level)) {
            return false;
        }
    }
    return true;
}

// Secret plans.

int32_t CPerson::nCalcHisakuPoint(EHisaku h) const {
    const CHisaku* plan = pcValidHisaku(h);
    if (plan == nullptr || plan->nGetPoint() == 0) {
        return 0;
    }
    const int32_t intel = nGetChiryoku();
    const int32_t excess = FuncMax(0, intel - nAdjustParam(kParamHisakuChiryokuBorder));
    const int32_t bonus = IsGetSkills(kSkillStrategist) ? nAdjustParam(kParamHisakuStrategistBonus) : 0;
    const int32_t cost = plan->nGetPoint() - intel * nAdjustParam(kParamHisakuChiryokuRate) / 100 -
                         excess * nAdjustParam(kParamHisakuChiryokuExcessRate) / 100 - bonus;
    return FuncMin(FuncMax(cost, nAdjustParam(kParamHisakuPointMin)), nAdjustParam(kParamHisakuPointMax));
}

int32_t CPerson::nCalcMaxHisakuPoint(int32_t battleOnly) const {
    bool found = false;
    int32_t best = 0;
    for (uint32_t i = 0; i < kHisakuSlots; ++i) {
        const EHisaku h = eGetHisaku(i);
        const CHisaku* plan = pcValidHisaku(h);
        if (plan == nullptr || (battleOnly != 0 && plan->eGetType() != HISAKU_TYPE_BATTLE)) {
            continue;
        }
        const int32_t cost = nCalcHisakuPoint(h);
        if (!found || cost > best) {
            best = cost;
            found = true;
        }
    }
    return best;
}

int32_t CPerson::nCalcGuardHisakuRate(EHisaku /*h*/, EPerson p) const {
    const CPerson* other = cGetPersonElement()->pcGetPerson(p);
    if (other == nullptr) {
        return 0;
    }
    const int32_t rate = (nGuardValue(*this) - nGuardValue(*other)) * nAdjustParam(kParamGuardRate) / 100 +
                         nAdjustParam(kParamGuardBase);
    return FuncMinMax(nAdjustParam(kParamGuardMin), rate, nAdjustParam(kParamGuardMax));
}

bool CPerson::IsEnableHisakuKaihatsu(EHisaku /*h*/) const { return false; }
