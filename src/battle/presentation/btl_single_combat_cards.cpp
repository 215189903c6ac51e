// The duel's cards: the choice record, dealing (strength weights, special cards), the hand order and
// queries, the card match and the exchange of a round, and the computer's choice.
#include <algorithm>
#include <cstdint>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_src.h"
#include "battle/presentation/btl_single_combat.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/single_combat_card.h"
#include "rules/quorfunc.h"

namespace {

// Tuning parameters of the cards.
constexpr int32_t kParamStrengthWeight = 260;
constexpr int32_t kParamLevelBonus = 261;
constexpr int32_t kParamSpecialSkill = 262;
constexpr int32_t kParamSpecialWeaker = 263;
constexpr int32_t kParamPowerFactor = 265;
constexpr int32_t kParamSpecialDraw = 266;
// The skill that makes special cards likelier.
constexpr uint32_t kSkillSpecialCards = 11;
// Bounds of a dealt card's strength. DoCardBattleEnd may double a held card, so a hand can show up
// to 18, which still fits a byte of the choice record.
constexpr int32_t kStrengthMin = 3;
constexpr int32_t kStrengthMax = 9;

// Gives null without a card table, for a kind outside 0..7 (the -1 of an empty slot included) and
// for a record pcValid turns down, so callers need to test one pointer.
const CSingleCombatCard* pcDuelCard(int32_t kind)
{
    CSingleCombatCardElement* table = cGetSingleCombatCardElement();
    return table != nullptr && kind >= 0 && kind < 8
               ? pcValid(table->pcGetSingleCombatCard(static_cast<ESingleCombatCard>(kind)))
               : nullptr;
}

// A card's class; cards without a record sort last.
int32_t nCardClass(int32_t kind)
{
    const CSingleCombatCard* card = pcDuelCard(kind);
    return card != nullptr ? card->nGetType() : INT32_MAX;
}

// A class outside 0..7 is not passed on to nGetPoint and scores 0.
int32_t nCardPoint(const CSingleCombatCard& card, int32_t cls) { return cls >= 0 && cls < 8 ? card.nGetPoint(static_cast<uint32_t>(cls)) : 0; }

int32_t nCardBaseWar(const CUnitFormation* unit)
{
    const CUnitSrc* source = unit->pcGetSource();
    return source != nullptr ? source->nBuryoku : 0;
}

int32_t nLevelBonus(int32_t war)
{
    // With P261 at 1, war ability 89 gets 0, 90 gets 1 and 95 gets 2.
    const int32_t p = nAdjustParam(kParamLevelBonus);
    return war >= 95 ? 2 * p : war >= 90 ? p : 0;
}

// The weight of strength k for a card of a side of war ability a against b.
int32_t nGetStrengthProb(int32_t a, int32_t b, int32_t k)
{
    int32_t bonusA = nLevelBonus(a);
    int32_t bonusB = nLevelBonus(b);
    // Bonuses two or more apart are both cut by one, not below 0: 0 against 2 becomes 0 against 1.
    // They count below only when a is the weaker side.
    if (bonusA - bonusB >= 2 || bonusB - bonusA >= 2) {
        bonusA = std::max(bonusA - 1, 0);
        bonusB = std::max(bonusB - 1, 0);
    }
    int32_t e = a / 10;
    if (a < b) {
        // q is how many points of war gap cost one step of strength; it shrinks as a grows. Both
        // max calls keep the divisors above 0. For 70 against 85, q is 290 / 70 = 4, the gap costs
        // 15 / 4 = 3, and e is 7 - 3 = 4.
        const int32_t q = std::max(290 / std::max(a, 1), 1);
        e = a / 10 - (b - a) / q - bonusB + bonusA;
    }
    // Without the clamp, a war ability of 100 would centre the weights on 10, a strength that is
    // not dealt.
    e = std::clamp(e, kStrengthMin, kStrengthMax);
    const int32_t distance = e > k ? e - k : k - e;
    // The weight peaks at e and falls by 26 a step. With P260 at 100 and e at 4, strengths 3 to 9
    // weigh 74, 100, 74, 48, 22, 0 and 0.
    return std::max(nAdjustParam(kParamStrengthWeight) - 26 * distance, 0);
}

// The chance of a special card for a side of war ability a against b.
int32_t nRandSpecial(const CUnitFormation* own, const CUnitFormation* opponent)
{
    const int32_t a = nCardBaseWar(own);
    const int32_t b = nCardBaseWar(opponent);
    const CUnitSrc* source = own->pcGetSource();
    int32_t c = a / 10;
    if (source != nullptr && source->auiSkill[kSkillSpecialCards] != 0) {
        c += nAdjustParam(kParamSpecialSkill);
    }
    // The gap is negative here, so a positive P263 lowers the chance: at a value of 2, 70 against
    // 90 gives 7 - 4 = 3 before any skill bonus.
    if (a < b) {
        c += (a - b) * nAdjustParam(kParamSpecialWeaker) / 10;
    }
    return std::max(c, 0);
}

// A side's played strength: the sum, times P265 with the power card and 0 with the counter card.
int32_t nPlayedStrength(const CSingleCombatChoice& choice)
{
    const int32_t sum = choice.nGetStrengthSum();
    switch (choice.nGetSpecial()) {
    case SPECIAL_CARD_POWER:
        return sum * nAdjustParam(kParamPowerFactor);
    case SPECIAL_CARD_COUNTER:
        return 0;
    default:
        return sum;
    }
}

// Whether kind, matched against some card of the hand, gets points that compare with the other's as
// test says.
template <typename Test>
bool bSomeMatch(int32_t kind, const CSingleCombatCardUnit* hand, int32_t count, const Test& test)
{
    // The points restart at 0 for each pair because singleCombatMatch leaves them alone when a
    // card has no record; such a pair then compares as 0 to 0, a draw. A null or empty hand
    // matches nothing.
    for (int32_t i = 0; hand != nullptr && i < count; ++i) {
        int32_t pa = 0;
        int32_t pb = 0;
        CBtlSingleCombatMain::singleCombatMatch(static_cast<ESingleCombatCard>(kind), hand[i].eGetCard(), pa, pb);
        if (test(pa, pb)) {
            return true;
        }
    }
    return false;
}

}  // namespace

int32_t CSingleCombatChoice::nGetStrengthSum() const
{
    int32_t sum = 0;
    for (uint32_t i = 0; i < kStrengthNum; ++i) {
        sum += abyChoice[1 + i] != kNone ? abyChoice[1 + i] : 0;
    }
    return sum;
}

int32_t CSingleCombatChoice::nGetValidNum() const
{
    int32_t n = 0;
    // Counts up to the first gap, so it relies on the strengths being packed from byte 1 on, as
    // AddCardUnit and SubCardUnit keep them.
    while (n < static_cast<int32_t>(kStrengthNum) && abyChoice[1 + n] != kNone) {
        ++n;
    }
    return n;
}

void CSingleCombatChoice::AddCardUnit(const CSingleCombatCardUnit& card)
{
    for (uint32_t i = 0; i < kStrengthNum; ++i) {
        if (abyChoice[1 + i] == kNone) {
            abyChoice[1 + i] = static_cast<uint8_t>(card.nStrength);
            // The kind of the latest card replaces the earlier one, so the caller must add cards
            // of one kind.
            abyChoice[0] = static_cast<uint8_t>(card.nCard);
            return;
        }
    }
}

void CSingleCombatChoice::SubCardUnit(const CSingleCombatCardUnit& card)
{
    for (uint32_t i = 0; i < kStrengthNum; ++i) {
        if (abyChoice[1 + i] != kNone && abyChoice[1 + i] == static_cast<uint8_t>(card.nStrength)) {
            // The later strengths move down to close the gap: taking 7 from 5, 7, 4 leaves 5, 4.
            // The special card in byte 6 is not touched.
            for (uint32_t j = i; j + 1 < kStrengthNum; ++j) {
                abyChoice[1 + j] = abyChoice[2 + j];
            }
            abyChoice[kStrengthNum] = kNone;
            break;
        }
    }
    // With the slots packed, an empty first slot means that no strength is left.
    if (abyChoice[1] == kNone) {
        abyChoice[0] = kNone;
    }
}

int32_t CBtlSingleCombatMain::nGetCardNumber(const CUnitFormation* own, const CUnitFormation* opponent)
{
    if (own == nullptr || opponent == nullptr) {
        return 0;
    }
    const int32_t a = nCardBaseWar(own);
    const int32_t b = nCardBaseWar(opponent);
    int32_t weight[kStrengthMax + 1] = {};
    int32_t total = 0;
    for (int32_t k = kStrengthMin; k <= kStrengthMax; ++k) {
        weight[k] = nGetStrengthProb(a, b, k);
        total += weight[k];
    }
    // The weights can all be 0 when P260 is 0 or less. The stand-by weights then give nearly every
    // draw to strength 3.
    if (total == 0) {
        weight[3] = 99;
        weight[4] = 1;
        total = 100;
    }
    int32_t r = quorfunc::RandI(total - 1, m_nDrawCounter, a, b, 0);
    // Walks down from 9, taking each weight off r; what is left over falls to 3. With the weights
    // 74, 100, 74, 48, 22 for 3 to 7, r of 0..21 gives 7, 22..69 gives 6, 70..143 gives 5,
    // 144..243 gives 4 and the rest 3.
    for (int32_t k = kStrengthMax; k > kStrengthMin; --k) {
        if (r < weight[k]) {
            return k;
        }
        r -= weight[k];
    }
    return kStrengthMin;
}

CSingleCombatCardUnit CBtlSingleCombatMain::GetEscCard(const CUnitFormation* own, const CUnitFormation* opponent,
                                                       const CSingleCombatCardUnit* /*hand*/, int32_t /*index*/,
                                                       int32_t /*count*/, int32_t side)
{
    if (own == nullptr || opponent == nullptr) {
        return CSingleCombatCardUnit();
    }
    // The key sums both units' values, so it does not depend on which of them is own. The draw
    // counter tells one deal from the next, which makes the order of deals matter: two online
    // consoles must deal the sides in the same order.
    int32_t key = m_nDrawCounter;
    for (const CUnitFormation* unit : {own, opponent}) {
        if (const CUnitSrc* source = unit->pcGetSource()) {
            key += source->nBuryoku + source->nTousotsu + source->nChiryoku;
        }
        key += unit->nGetHeiryoku();
    }
    key *= m_nDrawCounter + 1;
    // Advanced before nGetCardNumber runs, so the strength is drawn with the new counter while the
    // key holds the old one. A call with a null unit leaves it unchanged.
    ++m_nDrawCounter;
    for (int32_t j = 0; j < SPECIAL_CARD_NUM; ++j) {
        int32_t& held = m_aanSpecial[side & 1][j];
        // Every card dealt is also a chance at each special card not yet held. A side holds at
        // most one of each until DoCardBattleEnd clears the played one.
        if (held == 0 && nRandSpecial(own, opponent) > quorfunc::RandI(nAdjustParam(kParamSpecialDraw), key, j, 0, 0)) {
            held = 1;
        }
    }
    const int32_t kind = quorfunc::RandI(2, key, 0, 0, 0);
    return CSingleCombatCardUnit(kind, nGetCardNumber(own, opponent));
}

void CBtlSingleCombatMain::GetEscCardList(const CUnitFormation* own, const CUnitFormation* opponent,
                                          CSingleCombatCardUnit* hand, int32_t count, int32_t side)
{
    if (hand == nullptr || own == nullptr || opponent == nullptr) {
        return;
    }
    for (int32_t i = 0; i < std::min(count, kHandNum); ++i) {
        hand[i] = GetEscCard(own, opponent, hand, i, count, side);
    }
}

int32_t CBtlSingleCombatMain::nCardCompare(void* /*context*/, const void* a, const void* b)
{
    const auto* left = static_cast<const CSingleCombatCardUnit*>(a);
    const auto* right = static_cast<const CSingleCombatCardUnit*>(b);
    const int32_t cl = nCardClass(left->nCard);
    const int32_t cr = nCardClass(right->nCard);
    // Gives 1 when left belongs after right, else 0, also for equal cards; there is no negative
    // result. Lower classes come first and, within a class, greater strengths: 4 against 7 gives
    // 1.
    return cl > cr || (cl == cr && left->nStrength < right->nStrength) ? 1 : 0;
}

int32_t CBtlSingleCombatMain::nIncludeCard(const CSingleCombatCardUnit* hand, int32_t count, int32_t kind)
{
    int32_t n = 0;
    for (int32_t i = 0; hand != nullptr && i < count; ++i) {
        n += hand[i].nCard == kind ? 1 : 0;
    }
    return n;
}

bool CBtlSingleCombatMain::isIncludeCard(const CSingleCombatCardUnit* hand, int32_t count, const CSingleCombatCardUnit& card)
{
    for (int32_t i = 0; hand != nullptr && i < count; ++i) {
        if (hand[i].isEqual(card)) {
            return true;
        }
    }
    return false;
}

// The size of the largest group of one kind: kinds 0, 1, 1, 2, 1 give 3, an empty hand 0.
int32_t CBtlSingleCombatMain::nDuplicateNum(const CSingleCombatCardUnit* hand, int32_t count)
{
    int32_t most = 0;
    for (int32_t kind = 0; kind < kKindNum; ++kind) {
        most = std::max(most, nIncludeCard(hand, count, kind));
    }
    return most;
}

// One beaten card is enough, so a kind can be winable, losable and drawable against the same hand.
bool CBtlSingleCombatMain::isWinable(int32_t kind, const CSingleCombatCardUnit* hand, int32_t count)
{
    return bSomeMatch(kind, hand, count, [](int32_t pa, int32_t pb) { return pa > pb; });
}

bool CBtlSingleCombatMain::isLosable(int32_t kind, const CSingleCombatCardUnit* hand, int32_t count)
{
    return bSomeMatch(kind, hand, count, [](int32_t pa, int32_t pb) { return pa < pb; });
}

bool CBtlSingleCombatMain::isDrawable(int32_t kind, const CSingleCombatCardUnit* hand, int32_t count)
{
    return bSomeMatch(kind, hand, count, [](int32_t pa, int32_t pb) { return pa == pb; });
}

int32_t CBtlSingleCombatMain::removeCard(CSingleCombatCardUnit* hand, const CSingleCombatCardUnit& card, int32_t all)
{
    if (hand == nullptr) {
        return 0;
    }
    // Copied first because card may refer to a slot of this hand, which the packing below
    // overwrites.
    const CSingleCombatCardUnit gone = card;
    int32_t removed = 0;
    int32_t write = 0;
    // Runs over all kHandNum slots and packs the kept cards to the front. The hand count is not
    // known here, so the caller lowers it by the returned number.
    for (int32_t read = 0; read < kHandNum; ++read) {
        if (hand[read].isEqual(gone) && (all != 0 || removed == 0)) {
            ++removed;
            continue;
        }
        hand[write++] = hand[read];
    }
    for (; write < kHandNum; ++write) {
        hand[write].init();
    }
    return removed;
}

void CBtlSingleCombatMain::singleCombatMatch(ESingleCombatCard a, ESingleCombatCard b, int32_t& pa, int32_t& pb)
{
    const CSingleCombatCard* ca = pcDuelCard(a);
    const CSingleCombatCard* cb = pcDuelCard(b);
    // Leaves pa and pb as they were, so callers set them beforehand.
    if (ca == nullptr || cb == nullptr) {
        return;
    }
    // Each card scores by the other's class. The higher score stands and the loser gets its
    // negative: 3 to 1 becomes 3 and -3, while 2 to 2 stays.
    pa = nCardPoint(*ca, cb->nGetType());
    pb = nCardPoint(*cb, ca->nGetType());
    if (pa < pb) {
        pa = -pb;
    } else if (pa > pb) {
        pb = -pa;
    }
}

void CBtlSingleCombatMain::singleCombatMatch(const CSingleCombatChoice& a, const CSingleCombatChoice& b, int32_t& ga,
                                             int32_t& gb, const CUnitSrc* /*sa*/, const CUnitSrc* /*sb*/)
{
    int32_t pa = 0;
    int32_t pb = 0;
    singleCombatMatch(static_cast<ESingleCombatCard>(a.nGetCard()), static_cast<ESingleCombatCard>(b.nGetCard()), pa, pb);
    const bool level = pa == pb;
    const int32_t played[2] = {nPlayedStrength(a), nPlayedStrength(b)};
    const int32_t special[2] = {a.nGetSpecial(), b.nGetSpecial()};
    int32_t winner = 0;
    if (pa != pb) {
        winner = pa > pb ? 0 : 1;
    } else {
        // On level kinds the greater strength wins; equal strengths name side 0, but d is then 0
        // and nobody gains.
        winner = played[1] > played[0] ? 1 : 0;
    }
    const int32_t loser = 1 - winner;
    // A won kind pays double the winner's strength, a level one the difference: 12 against 7 gives
    // 24 or 5.
    int32_t d = std::max(played[winner] - (level ? played[loser] : 0), 0) + (level ? 0 : played[winner]);
    int32_t gain[2] = {};
    // The counter card on the losing side turns the exchange round: the winner's 24 become -24. If
    // both play it, both strengths are 0 and nothing moves.
    if (special[loser] == SPECIAL_CARD_COUNTER) {
        gain[winner] = -d;
        gain[loser] = d;
    } else {
        // A counter card played with the winning kind backfires: against a strength of 8 its side
        // loses 16. In each branch the gains cancel out, so the two lives keep their sum.
        if (special[winner] == SPECIAL_CARD_COUNTER && played[0] != played[1] && !level) {
            d = -2 * played[loser];
        }
        gain[winner] = d;
        gain[loser] = -d;
    }
    ga = gain[0];
    gb = gain[1];
}

CSingleCombatChoice CBtlSingleCombatMain::eGetCPUCard(int32_t myCount, const CSingleCombatCardUnit* myHand,
                                                      const int32_t* mySpecial, int32_t myLife, int32_t otherCount,
                                                      const CSingleCombatCardUnit* otherHand, const int32_t* otherSpecial,
                                                      int32_t otherLife, int32_t round)
{
    CSingleCombatChoice choice;
    // The candidate list has kHandNum places, so larger counts must be cut.
    myCount = std::clamp(myCount, 0, static_cast<int32_t>(kHandNum));
    otherCount = std::clamp(otherCount, 0, static_cast<int32_t>(kHandNum));
    if (myHand == nullptr || myCount == 0) {
        return choice;
    }
    const auto collect = [&](int32_t* out, const auto& keep) {
        int32_t n = 0;
        for (int32_t i = 0; i < myCount; ++i) {
            if (keep(myHand[i].nCard)) {
                out[n++] = i;
            }
        }
        return n;
    };
    int32_t candidates[kHandNum] = {};
    int32_t n = collect(candidates, [&](int32_t kind) { return isWinable(kind, otherHand, otherCount); });
    const bool myPower = mySpecial != nullptr && mySpecial[SPECIAL_CARD_POWER] != 0;
    const bool myCounter = mySpecial != nullptr && mySpecial[SPECIAL_CARD_COUNTER] != 0;
    const bool otherPower = otherSpecial != nullptr && otherSpecial[SPECIAL_CARD_POWER] != 0;
    const bool otherCounter = otherSpecial != nullptr && otherSpecial[SPECIAL_CARD_COUNTER] != 0;
    int32_t special = -1;
    if (myPower && n > 0) {
        // The power card is tried first, and just with a winning card in hand. Its weight of 1 to
        // 3 must beat the draw; a pair in the hand or an opponent without the counter card raises
        // it.
        const int32_t w = (nDuplicateNum(myHand, myCount) > 1 ? 2 : 1) + (otherCounter ? 0 : 1);
        if (w > quorfunc::RandI(5, 0, m_nDrawCounter, n, 0)) {
            special = SPECIAL_CARD_POWER;
        }
    }
    if (special < 0 && myCounter) {
        // A weight of 1 to 5. Rounds count from 0, so the round bonus starts with the fifth.
        const int32_t w = (otherPower ? 2 : 1) + (round >= 4 ? 1 : 0) + (nDuplicateNum(otherHand, otherCount) > 1 ? 1 : 0) +
                          (myLife > otherLife ? 1 : 0);
        if (w > quorfunc::RandI(5, 1, m_nDrawCounter, n, 0)) {
            special = SPECIAL_CARD_COUNTER;
            // The counter card pays with a losing kind, so the winning candidates are replaced.
            n = collect(candidates, [&](int32_t kind) { return isLosable(kind, otherHand, otherCount); });
        }
    }
    if (n == 0) {
        n = collect(candidates, [&](int32_t kind) { return isDrawable(kind, otherHand, otherCount); });
    }
    if (n == 0) {
        // The hand is not empty here, so n is at least 1 and the remainder below is defined.
        n = collect(candidates, [](int32_t) { return true; });
    }
    // Candidates are single cards, so a kind held several times has more entries. The counter is
    // read but not advanced, so choosing does not shift later deals.
    const int32_t pick = candidates[quorfunc::RandI(n - 1, n + m_nDrawCounter, 0, 0, 0) % n];
    const int32_t kind = myHand[pick].nCard;
    // Plays every held card of the picked kind, as far as the record's five slots reach.
    for (int32_t i = 0; i < myCount; ++i) {
        if (myHand[i].nCard == kind) {
            choice.AddCardUnit(myHand[i]);
        }
    }
    choice.SetSpecial(special);
    return choice;
}
