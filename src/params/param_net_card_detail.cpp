// What the card-kind and the player's card columns share: the rarity texts and the skill records.
#include "params/param_net_card_detail.h"

#include "gamedata/game_data.h"
#include "gamedata/record_table.h"
#include "gamedata/skill.h"

namespace param_net_card_detail {

namespace {

constexpr const char* kRarityText[] = {"C", "UC", "R", "SR"};

}  // namespace

const char* strRarity(int32_t rarity)
{
    return static_cast<uint32_t>(rarity) < std::size(kRarityText) ? kRarityText[rarity] : kParamEmptyText;
}

bool bSkillExists(int32_t skill)
{
    return pcBound(cGetSkillElement()->pcGetSkill(static_cast<ESkill>(skill))) != nullptr;
}

}  // namespace param_net_card_detail
