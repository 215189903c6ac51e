// The duel tests' cards and sounds: a card table of kinds in a ring (0 beats 1, 1 beats 2, 2 beats 0,
// points 2 against 1; the other kinds level with everything) put in place of the game's card records
// and the records put back, and the sound effects a test's journal recorded.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/single_combat_card.h"
#include "gamedata/stand_in_journal.h"

namespace duel_cards {

class CRingCards {
public:
    static constexpr uint32_t kCards = 8;

    // The ring's records in the card table's first eight places, the game's kept.
    void Install()
    {
        for (uint32_t k = 0; k < kCards; ++k) {
            SSingleCombatCardSaveData& r = m_aCards[k];
            std::memset(&r, 0, sizeof(r));
            r.Set<SSingleCombatCardSaveData::kType>(static_cast<int32_t>(k));
            for (uint32_t t = 0; t < kCards; ++t) {
                r.SetAt<SSingleCombatCardSaveData::kPoint>(t, k < 3 && t == (k + 1) % 3 ? 2 : 1);
            }
            CSingleCombatCard* card = pcCard(k);
            m_apSaved[k] = card->pGetRecord();
            card->Initialize(SSingleCombatCardInit{&r});
        }
    }
    // The game's records back.
    void Restore()
    {
        for (uint32_t k = 0; k < kCards; ++k) {
            pcCard(k)->Initialize(SSingleCombatCardInit{m_apSaved[k]});
        }
    }

private:
    static CSingleCombatCard* pcCard(uint32_t k)
    {
        return cGetSingleCombatCardElement()->pcGetSingleCombatCard(static_cast<ESingleCombatCard>(k));
    }

    SSingleCombatCardSaveData m_aCards[kCards];
    SSingleCombatCardSaveData* m_apSaved[kCards] = {};
};

// The sound effects the journal recorded, in order.
inline std::vector<int32_t> PlayedSounds()
{
    std::vector<int32_t> out;
    for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
        if (std::string(call->pszName) == "sndmgrPlaySE") {
            out.push_back(call->anArg[0]);
        }
    }
    return out;
}

}  // namespace duel_cards
