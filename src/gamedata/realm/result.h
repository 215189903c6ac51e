// Production results: the raw result record (one per house), its handle and the table of 480 with
// the search for an empty record.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"
#include "gamedata/realm/house_design.h"

// What a result records; the meaning of each kind is fixed by the commands that write results.
enum EResultKind : int32_t;

struct SResultSaveData : TRawRecord<32> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 22);
    static constexpr SRawField kDistrict = RawSignedBits(0, 21, 15);  // -1: an empty record
    static constexpr SRawField kDesign = RawSignedBits(0, 14, 8);
    static constexpr SRawField kDesignLevel = RawBits(0, 7, 4);
    static constexpr SRawField kPerson = RawSignedBits(4, 31, 20);
    static constexpr SRawField kKind = RawSignedBits(4, 19, 15);
    static constexpr SRawArray kValue = RawArray(RawI32(8), 2);  // -1..999,999; -1 none
};
static_assert(sizeof(SResultSaveData) == 32);

using SResultInit = TRecordInit<SResultSaveData>;

class CResult : public TRawHandle<SResultSaveData, OBJECT_KIND_RESULT> {
public:
    static constexpr int32_t kValueMax = 999'999;

    constexpr CResult() = default;

    EResult eGetNumber() const { return static_cast<EResult>(m_pRecord->nGet<SResultSaveData::kNumber>()); }
    EDistrict eGetDistrict() const { return static_cast<EDistrict>(m_pRecord->nGet<SResultSaveData::kDistrict>()); }
    EHouseDesign eGetDesign() const { return static_cast<EHouseDesign>(m_pRecord->nGet<SResultSaveData::kDesign>()); }
    int32_t nGetDesignLevel() const { return m_pRecord->nGet<SResultSaveData::kDesignLevel>(); }
    EPerson eGetPerson() const { return static_cast<EPerson>(m_pRecord->nGet<SResultSaveData::kPerson>()); }
    EResultKind eGetResultKind() const { return static_cast<EResultKind>(m_pRecord->nGet<SResultSaveData::kKind>()); }
    // Value n (0..1); 0 for n of 2 or more.
    int32_t nGetResultValue(int32_t n) const {
        return m_pRecord->nGetAt<SResultSaveData::kValue>(static_cast<uint32_t>(n));
    }
    // A result has no production type of its own: always -1.
    EProductionType eGetProductionType() const { return static_cast<EProductionType>(-1); }

    // Setters for the writers of results, clamped to the fields' ranges.
    void SetDistrict(EDistrict d) { m_pRecord->SetMinMaxKeepNone<SResultSaveData::kDistrict, 0, 39>(d); }
    void SetDesign(EHouseDesign d) { m_pRecord->SetMinMaxKeepNone<SResultSaveData::kDesign, 0, 39>(d); }
    void SetDesignLevel(int32_t level) { m_pRecord->SetMinMax<SResultSaveData::kDesignLevel, 0, 5>(level); }
    void SetPerson(EPerson p) { m_pRecord->SetMinMaxKeepNone<SResultSaveData::kPerson, 0, 1499>(p); }
    void SetResultKind(EResultKind k) { m_pRecord->SetMinMax<SResultSaveData::kKind, 0, 15>(k); }
    void SetResultValue(int32_t n, int32_t value) {
        m_pRecord->SetMinMaxAt<SResultSaveData::kValue, -1, kValueMax>(static_cast<uint32_t>(n), value);
    }

    // Empties the record: district -1, both values 0; the other fields keep their values.
    void Clear();
};

inline constexpr SRawTableForm kResultTableForm{.eKind = DATA_KIND_RESULT, .bCapLink = true};

class CResultElement : public TRawTable<CResult, 480, kResultTableForm> {
public:
    CResult* pcGetResult(EResult n) { return pcGet(static_cast<uint32_t>(n)); }
    const CResult* pcGetResult(EResult n) const { return pcGet(static_cast<uint32_t>(n)); }
    // The first record, in number order, whose district field is -1; null when none is empty.
    CResult* pcGetEmptyResult();
};

using SResultElementBackup = CResultElement::SBackup;
static_assert(sizeof(SResultElementBackup) == 15360);
