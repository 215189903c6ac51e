// Armies: troop-unit slots, the whole-army operations, the search for a free army and the desertion
// of wounded soldiers after a battle.
#include "gamedata/realm/gunzei.h"

#include "gamedata/adjust_param.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/butai_slots.h"
#include "rules/quorfunc.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

// Manages armies as records whose slots hold troop-unit numbers, with kNoIndex marking an empty
// slot. Adding a unit ties its commander's location to the army; removing units or the strategist
// can set the officer's status again before the reference is dropped. Dissolving goes through
// those removals, while clearing wipes the fields directly. After a battle, part of the wounded
// may desert when a plan is aimed at the army's force. Free functions find unused armies and
// convert between soldiers and monthly food.
constexpr int32_t kMessageToubou = 5193;

// The number of decimal digits of a positive value, minus one; 0 for 0 and below.
int32_t nLog10Floor(int32_t value) {
    int32_t digits = 0;
    // 4370 becomes 437, 43 and 4 in three steps, giving 3. Values below 10, negative ones
    // included, never enter the loop and give 0.
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

}  // namespace

EGunzei CGunzei::eGetNumber() const {
    const CGunzeiElement* table = cGetGunzeiElement();
    for (uint32_t n = 0; n < CGunzeiElement::kCapacity; ++n) {
        // An army does not store its own number; it is found by address. A CGunzei object outside
        // the table therefore gets kNoIndex.
        if (table->pcGetGunzei(static_cast<EGunzei>(n)) == this) {
            return static_cast<EGunzei>(n);
        }
    }
    return static_cast<EGunzei>(kNoIndex);
}

int32_t CGunzei::CalcButaiNum() const { return butai_slots::nCountUsedSlots(*this); }
int32_t CGunzei::CalcShoushaButaiNum() const { return butai_slots::nCountHeika(*this, kHeikaShousha); }
int32_t CGunzei::CalcTousekiButaiNum() const { return butai_slots::nCountHeika(*this, kHeikaTouseki); }
int32_t CGunzei::CalcTotalSoldier() const { return butai_slots::nSumSoldier(*this); }
int32_t CGunzei::CalcTotalWoundSoldier() const { return butai_slots::nSumWounded(*this); }

EForce CGunzei::eGetForce() const {
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(eGetDistrict());
    // The district's validity is not tested here, while pGetForce below does test it. With an
    // invalid district this can still name a force although pGetForce returns null.
    return district != nullptr ? district->eGetForce() : static_cast<EForce>(kNoIndex);
}

CForce* CGunzei::pGetForce() const {
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(eGetDistrict());
    if (district == nullptr || !district->IsDataValid()) {
        return nullptr;
    }
    return cGetForceElement()->pcGetForce(district->eGetForce());
}

const CForeignerDistrict* CGunzei::pcGetValidForeignerDistrict() const {
    // Null is the one sign of a missing foreigner district that the two methods below look for.
    return pcValid(cGetForeignerDistrictElement()->pcGetForeignerDistrict(eGetForeignerDistrict()));
}

EForeignerForce CGunzei::eGetForeignerForce() const {
    const CForeignerDistrict* district = pcGetValidForeignerDistrict();
    return district != nullptr ? district->eGetForeignerForce() : static_cast<EForeignerForce>(kNoIndex);
}

CForeignerForce* CGunzei::pGetForeignerForce() const {
    const CForeignerDistrict* district = pcGetValidForeignerDistrict();
    return district != nullptr ? cGetForeignerForceElement()->pcGetForeignerForce(district->eGetForeignerForce())
                               : nullptr;
}

bool CGunzei::IsForeigner() const {
    const CForce* force = pGetForce();
    return force != nullptr && force->IsDataValid() && force->IsForeigner();
}

const char* CGunzei::strGetName() const {
    const CPerson* leader = cGetPersonElement()->pcGetPerson(eGetLeader());
    return leader != nullptr ? leader->strGetFullName() : "";
}

int32_t CGunzei::AddButai(EButai b) {
    for (uint32_t i = 0; i < kButaiSlots; ++i) {
        // The first empty slot is taken, so gaps left by RemoveButai are filled again. The same
        // unit is not searched for in other slots, and a full army returns kNoIndex with nothing
        // changed.
        if (eGetButai(i) != kNoIndex) {
            continue;
        }
        SetButai(i, b);
        const CButai* butai = cGetButaiElement()->pcGetButai(eGetButai(i));
        if (butai != nullptr) {
            if (CPerson* commander = cGetPersonElement()->pcGetPerson(butai->eGetCommander()); commander != nullptr) {
                // Keeps the officer's location in step with the slot.
                commander->SetLocationGunzei(eGetNumber());
            }
        }
        return static_cast<int32_t>(i);
    }
    return kNoIndex;
}

namespace {
// An officer leaves the army: with changeStatus his status is set again in the army's city.
void LeaveGunzei(const CGunzei& army, EPerson officer, int32_t x, int32_t changeStatus) {
    const CPerson* person = cGetPersonElement()->pcGetPerson(officer);
    if (person == nullptr || !person->IsDataValid()) {
        return;
    }
    if (changeStatus != 0) {
        // His present status is passed back in, together with the army's city as the place. The
        // army's city must therefore still be set when an officer leaves.
        quorfunc::ChangeMibun(officer, person->eGetMibun(), static_cast<ELocation>(army.eGetCity()), x);
    }
    // Dissolving the officer's troop unit changes nothing in the records.
}
}  // namespace

int32_t CGunzei::RemoveButai(int32_t slot, int32_t x, int32_t changeStatus) {
    const CButai* butai = cGetButaiElement()->pcGetButai(eGetButai(static_cast<uint32_t>(slot)));
    if (butai != nullptr) {
        // Has to happen before the slot is emptied, because the slot is the way to the unit and
        // its commander. The unit's own record is not reset here, unlike in ClearGunzei.
        LeaveGunzei(*this, butai->eGetCommander(), x, changeStatus);
    }
    SetButai(static_cast<uint32_t>(slot), static_cast<EButai>(kNoIndex));
    return slot;
}

int32_t CGunzei::RemoveButai(EButai b, int32_t x, int32_t changeStatus) {
    for (uint32_t i = 0; i < kButaiSlots; ++i) {
        // Without the second test, asking to remove kNoIndex would match the first empty slot and
        // report its index as a successful removal.
        if (eGetButai(i) == b && b != kNoIndex) {
            return RemoveButai(static_cast<int32_t>(i), x, changeStatus);
        }
    }
    return kNoIndex;
}

void CGunzei::RemoveStrategist(int32_t x, int32_t changeStatus) {
    // The strategist is held apart from the troop-unit slots, so removing units never touches him;
    // DissolveGunzei calls this separately.
    if (eGetStrategist() == kNoIndex) {
        return;
    }
    LeaveGunzei(*this, eGetStrategist(), x, changeStatus);
    SetStrategist(static_cast<EPerson>(kNoIndex));
}

void CGunzei::DissolveGunzei() {
    for (uint32_t i = 0; i < kButaiSlots; ++i) {
        // A changeStatus of 1 sends each commander through the status change. Empty slots are
        // harmless: no unit is found and the slot is set to kNoIndex again.
        RemoveButai(static_cast<int32_t>(i), 0, 1);
    }
    RemoveStrategist(0, 1);
    SetLeader(static_cast<EPerson>(kNoIndex));
    SetKakutokuJuusou(0);
    SetKakutokuOotate(0);
    SetKakutokuKogai(0);
    SetKakutokuSensha(0);
    SetKakutokuRendo(0);
}

void CGunzei::ClearGunzei() {
    for (uint32_t i = 0; i < kButaiSlots; ++i) {
        if (CButai* butai = cGetButaiElement()->pcGetButai(eGetButai(i)); butai != nullptr) {
            // The units are reset while the slots still name them. ClearGunzeiForForeigner empties
            // all slots as well, so calling it before this loop would leave the units' records
            // untouched. No officer's status is changed on this path.
            butai->Reset();
        }
        SetButai(i, static_cast<EButai>(kNoIndex));
    }
    ClearGunzeiForForeigner();
    SetStrategist(static_cast<EPerson>(kNoIndex));
    m_nBattleEnd = 0;
    m_bStrategistCaptured = false;
    m_pRecord->Set<S::kForeignerDistrict>(kNoIndex);
    SetKakutokuJuusou(0);
    SetKakutokuOotate(0);
    SetKakutokuKogai(0);
    SetKakutokuSensha(0);
    SetKakutokuRendo(0);
}

// Leaves the troop units' records, the strategist, the foreigner district and the SetKakutoku
// values alone; ClearGunzei handles those itself.
void CGunzei::ClearGunzeiForForeigner() {
    for (uint32_t i = 0; i < kButaiSlots; ++i) {
        SetButai(i, static_cast<EButai>(kNoIndex));
    }
    m_pRecord->Set<S::kLeader>(kNoIndex);
    m_pRecord->Set<S::kDistrict>(kNoIndex);
    m_pRecord->Set<S::kCity>(kNoIndex);
    m_pRecord->Set<S::kTargetCity>(kNoIndex);
    m_pRecord->Set<S::kYobihei>(0);
    m_pRecord->Set<S::kWounded>(0);
    m_pRecord->Set<S::kDepartureSoldier>(0);
    m_pRecord->Set<S::kSecondCity>(kNoIndex);
    m_pRecord->Set<S::kState>(kNoIndex);
    m_pRecord->Set<S::kBattleResult>(kNoIndex);
}

void CGunzei::AfterBattle_ShouheiToubou(EForce f1, EForce f2, EForce f3, EForce f4, ECity city, int32_t notify) {
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(eGetDistrict());
    CForceElement* forces = cGetForceElement();
    const CForce* force = district != nullptr ? forces->pcGetForce(district->eGetForce()) : nullptr;
    const int32_t wounded = nGetWounded();
    // From here on wounded is at least 1, which the lower bound of 1 on deserters relies on.
    if (force == nullptr || !force->IsDataValid() || cGetCityElement()->pcGetCity(city) == nullptr || wounded <= 0) {
        return;
    }
    int32_t count = 0;
    int32_t boost = 0;
    EForce runners[CForce::kForceNum];
    if (!force->bHisakuTarget(static_cast<EHisaku>(CHisaku::kHisakuToubou), nullptr, &count, runners, &boost) ||
        boost == 0) {
        return;
    }
    // The receiver among the boosted runners: a player's force first, else the one with most cities.
    const CForce* receiver = nullptr;
    int32_t boosted = 0;
    // The second bound keeps the index inside runners, whatever count was reported.
    for (int32_t i = 0; i < count && i < CForce::kForceNum; ++i) {
        const CForce* runner = forces->pcGetForce(runners[i]);
        if (runner == nullptr || !runner->IsDataValid() || !runner->IsHisakuBoost()) {
            continue;
        }
        ++boosted;
        // A player's force replaces any earlier choice, so the last player in the list wins. Among
        // the others a strictly larger city count is needed, so a tie keeps the earlier one. The
        // choice affects only the message; no soldiers are handed over here.
        if (receiver == nullptr || runner->IsPlayers() ||
            (!receiver->IsPlayers() && runner->CalcTotalCityNum() > receiver->CalcTotalCityNum())) {
            receiver = runner;
        }
    }
    if (receiver == nullptr) {
        return;
    }
    const auto param = [](int32_t n) { return nGetAdjustParam(static_cast<EAdjustParam>(n)); };
    const int32_t base = wounded * param(844) / 100;
    const int32_t digits = nLog10Floor(base);
    const int32_t r1 = quorfunc::RandI(digits + 1, wounded, 0, 0, 0);
    const int32_t r2 = quorfunc::RandI(10, wounded, 0, 0, 0);
    const int32_t cap = wounded * param(848) / 100;
    // Suppose wounded is 1500 and parameters 844 and 848 are 20 and 10: base is 300 and cap 150.
    // With r1 = 1 and r2 = 4 the smaller of 301 and 154 is taken, so 154 desert. The outer limits
    // keep the result between 1 and wounded.
    const int32_t deserters = FuncMax(FuncMin(FuncMin(base + r1, cap + r2), wounded), 1);

    const EForce user = quorfunc::eGetUserForce();
    // Decides only whether the player is told. The wounded are reduced below in either case.
    if (notify != 0 && user != kNoIndex &&
        (receiver->IsPlayers() || user == f1 || user == f2 || user == f3 || user == f4)) {
        CMsgArgs args(kMessageToubou);
        args.SetSp(0, cGetPersonElement()->pcGetPerson(receiver->eGetSovereign()));
        args.SetSp(1, cGetPersonElement()->pcGetPerson(force->eGetSovereign()));
        args.SetCity(0, cGetCityElement()->pcGetCity(city));
        // This is the number of all boosted runners, not just the one shown as receiver.
        args.SetNum(0, boosted);
        args.SetNum(1, deserters);
        Narration(CreateMessage(args), nullptr, 1, 0);
    }
    SetWounded(FuncMax(wounded - deserters, 0));
}

// The numbers do not map straight across: sortie types 1 and 2 swap to states 2 and 1. An unknown
// type gets state 2, the same as type 1.
int32_t nGetGunzeiStateFromSortie(int32_t sortieType) {
    switch (sortieType) {
        case 0: return 0;
        case 1: return 2;
        case 2: return 1;
        case 3: return 3;
        default: return 2;
    }
}

EGunzei eGetEmptyGunzei() {
    for (uint32_t n = 0; n < CGunzeiElement::kCapacity; ++n) {
        // Nothing is reserved by the search. Until IsUsed turns true for the army found, another
        // call returns the same one.
        if (!cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(n))->IsUsed()) {
            return static_cast<EGunzei>(n);
        }
    }
    return static_cast<EGunzei>(kNoIndex);
}

CGunzei* pcGetEmptyGunzei() { return cGetGunzeiElement()->pcGetGunzei(eGetEmptyGunzei()); }

int32_t nGetTotalGunzeiNum() {
    int32_t n = 0;
    for (uint32_t g = 0; g < CGunzeiElement::kCapacity; ++g) {
        n += cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g))->IsUsed() ? 1 : 0;
    }
    return n;
}

int32_t nGetEatFoodOneMonthPerHundred(EForce f, int32_t a, int32_t b) {
    const CForce* force = cGetForceElement()->pcGetForce(f);
    if (force == nullptr || !force->IsDataValid()) {
        return 0;
    }
    const auto param = [](int32_t n) { return nGetAdjustParam(static_cast<EAdjustParam>(n)); };
    const int32_t level = force->nGetTechnologyLevel(10);
    const int32_t k = b != 0 ? param(633) : param(314);
    // The percentage factor is not divided out, which makes the result a figure per hundred. With
    // parameter 290 at 5, level 2, k at 10 and both a and b 0, this is 5 * 80 * 100 / 100 = 400.
    const int32_t r = param(290) * (100 - level * k) * (a != 0 ? param(431) : 100) / 100;
    return r * (b != 0 ? param(441) : 100) / 100;
}

int32_t nGetEatFoodOneMonth(int32_t n, EForce f, int32_t b, int32_t a) {
    if (n == 0) {
        return 0;
    }
    int32_t m = 1;
    const CForce* force = cGetForceElement()->pcGetForce(f);
    if (b != 0 && force != nullptr && force->IsDataValid() && force->eGetHisakuActive() == 4 && force->IsHisakuBoost()) {
        // m is both multiplier and lower bound, so 0 makes the food free. With m = 1 the result is
        // at least 1, which is why n = 0 returns early. Note that b and a come in the opposite
        // order in the function above.
        m = 0;
    }
    return FuncMax(n * nGetEatFoodOneMonthPerHundred(f, a, b) / 100 * m, m);
}

int32_t nGetHeiryokuOneMonth(int32_t food) {
    // The inner FuncMax prevents a division by zero, and the outer one turns negative food into 0.
    // Technology and the other modifiers play no part: with parameter 290 at 5, 4000 food gives
    // 800.
    return FuncMax(food / FuncMax(nGetAdjustParam(static_cast<EAdjustParam>(290)), 1), 0);
}
