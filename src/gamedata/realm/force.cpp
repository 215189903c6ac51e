// The force handle: identity, technology, managed districts, fame, research durations, missions and
// the clearing of a fallen force.
#include "gamedata/realm/force.h"
#include "gamedata/realm/force_cities.h"

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/force_notify.h"
#include "gamedata/realm/house.h"
#include "rules/quorfunc.h"

namespace {
// Answers questions about a force from its records and the tables of districts, cities, officers
// and action units, and changes its district list, fame and mission. The district list is derived:
// a rebuild empties it and adds the matching districts one by one, and each addition or removal
// then brings the sovereign's district to the front. Fame is a stored part plus a bonus worked out
// on every request, so a change is measured by computing the total before and after. Research time
// comes from tuning parameters chosen by level and is shortened by the academies' level sum.
constexpr int32_t kTechnologySumCount = 22;  // technologies 0..21 count toward the level sum
constexpr int32_t kHisakuTechnologyDown = 23;
constexpr int32_t kTechnologyRevenue = 12;
constexpr int32_t kHouseKindStratagem = 4;
constexpr int32_t kHouseKindAcademy = 5;
constexpr int32_t kHouseKindPatrol = 7;
constexpr int32_t kCityTechFame = 9;
constexpr int32_t kItemFame = 178;
constexpr int32_t kEmperorFame = 500;

// The occupied action unit numbered u; null for a number outside the table or a free slot.
const CActionUnit* pcGetBusyActionUnit(EActionUnit u) {
    // The unsigned comparison also turns away -1, the "no unit" value, which becomes 4294967295.
    if (static_cast<uint32_t>(u) >= static_cast<uint32_t>(CActionUnit::kActionUnitNum)) {
        return nullptr;
    }
    const CActionUnit* unit = cGetActionUnitElement()->pcGetActionUnit(u);
    return unit != nullptr && unit->eGetCommand() != -1 ? unit : nullptr;
}

int32_t nGetUnitTarget(const CActionUnit* unit) { return unit->pGetRecord()->nGet<SActionUnitSaveData::kTarget>(); }

}  // namespace

const char* CForce::strGetName() const {
    const CPerson* sovereign = cGetPersonElement()->pcGetPerson(eGetSovereign());
    return sovereign != nullptr ? sovereign->strGetFullName() : "";
}

const char* CForce::strGetRuby() const {
    const CPerson* sovereign = cGetPersonElement()->pcGetPerson(eGetSovereign());
    return sovereign != nullptr ? sovereign->strGetFullNameRuby() : "";
}

int32_t CForce::nGetTechnologyLevel(int32_t i) const {
    const int32_t level = nGetTechnologyLevelBase(i);
    if (!bHisakuTarget(static_cast<EHisaku>(kHisakuTechnologyDown))) {
        return level;
    }
    // With a base level of 1 and a reduction of 2 this gives 0, not -1.
    return FuncMax(level - nAdjustParam(806), 0);
}

int32_t CForce::nCalcTechnologyLevelSum() const {
    int32_t sum = 0;
    for (int32_t i = 0; i < kTechnologySumCount; ++i) {
        // Base levels are summed, so plan 23 running against the force does not lower the total.
        sum += FuncMax(nGetTechnologyLevelBase(i), 0);
    }
    return sum;
}

ETechnology CForce::eGetTechnologyGaining() const {
    const CActionUnit* unit = pcGetBusyActionUnit(eGetTechnologyUnit());
    return static_cast<ETechnology>(unit != nullptr ? nGetUnitTarget(unit) : -1);
}

bool CForce::IsGetTechnologyStudying(int32_t t) const {
    const CActionUnit* unit = pcGetBusyActionUnit(eGetTechnologyUnit());
    // Without an occupied unit the answer is false even for t = -1, which a plain comparison with
    // eGetTechnologyGaining would accept.
    return unit != nullptr && nGetUnitTarget(unit) == t;
}

bool CForce::IsGetHisakuStudying(int32_t h) const {
    const CActionUnit* unit = pcGetBusyActionUnit(eGetHisakuUnit());
    return unit != nullptr && nGetUnitTarget(unit) == h;
}

// Needs the unit's slot to be occupied, while bIsHisakuKaihatsu looks only at the stored unit
// number; that one can be true while this gives -1.
EHisaku CForce::eGetKaihatsuchuuHisaku() const {
    const CActionUnit* unit = pcGetBusyActionUnit(eGetHisakuUnit());
    return static_cast<EHisaku>(unit != nullptr ? nGetUnitTarget(unit) : -1);
}

void CForce::GetRevenueUpgradeBonus(int32_t& a, int32_t& b, int32_t& c) const {
    // The lowered level is used here, so plan 23 also reduces these bonuses. Level 2 gives 150,
    // 180 and 120.
    const int32_t level = nGetTechnologyLevel(kTechnologyRevenue);
    a = 50 * level + 50;
    b = 60 * level + 60;
    c = 40 * level + 40;
}

bool CForce::IsForceAimingCity(ECity c) const {
    // An unused aim slot holds -1, so without this test asking about -1 would match the first
    // empty slot.
    if (c == -1) {
        return false;
    }
    for (int32_t i = 0; i < 40; ++i) {
        if (eGetAimingCity(i) == c) {
            return true;
        }
    }
    return false;
}

bool CForce::IsForceAimingCity(EForce f) const {
    // Refused early so that -1 cannot match an aimed city whose own force reads -1.
    if (f == -1) {
        return false;
    }
    for (int32_t i = 0; i < 40; ++i) {
        const CCity* city = cGetCityElement()->pcGetCity(eGetAimingCity(i));
        // The slot is compared with -1 as well, so an unused slot is passed over whatever the
        // table returned for it.
        if (eGetAimingCity(i) != -1 && city != nullptr && city->eGetForce() == f) {
            return true;
        }
    }
    return false;
}

// Managed districts.

void CForce::ResetAllManagingDistricts() {
    // Runs over all five entries, the terminator's place included. The entries are pointers taken
    // from the district table, so nothing is deleted.
    for (CDistrict*& d : m_apManagingDistrict) {
        d = nullptr;
    }
    m_nManagingDistrictNum = 0;
}

void CForce::AddManagingDistricts(EDistrict d) {
    CDistrict* district = cGetDistrictElement()->pcGetDistrict(d);
    // A fifth district is dropped silently, which keeps the last array entry null as the
    // terminator. A district already in the list is not looked for, so adding it again stores it
    // twice.
    if (district != nullptr && m_nManagingDistrictNum < kManagingDistrictMax) {
        m_apManagingDistrict[m_nManagingDistrictNum++] = district;
    }
    KeepSovDistTop();
}

void CForce::RemoveManagingDistricts(EDistrict d) {
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(d);
    // A number without a district makes the condition false at once, so no null entry is ever
    // taken for a match.
    for (int32_t i = 0; district != nullptr && i < m_nManagingDistrictNum; ++i) {
        if (m_apManagingDistrict[i] != district) {
            continue;
        }
        // Later entries move forward; an absent district leaves the list as it is.
        for (int32_t j = i; j + 1 < m_nManagingDistrictNum; ++j) {
            m_apManagingDistrict[j] = m_apManagingDistrict[j + 1];
        }
        // The last slot still holds a copy of the entry moved forward, so it must be emptied to
        // keep the list null-terminated: removing A from A, B, C gives B, C, C and then B, C,
        // null.
        m_apManagingDistrict[--m_nManagingDistrictNum] = nullptr;
        break;
    }
    KeepSovDistTop();
}

void CForce::KeepSovDistTop() {
    const EPerson sovereign = eGetSovereign();
    // Starts at 1 because an entry already at the front needs no move, and relies on the null
    // terminator instead of the count.
    for (int32_t i = 1; i < kManagingDistrictMax && m_apManagingDistrict[i] != nullptr; ++i) {
        if (m_apManagingDistrict[i]->eGetRuler() == sovereign) {
            // The two entries trade places and the others stay: A, B, S becomes S, B, A. The
            // former order is therefore not kept.
            CDistrict* first = m_apManagingDistrict[0];
            m_apManagingDistrict[0] = m_apManagingDistrict[i];
            m_apManagingDistrict[i] = first;
            return;
        }
    }
}

void CForce::RecreateManagingDistricts() {
    // Must come first, since AddManagingDistricts appends to whatever the list already holds.
    ResetAllManagingDistricts();
    const EForce self = eGetNumber();
    for (int32_t d = 0; d < 40; ++d) {
        const CDistrict* district = cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
        if (district->IsDataValid() && district->eGetForce() == self) {
            AddManagingDistricts(static_cast<EDistrict>(d));
        }
    }
}

// Searches the whole list instead of taking entry 0, because the front entry belongs to another
// ruler when the sovereign rules none of the listed districts; the result is then -1.
EDistrict CForce::eGetSovereignDistrict() const {
    const EPerson sovereign = eGetSovereign();
    for (int32_t i = 0; i < m_nManagingDistrictNum; ++i) {
        if (m_apManagingDistrict[i] != nullptr && m_apManagingDistrict[i]->eGetRuler() == sovereign) {
            return m_apManagingDistrict[i]->eGetNumber();
        }
    }
    return static_cast<EDistrict>(-1);
}

// Fame.

int32_t CForce::CalcMeisei() const {
    // b3: the levels of the working patrol stations that are not under construction (the worker,
    // kept in the handle, asked first).
    int32_t patrol = 0;
    ForEachManagingCity(*this, [&patrol](const CCity& city) {
        for (int32_t k = 0; const CHouse* house = city.pcGetHouseSlot(k); ++k) {
            if (house->eGetWorker() != -1 && (house->IsAkichi() || house->nGetStatus() != 0) &&
                house->eGetKind() == kHouseKindPatrol) {
                patrol += house->nGetLevel();
            }
        }
    });
    // b4: the force's cities in which city technology 9 is in effect.
    const EForce self = eGetNumber();
    // This count goes by each city's own force field over the whole city table, not through the
    // managed list used for the patrol levels.
    int32_t techCities = 0;
    for (int32_t c = 0; c < 40; ++c) {
        const CCity* city = cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        if (city->eGetForce() == self && city->IsCityTechEnabled(static_cast<ECityTech>(kCityTechFame))) {
            ++techCities;
        }
    }
    // b1: the fame item's bonus when this force owns it (an item table not yet bound holds none).
    const CItem* item = cGetItemElement()->pcGetItem(static_cast<EItem>(kItemFame));
    // The record is tested before IsDataValid and the owner are asked.
    const int32_t itemBonus =
        item != nullptr && item->pGetRecord() != nullptr && item->IsDataValid() && item->eGetForce() == eGetNumber()
            ? item->nGetEffectValue()
            : 0;
    // b2: the emperor has appeared and stands in one of this force's cities.
    const CPerson* emperor =
        cGetPersonElement()->pcGetPerson(static_cast<EPerson>(g_GameData.pGetGameBlock()->nGet<SGameBlock::kEmperor>()));
    const CCity* emperorCity = emperor != nullptr && emperor->pGetRecord() != nullptr && emperor->IsExisting()
                                   ? cGetCityElement()->pcGetCity(quorfunc::eGetEmperorShozokuCity())
                                   : nullptr;
    const int32_t emperorBonus = emperorCity != nullptr && emperorCity->eGetForce() == eGetNumber() ? kEmperorFame : 0;
    const int32_t bonus = patrol * nAdjustParam(391) + itemBonus + emperorBonus + techCities * nAdjustParam(843);
    // Only the total is clamped here, the stored part is not changed. With 9800 stored and a bonus
    // of 530 the sum 10330 is cut to 9999.
    return FuncMinMax(0, nGetFaith() + bonus, kFaithMax);
}

int32_t CForce::ChangeMeisei(int32_t delta, int32_t notify) {
    // Has to be taken before SetFaith, as CalcMeisei reads the stored value.
    const int32_t before = CalcMeisei();
    SetFaith(nGetFaith() + delta);
    const int32_t after = CalcMeisei();
    // The totals decide, not delta. With 9800 stored and a bonus of 530, adding 100 stores 9900
    // but the total stays 9999, so nothing is announced. With 50 stored and no bonus, a delta of
    // -80 is reported as a loss of 50.
    if (notify != 0 && after != before) {
        const bool lost = after < before;
        force_notify::PlaySE(IsPlayers() ? (lost ? force_notify::kSeFameDown : force_notify::kSeFameUp)
                                         : force_notify::kSeForce);
        force_notify::Narration(lost ? force_notify::kMsgFameDown : force_notify::kMsgFameUp, eGetNumber(), -1,
                                lost ? before - after : after - before);
    }
    return after;
}

void CForce::CancelMission(int32_t reason, int32_t notify) {
    // Reasons other than 1 and 2 cost nothing; the total then stays equal and ChangeMeisei
    // announces nothing even when notify is set.
    const int32_t change = reason == 1 ? nAdjustParam(307) : (reason == 2 ? nAdjustParam(308) : 0);
    ChangeMeisei(change, notify);
    // Armies sent to the mission city that were to go on to one of this force's cities give up
    // that second destination.
    for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
        CGunzei* army = cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g));
        const CCity* second = cGetCityElement()->pcGetCity(army->eGetSecondCity());
        // Compares with the mission city, so this walk must finish before that city is cleared
        // below. The army's first target is left alone.
        if (second != nullptr && second->eGetForce() == eGetNumber() && army->eGetTargetCity() == eGetMissionCity()) {
            army->SetSecondCity(static_cast<ECity>(-1));
        }
    }
    SetMissionClient(static_cast<EForce>(-1));
    SetMissionCity(static_cast<ECity>(-1));
    SetMissionCounter(0);
}

// Research durations.

int32_t CForce::GetKenkyuuShortenTurn(int32_t lv) {
    // Parameters 498 to 502 are thresholds and 503 to 507 the matching reductions. The highest
    // step is tried first, so with thresholds 5, 10, 15, 20 and 25 a sum of 12 stops at step 1 and
    // returns parameter 504.
    for (int32_t step = 4; step >= 0; --step) {
        if (lv >= nAdjustParam(498 + step)) {
            return nAdjustParam(503 + step);
        }
    }
    return 0;
}

int32_t CForce::GetNextKenkyuuShortenNeedLv(int32_t lv) {
    // Parameter 502 is the last threshold; from there on nothing more is needed.
    if (lv >= nAdjustParam(502)) {
        return 0;
    }
    for (int32_t step = 0; step < 5; ++step) {
        // Takes the first threshold above lv: with 5, 10, 15, 20 and 25, a sum of 12 gives 15 - 12
        // = 3.
        if (nAdjustParam(498 + step) > lv) {
            return nAdjustParam(498 + step) - lv;
        }
    }
    return 0;
}

int32_t CForce::CalcKenkyuuTurnFromLevel(int32_t level) const {
    // Parameters 493 to 497 hold the base turns for levels 0 to 4. A level outside that range,
    // such as the top level 5, reads no parameter and takes -1.
    const int32_t base = static_cast<uint32_t>(level) < 5u ? nAdjustParam(493 + level) : -1;
    // A base of 4 shortened by 6 gives 1, not -2, so the result is at least one turn.
    return FuncMax(base - GetKenkyuuShortenTurn(GetGihoujoLvSum()), 1);
}

int32_t CForce::GetGihoujoLvSum() const {
    int32_t sum = 0;
    ForEachManagingCity(*this, [&sum](const CCity& city) {
        sum += city.nGetHouseDesignKindLv(static_cast<EHouseDesignKind>(kHouseKindAcademy), 1, 0, nullptr);
    });
    return sum;
}

int32_t CForce::GetKeiryakufuLvSum() const {
    int32_t sum = 0;
    ForEachManagingCity(*this, [&sum](const CCity& city) {
        sum += city.nGetHouseDesignKindLv(static_cast<EHouseDesignKind>(kHouseKindStratagem), 1, 0, nullptr);
    });
    return sum;
}

void CForce::InvalidateData() {
    SetKingdom(static_cast<EKingdom>(-1));
    // This is the value IsDataValid tests, so from here on the force counts as nonexistent while
    // the rest is still being cleared.
    m_pRecord->Set<SForceSaveData::kSovereign>(-1);
    SetPlayers(false);
    for (int32_t i = 0; i < kTechnologyNum; ++i) {
        SetTechnologyLevel(i, 0);
    }
    SetTechnologyUnit(static_cast<EActionUnit>(-1));
    SetHisakuUnit(static_cast<EActionUnit>(-1));
    for (uint32_t i = 0; i < kHisakuSlots; ++i) {
        SetHisaku(i, static_cast<EHisaku>(-1));
    }
    SetHisakuActive(static_cast<EHisaku>(-1));
    SetHisakuCounter(0);
    SetHisakuSearched(false);
    SetHisakuBoost(false);
    // Covers the force's own number too. Only this force's side of each relation is written; what
    // other forces store toward it is untouched.
    for (int32_t n = 0; n < kForceNum; ++n) {
        SetFriendship(n, -1);
        SetAliance(n, 0);
        SetNoWarfare(n, 0);
    }
    SetMissionClient(static_cast<EForce>(-1));
    SetMissionCounter(0);
    SetUnionMember(false);
    SetExpireTurn(0);
    SetDiplomaPermissionTurn(0);
    SetAiming(0);
    SetAimingForce(static_cast<EForce>(-1));
    for (int32_t i = 0; i < 40; ++i) {
        SetAimingCity(i, static_cast<ECity>(-1));
    }
    // The district list and the table of plans live in the handle, not in the records, so
    // resetting the fields above does not empty them.
    ResetAllManagingDistricts();
    ClearAttackHisaku();
}
