// Promotion expeditions: the record (name, event type, provinces, the growth, skills, tactics, plans
// and troop arm it grants), its handle and the table of 50.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"
#include "gamedata/realm/city_kinds.h"

struct SBattekiExpeditionSaveData : TRawRecord<108> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 25);
    static constexpr SRawBytes kName = RawBytes(1, 15);
    static constexpr SRawField kType = RawSignedBits(16, 15, 12);
    static constexpr SRawArray kProvince = RawArray(RawI32(20), 6);
    static constexpr SRawField kTousotsuUp = RawI8(44);
    static constexpr SRawField kBuryokuUp = RawI8(45);
    static constexpr SRawField kSeijiUp = RawI8(46);
    static constexpr SRawField kChiryokuUp = RawI8(47);
    static constexpr SRawArray kSkill = RawArray(RawI32(48), 2);
    static constexpr SRawArray kTactics = RawArray(RawI32(56), 5);
    static constexpr SRawArray kHisaku = RawArray(RawI32(76), 3);
    static constexpr SRawField kHeika = RawU8(88);
};
static_assert(sizeof(SBattekiExpeditionSaveData) == 108);

class CBattekiExpedition : public TRawHandle<SBattekiExpeditionSaveData, OBJECT_KIND_BATTEKI_EXPEDITION> {
public:
    using S = SBattekiExpeditionSaveData;
    // Troop arms an expedition can grant lie below this.
    static constexpr int32_t kHeikaNum = 18;

    constexpr CBattekiExpedition() = default;

    EBattekiExpedition eGetNumber() const { return static_cast<EBattekiExpedition>(m_pRecord->nGet<S::kNumber>()); }
    const char* strGetName() const { return strGetRecordText(m_pRecord->pbyGet<S::kName>(), S::kName.uiLength); }
    int32_t eGetType() const { return m_pRecord->nGet<S::kType>(); }
    // Non-zero when the expedition can take place in a city of province i; 0 for i of 6 or more.
    int32_t eGetProvince(uint32_t i) const { return m_pRecord->nGetAt<S::kProvince>(i); }
    int32_t nGetTousotsuUp() const { return m_pRecord->nGet<S::kTousotsuUp>(); }
    int32_t nGetBuryokuUp() const { return m_pRecord->nGet<S::kBuryokuUp>(); }
    int32_t nGetSeijiUp() const { return m_pRecord->nGet<S::kSeijiUp>(); }
    int32_t nGetChiryokuUp() const { return m_pRecord->nGet<S::kChiryokuUp>(); }
    // Granted skills (-1 none), tactics and plans; 0 past their counts (2, 5, 3).
    ESkill eGetSkill(uint32_t i) const { return static_cast<ESkill>(m_pRecord->nGetAt<S::kSkill>(i)); }
    ETactics eGetTactics(uint32_t i) const { return static_cast<ETactics>(m_pRecord->nGetAt<S::kTactics>(i)); }
    EHisaku eGetHisaku(uint32_t i) const { return static_cast<EHisaku>(m_pRecord->nGetAt<S::kHisaku>(i)); }
    // The troop arm granted; a value of 18 or more grants none.
    EHeika eGetHeika() const { return static_cast<EHeika>(m_pRecord->nGet<S::kHeika>()); }
};

inline constexpr SRawTableForm kBattekiExpeditionTableForm{.eKind = DATA_KIND_BATTEKI_EXPEDITION};

class CBattekiExpeditionElement : public TRawTable<CBattekiExpedition, 50, kBattekiExpeditionTableForm> {
public:
    CBattekiExpedition* pcGetBattekiExpedition(EBattekiExpedition n) { return pcGet(static_cast<uint32_t>(n)); }
    const CBattekiExpedition* pcGetBattekiExpedition(EBattekiExpedition n) const { return pcGet(static_cast<uint32_t>(n)); }
};
using SBattekiExpeditionElementBackup = CBattekiExpeditionElement::SBackup;
