// The key guides: the guide's visibility under the master switch, the places of its texts with and
// without the plate, the list guide's key glyph and words by list type, the shop guide's sizes by
// mode, its layouts and its number texts cut to seven characters.
#include "ui/dialogs/key_guide_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/zero_nin_mode.h"
#include "text/mes_win.h"
#include "ui/dialogs/dialog_texts.h"
#include "modal_script_fixture.h"

namespace key_guide_test {

class KeyGuideTest : public modal_script_fixture::ModalScriptFixture {
protected:
    struct SText {
        std::string strText;
        int32_t x, y;
        bool operator==(const SText&) const = default;
    };
    static std::vector<SText> Texts(const CQuorSurface* surface)
    {
        std::vector<SText> texts;
        for (const SDrawCall* call : TextsOn(surface)) {
            texts.push_back({call->szText, call->nX, call->nY});
        }
        return texts;
    }
    friend std::ostream& operator<<(std::ostream& out, const SText& t)
    {
        return out << "\"" << t.strText << "\" at (" << t.x << "," << t.y << ")";
    }
};

TEST_F(KeyGuideTest, TheGuideShowsOnlyWhileTheMasterAllowsIt)
{
    CKeyGuideHelper guide;
    ASSERT_TRUE(guide.bInitialize(CNPOINT(10, 20), 0x300, CNPOINT(200, 40), nullptr, &m_Heap));
    // Each step: master (-1: untouched), request (-1: untouched), then whether it shows.
    const struct {
        int32_t nMaster, nRequest;
        bool bShown;
    } steps[] = {
        {-1, 1, true}, {0, -1, false}, {-1, 1, false}, {-1, 0, false},
        {1, -1, false},  // the last request (hidden) comes back
        {-1, 1, true}, {0, -1, false}, {1, -1, true}, {-1, 0, false},
    };
    int32_t i = 0;
    for (const auto& s : steps) {
        if (s.nMaster >= 0) {
            guide.SetVisibleMaster(s.nMaster);
        }
        if (s.nRequest >= 0) {
            guide.SetVisible(s.nRequest);
        }
        EXPECT_EQ(guide.isVisible(), s.bShown) << "step " << i++;
    }
    guide.Terminate();
    EXPECT_EQ(guide.pGetOwnSurface(), nullptr);
    // Before bInitialize nothing is drawn.
    ClearDrawCalls();
    guide.SetText("x", 10, nullptr, 0, 0);
    guide.SetText(LISTTYPE_NORMAL);
    EXPECT_EQ(uiGetDrawCallCount(), 0u);
}

TEST_F(KeyGuideTest, TextsArePlacedByTheirWidthsAndTheListGuideByItsType)
{
    CKeyGuideHelper guide;
    ASSERT_TRUE(guide.bInitialize(CNPOINT(0, 0), 0x300, CNPOINT(200, 40), nullptr, &m_Heap));
    const CQuorSurface* surface = guide.pGetOwnSurface();
    guide.m_nWithoutPlate = 1;
    ClearDrawCalls();
    guide.SetText("Pick", 60, nullptr, 0, 8);
    EXPECT_EQ(Texts(surface), (std::vector<SText>{{"Pick", 70, 8}}));
    // Two texts: the pair centred by its widths, the second right-aligned at its end.
    ClearDrawCalls();
    guide.SetText("A", 40, "BB", 60, 20);
    EXPECT_EQ(Texts(surface), (std::vector<SText>{{"A", 40, 8}, {"BB", 140, 8}}));
    // Left, right and centre texts; "%%" shows one percent sign.
    ClearDrawCalls();
    guide.m_nWithoutPlate = 0;
    guide.SetText("L", "R", "50%%");
    EXPECT_EQ(Texts(surface), (std::vector<SText>{{"L", 0, 8}, {"R", 190, 8}, {"50%", 85, 8}}));

    const struct {
        E_LISTTYPE eType;
        const char* pszText;  // null: unchanged
    } cases[] = {
        {LISTTYPE_NORMAL, strDialogText(DIALOG_TEXT_LIST_GUIDE)},
        {LISTTYPE_LIST_SOVEREIGN, strDialogText(DIALOG_TEXT_LIST_GUIDE)},
        {LISTTYPE_MIDDLEMAP, strDialogText(DIALOG_TEXT_MAP_GUIDE)},
        {LISTTYPE_SOVEREIGN_MAP, strDialogText(DIALOG_TEXT_MAP_GUIDE)},
        {LISTTYPE_DETAIL, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.eType));
        ClearDrawCalls();
        guide.SetText(c.eType);
        if (c.pszText == nullptr) {
            EXPECT_EQ(uiGetDrawCallCount(), 0u);
            continue;
        }
        const std::vector<SText> texts = Texts(surface);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].strText, c.pszText);
        EXPECT_EQ(texts[0].x, 70);
    }
    // The words behind the list guide: the key glyph 0x8760 first.
    EXPECT_EQ(std::string(strDialogText(DIALOG_TEXT_LIST_GUIDE)), "\x87\x60\x88\xea\x97\x97");
    EXPECT_EQ(std::string(strDialogText(DIALOG_TEXT_MAP_GUIDE)), "\x87\x60\x92\x6e\x90\x7d");
}

// With nobody watching, a guide is drawn only when the sprite is drawn to the screen or its surface
// is handed out, the last one asked for over the same picture as a guide drawn at once (its texts in
// the same places, every pixel the same); a guide drawn while watched comes after the one left.
TEST_F(KeyGuideTest, AnUnwatchedGuideIsDrawnWhenFirstShown)
{
    enum class EReveal { HandedOut, ScreenPass, WatchedGuide };
    const struct {
        const char* pszName;
        EReveal eReveal;
    } cases[] = {
        {"handed out", EReveal::HandedOut},
        {"drawn by the screen's pass", EReveal::ScreenPass},
        {"another guide drawn while watched", EReveal::WatchedGuide},
    };
    const auto ask = [](CKeyGuideHelper& guide) {
        guide.SetText("A", 40, "BB", 60, 20);
        guide.SetText("L", "R", "C");
        guide.SetText("Pick", 60, nullptr, 0, 8);
    };
    const auto pixels = [](const CQuorSurface* surface) {
        std::vector<uint32_t> out;
        for (int32_t y = 0; y < surface->nGetHeight(); ++y) {
            for (int32_t x = 0; x < surface->nGetWidth(); ++x) {
                out.push_back(surface->dwGetPixel(x, y));
            }
        }
        return out;
    };
    mes_win_watch::SetUnseenQuery(isZeroNinUnseen);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CKeyGuideHelper atOnce;
        CKeyGuideHelper deferred;
        ASSERT_TRUE(atOnce.bInitialize(CNPOINT(0, 0), 0x300, CNPOINT(200, 40), nullptr, &m_Heap));
        ASSERT_TRUE(deferred.bInitialize(CNPOINT(0, 0), 0x300, CNPOINT(200, 40), nullptr, &m_Heap));
        CQuorSurface* surface = deferred.pGetOwnSurface();
        ClearDrawCalls();
        ask(atOnce);
        const std::vector<SText> shown = Texts(atOnce.pGetOwnSurface());
        SetZeroNinMode(true);
        ASSERT_TRUE(mes_win_watch::isUnseen());
        ClearDrawCalls();
        const uint32_t draws = surface->uiGetDrawCount();
        ask(deferred);
        EXPECT_EQ(uiGetDrawCallCount(), 0u);
        EXPECT_TRUE(deferred.isGuidePending());
        switch (c.eReveal) {
        case EReveal::HandedOut:
            deferred.pGetOwnSurface();
            break;
        case EReveal::ScreenPass:
            deferred.ManagedDrawToOffScreen();
            break;
        case EReveal::WatchedGuide:
            SetZeroNinMode(false);
            deferred.SetText("Pick", 60, nullptr, 0, 8);
            break;
        }
        SetZeroNinMode(false);
        EXPECT_FALSE(deferred.isGuidePending());
        EXPECT_GT(surface->uiGetDrawCount(), draws);
        std::vector<SText> expected{shown.back()};
        if (c.eReveal == EReveal::WatchedGuide) {
            expected.push_back(shown.back());
        }
        EXPECT_EQ(Texts(surface), expected);
        EXPECT_EQ(pixels(surface), pixels(atOnce.pGetOwnSurface()));
        EXPECT_EQ(surface->wGetFlag(), atOnce.pGetOwnSurface()->wGetFlag());
        deferred.Terminate();
        atOnce.Terminate();
    }
    mes_win_watch::SetUnseenQuery(nullptr);
}

TEST_F(KeyGuideTest, TheShopGuideFollowsItsModeAndCutsItsNumbers)
{
    const struct {
        uint8_t byMode;
        CNPOINT ptSize;
        std::vector<SText> aTexts;
    } cases[] = {
        {0, {268, 40}, {{"Buy", 46, 10}, {" 42", 220, 10}}},
        {1, {120, 40}, {{"   42", 44, 10}}},
        {3, {78, 28}, {{"  42", 32, 4}}},
        {4, {150, 28}, {{"Buy", 28, 4}, {" 42", 92, 4}}},
        {5, {170, 28}, {{"Buy", 40, 4}, {" 42", 104, 4}}},
        {7, {268, 40}, {{" 42", 220, 10}}},  // the mode-0 size and layout without button and text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.byMode));
        CShopKeyGuide guide;
        guide.m_byMode = c.byMode;
        ASSERT_TRUE(guide.bInitialize(CNPOINT(0, 0), 0x300, nullptr, &m_Heap));
        EXPECT_EQ(guide.pGetOwnSurface()->nGetWidth(), c.ptSize.x);
        EXPECT_EQ(guide.pGetOwnSurface()->nGetHeight(), c.ptSize.y);
        ClearDrawCalls();
        guide.SetText(1, "Buy", 42);
        EXPECT_EQ(Texts(guide.pGetOwnSurface()), c.aTexts);
    }
    const struct {
        const char* pszFormat;
        int32_t nValue;
        const char* pszShown;
    } numbers[] = {
        {"%3d", 7, "  7"},          {"%3d", -999999, "-999999"}, {"%3d", 9999999, "9999999"},
        {"%3d", 12345678, "1234567"}, {"%5d", -2147483647 - 1, "-214748"}, {"%4d", 0, "   0"},
    };
    for (const auto& n : numbers) {
        char out[CShopKeyGuide::kNumberMax + 1];
        CShopKeyGuide::FormatNumber(out, n.pszFormat, n.nValue);
        EXPECT_STREQ(out, n.pszShown) << n.nValue;
    }
}

}  // namespace key_guide_test
