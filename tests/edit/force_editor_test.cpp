// Edit mode's force editor without its screen: the "勢力" page's starting values, standing and fame
// preview, its clamped write into the working copy, the technology pages' choices offered up to the
// force's maximum and written clamped, the own-technology page, the whole table (both record parts)
// committed in one step on decide and question 5276 before changes are dropped.
#include <gtest/gtest.h>

#include <cstring>

#include "edit/edit_test_support.h"
#include "edit/mode/force_edit.h"
#include "text/yes_no_narration.h"

namespace {

using SF = SForceSaveData;

// Tests edit force 2 through editors opened on the global force table, while force 1 serves as the
// possible player's force. The table and the queue of scripted yes/no answers outlive a single
// editor, so both are put into a known state for each test.
class ForceEditorTest : public edit_test::CEditDataTest {
protected:
    static constexpr int32_t kForce = 2;
    static constexpr int32_t kUser = 1;
    void SetUp() override
    {
        CEditDataTest::SetUp();
        for (int32_t f = 0; f < CForce::kForceNum; ++f) {
            CForce* force = pcForce(f);
            force->pGetRecord()->Set<SF::kNumber>(f);
            // Forces 0 to 3 get officers 0 to 3 as sovereigns and the rest get -1, so the edited
            // force 2 and its neighbour 3 both have one.
            force->SetSovereign(static_cast<EPerson>(f < 4 ? f : -1));
            force->SetPlayers(false);
        }
        // Later expectations count from these two values: a faith of 800 means 300 more fame, and
        // 301 plan points differ by a single point.
        pcForce(kForce)->SetFaith(500);
        pcForce(kForce)->SetHisakuPoint(300);
        yes_no_script::Clear();
    }
    void TearDown() override
    {
        // Drops unused answers and recorded questions, so that none reach the next test.
        yes_no_script::Clear();
        CEditDataTest::TearDown();
    }
    static CForce* pcForce(int32_t f) { return g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f)); }
    // The allocator is handed over before a force is chosen. Changes made to the table after this
    // call need a newly opened editor to be seen in a working copy.
    void Open(CForceEdit& editor, int32_t force = kForce)
    {
        SQuorDialogParam param;
        param.pAllocator = Heap();
        editor.Initialize(param);
        editor.SetForce(static_cast<EForce>(force));
    }
};

TEST_F(ForceEditorTest, TheStandingIsOfferedOnlyForAPlayersForceOtherThanTheEditedOne)
{
    struct SCase {
        const char* pszName;
        int32_t nUser;  // -1: no player's force
        bool bOffered;
    };
    const SCase cases[] = {{"another player's force", kUser, true}, {"the player's own force", kForce, false},
                           {"no player's force", -1, false}};
    for (const SCase& c : cases) {
        for (int32_t f = 0; f < CForce::kForceNum; ++f) {
            // With nUser at -1 no index matches, so no force is the player's.
            pcForce(f)->SetPlayers(f == c.nUser);
        }
        // A friendship of -1 is taken unsigned: the slider starts at its maximum.
        pcForce(kForce)->SetFriendship(kUser, -1);
        // Opened after the flags and the friendship are set, so the working copy starts from this
        // case's values.
        CForceEdit editor;
        Open(editor);
        ASSERT_NE(editor.pcGetWorking(), nullptr) << c.pszName;
        CForceEditForceDlg page;
        page.SetForce(editor.pcGetWorking());
        EXPECT_EQ(page.hasFriendship(), c.bOffered) << c.pszName;
        // Where the standing is not offered its slider reads 0, not the stored -1.
        EXPECT_EQ(page.dwGetValue(CForceEditForceDlg::SLIDER_FRIENDSHIP), c.bOffered ? 0xFFFFFFFFu : 0u) << c.pszName;
        EXPECT_EQ(page.dwGetValue(CForceEditForceDlg::SLIDER_FAITH), 500u);
        EXPECT_EQ(page.dwGetValue(CForceEditForceDlg::SLIDER_HISAKU), 300u);
        // Each argument lies above its limit: 20000 becomes 9999, 5000 becomes 2000 and 0xFFFFFFFF
        // becomes 100. Without an offered standing the third argument is ignored and -1 stays. The
        // table itself is not written, so the next case again starts at 500 and 300.
        editor.WriteForcePage(20'000, 5000, 0xFFFFFFFFu);
        EXPECT_EQ(editor.pcGetWorking()->nGetFaith(), 9999) << c.pszName;
        EXPECT_EQ(editor.pcGetWorking()->nGetHisakuPoint(), 2000) << c.pszName;
        EXPECT_EQ(editor.pcGetWorking()->nGetFriendship(kUser), c.bOffered ? 100 : -1) << c.pszName;
    }
}

TEST_F(ForceEditorTest, TheFamePreviewFollowsTheBaseFameWithinItsRange)
{
    CForceEdit editor;
    Open(editor);
    // Read from the working copy instead of being a fixed number, so the test depends only on how
    // far faith moves the fame.
    const int32_t fame = editor.pcGetWorking()->CalcMeisei();
    CForceEditForceDlg page;
    page.SetForce(editor.pcGetWorking());
    EXPECT_EQ(page.nGetFamePreview(), fame);
    page.SetValue(CForceEditForceDlg::SLIDER_FAITH, 800);
    // Raising faith from 500 to 800 adds 300, cut off at 9999.
    EXPECT_EQ(page.nGetFamePreview(), std::min(9999, fame + 300));
    page.SetValue(CForceEditForceDlg::SLIDER_FAITH, 9999);
    EXPECT_EQ(page.nGetFamePreview(), 9999);
    page.SetValue(CForceEditForceDlg::SLIDER_FAITH, 0);
    // The preview is counted from the starting faith and not from the last slider position: after
    // 9999, a faith of 0 gives the starting fame less 500, and no less than 0.
    EXPECT_EQ(page.nGetFamePreview(), std::max(0, fame - 500));
}

TEST_F(ForceEditorTest, TechnologyPagesOfferLevelsUpToTheMaximumAndWriteThemClamped)
{
    CForce* real = pcForce(kForce);
    for (int32_t t = 0; t < 22; ++t) {
        // The maxima run 0 to 5 and start over: technology 5 gets 5, technology 6 gets 0 and
        // technology 9 gets 3. The base level is 1 for all 22.
        real->SetMaxTechnologyLevel(t, t % 6);
        real->SetTechnologyLevel(t, 1);
    }
    CForceEdit editor;
    Open(editor);
    CForceEditTacticalDlg tactical;
    tactical.SetForce(editor.pcGetWorking());
    ASSERT_EQ(tactical.nGetRowCount(), 9);
    for (int32_t r = 0; r < 9; ++r) {
        EXPECT_EQ(tactical.eGetRowTechnology(r), r);
        // Level 0 is a choice too, so there is one more choice than the maximum: row 2 offers 0, 1
        // and 2.
        EXPECT_EQ(tactical.nGetChoiceCount(r), r % 6 + 1) << r;
    }
    // A maximum of 0 starts a base level of 1 at 0; the others start at the base level.
    EXPECT_EQ(tactical.nGetLevel(static_cast<ETechnology>(0)), 0);
    EXPECT_EQ(tactical.nGetLevel(static_cast<ETechnology>(2)), 1);
    // Technology 9 is not on this page and reads 0 here, although its base level is 1.
    EXPECT_EQ(tactical.nGetLevel(static_cast<ETechnology>(9)), 0);
    CForceEditPoliticalDlg political;
    political.SetForce(editor.pcGetWorking());
    ASSERT_EQ(political.nGetRowCount(), 8);
    EXPECT_EQ(political.eGetRowTechnology(0), 9);
    EXPECT_EQ(political.nGetChoiceCount(0), 9 % 6 + 1);

    // Decided choices are written clamped to 0..5.
    tactical.SetChoice(5, 9);
    tactical.SetChoice(3, 2);
    tactical.EnterDecideButton();
    editor.WriteTechnologyPage(tactical, static_cast<ETechnology>(0), static_cast<ETechnology>(8));
    EXPECT_EQ(editor.pcGetWorking()->nGetTechnologyLevelBase(5), 5);
    EXPECT_EQ(editor.pcGetWorking()->nGetTechnologyLevelBase(3), 2);
    // Technology 9 lies outside the written range and keeps its 1. Taking the page's value for it
    // would have put 0 here.
    EXPECT_EQ(editor.pcGetWorking()->nGetTechnologyLevelBase(9), 1);
    // The table still holds the old level, because the page is written to the working copy only.
    EXPECT_EQ(real->nGetTechnologyLevelBase(3), 1);
}

TEST_F(ForceEditorTest, TheOwnTechnologyPageSetsItsLevelAndZeroOnTheOtherFour)
{
    CForce* real = pcForce(kForce);
    for (int32_t t = 17; t <= 21; ++t) {
        // Only technology 19 has a maximum above 0, which makes it the own technology. All five
        // start at level 2, so the zeros written to the other four show up as changes.
        real->SetMaxTechnologyLevel(t, t == 19 ? 4 : 0);
        real->SetTechnologyLevel(t, 2);
    }
    CForceEdit editor;
    Open(editor);
    EXPECT_TRUE(editor.IsForceOriginalTechnology());
    CForceEditOriginalDlg page;
    page.SetForce(editor.pcGetWorking());
    EXPECT_EQ(page.eGetOriginal(), 19);
    ASSERT_EQ(page.nGetRowCount(), 1);
    EXPECT_EQ(page.nGetChoiceCount(0), 5);
    page.SetChoice(0, 3);
    page.EnterDecideButton();
    // SetChoice took a row, whereas nGetLevel takes a technology number: row 0 is technology 19.
    EXPECT_EQ(page.nGetLevel(static_cast<ETechnology>(19)), 3);
    EXPECT_EQ(page.nGetLevel(static_cast<ETechnology>(17)), 0);
    editor.WriteOriginalPage(page);
    for (int32_t t = 17; t <= 21; ++t) {
        EXPECT_EQ(editor.pcGetWorking()->nGetTechnologyLevelBase(t), t == 19 ? 3 : 0) << t;
    }

    // Without an own technology the page is unavailable.
    real->SetMaxTechnologyLevel(19, 0);
    // The table still has level 2 for technology 19, so it is the maximum of 0, not the level,
    // that makes the page unavailable.
    CForceEdit none;
    Open(none);
    EXPECT_FALSE(none.IsForceOriginalTechnology());
    CForceEditOriginalDlg empty;
    empty.SetForce(none.pcGetWorking());
    EXPECT_EQ(empty.eGetOriginal(), -1);
    EXPECT_EQ(empty.nGetRowCount(), 0);
    // Without an own technology this call must leave the working copy alone, and the leftover
    // levels of 2 do not count as a change.
    none.EditOriginal();
    EXPECT_FALSE(none.IsChangedData(static_cast<EForce>(kForce)));
}

TEST_F(ForceEditorTest, DecideCommitsBothPartsAndACancelAfterAChangeAsks)
{
    // A copy of the neighbouring force's record, compared after the commit to show that writing
    // the table leaves the other force's bytes as they were.
    const SF other = *pcForce(kForce + 1)->pGetRecord();
    {
        CForceEdit editor;
        Open(editor);
        editor.WriteForcePage(700, 900, 0);
        EXPECT_EQ(pcForce(kForce)->nGetFaith(), 500);
        editor.EnterDecideButton();
        EXPECT_EQ(pcForce(kForce)->nGetFaith(), 700);
        EXPECT_EQ(pcForce(kForce)->nGetHisakuPoint(), 900);
        EXPECT_EQ(std::memcmp(pcForce(kForce + 1)->pGetRecord(), &other, sizeof(SF)), 0);
        // After the decision the working copy and the table agree, so cancelling has nothing to
        // ask about.
        editor.EnterCancelButton();
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    }
    // Taken after the first commit, so these copies hold faith 700 and 900 plan points.
    const SF before = *pcForce(kForce)->pGetRecord();
    const SForceSaveData2 before2 = *pcForce(kForce)->pGetRecord2();
    CForceEdit editor;
    Open(editor);
    editor.WriteForcePage(700, 1, 0);
    // The answer is queued before the button is pressed, because the question is asked during that
    // call. First no, then yes: after both, the two record parts must equal the copies byte for
    // byte, so neither answer commits.
    yes_no_script::PushAnswer(false);
    editor.EnterCancelButton();
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, static_cast<int32_t>(CForceEdit::kMsgDiscard));
    yes_no_script::PushAnswer(true);
    editor.EnterCancelButton();
    EXPECT_EQ(std::memcmp(pcForce(kForce)->pGetRecord(), &before, sizeof(SF)), 0);
    EXPECT_EQ(std::memcmp(pcForce(kForce)->pGetRecord2(), &before2, sizeof(before2)), 0);
}

// A change in the second record part alone counts; so does a changed force left for another one.
TEST_F(ForceEditorTest, AChangeInEitherPartOrAChangedForceLeftMakesTheCancelAsk)
{
    struct SCase {
        const char* pszName;
        bool bSwitch;
    };
    const SCase cases[] = {{"plan points only", false}, {"the force left for another", true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Resets the question count, which each case expects to end at exactly 1.
        yes_no_script::Clear();
        CForceEdit editor;
        Open(editor);
        // Faith keeps its 500 and plan points go from 300 to 301, the smallest change that must be
        // noticed.
        editor.WriteForcePage(500, 301, 0);
        ASSERT_EQ(editor.pcGetWorking()->nGetFaith(), 500);
        EXPECT_TRUE(editor.IsChangedData(static_cast<EForce>(kForce)));
        if (c.bSwitch) {
            editor.SetForce(static_cast<EForce>(kForce + 1));
            // The editor as a whole stays changed because of force 2, while force 3, just
            // selected, has no change of its own.
            EXPECT_TRUE(editor.isChanged());
            EXPECT_FALSE(editor.IsChangedData(static_cast<EForce>(kForce + 1)));
        }
        yes_no_script::PushAnswer(true);
        editor.EnterCancelButton();
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
        EXPECT_EQ(pcForce(kForce)->nGetHisakuPoint(), 300);
    }
}

}  // namespace
