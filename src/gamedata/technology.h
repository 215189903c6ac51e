// Technologies: the raw record, its handle with texts, ability requirements and the short explanations
// that embed a number, and the table of 22.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

// An officer ability kind: 0 leadership, 1 war ability, 2 intelligence, 3 politics; -1 none.
enum EParamPerson : int32_t;

struct STechnologySaveData : TRawRecord<240> {
    static constexpr uint32_t kShortExpNum = 5;
    static constexpr uint32_t kShortExpBytes = 21;
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 25);
    static constexpr SRawBytes kName = RawBytes(1, 9);
    static constexpr SRawBytes kRuby = RawBytes(10, 11);
    static constexpr SRawBytes kExplanation = RawBytes(21, 61);
    static constexpr SRawBytes kShortExp = RawBytes(82, kShortExpNum * kShortExpBytes);  // five texts side by side
    static constexpr SRawField kKind = RawSignedBits(184, 7, 4);
    static constexpr SRawField kHeika = RawSignedBits(188, 25, 22);  // troop arms, -1 none
    static constexpr SRawArray kParam = RawArray(RawI32(192), 2);     // ability kind, -1 none
    static constexpr SRawArray kParamVal = RawArray(RawI32(200), 2);  // base value of each
    static constexpr SRawField kBattleBase = RawI8(208);              // the battle factor at level 1
    static constexpr SRawField kEmbedParam = RawI8(209);              // the number the short texts embed
    static constexpr SRawField kMaxLevel = RawSignedBits(224, 31, 28);
};
static_assert(sizeof(STechnologySaveData) == 240);

using STechnologyInit = TRecordInit<STechnologySaveData>;

class CTechnology : public TRawHandle<STechnologySaveData, OBJECT_KIND_TECHNOLOGY> {
public:
    static constexpr int32_t kTechnologyNum = 22;
    static constexpr int32_t kParamNum = 2;
    static constexpr int32_t kLevelNum = 5;
    // Tuning parameters added to a requirement at levels 0..4: kLeveledParamBase + level.
    static constexpr int32_t kLeveledParamBase = 315;

    constexpr CTechnology() = default;

    // The name is not empty.
    bool IsDataValid() const override;

    ETechnology eGetIndex() const { return static_cast<ETechnology>(m_pRecord->nGet<STechnologySaveData::kNumber>()); }
    const char* strGetName() const;
    const char* strGetRuby() const;
    const char* strGetExplanation() const;
    int32_t nGetKind() const { return m_pRecord->nGet<STechnologySaveData::kKind>(); }
    EHeika eGetHeika() const { return static_cast<EHeika>(m_pRecord->nGet<STechnologySaveData::kHeika>()); }
    int32_t nGetEmbedParam() const { return m_pRecord->nGet<STechnologySaveData::kEmbedParam>(); }
    // The battle factor: its value at level 1 and its rise per level (the number the short texts show).
    int32_t nGetBattleBase() const { return m_pRecord->nGet<STechnologySaveData::kBattleBase>(); }
    int32_t nGetBattleStep() const { return nGetEmbedParam(); }
    int32_t nGetMaxLevel() const { return m_pRecord->nGet<STechnologySaveData::kMaxLevel>(); }

    // The ability kind of requirement i (0 or 1); 0 otherwise.
    EParamPerson eGetParam(uint32_t i) const {
        return static_cast<EParamPerson>(m_pRecord->nGetAt<STechnologySaveData::kParam>(i));
    }
    // The base value of requirement i (0 or 1, a negative i counting as past them); 0 otherwise.
    int32_t nGetParamVal(int32_t i) const {
        return m_pRecord->nGetAt<STechnologySaveData::kParamVal>(static_cast<uint32_t>(i));
    }
    // The base value of requirement i raised by the tuning parameter of level (0..4, a negative level
    // counting as past them); any other level adds nothing.
    int32_t nGetLeveledParam(int32_t i, int32_t level) const;

    // Short explanation k (0..4) as stored; the empty text for any other k.
    const char* strGetShortExp(int32_t k) const;
    // Whether short explanation k ends in "Lv+%d" or, failing that, in "Lv+%d%%".
    bool bIsShortExpParam(int32_t k) const;
    // Short explanation k; when it embeds the number, a copy in the ring string buffer with the
    // trailing "%d" replaced by the number (+209) and every "%%" shown as "%". Nothing else of the
    // text is interpreted, so a text holding other conversions is shown as it stands.
    const char* strGetShortExpEmbedParam(int32_t k) const;
};

inline constexpr SRawTableForm kTechnologyTableForm{.eKind = DATA_KIND_TECHNOLOGY};

class CTechnologyElement : public TRawTable<CTechnology, 22, kTechnologyTableForm> {
public:
    CTechnology* pcGetTechnology(ETechnology n) { return pcGet(static_cast<uint32_t>(n)); }
    const CTechnology* pcGetTechnology(ETechnology n) const { return pcGet(static_cast<uint32_t>(n)); }
};

using STechnologyElementBackup = CTechnologyElement::SBackup;
static_assert(sizeof(STechnologyElementBackup) == 5280);
