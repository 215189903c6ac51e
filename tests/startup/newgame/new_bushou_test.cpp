// The registered officers and new forces of a new game over a realm laid out in memory: who may enter,
// what entering, placing and withdrawing do (the lists answered by a script), founding, extending and
// dissolving a new force, the snapshot that undoes a visit byte for byte, and the list openers'
// answers (a result outside the rows is no choice, a caption of -1 neither pushed nor popped).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rules/realm_fixture.h"
#include "startup/newgame/new_bushou.h"
#include "startup/newgame/new_force.h"
#include "startup/newgame/startup_list_openers.h"
#include "support/lists/list_script.h"
#include "support/test_heap.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/widget_alloc.h"

namespace new_bushou_test {

using namespace STARTUP_UTIL;

// The lists' answers: each call takes the next entry, a set of rows to choose and the raw result the
// list gives (-1 cancel); every opening is recorded with its row count and first row.
struct SAnswer {
    std::vector<int32_t> rows;
    int32_t nResult;
};
std::vector<SAnswer> g_Answers;
size_t g_uiNext = 0;
std::vector<list_run_log::SListCall> g_Calls;
std::vector<std::vector<const void*>> g_Shown;

bool bAnswer(const list_run_log::SListCall& call, int32_t* result)
{
    g_Calls.push_back(call);
    std::vector<const void*> shown;
    for (uint32_t i = 0; i < call.uiCount; ++i) {
        shown.push_back(call.pRows[i].pGetData());
    }
    g_Shown.push_back(shown);
    const SAnswer answer = g_uiNext < g_Answers.size() ? g_Answers[g_uiNext++] : SAnswer{{}, -1};
    for (uint32_t i = 0; i < call.uiCount; ++i) {
        call.pRows[i].SetSelected(false);
    }
    for (int32_t row : answer.rows) {
        call.pRows[row].SetSelected(true);
    }
    if (CListCtrl* ctrl = CListManager::pGetActiveListCtrl()) {
        ctrl->SetListCmd(answer.nResult >= 0 ? LISTCMD_DECIDE : LISTCMD_CANCEL);
    }
    *result = answer.nResult;
    return true;
}

class NewBushouTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        CRealmTest::SetUp();
        SetYear(200);
        g_Answers.clear();
        g_uiNext = 0;
        g_Calls.clear();
        g_Shown.clear();
        list_run_log::SetListAnswer(&bAnswer);
        list_run_log::SetMiddleMapAnswer(&bAnswer);
        yes_no_script::Clear();
        CListManager::ClearCaptions();
        m_pcHeap = m_Heap.pGet();
        // Force 0 holds cities 0 and 1 (district 0, sovereign 1); cities 2..4 have no owner.
        AddForce(0, 1);
        AddDistrict(0, 0, 1);
        AddCity(0, 0);
        AddCity(1, 0);
        for (int32_t c = 2; c <= 4; ++c) {
            AddCity(c, -1);
        }
        Officer(1, 0, 0, 160);
        // The new-force slots 36..39, none founded.
        for (int32_t f = 36; f <= 39; ++f) {
            SForceSaveData* r = g_GameData.cGetForceElement()->pGetRecord(static_cast<uint32_t>(f));
            r->Set<SForceSaveData::kColor>(f);
        }
        Rebuild();
    }
    void TearDown() override
    {
        list_run_log::SetListAnswer(nullptr);
        list_run_log::SetMiddleMapAnswer(nullptr);
        yes_no_script::Clear();
        CListManager::ClearCaptions();
        CRealmTest::TearDown();
    }
    // A registered officer: not entered (status 5), placed nowhere, born in the given year, dying late.
    realm_test::CPersonBuilder Registered(int32_t p, int32_t born = 170)
    {
        realm_test::CPersonBuilder b = Person(p).Born(born).DeathYear(260);
        b.pGetRecord()->Set<SPersonSaveData::kMibun>(kMibunShibou);
        b.pcGet()->SetLocationCity(static_cast<ECity>(-1));
        b.pGetRecord()->Set<SPersonSaveData::kDistrict>(-1);
        return b;
    }
    static CPerson* pcPerson(int32_t p) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)); }
    static int32_t nMibun(int32_t p) { return pcPerson(p)->eGetMibun(); }
    static void Answer(std::vector<int32_t> rows, int32_t result) { g_Answers.push_back(SAnswer{rows, result}); }

    CTestHeap m_Heap{8u << 20};
    ovra::IMemoryAllocator* m_pcHeap = nullptr;
};

TEST_F(NewBushouTest, CandidatesByNumberDeathYearAndTheAgelessFlag)
{
    struct SCase {
        const char* pszName;
        int32_t nPerson;
        int32_t nDeath;
        bool bAgeless;
        bool bReserved;
        bool bCandidate;
    };
    const SCase cases[] = {
        {"a made officer dying late", 1000, 260, false, false, true},
        {"dying in the start year", 1001, 200, false, false, false},
        {"dying in the start year, ageless", 1002, 200, true, false, true},
        {"a locked ancient officer", 1240, 260, false, false, false},
        {"an unlocked ancient officer", 1270, 260, false, false, true},
        {"held by the scenario", 1003, 260, false, true, false},
        {"a historical officer", 500, 260, false, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Registered(c.nPerson).DeathYear(c.nDeath);
        pcPerson(c.nPerson)->pGetRecord()->Set<SPersonSaveData::kScenarioReserved>(c.bReserved ? 1 : 0);
        g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kFlags>(c.bAgeless ? 0x8000 : 0);
        EXPECT_EQ(IsEnterNewBushouCandidate(pcPerson(c.nPerson)), c.bCandidate);
    }
    EXPECT_FALSE(IsEnterNewBushouCandidate(nullptr));
}

TEST_F(NewBushouTest, EnteringByTheStartYearAndLeavingOut)
{
    // Born start - 14: grown up, enters undiscovered; start - 13: enters not yet appeared; 1297 heads
    // the list; the one left unselected is kept out (status 5, nowhere).
    Registered(1010, 186);
    Registered(1011, 187);
    Registered(1012, 170).pGetRecord()->Set<SPersonSaveData::kMibun>(kMibunMihakken);
    Registered(1297, 170);
    ASSERT_EQ(unGetEnterNewBushouCandidateNum(), 4u);
    Answer({0, 1, 2}, 0);
    EnterNewBushou(m_pcHeap, nullptr);
    ASSERT_EQ(g_Shown.size(), 1u);
    const std::vector<const void*> expected = {pcPerson(1297), pcPerson(1010), pcPerson(1011), pcPerson(1012)};
    EXPECT_EQ(g_Shown[0], expected);
    EXPECT_EQ(g_Calls[0].eCaption, kCaptionEnter);
    EXPECT_EQ(g_Calls[0].eMode, LBMODE_MULTI);
    EXPECT_EQ(nMibun(1297), kMibunMihakken);
    EXPECT_EQ(nMibun(1010), kMibunMihakken);
    EXPECT_EQ(nMibun(1011), kMibunMitoujou);
    EXPECT_EQ(nMibun(1012), kMibunShibou);
    EXPECT_EQ(pcPerson(1012)->eGetLocation(), -1);
    EXPECT_EQ(unGetEnteredNum(), 3u);
    EXPECT_EQ(unGetEnteredNum(1, 0), 2u);
    EXPECT_EQ(unGetEnteredNum(0, 0), 1u);
    EXPECT_TRUE(IsResetable());

    // A cancelled entry list changes nothing.
    Answer({}, -1);
    EnterNewBushou(m_pcHeap, nullptr);
    EXPECT_EQ(unGetEnteredNum(), 3u);
}

TEST_F(NewBushouTest, PlacingAsksByTheCitysForceAndCancellingUndoesAfterYes)
{
    Registered(1020, 170).pGetRecord()->Set<SPersonSaveData::kMibun>(kMibunMihakken);
    Registered(1021, 195).pGetRecord()->Set<SPersonSaveData::kMibun>(kMibunMitoujou);
    // Both placed in city 0 (force 0), the question answered No: the grown-up one free, the young one
    // only placed; then decide (the row count) ends the list.
    Answer({0, 1}, 0);
    Answer({0}, 0);  // the city list: city 0
    yes_no_script::PushAnswer(false);
    Answer({}, 2);
    DeployNewBushou(m_pcHeap, nullptr);
    EXPECT_EQ(nMibun(1020), kMibunZaiya);
    EXPECT_EQ(pcPerson(1020)->eGetLocation(), 0);
    EXPECT_EQ(nMibun(1021), kMibunMitoujou);
    EXPECT_EQ(pcPerson(1021)->eGetLocation(), 0);
    EXPECT_TRUE(IsDeployChanged());
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 5238);

    // A placement in a city without a force answered Yes serves nobody, then the list is cancelled and
    // the question 5018 answered Yes: the tables are as before the flow.
    std::vector<uint8_t> before(sizeof(SPersonElementBackup));
    g_GameData.cGetPersonElement()->Backup(reinterpret_cast<SPersonElementBackup*>(before.data()));
    g_Answers.clear();
    g_uiNext = 0;
    yes_no_script::Clear();
    Answer({0}, 0);
    Answer({2}, 0);  // city 2 among the five valid cities
    yes_no_script::PushAnswer(true);
    Answer({}, -1);
    yes_no_script::PushAnswer(true);
    DeployNewBushou(m_pcHeap, nullptr);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 5240);
    EXPECT_EQ(yes_no_script::pGetQuestion(1)->message.nMessage, 5018);
    std::vector<uint8_t> after(sizeof(SPersonElementBackup));
    g_GameData.cGetPersonElement()->Backup(reinterpret_cast<SPersonElementBackup*>(after.data()));
    EXPECT_TRUE(before == after);
}

TEST_F(NewBushouTest, FoundingExtendingAndDissolvingANewForce)
{
    SetParam(510, 3000);
    Registered(1030, 170).pGetRecord()->Set<SPersonSaveData::kMibun>(kMibunMihakken);
    Registered(1031, 170).pGetRecord()->Set<SPersonSaveData::kMibun>(kMibunMihakken);
    ASSERT_EQ(eGetNewForce(0), 36);
    ASSERT_EQ(eGetNewForce(3), 39);
    EXPECT_EQ(eGetNewForce(4), -1);
    CForce* force = pcGetNewForce(0);
    ASSERT_NE(force, nullptr);
    EXPECT_FALSE(force->IsDataValid());

    // The home-city list cancelled brings the sovereign list back; then 1030 in city 2.
    Answer({0}, 0);
    Answer({}, -1);
    Answer({0}, 0);
    Answer({0}, 0);
    MakeNewForce(force, m_pcHeap, nullptr);
    ResetLists();
    InitNewForceCitySoldier();
    ASSERT_EQ(g_Calls.size(), 4u);
    EXPECT_EQ(g_Calls[1].eType, LISTTYPE_MIDDLEMAP);
    EXPECT_EQ(g_Calls[2].eCaption, kCaptionSovereign);
    EXPECT_TRUE(force->IsDataValid());
    EXPECT_EQ(force->eGetSovereign(), 1030);
    EXPECT_EQ(nMibun(1030), kMibunGeneki);
    EXPECT_EQ(pcPerson(1030)->eGetLocation(), 2);
    EXPECT_EQ(pcCity(2)->eGetForce(), 36);
    EXPECT_EQ(pcCity(2)->nGetSoldier(), 3000);
    EXPECT_TRUE(bIsNewForce(static_cast<EForce>(36)));

    // Further cities: 3 added; the home city is never offered.
    g_Answers.clear();
    g_uiNext = 0;
    g_Shown.clear();
    Answer({0}, 0);
    SelectNewForceCity(force, m_pcHeap, nullptr);
    ResetLists();
    for (const void* row : g_Shown[0]) {
        EXPECT_NE(row, pcCity(2));
    }
    EXPECT_EQ(pcCity(3)->eGetForce(), 36);

    // Dissolved: its officers undiscovered and nowhere, its cities free, its own number as colour.
    force->pGetRecord()->Set<SForceSaveData::kColor>(44);
    DeleteNewForce(force);
    ResetLists();
    EXPECT_FALSE(force->IsDataValid());
    EXPECT_EQ(force->nGetColor(), 36);
    EXPECT_EQ(nMibun(1030), kMibunMihakken);
    EXPECT_EQ(pcPerson(1030)->eGetLocation(), -1);
    EXPECT_EQ(pcCity(2)->eGetForce(), -1);
    EXPECT_EQ(pcCity(3)->eGetForce(), -1);
    EXPECT_EQ(pcCity(2)->nGetSoldier(), 0);
}

TEST_F(NewBushouTest, TheSnapshotPutsTheFourTablesBackByteForByte)
{
    Registered(1040, 170).pGetRecord()->Set<SPersonSaveData::kMibun>(kMibunMihakken);
    const auto image = [] {
        std::vector<uint8_t> bytes(sizeof(SForceElementBackup) + sizeof(SDistrictElementBackup) +
                                   sizeof(SCityElementBackup) + sizeof(SPersonElementBackup));
        uint8_t* at = bytes.data();
        g_GameData.cGetForceElement()->Backup(reinterpret_cast<SForceElementBackup*>(at));
        at += sizeof(SForceElementBackup);
        g_GameData.cGetDistrictElement()->Backup(reinterpret_cast<SDistrictElementBackup*>(at));
        at += sizeof(SDistrictElementBackup);
        g_GameData.cGetCityElement()->Backup(reinterpret_cast<SCityElementBackup*>(at));
        at += sizeof(SCityElementBackup);
        g_GameData.cGetPersonElement()->Backup(reinterpret_cast<SPersonElementBackup*>(at));
        return bytes;
    };
    const std::vector<uint8_t> before = image();
    CNBManageBackup backup;
    ASSERT_TRUE(backup.CreateData(m_pcHeap));
    backup.Backup();
    Answer({0}, 0);
    Answer({0}, 0);
    MakeNewForce(pcGetNewForce(1), m_pcHeap, nullptr);
    ResetLists();
    ASSERT_NE(image(), before);
    backup.Restore();
    EXPECT_EQ(image(), before);
    backup.DeleteData(m_pcHeap);
}

// The single lists take only a row as a choice: a result at or beyond the row count, or a negative
// one other than -1, is no choice.
int32_t g_nRawResult = 0;
bool bRawAnswer(const list_run_log::SListCall& call, int32_t* result)
{
    for (uint32_t i = 0; i < call.uiCount; ++i) {
        call.pRows[i].SetSelected(static_cast<int32_t>(i) == g_nRawResult);
    }
    if (CListCtrl* ctrl = CListManager::pGetActiveListCtrl()) {
        ctrl->SetListCmd(g_nRawResult >= 0 ? LISTCMD_DECIDE : LISTCMD_CANCEL);
    }
    *result = g_nRawResult;
    return true;
}

TEST_F(NewBushouTest, ListOpenersTakeOnlyARowAsAChoice)
{
    list_run_log::SetListAnswer(&bRawAnswer);
    list_run_log::SetMiddleMapAnswer(&bRawAnswer);
    CSelData rows[3] = {CSelData(pcCity(0), true), CSelData(pcCity(1), true), CSelData(pcCity(2), true)};
    const struct {
        int32_t nResult;
        const void* pcChosen;
    } cases[] = {{0, pcCity(0)}, {2, pcCity(2)}, {3, nullptr}, {7, nullptr}, {-1, nullptr}, {-2, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nResult);
        g_nRawResult = c.nResult;
        EXPECT_EQ(CityList(rows, 3, m_pcHeap, kCaptionDeploy, nullptr, kCancelAllowed), c.pcChosen);
        EXPECT_EQ(CityListHonkyo(rows, 3, m_pcHeap, kCaptionHomeCity, nullptr, kCancelAllowed), c.pcChosen);
    }
    EXPECT_EQ(nChosenRow(-5, 3), -1);
    EXPECT_EQ(nChosenRow(1, 3), 1);
}

TEST_F(NewBushouTest, ACaptionOfMinusOneIsNeitherPushedNorPopped)
{
    list_run_log::Clear();
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(30));
    Answer({}, -1);
    EXPECT_EQ(CityList(m_pcHeap, DLGCAPTION_NONE, nullptr, kCancelAllowed), nullptr);
    ASSERT_EQ(g_Calls.size(), 1u);
    EXPECT_EQ(g_Calls[0].eCaption, 30);
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 1u);
    Answer({}, -1);
    EXPECT_EQ(CityList(m_pcHeap, kCaptionDeploy, nullptr, kCancelAllowed), nullptr);
    EXPECT_EQ(g_Calls[1].eCaption, kCaptionDeploy);
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 1u);
    CListManager::ClearCaptions();
}

}  // namespace new_bushou_test
