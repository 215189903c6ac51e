// The player's owned online cards: the empty card, the card's values at its level and the level's
// experience arithmetic.
#include "gamedata/net_user_card.h"

#include "gamedata/game_data.h"
#include "gamedata/net_config.h"
#include "gamedata/net_config_value.h"

// Derives what a view shows of an owned card from a small record that holds ids, a card kind,
// experience and a maximum level. pcGetCard turns the kind into its catalogue entry, and the value
// and text getters go through it, each with its own fallback for no card. The level comes from the
// experience by way of CNetConfig and feeds both the three ability values and the experience
// arithmetic at the end. Nothing is cached here, so a changed record shows at the next call.
uint64_t ulReadNetWord64(const uint8_t* p)
{
    uint64_t value = 0;
    for (uint32_t i = 0; i < 8; ++i) {
        // The first byte ends up highest whatever the host's byte order, and p needs no alignment:
        // six zero bytes followed by 0, 1, 2 would be one byte too many, while seven zeros and a 5
        // give 5.
        value = (value << 8) | p[i];
    }
    return value;
}

void WriteNetWord64(uint8_t* p, uint64_t value)
{
    // Fills from the last byte back, lowest bits first. The index runs 8 to 1 because an unsigned
    // counter tested for >= 0 would never end.
    for (uint32_t i = 8; i > 0; --i) {
        p[i - 1] = static_cast<uint8_t>(value);
        value >>= 8;
    }
}

void CNetUserCard::Initialize()
{
    if (m_pRecord == nullptr) {
        return;
    }
    WriteNetWord64(m_pRecord->pbyGet<SNetUserCard::kUserCardId>(), ~uint64_t{0});
    m_pRecord->Set<SNetUserCard::kSlot>(-1);
    m_pRecord->Set<SNetUserCard::kExperience>(0);
    m_pRecord->Set<SNetUserCard::kCard>(-1);
    m_pRecord->Set<SNetUserCard::kMaxLevel>(nGetNetConfigValue(kMaxLevelEntry));
}

uint64_t CNetUserCard::ulGetUserCardID() const
{
    // An unbound handle gives 0, while an empty slot gives all bits set, so the two can be told
    // apart by id.
    return m_pRecord != nullptr ? ulReadNetWord64(m_pRecord->pbyGet<SNetUserCard::kUserCardId>()) : 0;
}
int32_t CNetUserCard::nGetSlot() const { return m_pRecord != nullptr ? m_pRecord->nGet<SNetUserCard::kSlot>() : 0; }
uint32_t CNetUserCard::uiGetExperience() const
{
    return m_pRecord != nullptr ? m_pRecord->uiGet<SNetUserCard::kExperience>() : 0;
}
ENetCard CNetUserCard::eGetCard() const
{
    // The unbound value equals the kind Initialize stores, so unbound handles and empty slots take
    // the same path in pcGetCard.
    return static_cast<ENetCard>(m_pRecord != nullptr ? m_pRecord->nGet<SNetUserCard::kCard>() : -1);
}
int32_t CNetUserCard::nGetMaxLevel() const
{
    return m_pRecord != nullptr ? m_pRecord->nGet<SNetUserCard::kMaxLevel>() : 0;
}

const CNetCard* CNetUserCard::pcGetCard() const
{
    const CNetCard* card = cGetNetCardElement()->pcGetNetCard(eGetCard());
    // A catalogue handle without a record counts as no card, which lets the getters below use the
    // result after a null test alone.
    return card != nullptr && card->pGetRecord() != nullptr ? card : nullptr;
}

int32_t CNetUserCard::nGetCardLevel() const { return CNetConfig::nGetLevel(uiGetExperience()); }

int32_t CNetUserCard::nGetCardTousotsu() const
{
    const CNetCard* card = pcGetCard();
    // Level 1 adds nothing: a base of 80 gives 80 at level 1 and 82 at level 3. The war and
    // intelligence getters follow the same rule.
    return card != nullptr ? card->nGetTousotsu() + nGetCardLevel() - 1 : 1;
}
int32_t CNetUserCard::nGetCardBuryoku() const
{
    const CNetCard* card = pcGetCard();
    return card != nullptr ? card->nGetBuryoku() + nGetCardLevel() - 1 : 1;
}
int32_t CNetUserCard::nGetCardChiryoku() const
{
    const CNetCard* card = pcGetCard();
    return card != nullptr ? card->nGetChiryoku() + nGetCardLevel() - 1 : 1;
}

EPerson CNetUserCard::nGetPersonID() const
{
    const CNetCard* card = pcGetCard();
    return card != nullptr ? card->eGetPerson() : static_cast<EPerson>(-1);
}

const char* CNetUserCard::strGetCardName() const
{
    const CNetCard* card = pcGetCard();
    return card != nullptr ? card->strGetFullName() : "";
}
const char* CNetUserCard::strGetCardNameRubi() const
{
    const CNetCard* card = pcGetCard();
    return card != nullptr ? card->strGetRubi() : "";
}
const char* CNetUserCard::strGetCardRetsuden() const
{
    const CNetCard* card = pcGetCard();
    return card != nullptr ? card->strGetRetsuden() : "";
}

int32_t CNetUserCard::nGetCardFaceCG() const
{
    const CNetCard* card = pcGetCard();
    return card != nullptr ? card->nGetFaceCG() : 0;
}
EHeika CNetUserCard::eGetCardHeika() const
{
    const CNetCard* card = pcGetCard();
    return card != nullptr ? card->eGetHeika() : static_cast<EHeika>(0);
}
ETactics CNetUserCard::eGetCardTactics() const
{
    const CNetCard* card = pcGetCard();
    return card != nullptr ? card->eGetTactics() : static_cast<ETactics>(0);
}

namespace {

// The tactic of a card kind's tactic number, bound; null when it does not exist.
const CTactics* pcGetBoundTactics(ETactics t)
{
    const CTactics* tactics = cGetTacticsElement()->pcGetTactics(t);
    return tactics != nullptr && tactics->pGetRecord() != nullptr ? tactics : nullptr;
}

}  // namespace

const char* CNetUserCard::strGetCardTacticsName() const
{
    // With no card the tactic number is 0, and that number goes through the same lookup.
    const CTactics* tactics = pcGetBoundTactics(eGetCardTactics());
    return tactics != nullptr ? tactics->strGetName() : "";
}
const char* CNetUserCard::strGetCardTacticsExplanation() const
{
    const CTactics* tactics = pcGetBoundTactics(eGetCardTactics());
    return tactics != nullptr ? tactics->strGetExplanation() : "";
}
int32_t CNetUserCard::nGetCardNeedPoint() const
{
    const CTactics* tactics = pcGetBoundTactics(eGetCardTactics());
    return tactics != nullptr ? tactics->pGetRecord()->nGet<STacticsSaveData::kCost>() : 0;
}

int32_t CNetUserCard::nGetCommandSoldier() const
{
    const CNetCard* card = pcGetCard();
    return card != nullptr ? card->nGetSoldier() : 0;
}
int32_t CNetUserCard::nGetCardCost() const
{
    const CNetCard* card = pcGetCard();
    return card != nullptr ? card->nGetCost() : 1;
}
int32_t CNetUserCard::eGetCardRarelity() const
{
    const CNetCard* card = pcGetCard();
    return card != nullptr ? card->eGetRarelity() : 0;
}
int32_t CNetUserCard::nGetValiant() const
{
    const CNetCard* card = pcGetCard();
    return card != nullptr ? card->nGetValiant() : -1;
}

int32_t CNetUserCard::eGetCardSkill(int32_t n) const
{
    const CNetCard* card = pcGetCard();
    return card != nullptr ? card->eGetCardSkill(n) : -1;
}

int32_t CNetUserCard::nGetMaxExp() const
{
    // Threshold k ends level k + 1, so a maximum level of 5 reads threshold 4, the end of level 5
    // and not its start.
    return static_cast<int32_t>(CNetConfig::uGetLevelUpExperience(nGetMaxLevel() - 1));
}

int32_t CNetUserCard::nGetExpThisLevel() const
{
    const int32_t level = nGetCardLevel();
    const uint32_t experience = uiGetExperience();
    // Level 1 starts at experience 0 and has no threshold before it; level - 2 would give index
    // -1.
    if (level <= 1) {
        return static_cast<int32_t>(experience);
    }
    // Subtracts the threshold that ended the previous level. If thresholds 0 and 1 were 100 and
    // 250, a level 2 card with 180 experience would have 80 here.
    return static_cast<int32_t>(experience - CNetConfig::uGetLevelUpExperience(level - 2));
}

int32_t CNetUserCard::nGetMaxExpThisLevel() const
{
    const int32_t level = nGetCardLevel();
    if (level <= 1) {
        return static_cast<int32_t>(CNetConfig::uGetLevelUpExperience(0));
    }
    // The span runs between the thresholds on either side of the level: with the same 100 and 250,
    // level 2 spans 150.
    return static_cast<int32_t>(CNetConfig::uGetLevelUpExperience(level - 1) -
                                CNetConfig::uGetLevelUpExperience(level - 2));
}
