// The player's online deck: a single record inside the game data holding two arrays of six owned
// cards (the first array and the second).
#pragma once

#include <cstdint>

#include "gamedata/net_user_card.h"
#include "gamedata/object.h"

struct SNetDeck {
    static constexpr uint32_t kCards = 6;

    SNetUserCard aFirst[kCards];
    SNetUserCard aSecond[kCards];
};
static_assert(sizeof(SNetDeck) == 288);

class CNetDeck : public CObject {
public:
    constexpr CNetDeck() = default;
    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_NET_DECK; }

    // Both arrays cleared.
    void Initialize() { Clear(); }
    void Clear() { m_Data = SNetDeck{}; }
    // Copies a whole deck; null does nothing.
    void LoadFromMemory(const SNetDeck* data);

    // Card i (below 6) of the first array (first non-zero) or the second; each gives 0 for i outside
    // 0..5. nGetMaxLevel is the experience threshold of the card's maximum level.
    uint64_t ulGetUserCardID(int32_t i, int32_t first) const;
    uint32_t nGetExperience(int32_t i, int32_t first) const;
    int32_t nGetCardID(int32_t i, int32_t first) const;
    uint32_t nGetMaxLevel(int32_t i, int32_t first) const;

    const SNetDeck& GetData() const { return m_Data; }

private:
    const SNetUserCard* pGetCard(int32_t i, int32_t first) const;

    SNetDeck m_Data;
};
