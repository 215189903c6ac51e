// The one-line narration bar over the widget screen: a first text shows it at the standard priority,
// both texts empty take it off the screen, the texts are drawn into their own sprites and kept (cut at
// a character boundary) while it is off, a delayed show waits ten frames of the per-frame callbacks,
// and it gives every block back when destroyed.
#include <gtest/gtest.h>

#include <string>

#include "text/one_narration_view_manager.h"
#include "ui/framework/callback_manager.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace {

class OneNarrationBarTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        // The background's group is not among the sample's: the bar draws without it.
        StartScreen({});
        m_uiHeapBefore = m_Heap.GetUsedSize();
        m_uiCallbacksBefore = GetCallbackManager()->uiGetCount();
        ASSERT_TRUE(Bar().Create(&m_Heap));
    }
    void TearDown() override
    {
        Bar().Destroy();
        EXPECT_EQ(GetCallbackManager()->uiGetCount(), m_uiCallbacksBefore);
        EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
        WidgetScreenFixture::TearDown();
    }

    static COneNarrationViewManager& Bar() { return *pGetOneNarrationViewManager(); }
    static COneNarrationView& View() { return *Bar().pcGetView(); }
    // The last text drawn into text sprite index since the journal was cleared ("" for none).
    static std::string LastText(int32_t index)
    {
        const std::vector<const SDrawCall*> texts = TextsOn(View().pcGetTextSprite(index)->pGetOwnSurface());
        return texts.empty() ? "" : texts.back()->szText;
    }
    static bool isOnScreen()
    {
        return Bar().isInManager() && View().pcGetBackSprite()->isInManager() && View().isVisible() &&
               View().pcGetTextSprite(0)->isVisible() && View().pcGetTextSprite(1)->isVisible();
    }

    uint32_t m_uiHeapBefore = 0;
    uint32_t m_uiCallbacksBefore = 0;
};

TEST_F(OneNarrationBarTest, TextsShowTheBarAndBothEmptyTakeItOff)
{
    // Made: its view disabled at the standard priority, off the screen, its callback running.
    EXPECT_FALSE(Bar().isInManager());
    EXPECT_FALSE(View().isEnable());
    EXPECT_EQ(Bar().GetPriority(), COneNarrationViewManager::kDefaultPriority);
    EXPECT_EQ(GetCallbackManager()->uiGetCount(), m_uiCallbacksBefore + 1);
    EXPECT_EQ(View().rcGetArea(), CREGION(-20, 670, 1320, 28));
    EXPECT_EQ(View().pcGetTextSprite(0)->uiGetPriority(), COneNarrationViewManager::kDefaultPriority + 1);

    struct SStep {
        const char* pszWhat;
        bool bNarration;  // else the key guide
        const char* pszText;
        bool bShown;
        const char* pszNarration;
        const char* pszKeyGuide;
    };
    const SStep steps[] = {
        {"an empty text while off shows nothing", true, "", false, "", ""},
        {"a null text while off shows nothing", false, nullptr, false, "", ""},
        {"a first text shows the bar", true, "Look", true, "Look", ""},
        {"the key guide beside it", false, "A: go", true, "Look", "A: go"},
        {"the narration cleared, the key guide kept", true, nullptr, true, "", "A: go"},
        {"both empty: off the screen", false, "", false, "", ""},
        {"a key guide alone shows it again", false, "B: back", true, "", "B: back"},
    };
    for (const SStep& s : steps) {
        SCOPED_TRACE(s.pszWhat);
        ClearDrawCalls();
        if (s.bNarration) {
            Bar().SetOneNarration(s.pszText);
        } else {
            Bar().SetKeyGuide(s.pszText);
        }
        EXPECT_EQ(Bar().isInManager(), s.bShown);
        if (s.bShown) {
            EXPECT_TRUE(isOnScreen());
        }
        EXPECT_STREQ(Bar().pszGetOneNarration(), s.pszNarration);
        EXPECT_STREQ(Bar().pszGetKeyGuide(), s.pszKeyGuide);
        // The text set is drawn into its own sprite, cleared first.
        const int32_t index = s.bNarration ? 0 : 1;
        EXPECT_EQ(LastText(index), s.pszText != nullptr ? s.pszText : "");
        EXPECT_GE(nFillsOf(View().pcGetTextSprite(index)->pGetOwnSurface()), 1);
    }

    // Put on the screen again while on it: refused, the priority kept.
    EXPECT_FALSE(Bar().bAddToManager(0x1234, 0));
    EXPECT_EQ(Bar().GetPriority(), COneNarrationViewManager::kDefaultPriority);
    // Off the screen the texts are still kept and drawn, and come back with the bar.
    EXPECT_TRUE(Bar().bRemoveFromManager());
    EXPECT_FALSE(Bar().bRemoveFromManager());
    ClearDrawCalls();
    Bar().SetOneNarration("kept");
    // A non-empty text while off shows it again at the standard priority.
    EXPECT_TRUE(isOnScreen());
    EXPECT_EQ(LastText(0), "kept");
}

TEST_F(OneNarrationBarTest, ADelayedShowWaitsTenFramesAndASetVisibleCancelsIt)
{
    Bar().SetOneNarration("text");
    ASSERT_TRUE(Bar().bRemoveFromManager());
    EXPECT_TRUE(Bar().bAddToManager(0x5000, 1));
    EXPECT_EQ(Bar().GetPriority(), 0x5000u);
    EXPECT_TRUE(Bar().isInManager());
    for (int32_t frame = 1; frame < COneNarrationView::kVisibleDelay; ++frame) {
        UpdateCallbackManager();
        EXPECT_FALSE(View().isVisible()) << "frame " << frame;
    }
    UpdateCallbackManager();
    EXPECT_TRUE(isOnScreen());

    // A SetVisible while the delay runs cancels the pending show.
    ASSERT_TRUE(Bar().bRemoveFromManager());
    EXPECT_TRUE(Bar().bAddToManager(0x5000, 1));
    UpdateCallbackManager();
    View().SetVisible(0);
    for (int32_t frame = 0; frame < 2 * COneNarrationView::kVisibleDelay; ++frame) {
        UpdateCallbackManager();
    }
    EXPECT_FALSE(View().isVisible());
    EXPECT_EQ(View().nGetVisibleDelay(), 0);
}

// A bar put on the screen at another priority, or moved there while on it, stands there whole: its
// background at the priority and its two texts one above, so that a bar raised over a full-screen
// dialog is not left with its pieces under it; given back, all of it is at the standard priority.
TEST_F(OneNarrationBarTest, ThePiecesOfTheBarFollowItsPriority)
{
    const auto expectAt = [](uint32_t priority) {
        EXPECT_EQ(Bar().GetPriority(), priority);
        EXPECT_EQ(View().pcGetBackSprite()->uiGetPriority(), priority);
        EXPECT_EQ(View().pcGetTextSprite(0)->uiGetPriority(), priority + 1);
        EXPECT_EQ(View().pcGetTextSprite(1)->uiGetPriority(), priority + 1);
    };
    Bar().SetKeyGuide("guide");
    ASSERT_TRUE(Bar().bRemoveFromManager());
    {
        SCOPED_TRACE("put on the screen above a dialog");
        EXPECT_TRUE(Bar().bAddToManager(0x120000, 0));
        expectAt(0x120000);
        EXPECT_TRUE(isOnScreen());
    }
    {
        SCOPED_TRACE("moved while on the screen");
        Bar().ChangePriority(0x130000);
        expectAt(0x130000);
        EXPECT_TRUE(isOnScreen());
    }
    {
        SCOPED_TRACE("given back");
        ASSERT_TRUE(Bar().bRemoveFromManager());
        EXPECT_TRUE(Bar().bAddToManager(COneNarrationViewManager::kDefaultPriority, 0));
        expectAt(COneNarrationViewManager::kDefaultPriority);
    }
}

TEST_F(OneNarrationBarTest, ALongTextIsCutAtACharacterBoundary)
{
    const std::string ascii(300, 'k');
    // 63 two-byte characters after one byte: the 128th byte would split a character.
    std::string kana = "a";
    for (int32_t i = 0; i < 100; ++i) {
        kana += "\x82\xa0";
    }
    const struct {
        const std::string* pText;
        size_t uiLength;
    } cases[] = {{&ascii, COneNarrationViewManager::kTextMax}, {&kana, 127}};
    for (const auto& c : cases) {
        Bar().SetOneNarration(c.pText->c_str());
        Bar().SetKeyGuide(c.pText->c_str());
        EXPECT_EQ(std::string(Bar().pszGetOneNarration()), c.pText->substr(0, c.uiLength));
        EXPECT_EQ(std::string(Bar().pszGetKeyGuide()), c.pText->substr(0, c.uiLength));
    }
    kana = "ab";
    for (int32_t i = 0; i < 100; ++i) {
        kana += "\x82\xa0";
    }
    Bar().SetOneNarration(kana.c_str());
    EXPECT_EQ(std::string(Bar().pszGetOneNarration()), kana.substr(0, 126));
}

}  // namespace
