// Districts: the sums over the district's armies and troop units, equipment totals per arm and the
// soldier and food totals that include the armies.
#include "gamedata/game_data.h"
#include "gamedata/realm/butai_slots.h"
#include "gamedata/realm/district_sum.h"
#include "gamedata/record_walk.h"
#include "rules/actionunit_util.h"

namespace {

// Calls visit(army) for every army whose district field is the district.
template <class TFunc>
void ForEachGunzei(EDistrict district, TFunc visit) {
    const CGunzeiElement* table = cGetGunzeiElement();
    // The district tested in every army's own bytes; only an army of the district is looked up
    // through its handle.
    const TFieldMatch<SGunzeiSaveData::kDistrict> ofDistrict(district);
    // Matching on the raw record first means handles are looked up only for hits. The record index
    // n doubles as the army number, and a hit whose handle comes back null is skipped.
    ForEachRecord(*table, CGunzeiElement::kCapacity, [&](uint32_t n, const SGunzeiSaveData& record) {
        if (!ofDistrict(record)) {
            return;
        }
        if (const CGunzei* army = table->pcGetGunzei(static_cast<EGunzei>(n))) {
            visit(*army);
        }
    });
}

}  // namespace

// The equipment flag changes the unit of the result. Two matching units with 3000 and 2000
// equipment give 5000 when it is set and 2 when it is not.
int32_t CDistrict::CalcTotalButaiNum(EHeika kind, bool equipment) const {
    int32_t total = 0;
    ForEachGunzei(eGetNumber(), [&](const CGunzei& army) {
        butai_slots::ForEachButai(army, [&](const CButai& unit) {
            if (kind == -1 || unit.eGetHeika() == kind) {
                total += equipment ? unit.nGetEquipment() : 1;
            }
        });
    });
    return total;
}

namespace {

// The arm index runs 0..6 in the callers below. Goods in transport are added to the stock, and
// empty list slots are skipped.
int32_t nCityArmTotal(const CDistrict& district, int32_t arm) {
    int32_t total = 0;
    for (int32_t i = 0; i < district.nGetManagingCityNum(); ++i) {
        const CCity* city = district.pcGetManagingCity(i);
        if (city != nullptr) {
            total += city->nGetHeisouNum(static_cast<EHeisou>(arm)) + city->nGetYusouHeisouNum(static_cast<EHeisou>(arm));
        }
    }
    return total;
}

EHeika Heika(int32_t n) { return static_cast<EHeika>(n); }

}  // namespace

// Arms 0 and 1 add one per troop unit, whereas arms 2 to 6 add the equipment the units carry. The
// Heika number must match the arm index passed beside it.
int32_t CDistrict::CalcTotalShoushaNum() const { return nCityArmTotal(*this, 0) + CalcTotalButaiNum(Heika(3), false); }
int32_t CDistrict::CalcTotalTousekiNum() const { return nCityArmTotal(*this, 1) + CalcTotalButaiNum(Heika(4), false); }
int32_t CDistrict::CalcTotalJuusouNum() const {
    // Three troop types draw on arm 2, so all of them are added; each call walks the army table
    // again.
    return nCityArmTotal(*this, 2) + CalcTotalButaiNum(Heika(5), true) + CalcTotalButaiNum(Heika(6), true) +
           CalcTotalButaiNum(Heika(7), true);
}
int32_t CDistrict::CalcTotalOotateNum() const { return nCityArmTotal(*this, 3) + CalcTotalButaiNum(Heika(8), true); }
int32_t CDistrict::CalcTotalKogaiNum() const { return nCityArmTotal(*this, 4) + CalcTotalButaiNum(Heika(9), true); }
int32_t CDistrict::CalcTotalSenshaNum() const { return nCityArmTotal(*this, 5) + CalcTotalButaiNum(Heika(10), true); }
int32_t CDistrict::CalcTotalRendoNum() const { return nCityArmTotal(*this, 6) + CalcTotalButaiNum(Heika(11), true); }

// Zero for withoutWounded adds the wounded of both cities and armies, so the two tests must stay
// in step. Soldiers in transport count either way.
int32_t CDistrict::CalcTotalAllSoldier(int32_t withoutWounded) const {
    int32_t total = CalcTotalSoldier();
    if (withoutWounded == 0) {
        total += CalcTotalWoundSoldier();
    }
    total += CalcTotalYusouSoldier();
    ForEachGunzei(eGetNumber(), [&](const CGunzei& army) {
        // An army record can carry this district's number without being in use; such a record adds
        // nothing.
        if (!army.IsUsed()) {
            return;
        }
        total += army.nGetYobihei() + army.CalcTotalSoldier();
        if (withoutWounded == 0) {
            total += army.CalcTotalWoundSoldier();
        }
    });
    return total;
}

int32_t CDistrict::CalcTotalActionUnitSoldier() const {
    int32_t total = 0;
    const CActionUnitElement* table = cGetActionUnitElement();
    for (uint32_t n = 0; n < CActionUnitElement::kCapacity; ++n) {
        const CActionUnit* unit = table->pcGetActionUnit(static_cast<EActionUnit>(n));
        // A command of -1 marks an unoccupied unit and is ruled out before the alliance test.
        // Units are chosen by alliance with this district, not by a district number of their own.
        if (unit != nullptr && unit->eGetCommand() != -1 && actionunit_util::IsAllyActionUnit(unit, eGetNumber())) {
            total += unit->nGetSoldier();
        }
    }
    return total;
}
