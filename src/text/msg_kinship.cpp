// Kinship and rank tests of the messages, over the officers' family and rank fields.
#include "text/msg_kinship.h"

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"

namespace msg_kinship {

// Turns an officer number into a usable record. Numbers outside 0 to kPersonNum - 1, such as a -1,
// give null, so callers can pass a parent field straight in and test the result.
const CPerson* pcPerson(int32_t n)
{
    return n >= 0 && n < CPerson::kPersonNum ? pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)))
                                             : nullptr;
}

// a is an aunt or uncle of b (a sibling of b's father, else of b's mother), older or younger than
// that parent as older asks.
bool bAuntUncle(const CPerson* a, const CPerson* b, bool older)
{
    if (a == nullptr || b == nullptr) {
        return false;
    }
    for (const int32_t n : {static_cast<int32_t>(b->eGetFather()), static_cast<int32_t>(b->eGetMother())}) {
        const CPerson* parent = pcPerson(n);
        if (parent != nullptr && a->IsKyoudai(parent->eGetNumber())) {
            // The first parent who has a as a sibling decides. If a is the father's sibling but
            // fails the age test, the answer is false and the mother is not tried.
            return older ? quorfunc::IsOlderForMsg(a, parent) : quorfunc::IsYoungerForMsg(a, parent);
        }
    }
    return false;
}

}  // namespace msg_kinship

bool IsGrandParentForMsg(const CPerson* a, const CPerson* b)
{
    using namespace msg_kinship;
    if (a == nullptr || b == nullptr) {
        return false;
    }
    // Goes one generation up from b and asks each known parent whether a is their parent; an
    // unknown parent simply drops out.
    const CPerson* father = pcPerson(b->eGetFather());
    const CPerson* mother = pcPerson(b->eGetMother());
    return (father != nullptr && father->IsParent(a->eGetNumber())) ||
           (mother != nullptr && mother->IsParent(a->eGetNumber()));
}

bool IsGreatGrandParentForMsg(const CPerson* a, const CPerson* b)
{
    using namespace msg_kinship;
    if (a == nullptr || b == nullptr) {
        return false;
    }
    // The parents may be null here, which IsGrandParentForMsg answers with false.
    return IsGrandParentForMsg(a, pcPerson(b->eGetFather())) || IsGrandParentForMsg(a, pcPerson(b->eGetMother()));
}

bool IsOlderAuntUncleForMsg(const CPerson* a, const CPerson* b) { return msg_kinship::bAuntUncle(a, b, true); }

bool IsYoungerAuntUncleForMsg(const CPerson* a, const CPerson* b) { return msg_kinship::bAuntUncle(a, b, false); }

int32_t _GetRank(const CPerson* p)
{
    if (p == nullptr) {
        return -1;
    }
    // The cast to a signed byte makes a stored 0xFF into -1, which the range test then turns away.
    const int32_t rank = static_cast<int8_t>(p->eGetRank());
    return rank >= 0 && rank <= CPerson::kRankMax ? rank : -1;
}

bool IsRankUpperForMsg(const CPerson* a, const CPerson* b)
{
    if (a == nullptr || b == nullptr || !quorfunc::IsSameForceForMsg(a, b)) {
        return false;
    }
    // Smaller numbers rank higher and equality counts: with 3 and 3 the answer is true from both
    // sides.
    return a->IsSovereign() || _GetRank(a) <= _GetRank(b);
}

bool IsRankLowerForMsg(const CPerson* a, const CPerson* b)
{
    if (a == nullptr || b == nullptr || !quorfunc::IsSameForceForMsg(a, b)) {
        return false;
    }
    // The comparison is strict, so equal ranks are not lower: 5 against 3 is true, 3 against 3
    // false unless b is a sovereign.
    return b->IsSovereign() || _GetRank(a) > _GetRank(b);
}

int32_t nGetRelation(const CPerson* a, const CPerson* b)
{
    if (a == nullptr || b == nullptr) {
        return -1;
    }
    // Officers are compared by number, not by pointer. The tests then run from the closest degree
    // to the farthest and the first match decides, so their order matters when two officers are
    // related in more than one way.
    if (a->eGetNumber() == b->eGetNumber()) {
        return 0;
    }
    if (a->IsOyako(b->eGetNumber())) {
        return 1;
    }
    // Grandparent, like the tests of degree 3 below, looks in one direction only and is therefore
    // asked both ways round.
    if (a->IsKyoudai(b->eGetNumber()) || IsGrandParentForMsg(a, b) || IsGrandParentForMsg(b, a)) {
        return 2;
    }
    if (IsOlderAuntUncleForMsg(a, b) || IsOlderAuntUncleForMsg(b, a) || IsYoungerAuntUncleForMsg(a, b) ||
        IsYoungerAuntUncleForMsg(b, a) || IsGreatGrandParentForMsg(a, b) || IsGreatGrandParentForMsg(b, a)) {
        return 3;
    }
    return -1;
}

bool IsSovereignRelativeForMsg(const CPerson* a, const CPerson* b)
{
    if (a == nullptr || b == nullptr) {
        return false;
    }
    const int32_t forceNumber = a->eGetForce();
    // Checked before the lookup, so an officer whose force number lies outside 0-39 gives false.
    if (forceNumber < 0 || forceNumber >= 40) {
        return false;
    }
    const CForce* force = pcBound(cGetForceElement()->pcGetForce(static_cast<EForce>(forceNumber)));
    const CPerson* sovereign = force != nullptr ? msg_kinship::pcPerson(force->eGetSovereign()) : nullptr;
    if (sovereign == nullptr) {
        return false;
    }
    // Marriage is no degree of nGetRelation, which could answer -1 for a spouse, so it is asked
    // first.
    if (sovereign->IsHaiguusha(b->eGetNumber())) {
        return true;
    }
    // The sovereign himself passes too, with relation 0; only -1 fails.
    const int32_t relation = nGetRelation(b, sovereign);
    return relation >= 0 && relation <= 3;
}
