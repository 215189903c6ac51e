// Forms of address between two officers (who speaks as a superior or an inferior, by age, family,
// brotherhood, marriage and rank) and the choice of a district's adviser that builds on them.
#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "params/param_person.h"
#include "rules/district_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"

namespace {

// The answer of both eGetAdviserPerson forms when nobody qualifies; callers have to test for 1350,
// not for -1.
constexpr EPerson kNoAdviser = static_cast<EPerson>(1350);
// The scenario's fixed pairing: this sovereign always takes this adviser when he can.
constexpr EPerson kFixedAdviserSovereign = static_cast<EPerson>(237);
constexpr EPerson kFixedAdviser = static_cast<EPerson>(165);
// The officer field (bits 31..26 of the word at byte 220) value that never advises.
constexpr int32_t kNoAdviceCharacter = 15;
// The voice type that speaks to everybody as a superior.
constexpr int32_t kSuperiorVoiceType = 16;
constexpr ESkill kAdviserSkill = static_cast<ESkill>(18);
// Added before the score is multiplied by 1000, so each bonus weighs as much as five points of
// intelligence; skill and brotherhood together give ten.
constexpr int32_t kAdviserBonus = 5;
int32_t nAge(const CPerson* p) { return SParamPerson::i_age_msg(p); }

// A sovereign of rank 0 whose force exists: he speaks down to everybody.
bool isTopSovereign(const CPerson* p) {
    if (!p->IsSovereign()) {
        return false;
    }
    return realm_lookup::pcValidForce(p->eGetForce()) != nullptr && p->eGetRank() == 0;
}

// Reads both pointers without a null test, so the callers rule out null first.
bool isSameOfficer(const CPerson* a, const CPerson* b) { return a == b || a->eGetNumber() == b->eGetNumber(); }

// a stands in one of b's spouse slots.
bool isSpouseOf(const CPerson* a, const CPerson* b) { return b->IsHaiguusha(a->eGetNumber()); }

// The brotherhood is identified by its head's own number; -1 stands for no brotherhood and must
// not count as a match.
bool isBrotherhoodHead(const CPerson* p) {
    return p->nGetBrotherInLaw() != -1 && p->nGetBrotherInLaw() == p->eGetNumber();
}

}  // namespace

namespace quorfunc {

// Equal ages count as older in both directions: at 30 and 30 each is older than the other and
// neither is younger. With a null officer both this and IsYoungerForMsg are false, so neither is
// simply the negation of the other.
bool IsOlderForMsg(const CPerson* a, const CPerson* b) {
    return a != nullptr && b != nullptr && nAge(a) >= nAge(b);
}

bool IsYoungerForMsg(const CPerson* a, const CPerson* b) {
    return a != nullptr && b != nullptr && !IsOlderForMsg(a, b);
}

bool IsSameForceForMsg(const CPerson* a, const CPerson* b) {
    if (a == nullptr || b == nullptr) {
        return false;
    }
    const int32_t force = a->eGetForce();
    // The unsigned comparison also rejects -1, so two officers without a force do not count as
    // comrades.
    return static_cast<uint32_t>(force) < 40u && force == b->eGetForce();
}

// Not the opposite of IsInferiorForMsg: two unrelated officers of ordinary rank can be neither,
// and two top sovereigns are each superior to the other. The tests run in order and the first that
// holds decides.
bool IsSuperiorForMsg(const CPerson* a, const CPerson* b) {
    if (a == nullptr || b == nullptr || isSameOfficer(a, b)) {
        return false;
    }
    const EPerson self = a->eGetNumber();
    if (isTopSovereign(a) || b->eGetMother() == self) {
        return true;
    }
    if (a->IsSameBloodRelation(b->eGetNumber()) && IsOlderForMsg(a, b)) {
        return true;
    }
    // Sworn brothers of the same age would both pass IsOlderForMsg, so the tie goes to the head
    // alone; with different ages the older one passes, head or not.
    if (a->IsGikyoudai(b->eGetNumber()) && IsOlderForMsg(a, b) && (nAge(a) != nAge(b) || isBrotherhoodHead(a))) {
        return true;
    }
    if (isSpouseOf(a, b) && b->nGetSex() == 1) {
        return true;
    }
    if (IsSameForceForMsg(a, b) && a->IsSovereign()) {
        return true;
    }
    return a->nGetVoiceType() == kSuperiorVoiceType;
}

bool IsInferiorForMsg(const CPerson* a, const CPerson* b) {
    if (a == nullptr || b == nullptr || isSameOfficer(a, b)) {
        return false;
    }
    // Tested before anything about b, so a top sovereign is never an inferior, not even towards
    // another one.
    if (isTopSovereign(a)) {
        return false;
    }
    if (isTopSovereign(b) || a->IsParent(b->eGetNumber())) {
        return true;
    }
    // The head outranks his sworn brothers whatever their ages; among the others only a strictly
    // younger one is inferior, so equal ages give no inferior.
    if (a->IsGikyoudai(b->eGetNumber()) && (a->nGetBrotherInLaw() == b->eGetNumber() || IsYoungerForMsg(a, b))) {
        return true;
    }
    return isSpouseOf(a, b) && b->nGetSex() == 0;
}

// Scores the district's officers by intelligence less a capped aishou penalty plus bonuses, and
// returns the highest. Without a sovereign there is nobody to measure against, so the answer is
// kNoAdviser.
EPerson eGetAdviserPerson(CDistrict* d) {
    const EPerson sovereignNumber = district_util::eGetSovereign(d);
    const CPerson* sovereign = cGetPersonElement()->pcGetPerson(sovereignNumber);
    if (sovereign == nullptr) {
        return kNoAdviser;
    }
    EPerson candidates[CPerson::kPersonNum];
    int32_t count = 0;
    GetDistrictPersonArray(d, candidates, count, CCity::STAYERS_GENEKI, 1);
    // The floor of 1 keeps the division below valid if the parameter is 0 or negative.
    const int32_t divisor = FuncMax(nAdjustParam(381), 1);
    EPerson best = kNoAdviser;
    int32_t bestScore = 0;
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* candidate = cGetPersonElement()->pcGetPerson(candidates[i]);
        if (candidate == nullptr || candidates[i] == sovereignNumber) {
            continue;
        }
        // Returns at once, ahead of the superior and character tests and of any score found so
        // far; it still needs the fixed adviser to be in the district's list.
        if (sovereignNumber == kFixedAdviserSovereign && candidates[i] == kFixedAdviser) {
            return kFixedAdviser;
        }
        if (IsSuperiorForMsg(candidate, sovereign) || candidate->nGetCharacter() == kNoAdviceCharacter) {
            continue;
        }
        const int32_t penalty = FuncMin(candidate->GetAishou(sovereign) / divisor, nAdjustParam(380));
        int32_t score = candidate->nGetChiryoku() - penalty;
        if (candidate->IsGetSkills(kAdviserSkill)) {
            score += kAdviserBonus;
        }
        if (candidate->IsGikyoudai(sovereignNumber)) {
            score += kAdviserBonus;
        }
        // The factor leaves room for rank as a tie-break only: rank 0 adds 82, rank 81 adds 1, no
        // rank adds nothing. Intelligence 90, penalty 10 and the skill give 85, so 85,000, and
        // with rank 3 it is 85,079; one more point of intelligence beats any rank.
        score *= 1000;
        if (candidate->eGetRank() != -1) {
            score = score - candidate->eGetRank() + 82;
        }
        // Starting from 0 with a strict comparison, a score of 0 or less is never chosen, and of
        // equal scores the earlier in the list stays.
        if (score > bestScore) {
            bestScore = score;
            best = candidates[i];
        }
    }
    return best;
}

// The force's adviser is the one of its sovereign's district; officers of its other districts are
// not considered.
EPerson eGetAdviserPerson(EForce f) {
    const CForce* force = realm_lookup::pcValidForce(f);
    if (force == nullptr) {
        return kNoAdviser;
    }
    CDistrict* seat = cGetDistrictElement()->pcGetDistrict(force->eGetSovereignDistrict());
    return seat != nullptr ? eGetAdviserPerson(seat) : kNoAdviser;
}

}  // namespace quorfunc
