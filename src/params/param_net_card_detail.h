// What the card-kind and the player's card columns share: the rarity text, the skill rule over the
// first five skills a card has, and the object reading order on two cards' readings.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "params/list_param.h"

namespace param_net_card_detail {

// The cards a skill column can find: the first five skills a card has.
constexpr int32_t kSkillsAsked = 5;

// "C", "UC", "R", "SR" for rarities 0 to 3; the empty text for any other value.
const char* strRarity(int32_t rarity);
// Whether the skill numbered skill has a record.
bool bSkillExists(int32_t skill);

// The skill rule: 1 when the skill of column index (1..9) has a record and is one of the first five
// skills the card has (eGetCardSkill(0..4)); 0 otherwise, and for no card.
template <class TCard>
int32_t nHasSkill(const TCard* card, int32_t skill)
{
    if (card == nullptr || !bSkillExists(skill)) {
        return 0;
    }
    for (int32_t k = 0; k < kSkillsAsked; ++k) {
        if (card->eGetCardSkill(k) == skill) {
            return 1;
        }
    }
    return 0;
}

}  // namespace param_net_card_detail
