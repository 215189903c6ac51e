// The exchange-officer table: empty entries, the three stream forms and their short reads, the copies
// to and from a made-officer slot, the previous title's conversion and its tables, a failed
// allocation, and the import and export operations over their lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "edit/creation/exchange_person_element.h"
#include "edit/creation/person_edit_exchange.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/edit_test_support.h"
#include "gamedata/make_person.h"
#include "support/lists/list_script.h"
#include "support/made_messages.h"
#include "support/memory_file.h"
#include "text/yes_no_narration.h"

namespace {

using SP = SPersonSaveData;
using SB = SPersonBiographySaveData;
using SV = SVelqMakePerson;
using testsupport::CMemoryFile;

class ExchangePersonTest : public edit_test::CEditDataTest {
protected:
    void SetUp() override
    {
        CEditDataTest::SetUp();
        ASSERT_TRUE(m_Big.isReady());
        ASSERT_TRUE(m_Table.bCreateData(m_Big.pGet()));
    }
    void TearDown() override
    {
        m_Table.DeleteData(m_Big.pGet());
        EXPECT_EQ(m_Big.pGet()->GetUsedSize(), 0u);
        CEditDataTest::TearDown();
    }
    CExchangePerson* Entry(int32_t n) { return m_Table.pcGetExchangePerson(static_cast<EExchangePerson>(n)); }
    static void Name(SP& r, const char* family, const char* given)
    {
        std::memset(r.pbyGet<SP::kSeiName>(), 0, 5);
        std::memset(r.pbyGet<SP::kMeiName>(), 0, 5);
        std::memcpy(r.pbyGet<SP::kSeiName>(), family, std::strlen(family));
        std::memcpy(r.pbyGet<SP::kMeiName>(), given, std::strlen(given));
    }

    CTestHeap m_Big{8u << 20};
    CExchangePersonElement m_Table;
};

TEST_F(ExchangePersonTest, ANewTableHoldsEmptyMadeOfficersNumberedByEntry)
{
    EXPECT_EQ(m_Table.GetEmptyExchangePersonData(), 0);
    const SP& r = *Entry(4999)->pGetRecord();
    EXPECT_EQ(r.nGet<SP::kFace>(), 1200);
    EXPECT_EQ(r.nGet<SP::kTousotsuBase>(), 70);
    EXPECT_EQ(r.nGet<SP::kBirthYear>(), 170);
    EXPECT_EQ(r.nGet<SP::kDebutYear>(), 184);
    EXPECT_EQ(r.nGet<SP::kDeathYear>(), 268);
    EXPECT_EQ(r.nGet<SP::kMibun>(), kMibunShibou);
    EXPECT_EQ(r.nGet<SP::kGiri>(), 4);
    EXPECT_EQ(r.nGetAt<SP::kFavorites>(4), -1);
    EXPECT_EQ(Entry(4999)->pGetLink()->nGet<SMadeSlotSaveData::kIndex>(), 4999 & 0x7FF);
    EXPECT_EQ(Entry(5000), nullptr);
    // A given name alone makes an entry valid.
    Name(*Entry(0)->pGetRecord(), "", "\x8e\x9c");
    EXPECT_EQ(m_Table.GetEmptyExchangePersonData(), 1);
    m_Table.ClearData();
    EXPECT_EQ(m_Table.GetEmptyExchangePersonData(), 0);

    CExchangePersonElement absent;
    EXPECT_EQ(absent.GetEmptyExchangePersonData(), -1);
    EXPECT_EQ(absent.pcGetExchangePerson(static_cast<EExchangePerson>(0)), nullptr);
}

TEST_F(ExchangePersonTest, EachStreamFormIsReadIntoItsEntryWithTheEntrysNumbers)
{
    // The current form written from entry 3 and read into entry 7.
    CExchangePerson* from = Entry(3);
    Name(*from->pGetRecord(), "\x92\xa3", "\x8e\x9c");
    from->pGetRecord()->Set<SP::kTousotsuBase>(88);
    from->pGetLink()->Set<SMadeSlotSaveData::kReference>(123);
    std::strcpy(reinterpret_cast<char*>(from->pGetBiography()->pbyGet<SB::kText>()), "born in the hills");
    CMemoryFile file;
    ASSERT_TRUE(m_Table.Save(file, static_cast<EExchangePerson>(3)));
    ASSERT_EQ(file.bytes.size(), CExchangePersonElement::kStreamBytes);
    ASSERT_TRUE(m_Table.Load(file, static_cast<EExchangePerson>(7)));
    const CExchangePerson* to = Entry(7);
    EXPECT_EQ(to->pGetRecord()->nGet<SP::kNumber>(), 7);
    EXPECT_EQ(to->pGetRecord()->nGet<SP::kTousotsuBase>(), 88);
    EXPECT_TRUE(to->IsDataValid());
    EXPECT_EQ(Entry(7)->pGetLink()->nGet<SMadeSlotSaveData::kIndex>(), 7);
    EXPECT_EQ(Entry(7)->pGetLink()->uiGet<SMadeSlotSaveData::kReference>(), 123u);
    EXPECT_STREQ(reinterpret_cast<const char*>(Entry(7)->pGetBiography()->pbyGet<SB::kText>()), "born in the hills");

    // The older edition's form: its troop arm and tactic moved to their places, sign and all.
    SOriginalPersonSaveData old{};
    std::memcpy(old.aby + 7, "\x92\xa3", 2);
    old.Set<SOriginalPersonSaveData::kHeika>(0x1F);
    old.Set<SOriginalPersonSaveData::kTactics>(0x1FF);
    old.aby[64] = 55;
    CMemoryFile oldFile;
    oldFile.bytes.assign(old.aby, old.aby + sizeof(old.aby));
    oldFile.bytes.resize(CExchangePersonElement::kOriginalStreamBytes, 0);
    oldFile.bytes[260 + 4 + 2] = 'x';
    ASSERT_TRUE(m_Table.LoadOriginal(oldFile, static_cast<EExchangePerson>(9)));
    const SP& converted = *Entry(9)->pGetRecord();
    EXPECT_EQ(converted.nGet<SP::kHeika>(), -1);
    EXPECT_EQ(converted.nGet<SP::kTactics>(), -1);
    EXPECT_EQ(converted.nGet<SP::kTousotsuBase>(), 55);
    EXPECT_EQ(converted.nGet<SP::kNumber>(), 9);
    EXPECT_STREQ(reinterpret_cast<const char*>(Entry(9)->pGetBiography()->pbyGet<SB::kText>()), "x");
}

// The base edition's officer converted field by field: every field the older record shares is taken
// at its place and width, the troop arm and tactic from their older word, the texts cut to their
// fields with a terminator; every other bit of the destination stays, this edition's added fields get
// their defaults and the plans are chosen from the converted abilities.
TEST_F(ExchangePersonTest, TheBaseEditionsOfficerIsConvertedFieldByField)
{
    // The shared fields as the older record places them: (offset, high bit, low bit) of a word.
    struct SBits {
        uint32_t uiOffset;
        uint32_t uiHigh;
        uint32_t uiLow;
    };
    std::vector<SBits> shared = {
        {52, 7, 6},                                                       // sex
        {56, 31, 20},  {56, 19, 8},                                       // face, the value beside it
        {60, 31, 22},  {60, 21, 12},  {60, 11, 2},  {60, 1, 0},           // birth, debut, death, reason
        {64, 31, 0},                                                      // the four abilities
        {152, 31, 29}, {152, 28, 21}, {152, 20, 17}, {152, 16, 8},        // bravery, rank, status, affinity
        {156, 31, 20}, {156, 19, 8},  {160, 31, 20}, {176, 31, 20},       // blood, father, mother, sworn
        {220, 31, 26}, {220, 25, 19}, {220, 18, 11}, {220, 10, 7},        // voice type, righteousness
        {224, 31, 23}, {224, 22, 7},                                      // loyalty
        {228, 31, 22}, {228, 21, 15}, {228, 14, 2},                       // service, district, location
        {232, 31, 22}, {232, 21, 21}, {232, 20, 14}, {232, 13, 11}, {232, 10, 8},
        {236, 31, 16}, {236, 15, 9},  {236, 8, 2},
        {240, 31, 0},                                                     // the four growths
    };
    for (uint32_t word = 72; word < 152; word += 4) {  // the skills
        shared.push_back({word, 31, 0});
    }
    for (uint32_t word = 164; word < 176; word += 4) {  // the spouses
        shared.push_back({word, 31, 0});
    }
    for (uint32_t word = 180; word < 220; word += 4) {  // favourites and hates
        shared.push_back({word, 31, 0});
    }
    const auto copyBits = [](uint8_t* to, const uint8_t* from, const SBits& b) {
        const uint32_t mask = (b.uiHigh - b.uiLow == 31 ? ~0u : ((1u << (b.uiHigh - b.uiLow + 1)) - 1u)) << b.uiLow;
        const uint32_t v = (uiLoadBigEndian(to + b.uiOffset, 4) & ~mask) | (uiLoadBigEndian(from + b.uiOffset, 4) & mask);
        StoreBigEndian(to + b.uiOffset, 4, v);
    };

    // Both records full of a pattern; the older one's texts: a family name filling its field, a
    // short given name, a reading and style names.
    SOriginalPersonSaveData old{};
    SP to{};
    for (uint32_t i = 0; i < sizeof(old.aby); ++i) {
        old.aby[i] = static_cast<uint8_t>(i * 37 + 11);
    }
    for (uint32_t i = 0; i < sizeof(to.aby); ++i) {
        to.aby[i] = static_cast<uint8_t>(i * 91 + 5);
    }
    std::memcpy(old.aby + 7, "\x92\xa3\x92\xa3\x92", 5);
    std::memcpy(old.aby + 2, "\x8e\x9c\0", 3);
    std::memcpy(old.aby + 12, "abc\0", 4);
    old.aby[37] = 0;
    std::memcpy(old.aby + 42, "defghijklmnopq", 13);  // no terminator within the field
    old.aby[64] = 90;   // leadership
    old.aby[65] = 80;   // war
    old.aby[66] = 70;   // intelligence
    old.aby[67] = 60;   // politics
    old.Set<SOriginalPersonSaveData::kHeika>(-3);
    old.Set<SOriginalPersonSaveData::kTactics>(200);
    const int32_t number = to.nGet<SP::kNumber>();

    SP expected = to;
    for (const SBits& b : shared) {
        copyBits(expected.aby, old.aby, b);
    }
    // The texts: at most width - 1 bytes up to the first terminator, then a terminator.
    const SRawBytes texts[] = {SP::kMeiName, SP::kSeiName, SP::kRuby, SP::kAzaName, SP::kAzaRuby};
    for (const SRawBytes& t : texts) {
        const uint8_t* from = old.aby + t.uiOffset;
        uint32_t n = 0;
        while (n < t.uiLength - 1 && from[n] != 0) {
            ++n;
        }
        std::memcpy(expected.aby + t.uiOffset, from, n);
        expected.aby[t.uiOffset + n] = 0;
    }
    expected.Set<SP::kHeika>(-3);
    expected.Set<SP::kTactics>(200);
    CPerson::SetDefaultUxData(expected);
    EHisaku plans[CPerson::kHisakuSlots];
    for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
        plans[i] = static_cast<EHisaku>(expected.nGetAt<SP::kHisaku>(i));
    }
    const int32_t chosen = CPerson::nCalcSuitableHisaku(90, 70, plans, 80 + 60);
    for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
        expected.SetMinMaxKeepNoneAt<SP::kHisaku, 0, 59>(i, plans[i]);
    }

    EXPECT_EQ(CExchangePersonElement::ConvertOriginal(to, old), chosen);
    for (uint32_t i = 0; i < sizeof(to.aby); ++i) {
        EXPECT_EQ(to.aby[i], expected.aby[i]) << "byte " << i;
    }
    EXPECT_EQ(to.nGet<SP::kNumber>(), number);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(to.pbyGet<SP::kSeiName>())), "\x92\xa3\x92\xa3");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(to.pbyGet<SP::kAzaRuby>())), "defghijklmno");
    EXPECT_EQ(to.nGet<SP::kHeika>(), -3);
    EXPECT_EQ(to.nGet<SP::kTactics>(), 200);
}

// Mended: the reads' results were ignored, so a short file left a half-filled entry.
TEST_F(ExchangePersonTest, AShortReadLeavesTheEntryEmptyAndSaysSo)
{
    CMemoryFile full;
    Name(*Entry(3)->pGetRecord(), "\x92\xa3", "\x8e\x9c");
    ASSERT_TRUE(m_Table.Save(full, static_cast<EExchangePerson>(3)));
    struct SCase {
        const char* pcName;
        bool (CExchangePersonElement::*load)(CFile&, EExchangePerson);
        uint32_t uiBytes;
    };
    const SCase cases[] = {
        {"current form cut in the biography", &CExchangePersonElement::Load, CExchangePersonElement::kStreamBytes - 1},
        {"current form cut in the record", &CExchangePersonElement::Load, 100},
        {"older form cut after the record", &CExchangePersonElement::LoadOriginal, 262},
        {"previous title's form cut", &CExchangePersonElement::LoadVelq, CExchangePersonElement::kVelqStreamBytes - 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        Name(*Entry(11)->pGetRecord(), "\x96\xbc", "");
        CMemoryFile cut;
        cut.bytes.assign(full.bytes.begin(), full.bytes.begin() + std::min<size_t>(c.uiBytes, full.bytes.size()));
        cut.bytes.resize(c.uiBytes, 0x41);
        EXPECT_FALSE((m_Table.*c.load)(cut, static_cast<EExchangePerson>(11)));
        EXPECT_FALSE(Entry(11)->IsDataValid());
        EXPECT_EQ(Entry(11)->pGetRecord()->nGet<SP::kNumber>(), 11);
        EXPECT_EQ(Entry(11)->pGetLink()->nGet<SMadeSlotSaveData::kIndex>(), 11);
    }
    // A short write says so too; an entry past the table does nothing.
    CMemoryFile tight;
    tight.uiLimit = 100;
    EXPECT_FALSE(m_Table.Save(tight, static_cast<EExchangePerson>(3)));
    EXPECT_FALSE(m_Table.Load(full, static_cast<EExchangePerson>(5000)));
}

TEST_F(ExchangePersonTest, CopiesKeepTheDestinationsNumbersAndCarryTheBiographyText)
{
    CMakePerson* slot = g_GameData.cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(4));
    CPerson* officer = slot->pcGetPersonData();
    ASSERT_NE(officer, nullptr);
    SP& r = *officer->pGetRecord();
    r.Set<SP::kNumber>(1004);
    Name(r, "\x92\xa3", "\x8e\x9c");
    r.Set<SP::kBuryokuBase>(91);
    slot->pGetRecord()->Set<SMadeSlotSaveData::kIndex>(4);
    slot->SetAishou(static_cast<EPerson>(17));
    SB& bio = *slot->pcGetPersonBiographyData()->pGetRecord();
    std::memset(bio.pbyGet<SB::kText>(), 'a', 1001);
    m_Table.CopyData(static_cast<EExchangePerson>(4999), officer, slot, 1);
    const CExchangePerson* entry = Entry(4999);
    EXPECT_EQ(entry->pGetRecord()->nGet<SP::kBuryokuBase>(), 91);
    EXPECT_EQ(entry->pGetRecord()->nGet<SP::kNumber>(), 4999 & 0xFFF);  // the low bits that fit
    EXPECT_EQ(Entry(4999)->pGetBiography()->pbyGet<SB::kText>()[1000], 'a');

    // Back into the slot after the game changed it: the officer keeps his number, the slot its own.
    r.Set<SP::kBuryokuBase>(10);
    slot->SetAishou(static_cast<EPerson>(-1));
    std::memset(bio.pbyGet<SB::kText>(), 0, 1001);
    m_Table.CopyData(static_cast<EExchangePerson>(4999), officer, slot, 0);
    EXPECT_EQ(r.nGet<SP::kBuryokuBase>(), 91);
    EXPECT_EQ(r.nGet<SP::kNumber>(), 1004);
    EXPECT_EQ(slot->pGetRecord()->nGet<SMadeSlotSaveData::kIndex>(), 4);
    EXPECT_EQ(slot->eGetAishou(), 17);
    EXPECT_EQ(bio.pbyGet<SB::kText>()[1000], 'a');
    // Out of range or without an officer: nothing.
    m_Table.CopyData(static_cast<EExchangePerson>(5000), officer, slot, 1);
    m_Table.CopyData(static_cast<EExchangePerson>(0), nullptr, slot, 1);
}

TEST_F(ExchangePersonTest, ThePreviousTitlesOfficerIsConvertedFieldByField)
{
    SV v{};
    std::memcpy(v.aby + 0, "\x92\xa3\x92\xa3\x92", 5);  // a family name filling its field
    std::memcpy(v.aby + 5, "\x8e\x9c", 2);
    std::memcpy(v.aby + 15, "\x83\x4a", 2);  // full-width KA
    v.Set<SV::kSex>(1);
    v.Set<SV::kBirthYear>(160);
    v.Set<SV::kDeathYear>(230);
    v.Set<SV::kAffinity>(42);
    v.Set<SV::kBravery>(9);   // bravery 1, tactic kind 9
    v.Set<SV::kVoice>(2);
    v.Set<SV::kGiri>(0x13);
    v.aby[192] = 61;
    v.aby[193] = 72;
    v.aby[194] = 83;
    v.aby[195] = 94;
    v.Set<SV::kSpecial>(80);
    const int32_t aptitudes[] = {3, 7, 7, 0};
    for (uint32_t a = 0; a < 4; ++a) {
        v.SetAt<SV::kAptitude>(a, aptitudes[a]);
    }
    std::strcpy(reinterpret_cast<char*>(v.aby + 268), "a\r\nb\r\rc");
    CMemoryFile file;
    file.bytes.assign(v.aby, v.aby + sizeof(v.aby));
    ASSERT_TRUE(m_Table.LoadVelq(file, static_cast<EExchangePerson>(20)));
    const SP& r = *Entry(20)->pGetRecord();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.pbyGet<SP::kSeiName>())), "\x92\xa3\x92\xa3");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.pbyGet<SP::kMeiName>())), "\x8e\x9c");
    EXPECT_EQ(r.pbyGet<SP::kRuby>()[0], 0xB6);  // half-width KA
    EXPECT_EQ(r.nGet<SP::kSex>(), 1);
    EXPECT_EQ(r.nGet<SP::kFace>(), 1250);
    EXPECT_EQ(r.nGet<SP::kBirthYear>(), 160);
    EXPECT_EQ(r.nGet<SP::kDebutYear>(), 174);
    EXPECT_EQ(r.nGet<SP::kDeathYear>(), 230);
    EXPECT_EQ(r.nGet<SP::kTousotsuBase>(), 61);
    EXPECT_EQ(r.nGet<SP::kSeijiBase>(), 94);
    EXPECT_EQ(r.nGet<SP::kHeika>(), 0);  // aptitude 1 wins over the equal aptitude 2
    EXPECT_EQ(r.nGet<SP::kTactics>(), 0);  // ability 80 gives no tactic; kind 9 gives 0
    EXPECT_EQ(r.nGetAt<SP::kSkill>(0), 1);  // ability 80 gives skill 0
    EXPECT_EQ(r.nGet<SP::kBravery>(), 1);
    EXPECT_EQ(r.nGet<SP::kAffinity>(), 42);
    EXPECT_EQ(r.nGet<SP::kVoiceType>(), 1);
    EXPECT_EQ(r.nGet<SP::kGiri>(), 3);
    EXPECT_EQ(r.nGet<SP::kFather>(), -1);
    EXPECT_EQ(r.nGetAt<SP::kMatePerson>(2), -1);
    EXPECT_EQ(r.nGet<SP::kNumber>(), 20);
    EXPECT_EQ(Entry(20)->pGetLink()->uiGet<SMadeSlotSaveData::kReference>(), 0x7FFu);
    EXPECT_STREQ(reinterpret_cast<const char*>(Entry(20)->pGetBiography()->pbyGet<SB::kText>()), "a\nb\rc");
    // Aptitudes all 0 give troop arm 0; aptitude 3 the strongest gives 1.
    for (uint32_t a = 0; a < 4; ++a) {
        v.SetAt<SV::kAptitude>(a, a == 3 ? 5 : 0);
    }
    v.Set<SV::kVoice>(7);
    CMemoryFile again;
    again.bytes.assign(v.aby, v.aby + sizeof(v.aby));
    ASSERT_TRUE(m_Table.LoadVelq(again, static_cast<EExchangePerson>(21)));
    EXPECT_EQ(Entry(21)->pGetRecord()->nGet<SP::kHeika>(), 1);
    EXPECT_EQ(Entry(21)->pGetRecord()->nGet<SP::kVoiceType>(), 12);
}

TEST_F(ExchangePersonTest, ConversionTablesAndCarriageReturns)
{
    const struct {
        int32_t nSpecial;
        int32_t nKind;
        int32_t nTactic;
    } tactics[] = {{20, 1, 7}, {22, 0, 22}, {0, 2, 54}, {77, 0, 14}, {78, 2, 1}, {-1, 5, 0}, {47, 0, 6}};
    for (const auto& t : tactics) {
        EXPECT_EQ(CExchangePersonElement::ConvertTactics(t.nSpecial, t.nKind), t.nTactic) << t.nSpecial;
    }
    EXPECT_EQ(CExchangePersonElement::ConvertSkill(3), -1);
    EXPECT_EQ(CExchangePersonElement::ConvertSkill(98), 1);
    EXPECT_EQ(CExchangePersonElement::ConvertSkill(0), 10);
    char text[] = "a\r\nb\r\r";
    CExchangePersonElement::DeleteCR(text);
    EXPECT_STREQ(text, "a\nb\r");
    char end[] = "x\r";
    CExchangePersonElement::DeleteCR(end);
    EXPECT_STREQ(end, "x");
}

// Mended: the allocations were used unchecked.
TEST_F(ExchangePersonTest, AFailedAllocationLeavesTheTableAbsent)
{
    CTestHeap small(1u << 20);
    ASSERT_TRUE(small.isReady());
    CExchangePersonElement table;
    EXPECT_FALSE(table.bCreateData(small.pGet()));
    EXPECT_FALSE(table.isCreated());
    EXPECT_EQ(small.pGet()->GetUsedSize(), 0u);
    CMemoryFile file;
    EXPECT_FALSE(table.Load(file, static_cast<EExchangePerson>(0)));
}

}  // namespace

namespace exchange_import_test {

using SP = SPersonSaveData;
using testsupport::CMemoryFile;

class ExchangeImportTest : public edit_test::CEditDataTest {
protected:
    void SetUp() override
    {
        CEditDataTest::SetUp();
        ASSERT_TRUE(m_Big.isReady());
        ASSERT_TRUE(g_PersonEditManager.bCreateExchangePerson(m_Big.pGet()));
    }
    void TearDown() override
    {
        g_PersonEditManager.DeleteExchangePerson(m_Big.pGet());
        CEditDataTest::TearDown();
    }
    // Every made-officer slot and its officer numbered.
    static void NumberSlots()
    {
        for (int32_t s = 0; s < 150; ++s) {
            g_GameData.cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(s))->pGetRecord()->Set<
                SMadeSlotSaveData::kIndex>(s);
            g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(1000 + s))->Set<SP::kNumber>(1000 + s);
        }
    }
    // Made officer in slot s, named, with war 91.
    static CPerson* MadeOfficer(int32_t s)
    {
        CMakePerson* slot = g_GameData.cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(s));
        slot->pGetRecord()->Set<SMadeSlotSaveData::kIndex>(s);
        CPerson* officer = slot->pcGetPersonData();
        SP& r = *officer->pGetRecord();
        r.Set<SP::kNumber>(1000 + s);
        std::memcpy(r.pbyGet<SP::kSeiName>(), "\x92\xa3", 2);
        std::memcpy(r.pbyGet<SP::kMeiName>(), "\x8e\x9c", 2);
        r.Set<SP::kBuryokuBase>(91);
        r.Set<SP::kBloodRelation>(-1);
        return officer;
    }
    CTestHeap m_Big{8u << 20};
};

// An officer exported to a stream and imported again lands in the first free slot as he was; a short
// or missing stream imports nothing and leaves the free slot empty.
TEST_F(ExchangeImportTest, AnExportedOfficerComesBackWholeAndAShortStreamBringsNothing)
{
    NumberSlots();
    CPerson* source = MadeOfficer(0);
    CMakePerson* sourceSlot = g_GameData.cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(0));
    g_PersonEditManager.CopyExchangePersonData(static_cast<EExchangePerson>(7), source, sourceSlot, 1);
    CMemoryFile full;
    ASSERT_TRUE(g_PersonEditManager.SaveExchangePerson(full, static_cast<EExchangePerson>(7)));
    g_PersonEditManager.ClearExchangePersonData();
    const CPerson* target = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(1001));
    const std::vector<std::pair<const char*, size_t>> cuts = {{"empty", 0}, {"cut in the record", 100},
                                                               {"cut in the biography", full.bytes.size() - 1}};
    for (const auto& [name, bytes] : cuts) {
        SCOPED_TRACE(name);
        CMemoryFile cut;
        cut.bytes.assign(full.bytes.begin(), full.bytes.begin() + static_cast<std::ptrdiff_t>(bytes));
        EXPECT_FALSE(PERSON_EDIT_UTIL::bImportExchangePerson(cut, PERSON_EDIT_UTIL::EXCHANGE_FORM_CURRENT));
        EXPECT_FALSE(target->IsDataValid());
        EXPECT_EQ(g_PersonEditManager.GetEmptyExchangePersonData(), 0);
    }
    EXPECT_TRUE(PERSON_EDIT_UTIL::bImportExchangePerson(full, PERSON_EDIT_UTIL::EXCHANGE_FORM_CURRENT));
    ASSERT_TRUE(target->IsDataValid());
    EXPECT_STREQ(target->strGetFullName(), source->strGetFullName());
    EXPECT_EQ(target->pGetRecord()->nGet<SP::kBuryokuBase>(), 91);
    EXPECT_EQ(target->pGetRecord()->nGet<SP::kNumber>(), 1001);
    // Without a blood line he heads his own.
    EXPECT_EQ(target->nGetBloodRelation(), 1001);
    // The exchange entry was given back.
    EXPECT_EQ(g_PersonEditManager.GetEmptyExchangePersonData(), 0);
    // An empty entry is not taken.
    EXPECT_FALSE(PERSON_EDIT_UTIL::bLoadExchangePersonData(static_cast<EExchangePerson>(3)));
}

// The export operation: the chosen made officers are counted after the question about their links to
// made officers (no shows the list again) and stay as they were; nothing is asked without such links.
TEST_F(ExchangeImportTest, TheExportCountsTheChosenAfterTheQuestionAndLeavesThemAsTheyWere)
{
    NumberSlots();
    CPerson* son = MadeOfficer(0);
    CPerson* father = MadeOfficer(1);
    for (CPerson* p : {son, father}) {
        p->pGetRecord()->Set<SP::kFather>(-1);
        p->pGetRecord()->Set<SP::kMother>(-1);
        p->pGetRecord()->SetAt<SP::kMatePerson>(0, -1);
        p->pGetRecord()->Set<SP::kBrotherInLaw>(-1);
    }
    son->pGetRecord()->Set<SP::kFather>(1001);
    list_ctrl_script::Clear();
    yes_no_script::Clear();
    // The son chosen (no), then his father alone, who has no such links.
    list_ctrl_script::PushChoice(0);
    list_ctrl_script::PushChoice(1);
    yes_no_script::PushAnswer(false);
    EXPECT_EQ(PERSON_EDIT_UTIL::ExchangePersonOutput(m_Big.pGet(), nullptr), 1);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1U);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 5252);
    ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), 2U);
    EXPECT_EQ(list_ctrl_script::pGetOpenCall(0)->eCaption, static_cast<E_DLGCAPTION>(107));
    EXPECT_EQ(list_ctrl_script::pGetOpenCall(0)->uiCount, 2U);
    // The son with yes: counted, his father link kept.
    list_ctrl_script::PushChoice(0);
    yes_no_script::PushAnswer(true);
    EXPECT_EQ(PERSON_EDIT_UTIL::ExchangePersonOutput(m_Big.pGet(), nullptr), 1);
    EXPECT_EQ(static_cast<int32_t>(son->eGetFather()), 1001);
    EXPECT_TRUE(made_messages::bNarrated(5253));
    // Cancelled: nothing counted.
    list_ctrl_script::PushChoice(-1);
    EXPECT_EQ(PERSON_EDIT_UTIL::ExchangePersonOutput(m_Big.pGet(), nullptr), 0);
    list_ctrl_script::Stop();
    yes_no_script::Clear();
}

// The import operation: the valid exchange entries listed (caption 108), a chosen one taken into the
// first free made-officer slot, and the count narrated.
TEST_F(ExchangeImportTest, TheImportTakesTheChosenEntryIntoTheFirstFreeSlot)
{
    NumberSlots();
    CPerson* source = MadeOfficer(0);
    CMakePerson* sourceSlot = g_GameData.cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(0));
    g_PersonEditManager.CopyExchangePersonData(static_cast<EExchangePerson>(7), source, sourceSlot, 1);
    const std::string name = source->strGetFullName();
    source->InvalidatePerson();
    sourceSlot->InvalidateMakePerson();
    ASSERT_FALSE(source->IsDataValid());
    list_ctrl_script::Clear();
    list_ctrl_script::PushChoice(0);
    PERSON_EDIT_UTIL::ExchangePersonInput(m_Big.pGet(), nullptr);
    ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), 1U);
    EXPECT_EQ(list_ctrl_script::pGetOpenCall(0)->eCaption, static_cast<E_DLGCAPTION>(108));
    EXPECT_EQ(list_ctrl_script::pGetOpenCall(0)->uiCount, 1U);
    ASSERT_TRUE(source->IsDataValid());
    EXPECT_EQ(source->strGetFullName(), name);
    EXPECT_EQ(source->pGetRecord()->nGet<SP::kBuryokuBase>(), 91);
    EXPECT_TRUE(made_messages::bNarrated(5255));
    // The previous title's list has its own caption.
    list_ctrl_script::PushChoice(-1);
    PERSON_EDIT_UTIL::ExchangePersonInputVelq(m_Big.pGet(), nullptr);
    ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), 2U);
    EXPECT_EQ(list_ctrl_script::pGetOpenCall(1)->eCaption, static_cast<E_DLGCAPTION>(109));
    list_ctrl_script::Stop();
}

}  // namespace exchange_import_test
