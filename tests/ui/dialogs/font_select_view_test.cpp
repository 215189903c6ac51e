// The font select view: which lines a move reaches (disabled lines skipped unless they carry a
// message), the wrap at both ends on a fresh press only (with the positive remainder), the clamp of
// the cursor and of the line count, the cursor frame sized to its text, the lock, the notification of
// the owner, and the narration of disabled lines' messages.
#include "ui/dialogs/font_select_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/dialogs/dialog_texts.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/sprite_kinds.h"
#include "modal_script_fixture.h"

namespace font_select_view_test {

// The owner: records the lines it hears of and the narrations passed up to it.
class COwner : public CView {
public:
    void EventHandle(SEventRecord& record) override
    {
        if (record.nType == SEventRecord::kTypePush) {
            m_aLines.push_back(static_cast<int32_t>(record.dwParam));
        }
    }
    void DrawNarration(const char* text) override { m_aNarrations.emplace_back(text); }
    std::vector<int32_t> m_aLines;
    std::vector<std::string> m_aNarrations;
};

const char* MessageText(int32_t number)
{
    static std::string text;
    text = "message " + std::to_string(number);
    return text.c_str();
}

class FontSelectViewTest : public modal_script_fixture::ModalScriptFixture {
protected:
    static constexpr int32_t kNone = 0;

    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        m_Owner.Create(1, 0x100, CREGION(0, 0, 800, 100), nullptr, &m_Heap);
        SetDialogMessageSource(&MessageText);
    }
    void TearDown() override
    {
        SetDialogMessageSource(nullptr);
        m_View.Destroy();
        ModalScriptFixture::TearDown();
    }
    // A view of count lines 160 x 20 across, with the disabled flags and messages given (empty: none).
    void Make(int32_t count, std::vector<int32_t> disabled = {}, std::vector<int32_t> messages = {},
              int32_t current = 0)
    {
        m_aTexts.assign(static_cast<size_t>(count), "line");
        m_aRegions.clear();
        for (int32_t i = 0; i < count; ++i) {
            m_aRegions.emplace_back(50 + 180 * i, 8, 160, 20);
        }
        m_aDisabled = std::move(disabled);
        m_aMessages = std::move(messages);
        SFontSelectData data;
        data.rgView = CREGION(0, 0, 800, 36);
        data.nCount = count;
        data.ppText = m_aTexts.data();
        data.pRegion = m_aRegions.data();
        data.pDisable = m_aDisabled.empty() ? nullptr : m_aDisabled.data();
        data.pDisableMsg = m_aMessages.empty() ? nullptr : m_aMessages.data();
        m_View.Create(2, 0x200, data, &m_Owner, &m_Heap, current);
    }
    // A press (or an automatic repeat) of left (-1) or right (+1).
    void Press(int32_t direction, bool repeating = false)
    {
        EVENT_DATA event{};
        uint32_t repeat = repeating ? (WIDGET_PADFLAG_LL | WIDGET_PADFLAG_LR) : 0;
        event.pdwRepeat = &repeat;
        if (direction < 0) {
            m_View.on_ll_rdown(&event);
        } else {
            m_View.on_lr_rdown(&event);
        }
    }

    COwner m_Owner;
    CFontSelectView m_View;
    std::vector<const char*> m_aTexts;
    std::vector<CREGION> m_aRegions;
    std::vector<int32_t> m_aDisabled;
    std::vector<int32_t> m_aMessages;
};

TEST_F(FontSelectViewTest, MovesReachTheSelectableLinesAndWrapOnAFreshPress)
{
    const struct {
        const char* pszName;
        int32_t nCount;
        std::vector<int32_t> aDisabled, aMessages;
        int32_t nFrom, nDirection;
        bool bRepeat;
        int32_t nTo;
        std::vector<int32_t> aSounds;
    } cases[] = {
        {"a disabled line is skipped", 3, {0, 1, 0}, {}, 0, 1, false, 2, {6}},
        {"a disabled line with a message is reached", 3, {0, 1, 0}, {-1, 7, -1}, 0, 1, false, 1, {6}},
        {"left from the first line wraps to the last", 4, {}, {}, 0, -1, false, 3, {6}},
        {"right from the last line wraps to the first", 4, {}, {}, 3, 1, false, 0, {6}},
        {"the wrap passes over disabled lines", 4, {0, 0, 1, 1}, {}, 0, -1, false, 1, {6}},
        {"a held left stops at the first selectable line", 4, {1, 0, 0, 0}, {}, 1, -1, true, 1, {}},
        {"a held right stops at the last selectable line", 4, {0, 0, 0, 1}, {}, 2, 1, true, 2, {}},
        {"a held move inside the lines goes on", 4, {}, {}, 1, 1, true, 2, {6}},
        {"the only selectable line refuses", 3, {1, 0, 1}, {}, 1, 1, false, 1, {5}},
        {"one line refuses", 1, {}, {}, 0, -1, false, 0, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Make(c.nCount, c.aDisabled, c.aMessages);
        m_View.SetCursorPos(c.nFrom);
        g_StandInJournal.Clear();
        Press(c.nDirection, c.bRepeat);
        EXPECT_EQ(m_View.m_nCurrent, c.nTo);
        EXPECT_EQ(Sounds(), c.aSounds);
        m_View.Destroy();
    }
}

TEST_F(FontSelectViewTest, TheCursorAndTheLineCountAreClampedAndTheFrameFitsTheText)
{
    Make(5);
    m_View.SetCursorPos(40);
    EXPECT_EQ(m_View.m_nCurrent, 4);
    m_View.SetCursorPos(-3);
    EXPECT_EQ(m_View.m_nCurrent, 0);
    // The owner hears of every request while the view is shown, changed or not.
    m_Owner.m_aLines.clear();
    m_View.SetCursorPos(2);
    m_View.SetCursorPos(2);
    m_View.SetVisible(0);
    m_View.SetCursorPos(3);
    EXPECT_EQ(m_Owner.m_aLines, (std::vector<int32_t>{2, 2}));
    m_View.SetVisible(1);
    // The value search.
    m_View.SetCursorPosFromIndex(1);
    EXPECT_EQ(m_View.m_nCurrent, 1);
    m_View.SetCursorPosFromIndex(99);
    EXPECT_EQ(m_View.m_nCurrent, 1);
    m_View.Destroy();

    // The frame around 6 full-width characters: 12 x 10 + 40 wide, 16 higher than the line, centred
    // on it.
    const char* wide[] = {"\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8\x82\xa9", "ab"};
    m_View.Create(2, 0x200, CREGION(0, 0, 800, 36), wide, 2, &m_Owner, &m_Heap, 0);
    EXPECT_EQ(m_View.pcGetCursorSprite()->rcGetArea(), CREGION(50 + 80 - 80, 0, 160, 36));
    m_View.SetCursorPos(1);
    EXPECT_EQ(m_View.pcGetCursorSprite()->rcGetArea(), CREGION(230 + 80 - 30, 0, 60, 36));
    m_View.Destroy();

    // More than 32 lines are cut to 32: nothing is written past the line arrays.
    m_aTexts.assign(40, "x");
    std::vector<CREGION> regions(40, CREGION(0, 0, 10, 10));
    std::vector<int32_t> flags(40, 0);
    SFontSelectData data;
    data.rgView = CREGION(0, 0, 100, 36);
    data.nCount = 40;
    data.ppText = m_aTexts.data();
    data.pRegion = regions.data();
    data.pDisable = flags.data();
    m_View.Create(2, 0x200, data, &m_Owner, &m_Heap, 0);
    EXPECT_EQ(m_View.nGetCount(), CFontSelectView::kLineMax);
    m_View.SetCursorPos(39);
    EXPECT_EQ(m_View.m_nCurrent, 31);
}

TEST_F(FontSelectViewTest, AllDisabledHidesTheCursorAndTheLockRefusesMoves)
{
    Make(3, {1, 1, 1});
    m_View.SetVisible(1);
    EXPECT_TRUE(m_View.isAllDisabled());
    EXPECT_FALSE(m_View.pcGetCursorSprite()->isVisible());
    m_View.Destroy();

    Make(3);
    m_View.SetCursorPos(1);
    m_View.SetDisableSelect(1);
    m_View.SetVisible(1);
    // Only the current line, centred; no arrows.
    EXPECT_EQ(m_View.pcGetLine(1)->rcGetArea(), CREGION((800 - 160) / 2, 8, 160, 20));
    EXPECT_TRUE(m_View.pcGetLine(1)->isVisible());
    EXPECT_FALSE(m_View.pcGetLine(0)->isVisible());
    EXPECT_FALSE(m_View.pcGetArrow(0)->isVisible());
    g_StandInJournal.Clear();
    Press(1);
    Press(-1);
    EXPECT_EQ(m_View.m_nCurrent, 1);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{5, 5}));
    m_View.SetDisableSelect(0);
    EXPECT_EQ(m_View.pcGetLine(1)->rcGetArea(), CREGION(230, 8, 160, 20));
    EXPECT_TRUE(m_View.pcGetLine(0)->isVisible());
}

// Reaching a disabled line with a message narrates it; leaving it clears the narration. The line's
// surface follows its state. Creating the view narrates nothing (a disabled line's message used to be
// narrated while the line was not on show) and shows the other lines in their normal colour.
TEST_F(FontSelectViewTest, DisabledLinesNarrateTheirMessages)
{
    m_Owner.m_aNarrations.clear();
    Make(3, {0, 1, 0}, {-1, 12, -1});
    EXPECT_TRUE(m_Owner.m_aNarrations.empty());
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t shown = i == 0 ? CFontSelectSprite::SURFACE_CURRENT
                                     : (i == 1 ? CFontSelectSprite::SURFACE_DISABLED : CFontSelectSprite::SURFACE_NORMAL);
        EXPECT_EQ(m_View.pcGetLine(i)->pGetSurface(), m_View.pcGetLine(i)->pGetStateSurface(shown)) << i;
    }
    m_View.Destroy();
    Make(3, {0, 1, 1}, {-1, 12, -1});
    m_View.SetVisible(1);
    g_WindowSystem.SetFocusView(&m_View, 0);
    m_Owner.m_aNarrations.clear();
    Press(1);
    ASSERT_EQ(m_View.m_nCurrent, 1);
    EXPECT_EQ(m_Owner.m_aNarrations.back(), "message 12");
    const CFontSelectSprite* line = m_View.pcGetLine(1);
    EXPECT_EQ(line->pGetSurface(), line->pGetStateSurface(CFontSelectSprite::SURFACE_DISABLED));
    // Line 2 (no message) is passed over: the wrap comes back to line 0.
    Press(1);
    ASSERT_EQ(m_View.m_nCurrent, 0);
    EXPECT_EQ(m_Owner.m_aNarrations.back(), "");
    const CFontSelectSprite* first = m_View.pcGetLine(0);
    EXPECT_EQ(first->pGetSurface(), first->pGetStateSurface(CFontSelectSprite::SURFACE_CURRENT));
    EXPECT_EQ(line->pGetSurface(), line->pGetStateSurface(CFontSelectSprite::SURFACE_DISABLED));
    g_WindowSystem.SetFocusView(nullptr, 1);
}

}  // namespace font_select_view_test
