// Candidate generation of the promotion: best abilities, values by role, skills, tactic and faces,
// with the special candidate 4.
#include "modes/promotion/batteki_candidates.h"

#include <algorithm>

#include "gamedata/game_data.h"
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kaisou.h"

namespace {

using batteki::kCandidateNum;
using quorfunc::RandI;

// The candidate whose values come from SetSpecialBattekiPersonParam; slots 0..3 take theirs from
// the role tables instead.
constexpr int32_t kSpecialSlot = 4;
// The two caps add up to the five candidates. Each one limits only the sex drawn first for a slot,
// not the one taken when that draw yields no face.
constexpr int32_t kMaleMax = 3;
constexpr int32_t kFemaleMax = 2;
// Tuning parameters of the special chance: the divisor of the city share, the officer count below
// which the chance grows, and the lower and upper bounds of the result.
constexpr int32_t kParamSpecialCities = 572;
constexpr int32_t kParamSpecialOfficers = 573;
constexpr int32_t kParamSpecialMin = 574;
constexpr int32_t kParamSpecialMax = 575;

// Skill numbers handed to SetSkills. kPoolAll joins the other two pools and adds 14, which neither
// of them holds.
constexpr int32_t kPoolMartial[] = {3, 4, 7, 8, 11, 13};
constexpr int32_t kPoolCivil[] = {0, 1, 2, 5, 6, 9, 16};
constexpr int32_t kPoolAll[] = {3, 4, 7, 8, 11, 13, 14, 0, 1, 2, 5, 6, 9, 16};
constexpr int32_t kTacticPool[] = {0, 6, 12, 15, 25, 5, 11, 21, 22, 23, 24};
// AllocateBattekiPersonParam works with positions in this array (its b and d), not with the
// officer parameter numbers.
constexpr int32_t kAbilityOrder[4] = {kBattekiPPTousotsu, kBattekiPPBuryoku, kBattekiPPChiryoku, kBattekiPPSeiji};

// Both ends can be drawn.
struct SRange {
    int32_t lo;
    int32_t hi;
};

// The record's field of officer parameter p (15 leadership, 16 war, 17 intelligence, 18 politics).
int32_t nFieldOf(int32_t p) {
    switch (p) {
    case kBattekiPPTousotsu: return CBattekiPerson::kParamTousotsu;
    case kBattekiPPBuryoku: return CBattekiPerson::kParamBuryoku;
    case kBattekiPPChiryoku: return CBattekiPerson::kParamChiryoku;
    case kBattekiPPSeiji: return CBattekiPerson::kParamSeiji;
    // SetBattekiPersonOneParam tests for this -1 before it casts the field to unsigned.
    default: return -1;
    }
}

// Whether the free faces of kind 5 hold one of the categories.
bool IsFreeFaceOf(int32_t categoryA, int32_t categoryB) {
    int32_t faces[batteki::kFaceNum];
    const int32_t n = nSelectBattekiFaceStill(faces, static_cast<EHouseDesignKind>(5));
    for (int32_t i = 0; i < n; ++i) {
        const int32_t c = batteki::nGetFaceCategory(faces[i] - batteki::kFaceFirst);
        if (c == categoryA || c == categoryB) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SetBattekiPersonData(const CForce* force, EHouseDesignKind kind, int32_t* faces, int32_t& count) {
    if (faces == nullptr) {
        return;
    }
    // Kept for all five slots because the faces are handed out in one pass at the end, and a
    // face's category has to suit its candidate's best ability.
    int32_t best[kCandidateNum];
    for (int32_t slot = 0; slot < kCandidateNum; ++slot) {
        const auto s = static_cast<EBattekiPerson>(slot);
        best[slot] = eGetBattekiPersonBestParam(kind, s);
        AllocateBattekiPersonParam(force, s, best[slot]);
        SetBattekiPersonSkillsAndTactics(kind, s);
    }
    GetBattekiPersonFaceStill(kind, best, faces, &count);
}

int32_t eGetBattekiPersonBestParam(EHouseDesignKind kind, EBattekiPerson slot) {
    // Kinds 0, 2, 4 and 7 fix the ability for every slot; kind 5 leaves the switch and draws one.
    switch (kind) {
    case 0: return kBattekiPPSeiji;
    case 2: return kBattekiPPTousotsu;
    case 4: return kBattekiPPChiryoku;
    case 7: return kBattekiPPBuryoku;
    case 5: break;
    default: return -1;
    }
    // Categories 2 and 3 supply the faces for intelligence and politics. With none of them free,
    // only leadership and war are drawn, whose faces come from 0 and 1; another ability would
    // leave the candidate without a face.
    if (!IsFreeFaceOf(2, 3)) {
        return RandI(1, slot, 0, 0, 0) == 0 ? kBattekiPPTousotsu : kBattekiPPBuryoku;
    }
    if (!IsFreeFaceOf(0, 1)) {
        return RandI(1, slot, 0, 0, 0) == 0 ? kBattekiPPChiryoku : kBattekiPPSeiji;
    }
    return kAbilityOrder[RandI(3, slot, 0, 0, 0)];
}

int32_t SetBattekiPersonOneParam(EBattekiPerson slot, int32_t p, int32_t lo, int32_t hi) {
    // RandI's first argument is the highest result, so 60..65 adds 0..5 to 60. With p in the key
    // each ability has its own draw; without it, ranges of equal width would all get the same
    // offset.
    const int32_t value = std::clamp(lo + RandI(hi - lo, slot, p, 0, 0), 1, 100);
    CBattekiPerson* record = cGetBattekiPersonElement()->pcGetBattekiPerson(slot);
    const int32_t field = nFieldOf(p);
    if (record != nullptr && field >= 0) {
        record->SetRecordedParam(static_cast<uint32_t>(field), value);
    }
    return value;
}

void AllocateBattekiPersonParam(const CForce* force, EBattekiPerson slot, int32_t best) {
    if (slot == kSpecialSlot) {
        SetSpecialBattekiPersonParam(force, slot, best);
        return;
    }
    // Ranges of the roles by slot: best, second, the others.
    static constexpr SRange kBest[4] = {{60, 65}, {55, 60}, {50, 60}, {50, 60}};
    // The {0, 0} entries of slots 0 and 3 are never read, since d stays -1 there. In slot 2 this
    // role is the weak one: 35..40 against 40..45 for the others.
    static constexpr SRange kSecond[4] = {{0, 0}, {45, 50}, {35, 40}, {0, 0}};
    static constexpr SRange kOther[4] = {{35, 40}, {35, 40}, {40, 45}, {40, 45}};
    if (static_cast<uint32_t>(slot) >= 4u) {
        return;
    }
    int32_t b = -1;
    for (int32_t i = 0; i < 4; ++i) {
        if (kAbilityOrder[i] == best) {
            b = i;
        }
    }
    int32_t d = -1;
    if (slot == 1 || slot == 2) {
        d = RandI(2, slot, 0, 0, 0);
        // Raised by b, not by one: for b = 0 the second role may fall on the best ability itself.
        if (d >= b) {
            d += b;
        }
    }
    for (int32_t i = 0; i < 4; ++i) {
        // The best role is tested first, so it wins should b and d name the same ability.
        const SRange& range = i == b ? kBest[slot] : (i == d ? kSecond[slot] : kOther[slot]);
        SetBattekiPersonOneParam(slot, kAbilityOrder[i], range.lo, range.hi);
    }
}

void SetSpecialBattekiPersonParam(const CForce* force, EBattekiPerson slot, int32_t best) {
    if (force == nullptr || static_cast<uint32_t>(slot) >= 10u) {
        return;
    }
    ECity cities[40];
    const int32_t c = quorfunc::GatherForceManagingCity(force->eGetNumber(), cities);
    const int32_t p572 = batteki::nParam(kParamSpecialCities);
    // Both values are divisors below. On this return the candidate's values and the special flag
    // stay as they were.
    if (c == 0 || p572 == 0) {
        return;
    }
    // Fewer cities and fewer officers raise the chance. With 3 cities and a divisor of 2, 40 / 3 /
    // 2 gives 6 in integer steps; 15 officers against a parameter of 20 add 5, making 11.
    int32_t x = 40 / c / p572 + std::max(0, batteki::nParam(kParamSpecialOfficers) - force->CalcTotalPersonNum());
    x = std::max(x, batteki::nParam(kParamSpecialMin));
    // Applied after the lower bound, so the upper bound wins if the two ever cross.
    x = std::min(x, batteki::nParam(kParamSpecialMax));
    // The draw is 0..99, so x works as a percentage: 11 succeeds on draws 0..10, and 0 never does.
    const bool special = x > RandI(99, 0, 0, 0, 0);
    batteki::SetSpecialCandidate(special);
    const SRange bestRange = special ? SRange{65, 75} : SRange{50, 65};
    const SRange otherRange = special ? SRange{50, 60} : SRange{30, 40};
    for (const int32_t p : kAbilityOrder) {
        const SRange& range = p == best ? bestRange : otherRange;
        SetBattekiPersonOneParam(slot, p, range.lo, range.hi);
    }
}

void SetBattekiPersonSkillsAndTactics(EHouseDesignKind kind, EBattekiPerson slot) {
    const int32_t* pool = nullptr;
    int32_t size = 0;
    // 0..2 draws; kind 5 adds one below, giving 1..3.
    int32_t draws = RandI(2, slot, 0, 0, 0);
    switch (kind) {
    case 2:
    case 7:
        pool = kPoolMartial;
        size = static_cast<int32_t>(std::size(kPoolMartial));
        break;
    case 0:
    case 4:
        pool = kPoolCivil;
        size = static_cast<int32_t>(std::size(kPoolCivil));
        break;
    case 5:
        pool = kPoolAll;
        size = static_cast<int32_t>(std::size(kPoolAll));
        ++draws;
        break;
    default:
        return;
    }
    CBattekiPerson* record = cGetBattekiPersonElement()->pcGetBattekiPerson(slot);
    if (record == nullptr) {
        return;
    }
    for (int32_t j = 0; j < draws; ++j) {
        // j is in the key so that each draw differs from the last. The same skill can still come
        // up twice and then counts once, so a candidate may have fewer skills than draws.
        record->SetSkills(static_cast<uint32_t>(pool[RandI(size - 1, slot, j, 0, 0)]), 1);
    }
    record->SetTactic(kTacticPool[RandI(static_cast<int32_t>(std::size(kTacticPool)) - 1, slot, 0, 0, 0)]);
}

void GetBattekiPersonFaceStill(EHouseDesignKind kind, const int32_t* best, int32_t* faces, int32_t* count) {
    if (best == nullptr || faces == nullptr || count == nullptr) {
        return;
    }
    int32_t free[batteki::kFaceNum];
    const int32_t n = nSelectBattekiFaceStill(free, kind);
    // A negative count would turn into a huge unsigned length, hence the floor of 0.
    BattekiShuffleBuffer(free, static_cast<uint32_t>(std::max(0, n)), kind);
    // The shuffled faces by category, each bucket in the shuffled order.
    int32_t bucket[4][batteki::kFaceNum];
    // filled counts the faces in each bucket, next the ones already given out; next only moves
    // forward, so no face goes to two candidates.
    int32_t filled[4] = {};
    int32_t next[4] = {};
    for (int32_t i = 0; i < n; ++i) {
        const int32_t c = batteki::nGetFaceCategory(free[i] - batteki::kFaceFirst);
        bucket[c][filled[c]++] = free[i];
    }
    int32_t males = 0;
    int32_t females = 0;
    const auto take = [&](int32_t c, int32_t slot) {
        if (next[c] >= filled[c]) {
            return false;
        }
        faces[slot] = bucket[c][next[c]++];
        return true;
    };
    for (int32_t slot = 0; slot < kCandidateNum; ++slot) {
        // The test relies on the four abilities being numbered in a row. Faces of earlier slots
        // are already written when it returns here.
        if (best[slot] < kBattekiPPTousotsu || best[slot] > kBattekiPPSeiji) {
            return;
        }
        // Leadership and war use category 0 for men and 1 for women, intelligence and politics 2
        // and 3.
        const int32_t male = best[slot] <= kBattekiPPBuryoku ? 0 : 2;
        const int32_t female = male + 1;
        // Each completed pass adds exactly one face, so this equals slot and faces[i] belongs to
        // candidate i.
        const int32_t at = males + females;
        // The drawn sex is tried first, then the other. With three men placed, a draw of 0 goes
        // straight to the female bucket.
        if (RandI(1, slot, 0, 0, 0) == 0) {
            if (males < kMaleMax && take(male, at)) {
                ++males;
            } else if (take(female, at)) {
                ++females;
            } else {
                // No face for this slot ends the whole loop, so the array has no gaps and the
                // count covers the slots before it.
                break;
            }
        } else {
            if (females < kFemaleMax && take(female, at)) {
                ++females;
            } else if (take(male, at)) {
                ++males;
            } else {
                break;
            }
        }
    }
    *count = males + females;
}
