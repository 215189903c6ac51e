// The card kinds the player has obtained: the search by card kind and the card's officer.
#include "gamedata/net_user_card_get.h"

#include "gamedata/game_data.h"

// Finds the record of an obtained card kind by scanning the loaded list in order, and gets a
// kind's officer from the card catalogue.
ENetCard CNetUserCardGet::eGetCard() const
{
    return static_cast<ENetCard>(m_pRecord != nullptr ? m_pRecord->nGet<SNetUserCardGet::kCard>() : -1);
}

EPerson CNetUserCardGet::nGetPersonID() const
{
    const CNetCard* card = cGetNetCardElement()->pcGetNetCard(eGetCard());
    return card != nullptr && card->pGetRecord() != nullptr ? card->eGetPerson() : static_cast<EPerson>(-1);
}

const CNetUserCardGet* CNetUserCardGetElement::pcGetNetUserCardGet(ENetCard k) const
{
    // Taken unsigned, -1 is also refused, so it can't match a record that stores -1.
    if (static_cast<uint32_t>(k) >= kCapacity) {
        return nullptr;
    }
    const uint32_t count = static_cast<uint32_t>(m_nCount);
    // Stops at the count because a shorter reload leaves old records behind: after 50 then 30,
    // slots 30 to 49 still hold earlier kinds.
    for (uint32_t i = 0; i < count && i < kCapacity; ++i) {
        if (m_aRecord[i].nGet<SNetUserCardGet::kCard>() == static_cast<int32_t>(k)) {
            return &m_aHandle[i];
        }
    }
    return nullptr;
}

CNetUserCardGet* CNetUserCardGetElement::pcGetNetUserCardGet(ENetCard k)
{
    return const_cast<CNetUserCardGet*>(static_cast<const CNetUserCardGetElement*>(this)->pcGetNetUserCardGet(k));
}
