// The battle set-up's rules: defaults, random fill, fixed line-ups, the buttons' steps and texts, and
// the hand-over into the game's first four armies with the battle that follows.
#include "edit/mode/edit_battle_setup.h"

#include <algorithm>

#include "battle/field/btl_types.h"
#include "battle/scene/btl_entry.h"
#include "core/lowlib/func_min_max.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "rules/quorfunc.h"

// Fills, edits and hands over a battle set-up of four armies. The fill functions write default,
// random or fixed values into an SEditBattleParam, and the step and text functions turn button
// presses into next states and labels. eHandOver first asks eCheckHandOver, then copies the set-up
// into the game's armies, units, forces and officers and calls doBattleMain. Minus one marks an
// empty officer, arm, force or plan, so a fresh army starts with that and no soldiers. Armies 0
// and 2 are the main armies with six slots, 1 and 3 the reinforcements with four.
SEditGunzeiParam::SEditGunzeiParam()
{
    for (int32_t s = 0; s < edit_battle::kSlotNum; ++s) {
        aePerson[s] = static_cast<EPerson>(-1);
        anSoldier[s] = 0;
        aeHeika[s] = static_cast<EHeika>(-1);
    }
    nYobihei = 0;
    eForce = static_cast<EForce>(-1);
    eHisaku = static_cast<EHisaku>(-1);
    eStrategist = static_cast<EPerson>(-1);
    eRuler = static_cast<EPerson>(-1);
}

namespace edit_battle {

namespace {

// The force and officer maxima are inclusive: they bound the lookups in pcForce and pcPerson and
// also serve as the top value of nDraw.
constexpr int32_t kForceMax = 39;
constexpr int32_t kPersonMax = 1499;
// Limits the officers of randomly filled units to 0..899, while a random strategist comes from the
// whole range 0..1499.
constexpr int32_t kHistoricalMax = 899;
constexpr int32_t kDistrictNum = 40;
constexpr int32_t kHisakuMax = 59;
constexpr int32_t kDefaultSoldier = 5000;
constexpr int32_t kDefaultYobihei = 50'000;
constexpr int32_t kDefaultHisaku = 10;
// Cap on one unit's soldiers, applied in eHandOver and not while the set-up is edited.
constexpr int32_t kUnitSoldierMax = 30'000;
constexpr int32_t kYobiheiMax = 800'000;
constexpr int32_t kUnitPercent = 100;
constexpr int32_t kHisakuPointBonus = 2000;
// Pad flags of the dice key's variants.
constexpr uint32_t kPadR = 2048;
// Each flag is a single bit, so a two-button variant is the OR of two flags and can be tested as
// one mask.
constexpr uint32_t kPadL = 1024;
constexpr uint32_t kPadZR = 512;
constexpr uint32_t kPadLeft = 32;

// Indexed directly by the stage number, so the order must match the numbers that eHandOver passes
// to doBattleMain. With too few entries the array would still compile and end in null pointers.
constexpr const char* kStageNames[kStageNum] = {
    "\xe5\xf5\x95\xbd", "\x96\x6b\x95\xbd", "\xe5\x48", "\x93\xec\x94\xe7", "\x95\xbd\x8c\xb4",
    "\x83\x4d\x83\x87\x83\x45", "\x90\x57\x97\x7a", "\x96\x6b\x8a\x43", "\x89\xba\x83\x71", "\x8f\xac\x9f\x8f",
    "\xe0\x60\x97\x7a", "\x92\xc2\x97\xaf", "\x8b\x96\x8f\xb9", "\x93\xf0\x93\xec", "\x97\x8c\x97\x7a",
    "\x92\xb7\x88\xc0", "\x93\x56\x90\x85", "\x90\xbc\x97\xc1", "\x8e\xf5\x8f\x74", "\x9c\x49\x8d\x5d",
    "\x8c\x9a\x8b\xc6", "\x8c\xe0", "\x89\xef\x8c\x6d", "\x8e\xc4\x8c\x4b", "\x88\xb6",
    "\x8f\xe3\x97\x66", "\x8d\x5d\x89\xc4", "\x90\x56\x96\xec", "\xe5\xf5\x97\x7a", "\x8d\x5d\x97\xcb",
    "\x92\xb7\x8d\xb9", "\x95\x90\x97\xcb", "\x8c\x6a\x97\x7a", "\x97\xeb\x97\xcb", "\x89\x69\x88\xc0",
    "\x8a\xbf\x92\x86", "\x88\xb2\xe0\x4d", "\x8d\x5d\x8f\x42", "\x90\xac\x93\x73", "\x89\x5f\x93\xec",
    "\x97\x8c\x97\x7a\x87\x41", "\x92\xb7\x88\xc0\x87\x41", "\x8a\xbf\x92\x86\x87\x41", "\x90\xac\x93\x73\x87\x41",
    "\x88\xb2\xe0\x4d\x87\x41", "\x91\xce\x90\xed\x95\xbd\x92\x6e", "\x91\xce\x90\xed\x93\x6e\x89\xcd",
    "\x91\xce\x90\xed\x8e\x52\x8a\x78", "\x91\xce\x90\xed\x92\xb7\x8f\xe9", "\x91\xce\x90\xed\x94\xaa\x90\x77",
};
// Indexed by arm number, the same numbers that kFixed and nOfferedHeika use.
constexpr const char* kHeikaNames[kHeikaNum] = {
    "\x91\x84\x95\xba", "\x8b\x52\x95\xba", "\x8b\x7c\x95\xba", "\x8f\xd5\x8e\xd4", "\x93\x8a\x90\xce",
    "\x8f\x64\x91\x84\x95\xba", "\x8f\x64\x8b\x52\x95\xba", "\x8f\x64\x8b\x7c\x95\xba", "\x91\xe5\x8f\x82\x95\xba",
    "\x8c\xd5\x95\x5e\x8b\x52", "\x90\xed\x8e\xd4\x95\xba", "\x98\x41\x9c\x57\x95\xba", "\x8e\x52\x89\x7a\x95\xba",
    "\x93\xa1\x8d\x62\x95\xba", "\x93\x53\x8e\xd4\x95\xba", "\x90\xed\x8f\xdb\x95\xba", "\x89\x47\x8a\xdb\x95\xba",
    "\x99\xb1\x93\x7a\x95\xba",
};
// Holds one text more than there are states: index 7 is the fallback of strUserArmy for a counter
// outside 0..6.
constexpr const char* kUserArmyTexts[kUserStateNum + 1] = {
    "\x90\x4e\x8d\x55\x8e\xe5\x8c\x52", "\x90\x4e\x8d\x55\x89\x87\x8c\x52", "\x90\x4e\x8d\x55\x8e\xe5\x89\x87",
    "\x8c\x7d\x8c\x82\x8e\xe5\x8c\x52", "\x8c\x7d\x8c\x82\x89\x87\x8c\x52", "\x8c\x7d\x8c\x82\x8e\xe5\x89\x87",
    "\x8a\xcf\x90\xed\x90\xdd\x92\xe8", "\x8c\x52\x90\xa8\x91\x49\x91\xf0",
};
// The two player armies of each counter state.
constexpr int32_t kUserArmies[kUserStateNum][2] = {{0, -1}, {1, -1}, {0, 1}, {10, -1}, {11, -1}, {10, 11}, {-1, -1}};
// Entries 0..2 name the levels; entry 3 serves any other value, such as the -1 of a fresh set-up.
constexpr const char* kLevelTexts[4] = {"\x8f\x89\x8b\x89", "\x92\x86\x8b\x89", "\x8f\xe3\x8b\x89",
                                        "\x93\xef\x88\xd5\x93\x78"};
constexpr const char* kOpeModeTexts[4] = {"\x95\x57\x8f\x80\x31", "\x95\x57\x8f\x80\x32", "\x92\x42\x90\x6c",
                                          "\x91\x80\x8d\xec\x8c\x60\x91\xd4"};

// One slot of the fixed line-up: officer, soldiers, arm.
struct SFixedUnit {
    int32_t nPerson;
    int32_t nSoldier;
    int32_t nHeika;
};
// Rows follow the army index. The reinforcement rows pad their last two places with empty units,
// which FixedLineUp does not copy because it stops at nSlotCount.
constexpr SFixedUnit kFixed[kArmyNum][kSlotNum] = {
    {{60, 7000, 9}, {222, 7000, 9}, {217, 5000, 7}, {263, 5000, 0}, {401, 5000, 7}, {93, 5000, 1}},
    {{195, 6000, 6}, {4, 6000, 7}, {46, 4000, 5}, {367, 4000, 1}, {-1, 0, -1}, {-1, 0, -1}},
    {{417, 8000, 5}, {67, 8000, 6}, {251, 8000, 10}, {273, 8000, 8}, {194, 6000, 11}, {85, 5000, 0}},
    {{405, 5000, 2}, {125, 6000, 2}, {230, 6000, 2}, {336, 4000, 1}, {-1, 0, -1}, {-1, 0, -1}},
};

bool bArmy(int32_t army) { return army >= 0 && army < kArmyNum; }
// Stricter than the slot test in ClearUnit: slot 4 of army 1 is refused here although the array
// has room for it.
bool bSlot(int32_t army, int32_t slot) { return bArmy(army) && slot >= 0 && slot < nSlotCount(army); }
int32_t nClamp(int32_t v, int32_t lo, int32_t hi) { return FuncMinMax(lo, v, hi); }

// The range test comes before the cast and the lookup, so the -1 of an empty slot gives null
// without reaching the officer table.
CPerson* pcPerson(int32_t n)
{
    return n >= 0 && n <= kPersonMax ? pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n))) : nullptr;
}
CForce* pcForce(int32_t n)
{
    return n >= 0 && n <= kForceMax ? pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(n))) : nullptr;
}
// The index is not range-checked here. eHandOver passes only 0..3 and tests the result for null.
CGunzei* pcGameArmy(int32_t n) { return pcBound(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(n))); }

// A random draw of 0..max for keys (seed, attempt) until valid answers true; fallback after the
// attempts run out.
template <class TValid>
int32_t nDraw(int32_t max, int32_t seed, int32_t fallback, TValid valid)
{
    // The attempt number is passed as a key beside the seed, so a rejected draw is followed by one
    // with different keys. With the seed alone the loop would repeat the same request.
    for (int32_t k = 0; k < kRandomAttempts; ++k) {
        const int32_t n = quorfunc::RandI(max, seed, k, 0, 0);
        if (valid(n)) {
            return n;
        }
    }
    // The fallback is returned without asking valid about it.
    return fallback;
}

// The force an army fights for in the hand-over: its own, else force 0.
int32_t nHandOverForce(const SEditGunzeiParam& army) { return army.eForce >= 0 ? army.eForce : 0; }

}  // namespace

bool bValidForce(int32_t force) { return pcForce(force) != nullptr; }
bool bValidPerson(int32_t person) { return pcPerson(person) != nullptr; }
// An index outside 0..3 also gives four, so the army index has to be checked separately, as bSlot
// does with bArmy.
int32_t nSlotCount(int32_t army) { return army == 0 || army == 2 ? kSlotNum : kReinforcementSlots; }

// The -1 for a missing officer is stored by the fill functions as an empty arm, while eHandOver
// clamps it to arm 0.
int32_t nPersonHeika(int32_t person)
{
    const CPerson* p = pcPerson(person);
    return p != nullptr ? static_cast<int32_t>(p->eGetHeika()) : -1;
}

void ClearUnit(SEditBattleParam& param, int32_t army, int32_t slot)
{
    // All six stored slots are accepted even for a reinforcement, so that ClearGunzei can blank
    // slots 4 and 5 there too.
    if (!bArmy(army) || slot < 0 || slot >= kSlotNum) {
        return;
    }
    SEditGunzeiParam& a = param.aGunzei[army];
    a.aePerson[slot] = static_cast<EPerson>(-1);
    a.anSoldier[slot] = 0;
    a.aeHeika[slot] = static_cast<EHeika>(-1);
}

// Resets reserves, force, plan and units but leaves eStrategist and eRuler alone, so a ruler set
// earlier with the dice key survives.
void ClearGunzei(SEditBattleParam& param, int32_t army)
{
    if (!bArmy(army)) {
        return;
    }
    SEditGunzeiParam& a = param.aGunzei[army];
    a.nYobihei = 0;
    a.eForce = static_cast<EForce>(-1);
    a.eHisaku = static_cast<EHisaku>(-1);
    for (int32_t s = 0; s < kSlotNum; ++s) {
        ClearUnit(param, army, s);
    }
}

void DefaultDataSet(SEditBattleParam& param)
{
    // The fill below gives army 0 force 0, so a second call returns here and keeps later edits
    // until that army loses its force.
    if (param.aGunzei[0].eForce != -1) {
        return;
    }
    // side * 2 turns sides 0 and 1 into armies 0 and 2, so the reinforcements stay as they are.
    // Side 1, for example, puts officer 1 of force 1 with 5,000 soldiers into slot 0 of army 2;
    // its other slots are not written.
    for (int32_t side = 0; side < 2; ++side) {
        SEditGunzeiParam& a = param.aGunzei[side * 2];
        a.aePerson[0] = static_cast<EPerson>(side);
        a.anSoldier[0] = kDefaultSoldier;
        a.aeHeika[0] = static_cast<EHeika>(nPersonHeika(side));
        a.nYobihei = kDefaultYobihei;
        a.eForce = static_cast<EForce>(side);
        a.eHisaku = static_cast<EHisaku>(kDefaultHisaku);
    }
    param.nStage = 0;
    // Only the first player army is written; the second keeps its value, which is -1 in a fresh
    // set-up.
    param.anUserArmy[0] = 0;
    param.nLevel = 1;
    param.bForeignTribe = 0;
}

void RandomDataSetPerson(SEditBattleParam& param, int32_t army, int32_t slot, int32_t seed)
{
    if (!bSlot(army, slot)) {
        return;
    }
    SEditGunzeiParam& a = param.aGunzei[army];
    // Officer 0 is taken when no attempt finds a valid record. The arm is read from the chosen
    // officer afterwards, so the two agree.
    const int32_t person = nDraw(kHistoricalMax, seed, 0, bValidPerson);
    a.aePerson[slot] = static_cast<EPerson>(person);
    a.anSoldier[slot] = kDefaultSoldier;
    a.aeHeika[slot] = static_cast<EHeika>(nPersonHeika(person));
}

void RandomDataSetGunzei(SEditBattleParam& param, int32_t army, int32_t seed)
{
    if (!bArmy(army)) {
        return;
    }
    SEditGunzeiParam& a = param.aGunzei[army];
    a.eForce = static_cast<EForce>(nDraw(kForceMax, seed, 0, bValidForce));
    // Maps a draw of 0..14 onto two separate ranges of plans: 0..9 become 10..19 and 10..14 become
    // 30..34. A draw of 9 gives 19 and a draw of 10 gives 30, so 20..29 do not occur.
    const int32_t r = quorfunc::RandI(14, seed + 1, 0, 0, 0);
    a.eHisaku = static_cast<EHisaku>(r < 10 ? r + 10 : r + 20);
    a.nYobihei = kDefaultYobihei;
    a.eStrategist = static_cast<EPerson>(nDraw(kPersonMax, seed, 0, bValidPerson));
    for (int32_t s = 0; s < nSlotCount(army); ++s) {
        // Adding the slot gives each unit its own seed; with one seed for the whole army each slot
        // would request the same draw.
        RandomDataSetPerson(param, army, s, seed + s);
    }
}

void RandomDataSet(SEditBattleParam& param, PFN_NOW now)
{
    uint32_t t = 0;
    for (int32_t army = 0; army < kArmyNum; ++army) {
        // Without a clock the time counts as 0, and then the seed of each army is 0 too.
        t = now != nullptr ? now() : 0u;
        // The product is formed unsigned so that a large time wraps instead of overflowing a
        // signed integer. If the clock stays at 1000, the four armies get the seeds 1000, 2000,
        // 3000 and 4000.
        RandomDataSetGunzei(param, army, static_cast<int32_t>(t * static_cast<uint32_t>(army + 1)));
    }
    // Uses the time read for the last army, without its factor. The maximum is inclusive, hence 49
    // for 50 stages.
    param.nStage = quorfunc::RandI(kStageNum - 1, static_cast<int32_t>(t), 0, 0, 0);
    param.anUserArmy[0] = 0;
    param.nLevel = 1;
}

// Overwrites only part of the set-up. The rulers, the level, the strategists of armies 0, 1 and 3,
// and the reinforcements' plans and reserves keep the values they had.
void FixedLineUp(SEditBattleParam& param)
{
    for (int32_t army = 0; army < kArmyNum; ++army) {
        SEditGunzeiParam& a = param.aGunzei[army];
        for (int32_t s = 0; s < nSlotCount(army); ++s) {
            a.aePerson[s] = static_cast<EPerson>(kFixed[army][s].nPerson);
            a.anSoldier[s] = kFixed[army][s].nSoldier;
            a.aeHeika[s] = static_cast<EHeika>(kFixed[army][s].nHeika);
        }
        // Armies 0 and 1 share force 0 and armies 2 and 3 share force 1, so each reinforcement
        // fights for the force of its main army.
        a.eForce = static_cast<EForce>(army < 2 ? 0 : 1);
        if (army == 0 || army == 2) {
            a.eHisaku = static_cast<EHisaku>(kDefaultHisaku);
            a.nYobihei = 5000;
        }
    }
    param.aGunzei[2].eStrategist = static_cast<EPerson>(903);
    param.nStage = 27;
    // The pair 10 and 11 is state 5 of kUserArmies, and nDiceKey returns 5 with this line-up. Both
    // places have to change together, or the button text would name other armies than the set-up
    // holds.
    param.anUserArmy[0] = 10;
    param.anUserArmy[1] = 11;
}

// The combinations are tested in order and the first match wins: with R, ZR, L and Left all held,
// only the R and ZR branch runs. Only L with ZR changes the counter.
int32_t nDiceKey(SEditBattleParam& param, uint32_t held, int32_t counter, PFN_NOW now)
{
    // True when all bits of the mask are held; further buttons held at the same time do not
    // matter.
    const auto down = [held](uint32_t mask) { return (held & mask) == mask; };
    if (down(kPadR | kPadZR)) {
        RandomDataSet(param, now);
        for (int32_t s = 0; s < kSlotNum; ++s) {
            // Has to follow the random fill, which would otherwise put its 5,000 back into each
            // slot.
            param.aGunzei[0].anSoldier[s] = 1000;
        }
        param.aGunzei[0].nYobihei = kYobiheiMax;
        // Takes the attacking reinforcement out again after the random fill, so eHandOver finds no
        // officers to add for army 1.
        ClearGunzei(param, 1);
        param.aGunzei[0].eHisaku = static_cast<EHisaku>(15);
        param.aGunzei[2].eHisaku = static_cast<EHisaku>(-1);
        param.nStage = 39;
    } else if (down(kPadL | kPadLeft)) {
        // Changes nothing but the two rulers, so the present units, forces and stage stay. The
        // rulers reach the game when eHandOver applies them to the main armies' forces.
        param.aGunzei[0].eRuler = static_cast<EPerson>(417);
        param.aGunzei[2].eRuler = static_cast<EPerson>(235);
    } else if (down(kPadL | kPadZR)) {
        RandomDataSet(param, now);
        // The random fill goes first because it supplies what the fixed line-up leaves unwritten,
        // such as the level and army 0's strategist.
        FixedLineUp(param);
        return 5;
    } else {
        RandomDataSet(param, now);
    }
    return counter;
}

int32_t nStepUserArmy(SEditBattleParam& param, int32_t counter)
{
    // Adding kUserStateNum keeps the sum from going negative, since % keeps the sign of a negative
    // counter. Counter 6 gives (6 + 7 + 1) % 7 = 0, and counter -1 gives (-1 + 7 + 1) % 7 = 0.
    const int32_t next = ((counter % kUserStateNum) + kUserStateNum + 1) % kUserStateNum;
    param.anUserArmy[0] = kUserArmies[next][0];
    param.anUserArmy[1] = kUserArmies[next][1];
    return next;
}

// Steps 0, 1, 2 and back to 0; the -1 of an unset level also goes to 0.
int32_t nNextLevel(int32_t level) { return level >= 0 && level < 2 ? level + 1 : 0; }

// Cycles 0, 1, 2 and back to 0. A value outside the cycle steps to 2, whereas nNextLevel sends
// such a value to 0.
int32_t nNextOpeMode(int32_t mode)
{
    switch (mode) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 0;
    default:
        return 2;
    }
}

void SetUnitPerson(SEditBattleParam& param, int32_t army, int32_t slot, EPerson person)
{
    if (!bArmy(army) || slot < 0 || slot >= kSlotNum) {
        return;
    }
    SEditGunzeiParam& a = param.aGunzei[army];
    a.aePerson[slot] = person;
    if (a.anSoldier[slot] <= 0) {
        a.anSoldier[slot] = kDefaultSoldier;
    }
    // Tests the arm the slot already holds, not the new officer's, so either of these two arms
    // stays when the officer is exchanged. For an officer without a valid record any other arm
    // becomes -1.
    if (a.aeHeika[slot] != kHeikaShousha && a.aeHeika[slot] != kHeikaTouseki) {
        a.aeHeika[slot] = static_cast<EHeika>(nPersonHeika(person));
    }
}

// The array has six places because the horse list is the longest. Places beyond the returned count
// are not written, so a caller must read no further than the count.
int32_t nOfferedHeika(int32_t type, int32_t (&out)[6])
{
    // Each list begins with the officer's own type and ends with arms 3 and 4, which are thus on
    // offer whatever the type.
    static constexpr int32_t kSpear[] = {0, 5, 8, 3, 4};
    static constexpr int32_t kHorse[] = {1, 6, 9, 10, 3, 4};
    static constexpr int32_t kBow[] = {2, 7, 11, 3, 4};
    const auto copy = [&out](const int32_t* from, int32_t n) {
        std::copy(from, from + n, out);
        return n;
    };
    switch (type) {
    case 0:
        return copy(kSpear, 5);
    case 1:
        return copy(kHorse, 6);
    case 2:
        return copy(kBow, 5);
    default: {
        // A type without a list of its own is offered itself and the two common arms: type 12
        // gives 12, 3, 4.
        const int32_t other[] = {type, 3, 4};
        return copy(other, 3);
    }
    }
}

const char* strStageName(int32_t stage)
{
    return stage >= 0 && stage < kStageNum ? kStageNames[stage] : "\x90\xed\x8f\xea\x91\x49\x91\xf0";  // 戦場選択
}
const char* strHeikaName(int32_t heika) { return heika >= 0 && heika < kHeikaNum ? kHeikaNames[heika] : ""; }
const char* strUserArmy(int32_t counter)
{
    return kUserArmyTexts[counter >= 0 && counter < kUserStateNum ? counter : kUserStateNum];
}
const char* strLevel(int32_t level) { return kLevelTexts[level >= 0 && level < 3 ? level : 3]; }
const char* strOpeMode(int32_t mode) { return kOpeModeTexts[mode >= 0 && mode < 3 ? mode : 3]; }

int32_t nFirstDistrict(int32_t force)
{
    // Scans upwards, so a force with several districts gets its lowest-numbered one.
    for (int32_t d = 0; d < kDistrictNum; ++d) {
        const CDistrict* district = pcValid(cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d)));
        if (district != nullptr && district->eGetForce() == force) {
            return d;
        }
    }
    return -1;
}

// Looks at the main armies only, since a reinforcement may be empty. Commanders are tested first,
// so a set-up lacking both a commander and a district answers HANDOVER_NO_COMMANDER.
EHandOver eCheckHandOver(const SEditBattleParam& param)
{
    if (param.aGunzei[0].aePerson[0] < 0 || param.aGunzei[2].aePerson[0] < 0) {
        return HANDOVER_NO_COMMANDER;
    }
    // The strategists and commanders of both main armies take their force's first district.
    if (nFirstDistrict(nHandOverForce(param.aGunzei[0])) < 0 || nFirstDistrict(nHandOverForce(param.aGunzei[2])) < 0) {
        return HANDOVER_NO_DISTRICT;
    }
    return HANDOVER_STARTED;
}

EHandOver eHandOver(const SEditBattleParam& param, int32_t mapWar)
{
    // Must stay ahead of the first write, so that a refusal leaves the game data as it was.
    const EHandOver check = eCheckHandOver(param);
    if (check != HANDOVER_STARTED) {
        return check;
    }
    // 1. The game's armies 0..3 emptied and led by the slot-0 officers.
    CGunzei* armies[kArmyNum] = {};
    for (int32_t g = 0; g < kArmyNum; ++g) {
        armies[g] = pcGameArmy(g);
        // A null army stays null in the table; the later steps test for it and still handle the
        // others.
        if (armies[g] == nullptr) {
            continue;
        }
        // Cleared before step 2 adds units, so that none from an earlier battle remain beside the
        // new ones.
        armies[g]->ClearGunzei();
        armies[g]->SetCity(static_cast<ECity>(0));
        const int32_t leader = param.aGunzei[g].aePerson[0];
        if (leader >= 0) {
            armies[g]->SetLeader(static_cast<EPerson>(nClamp(leader, 0, kPersonMax)));
        }
    }
    if (armies[0] != nullptr) {
        armies[0]->SetBattleStart(1);
    }
    if (armies[2] != nullptr) {
        armies[2]->SetBattleStart(0);
    }
    // 2. The units, side by side: the main army's six slots, then the reinforcement's four.
    for (int32_t g = 0; g < kArmyNum; ++g) {
        const SEditGunzeiParam& a = param.aGunzei[g];
        for (int32_t s = 0; s < nSlotCount(g) && armies[g] != nullptr; ++s) {
            // Officer and unit share one number: officer 222 leads unit 222. An officer placed in
            // two slots therefore means one unit, with its soldiers and arm set twice, the later
            // slot last.
            const int32_t n = a.aePerson[s];
            CButai* unit = n >= 0 && n <= kPersonMax ? pcBound(cGetButaiElement()->pcGetButai(static_cast<EButai>(n))) : nullptr;
            if (unit == nullptr) {
                continue;
            }
            armies[g]->AddButai(static_cast<EButai>(n));
            // An officer without soldiers enters with 1, and 45,000 soldiers are cut to 30,000.
            unit->SetHeiryoku(a.anSoldier[s] > 0 ? nClamp(a.anSoldier[s], 0, kUnitSoldierMax) : 1);
            const int32_t own = nClamp(nPersonHeika(n), 0, kHeikaNum - 1);
            // The slot's arm wins; the officer's own is used only when the slot holds none. Both
            // are clamped to 0..17, so an unknown own arm of -1 becomes 0.
            unit->SetHeika(a.aeHeika[s] >= 0 ? nClamp(a.aeHeika[s], 0, kHeikaNum - 1) : own);
            unit->SetPercent(kUnitPercent);
        }
    }
    // 3. The forces: rulers, the districts of commanders and armies, the plans.
    int32_t districts[kArmyNum] = {-1, -1, -1, -1};
    // An army skipped in this loop keeps -1 in districts, which step 8 reads as no district to
    // assign.
    for (int32_t g = 0; g < kArmyNum; ++g) {
        const SEditGunzeiParam& a = param.aGunzei[g];
        // Without this skip an empty reinforcement with no force would fall back to force 0 and
        // change that force's data.
        if ((g == 1 || g == 3) && !(a.aePerson[0] >= 0 && a.aePerson[0] <= kPersonMax)) {
            continue;
        }
        CForce* force = pcForce(nHandOverForce(a));
        if (force == nullptr) {
            continue;
        }
        if (a.eRuler != -1) {
            force->SetSovereign(static_cast<EPerson>(nClamp(a.eRuler, 0, kPersonMax)));
        }
        // The check has already found a district for both main armies. A reinforcement's force may
        // hold none, and then neither its commander nor the army gets a new one.
        districts[g] = nFirstDistrict(nHandOverForce(a));
        if (districts[g] >= 0) {
            if (CPerson* commander = pcPerson(a.aePerson[0])) {
                commander->pGetRecord()->SetMinMaxKeepNone<SPersonSaveData::kDistrict, 0, 39>(districts[g]);
            }
            if (armies[g] != nullptr) {
                armies[g]->SetDistrict(static_cast<EDistrict>(districts[g]));
            }
        }
        if (g == 0 || g == 2) {
            // Only a main army writes plan 0, so a reinforcement of the same force does not wipe
            // the plan set just before. Plans 1 and 2 are emptied for either kind of army.
            force->SetHisaku(0, a.eHisaku < 0 ? static_cast<EHisaku>(-1)
                                              : static_cast<EHisaku>(nClamp(a.eHisaku, 0, kHisakuMax)));
        }
        force->SetHisaku(1, static_cast<EHisaku>(-1));
        force->SetHisaku(2, static_cast<EHisaku>(-1));
    }
    // 4. The main armies' reserves.
    for (int32_t g = 0; g < kArmyNum; g += 2) {
        if (armies[g] != nullptr) {
            armies[g]->SetYobihei(nClamp(param.aGunzei[g].nYobihei, 0, kYobiheiMax));
        }
    }
    // 5. The game level.
    const int32_t level = param.nLevel < 0 || param.nLevel >= 4 ? 0 : nClamp(param.nLevel, 0, 2);
    // The stored level is 0..2: the line above turns 3 into 2, and -1 or anything from 4 up into
    // 0.
    g_GameData.pGetGameBlock()->Set<SGameBlock::kGameLevel>(level);
    // 6. The battle's army and plan lists.
    EGunzei list[btl::kArmyNum];
    // Places that the loop below does not fill keep -1, meaning no army.
    std::fill(std::begin(list), std::end(list), static_cast<EGunzei>(-1));
    for (int32_t side = 0; side < 2; ++side) {
        // Each side owns a run of kArmiesPerSide places, with the main army first and its
        // reinforcement directly after it.
        list[side * btl::kArmiesPerSide] = static_cast<EGunzei>(side * 2);
        const CGunzei* reinforcement = armies[side * 2 + 1];
        // Asked only now because steps 1 and 2 have rebuilt the army from this set-up.
        list[side * btl::kArmiesPerSide + 1] =
            reinforcement != nullptr && reinforcement->IsUsed() ? static_cast<EGunzei>(side * 2 + 1) : static_cast<EGunzei>(-1);
    }
    EHisaku plans[2] = {param.aGunzei[0].eHisaku, param.aGunzei[2].eHisaku};
    // 7. Secret-plan points to the full.
    for (int32_t g = 0; g < kArmyNum; ++g) {
        if (CForce* force = pcForce(nHandOverForce(param.aGunzei[g]))) {
            // Added once per army, not per force: a main army and its reinforcement under one
            // force raise its points twice, by 4,000 in all, held at the maximum each time.
            force->SetHisakuPoint(FuncMin(CForce::kHisakuPointMax, force->nGetHisakuPoint() + kHisakuPointBonus));
        }
    }
    // 8. The strategists of both main armies, in their army's district.
    for (int32_t g = 0; g < kArmyNum; g += 2) {
        const int32_t strategist = param.aGunzei[g].eStrategist >= 0 ? param.aGunzei[g].eStrategist : kDefaultStrategist;
        if (armies[g] != nullptr) {
            armies[g]->SetStrategist(static_cast<EPerson>(nClamp(strategist, 0, kPersonMax)));
        }
        // Relies on districts from step 3, so this step cannot move ahead of it.
        if (CPerson* p = pcPerson(strategist); p != nullptr && districts[g] >= 0) {
            p->pGetRecord()->SetMinMaxKeepNone<SPersonSaveData::kDistrict, 0, 39>(districts[g]);
        }
    }
    // 9. The battle.
    const int32_t user1 = param.anUserArmy[0] == 3 ? -1 : param.anUserArmy[0];
    // Stage 0 is both a valid choice and the fallback: 27 stays 27, while the -1 of a fresh set-up
    // and a value of 50 both become 0.
    const int32_t stage = param.nStage >= 1 && param.nStage < kStageNum ? param.nStage : 0;
    // The armies are passed as numbers only, so their units, leaders and reserves must already be
    // in the game records.
    doBattleMain(list, plans, user1, param.anUserArmy[1], 0, static_cast<uint32_t>(stage), mapWar, 0, param.bForeignTribe);
    return HANDOVER_STARTED;
}

}  // namespace edit_battle
