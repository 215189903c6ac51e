// The in-game editors over a small game: the officer editor's working copy, pages, lists and history
// mode, the edit-mode main menu's lists and the item editor's holders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "edit/creation/edit_person.h"
#include "edit/creation/person_edit_manager.h"
#include "edit/edit_test_support.h"
#include "edit/mode/edit_battle.h"
#include "edit/mode/edit_header_text.h"
#include "edit/mode/edit_panes.h"
#include "edit/mode/edit_ux_main.h"
#include "edit/mode/item_edit.h"
#include "edit/mode/person_edit.h"
#include "edit/mode/person_edit_pages.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/realm/force.h"
#include "gamedata/skill.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/tactics.h"
#include "params/param_force.h"
#include "params/param_heika.h"
#include "params/param_hisaku.h"
#include "params/param_person.h"
#include "params/param_skill.h"
#include "params/param_tactics.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/inp_event.h"

namespace {

using S = SPersonSaveData;
using SE = SEditPersonSaveData;
using SI = SItemSaveData;

// The list answer of a test: the call recorded, then the function's answer.
struct SListSeen {
    EDataKind eKind;
    uint32_t uiCount;
    std::vector<int32_t> rows;  // the numbers of the rows' records (officers, tactics, skills)
    std::vector<int32_t> selected;
    const LIST_TAB_PARAM* pcTabs = nullptr;  // the tab set the list opened on
};

class EditModeTest : public edit_test::CEditDataTest {
protected:
    void SetUp() override
    {
        CEditDataTest::SetUp();
        s_Seen.clear();
        s_Answer = nullptr;
        s_Pages = nullptr;
        list_run_log::SetListAnswer(&Answer);
        person_edit_pages::SetPageRun(&Page);
        yes_no_script::Clear();
        g_StandInJournal.Clear();
        // The direct-mode ability limit and the salary step.
        m_nAbilityMax = 150;
        m_nSalaryStep = 100;
        Param(448)->Initialize(SAdjustParamInit{&m_nAbilityMax});
        Param(295)->Initialize(SAdjustParamInit{&m_nSalaryStep});
        for (int32_t n : {1, 2, 3, 4}) {
            Officer(n);
            S* r = pcPerson(n)->pGetRecord();
            r->Set<S::kBirthYear>(190);
            r->Set<S::kDeathYear>(240);
            for (SRawField f : {S::kTousotsuBase, S::kBuryokuBase, S::kChiryokuBase, S::kSeijiBase}) {
                SetRawField(r->aby, f, 50);
            }
            r->Set<S::kTactics>(0);
        }
    }
    void TearDown() override
    {
        list_run_log::SetListAnswer(nullptr);
        person_edit_pages::SetPageRun(nullptr);
        person_edit_ctrl_script::Clear();
        item_edit_ctrl_script::SetRun(nullptr);
        yes_no_script::Clear();
        Param(448)->Initialize(SAdjustParamInit{nullptr});
        Param(295)->Initialize(SAdjustParamInit{nullptr});
        if (g_PersonEditManager.isEditPersonCreated()) {
            g_PersonEditManager.DeleteEditPerson(Heap());
        }
        CEditDataTest::TearDown();
    }

    // An editor of officer n initialised over the test's heap.
    void Open(CPersonEdit& editor, int32_t n, bool history = false)
    {
        SQuorDialogParam param;
        param.pAllocator = Heap();
        editor.SetHistoryMode(history);
        editor.Initialize(param);
        editor.SetPerson(static_cast<EPerson>(n));
        ASSERT_NE(editor.pcGetWorking(), nullptr);
    }

    static bool Answer(const list_run_log::SListCall& call, int32_t* result)
    {
        SListSeen seen{call.eKind, call.uiCount, {}, {}, call.pTabs};
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            const void* data = call.pRows[i].pGetData();
            int32_t number = -1;
            if (call.eKind == kListDataPerson) {
                number = static_cast<const CPerson*>(data)->eGetNumber();
            } else if (call.eKind == static_cast<EDataKind>(92)) {
                number = static_cast<const CTactics*>(data)->pGetRecord()->nGet<STacticsSaveData::kNumber>();
            } else if (call.eKind == static_cast<EDataKind>(91)) {
                number = static_cast<const CSkill*>(data)->eGetNumber();
            }
            seen.rows.push_back(number);
            seen.selected.push_back(call.pRows[i].isSelected() ? 1 : 0);
        }
        s_Seen.push_back(seen);
        *result = s_Answer != nullptr ? s_Answer(call) : -1;
        if (CListCtrl* ctrl = CListManager::pGetActiveListCtrl()) {
            ctrl->SetListCmd(*result >= 0 ? LISTCMD_DECIDE : LISTCMD_CANCEL);
        }
        return true;
    }
    static bool Page(int32_t page, int32_t* values, int32_t count)
    {
        return s_Pages != nullptr && s_Pages(page, values, count);
    }
    static uint32_t uiQuestions() { return yes_no_script::uiGetQuestionCount(); }
    static int32_t nLastSound()
    {
        int32_t last = -1;
        for (int32_t at = g_StandInJournal.nFind("sndmgrPlaySE"); at >= 0;
             at = g_StandInJournal.nFind("sndmgrPlaySE", static_cast<uint32_t>(at) + 1)) {
            last = g_StandInJournal.pGetCall(static_cast<uint32_t>(at))->anArg[0];
        }
        return last;
    }

    static CAdjustParam* Param(int32_t id) { return g_AdjustParamElement.pcGetAdjustParam(static_cast<EAdjustParam>(id)); }
    int32_t m_nAbilityMax = 0;
    int32_t m_nSalaryStep = 0;
    static inline std::vector<SListSeen> s_Seen;
    static inline std::function<int32_t(const list_run_log::SListCall&)> s_Answer;
    static inline std::function<bool(int32_t, int32_t*, int32_t)> s_Pages;
};

// ======== the working copy ========

TEST_F(EditModeTest, DecideCommitsEveryPageInOneStepAndCancelAsksOnlyAfterAChange)
{
    CPersonEdit editor;
    Open(editor, 1);
    s_Pages = [](int32_t page, int32_t* values, int32_t) {
        if (page == CPersonEdit::BTN_ABILITY) {
            values[0] = 80;
        } else if (page == CPersonEdit::BTN_LIFE) {
            values[0] = 30;
        }
        return true;
    };
    editor.RunButton(CPersonEdit::BTN_ABILITY);
    editor.RunButton(CPersonEdit::BTN_LIFE);
    // Nothing reaches the game before the decide.
    EXPECT_EQ(pcPerson(1)->nGetTousotsuBase(), 50);
    EXPECT_EQ(pcPerson(1)->pGetRecord()->nGet<S::kDeathYear>(), 240);
    EXPECT_EQ(editor.IsChangedData(static_cast<EPerson>(1)), 1);
    editor.EnterDecideButton();
    EXPECT_EQ(editor.nGetResult(), 1);
    EXPECT_EQ(pcPerson(1)->nGetTousotsuBase(), 80);
    EXPECT_EQ(pcPerson(1)->pGetRecord()->nGet<S::kDeathYear>(), 219);
    EXPECT_EQ(editor.IsChangedData(static_cast<EPerson>(1)), 0);
    EXPECT_EQ(uiQuestions(), 0u);
}

TEST_F(EditModeTest, CancelAfterAChangeAsksAndNoKeepsTheEditorWithItsChange)
{
    {
        // No change: no question.
        CPersonEdit editor;
        Open(editor, 1);
        editor.EnterCancelButton();
        EXPECT_EQ(uiQuestions(), 0u);
    }
    CPersonEdit editor;
    Open(editor, 1);
    s_Pages = [](int32_t, int32_t* values, int32_t) {
        values[0] = 90;
        return true;
    };
    editor.RunButton(CPersonEdit::BTN_ABILITY);
    yes_no_script::PushAnswer(false);
    CInpEvent::s_bCancel = 0;
    editor.EnterCancelButton();
    ASSERT_EQ(uiQuestions(), 1u);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, static_cast<int32_t>(edit_working_copy::kMsgDiscard));
    EXPECT_EQ(CInpEvent::s_bCancel, 0);
    EXPECT_EQ(editor.pcGetWorking()->nGetTousotsuBase(), 90);
    yes_no_script::PushAnswer(true);
    editor.EnterCancelButton();
    EXPECT_NE(CInpEvent::s_bCancel, 0);
    CInpEvent::s_bCancel = 0;
    EXPECT_EQ(pcPerson(1)->nGetTousotsuBase(), 50);
    // A value changed and changed back is no change.
    CPersonEdit again;
    Open(again, 1);
    s_Pages = [](int32_t, int32_t* values, int32_t) {
        values[0] = 50;
        return true;
    };
    again.RunButton(CPersonEdit::BTN_ABILITY);
    yes_no_script::Clear();
    again.EnterCancelButton();
    EXPECT_EQ(uiQuestions(), 0u);
    CInpEvent::s_bCancel = 0;
}

// ======== the pages ========

TEST_F(EditModeTest, EachPageClampsItsValuesAsItWritesThem)
{
    CPersonEdit editor;
    Open(editor, 1);
    CPerson& p = *editor.pcGetWorking();
    struct SCase {
        int32_t total, base, grow;
    };
    for (const SCase& c : {SCase{130, 100, 30}, SCase{0, 1, 0}, SCase{250, 100, 120}, SCase{100, 100, 0}}) {
        editor.EditAbility({c.total, c.total, c.total, c.total});
        EXPECT_EQ(p.nGetTousotsuBase(), c.base) << c.total;
        EXPECT_EQ(p.nGetSeijiGrow(), c.grow) << c.total;
    }
    editor.EditPersonal(300, 9000);
    EXPECT_EQ(p.pGetRecord()->nGet<S::kChuusei>(), 255);
    EXPECT_EQ(p.nGetHouroku(), 5000);
    editor.EditPersonal(-5, -5);
    EXPECT_EQ(p.pGetRecord()->nGet<S::kChuusei>(), 0);
    EXPECT_EQ(p.nGetHouroku(), 0);
    editor.EditLife(30);
    EXPECT_EQ(p.pGetRecord()->nGet<S::kDeathYear>(), 219);
    CPersonEdit::SPersonPage page;
    page.nVoice = 60;
    page.nBravery = 9;
    page.nGiri = -1;
    page.nHeika = 30;
    editor.EditPerson(page);
    EXPECT_EQ(p.nGetVoiceType(), 44);
    EXPECT_EQ(p.nGetBravery(), 3);
    EXPECT_EQ(p.nGetGiri(), 0);
    EXPECT_EQ(static_cast<int32_t>(p.eGetHeika()), 17);
    // The ability page's range: 1..100 in history mode.
    CPersonEdit history;
    Open(history, 2, true);
    s_Pages = [](int32_t, int32_t* values, int32_t) {
        values[0] = 140;
        return true;
    };
    history.RunButton(CPersonEdit::BTN_ABILITY);
    EXPECT_EQ(history.pcGetWorking()->nGetTousotsuBase(), 100);
    EXPECT_EQ(history.pcGetWorking()->nGetTousotsuGrow(), 0);
}

TEST_F(EditModeTest, APersonPageArmThatDropsTheTacticAsksAndNoKeepsArmAndTacticButAppliesTheRest)
{
    CHeikaElement* heika = g_GameData.cGetHeikaElement();
    heika->SetLoadedCount(18);
    heika->pGetRecord(0)->Set<SHeikaSaveData::kEquipType>(0);
    heika->pGetRecord(1)->Set<SHeikaSaveData::kEquipType>(1);
    LoadTactics(3);
    g_GameData.cGetTacticsElement()->pGetRecord(2)->SetAt<STacticsSaveData::kEquipHeika>(0, 1);
    pcPerson(1)->pGetRecord()->Set<S::kTactics>(2);
    pcPerson(1)->pGetRecord()->Set<S::kHeika>(0);
    CPersonEdit editor;
    Open(editor, 1);
    // Rows: righteousness, bravery, troop-arm index, voice.
    s_Pages = [](int32_t, int32_t* values, int32_t count) {
        EXPECT_EQ(count, 4);
        values[0] = 3;
        values[1] = 2;
        values[2] = 1;
        values[3] = 7;
        return true;
    };
    yes_no_script::PushAnswer(false);
    editor.RunButton(CPersonEdit::BTN_PERSON);
    ASSERT_EQ(uiQuestions(), 1u);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 5258);
    const CPerson& p = *editor.pcGetWorking();
    EXPECT_EQ(static_cast<int32_t>(p.eGetHeika()), 0);
    EXPECT_EQ(static_cast<int32_t>(p.eGetTactics()), 2);
    EXPECT_EQ(p.nGetGiri(), 3);
    EXPECT_EQ(p.nGetBravery(), 2);
    EXPECT_EQ(p.nGetVoiceType(), 7);
    // Yes: the arm and tactic 0.
    yes_no_script::PushAnswer(true);
    editor.RunButton(CPersonEdit::BTN_PERSON);
    EXPECT_EQ(static_cast<int32_t>(p.eGetHeika()), 1);
    EXPECT_EQ(static_cast<int32_t>(p.eGetTactics()), 0);
}

// The voice row: an officer with a voice of his own (officer 12's is 37) has "専用" as its eleventh
// entry, standing for every voice from 14 to 44 and storing his own; the voices 10 to 13 move one on.
// Without one, a voice past the fourteen opens on the first entry.
TEST_F(EditModeTest, TheVoiceRowOffersAnOfficersOwnVoiceAsItsEleventhEntry)
{
    EXPECT_EQ(person_edit_pages::nOwnVoice(12), 37);
    EXPECT_EQ(person_edit_pages::nOwnVoice(417), 14);
    EXPECT_EQ(person_edit_pages::nOwnVoice(1), -1);
    Officer(12);
    struct SCase {
        int32_t nPerson;
        int32_t nVoice;  // as stored before
        int32_t nEntry;  // the entry the row opens on
        int32_t nChosen;
        int32_t nStored;  // the voice the decide stores
    };
    const SCase cases[] = {
        {12, 37, 10, 10, 37}, {12, 20, 10, 10, 37}, {12, 9, 9, 11, 10}, {12, 13, 14, 14, 13},
        {12, 45, 0, 3, 3},    {1, 20, 0, 0, 0},     {1, 13, 13, 12, 12},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.nPerson) + " voice " + std::to_string(c.nVoice));
        pcPerson(c.nPerson)->pGetRecord()->Set<S::kVoiceType>(c.nVoice);
        CPersonEdit editor;
        Open(editor, c.nPerson);
        static int32_t s_nOpened;
        static int32_t s_nChosen;
        s_nOpened = -1;
        s_nChosen = c.nChosen;
        s_Pages = [](int32_t, int32_t* values, int32_t) {
            s_nOpened = values[3];
            values[3] = s_nChosen;
            return true;
        };
        editor.RunButton(CPersonEdit::BTN_PERSON);
        EXPECT_EQ(s_nOpened, c.nEntry);
        EXPECT_EQ(editor.pcGetWorking()->nGetVoiceType(), c.nStored);
    }
}

// ======== the lists ========

TEST_F(EditModeTest, TheTacticListHoldsOnlyTacticsTheArmCanUseAndMayBeEmpty)
{
    CHeikaElement* heika = g_GameData.cGetHeikaElement();
    heika->SetLoadedCount(18);
    heika->pGetRecord(0)->Set<SHeikaSaveData::kEquipType>(0);
    heika->pGetRecord(2)->Set<SHeikaSaveData::kEquipType>(2);
    LoadTactics(75);
    CTacticsElement* tactics = g_GameData.cGetTacticsElement();
    for (uint32_t t = 0; t < 75; ++t) {
        tactics->pGetRecord(t)->pbyGet<STacticsSaveData::kName>()[0] = 'T';
    }
    for (int32_t t : {1, 5, 69, 70}) {
        tactics->pGetRecord(static_cast<uint32_t>(t))->SetAt<STacticsSaveData::kEquipHeika>(0, 1);
    }
    tactics->pGetRecord(6)->SetAt<STacticsSaveData::kEquipHeika>(0, 1);
    tactics->pGetRecord(6)->Set<STacticsSaveData::kCost>(0);
    CPersonEdit editor;
    Open(editor, 1);
    s_Answer = [](const list_run_log::SListCall& call) { return static_cast<int32_t>(call.uiCount) - 1; };
    editor.EditTactics();
    ASSERT_EQ(s_Seen.size(), 1u);
    EXPECT_EQ(s_Seen[0].rows, (std::vector<int32_t>{1, 5}));
    EXPECT_EQ(s_Seen[0].pcTabs, SParamTactics::pGetTabSet(SParamTactics::kTabSetFeature));
    EXPECT_EQ(static_cast<int32_t>(editor.pcGetWorking()->eGetTactics()), 5);
    // An arm no tactic suits: the list still opens, empty, and nothing is written.
    editor.pcGetWorking()->pGetRecord()->Set<S::kHeika>(2);
    editor.EditTactics();
    ASSERT_EQ(s_Seen.size(), 2u);
    EXPECT_EQ(s_Seen[1].uiCount, 0u);
    EXPECT_EQ(static_cast<int32_t>(editor.pcGetWorking()->eGetTactics()), 5);
}

// The officer editor's plan choice opens on the catalogue's editor set.
TEST_F(EditModeTest, ThePlanChoiceOpensOnTheEditorsSet)
{
    g_GameData.cGetHisakuElement()->Bind();
    g_GameData.cGetHisakuElement()->SetLoadedCount(60);
    g_GameData.cGetHisakuElement()->pGetRecord(0)->aby[SHisakuSaveData::kName.uiOffset] = 'A';
    CPersonEdit editor;
    Open(editor, 1);
    editor.EditSecretplan();
    ASSERT_EQ(s_Seen.size(), 1u);
    EXPECT_EQ(s_Seen[0].eKind, static_cast<EDataKind>(58));
    EXPECT_EQ(s_Seen[0].pcTabs, SParamHisaku::pGetTabSet(SParamHisaku::kTabSetEditor));
}

// A multiple-choice list decided with no row ticked answers its row count (the list's own answer when
// a decide chose none): that decide writes the cleared rows. A cancel (-1) or an answer above the count
// writes nothing.
TEST_F(EditModeTest, AListAnswerAboveItsRowsOrACancelWritesNothing)
{
    CSkillElement* skills = g_GameData.cGetSkillElement();
    for (uint32_t s = 0; s < 20; ++s) {
        skills->pGetRecord(s)->Set<SSkillSaveData::kNumber>(static_cast<int32_t>(s));
    }
    CPersonEdit editor;
    Open(editor, 1);
    CPerson& p = *editor.pcGetWorking();
    p.pGetRecord()->SetAt<S::kSkill>(3, 1);
    p.pGetRecord()->SetAt<S::kSkill>(12, 1);
    // The first list's rows all cleared by the answer; the answer -1 (a cancel) or the count plus an offset.
    const struct {
        int32_t nOffset;
        int32_t nSkill3;
    } cases[] = {{-1000, 1}, {3, 1}, {0, 0}};
    for (const auto& c : cases) {
        const int32_t offset = c.nOffset;
        s_Answer = [offset](const list_run_log::SListCall& call) {
            for (uint32_t i = 0; i < call.uiCount; ++i) {
                call.pRows[i].SetSelected(false);
            }
            return offset == -1000 ? -1 : static_cast<int32_t>(call.uiCount) + offset;
        };
        editor.EditSkill1();
        EXPECT_EQ(p.nGetSkillWord(3), c.nSkill3) << offset;
        EXPECT_EQ(p.nGetSkillWord(12), 1) << offset;
    }
    // A choice clears the first half and keeps the second.
    p.pGetRecord()->SetAt<S::kSkill>(3, 1);
    s_Answer = [](const list_run_log::SListCall& call) {
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            call.pRows[i].SetSelected(false);
        }
        return 0;
    };
    editor.EditSkill1();
    EXPECT_EQ(p.nGetSkillWord(3), 0);
    EXPECT_EQ(p.nGetSkillWord(12), 1);
    EXPECT_EQ(s_Seen.back().selected[3], 1);
    EXPECT_EQ(s_Seen.back().pcTabs, SParamSkill::pGetTabSet(SParamSkill::kTabSetFeature));
}

TEST_F(EditModeTest, TheFavouredAndHatedListsExcludeTheOfficerAndEachOther)
{
    Officer(950);
    Officer(1240);
    Officer(1100);
    CPersonEdit editor;
    Open(editor, 1);
    CPerson& p = *editor.pcGetWorking();
    p.SetHates(0, static_cast<EPerson>(3));
    s_Answer = [](const list_run_log::SListCall& call) {
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            const auto* c = static_cast<const CPerson*>(call.pRows[i].pGetData());
            call.pRows[i].SetSelected(c->eGetNumber() == 4 || c->eGetNumber() == 1100);
        }
        return 0;
    };
    editor.EditFavorite();
    ASSERT_EQ(s_Seen.size(), 1u);
    EXPECT_EQ(s_Seen[0].rows, (std::vector<int32_t>{2, 4, 1100}));
    EXPECT_EQ(static_cast<int32_t>(p.eGetFavorites(0)), 4);
    EXPECT_EQ(static_cast<int32_t>(p.eGetFavorites(1)), 1100);
    EXPECT_EQ(static_cast<int32_t>(p.eGetFavorites(2)), -1);
    s_Answer = [](const list_run_log::SListCall&) { return -1; };
    editor.EditHate();
    EXPECT_EQ(s_Seen[1].rows, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(s_Seen[1].selected, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(static_cast<int32_t>(p.eGetHates(0)), 3);
    // Every favoured officer unticked and decided: the list answers its count, and none is left.
    s_Answer = [](const list_run_log::SListCall& call) {
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            call.pRows[i].SetSelected(false);
        }
        return static_cast<int32_t>(call.uiCount);
    };
    editor.EditFavorite();
    EXPECT_EQ(static_cast<int32_t>(p.eGetFavorites(0)), -1);
    EXPECT_EQ(static_cast<int32_t>(p.eGetFavorites(1)), -1);
}

// ======== history mode ========

TEST_F(EditModeTest, HistoryDecideWritesEveryTouchedOfficerAsTheReverseOfTheReflection)
{
    ASSERT_TRUE(g_PersonEditManager.bCreateEditPerson(Heap()));
    CPersonEdit editor;
    Open(editor, 1, true);
    s_Pages = [](int32_t, int32_t* values, int32_t) {
        values[0] = 77;
        return true;
    };
    editor.RunButton(CPersonEdit::BTN_ABILITY);
    EXPECT_TRUE(editor.isCurrentEdited(1));
    EXPECT_TRUE(editor.isShownEdited());
    // Officer 2 shown, not changed.
    editor.SetPersonData(static_cast<EPerson>(2));
    EXPECT_TRUE(editor.isTouched(2));
    editor.EnterDecideButton();
    const CEditPerson* one = g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(1));
    const CEditPerson* two = g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(2));
    EXPECT_EQ(one->pGetRecord()->nGet<SE::kEdited>(), 1);
    EXPECT_EQ(one->pGetRecord()->nGet<SE::kTousotsu>(), 77);
    EXPECT_EQ(two->pGetRecord()->nGet<SE::kEdited>(), 0);
    // The record holds what the officer carries: the reflection gives him back unchanged.
    SE expected = *one->pGetRecord();
    CPersonEdit::CopyPersonToEditRecord(expected, *pcPerson(1)->pGetRecord());
    EXPECT_EQ(std::memcmp(expected.aby, one->pGetRecord()->aby, sizeof(SE)), 0);
    EXPECT_EQ(pcPerson(1)->nGetTousotsuBase(), 77);
    EXPECT_EQ(CPersonEdit::IsChangedEditPersonSaveData(pcPerson(1)), 0);
}

TEST_F(EditModeTest, ClearingPutsTheScenarioBackInTheCopyOnlyAndWithoutATableRefuses)
{
    {
        // No edit table: the clear keys refuse with sound 5 and change nothing.
        CPersonEdit editor;
        Open(editor, 1, true);
        editor.on_l3_up(nullptr);
        EXPECT_EQ(nLastSound(), 5);
        editor.on_r3_up(nullptr);
        EXPECT_EQ(nLastSound(), 5);
        EXPECT_FALSE(editor.isPending());
    }
    ASSERT_TRUE(g_PersonEditManager.bCreateEditPerson(Heap()));
    CEditPerson* edit = g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(1));
    edit->pGetRecord()->Set<SE::kTousotsu>(99);
    edit->pGetRecord()->Set<SE::kEdited>(1);
    g_PersonEditManager.ReflectEditPerson(static_cast<EPerson>(1));
    const SE stored = *edit->pGetRecord();
    CPersonEdit editor;
    Open(editor, 1, true);
    editor.UpdateAll();
    EXPECT_TRUE(editor.isShownEdited());
    editor.on_l3_up(nullptr);
    EXPECT_EQ(nLastSound(), 1);
    EXPECT_EQ(editor.pcGetWorking()->nGetTousotsuBase(), 50);
    EXPECT_FALSE(editor.isCurrentEdited(1));
    EXPECT_TRUE(editor.isPending());
    // The stored record is untouched until a decide; cancel asks and leaves it.
    EXPECT_EQ(std::memcmp(stored.aby, edit->pGetRecord()->aby, sizeof(SE)), 0);
    yes_no_script::PushAnswer(true);
    editor.EnterCancelButton();
    EXPECT_EQ(uiQuestions(), 1u);
    CInpEvent::s_bCancel = 0;
    EXPECT_EQ(std::memcmp(stored.aby, edit->pGetRecord()->aby, sizeof(SE)), 0);
    EXPECT_EQ(pcPerson(1)->nGetTousotsuBase(), 99);
}

// ======== the entry ========

TEST_F(EditModeTest, TheEntryOpensNoEditorForAnOfficerWithoutARecordAndRunsTheScript)
{
    static int32_t s_nRuns = 0;
    s_nRuns = 0;
    person_edit_ctrl_script::SetRun([](CPersonEdit& editor) {
        ++s_nRuns;
        editor.EnterCancelButton();
    });
    CPersonEditCtrl::DoCommand(Heap(), Heap(), static_cast<EPerson>(1600), 0, 0);
    CPersonEditCtrl::DoCommand(Heap(), Heap(), static_cast<EPerson>(-1), 0, 0);
    EXPECT_EQ(s_nRuns, 0);
    CPersonEditCtrl::DoCommand(Heap(), Heap(), static_cast<EPerson>(1), 0, 0);
    EXPECT_EQ(s_nRuns, 1);
    EXPECT_EQ(Heap()->GetUsedSize(), 0u);
}

// The history mode's editor goes without the fog (dialog flag 16), the direct mode's with it.
TEST_F(EditModeTest, TheHistoryModesEditorHasNoFog)
{
    static uint32_t s_dwFlags[2] = {};
    for (const int32_t history : {0, 1}) {
        person_edit_ctrl_script::SetRun([](CPersonEdit& editor) {
            s_dwFlags[editor.isHistoryMode() ? 1 : 0] = editor.m_dwButtonFlags;
            editor.EnterCancelButton();
        });
        CPersonEditCtrl::DoCommand(Heap(), Heap(), static_cast<EPerson>(1), history, history);
    }
    EXPECT_EQ(s_dwFlags[0] & CQuorDialog::kNoFog, 0U);
    EXPECT_EQ(s_dwFlags[1] & CQuorDialog::kNoFog, CQuorDialog::kNoFog);
}

TEST_F(EditModeTest, TheHeaderCutsOnACharacterBoundaryAndPads)
{
    char out[80];
    // A name whose 16th byte would be the first half of a character.
    edit_header_text::Format(out, sizeof(out), "\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0" "A\x82\xa0",
                             16, "ab", 4);
    EXPECT_EQ(std::string(out), std::string("\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0" "A   ab  "));
    edit_header_text::Format(out, sizeof(out), "\x96\xbc\x95\x69", 12, "", 24);
    EXPECT_EQ(std::string(out), std::string("\x96\xbc\x95\x69        ") + "  " + std::string(24, ' '));
}

// ======== the edit-mode main menu ========

TEST_F(EditModeTest, TheMenuListsOnlyOfficersThatAppearedAndLiveAndItemsNotOfStatusTwo)
{
    Officer(5, kMibunShibou);
    Officer(6, kMibunMitoujou);
    Officer(7, kMibunHoryo);
    Officer(8, kMibunZaiya);
    Officer(1298);
    static CSelData rows[1500];
    const uint32_t count = CEditUxMainDlg::uiMakeRows(CEditUxMainDlg::BTN_PERSON, rows);
    std::vector<int32_t> numbers;
    for (uint32_t i = 0; i < count; ++i) {
        numbers.push_back(static_cast<const CPerson*>(rows[i].pGetData())->eGetNumber());
    }
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3, 4, 7, 8}));
    CItemElement* items = g_GameData.cGetItemElement();
    for (uint32_t n : {0u, 1u, 2u}) {
        SI* r = items->pGetRecord(n);
        r->Set<SI::kNumber>(static_cast<int32_t>(n));
        r->pbyGet<SI::kName>()[0] = 'a';
        r->Set<SI::kStatus>(n == 1 ? 2 : 0);
    }
    EXPECT_EQ(CEditUxMainDlg::uiMakeRows(CEditUxMainDlg::BTN_ITEM, rows), 2u);
    EXPECT_EQ(pcGetEditUxListCtrl(static_cast<CEditUxMainDlg::E_BTN>(5)), nullptr);
    EXPECT_NE(pcGetEditUxListCtrl(CEditUxMainDlg::BTN_ITEM), nullptr);
}

// ======== the item editor ========

class ItemEditTest : public EditModeTest {
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        CItemElement* items = g_GameData.cGetItemElement();
        SI* r = items->pGetRecord(10);
        r->Set<SI::kNumber>(10);
        std::memcpy(r->pbyGet<SI::kName>(), "Sword", 5);
        r->Set<SI::kOwner>(-1);
        r->Set<SI::kForce>(-1);
        r->Set<SI::kCity>(3);
        CForceElement* forces = g_GameData.cGetForceElement();
        SForceSaveData* f = forces->pGetRecord(2);
        f->Set<SForceSaveData::kNumber>(2);
        f->Set<SForceSaveData::kSovereign>(4);
        pcPerson(4)->pGetRecord()->Set<S::kLocation>(7);
        pcPerson(3)->pGetRecord()->Set<S::kLocation>(5);
        g_GameData.cGetPersonElement()->Initialize();
    }
    void Open(CItemEdit& editor, int32_t item)
    {
        SQuorDialogParam param;
        param.pAllocator = Heap();
        editor.Initialize(param);
        editor.SetItem(static_cast<EItem>(item));
    }
    static bool bHolds(int32_t person, int32_t item)
    {
        for (const CItem* i = pcPerson(person)->pcGetItemTop(); i != nullptr; i = i->pcGetNext()) {
            if (i == pcItem(item)) {
                return true;
            }
        }
        return false;
    }
    static CItem* pcItem(int32_t n) { return g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(n)); }
};

TEST_F(ItemEditTest, AnItemGoesToAnOfficerThenToAForceAndIsReleasedIntoTheRulersCity)
{
    {
        CItemEdit editor;
        Open(editor, 10);
        editor.SetItemPerson(static_cast<EPerson>(3));
        EXPECT_EQ(pcItem(10)->eGetOwner(), -1);
        editor.EnterDecideButton();
    }
    EXPECT_EQ(pcItem(10)->eGetOwner(), 3);
    EXPECT_EQ(pcItem(10)->eGetStatus(), 1);
    EXPECT_EQ(pcItem(10)->eGetCity(), -1);
    EXPECT_TRUE(bHolds(3, 10));
    {
        CItemEdit editor;
        Open(editor, 10);
        editor.SetItemForce(static_cast<EForce>(2));
        editor.EnterDecideButton();
    }
    EXPECT_EQ(pcItem(10)->eGetOwner(), -1);
    EXPECT_EQ(pcItem(10)->eGetForce(), 2);
    EXPECT_FALSE(bHolds(3, 10));
    {
        CItemEdit editor;
        Open(editor, 10);
        editor.SetItemForce(static_cast<EForce>(-1));
        editor.EnterDecideButton();
    }
    EXPECT_EQ(pcItem(10)->eGetForce(), -1);
    EXPECT_EQ(pcItem(10)->eGetStatus(), 0);
    EXPECT_EQ(pcItem(10)->eGetCity(), pcPerson(4)->eGetLocationCity());
}

TEST_F(ItemEditTest, TheListsChooseReleaseOnThePresentHolderAndIgnoreOutOfRangeAnswers)
{
    CItemEdit editor;
    Open(editor, 10);
    s_Answer = [](const list_run_log::SListCall& call) {
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            if (static_cast<const CPerson*>(call.pRows[i].pGetData())->eGetNumber() == 3) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    };
    editor.EditPerson();
    EXPECT_EQ(editor.nGetOwner(10), 3);
    // The same officer again: released, in his city.
    editor.EditPerson();
    EXPECT_EQ(editor.nGetOwner(10), -1);
    EXPECT_EQ(editor.pcGetWorking()->eGetCity(), pcPerson(3)->eGetLocationCity());
    // Beyond the rows: nothing.
    s_Answer = [](const list_run_log::SListCall& call) { return static_cast<int32_t>(call.uiCount) + 3; };
    editor.EditPerson();
    EXPECT_EQ(editor.nGetOwner(10), -1);
    // A release then cancel asks; no keeps the dialog.
    editor.SetItemForce(static_cast<EForce>(2));
    yes_no_script::PushAnswer(false);
    CInpEvent::s_bCancel = 0;
    editor.EnterCancelButton();
    EXPECT_EQ(uiQuestions(), 1u);
    EXPECT_EQ(CInpEvent::s_bCancel, 0);
    EXPECT_EQ(pcItem(10)->eGetForce(), -1);
}

// The force and officer choices open on their kinds' standard tabs, so that their rows show columns
// (with no tab set a list draws its lines without any).
TEST_F(ItemEditTest, TheHolderListsOpenOnTheirKindsStandardTabs)
{
    CItemEdit editor;
    Open(editor, 10);
    editor.EditForce();
    editor.EditPerson();
    ASSERT_EQ(s_Seen.size(), 2u);
    EXPECT_EQ(s_Seen[0].eKind, kListDataForce);
    EXPECT_EQ(s_Seen[0].pcTabs, SParamForce::pGetTabSet(3));
    EXPECT_EQ(s_Seen[1].eKind, kListDataPerson);
    EXPECT_EQ(s_Seen[1].pcTabs, SParamPerson::pGetTabSet(1));
    for (const SListSeen& seen : s_Seen) {
        ASSERT_NE(seen.pcTabs, nullptr);
        EXPECT_EQ(seen.pcTabs[0].pnColumns[0], 0);
    }
}

// The battle set-up editor's choices of a force, a plan, a unit's officer and a troop type open on
// their catalogues' sets (with none their lines had no columns).
TEST_F(ItemEditTest, TheBattleSetUpChoicesOpenOnTheirCataloguesSets)
{
    g_GameData.cGetHisakuElement()->Bind();
    g_GameData.cGetHisakuElement()->SetLoadedCount(60);
    SHisakuSaveData* plan = g_GameData.cGetHisakuElement()->pGetRecord(10);
    plan->aby[SHisakuSaveData::kName.uiOffset] = 'A';
    plan->Set<SHisakuSaveData::kNumber>(10);
    g_GameData.cGetHeikaElement()->Bind();
    g_GameData.cGetHeikaElement()->SetLoadedCount(18);
    CEditBattleDialog dialog;
    SQuorDialogParam param;
    param.pAllocator = Heap();
    dialog.Initialize(param);
    dialog.PushButton(CEditBattleDialog::nArmyButton(0, 0), 0);
    dialog.PushButton(CEditBattleDialog::nArmyButton(0, 1), 0);
    dialog.PushButton(CEditBattleDialog::nUnitButton(0, 0, 0), 0);
    dialog.CallHeikaSelectList(0);
    std::vector<int32_t> kinds;
    for (const SListSeen& seen : s_Seen) {
        kinds.push_back(seen.eKind);
    }
    ASSERT_EQ(kinds, (std::vector<int32_t>{43, 58, 78, 52}));
    EXPECT_EQ(s_Seen[0].pcTabs, SParamForce::pGetTabSet(3));
    EXPECT_EQ(s_Seen[1].pcTabs, SParamHisaku::pGetTabSet(SParamHisaku::kTabSetInfo));
    EXPECT_EQ(s_Seen[2].pcTabs, SParamPerson::pGetTabSet(1));
    EXPECT_EQ(s_Seen[3].pcTabs, SParamHeika::pGetTabSet(SParamHeika::kTabSetFeature));
}

TEST_F(ItemEditTest, TheSealCannotGoToAnOfficerAndAMissingItemWritesTheUnchangedCopy)
{
    pcItem(10)->pGetRecord()->Set<SI::kKind>(CItemEdit::kKindSeal);
    {
        CItemEdit editor;
        Open(editor, 10);
        EXPECT_FALSE(editor.isPersonButtonEnabled());
        editor.EditPerson();
        EXPECT_TRUE(s_Seen.empty());
    }
    CItemElement::SBackup before;
    g_GameData.cGetItemElement()->Backup(&before);
    CItemEdit editor;
    Open(editor, 400);
    editor.EnterDecideButton();
    CItemElement::SBackup after;
    g_GameData.cGetItemElement()->Backup(&after);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof(before)), 0);
    EXPECT_EQ(editor.nGetResult(), 1);
}

}  // namespace
