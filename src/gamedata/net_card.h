// The online card catalogue: the card kind record, its handle with the card's answers, and the table
// of 808 with its count word.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/net_table.h"

struct SNetCardSaveData : TRawRecord<184> {
    static constexpr uint32_t kSkillFirst = 10;  // the skill words stand for skills 10..19
    static constexpr uint32_t kSkillNum = 10;

    static constexpr SRawField kNumber = RawI32(0);  // ENetCard, 0..807
    static constexpr SRawField kPerson = RawI16(4);
    static constexpr SRawField kFaceCG = RawI16(6);
    static constexpr SRawBytes kFamilyName = RawBytes(8, 5);
    static constexpr SRawBytes kGivenName = RawBytes(13, 10);
    static constexpr SRawBytes kRubi = RawBytes(23, 37);
    static constexpr SRawField kSoldier = RawSignedBits(60, 23, 8);
    static constexpr SRawField kCost = RawI8(63);
    static constexpr SRawField kTousotsu = RawI8(64);
    static constexpr SRawField kBuryoku = RawI8(65);
    static constexpr SRawField kChiryoku = RawI8(66);
    static constexpr SRawField kHeika = RawSignedBits(64, 7, 2);  // bits 7..2 of byte 67
    static constexpr SRawField kTactics = RawI8(68);
    static constexpr SRawArray kSkill = RawArray(RawI32(72), kSkillNum);
    static constexpr SRawField kValiant = RawI8(112);
    static constexpr SRawField kRarelity = RawI8(113);
    static constexpr SRawField kRetsuden = RawI16(114);  // -1: the officer's own biography
    static constexpr SRawField kCategory0 = RawU8(119);  // draw kinds 0..6 the card can appear in
    static constexpr SRawField kCategory1 = RawI32(120); // draw weight within its rarity
    static constexpr SRawField kCampaign = RawI8(164);
};
static_assert(sizeof(SNetCardSaveData) == 184);

class CNetCard : public TRawHandle<SNetCardSaveData, OBJECT_KIND_NET_CARD> {
    using S = SNetCardSaveData;

public:
    static constexpr int32_t kCardNum = 808;
    static constexpr int32_t kGainableEntry = 362;  // first entry of the gainable-card bit table
    static constexpr int32_t kCampaignBit = 0x80;   // category 0's mark of a card of the running campaign

    constexpr CNetCard() = default;

    // The fields; 0 while unbound.
    ENetCard eGetNumber() const { return static_cast<ENetCard>(nGet<S::kNumber>()); }
    EPerson eGetPerson() const { return static_cast<EPerson>(nGet<S::kPerson>()); }
    int32_t nGetFaceCG() const { return nGet<S::kFaceCG>(); }
    int32_t nGetSoldier() const { return nGet<S::kSoldier>(); }
    int32_t nGetCost() const { return nGet<S::kCost>(); }
    int32_t nGetTousotsu() const { return nGet<S::kTousotsu>(); }
    int32_t nGetBuryoku() const { return nGet<S::kBuryoku>(); }
    int32_t nGetChiryoku() const { return nGet<S::kChiryoku>(); }
    EHeika eGetHeika() const { return static_cast<EHeika>(nGet<S::kHeika>()); }
    ETactics eGetTactics() const { return static_cast<ETactics>(nGet<S::kTactics>()); }
    int32_t nGetValiant() const { return nGet<S::kValiant>(); }
    int32_t eGetRarelity() const { return nGet<S::kRarelity>(); }
    int32_t nGetCampaign() const { return nGet<S::kCampaign>(); }

    // Family name then given name (each only when not empty), as a temporary text.
    const char* strGetFullName() const;
    // The reading of the name, never read past its field.
    const char* strGetRubi() const;
    // Skill word i (i below 10), 0 otherwise.
    int32_t eGetskill(int32_t i) const;
    // The n-th (from 0) of the skills 10..19 the card has; -1 when it has fewer.
    int32_t eGetCardSkill(int32_t n) const;
    // The officer's biography when the card shows it and the officer exists; otherwise an empty text.
    const char* strGetRetsuden() const;

    // Whether the card's number is gainable: 0..807 and its bit of the gainable-card table is set.
    bool bGainableCard() const;
    bool bMeikanCard() const { return bGainableCard(); }
    // Whether the card belongs to the campaign now running (the server data's campaign number).
    bool bCampaignCard() const;
    bool bPastCampaignCard(int32_t /*campaign*/) const { return false; }
    // Category 0 with the campaign bit set for a card of the running campaign (cleared otherwise);
    // 0 when the card is not gainable.
    int32_t nGetcategory_0() const;
    // Category 1; 0 when the card is not gainable.
    int32_t nGetcategory_1() const;
    // Whether the card's troop arm exists and its troop type is type.
    bool bHeikaCard(int32_t type) const;
    // This card's n-bit field of a table packed in configuration entries first..last, 32 / n cards per
    // entry; 0 past last, for n outside 1..32 and for a card number outside 0..807.
    int32_t nGetDataFromConfig(int32_t n, int32_t first, int32_t last) const;

private:
    template <SRawField F>
    int32_t nGet() const {
        return m_pRecord != nullptr ? m_pRecord->nGet<F>() : 0;
    }
};

inline constexpr SRawTableForm kNetCardTableForm{.eKind = DATA_KIND_NET_CARD, .eImage = ERawImage::NONE, .bSaveFile = false};

// Never saved; the scenario fills the whole array, the count word stays 808 unless a list replaces it.
class CNetCardElement : public TNetTable<CNetCard, 808, kNetCardTableForm, 808> {
public:
    CNetCard* pcGetNetCard(ENetCard n) { return pcGetCounted(static_cast<uint32_t>(n)); }
    const CNetCard* pcGetNetCard(ENetCard n) const { return pcGetCounted(static_cast<uint32_t>(n)); }
};
