// The officer assignment's two cycles over one city: markets, recruiting offices and fields in turn
// (the normal cycle), then shrines and stratagem offices in turn (the simple cycle), one facility
// per step, each step finding the best officer left for its kind (the scores through the run's memo).
#include "gamedata/person.h"
#include "strategy/ai/strategy_haizoku_algo_city.h"

namespace haizoku_algo {

namespace {

constexpr int32_t kNormalSkillAkaji = 0;   // commerce
constexpr int32_t kNormalSkillHatake = 1;  // farming
constexpr int32_t kNormalSkillShiki = 3;   // soldiers' spirit
constexpr int32_t kNormalSkillBohei = 4;   // drill
constexpr int32_t kNormalBonusFirst = 40000;
constexpr int32_t kNormalBonusSecond = 20000;
constexpr int32_t kNormalBonusThird = 10000;

// What a cycle step tells the cycle.
enum EHaizokuCycleStep : int32_t {
    HAIZOKU_CYCLE_NEXT = 0,    // go on with the next step
    HAIZOKU_CYCLE_FINISH = 1,  // the cycle is over
};

int32_t nHaizokuFlag(bool value) { return value ? 1 : 0; }

// The skills the normal cycle's bonuses test, as a mask, and a test of one in the mask held.
constexpr uint32_t kNormalSkillMask = 1u << kNormalSkillAkaji | 1u << kNormalSkillHatake | 1u << kNormalSkillShiki |
                                      1u << kNormalSkillBohei;
bool bHeld(uint32_t held, int32_t skill) { return (held >> skill & 1u) != 0; }

// How many of the officers left hold the skill.
int32_t nCountSkillHolders(SHaizokuCity& city, int32_t skill) { return nHaizokuSkillHolders(city, skill); }

// The bonuses of one normal-cycle step: each applies when its condition on the city holds and the
// officer passes its skill test.
struct SNormalBonus {
    bool bFirst;   // the condition of the 40,000 bonus
    bool bSecond;  // of the 20,000 bonus
    bool bThird;   // of the 10,000 bonus
};

int32_t nNormalBonus(const SNormalBonus& when, bool first, bool second, bool third) {
    return (when.bFirst && first ? kNormalBonusFirst : 0) + (when.bSecond && second ? kNormalBonusSecond : 0) +
           (when.bThird && third ? kNormalBonusThird : 0);
}

// The bonuses of a normal-cycle step for an officer holding the skills held: the first for holding the
// soldiers'-spirit skill when spirit is set, for lacking it otherwise; the second and the third for
// holding the step's own skill or lacking the skill named.
int32_t nNormalSkillBonus(const SNormalBonus& when, uint32_t held, bool spirit, int32_t own, int32_t second,
                          int32_t third) {
    const bool mine = bHeld(held, own);
    return nNormalBonus(when, bHeld(held, kNormalSkillShiki) == spirit, mine || !bHeld(held, second),
                        mine || !bHeld(held, third));
}

// What the officer's own part of a normal-cycle step's score reads of the city, as the memo's key of
// the part: the step's four facility flags (each 0 or 1).
int32_t nNormalPartKey(int32_t a, int32_t b, int32_t c, int32_t d) { return a | b << 1 | c << 2 | d << 3; }
// What the whole score reads, as the memo's key: the three bonus conditions and the four flags.
int32_t nNormalKey(const SNormalBonus& when, int32_t a, int32_t b, int32_t c, int32_t d) {
    return nHaizokuFlag(when.bFirst) | nHaizokuFlag(when.bSecond) << 1 | nHaizokuFlag(when.bThird) << 2 |
           nNormalPartKey(a, b, c, d) << 3;
}

// The end of a step that staffed its own list, or found it empty: over when none of the three
// lists holds a facility or no officer is left.
EHaizokuCycleStep eNormalAfter(const SHaizokuCity& city) {
    const bool any =
        city.bHas(HAIZOKU_LIST_ICHIBA) || city.bHas(HAIZOKU_LIST_BOHEIJO) || city.bHas(HAIZOKU_LIST_HATAKE);
    return any && city.nPerson > 0 ? HAIZOKU_CYCLE_NEXT : HAIZOKU_CYCLE_FINISH;
}

int32_t nFlagOf(const SHaizokuCity& city, EHaizokuHouseList list) { return nHaizokuFlag(city.bHas(list)); }

// What sets a normal-cycle step apart: its list and step, its bonus conditions on the city, the
// skills its bonuses test (see nNormalSkillBonus), the four facility flags the officer's own part
// reads and the part itself.
using FNormalPart = int32_t (CPerson::*)(const CPerson::SAbilities&, int32_t, int32_t, int32_t, int32_t) const;
struct SNormalStep {
    EHaizokuHouseList eList;
    EHaizokuStep eStep;
    SNormalBonus when;
    bool bSpirit;
    int32_t nOwn;
    int32_t nSecond;
    int32_t nThird;
    int32_t anFlag[4];
    FNormalPart pfnPart;
};

// A normal-cycle step on a list that holds a facility: the best officer left for it takes its last.
EHaizokuCycleStep eNormalStep(SHaizokuCity& city, const SNormalStep& step) {
    const int32_t* flag = step.anFlag;
    const int32_t key = nNormalKey(step.when, flag[0], flag[1], flag[2], flag[3]);
    const int32_t part = nNormalPartKey(flag[0], flag[1], flag[2], flag[3]);
    // The bonuses read only which of the tested skills an officer holds: with the run's memo each
    // set's, worked out at the first officer holding it, serves the others of the step (without it,
    // every officer's is worked out).
    static_assert(kNormalSkillMask < 32u, "the skill sets index a 32-bit mask");
    int32_t bonuses[kNormalSkillMask + 1];
    uint32_t known = 0;
    const bool keep = city.pMemo != nullptr;
    BringBestHaizokuPersonLast(city, step.eStep, key, [&](const CPerson& person, EPerson listed) {
        const uint32_t held = uiHaizokuListedSkills(city, listed, kNormalSkillMask) & kNormalSkillMask;
        if (!keep || (known >> held & 1u) == 0) {
            bonuses[held] = nNormalSkillBonus(step.when, held, step.bSpirit, step.nOwn, step.nSecond, step.nThird);
            known |= 1u << held;
        }
        return bonuses[held] +
               nHaizokuScorePart(city, listed, step.eStep, part, [&]() {
                   return (person.*step.pfnPart)(HaizokuAbilities(city, listed, person), flag[0], flag[1], flag[2],
                                                 flag[3]);
               });
    });
    if (!bPairHaizoku(city, step.eList)) {
        return HAIZOKU_CYCLE_FINISH;
    }
    return eNormalAfter(city);
}

EHaizokuCycleStep eCheckNormalIchibaLoopCity(SHaizokuCity& city) {
    if (!city.bHas(HAIZOKU_LIST_ICHIBA)) {
        return eNormalAfter(city);
    }
    const SNormalBonus when{
        city.nWounded > 0 && city.nLeft(HAIZOKU_LIST_BOHEIJO) >= nCountSkillHolders(city, kNormalSkillShiki),
        city.nLeft(HAIZOKU_LIST_HATAKE) >= nCountSkillHolders(city, kNormalSkillHatake),
        city.nLeft(HAIZOKU_LIST_BOHEIJO) >= nCountSkillHolders(city, kNormalSkillBohei)};
    return eNormalStep(city, {HAIZOKU_LIST_ICHIBA,
                              HAIZOKU_STEP_ICHIBA,
                              when,
                              false,
                              kNormalSkillAkaji,
                              kNormalSkillHatake,
                              kNormalSkillBohei,
                              {nFlagOf(city, HAIZOKU_LIST_HATAKE), nFlagOf(city, HAIZOKU_LIST_BOHEIJO),
                               nFlagOf(city, HAIZOKU_LIST_KEIRYAKUFU), nFlagOf(city, HAIZOKU_LIST_REIBYOU)},
                              &CPerson::CalcHaizokuAlgoNormalIchiba});
}

EHaizokuCycleStep eCheckNormalBoheijoLoopCity(SHaizokuCity& city) {
    if (!city.bHas(HAIZOKU_LIST_BOHEIJO)) {
        return eNormalAfter(city);
    }
    const SNormalBonus when{city.nWounded > 0,
                            city.nLeft(HAIZOKU_LIST_ICHIBA) >= nCountSkillHolders(city, kNormalSkillAkaji),
                            city.nLeft(HAIZOKU_LIST_HATAKE) >= nCountSkillHolders(city, kNormalSkillHatake)};
    return eNormalStep(city, {HAIZOKU_LIST_BOHEIJO,
                              HAIZOKU_STEP_BOHEIJO,
                              when,
                              true,
                              kNormalSkillBohei,
                              kNormalSkillAkaji,
                              kNormalSkillHatake,
                              {nFlagOf(city, HAIZOKU_LIST_ICHIBA), nFlagOf(city, HAIZOKU_LIST_HATAKE),
                               nFlagOf(city, HAIZOKU_LIST_KEIRYAKUFU), nFlagOf(city, HAIZOKU_LIST_REIBYOU)},
                              &CPerson::CalcHaizokuAlgoNormalBoheijo});
}

EHaizokuCycleStep eCheckNormalHatakeLoopCity(SHaizokuCity& city) {
    if (!city.bHas(HAIZOKU_LIST_HATAKE)) {
        return eNormalAfter(city);
    }
    const SNormalBonus when{
        city.nWounded > 0 && city.nLeft(HAIZOKU_LIST_BOHEIJO) >= nCountSkillHolders(city, kNormalSkillShiki),
        city.nLeft(HAIZOKU_LIST_ICHIBA) >= nCountSkillHolders(city, kNormalSkillAkaji),
        city.nLeft(HAIZOKU_LIST_BOHEIJO) >= nCountSkillHolders(city, kNormalSkillBohei)};
    return eNormalStep(city, {HAIZOKU_LIST_HATAKE,
                              HAIZOKU_STEP_HATAKE,
                              when,
                              false,
                              kNormalSkillHatake,
                              kNormalSkillAkaji,
                              kNormalSkillBohei,
                              {nFlagOf(city, HAIZOKU_LIST_ICHIBA), nFlagOf(city, HAIZOKU_LIST_BOHEIJO),
                               nFlagOf(city, HAIZOKU_LIST_KEIRYAKUFU), nFlagOf(city, HAIZOKU_LIST_REIBYOU)},
                              &CPerson::CalcHaizokuAlgoNormalHatake});
}

// The end of a simple-cycle step: over when neither shrines nor stratagem offices are left or no
// officer is left.
EHaizokuCycleStep eEasyAfter(const SHaizokuCity& city) {
    const bool any = city.bHas(HAIZOKU_LIST_REIBYOU) || city.bHas(HAIZOKU_LIST_KEIRYAKUFU);
    return any && city.nPerson > 0 ? HAIZOKU_CYCLE_NEXT : HAIZOKU_CYCLE_FINISH;
}

EHaizokuCycleStep eCheckEasyReibyouLoopCity(SHaizokuCity& city) {
    if (!city.bHas(HAIZOKU_LIST_REIBYOU)) {
        return eEasyAfter(city);
    }
    const int32_t offices = nHaizokuFlag(city.bHas(HAIZOKU_LIST_KEIRYAKUFU));
    BringBestHaizokuPersonLast(city, HAIZOKU_STEP_REIBYOU, offices,
                               [&](const CPerson& person, EPerson listed) {
                                   return person.CalcHaizokuAlgoEasyReibyou(HaizokuAbilities(city, listed, person),
                                                                            offices);
                               });
    if (!bPairHaizoku(city, HAIZOKU_LIST_REIBYOU)) {
        return HAIZOKU_CYCLE_FINISH;
    }
    return eEasyAfter(city);
}

EHaizokuCycleStep eCheckEasyKeiryakufuLoopCity(SHaizokuCity& city) {
    // Stratagem offices are staffed here only at the border and while some officer's loyalty is low.
    if (!city.bEnemyNear || city.bLoyal) {
        city.aList[HAIZOKU_LIST_KEIRYAKUFU].nNum = 0;
    }
    if (!city.bHas(HAIZOKU_LIST_KEIRYAKUFU)) {
        return eEasyAfter(city);
    }
    const int32_t shrines = nHaizokuFlag(city.bHas(HAIZOKU_LIST_REIBYOU));
    BringBestHaizokuPersonLast(city, HAIZOKU_STEP_KEIRYAKUFU, shrines,
                               [&](const CPerson& person, EPerson listed) {
                                   return person.CalcHaizokuAlgoEasyKeiryakufu(HaizokuAbilities(city, listed, person),
                                                                               shrines);
                               });
    if (!bPairHaizoku(city, HAIZOKU_LIST_KEIRYAKUFU)) {
        return HAIZOKU_CYCLE_FINISH;
    }
    return eEasyAfter(city);
}

}  // namespace

bool bCheckNormalLoopCity(SHaizokuCity& city) {
    if (!city.bHas(HAIZOKU_LIST_ICHIBA) && !city.bHas(HAIZOKU_LIST_BOHEIJO) && !city.bHas(HAIZOKU_LIST_HATAKE)) {
        return true;
    }
    if (city.nPerson <= 0) {
        return false;
    }
    using FStep = EHaizokuCycleStep (*)(SHaizokuCity&);
    static constexpr FStep kSteps[] = {eCheckNormalIchibaLoopCity, eCheckNormalBoheijoLoopCity,
                                       eCheckNormalHatakeLoopCity};
    for (uint32_t state = 0; kSteps[state](city) == HAIZOKU_CYCLE_NEXT; state = (state + 1) % 3) {
    }
    return true;
}

bool bCheckEasyLoopCity(SHaizokuCity& city) {
    if (!city.bHas(HAIZOKU_LIST_REIBYOU) && !city.bHas(HAIZOKU_LIST_KEIRYAKUFU)) {
        return true;
    }
    if (city.nPerson <= 0) {
        return false;
    }
    using FStep = EHaizokuCycleStep (*)(SHaizokuCity&);
    static constexpr FStep kSteps[] = {eCheckEasyReibyouLoopCity, eCheckEasyKeiryakufuLoopCity};
    for (uint32_t state = 0; kSteps[state](city) == HAIZOKU_CYCLE_NEXT; state = (state + 1) % 2) {
    }
    return true;
}

}  // namespace haizoku_algo
