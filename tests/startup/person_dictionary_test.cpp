// The officer dictionary over the sample realm: the first visible row, what a met, an unmet and an
// event officer show, the parents hidden in 1410-1499, the alternate faces stepped by ZL and where ZL
// is refused, the tabs' slide, the render array bounded at 1,500 rows, and the dialog's answers.
#include "startup/person_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shell/log_capture.h"
#include "edit/creation/person_edit_manager.h"
#include "gamedata/person.h"
#include "newgame/newgame_screen_fixture.h"
#include "params/param_person.h"
#include "text/one_narration_view_manager.h"
#include "startup/sovereign_map_select.h"
#include "ui/dialogs/marker_view.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_info.h"

namespace person_dictionary_test {

class PersonDictionaryTest : public newgame_screen::NewGameScreenFixture {
protected:
    void SetUp() override
    {
        NewGameScreenFixture::SetUp();
        LoadSampleRealm();
        // No officer met but those always met.
        pGetGame()->pGetSystemData()->Reset();
        CPersonElement* persons = g_GameData.cGetPersonElement();
        for (int32_t n = 0; n < 1500 && m_Valid.size() < 30; ++n) {
            CPerson* person = persons->pcGetPerson(static_cast<EPerson>(n));
            // The sample's few officers, then more of its empty slots made officers by a name.
            if (person != nullptr && !person->IsDataValid() && n >= 500 && n < 700) {
                Make(n);
            }
            if (person != nullptr && person->IsDataValid() && IsEventPerson(person) == 0) {
                m_Valid.push_back(person);
            }
        }
        ASSERT_GE(m_Valid.size(), 26u);
        m_Parent.Create(1, 10, CREGION(0, 0, 1280, 720), nullptr, &m_Heap);
    }
    void TearDown() override
    {
        m_View.Destroy();
        m_Parent.Destroy();
        g_PersonEditManager.DeleteEditPerson(&m_Heap);
        pGetGame()->pGetSystemData()->Reset();
        NewGameScreenFixture::TearDown();
    }
    // Rows over the first count valid officers.
    std::vector<CSelData> Rows(uint32_t count)
    {
        std::vector<CSelData> rows;
        for (uint32_t i = 0; i < count; ++i) {
            rows.emplace_back(m_Valid[i % m_Valid.size()], true);
        }
        return rows;
    }
    void Open(std::vector<CSelData>& rows, EPerson officer, int32_t startup = 1)
    {
        m_View.Create(4097, 11, CREGION(0, 0, 1024, 576), &m_Parent, &m_Heap, rows.data(),
                      static_cast<uint32_t>(rows.size()), officer, startup);
    }
    // An officer's record made valid by a name, with a face.
    static CPerson* Make(int32_t n)
    {
        CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
        person->pGetRecord()->pbyGet<SPersonSaveData::kMeiName>()[0] = 'Q';
        return person;
    }

    static Action Cancel()
    {
        return [] { CInpEvent::s_bCancel = 1; };
    }

    std::vector<CPerson*> m_Valid;
    CView m_Parent;
    CPersonDictionaryView m_View;
};

// The first visible row counts 10 rows; the shown officer's row is marked selected; an officer not
// among the rows starts at row 0 with none marked.
TEST_F(PersonDictionaryTest, TheListStartsOnTheOfficersRow)
{
    const struct {
        uint32_t uiCount;
        uint32_t uiStart;
        uint32_t uiFirst;
    } rules[] = {{25, 20, 15}, {25, 3, 3}, {25, 15, 15}, {10, 8, 0}, {11, 10, 1}};
    for (const auto& r : rules) {
        EXPECT_EQ(CPersonDictionaryView::uiFirstVisibleRow(r.uiCount, r.uiStart), r.uiFirst) << r.uiCount << " " << r.uiStart;
    }
    std::vector<CSelData> rows = Rows(25);
    Open(rows, m_Valid[20]->eGetNumber());
    EXPECT_EQ(m_View.uiGetFirstVisible(), 15u);
    EXPECT_TRUE(rows[20].isSelected());
    EXPECT_EQ(m_View.nGetChosen(), 20);
    m_View.Destroy();
    std::vector<CSelData> other = Rows(25);
    Open(other, static_cast<EPerson>(1499));
    EXPECT_EQ(m_View.uiGetFirstVisible(), 0u);
    for (const CSelData& row : other) {
        EXPECT_FALSE(row.isSelected());
    }
}

// The information balloon a row or marker showed is hidden when the view goes.
TEST_F(PersonDictionaryTest, TheBalloonGoesWithTheView)
{
    ASSERT_TRUE(CBalloonInfoManager::Create(&m_Heap));
    std::vector<CSelData> rows = Rows(10);
    Open(rows, m_Valid[0]->eGetNumber());
    CBalloonInfoManager::pGetBalloon()->SetVisible(1);
    m_View.Destroy();
    EXPECT_FALSE(CBalloonInfoManager::pGetBalloon()->isVisible());
    CBalloonInfoManager::Destroy();
}

// The row colours: the shown officer's row 31 (32 under the cursor), the cursor's row 30, an officer
// neither met nor an event officer 9, any other 0.
TEST_F(PersonDictionaryTest, TheNameColoursFollowTheRowsState)
{
    const struct {
        bool bShown, bCursor, bEventOrMet;
        int32_t nColour;
    } cases[] = {{true, true, false, 32}, {true, false, false, 31}, {false, true, false, 30},
                 {false, false, false, 9},  {false, false, true, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CRenderScrollSpritePD::nRowColour(c.bShown, c.bCursor, c.bEventOrMet), c.nColour);
    }
}

// Met, the officer shows abilities, parents and troop type, face and biography; not met, only the
// name line: every value "", no face, no biography, the tactic marker off without text, every skill
// off. A met event officer shows his values but no tactic and no skill.
TEST_F(PersonDictionaryTest, WhatMetUnmetAndEventOfficersShow)
{
    CPerson* plain = m_Valid[0];
    CPerson* event = Make(1310);
    std::vector<CSelData> rows = {CSelData(plain, true), CSelData(event, true)};
    ASSERT_NE(IsEventPerson(event), 0);
    const struct {
        CPerson* pcPerson;
        bool bMet;
    } cases[] = {{plain, false}, {plain, true}, {event, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pcPerson->eGetNumber()) + (c.bMet ? " met" : " unmet"));
        pGetGame()->pGetSystemData()->Reset();
        pGetGame()->SetFlagBushou(c.pcPerson->eGetNumber(), c.bMet ? 1 : 0);
        Open(rows, c.pcPerson->eGetNumber());
        EXPECT_STRNE(m_View.pszGetRowText(0), "");
        EXPECT_EQ(std::string(m_View.pszGetRowText(1)).empty(), !c.bMet);
        EXPECT_EQ(m_View.IsBiographyShown(), c.bMet);
        const bool plainMet = c.bMet && c.pcPerson == plain;
        bool anySkill = false;
        for (int32_t s = 1; s < CPersonDictionaryView::kMarkerNum; ++s) {
            anySkill = anySkill || m_View.pcGetMarker(s)->eGetFontColor() == static_cast<EFontColor>(8);
        }
        if (!plainMet) {
            EXPECT_FALSE(anySkill);
            EXPECT_STREQ(m_View.pcGetMarker(0)->pszGetString(), "");
        }
        if (!c.bMet) {
            for (int32_t r = 1; r < CPersonDictionaryView::kRowNum; ++r) {
                EXPECT_STREQ(m_View.pszGetRowText(r), "") << r;
            }
            EXPECT_FALSE(m_View.IsFaceShown());
        }
        m_View.Destroy();
    }
}

// A father in 1410-1499 shows "" even when his record is valid; one outside shows his name.
TEST_F(PersonDictionaryTest, ParentsFrom1410To1499AreNotShown)
{
    CPerson* child = m_Valid[0];
    Make(1420);
    const struct {
        int32_t nFather;
        bool bShown;
    } cases[] = {{1420, false}, {static_cast<int32_t>(m_Valid[1]->eGetNumber()), true}};
    pGetGame()->SetFlagBushou(child->eGetNumber(), 1);
    std::vector<CSelData> rows = {CSelData(child, true)};
    for (const auto& c : cases) {
        child->pGetRecord()->Set<SPersonSaveData::kFather>(c.nFather);
        Open(rows, child->eGetNumber());
        EXPECT_EQ(std::string(m_View.pszGetRowText(5)).empty(), !c.bShown) << c.nFather;
        m_View.Destroy();
    }
}

// ZL on officer 194 with all four alternate faces offered steps 0, 1, 2, 3, 4, 0; a face not offered is
// passed over. Refused in-game, for an edited officer, for one not met and from 1300 on.
TEST_F(PersonDictionaryTest, ZlStepsTheOfferedFacesInStartUpOnly)
{
    CPerson* officer = Make(194);
    ASSERT_TRUE(g_PersonEditManager.bCreateEditPerson(&m_Heap));
    pGetGame()->SetFlagBushou(static_cast<EPerson>(194), 1);
    std::vector<CSelData> rows = {CSelData(officer, true)};
    const int32_t faces[4] = {1102, 1137, 1142, 1191};
    const auto steps = [&] {
        std::vector<uint32_t> seen = {m_View.uiGetFaceSlot()};
        for (int32_t k = 0; k < 5 && (seen.size() == 1 || seen.back() != 0); ++k) {
            m_View.on_l2_rdown(nullptr);
            seen.push_back(m_View.uiGetFaceSlot());
        }
        return seen;
    };
    for (const int32_t face : faces) {
        pGetGame()->SetFlagUnlockFace(static_cast<uint32_t>(face), 1);
    }
    // The guide goes to the bar's key-guide place, putting the bar up; the narration is left as it was.
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    ASSERT_TRUE(bar->Create(&m_Heap));
    bar->SetOneNarration("before");
    bar->bRemoveFromManager();
    Open(rows, static_cast<EPerson>(194));
    EXPECT_TRUE(bar->isInManager());
    EXPECT_STREQ(bar->pszGetOneNarration(), "before");
    EXPECT_EQ(steps(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(m_View.uiGetKeyGuide(), CPersonDictionaryView::kKeyGuideFace);
    EXPECT_STREQ(bar->pszGetOneNarration(), "before");
    m_View.Destroy();
    bar->SetOneNarration(nullptr);
    bar->SetKeyGuide(nullptr);
    bar->Destroy();
    // Of officer 437's two faces only the first waits for its unlock: locked, ZL steps 0, 2, 0.
    CPerson* other = Make(437);
    pGetGame()->SetFlagBushou(static_cast<EPerson>(437), 1);
    ASSERT_TRUE(CGame::bUnlockFaceID(1103));
    ASSERT_FALSE(CGame::bUnlockFaceID(1194));
    pGetGame()->SetFlagUnlockFace(1103, 0);
    std::vector<CSelData> otherRows = {CSelData(other, true)};
    Open(otherRows, static_cast<EPerson>(437));
    EXPECT_EQ(steps(), (std::vector<uint32_t>{0, 2, 0}));
    m_View.Destroy();
    // Refusals: in-game; edited; not met; an officer from 1300 on.
    Open(rows, static_cast<EPerson>(194), 0);
    m_View.on_l2_rdown(nullptr);
    EXPECT_EQ(m_View.uiGetFaceSlot(), 0u);
    EXPECT_EQ(m_View.uiGetKeyGuide(), CPersonDictionaryView::kKeyGuide);
    m_View.Destroy();
    g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(194))->pGetRecord()->Set<SEditPersonSaveData::kEdited>(1);
    Open(rows, static_cast<EPerson>(194));
    m_View.on_l2_rdown(nullptr);
    EXPECT_EQ(m_View.uiGetFaceSlot(), 0u);
    m_View.Destroy();
    g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(194))->pGetRecord()->Set<SEditPersonSaveData::kEdited>(0);
    pGetGame()->pGetSystemData()->Reset();
    Open(rows, static_cast<EPerson>(194));
    m_View.on_l2_rdown(nullptr);
    EXPECT_EQ(m_View.uiGetFaceSlot(), 0u);
    m_View.Destroy();
    CPerson* late = Make(1320);
    pGetGame()->SetFlagBushou(static_cast<EPerson>(1320), 1);
    std::vector<CSelData> lateRows = {CSelData(late, true)};
    Open(lateRows, static_cast<EPerson>(1320));
    EXPECT_FALSE(m_View.IsFaceCommand());
}

// R starts the 0.4-second slide to the biography; a second R while it runs changes nothing; once the
// slide has ended R goes back to the basic tab (fresh press).
TEST_F(PersonDictionaryTest, ASecondTabPressDuringTheSlideIsIgnored)
{
    std::vector<CSelData> rows = Rows(3);
    Open(rows, m_Valid[0]->eGetNumber());
    m_View.OffsetTab(1, true);
    EXPECT_EQ(m_View.nGetTab(), 1);
    EXPECT_TRUE(m_View.IsSliding());
    m_View.Update(0.1f);
    m_View.OffsetTab(1, true);
    m_View.OffsetTab(-1, true);
    EXPECT_EQ(m_View.nGetTab(), 1);
    m_View.Update(0.35f);
    m_View.Update(0.02f);
    EXPECT_FALSE(m_View.IsSliding());
    // A held L does not wrap from the basic tab; R from the biography goes back to it.
    m_View.OffsetTab(1, false);
    EXPECT_EQ(m_View.nGetTab(), 1);
    m_View.OffsetTab(1, true);
    EXPECT_EQ(m_View.nGetTab(), 0);
}

// 1,600 rows handed over: 1,500 are shown and the cut is written to the error log.
TEST_F(PersonDictionaryTest, MoreRowsThanTheRenderArrayHoldsAreCut)
{
    std::vector<CSelData> rows = Rows(1600);
    CLogCapture log;
    Open(rows, m_Valid[0]->eGetNumber());
    EXPECT_EQ(m_View.uiGetRenderCount(), CPersonDictionaryView::kRenderMax);
    EXPECT_NE(log.strText().find("1600 rows"), std::string::npos) << log.strText();
}

// The dialog answers the last row chosen; X leaves with the out flag 1, B with 0.
TEST_F(PersonDictionaryTest, TheDialogAnswersTheChosenRowAndHowItWasLeft)
{
    std::vector<CSelData> rows = Rows(5);
    for (const bool withX : {true, false}) {
        int32_t left = -1;
        const int32_t result = Run(
            "wait 20\n",
            [&] { return OpenPersonDictionary(&m_Heap, rows.data(), 5, m_Valid[1]->eGetNumber(), left, nullptr, 1); },
            {{3,
              [] {
                  auto* dialog = dynamic_cast<CPersonDictionaryDialog*>(g_WindowSystem.pGetModalView());
                  dialog->pcGetView()->ChooseRow(3);
              }},
             {4, [withX] {
                  auto* dialog = dynamic_cast<CPersonDictionaryDialog*>(g_WindowSystem.pGetModalView());
                  if (withX) {
                      dialog->on_ru_up(nullptr);
                  } else {
                      dialog->EnterCancelButton();
                  }
              }}});
        EXPECT_EQ(result, 3);
        EXPECT_EQ(left, withX ? 1 : 0);
    }
}

// In a game the screen behind the dictionary is dimmed while it is open, not in the start-up menus.
TEST_F(PersonDictionaryTest, InAGameTheScreenBehindIsDimmed)
{
    std::vector<CSelData> rows = Rows(3);
    for (const int32_t startup : {0, 1}) {
        bool dimmed = false;
        int32_t left = 0;
        Run("wait 10\n",
            [&] { return OpenPersonDictionary(&m_Heap, rows.data(), 3, m_Valid[0]->eGetNumber(), left, nullptr, startup); },
            {{3,
              [&] {
                  CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
                  dimmed = screen != nullptr && screen->pGetScreenEffect()->isActive();
              }},
             {4, Cancel()}});
        EXPECT_EQ(dimmed, startup == 0) << startup;
    }
}

}  // namespace person_dictionary_test
