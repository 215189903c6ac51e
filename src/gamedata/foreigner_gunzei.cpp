// Foreign armies: their troop units, the leader's placement, break-up and clearing, the unit sums and
// the free look-ups over the table.
#include "gamedata/foreigner_gunzei.h"

#include "gamedata/foreigner_district.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/butai_slots.h"
#include "rules/quorfunc.h"

namespace {

// Keeps a foreign army's ten unit slots and the places of the officers who command those units. A
// slot holds just a unit number, so the commander is reached by way of the unit table and then the
// officer table. Adding a unit places its commander in the army, and removing one can send him to
// the city where the army stands. The leader field alone decides whether an army is in use, and
// the searches over the table go by it.
constexpr uint32_t kForeignerGunzeiNum = 6;

// The unit of slot i when that slot holds an existing unit.
const CButai* pcButaiAt(const CForeignerGunzei& army, uint32_t i) {
    // Past slot 9 eGetButai gives 0, which is a real unit number, so without this test slot 10
    // would yield unit 0.
    return i < CForeignerGunzei::kButaiSlots ? cGetButaiElement()->pcGetButai(army.eGetButai(i)) : nullptr;
}

}  // namespace

EForeignerForce CForeignerGunzei::eGetForeignerForce() const {
    // The army stores no force of its own; it follows its district, so a change of the district's
    // force shows here at once.
    const CForeignerDistrict* district = cGetForeignerDistrictElement()->pcGetForeignerDistrict(eGetForeignerDistrict());
    return district != nullptr ? district->eGetForeignerForce() : static_cast<EForeignerForce>(kNoIndex);
}

const char* CForeignerGunzei::strGetName() const {
    const CPerson* leader = cGetPersonElement()->pcGetPerson(eGetLeader());
    return leader != nullptr ? leader->strGetFullName() : "";
}

// Neither searches for u in the other slots nor sets the army's leader: an army given units but no
// leader still counts as empty.
int32_t CForeignerGunzei::AddButai(EButai u) {
    for (uint32_t i = 0; i < kButaiSlots; ++i) {
        if (eGetButai(i) != kNoIndex) {
            continue;
        }
        // Stored before the look-up, which reads the slot back: a number above 1499 is held to
        // 1499, and the commander placed is that of the unit really stored.
        SetButai(i, u);
        if (const CButai* butai = pcButaiAt(*this, i); butai != nullptr) {
            if (CPerson* leader = cGetPersonElement()->pcGetPerson(butai->eGetCommander()); leader != nullptr) {
                leader->SetLocationForeignerGunzei(eGetNumber());
            }
        }
        return static_cast<int32_t>(i);
    }
    return kNoIndex;
}

void CForeignerGunzei::RemoveButai(int32_t slot, int32_t reason, int32_t changeStatus) {
    // A negative slot turns into a huge unsigned number (-1 becomes 4,294,967,295), so the one
    // comparison below rejects both ends.
    const uint32_t i = static_cast<uint32_t>(slot);
    if (i >= kButaiSlots) {
        return;
    }
    const CButai* butai = pcButaiAt(*this, i);
    const CPerson* leader = butai != nullptr ? cGetPersonElement()->pcGetPerson(butai->eGetCommander()) : nullptr;
    if (leader != nullptr && changeStatus != 0) {
        // Passing his present status back leaves the location as the change asked for. The army's
        // city is read here, so it must still be set when units are removed.
        quorfunc::ChangeMibun(butai->eGetCommander(), leader->eGetMibun(), static_cast<ELocation>(eGetCity()), reason);
    }
    // Frees the slot only; the unit's own record is not reset here.
    SetButai(i, static_cast<EButai>(kNoIndex));
}

void CForeignerGunzei::RemoveButai(EButai u, int32_t reason, int32_t changeStatus) {
    // A u of -1 is kept out because it would match the first free slot.
    for (uint32_t i = 0; u != kNoIndex && i < kButaiSlots; ++i) {
        if (eGetButai(i) == u) {
            RemoveButai(static_cast<int32_t>(i), reason, changeStatus);
            return;
        }
    }
}

// The units go first, while the army's city is still there to receive their commanders. City,
// soldier counts and state keep their values; ClearForeignerGunzei is what wipes those.
void CForeignerGunzei::DissolveForeignerGunzei() {
    for (uint32_t i = 0; i < kButaiSlots; ++i) {
        RemoveButai(static_cast<int32_t>(i), 0, 1);
    }
    m_pRecord->Set<S::kLeader>(kNoIndex);
}

// Does not go through RemoveButai, so no commander gets a status change or a move to the army's
// city.
void CForeignerGunzei::ClearForeignerGunzei() {
    for (uint32_t i = 0; i < kButaiSlots; ++i) {
        if (CButai* butai = cGetButaiElement()->pcGetButai(eGetButai(i)); butai != nullptr) {
            // Kind, soldiers and wounded 0, percentage 100, status -1, bits 20..8 of the third word -2.
            butai->Reset();
        }
        SetButai(i, static_cast<EButai>(kNoIndex));
    }
    m_pRecord->Set<S::kLeader>(kNoIndex);
    m_pRecord->Set<S::kForeignerDistrict>(kNoIndex);
    m_pRecord->Set<S::kCity>(kNoIndex);
    m_pRecord->Set<S::kTargetCity>(kNoIndex);
    m_pRecord->Set<S::kFormationSoldier>(0);
    m_pRecord->Set<S::kSecondSoldier>(0);
    m_pRecord->Set<S::kSoldier>(0);
    // One write covers both state fields: the six one-bits read back as 7 in the unsigned
    // kGunzeiState and as -1, no result, in the signed kBattleResult.
    m_pRecord->Set<S::kState>(-1);
    m_pRecord->Set<S::kStateCity>(kNoIndex);
}

int32_t CForeignerGunzei::CalcButaiNum() const { return butai_slots::nCountUsedSlots(*this); }
int32_t CForeignerGunzei::CalcShoushaButaiNum() const { return butai_slots::nCountHeika(*this, kHeikaShousha); }
int32_t CForeignerGunzei::CalcTousekiButaiNum() const { return butai_slots::nCountHeika(*this, kHeikaTouseki); }
int32_t CForeignerGunzei::CalcTotalSoldier() const { return butai_slots::nSumSoldier(*this); }
int32_t CForeignerGunzei::CalcTotalWoundSoldier() const { return butai_slots::nSumWounded(*this); }

EForeignerGunzei eGetEmptyForeignerGunzei() {
    for (uint32_t g = 0; g < kForeignerGunzeiNum; ++g) {
        const CForeignerGunzei* army = cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(g));
        // Empty means without a leader, so the army found may still carry the city and counts of
        // one that was dissolved.
        if (army != nullptr && !army->IsUsed()) {
            return static_cast<EForeignerGunzei>(g);
        }
    }
    return static_cast<EForeignerGunzei>(kNoIndex);
}

CForeignerGunzei* pcGetEmptyForeignerGunzei() {
    return cGetForeignerGunzeiElement()->pcGetForeignerGunzei(eGetEmptyForeignerGunzei());
}

int32_t nGetTotalForeignerGunzeiNum() {
    int32_t n = 0;
    for (uint32_t g = 0; g < kForeignerGunzeiNum; ++g) {
        const CForeignerGunzei* army = cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(g));
        n += army != nullptr && army->IsUsed() ? 1 : 0;
    }
    return n;
}
