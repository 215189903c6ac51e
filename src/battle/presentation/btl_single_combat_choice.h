// The duel's card records: one card of a hand, and the cards one side plays in a round (the 7-byte
// record the two consoles of an online duel exchange).
#pragma once

#include <cstdint>

// The duel cards' kinds (0..7, the card table's records); hands are dealt kinds 0..2; -1 no card.
enum ESingleCombatCard : int32_t;
// The two special cards: the power card multiplies the played strength, the counter card turns the
// exchange round.
enum ESpecialCard : int32_t { SPECIAL_CARD_POWER = 0, SPECIAL_CARD_COUNTER = 1, SPECIAL_CARD_NUM = 2 };

// One card of a hand: its kind and strength, both -1 for an empty slot.
struct CSingleCombatCardUnit {
    int32_t nCard;
    int32_t nStrength;
    CSingleCombatCardUnit() { init(); }
    CSingleCombatCardUnit(int32_t card, int32_t strength) : nCard(card), nStrength(strength) {}
    void init() { nCard = nStrength = -1; }
    ESingleCombatCard eGetCard() const { return static_cast<ESingleCombatCard>(nCard); }
    int32_t nGetStrength() const { return nStrength; }
    bool isEqual(const CSingleCombatCardUnit& other) const { return nCard == other.nCard && nStrength == other.nStrength; }
};

// The cards one side plays in a round, also the record the two consoles of an online duel exchange:
// byte 0 the kind, bytes 1..5 the strengths (filled from byte 1 on), byte 6 the special card; 255 none.
struct CSingleCombatChoice {
    static constexpr uint32_t kBytes = 7;
    static constexpr uint32_t kStrengthNum = 5;
    static constexpr uint8_t kNone = 0xFF;
    uint8_t abyChoice[kBytes];
    CSingleCombatChoice() { init(); }
    void init()
    {
        for (uint8_t& b : abyChoice) {
            b = kNone;
        }
    }
    // The kind (-1 for none), strength slot i, the special card (-1 for none).
    int32_t nGetCard() const { return abyChoice[0] == kNone ? -1 : abyChoice[0]; }
    int32_t nGetStrength(uint32_t i) const { return i < kStrengthNum ? abyChoice[1 + i] : kNone; }
    int32_t nGetSpecial() const { return abyChoice[6] == kNone ? -1 : abyChoice[6]; }
    void SetSpecial(int32_t special) { abyChoice[6] = special < 0 ? kNone : static_cast<uint8_t>(special); }
    // The sum of the strengths held; the strengths from slot 0 up to the first empty one.
    int32_t nGetStrengthSum() const;
    int32_t nGetValidNum() const;
    // Adds the card's strength in the first empty slot and sets the kind (nothing when all five are used).
    void AddCardUnit(const CSingleCombatCardUnit& card);
    // Takes back the first slot of the card's strength; the kind goes when no slot is left.
    void SubCardUnit(const CSingleCombatCardUnit& card);
};
