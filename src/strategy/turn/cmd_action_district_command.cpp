// The district commands' ExecuteCommand: production, plot, research, search and recruitment units
// filled as their commands are given.
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/technology.h"
#include "rules/quorfunc_recruit.h"
#include "strategy/turn/cmd_action_district.h"
#include "strategy/turn/cmd_unit_fill.h"

namespace {

// Turns the parameters of a district command into a filled action unit, which the same command's
// Action receives at turn processing. Commands with one officer and one facility go through
// pMakeHouseUnit; plot and research lay out the officer and house slots themselves and call
// pMakeUnit. A null return means that no unit was made, so callers must test for it.
constexpr int32_t kDistrictCmdSeizou = 3;
constexpr int32_t kDistrictCmdKeiryaku = 4;
constexpr int32_t kDistrictCmdKenkyuu = 6;
constexpr int32_t kDistrictCmdTansaku = 7;
constexpr int32_t kDistrictCmdTouyou = 8;
constexpr EHouse kDistrictNoHouse = static_cast<EHouse>(kNoIndex);

}  // namespace

CActionUnit* CStraegySeizouCmdAction::ExecuteCommand(const SStrategySeizouCmdParam& param) {
    return cmd_unit_fill::pMakeHouseUnit(static_cast<EQuorCmd>(kDistrictCmdSeizou), param.pPerson, param.eHouse,
                                         param.eHeisou, 0, 0);
}

CActionUnit* CStraegyKeiryakuCmdAction::ExecuteCommand(const SStrategyKeiryakuCmdParam& param) {
    // The lookup only proves that the officer exists; the unit is filled from the number in param,
    // not from this record.
    if (pcBound(cGetPersonElement()->pcGetPerson(param.ePerson)) == nullptr) {
        return nullptr;
    }
    const EPerson persons[CActionUnit::kPersonSlots] = {param.ePerson, kNoPerson, kNoPerson, kNoPerson, kNoPerson};
    const EHouse houses[CActionUnit::kPersonSlots] = {param.eHouse, kDistrictNoHouse, kDistrictNoHouse,
                                                      kDistrictNoHouse, kDistrictNoHouse};
    // The fill is positional: command, district, city, target, turns and a last value. A plot
    // names no target here, hence kNoIndex.
    const cmd_unit_fill::SUnitFill fill{static_cast<EQuorCmd>(kDistrictCmdKeiryaku), param.eDistrict, param.eCity,
                                        kNoIndex, 0, 0};
    return cmd_unit_fill::pMakeUnit(fill, persons, houses);
}

CActionUnit* CStraegyKenkyuuCmdAction::ExecuteCommand(const SStrategyKenkyuuCmdParam& param) {
    const CCity* city = pcBound(param.pCity);
    const CTechnology* technology = pcBound(param.pTechnology);
    const CPerson* first = pcBound(param.apPerson[0]);
    const CPerson* second = pcBound(param.apPerson[1]);
    // Only the first officer is required. Without a second, slot 1 holds kNoPerson, while
    // aeHouse[1] is still passed on as given.
    if (city == nullptr || technology == nullptr || first == nullptr) {
        return nullptr;
    }
    const EPerson persons[CActionUnit::kPersonSlots] = {first->eGetNumber(),
                                                        second != nullptr ? second->eGetNumber() : kNoPerson,
                                                        kNoPerson, kNoPerson, kNoPerson};
    const EHouse houses[CActionUnit::kPersonSlots] = {param.aeHouse[0], param.aeHouse[1], kDistrictNoHouse,
                                                      kDistrictNoHouse, kDistrictNoHouse};
    // The target field carries the technology's index, and district and city both come from the
    // city record, so the two agree.
    const cmd_unit_fill::SUnitFill fill{static_cast<EQuorCmd>(kDistrictCmdKenkyuu), city->eGetDistrict(),
                                        city->eGetNumber(), technology->eGetIndex(), param.nTurn, 0};
    return cmd_unit_fill::pMakeUnit(fill, persons, houses);
}

CActionUnit* CStraegyTansakuCmdAction::ExecuteCommand(const SStrategyTansakuCmdParam& param) {
    return cmd_unit_fill::pMakeHouseUnit(static_cast<EQuorCmd>(kDistrictCmdTansaku), param.pPerson, param.eHouse,
                                         kNoIndex, 0, 0);
}

CActionUnit* CStraegyTouyouCmdAction::ExecuteCommand(const SStrategyTouyouCmdParam& param) {
    // Tested before anything else because the officer is handed to the success rule below, ahead
    // of the unit being made.
    if (pcBound(param.pPerson) == nullptr) {
        return nullptr;
    }
    const CPerson* target = pcBound(param.pTarget);
    // Stays 0 when there is no target, since no score is worked out then.
    int32_t hopeless = 0;
    if (target != nullptr) {
        int32_t score = 0;
        // The returned verdict is dropped; only the score matters. It starts at 0, so a call that
        // leaves it untouched counts as hopeless.
        quorfunc::IsTouyouSuccess(param.pPerson, target, score, nullptr, 0);
        // A score of 0 or -5 gives 1, a score of 1 gives 0.
        hopeless = score <= 0 ? 1 : 0;
    }
    return cmd_unit_fill::pMakeHouseUnit(static_cast<EQuorCmd>(kDistrictCmdTouyou), param.pPerson, param.eHouse,
                                         target != nullptr ? target->eGetNumber() : kNoIndex, 0, hopeless);
}
