// Officers: the raw officer record, the officer handle and the table of 1,500 (the fields the game
// data reads; the full officer class grows here).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SPersonSaveData : TRawRecord<288> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 20);
    static constexpr SRawBytes kMeiName = RawBytes(2, 5);  // given name
    static constexpr SRawBytes kSeiName = RawBytes(7, 5);  // family name
    static constexpr SRawField kFace = RawSignedBits(56, 31, 20);
    static constexpr SRawField kMibun = RawSignedBits(152, 20, 17);
    static constexpr SRawField kDistrict = RawSignedBits(228, 21, 15);
    static constexpr SRawField kLocation = RawSignedBits(228, 14, 2);
    static constexpr SRawField kHouse = RawSignedBits(232, 31, 22);
    static constexpr SRawField kForeignerDistrict = RawSignedBits(268, 25, 18);
};
static_assert(sizeof(SPersonSaveData) == 288);

// Officer statuses (EMibun).
inline constexpr int32_t kMibunGeneki = 3;  // serving a force
inline constexpr int32_t kMibunHoryo = 4;   // prisoner

class CPerson : public TRawHandle<SPersonSaveData, OBJECT_KIND_PERSON> {
public:
    constexpr CPerson() = default;

    // The slot holds an officer: the family name or the given name is not empty.
    bool IsDataValid() const override {
        return m_pRecord->pbyGet<SPersonSaveData::kSeiName>()[0] != 0 ||
               m_pRecord->pbyGet<SPersonSaveData::kMeiName>()[0] != 0;
    }

    EPerson eGetNumber() const { return static_cast<EPerson>(m_pRecord->nGet<SPersonSaveData::kNumber>()); }
    int32_t nGetFace() const { return m_pRecord->nGet<SPersonSaveData::kFace>(); }
    EMibun eGetMibun() const { return static_cast<EMibun>(m_pRecord->nGet<SPersonSaveData::kMibun>()); }
    bool IsGeneki() const { return eGetMibun() == kMibunGeneki; }
    bool IsHoryo() const { return eGetMibun() == kMibunHoryo; }
    EDistrict eGetDistrict() const { return static_cast<EDistrict>(m_pRecord->nGet<SPersonSaveData::kDistrict>()); }
    ELocation eGetLocation() const { return static_cast<ELocation>(m_pRecord->nGet<SPersonSaveData::kLocation>()); }
    EHouse eGetHouse() const { return static_cast<EHouse>(m_pRecord->nGet<SPersonSaveData::kHouse>()); }
    EForeignerDistrict eGetForeignerDistrict() const {
        return static_cast<EForeignerDistrict>(m_pRecord->nGet<SPersonSaveData::kForeignerDistrict>());
    }
    // Stores -1 as it is (all eight bits set), any other district clamped to 0..5.
    void SetForeignerDistrict(EForeignerDistrict district) {
        m_pRecord->SetMinMaxKeepNone<SPersonSaveData::kForeignerDistrict, 0, 5>(district);
    }

    // The force of the officer's district; -1 when the district does not exist.
    EForce eGetForce() const;
    // Family name then given name (an empty part skipped), zero-terminated Shift-JIS in a buffer of
    // the ring string buffer.
    const char* strGetFullName() const;
};

inline constexpr SRawTableForm kPersonTableForm{.eKind = DATA_KIND_PERSON};

class CPersonElement : public TRawTable<CPerson, 1500, kPersonTableForm> {
public:
    CPerson* pcGetPerson(EPerson n) { return pcGet(static_cast<uint32_t>(n)); }
    const CPerson* pcGetPerson(EPerson n) const { return pcGet(static_cast<uint32_t>(n)); }

    // The registered (made) officers' records to or from a byte buffer, the last from the base
    // edition's layout; each returns the bytes used. Their layout comes with the full officer
    // table: until then they move nothing, return 0 and record the call with the buffer's address.
    uint32_t SaveTouroku(uint8_t* out) const;
    uint32_t LoadTouroku(const uint8_t* in);
    uint32_t LoadOriginalTouroku(const uint8_t* in);
};
