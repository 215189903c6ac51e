// The edited-officer record (the player's values of one historical officer beside the scenario's) and
// its table of 1,300 records with the scenario snapshot, the save image and the older face-only image.
#pragma once
#include <cstdint>

#include "edit/creation/memory_only_element.h"
#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

namespace ovra {
class IMemoryAllocator;
}

// One edited-officer record (180 bytes, also the record of the edit file). Every bit not named here
// is reserved: stored and carried as it is.
struct SEditPersonSaveData : TRawRecord<180> {
    static constexpr SRawField kPerson = RawBits(0, 31, 21);
    static constexpr SRawField kFace = RawSignedBits(0, 20, 9);
    static constexpr SRawField kEdited = RawBits(0, 8, 8);
    static constexpr SRawField kSex = RawBits(0, 7, 6);
    static constexpr SRawField kDeathYear = RawSignedBits(4, 31, 22);
    static constexpr SRawField kTousotsu = RawBits(4, 21, 14);
    static constexpr SRawField kBuryoku = RawBits(4, 13, 6);
    static constexpr SRawField kChiryoku = RawU8(8);
    static constexpr SRawField kSeiji = RawU8(9);
    static constexpr SRawField kHeika = RawI8(10);
    static constexpr SRawField kTactics = RawSignedBits(12, 31, 23);
    static constexpr SRawArray kSkill = RawArray(RawI32(16), 20);
    static constexpr SRawField kBravery = RawBits(96, 31, 29);
    // Stored from the officer's signed value, read back unsigned by the reflection.
    static constexpr SRawField kAffinity = RawBits(96, 28, 20);
    static constexpr SRawArray kFavorites = RawArray(RawI32(100), 5);
    static constexpr SRawArray kHates = RawArray(RawI32(120), 5);
    static constexpr SRawField kVoiceType = RawBits(140, 31, 25);
    static constexpr SRawField kGiri = RawBits(140, 24, 21);
    static constexpr SRawArray kHisaku = RawArray(RawI32(144), 5);
};
static_assert(sizeof(SEditPersonSaveData) == 180);

using SEditPersonInit = TRecordInit<SEditPersonSaveData>;

// The handle of an edited-officer record; in use while its edited flag is set.
class CEditPerson : public TRawHandle<SEditPersonSaveData, OBJECT_KIND_EDIT_PERSON> {
public:
    static constexpr uint32_t kListNum = 5;

    bool IsDataValid() const override { return m_pRecord->isSet<SEditPersonSaveData::kEdited>(); }

    // Copies the 180 bytes of init's record over the handle's own; nothing when either is missing.
    void InitializeDataCopy(const SEditPersonInit& init);
    // Every field back to its default, unedited; the officer number and the reserved bits are kept.
    void InvalidateEditPerson();

    // Entry i of the favourites, hates or secret plans; 0 for i of 5 or more.
    EPerson eGetFavorites(uint32_t i) const;
    EPerson eGetHates(uint32_t i) const;
    EHisaku eGetHisaku(uint32_t i) const;
};

class CEditPersonElement : public CMemoryOnlyElement {
public:
    static constexpr uint32_t kEditPersonNum = 1300;
    static constexpr uint32_t kImageBytes = kEditPersonNum * sizeof(SEditPersonSaveData);  // 234,000
    // The older face-only image: one word per officer 0..1,299 on file, of which officers 0..899 are
    // read.
    static constexpr uint32_t kOldFileBytes = kEditPersonNum * 4;                        // 5,200
    static constexpr uint32_t kOldReadNum = 900;
    static constexpr uint32_t kOldReadBytes = kOldReadNum * 4;  // 3,600
    static constexpr SRawField kOldFace = RawSignedBits(0, 20, 9);
    static constexpr SRawField kOldEdited = RawBits(0, 8, 8);
    static constexpr int32_t kFaceMax = 1999;

    constexpr CEditPersonElement() = default;
    ~CEditPersonElement() override;


    // Makes the handles, the current records (defaults, unedited) and the scenario snapshot of the
    // officers loaded now, from heap (tag 40). False, with the table absent, when heap is null, the
    // table exists already or an allocation fails.
    bool bCreateData(ovra::IMemoryAllocator* heap);
    // Frees the three arrays (snapshot, current records, handles); nothing without heap.
    void DeleteData(ovra::IMemoryAllocator* heap);
    bool isCreated() const { return m_pcHandles != nullptr; }
    // Drops the arrays without freeing them: for a heap the program's end has taken away already.
    void Forget();

    // The handle of record n; null for n of 1,300 or more and while the table is absent.
    CEditPerson* pcGetEditPerson(EEditPerson n);
    // Every record back to its defaults, unedited.
    void ClearData();

    // The 1,300 current records to out (size bytes): kImageBytes, or 0 with nothing written while
    // the table is absent or out is null or shorter.
    uint32_t SaveSaveDataToMemory(uint8_t* out, uint32_t size) const;
    // The current records from in (size bytes) as they are: kImageBytes, or 0 with nothing taken
    // while the table is absent or in is null or shorter.
    uint32_t LoadSaveDataFromMemory(const uint8_t* in, uint32_t size);
    // The older face-only image: for each officer below 900 whose word is flagged and whose record is
    // not edited yet, the scenario values with the word's face, edited; a face outside 0..1,999
    // leaves the record unedited with face 0. kOldReadBytes, or 0 with nothing taken while the table
    // is absent or in is null or shorter.
    uint32_t LoadOldData(const uint8_t* in, uint32_t size);

    // The scenario values back into current record n, unedited (number and reserved bits kept).
    void RestoreScenario(uint32_t n);
    // The face of scenario record n; 0 for n of 1,300 or more or without a table.
    int32_t GetScenarioFaceID(uint32_t n) const;
    // Whether record n holds a value the scenario's officer n does not (the edited flag aside); false
    // while the table is absent and for n of 1,300 or more.
    bool IsChangedFromScenario(uint32_t n) const;
    // The 180 bytes of record over current record n; nothing for n of 1,300 or more.
    void RestoreSaveData(uint32_t n, const SEditPersonSaveData* record);
    // Scenario record n; null for n of 1,300 or more and without a table.
    const SEditPersonSaveData* pGetScenarioRecord(uint32_t n) const
    {
        return m_pScenario != nullptr && n < kEditPersonNum ? &m_pScenario[n] : nullptr;
    }

private:
    CEditPerson* m_pcHandles = nullptr;
    SEditPersonSaveData* m_pCurrent = nullptr;
    SEditPersonSaveData* m_pScenario = nullptr;
};
