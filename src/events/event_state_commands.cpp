// The game-state commands of event scripts: officers die, join, leave, marry, are captured or lose
// their whereabouts; forces fall, merge, appear and get goals, kingdoms or a new player; cities and
// items change hands; diplomacy and the axis are set; counts are taken into variables; reminiscence
// entries are recorded. Each resolves its operand codes through the environment and calls the rules
// library or the game data; a missing record makes it do nothing.
#include "core/lowlib/little_endian.h"
#include "events/event_command_handlers.h"
#include "events/event_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/house.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_district.h"
#include "rules/quorfunc_emperor.h"
#include "rules/quorfunc_force_life.h"
#include "rules/quorfunc_game_end.h"
#include "rules/quorfunc_growth.h"
#include "rules/quorfunc_mibun.h"
#include "rules/quorfunc_other.h"
#include "rules/quorfunc_recruit.h"
#include "rules/quorfunc_resource_move.h"
#include "rules/quorfunc_war.h"
#include "rules/realm_lookup.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/ai/strategy_haizoku_algo.h"
#include "strategy/turn/cmd_manager.h"

namespace event_commands {

namespace {

using realm_lookup::pcValidForce;
using realm_lookup::pcValidPerson;

// Carries out script commands that read or change the game's state. The handlers share one shape:
// they take operands from fixed byte offsets, resolve them through the event environment when the
// command runs, and return the length they were given whether or not anything was done, so a
// missing record does not disturb the walk. Results for later commands go into script variables,
// while lasting changes go to the game records or the rules library. The axis has two stages:
// ActSetAxis and ActClearAxis work on the environment's axis data, and ActCreateAxis turns that
// data into the union held in the game block.
constexpr int32_t kForceNum = 40;
constexpr int32_t kCityNum = 40;
constexpr int32_t kPersonNum = 1500;
constexpr int32_t kKingdomNum = 43;
constexpr int32_t kNoTarget = -1;
// An officer whose location lies here is in an action unit (location - first).
constexpr int32_t kUnitLocationFirst = 256;
// Both ends belong to the range, so it spans 1300 units: location 256 is unit 0 and location 1555
// is unit 1299.
constexpr int32_t kUnitLocationLast = 1555;
// The force record's byte of its preferred kingdom (signed, -1 for none).
constexpr uint32_t kPreferredKingdomByte = 796;
// The decision the automatic assignment updates the computer with.
constexpr int32_t kAutoSetAlgo = 13;
// The rules' truce: the term is set (not added to).
constexpr int32_t kSetTerm = 0;
// The tuning parameter of the axis's union term.
constexpr int32_t kParamUnionTerm = 30;
// The variables the queries write.
constexpr auto kVarKingdom = static_cast<EEventScriptVariable>(11);
constexpr auto kVarCityCount = static_cast<EEventScriptVariable>(12);
constexpr auto kVarArmistice = static_cast<EEventScriptVariable>(13);
constexpr auto kVarAlliance = static_cast<EEventScriptVariable>(14);
constexpr auto kVarFriendship = static_cast<EEventScriptVariable>(15);
constexpr auto kVarIsAxis = static_cast<EEventScriptVariable>(16);
constexpr auto kVarCount = static_cast<EEventScriptVariable>(17);
constexpr auto kVarExists = static_cast<EEventScriptVariable>(25);

// A read-only view for resolving operands; changes to variables or axis data go through
// EventEnvironmentUpdatable instead.
const CEventEnvironment& Env() { return *EventEnvironment(); }

// Officer codes take two bytes, low byte first, while city, force and district codes take one; an
// officer operand at offset 2 therefore puts the next operand at 4. The offset is not checked
// here, as the walk has already checked the command's length.
EPerson ePerson(const uint8_t* command, uint32_t at) {
    return static_cast<EPerson>(Env().GetPersonIndex(static_cast<int32_t>(uiReadLe16(command + at))));
}
ECity eCity(const uint8_t* command, uint32_t at) { return static_cast<ECity>(Env().GetCityIndex(command[at])); }
EForce eForce(const uint8_t* command, uint32_t at) { return static_cast<EForce>(Env().GetForceIndex(command[at])); }
EDistrict eDistrict(const uint8_t* command, uint32_t at) {
    return static_cast<EDistrict>(Env().GetDistrictIndex(command[at]));
}
void SetVariable(EEventScriptVariable n, int32_t value) { EventEnvironmentUpdatable()->SetVariable(n, value); }

// The force's goal cleared: no aiming, no target force, no target cities.
void ClearGoal(CForce& force) {
    force.SetAiming(0);
    force.SetAimingForce(static_cast<EForce>(kNoTarget));
    for (int32_t i = 0; i < kCityNum; ++i) {
        force.SetAimingCity(i, static_cast<ECity>(kNoTarget));
    }
}

// Scans the forces by number and skips those without a valid record. Both callers rule out -1
// before asking, because a force whose kingdom reads -1 would otherwise count as holding it.
bool isKingdomHeld(int32_t kingdom) {
    for (int32_t f = 0; f < kForceNum; ++f) {
        const CForce* force = pcValidForce(static_cast<EForce>(f));
        if (force != nullptr && force->eGetKingdom() == kingdom) {
            return true;
        }
    }
    return false;
}

}  // namespace

// ======== officers ========

uint32_t ActKillBushou(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    quorfunc::KillPerson(ePerson(command, 2), ePerson(command, 4), 1, 1);
    return length;
}

uint32_t ActEmploy(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    // The city number is passed on as a location, so the two numberings must agree for cities.
    // Status 3 is that of a serving officer, as in the list in ActCountPersonMibunNum.
    quorfunc::ChangeBushouDistrict(ePerson(command, 2), eDistrict(command, 4), static_cast<ELocation>(eCity(command, 5)),
                                   static_cast<EMibun>(3), 0, 1, 1, static_cast<EForeignerDistrict>(-1));
    return length;
}

uint32_t ActDischarge(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    CPerson* person = pcValidPerson(ePerson(command, 2));
    if (person == nullptr) {
        return length;
    }
    // A prisoner is released through the rules library and the force operand is not read; it
    // matters only for an officer who is not a prisoner.
    if (person->IsHoryo()) {
        quorfunc::ReleaseHoryo(person->eGetNumber(), 1);
    } else {
        person->DoGeya(eForce(command, 4), 1);
    }
    return length;
}

uint32_t ActChangeEmperor(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    quorfunc::ChangeEmperor(ePerson(command, 2));
    return length;
}

uint32_t ActGetMarryed(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    quorfunc::ExecuteKonin(ePerson(command, 2), ePerson(command, 4));
    return length;
}

uint32_t ActMoveCityBushou(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    // WarpBushou takes a list of officers and its size, so this local serves as a list of one.
    const EPerson person = ePerson(command, 2);
    quorfunc::WarpBushou(&person, 1, eCity(command, 4));
    return length;
}

uint32_t ActCaptureBushou(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    CPerson* person = pcValidPerson(ePerson(command, 2));
    const ECity city = eCity(command, 4);
    // Officer and city are both checked before anything changes, so a bad city code cannot leave a
    // unit stopped without its officer being captured.
    if (person == nullptr || realm_lookup::pcBoundCity(city) == nullptr) {
        return length;
    }
    const int32_t location = person->eGetLocation();
    // An officer out in an action unit has that unit stopped before the status change, which hands
    // over the city as the new location; the unit's number can only be worked out from the old
    // one. Location 300, for example, gives unit 300 - 256 = 44.
    if (location >= kUnitLocationFirst && location <= kUnitLocationLast) {
        quorfunc::StopBushouUnit(static_cast<EActionUnit>(location - kUnitLocationFirst), 1);
    }
    quorfunc::ChangeMibun(person->eGetNumber(), static_cast<EMibun>(4), static_cast<ELocation>(city), 0);
    return length;
}

uint32_t ActLoseSightZaiyaBushou(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    CPerson* person = pcValidPerson(ePerson(command, 2));
    // Only status 2, an unaffiliated officer, drops to status 1, undiscovered, and the location
    // stays the same. An officer in any other status is left alone.
    if (person != nullptr && person->eGetMibun() == 2) {
        quorfunc::ChangeMibun(person->eGetNumber(), static_cast<EMibun>(1), person->eGetLocation(), 0);
    }
    return length;
}

// ======== forces ========

uint32_t ActRuinLord(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    const EForce fallen = eForce(command, 1);
    const EForce absorbing = eForce(command, 2);
    if (fallen == -1) {
        return length;
    }
    // Without an absorbing force the fallen one disappears, which needs its sovereign district to
    // be valid; otherwise nothing happens. With an absorbing force the two are combined instead.
    if (absorbing == -1) {
        const CForce* force = pcValidForce(fallen);
        if (force != nullptr && realm_lookup::pcValidDistrict(force->eGetSovereignDistrict()) != nullptr) {
            quorfunc::DisappearForceFromEvent(fallen, force->eGetSovereignDistrict());
        }
        return length;
    }
    quorfunc::CombineForce(fallen, absorbing, 1, 1);
    return length;
}

uint32_t ActIndependence(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    // Bytes 6 to 8 do not hold values but name script variables, whose values at this moment are
    // passed on; the script has to fill them before this command.
    quorfunc::AppearForce(ePerson(command, 2), eCity(command, 4), eForce(command, 5), nScriptVariable(command[6]),
                          nScriptVariable(command[7]), nScriptVariable(command[8]));
    return length;
}

uint32_t ActChangeUserForce(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    // The old player's mark is cleared before the new one is set. In the reverse order, naming the
    // force that is already the player's would leave it unmarked.
    if (CForce* user = quorfunc::pGetUserForce(); user != nullptr) {
        user->SetPlayers(false);
    }
    if (CForce* force = pcValidForce(eForce(command, 1)); force != nullptr) {
        force->SetPlayers(true);
    }
    return length;
}

uint32_t ActAutoAssignKingdom(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    CForce* force = pcValidForce(eForce(command, 1));
    if (force == nullptr) {
        return length;
    }
    // The cast keeps the sign: a stored byte of 255 must read as -1, none, and not as kingdom 255.
    const int32_t preferred = static_cast<int8_t>(force->pGetRecord()->aby[kPreferredKingdomByte]);
    // The preferred kingdom wins if no valid force holds it. The scan includes this force too, so
    // if it already holds its preferred kingdom, the choice moves on to the free ones below.
    if (preferred != -1 && !isKingdomHeld(preferred)) {
        SetVariable(kVarKingdom, preferred);
        force->SetKingdom(static_cast<EKingdom>(preferred));
        return length;
    }
    EKingdom free[kKingdomNum];
    int32_t count = 0;
    quorfunc::CalcMishiyouKingdom(free, count, 1, 1);
    // With no free kingdom, both the force and variable 11 keep their old values.
    if (count <= 0) {
        return length;
    }
    // A single candidate is taken without drawing a random number. Otherwise count - 1 is passed
    // as the bound, the last filled index: 4 for five candidates.
    const EKingdom kingdom = count == 1 ? free[0] : free[quorfunc::RandI(count - 1, 0, 0, 0, 0)];
    SetVariable(kVarKingdom, kingdom);
    force->SetKingdom(kingdom);
    return length;
}

// ======== goals of the computer ========

uint32_t ActSetAlgoTarget(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    CForce* force = pcValidForce(eForce(command, 1));
    if (force == nullptr) {
        return length;
    }
    // Aiming mode 1 targets a force and mode 2 targets cities. Entering mode 1 empties the city
    // slots so that no goal of the other mode lingers; a force already in mode 1 just gets its
    // target replaced.
    if (force->nGetAiming() != 1) {
        force->SetAiming(1);
        for (int32_t i = 0; i < kCityNum; ++i) {
            force->SetAimingCity(i, static_cast<ECity>(kNoTarget));
        }
    }
    force->SetAimingForce(eForce(command, 2));
    return length;
}

// Adds one city to the force's goals, so a script names several cities by repeating the command.
// The city code is checked against 0 to 39 before the mode is touched, and a bad code leaves the
// old goal whole.
uint32_t ActSetAlgoCity(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    CForce* force = pcValidForce(eForce(command, 1));
    const ECity city = eCity(command, 2);
    if (force == nullptr || city < 0 || city >= kCityNum) {
        return length;
    }
    // Only the target force needs clearing here, because ClearGoal and ActSetAlgoTarget's switch
    // to mode 1 leave the city slots empty. Cities gathered by earlier commands in mode 2 are
    // kept.
    if (force->nGetAiming() != 2) {
        force->SetAiming(2);
        force->SetAimingForce(static_cast<EForce>(kNoTarget));
    }
    // The slots fill from the front without gaps, so the first empty one ends the search and a
    // city already listed is not added twice. With slots 5, 9, -1, city 9 stops at slot 1 and city
    // 7 goes into slot 2. There are as many slots as cities, so a list without duplicates has room
    // for every city.
    for (int32_t i = 0; i < kCityNum; ++i) {
        const ECity held = force->eGetAimingCity(i);
        if (held == city) {
            return length;
        }
        if (held == kNoTarget) {
            force->SetAimingCity(i, city);
            return length;
        }
    }
    return length;
}

uint32_t ActSetAlgoUnified(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    CForce* force = pcValidForce(eForce(command, 1));
    // A force already in mode 0 is not touched, unlike in ActClearAlgoTarget, which resets the
    // target force and city slots whatever the mode.
    if (force != nullptr && force->nGetAiming() != 0) {
        ClearGoal(*force);
    }
    return length;
}

uint32_t ActClearAlgoTarget(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    if (CForce* force = pcValidForce(eForce(command, 1)); force != nullptr) {
        ClearGoal(*force);
    }
    return length;
}

// Runs a piece of the computer's turn for one force on the spot: city distances first, then an
// update of the strategy manager with decision 13, the direct move action, and last the automatic
// assignment for the cities of the districts it manages.
uint32_t ActAutoSetPerson(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    CForce* force = pcValidForce(eForce(command, 1));
    if (force == nullptr) {
        return length;
    }
    quorfunc::CalcAllCityDistanceData();
    CStrategyAlgoManager* manager = g_pStrategyAlgoManager;
    if (manager == nullptr) {
        return length;
    }
    // The manager is set up just for this command and torn down by Destory below. A return added
    // between the two would skip that teardown.
    manager->bCreate();
    manager->Update(force, static_cast<ECommandAlgo>(kAutoSetAlgo));
    g_CmdManager.DirectMoveAction(force->eGetNumber());
    if (CStrategyHaizokuAlgo* algo = manager->pGetHaizokuAlgo(); algo != nullptr) {
        int32_t districts = 0;
        CDistrict* const* managed = force->pGetManagingDistrictsArray(&districts);
        for (int32_t d = 0; d < districts; ++d) {
            // The null test stands in the loop condition, ahead of the city count, so an empty
            // entry in the district list is passed over and the districts after it are still
            // handled.
            for (int32_t c = 0; managed[d] != nullptr && c < managed[d]->nGetManagingCityNum(); ++c) {
                algo->ExecuteAutoHaizoku(managed[d]->pcGetManagingCity(c), 0);
            }
        }
    }
    manager->Destory();
    return length;
}

// ======== diplomacy ========

uint32_t ActSetArmistice(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    const int32_t term = nScriptVariable(command[3]);
    // Byte 3 names a variable holding the term. A value of 0 or less ends the truce; a value of 6
    // sets the term to 6 whatever was left of an earlier one.
    if (term < 1) {
        quorfunc::UnlockWar(eForce(command, 1), eForce(command, 2), 1);
    } else {
        quorfunc::LockWar(eForce(command, 1), eForce(command, 2), kSetTerm, term, 1);
    }
    return length;
}

uint32_t ActSetAlliance(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    const int32_t term = nScriptVariable(command[3]);
    // The boundary is the same as in ActSetArmistice, with the branches the other way round: 1
    // makes an alliance, 0 or less cancels it.
    if (term > 0) {
        quorfunc::MakeAlliace(eForce(command, 1), eForce(command, 2), 0, term, 1);
    } else {
        quorfunc::CancelAliance(eForce(command, 1), eForce(command, 2), 1);
    }
    return length;
}

uint32_t ActSetFriendship(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    CForce* a = pcValidForce(eForce(command, 1));
    const EForce b = eForce(command, 2);
    // The second force is checked for a record but passed on as a number, and the call is made on
    // the first force alone, so the order of the operands matters.
    if (a != nullptr && pcValidForce(b) != nullptr) {
        a->SetFriendship(b, nScriptVariable(command[3]));
    }
    return length;
}

// The queries of the terms and friendship between two forces: the variable is left when either
// force is missing.
uint32_t QueryPair(const uint8_t* command, uint32_t length, EEventScriptVariable variable,
                   int32_t (*read)(const CForce& a, int32_t b)) {
    // The shared half of the three queries: it resolves and checks both forces, then leaves the
    // choice of value to read. The queries pass lambdas that capture nothing, as only those
    // convert to this plain function pointer.
    const CForce* a = pcValidForce(eForce(command, 1));
    const EForce b = eForce(command, 2);
    if (a != nullptr && pcValidForce(b) != nullptr) {
        SetVariable(variable, read(*a, b));
    }
    return length;
}

uint32_t ActGetArmisticeTerm(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    return QueryPair(command, length, kVarArmistice, [](const CForce& a, int32_t b) { return a.nGetNoWarfare(b); });
}

uint32_t ActGetAllianceTerm(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    return QueryPair(command, length, kVarAlliance, [](const CForce& a, int32_t b) { return a.nGetAliance(b); });
}

uint32_t ActGetFriendship(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    return QueryPair(command, length, kVarFriendship, [](const CForce& a, int32_t b) { return a.nGetFriendship(b); });
}

// ======== the axis ========

uint32_t ActSetAxis(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    // Changes the environment's axis data only; the game's union is not formed until ActCreateAxis
    // runs.
    EventEnvironmentUpdatable()->SetAxis(eForce(command, 1), eForce(command, 2));
    return length;
}

uint32_t ActClearAxis(CEventScriptPlayer& /*player*/, const uint8_t* /*command*/, uint32_t length) {
    EventEnvironmentUpdatable()->ResetAxisData();
    return length;
}

uint32_t ActCancelAxis(CEventScriptPlayer& /*player*/, const uint8_t* /*command*/, uint32_t length) {
    // Works on the union in the game data and leaves the environment's axis data alone, the
    // reverse of ActClearAxis.
    g_GameData.DissolveUnion(1);
    return length;
}

uint32_t ActCreateAxis(CEventScriptPlayer& /*player*/, const uint8_t* /*command*/, uint32_t length) {
    EForce leader = static_cast<EForce>(-1);
    // Indexed by force number, non-zero for a member. The loops below run to this file's kForceNum
    // of 40, so the environment's constant of the same name must not be smaller.
    int32_t members[CEventEnvironment::kForceNum] = {};
    Env().GetAxisData(leader, members);
    // Without a valid leader nothing is written, so a union already in the game block stays as it
    // was.
    if (pcValidForce(leader) == nullptr) {
        return length;
    }
    const int32_t term = nAdjustParam(kParamUnionTerm);
    SGameBlock* block = g_GameData.pGetGameBlock();
    block->SetMinMax<SGameBlock::kUnionField>(0, leader, kForceNum - 1);
    // The bounds 0 and 100 apply to the stored counter only; the truces below are given the term
    // as the tuning parameter has it.
    block->SetMinMax<SGameBlock::kUnionCounter>(0, term, 100);
    for (int32_t i = 0; i < kForceNum; ++i) {
        CForce* member = members[i] != 0 ? pcValidForce(static_cast<EForce>(i)) : nullptr;
        if (member == nullptr) {
            continue;
        }
        // The mark comes from the member list alone: the leader gets it only if the list names the
        // leader too.
        member->SetUnionMember(true);
        for (int32_t j = 0; j < kForceNum; ++j) {
            // Both orders of a pair come up, so forces 2 and 5 are locked as (2, 5) and as (5, 2),
            // and three members make six calls. This relies on kSetTerm: if the term were added, a
            // pair could end up with twice its length.
            if (j != i && members[j] != 0 && pcValidForce(static_cast<EForce>(j)) != nullptr) {
                quorfunc::LockWar(static_cast<EForce>(i), static_cast<EForce>(j), kSetTerm, term, 1);
            }
        }
    }
    return length;
}

uint32_t ActIsAxis(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    // The first force is kept as a number because it is compared with the leader, the second as a
    // record because it is asked for its membership.
    const EForce a = eForce(command, 1);
    const CForce* b = pcValidForce(eForce(command, 2));
    const int32_t leader = g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>();
    int32_t is = 0;
    // The question depends on which operands resolve. With a first force, it must be the leader,
    // and a second force, if given, a member; with only a second force, membership is enough; with
    // neither, any union will do. Under leader 3 with member 7, the pair (3, 7) gives 1, (5, 7)
    // gives 0, and both (none, 7) and (none, none) give 1.
    if (pcValidForce(a) != nullptr) {
        is = leader == a && (b == nullptr || b->IsUnionMember()) ? 1 : 0;
    } else if (b != nullptr) {
        is = b->IsUnionMember() ? 1 : 0;
    } else {
        is = leader != -1 ? 1 : 0;
    }
    SetVariable(kVarIsAxis, is);
    return length;
}

// ======== cities and items ========

uint32_t ActMoveCityResource(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    quorfunc::MoveCityResource(eCity(command, 1), eCity(command, 2));
    return length;
}

uint32_t ActClearCity(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    quorfunc::BlankCity(eCity(command, 1));
    return length;
}

uint32_t ActChangeCityDistrict(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    quorfunc::ChangeCityDistrict(eCity(command, 1), eDistrict(command, 2), 1, 0, 1, nullptr);
    return length;
}

uint32_t ActDestructCityHouses(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    const ECity city = eCity(command, 1);
    const CCity* record = realm_lookup::pcBoundCity(city);
    if (record == nullptr) {
        return length;
    }
    const int32_t houses = record->nGetHouseSlotNum();
    for (int32_t k = 0; k < houses; ++k) {
        // House numbers run in blocks of kHouseSlotMax for each city, so slot 3 of city 2 is house
        // 2 * kHouseSlotMax + 3. The loop stops at the city's own slot count, which may be less
        // than the block, but the multiplier must stay the maximum or the numbers would fall into
        // another city's block.
        CHouse* house = g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(city * CCity::kHouseSlotMax + k));
        // A slot without a bound house is stepped over and does not end the loop, since later
        // slots may still hold one.
        if (pcBound(house) == nullptr) {
            continue;
        }
        house->Remove(1);
        house->SetWorker(static_cast<EPerson>(-1));
        house->SetDesign(static_cast<EHouseDesign>(-1));
        house->ClearHouseStatus();
    }
    return length;
}

uint32_t ActChangeItemHolder(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    const auto item = static_cast<EItem>(Env().GetItemIndex(static_cast<int32_t>(uiReadLe16(command + 2))));
    constexpr auto kNoForce = static_cast<EForce>(-1);
    constexpr auto kNoPerson = static_cast<EPerson>(-1);
    // Byte 9 picks the kind of move. Only kind 1 reads the force at byte 4 and the officer at
    // bytes 6 and 7. Kinds 0 and 2 both name no holder and differ just in the last argument; any
    // other value leaves the item where it is.
    switch (command[9]) {
        case 0:
            quorfunc::ChangeItemLocation(item, kNoForce, kNoPerson, 0);
            break;
        case 1:
            quorfunc::ChangeItemLocation(item, eForce(command, 4), ePerson(command, 6), 0);
            break;
        case 2:
            quorfunc::ChangeItemLocation(item, kNoForce, kNoPerson, 1);
            break;
        default:
            break;
    }
    return length;
}

// ======== counts and tests ========

uint32_t ActCountForceCityNum(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    const CForce* force = pcValidForce(eForce(command, 1));
    // A missing force writes 0, where QueryPair would leave its variable alone, so the script does
    // not pick up the count of an earlier command here.
    SetVariable(kVarCityCount, force != nullptr ? force->CalcTotalCityNum() : 0);
    return length;
}

uint32_t ActCountForcePersonNum(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    const CForce* force = pcValidForce(eForce(command, 1));
    // Variable 17 is shared with ActCountPersonMibunNum, so a script that needs both counts must
    // use the first before asking for the second.
    SetVariable(kVarCount, force != nullptr ? force->CalcTotalPersonNum() : 0);
    return length;
}

uint32_t ActCountPersonMibunNum(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    // The status is the byte itself, not a code resolved through the environment. Statuses 1 to 4
    // are summed from the cities' stayer counts, 0 and 5 are counted over the officer records, and
    // anything above 5 gives 0.
    const int32_t status = command[1];
    int32_t count = 0;
    // The list is indexed by the status directly; its entry 0 is only a filler, as this test keeps
    // 0 out.
    if (status >= 1 && status <= 4) {
        // The cities' stayer counts: undiscovered, unaffiliated, serving officers and prisoners.
        constexpr CCity::ESTAYERSTYPE kList[5] = {CCity::STAYERS_GENEKI, CCity::STAYERS_MIHAKKEN, CCity::STAYERS_ZAIYA,
                                                  CCity::STAYERS_GENEKI, CCity::STAYERS_HORYO};
        for (int32_t c = 0; c < kCityNum; ++c) {
            if (const CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(c)); city != nullptr) {
                count += city->nGetStayerNum(kList[status]);
            }
        }
    } else if (status <= 5) {
        // A byte cannot be negative, so only statuses 0 and 5 get here, and they need the walk
        // over the 1500 officer records.
        for (int32_t p = 0; p < kPersonNum; ++p) {
            const CPerson* person = realm_lookup::pcBoundPerson(static_cast<EPerson>(p));
            if (person != nullptr && person->eGetMibun() == status) {
                ++count;
            }
        }
    }
    SetVariable(kVarCount, count);
    return length;
}

uint32_t ActExistKingdom(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    const int32_t kingdom = Env().GetKingdomIndex(command[1]);
    // The test for -1 comes first, so an unresolved code gives 0 instead of matching a force that
    // has no kingdom.
    SetVariable(kVarExists, kingdom != -1 && isKingdomHeld(kingdom) ? 1 : 0);
    return length;
}

// ======== reminiscence ========

uint32_t ActSetPreEndingFlag(CEventScriptPlayer& /*player*/, const uint8_t* /*command*/, uint32_t length) {
    return length;
}

uint32_t ActRegistKaisou(CEventScriptPlayer& /*player*/, const uint8_t* command, uint32_t length) {
    const CEventEnvironment& env = Env();
    // Two neighbouring bytes are read differently: byte 8 is passed as it stands, while byte 9
    // names a variable whose value is passed. Bytes 10 to 12 name the environment's strings, so
    // the script must have set these and the variable beforehand.
    quorfunc::RegistKaisou(static_cast<EKaisouDataKind>(uiReadLe16(command + 2)), eForce(command, 4),
                           eCity(command, 5), ePerson(command, 6), command[8], nScriptVariable(command[9]),
                           env.GetString(static_cast<EEventScriptString>(command[10])),
                           env.GetString(static_cast<EEventScriptString>(command[11])),
                           env.GetString(static_cast<EEventScriptString>(command[12])));
    return length;
}

}  // namespace event_commands
