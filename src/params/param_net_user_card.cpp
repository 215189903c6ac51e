// The player's card columns: name and reading of the card's kind, cost, level and experience, the
// abilities at the card's level, troop arm and soldiers, the tactic, the rarity, the special
// composition with the base card, the nine skills, whether the card stands in the main deck being
// edited and its arm's category; and the skill tables the card columns share.
#include "params/param_net_user_card.h"

#include <cstdint>
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/net_user_card.h"
#include "gamedata/record_table.h"
#include "gamedata/tactics.h"
#include "online/core/net_util.h"
#include "online/core/quor_net.h"
#include "params/param_arms.h"
#include "params/param_net_card_detail.h"
#include "params/param_order.h"
#include "params/param_text.h"

using param_net_card_detail::nHasSkill;

// A borrowed pointer shared by all rows: i_special_compose reads it afresh on each call, so
// setting another base card changes the answers of the whole column.
const CNetUserCard* SParamNetUserCard::pcComposeBaseCard = nullptr;

namespace {

// The skills of skill column indices 1 to 9; skill 16 has no column.
constexpr int32_t kSkillByIndex[] = {-1, 10, 11, 12, 13, 14, 15, 17, 18, 19};
// The explanations' message numbers of skills 10 to 19 (16 has none).
constexpr uint32_t kFirstExplainedSkill = 10;
// The place in the table is the skill less 10. The 0 at place 6 keeps skill 16's slot; without it
// skills 17 to 19 would each read the wrong number. Skill 17 gives place 7, message 6731.
constexpr uint32_t kSkillExplanation[] = {6725, 6726, 6727, 6728, 6729, 6730, 0, 6731, 6732, 6733};

// The card of a column's object or row; null for no card.
const CNetUserCard* pcUserCardOf(void* object)
{
    // The cast is unchecked: the object must be a CNetUserCard, and the columns must test the
    // result for null.
    return pcBound(static_cast<const CNetUserCard*>(object));
}
const CNetUserCard* pcUserCardRowOf(const CSelData* row)
{
    return pcUserCardOf(row->pGetData());
}

// The card's own index in the player's card table; -1 for a card that is not one of its handles.
int32_t nTableIndex(const CNetUserCard* card)
{
    // Works the index out from the card's address, taking record 0 as the start of the table. A
    // card three record sizes past the first gives 3, and counts only if pcGet(3) returns that
    // same card. When record 0 is null, every card gets -1.
    const CNetUserCardElement* cards = cGetNetUserCardElement();
    const CNetUserCard* first = cards->pcGet(0);
    if (card == nullptr || first == nullptr) {
        return -1;
    }
    // The subtraction is unsigned, so a card lying before the first record wraps to a very large
    // offset instead of a negative one.
    const uintptr_t offset = reinterpret_cast<uintptr_t>(card) - reinterpret_cast<uintptr_t>(first);
    const uintptr_t index = offset / sizeof(CNetUserCard);
    // The order of the tests matters: the remainder refuses an address inside a record, the 1024
    // limit is checked before the index is narrowed for pcGet, and the last comparison proves the
    // address is that record's.
    return offset % sizeof(CNetUserCard) == 0 && index < 1024u && cards->pcGet(static_cast<uint32_t>(index)) == card
        ? static_cast<int32_t>(index)
        : -1;
}

// A number column's text: the empty text for no card.
const char* strUserCardNumber(void* object, int32_t value)
{
    // Tests the card and not the value, so a card whose number is -1 still shows it.
    return pcUserCardOf(object) != nullptr ? SParam::ParamStr(value, 0) : kParamEmptyText;
}

// By the readings of the cards' kinds; rows without a card after the others.
int32_t nUserCardReadingOrder(const CSelData* a, const CSelData* b)
{
    const CNetUserCard* ca = pcUserCardRowOf(a);
    const CNetUserCard* cb = pcUserCardRowOf(b);
    // Null stands only for a row without a card. A card with an empty reading passes its empty
    // text on, and nObjectReading places that by the collation, not at the end.
    return param_order::nObjectReading(ca != nullptr ? ca->strGetCardNameRubi() : nullptr,
                                       cb != nullptr ? cb->strGetCardNameRubi() : nullptr);
}

ETactics eUserCardTactics(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    // No card becomes tactic -1, which the tactic columns hand to param_arms without a test of
    // their own.
    return card != nullptr ? card->eGetCardTactics() : static_cast<ETactics>(-1);
}

}  // namespace

int32_t SParamNetUserCard::eGetSkillByArrayIndex(int32_t index)
{
    // Subtracting 1 as unsigned makes one comparison cover both ends: index 0 wraps to 4294967295
    // and fails, 9 becomes 8 and passes. The -1 at place 0 only fills the slot, so that index 7
    // reads skill 17 directly.
    return static_cast<uint32_t>(index) - 1u < 9u ? kSkillByIndex[index] : -1;
}

uint32_t SParamNetUserCard::uiGetSkillExplanationMsgID(ESkill skill)
{
    // Skills below 10 wrap to large values and fail the size test with those above 19; skill 9
    // gives 4294967295. Skill 16 passes the test and gets its 0 from the table.
    const uint32_t i = static_cast<uint32_t>(skill) - kFirstExplainedSkill;
    return i < std::size(kSkillExplanation) ? kSkillExplanation[i] : 0;
}

// ---- name and reading (columns 0 and 1) ----

const char* SParamNetUserCard::str_name(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    return card != nullptr ? card->strGetCardName() : kParamEmptyText;
}
int32_t SParamNetUserCard::i_name(void* object)
{
    // The number is the card's place in the player's table, so a card from elsewhere shows its
    // name here but has the number -1.
    return nTableIndex(pcUserCardOf(object));
}
int32_t SParamNetUserCard::less_name(const CSelData* a, const CSelData* b)
{
    // Sorts by the reading, not by the name the column shows, so this column and the reading
    // column give the same order.
    return nUserCardReadingOrder(a, b);
}

const char* SParamNetUserCard::str_rubi(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    return card != nullptr ? card->strGetCardNameRubi() : kParamEmptyText;
}
int32_t SParamNetUserCard::i_rubi(void* object)
{
    return nTableIndex(pcUserCardOf(object));
}
int32_t SParamNetUserCard::less_rubi(const CSelData* a, const CSelData* b)
{
    return nUserCardReadingOrder(a, b);
}

// ---- cost, level, experience and the abilities at the card's level (columns 2 to 7) ----

const char* SParamNetUserCard::str_cost(void* object)
{
    return strUserCardNumber(object, i_cost(object));
}
int32_t SParamNetUserCard::i_cost(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    return card != nullptr ? card->nGetCardCost() : -1;
}

const char* SParamNetUserCard::str_level(void* object)
{
    return strUserCardNumber(object, i_level(object));
}
int32_t SParamNetUserCard::i_level(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    return card != nullptr ? card->nGetCardLevel() : -1;
}

const char* SParamNetUserCard::str_experience(void* object)
{
    return strUserCardNumber(object, i_experience(object));
}
int32_t SParamNetUserCard::i_experience(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    return card != nullptr ? card->nGetExpThisLevel() : -1;
}

const char* SParamNetUserCard::str_tousotsu(void* object)
{
    return strUserCardNumber(object, i_tousotsu(object));
}
int32_t SParamNetUserCard::i_tousotsu(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    return card != nullptr ? card->nGetCardTousotsu() : -1;
}

const char* SParamNetUserCard::str_buryoku(void* object)
{
    return strUserCardNumber(object, i_buryoku(object));
}
int32_t SParamNetUserCard::i_buryoku(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    return card != nullptr ? card->nGetCardBuryoku() : -1;
}

const char* SParamNetUserCard::str_chiryoku(void* object)
{
    return strUserCardNumber(object, i_chiryoku(object));
}
int32_t SParamNetUserCard::i_chiryoku(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    return card != nullptr ? card->nGetCardChiryoku() : -1;
}

// ---- troop arm and soldiers (columns 8, 9 and 25) ----

const char* SParamNetUserCard::str_heika(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    return card != nullptr ? param_text::strHeikaName(card->eGetCardHeika()) : kParamEmptyText;
}
int32_t SParamNetUserCard::i_heika(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    // The number is the code param_arms gives the arm, not the arm's own value, so it must not be
    // cast back to an arm.
    return card != nullptr ? param_arms::nHeikaCode(card->eGetCardHeika()) : -1;
}

const char* SParamNetUserCard::str_heiryoku(void* object)
{
    return strUserCardNumber(object, i_heiryoku(object));
}
int32_t SParamNetUserCard::i_heiryoku(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    return card != nullptr ? card->nGetCommandSoldier() : -1;
}

const char* SParamNetUserCard::str_heika_type(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    return card != nullptr ? param_arms::strHeikaType(card->eGetCardHeika()) : kParamEmptyText;
}
int32_t SParamNetUserCard::i_heika_type(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    return card != nullptr ? param_arms::nHeikaType(card->eGetCardHeika()) : -1;
}

// ---- the tactic (columns 10 to 12) ----

const char* SParamNetUserCard::str_tactics(void* object)
{
    const CTactics* tactics = param_arms::pcTactics(eUserCardTactics(object));
    // A null record covers both a row without a card and a tactic that has no record; either shows
    // the empty text.
    return tactics != nullptr ? tactics->strGetName() : kParamEmptyText;
}
int32_t SParamNetUserCard::i_tactics(void* object)
{
    return param_arms::nTacticsNumber(eUserCardTactics(object));
}

const char* SParamNetUserCard::str_saihai(void* object)
{
    const int32_t points = i_saihai(object);
    // Unlike the plain number columns, this one tests the value: -1 gives the empty text even when
    // there is a card.
    return points != -1 ? SParam::ParamStr(points, 0) : kParamEmptyText;
}
int32_t SParamNetUserCard::i_saihai(void* object)
{
    return param_arms::nSaihai(eUserCardTactics(object));
}

const char* SParamNetUserCard::str_tactics_exp(void* object)
{
    const CTactics* tactics = param_arms::pcTactics(eUserCardTactics(object));
    return tactics != nullptr ? tactics->strGetExplanation() : kParamEmptyText;
}
int32_t SParamNetUserCard::i_tactics_exp(void* object)
{
    // An explanation has no number of its own, so the column takes the tactic's number, and its
    // sort below is the tactic column's too.
    return i_tactics(object);
}
int32_t SParamNetUserCard::less_tactics_exp(const CSelData* a, const CSelData* b)
{
    return less_tactics(a, b);
}

// ---- rarity and special composition (columns 13 and 14) ----

const char* SParamNetUserCard::str_rarity(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    return card != nullptr ? param_net_card_detail::strRarity(card->eGetCardRarelity()) : kParamEmptyText;
}
int32_t SParamNetUserCard::i_rarity(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    // The value is passed on as it is: a rarity outside 0 to 3 shows the empty text but keeps its
    // number here.
    return card != nullptr ? card->eGetCardRarelity() : -1;
}

const char* SParamNetUserCard::str_special_compose(void* object)
{
    // Three answers are kept apart: 1 and 0 each have a text, while -1, for no card or no base
    // card, falls to the default and shows nothing.
    switch (i_special_compose(object)) {
    case 1:
        return param_text::strExist(1);
    case 0:
        return param_text::strExist(0);
    default:
        return kParamEmptyText;
    }
}
int32_t SParamNetUserCard::i_special_compose(void* object)
{
    const CNetUserCard* card = pcUserCardOf(object);
    const CNetUserCard* base = pcBound(pcComposeBaseCard);
    // Without a base card the question has no answer, so the result is -1 and not 0, which would
    // claim that no composition exists.
    if (card == nullptr || base == nullptr) {
        return -1;
    }
    // Only -1 from the search means nothing was found; a result of 0 is a find and gives 1.
    return net_util::eSearchCompose(card->eGetCard(), base->eGetCard(), -1) != -1 ? 1 : 0;
}

// ---- the nine skills (columns 15 to 23) ----

const char* SParamNetUserCard::str_skill(int32_t index, void* object)
{
    return param_text::strCircle(i_skill(index, object));
}
int32_t SParamNetUserCard::i_skill(int32_t index, void* object)
{
    // Index 7 asks for skill 17 and gives 1 when eGetCardSkill(0) to eGetCardSkill(4) include it.
    // No card gives 0, not the -1 of the number columns.
    return nHasSkill(pcUserCardOf(object), eGetSkillByArrayIndex(index));
}
int32_t SParamNetUserCard::less_skill(int32_t index, const CSelData* a, const CSelData* b)
{
    // Compares two values of 0 or 1, so rows without a card rank equal to cards lacking the skill.
    return param_order::nCount(i_skill(index, a->pGetData()), i_skill(index, b->pGetData()));
}

// Each use makes the text and number functions of one column, binding its index:
// str_skill_7(object) calls str_skill(7, object). The numbers must stay within 1 to 9, the indices
// that eGetSkillByArrayIndex knows.
#define QUOR_NET_USER_CARD_SKILL_COLUMN(n)                                                            \
    const char* SParamNetUserCard::str_skill_##n(void* object) { return str_skill(n, object); }      \
    int32_t SParamNetUserCard::i_skill_##n(void* object) { return i_skill(n, object); }
QUOR_NET_USER_CARD_SKILL_COLUMN(1)
QUOR_NET_USER_CARD_SKILL_COLUMN(2)
QUOR_NET_USER_CARD_SKILL_COLUMN(3)
QUOR_NET_USER_CARD_SKILL_COLUMN(4)
QUOR_NET_USER_CARD_SKILL_COLUMN(5)
QUOR_NET_USER_CARD_SKILL_COLUMN(6)
QUOR_NET_USER_CARD_SKILL_COLUMN(7)
QUOR_NET_USER_CARD_SKILL_COLUMN(8)
QUOR_NET_USER_CARD_SKILL_COLUMN(9)
#undef QUOR_NET_USER_CARD_SKILL_COLUMN

// ---- the main deck (column 24) ----

const char* SParamNetUserCard::str_in_dekki(void* object)
{
    return param_text::strCircle(i_in_dekki(object));
}
// The deck rule: an entry of the main deck being edited whose low 32 bits are the card's own index.
int32_t SParamNetUserCard::i_in_dekki(void* object)
{
    const int32_t index = nTableIndex(pcUserCardOf(object));
    const CNetWorkData* work = g_QuorNet.pGetWorkData();
    // The index test is needed: a card outside the table has -1, which would match a deck entry
    // whose low 32 bits are all ones.
    if (index < 0 || work == nullptr) {
        return 0;
    }
    for (int32_t i = 0; i < CNetDeckforEdit::kMainDeckNum; ++i) {
        // The upper half of the entry is ignored: 0x0000000500000003 gives 3 and matches the card
        // at index 3. An entry of -1 gives -1, which no index that got this far can equal.
        const auto low = static_cast<int32_t>(static_cast<uint64_t>(work->rGetDeckForEdit().nGetMainDeck(i)) & 0xFFFFFFFFu);
        if (low == index) {
            return 1;
        }
    }
    return 0;
}
