// The player's card kind of the parameter catalogue: the 26 columns of a card the player holds
// (SParamNetUserCard), its five- and four-tab sets with the four replacement first tabs, the skill
// tables of the card columns and the composition base card.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "params/list_param.h"
#include "params/param_catalogue.h"

class CNetUserCard;

struct SParamNetUserCard {
#include "param_netusercard_columns.inc"

    static constexpr int32_t kColumnNum = 26;
    // Set 1, five tabs: the deck editor's card choice and the composition screen's choices, each of
    // which copies its replacement tab over the set's first tab. Set 2, four tabs: the card list and
    // the choice of cards to discard.
    static constexpr int32_t kTabSetFive = 1;
    static constexpr int32_t kTabSetFour = 2;
    // The replacement first tabs: the deck editor's, a spare no screen uses, the composition screen's
    // base-card choice and its material choice.
    static constexpr int32_t kRelatedDeck = 1;
    static constexpr int32_t kRelatedSpare = 2;
    static constexpr int32_t kRelatedComposeBase = 3;
    static constexpr int32_t kRelatedComposeMaterial = 4;

    // The card chosen as the base of a composition; null until the composition screen first sets it,
    // then the last one chosen.
    static const CNetUserCard* pcComposeBaseCard;

    // The skill of skill column index 1..9 (skills 10 to 15 and 17 to 19); -1 for any other index.
    static int32_t eGetSkillByArrayIndex(int32_t index);
    // The message number of a skill's explanation: 6725..6730 for skills 10..15, 6731..6733 for 17..19;
    // 0 for every other skill.
    static uint32_t uiGetSkillExplanationMsgID(ESkill skill);

    // The nine skill columns: the skill of column index 1..9.
    static const char* str_skill(int32_t index, void* object);
    static int32_t i_skill(int32_t index, void* object);
    static int32_t less_skill(int32_t index, const CSelData* a, const CSelData* b);

    // The row of a column number (0..25, 26 the end row); no bound test.
    static const LIST_PARAM* GetListParam(int32_t column);
    // The same for a column number taken from data: null outside 0..25.
    static const LIST_PARAM* GetListParamChecked(int32_t column);
    // The first record of sets 1 and 2; null for any other number.
    static LIST_TAB_PARAM* pGetTabSet(int32_t number);
    static void ResetTabSets();
    static const SParamKindInfo kKindInfo;
};
