// City technologies: the requirement test, level sums of finished facilities, the foreseen and
// compared states of a city's slots, and the effects of gaining and losing a technology.
#include "rules/quorfunc_city_tech.h"

#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_graph.h"
#include "rules/realm_lookup.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace quorfunc {

namespace {

constexpr int32_t kSlotNum = CCity::kCityTechSlotNum;
constexpr int32_t kKindNum = kCityTechHouseKindNum;

// The technologies with effects in the rules.
constexpr int32_t kTechMove = 11;         // movement: every movement cost is worked out again
// Gaining 16 or 17 needs no step in this file, because the two defence functions below only lower
// stored values to a maximum. Losing one does need them, since the stored values may then stand
// above the city's own maxima.
constexpr int32_t kTechFortifyFirst = 16;  // 16, 17: the city's own defence maxima
constexpr int32_t kTechFortifyLast = 17;
constexpr int32_t kTechSiegeFirst = 28;    // 28, 29: the enemy neighbours' defence maxima
constexpr int32_t kTechSiegeLast = 29;

constexpr uint32_t kMsgSeizouStoppedByTech = 5185;

// The arm each of the technologies 12..15 lets a city produce, and its name in the notice.
struct SArmOfTech {
    int32_t nTech;
    // Compared with the target of a production unit in StopHeisouSeizou, so it must be the number
    // those units carry as their target.
    int32_t nArm;
    const char* pszName;
};
constexpr SArmOfTech kArmOfTech[] = {
    {12, 5, "\x90\xed\x8e\xd4"},  // chariot
    {13, 6, "\x98\x41\x9c\x57"},  // repeating crossbow
    {14, 3, "\x91\xe5\x8f\x82"},  // large shield
    {15, 4, "\x8c\xd5\x8a\x5a"},  // tiger armour
};

using realm_lookup::pcBoundCity;

using realm_lookup::pcValidForce;

// The technology that entity e offers; -1 when the entity is missing.
ECityTech eTechOfEntity(ECityTechEntity e) {
    // The -1 for a missing entity equals none of the technology constants tested by the gain and
    // loss functions, so such an entity passes through them without any effect.
    const CCityTechEntity* entity = pcBound(cGetCityTechEntityElement()->pcGetCityTechEntity(e));
    return entity != nullptr ? entity->eGetCityTech() : static_cast<ECityTech>(-1);
}

// The level sums of one city's finished facilities into levels[0..7]: for each kind what
// nGetHouseDesignKindLv(kind, 1, 0, nullptr) gives, all eight from one walk over the slots (a
// finished facility is built on and not under construction).
void FillCityLevels(const CCity& city, int32_t* levels) {
    // The row is cleared first, so a caller's old sums are replaced and not added to.
    for (int32_t k = 0; k < kKindNum; ++k) {
        levels[k] = 0;
    }
    // The walk has no count of its own: it ends at the first slot for which the city returns null.
    for (int32_t k = 0; const CHouse* house = city.pcGetHouseSlot(k); ++k) {
        const int32_t kind = house->eGetKind();
        // The unsigned comparison turns away negative kinds as well: -1 becomes a huge number and
        // fails the test against 8. Two finished facilities of kind 3 with levels 1 and 2 give
        // levels[3] = 3, while one still under construction adds nothing.
        if (static_cast<uint32_t>(kind) < static_cast<uint32_t>(kKindNum) && !house->IsAkichi() &&
            house->nGetStatus() != HOUSE_STATUS_BUILDING) {
            levels[kind] += house->nGetLevel();
        }
    }
}

// Every city of district d into its row of levels.
void FillDistrictLevels(const CDistrict& district, int32_t (*levels)[8]) {
    for (int32_t i = 0; i < district.nGetManagingCityNum(); ++i) {
        const CCity* city = district.pcGetManagingCity(i);
        // The city number is the row index, so it is checked before the array is touched.
        if (city != nullptr && static_cast<uint32_t>(city->eGetNumber()) < static_cast<uint32_t>(CCity::kCityNum)) {
            FillCityLevels(*city, levels[city->eGetNumber()]);
        }
    }
}

}  // namespace

// Every requirement must hold together. A sum equal to the required level is enough: with level 3
// required of kind 2, a sum of 3 passes and 2 fails. The unsigned test on t makes an empty slot's
// -1 count as not met, which lets callers pass slot contents unchecked.
bool IsEnoughHouseForCityTech(ECityTech t, const int32_t* levels) {
    if (levels == nullptr || static_cast<uint32_t>(t) >= static_cast<uint32_t>(CCityTech::kCityTechNum)) {
        return false;
    }
    const CCityTech* tech = pcBound(cGetCityTechElement()->pcGetCityTech(t));
    if (tech == nullptr) {
        return false;
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(CCityTech::kRequirementNum); ++i) {
        const int32_t kind = tech->eGetHouse(i);
        // A kind of -1 is an unused requirement entry. A technology whose entries are all -1 is
        // therefore met by any level sums.
        if (kind == -1) {
            continue;
        }
        if (static_cast<uint32_t>(kind) >= static_cast<uint32_t>(kKindNum) ||
            levels[kind] < tech->nGetRequiredLv(static_cast<int32_t>(i))) {
            return false;
        }
    }
    return true;
}

void GetHouseLevelSum(ECity c, int32_t* levels) {
    const CCity* city = pcBoundCity(c);
    if (levels != nullptr && city != nullptr) {
        FillCityLevels(*city, levels);
    }
}

// Rows of cities outside the force keep whatever they held. A caller that reads them must have
// filled the array beforehand.
void GetHouseLevelSum(EForce f, int32_t (*levels)[8]) {
    const CForce* force = pcBound(cGetForceElement()->pcGetForce(f));
    if (levels == nullptr || force == nullptr) {
        return;
    }
    int32_t count = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&count);
    for (int32_t i = 0; i < count; ++i) {
        if (districts[i] != nullptr) {
            FillDistrictLevels(*districts[i], levels);
        }
    }
}

void GetHouseLevelSum(EDistrict d, int32_t (*levels)[8]) {
    const CDistrict* district = pcBound(cGetDistrictElement()->pcGetDistrict(d));
    if (levels != nullptr && district != nullptr) {
        FillDistrictLevels(*district, levels);
    }
}

void GetEnableCityTech(ECity c, ECityTech* out, int32_t& count) {
    const CCity* city = pcBoundCity(c);
    if (city == nullptr || out == nullptr) {
        return;
    }
    // The count is cleared only after the checks, so the caller's value survives a missing city or
    // a null out.
    count = 0;
    for (uint32_t i = 0; i < static_cast<uint32_t>(kSlotNum); ++i) {
        const ECityTech t = city->eGetCityTech(i);
        if (city->IsEnoughHouseForCityTech(t)) {
            out[count++] = t;
        }
    }
}

// Works in two passes. The first collects the level differences per city; the second adds the
// present finished levels and tests each slot against the total. With a present sum of 2, a kind 0
// change of level 1 and a kind 1 change of level 2, the slot is tested against 2 - 1 + 2 = 3.
// Nothing is applied to the city itself.
void SetCityTechStatus(SCityTechHouseChangeInfo* changes, int32_t n, int32_t* status) {
    if (status == nullptr) {
        return;
    }
    int32_t touched[CCity::kCityNum] = {};
    int32_t delta[CCity::kCityNum][kKindNum] = {};
    for (int32_t i = 0; changes != nullptr && i < n; ++i) {
        const SCityTechHouseChangeInfo& change = changes[i];
        const CHouseDesign* design = pcBound(cGetHouseDesignElement()->pcGetHouseDesign(change.eDesign));
        // Returning here leaves status wholly unwritten, even for the valid changes before this
        // one, because writing starts only after the whole list has been read.
        if (design == nullptr || pcBoundCity(change.eCity) == nullptr ||
            static_cast<uint32_t>(change.eCity) >= static_cast<uint32_t>(CCity::kCityNum)) {
            return;
        }
        const int32_t kind = design->eGetKind();
        const bool kindInRange = static_cast<uint32_t>(kind) < static_cast<uint32_t>(kKindNum);
        if (change.nKind == 0 && kindInRange) {
            delta[change.eCity][kind] -= design->nGetLevel();
        } else if ((change.nKind == 1 || change.nKind == 2) && kindInRange) {
            delta[change.eCity][kind] += design->nGetLevel();
        }
        // Set even when no level changed, so the city's entries in status are still written, from
        // its present levels.
        touched[change.eCity] = 1;
    }
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        if (touched[c] == 0) {
            continue;
        }
        const CCity* city = pcBoundCity(static_cast<ECity>(c));
        if (city == nullptr) {
            return;
        }
        // FillCityLevels clears the array it is given, so the present levels need a buffer of
        // their own; filling delta[c] directly would wipe the collected differences.
        int32_t levels[kKindNum];
        FillCityLevels(*city, levels);
        for (int32_t k = 0; k < kKindNum; ++k) {
            delta[c][k] += levels[k];
        }
        for (int32_t i = 0; i < kSlotNum; ++i) {
            const ECityTechEntity e = city->eGetCityTechEntity(i);
            // The entity number indexes status, so a slot without a valid entity is passed over.
            // Entities of untouched cities keep the caller's value.
            if (static_cast<uint32_t>(e) < static_cast<uint32_t>(CCityTechEntity::kEntityNum)) {
                status[e] = IsEnoughHouseForCityTech(city->eGetCityTech(static_cast<uint32_t>(i)), delta[c]) ? 1 : 0;
            }
        }
    }
}

// Judges by the two level arrays handed in, not by the facilities standing now, and applies each
// effect while it lists the change. Calling it is therefore not a mere query: effects happen even
// if the caller never shows the list.
void ProcessCityTech(ECity c, const int32_t* before, const int32_t* after, SCityTechStatusInfo* out, int32_t& count) {
    CCity* city = pcBoundCity(c);
    if (before == nullptr || after == nullptr || out == nullptr || city == nullptr) {
        return;
    }
    count = 0;
    for (int32_t i = 0; i < kSlotNum; ++i) {
        const ECityTech t = city->eGetCityTech(static_cast<uint32_t>(i));
        const bool had = IsEnoughHouseForCityTech(t, before);
        const bool has = IsEnoughHouseForCityTech(t, after);
        // An empty slot fails both tests and ends here too, so it is never reported.
        if (had == has) {
            continue;
        }
        const ECityTechEntity e = city->eGetCityTechEntity(i);
        out[count].eEntity = e;
        if (had) {
            out[count].nStatus = 1;
            ResetAfterLoseCityTechEntity(city, e);
        } else {
            out[count].nStatus = 0;
            SetAfterGetCityTechEntity(city, e);
        }
        ++count;
    }
}

// Technologies other than 11, 28 and 29 need nothing at the moment of gaining. The work for 11
// covers the cost tables of all forces' cities, not just this one.
void SetAfterGetCityTech(CCity* c, ECityTech t) {
    if (c == nullptr) {
        return;
    }
    if (t == kTechMove) {
        CalcCityCostData();
        return;
    }
    if (t != kTechSiegeFirst && t != kTechSiegeLast) {
        return;
    }
    const CForce* force = pcValidForce(c->eGetForce());
    if (force == nullptr) {
        return;
    }
    // Only the adjoining cities of enemies are cut back. The gaining city's own defences are not
    // touched.
    for (uint32_t i = 0; i < static_cast<uint32_t>(CCity::kNearbyNum); ++i) {
        CCity* neighbour = pcBoundCity(c->eGetNearbyCity(i));
        if (neighbour == nullptr) {
            continue;
        }
        const EForce other = neighbour->eGetForce();
        if (static_cast<uint32_t>(other) < static_cast<uint32_t>(CCity::kCityNum) && force->IsEnemy(other)) {
            CityTechChangeGateBarrierDefense(neighbour);
            CityTechChangeFortDefense(neighbour);
        }
    }
}

// Losing 28 or 29 has no branch: the neighbours' maxima may rise again, but the defence functions
// raise nothing, so there would be nothing to lower.
void ResetAfterLoseCityTech(CCity* c, ECityTech t) {
    if (c == nullptr) {
        return;
    }
    if (t == kTechMove) {
        CalcCityCostData();
    } else if (t >= kTechFortifyFirst && t <= kTechFortifyLast) {
        CityTechChangeGateBarrierDefense(c);
        CityTechChangeFortDefense(c);
    }
}

void SetAfterGetCityTechEntity(CCity* c, ECityTechEntity e) { SetAfterGetCityTech(c, eTechOfEntity(e)); }

void ResetAfterLoseCityTechEntity(CCity* c, ECityTechEntity e) { ResetAfterLoseCityTech(c, eTechOfEntity(e)); }

void UpdateCityTechEffect(EForce f) {
    const CForce* force = pcBound(cGetForceElement()->pcGetForce(f));
    if (force == nullptr) {
        return;
    }
    int32_t count = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&count);
    for (int32_t d = 0; d < count; ++d) {
        const CDistrict* district = districts[d];
        for (int32_t i = 0; district != nullptr && i < district->nGetManagingCityNum(); ++i) {
            CCity* city = district->pcGetManagingCity(i);
            for (uint32_t s = 0; city != nullptr && s < static_cast<uint32_t>(kSlotNum); ++s) {
                const ECityTech t = city->eGetCityTech(s);
                // The range is tested first so that an empty slot never reaches IsCityTechEnabled.
                if (static_cast<uint32_t>(t) < static_cast<uint32_t>(CCityTech::kCityTechNum) &&
                    city->IsCityTechEnabled(t)) {
                    // Repeating a gain does no harm to the defences: a value already at or below
                    // its maximum stays as it is.
                    SetAfterGetCityTech(city, t);
                }
            }
        }
    }
}

void CityTechChangeGateBarrierDefense(CCity* c) {
    if (c == nullptr) {
        return;
    }
    // Both maxima are worked out once, before any value is changed. With a gate maximum of 500, a
    // gate at 620 falls to 500 and one at 300 stays at 300; nothing is repaired here.
    const int32_t gateMax = c->CalcMaxGateDef();
    const int32_t barrierMax = c->CalcMaxBarrierDef();
    for (uint32_t i = 0; i < static_cast<uint32_t>(CCity::kGateNum); ++i) {
        if (c->nGetGateDefense(i) > gateMax) {
            c->SetGateDefense(i, gateMax);
        }
        if (c->nGetGateDefense2(i) > gateMax) {
            c->SetGateDefense2(i, gateMax);
        }
    }
    if (c->nGetBarrierDefense() > barrierMax) {
        c->SetBarrierDefense(barrierMax);
    }
    if (c->nGetBarrierDefense2() > barrierMax) {
        c->SetBarrierDefense2(barrierMax);
    }
}

void CityTechChangeFortDefense(CCity* c) {
    if (c == nullptr) {
        return;
    }
    // The two kinds of formation have separate maxima. The first kind has several positions per
    // city, the second a single one, hence the loop for the first alone.
    const int32_t kyoukaMax = c->CalcMaxKyoukaJinDef();
    const int32_t heihouMax = c->CalcMaxHeihouJinDef();
    for (uint32_t i = 0; i < static_cast<uint32_t>(CCity::kKyoukaJinNum); ++i) {
        if (c->nGetKyoukaJinDef(i) > kyoukaMax) {
            c->SetKyoukaJinDef(i, kyoukaMax);
        }
        if (c->nGetKyoukaJinDef2(i) > kyoukaMax) {
            c->SetKyoukaJinDef2(i, kyoukaMax);
        }
    }
    if (c->nGetHeihouJinDef() > heihouMax) {
        c->SetHeihouJinDef(heihouMax);
    }
    if (c->nGetHeihouJinDef2() > heihouMax) {
        c->SetHeihouJinDef2(heihouMax);
    }
}

void StopHeisouSeizou(CCity* c, ECityTech t) {
    if (c == nullptr) {
        return;
    }
    const SArmOfTech* arm = nullptr;
    // Technology 13, for example, selects arm 6. A technology outside the table leaves arm null
    // and the function ends without looking at any unit.
    for (const SArmOfTech& entry : kArmOfTech) {
        if (entry.nTech == t) {
            arm = &entry;
        }
    }
    if (arm == nullptr) {
        return;
    }
    const ECity number = c->eGetNumber();
    int32_t stopped = 0;
    for (int32_t u = 0; u < static_cast<int32_t>(CActionUnitElement::kCapacity); ++u) {
        const CActionUnit* unit = pcBound(cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u)));
        // All three must match: the production command, the arm as target and this city.
        // Production of other arms here, or of the same arm elsewhere, goes on.
        if (unit != nullptr && unit->eGetCommand() == kQuorCmdSeizou && unit->nGetTarget() == arm->nArm &&
            unit->eGetCity() == number) {
            // Stopped quietly, because one notice below speaks for all the units together.
            StopBushouUnit(static_cast<EActionUnit>(u), 1);
            ++stopped;
        }
    }
    // The test for -1 keeps a city without a district from matching a user district of -1.
    if (stopped > 0 && c->eGetDistrict() != -1 && c->eGetDistrict() == eGetUserDistrict()) {
        CMsgArgs args(kMsgSeizouStoppedByTech);
        args.SetBase(0, c);
        args.SetBase(0, cGetCityTechElement()->pcGetCityTech(t));
        args.SetStr(0, arm->pszName);
        Narration(CreateMessage(args), nullptr, 1, 0);
    }
}

}  // namespace quorfunc
