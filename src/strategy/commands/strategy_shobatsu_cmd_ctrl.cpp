// The judgement command's test: the captives and subordinates a city's force may judge, and the fame
// an officer's post brings.
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/commands/strategy_shobatsu_cmd_ctrl.h"
#include "text/msg_args.h"

namespace {

// Finds the officers a city's force may judge and works out the fame from an officer's house.
// GetEnableOrderPersonArray walks all the cities the force manages, not just the one given,
// filling one list with captives and the other with subordinates, and sorts both at the end.
// IsDoCommand runs it on its own buffers and looks only at the two counts.
constexpr uint32_t kShobatsuMsgNobody = 10607;
constexpr int32_t kShobatsuCityMax = 40;
constexpr int32_t kShobatsuDistrictMax = 40;
constexpr int32_t kShobatsuPatrolKind = 7;
constexpr int32_t kShobatsuPatrolFameParam = 391;

// Whether the officer governs one of the force's districts.
bool bGovernsForForce(EPerson person, EForce force) {
    for (int32_t d = 0; d < kShobatsuDistrictMax; ++d) {
        const CDistrict* district = realm_lookup::pcValidDistrict(static_cast<EDistrict>(d));
        // Force and ruler must match in the same district, so an officer recorded as ruler of
        // another force's district does not count.
        if (district != nullptr && district->eGetForce() == force && district->eGetRuler() == person) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CStrategyShobatsuCmdCtrl::GetEnableOrderPersonArray(CCity* city, EPerson* captives, int32_t& captiveCount,
                                                         EPerson* subordinates, int32_t& subordinateCount) {
    // The counts are cleared before the force is looked up, so a caller can rely on them even
    // after the early return.
    captiveCount = 0;
    subordinateCount = 0;
    const CForce* force = city != nullptr ? realm_lookup::pcValidForce(city->eGetForce()) : nullptr;
    if (force == nullptr) {
        return;
    }
    const EForce f = force->eGetNumber();
    ECity cities[kShobatsuCityMax];
    const int32_t cityCount = quorfunc::GatherForceManagingCity(f, cities);
    for (int32_t c = 0; c < cityCount && c < kShobatsuCityMax; ++c) {
        CCity* managed = realm_lookup::pcBoundCity(cities[c]);
        if (managed == nullptr) {
            continue;
        }
        // The walk ends at the first null stayer. Once 1,300 captives are held, the rest are still
        // visited but no longer stored.
        for (int32_t i = 0; const CPerson* p = managed->pcGetStayer(CCity::STAYERS_HORYO, i); ++i) {
            if (p->IsHoryo() && captiveCount < SStrategyShobatsuCmdParam::kPersonMax) {
                captives[captiveCount++] = p->eGetNumber();
            }
        }
        EPerson able[SStrategyShobatsuCmdParam::kPersonMax];
        int32_t ableCount = 0;
        quorfunc::GetEnableOrderPersonArray(managed, able, ableCount, 0, 0, 0);
        for (int32_t i = 0; i < ableCount && subordinateCount < SStrategyShobatsuCmdParam::kPersonMax; ++i) {
            const CPerson* p = realm_lookup::pcValidPerson(able[i]);
            int32_t wish = 0;
            // The call has to be given wish, but its value is not used here; only the returned
            // truth decides whether the officer is listed.
            if (p == nullptr || bGovernsForForce(able[i], f) || !p->CalcKibouHouroku(wish, f, 0)) {
                continue;
            }
            subordinates[subordinateCount++] = able[i];
        }
    }
    const E_PERSONSORT captiveKeys[] = {PERSONSORT_HAS_DISTRICT, PERSONSORT_4PARAM_SUM,
                                        PERSONSORT_NUMBER};
    // Each direction belongs to the key at the same index, and the 3 passed to the sort must match
    // the length of both arrays. The 0 reverses the first key, which brings captives with that
    // property to the front.
    const int32_t captiveAscending[] = {0, 1, 1};
    sort_func::bPersonSort(captives, static_cast<uint32_t>(captiveCount), captiveKeys, captiveAscending, 3,
                           static_cast<EPerson>(-1), nullptr, nullptr);
    const E_PERSONSORT subordinateKeys[] = {PERSONSORT_4PARAM_SUM, PERSONSORT_NUMBER};
    const int32_t subordinateAscending[] = {1, 1};
    sort_func::bPersonSort(subordinates, static_cast<uint32_t>(subordinateCount), subordinateKeys,
                           subordinateAscending, 2, static_cast<EPerson>(-1), nullptr, nullptr);
}

bool CStrategyShobatsuCmdCtrl::IsDoCommand(ECity city) {
    CCity* judging = realm_lookup::pcBoundCity(city);
    if (judging == nullptr) {
        return false;
    }
    // Static buffers, shared by all calls and refilled by each one. Only the counts are read
    // afterwards.
    static EPerson s_aeCaptive[SStrategyShobatsuCmdParam::kPersonMax];
    static EPerson s_aeSubordinate[SStrategyShobatsuCmdParam::kPersonMax];
    int32_t captives = 0;
    int32_t subordinates = 0;
    GetEnableOrderPersonArray(judging, s_aeCaptive, captives, s_aeSubordinate, subordinates);
    if (captives > 0 || subordinates > 0) {
        return true;
    }
    SetDisableMsg(CreateMessage(CMsgArgs(kShobatsuMsgNobody)));
    return false;
}

int32_t CStrategyShobatsuCmdCtrl::nGetJunsatusPlus(const CPerson* person) {
    if (person == nullptr) {
        return 0;
    }
    const CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(person->eGetHouse()));
    // A house marked IsAkichi passes the status test even with status 0; any other house needs a
    // nonzero status. The kind must match in both cases.
    if (house == nullptr || (!house->IsAkichi() && house->nGetStatus() == 0) || house->eGetKind() != kShobatsuPatrolKind) {
        return 0;
    }
    // The fame grows in step with the level: at level 3 with a parameter of 20 it is 60.
    return house->nGetLevel() * nAdjustParam(kShobatsuPatrolFameParam);
}
