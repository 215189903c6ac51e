// Kinship and affinity: how two officers are related, how well they get on, sworn brotherhoods and
// the first grandchild among a list of officers.
#include <cstdint>

#include "gamedata/game_data.h"
#include "rules/person_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"

namespace {

// Affinities are positions on a ring of this many steps: 149 and 0 are one step apart, and no two
// positions on it are more than 75 apart.
constexpr int32_t kAffinityRing = 150;

using realm_lookup::pcPerson;

using person_util::bHasParent;

// q is a parent of one of the officer's parents (a parent field of -1 is passed over).
bool bIsGrandParent(const CPerson* person, EPerson q) {
    for (EPerson parent : {person->eGetFather(), person->eGetMother()}) {
        const CPerson* handle = parent != -1 ? pcPerson(parent) : nullptr;
        if (handle != nullptr && bHasParent(handle, q)) {
            return true;
        }
    }
    return false;
}

bool bIsMate(const CPerson* person, EPerson q) {
    for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
        if (person->eGetMatePerson(i) == q) {
            return true;
        }
    }
    return false;
}

int32_t nIndexOf(const EPerson* list, int32_t n, EPerson p) {
    for (int32_t i = 0; i < n; ++i) {
        if (list[i] == p) {
            return i;
        }
    }
    return -1;
}

}  // namespace

namespace quorfunc {

// The score is the strongest tie found: 4 parent and child, 3 spouses, 2 a shared parent, a
// grandparent or a sworn brotherhood, 1 the same blood relation value, 0 none. The tests run from
// strongest to weakest and return at the first hit, so a new tie must be inserted by rank. One-way
// links are tried in both directions, so swapping a and b gives the same score.
int32_t CalcBloodRelation(EPerson a, EPerson b, int32_t otherForce) {
    const CPerson* pa = pcPerson(a);
    const CPerson* pb = pcPerson(b);
    if (pa == nullptr || pb == nullptr) {
        return 0;
    }
    // With otherForce 0 only kin within one force count; UpdateHatePerson passes 1 to reach kin in
    // other forces.
    if (otherForce == 0 && pa->eGetForce() != pb->eGetForce()) {
        return 0;
    }
    if (bHasParent(pa, b) || bHasParent(pb, a)) {
        return 4;
    }
    if (bIsMate(pa, b) || bIsMate(pb, a)) {
        return 3;
    }
    // Without the -1 tests, two officers with unknown fathers would count as siblings.
    if ((pa->eGetFather() != -1 && pa->eGetFather() == pb->eGetFather()) ||
        (pa->eGetMother() != -1 && pa->eGetMother() == pb->eGetMother())) {
        return 2;
    }
    if (bIsGrandParent(pa, b) || bIsGrandParent(pb, a)) {
        return 2;
    }
    if (pa->nGetBrotherInLaw() != -1 && pa->nGetBrotherInLaw() == pb->nGetBrotherInLaw()) {
        return 2;
    }
    if (pa->nGetBloodRelation() == -1) {
        return 0;
    }
    return pa->nGetBloodRelation() == pb->nGetBloodRelation() ? 1 : 0;
}

int32_t CalcBloodRelationSovereign(EPerson p) {
    const CPerson* person = pcPerson(p);
    if (person == nullptr) {
        return 0;
    }
    return CalcBloodRelation(p, person->eGetSovereign(), 0);
}

int32_t CalcAffinityDefference(int32_t a, int32_t b) {
    // Affinities are small (9-bit fields); the sums below cannot leave 32 bits for them, and wrap
    // harmlessly for anything else.
    auto abs = [](int32_t v) { return v < 0 ? -v : v; };
    // The shortest way round is the least of the direct distance and the distances shifted by one
    // lap either way: a = 10 and b = 140 give 130, 20 and 280, so 20.
    const int32_t d0 = abs(a - b);
    const int32_t d1 = abs(a + kAffinityRing - b);
    const int32_t d2 = abs(a - b - kAffinityRing);
    return FuncMin(d0, FuncMin(d1, d2));
}

int32_t CalcAffinity(EPerson a, EPerson b) {
    const CPerson* pa = pcPerson(a);
    const CPerson* pb = pcPerson(b);
    if (pa == nullptr || pb == nullptr) {
        return 0;
    }
    const int32_t d = CalcAffinityDefference(pa->nGetAffinity(), pb->nGetAffinity());
    // An equal affinity returns 0, just as a missing officer does. Otherwise the result grows with
    // the distance: 1 up to 4, 2 up to 10, 3 up to 35, 4 up to 75.
    if (d == 0 || d > 75) {
        return 0;
    }
    if (d <= 4) {
        return 1;
    }
    if (d <= 10) {
        return 2;
    }
    if (d <= 35) {
        return 3;
    }
    return 4;
}

// The caller's array must have room for kPersonNum - 1 entries, as no size is passed. The dead and
// p himself are left out.
int32_t GatherBrotherInLow(EPerson p, EPerson* out) {
    const CPerson* person = pcPerson(p);
    if (person == nullptr || out == nullptr) {
        return 0;
    }
    const int32_t head = person->nGetBrotherInLaw();
    if (head == -1) {
        return 0;
    }
    int32_t count = 0;
    for (int32_t n = 0; n < CPerson::kPersonNum; ++n) {
        const CPerson* other = pcPerson(static_cast<EPerson>(n));
        if (n == p || other == nullptr || other->IsShibou()) {
            continue;
        }
        if (other->nGetBrotherInLaw() == p || other->nGetBrotherInLaw() == head) {
            out[count++] = static_cast<EPerson>(n);
        }
    }
    return count;
}

EPerson eGetGrandChild(EPerson g, const EPerson* list, int32_t n) {
    constexpr EPerson kNone = static_cast<EPerson>(-1);
    // Nobody is a child of a missing officer (a parent field of -1 names nobody).
    if (list == nullptr || n <= 0 || pcPerson(g) == nullptr) {
        return kNone;
    }
    // The children of g, through the listed officers' fathers, then through their mothers.
    EPerson children[CPerson::kPersonNum];
    int32_t childNum = 0;
    for (const bool byFather : {true, false}) {
        for (int32_t i = 0; i < n; ++i) {
            const CPerson* person = pcPerson(list[i]);
            if (person == nullptr) {
                // One invalid entry voids the whole list, which is why the second loop can use its
                // handles unchecked.
                return kNone;
            }
            const EPerson parent = byFather ? person->eGetFather() : person->eGetMother();
            const CPerson* handle = pcPerson(parent);
            if (handle != nullptr && bHasParent(handle, g) && nIndexOf(children, childNum, parent) < 0 &&
                childNum < CPerson::kPersonNum) {
                children[childNum++] = parent;
            }
        }
    }
    // The sort values live outside this function, so old ones are cleared first, and a caller's
    // own values do not survive the call.
    sort_func::ClearPersonTmpData();
    // The listed grandchildren, each valued by the position of the child who is his parent.
    EPerson grandChildren[CPerson::kPersonNum];
    uint32_t grandNum = 0;
    for (int32_t i = 0; i < n && grandNum < static_cast<uint32_t>(CPerson::kPersonNum); ++i) {
        // A listed child of g is not also entered as a grandchild.
        if (nIndexOf(children, childNum, list[i]) >= 0) {
            continue;
        }
        const CPerson* person = pcPerson(list[i]);
        for (int32_t c = 0; c < childNum; ++c) {
            if (bHasParent(person, children[c])) {
                grandChildren[grandNum++] = list[i];
                sort_func::SetPersonTmpData(list[i], c);
                // Stopping at the first match enters him once, with the lower position if both his
                // parents are children of g.
                break;
            }
        }
    }
    if (grandNum == 0) {
        return kNone;
    }
    // Sex decides first, then the parent's position, then birth year; a grandchild through child 0
    // precedes an older one of the same sex through child 1.
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_SEX, PERSONSORT_TMP_DATA, PERSONSORT_BIRTH_YEAR};
    static constexpr int32_t kAscending[] = {1, 1, 1};
    sort_func::bPersonSort(grandChildren, grandNum, kKeys, kAscending, 3, kNone, nullptr, nullptr);
    return grandChildren[0];
}

}  // namespace quorfunc
