// Bonds of the campaign mode: the raw record, its handle with the conditions, officers and the texts
// that show each condition, and the table of 50.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

// The kind of a bond condition: an ability level (0 leadership, 1 war ability, 2 intelligence,
// 3 politics) or a skill; -1 no condition.
enum EKizunaParamKind : int32_t {
    KIZUNA_PARAM_NONE = -1,
    KIZUNA_PARAM_TOUSOTSU = 0,
    KIZUNA_PARAM_BURYOKU = 1,
    KIZUNA_PARAM_CHIRYOKU = 2,
    KIZUNA_PARAM_SEIJI = 3,
    KIZUNA_PARAM_SKILL = 4,
};

struct SKizunaSaveData : TRawRecord<92> {
    static constexpr uint32_t kParamNum = 3;
    static constexpr uint32_t kPersonNum = 5;
    static constexpr SRawField kNumber = RawI8(0);
    static constexpr SRawBytes kName = RawBytes(1, 19);
    static constexpr SRawArray kParamKind = RawArray(RawI32(20), kParamNum);
    static constexpr SRawArray kParamValue = RawArray(RawI32(32), kParamNum);
    static constexpr SRawArray kSkill = RawArray(RawI32(44), kParamNum);  // of the skill conditions, in order
    static constexpr SRawArray kPerson = RawArray(RawI32(56), kPersonNum);
};
static_assert(sizeof(SKizunaSaveData) == 92);

using SKizunaInit = TRecordInit<SKizunaSaveData>;

class CKizuna : public TRawHandle<SKizunaSaveData, OBJECT_KIND_KIZUNA> {
public:
    static constexpr int32_t kKizunaNum = 50;

    constexpr CKizuna() = default;

    // The handle is bound and the name is not empty.
    bool IsDataValid() const override;

    EKizuna eGetIndex() const { return static_cast<EKizuna>(m_pRecord->nGet<SKizunaSaveData::kNumber>()); }
    const char* strGetName() const;
    // Condition i (0..2): its kind, the value it asks and its skill entry; 0 for i of 3 or more.
    EKizunaParamKind eGetParamKind(uint32_t i) const {
        return static_cast<EKizunaParamKind>(m_pRecord->nGetAt<SKizunaSaveData::kParamKind>(i));
    }
    int32_t nGetParamValue(uint32_t i) const { return m_pRecord->nGetAt<SKizunaSaveData::kParamValue>(i); }
    ESkill eGetSkill(uint32_t i) const { return static_cast<ESkill>(m_pRecord->nGetAt<SKizunaSaveData::kSkill>(i)); }
    // Officer k (0..4) of the bond; 0 for k of 5 or more.
    EPerson eGetAvailablePerson(uint32_t k) const {
        return static_cast<EPerson>(m_pRecord->nGetAt<SKizunaSaveData::kPerson>(k));
    }
    // Condition i as shown: the ability's name followed by the value, the skill's name for a skill
    // condition (the j-th skill condition names skill entry j), "-" for no condition. The empty text
    // for i of 3 or more, an unknown kind, or a skill that is not in the skill table.
    const char* strGetParamText(uint32_t i) const;
};

// The bond table has no backup. Its memory image is the whole array; the game's save image leaves
// the bonds out (a game takes them from the scenario again).
inline constexpr SRawTableForm kKizunaTableForm{.eKind = DATA_KIND_KIZUNA};

class CKizunaElement : public TRawTable<CKizuna, 50, kKizunaTableForm> {
public:
    CKizuna* pcGetKizuna(EKizuna n) { return pcGet(static_cast<uint32_t>(n)); }
    const CKizuna* pcGetKizuna(EKizuna n) const { return pcGet(static_cast<uint32_t>(n)); }

    void Backup(SBackup* out) const = delete;
    void Restore(const SBackup* in) = delete;
};
