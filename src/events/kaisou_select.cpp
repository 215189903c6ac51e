// The reminiscence's selection: which entries are still true, which are covered by another of the
// same turn, their points with the five bonuses, the best eight and their date order.
#include "events/exec_kaisou.h"
#include "events/kaisou_window.h"
#include "gamedata/game_data.h"
#include "gamedata/kaisou_data.h"
#include "gamedata/kaisou_data_kind.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"

namespace kaisou {

namespace {

// Selection runs in three stages over the entry table: score, pick, sort. SelectKaisou gives each
// table place its points, or -1 when IsValidKaisou or IsOverlapped rules it out, then picks the
// highest scores and orders the picks by date. Validity compares an entry with the present holders
// of cities and the present force of officers, so the result depends on the game data at the
// moment of the call. Nothing is cached: each score searches the table again for the five bonus
// entries. ExecKaisou passes the finished order to the modal window.
constexpr int32_t kSelectCityNum = 40;
// More than this number must be held, so 20 cities fail and 21 pass.
constexpr int32_t kHalfLand = 20;
constexpr int32_t kPlayerPoints = 100;
constexpr int32_t kBonusPoints = 200;
// The son's-death rule always covers a ruin about this officer.
constexpr int32_t kSonDeathOfficer = 233;

enum : int32_t {
    CATEGORY_PROVINCE_FIRST = 1,
    CATEGORY_PROVINCE_LAST = 6,
    CATEGORY_HALF_LAND = 7,
    CATEGORY_RECRUIT = 8,
    CATEGORY_RECRUIT_2 = 9,
    CATEGORY_RUIN = 10,
    CATEGORY_LATER = 12,
    CATEGORY_ENTHRONE = 13,
    CATEGORY_ENTHRONE_2 = 14,
    CATEGORY_KOUKIN = 17,
    CATEGORY_SON_DEATH = 24,
    CATEGORY_BIJO_RENKAN = 25,
};
// The province of categories 1 to 6.
constexpr int32_t kProvinceOfCategory[6] = {0, 1, 3, 4, 2, 5};

// Unlike pcInUse this applies no pcValid check, so a caller must test the entry itself before
// trusting its contents.
const CKaisouData* pcPlace(int32_t n) {
    return pcBound(cGetKaisouDataElement()->pcGetKaisouData(static_cast<EKaisouData>(n)));
}
const CKaisouData* pcInUse(int32_t n) { return pcValid(cGetKaisouDataElement()->pcGetKaisouData(static_cast<EKaisouData>(n))); }
const CKaisouDataKind* pcKind(const CKaisouData* entry) {
    return entry != nullptr ? pcValid(cGetKaisouDataKindElement()->pcGetKaisouDataKind(entry->eGetKind())) : nullptr;
}
// A null entry or a kind that is not valid gives -1, which matches none of the categories, so
// callers can compare without a check of their own.
int32_t nCategory(const CKaisouData* entry) {
    const CKaisouDataKind* kind = pcKind(entry);
    return kind != nullptr ? kind->nGetCategory() : -1;
}
int32_t nNumber(const CKaisouData* entry) { return static_cast<int32_t>(entry->eGetIndex()); }

// The number of the entry in use with a kind in use whose category passes, with the smallest (newest
// false) or largest date, the lowest place on ties; player entries only when playerOnly is set. -1 for none.
template <class TCategory>
int32_t nFindByDate(TCategory category, bool newest, bool playerOnly, const CKaisouData** found = nullptr) {
    const CKaisouData* best = nullptr;
    for (int32_t n = 0; n < kTableNum; ++n) {
        const CKaisouData* entry = pcInUse(n);
        if (entry == nullptr || pcKind(entry) == nullptr || !category(nCategory(entry)) ||
            (playerOnly && !entry->IsUserKanyo())) {
            continue;
        }
        // The comparisons are strict, so a later place with an equal turn does not replace the one
        // found. With turns 12, 5, 5 at places 0 to 2, the oldest is place 1.
        if (best == nullptr || (newest ? entry->nGetTurn() > best->nGetTurn() : entry->nGetTurn() < best->nGetTurn())) {
            best = entry;
        }
    }
    if (found != nullptr) {
        *found = best;
    }
    return best != nullptr ? nNumber(best) : -1;
}

bool isDomination(int32_t category) { return category >= CATEGORY_PROVINCE_FIRST && category <= CATEGORY_HALF_LAND; }

// The first entry in use whose kind has the category; null for none.
const CKaisouData* pcFirstOfCategory(int32_t category) {
    // The search stops at the lowest place, whatever its turn, so pcCovering knows only one
    // covering entry per category. A second one further down the table covers nothing.
    for (int32_t n = 0; n < kTableNum; ++n) {
        const CKaisouData* entry = pcInUse(n);
        if (entry != nullptr && nCategory(entry) == category) {
            return entry;
        }
    }
    return nullptr;
}

// The covering entry of the rule when the entry can be covered at all (its kind in use, same turn).
const CKaisouData* pcCovering(const CKaisouData* entry, int32_t category) {
    if (entry == nullptr || pcKind(entry) == nullptr) {
        return nullptr;
    }
    const CKaisouData* cover = pcFirstOfCategory(category);
    return cover != nullptr && cover->nGetTurn() == entry->nGetTurn() ? cover : nullptr;
}

bool isHeldBy(const CCity* city, EForce force) { return city->eGetForce() == force; }

}  // namespace

// The entry must not be null. One valid city of the province under another force is enough to
// fail; places without a valid city are skipped.
bool IsValidKaisouProvince(const CKaisouData* entry, int32_t province) {
    const EForce force = entry->eGetForce();
    if (realm_lookup::pcValidForce(force) == nullptr) {
        return false;
    }
    for (int32_t c = 0; c < kSelectCityNum; ++c) {
        const CCity* city = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        if (city != nullptr && city->nGetProvince() == province && !isHeldBy(city, force)) {
            return false;
        }
    }
    return true;
}

bool IsValidKaisou(const CKaisouData* entry) {
    if (entry == nullptr || pcValid(const_cast<CKaisouData*>(entry)) == nullptr) {
        return false;
    }
    const CKaisouDataKind* kind = pcKind(entry);
    if (kind == nullptr) {
        return false;
    }
    if (kind->IsImportantOnly()) {
        // Kinds marked important-only need two things: the entry concerns the player, and some
        // table place holds an entry of kind 0. That search uses pcPlace, so the kind 0 entry is
        // not required to pass pcValid.
        if (!entry->IsUserKanyo()) {
            return false;
        }
        bool opening = false;
        for (int32_t n = 0; n < kTableNum && !opening; ++n) {
            const CKaisouData* any = pcPlace(n);
            opening = any != nullptr && any->eGetKind() == 0;
        }
        if (!opening) {
            return false;
        }
    }
    const int32_t category = kind->nGetCategory();
    const EForce force = entry->eGetForce();
    if (category >= CATEGORY_PROVINCE_FIRST && category <= CATEGORY_PROVINCE_LAST) {
        // The category counts from 1 and the array from 0: category 5 reads index 4 and gives
        // province 2. The range test above keeps the index within 0 to 5.
        return IsValidKaisouProvince(entry, kProvinceOfCategory[category - CATEGORY_PROVINCE_FIRST]);
    }
    if (category == CATEGORY_HALF_LAND) {
        if (realm_lookup::pcValidForce(force) == nullptr) {
            return false;
        }
        int32_t held = 0;
        for (int32_t c = 0; c < kSelectCityNum; ++c) {
            const CCity* city = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
            held += city != nullptr && isHeldBy(city, force) ? 1 : 0;
        }
        return held > kHalfLand;
    }
    // Recruitment stays true only while the officer still belongs to the force of the entry; an
    // officer who has since changed force drops it.
    if (category == CATEGORY_RECRUIT || category == CATEGORY_RECRUIT_2) {
        const CPerson* officer = realm_lookup::pcValidPerson(entry->eGetPerson());
        return realm_lookup::pcValidForce(force) != nullptr && officer != nullptr && officer->eGetForce() == force;
    }
    // Categories without a rule above describe events that later changes cannot undo here, so they
    // pass.
    return true;
}

bool IsOverlappedSonDeath(const CKaisouData* entry) {
    const CKaisouData* cover = pcCovering(entry, CATEGORY_SON_DEATH);
    if (cover == nullptr) {
        return false;
    }
    // This case comes before the number comparison because it holds even when the ruin has a
    // higher number than the covering entry.
    if (nCategory(entry) == CATEGORY_RUIN && entry->eGetPerson() == kSonDeathOfficer) {
        return true;
    }
    // Only entries with a lower number than the cover fall away. The strict comparison also keeps
    // the covering entry from covering itself.
    return nNumber(entry) < nNumber(cover);
}

bool IsOverlappedKoukin(const CKaisouData* entry) {
    const CKaisouData* cover = pcCovering(entry, CATEGORY_KOUKIN);
    const int32_t category = nCategory(entry);
    return cover != nullptr && (category == CATEGORY_RECRUIT || category == CATEGORY_RECRUIT_2) &&
           nNumber(entry) < nNumber(cover);
}

// Covers entries of whatever category, given the same turn and a lower number, where
// IsOverlappedKoukin is limited to the two recruitment categories.
bool IsOverlappedBijoRenkan(const CKaisouData* entry) {
    const CKaisouData* cover = pcCovering(entry, CATEGORY_BIJO_RENKAN);
    return cover != nullptr && nNumber(entry) < nNumber(cover);
}

bool IsOverlapped(const CKaisouData* entry) {
    return IsOverlappedSonDeath(entry) || IsOverlappedKoukin(entry) || IsOverlappedBijoRenkan(entry);
}

int32_t GetOldestDominationKaisou() { return nFindByDate(isDomination, false, true); }

// Looks at the newest domination entry of any force, not just the player's, and gives its number
// only if the force's cities have changed since. When they have not, the answer is -1; no older
// entry is tried.
int32_t GetNewestDominationKaisou() {
    const CKaisouData* found = nullptr;
    nFindByDate(isDomination, true, false, &found);
    if (found == nullptr) {
        return -1;
    }
    const EForce force = found->eGetForce();
    for (int32_t c = 0; c < kSelectCityNum; ++c) {
        const CCity* city = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        // Compares present and recorded ownership city by city, so a city lost and a city gained
        // both count as a change. Equal totals with different cities therefore still differ.
        if (city != nullptr && isHeldBy(city, force) != (found->IsGetShihaiCities(static_cast<uint32_t>(c)) != 0)) {
            return nNumber(found);
        }
    }
    // The force's domain is as it was when the entry was made.
    return -1;
}

int32_t GetOldestRecruitmentKaisou() {
    return nFindByDate([](int32_t category) { return category == CATEGORY_RECRUIT; }, false, true);
}

int32_t GetOldestRuinKaisou() {
    return nFindByDate([](int32_t category) { return category == CATEGORY_RUIN; }, false, true);
}

int32_t GetNewestEnthronementKaisou() {
    return nFindByDate([](int32_t category) { return category == CATEGORY_ENTHRONE || category == CATEGORY_ENTHRONE_2; },
                       true, true);
}

// The kind must be valid, else -1, which SelectKaisou treats as excluded.
int32_t nCalcKaisouPoint(const CKaisouData* entry) {
    const CKaisouDataKind* kind = pcKind(entry);
    if (kind == nullptr) {
        return -1;
    }
    int32_t points = kind->nGetPoints() + (entry->IsUserKanyo() ? kPlayerPoints : 0);
    const int32_t number = nNumber(entry);
    // Bonuses add up when several searches name the same entry. A player entry with 300 base
    // points that is both the oldest and the newest domination gets 300 + 100 + 200 + 200 = 800.
    // The searches do not test IsValidKaisou or IsOverlapped, so a bonus can fall to an entry that
    // is itself excluded, and then no other entry receives it.
    for (int32_t bonus : {GetOldestDominationKaisou(), GetNewestDominationKaisou(), GetOldestRecruitmentKaisou(),
                          GetOldestRuinKaisou(), GetNewestEnthronementKaisou()}) {
        points += bonus == number ? kBonusPoints : 0;
    }
    return points;
}

void SelectKaisou(EKaisouData (&order)[kChosenNum]) {
    int32_t points[kTableNum];
    for (int32_t n = 0; n < kTableNum; ++n) {
        const CKaisouData* entry = pcPlace(n);
        // The validity test must come first, because it rejects null before the other two calls
        // read the entry.
        points[n] = IsValidKaisou(entry) && !IsOverlapped(entry) ? nCalcKaisouPoint(entry) : -1;
    }
    int32_t chosen[kChosenNum];
    auto isIn = [](const int32_t* list, int32_t value) {
        for (int32_t i = 0; i < kChosenNum; ++i) {
            if (list[i] == value) {
                return true;
            }
        }
        return false;
    };
    // isIn reads the whole array from the first pass on, so each slot needs a value that is no
    // table place.
    for (int32_t& place : chosen) {
        place = -1;
    }
    for (int32_t pass = 0; pass < kChosenNum; ++pass) {
        int32_t best = -1;
        for (int32_t n = 0; n < kTableNum; ++n) {
            // Zero points still qualify; only negative scores are out. The strict comparison gives
            // equal scores to the lower place.
            if (points[n] >= 0 && !isIn(chosen, n) && (best == -1 || points[n] > points[best])) {
                best = n;
            }
        }
        // With fewer candidates than slots, best stays -1 and the remaining slots mean no entry.
        chosen[pass] = best;
    }
    int32_t ordered[kChosenNum];
    for (int32_t& number : ordered) {
        number = -1;
    }
    for (int32_t pass = 0; pass < kChosenNum; ++pass) {
        const CKaisouData* best = nullptr;
        int32_t bestDate = 0;
        for (int32_t n = 0; n < kTableNum; ++n) {
            const CKaisouData* entry = pcInUse(n);
            // The picks were stored as table places but are matched here by the entry's own index,
            // so this stage relies on the two being equal.
            if (entry == nullptr || !isIn(chosen, nNumber(entry)) || isIn(ordered, nNumber(entry)) ||
                pcKind(entry) == nullptr) {
                continue;
            }
            // A category-12 moment sorts one turn after its date.
            const int32_t date = entry->nGetTurn() + (nCategory(entry) == CATEGORY_LATER ? 1 : 0);
            // Ties go to the lower place. A category 12 entry of turn 40 counts as 41: it follows
            // the others of turn 40 and competes by place with those of turn 41.
            if (best == nullptr || date < bestDate) {
                best = entry;
                bestDate = date;
            }
        }
        // Once a pass finds nothing, later passes find nothing either, so the -1 values gather at
        // the end. The window's callback counts its entries up to the first -1.
        if (best != nullptr) {
            ordered[pass] = nNumber(best);
        }
    }
    for (int32_t i = 0; i < kChosenNum; ++i) {
        order[i] = static_cast<EKaisouData>(ordered[i]);
    }
}

}  // namespace kaisou

// The order array lives on this stack frame and the window keeps a pointer to it, which holds
// because DoModal returns only after the window has closed.
void ExecKaisou(ovra::IMemoryAllocator* heap) {
    EKaisouData order[kaisou::kChosenNum];
    kaisou::SelectKaisou(order);
    CKaisouWin window(order, heap);
    window.DoModal();
}
