// Made-officer slots: the link word of each slot, its handle (the slot's officer, biography and
// affinity reference) and the table of 300, of which slots 0..149 hold the made officers.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

class CFile;
class CPerson;
class CPersonBiography;

// The slot link word: the slot index, an 11-bit reference (all ones: none) and ten bits no one reads.
struct SMakePersonSaveData : TRawRecord<4> {
    static constexpr SRawField kIndex = RawSignedBits(0, 31, 21);
    static constexpr SRawField kReference = RawBits(0, 20, 10);
    static constexpr int32_t kReferenceNone = 0x7FF;
};
static_assert(sizeof(SMakePersonSaveData) == 4);

// The handle of made-officer slot s: officer 1000 + s and officer biography s belong to it.
class CMakePerson : public TRawHandle<SMakePersonSaveData, OBJECT_KIND_MAKE_PERSON> {
public:
    using S = SMakePersonSaveData;
    static constexpr int32_t kFirstPerson = 1000;

    constexpr CMakePerson() = default;

    int32_t nGetIndex() const { return m_pRecord->nGet<S::kIndex>(); }
    // The officer of the slot; null when 1000 + slot lies outside the officer table.
    const CPerson* pcGetPersonDataConst() const;
    CPerson* pcGetPersonData();
    // The biography of the slot; null when the slot lies outside the biography table.
    const CPersonBiography* pcGetPersonBiographyDataConst() const;
    CPersonBiography* pcGetPersonBiographyData();
    // The biography text, or the empty string without a biography.
    const char* strGetBiography() const;
    // The officer whose affinity the made officer shares: the reference read unsigned, -1 for none.
    EPerson eGetAishou() const;
    void SetAishou(EPerson p) { m_pRecord->Set<S::kReference>(p); }
    // Whether the slot's officer holds a name; false without that officer.
    bool IsDataValid() const override;
    // Reference none and the biography emptied.
    void InvalidateMakePerson();
};

inline constexpr SRawTableForm kMakePersonTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CMakePersonElement : public TRawTable<CMakePerson, 300, kMakePersonTableForm> {
public:
    // Slots that hold made officers; the others are carried in the data only.
    static constexpr uint32_t kUsedSlots = 150;

    CMakePerson* pcGetMakePerson(EMakePerson n) { return pcGet(static_cast<uint32_t>(n)); }
    const CMakePerson* pcGetMakePerson(EMakePerson n) const { return pcGet(static_cast<uint32_t>(n)); }
    // The first of slots 0..149 without a valid officer; null when every one is in use.
    CMakePerson* pcGetEmptyMakePerson();
    // How many of slots 0..149 hold a valid officer.
    uint32_t unGetValidMakePersonNum() const;

    // Every link word gets its slot index and reference none (bits 9..0 kept), then the handles bind.
    void Initialize() override;

    // The 1,200 bytes of link words to or from a file of their own; false when the file moves fewer.
    // A short read changes nothing.
    bool Save(CFile& file) const;
    bool Load(CFile& file);
    using TRawTable::Load;
    using TRawTable::Save;

    // The made-officer data's block: the 300 link words, unscrambled, to or from a byte buffer; each
    // returns the bytes moved (1,200), 0 for a null buffer. The caller has checked that the buffer
    // holds the block. The table is no part of the save image.
    uint32_t SaveSaveDataToMemory(uint8_t* out) const;
    uint32_t LoadSaveDataFromMemory(const uint8_t* in);
    // The block of the base edition's made-officer data: 300 link words, of which the first 150 are
    // taken into slots 0..149 and the rest passed over. Returns 1,200, or 0 for a null buffer.
    uint32_t LoadOriginal(const uint8_t* in);
};
