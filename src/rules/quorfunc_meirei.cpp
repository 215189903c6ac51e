// An officer's current order, its target and period, and the order column's texts.
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/gunzei.h"
#include "rules/quorfunc_mibun.h"

namespace quorfunc {

namespace {

constexpr int32_t kMeireiSortie = 14;
constexpr int32_t kTargetNone = 65535;
constexpr int32_t kPeriodNone = 255;

// How a command's target and period are shown: its target type, and whether the unit's target and
// period stand (otherwise none).
struct SCommandTarget {
    int32_t nType;
    bool bTarget;
    bool bPeriod;
};

constexpr SCommandTarget kCommandTarget[14] = {
    {7, false, false},  // 0 raise gold
    {7, false, false},  // 1 raise food
    {7, false, false},  // 2 conscription
    {3, true, true},    // 3 weapon production: a troop arm
    {7, false, false},  // 4 guard against poaching
    {4, true, true},    // 5 secret-plan development: a plan
    {5, true, true},    // 6 research: a technology
    {7, false, false},  // 7 search
    {2, true, false},   // 8 recruitment: an officer
    {7, false, false},  // 9 raising fame
    {0, true, true},    // 10 diplomacy: a force
    {1, true, true},    // 11 transport: a city
    {1, true, true},    // 12 move: a city
    {1, true, true},    // 13 return: a city
};

}  // namespace

bool CalcMeireiMokuhyouKikan(EPerson person, EMeirei& order, EMokuhyouType& targetType, int32_t& target,
                             int32_t& period) {
    const CPerson* p = cGetPersonElement()->pcGetPerson(person);
    if (p == nullptr) {
        return false;
    }
    if (p->eGetForce() == -1 && !p->IsHoryo()) {
        order = static_cast<EMeirei>(-1);
        target = -1;
        period = -1;
        return false;
    }
    const int32_t code = p->eGetLocation();
    if (const CActionUnit* unit = p->pGetLocationActionUnit()) {
        const int32_t command = unit->eGetCommand();
        if (command < 0 || command >= 14) {
            return true;
        }
        const SCommandTarget& shown = kCommandTarget[command];
        order = static_cast<EMeirei>(command);
        targetType = static_cast<EMokuhyouType>(shown.nType);
        target = shown.bTarget ? unit->nGetTarget() : kTargetNone;
        period = shown.bPeriod ? unit->nGetCounter() : kPeriodNone;
        return true;
    }
    if (code >= CPerson::kLocationGunzeiFirst && code < CPerson::kLocationGunzeiFirst + CPerson::kLocationGunzeiNum) {
        if (const CGunzei* army = p->pGetLocationGunzei()) {
            order = static_cast<EMeirei>(kMeireiSortie);
            targetType = static_cast<EMokuhyouType>(1);
            target = army->eGetTargetCity();
            period = kPeriodNone;
        }
        return true;
    }
    order = static_cast<EMeirei>(-1);
    targetType = static_cast<EMokuhyouType>(7);
    target = kTargetNone;
    period = kPeriodNone;
    return true;
}

}  // namespace quorfunc
