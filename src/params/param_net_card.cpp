// The card-kind columns: name and reading, cost, the three abilities, troop arm and soldiers, the
// tactic with its explanation and cost, the nine skills, the rarity, and whether the player owns a card
// of the kind or has ever obtained one.
#include "params/param_net_card.h"

#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_user_card.h"
#include "gamedata/record_table.h"
#include "gamedata/tactics.h"
#include "online/core/net_srv_data.h"
#include "params/param_arms.h"
#include "params/param_net_card_detail.h"
#include "params/param_net_user_card.h"
#include "params/param_order.h"
#include "params/param_text.h"

using param_net_card_detail::nHasSkill;

namespace {

// The card kinds a player's card can be a copy of.
constexpr int32_t kCardKindNum = 808;

// The card of a column's object or row; null for no card.
const CNetCard* pcCardOf(void* object)
{
    return pcBound(static_cast<const CNetCard*>(object));
}
const CNetCard* pcCardRowOf(const CSelData* row)
{
    return pcCardOf(row->pGetData());
}

// The ownership rule: a card of the player's, visited in table order below the count, that is a copy
// of this kind; the first index without a card ends the visit.
bool IsOwned(const CNetCard* card)
{
    const CNetUserCardElement* cards = cGetNetUserCardElement();
    const int32_t number = card->eGetNumber();
    for (int32_t i = 0; i < cards->nGetCount(); ++i) {
        const CNetUserCard* own = pcBound(cards->pcGetNetUserCard(static_cast<ENetUserCard>(i)));
        if (own == nullptr) {
            return false;
        }
        const int32_t kind = own->eGetCard();
        if (kind >= 0 && kind < kCardKindNum && kind == number) {
            return true;
        }
    }
    return false;
}

// The card's number; -1 for no card.
int32_t nNumber(void* object)
{
    const CNetCard* card = pcCardOf(object);
    return card != nullptr ? card->eGetNumber() : -1;
}

// By the cards' readings; rows without a card after the others.
int32_t nReadingOrder(const CSelData* a, const CSelData* b)
{
    const CNetCard* ca = pcCardRowOf(a);
    const CNetCard* cb = pcCardRowOf(b);
    return param_order::nObjectReading(ca != nullptr ? ca->strGetRubi() : nullptr,
                                       cb != nullptr ? cb->strGetRubi() : nullptr);
}

// A number column's text: the empty text for no card.
const char* strNumber(void* object, int32_t value)
{
    return pcCardOf(object) != nullptr ? SParam::ParamStr(value, 0) : kParamEmptyText;
}

ETactics eCardTactics(void* object)
{
    const CNetCard* card = pcCardOf(object);
    return card != nullptr ? card->eGetTactics() : static_cast<ETactics>(-1);
}

}  // namespace

// ---- name and reading (columns 0, 1 and 10) ----

const char* SParamNetCard::str_name(void* object)
{
    const CNetCard* card = pcCardOf(object);
    return card != nullptr ? card->strGetFullName() : kParamEmptyText;
}
int32_t SParamNetCard::i_name(void* object)
{
    return nNumber(object);
}
int32_t SParamNetCard::less_name(const CSelData* a, const CSelData* b)
{
    return nReadingOrder(a, b);
}

const char* SParamNetCard::str_rubi(void* object)
{
    const CNetCard* card = pcCardOf(object);
    return card != nullptr ? card->strGetRubi() : kParamEmptyText;
}
int32_t SParamNetCard::i_rubi(void* object)
{
    return nNumber(object);
}
int32_t SParamNetCard::less_rubi(const CSelData* a, const CSelData* b)
{
    return nReadingOrder(a, b);
}

// ---- cost, abilities, troop arm and soldiers (columns 2 to 7) ----

const char* SParamNetCard::str_cost(void* object)
{
    return strNumber(object, i_cost(object));
}
int32_t SParamNetCard::i_cost(void* object)
{
    const CNetCard* card = pcCardOf(object);
    return card != nullptr ? card->nGetCost() : -1;
}

const char* SParamNetCard::str_tousotsu(void* object)
{
    return strNumber(object, i_tousotsu(object));
}
int32_t SParamNetCard::i_tousotsu(void* object)
{
    const CNetCard* card = pcCardOf(object);
    return card != nullptr ? card->nGetTousotsu() : -1;
}

const char* SParamNetCard::str_buryoku(void* object)
{
    return strNumber(object, i_buryoku(object));
}
int32_t SParamNetCard::i_buryoku(void* object)
{
    const CNetCard* card = pcCardOf(object);
    return card != nullptr ? card->nGetBuryoku() : -1;
}

const char* SParamNetCard::str_chiryoku(void* object)
{
    return strNumber(object, i_chiryoku(object));
}
int32_t SParamNetCard::i_chiryoku(void* object)
{
    const CNetCard* card = pcCardOf(object);
    return card != nullptr ? card->nGetChiryoku() : -1;
}

const char* SParamNetCard::str_heika(void* object)
{
    const CNetCard* card = pcCardOf(object);
    return card != nullptr ? param_text::strHeikaName(card->eGetHeika()) : kParamEmptyText;
}
int32_t SParamNetCard::i_heika(void* object)
{
    const CNetCard* card = pcCardOf(object);
    return card != nullptr ? param_arms::nHeikaCode(card->eGetHeika()) : -1;
}

const char* SParamNetCard::str_heiryoku(void* object)
{
    return strNumber(object, i_heiryoku(object));
}
int32_t SParamNetCard::i_heiryoku(void* object)
{
    const CNetCard* card = pcCardOf(object);
    return card != nullptr ? card->nGetSoldier() : -1;
}

// ---- the tactic (columns 8, 9 and 21) ----

const char* SParamNetCard::str_tactics(void* object)
{
    const CTactics* tactics = param_arms::pcTactics(eCardTactics(object));
    return tactics != nullptr ? tactics->strGetName() : kParamEmptyText;
}
int32_t SParamNetCard::i_tactics(void* object)
{
    return param_arms::nTacticsNumber(eCardTactics(object));
}

const char* SParamNetCard::str_tactics_exp(void* object)
{
    const CTactics* tactics = param_arms::pcTactics(eCardTactics(object));
    return tactics != nullptr ? tactics->strGetExplanation() : kParamEmptyText;
}
int32_t SParamNetCard::i_tactics_exp(void* object)
{
    return i_tactics(object);
}
int32_t SParamNetCard::less_tactics_exp(const CSelData* a, const CSelData* b)
{
    return less_tactics(a, b);
}

const char* SParamNetCard::str_saihai(void* object)
{
    const int32_t points = i_saihai(object);
    return points != -1 ? SParam::ParamStr(points, 0) : kParamEmptyText;
}
int32_t SParamNetCard::i_saihai(void* object)
{
    return param_arms::nSaihai(eCardTactics(object));
}

// ---- the nine skills (columns 11 to 19) ----

const char* SParamNetCard::str_skill(int32_t index, void* object)
{
    return param_text::strCircle(i_skill(index, object));
}
int32_t SParamNetCard::i_skill(int32_t index, void* object)
{
    return nHasSkill(pcCardOf(object), SParamNetUserCard::eGetSkillByArrayIndex(index));
}
int32_t SParamNetCard::less_skill(int32_t index, const CSelData* a, const CSelData* b)
{
    return param_order::nCount(i_skill(index, a->pGetData()), i_skill(index, b->pGetData()));
}

#define QUOR_NET_CARD_SKILL_COLUMN(n)                                                                 \
    const char* SParamNetCard::str_skill_##n(void* object) { return str_skill(n, object); }          \
    int32_t SParamNetCard::i_skill_##n(void* object) { return i_skill(n, object); }
QUOR_NET_CARD_SKILL_COLUMN(1)
QUOR_NET_CARD_SKILL_COLUMN(2)
QUOR_NET_CARD_SKILL_COLUMN(3)
QUOR_NET_CARD_SKILL_COLUMN(4)
QUOR_NET_CARD_SKILL_COLUMN(5)
QUOR_NET_CARD_SKILL_COLUMN(6)
QUOR_NET_CARD_SKILL_COLUMN(7)
QUOR_NET_CARD_SKILL_COLUMN(8)
QUOR_NET_CARD_SKILL_COLUMN(9)
#undef QUOR_NET_CARD_SKILL_COLUMN

// ---- rarity, ownership and the card-get flag (columns 20, 22 and 23) ----

const char* SParamNetCard::str_rarity(void* object)
{
    const CNetCard* card = pcCardOf(object);
    return card != nullptr ? param_net_card_detail::strRarity(card->eGetRarelity()) : kParamEmptyText;
}
int32_t SParamNetCard::i_rarity(void* object)
{
    const CNetCard* card = pcCardOf(object);
    return card != nullptr ? card->eGetRarelity() : -1;
}

const char* SParamNetCard::str_own(void* object)
{
    return param_text::strCircle(i_own(object));
}
int32_t SParamNetCard::i_own(void* object)
{
    const CNetCard* card = pcCardOf(object);
    return card != nullptr && IsOwned(card) ? 1 : 0;
}

const char* SParamNetCard::str_dictionary(void* object)
{
    return param_text::strCircle(i_dictionary(object));
}
int32_t SParamNetCard::i_dictionary(void* object)
{
    const CNetCard* card = pcCardOf(object);
    return card != nullptr && pGetNetSrvData()->bCardGet(card->eGetNumber()) != 0 ? 1 : 0;
}
