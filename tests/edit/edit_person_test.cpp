// The edited-officer table: defaults, signed fields and reserved bits through the save image, the
// scenario snapshot and its restore, the older face-only image, and the refusals of short images and
// failed allocations.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "edit/creation/edit_person.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/edit_test_support.h"
#include "support/edit_images.h"

namespace {

using SE = SEditPersonSaveData;
using SP = SPersonSaveData;
using Bytes = std::vector<uint8_t>;

// Checks a heap-backed table of 1,300 override records against the officers held in the global
// game data. The fixture writes a distinctive officer 5 into the game data first; each test then
// creates the table itself, changes records through raw pointers and compares single fields or
// whole byte images. Creation has to come before any record access, and the table has to be
// deleted before it can be created again. The edited flag in a record decides whether it counts as
// valid data, and the restore and old-image paths both turn on it.
class EditPersonTest : public edit_test::CEditDataTest {
protected:
    void SetUp() override
    {
        // The base call initializes the global game data and the heap, so it has to run before
        // officer 5 is written.
        CEditDataTest::SetUp();
        // Officer 5 as the scenario has him.
        SP* r = Officer(5);
        // These values differ from the table's defaults (321 against face 0, 81 against 70), so a
        // test can tell a scenario value from an untouched one.
        r->Set<SP::kFace>(321);
        r->Set<SP::kSex>(1);
        r->Set<SP::kTousotsuBase>(81);
        r->Set<SP::kBuryokuBase>(92);
        r->Set<SP::kChiryokuBase>(43);
        r->Set<SP::kSeijiBase>(14);
        r->Set<SP::kDeathYear>(-20);
        r->Set<SP::kAffinity>(-7);
        r->SetAt<SP::kSkill>(3, 1);
        r->SetAt<SP::kFavorites>(0, 12);
        r->SetAt<SP::kHisaku>(2, 33);
    }
    void TearDown() override
    {
        // The table's memory came from the fixture's heap, so it goes back before the base
        // teardown. Some tests have already deleted the table, so a repeated DeleteData has to be
        // harmless.
        m_Table.DeleteData(Heap());
        CEditDataTest::TearDown();
    }

    // Call this only after bCreateData and with n below 1300: the lookup returns null otherwise,
    // and the result is dereferenced unchecked.
    SE* Record(uint32_t n) { return m_Table.pcGetEditPerson(static_cast<EEditPerson>(n))->pGetRecord(); }
    // Saves the whole table, so comparing two images covers every record's saved bytes, not just
    // the named fields.
    Bytes Image()
    {
        Bytes bytes(CEditPersonElement::kImageBytes);
        EXPECT_EQ(m_Table.SaveSaveDataToMemory(bytes.data(), static_cast<uint32_t>(bytes.size())), bytes.size());
        return bytes;
    }

    CEditPersonElement m_Table;
};

TEST_F(EditPersonTest, AFreshTableHoldsTheDefaultsUneditedAndAnswersOnlyBelow1300)
{
    EXPECT_EQ(m_Table.pcGetEditPerson(static_cast<EEditPerson>(0)), nullptr);
    ASSERT_TRUE(m_Table.bCreateData(Heap()));
    // A second creation is refused while the table exists, and the records read below must still
    // be there afterwards.
    EXPECT_FALSE(m_Table.bCreateData(Heap()));
    // First, ordinary and last valid numbers. Officer 5 has face 321 in the scenario, yet his
    // fresh record must show 0: creation does not fill records from the scenario.
    for (uint32_t n : {0u, 5u, 1299u}) {
        SCOPED_TRACE(n);
        const CEditPerson* edit = m_Table.pcGetEditPerson(static_cast<EEditPerson>(n));
        ASSERT_NE(edit, nullptr);
        const SE& r = *edit->pGetRecord();
        EXPECT_FALSE(edit->IsDataValid());
        EXPECT_EQ(edit->eGetObjectKind(), OBJECT_KIND_PERSON);
        EXPECT_EQ(r.nGet<SE::kPerson>(), static_cast<int32_t>(n));
        EXPECT_EQ(r.nGet<SE::kFace>(), 0);
        for (SRawField f : {SE::kTousotsu, SE::kBuryoku, SE::kChiryoku, SE::kSeiji}) {
            EXPECT_EQ(nGetRawField(r.aby, f), 70);
        }
        EXPECT_EQ(r.nGet<SE::kDeathYear>(), 268);
        EXPECT_EQ(r.nGet<SE::kBravery>(), 3);
        EXPECT_EQ(r.nGet<SE::kGiri>(), 4);
        for (uint32_t i = 0; i < 5; ++i) {
            EXPECT_EQ(edit->eGetFavorites(i), -1);
            EXPECT_EQ(edit->eGetHates(i), -1);
            EXPECT_EQ(edit->eGetHisaku(i), i == 0 ? 0 : -1);
        }
        // Index 5 is one past the five slots and answers 0, not the -1 of an empty slot.
        EXPECT_EQ(edit->eGetFavorites(5), 0);
    }
    EXPECT_EQ(m_Table.pcGetEditPerson(static_cast<EEditPerson>(1300)), nullptr);
    EXPECT_EQ(m_Table.pcGetEditPerson(static_cast<EEditPerson>(-1)), nullptr);
    m_Table.DeleteData(Heap());
    EXPECT_EQ(m_Table.pcGetEditPerson(static_cast<EEditPerson>(0)), nullptr);
    EXPECT_EQ(Heap()->GetUsedSize(), 0u);
}

TEST_F(EditPersonTest, SignedFieldsReadBackSignedAndEveryReservedBitSurvivesTheImage)
{
    ASSERT_TRUE(m_Table.bCreateData(Heap()));
    SE* r = Record(7);
    r->Set<SE::kFace>(-3);
    r->Set<SE::kDeathYear>(-300);
    r->Set<SE::kTactics>(-1);
    EXPECT_EQ(r->nGet<SE::kFace>(), -3);
    EXPECT_EQ(r->nGet<SE::kDeathYear>(), -300);
    EXPECT_EQ(r->nGet<SE::kTactics>(), -1);
    // The reserved bits: word 0 bits 5..0, word 4 bits 5..0, byte 11, word 12 bits 22..0, word 96
    // bits 19..0, word 140 bits 20..0 and bytes 164..179.
    r->aby[3] |= 0x2D;
    // Words are big-endian, so bits 5..0 of word 4 sit in byte 7. The OR leaves that byte's top
    // two bits, which belong to a field, as they were.
    r->aby[7] |= 0x3F;
    r->aby[11] = 0xA5;
    r->aby[14] = 0x5A;
    r->aby[99] = 0xC3;
    r->aby[143] = 0x81;
    std::memset(r->aby + 164, 0xE7, 16);
    const Bytes saved = Image();

    m_Table.ClearData();
    // Proves the clear really changed something, so the later match can only come from the load.
    EXPECT_NE(Image(), saved);
    EXPECT_EQ(m_Table.LoadSaveDataFromMemory(saved.data(), static_cast<uint32_t>(saved.size())),
              CEditPersonElement::kImageBytes);
    EXPECT_EQ(Image(), saved);
    // A record's invalidation keeps its number and reserved bits.
    m_Table.pcGetEditPerson(static_cast<EEditPerson>(7))->InvalidateEditPerson();
    EXPECT_EQ(r->aby[11], 0xA5);
    // The mask drops the top two bits, which are not reserved and may change on invalidation.
    EXPECT_EQ(r->aby[3] & 0x3F, 0x2D);
    EXPECT_EQ(r->aby[170], 0xE7);
    EXPECT_EQ(r->nGet<SE::kPerson>(), 7);
    EXPECT_EQ(r->nGet<SE::kFace>(), 0);
}

TEST_F(EditPersonTest, TheSnapshotIsTheOfficerAsLoadedAndRestoreBringsItBack)
{
    ASSERT_TRUE(m_Table.bCreateData(Heap()));
    EXPECT_EQ(m_Table.GetScenarioFaceID(5), 321);
    EXPECT_EQ(m_Table.GetScenarioFaceID(1300), 0);
    SE* r = Record(5);
    r->Set<SE::kFace>(77);
    r->Set<SE::kTousotsu>(5);
    r->SetAt<SE::kSkill>(3, 0);
    r->Set<SE::kEdited>(1);
    // Byte 170 is reserved; the restore must rewrite the fields around it without touching it.
    r->aby[170] = 0x44;
    m_Table.RestoreScenario(5);
    // An out-of-range number must do nothing. It runs before the checks, so they would also show
    // damage to record 5.
    m_Table.RestoreScenario(1300);
    EXPECT_FALSE(m_Table.pcGetEditPerson(static_cast<EEditPerson>(5))->IsDataValid());
    EXPECT_EQ(r->aby[170], 0x44);
    EXPECT_EQ(r->nGet<SE::kFace>(), 321);
    EXPECT_EQ(r->nGet<SE::kSex>(), 1);
    EXPECT_EQ(r->nGet<SE::kTousotsu>(), 81);
    EXPECT_EQ(r->nGet<SE::kBuryoku>(), 92);
    EXPECT_EQ(r->nGet<SE::kChiryoku>(), 43);
    EXPECT_EQ(r->nGet<SE::kSeiji>(), 14);
    EXPECT_EQ(r->nGet<SE::kDeathYear>(), -20);
    EXPECT_EQ(r->nGetAt<SE::kSkill>(3), 1);
    EXPECT_EQ(r->nGetAt<SE::kFavorites>(0), 12);
    EXPECT_EQ(r->nGetAt<SE::kFavorites>(1), -1);
    EXPECT_EQ(r->nGetAt<SE::kHisaku>(2), 33);
    // The affinity is kept in its nine bits.
    EXPECT_EQ(r->uiGet<SE::kAffinity>(), 512u - 7u);
    // A raw copy of a record and a copy through a handle.
    SE copy = edit_images::DefaultEditRecord(5);
    copy.Set<SE::kFace>(999);
    copy.Set<SE::kEdited>(1);
    m_Table.RestoreSaveData(5, &copy);
    // Unlike RestoreScenario, this copy takes all bytes, including the edited flag and the
    // reserved ones.
    EXPECT_EQ(std::memcmp(r->aby, copy.aby, sizeof(SE)), 0);
    // A new face value separates this copy from the previous one, which left 999.
    copy.Set<SE::kFace>(1000);
    m_Table.pcGetEditPerson(static_cast<EEditPerson>(5))->InitializeDataCopy(SEditPersonInit{&copy});
    EXPECT_EQ(r->nGet<SE::kFace>(), 1000);
}

TEST_F(EditPersonTest, TheOlderImageEditsFacesOfUneditedOfficersBelow900Only)
{
    // nFace is the face in the old image; nExpectedFace is what record 5 holds after loading it.
    // In the last case the record already has 55 and is edited, so the image's 120 is ignored.
    struct SCase {
        const char* pcName;
        int32_t nFace;
        bool bEditedBefore;
        bool bEdited;
        int32_t nExpectedFace;
    };
    const SCase cases[] = {
        {"a valid face copies the scenario values", 120, false, true, 120},
        {"face 2,000 leaves the record unedited", 2000, false, false, 0},
        {"a negative face leaves it unedited", -1, false, false, 0},
        {"a current-layout edit wins", 120, true, true, 55},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        // Creation is refused while a table exists, so each case deletes first. On the first pass
        // there is nothing to delete.
        m_Table.DeleteData(Heap());
        ASSERT_TRUE(m_Table.bCreateData(Heap()));
        if (c.bEditedBefore) {
            Record(5)->Set<SE::kFace>(55);
            Record(5)->Set<SE::kEdited>(1);
        }
        // Officer 900 gets 120, a face accepted for officer 5, so only his position can keep him
        // unedited.
        const Bytes old = edit_images::OldEditPersonFile({{5, c.nFace}, {900, 120}});
        // The return value counts bytes read, not faces accepted, so it is the same in all the
        // cases.
        EXPECT_EQ(m_Table.LoadOldData(old.data(), static_cast<uint32_t>(old.size())),
                  CEditPersonElement::kOldReadBytes);
        const SE& r = *Record(5);
        EXPECT_EQ(r.isSet<SE::kEdited>(), c.bEdited);
        EXPECT_EQ(r.nGet<SE::kFace>(), c.nExpectedFace);
        // Scenario values are expected only where the old image made the edit; 81 instead of the
        // default 70 shows they were copied.
        if (c.bEdited && !c.bEditedBefore) {
            EXPECT_EQ(r.nGet<SE::kTousotsu>(), 81);
            EXPECT_EQ(r.nGet<SE::kDeathYear>(), -20);
        }
        // Officer 900's word lies past the words read.
        EXPECT_FALSE(Record(900)->isSet<SE::kEdited>());
        EXPECT_FALSE(Record(4)->isSet<SE::kEdited>());
    }
}

// Mended: the images used to be copied at their full size whatever the service handed over, and the
// table's arrays were written through allocations never checked.
TEST_F(EditPersonTest, ShortImagesAndFailedAllocationsAreRefusedWithNothingTaken)
{
    // Full-sized, so the three refusals below come from the absent table and not from the length.
    Bytes image(CEditPersonElement::kImageBytes, 0xFF);
    EXPECT_EQ(m_Table.LoadSaveDataFromMemory(image.data(), static_cast<uint32_t>(image.size())), 0u);
    EXPECT_EQ(m_Table.SaveSaveDataToMemory(image.data(), static_cast<uint32_t>(image.size())), 0u);
    EXPECT_EQ(m_Table.LoadOldData(image.data(), static_cast<uint32_t>(image.size())), 0u);

    ASSERT_TRUE(m_Table.bCreateData(Heap()));
    const Bytes fresh = Image();
    // One byte short and filled with 0xFF, so even a partial copy would show in the image
    // comparison below.
    EXPECT_EQ(m_Table.LoadSaveDataFromMemory(image.data(), CEditPersonElement::kImageBytes - 1), 0u);
    EXPECT_EQ(m_Table.LoadSaveDataFromMemory(nullptr, CEditPersonElement::kImageBytes), 0u);
    const Bytes old = edit_images::OldEditPersonFile({{5, 120}});
    EXPECT_EQ(m_Table.LoadOldData(old.data(), CEditPersonElement::kOldReadBytes - 1), 0u);
    EXPECT_EQ(Image(), fresh);
    Bytes shortOut(CEditPersonElement::kImageBytes - 1, 0);
    EXPECT_EQ(m_Table.SaveSaveDataToMemory(shortOut.data(), static_cast<uint32_t>(shortOut.size())), 0u);
    // The buffer started as zeros and must still be zeros: a refused save writes no partial image.
    EXPECT_EQ(shortOut, Bytes(shortOut.size(), 0));

    // A heap too small for the second record array: nothing is kept.
    CTestHeap small(300u << 10);
    ASSERT_TRUE(small.isReady());
    CEditPersonElement table;
    EXPECT_FALSE(table.bCreateData(small.pGet()));
    EXPECT_FALSE(table.isCreated());
    EXPECT_EQ(table.pcGetEditPerson(static_cast<EEditPerson>(0)), nullptr);
    // The first array had been allocated when the second failed, so zero use shows it was given
    // back.
    EXPECT_EQ(small.pGet()->GetUsedSize(), 0u);
    EXPECT_FALSE(table.bCreateData(nullptr));
}

}  // namespace
