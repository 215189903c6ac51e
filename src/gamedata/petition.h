// Petitions (requests officers may bring to their ruler): the raw petition record, its handle and
// the catalogue of 100; read from the scenario, neither saved nor part of the save image.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"
#include "gamedata/realm/city_kinds.h"

// One of an officer's four abilities: 0 leadership, 1 war, 2 intelligence, 3 politics.
enum EParamPerson : int32_t;

struct SPetitionSaveData : TRawRecord<64> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 23);
    static constexpr SRawBytes kName = RawBytes(2, 22);
    // 0 leadership .. 3 politics; -1 keeps the petition out of the petition list.
    static constexpr SRawField kRaisedAbility = RawSignedBits(24, 7, 4);
    static constexpr SRawField kNeedMeisei = RawSignedBits(28, 31, 17);  // the force's fame it needs
    static constexpr SRawField kGoldCost = RawSignedBits(28, 16, 0);
    static constexpr SRawField kFoodCost = RawSignedBits(32, 31, 15);
    static constexpr SRawField kRisk = RawSignedBits(36, 31, 16);      // 0 none .. 2 quite high
    static constexpr SRawField kIncrease = RawSignedBits(36, 15, 11);  // above 0: the ability's gain
    static constexpr SRawField kSkill = RawSignedBits(36, 10, 2);      // 0..19: the skill taught
    static constexpr SRawField kMeiseiChange = RawSignedBits(40, 31, 23);
    static constexpr SRawField kPresenter = RawSignedBits(40, 22, 11);
    static constexpr SRawField kNeedAbility = RawSignedBits(40, 10, 7);  // the ability a taker needs
    static constexpr SRawField kNeedValue = RawSignedBits(44, 31, 24);   // and the value it must reach
};
static_assert(sizeof(SPetitionSaveData) == 64);

class CPetition : public TRawHandle<SPetitionSaveData, OBJECT_KIND_PETITION> {
public:
    using S = SPetitionSaveData;

    EPetition eGetNumber() const { return static_cast<EPetition>(m_pRecord->nGet<S::kNumber>()); }
    const char* strGetName() const { return strGetRecordText(m_pRecord->pbyGet<S::kName>(), S::kName.uiLength); }
    EParamPerson eGetRaisedAbility() const { return static_cast<EParamPerson>(m_pRecord->nGet<S::kRaisedAbility>()); }
    int32_t nGetNeedMeisei() const { return m_pRecord->nGet<S::kNeedMeisei>(); }
    int32_t nGetGoldCost() const { return m_pRecord->nGet<S::kGoldCost>(); }
    int32_t nGetFoodCost() const { return m_pRecord->nGet<S::kFoodCost>(); }
    int32_t nGetRisk() const { return m_pRecord->nGet<S::kRisk>(); }
    int32_t nGetIncrease() const { return m_pRecord->nGet<S::kIncrease>(); }
    ESkill eGetSkill() const { return static_cast<ESkill>(m_pRecord->nGet<S::kSkill>()); }
    int32_t nGetMeiseiChange() const { return m_pRecord->nGet<S::kMeiseiChange>(); }
    EPerson eGetPresenter() const { return static_cast<EPerson>(m_pRecord->nGet<S::kPresenter>()); }
    EParamPerson eGetNeedAbility() const { return static_cast<EParamPerson>(m_pRecord->nGet<S::kNeedAbility>()); }
    int32_t nGetNeedValue() const { return m_pRecord->nGet<S::kNeedValue>(); }
};

inline constexpr SRawTableForm kPetitionTableForm{.eKind = DATA_KIND_PETITION,
                                                  .eImage = ERawImage::NONE,
                                                  .bSaveFile = false, .bCapLink = true};

class CPetitionElement : public TRawTable<CPetition, 100, kPetitionTableForm> {
public:
    CPetition* pcGetPetition(EPetition n) { return pcGet(static_cast<uint32_t>(n)); }
    const CPetition* pcGetPetition(EPetition n) const { return pcGet(static_cast<uint32_t>(n)); }
};
