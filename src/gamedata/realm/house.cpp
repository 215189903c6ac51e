// Houses: identity, design questions, level changes and the count of houses by city and status.
#include "gamedata/realm/house.h"

#include "gamedata/game_data.h"
#include "rules/quorfunc.h"

// Answers questions about a house by following links from its record: the house number leads to
// the city, then the district, then the force, while the stored design number leads to the design
// handle. A missing link travels down the chain as null or -1, so callers can ask about an empty
// plot without testing it first. Work status comes from the worker's action unit, not from the
// record. Level changes and removal write the record back through the clamping setters.
CCity* CHouse::pGetCity() const { return cGetCityElement()->pcGetCity(eGetCity()); }

EDistrict CHouse::eGetDistrict() const {
    const CCity* city = pGetCity();
    return city != nullptr ? city->eGetDistrict() : static_cast<EDistrict>(-1);
}

EForce CHouse::eGetForce() const {
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(eGetDistrict());
    return district != nullptr ? district->eGetForce() : static_cast<EForce>(-1);
}

CForce* CHouse::pGetForce() const { return cGetForceElement()->pcGetForce(eGetForce()); }

// An unbound design table (a game-data object other than the global one) has no designs.
CHouseDesign* CHouse::pGetDesign() const { return pcBound(cGetHouseDesignElement()->pcGetHouseDesign(eGetDesign())); }

EHouseDesignKind CHouse::eGetKind() const {
    const CHouseDesign* design = pGetDesign();
    return design != nullptr ? design->eGetKind() : static_cast<EHouseDesignKind>(-1);
}

int32_t CHouse::nGetDesignLevel() const {
    const CHouseDesign* design = pGetDesign();
    return design != nullptr ? design->nGetLevel() : 0;
}

EProductionType CHouse::eGetProductionType() const {
    const CHouseDesign* design = pGetDesign();
    return design != nullptr ? design->eGetProductionType() : static_cast<EProductionType>(-1);
}

std::string_view CHouse::strGetDesignName() const {
    const CHouseDesign* design = pGetDesign();
    return design != nullptr ? design->strGetName() : std::string_view();
}

bool CHouse::IsMaxLevel() const {
    const CHouseDesign* design = pGetDesign();
    return design != nullptr && design->IsMaxLevel();
}

bool CHouse::IsNextMaxLevel() const {
    const CHouseDesign* design = pGetDesign();
    return design != nullptr && design->IsNextMaxLevel();
}

bool CHouse::IsBuilding() const { return pGetDesign() != nullptr && nGetStatus() == HOUSE_STATUS_BUILDING; }

bool CHouse::bIncDesignLevel() {
    const CHouseDesign* design = pGetDesign();
    if (design == nullptr || design->IsMaxLevel()) {
        return false;
    }
    // Design numbers run level by level within a kind, so adding 1 keeps the kind: design 7 (kind
    // 1, level 3) becomes 8 (level 4). The level test above stops design 9 from turning into 10,
    // the first level of the next kind.
    m_pRecord->SetMinMax<SHouseSaveData::kDesign, 0, 39>(eGetDesign() + 1);
    return true;
}

CActionUnit* CHouse::pGetWorkActionUnit() const {
    const CPerson* worker = pGetWorker();
    return worker != nullptr ? worker->pGetLocationActionUnit() : nullptr;
}

EActionUnit CHouse::eGetWorkActionUnit() const {
    const CActionUnit* unit = pGetWorkActionUnit();
    return static_cast<EActionUnit>(unit != nullptr ? unit->nGetNumber() : -1);
}

bool CHouse::IsWorking() const { return pGetDesign() != nullptr && eGetWorkActionUnit() != -1; }

int32_t CHouse::nGetResultKind() const {
    if (eGetKind() == -1 || nGetStatus() == HOUSE_STATUS_BUILDING) {
        return -1;
    }
    // With a design present, status 2 gives 1 even when nobody works here; only status 1 depends
    // on IsWorking.
    return nGetStatus() == HOUSE_STATUS_COMPLETED && !IsWorking() ? 0 : 1;
}

void CHouse::Remove(int32_t mode) {
    const CActionUnit* unit = pGetWorkActionUnit();
    // Has to run before the design is cleared, because the condition needs a design; afterwards
    // the worker's command would not be stopped.
    if (pGetDesign() != nullptr && unit != nullptr && unit->eGetCommand() != -1) {
        quorfunc::StopBushouUnit(eGetWorkActionUnit(), mode);
    }
    SetDesign(static_cast<EHouseDesign>(-1));
    // Unlike SetEmptyPlot, which stores -1, this leaves status 1, so GetNumOfHouseInCity still
    // counts the plot among houses of status 1.
    SetStatus(HOUSE_STATUS_COMPLETED);
    SetConstructCounter(0);
}

CPerson* CHouse::pGetWorker() const { return cGetPersonElement()->pcGetPerson(m_eWorker); }

int32_t GetNumOfHouseInCity(ECity city, EHouseStatus status) {
    const CHouseElement* table = cGetHouseElement();
    int32_t count = 0;
    for (uint32_t n = 0; n < CHouseElement::kCapacity; ++n) {
        const CHouse* house = table->pcGetHouse(static_cast<EHouse>(n));
        // Since -1 means any, plots stored with status -1 can't be counted on their own; passing
        // -1 twice returns the full capacity.
        if ((city == -1 || house->eGetCity() == city) && (status == -1 || house->nGetStatus() == status)) {
            ++count;
        }
    }
    return count;
}
