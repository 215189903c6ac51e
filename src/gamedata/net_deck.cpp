// The player's online deck: loading and the cards' values.
#include "gamedata/net_deck.h"

#include <cstring>

#include "gamedata/net_config.h"

// Keeps its own copy of a whole deck and answers for single cards out of it. The value readers all
// find their card through pGetCard, which checks the index and picks the array, and they turn its
// null into 0.
void CNetDeck::LoadFromMemory(const SNetDeck* data)
{
    if (data != nullptr) {
        std::memmove(&m_Data, data, sizeof(m_Data));
    }
}

const SNetUserCard* CNetDeck::pGetCard(int32_t i, int32_t first) const
{
    if (i < 0 || i >= static_cast<int32_t>(SNetDeck::kCards)) {
        return nullptr;
    }
    return first != 0 ? &m_Data.aFirst[i] : &m_Data.aSecond[i];
}

uint64_t CNetDeck::ulGetUserCardID(int32_t i, int32_t first) const
{
    const SNetUserCard* card = pGetCard(i, first);
    return card != nullptr ? ulReadNetWord64(card->pbyGet<SNetUserCard::kUserCardId>()) : 0;
}

uint32_t CNetDeck::nGetExperience(int32_t i, int32_t first) const
{
    const SNetUserCard* card = pGetCard(i, first);
    return card != nullptr ? card->uiGet<SNetUserCard::kExperience>() : 0;
}

int32_t CNetDeck::nGetCardID(int32_t i, int32_t first) const
{
    const SNetUserCard* card = pGetCard(i, first);
    return card != nullptr ? card->nGet<SNetUserCard::kCard>() : 0;
}

uint32_t CNetDeck::nGetMaxLevel(int32_t i, int32_t first) const
{
    const SNetUserCard* card = pGetCard(i, first);
    // Maximum level 3 reads threshold T(2), entry 26. uGetLevelUpExperience holds the entry to
    // 24..31, so a level of 0 reads the same entry as level 1, and level 9 the same as level 8.
    return card != nullptr ? CNetConfig::uGetLevelUpExperience(card->nGet<SNetUserCard::kMaxLevel>() - 1) : 0;
}
