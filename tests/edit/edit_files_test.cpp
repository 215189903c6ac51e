// The edit files through the save service: the edited officers (the current file, else the base
// edition's older one), the edited tactics and the made items applied at the start of a game, the
// tactic and made-data saves with their narrations and the HOME-button lock, and what a missing, short
// or unwritable file leaves; the exchange export that is not offered.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/lists/list_script.h"
#include "edit/creation/edit_person.h"
#include "edit/creation/item_edit_manager.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_util.h"
#include "edit/mode/edit_panes.h"
#include "edit/mode/person_edit.h"
#include "edit/mode/tactics_edit_ctrl.h"
#include "edit/mode/tactics_edit_manager.h"
#include "params/param_tactics.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/save_test_support.h"
#include "startup/newgame/new_game_chain.h"
#include "support/edit_images.h"
#include "support/made_messages.h"
#include "text/mes_transcript.h"
#include "text/mes_win.h"
#include "text/narration.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/lists/sel_data.h"

namespace {

using save_test_support::Bytes;
using save_test_support::ReadHostBytes;
using save_test_support::WriteHostBytes;
using SE = SEditPersonSaveData;
using ST = STacticsSaveData;
namespace stdfs = std::filesystem;

using save_test_support::SLockWatch;
using save_test_support::WatchLocks;

uint32_t uiShown(uint32_t message) { return save_test_support::uiShown(static_cast<int32_t>(message)); }

class EditFilesTest : public save_test_support::CNarratedSaveFixture {
protected:
    void SetUp() override
    {
        CNarratedSaveFixture::SetUp();
        for (int32_t n = 0; n < 900 && m_nOfficer < 0; ++n) {
            if (pcValid(Person(n)) != nullptr) {
                m_nOfficer = n;
            }
        }
        for (int32_t n = m_nOfficer + 1; n < 900 && m_nOther < 0; ++n) {
            if (pcValid(Person(n)) != nullptr) {
                m_nOther = n;
            }
        }
        ASSERT_GE(m_nOther, 0) << "the sample scenario has two officers below 900";
        ASSERT_NE(Tactics(1), nullptr);
    }
    void TearDown() override
    {
        g_PersonEditManager.DeleteEditPerson(pGetWorkAllocator());
        g_TacticsEditManager.DeleteEditTactics(pGetWorkAllocator());
        CNarratedSaveFixture::TearDown();
    }

    static CPerson* Person(int32_t n) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)); }
    static CTactics* Tactics(int32_t i) { return g_GameData.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(i)); }

    int32_t m_nOfficer = -1;
    int32_t m_nOther = -1;
};

TEST_F(EditFilesTest, EditedOfficersComeFromTheCurrentFileElseFromTheBaseEditionsOlderOne)
{
    const int32_t a = m_nOfficer;
    const int32_t b = m_nOther;
    const int32_t faceB = Person(b)->nGetFace();
    WriteHostBytes(SaveArea() / "BushouDataUx.vqx", edit_images::EditPersonFile([a](uint32_t n, SE& r) {
                       if (n == static_cast<uint32_t>(a)) {
                           r.Set<SE::kFace>(1234);
                           r.Set<SE::kTousotsu>(250);
                           r.Set<SE::kEdited>(1);
                       }
                   }));
    WriteHostBytes(BaseArea() / "BushouData.vqx",
                   edit_images::OldEditPersonFile({{static_cast<uint32_t>(b), 777}}));
    g_PersonEditManager.StartupEditPerson(pGetWorkAllocator());
    EXPECT_EQ(Person(a)->nGetFace(), 1234);
    EXPECT_EQ(Person(a)->nGetTousotsuBase(), 100);
    // The current file was read: the older one was not.
    EXPECT_EQ(Person(b)->nGetFace(), faceB);
    EXPECT_EQ(uiShown(PERSON_EDIT_UTIL::kMsgEditPersonLoad), 1u);
    EXPECT_EQ(uiShown(PERSON_EDIT_UTIL::kMsgOldEditPersonLoad), 0u);
    EXPECT_FALSE(g_PersonEditManager.isEditPersonCreated());
    EXPECT_FALSE(pGetMesWin()->IsOpen());

    // A short current file is refused: the base edition's is read.
    WriteHostBytes(SaveArea() / "BushouDataUx.vqx", Bytes(CEditPersonElement::kImageBytes - 1, 0));
    g_PersonEditManager.StartupEditPerson(pGetWorkAllocator());
    EXPECT_EQ(Person(b)->nGetFace(), 777);
    EXPECT_EQ(uiShown(PERSON_EDIT_UTIL::kMsgOldEditPersonLoad), 1u);

    // Saved back: the edit table's image is the file.
    ASSERT_TRUE(g_PersonEditManager.bCreateEditPerson(pGetWorkAllocator()));
    g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(a))->pGetRecord()->Set<SE::kEdited>(1);
    EXPECT_TRUE(PERSON_EDIT_UTIL::bSaveEditPersonData());
    Bytes image(CEditPersonElement::kImageBytes);
    g_PersonEditManager.SaveEditPerson(image.data(), static_cast<uint32_t>(image.size()));
    EXPECT_EQ(ReadHostBytes(SaveArea() / "BushouDataUx.vqx"), image);
    EXPECT_EQ(uiShown(PERSON_EDIT_UTIL::kMsgEditPersonSave), 1u);
}

TEST_F(EditFilesTest, StoredTacticsReachTheGameClampedAndOnlyTheirFileIsWritten)
{
    const Bytes name(Tactics(1)->pGetRecord()->aby + 2, Tactics(1)->pGetRecord()->aby + 13);
    const int32_t speed = Tactics(1)->pGetRecord()->nGet<ST::kKougekiSokudo>();
    WriteHostBytes(SaveArea() / "TacticsDataUx.vqx", edit_images::TacticsFile([](uint32_t i, ST& r) {
                       if (i == 1) {
                           r.Set<ST::kCost>(250);
                           r.Set<ST::kMobilePower>(-5);
                           r.Set<ST::kKougekiSokudo>(99);
                           std::fill(r.aby + 2, r.aby + 13, 0x41);
                       }
                   }));
    g_TacticsEditManager.StartupEditTactics(pGetWorkAllocator());
    const ST& game = *Tactics(1)->pGetRecord();
    EXPECT_EQ(game.nGet<ST::kCost>(), 200);
    EXPECT_EQ(game.nGet<ST::kMobilePower>(), 0);
    EXPECT_EQ(game.nGet<ST::kKougekiSokudo>(), speed);
    EXPECT_EQ(Bytes(game.aby + 2, game.aby + 13), name);
    EXPECT_EQ(uiShown(TACTICS_EDIT_UTIL::kMsgLoad), 1u);
    EXPECT_FALSE(g_TacticsEditManager.isCreated());

    // The save writes the edited records as they are.
    ASSERT_TRUE(g_TacticsEditManager.bCreateEditTactics(pGetWorkAllocator()));
    g_TacticsEditManager.pcGetEditTactics(static_cast<ETactics>(2))->pGetRecord()->Set<ST::kView>(40);
    EXPECT_TRUE(TACTICS_EDIT_UTIL::bSaveEditTacticsData());
    const Bytes written = ReadHostBytes(SaveArea() / "TacticsDataUx.vqx");
    ASSERT_EQ(written.size(), CTacticsEditManager::kEditTacticsBytes);
    EXPECT_EQ(nGetRawField(written.data() + 2 * sizeof(ST), ST::kView), 40);
    EXPECT_EQ(uiShown(TACTICS_EDIT_UTIL::kMsgSave), 1u);
}

TEST_F(EditFilesTest, WithoutFilesNothingChangesAndEachLoadSaysSo)
{
    const Bytes before = save_test_support::GameDataBytes();
    const uint32_t used = pGetWorkAllocator()->GetUsedSize();
    g_PersonEditManager.StartupEditPerson(pGetWorkAllocator());
    g_TacticsEditManager.StartupEditTactics(pGetWorkAllocator());
    pGetGame()->SetNewItem(0);
    CItemEditManager::StartupEditItem(pGetWorkAllocator());
    EXPECT_EQ(save_test_support::GameDataBytes(), before);
    EXPECT_EQ(uiShown(PERSON_EDIT_UTIL::kMsgEditPersonLoad), 1u);
    EXPECT_EQ(uiShown(PERSON_EDIT_UTIL::kMsgOldEditPersonLoad), 1u);
    EXPECT_EQ(uiShown(TACTICS_EDIT_UTIL::kMsgLoad), 1u);
    EXPECT_EQ(uiShown(ITEM_EDIT_UTIL::kMsgLoad), 1u);
    EXPECT_FALSE(PERSON_EDIT_UTIL::bLoadMakePersonData());
    EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), used);
}

TEST_F(EditFilesTest, MadeItemsComeFromTheirFileOnlyWhenTheNewItemSettingIsZero)
{
    // Made item slot 2 (item 252), owned by a serving officer, saved to its file.
    SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(252);
    std::memcpy(r->pbyGet<SItemSaveData::kName>(), "\x96\xbc", 3);
    r->Set<SItemSaveData::kOwner>(m_nOfficer);
    const Bytes file = edit_images::MadeItemFile();
    ASSERT_EQ(file.size(), 26800u);
    WriteHostBytes(SaveArea() / "ItemDataUx.vqx", file);
    ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    const CItem* item = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(252));
    ASSERT_FALSE(item->IsDataValid());

    pGetGame()->SetNewItem(1);
    CItemEditManager::StartupEditItem(pGetWorkAllocator());
    EXPECT_FALSE(item->IsDataValid());
    EXPECT_EQ(uiShown(ITEM_EDIT_UTIL::kMsgLoad), 0u);

    pGetGame()->SetNewItem(0);
    CItemEditManager::StartupEditItem(pGetWorkAllocator());
    EXPECT_TRUE(item->IsDataValid());
    EXPECT_EQ(item->eGetOwner(), m_nOfficer);
    const bool waiting = Person(m_nOfficer)->IsShibou() || Person(m_nOfficer)->IsMitoujou();
    EXPECT_EQ(item->eGetStatus(), waiting ? 0 : 1);
}

// The made-data saves hold the HOME-button lock while they run and give it back whatever the result;
// a failed save says so by its result, with the file left as it was.
TEST_F(EditFilesTest, FailedSavesReportFalseAndGiveTheHomeLockBack)
{
    SLockWatch watch{&m_Home};
    SetRenderSceneHook(&WatchLocks, &watch);
    EXPECT_TRUE(PERSON_EDIT_UTIL::bSaveMakePersonData());
    EXPECT_TRUE(ITEM_EDIT_UTIL::bSaveMakeItemData());
    EXPECT_EQ(watch.uiMaxLocks, 1u);
    EXPECT_EQ(m_Home.uiGetLockCount(), 0u);
    EXPECT_EQ(uiShown(PERSON_EDIT_UTIL::kMsgMakePersonSave), 1u);
    EXPECT_EQ(uiShown(ITEM_EDIT_UTIL::kMsgSave), 1u);
    const Bytes made = ReadHostBytes(SaveArea() / "EditDataUx.vqx");
    EXPECT_EQ(made.size(), 637200u);
    // Read back: this edition's file is there, so the base edition's is not taken in.
    EXPECT_TRUE(PERSON_EDIT_UTIL::bLoadMakePersonData());
    EXPECT_FALSE(PERSON_EDIT_UTIL::bTakeInOriginalMakePersonData());

    ASSERT_TRUE(g_TacticsEditManager.bCreateEditTactics(pGetWorkAllocator()));
    for (bool (*save)() : {&PERSON_EDIT_UTIL::bSaveMakePersonData, &ITEM_EDIT_UTIL::bSaveMakeItemData,
                           &TACTICS_EDIT_UTIL::bSaveEditTacticsData}) {
        watch.uiMaxLocks = 0;
        plat::SaveFaultFailStep(plat::SAVE_STEP_WRITE, 1, FS_STATUS_FULL);
        EXPECT_FALSE(save());
        plat::SaveFaultClear();
        EXPECT_EQ(m_Home.uiGetLockCount(), 0u);
        EXPECT_FALSE(pGetMesWin()->IsOpen());
    }
    EXPECT_EQ(ReadHostBytes(SaveArea() / "EditDataUx.vqx"), made);
    EXPECT_FALSE(stdfs::exists(SaveArea() / "TacticsDataUx.vqx"));
}

TEST_F(EditFilesTest, TheBaseEditionsMadeOfficersAreTakenInOnceAndSaved)
{
    Bytes original(595200, 0);
    WriteHostBytes(BaseArea() / "EditData.vqx", original);
    EXPECT_TRUE(PERSON_EDIT_UTIL::bTakeInOriginalMakePersonData());
    EXPECT_EQ(ReadHostBytes(SaveArea() / "EditDataUx.vqx").size(), 637200u);
    // Now this edition's file is read.
    EXPECT_FALSE(PERSON_EDIT_UTIL::bTakeInOriginalMakePersonData());
}

// The exchange export in file form is not offered: the save reports true without touching the save
// folder, the window or the text handed in, and no exchange file is ever found.
TEST_F(EditFilesTest, TheExchangeExportWritesNothingAndFindsNoFile)
{
    const auto folder = [this] {
        std::vector<std::string> names;
        if (stdfs::exists(SaveArea())) {
            for (const auto& entry : stdfs::directory_iterator(SaveArea())) {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = folder();
    const uint32_t shown = mes_transcript::uiGetCount();
    const CPerson* officer = Person(m_nOfficer);
    const CItem* item = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(250));
    const char* const given = "kept";
    for (uint32_t count : {0u, 1u, 4999u, 5000u, UINT32_MAX}) {
        SCOPED_TRACE(count);
        const char* text = given;
        EXPECT_TRUE(PERSON_EDIT_UTIL::bSaveExchangePersonData(count, text));
        EXPECT_EQ(text, given);
        EXPECT_TRUE(ITEM_EDIT_UTIL::bSaveExchangeItemData(count, text));
        EXPECT_EQ(text, given);
        const int32_t kind = static_cast<int32_t>(count);
        EXPECT_FALSE(PERSON_EDIT_UTIL::bFindSameFileName(officer, kind));
        EXPECT_FALSE(PERSON_EDIT_UTIL::bFindSameFileName(nullptr, kind));
        EXPECT_FALSE(ITEM_EDIT_UTIL::bFindSameFileName(item, kind));
        EXPECT_FALSE(ITEM_EDIT_UTIL::bFindSameFileName(nullptr, kind));
    }
    EXPECT_EQ(folder(), before);
    EXPECT_EQ(mes_transcript::uiGetCount(), shown);
    EXPECT_EQ(m_Home.uiGetLockCount(), 0u);
    EXPECT_FALSE(pGetMesWin()->IsOpen());
}

// A new game carries the player's edits as the settings choose: edited officers (applied once, by the
// new-game chain when its scenario is loaded) and tactics with the edit setting 0, made items with the
// new-item setting 0; with the settings off, the scenario's. The game's set-up does not apply the
// edited officers a second time: what was placed after the chain applied them stays as placed.
TEST_F(EditFilesTest, ANewGameCarriesTheEditsTheSettingsChoose)
{
    int32_t force = -1;
    for (int32_t f = 0; f < 40 && force < 0; ++f) {
        if (pcValid(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f))) != nullptr) {
            force = f;
        }
    }
    ASSERT_GE(force, 0);
    const int32_t a = m_nOfficer;
    const int32_t face = Person(a)->nGetFace();
    const int32_t cost = Tactics(1)->pGetRecord()->nGet<ST::kCost>();
    SItemSaveData* made = g_GameData.cGetItemElement()->pGetRecord(252);
    std::memcpy(made->pbyGet<SItemSaveData::kName>(), "\x96\xbc", 3);
    made->Set<SItemSaveData::kOwner>(-1);
    WriteHostBytes(SaveArea() / "ItemDataUx.vqx", edit_images::MadeItemFile());
    WriteHostBytes(SaveArea() / "TacticsDataUx.vqx",
                   edit_images::TacticsFile([](uint32_t i, ST& r) { r.Set<ST::kCost>(i == 1 ? 123 : r.nGet<ST::kCost>()); }));
    WriteHostBytes(SaveArea() / "BushouDataUx.vqx", edit_images::EditPersonFile([a](uint32_t n, SE& r) {
                       if (n == static_cast<uint32_t>(a)) {
                           r.Set<SE::kFace>(1234);
                           r.Set<SE::kEdited>(1);
                       }
                   }));
    const struct {
        int32_t nEditHanei;
        int32_t nNewItem;
        bool bEdited;
    } cases[] = {{0, 0, true}, {3, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nEditHanei);
        ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
        pGetGame()->SetEditHanei(c.nEditHanei);
        pGetGame()->SetNewItem(c.nNewItem);
        startup_newgame::ApplyEditedOfficers();
        EXPECT_EQ(Person(a)->nGetFace(), c.bEdited ? 1234 : face);
        EXPECT_FALSE(g_PersonEditManager.isEditPersonCreated());
        // A registry step after the chain's application changes the officer again.
        Person(a)->pGetRecord()->Set<SPersonSaveData::kFace>(77);
        ASSERT_TRUE(pGetGame()->bNewGame(static_cast<EScenario>(0), static_cast<EForce>(force)));
        EXPECT_EQ(Person(a)->nGetFace(), 77);
        EXPECT_EQ(Tactics(1)->pGetRecord()->nGet<ST::kCost>(), c.bEdited ? 123 : cost);
        EXPECT_EQ(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(252))->IsDataValid(), c.bEdited);
        EXPECT_FALSE(g_PersonEditManager.isEditPersonCreated());
        EXPECT_FALSE(g_TacticsEditManager.isCreated());
    }
}

// The tactic menu: the base scenario with the stored edits, listed tactics only, the editor for a
// chosen row, and the file written only after an apply.
class TacticsMenuTest : public EditFilesTest {
protected:
    void SetUp() override
    {
        EditFilesTest::SetUp();
        list_ctrl_script::Clear();
        tactics_edit_ctrl_script::Clear();
        g_StandInJournal.Clear();
    }
    void TearDown() override
    {
        list_ctrl_script::Clear();
        tactics_edit_ctrl_script::Clear();
        EditFilesTest::TearDown();
    }
    static uint32_t uiListedOnLastOpening()
    {
        const uint32_t n = list_ctrl_script::uiGetOpenCount();
        return n == 0 ? 0 : list_ctrl_script::pGetOpenCall(n - 1)->uiCount;
    }
};

TEST_F(TacticsMenuTest, TheListShowsTheListedTacticsAndLeavingWithoutAnApplyWritesNoFile)
{
    EXPECT_TRUE(TACTICS_EDIT_UTIL::TacticsMenu(pGetWorkAllocator()));
    const uint32_t listed = uiListedOnLastOpening();
    ASSERT_GT(listed, 1u);
    const list_ctrl_script::SOpenCall* open = list_ctrl_script::pGetOpenCall(0);
    EXPECT_EQ(open->eKind, kListDataTactics);
    EXPECT_EQ(open->eMode, LBMODE_JUMP_EDIT);
    EXPECT_EQ(open->eCancel, CANCEL_CLOSE);
    EXPECT_EQ(open->eCaption, TACTICS_EDIT_UTIL::kCaptionTactics);
    EXPECT_EQ(open->pcTabs, SParamTactics::pGetTabSet(SParamTactics::kTabSetEdit));
    EXPECT_EQ(uiShown(TACTICS_EDIT_UTIL::kMsgLoad), 1u);

    // A stored cost of 0 takes the tactic off the list; a row chosen reaches the editor, and leaving
    // without an apply writes nothing.
    const Bytes stored =
        edit_images::TacticsFile([](uint32_t i, ST& r) { r.Set<ST::kCost>(i == 1 ? 0 : r.nGet<ST::kCost>()); });
    WriteHostBytes(SaveArea() / "TacticsDataUx.vqx", stored);
    list_ctrl_script::Clear();
    list_ctrl_script::PushChoice(0);
    list_ctrl_script::PushChoice(-1);
    tactics_edit_ctrl_script::PushLeave();
    list_run_log::Clear();
    EXPECT_TRUE(TACTICS_EDIT_UTIL::TacticsMenu(pGetWorkAllocator()));
    EXPECT_EQ(uiListedOnLastOpening(), listed - 1);
    EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), 2u);
    EXPECT_EQ(tactics_edit_ctrl_script::uiGetRunCount(), 1u);
    // The list itself opened the editor, inside its one run, and showed its rows again after it.
    std::vector<int32_t> views;
    for (uint32_t i = 0; i < list_run_log::uiGetCount(); ++i) {
        const list_run_log::SEntry* entry = list_run_log::pGetEntry(i);
        if (entry->eWhat == list_run_log::ENTRY_VIEW) {
            views.push_back(static_cast<int32_t>(entry->eView));
        }
    }
    EXPECT_EQ(views, (std::vector<int32_t>{LISTTYPE_NORMAL, LISTTYPE_EDIT, LISTTYPE_NORMAL}));
    EXPECT_EQ(uiShown(TACTICS_EDIT_UTIL::kMsgSave), 0u);
    EXPECT_EQ(ReadHostBytes(SaveArea() / "TacticsDataUx.vqx"), stored);
    // The menu leaves no table and no scenario copies behind.
    EXPECT_FALSE(g_TacticsEditManager.isCreated());
    EXPECT_EQ(SParamTactics::pScenarioSaveData[0], nullptr);
}

TEST_F(TacticsMenuTest, TheStartUpMenusNullAllocatorMeansTheDefaultOne)
{
    // Mended: the start-up editor menu gives no allocator, and the menu showed nothing.
    list_ctrl_script::PushChoice(-1);
    EXPECT_TRUE(TACTICS_EDIT_UTIL::TacticsMenu(nullptr));
    EXPECT_EQ(list_ctrl_script::uiGetOpenCount(), 1u);
    EXPECT_FALSE(g_TacticsEditManager.isCreated());
}

void ApplyView40(CTactics& edited) { edited.pGetRecord()->Set<ST::kView>(40); }

TEST_F(TacticsMenuTest, AnAppliedEditIsSavedAndAFailedSaveIsNarratedAndReported)
{
    list_ctrl_script::PushChoice(0);
    list_ctrl_script::PushChoice(-1);
    tactics_edit_ctrl_script::PushApply(&ApplyView40);
    EXPECT_TRUE(TACTICS_EDIT_UTIL::TacticsMenu(pGetWorkAllocator()));
    const int32_t tactic = tactics_edit_ctrl_script::eGetLastTactic();
    ASSERT_GE(tactic, 0);
    const Bytes file = ReadHostBytes(SaveArea() / "TacticsDataUx.vqx");
    ASSERT_EQ(file.size(), CTacticsEditManager::kEditTacticsBytes);
    EXPECT_EQ(nGetRawField(file.data() + static_cast<uint32_t>(tactic) * sizeof(ST), ST::kView), 40);
    EXPECT_EQ(Tactics(tactic)->pGetRecord()->nGet<ST::kView>(), 40);
    EXPECT_EQ(uiShown(TACTICS_EDIT_UTIL::kMsgSave), 1u);

    // Mended: a failed save was passed over and the table freed; now it is narrated and reported.
    list_ctrl_script::PushChoice(0);
    list_ctrl_script::PushChoice(-1);
    tactics_edit_ctrl_script::PushApply([](CTactics& edited) { edited.pGetRecord()->Set<ST::kView>(60); });
    plat::SaveFaultFailStep(plat::SAVE_STEP_WRITE, 1, FS_STATUS_FULL);
    ClearNarrationJournal();
    EXPECT_FALSE(TACTICS_EDIT_UTIL::TacticsMenu(pGetWorkAllocator()));
    plat::SaveFaultClear();
    EXPECT_TRUE(made_messages::bNarrated(static_cast<int32_t>(TACTICS_EDIT_UTIL::kMsgSaveFailed)));
    EXPECT_EQ(Tactics(tactic)->pGetRecord()->nGet<ST::kView>(), 60);
    EXPECT_EQ(ReadHostBytes(SaveArea() / "TacticsDataUx.vqx"), file);
    EXPECT_FALSE(g_TacticsEditManager.isCreated());
}

// The historical officers' menu: the list of the officers the player may edit, the officer editor for
// a chosen row, and the edited-officer file written only when the editor changed an officer.
class HistoryMenuTest : public EditFilesTest {
protected:
    void SetUp() override
    {
        EditFilesTest::SetUp();
        s_Opened.clear();
        s_History.clear();
        s_Listed.clear();
        s_Choices.clear();
        s_Modes.clear();
        s_Captions.clear();
        list_run_log::SetListAnswer(&Answer);
        person_edit_ctrl_script::SetRun(&Leave);
        g_StandInJournal.Clear();
    }
    void TearDown() override
    {
        list_run_log::SetListAnswer(nullptr);
        person_edit_ctrl_script::Clear();
        EditFilesTest::TearDown();
    }
    // Each list run records its officers and answers with the next choice (none: cancel).
    static bool Answer(const list_run_log::SListCall& call, int32_t* result)
    {
        s_Listed.clear();
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            s_Listed.push_back(static_cast<int32_t>(static_cast<const CPerson*>(call.pRows[i].pGetData())->eGetNumber()));
        }
        s_Modes.push_back(call.eMode);
        s_Captions.push_back(call.eCaption);
        // The list's settings: initial data (the officer editor in history mode), no background, the
        // officers' secret plans shown.
        const CListCtrl* list = CListManager::pGetActiveListCtrl();
        s_Settings = list == nullptr ? std::vector<int32_t>{}
                                     : std::vector<int32_t>{list->IsFlag(CListCtrl::FLAG_SHOKI),
                                                            list->IsFlag(CListCtrl::FLAG_NOT_DRAW_BG),
                                                            list->IsFlag(CListCtrl::FLAG_VISIBLE_PERSON_HISAKU)};
        int32_t choice = -1;
        if (!s_Choices.empty()) {
            choice = s_Choices.front();
            s_Choices.erase(s_Choices.begin());
        }
        *result = list_run_log::nAnswerList(call, choice);
        // A row of the editing list opens the editor, as the list does.
        if (*result >= 0 && call.eMode == LBMODE_JUMP_EDIT) {
            CListManager::bSetListCtrlCmd(LISTCMD_OPEN_EDIT);
        }
        return true;
    }
    // The editor's run: the officer it opened and its mode recorded, then left by cancel (nothing
    // changed: at once).
    static void Leave(CPersonEdit& editor)
    {
        s_Opened.push_back(static_cast<int32_t>(editor.eGetPerson()));
        s_History.push_back(editor.isHistoryMode() ? 1 : 0);
        editor.EnterCancelButton();
    }
    // The same, with the face changed on a page and the editor decided.
    static void ChangeFace(CPersonEdit& editor)
    {
        s_Opened.push_back(static_cast<int32_t>(editor.eGetPerson()));
        s_History.push_back(editor.isHistoryMode() ? 1 : 0);
        editor.bRunPage([&editor] {
            editor.pcGetWorking()->pGetRecord()->Set<SPersonSaveData::kFace>(1234);
            return true;
        });
        editor.EnterDecideButton();
    }
    static int32_t nEditedOfficer() { return s_Opened.empty() ? -1 : s_Opened.back(); }
    static inline std::vector<int32_t> s_Opened;
    static inline std::vector<int32_t> s_History;
    static inline std::vector<int32_t> s_Listed;
    static inline std::vector<int32_t> s_Choices;
    static inline std::vector<ELBMode> s_Modes;
    static inline std::vector<E_DLGCAPTION> s_Captions;
    static inline std::vector<int32_t> s_Settings;
};

TEST_F(HistoryMenuTest, TheListHoldsOnlyTheOfficersThePlayerMayEdit)
{
    PERSON_EDIT_UTIL::HistoryPersonEditMenu(pGetWorkAllocator());
    ASSERT_FALSE(s_Listed.empty());
    EXPECT_EQ(s_Modes.back(), LBMODE_JUMP_EDIT);
    EXPECT_EQ(s_Captions.back(), static_cast<E_DLGCAPTION>(161));
    EXPECT_EQ(s_Settings, (std::vector<int32_t>{1, 1, 1}));
    // Every valid officer of 0..899, 1,150..1,231 and 1,260..1,296, and no other.
    std::vector<int32_t> expected;
    for (int32_t n = 0; n < 1500; ++n) {
        const bool editable = n < 900 || (n >= 1150 && n <= 1231) || (n >= 1260 && n <= 1296);
        if (editable && pcValid(Person(n)) != nullptr) {
            expected.push_back(n);
        }
    }
    std::vector<int32_t> listed = s_Listed;
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected);
    // The menu leaves no table behind and, cancelled at once, writes nothing.
    EXPECT_FALSE(g_PersonEditManager.isEditPersonCreated());
    EXPECT_FALSE(stdfs::exists(SaveArea() / "BushouDataUx.vqx"));
}

TEST_F(HistoryMenuTest, AChangedOfficerIsSavedAnUnchangedOneIsNot)
{
    // A row opened in the editor and left without a change: no file.
    s_Choices = {0, -1};
    PERSON_EDIT_UTIL::HistoryPersonEditMenu(pGetWorkAllocator());
    const int32_t first = nEditedOfficer();
    ASSERT_GE(first, 0);
    EXPECT_EQ(first, s_Listed[0]);
    // In history mode.
    EXPECT_EQ(s_History.back(), 1);
    EXPECT_FALSE(stdfs::exists(SaveArea() / "BushouDataUx.vqx"));
    EXPECT_EQ(uiShown(PERSON_EDIT_UTIL::kMsgEditPersonSave), 0u);

    // Changed in the editor: the edited officers are saved when the list closes, with his edit.
    s_Opened.clear();
    s_Choices = {0, -1};
    person_edit_ctrl_script::SetRun(&ChangeFace);
    PERSON_EDIT_UTIL::HistoryPersonEditMenu(pGetWorkAllocator());
    EXPECT_EQ(nEditedOfficer(), first);
    const Bytes file = ReadHostBytes(SaveArea() / "BushouDataUx.vqx");
    ASSERT_EQ(file.size(), CEditPersonElement::kImageBytes);
    const uint8_t* record = file.data() + static_cast<uint32_t>(first) * sizeof(SE);
    EXPECT_EQ(nGetRawField(record, SE::kFace), 1234);
    EXPECT_EQ(nGetRawField(record, SE::kEdited), 1);
    EXPECT_EQ(uiShown(PERSON_EDIT_UTIL::kMsgEditPersonSave), 1u);
    EXPECT_FALSE(g_PersonEditManager.isEditPersonCreated());

    // Opened again, the stored edit is on the officer; an unchanged visit keeps the file as it is.
    person_edit_ctrl_script::SetRun(&Leave);
    s_Opened.clear();
    s_Choices = {0, -1};
    PERSON_EDIT_UTIL::HistoryPersonEditMenu(pGetWorkAllocator());
    EXPECT_EQ(Person(first)->nGetFace(), 1234);
    EXPECT_EQ(ReadHostBytes(SaveArea() / "BushouDataUx.vqx"), file);
    EXPECT_EQ(uiShown(PERSON_EDIT_UTIL::kMsgEditPersonSave), 1u);
}

}  // namespace
