// The edit mode of a game in progress walked by the pad, as tests/edit/scripts/edit_mode_officer.txt
// walks it in the program: the lines of that script between its "edit mode: from here" and "to here"
// comments played over the edit-mode main menu on the realm the program is played on (Officers, the
// first officer of the list, the abilities page, leadership raised one step, the page decided, the
// editor decided, B out of the list and B out of the menu). The transcript (each view that takes the
// pad, the page's values as they change, the sounds, the lists' openings and runs, the frames taken and
// every officer the walk changed with his leadership before and after) is compared with
// tests/edit/golden/edit_mode_officer.txt (QUOR_UPDATE_GOLDEN=1 rewrites it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "edit/mode/edit_ux_main.h"
#include "edit/mode/person_edit.h"
#include "edit/mode/person_edit_pages.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "gamedata/stand_in_journal.h"
#include "params/param_district.h"
#include "rules/quorfunc.h"
#include "edit/creation/personality_rows.h"
#include "gamedata/tactics.h"
#include "text/mes_win.h"
#include "text/yes_no_narration.h"
#include "ui/framework/parts_mgr.h"
#include "content_builder/sample_startup.h"
#include "core/fs/input_stream.h"
#include "ui/widgets/sprite_kinds.h"
#include "support/lists/list_screen.h"
#include "support/lists/sample_realm.h"
#include "support/text_golden.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_base.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/widgets/list_ctrl_fixture.h"

namespace edit_mode_walk_test {

class EditModeWalk : public modal_script_fixture::TModalScript<list_ctrl_fixture::ListCtrlFixture> {
protected:
    void SetUp() override
    {
        ListCtrlFixture::SetUp();
        StartScript();
        ASSERT_TRUE(sample_realm::Load(m_Folders.Content().string(), &m_Heap));
        list_run_log::SetListAnswer(nullptr);
        list_run_log::Clear();
        person_edit_pages::SetPageRun(nullptr);
        // The walk takes some 1,300 frames; one that no longer fits the screens is cancelled at the budget.
        m_nBudget = 2000;
    }
    void TearDown() override
    {
        m_EveryFrame = nullptr;
        g_WindowSystem.SetFocusView(nullptr, 1);
        CListWindow::SetMouseOverList(0);
        StopScript();
        g_pFileLayerAllocator = nullptr;
        sample_realm::Reset();
        ListCtrlFixture::TearDown();
    }

    // The lines of the program's script between its two edit-mode comments.
    static std::string EditModeLines()
    {
        std::ifstream file(QUOR_EDIT_SCRIPT_DIR "/edit_mode_officer.txt");
        std::string line;
        std::string lines;
        bool in = false;
        while (std::getline(file, line)) {
            if (line.rfind("# edit mode: from here", 0) == 0) {
                in = true;
            } else if (line.rfind("# edit mode: to here", 0) == 0) {
                in = false;
            } else if (in) {
                lines += line + "\n";
            }
        }
        return lines;
    }

    // What takes the pad now: the menu, a list under its caption, the officer editor with the working
    // leadership, a page with its values.
    static std::string Screen()
    {
        const CView* modal = g_WindowSystem.pGetModalView();
        if (modal == nullptr) {
            return "none";
        }
        if (dynamic_cast<const CEditUxMainDlg*>(modal) != nullptr) {
            return "edit menu";
        }
        if (dynamic_cast<const CListBase*>(modal) != nullptr) {
            return "list " + std::to_string(static_cast<int32_t>(CListManager::eGetTopCaption()));
        }
        if (const auto* editor = dynamic_cast<const CPersonEdit*>(modal)) {
            auto* working = const_cast<CPersonEdit*>(editor)->pcGetWorking();
            return "officer editor " + std::to_string(static_cast<int32_t>(editor->eGetPerson())) + ", leadership " +
                   (working != nullptr ? std::to_string(working->nGetTousotsuBase()) : std::string("-"));
        }
        if (const auto* page = dynamic_cast<const CPersonEditSliderDlg*>(modal)) {
            std::string values;
            for (int32_t i = 0; i < page->rGetPage().nSliders; ++i) {
                values += (i == 0 ? "" : ",") + std::to_string(page->nGetValue(i));
            }
            return "slider page " + values;
        }
        return "another view";
    }

    list_screen::CListOpenings m_Openings;
};

TEST_F(EditModeWalk, TheOfficerWalkRaisesTheFirstOfficersLeadershipOneStep)
{
    const std::string lines = EditModeLines();
    ASSERT_NE(lines.find("press X"), std::string::npos) << "the script's edit-mode lines are missing";
    CPersonElement* people = g_GameData.cGetPersonElement();
    std::vector<SPersonSaveData> before(CPerson::kPersonNum);
    for (int32_t n = 0; n < CPerson::kPersonNum; ++n) {
        std::memcpy(&before[static_cast<size_t>(n)], people->pGetRecord(static_cast<uint32_t>(n)), sizeof(SPersonSaveData));
    }
    std::string screen;
    m_EveryFrame = [&] {
        ClearJournal();
        m_Openings.bPoll(m_strLog);
        const std::string now = Screen();
        if (now != screen) {
            screen = now;
            Log(screen);
        }
    };
    Run(lines, [&] {
        EditUxMain(nullptr, &m_Heap, &m_Heap);
        return 0;
    });
    m_EveryFrame = nullptr;
    Log("menu left after " + std::to_string(m_nFrames) + " frames");
    m_strLog += "-- the list-run log\n";
    for (uint32_t i = 0; const list_run_log::SEntry* entry = list_run_log::pGetEntry(i); ++i) {
        char line[96] = {};
        list_run_log::Format(*entry, line, sizeof(line));
        m_strLog += std::string(line) + "\n";
    }
    m_strLog += "-- the officers changed\n";
    int32_t changed = 0;
    for (int32_t n = 0; n < CPerson::kPersonNum; ++n) {
        const SPersonSaveData* now = people->pGetRecord(static_cast<uint32_t>(n));
        const SPersonSaveData& was = before[static_cast<size_t>(n)];
        if (std::memcmp(now, &was, sizeof(SPersonSaveData)) == 0) {
            continue;
        }
        ++changed;
        std::string bytes;
        for (uint32_t b = 0; b < sizeof(now->aby); ++b) {
            if (now->aby[b] != was.aby[b]) {
                bytes += " " + std::to_string(b);
            }
        }
        m_strLog += "officer " + std::to_string(n) + ": leadership " +
                    std::to_string(was.nGet<SPersonSaveData::kTousotsuBase>()) + " -> " +
                    std::to_string(now->nGet<SPersonSaveData::kTousotsuBase>()) + ", bytes changed" + bytes + "\n";
    }
    EXPECT_EQ(changed, 1) << m_strLog;
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_TRUE(text_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR "/edit_mode_officer.txt", m_strLog));
}

// ======== the pages walked by the pad ========

// An editor over officer n of the program's realm, its working copy taken.
class EditModePages : public EditModeWalk {
protected:
    void Open(CPersonEdit& editor, int32_t n)
    {
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        editor.Initialize(param);
        editor.SetPerson(static_cast<EPerson>(n));
        ASSERT_NE(editor.pcGetWorking(), nullptr);
    }
    // The first officer of the realm for whom the personal page's sliders move, or do not.
    static int32_t nOfficer(bool personalEditable)
    {
        for (int32_t n = 0; n < 1000; ++n) {
            const CPerson* p = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
            if (p != nullptr && p->IsGeneki() && person_edit_pages::bPersonalEditable(*p) == personalEditable) {
                return n;
            }
        }
        return -1;
    }
    // The slider page's values and information rows as "v,v | row | row" while one takes the pad.
    static std::string PageState()
    {
        const auto* page = dynamic_cast<const CPersonEditSliderDlg*>(g_WindowSystem.pGetModalView());
        if (page == nullptr) {
            return "";
        }
        std::string state;
        for (int32_t i = 0; i < page->rGetPage().nSliders; ++i) {
            state += (i == 0 ? "" : ",") + std::to_string(page->nGetValue(i));
        }
        for (int32_t i = 0; i < page->rGetPage().nInfoRows; ++i) {
            state += std::string(" | ") + page->pszGetInfo(i);
        }
        return state;
    }
};

// Each slider page shows its information rows and follows its sliders: the ability page the sum of the
// four, the life page the birth year and the death year the span gives, the personal page the
// district's gold and its balance before and after the chosen salary. A page whose officer serves no
// force, or is the sovereign or a close relative of his, moves nothing and hands back 0.
TEST_F(EditModePages, TheSliderPagesShowTheirRowsAsTheirSlidersMove)
{
    using S = SPersonSaveData;
    const int32_t serving = nOfficer(true);
    const int32_t fixed = nOfficer(false);
    ASSERT_GE(serving, 0);
    ASSERT_GE(fixed, 0);
    const CPerson* servingOfficer = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(serving));
    const S& r = *servingOfficer->pGetRecord();
    const int32_t birth = servingOfficer->nGetBirthYear();
    const int32_t span = r.nGet<S::kDeathYear>() - birth + 1;
    const int32_t loyalty = r.nGet<S::kChuusei>();
    const int32_t salary = servingOfficer->nGetHouroku();
    auto* district = pcValid(g_GameData.cGetDistrictElement()->pcGetDistrict(servingOfficer->eGetDistrict()));
    ASSERT_NE(district, nullptr);
    const int32_t gold = SParamDistrict::i_money(district);
    const int32_t balance = SParamDistrict::i_money_balance(district);
    const int32_t step = g_AdjustParamElement.pcGetAdjustParam(static_cast<EAdjustParam>(295)) != nullptr
                             ? std::max(1, nAdjustParam(295))
                             : 1;
    int32_t ability[4];
    int32_t sum = 0;
    ability[0] = r.nGet<S::kTousotsuBase>() + r.nGet<S::kTousotsuGrow>();
    ability[1] = r.nGet<S::kBuryokuBase>() + r.nGet<S::kBuryokuGrow>();
    ability[2] = r.nGet<S::kChiryokuBase>() + r.nGet<S::kChiryokuGrow>();
    ability[3] = r.nGet<S::kSeijiBase>() + r.nGet<S::kSeijiGrow>();
    for (int32_t a : ability) {
        sum += a;
    }
    const auto num = [](int32_t v) { return std::to_string(v); };
    const auto values = [&](std::initializer_list<int32_t> list) {
        std::string out;
        for (int32_t v : list) {
            out += (out.empty() ? "" : ",") + num(v);
        }
        return out;
    };
    const int32_t raised = std::min(ability[0] + 10, nAdjustParam(448));
    const int32_t paid = std::min(salary + step, 5000);
    struct SCase {
        const char* pszName;
        bool (*pfnRun)(CPersonEdit&);
        int32_t nOfficer;
        const char* pszScript;
        std::string strFirst;
        std::string strLast;
        bool bValuesOnly = false;  // the rows after the values are not the case's
    };
    const SCase cases[] = {
        {"ability", &person_edit_pages::bRunAbilityPage, serving, "wait 20\npress RIGHT\nwait 20\npress A\nwait 20\n",
         values({ability[0], ability[1], ability[2], ability[3]}) + " | " + num(sum),
         values({raised, ability[1], ability[2], ability[3]}) + " | " + num(sum - ability[0] + raised)},
        {"life", &person_edit_pages::bRunLifePage, serving, "wait 20\npress LEFT\nwait 20\npress A\nwait 20\n",
         num(span) + " | " + num(birth) + " | " + num(birth + span - 1),
         num(std::max(30, span - 10)) + " | " + num(birth) + " | " + num(birth + std::max(30, span - 10) - 1)},
        {"personal", &person_edit_pages::bRunPersonalPage, serving,
         "wait 20\npress DOWN\nwait 20\npress RIGHT\nwait 20\npress A\nwait 20\n",
         values({loyalty, salary}) + " | " + num(gold) + " | " + num(balance) + " \x81\xa8 " + num(balance),
         values({loyalty, paid}) + " | " + num(gold) + " | " + num(balance) + " \x81\xa8 " + num(balance + salary - paid)},
        {"personal, fixed", &person_edit_pages::bRunPersonalPage, fixed,
         "wait 20\npress DOWN\nwait 20\npress RIGHT\nwait 20\npress A\nwait 20\n", "0,0", "0,0", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CPersonEdit editor;
        Open(editor, c.nOfficer);
        std::vector<std::string> states;
        m_EveryFrame = [&] {
            const std::string state = PageState();
            if (!state.empty() && (states.empty() || states.back() != state)) {
                states.push_back(state);
            }
        };
        const bool decided = Run(c.pszScript, [&] { return c.pfnRun(editor); });
        m_EveryFrame = nullptr;
        EXPECT_TRUE(decided);
        ASSERT_FALSE(states.empty());
        const std::string& first = states.front();
        const std::string& last = states.back();
        EXPECT_EQ(c.bValuesOnly ? first.substr(0, c.strFirst.size()) : first, c.strFirst);
        EXPECT_EQ(c.bValuesOnly ? last.substr(0, c.strLast.size()) : last, c.strLast);
    }
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
}

// The personal page of a sovereign, of a close relative of his and of an officer without a force shows
// its sliders at 0 and cannot move them: deciding it leaves loyalty and salary as they were.
TEST_F(EditModePages, TheDisabledPersonalPageDecidedChangesNothing)
{
    using S = SPersonSaveData;
    const auto find = [](auto&& wanted) {
        for (int32_t n = 0; n < 1000; ++n) {
            const CPerson* p = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
            if (p != nullptr && p->IsDataValid() && wanted(*p)) {
                return n;
            }
        }
        return -1;
    };
    const auto relation = [](const CPerson& p) { return quorfunc::CalcBloodRelationSovereign(p.eGetNumber()); };
    struct SCase {
        const char* pszName;
        int32_t nOfficer;
    };
    const SCase cases[] = {
        {"sovereign", find([](const CPerson& p) { return p.IsGeneki() && p.IsSovereign(); })},
        {"close relative", find([&](const CPerson& p) { return p.IsGeneki() && !p.IsSovereign() && relation(p) >= 2; })},
        {"without a force", find([](const CPerson& p) { return static_cast<int32_t>(p.eGetForce()) < 0; })},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_GE(c.nOfficer, 0) << "the realm has no such officer";
        S& record = *g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(c.nOfficer));
        // Values the page would overwrite with its zeros.
        record.Set<S::kChuusei>(record.nGet<S::kChuusei>() == -1 ? -1 : 77);
        record.Set<S::kHouroku>(123);
        const int32_t loyalty = record.nGet<S::kChuusei>();
        CPersonEdit editor;
        Open(editor, c.nOfficer);
        ASSERT_FALSE(person_edit_pages::bPersonalEditable(*editor.pcGetWorking()));
        const bool decided = Run("wait 20\npress DOWN\nwait 20\npress RIGHT\nwait 20\npress A\nwait 20\n",
                                 [&] { return person_edit_pages::bRunPersonalPage(editor); });
        EXPECT_TRUE(decided);
        EXPECT_EQ(editor.pcGetWorking()->pGetRecord()->nGet<S::kChuusei>(), loyalty);
        EXPECT_EQ(editor.pcGetWorking()->pGetRecord()->nGet<S::kHouroku>(), 123);
    }
}

// The person page's voice key plays the voice of the entry chosen on the voice row: for an officer
// with a voice of his own, "専用" plays his own voice and the entries after it the voices one before.
TEST_F(EditModePages, TheVoiceKeyPlaysTheChosenEntrysVoice)
{
    int32_t officer = -1;
    for (int32_t n = 0; n < 1000 && officer < 0; ++n) {
        if (person_edit_pages::nOwnVoice(n) >= 0 && pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n))) != nullptr) {
            officer = n;
        }
    }
    ASSERT_GE(officer, 0) << "no officer of the realm has a voice of his own";
    const int32_t own = person_edit_pages::nOwnVoice(officer);
    g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(officer))->Set<SPersonSaveData::kVoiceType>(own);
    CPersonEdit editor;
    Open(editor, officer);
    std::vector<int32_t> played;
    uint32_t heard = 0;
    m_EveryFrame = [&] {
        const uint32_t now = g_StandInJournal.uiCountOf("sndmgrPlayVoice");
        const auto* page = dynamic_cast<const CPersonEditPersonDlg*>(g_WindowSystem.pGetModalView());
        if (now > heard && page != nullptr) {
            played.push_back(page->nGetSampleVoice());
        }
        heard = now;
    };
    g_StandInJournal.Clear();
    const bool decided = Run("wait 20\npress DOWN\nwait 5\npress DOWN\nwait 5\npress DOWN\nwait 5\npress Y\nwait 5\n"
                             "press RIGHT\nwait 5\npress Y\nwait 5\npress LEFT\nwait 5\npress LEFT\nwait 5\npress Y\nwait 5\n"
                             "press B\nwait 20\n",
                             [&] { return person_edit_pages::bRunPersonPage(editor); });
    m_EveryFrame = nullptr;
    EXPECT_FALSE(decided);
    EXPECT_EQ(played, (std::vector<int32_t>{own, 10, 9}));
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
}

// The person page holds its group 283 while it is open and shows the voice row's two arrows from it;
// in history mode it goes without the fog. An arm the officer's tactic cannot use asks message 5258
// while the page still stands, and yes sets tactic 0.
TEST_F(EditModePages, ThePersonPageHoldsItsArrowsAndAsksAboutTheTacticWhileOpen)
{
    using S = SPersonSaveData;
    using personality_rows::kHeikaArm;
    // An officer and a row entry of an arm that his tactic cannot use.
    int32_t officer = -1;
    int32_t entry = -1;
    for (int32_t n = 0; n < 1000 && officer < 0; ++n) {
        const CPerson* p = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
        const CTactics* t = p != nullptr ? pcValid(g_GameData.cGetTacticsElement()->pcGetTactics(p->eGetTactics())) : nullptr;
        if (t == nullptr || p->pGetRecord()->nGet<S::kHeika>() != kHeikaArm[0]) {
            continue;
        }
        for (int32_t e = 1; e < static_cast<int32_t>(std::size(kHeikaArm)) && entry < 0; ++e) {
            if (t->IsGetEquipHeika(static_cast<EHeika>(kHeikaArm[e])) == 0) {
                officer = n;
                entry = e;
            }
        }
    }
    ASSERT_GE(officer, 0) << "no officer of the realm has a tactic that an arm of the page cannot use";
    CPartsMgr* parts = pGetPartsMgr();
    ASSERT_NE(parts, nullptr);
    // The screen carries none of the sample's named groups: the page's group is held once beforehand.
    const auto sample = std::find_if(content_builder::kSampleUiGroups.begin(), content_builder::kSampleUiGroups.end(),
                                     [](const content_builder::SSampleUiGroup& g) { return g.nGroup == CPersonEditPersonDlg::kGroup; });
    ASSERT_NE(sample, content_builder::kSampleUiGroups.end()) << "the sample carries no group of the page's arrows";
    const content_builder::Bytes archive = content_builder::BuildSampleUiGroupArchive(*sample);
    ovra::CByteArrayInputStream stream;
    stream.Open(archive.data(), 0, static_cast<uint32_t>(archive.size()));
    ASSERT_TRUE(parts->bLoadFromStream(static_cast<EG1T>(CPersonEditPersonDlg::kGroup), &stream));
    const int32_t heldBefore = parts->nGetRefCount(static_cast<EG1T>(CPersonEditPersonDlg::kGroup));
    std::string script = "wait 20\npress DOWN\nwait 5\npress DOWN\nwait 5\n";
    for (int32_t e = 0; e < entry; ++e) {
        script += "press RIGHT\nwait 5\n";
    }
    script += "press A\nwait 20\n";
    for (const bool history : {false, true}) {
        SCOPED_TRACE(history ? "history mode" : "direct mode");
        CPersonEdit editor;
        editor.SetHistoryMode(history);
        Open(editor, officer);
        bool held = false;
        bool arrows = false;
        int32_t fog = -1;
        const CView* shown = nullptr;
        m_EveryFrame = [&] {
            const auto* page = dynamic_cast<const CPersonEditPersonDlg*>(g_WindowSystem.pGetModalView());
            if (page != nullptr) {
                shown = page;
                held = parts->nGetRefCount(static_cast<EG1T>(CPersonEditPersonDlg::kGroup)) > heldBefore;
                fog = (page->m_dwButtonFlags & CQuorDialog::kNoFog) != 0 ? 0 : 1;
                arrows = true;
                for (int32_t i = 0; i < CEditSelectDialog::kSpriteNum; ++i) {
                    CREGION region;
                    const CQuorSurface* surface =
                        parts->pGetParts(static_cast<ESurfaceParts>(CPersonEditPersonDlg::kArrowParts[i]), &region);
                    const CImageSprite* sprite = page->pcGetSprite(i);
                    arrows = arrows && surface != nullptr && sprite != nullptr && sprite->pGetSurface() == surface &&
                             sprite->rcGetSrcRegion().x == region.x && sprite->rcGetSrcRegion().y == region.y;
                }
            }
        };
        yes_no_script::Clear();
        yes_no_script::PushAnswer(true);
        const bool decided = Run(script, [&] { return person_edit_pages::bRunPersonPage(editor); });
        m_EveryFrame = nullptr;
        EXPECT_TRUE(decided);
        EXPECT_TRUE(held);
        EXPECT_TRUE(arrows);
        EXPECT_EQ(fog, history ? 0 : 1);
        EXPECT_EQ(parts->nGetRefCount(static_cast<EG1T>(CPersonEditPersonDlg::kGroup)), heldBefore);
        ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1U);
        EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 5258);
        // Asked over the page, which still stands.
        EXPECT_NE(shown, nullptr);
        EXPECT_EQ(yes_no_script::pGetQuestion(0)->pcModalView, shown);
        EXPECT_EQ(editor.pcGetWorking()->pGetRecord()->nGet<S::kHeika>(), kHeikaArm[entry]);
        EXPECT_EQ(static_cast<int32_t>(editor.pcGetWorking()->eGetTactics()), 0);
    }
}

}  // namespace edit_mode_walk_test
