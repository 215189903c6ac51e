// The command manager: the action table, the income, district and movement passes in their fixed
// order, direct moves and cancellation.
#include "strategy/turn/cmd_manager.h"

#include "core/lowlib/census.h"
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/record_walk.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "rules/actionunit_util.h"
#include "rules/quorfunc_domestic.h"
#include "rules/sort_func.h"
#include "shell/game_system.h"

// Passes over the action-unit table pick units by command code and put them through Action, which
// finds the object for that code and runs it. ForceAction and MoveAction gather unit numbers
// first, sort them and resolve each number again just before its call, so a unit that has lost its
// command by then is turned away. The income passes and DirectMoveAction run units while they
// scan. The two message managers are shared with the actions: MoveAction empties them, the actions
// add entries, and MoveAction then reports them.
CCmdManager g_CmdManager;

namespace {

constexpr int32_t kMgrCmdGetMoney = 0;
constexpr int32_t kMgrCmdGetFood = 1;
constexpr int32_t kMgrCmdIdou = 12;
constexpr int32_t kMgrCmdKikan = 13;
constexpr int32_t kMgrDistrictNum = 40;
constexpr int32_t kMgrCityNum = 40;
constexpr int32_t kMgrActionUnitNum = CCmdManager::kActionUnitNum;
// The passes index the unit table up to this count, so the table must have at least that many
// slots.
static_assert(kMgrActionUnitNum <= static_cast<int32_t>(CActionUnitElement::kCapacity));

CActionUnit* pcMgrUnit(int32_t n) {
    return pcBound(cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(n)));
}

// The slots of the bound units, in slot order, whose command code is of the class (isOfClass, a
// lambda so that its test is made in line) and that keep accepts. The table is walked once over its
// records, each code read from the record itself (a bound handle is bound to the record of its slot);
// only a unit of the class is looked up through its handle.
template <class FClass, class FKeep>
int32_t nGatherUnits(FClass isOfClass, FKeep keep, EActionUnit* out) {
    CActionUnitElement* table = cGetActionUnitElement();
    int32_t count = 0;
    ForEachRecord(*table, static_cast<uint32_t>(kMgrActionUnitNum), [&](uint32_t n, const SActionUnitSaveData& record) {
        if (!isOfClass(record.nGet<SActionUnitSaveData::kCommand>())) {
            return;
        }
        const CActionUnit* unit = pcBound(table->pcGetActionUnit(static_cast<EActionUnit>(n)));
        if (unit != nullptr && keep(*unit)) {
            // There is no bound check on out: a slot is visited once at most, so a buffer of
            // kMgrActionUnitNum entries is enough, and callers must supply one that large.
            out[count++] = static_cast<EActionUnit>(n);
        }
    });
    return count;
}

}  // namespace

// The table starts out all null, which is what makes codes 14 to 19 resolve to no action. Its
// entries point into this same object, so a copied manager would call the actions of the first
// one; that is why copying is deleted.
CCmdManager::CCmdManager() : m_nOperationPass(0), m_apAction{} {
    m_apAction[0] = &m_GetMoney;
    m_apAction[1] = &m_GetFood;
    m_apAction[2] = &m_Bohei;
    m_apAction[3] = &m_Seizou;
    m_apAction[4] = &m_Keiryaku;
    m_apAction[5] = &m_HisakuKaihatsu;
    m_apAction[6] = &m_Kenkyuu;
    m_apAction[7] = &m_Tansaku;
    m_apAction[8] = &m_Touyou;
    m_apAction[9] = &m_Jyunsatsu;
    m_apAction[10] = &m_Gaikou;
    m_apAction[11] = &m_Yusou;
    m_apAction[12] = &m_Idou;
    m_apAction[13] = &m_Kikan;
}

CCmdActionBase* CCmdManager::pGetAction(EQuorCmd command) const {
    // The unsigned cast lets one comparison reject both ends: -1 becomes 4294967295, which is not
    // below 20, and gives null.
    return static_cast<uint32_t>(command) < static_cast<uint32_t>(kActionTableNum) ? m_apAction[command] : nullptr;
}

int32_t CCmdManager::Action(CActionUnit* unit, CTacMainBase* main) {
    census::Updated("g_CmdManager");
    // The end state is read for each unit, so when one action ends the game, the units left in a
    // running pass are refused one by one.
    const int32_t end = pGetGame()->nGetGameEndState();
    if (end == CGame::kGameEndOver || end == CGame::kGameEndClear) {
        return kCmdResultReturn;
    }
    if (pcBound(unit) == nullptr || unit->eGetCommand() == kNoIndex) {
        return kCmdResultNothing;
    }
    CCmdActionBase* action = pGetAction(unit->eGetCommand());
    if (action == nullptr) {
        return kCmdResultNothing;
    }
    const int32_t result = action->Action(unit, main);
    // Runs whatever the result was, even after an action that cancelled its unit, so code placed
    // in it cannot count on the unit still having a command.
    GrowUpPerson(unit);
    return result;
}

void CCmdManager::GoldIncomeAction() {
    for (int32_t n = 0; n < kActionUnitNum; ++n) {
        if (CActionUnit* unit = pcMgrUnit(n); unit != nullptr && unit->eGetCommand() == kMgrCmdGetMoney) {
            // The facility-work action ignores the screen argument, so null is enough.
            Action(unit, nullptr);
        }
    }
}

void CCmdManager::FoodIncomeAction() {
    for (int32_t n = 0; n < kActionUnitNum; ++n) {
        if (CActionUnit* unit = pcMgrUnit(n); unit != nullptr && unit->eGetCommand() == kMgrCmdGetFood) {
            Action(unit, nullptr);
        }
    }
}

void CCmdManager::ForceAction(EForce force, CTacMainBase* main) {
    if (pcBound(cGetForceElement()->pcGetForce(force)) == nullptr) {
        return;
    }
    // The force's districts, the player's directly ruled one first, the others ascending.
    EDistrict districts[kMgrDistrictNum];
    int32_t districtNum = 0;
    for (int32_t pass = 0; pass < 2; ++pass) {
        for (int32_t d = 0; d < kMgrDistrictNum; ++d) {
            const CDistrict* district = pcBound(cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d)));
            if (district == nullptr || district->eGetForce() != force) {
                continue;
            }
            // Pass 0 accepts the player's district and pass 1 the rest, so a district enters the
            // list once and 40 entries suffice. With districts 3, 7 and 12, of which 7 is the
            // player's, the list becomes 7, 3, 12.
            if (district->IsUserDistrict() == (pass == 0)) {
                districts[districtNum++] = static_cast<EDistrict>(d);
            }
        }
    }
    if (districtNum == 0) {
        return;
    }

    // Done before any units are gathered, so the lists below reflect whatever this step changes in
    // the unit table.
    m_RikanManager.Initialize(force);
    m_RikanManager.ExecuteRikan();
    m_RikanManager.Action();

    EActionUnit units[kActionUnitNum];
    for (int32_t i = 0; i < districtNum; ++i) {
        const EDistrict district = districts[i];
        // Gathered anew for each district, after the earlier districts have acted. The list is
        // fixed before construction runs; ForceActionSub looks each number up again.
        const int32_t count = nGatherUnits([](int32_t code) { return actionunit_util::IsForceCommandCode(code); },
                                           [district](const CActionUnit& unit) {
                                               return actionunit_util::IsAllyActionUnit(&unit, district);
                                           },
                                           units);
        quorfunc::ConstructHouse(district, main);
        // The units go in slot order: ForceActionSub parts them into their buckets keeping that
        // order, as a stable sort by bucket first would leave them, and every action-unit sort
        // takes its keys afresh.
        if (count > 0) {
            ForceActionSub(units, count, district, main);
        }
        // Like ConstructHouse, this runs for a district without units too.
        quorfunc::ProgressZouchikuHouse(district, main);
    }

    CStraegySeizouCmdAction::DisappearTargetInvalid(force);
}

void CCmdManager::ForceActionSub(EActionUnit* units, int32_t count, EDistrict /*district*/, CTacMainBase* main) {
    if (units == nullptr || count <= 0) {
        return;
    }
    if (count > kActionUnitNum) {
        count = kActionUnitNum;
    }
    static_assert(EXECUTEINDEX_FORCE_NUM == 11);
    // Every list has room for all units because they may all fall into one bucket; this puts 11 x
    // 1,300 entries on the stack.
    EActionUnit lists[EXECUTEINDEX_FORCE_NUM][kActionUnitNum];
    int32_t listNum[EXECUTEINDEX_FORCE_NUM] = {};
    for (int32_t i = 0; i < count; ++i) {
        const CActionUnit* unit = pcMgrUnit(units[i]);
        const int32_t bucket = unit != nullptr ? unit->nGetExecuteIndex() : EXECUTEINDEX_OTHER;
        // A null unit was given 14 above, so this range test drops it together with the movement
        // buckets 11 to 13.
        if (bucket >= 0 && bucket < EXECUTEINDEX_FORCE_NUM) {
            // Appending keeps the incoming order. Units 5, 9 and 20 in buckets 5, 3 and 5 give {9}
            // for bucket 3 and {5, 20} for bucket 5, so 9 runs first.
            lists[bucket][listNum[bucket]++] = units[i];
        }
    }
    for (int32_t bucket = 0; bucket < EXECUTEINDEX_FORCE_NUM; ++bucket) {
        if (listNum[bucket] == 0) {
            continue;
        }
        E_ACTIONUNITSORT keys[kSortKeyMax];
        int32_t orders[kSortKeyMax];
        const int32_t keyNum = nGetActionSort(static_cast<E_EXECUTEINDEX>(bucket), keys, orders);
        if (keyNum > 0) {
            sort_func::bActionUnitSort(lists[bucket], static_cast<uint32_t>(listNum[bucket]), keys, orders,
                                       static_cast<uint32_t>(keyNum));
        }
        for (int32_t i = 0; i < listNum[bucket]; ++i) {
            Action(pcMgrUnit(lists[bucket][i]), main);
        }
    }
}

int32_t CCmdManager::nGetActionSort(E_EXECUTEINDEX bucket, E_ACTIONUNITSORT* keys, int32_t* orders) {
    if (keys == nullptr || orders == nullptr) {
        return 0;
    }
    switch (static_cast<int32_t>(bucket)) {
    case 3:
    case 4:
        // Search and recruitment: by city, the most apt worker first.
        keys[0] = ACTIONUNITSORT_CITY;
        orders[0] = 1;
        // Aptitude decides only within a city: 95 goes before 80 there, but not before a unit
        // whose city sorts earlier.
        keys[1] = ACTIONUNITSORT_KANREN;
        orders[1] = 0;
        return 2;
    case 5:
        // Conscription: by city, then unit number.
        keys[0] = ACTIONUNITSORT_CITY;
        orders[0] = 1;
        keys[1] = ACTIONUNITSORT_NUMBER;
        orders[1] = 1;
        return 2;
    default:
        return 0;
    }
}

void CCmdManager::MoveAction(EForce force, CTacMainBase* main) {
    if (pcBound(cGetForceElement()->pcGetForce(force)) == nullptr) {
        return;
    }
    EActionUnit units[kActionUnitNum];
    const bool dueOnly = m_nOperationPass != 0;
    const int32_t count = nGatherUnits([](int32_t code) { return actionunit_util::IsMoveCommandCode(code); },
                                       [force, dueOnly](const CActionUnit& unit) {
                                           // An action may count a turn down whenever it runs, as
                                           // transport does from 3 to 2, so an extra pass without
                                           // this filter would shorten journeys.
                                           return actionunit_util::IsAllyActionUnit(&unit, force) &&
                                                  (!dueOnly || unit.nGetCounter() == 0);
                                       },
                                       units);
    if (count == 0) {
        return;
    }
    // The first key ranks highest. Movement buckets lie outside ForceActionSub's lists, so here
    // the bucket is itself a sort key.
    const E_ACTIONUNITSORT keys[] = {ACTIONUNITSORT_EXECUTE_INDEX, ACTIONUNITSORT_SOVEREIGN};
    const int32_t orders[] = {1, 0};
    sort_func::bActionUnitSort(units, static_cast<uint32_t>(count), keys, orders, 2);

    // Emptied before the first action adds an entry, or entries left from an earlier pass would be
    // reported again.
    m_IdouMsgManager.AllClear();
    m_YusouMsgManager.AllClear();
    for (int32_t i = 0; i < count; ++i) {
        Action(pcMgrUnit(units[i]), main);
    }
    m_IdouMsgManager.Action();
    m_YusouMsgManager.Action();
    // Comes after all the moves, so mayors are chosen from where the officers ended up.
    UpdateForceMayors(force);
}

void CCmdManager::DirectMoveAction(EForce force) {
    if (pcBound(cGetForceElement()->pcGetForce(force)) == nullptr) {
        return;
    }
    for (int32_t n = 0; n < kActionUnitNum; ++n) {
        CActionUnit* unit = pcMgrUnit(n);
        if (unit == nullptr) {
            continue;
        }
        const int32_t command = unit->eGetCommand();
        // Transports (11) and diplomacy (10) are passed over and keep their remaining turns.
        if ((command != kMgrCmdIdou && command != kMgrCmdKikan) || !actionunit_util::IsAllyActionUnit(unit, force)) {
            continue;
        }
        // A journey with 5 turns left is cut to its last one, which the action call below uses up;
        // 0 and 1 stay as they are.
        if (unit->nGetCounter() > 1) {
            unit->SetCounter(1);
        }
        const CPerson* top = unit->pGetTopPerson();
        if (top != nullptr && top->IsSovereign()) {
            Clear(unit);
        } else {
            Action(unit, nullptr);
        }
    }
    UpdateForceMayors(force);
}

void CCmdManager::Clear(CActionUnit* unit) {
    if (pcBound(unit) == nullptr || unit->eGetCommand() == kNoIndex) {
        return;
    }
    // Unlike Action, this does not look at the game's end state, so units can still be cancelled
    // after the game is over.
    if (CCmdActionBase* action = pGetAction(unit->eGetCommand()); action != nullptr) {
        action->Clear(unit);
    }
}

void CCmdManager::Clear(CPerson* person) {
    if (pcBound(person) == nullptr) {
        return;
    }
    // Each round asks again for the officer's current unit and stops when there is none. The cap
    // matters when a unit cannot be cancelled: one with code 15 has no action object, stays in
    // place and would otherwise loop forever.
    for (int32_t round = 0; round < kClearPersonRounds; ++round) {
        CActionUnit* unit = person->pGetLocationActionUnit();
        if (unit == nullptr) {
            return;
        }
        Clear(unit);
    }
}

void CCmdManager::GrowUpPerson(CActionUnit* /*unit*/) {}

void CCmdManager::UpdateForceMayors(EForce force) {
    for (int32_t c = 0; c < kMgrCityNum; ++c) {
        CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        // Ownership is read now, so a city that changed hands during the pass counts for its
        // present force.
        if (city != nullptr && city->eGetForce() == force) {
            city->UpdateMayor();
        }
    }
}
