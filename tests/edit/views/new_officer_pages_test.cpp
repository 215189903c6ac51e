// The pages of the new-officer dialog: the ability sliders written only on decide with their total
// and shared input unit, the personality dialog's five traits with the troop-arm table and the sex
// change the relations' question refuses (the face editor's tests run on the gl backend,
// where the portrait cache is).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "edit/creation/ability_edit_view.h"
#include "edit/creation/personality_edit_dialog.h"
#include "edit/views/edit_views_fixture.h"
#include "ui/dialogs/slider_view.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"

namespace new_officer_pages_test {

using edit_views::EditViewsFixture;
using S = SPersonSaveData;

// ======== abilities ========

class AbilityViewTest : public EditViewsFixture {
protected:
    void Open()
    {
        m_View = std::make_unique<CAbilityEditView>();
        m_View->Create(0x3000, 0x10000, CREGION(0, 0, CAbilityEditView::kWidth, CAbilityEditView::kHeight), nullptr,
                       &m_Heap);
        m_View->SetVisible(0);
        m_View->RefreshData();
    }
    void TearDown() override
    {
        if (m_View != nullptr) {
            m_View->Destroy();
            m_View.reset();
        }
        EditViewsFixture::TearDown();
    }
    void Slide(int32_t i, uint32_t value)
    {
        m_View->pcGetSlider(i)->SetValue(value, 1, 100);
        m_View->UpdateSlider();
    }
    static void Abilities(CPerson* p, int32_t a, int32_t b, int32_t c, int32_t d)
    {
        S* r = p->pGetRecord();
        r->Set<S::kTousotsuBase>(a);
        r->Set<S::kBuryokuBase>(b);
        r->Set<S::kChiryokuBase>(c);
        r->Set<S::kSeijiBase>(d);
    }
    static std::string Abilities(const CPerson* p)
    {
        const S* r = p->pGetRecord();
        return std::to_string(r->nGet<S::kTousotsuBase>()) + "," + std::to_string(r->nGet<S::kBuryokuBase>()) + "," +
               std::to_string(r->nGet<S::kChiryokuBase>()) + "," + std::to_string(r->nGet<S::kSeijiBase>());
    }
    std::unique_ptr<CAbilityEditView> m_View;
};

TEST_F(AbilityViewTest, TheRowsShowTheRecordAndTheUnlimitedTotal)
{
    CPerson* p = Made(kMade, 0, 190, 250);
    Abilities(p, 70, 80, 90, 100);
    Open();
    EXPECT_STREQ(m_View->pszGetRowText(1), "70");
    EXPECT_STREQ(m_View->pszGetRowText(3), "80");
    EXPECT_STREQ(m_View->pszGetRowText(5), "90");
    EXPECT_STREQ(m_View->pszGetRowText(7), "100");
    EXPECT_STREQ(m_View->pszGetRowText(8), "340");
    Slide(0, 100);
    Slide(1, 100);
    Slide(2, 100);
    EXPECT_STREQ(m_View->pszGetRowText(8), "400");
    // The input unit starts at a tenth of 100.
    EXPECT_EQ(m_View->pcGetSlider(0)->dwGetBaseValue(), 10U);
}

TEST_F(AbilityViewTest, DecideWritesTheValuesAndCancelKeepsTheRecord)
{
    CPerson* p = Made(kMade, 0, 190, 250);
    Abilities(p, 50, 50, 50, 50);
    Open();
    Slide(0, 99);
    Slide(3, 1);
    m_View->on_rd_up(nullptr);
    EXPECT_TRUE(m_View->isDone());
    EXPECT_EQ(Abilities(p), "50,50,50,50");
    // Opening again shows the record, not the moved sliders.
    m_View->ClearDone();
    m_View->RefreshData();
    EXPECT_STREQ(m_View->pszGetRowText(1), "50");
    Slide(0, 99);
    Slide(3, 1);
    m_View->on_rr_up(nullptr);
    EXPECT_TRUE(m_View->isDone());
    EXPECT_EQ(Abilities(p), "99,50,50,1");
    // A record outside the range opens clamped; without an officer the values start at 1 and nothing is
    // written.
    Abilities(p, 0, 120, 50, 50);
    m_View->RefreshData();
    EXPECT_EQ(m_View->pcGetSlider(0)->dwGetValue(), 1U);
    EXPECT_EQ(m_View->pcGetSlider(1)->dwGetValue(), 100U);
    g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(-1));
    m_View->RefreshData();
    EXPECT_EQ(m_View->nGetValue(2), 1);
    m_View->SetData();
    EXPECT_EQ(Abilities(p), "0,120,50,50");
}

TEST_F(AbilityViewTest, OneInputUnitHoldsForAllFourSliders)
{
    Made(kMade, 0, 190, 250);
    Open();
    m_View->SetVisible(1);
    CSliderView* first = m_View->pcGetSlider(0);
    g_WindowSystem.SetFocusView(first, 0);
    first->on_r2_rdown(nullptr);
    const uint32_t unit = first->dwGetBaseValue();
    EXPECT_NE(unit, 10U);
    m_View->UpdateSlider();
    g_WindowSystem.SetFocusView(m_View->pcGetSlider(2), 0);
    EXPECT_EQ(m_View->pcGetSlider(2)->dwGetBaseValue(), unit);
}

// ======== personality ========

using PersonalityTest = EditViewsFixture;

TEST(PersonalityHeika, TheTroopArmTableBothWays)
{
    const int32_t arms[9] = {0, 1, 2, 12, 13, 14, 15, 16, 17};
    for (int32_t i = 0; i < 9; ++i) {
        EXPECT_EQ(nGetHeikaIndex(static_cast<EHeika>(arms[i])), i) << i;
    }
    // Arms without a choice come back unchanged.
    EXPECT_EQ(nGetHeikaIndex(static_cast<EHeika>(5)), 5);
    EXPECT_EQ(nGetHeikaIndex(static_cast<EHeika>(11)), 11);
}

TEST_F(PersonalityTest, SetHeikaWritesTheTableAndIgnoresOtherIndices)
{
    CPerson* p = Made(kMade, 0, 190, 250);
    p->pGetRecord()->Set<S::kHeika>(1);
    SetHeika(p, 8);
    EXPECT_EQ(static_cast<int32_t>(p->eGetHeika()), 17);
    for (const int32_t bad : {-1, 9, 40}) {
        SetHeika(p, bad);
        EXPECT_EQ(static_cast<int32_t>(p->eGetHeika()), 17) << bad;
    }
    SetHeika(nullptr, 2);
}

class PersonalityRun : public PersonalityTest {
protected:
    // A value the player leaves as the dialog opened it.
    static constexpr int32_t kKeep = -1000;
    // Runs bSetPersonality; at frame 3 the values are set as a player would choose them, then decided
    // (or cancelled) through the dialog; the dialog's answer after a refused decide is cancelled at frame 8.
    bool Run(const int32_t (&values)[5], bool decide)
    {
        int32_t frame = 0;
        m_nOpenFrames = 0;
        s_OnFrame = [&] {
            ++frame;
            auto* dialog = dynamic_cast<CPersonalityEditDialog*>(g_WindowSystem.pGetModalView());
            if (dialog != nullptr) {
                ++m_nOpenFrames;
            }
            if (frame == 2 && dialog != nullptr) {
                for (int32_t i = 0; i < 5; ++i) {
                    m_anOpened[i] = CPersonalityEditDialog::pnGetValues()[i];
                }
            }
            if (frame == 3 && dialog != nullptr) {
                for (int32_t i = 0; i < 5; ++i) {
                    if (values[i] != kKeep) {
                        CPersonalityEditDialog::pnGetValues()[i] = values[i];
                    }
                }
                if (decide) {
                    dialog->EnterDecideButton();
                } else {
                    CInpEvent::s_bCancel = 1;
                }
            }
            if (frame == 8) {
                CInpEvent::s_bCancel = 1;
            }
        };
        const bool result = bSetPersonality();
        s_OnFrame = nullptr;
        return result;
    }
    int32_t m_nOpenFrames = 0;
    int32_t m_anOpened[5] = {};
};

TEST_F(PersonalityRun, DecideWritesTheFiveTraitsAndCancelNone)
{
    CPerson* p = Made(kMade, 0, 190, 250);
    S* r = p->pGetRecord();
    r->Set<S::kGiri>(2);
    r->Set<S::kBravery>(1);
    r->Set<S::kHeika>(13);
    r->Set<S::kVoiceType>(3);
    EXPECT_FALSE(Run({0, 4, 3, 1, 12}, false));
    EXPECT_EQ(p->nGetGiri(), 2);
    EXPECT_EQ(static_cast<int32_t>(p->eGetHeika()), 13);
    // The dialog opens on the officer's values: arm 13 is index 4.
    EXPECT_EQ(m_anOpened[1], 2);
    EXPECT_EQ(m_anOpened[2], 1);
    EXPECT_EQ(m_anOpened[3], 4);
    EXPECT_EQ(m_anOpened[4], 3);
    EXPECT_TRUE(Run({0, 4, 3, 8, 12}, true));
    EXPECT_EQ(p->nGetSex(), 0);
    EXPECT_EQ(p->nGetGiri(), 4);
    EXPECT_EQ(p->nGetBravery(), 3);
    EXPECT_EQ(static_cast<int32_t>(p->eGetHeika()), 17);
    EXPECT_EQ(p->nGetVoiceType(), 12);
    // Without an officer nothing opens.
    g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(-1));
    EXPECT_FALSE(Run({1, 0, 0, 0, 0}, true));
    EXPECT_EQ(m_nOpenFrames, 0);
}

TEST_F(PersonalityRun, ASexChangeRefusedByTheRelationsKeepsTheDialogOpen)
{
    CPerson* p = Made(kMade, 0, 190, 250);
    CPerson* child = Made(kMade + 1, 0, 215, 260);
    child->pGetRecord()->Set<S::kFather>(kMade);
    yes_no_script::PushAnswer(false);
    EXPECT_FALSE(Run({1, 0, 0, 0, 0}, true));
    EXPECT_GT(m_nOpenFrames, 3);
    EXPECT_EQ(p->nGetSex(), 0);
    EXPECT_EQ(static_cast<int32_t>(child->eGetFather()), kMade);
    // Answered yes, the ties are cut and the sex changes.
    yes_no_script::PushAnswer(true);
    EXPECT_TRUE(Run({1, 0, 0, 0, 10}, true));
    EXPECT_EQ(p->nGetSex(), 1);
    EXPECT_EQ(static_cast<int32_t>(child->eGetFather()), -1);
}

// Deciding with the troop row untouched keeps every arm, also those the row does not offer: arm 5
// would otherwise have opened as the choice of arm 14 and been written as it.
TEST_F(PersonalityRun, AnUntouchedTroopRowKeepsTheArm)
{
    CPerson* p = Made(kMade, 0, 190, 250);
    for (const int32_t arm : {0, 5, 8, 11, 13}) {
        SCOPED_TRACE(arm);
        p->pGetRecord()->Set<S::kHeika>(arm);
        EXPECT_TRUE(Run({kKeep, kKeep, kKeep, kKeep, 12}, true));
        EXPECT_EQ(static_cast<int32_t>(p->eGetHeika()), arm);
        EXPECT_EQ(p->nGetVoiceType(), 12);
    }
}

}  // namespace new_officer_pages_test
