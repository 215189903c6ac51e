// Moving an officer into another district (and so, perhaps, another force), and the follow-up of such
// a move: what restarts when an officer changes force, his district fields and the rulers involved.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/game_data.h"
#include "rules/person_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_mibun.h"
#include "rules/realm_lookup.h"
#include "text/str_enum_text.h"

namespace {

using S = SPersonSaveData;

// Reminiscences of an officer joining another force: nature rank S, and any other.
constexpr EKaisouDataKind kKaisouJoinFamous = static_cast<EKaisouDataKind>(8);
constexpr EKaisouDataKind kKaisouJoin = static_cast<EKaisouDataKind>(9);
// Officers numbered 0 to 749 can get a joining reminiscence; number 750 and above never reach
// RegistJoinKaisou.
constexpr int32_t kKaisouPersonNum = 750;
constexpr int32_t kShikanNenMin = -350;
constexpr int32_t kShikanNenMax = 350;
constexpr int32_t kHourokuMax = 5000;

// The range is half-open: with first 100 and count 10, codes 100 to 109 match and 110 does not. A
// count of 0 matches nothing.
bool IsInRange(int32_t code, int32_t first, int32_t count) { return code >= first && code < first + count; }

// The district when it exists; null otherwise.
using realm_lookup::pcValidDistrict;

// A null district gives a null force, so two officers' forces can be compared without checks. Two
// missing districts therefore look like the same force, which is why the callers test the
// districts for null as well.
CForce* pcForceOf(const CDistrict* district) { return district != nullptr ? district->pGetForce() : nullptr; }

EForce eNumberOf(const CForce* force) { return force != nullptr ? force->eGetNumber() : static_cast<EForce>(kNoIndex); }

// A location given as an action unit or an army stands for that unit's or army's city; cities,
// foreign cities and other codes stay as they are.
ELocation eResolveLocation(ELocation where) {
    // Unit and army codes are a fixed first code plus the slot index, so subtracting the first
    // code gives the slot: kLocationActionUnitFirst + 3 is unit 3. A slot that yields no object
    // resolves to kNoIndex.
    const int32_t code = where;
    if (IsInRange(code, CPerson::kLocationActionUnitFirst, CPerson::kLocationActionUnitNum)) {
        const CActionUnit* unit = cGetActionUnitElement()->pcGetActionUnit(
            static_cast<EActionUnit>(code - CPerson::kLocationActionUnitFirst));
        return static_cast<ELocation>(unit != nullptr ? unit->eGetCity() : kNoIndex);
    }
    if (IsInRange(code, CPerson::kLocationGunzeiFirst, CPerson::kLocationGunzeiNum)) {
        const CGunzei* army = cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(code - CPerson::kLocationGunzeiFirst));
        return static_cast<ELocation>(army != nullptr ? army->eGetCity() : kNoIndex);
    }
    return where;
}

// A dead officer's items go to his old force's store, or are hidden somewhere without one.
void ReleaseDeadOfficersItems(EPerson self, const CForce* oldForce) {
    // Ownership is read from the items, so finding what one officer holds takes a pass over the
    // whole item table.
    for (int32_t i = 0; i < CItem::kItemNum; ++i) {
        const CItem* item = cGetItemElement()->pcGetItem(static_cast<EItem>(i));
        if (item != nullptr && item->IsDataValid() && item->eGetOwner() == self) {
            quorfunc::ChangeItemLocation(static_cast<EItem>(i), eNumberOf(oldForce), static_cast<EPerson>(kNoIndex), 0);
        }
    }
}

// Rank, loyalty, service year and the done flag restart with a change of force.
void RestartService(CPerson& person, EDistrict district, const CDistrict* newDistrict) {
    person.ChangeRank(static_cast<ERank>(kNoIndex), 0);
    if (newDistrict == nullptr) {
        person.SetChuusei(0);
    } else {
        // The district number is passed in because the officer's own district field still holds
        // the old district at this point; UpdateDataOnChangingBushouDistrict writes it after this
        // call.
        person.InitializeChuusei(district);
    }
    S* record = person.pGetRecord();
    // Service counts from the current year, limited to -350..350.
    record->SetMinMax<S::kShikanNen, kShikanNenMin, kShikanNenMax>(g_GameData.nGetCurrentYear());
    record->Set<S::kDoneFlag>(0);
}

// The reminiscence of an officer joining the new force.
void RegistJoinKaisou(const CPerson& person, const CForce* newForce) {
    // Without a new force there is no sovereign, and the name goes to RegistKaisou as null.
    const CPerson* sovereign =
        newForce != nullptr ? cGetPersonElement()->pcGetPerson(newForce->eGetSovereign()) : nullptr;
    const EKaisouDataKind kind = person.nGetNatureRank() == CPerson::kNatureRankS ? kKaisouJoinFamous : kKaisouJoin;
    quorfunc::RegistKaisou(kind, eNumberOf(newForce), person.eGetLocationCity(), person.eGetNumber(),
                           newForce != nullptr && newForce->IsPlayers() ? 1 : 0, 0,
                           sovereign != nullptr ? sovereign->strGetFullName() : nullptr,
                           str::strGetParamPerson(person_util::eGetMaxParamPerson(&person)), nullptr);
}

}  // namespace

namespace quorfunc {

// Does the parts that need the officer's old status and location, then hands over to
// UpdateDataOnChangingBushouDistrict. That method reads the officer's district field as the old
// district, so the field must not be set here beforehand. An unknown officer, or one whose
// location is an army, is left unchanged.
void ChangeBushouDistrict(EPerson person, EDistrict district, ELocation where, EMibun status, int32_t keepGovernor,
                          int32_t quietUnit, int32_t quiet, EForeignerDistrict foreignerDistrict) {
    CPerson* p = cGetPersonElement()->pcGetPerson(person);
    if (p == nullptr || IsInRange(p->eGetLocation(), CPerson::kLocationGunzeiFirst, CPerson::kLocationGunzeiNum)) {
        return;
    }
    ELocation location = where;
    // City codes, foreign city codes and kNoIndex pass through as given. Unit and army codes are
    // resolved now, before StopBushouUnit below, so that the city is read from a unit not yet
    // stopped.
    if (location != kNoIndex && !IsInRange(location, 0, CPerson::kLocationCityNum) &&
        !IsInRange(location, CPerson::kLocationForeignerCityFirst, CPerson::kForeignerNum)) {
        location = eResolveLocation(location);
    }
    // A status of kNoIndex means "keep the present one". ChangeMibun is still called then, since
    // the location may differ.
    const EMibun mibun = status == kNoIndex ? p->eGetMibun() : status;

    // The old status and district are copied before ChangeMibun runs, because the prisoner step
    // below compares against them.
    const EMibun oldMibun = p->eGetMibun();
    const EDistrict oldDistrictNumber = p->eGetDistrict();
    CDistrict* oldDistrict = pcValidDistrict(oldDistrictNumber);
    CDistrict* newDistrict = pcValidDistrict(district);
    const CForce* oldForce = pcForceOf(oldDistrict);
    const CForce* newForce = pcForceOf(newDistrict);
    // A missing district on either side counts as a change of force, even when both are missing;
    // comparing the two null forces alone would say nothing changed.
    const bool forceChanges = newDistrict == nullptr || oldDistrict == nullptr || oldForce != newForce;

    // Three cases: coming from no district clears the refused force, leaving a force for another
    // or for none records the force left, and a move within one force keeps the earlier value.
    if (oldDistrict == nullptr) {
        p->SetRefusalForce(static_cast<EForce>(kNoIndex));
    } else if (oldForce != nullptr && oldForce != newForce) {
        p->SetRefusalForce(oldForce->eGetNumber());
    }

    // The unit's slot is worked out from the officer's present location, so this has to come
    // before ChangeMibun is given the new one.
    if (forceChanges && p->pGetLocationActionUnit() != nullptr) {
        StopBushouUnit(static_cast<EActionUnit>(p->eGetLocation() - CPerson::kLocationActionUnitFirst), quietUnit);
    }
    // Within his force the unit follows him (a free slot he still names is left alone).
    if (CActionUnit* unit = p->pGetLocationActionUnit(); unit != nullptr && unit->eGetCommand() != kNoIndex) {
        unit->pGetRecord()->SetMinMaxKeepNone<SActionUnitSaveData::kDistrict, 0, 39>(district);
    }

    ChangeMibun(person, mibun, location, keepGovernor);

    // An officer who is a prisoner before and after the move changes lists here. Going from
    // district 4 to district 7 takes him off the list of 4 and puts him on that of 7; going to no
    // district does just the removal.
    if (oldMibun == kMibunHoryo && mibun == kMibunHoryo && district != oldDistrictNumber) {
        if (oldDistrict != nullptr) {
            oldDistrict->RemovePrisoners(person);
        }
        if (newDistrict != nullptr) {
            newDistrict->AddPrisoners(person);
        }
    }

    UpdateDataOnChangingBushouDistrict(person, district, 0, quiet, foreignerDistrict);
}

// Compares the officer's district field with the new district to decide what restarts, so it must
// be called while that field still holds the old value. Once it has run, a second call with the
// same existing district finds no change of force. ChangeCityDistrict also calls it, once for each
// serving officer of the city.
void UpdateDataOnChangingBushouDistrict(EPerson person, EDistrict district, int32_t keepRulers, int32_t quiet,
                                        EForeignerDistrict foreignerDistrict) {
    CPerson* p = cGetPersonElement()->pcGetPerson(person);
    if (p == nullptr) {
        return;
    }
    CDistrict* oldDistrict = pcValidDistrict(p->eGetDistrict());
    CDistrict* newDistrict = pcValidDistrict(district);
    CForce* oldForce = pcForceOf(oldDistrict);
    const CForce* newForce = pcForceOf(newDistrict);
    const bool forceChanges = newDistrict == nullptr || oldDistrict == nullptr || oldForce != newForce;

    // This tests the status already in effect, so ChangeBushouDistrict has to call ChangeMibun
    // first for a new death to count.
    if (p->IsShibou()) {
        ReleaseDeadOfficersItems(person, oldForce);
    }
    if (forceChanges) {
        RestartService(*p, district, newDistrict);
    }

    S* record = p->pGetRecord();
    // The foreign district and the ordinary one exclude each other: setting one clears the other,
    // and a foreign number in range takes precedence over the district argument.
    if (IsInRange(foreignerDistrict, 0, CPerson::kForeignerNum)) {
        p->SetForeignerDistrict(foreignerDistrict);
        record->Set<S::kDistrict>(kNoIndex);
    } else {
        record->SetMinMaxKeepNone<S::kDistrict, 0, 39>(district);
        p->SetForeignerDistrict(static_cast<EForeignerDistrict>(kNoIndex));
    }

    // Without a district kHouroku becomes 0. On a change of force it is the calculated wish
    // limited to 0..5000, so a wish of 6200 is stored as 5000. A move within the same force leaves
    // it as it was.
    if (newDistrict == nullptr) {
        record->Set<S::kHouroku>(0);
    } else if (forceChanges) {
        int32_t wish = 0;
        p->CalcKibouHouroku(wish, eNumberOf(newForce), 1);
        record->SetMinMax<S::kHouroku, 0, kHourokuMax>(wish);
    }

    // Forces are compared by number here. A move between two districts of force 3 registers
    // nothing, while an officer who had no district registers an entry on entering one, unless
    // quiet is set.
    if (IsInRange(person, 0, kKaisouPersonNum) && district != kNoIndex && quiet == 0 &&
        (oldDistrict == nullptr || eNumberOf(oldForce) != eNumberOf(newForce))) {
        RegistJoinKaisou(*p, newForce);
    }

    if (keepRulers == 0) {
        // A sovereign moving within his own force makes the district he enters choose its ruler
        // again. A non-null newForce implies a non-null newDistrict, so the call needs no further
        // test.
        if (p->IsSovereign() && newForce != nullptr && oldForce == newForce) {
            newDistrict->ChangeRuler(nullptr, quiet);
        }
        // The district left behind needs another ruler if he was its ruler. The officer's district
        // field has been rewritten by now, so ChangeRuler sees him in his new place.
        if (oldDistrict != nullptr && oldDistrict->eGetRuler() == person) {
            oldDistrict->ChangeRuler(nullptr, quiet);
        }
    }
    if (oldForce != nullptr) {
        oldForce->RecreateManagingDistricts();
    }
}

}  // namespace quorfunc
