// The age panel's lines and the birth and death year editor: the sliders' steps, the years written,
// the refusals that keep the page open and the group move with its questions.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "edit/creation/birth_death_edit_view.h"
#include "edit/creation/person_age_view.h"
#include "edit/views/edit_views_fixture.h"
#include "edit/creation/person_edit_util.h"
#include "ui/dialogs/slider_view.h"
#include "ui/lists/sel_data.h"

namespace {

using edit_views::EditViewsFixture;
using S = SPersonSaveData;
using BirthDeathViewTest = EditViewsFixture;

// Returns the text after the last space, which is where an age line keeps its age or its dashes.
// With no space in the line, rfind gives npos, npos + 1 wraps to 0 and the whole line comes back.
std::string Tail(const char* line)
{
    const std::string s(line);
    return s.substr(s.rfind(' ') + 1);
}

TEST(PersonAgeViewLines, AgesCountTheBirthYearAsOneAndTheDeathYearAsGone)
{
    // "歳" ends a living line; "----" a line outside the life.
    const std::string years = "\x8d\xce";
    const struct {
        int32_t nBirth;
        int32_t nDeath;
        int32_t nLine;
        const char* pcTail;
    } cases[] = {
        {184, 234, 0, "1\x8d\xce"},  {184, 234, 9, "40\x8d\xce"}, {160, 209, 0, "25\x8d\xce"},
        {160, 209, 7, "----"},       {200, 214, 7, "----"},       {200, 260, 4, "----"},
        {200, 260, 5, "1\x8d\xce"},  {230, 280, 9, "----"},
    };
    for (const auto& c : cases) {
        const std::string line = CPersonAgeView::pszLineText(c.nLine, c.nBirth, c.nDeath);
        EXPECT_EQ(Tail(line.c_str()), c.pcTail) << c.nBirth << "-" << c.nDeath << " line " << c.nLine;
        EXPECT_EQ(line.substr(0, 3), std::to_string(CPersonAgeView::kStartYear[c.nLine]));
    }
}

TEST(BirthDeathSteps, TheStepPowerFollowsTheHighestValue)
{
    // The result is the largest power of ten that does not exceed the value. The pairs 99 and 10,
    // and 10 and 9, pin both sides of a boundary: 10 itself already gives 10, while 9 falls to 1.
    const int32_t cases[][2] = {{353, 100}, {250, 100}, {99, 10}, {10, 10}, {9, 1}, {1000, 1000}};
    for (const auto& c : cases) {
        EXPECT_EQ(CBirthDeathEditView::nStepPower(c[0]), c[1]) << c[0];
    }
}

class BirthDeathViewOpen : public BirthDeathViewTest {
protected:
    // The officer has to be made before this call, because RefreshData loads the years from the
    // record of the current officer, which the fixture sets to kMade.
    void Open(int32_t fixed)
    {
        m_View = std::make_unique<CBirthDeathEditView>();
        m_View->Create(0x3000, 0x10000, CREGION(0, 0, CBirthDeathEditView::kWidth, CBirthDeathEditView::kHeight),
                       nullptr, &m_Heap, fixed);
        m_View->SetVisible(0);
        m_View->RefreshData();
    }
    void TearDown() override
    {
        // The view goes before the base teardown, while the heap and the screen it was created on
        // still stand. The null check covers a test that ended before Open.
        if (m_View != nullptr) {
            m_View->Destroy();
            m_View.reset();
        }
        BirthDeathViewTest::TearDown();
    }
    // Moves the sliders as a player would; the years in the view follow only once UpdateSlider has
    // read them back. The birth slider takes the view's own limits, and the span is skipped when
    // the view has no second slider.
    void SetSliders(uint32_t birth, uint32_t span)
    {
        m_View->pcGetSlider(0)->SetValue(birth, static_cast<uint32_t>(m_View->nGetBirthMin()),
                                         static_cast<uint32_t>(m_View->nGetBirthMax()));
        if (CSliderView* s = m_View->pcGetSlider(1)) {
            s->SetValue(span, 30, 99);
        }
        m_View->UpdateSlider();
    }
    // Sends the push event of the decide button, so the view's own checks and questions run before
    // anything is written.
    void Decide()
    {
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = m_View->uiGetId() + CBirthDeathEditView::kDecideIdOffset;
        m_View->EventHandle(record);
    }
    std::unique_ptr<CBirthDeathEditView> m_View;
};

TEST_F(BirthDeathViewOpen, TheSlidersGiveDeathAndAppearanceYears)
{
    CPerson* p = Made(kMade, 0, 200, 250);
    Open(0);
    EXPECT_EQ(m_View->nGetBirthYear(), 200);
    // Both end years count: 250 - 200 + 1 = 51.
    EXPECT_EQ(m_View->nGetLifeSpan(), 51);
    EXPECT_EQ(m_View->pcGetSlider(0)->dwGetBaseValue(), 10U);
    EXPECT_EQ(m_View->pcGetSlider(1)->dwGetBaseValue(), 1U);
    // The death year is 160 + 50 - 1 = 209. The row and the age panel already follow the sliders
    // here, before anything is decided.
    SetSliders(160, 50);
    EXPECT_STREQ(m_View->pszGetRowText(2), "209");
    EXPECT_EQ(std::string(m_View->pcGetAgeView()->pszGetLine(0)).substr(std::string(m_View->pcGetAgeView()->pszGetLine(0)).rfind(' ') + 1),
              "25\x8d\xce");
    EXPECT_TRUE(m_View->IsChanged());
    Decide();
    EXPECT_TRUE(m_View->isDecided());
    EXPECT_EQ(p->nGetBirthYear(), 160);
    // The appearance is derived as birth + 14, here 160 + 14.
    EXPECT_EQ(p->nGetDebutYear(), 174);
    EXPECT_EQ(p->nGetDeathYearBase(), 209);
    // The life span keeps 30..99 and the birth year the slider's range.
    SetSliders(250, 10);
    EXPECT_EQ(m_View->nGetLifeSpan(), 30);
    EXPECT_EQ(m_View->nGetDeathYear(), 279);
    // Deciding unchanged years writes them again: the appearance follows the birth year.
    p->pGetRecord()->Set<S::kDebutYear>(100);
    m_View->SetVisible(0);
    // Reloading drops the undecided 250 and 30 and takes 160 and 209 from the record again. The
    // altered appearance year does not count as a change.
    m_View->RefreshData();
    EXPECT_FALSE(m_View->IsChanged());
    Decide();
    EXPECT_EQ(p->nGetDebutYear(), 174);
}

TEST_F(BirthDeathViewOpen, EveryWrittenYearIsClampedToTheRecordsRange)
{
    CPerson* p = Made(kMade, 0, 200, 250);
    Open(0);
    // Each year is worked out from the unclamped birth year and then held to -300..353 by itself.
    // For -320 and 30 the death is -320 + 29 = -291, not the -271 that a birth already clamped to
    // -300 would give.
    const int32_t cases[][5] = {
        // birth, span: birth, appearance and death written
        {350, 99, 350, 353, 353},
        {-320, 30, -300, -300, -291},
        {330, 30, 330, 344, 353},
    };
    for (const auto& c : cases) {
        // The setters accept years beyond the slider's range, and SetData writes without asking,
        // so the clamp on writing is tested alone.
        m_View->SetBirthYear(c[0]);
        m_View->SetLifeSpan(c[1]);
        m_View->SetData();
        EXPECT_EQ(p->nGetBirthYear(), c[2]) << c[0];
        EXPECT_EQ(p->nGetDebutYear(), c[3]) << c[0];
        EXPECT_EQ(p->nGetDeathYearBase(), c[4]) << c[0];
    }
}

TEST_F(BirthDeathViewOpen, ARefusedAgeDifferenceKeepsThePageAndTheYears)
{
    CPerson* p = Made(kMade, 0, 200, 260);
    CPerson* mate = Made(kMade + 1, 1, 200, 260);
    PERSON_EDIT_UTIL::UpdateMatePerson(p, mate);
    Open(0);
    // Moving the birth to 140 puts 60 years between the mates, which raises the question.
    SetSliders(140, 40);
    // Answers are queued before Decide because the question is asked and answered inside that
    // call.
    yes_no_script::PushAnswer(false);
    Decide();
    EXPECT_FALSE(m_View->isDecided());
    EXPECT_EQ(p->nGetBirthYear(), 200);
    EXPECT_EQ(p->eGetMatePerson(0), kMade + 1);
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1U);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 5281);
    // Without an officer the view shows 135 and 30 and writes nothing.
    g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(-1));
    m_View->SetVisible(0);
    m_View->RefreshData();
    EXPECT_EQ(m_View->nGetBirthYear(), 135);
    EXPECT_EQ(m_View->nGetLifeSpan(), 30);
    EXPECT_FALSE(m_View->IsChanged());
}

TEST_F(BirthDeathViewOpen, TheHostsValuesAreDecidedWithoutTouchingAnOfficer)
{
    CPerson* p = Made(kMade, 0, 200, 260);
    Open(0);
    // This comes before the refresh, which would otherwise replace 190 with the current officer's
    // 200.
    m_View->SetExternalValues(1);
    m_View->SetBirthYear(190);
    m_View->SetLifeSpan(45);
    m_View->SetSliderValue();
    m_View->SetVisible(0);
    m_View->RefreshData();
    EXPECT_EQ(m_View->nGetBirthYear(), 190);
    m_View->on_rr_up(nullptr);
    EXPECT_TRUE(m_View->isDecided());
    EXPECT_TRUE(m_View->isQuit());
    // The officer is still the current one, yet his record keeps its year: the decided values stay
    // in the view for the host to read.
    EXPECT_EQ(p->nGetBirthYear(), 200);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{1});
}

// Builds on the plain fixture because the dialog creates and owns its view.
class BirthDeathGroupTest : public BirthDeathViewTest {};

TEST_F(BirthDeathGroupTest, TheGroupMovesTogetherWithinItsLimitsAfterTheQuestions)
{
    CPerson* a = Made(kMade, 0, 150, 200);
    CPerson* b = Made(kMade + 1, 0, 240, 290);
    CSelData rows[2] = {CSelData(a), CSelData(b)};
    CBirthDeathEditDlg dialog(rows, 2);
    SQuorDialogParam param;
    param.pAllocator = &m_Heap;
    param.uiDialogId = 0x4000;
    dialog.Initialize(param);
    dialog.Open();
    ASSERT_NE(dialog.pcGetView(), nullptr);
    // The representative (born 150) may move from 145 to 160: the group stays within 135..250.
    EXPECT_EQ(dialog.pcGetView()->nGetBirthMin(), 150 + 135 - 150);
    // The latest-born member sets the upper limit: 240 can rise by 10 to 250, so the
    // representative reaches 160. The earliest-born sets the lower one: 150 can fall by 15, to
    // 135.
    EXPECT_EQ(dialog.pcGetView()->nGetBirthMax(), 150 + 250 - 240);
    EXPECT_EQ(dialog.pcGetView()->pcGetSlider(1), nullptr);
    EXPECT_FALSE(dialog.bRelationCheck());
    // The group moves by the representative's shift, here 155 - 150 = 5 years.
    dialog.pcGetView()->pcGetSlider(0)->SetValue(155, 135, 160);
    dialog.pcGetView()->UpdateSlider();
    // No to 5278: nobody moves.
    yes_no_script::PushAnswer(false);
    dialog.Decide();
    EXPECT_EQ(a->nGetBirthYear(), 150);
    EXPECT_EQ(b->nGetBirthYear(), 240);
    // A father outside the group asks 5279 as well; no leaves everyone.
    Made(10, 0, 120, 200);
    a->pGetRecord()->Set<S::kFather>(10);
    EXPECT_TRUE(dialog.bRelationCheck());
    yes_no_script::PushAnswer(true);
    // Answers are used in order, so the yes goes to 5278 and the no to 5279.
    yes_no_script::PushAnswer(false);
    dialog.Decide();
    EXPECT_EQ(a->nGetBirthYear(), 150);
    // The count runs on from the first refusal: one question then and two now, which puts the new
    // ones at indexes 1 and 2.
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 3U);
    EXPECT_EQ(yes_no_script::pGetQuestion(1)->message.nMessage, 5278);
    EXPECT_EQ(yes_no_script::pGetQuestion(2)->message.nMessage, 5279);
    // Yes to both: every member moves by five years, each year with it.
    yes_no_script::PushAnswer(true);
    yes_no_script::PushAnswer(true);
    // The slider still stands at 155, since a refusal does not reset it.
    dialog.Decide();
    EXPECT_EQ(a->nGetBirthYear(), 155);
    EXPECT_EQ(a->nGetDebutYear(), 169);
    EXPECT_EQ(a->nGetDeathYearBase(), 205);
    // The second member is shifted by the same 5 years, 240 to 245, and not set to the
    // representative's year.
    EXPECT_EQ(b->nGetBirthYear(), 245);
    EXPECT_EQ(b->nGetDeathYearBase(), 295);
    dialog.Close();
}

}  // namespace
