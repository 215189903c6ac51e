// Action units: field operations, the life cycle of a unit (made, returned, arrived, ended) and the
// table's search for a free slot.
#include "gamedata/action_unit.h"

#include <cstddef>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "rules/actionunit_util.h"
#include "rules/quorfunc.h"
#include "strategy/ai/strategy_algo_manager.h"

namespace {

constexpr int32_t kHouseNum = 480;
constexpr int32_t kCityNum = 40;
// The secret plan that brings every returning unit home in a month.
constexpr int32_t kHisakuYusou = 4;
// The most soldiers a city holds after a unit arrives; see pExecuteEnterProcess.
constexpr int32_t kSoldierCityMax = 999'999;

// The officer's building, -1 or clamped to 0..479.
void SetPersonHouse(CPerson& person, int32_t house) {
    person.pGetRecord()->SetMinMaxKeepNone<SPersonSaveData::kHouse, 0, kHouseNum - 1>(house);
}

}  // namespace

// The slot number is not stored but worked out from the unit's address in the table, so it has a
// meaning only for units that live there; for other positions the result is kNoIndex.
int32_t CActionUnit::nGetSlot() const {
    const CActionUnit* first = cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(0));
    const ptrdiff_t slot = this - first;
    return slot >= 0 && slot < static_cast<ptrdiff_t>(CActionUnitElement::kCapacity) ? static_cast<int32_t>(slot)
                                                                                       : kNoIndex;
}

void CActionUnit::ClearPerson() {
    for (uint32_t slot = 0; slot < kPersonSlots; ++slot) {
        SetPerson(slot, static_cast<EPerson>(kNoIndex));
    }
}

// A null result is how the loops in this code recognise an empty slot, so they skip it and go on:
// filled slots need not be next to each other.
CPerson* CActionUnit::pGetPerson(uint32_t slot) const {
    if (slot >= kPersonSlots) {
        return nullptr;
    }
    return cGetPersonElement()->pcGetPerson(eGetPerson(slot));
}

// The officer in the lowest filled slot, which is not necessarily slot 0.
CPerson* CActionUnit::pGetTopPerson() const {
    for (uint32_t slot = 0; slot < kPersonSlots; ++slot) {
        if (CPerson* person = pGetPerson(slot); person != nullptr) {
            return person;
        }
    }
    return nullptr;
}

bool CActionUnit::IsSovereign() const {
    for (uint32_t slot = 0; slot < kPersonSlots; ++slot) {
        const CPerson* person = pGetPerson(slot);
        if (person == nullptr) {
            continue;
        }
        if (person->IsSovereign()) {
            return true;
        }
    }
    return false;
}

// The force is looked up through the district each time, so a unit follows its district when that
// passes to another force.
EForce CActionUnit::eGetForce() const {
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(eGetDistrict());
    return district != nullptr ? district->eGetForce() : static_cast<EForce>(kNoIndex);
}

CForce* CActionUnit::pGetForce() const { return cGetForceElement()->pcGetForce(eGetForce()); }

// Narrower than IsUserForce: the district must also be ruled by the force's sovereign. A unit of a
// player's district under another ruler gives true there and false here.
bool CActionUnit::IsUserDistrict() const {
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(eGetDistrict());
    if (district == nullptr) {
        return false;
    }
    const CForce* force = cGetForceElement()->pcGetForce(district->eGetForce());
    return force != nullptr && force->IsPlayers() && district->eGetRuler() == force->eGetSovereign();
}

bool CActionUnit::IsUserForce() const {
    const CForce* force = pGetForce();
    return force != nullptr && force->IsPlayers();
}

// Each arm has its own setter, so the number is mapped by hand; a number outside 0..6 changes
// nothing.
void CActionUnit::SetHeisouNum(EHeisou arm, int32_t n) {
    switch (static_cast<int32_t>(arm)) {
        case 0: SetShousha(n); break;
        case 1: SetTouseki(n); break;
        case 2: SetJuusou(n); break;
        case 3: SetOotate(n); break;
        case 4: SetKogai(n); break;
        case 5: SetSensha(n); break;
        case 6: SetRendo(n); break;
        default: break;
    }
}

// The caller's array needs room for kHeisouNum entries.
void CActionUnit::GetHeisouNumArray(int32_t* out) const {
    if (out == nullptr) {
        return;
    }
    for (int32_t arm = 0; arm < kHeisouNum; ++arm) {
        out[arm] = nGetHeisouNum(static_cast<EHeisou>(arm));
    }
}

void CActionUnit::AddHeisouNum(EHeisou arm, int32_t n) {
    // The unsigned comparison turns away negative arm numbers along with those that are too large.
    if (static_cast<uint32_t>(arm) < static_cast<uint32_t>(kHeisouNum)) {
        SetHeisouNum(arm, FuncMin(kMaxEquipment, nGetHeisouNum(arm) + n));
    }
}

void CActionUnit::SubHeisouNum(EHeisou arm, int32_t n) {
    if (static_cast<uint32_t>(arm) < static_cast<uint32_t>(kHeisouNum)) {
        SetHeisouNum(arm, FuncMax(-1, nGetHeisouNum(arm) - n));
    }
}

// Cities and foreigner forces share the one target field: city numbers lie below 40 and foreigner
// forces start at kForeignerTargetBase. An invalid force gives kNoIndex.
int32_t CActionUnit::nCalcTargetForForeignerForce(EForeignerForce f) {
    return static_cast<uint32_t>(f) < static_cast<uint32_t>(kForeignerForceNum) ? kForeignerTargetBase + f : kNoIndex;
}

// Only targets below 40, kNoIndex among them, are mapped to none. From 40 up the base is simply
// subtracted, so the caller must pass a foreigner target there.
EForeignerForce CActionUnit::eCalcTargetForeignerForce(int32_t target) {
    return static_cast<EForeignerForce>(target < kCityNum ? kNoIndex : target - kForeignerTargetBase);
}

// An invalid force leaves the present target in place rather than clearing it.
void CActionUnit::SetTargetForeignerForce(EForeignerForce f) {
    if (static_cast<uint32_t>(f) < static_cast<uint32_t>(kForeignerForceNum)) {
        m_pRecord->Set<S::kTarget>(kForeignerTargetBase + f);
    }
}

EForeignerForce CActionUnit::eGetTargetForeignerForce() const {
    const int32_t target = nGetTarget();
    const bool foreign = target >= kForeignerTargetBase && target < kForeignerTargetBase + kForeignerForceNum;
    return static_cast<EForeignerForce>(foreign ? target - kForeignerTargetBase : kNoIndex);
}

// The caller's array needs three entries; all are set to none first, so those past the returned
// count are defined. The count is of officers found, and an entry may still be none when its
// officer has no building.
int32_t CActionUnit::GetHouse(EHouse* out) const {
    constexpr int32_t kEntries = 3;
    if (out == nullptr) {
        return 0;
    }
    for (int32_t i = 0; i < kEntries; ++i) {
        out[i] = static_cast<EHouse>(kNoIndex);
    }
    const int32_t command = eGetCommand();
    if ((command >= 0 && command <= 4) || (command >= 7 && command <= 10)) {
        const CPerson* person = pGetPerson(0);
        if (person == nullptr) {
            return 0;
        }
        out[0] = person->eGetHouse();
        return 1;
    }
    // Up to three officers work on this command, and their buildings are packed to the front: with
    // officers in slots 0 and 2 only, out[0] and out[1] are filled and the count is 2.
    if (command == kQuorCmdKenkyuu) {
        int32_t count = 0;
        for (uint32_t slot = 0; slot < 3; ++slot) {
            if (const CPerson* person = pGetPerson(slot); person != nullptr) {
                out[count++] = person->eGetHouse();
            }
        }
        return count;
    }
    return 0;
}

// Seats the officer in the first empty slot and takes over the officer's district and city for the
// whole unit, so the last officer added decides both. They are written before a slot is looked
// for, even when none is empty. The officer's own location is not changed here, unlike in
// MakeUnit.
void CActionUnit::SetPerson(CPerson* person) {
    if (person == nullptr) {
        return;
    }
    m_pRecord->SetMinMaxKeepNone<S::kDistrict, 0, kCityNum - 1>(person->eGetDistrict());
    const CCity* city = person->pGetLocationCity();
    m_pRecord->SetMinMaxKeepNone<S::kCity, 0, kCityNum - 1>(city != nullptr ? city->eGetNumber() : kNoIndex);
    for (uint32_t slot = 0; slot < kPersonSlots; ++slot) {
        if (eGetPerson(slot) == kNoIndex) {
            SetPerson(slot, person->eGetNumber());
            return;
        }
    }
}

// The slot becomes a gap; officers behind it are not moved up.
void CActionUnit::DeletePerson(CPerson* person) {
    if (person == nullptr) {
        return;
    }
    for (uint32_t slot = 0; slot < kPersonSlots; ++slot) {
        if (eGetPerson(slot) == person->eGetNumber()) {
            SetPerson(slot, static_cast<EPerson>(kNoIndex));
        }
    }
}

// Command 2 gives 5, command 11 gives 13 and command 13 gives 12; 1, 14 and kNoIndex fall outside
// the table and give kExecuteIndexOther.
int32_t CActionUnit::nCalcExecuteIndex(EQuorCmd command) {
    // Buckets of commands 2..13.
    static constexpr int32_t kBucket[] = {5, 6, 8, 1, 2, 3, 4, 9, 11, 13, 12, 12};
    constexpr int32_t kFirst = 2;
    const int32_t i = command - kFirst;
    return i >= 0 && i < static_cast<int32_t>(sizeof(kBucket) / sizeof(kBucket[0])) ? kBucket[i] : kExecuteIndexOther;
}

// Fills this unit's record and then ties the officers and their buildings to it. The order
// matters: old units are ended first, the slots are filled before the officers are looked up
// through them, and the AI is told last. Null persons means no officers, null houses no buildings.
void CActionUnit::MakeUnit(EQuorCmd command, const EPerson* persons, EDistrict district, ECity city, int32_t target,
                           int32_t counter, int32_t isReturn, int32_t soldier, int32_t shousha, int32_t touseki,
                           int32_t flagA, int32_t flagB, const EHouse* houses, EGaikouPurpose purpose,
                           ECity secondCity, ESupplyKind supply) {
    const auto person = [persons](uint32_t slot) {
        return persons != nullptr ? persons[slot] : static_cast<EPerson>(kNoIndex);
    };
    // Officers who are still in another unit leave it first: that unit ends.
    for (uint32_t slot = 0; slot < kPersonSlots; ++slot) {
        const CPerson* p = cGetPersonElement()->pcGetPerson(person(slot));
        if (p == nullptr) {
            continue;
        }
        CActionUnit* other = p->pGetLocationActionUnit();
        // A unit that has already ended has no command and is passed over, and this unit is spared
        // so that its own record is not wiped while it is being made. Ending the other unit may
        // clear an officer's building, so it has to come before the new buildings are given out
        // below.
        if (other != nullptr && other != this && other->eGetCommand() != kNoIndex) {
            other->DisappearUnit();
        }
    }

    m_pRecord->SetMinMaxKeepNone<S::kCommand, 0, 19>(command);
    for (uint32_t slot = 0; slot < kPersonSlots; ++slot) {
        SetPerson(slot, person(slot));
    }
    m_pRecord->SetMinMax<S::kDistrict, 0, kCityNum - 1>(district);
    m_pRecord->SetMinMax<S::kCity, 0, kCityNum - 1>(city);
    // The range starts at -1, so a unit without a target keeps none.
    m_pRecord->SetMinMax<S::kTarget, -1, 1299>(target);
    // Both counters start from the same value. Later the start less the current counter tells
    // pExecuteReturnProcess how long the unit has been under way.
    SetCounter(counter);
    m_pRecord->SetMinMax<S::kCounterStart, 0, 31>(counter);
    m_pRecord->Set<S::kReturn>(isReturn != 0 ? 1 : 0);
    SetSoldier(soldier);
    SetShousha(shousha);
    SetTouseki(touseki);
    m_pRecord->Set<S::kFlagA>(flagA != 0 ? 1 : 0);
    m_pRecord->Set<S::kFlagB>(flagB != 0 ? 1 : 0);
    m_pRecord->SetMinMaxKeepNone<S::kPurpose, 0, 11>(purpose);
    m_pRecord->SetMinMaxKeepNone<S::kSupplyKind, 0, 5>(supply);
    m_pRecord->SetMinMaxKeepNone<S::kSecondCity, 0, kCityNum - 1>(secondCity);

    for (uint32_t slot = 0; slot < kPersonSlots; ++slot) {
        CPerson* p = pGetPerson(slot);
        if (p == nullptr) {
            continue;
        }
        p->SetLocationActionUnit(static_cast<EActionUnit>(nGetSlot()));
        // Written for every officer, so one without a building in this unit loses the former one.
        // The number is read back from the officer below because the setter clamps it, and the
        // building then gets the officer as its worker.
        SetPersonHouse(*p, houses != nullptr ? houses[slot] : kNoIndex);
        if (CHouse* house = cGetHouseElement()->pcGetHouse(p->eGetHouse()); house != nullptr) {
            house->SetWorker(p->eGetNumber());
        }
    }
    // Told with 1 once the record is complete; DisappearUnit tells the same manager with 0 before
    // it takes the record apart.
    if (g_pStrategyAlgoManager != nullptr) {
        g_pStrategyAlgoManager->UpdateJissitsuHeisou(this, 1);
    }
}

void CActionUnit::MakeUnit(EQuorCmd command, const EPerson* persons, EDistrict district, ECity city, int32_t target,
                           int32_t counter, int32_t isReturn, int32_t soldier, int32_t shousha, int32_t touseki,
                           int32_t flagA, int32_t flagB, EHouse house, EGaikouPurpose purpose, ECity secondCity,
                           ESupplyKind supply) {
    const EHouse none = static_cast<EHouse>(kNoIndex);
    // The one building goes to the officer in slot 0, and the other officers get none.
    const EHouse houses[kPersonSlots] = {house, none, none, none, none};
    MakeUnit(command, persons, district, city, target, counter, isReturn, soldier, shousha, touseki, flagA, flagB,
             houses, purpose, secondCity, supply);
}

void CActionUnit::MakeUnit(EQuorCmd command, const EPerson* persons, EDistrict district, ECity city, int32_t target,
                           const int32_t* counts, int32_t counter, int32_t isReturn, int32_t soldier, int32_t flagA,
                           int32_t flagB, EHouse house, EGaikouPurpose purpose, ECity secondCity, ESupplyKind supply) {
    // The arms are in place before the unit is made, so that the AI's tally counts them when it is
    // told of the new unit: arms 2..6 here, rams and catapults through the made unit's two amounts.
    for (int32_t arm = 2; counts != nullptr && arm < kHeisouNum; ++arm) {
        SetHeisouNum(static_cast<EHeisou>(arm), counts[arm]);
    }
    MakeUnit(command, persons, district, city, target, counter, isReturn, soldier, counts != nullptr ? counts[0] : 0,
             counts != nullptr ? counts[1] : 0, flagA, flagB, house, purpose, secondCity, supply);
}

void CActionUnit::Clear() {
    // The missing command is what marks the slot as free for pcGetEmptyActionUnit.
    m_pRecord->Set<S::kCommand>(kNoIndex);
    // Only the unit's own record is emptied here. Ties held by buildings, cities and the force
    // have to be undone first, which is the work of DisappearUnit.
    ClearPerson();
    m_pRecord->Set<S::kDistrict>(kNoIndex);
    m_pRecord->Set<S::kCity>(kNoIndex);
    m_pRecord->Set<S::kTarget>(kNoIndex);
    m_pRecord->Set<S::kCounter>(0);
    m_pRecord->Set<S::kCounterStart>(0);
    m_pRecord->Set<S::kReturn>(0);
    m_pRecord->Set<S::kSoldier>(0);
    m_pRecord->Set<S::kFlagA>(0);
    m_pRecord->Set<S::kFlagB>(0);
    m_pRecord->Set<S::kPurpose>(kNoIndex);
    m_pRecord->Set<S::kSecondCity>(kNoIndex);
    m_pRecord->Set<S::kSupplyKind>(kNoIndex);
    for (int32_t arm = 0; arm < kHeisouNum; ++arm) {
        SetHeisouNum(static_cast<EHeisou>(arm), 0);
    }
}

// Ends the unit by undoing what others hold about it and then clearing its record. Clear must come
// last, since each step before it reads the command, officers, city or amounts from that record.
void CActionUnit::DisappearUnit() {
    if (g_pStrategyAlgoManager != nullptr) {
        g_pStrategyAlgoManager->UpdateJissitsuHeisou(this, 0);
    }
    const int32_t command = eGetCommand();
    if (actionunit_util::IsHaizokuType(command)) {
        for (uint32_t slot = 0; slot < kPersonSlots; ++slot) {
            CPerson* person = pGetPerson(slot);
            if (person == nullptr || person->eGetHouse() == kNoIndex) {
                continue;
            }
            // The building is released first, because its number is known only through the
            // officer, whose entry the next line wipes.
            actionunit_util::ClearHouse(person->eGetHouse());
            SetPersonHouse(*person, kNoIndex);
        }
    }
    CCity* city = cGetCityElement()->pcGetCity(eGetCity());
    // The city keeps a tally of soldiers and arms on the road for these two commands, and what the
    // unit still carries is taken off it. A caller that has set the amounts to 0 beforehand
    // therefore leaves the tally unchanged.
    if (city != nullptr && (command == kQuorCmdYusou || command == kQuorCmdKikan)) {
        city->AddYusouSoldier(-nGetSoldier());
        for (int32_t arm = 0; arm < kHeisouNum; ++arm) {
            city->DecYusouHeisouNum(static_cast<EHeisou>(arm), nGetHeisouNum(static_cast<EHeisou>(arm)));
        }
    }
    // The force remembers which unit carries out each of these two commands. Without this reset it
    // would go on pointing at a slot that another unit may take.
    if (command == kQuorCmdHisakuKaihatsu || command == kQuorCmdKenkyuu) {
        if (CForce* force = pGetForce(); force != nullptr) {
            if (command == kQuorCmdHisakuKaihatsu) {
                force->SetHisakuUnit(static_cast<EActionUnit>(kNoIndex));
            } else {
                force->SetTechnologyUnit(static_cast<EActionUnit>(kNoIndex));
            }
        }
    }
    Clear();
}

// Turns the unit, in its own slot, into one that travels back to its own city with its officers
// and whatever load it still has. The way home takes as long as the way out, at least one month,
// unless one of the two rules below changes that.
CActionUnit* CActionUnit::pExecuteReturnProcess() {
    const int32_t elapsed = nGetCounterStart() - nGetCounter();
    int32_t months = FuncMax(1, elapsed);
    bool empty = nGetSoldier() <= 0;
    for (int32_t arm = 0; arm < kHeisouNum; ++arm) {
        empty = empty && nGetHeisouNum(static_cast<EHeisou>(arm)) == 0;
    }
    // A transport going home empty has its time scaled by the ratio of two parameters, rounded up.
    // If the first were 1 and the second 2, 3 elapsed months would give (3 * 1 + 2 - 1) / 2 = 2.
    // Holding both at 1 or more keeps the divisor from being 0.
    if (eGetCommand() == kQuorCmdYusou && empty) {
        const int32_t a = FuncMax(1, nGetAdjustParam(static_cast<EAdjustParam>(49)));
        const int32_t b = FuncMax(1, nGetAdjustParam(static_cast<EAdjustParam>(48)));
        months = FuncMax(1, (elapsed * a + b - 1) / b);
    }
    // Checked after the scaling, so this plan overrides it.
    if (const CForce* force = pGetForce(); force != nullptr && force->eGetHisakuActive() == kHisakuYusou) {
        months = 1;
    }

    // Everything the new unit needs is copied out, because DisappearUnit clears the record it
    // would be read from.
    EPerson persons[kPersonSlots];
    for (uint32_t slot = 0; slot < kPersonSlots; ++slot) {
        persons[slot] = eGetPerson(slot);
    }
    const EDistrict district = eGetDistrict();
    const ECity city = eGetCity();
    const int32_t soldier = nGetSoldier();
    int32_t counts[kHeisouNum];
    GetHeisouNumArray(counts);
    // Emptied before DisappearUnit so that the city's tally of loads on the road is not reduced:
    // the load is still travelling and comes off when the unit gets home.
    SetSoldier(0);
    for (int32_t arm = 0; arm < kHeisouNum; ++arm) {
        SetHeisouNum(static_cast<EHeisou>(arm), 0);
    }
    DisappearUnit();

    // The target is the unit's own city and the return flag is 0, so on arrival
    // pExecuteEnterProcess settles the officers there and ends the unit instead of sending it back
    // again.
    MakeUnit(static_cast<EQuorCmd>(kQuorCmdKikan), persons, district, city, city, counts, months, 0, soldier, 0, 0,
             static_cast<EHouse>(kNoIndex), kNoIndex, static_cast<ECity>(kNoIndex), kNoIndex);
    return this;
}

// Hands the load to the target city, then either sends the unit home or moves its officers into
// the city and ends it. The returned pointer is this same slot in every case, even when the unit
// in it has ended. Without a target city nothing changes.
CActionUnit* CActionUnit::pExecuteEnterProcess() {
    CCity* target = cGetCityElement()->pcGetCity(static_cast<ECity>(nGetTarget()));
    if (target == nullptr) {
        return this;
    }
    if (nGetSoldier() >= 0) {
        // Soldiers above the limit are lost: 999,990 in the city and 20 arriving make 999,999.
        target->SetSoldier(FuncMin(kSoldierCityMax, target->nGetSoldier() + nGetSoldier()));
        for (int32_t arm = 0; arm < kHeisouNum; ++arm) {
            const int32_t n = nGetHeisouNum(static_cast<EHeisou>(arm));
            if (n >= 0) {
                target->AddHeisouNum(static_cast<EHeisou>(arm), n);
            }
        }
    }
    if (IsReturn()) {
        CCity* own = cGetCityElement()->pcGetCity(eGetCity());
        const int32_t command = eGetCommand();
        // The load has been delivered, so it comes off the home city's tally now, while the
        // amounts are still known. They are set to 0 next, and DisappearUnit could no longer do
        // it.
        if (own != nullptr && (command == kQuorCmdYusou || command == kQuorCmdKikan)) {
            own->AddYusouSoldier(-nGetSoldier());
            for (int32_t arm = 0; arm < kHeisouNum; ++arm) {
                const int32_t n = nGetHeisouNum(static_cast<EHeisou>(arm));
                if (n > 0) {
                    own->DecYusouHeisouNum(static_cast<EHeisou>(arm), n);
                }
            }
        }
        // Without this the delivered load would also travel home and be added to a city a second
        // time. It also lets a transport count as empty in pExecuteReturnProcess.
        SetSoldier(0);
        for (int32_t arm = 0; arm < kHeisouNum; ++arm) {
            SetHeisouNum(static_cast<EHeisou>(arm), 0);
        }
        return pExecuteReturnProcess();
    }
    // Compares the unit's district with the target city's: within one district the officers only
    // change place, otherwise they change district as well. Both calls pass on the rank the
    // officer already has.
    const bool sameDistrict = eGetDistrict() == target->eGetDistrict();
    for (uint32_t slot = 0; slot < kPersonSlots; ++slot) {
        const CPerson* person = pGetPerson(slot);
        if (person == nullptr) {
            continue;
        }
        const ELocation where = static_cast<ELocation>(target->eGetNumber());
        if (sameDistrict) {
            quorfunc::ChangeMibun(person->eGetNumber(), person->eGetMibun(), where, 1);
        } else {
            quorfunc::ChangeBushouDistrict(person->eGetNumber(), target->eGetDistrict(), where, person->eGetMibun(), 1,
                                           0, 0, static_cast<EForeignerDistrict>(kNoIndex));
        }
    }
    // Comes after the officers have been moved, since it empties their slots. For a transport or a
    // unit coming home, the amounts are still in the record here, so this call takes the delivered
    // load off the tally.
    DisappearUnit();
    return this;
}

// The free slot with the lowest number, or null when the table is full. Nothing is reserved: until
// MakeUnit gives the unit a command, a second call returns the same one.
CActionUnit* CActionUnitElement::pcGetEmptyActionUnit() {
    for (uint32_t n = 0; n < kCapacity; ++n) {
        CActionUnit* unit = pcGet(n);
        if (unit->eGetCommand() == -1) {
            return unit;
        }
    }
    return nullptr;
}
