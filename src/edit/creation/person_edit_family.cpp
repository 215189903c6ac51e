// The family of user-made officers: which officers may become a made officer's father, mother,
// spouse, sworn brother, affinity source, favourite or hated officer, the writes of these relations
// on both sides, and the repairs of the family tree when a relation, a sex or a life span changes.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "edit/creation/person_edit_util.h"
#include "gamedata/game_data.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"

namespace PERSON_EDIT_UTIL {
namespace {

using S = SPersonSaveData;

// Stands for an empty link in the relation fields (father, mother, spouse, sworn group, blood
// line). It lies below every range test here, so isMade and isMadeOrRegistered answer false for
// it.
constexpr int32_t kNone = -1;
constexpr int32_t kMadeFirst = CPerson::kMakePersonFirst;
constexpr int32_t kMadeLast = CPerson::kMakePersonLast;
// Last number of the span that starts at kMadeFirst. isMadeOrRegistered treats that span as one
// range, and the scans over all relatives end here, so officers above 1299 are not looked at by
// them.
constexpr int32_t kRegisteredLast = 1299;
constexpr int32_t kHistoryLast = 899;
constexpr int32_t kPersonMax = CPerson::kPersonNum - 1;
constexpr int32_t kAffinityMax = 149;

// Questions: a change of sex and a change of the years that cut family ties.
constexpr uint32_t kMsgSexCheck = 5280;
constexpr uint32_t kMsgAgeDifference = 5281;

// Years between a parent's birth and his child's, between spouses and between sworn brothers.
constexpr int32_t kParentAgeMin = 14;
constexpr int32_t kParentAgeMax = 50;
constexpr int32_t kMateAgeGap = 40;
constexpr int32_t kBrotherAgeGap = 75;
// Years both officers must have in common, counted from the later birth to the earlier death.
// bTogether applies it to spouses and sworn brothers alike, and only the permitted birth gap
// differs.
constexpr int32_t kTogetherYears = 14;

bool isMade(int32_t n) { return n >= kMadeFirst && n <= kMadeLast; }
bool isMadeOrRegistered(int32_t n) { return n >= kMadeFirst && n <= kRegisteredLast; }

// The officer of number n, null for a number outside the table or without a record.
CPerson* pcPerson(int32_t n)
{
    // An empty link (-1) fails this range test too, so relation fields can be passed in as they
    // are. The tests below rely on getting null for a missing relative.
    if (n < 0 || n > kPersonMax) {
        return nullptr;
    }
    return pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
}

int32_t nNumber(const CPerson* p) { return p->eGetNumber(); }
// A null officer gives a null father, and pcMotherOf does the same. Chains such as
// pcMotherOf(pcFatherOf(c)) therefore need no check at each step, and they end in null as soon as
// one generation is missing.
CPerson* pcFatherOf(const CPerson* x) { return x != nullptr ? pcPerson(x->eGetFather()) : nullptr; }
CPerson* pcMotherOf(const CPerson* x) { return x != nullptr ? pcPerson(x->eGetMother()) : nullptr; }
// Whether a is an officer and the officer b.
bool bIs(const CPerson* a, const CPerson* b) { return a != nullptr && a == b; }
// The same paternal line; an officer without a line shares it with nobody.
bool bSameLine(const CPerson* a, const CPerson* b)
{
    // The test on kNone is what keeps two officers without a line from matching, as -1 equals -1.
    // Only a needs it, because the comparison then rules it out for b.
    return a != nullptr && b != nullptr && a->nGetBloodRelation() != kNone &&
           a->nGetBloodRelation() == b->nGetBloodRelation();
}
// Whether o is one of x's three spouses.
bool bIsSpouseOf(const CPerson* x, const CPerson* o)
{
    if (x == nullptr || o == nullptr) {
        return false;
    }
    for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
        if (bIs(pcPerson(x->eGetMatePerson(i)), o)) {
            return true;
        }
    }
    return false;
}
// Whether c is a child of p (p is c's father or mother).
bool bIsChildOf(const CPerson* c, const CPerson* p) { return bIs(pcFatherOf(c), p) || bIs(pcMotherOf(c), p); }
// Counts filled link fields, whether or not the number leads to a record. x must not be null;
// IsMatePersonCandidate calls this only after bCommonCandidate has refused a null candidate.
uint32_t uiSpouseCount(const CPerson* x)
{
    uint32_t n = 0;
    for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
        n += x->eGetMatePerson(i) != kNone ? 1U : 0U;
    }
    return n;
}

// The spouse test between a relative o and the candidate c: for a made or registered o, c is among
// o's spouses; for any other o, o is among c's spouses.
bool bSpouseTest(const CPerson* o, const CPerson* c)
{
    return isMadeOrRegistered(nNumber(o)) ? bIsSpouseOf(o, c) : bIsSpouseOf(c, o);
}

// The common filter of the candidate tests: a historical or made candidate, valid, not s.
bool bCommonCandidate(const CPerson* s, const CPerson* c)
{
    if (s == nullptr || c == nullptr || c == s) {
        return false;
    }
    // The unsigned cast lets a single comparison refuse negative numbers: -1 becomes 4294967295,
    // which is neither below 900 nor inside the made range. Registered officers outside the made
    // range are refused here as well.
    const uint32_t n = static_cast<uint32_t>(nNumber(c));
    return (n < 900U || (n >= static_cast<uint32_t>(kMadeFirst) && n <= static_cast<uint32_t>(kMadeLast))) &&
           c->IsDataValid();
}

// Whether two officers born birthA and birthB, dying deathA and deathB, stand within gap years of
// each other and share 14 years of life.
bool bTogether(int32_t birthA, int32_t deathA, int32_t birthB, int32_t deathB, int32_t gap)
{
    // Both ends of the birth gap count. With gap 40 and a life of 160 to 200, the other may be
    // born from 120 to 200, but the shared years narrow this: a birth in 186 leaves 200 - 186 = 14
    // and passes, 187 leaves 13 and fails. The second subtraction applies the same rule from the
    // other side.
    return birthA - gap <= birthB && birthB <= birthA + gap && deathA - birthB >= kTogetherYears &&
           deathB - birthA >= kTogetherYears;
}
// Whether parent, born parentBirth and dying parentDeath, may be the parent of a child born childBirth.
bool bParentAge(int32_t childBirth, int32_t parentBirth, int32_t parentDeath)
{
    // For a child born in 200 the parent must be born from 150 to 186 and must not die before 200.
    // Dying in the birth year itself is accepted, for a father and a mother alike.
    return childBirth - kParentAgeMax <= parentBirth && parentBirth <= childBirth - kParentAgeMin &&
           childBirth <= parentDeath;
}

// Every valid officer 0..1,299 other than s, in number order.
template <class TFn>
bool bAnyOther(const CPerson* s, TFn&& fn)
{
    // Stops at the first officer for whom fn answers true. The blood tests negate the result, so
    // one conflicting relative is enough to refuse a candidate, and finding none accepts him.
    for (int32_t n = 0; n <= kRegisteredLast; ++n) {
        const CPerson* o = pcPerson(n);
        if (o != nullptr && o != s && o->IsDataValid() && fn(o)) {
            return true;
        }
    }
    return false;
}

// Whether another made officer than s names c among its spouses.
bool bSpouseOfAnotherMade(const CPerson* s, const CPerson* c)
{
    for (int32_t n = kMadeFirst; n <= kMadeLast; ++n) {
        const CPerson* o = pcPerson(n);
        if (o != nullptr && o != s && bIsSpouseOf(o, c)) {
            return true;
        }
    }
    return false;
}

void SetBrother(CPerson* p, int32_t head) { p->pGetRecord()->SetMinMaxKeepNone<S::kBrotherInLaw, 0, kPersonMax>(head); }
void SetLine(CPerson* p, int32_t line) { p->pGetRecord()->SetMinMaxKeepNone<S::kBloodRelation, 0, kPersonMax>(line); }
void SetMother(CPerson* p, int32_t m) { p->pGetRecord()->SetMinMaxKeepNone<S::kMother, 0, kPersonMax>(m); }
void SetFatherField(CPerson* p, int32_t f) { p->pGetRecord()->SetMinMaxKeepNone<S::kFather, 0, kPersonMax>(f); }
void SetAffinity(CPerson* p, int32_t a) { p->pGetRecord()->SetMinMax<S::kAffinity, 0, kAffinityMax>(a); }

CMakePerson* pcMakeSlot(int32_t person)
{
    if (!isMade(person)) {
        return nullptr;
    }
    // Slots are counted from 0, so officer kMadeFirst has slot 0. The range test above must come
    // first, since any other number would give an index outside the made officers.
    return pcBound(cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(person - kMadeFirst)));
}

}  // namespace

bool IsBrotherInLaw(const CPerson* a, const CPerson* b)
{
    if (a == nullptr || b == nullptr) {
        return false;
    }
    // Two officers outside the made and registered range are judged by IsGikyoudai alone. Once one
    // of the pair is made or registered, the group number in the sworn field decides instead.
    if (!isMadeOrRegistered(nNumber(a)) && !isMadeOrRegistered(nNumber(b))) {
        return a->IsGikyoudai(b->eGetNumber());
    }
    // After this swap a is made or registered, so the field read below is always that of such an
    // officer, whichever order the caller used.
    if (!isMadeOrRegistered(nNumber(a))) {
        const CPerson* t = a;
        a = b;
        b = t;
    }
    const int32_t sworn = a->nGetBrotherInLaw();
    if (sworn == kNone) {
        return false;
    }
    // A group is known by the number of its head. Under a made or registered head, both officers
    // must carry the same number. A historical head is recognised by his own number instead: if a
    // carries 5, then b matches when he is officer 5, whatever his own field holds.
    if (isMadeOrRegistered(sworn)) {
        return b->nGetBrotherInLaw() == sworn;
    }
    return nNumber(b) == sworn;
}

EPerson eGetBrotherInLawShow(const CPerson* person)
{
    const EPerson none = static_cast<EPerson>(kNone);
    if (person == nullptr) {
        return none;
    }
    const int32_t sworn = person->nGetBrotherInLaw();
    if (sworn == kNone) {
        return none;
    }
    // A member shows his head, but the head's own field holds his own number, which would show him
    // as his own brother. For him the lowest-numbered other valid made officer of the group is
    // returned, or none if there is no such officer.
    if (sworn != person->eGetNumber()) {
        return static_cast<EPerson>(sworn);
    }
    for (int32_t p = kMadeFirst; p <= kMadeLast; ++p) {
        const CPerson* other = pcPerson(p);
        if (other != nullptr && other != person && other->IsDataValid() && other->nGetBrotherInLaw() == sworn) {
            return static_cast<EPerson>(p);
        }
    }
    return none;
}

// ---- the blood tests ----

bool IsFatherCandidateBlood(const CPerson* s, const CPerson* c)
{
    // Refuses c when the tie would clash with the rest of s's family: his mother, his spouses and
    // their parents, the spouses of his children, and his sworn brothers with their kin. The line
    // of s himself is not compared with c's, as a father already set has passed his line on to s.
    if (s == nullptr || c == nullptr) {
        return false;
    }
    const CPerson* ms = pcMotherOf(s);
    // As father, c would be paired with the mother of s. He is refused if she shares his line, is
    // his daughter, is his mother, or has the same mother as he. The next test also refuses him if
    // she is his grandmother on either side.
    if (ms != nullptr && (bSameLine(ms, c) || bIs(pcFatherOf(ms), c) || bIs(ms, pcMotherOf(c)) || (pcMotherOf(ms) != nullptr && bIs(pcMotherOf(ms), pcMotherOf(c))))) {
        return false;
    }
    if (ms != nullptr && (bIs(ms, pcMotherOf(pcFatherOf(c))) || bIs(ms, pcMotherOf(pcMotherOf(c))))) {
        return false;
    }
    if (IsBrotherInLaw(s, c)) {
        return false;
    }
    for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
        const CPerson* x = pcPerson(s->eGetMatePerson(i));
        if (x == nullptr) {
            continue;
        }
        if (bSameLine(pcMotherOf(x), c) || x == c || bSameLine(x, c) || bIs(pcFatherOf(x), c) || bIs(x, pcMotherOf(c)) || IsBrotherInLaw(x, c)) {
            return false;
        }
    }
    // Looks at everyone else for two conflicts: a child of s who is married to c, and a sworn
    // brother of s who shares c's line, is c's child, parent or spouse.
    return !bAnyOther(s, [&](const CPerson* o) {
        if (bIsChildOf(o, s) && bIsSpouseOf(o, c)) {
            return true;
        }
        return IsBrotherInLaw(s, o) &&
               (bSameLine(o, c) || bIs(pcFatherOf(o), c) || bIs(o, pcFatherOf(c)) || bIs(o, pcMotherOf(c)) || bSpouseTest(o, c));
    });
}

bool IsMotherCandidateBlood(const CPerson* s, const CPerson* c)
{
    // Unlike the father test, this one refuses a candidate of s's own line, because the line comes
    // down through the father and a mother from it would be his kin. UpdateBloodRelationSub
    // depends on this check to find mothers who no longer fit after a line has changed.
    if (s == nullptr || c == nullptr || bSameLine(s, c)) {
        return false;
    }
    const CPerson* fs = pcFatherOf(s);
    if (fs != nullptr && (bIs(pcMotherOf(fs), c) || bIs(fs, pcFatherOf(c)) || (pcMotherOf(fs) != nullptr && bIs(pcMotherOf(fs), pcMotherOf(c))))) {
        return false;
    }
    if (fs != nullptr && bIs(fs, pcFatherOf(pcMotherOf(c)))) {
        return false;
    }
    if (IsBrotherInLaw(s, c)) {
        return false;
    }
    for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
        const CPerson* x = pcPerson(s->eGetMatePerson(i));
        if (x != nullptr && (x == c || bSameLine(x, c) || bIs(pcMotherOf(x), c) || bIs(x, pcMotherOf(c)) || IsBrotherInLaw(x, c))) {
            return false;
        }
    }
    return !bAnyOther(s, [&](const CPerson* o) {
        if (bIsChildOf(o, s) && bIsSpouseOf(o, c)) {
            return true;
        }
        return IsBrotherInLaw(s, o) && (bIs(pcMotherOf(o), c) || bIs(o, pcFatherOf(c)) || bIs(o, pcMotherOf(c)) || bSpouseTest(o, c));
    });
}

bool IsMatePersonCandidateBlood(const CPerson* s, const CPerson* c)
{
    if (s == nullptr || c == nullptr) {
        return false;
    }
    const CPerson* fs = pcFatherOf(s);
    const CPerson* ms = pcMotherOf(s);
    // Most ties are tried in both directions, since either officer may be the parent or
    // grandparent of the other. A shared father or mother refuses the pair too, and so does c
    // being a sworn brother of one of s's parents.
    if (bSameLine(s, c) || bSameLine(ms, c) || bIs(s, pcFatherOf(c)) || bIs(s, pcMotherOf(c)) || bIs(c, fs) || bIs(c, ms) ||
        bIs(c, pcMotherOf(fs)) || bIs(c, pcFatherOf(ms)) || bIs(c, pcMotherOf(ms)) || bIs(s, pcMotherOf(pcFatherOf(c))) || bIs(s, pcFatherOf(pcMotherOf(c))) || bIs(s, pcMotherOf(pcMotherOf(c))) ||
        (fs != nullptr && bIs(fs, pcFatherOf(c))) || (ms != nullptr && bIs(ms, pcMotherOf(c))) ||
        (fs != nullptr && IsBrotherInLaw(fs, c)) || (ms != nullptr && IsBrotherInLaw(ms, c))) {
        return false;
    }
    return !bAnyOther(s, [&](const CPerson* o) {
        if (bIsChildOf(o, s) && IsBrotherInLaw(o, c)) {
            return true;
        }
        return IsBrotherInLaw(o, s) && (bIs(pcFatherOf(o), c) || bIs(pcMotherOf(o), c) || bIs(o, pcFatherOf(c)) || bIs(o, pcMotherOf(c)));
    });
}

bool IsBrotherCandidateBlood(const CPerson* s, const CPerson* c)
{
    if (s == nullptr || c == nullptr) {
        return false;
    }
    const CPerson* fs = pcFatherOf(s);
    const CPerson* ms = pcMotherOf(s);
    // The father of s is not named here. SetFather gives s the line of his father, so bSameLine
    // already catches him when he has one. The mother brings no line along and has to be tested by
    // herself.
    if (bSameLine(s, c) || bIs(s, pcFatherOf(c)) || bIs(s, pcMotherOf(c)) || bIs(c, ms)) {
        return false;
    }
    if ((fs != nullptr && bSpouseTest(fs, c)) || (ms != nullptr && bSpouseTest(ms, c))) {
        return false;
    }
    if (bAnyOther(s, [&](const CPerson* o) { return bIsChildOf(o, s) && bIsSpouseOf(o, c); })) {
        return false;
    }
    for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
        const CPerson* x = pcPerson(s->eGetMatePerson(i));
        if (x != nullptr && (bIs(c, pcFatherOf(x)) || bIs(c, pcMotherOf(x)) || bIs(x, pcFatherOf(c)) || bIs(x, pcMotherOf(c)))) {
            return false;
        }
    }
    return !(bIs(c, pcMotherOf(fs)) || bIs(c, pcFatherOf(ms)) || bIs(c, pcMotherOf(ms)) || bIs(s, pcMotherOf(pcFatherOf(c))) || bIs(s, pcFatherOf(pcMotherOf(c))) ||
             bIs(s, pcMotherOf(pcMotherOf(c))) || (fs != nullptr && bIs(fs, pcFatherOf(c))) || (ms != nullptr && bIs(ms, pcMotherOf(c))));
}

// ---- the candidate tests ----

bool IsAffinityCandidate(const CPerson* s, const CPerson* c) { return bCommonCandidate(s, c); }

bool IsFavoritesCandidate(const CPerson* s, const CPerson* c)
{
    if (!bCommonCandidate(s, c)) {
        return false;
    }
    // Keeps the two lists apart: an officer cannot be both favourite and hated. IsHatesCandidate
    // holds the same rule from the other side, so an officer must leave one list before he can
    // enter the other.
    for (uint32_t i = 0; i < CPerson::kFavoriteNum; ++i) {
        if (s->eGetHates(i) == c->eGetNumber()) {
            return false;
        }
    }
    return true;
}

bool IsHatesCandidate(const CPerson* s, const CPerson* c)
{
    if (!bCommonCandidate(s, c)) {
        return false;
    }
    for (uint32_t i = 0; i < CPerson::kFavoriteNum; ++i) {
        if (s->eGetFavorites(i) == c->eGetNumber()) {
            return false;
        }
    }
    return true;
}

namespace {

bool bParentCandidate(const CPerson* s, const CPerson* c, int32_t sex)
{
    return bCommonCandidate(s, c) && c->nGetSex() == sex &&
           bParentAge(s->nGetBirthYear(), c->nGetBirthYear(), c->nGetDeathYearBase());
}

}  // namespace

bool IsFatherCandidate(const CPerson* s, const CPerson* c)
{
    return bParentCandidate(s, c, 0) && IsFatherCandidateBlood(s, c);
}

bool IsMotherCandidate(const CPerson* s, const CPerson* c)
{
    return bParentCandidate(s, c, 1) && IsMotherCandidateBlood(s, c);
}

bool IsMatePersonCandidate(const CPerson* s, const CPerson* c)
{
    // Another made officer's claim on c refuses him, but s's own claim does not, so the present
    // spouse is not refused for that reason. The number of filled spouse fields is still checked
    // for him as for everyone else.
    if (!bCommonCandidate(s, c) || bSpouseOfAnotherMade(s, c) || uiSpouseCount(c) >= CPerson::kMateNum ||
        s->nGetSex() == c->nGetSex()) {
        return false;
    }
    return bTogether(s->nGetBirthYear(), s->nGetDeathYearBase(), c->nGetBirthYear(), c->nGetDeathYearBase(),
                     kMateAgeGap) &&
           IsMatePersonCandidateBlood(s, c);
}

bool IsBrotherCandidate(const CPerson* s, const CPerson* c)
{
    if (s == nullptr || c == nullptr || c == s) {
        return false;
    }
    const int32_t n = nNumber(c);
    if (!((n >= 0 && n <= kHistoryLast) || isMade(n)) || !c->IsDataValid()) {
        return false;
    }
    const int32_t sworn = c->nGetBrotherInLaw();
    // A candidate may be head of a group while his own field is empty, as UpdateBrother does not
    // write to a historical officer. The made officers are therefore searched for one who names
    // him. A tie with s alone does not count against him.
    if (sworn == kNone) {
        for (int32_t m = kMadeFirst; m <= kMadeLast; ++m) {
            const CPerson* o = pcPerson(m);
            if (o != nullptr && o != s && o->nGetBrotherInLaw() == n) {
                return false;
            }
        }
    } else if (sworn != s->nGetBrotherInLaw()) {
        return false;
    }
    if (s->nGetSex() != c->nGetSex()) {
        return false;
    }
    return bTogether(s->nGetBirthYear(), s->nGetDeathYearBase(), c->nGetBirthYear(), c->nGetDeathYearBase(),
                     kBrotherAgeGap) &&
           IsBrotherCandidateBlood(s, c);
}

// ---- the writes ----

void UpdateMatePerson(CPerson* s, CPerson* c)
{
    if (s == nullptr) {
        return;
    }
    // The old partner is released before the new link is written. If c is that same partner, his
    // field is cleared here and set again at the end. Partners outside the made and registered
    // range are never written to, so such a marriage stands in the record of s alone.
    const int32_t old = s->eGetMatePerson(0);
    if (isMadeOrRegistered(old)) {
        if (CPerson* o = pcPerson(old)) {
            o->SetMatePerson(0, static_cast<EPerson>(kNone));
        }
    }
    const int32_t mate = c != nullptr ? nNumber(c) : kNone;
    s->SetMatePerson(0, static_cast<EPerson>(mate));
    if (c != nullptr && isMadeOrRegistered(mate)) {
        c->SetMatePerson(0, s->eGetNumber());
    }
}

void UpdateBrother(CPerson* s, CPerson* c)
{
    if (s == nullptr) {
        return;
    }
    const int32_t cn = c != nullptr ? nNumber(c) : kNone;
    // Numbers that can be neither historical nor made or registered end the call before any write,
    // so s stays in his present group.
    if (c != nullptr && ((cn >= 900 && cn < kMadeFirst) || cn > kRegisteredLast)) {
        return;
    }
    int32_t head = kNone;
    if (c != nullptr && cn >= 0 && cn <= kHistoryLast) {
        head = cn;
    } else if (c != nullptr && isMadeOrRegistered(cn)) {
        const int32_t sb = s->nGetBirthYear();
        const int32_t cb = c->nGetBirthYear();
        const int32_t sn = nNumber(s);
        // The elder becomes head, and the lower number wins when the birth years are equal. If s
        // is born in 170 and c in 165, c is head; if both are born in 170, s is head only when his
        // number is lower.
        head = (sb < cb || (sb == cb && sn < cn)) ? sn : cn;
    }
    // The group S leaves keeps its eldest as head; a single member left alone has no group.
    const int32_t oldGroup = s->nGetBrotherInLaw();
    if (isMadeOrRegistered(oldGroup)) {
        CPerson* members[kMadeLast - kMadeFirst + 1];
        uint32_t count = 0;
        CPerson* eldest = nullptr;
        for (int32_t m = kMadeFirst; m <= kMadeLast; ++m) {
            CPerson* o = pcPerson(m);
            if (o == nullptr || o == s || o->nGetBrotherInLaw() != oldGroup) {
                continue;
            }
            members[count++] = o;
            // The strict comparison leaves the lower number as eldest when birth years are equal,
            // because the made officers are visited in ascending order.
            if (eldest == nullptr || o->nGetBirthYear() < eldest->nGetBirthYear()) {
                eldest = o;
            }
        }
        for (uint32_t i = 0; i < count; ++i) {
            SetBrother(members[i], count >= 2 ? nNumber(eldest) : kNone);
        }
    }
    // Comes after the regrouping, since c may be one of the members just rewritten and must end
    // with the new head. With a historical c only s is written; IsBrotherInLaw then finds the pair
    // through the number held by s.
    SetBrother(s, head);
    if (c != nullptr && isMade(cn)) {
        SetBrother(c, head);
    }
}

void UpdateAffinity(CPerson* s, const CPerson* c)
{
    if (s == nullptr || !isMade(nNumber(s))) {
        return;
    }
    CMakePerson* slot = pcMakeSlot(nNumber(s));
    if (slot == nullptr) {
        return;
    }
    // The made slot remembers whose affinity was taken, while the officer's record holds the value
    // itself. Without a source the value is drawn with a key from the system clock, so clearing
    // the source also changes the affinity.
    if (c != nullptr) {
        const int32_t n = nNumber(c);
        slot->SetAishou(static_cast<EPerson>(n == kNone ? kNone : FuncMinMax(0, n, kPersonMax)));
        SetAffinity(s, c->nGetAffinity());
    } else {
        slot->SetAishou(static_cast<EPerson>(kNone));
        const int32_t key = static_cast<int32_t>(uiOSGetTimeMs32());
        SetAffinity(s, quorfunc::RandI(kAffinityMax, key, 0, 0, 0));
    }
    for (int32_t m = kMadeFirst; m <= kMadeLast; ++m) {
        CPerson* o = pcPerson(m);
        const CMakePerson* oslot = pcMakeSlot(m);
        if (o == nullptr || oslot == nullptr) {
            break;
        }
        // Made officers who named s as their source follow his new value. Only direct followers
        // are rewritten: if A follows s and B follows A, this call changes A and leaves B as he
        // was.
        if (oslot->eGetAishou() == s->eGetNumber()) {
            SetAffinity(o, s->nGetAffinity());
        }
    }
}

void UpdateBloodRelationSub(CPerson* p, EPerson line)
{
    if (p == nullptr) {
        return;
    }
    // The children are collected first because two passes need them. Nothing below changes a
    // father link, so the list stays right while mothers, spouses and sworn ties are being cut.
    CPerson* children[kMadeLast - kMadeFirst + 1];
    uint32_t count = 0;
    for (int32_t m = kMadeFirst; m <= kMadeLast; ++m) {
        CPerson* o = pcPerson(m);
        if (o != nullptr && o != p && o->IsDataValid() && bIs(pcFatherOf(o), p)) {
            children[count++] = o;
        }
    }
    for (uint32_t i = 0; i < count; ++i) {
        CPerson* child = children[i];
        // The new line must be in place before the tests, as they compare the child's line with
        // that of his mother, spouse and sworn brothers. With the old line still set, a tie that
        // has just become one within the family would be kept.
        SetLine(child, line);
        if (CPerson* mother = pcMotherOf(child); mother != nullptr && !IsMotherCandidateBlood(child, mother)) {
            SetMother(child, kNone);
        }
        for (uint32_t k = 0; k < CPerson::kMateNum; ++k) {
            const CPerson* x = pcPerson(child->eGetMatePerson(k));
            if (x != nullptr && !IsMatePersonCandidateBlood(child, x)) {
                UpdateMatePerson(child, nullptr);
            }
        }
        // The number is kept from before any cut, because UpdateBrother empties the child's field.
        // If a second member also fails the test, the repeated call finds no old group and merely
        // writes none again.
        const int32_t sworn = child->nGetBrotherInLaw();
        if (sworn != kNone) {
            for (int32_t n = 0; n <= kRegisteredLast; ++n) {
                const CPerson* o = pcPerson(n);
                if (o != nullptr && o != child && o->IsDataValid() && o->nGetBrotherInLaw() == sworn &&
                    !IsBrotherCandidateBlood(child, o)) {
                    UpdateBrother(child, nullptr);
                }
            }
        }
    }
    // Goes down a generation only after all siblings carry the new line, and ends at officers
    // without made children. The father links must not form a circle, or the descent would not
    // end.
    for (uint32_t i = 0; i < count; ++i) {
        UpdateBloodRelationSub(children[i], line);
    }
}

void UpdateBloodRelation(CPerson* p)
{
    if (p == nullptr) {
        return;
    }
    const CPerson* father = pcFatherOf(p);
    const int32_t line = father == nullptr ? nNumber(p) : father->nGetBloodRelation();
    if (line == p->nGetBloodRelation()) {
        return;
    }
    // Descendants are found through their father links, so a woman (sex 1) passes no line on and
    // only her own field changes.
    if (p->nGetSex() != 1) {
        UpdateBloodRelationSub(p, static_cast<EPerson>(line));
    }
    SetLine(p, line);
}

void SetFather(CPerson* p, const CPerson* father)
{
    if (p == nullptr) {
        return;
    }
    // The father must be stored before the line is worked out, as UpdateBloodRelation reads him
    // back from the record. A null father therefore puts p under his own number, and the change
    // runs down to his made descendants.
    SetFatherField(p, father != nullptr ? nNumber(father) : kNone);
    UpdateBloodRelation(p);
}

void ClearFather(CPerson* p) { SetFather(p, nullptr); }

void ClearChildren(CPerson* p)
{
    if (p == nullptr) {
        return;
    }
    const int32_t n = nNumber(p);
    for (int32_t m = kMadeFirst; m <= kMadeLast; ++m) {
        CPerson* o = pcPerson(m);
        if (o == nullptr) {
            continue;
        }
        // Losing a father changes the child's line and has to go through ClearFather. Losing a
        // mother leaves the line alone, so emptying the field is enough. Only made officers are
        // altered.
        if (o->eGetFather() == n) {
            ClearFather(o);
        }
        if (o->eGetMother() == n) {
            SetMother(o, kNone);
        }
    }
}

// Removes the links by which others refer to p, along with his marriage and sworn tie. His own
// parents, favourites, hated officers and affinity source stay in his record. Officers who took
// their affinity from him lose the source but keep the value.
void ClearRelations(CPerson* p)
{
    if (p == nullptr) {
        return;
    }
    const int32_t n = nNumber(p);
    ClearChildren(p);
    UpdateMatePerson(p, nullptr);
    UpdateBrother(p, nullptr);
    for (int32_t m = kMadeFirst; m <= kMadeLast; ++m) {
        CPerson* o = pcPerson(m);
        if (o == nullptr || o == p) {
            continue;
        }
        for (uint32_t i = 0; i < CPerson::kFavoriteNum; ++i) {
            if (o->eGetFavorites(i) == n) {
                o->SetFavorites(i, static_cast<EPerson>(kNone));
            }
            if (o->eGetHates(i) == n) {
                o->SetHates(i, static_cast<EPerson>(kNone));
            }
        }
        if (CMakePerson* slot = pcMakeSlot(m); slot != nullptr && slot->eGetAishou() == n) {
            slot->SetAishou(static_cast<EPerson>(kNone));
        }
    }
}

// ---- the checks with a question ----

bool bSexCheck(CPerson* s)
{
    if (s == nullptr) {
        return false;
    }
    // Counts made children only, matching what ClearChildren can alter. A child outside the made
    // range does not by itself bring up the question.
    const bool parent = bAnyOther(s, [&](const CPerson* o) { return isMade(nNumber(o)) && bIsChildOf(o, s); });
    bool mate = false;
    for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
        mate = mate || s->eGetMatePerson(i) != kNone;
    }
    // With no ties to cut the change is allowed without asking. Otherwise a refusal returns false
    // before anything has been written, so the caller can drop the change and find the family as
    // it was.
    if (!parent && !mate && s->nGetBrotherInLaw() == kNone) {
        return true;
    }
    if (!bYesNoNarration(CreateMessage(CMsgArgs(kMsgSexCheck)), nullptr)) {
        return false;
    }
    ClearChildren(s);
    UpdateMatePerson(s, nullptr);
    UpdateBrother(s, nullptr);
    return true;
}

// Tests the proposed years, not those in the record, and does not store them; the caller does that
// after a true result. A noAsk other than 0 cuts the ties without the question.
bool bAgeDifferenceCheck(CPerson* s, int32_t birth, int32_t death, int32_t noAsk)
{
    if (s == nullptr) {
        return false;
    }
    // The relatives the new years would part from s, by kind; each list holds at most one entry
    // per officer number tested.
    static CPerson* s_apChildren[kRegisteredLast + 1];
    uint32_t children = 0;
    bool father = false;
    bool mother = false;
    bool mate = false;
    bool brother = false;
    for (int32_t n = 0; n <= kRegisteredLast; ++n) {
        CPerson* o = pcPerson(n);
        if (o == nullptr || o == s || !o->IsDataValid()) {
            continue;
        }
        const int32_t ob = o->nGetBirthYear();
        const int32_t od = o->nGetDeathYearBase();
        father = father || (bIs(pcFatherOf(s), o) && !bParentAge(birth, ob, od));
        mother = mother || (bIs(pcMotherOf(s), o) && !bParentAge(birth, ob, od));
        mate = mate || (bIsSpouseOf(s, o) && !bTogether(birth, death, ob, od, kMateAgeGap));
        // Here s is the parent, so the child's birth comes first and the proposed years of s
        // follow. If s is to be born in 190 and a child was born in 200, the 10 years between them
        // fall short of 14 and the child is listed.
        if (bIsChildOf(o, s) && !bParentAge(ob, birth, death)) {
            s_apChildren[children++] = o;
        }
        brother = brother || (IsBrotherInLaw(s, o) && !bTogether(birth, death, ob, od, kBrotherAgeGap));
    }
    if (children == 0 && !father && !mother && !mate && !brother) {
        return true;
    }
    if (noAsk == 0 && !bYesNoNarration(CreateMessage(CMsgArgs(kMsgAgeDifference)), nullptr)) {
        return false;
    }
    // Cutting starts only after the whole scan and the answer, so a refusal leaves every link in
    // place. The sex of s tells which parent field of the child names him: 0 the father, otherwise
    // the mother.
    for (uint32_t i = 0; i < children; ++i) {
        if (s->nGetSex() == 0) {
            ClearFather(s_apChildren[i]);
        } else {
            SetMother(s_apChildren[i], kNone);
        }
    }
    if (father) {
        ClearFather(s);
    }
    if (mother) {
        SetMother(s, kNone);
    }
    if (mate) {
        UpdateMatePerson(s, nullptr);
    }
    if (brother) {
        UpdateBrother(s, nullptr);
    }
    return true;
}

}  // namespace PERSON_EDIT_UTIL
