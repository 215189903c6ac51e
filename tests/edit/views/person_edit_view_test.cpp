// The officer edit view: its controls by mode, the candidate buttons, the clears, the page slide, the
// names typed on the keyboard with the decide rule, voices and the random fill. (The cut of a text on
// a character boundary is shown by the readings' own test: the keyboard never hands over more
// characters than a field takes.)
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "edit/creation/person_edit_util.h"
#include "edit/creation/person_edit_view.h"
#include "edit/views/edit_views_fixture.h"
#include "platform/kernel/os_time.h"
#include "sound/sound_manager.h"
#include "support/screen/meeting_areas.h"
#include "support/screen/row_dividers.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/marker_view.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_str_button.h"

namespace {

using S = SPersonSaveData;

class PersonEditViewTest : public edit_views::EditViewsFixture {
protected:
    void TearDown() override
    {
        if (m_View != nullptr) {
            m_View->Destroy();
            m_View.reset();
        }
        EditViewsFixture::TearDown();
    }
    CPersonEditView& Open(int32_t promoted, int32_t campaign)
    {
        m_View = std::make_unique<CPersonEditView>();
        m_View->m_nPromoted = promoted;
        m_View->m_nCampaign = campaign;
        m_View->Create(0x2000, 0x10000, CREGION(0, 0, CPersonEditView::kPageWidth, CPersonEditView::kPageHeight),
                       nullptr, &m_Heap);
        m_View->SetVisible(1);
        return *m_View;
    }
    static void SetText(CPerson* p, SRawBytes field, const char* text)
    {
        uint8_t* bytes = p->pGetRecord()->aby + field.uiOffset;
        std::memset(bytes, 0, field.uiLength);
        std::memcpy(bytes, text, std::strlen(text));
    }
    static std::string Field(const CPerson* p, SRawBytes field)
    {
        const char* bytes = reinterpret_cast<const char*>(p->pGetRecord()->aby + field.uiOffset);
        return std::string(bytes, strnlen(bytes, field.uiLength));
    }
    // A named made officer with a reading.
    CPerson* Officer()
    {
        CPerson* p = Made(kMade, 0, 200, 260);
        SetText(p, S::kRuby, "\xc1\xae\xb3");
        return p;
    }
    std::unique_ptr<CPersonEditView> m_View;
};

TEST_F(PersonEditViewTest, EachModeMakesItsOwnRowsButtonsAndGuides)
{
    Officer();
    const struct {
        int32_t nPromoted;
        int32_t nCampaign;
        bool bFaceButton;
        bool bVoiceButton;
        bool bPageTwo;
        bool bFatherButton;
        bool bAffinityRow;
        bool bGuide2;
        bool bGuide6;
        bool bHisakuMarker;
    } cases[] = {
        {0, 0, true, false, true, true, true, true, true, false},
        {0, 1, true, false, true, false, true, false, true, false},
        {1, 0, false, true, false, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nPromoted * 10 + c.nCampaign);
        CPersonEditView& view = Open(c.nPromoted, c.nCampaign);
        EXPECT_EQ(view.pcGetButton1(0) != nullptr, c.bFaceButton);
        EXPECT_EQ(view.pcGetButton1(6) != nullptr, c.bVoiceButton);
        EXPECT_EQ(view.pcGetButton1(11), nullptr);
        EXPECT_NE(view.pcGetButton1(13), nullptr);
        EXPECT_EQ(view.pcGetButton2(0) != nullptr, c.bPageTwo);
        EXPECT_EQ(view.pcGetButton2(1) != nullptr, c.bFatherButton);
        EXPECT_EQ(view.pcGetButton2(8) != nullptr, c.bFatherButton);
        EXPECT_EQ(view.pcGetRow2(10) != nullptr, c.bFatherButton);
        EXPECT_EQ(view.pcGetRow2(7) != nullptr, c.bAffinityRow);
        EXPECT_EQ(view.pcGetGuide(2) != nullptr, c.bGuide2);
        EXPECT_EQ(view.pcGetGuide(6) != nullptr, c.bGuide6);
        EXPECT_EQ(view.pcGetMarker(1) != nullptr, c.bHisakuMarker);
        EXPECT_EQ(view.pcGetAgeView() != nullptr, c.nPromoted == 0);
        // The page tabs, lettered in the 24-dot font, where there are two pages.
        for (int32_t t = 0; t < 2; ++t) {
            ASSERT_EQ(view.pcGetTab(t) != nullptr, c.nPromoted == 0) << t;
            if (view.pcGetTab(t) != nullptr) {
                EXPECT_EQ(view.pcGetTab(t)->eGetFontType(), FONT_TYPE_24) << t;
            }
        }
        // The focus starts on the first entry of page one: "顔変更", or "姓" in the promoted mode.
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), view.pcGetButton1(c.nPromoted != 0 ? 1 : 0));
        for (int32_t s = 0; s < 20; ++s) {
            ASSERT_NE(view.pcGetMarker(2 + s), nullptr);
        }
        // The skill grid: ten columns.
        EXPECT_EQ(view.pcGetMarker(12)->rcGetArea().x, view.pcGetMarker(2)->rcGetArea().x);
        EXPECT_GT(view.pcGetMarker(12)->rcGetArea().y, view.pcGetMarker(2)->rcGetArea().y);
        m_View->Destroy();
        m_View.reset();
    }
}

// In every mode each row whose value stands at its left keeps that value clear of the caption's
// plate, whose end part runs 10 dots past the caption (the traits' values "1" and "歩兵" stood under
// it, their first strokes hidden); and no row's text touches a divider (the secret plans' five names).
TEST_F(PersonEditViewTest, NoRowsValueStandsUnderItsCaptionsPlateOrTouchesADivider)
{
    Officer();
    constexpr int32_t kPlateEnd = 10;
    size_t rows = 0;
    size_t divided = 0;
    for (const int32_t mode : {0, 1, 10}) {
        SCOPED_TRACE(mode);
        CPersonEditView& view = Open(mode / 10, mode % 10);
        std::vector<std::string> faults;
        const auto check = [&](const CParamView2* row, const std::string& name) {
            if (row == nullptr) {
                return;
            }
            divided += row->isSeparated(0) ? 1 : 0;
            for (const std::string& pair : row_dividers::TextsTouchingDividers(*row)) {
                faults.push_back(name + ": " + pair);
            }
            const CParamView2::SSlot& caption = row->rGetSlot(CParamView2::SPRITE_LEFT);
            const CParamView2::SSlot& value = row->rGetSlot(CParamView2::SPRITE_RIGHT);
            if (caption.nWidth <= 0 || value.nWidth <= 0 || value.eLocate != TEXT_LOCATE_LEFT) {
                return;
            }
            ++rows;
            for (const std::string& pair : meeting_areas::MeetingPairs(
                     {{name + "'s caption plate", CREGION(caption.x, 0, caption.nWidth + kPlateEnd, 36)},
                      {name + "'s value", CREGION(value.x, 0, value.nWidth, 36)}})) {
                faults.push_back(pair);
            }
        };
        for (int32_t r = 0; r < CPersonEditView::kRow1Num; ++r) {
            check(view.pcGetRow1(r), "row " + std::to_string(r));
        }
        for (int32_t r = 0; r < CPersonEditView::kRow2Num; ++r) {
            check(view.pcGetRow2(r), "page two's row " + std::to_string(r));
        }
        std::string shown;
        for (const std::string& f : faults) {
            shown += "\n" + f;
        }
        EXPECT_TRUE(faults.empty()) << shown;
        m_View->Destroy();
        m_View.reset();
    }
    // The traits' five rows in each of the two modes that have them.
    EXPECT_GE(rows, 10u);
    EXPECT_GE(divided, 1u) << "the secret plans' row is divided";
}

TEST_F(PersonEditViewTest, CampaignControlsOfPageTwoSitHigherAndThePagesAreLocked)
{
    Officer();
    CPersonEditView& normal = Open(0, 0);
    const int32_t affinityY = normal.pcGetButton2(5)->rcGetArea().y;
    const int32_t hateRowY = normal.pcGetRow2(9)->rcGetArea().y;
    m_View->Destroy();
    m_View.reset();
    CPersonEditView& campaign = Open(0, 1);
    EXPECT_EQ(campaign.pcGetButton2(5)->rcGetArea().y, affinityY - CPersonEditView::kCampaignShift);
    EXPECT_EQ(campaign.pcGetRow2(9)->rcGetArea().y, hateRowY - CPersonEditView::kCampaignShift);
    // The campaign's starting values and the four locked buttons.
    const CPerson* p = Person(kMade);
    EXPECT_EQ(p->nGetTousotsuBase(), 50);
    EXPECT_EQ(p->nGetSeijiBase(), 50);
    EXPECT_EQ(p->eGetTactics(), 25);
    EXPECT_EQ(p->eGetHisaku(0), 17);
    EXPECT_NE(p->nGetSkillWord(18), 0);
    for (const int32_t b : {8, 9, 10, 12}) {
        EXPECT_FALSE(campaign.pcGetButton1(b)->isPushable()) << b;
    }
    EXPECT_TRUE(campaign.pcGetButton1(7)->isPushable());
}

// The face picture (160 x 200 at 24, 60) stays shown when the view turns to page two, so none of page
// two's buttons and rows may stand over it, in the normal mode nor with the campaign's lines moved up.
TEST_F(PersonEditViewTest, PageTwosButtonsAndRowsLeaveTheFaceInSight)
{
    using meeting_areas::SNamedArea;
    Officer();
    for (const int32_t campaign : {0, 1}) {
        SCOPED_TRACE(campaign);
        CPersonEditView& view = Open(0, campaign);
        std::vector<SNamedArea> areas = {{"face", CREGION(24, 60, 160, 200)}};
        for (int32_t b = 0; b < CPersonEditView::kButton2Num; ++b) {
            if (view.pcGetButton2(b) != nullptr) {
                areas.push_back({"button " + std::to_string(b), view.pcGetButton2(b)->rcGetArea()});
            }
        }
        for (int32_t r = 0; r < CPersonEditView::kRow2Num; ++r) {
            if (view.pcGetRow2(r) != nullptr) {
                areas.push_back({"row " + std::to_string(r), view.pcGetRow2(r)->rcGetArea()});
            }
        }
        std::vector<std::string> overFace;
        for (const std::string& pair : meeting_areas::MeetingPairs(areas)) {
            if (pair.starts_with("face ")) {
                overFace.push_back(pair);
            }
        }
        EXPECT_EQ(overFace, std::vector<std::string>{});
        m_View->Destroy();
        m_View.reset();
    }
}

TEST_F(PersonEditViewTest, CandidateButtonsFollowTheirBlocksAndTheClearsTakeRelationsAway)
{
    CPerson* s = Officer();
    CPersonEditView& view = Open(0, 0);
    // No other officer: no candidate anywhere.
    for (int32_t b = 1; b <= 4; ++b) {
        EXPECT_FALSE(view.pcGetButton2(b)->isPushable()) << b;
    }
    CPerson* father = Made(30, 0, 170, 240);
    Made(31, 1, 205, 270);
    view.UpdateAllSelData();
    view.UpdateUI();
    EXPECT_TRUE(view.pcGetButton2(1)->isPushable());
    EXPECT_FALSE(view.pcGetButton2(2)->isPushable());
    EXPECT_TRUE(view.pcGetButton2(3)->isPushable());
    ASSERT_EQ(view.nGetSelDataNum(CPersonEditView::SEL_FATHER), 1);
    EXPECT_EQ(view.pcGetSelData(CPersonEditView::SEL_FATHER)->pGetData(), father);
    EXPECT_FALSE(view.pcGetSelData(CPersonEditView::SEL_FATHER)->isSelected());
    EXPECT_EQ(view.nGetSelDataNum(CPersonEditView::SEL_NONE), 0);
    EXPECT_EQ(view.pcGetSelData(static_cast<CPersonEditView::E_SEL_DATA>(7)),
              view.pcGetSelData(CPersonEditView::SEL_FATHER));
    // The owner sets the father; the block marks him and the row names him.
    PERSON_EDIT_UTIL::SetFather(s, father);
    view.UpdateAllSelData();
    view.UpdateUI();
    EXPECT_TRUE(view.pcGetSelData(CPersonEditView::SEL_FATHER)->isSelected());
    EXPECT_EQ(std::string(view.pszGetRow2Text(3)), std::string("|") + father->strGetFullName());
    // The clear key on page-two button 1 clears him (sound 3); on button 0 nothing happens.
    g_StandInJournal.Clear();
    g_WindowSystem.SetFocusView(view.pcGetButton2(0), 0);
    view.ClearFocusData();
    EXPECT_EQ(s->eGetFather(), 30);
    EXPECT_TRUE(Sounds().empty());
    g_WindowSystem.SetFocusView(view.pcGetButton2(1), 0);
    view.ClearFocusData();
    EXPECT_EQ(s->eGetFather(), -1);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{3});
    EXPECT_EQ(std::string(view.pszGetRow2Text(3)), "|");
    // Favourites and hates lose all five slots.
    s->SetFavorites(2, static_cast<EPerson>(30));
    s->SetHates(4, static_cast<EPerson>(31));
    view.ClearFavorite();
    view.ClearHate();
    EXPECT_EQ(s->eGetFavorites(2), -1);
    EXPECT_EQ(s->eGetHates(4), -1);
}

TEST_F(PersonEditViewTest, PageKeysSlideToTheOtherPageAndIgnoreKeysMeanwhile)
{
    Officer();
    CPersonEditView& view = Open(0, 0);
    EXPECT_EQ(view.nGetPage(), 0);
    EXPECT_TRUE(view.pcGetButton1(1)->isVisible());
    g_StandInJournal.Clear();
    view.on_r1_up(nullptr);
    EXPECT_EQ(view.nGetPage(), 1);
    EXPECT_TRUE(view.isSliding());
    EXPECT_EQ(Sounds(), std::vector<int32_t>{2});
    view.Update(0.1f);
    EXPECT_NEAR(view.nGetSlideSourceX(), CPersonEditView::kPageWidth / 4, 1);
    EXPECT_FALSE(view.pcGetButton1(1)->isVisible());
    // A page key during the slide is ignored, and so is UpdateUI.
    view.on_l1_up(nullptr);
    EXPECT_EQ(view.nGetPage(), 1);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{2});
    view.Update(0.3f);
    view.Update(0.1f);
    EXPECT_FALSE(view.isSliding());
    EXPECT_TRUE(view.pcGetButton2(0)->isVisible());
    EXPECT_FALSE(view.pcGetButton1(1)->isVisible());
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), view.pcGetButton2(0));
    // Back: the slide runs the other way.
    view.on_l1_up(nullptr);
    view.Update(0.1f);
    EXPECT_NEAR(view.nGetSlideSourceX(), CPersonEditView::kPageWidth * 3 / 4, 1);
    // The promoted view has one page: the keys do nothing.
    m_View->Destroy();
    m_View.reset();
    CPersonEditView& promoted = Open(1, 0);
    promoted.on_r1_up(nullptr);
    EXPECT_EQ(promoted.nGetPage(), 0);
    EXPECT_FALSE(promoted.isSliding());
}

TEST_F(PersonEditViewTest, TheDecideRuleNamesTheOffendingText)
{
    CPerson* p = Officer();
    CPersonEditView& view = Open(0, 0);
    const struct {
        const char* pcName;
        SRawBytes field;
        const char* pcText;
        uint32_t uiDecide;
        int32_t nButton;
        uint32_t uiNarration;
    } cases[] = {
        {"all good", S::kSeiName, "\x92\xa3", 0, -1, 0},
        {"empty given name", S::kMeiName, "", 5264, -1, 0},
        {"empty reading", S::kRuby, "", 5264, -1, 0},
        {"half-width family name", S::kSeiName, "\x92\xa3" "a", 5265, 0, 5266},
        {"full-width space", S::kSeiName, "\x81\x40", 5265, 0, 5266},
        {"given name with a space", S::kMeiName, "\x8e\x9c\x81\x40", 5265, 1, 5267},
        {"full-width reading", S::kRuby, "\x83\x4b", 5265, 2, 5269},
        {"reading with vu", S::kRuby, "\xf9", 5265, 2, 5269},
        {"courtesy name half-width", S::kAzaName, "ab", 5265, 3, 5268},
        {"courtesy reading full-width", S::kAzaRuby, "\x82\xa0", 5265, 4, 5270},
        {"empty courtesy texts", S::kAzaName, "", 0, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pcName);
        Made(kMade, 0, 200, 260);
        SetText(p, S::kRuby, "\xc1\xae\xb3");
        SetText(p, S::kAzaName, "");
        SetText(p, S::kAzaRuby, "");
        SetText(p, c.field, c.pcText);
        const bool allowed = view.UpdateDecideButton();
        EXPECT_EQ(allowed, c.uiDecide == 0);
        EXPECT_EQ(view.uiGetDecideMessage(), c.uiDecide);
        EXPECT_EQ(view.pcGetButton2(CPersonEditView::kDecide2)->isPushable(), c.uiDecide == 0);
        for (int32_t b = 0; b < 5; ++b) {
            EXPECT_EQ(view.uiGetTextMessage(b), b == c.nButton ? c.uiNarration : 0U) << b;
        }
    }
}

TEST_F(PersonEditViewTest, ABiographyWithAFullWidthSpaceLocksBothDecidesOutsideThePromotedMode)
{
    Officer();
    CPersonBiography* bio = cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(0))->pcGetPersonBiographyData();
    ASSERT_NE(bio, nullptr);
    std::memcpy(bio->pGetRecord()->aby, "ab\x81\x40", 5);
    CPersonEditView& view = Open(0, 0);
    EXPECT_FALSE(view.UpdateDecideButton());
    EXPECT_EQ(view.uiGetDecideMessage(), 5271U);
    m_View->Destroy();
    m_View.reset();
    CPersonEditView& promoted = Open(1, 0);
    SetText(Person(kMade), S::kRuby, "\xc1\xae\xb3");
    EXPECT_TRUE(promoted.UpdateDecideButton());
}

TEST_F(PersonEditViewTest, TypedReadingsAreStoredAsHalfWidthAndNamesCutOnACharacter)
{
    CPerson* p = Officer();
    CPersonEditView& view = Open(0, 0);
    // "がっ" typed: stored as KA, the voiced mark and small TSU.
    plat::SwkbdScriptAnswer(u"\u304c\u3063", true, 3);
    view.InputString(CPersonEditView::PARAM_RUBY);
    EXPECT_EQ(Field(p, S::kRuby), "\xb6\xde\xaf");
    // Two full-width characters fill the family name's five-byte field.
    plat::SwkbdScriptAnswer(u"\u5f35\u9752", true, 3);
    view.InputString(CPersonEditView::PARAM_SEI);
    EXPECT_EQ(Field(p, S::kSeiName), "\x92\xa3\x90\xc2");
    // Latin letters typed half-width are taken full-width, which the decide rule accepts.
    plat::SwkbdScriptAnswer(u"Li", true, 3);
    view.InputString(CPersonEditView::PARAM_SEI);
    EXPECT_EQ(Field(p, S::kSeiName), "\x82\x6b\x82\x89");
    plat::SwkbdScriptAnswer(u"a\u5f35", true, 3);
    view.InputString(CPersonEditView::PARAM_MEI);
    EXPECT_EQ(Field(p, S::kMeiName), "\x82\x81\x92\xa3");
    EXPECT_EQ(view.uiGetTextMessage(0), 0U);
    EXPECT_EQ(view.uiGetTextMessage(1), 0U);
    // Any other text is stored; the decide rule judges it.
    plat::SwkbdScriptAnswer(u"\u3000\u5f35", true, 3);
    view.InputString(CPersonEditView::PARAM_MEI);
    EXPECT_EQ(Field(p, S::kMeiName), "\x81\x40\x92\xa3");
    EXPECT_FALSE(view.UpdateDecideButton());
    EXPECT_EQ(view.uiGetTextMessage(1), 5267U);
    // A closed keyboard keeps the name, and stores a half-width reading unchanged.
    plat::SwkbdScriptAnswer(u"\u3042", false, 3);
    view.InputString(CPersonEditView::PARAM_RUBY);
    EXPECT_EQ(Field(p, S::kRuby), "\xb6\xde\xaf");
    // A "%" in a name is stored full-width and shown as it stands.
    plat::SwkbdScriptAnswer(u"%s", true, 3);
    view.InputString(CPersonEditView::PARAM_AZA);
    EXPECT_EQ(Field(p, S::kAzaName), "\x81\x93\x82\x93");
    EXPECT_EQ(std::string(view.pszGetRow1Text(3)), "\x81\x93\x82\x93");
}

TEST_F(PersonEditViewTest, TheVoiceChoiceStartsAtTheOfficersVoiceListensAndKeepsItOnCancel)
{
    CPerson* p = Officer();
    p->pGetRecord()->Set<S::kVoiceType>(3);
    // The listen key, then the cancel.
    int32_t frame = 0;
    s_OnFrame = [&] {
        ++frame;
        if (frame == 3) {
            if (CView* focus = g_WindowSystem.pGetModalView()) {
                focus->on_rl_up(nullptr);
            }
        }
        if (frame == 6) {
            CInpEvent::s_bCancel = 1;
        }
    };
    g_StandInJournal.Clear();
    BattekiSelectVoice();
    s_OnFrame = nullptr;
    EXPECT_EQ(p->nGetVoiceType(), 3);
    // The line heard is voice type 3's first strategy line, as a non-sovereign speaks it.
    auto voices = [] {
        std::vector<int32_t> ids;
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            const SStandInCall* call = g_StandInJournal.pGetCall(i);
            if (call != nullptr && std::string(call->pszName) == "sndmgrPlayVoice") {
                ids.push_back(call->anArg[0]);
            }
        }
        return ids;
    };
    const std::vector<int32_t> heard = voices();
    g_StandInJournal.Clear();
    sndmgrPlaySenryakuVoice(static_cast<EVoiceType>(3), static_cast<E_SENRYAKU_VOICE>(0), 0, 0);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard, voices());
}

TEST_F(PersonEditViewTest, TheFaceGivesTheVoice)
{
    CPerson* p = Officer();
    CPersonEditView& view = Open(0, 0);
    const int32_t cases[][2] = {{1205, 0}, {1250, 12}, {1279, 11}, {1200, 1}, {1199, 7}, {1280, 7}, {30, 7}};
    for (const auto& c : cases) {
        p->pGetRecord()->Set<S::kVoiceType>(7);
        p->pGetRecord()->Set<S::kFace>(c[0]);
        view.UpdateVoice();
        EXPECT_EQ(p->nGetVoiceType(), c[1]) << c[0];
    }
}

TEST_F(PersonEditViewTest, TheRandomFillIsTheSameWithinOneMillisecondAndKeepsTheCampaignsValues)
{
    CPerson* p = Officer();
    const auto setName = edit_views::SetMakeName;
    setName(0, "\x92\xa3", "\xc1\xae\xb3", 0x80000000u);
    setName(1, "\x8a\x83", "\xb6\xdd", 0x80000000u);
    setName(2, "\x89\x5f", "\xb3", 0x50000000u);
    CPersonEditView& view = Open(0, 0);
    // No tactic of the realm passes the filter: the tactic stays.
    p->pGetRecord()->Set<S::kTactics>(7);
    view.Auto();
    EXPECT_EQ(p->eGetTactics(), 7);
    SPersonSaveData first;
    std::memcpy(first.aby, p->pGetRecord()->aby, sizeof(first.aby));
    EXPECT_GE(p->nGetFace(), 1200);
    EXPECT_LE(p->nGetFace(), 1249);
    EXPECT_EQ(p->nGetVoiceType(), CPersonEditView::nGetFaceVoice(p->nGetFace()));
    EXPECT_EQ(p->nGetDebutYear(), 214);
    int32_t skills = 0;
    for (uint32_t s = 0; s < 20; ++s) {
        skills += p->nGetSkillWord(s) != 0 ? 1 : 0;
    }
    EXPECT_GE(skills, 1);
    EXPECT_LE(skills, 4);
    for (const int32_t a : {p->nGetTousotsuBase(), p->nGetBuryokuBase(), p->nGetChiryokuBase(), p->nGetSeijiBase()}) {
        EXPECT_GE(a, 60);
        EXPECT_LE(a, 98);
    }
    // The clock stands still: the same officer again.
    view.Auto();
    EXPECT_EQ(std::memcmp(first.aby, p->pGetRecord()->aby, sizeof(first.aby)), 0);
    // The campaign's officer keeps abilities, skills and tactic.
    m_View->Destroy();
    m_View.reset();
    Made(kMade, 1, 350, 400);
    CPersonEditView& campaign = Open(0, 1);
    campaign.Auto();
    const CPerson* q = Person(kMade);
    EXPECT_EQ(q->nGetTousotsuBase(), 50);
    EXPECT_EQ(q->eGetTactics(), 25);
    EXPECT_GE(q->nGetFace(), 1250);
    EXPECT_LE(q->nGetFace(), 1279);
    EXPECT_GE(q->nGetVoiceType(), 10);
    EXPECT_LE(q->nGetVoiceType(), 13);
    EXPECT_EQ(q->nGetDebutYear(), 353);
    EXPECT_EQ(Field(q, S::kMeiName), "\x8e\x9c");  // no given name for women in the list: kept
}

}  // namespace
