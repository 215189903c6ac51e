// What a traveller can offer: the officer near his death, the item and the technology, the special
// roll that opens the travellers' own ones, and the sorts that pick the offer with keyed coin flips.
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "gamedata/technology.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kaisou.h"
#include "strategy/turn/turn_traveler_visit.h"

namespace traveler_visit_offer {

constexpr int32_t kTraveler1300 = 1300;
constexpr int32_t kTraveler1301 = 1301;
constexpr int32_t kTraveler1306 = 1306;
// The special roll succeeds below this draw of 0..99.
constexpr int32_t kKoyuuChance = 30;

// Items no traveller gives, by item number: 0, 11, 13, 119, 122 and 179..188.
constexpr int32_t kBarredItems[] = {0, 11, 13, 119, 122};
constexpr int32_t kBarredItemFirst = 179;
constexpr int32_t kBarredItemLast = 188;
// The kinds and the item number of the travellers' own items.
constexpr int32_t kOwnKindA1300 = 16;
constexpr int32_t kOwnKindB1300 = 20;
constexpr int32_t kOwnKind1306 = 17;
constexpr int32_t kOwnItem1306 = 151;
// Items of a lower rank are ordinary offers.
constexpr int32_t kOrdinaryRankLimit = 50;
// An item may be listed twice (as the traveller's own and as an ordinary one): the list holds two
// entries per item. The second entry weighs in the tie-break counter.
constexpr int32_t kItemListMax = CItem::kItemNum * 2;

// The travellers' own technologies, and the technology group none of them teaches.
constexpr int32_t kOwnTech1306 = 10;
constexpr int32_t kOwnTech1300 = 11;
constexpr int32_t kOwnTech1301 = 16;
constexpr int32_t kBarredTechGroup = 4;

// The tie-break counter of the offers' sorts: seeded before each sort, raised at each tie.
int32_t g_nTieCounter = 0;

CItem* pcItemAt(int32_t n) { return pcValid(cGetItemElement()->pcGetItem(static_cast<EItem>(n))); }
CTechnology* pcTechnologyAt(int32_t n) {
    return pcValid(cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(n)));
}

bool IsBarredItem(int32_t number) {
    for (const int32_t barred : kBarredItems) {
        if (number == barred) {
            return true;
        }
    }
    return number >= kBarredItemFirst && number <= kBarredItemLast;
}

// The coin flip of a tie, keyed by the counter, which then rises.
int32_t nTieFlip() {
    const int32_t flip = quorfunc::RandI(1, g_nTieCounter, 0, 0, 0);
    ++g_nTieCounter;
    return flip;
}

// Whether traveller may teach technology t (0..21) to the force: its level L below both M / 2 + 1
// and M (M the force's maximum level: with M = 0 nothing is left to teach), not under research,
// not of the barred group, and the travellers' own ones only on the special roll to their owner.
bool IsTeachable(const CForce& force, const CTechnology& tech, int32_t t, int32_t traveller, bool special) {
    const int32_t level = force.nGetTechnologyLevelBase(t);
    const int32_t max = force.nGetMaxTechnologyLevel(t);
    if (level >= max / 2 + 1 || level >= max || force.IsGetTechnologyStudying(t) ||
        tech.nGetKind() == kBarredTechGroup) {
        return false;
    }
    const auto ownedBy = [&](int32_t owner) { return special && traveller == owner; };
    if (t == kOwnTech1306) {
        return ownedBy(kTraveler1306);
    }
    if (t == kOwnTech1300) {
        return ownedBy(kTraveler1300);
    }
    if (t == kOwnTech1301) {
        return ownedBy(kTraveler1301);
    }
    return true;
}

// Sorts the listed numbers with the comparator, the counter seeded by the count, the city and the
// traveller, and gives the first.
int32_t nBestOf(int32_t* list, int32_t n, const CCity& city, int32_t traveller, quorfunc::PFN_MARGE_COMPARE cmp) {
    g_nTieCounter = n + city.eGetNumber() + traveller;
    quorfunc::MargeSort(list, static_cast<uint32_t>(n), sizeof(*list), cmp, list);
    return list[0];
}

}  // namespace traveler_visit_offer

bool bKoyuuGetable() {
    ECity cities[CCity::kCityNum];
    const int32_t n = quorfunc::GatherForceManagingCity(quorfunc::eGetUserForce(), cities);
    return quorfunc::RandI(99, n, 0, 0, 0) < traveler_visit_offer::kKoyuuChance;
}

CPerson* pGetJumyouPerson(CPerson* traveller, const CCity* city, int32_t years, int32_t first) {
    if (traveller == nullptr || city == nullptr) {
        return nullptr;
    }
    const int64_t limit = int64_t{g_GameData.nGetCurrentYear()} + years;
    CPerson* found[CCity::kStayerMax];
    int32_t n = 0;
    const int32_t stayers = city->nGetStayerNum(CCity::STAYERS_GENEKI);
    for (int32_t i = 0; i < stayers && n < CCity::kStayerMax; ++i) {
        CPerson* person = pcValid(city->pcGetStayer(CCity::STAYERS_GENEKI, i));
        if (person == nullptr || limit < person->CalcDeathYear()) {
            continue;
        }
        if (first != 0) {
            return person;
        }
        found[n++] = person;
    }
    if (n == 0) {
        return nullptr;
    }
    return found[quorfunc::RandI(n - 1, traveller->eGetNumber(), 0, 0, 0)];
}

CItem* pGetJuyoItem(CPerson* traveller, const CCity* city, int32_t first) {
    using namespace traveler_visit_offer;
    if (traveller == nullptr || city == nullptr) {
        return nullptr;
    }
    const bool special = bKoyuuGetable();
    const int32_t who = traveller->eGetNumber();
    int32_t list[kItemListMax];
    int32_t n = 0;
    for (int32_t i = 0; i < CItem::kItemNum; ++i) {
        const CItem* item = pcItemAt(i);
        if (item == nullptr || item->eGetStatus() != ITEM_STATUS_HIDDEN || IsBarredItem(item->eGetNumber())) {
            continue;
        }
        const int32_t kind = item->eGetKind();
        if (kind == kOwnKindA1300 || kind == kOwnKindB1300) {
            if (!special || who != kTraveler1300) {
                continue;
            }
            list[n++] = i;
        }
        if (kind == kOwnKind1306 || item->eGetNumber() == kOwnItem1306) {
            if (!special || who != kTraveler1306) {
                continue;
            }
            list[n++] = i;
        }
        if (item->nGetRank() < kOrdinaryRankLimit) {
            list[n++] = i;
        }
        if (first != 0 && n > 0) {
            return pcItemAt(list[0]);
        }
    }
    if (n == 0) {
        return nullptr;
    }
    return pcItemAt(nBestOf(list, n, *city, who, &nTarvelerItemCompare));
}

CTechnology* pGetJuyoTechnology(CPerson* traveller, const CCity* city, int32_t first) {
    using namespace traveler_visit_offer;
    const bool special = bKoyuuGetable();
    const CForce* force = quorfunc::pGetUserForce();
    if (force == nullptr || traveller == nullptr || city == nullptr) {
        return nullptr;
    }
    const int32_t who = traveller->eGetNumber();
    int32_t list[CTechnology::kTechnologyNum];
    int32_t n = 0;
    for (int32_t t = 0; t < CTechnology::kTechnologyNum; ++t) {
        const CTechnology* tech = pcTechnologyAt(t);
        if (tech == nullptr || !IsTeachable(*force, *tech, t, who, special)) {
            continue;
        }
        if (first != 0) {
            return pcTechnologyAt(t);
        }
        list[n++] = t;
    }
    if (n == 0) {
        return nullptr;
    }
    return pcTechnologyAt(nBestOf(list, n, *city, who, &nTarvelerTechnologyCompare));
}

int32_t nTarvelerItemCompare(void* /*context*/, const void* a, const void* b) {
    using namespace traveler_visit_offer;
    const CItem* x = pcItemAt(*static_cast<const int32_t*>(a));
    const CItem* y = pcItemAt(*static_cast<const int32_t*>(b));
    if (x == nullptr || y == nullptr) {
        return 0;
    }
    if (x->nGetRank() != y->nGetRank()) {
        return x->nGetRank() > y->nGetRank() ? 1 : 0;
    }
    return nTieFlip();
}

int32_t nTarvelerTechnologyCompare(void* /*context*/, const void* a, const void* b) {
    using namespace traveler_visit_offer;
    const int32_t t = *static_cast<const int32_t*>(a);
    const int32_t u = *static_cast<const int32_t*>(b);
    const CForce* force = quorfunc::pGetUserForce();
    if (pcTechnologyAt(t) == nullptr || pcTechnologyAt(u) == nullptr || force == nullptr) {
        return 0;
    }
    const int32_t lt = force->nGetTechnologyLevelBase(t);
    const int32_t lu = force->nGetTechnologyLevelBase(u);
    if (lt != lu) {
        return lt > lu ? 1 : 0;
    }
    return nTieFlip();
}
