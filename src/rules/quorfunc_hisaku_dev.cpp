// Secret-plan development: the officers developing plans, which plans a group of cities could develop,
// and whether a force may activate a plan.
#include "gamedata/game_data.h"
#include "rules/cmdctrl_util_hisaku.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/realm_lookup.h"

namespace {

using realm_lookup::pcValidDistrict;
using realm_lookup::pcValidForce;

// Appends the n officers of part to the group while it has room.
void Append(CPerson** group, int32_t& count, const EPerson* part, int32_t n) {
    // Stops quietly when the group is full; officer numbers without a record are skipped and take
    // up no place.
    for (int32_t i = 0; i < n && count < CPerson::kPersonNum; ++i) {
        CPerson* person = cGetPersonElement()->pcGetPerson(part[i]);
        if (person != nullptr) {
            group[count++] = person;
        }
    }
}

// The officers who may take part in a development in the cities (see ExpressHisakuDevelopable).
int32_t nGatherDevelopers(int32_t nCities, CCity* const* cities, bool everyOfficer, CPerson** group) {
    int32_t count = 0;
    EPerson part[CPerson::kPersonNum];
    for (int32_t i = 0; i < nCities; ++i) {
        CCity* city = cities[i];
        if (city == nullptr) {
            continue;
        }
        if (everyOfficer) {
            // Takes the city's serving officers whatever they are doing, which answers what could
            // be developed rather than what can be ordered now.
            for (int32_t k = 0; k < city->nGetStayerNum(CCity::STAYERS_GENEKI) && count < CPerson::kPersonNum; ++k) {
                if (CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, k); person != nullptr) {
                    group[count++] = person;
                }
            }
            continue;
        }
        int32_t n = 0;
        // Officers who can be given an order come first, then those already developing here. Both
        // calls fill the same buffer from its start, so the first result must be appended before
        // the second call.
        quorfunc::GetEnableOrderPersonArray(city, part, n, 0, 0, 0);
        Append(group, count, part, n);
        quorfunc::GetHisakuKaihatsuPersonArray(city, part, n);
        Append(group, count, part, n);
    }
    return count;
}

}  // namespace

namespace quorfunc {

// Finds the developers by the command of the unit each serving officer belongs to. A null out just
// counts them, and a null city gives 0; otherwise out needs room for each match.
void GetHisakuKaihatsuPersonArray(CCity* c, EPerson* out, int32_t& count) {
    count = 0;
    for (int32_t k = 0; c != nullptr && k < c->nGetStayerNum(CCity::STAYERS_GENEKI); ++k) {
        const CPerson* person = c->pcGetStayer(CCity::STAYERS_GENEKI, k);
        const CActionUnit* unit = person != nullptr ? person->pGetLocationActionUnit() : nullptr;
        if (unit == nullptr || unit->eGetCommand() != kQuorCmdHisakuKaihatsu) {
            continue;
        }
        if (out != nullptr) {
            out[count] = person->eGetNumber();
        }
        ++count;
    }
}

// Returns the number of plans marked ENABLE. The first city stands for the group: its district
// pays and its cost is used. When the arguments or that district are not valid, it returns 0 and
// leaves status unwritten.
int32_t ExpressHisakuDevelopable(int32_t nCities, CCity* const* cities, EHisakuDevStatus* status, int32_t ignoreCost,
                                 int32_t allOfficers) {
    if (nCities < 1 || cities == nullptr || cities[0] == nullptr || status == nullptr) {
        return 0;
    }
    const CDistrict* district = pcValidDistrict(cities[0]->eGetDistrict());
    if (district == nullptr) {
        return 0;
    }
    for (int32_t h = 0; h < CForce::kHisakuNum; ++h) {
        status[h] = HISAKU_DEV_STATUS_DISABLE;
    }
    CPerson* group[CPerson::kPersonNum];
    const int32_t n = nGatherDevelopers(nCities, cities, ignoreCost != 0 || allOfficers != 0, group);
    int32_t found = 0;
    for (int32_t h = 0; h < CForce::kHisakuNum; ++h) {
        if (cmdctrl_util::IsEnableHisakuKaihatsu(group, static_cast<uint32_t>(n), static_cast<EHisaku>(h))) {
            // NO_GOLD is provisional here: it marks a plan the officers can manage, and the gold
            // check below raises it to ENABLE where the cost can be met.
            status[h] = ignoreCost != 0 ? HISAKU_DEV_STATUS_ENABLE : HISAKU_DEV_STATUS_NO_GOLD;
            ++found;
        }
    }
    if (found == 0 || ignoreCost != 0) {
        return found;
    }
    const int32_t gold = district->nGetGold();
    int32_t count = 0;
    for (int32_t h = 0; h < CForce::kHisakuNum; ++h) {
        // Each cost is compared with the full gold, not with what other plans would leave. With
        // 1000 gold and plans costing 800 and 1000, both become ENABLE and the result is 2; one
        // costing 1001 stays NO_GOLD.
        if (status[h] == HISAKU_DEV_STATUS_NO_GOLD && cities[0]->CalcCostToStudyHisaku(static_cast<EHisaku>(h)) <= gold) {
            status[h] = HISAKU_DEV_STATUS_ENABLE;
            ++count;
        }
    }
    return count;
}

// Asks district by district, since officers of different districts are not pooled for a plan. Cost
// is ignored, which also brings in serving officers who are busy.
bool IsHiaskuDevelopable(EForce f, EHisaku h) {
    const CForce* force = pcValidForce(f);
    if (force == nullptr || static_cast<uint32_t>(h) >= static_cast<uint32_t>(CForce::kHisakuNum)) {
        return false;
    }
    int32_t districtCount = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&districtCount);
    for (int32_t d = 0; d < districtCount; ++d) {
        const CDistrict* district = districts[d];
        if (district == nullptr || district->nGetManagingCityNum() < 1) {
            continue;
        }
        CCity* cities[CDistrict::kManagingCityMax];
        const int32_t cityCount = district->nGetManagingCityNum();
        for (int32_t i = 0; i < cityCount; ++i) {
            cities[i] = district->pcGetManagingCity(i);
        }
        EHisakuDevStatus status[CForce::kHisakuNum];
        // Needed because the call below can return before writing status, for instance when the
        // first city is null; the test after it would then read unset values.
        for (EHisakuDevStatus& s : status) {
            s = HISAKU_DEV_STATUS_DISABLE;
        }
        ExpressHisakuDevelopable(cityCount, cities, status, 1, 0);
        if (status[h] == HISAKU_DEV_STATUS_ENABLE) {
            return true;
        }
    }
    return false;
}

// The order of the checks decides which reason is reported: a force with an active plan that is
// also under bFuuinKouka gets ACTIVE, unless ignoreActive is set, and then FUUIN.
EHisakuActivatable ExpressHisakuActivatable(CForce* f, int32_t ignoreActive) {
    if (f == nullptr || f->pGetRecord() == nullptr || f->pGetRecord2() == nullptr) {
        return HISAKU_ACTIVATABLE_NO_FORCE;
    }
    if (ignoreActive == 0 && f->eGetHisakuActive() != -1) {
        return HISAKU_ACTIVATABLE_ACTIVE;
    }
    if (f->bFuuinKouka()) {
        return HISAKU_ACTIVATABLE_FUUIN;
    }
    return HISAKU_ACTIVATABLE_OK;
}

}  // namespace quorfunc
