// The player's owned online cards: the owned-card record, its handle with the card's values at its
// level, and the table of 1,024 with its count word (1,024 after construction).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/net_table.h"

struct SNetUserCard : TRawRecord<24> {
    static constexpr SRawBytes kUserCardId = RawBytes(0, 8);  // 64-bit; all bits set: an empty slot
    static constexpr SRawField kSlot = RawI32(8);             // the card's slot in the online core's list
    static constexpr SRawField kExperience = RawU32(12);
    static constexpr SRawField kCard = RawI16(16);            // ENetCard; -1 when empty
    static constexpr SRawField kMaxLevel = RawU8(18);
};
static_assert(sizeof(SNetUserCard) == 24);

// The 64-bit big-endian value at p, and its store.
uint64_t ulReadNetWord64(const uint8_t* p);
void WriteNetWord64(uint8_t* p, uint64_t value);

class CNetUserCard : public TRawHandle<SNetUserCard, OBJECT_KIND_NET_USER_CARD> {
public:
    static constexpr int32_t kMaxLevelEntry = 89;  // configuration entry: maximum level of a new card

    constexpr CNetUserCard() = default;

    // Binds the handle to its record.
    void Initialize(const TRecordInit<SNetUserCard>& init) { TRawHandle::Initialize(init); }
    // Makes the record an empty card: ids all bits set, experience 0, card kind -1, maximum level the
    // configuration's maximum level of a new card (0 when missing).
    void Initialize();

    // The fields; 0 while unbound (the card kind -1).
    uint64_t ulGetUserCardID() const;
    int32_t nGetSlot() const;
    uint32_t uiGetExperience() const;
    ENetCard eGetCard() const;
    int32_t nGetMaxLevel() const;

    // The level of the card's experience (1..9).
    int32_t nGetCardLevel() const;
    // The card's base leadership, war or intelligence + level - 1; 1 for no card.
    int32_t nGetCardTousotsu() const;
    int32_t nGetCardBuryoku() const;
    int32_t nGetCardChiryoku() const;
    // The card's officer; -1 for no card.
    EPerson nGetPersonID() const;
    // The card's full name, reading and biography; empty texts for no card.
    const char* strGetCardName() const;
    const char* strGetCardNameRubi() const;
    const char* strGetCardRetsuden() const;
    // The card's face number; 0 for no card.
    int32_t nGetCardFaceCG() const;
    // The card's troop arm and tactic; 0 for no card.
    EHeika eGetCardHeika() const;
    ETactics eGetCardTactics() const;
    // The tactic's name and explanation; empty texts when it does not exist.
    const char* strGetCardTacticsName() const;
    const char* strGetCardTacticsExplanation() const;
    // The tactic's command cost; 0 when it does not exist.
    int32_t nGetCardNeedPoint() const;
    // The card's soldiers (0 for no card), cost (1), rarity (0) and valiance (-1).
    int32_t nGetCommandSoldier() const;
    int32_t nGetCardCost() const;
    int32_t eGetCardRarelity() const;
    int32_t nGetValiant() const;
    // The n-th (from 0) of skills 10..19 the card has; -1 when fewer, and for no card.
    int32_t eGetCardSkill(int32_t n) const;
    // The threshold of the maximum level: T(maximum level - 1).
    int32_t nGetMaxExp() const;
    // The experience within the current level, and the span of that level.
    int32_t nGetExpThisLevel() const;
    int32_t nGetMaxExpThisLevel() const;

private:
    // The catalogue entry of the card kind; null for no card.
    const class CNetCard* pcGetCard() const;
};

inline constexpr SRawTableForm kNetUserCardTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

// Never read from a scenario or saved. The count word starts at 1,024, so the empty slots can be
// looked up until the online core loads a list.
class CNetUserCardElement : public TNetTable<CNetUserCard, 1024, kNetUserCardTableForm, 1024> {
public:
    CNetUserCard* pcGetNetUserCard(ENetUserCard n) { return pcGetCounted(static_cast<uint32_t>(n)); }
    const CNetUserCard* pcGetNetUserCard(ENetUserCard n) const { return pcGetCounted(static_cast<uint32_t>(n)); }
};
