// Edit mode's district editor without its screen: the page's starting values, its clamped write into
// the working copy, the whole table committed in one step on decide, question 5276 before changes are
// dropped, the managed cities rebuilt; and the header captions cut on a character boundary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "edit/edit_test_support.h"
#include "edit/mode/district_edit.h"
#include "edit/mode/edit_caption.h"
#include "text/yes_no_narration.h"

namespace {

using SD = SDistrictSaveData;

TEST(EditCaption, NamesAreCutOnACharacterBoundaryThenPadded)
{
    struct SCase {
        const char* pszText;
        uint32_t uiWidth;
        const char* pszExpected;
    };
    const SCase cases[] = {
        {"abc", 6, "abc   "},
        {"abcdefgh", 4, "abcd"},
        {nullptr, 3, "   "},
        // Two double-byte characters fit in 4 bytes; a third would be split at 5, so a space stands in.
        {"\x8a\x41\x8a\x40\x8a\x41", 5, "\x8a\x41\x8a\x40 "},
        {"\x8a\x41\x8a\x40\x8a\x41", 6, "\x8a\x41\x8a\x40\x8a\x41"},
        {"a\x8a\x41", 2, "a "},
        // Half-width katakana are single bytes.
        {"\xb6\xde\xb6", 2, "\xb6\xde"},
    };
    for (const SCase& c : cases) {
        char out[32];
        edit_caption::CutPad(out, sizeof(out), c.pszText, c.uiWidth);
        EXPECT_EQ(std::string(out), std::string(c.pszExpected)) << (c.pszText != nullptr ? c.pszText : "(null)");
    }
    char joined[64];
    edit_caption::JoinNameRuby(joined, sizeof(joined), "ab", 4, "c", 2);
    EXPECT_STREQ(joined, "ab    c ");
}

class DistrictEditorTest : public edit_test::CEditDataTest {
protected:
    static constexpr int32_t kDistrict = 2;
    void SetUp() override
    {
        CEditDataTest::SetUp();
        for (int32_t d = 0; d < CDistrict::kDistrictNum; ++d) {
            SD* r = Record(d);
            r->Set<SD::kNumber>(d);
            r->Set<SD::kForce>(d < 4 ? 1 : -1);
            r->Set<SD::kRuler>(-1);
        }
        Record(kDistrict)->Set<SD::kGold>(12'000'000);
        Record(kDistrict)->Set<SD::kFood>(700);
        yes_no_script::Clear();
    }
    void TearDown() override
    {
        yes_no_script::Clear();
        CEditDataTest::TearDown();
    }
    static SD* Record(int32_t d) { return g_GameData.cGetDistrictElement()->pGetRecord(static_cast<uint32_t>(d)); }
    void Open(CDistrictEdit& editor)
    {
        SQuorDialogParam param;
        param.pAllocator = Heap();
        editor.Initialize(param);
        editor.SetDistrict(static_cast<EDistrict>(kDistrict));
    }
};

TEST_F(DistrictEditorTest, APageWritesTheWorkingCopyClampedAndDecideCommitsTheTable)
{
    CDistrictEdit editor;
    Open(editor);
    ASSERT_NE(editor.pcGetWorking(), nullptr);
    // The page starts from the district: a gold above the slider's range starts the slider at its end.
    CDistrictEditDistrictDlg page;
    page.SetDistrict(editor.pcGetWorking());
    EXPECT_EQ(page.dwGetValue(CDistrictEditDistrictDlg::SLIDER_GOLD), 12'000'000u);
    EXPECT_EQ(page.rGetPage().aSlider[0].dwMax, 10'000'000u);
    EXPECT_EQ(page.dwGetValue(CDistrictEditDistrictDlg::SLIDER_FOOD), 700u);

    const SD before = *Record(kDistrict + 1);
    editor.WriteDistrictPage(12'000'000, 0xFFFFFFFFu);
    EXPECT_EQ(editor.pcGetWorking()->nGetGold(), 10'000'000);
    EXPECT_EQ(editor.pcGetWorking()->nGetFood(), 10'000'000);
    // The real table waits for the decide.
    EXPECT_EQ(Record(kDistrict)->nGet<SD::kFood>(), 700);
    editor.EnterDecideButton();
    EXPECT_EQ(Record(kDistrict)->nGet<SD::kGold>(), 10'000'000);
    EXPECT_EQ(Record(kDistrict)->nGet<SD::kFood>(), 10'000'000);
    EXPECT_EQ(std::memcmp(Record(kDistrict + 1), &before, sizeof(SD)), 0);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    // After the decide nothing is unapplied: a cancel asks nothing.
    EXPECT_FALSE(editor.isChanged());
    editor.EnterCancelButton();
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
}

TEST_F(DistrictEditorTest, ACancelAfterAChangeAsksAndYesLeavesTheDistrictAsItWas)
{
    const SD before = *Record(kDistrict);
    CDistrictEdit editor;
    Open(editor);
    editor.WriteDistrictPage(5000, 9000);
    yes_no_script::PushAnswer(false);
    editor.EnterCancelButton();
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, static_cast<int32_t>(CDistrictEdit::kMsgDiscard));
    // No keeps the editor with the edit.
    EXPECT_EQ(editor.pcGetWorking()->nGetFood(), 9000);
    yes_no_script::PushAnswer(true);
    editor.EnterCancelButton();
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
    EXPECT_EQ(std::memcmp(Record(kDistrict), &before, sizeof(SD)), 0);
}

TEST_F(DistrictEditorTest, ADistrictThatDoesNotExistShowsNothing)
{
    CDistrictEdit editor;
    SQuorDialogParam param;
    param.pAllocator = Heap();
    editor.Initialize(param);
    editor.SetDistrict(static_cast<EDistrict>(20));
    EXPECT_EQ(editor.pcGetWorking(), nullptr);
    editor.WriteDistrictPage(1, 1);
    editor.UpdateDistrict();
    EXPECT_EQ(Record(20)->nGet<SD::kGold>(), 0);
}

// The working district lists the cities it manages from the first showing on, and again after a decide.
TEST_F(DistrictEditorTest, TheManagedCitiesAreListedFromTheStart)
{
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        gd_test::SetCity(g_GameData, c, c == 5 || c == 9 ? kDistrict : (c == 7 ? kDistrict + 1 : -1));
    }
    CDistrictEdit editor;
    Open(editor);
    ASSERT_NE(editor.pcGetWorking(), nullptr);
    for (const char* step : {"opened", "decided"}) {
        SCOPED_TRACE(step);
        const CDistrict* w = editor.pcGetWorking();
        ASSERT_EQ(w->nGetManagingCityNum(), 2);
        EXPECT_EQ(w->pcGetManagingCity(0), g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(5)));
        EXPECT_EQ(w->pcGetManagingCity(1), g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(9)));
        editor.EnterDecideButton();
    }
}

}  // namespace
