// Fuzz target for the choice an online peer sends in each round of a duel: the input gives the side
// this console plays (bit 0 of its first byte), the peer's hand (a count of 0 to 5, then five cards of
// a kind and a strength byte each), the peer's two special cards, and then the peer's 7-byte record
// (bytes missing read as "none"). A record the check lets in is one the rules can play from that
// hand: a kind of 0 to 2 with as many strengths as it names, each a card of the hand and each card
// at most once, nothing after the first empty slot, and no special card the peer does not hold.
#include <cstddef>
#include <cstdint>

#include "battle/presentation/btl_single_combat.h"
#include "battle/presentation/btl_single_combat_choice.h"
#include "fuzz/fuzz_check.h"

namespace {

using fuzz_env::Check;

constexpr uint32_t kHandBytes = 1 + 2 * CBtlSingleCombatMain::kHandNum + SPECIAL_CARD_NUM;

// Byte i of the input, or a fallback past its end.
uint8_t byAt(const uint8_t* data, size_t size, size_t i, uint8_t fallback) { return i < size ? data[i] : fallback; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    static CBtlSingleCombatMain s_Duel;
    CBtlSingleCombatMain& duel = s_Duel;
    // No units and no screen: the hands are the input's.
    duel.Create(nullptr, nullptr, nullptr, data[0] & 1, 1, 0, 1, nullptr, nullptr);
    const int32_t peer = duel.nGetOtherSide();
    Check(peer == 1 - (data[0] & 1));

    const int32_t count = byAt(data, size, 1, 0) % (CBtlSingleCombatMain::kHandNum + 1);
    duel.SetHandCount(peer, count);
    CSingleCombatCardUnit* hand = duel.pGetHand(peer);
    for (int32_t i = 0; i < CBtlSingleCombatMain::kHandNum; ++i) {
        const uint8_t kind = byAt(data, size, 2 + 2 * static_cast<size_t>(i), 0);
        const uint8_t strength = byAt(data, size, 3 + 2 * static_cast<size_t>(i), 0);
        hand[i] = i < count ? CSingleCombatCardUnit(kind % 4 == 3 ? -1 : kind % 4, strength % 12)
                            : CSingleCombatCardUnit();
    }
    for (int32_t s = 0; s < SPECIAL_CARD_NUM; ++s) {
        duel.SetSpecial(peer, s, byAt(data, size, 12 + static_cast<size_t>(s), 0) & 1);
    }
    CSingleCombatChoice choice;
    for (uint32_t b = 0; b < CSingleCombatChoice::kBytes; ++b) {
        choice.abyChoice[b] = byAt(data, size, kHandBytes + 1 + b, CSingleCombatChoice::kNone);
    }
    if (duel.bCheckGap(choice)) {
        return 0;
    }

    const int32_t kind = choice.nGetCard();
    const int32_t played = choice.nGetValidNum();
    Check(kind >= -1 && kind < CBtlSingleCombatMain::kKindNum);
    Check((kind == -1) == (played == 0));
    Check(played <= count);
    for (uint32_t i = static_cast<uint32_t>(played); i < CSingleCombatChoice::kStrengthNum; ++i) {
        Check(choice.nGetStrength(i) == CSingleCombatChoice::kNone);
    }
    // Each strength played takes a card of its kind from the hand, once.
    bool used[CBtlSingleCombatMain::kHandNum] = {};
    for (int32_t i = 0; i < played; ++i) {
        const int32_t strength = choice.nGetStrength(static_cast<uint32_t>(i));
        bool found = false;
        for (int32_t h = 0; h < count && !found; ++h) {
            if (!used[h] && hand[h].nCard == kind && hand[h].nStrength == strength) {
                used[h] = true;
                found = true;
            }
        }
        Check(found);
    }
    const int32_t special = choice.nGetSpecial();
    Check(special == -1 || (special < SPECIAL_CARD_NUM && duel.pcGetSpecial(peer)[special] != 0));
    // The check reads the hand and leaves it as it was.
    Check(duel.nGetHandCount(peer) == count);
    return 0;
}
