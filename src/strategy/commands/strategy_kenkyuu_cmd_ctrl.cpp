// The research test and commit: whether a city can start research, and the research unit made at the
// city's two best research facilities, paid for by its district.
#include "strategy/commands/strategy_kenkyuu_cmd_ctrl.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/record_table.h"
#include "gamedata/technology.h"
#include "rules/quorfunc_domestic.h"
#include "rules/quorfunc_other.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "sound/sound_manager.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/turn/cmd_action_kenkyuu.h"
#include "strategy/turn/cmd_manager.h"
#include "text/msg_args.h"
#include "text/person_mes.h"

// Decides whether a city may begin research and turns the player's or a district's order into an
// action unit. IsDoCommand runs through the refusals and keeps the text of the one closest to
// success, while bGetKenkyuuHouses picks the facilities. PostProcess checks everything it needs
// before it touches any state, then lets the leader speak, takes the gold, clears the officers'
// commands and creates the unit. The force finally keeps that unit's slot.
CStrategyKenkyuuCmdCtrl g_StrategyKenkyuuCmdCtrl;

namespace {

constexpr uint32_t kKenkyuuMsgStudying = 10256;
constexpr uint32_t kKenkyuuMsgNothing = 10257;
constexpr uint32_t kKenkyuuMsgNoPerson = 10258;
constexpr uint32_t kKenkyuuMsgNoHouse = 10259;
constexpr uint32_t kKenkyuuMsgNoGold = 10260;
constexpr uint32_t kKenkyuuMsgLine = 11052;
constexpr int32_t kKenkyuuVoice = 5;
// Bounds the technology numbers tested, 0 to 21, and sizes the result array in IsDoCommand.
constexpr int32_t kTechnologyNum = 22;

// These overloads give the journal a number even for a missing object, kNoIndex, so its record
// keeps the same layout.
int32_t nKenkyuuNumberOf(const CCity* city) { return city != nullptr ? city->eGetNumber() : kNoIndex; }
int32_t nKenkyuuNumberOf(const CTechnology* tech) { return tech != nullptr ? tech->eGetIndex() : kNoIndex; }
int32_t nKenkyuuNumberOf(const CPerson* person) { return person != nullptr ? person->eGetNumber() : kNoIndex; }

CForce* pcKenkyuuForce(const CCity* city) {
    return city != nullptr ? realm_lookup::pcValidForce(city->eGetForce()) : nullptr;
}

// The leader of the pair: the higher value of the technology's first ability, the lower number among
// equals.
CPerson* pcKenkyuuLeader(const CTechnology& tech, CPerson* first, CPerson* second) {
    EPerson pair[2] = {first->eGetNumber(), second->eGetNumber()};
    const E_PERSONSORT keys[2] = {quorfunc::eGetPersonSort(tech.eGetParam(0)), PERSONSORT_NUMBER};
    // 0 sorts descending and 1 ascending: abilities 70 and 85 put the second officer in front, and
    // a tie falls to the lower number.
    const int32_t ascending[2] = {0, 1};
    sort_func::bPersonSort(pair, 2, keys, ascending, 2, kNoPerson, nullptr, nullptr);
    return realm_lookup::pcValidPerson(pair[0]);
}

}  // namespace

bool CStrategyKenkyuuCmdCtrl::bGetKenkyuuHouses(const CCity* city, EHouse (&out)[2]) {
    // Both places are set first, so a caller never sees stale numbers. With a single facility
    // out[0] is filled, out[1] stays kNoIndex and the result is false.
    out[0] = out[1] = static_cast<EHouse>(kNoIndex);
    city = pcBound(city);
    if (city == nullptr) {
        return false;
    }
    EHouse found[CCity::kHouseSlotMax];
    uint32_t count = 0;
    for (int32_t slot = 0; slot < CCity::kHouseSlotMax; ++slot) {
        // House numbers run in one block per city: slot 2 of city 3 is 3 * kHouseSlotMax + 2.
        const EHouse number = static_cast<EHouse>(city->eGetNumber() * CCity::kHouseSlotMax + slot);
        const CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(number));
        // Empty plots, other kinds of house and facilities not yet completed are left out.
        if (house != nullptr && !house->IsAkichi() && house->eGetKind() == HOUSE_DESIGN_KIND_GAKUSHA &&
            house->nGetStatus() == HOUSE_STATUS_COMPLETED) {
            found[count++] = number;
        }
    }
    // The highest design number comes first, and the lower house number among equal designs, so
    // the choice does not depend on slot order alone.
    const E_HOUSESORT keys[2] = {HOUSESORT_DESIGN, HOUSESORT_NUMBER};
    const int32_t ascending[2] = {0, 1};
    sort_func::bHouseSort(found, count, keys, ascending, 2, static_cast<EHouse>(kNoIndex));
    for (uint32_t i = 0; i < count && i < 2; ++i) {
        out[i] = found[i];
    }
    return count >= 2;
}

int32_t CStrategyKenkyuuCmdCtrl::IsDoCommand(CCity* city, int32_t pass) {
    city = pcBound(city);
    CForce* force = pcKenkyuuForce(city);
    if (force == nullptr) {
        return 0;
    }
    // A non-zero pass skips every test but the one for a valid force, and leaves no message.
    if (pass != 0) {
        return 1;
    }
    // One study under way anywhere in the force is enough to refuse, whichever city asks.
    for (int32_t t = 0; t < kTechnologyNum; ++t) {
        if (force->IsGetTechnologyStudying(t)) {
            SetDisableMsg(CreateMessage(CMsgArgs(kKenkyuuMsgStudying)));
            return 0;
        }
    }
    EResultExpAvailTechno codes[kTechnologyNum];
    // Starting from the lowest refusal means an entry left unwritten cannot be mistaken for an
    // available technology.
    std::fill(std::begin(codes), std::end(codes), RESULT_EXP_AVAIL_TECHNO_NO_MAX);
    const ECity cities[1] = {city->eGetNumber()};
    quorfunc::ExpressAvailableTechnology(force->eGetNumber(), cities, 1, codes, 0);
    // The furthest stage some technology reached names the refusal.
    int32_t furthest = RESULT_EXP_AVAIL_TECHNO_NO_MAX;
    for (const EResultExpAvailTechno code : codes) {
        // A code outside the refusal range means the technology can be researched, and one such
        // technology is enough.
        if (code < RESULT_EXP_AVAIL_TECHNO_NO_MAX || code > RESULT_EXP_AVAIL_TECHNO_NO_GOLD) {
            return 1;
        }
        // This relies on the codes rising with each test passed: if one technology fails only on
        // gold and the others earlier, the player is told about gold.
        furthest = std::max<int32_t>(furthest, code);
    }
    // Indexed by the distance from NO_MAX, so the entries must follow the order of the codes up to
    // NO_GOLD; the first two stages share one text.
    static constexpr uint32_t kRefusals[] = {kKenkyuuMsgNothing, kKenkyuuMsgNothing, kKenkyuuMsgNoPerson,
                                             kKenkyuuMsgNoHouse, kKenkyuuMsgNoGold};
    SetDisableMsg(CreateMessage(CMsgArgs(kRefusals[furthest - RESULT_EXP_AVAIL_TECHNO_NO_MAX])));
    return 0;
}

void CStrategyKenkyuuCmdCtrl::PostProcess(const SStrategyKenkyuuCmdParam& param) {
    CCity* city = pcBound(param.pCity);
    const CTechnology* tech = pcBound(param.pTechnology);
    CPerson* persons[2] = {pcBound(param.apPerson[0]), pcBound(param.apPerson[1])};
    // Recorded before any check, so an order dropped below still leaves its entry.
    g_CommitJournal.Append("CStrategyKenkyuuCmdCtrl::PostProcess",
                           {nKenkyuuNumberOf(city), nKenkyuuNumberOf(tech), nKenkyuuNumberOf(persons[0]),
                            nKenkyuuNumberOf(persons[1]), param.aeHouse[0], param.aeHouse[1], param.nTurn});
    CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
    CForce* force = pcKenkyuuForce(city);
    if (tech == nullptr || district == nullptr || force == nullptr || persons[0] == nullptr ||
        persons[1] == nullptr) {
        return;
    }
    // Both facilities must be found; one missing house drops the whole order.
    for (const EHouse number : param.aeHouse) {
        if (pcBound(cGetHouseElement()->pcGetHouse(number)) == nullptr) {
            return;
        }
    }
    // A free unit is looked for before the gold is taken, so a full unit table costs the district
    // nothing.
    if (pcBound(cGetActionUnitElement()->pcGetEmptyActionUnit()) == nullptr) {
        return;
    }
    // The order goes through: the player's force hears its leader, whoever runs the district.
    if (force->IsPlayers()) {
        if (CPerson* leader = pcKenkyuuLeader(*tech, persons[0], persons[1]); leader != nullptr) {
            sndmgrPlaySenryakuVoice(leader, nullptr, static_cast<E_SENRYAKU_VOICE>(kKenkyuuVoice));
            CMsgArgs args(kKenkyuuMsgLine);
            args.SetBase(0, leader);
            PersonMes(leader, CreateMessage(args), 1, 0);
        }
    }
    // A negative cost counts as 0 and so can never add gold. The balance stops at 0 as well: 300
    // gold against a cost of 500 leaves 0.
    const int64_t cost = std::max<int64_t>(0, city->CalcCostToStudyTechnology(tech->eGetIndex()));
    district->SetGold(static_cast<int32_t>(std::max<int64_t>(0, int64_t{district->nGetGold()} - cost)));
    // Both officers are cleared from the command manager before ExecuteCommand receives them for
    // the new order.
    for (CPerson* person : persons) {
        g_CmdManager.Clear(person);
    }
    const CActionUnit* unit = CStraegyKenkyuuCmdAction::ExecuteCommand(param);
    if (unit == nullptr) {
        return;
    }
    // The force stores the unit by slot number, not by pointer, and only when a unit was really
    // made.
    force->SetTechnologyUnit(static_cast<EActionUnit>(unit->nGetSlot()));
}
