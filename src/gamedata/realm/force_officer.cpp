// The force handle's officers: prisoners in its cities, its wisest officer, the ranks its officers
// and prisoners hold and the ranks it can still grant, and house counts over its cities.
#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/force_cities.h"
#include "rules/quorfunc_kaisou.h"

namespace {

// Also the length a caller's flags array must have for the rank methods below, which index it by
// rank from 0 to 81.
constexpr int32_t kRankNum = 82;
constexpr EPerson kChiryokuFloorPerson = static_cast<EPerson>(417);
constexpr int32_t kChiryokuFloorPersonValue = 100;
constexpr int32_t kChiryokuFloorSovereign = 70;

// Calls f(EPerson) for every prisoner of every managed district of the force.
template <class TFunc>
void ForEachDistrictPrisoner(const CForce& force, TFunc f) {
    // Null districts are skipped, but the prisoner numbers are handed on unchecked; the callers
    // here filter them through nRankIndex.
    int32_t count = 0;
    CDistrict* const* districts = force.pGetManagingDistrictsArray(&count);
    for (int32_t i = 0; i < count; ++i) {
        for (int32_t k = 0; districts[i] != nullptr && k < districts[i]->nGetPrisonerNum(); ++k) {
            f(districts[i]->eGetPrisoner(k));
        }
    }
}

// Calls f(const CPerson&) for every serving officer of force self.
template <class TFunc>
void ForEachServingOfficer(EForce self, TFunc f) {
    // Walks the whole officer table in ascending number, which decides ties in
    // eGetMaxChiryokuPerson.
    const CPersonElement* persons = cGetPersonElement();
    for (uint32_t p = 0; p < CPersonElement::kCapacity; ++p) {
        const CPerson* person = persons->pcGetPerson(static_cast<EPerson>(p));
        if (person != nullptr && person->IsGeneki() && person->eGetForce() == self) {
            f(*person);
        }
    }
}

// The rank of officer p as a flag index; -1 for a missing officer or a rank outside the catalogue.
int32_t nRankIndex(EPerson p) {
    const CPerson* person = cGetPersonElement()->pcGetPerson(p);
    const int32_t rank = person != nullptr ? person->eGetRank() : -1;
    // The unsigned comparison turns a negative rank into a huge number, so one test covers both
    // ends: 81 passes, while 82 and -1 give -1.
    return static_cast<uint32_t>(rank) < static_cast<uint32_t>(kRankNum) ? rank : -1;
}

bool bIsInArmy(const CPerson& person) { return person.pGetLocationGunzei() != nullptr; }

}  // namespace

int32_t CForce::nGetHouseDesignKindNum(EHouseDesignKind kind, int32_t finished, int32_t working,
                                       const CSkill* skill) const {
    int32_t total = 0;
    ForEachManagingCity(*this, [&](const CCity& city) {
        total += city.nGetHouseDesignKindNum(kind, finished, working, skill);
    });
    return total;
}

// Searches the prisoner lists of the managed cities, not those of the districts that the rank
// methods use.
bool CForce::IsHoryo(EPerson p) const {
    ECity cities[CCity::kCityNum];
    const int32_t count = quorfunc::GatherForceManagingCity(eGetNumber(), cities);
    for (int32_t i = 0; i < count && i < CCity::kCityNum; ++i) {
        const CCity* city = cGetCityElement()->pcGetCity(cities[i]);
        if (city != nullptr && city->IsIncluded(CCity::STAYERS_HORYO, p)) {
            return true;
        }
    }
    return false;
}

// Collects the prisoners whose own force is from. The array out must hold up to
// CPersonElement::kCapacity numbers; further matches are dropped and not counted.
int32_t CForce::GatherHoryo(EPerson* out, EForce from) const {
    ECity cities[CCity::kCityNum];
    const int32_t cityCount = quorfunc::GatherForceManagingCity(eGetNumber(), cities);
    int32_t count = 0;
    for (int32_t i = 0; i < cityCount && i < CCity::kCityNum; ++i) {
        const CCity* city = cGetCityElement()->pcGetCity(cities[i]);
        for (int32_t k = 0; city != nullptr && k < city->nGetStayerNum(CCity::STAYERS_HORYO); ++k) {
            const CPerson* prisoner = city->pcGetStayer(CCity::STAYERS_HORYO, k);
            if (prisoner != nullptr && prisoner->eGetForce() == from &&
                count < static_cast<int32_t>(CPersonElement::kCapacity)) {
                out[count++] = prisoner->eGetNumber();
            }
        }
    }
    return count;
}

// Returns -1 when the force has no serving officer. With adjusted set, two officers are compared
// by a raised value: a sovereign with 60 counts as 70 and so still loses to an officer with 72.
// The floors only raise, and the officers' records are not changed.
EPerson CForce::eGetMaxChiryokuPerson(int32_t adjusted) const {
    const EPerson sovereign = eGetSovereign();
    EPerson best = static_cast<EPerson>(-1);
    int32_t bestValue = 0;
    ForEachServingOfficer(eGetNumber(), [&](const CPerson& person) {
        int32_t value = person.nGetChiryoku();
        if (adjusted != 0 && person.eGetNumber() == kChiryokuFloorPerson && value < kChiryokuFloorPersonValue) {
            value = kChiryokuFloorPersonValue;
        }
        if (adjusted != 0 && person.eGetNumber() == sovereign && value < kChiryokuFloorSovereign) {
            value = kChiryokuFloorSovereign;
        }
        // The first officer is taken whatever the value. After that only a strictly higher value
        // wins, so the lowest number keeps a tie.
        if (best == -1 || value > bestValue) {
            best = person.eGetNumber();
            bestValue = value;
        }
    });
    return best;
}

// Sets flags without clearing the array, so the caller must prepare it or let it add to earlier
// results. The return value counts prisoners, not distinct ranks: two prisoners of rank 12 set one
// flag and return 2.
int32_t CForce::nCalcPrisonerRank(int32_t* flags) const {
    int32_t count = 0;
    ForEachDistrictPrisoner(*this, [&](EPerson p) {
        const int32_t rank = nRankIndex(p);
        if (rank != -1) {
            flags[rank] = 1;
            ++count;
        }
    });
    return count;
}

int32_t CForce::nCalcBoshuRank(int32_t* flags) const {
    // Wipes the whole array, so when both results are wanted in one array this method must run
    // before nCalcPrisonerRank.
    for (int32_t r = 0; r < kRankNum; ++r) {
        flags[r] = 0;
    }
    const EPerson sovereign = eGetSovereign();
    int32_t count = 0;
    ForEachServingOfficer(eGetNumber(), [&](const CPerson& person) {
        const int32_t rank = nRankIndex(person.eGetNumber());
        // The sovereign and officers away in an army are left out of both the flags and the count.
        if (person.eGetNumber() != sovereign && rank != -1 && !bIsInArmy(person)) {
            flags[rank] = 1;
            ++count;
        }
    });
    return count;
}

// Starts from every rank the sovereign could grant, strikes out those already taken and counts
// what is left.
int32_t CForce::nCalcJuyoRank(int32_t* flags, int32_t all) const {
    const EPerson sovereign = eGetSovereign();
    const int32_t sovereignRank = nRankIndex(sovereign);
    const CRank* top = cGetRankElement()->pcGetRank(static_cast<ERank>(sovereignRank));
    // Without a sovereign rank there is nothing to compare with; flags is then left as the caller
    // passed it.
    if (top == nullptr) {
        return 0;
    }
    for (int32_t r = 0; r < kRankNum; ++r) {
        const CRank* rank = cGetRankElement()->pcGetRank(static_cast<ERank>(r));
        // Only valid ranks strictly below the sovereign's nGetIkai value qualify, so ranks level
        // with the sovereign's are out.
        flags[r] = rank != nullptr && rank->IsDataValid() && rank->nGetIkai() < top->nGetIkai() &&
                           !rank->IsSovereignRank()
                       ? 1
                       : 0;
    }
    ForEachManagingCity(*this, [&](const CCity& city) {
        for (int32_t k = 0; k < city.nGetStayerNum(CCity::STAYERS_GENEKI); ++k) {
            const CPerson* officer = city.pcGetStayer(CCity::STAYERS_GENEKI, k);
            const int32_t rank = officer != nullptr ? nRankIndex(officer->eGetNumber()) : -1;
            if (rank == -1) {
                continue;
            }
            // Here keep means the officer does not use up the rank. An officer in an army uses it
            // up in either mode. One not in an army does so only when all is 0, and the sovereign
            // not in an army does not. With all = 1, a rank 20 officer outside any army leaves
            // flag 20 as it was.
            const bool keep = !bIsInArmy(*officer) && (officer->eGetNumber() == sovereign || all != 0);
            if (!keep) {
                flags[rank] = 0;
            }
        }
    });
    // Ranks held by prisoners are blocked only in the strict mode.
    if (all == 0) {
        ForEachDistrictPrisoner(*this, [&](EPerson p) {
            const int32_t rank = nRankIndex(p);
            if (rank != -1) {
                flags[rank] = 0;
            }
        });
    }
    // Counted from the final flags, so this is a number of ranks, unlike the officer counts
    // returned by the two methods above.
    int32_t count = 0;
    for (int32_t r = 0; r < kRankNum; ++r) {
        count += flags[r] != 0 ? 1 : 0;
    }
    return count;
}
