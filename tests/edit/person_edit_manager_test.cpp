// The officer edit manager: the reflection of an edit record into an officer with every clamp at both
// ends, the reflection of flagged records only, the start-up step, the current officer's made-officer
// entry and the backup.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "edit/creation/person_edit_manager.h"
#include "edit/edit_test_support.h"
#include "support/edit_images.h"

namespace {

using SE = SEditPersonSaveData;
using SP = SPersonSaveData;

// Checks what the edit manager carries from edit records into the officers of the global game
// data. One path wraps a single edit record in a handle and reflects it into one officer; the
// other fills the manager's own table, created on the fixture's heap, and reflects it as a whole.
// The manager is a global, so its table and its current officer would outlive a test; the teardown
// clears both. The tests of the made-officer entry and of the backup work without that table.
class PersonEditManagerTest : public edit_test::CEditDataTest {
protected:
    void TearDown() override
    {
        // The table came from this heap, so it is given back before the base class tears down.
        // Tests that create no table pass through here too, so the call has to cope with none.
        g_PersonEditManager.DeleteEditPerson(Heap());
        // -1 selects no officer, so no selection leaks into the next test.
        g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(-1));
        CEditDataTest::TearDown();
    }
};

TEST_F(PersonEditManagerTest, EachReflectedValueIsClampedAtBothEnds)
{
    // One value put into the edit record, and what the officer must hold after the reflection.
    struct SCase {
        const char* pcName;
        std::function<void(SE&)> edit;
        std::function<int32_t(const CPerson&)> read;
        int32_t nExpected;
    };
    // The field is captured by value because the returned lambda outlives this call; a reference
    // to the parameter would dangle.
    const auto field = [](SRawField f) {
        return [f](const CPerson& p) { return nGetRawField(p.pGetRecord()->aby, f); };
    };
    const auto set = [](SRawField f, int32_t v) { return [f, v](SE& r) { SetRawField(r.aby, f, v); }; };
    // Out-of-range values end at the nearer limit: leadership 0 becomes 1, war 255 becomes 100.
    // Favourites and plans have one exception, as -1 means none and must survive, while -5 is
    // raised to 0. Affinity is read unsigned, so -1 counts as a large number and ends at the upper
    // limit 149, not at 0.
    const SCase cases[] = {
        {"face high", set(SE::kFace, 2047), field(SP::kFace), 1999},
        {"face negative", set(SE::kFace, -3), field(SP::kFace), 0},
        {"sex", set(SE::kSex, 3), field(SP::kSex), 1},
        {"voice", set(SE::kVoiceType, 127), field(SP::kVoiceType), 44},
        {"bravery", set(SE::kBravery, 7), field(SP::kBravery), 3},
        {"righteousness", set(SE::kGiri, 15), field(SP::kGiri), 4},
        {"leadership 0", set(SE::kTousotsu, 0), field(SP::kTousotsuBase), 1},
        {"war 255", set(SE::kBuryoku, 255), field(SP::kBuryokuBase), 100},
        {"intelligence 0", set(SE::kChiryoku, 0), field(SP::kChiryokuBase), 1},
        {"politics 255", set(SE::kSeiji, 255), field(SP::kSeijiBase), 100},
        {"troop arm negative", set(SE::kHeika, -5), field(SP::kHeika), 0},
        {"troop arm high", set(SE::kHeika, 100), field(SP::kHeika), 17},
        {"tactic -1", set(SE::kTactics, -1), field(SP::kTactics), 0},
        {"tactic 255", set(SE::kTactics, 255), field(SP::kTactics), 254},
        {"death year low", set(SE::kDeathYear, -512), field(SP::kDeathYear), -300},
        {"death year high", set(SE::kDeathYear, 511), field(SP::kDeathYear), 353},
        {"affinity read unsigned", set(SE::kAffinity, -1), field(SP::kAffinity), 149},
        {"affinity 0", set(SE::kAffinity, 0), field(SP::kAffinity), 0},
        {"favourite high", [](SE& r) { r.SetAt<SE::kFavorites>(2, 1600); },
         [](const CPerson& p) { return static_cast<int32_t>(p.eGetFavorites(2)); }, 1499},
        {"favourite none kept", [](SE& r) { r.SetAt<SE::kFavorites>(2, -1); },
         [](const CPerson& p) { return static_cast<int32_t>(p.eGetFavorites(2)); }, -1},
        {"favourite negative", [](SE& r) { r.SetAt<SE::kFavorites>(2, -5); },
         [](const CPerson& p) { return static_cast<int32_t>(p.eGetFavorites(2)); }, 0},
        {"hate high", [](SE& r) { r.SetAt<SE::kHates>(4, 5000); },
         [](const CPerson& p) { return static_cast<int32_t>(p.eGetHates(4)); }, 1499},
        {"plan high", [](SE& r) { r.SetAt<SE::kHisaku>(1, 75); },
         [](const CPerson& p) { return static_cast<int32_t>(p.eGetHisaku(1)); }, 59},
        {"plan none kept", [](SE& r) { r.SetAt<SE::kHisaku>(0, -1); },
         [](const CPerson& p) { return static_cast<int32_t>(p.eGetHisaku(0)); }, -1},
        {"skill copied as it is", [](SE& r) { r.SetAt<SE::kSkill>(19, 7); },
         [](const CPerson& p) { return p.nGetSkillWord(19); }, 7},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        SP* officer = Officer(9);
        // A marker in a field the edit record lacks, to show that the reflection does not
        // overwrite the whole officer.
        officer->Set<SP::kBirthYear>(150);
        // A fresh default record for each case, so an earlier case's edit cannot affect this one.
        SE record = edit_images::DefaultEditRecord(9);
        c.edit(record);
        CEditPerson edit;
        edit.Initialize(SEditPersonInit{&record});
        // The record is not flagged: the single reflection does not look.
        CPersonEditManager::ReflectEditPerson(pcPerson(9), &edit);
        EXPECT_EQ(c.read(*pcPerson(9)), c.nExpected);
        // What the edit record does not mirror stays.
        EXPECT_EQ(officer->nGet<SP::kBirthYear>(), 150);
        EXPECT_EQ(officer->nGet<SP::kNumber>(), 9);
    }
}

TEST_F(PersonEditManagerTest, OnlyFlaggedRecordsOfValidOfficersAreReflected)
{
    Officer(5)->Set<SP::kTousotsuBase>(40);
    Officer(6)->Set<SP::kTousotsuBase>(40);
    // Officer 7 is an empty slot.
    g_GameData.cGetPersonElement()->pGetRecord(7)->Set<SP::kTousotsuBase>(40);
    // The loops below use the returned entries without a null check, so the test stops here if
    // there is no table.
    ASSERT_TRUE(g_PersonEditManager.bCreateEditPerson(Heap()));
    // All three records get 99, but only 6 and 7 are flagged below. Officer 5 thus fails on the
    // flag alone and 7 on the empty slot alone, while 6 meets both conditions.
    for (uint32_t n : {5u, 6u, 7u}) {
        g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(n))->pGetRecord()->Set<SE::kTousotsu>(99);
    }
    for (uint32_t n : {6u, 7u}) {
        g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(n))->pGetRecord()->Set<SE::kEdited>(1);
    }
    g_PersonEditManager.ReflectEditPerson();
    EXPECT_EQ(pcPerson(5)->nGetTousotsuBase(), 40);
    EXPECT_EQ(pcPerson(6)->nGetTousotsuBase(), 99);
    EXPECT_EQ(g_GameData.cGetPersonElement()->pGetRecord(7)->nGet<SP::kTousotsuBase>(), 40);
    // A missing officer or record does nothing.
    CPersonEditManager::ReflectEditPerson(nullptr, g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(6)));
    CPersonEditManager::ReflectEditPerson(pcPerson(5), nullptr);
    // 1300 is one past the last made officer, 1299.
    g_PersonEditManager.ReflectEditPerson(static_cast<EPerson>(1300));
    EXPECT_EQ(pcPerson(5)->nGetTousotsuBase(), 40);
}

TEST_F(PersonEditManagerTest, TheStartUpStepLeavesNoTableBehind)
{
    Officer(5)->Set<SP::kTousotsuBase>(40);
    // No save service: nothing is read, nothing changes.
    g_PersonEditManager.StartupEditPerson(Heap());
    EXPECT_FALSE(g_PersonEditManager.isEditPersonCreated());
    EXPECT_EQ(pcPerson(5)->nGetTousotsuBase(), 40);
    // Whatever the step may have allocated must be back on the heap when it returns.
    EXPECT_EQ(Heap()->GetUsedSize(), 0u);
    // Without a heap no table can be made, and the call must still return normally.
    g_PersonEditManager.StartupEditPerson(nullptr);
    EXPECT_FALSE(g_PersonEditManager.isEditPersonCreated());
}

// Mended: officers 750 to 785 were looked up as made-officer entry n, beyond the 300 entries.
TEST_F(PersonEditManagerTest, TheMadeOfficerEntryIsThatOfOfficers1000To1299Only)
{
    CMakePersonElement* made = g_GameData.cGetMakePersonElement();
    // The entry is the officer number less 1000, so 1149 gives entry 149. The values 999 and 1300
    // lie just outside the range on either side.
    const struct {
        int32_t nCurrent;
        const CMakePerson* pcExpected;
    } cases[] = {
        {-1, nullptr},
        {0, nullptr},
        {750, nullptr},
        {785, nullptr},
        {999, nullptr},
        {1000, made->pcGetMakePerson(static_cast<EMakePerson>(0))},
        {1149, made->pcGetMakePerson(static_cast<EMakePerson>(149))},
        {1299, made->pcGetMakePerson(static_cast<EMakePerson>(299))},
        {1300, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nCurrent);
        g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(c.nCurrent));
        // Compares addresses, so it must be the very entry of the game's table and not an equal
        // copy.
        EXPECT_EQ(g_PersonEditManager.pcGetMakePerson(), c.pcExpected);
    }
    // Were this entry null, the 1299 case above would compare null with null and pass without
    // proving anything.
    EXPECT_NE(made->pcGetMakePerson(static_cast<EMakePerson>(299)), nullptr);
}

TEST_F(PersonEditManagerTest, TheBackupPutsOfficersLinksAndBiographiesBack)
{
    // One marker in each of the three tables, set before the backup.
    Officer(5)->Set<SP::kTousotsuBase>(40);
    g_GameData.cGetMakePersonElement()->pGetRecord(3)->aby[2] = 0x11;
    g_GameData.cGetPersonBiographyElement()->pGetRecord(4)->aby[10] = 0x22;
    g_PersonEditManager.BackUp();
    // Each marker is overwritten with a different value, so a table left out of the backup or the
    // restore fails its own check below.
    Officer(5)->Set<SP::kTousotsuBase>(90);
    g_GameData.cGetMakePersonElement()->pGetRecord(3)->aby[2] = 0x33;
    g_GameData.cGetPersonBiographyElement()->pGetRecord(4)->aby[10] = 0x44;
    g_PersonEditManager.Restore();
    EXPECT_EQ(pcPerson(5)->nGetTousotsuBase(), 40);
    EXPECT_EQ(g_GameData.cGetMakePersonElement()->pGetRecord(3)->aby[2], 0x11);
    EXPECT_EQ(g_GameData.cGetPersonBiographyElement()->pGetRecord(4)->aby[10], 0x22);
}

}  // namespace
