// The exchange-officer table: up to 5,000 made officers held in memory in the form they travel
// between saves and editions (officer record, made-slot link word, biography), their three stream
// forms and their copies to and from a made-officer slot; and the conversions of the older edition's
// and the previous title's officer records into the current officer record.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"
#include "edit/creation/exchange_table.h"
#include "edit/creation/memory_only_element.h"
#include "gamedata/data_index.h"
#include "gamedata/made_slot.h"
#include "gamedata/person.h"
#include "gamedata/person_biography.h"

class CFile;
class CMakePerson;

namespace ovra {
class IMemoryAllocator;
}

// The older edition's officer record: 260 bytes laid out as the current record up to +243, except
// that the troop arm and the tactic share the word at +68; bytes +244..+259 are not read.
struct SOriginalPersonSaveData : TRawRecord<260> {
    static constexpr SRawField kHeika = RawSignedBits(68, 31, 27);
    static constexpr SRawField kTactics = RawSignedBits(68, 26, 18);
};
static_assert(sizeof(SOriginalPersonSaveData) == 260);

// The previous title's made officer (860 bytes): the fields the conversion reads.
struct SVelqMakePerson : TRawRecord<860> {
    static constexpr SRawBytes kSeiName = RawBytes(0, 5);
    static constexpr SRawBytes kMeiName = RawBytes(5, 5);
    static constexpr SRawBytes kAzaName = RawBytes(10, 5);
    static constexpr SRawBytes kRuby = RawBytes(15, 25);
    static constexpr SRawBytes kAzaRuby = RawBytes(40, 13);
    static constexpr SRawField kSex = RawBits(60, 1, 0);
    static constexpr SRawField kBirthYear = RawI32(76);
    static constexpr SRawField kDeathYear = RawI32(80);
    static constexpr SRawField kAffinity = RawU8(104);
    static constexpr SRawField kBravery = RawI32(152);
    static constexpr SRawField kVoice = RawI32(156);
    static constexpr SRawField kGiri = RawI32(176);
    static constexpr SRawBytes kAbilities = RawBytes(192, 4);
    static constexpr SRawField kSpecial = RawI32(220);
    static constexpr SRawArray kAptitude = RawArray(RawI32(244), 4);
    static constexpr SRawBytes kBiography = RawBytes(268, 592);
};
static_assert(sizeof(SVelqMakePerson) == 860);

struct SExchangePersonInit {
    SPersonSaveData* pRecord;
    SMadeSlotSaveData* pLink;
    SPersonBiographySaveData* pBiography;
};

// An exchange entry: an officer with his link word and biography.
class CExchangePerson : public CPerson {
public:
    void Initialize(const SExchangePersonInit& init);
    SMadeSlotSaveData* pGetLink() { return m_pLink; }
    SPersonBiographySaveData* pGetBiography() { return m_pBiography; }
    // The officer record back to an empty made officer; every bit not reset keeps its value.
    void InvalidatePerson();

private:
    SMadeSlotSaveData* m_pLink = nullptr;
    SPersonBiographySaveData* m_pBiography = nullptr;
};

class CExchangePersonElement : public CMemoryOnlyElement {
public:
    using TTable = TExchangeTable<CExchangePerson, SExchangePersonInit, SPersonSaveData, SPersonBiographySaveData, 5000,
                                  &CExchangePerson::InvalidatePerson>;
    static constexpr uint32_t kEntryNum = TTable::kEntryNum;
    static constexpr uint32_t kStreamBytes = TTable::kStreamBytes;  // 1,312
    static constexpr uint32_t kOriginalStreamBytes =
        sizeof(SOriginalPersonSaveData) + 4 + sizeof(SPersonBiographySaveData);  // 1,284
    static constexpr uint32_t kVelqStreamBytes = sizeof(SVelqMakePerson);         // 860
    // The biography text carried between a made officer and an entry.
    static constexpr uint32_t kBiographyCopyBytes = 1001;

    constexpr CExchangePersonElement() = default;
    ~CExchangePersonElement() override;

    // The table operations of a file save stay those of the base; these are the entry streams.
    using CMemoryOnlyElement::Load;
    using CMemoryOnlyElement::Save;

    // Makes the 5,000 empty entries from heap (tag 40); false, the table absent, when heap is null,
    // the table exists already or an allocation fails.
    bool bCreateData(ovra::IMemoryAllocator* heap) { return m_Table.bCreate(heap); }
    void DeleteData(ovra::IMemoryAllocator* heap) { m_Table.Delete(heap); }
    bool isCreated() const { return m_Table.isCreated(); }

    // Entry n; null while the table is absent or for n of 5,000 or more.
    CExchangePerson* pcGetExchangePerson(EExchangePerson n) { return m_Table.pcGet(static_cast<uint32_t>(n)); }
    void ClearData() { m_Table.Clear(); }
    // The first entry not in use; -1 without a table or when all are.
    int32_t GetEmptyExchangePersonData() const { return m_Table.nGetEmpty(); }
    // toExchange nonzero: the officer, his slot's link word and biography text into entry n (which
    // keeps its numbers); zero: the other way, the officer and the slot keeping theirs. Nothing
    // without a table, for n of 5,000 or more or without the officer or the slot.
    void CopyData(EExchangePerson n, CPerson* person, CMakePerson* slot, int32_t toExchange);

    // The stream forms of entry n at the file's position: the current one written or read, the older
    // edition's and the previous title's read and converted. False for n of 5,000 or more or without
    // a table; a short write reports false; a short read leaves the entry empty (its numbers kept)
    // and reports false.
    bool Save(CFile& file, EExchangePerson n) const { return m_Table.bSave(file, static_cast<uint32_t>(n)); }
    bool Load(CFile& file, EExchangePerson n) { return m_Table.bLoad(file, static_cast<uint32_t>(n)); }
    bool LoadOriginal(CFile& file, EExchangePerson n);
    bool LoadVelq(CFile& file, EExchangePerson n);

    // Converts src into dst: the five texts copied within their widths, every field the two records
    // share copied one by one, the troop arm and tactic moved to their current places, the edition
    // defaults, then the five suitable secret plans. dst's own number and every bit no step writes
    // keep their values. Returns the number of plans chosen.
    static int32_t ConvertOriginal(SPersonSaveData& dst, const SOriginalPersonSaveData& src);
    // Converts the previous title's made officer into an officer record, his link word and biography.
    static void ConvertVelq(SPersonSaveData& dst, SMadeSlotSaveData& link, SPersonBiographySaveData& biography,
                            const SVelqMakePerson& src);
    // The previous title's special ability as a skill (-1 for none) and as a tactic; the tactic a
    // bravery kind gives when the ability gives none.
    static int32_t ConvertSkill(int32_t special);
    static int32_t ConvertTactics(int32_t kind);
    static int32_t ConvertTactics(int32_t special, int32_t kind);
    // Removes carriage returns in place; the character after a removed one is not examined.
    static void DeleteCR(char* text);

private:
    TTable m_Table;
};
