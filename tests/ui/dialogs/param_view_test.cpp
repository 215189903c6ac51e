// The parameter row: the text offset and font by font size, plate style and the row's height, the split value's three
// slots, the append columns (a narrow one gets a 1 x 1 surface, a table passing column 15 makes
// nothing), the slot-by-slot setters, the sign colours and texts drawn safely as formats without
// arguments; rendered onto another surface at its place; a row lower than its plate shows the plate's
// top and its foot.
#include "ui/dialogs/param_view2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "params/list_param.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_screen_fixture.h"
#include "modal_script_fixture.h"

namespace param_view_test {

class ParamViewTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void TearDown() override
    {
        m_Row.Destroy();
        ModalScriptFixture::TearDown();
    }
    void Make(int32_t style, int32_t fontSize, int32_t valueWidth = 200, int32_t captionWidth = 120,
              int32_t height = 36)
    {
        const CParamView2::SLayoutParamBase region{10, 20, 400, height};
        const CParamView2::SLayoutParam layout{4, captionWidth, 0, 150, valueWidth, 1, style};
        m_Row.Create(7, 0x100, &region, &layout, nullptr, &m_Heap, fontSize);
    }
    // The texts drawn into a slot's surface since the journal was cleared.
    std::vector<std::string> Texts(int32_t slot)
    {
        std::vector<std::string> texts;
        for (const SDrawCall* call : TextsOn(m_Row.rGetSlot(slot).pSurface)) {
            texts.emplace_back(call->szText);
        }
        return texts;
    }
    static uint32_t Colour(int32_t fontColour)
    {
        CTextArea area;
        area.SetFontColor(static_cast<EFontColor>(fontColour));
        return area.dwGetTextColor();
    }
    CREGION Area(int32_t slot) const
    {
        const CQuorSprite* sprite = m_Row.rGetSlot(slot).pSprite;
        return sprite != nullptr ? sprite->rcGetArea() : CREGION(-1, -1, -1, -1);
    }

    CParamView2 m_Row;
};

TEST_F(ParamViewTest, TheTextOffsetAndFontFollowTheFontSizeAndThePlate)
{
    const struct {
        int32_t nFontSize, nStyle, nOffsetY;
        EFontType eFont;
        int32_t nHeight = 36;
    } cases[] = {
        {20, 0, 8, FONT_TYPE_20},
        {24, 0, 6, FONT_TYPE_24},
        {20, CParamView2::kStylePlate70, 5, FONT_TYPE_20},
        {24, CParamView2::kStylePlate70, 3, FONT_TYPE_24},
        {30, 0, 3, FONT_TYPE_20},
        {15, 0, 10, FONT_TYPE_20},  // (15 - 20) / 2 truncates toward zero: -2
        // A row just high enough keeps the plate's line; a lower one sets its text in its middle, so
        // that the letters' feet are not cut (the officer editor's rows are 22 high).
        {20, 0, 8, FONT_TYPE_20, 28},
        {20, 0, 1, FONT_TYPE_20, 22},
        {24, 0, 2, FONT_TYPE_24, 28},
        {20, CParamView2::kStylePlate70, 2, FONT_TYPE_20, 24},
        {20, 0, 0, FONT_TYPE_20, 18},
        // A size the font does not have is drawn in the 20-dot font: at 0 the line would start at 18 and
        // run past a 36-high row's foot (the war council's rows).
        {0, 0, 8, FONT_TYPE_20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "size " << c.nFontSize << " style " << c.nStyle << " height " << c.nHeight);
        Make(c.nStyle, c.nFontSize, 200, 120, c.nHeight);
        EXPECT_EQ(m_Row.nGetTextOffsetY(), c.nOffsetY);
        EXPECT_EQ(m_Row.eGetFontType(), c.eFont);
        // The caption's colour follows the plate, and texts stand at the offset.
        EXPECT_EQ(m_Row.rGetSlot(CParamView2::SPRITE_LEFT).eColour, (c.nStyle & 4) != 0 ? 7u : 6u);
        ClearDrawCalls();
        m_Row.set_left("Might");
        const std::vector<const SDrawCall*> texts = TextsOn(m_Row.rGetSlot(CParamView2::SPRITE_LEFT).pSurface);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->nY, c.nOffsetY);
        EXPECT_EQ(texts[0]->nFont, static_cast<int32_t>(c.eFont));
        m_Row.Destroy();
    }
}

TEST_F(ParamViewTest, TheSplitValueShareItsWidthAroundTheArrow)
{
    const struct {
        int32_t nWidth, nFontSize, nHalf;
    } cases[] = {
        {200, 20, 90},
        {200, 24, 88},
        {61, 20, 20},  // (61 - 20) / 2 truncates
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.nWidth << " at " << c.nFontSize);
        Make(CParamView2::kStyleSplit, c.nFontSize, c.nWidth);
        EXPECT_EQ(Area(CParamView2::SPRITE_RIGHT), CREGION(150, 0, c.nHalf, 36));
        EXPECT_EQ(Area(CParamView2::SPRITE_ARROW), CREGION(150 + c.nHalf, 0, c.nFontSize, 36));
        EXPECT_EQ(Area(CParamView2::SPRITE_RIGHT2), CREGION(150 + c.nHalf + c.nFontSize, 0, c.nHalf, 36));
        EXPECT_EQ(m_Row.rGetSlot(CParamView2::SPRITE_RIGHT).pSurface->nGetWidth(), c.nHalf);
        EXPECT_EQ(m_Row.rGetSlot(CParamView2::SPRITE_RIGHT2).eLocate, TEXT_LOCATE_RIGHT);
        EXPECT_EQ(m_Row.rGetSlot(CParamView2::SPRITE_RIGHT).eLocate, TEXT_LOCATE_LEFT);
        ClearDrawCalls();
        m_Row.set_right(5, 7);
        EXPECT_EQ(Texts(CParamView2::SPRITE_RIGHT), std::vector<std::string>{"5"});
        EXPECT_EQ(Texts(CParamView2::SPRITE_RIGHT2), std::vector<std::string>{"7"});
        m_Row.Destroy();
    }
    // Without the split only the first value shows, and the arrow and second slots are not made.
    Make(0, 20);
    EXPECT_EQ(Area(CParamView2::SPRITE_RIGHT), CREGION(150, 0, 200, 36));
    EXPECT_EQ(m_Row.rGetSlot(CParamView2::SPRITE_ARROW).pSprite, nullptr);
    ClearDrawCalls();
    m_Row.set_right(5, 7);
    EXPECT_EQ(Texts(CParamView2::SPRITE_RIGHT), std::vector<std::string>{"5"});
    // No caption and no value: only the plate.
    m_Row.Destroy();
    Make(0, 20, 0, 0);
    EXPECT_NE(m_Row.rGetSlot(CParamView2::SPRITE_BASE).pSprite, nullptr);
    for (int32_t slot = 1; slot < CParamView2::SPRITE_NUM; ++slot) {
        EXPECT_EQ(m_Row.rGetSlot(slot).pSprite, nullptr) << slot;
    }
    m_Row.set("caption", "value");  // ignored
}

TEST_F(ParamViewTest, AppendColumnsUpToSixteen)
{
    Make(0, 20);
    const CParamView2::SAppendLayoutParam table[] = {{200, 60, 1, 1}, {270, 8, 0, 1}, {290, 40, 2, 0}};
    // A table passing column 15 creates nothing at all.
    m_Row.CreateAppend(table, 3, 14);
    for (int32_t n = 14; n < 16; ++n) {
        EXPECT_EQ(m_Row.rGetSlot(CParamView2::SPRITE_APPEND + n).pSprite, nullptr);
    }
    m_Row.CreateAppend(table, 3, 13);
    const CParamView2::SSlot& wide = m_Row.rGetSlot(CParamView2::SPRITE_APPEND + 13);
    const CParamView2::SSlot& narrow = m_Row.rGetSlot(CParamView2::SPRITE_APPEND + 14);
    EXPECT_EQ(Area(CParamView2::SPRITE_APPEND + 13), CREGION(200, 0, 60, 36));
    EXPECT_EQ(wide.pSurface->nGetWidth(), 60);
    EXPECT_EQ(wide.eLocate, TEXT_LOCATE_RIGHT);
    // A column narrower than 10 pixels gets a 1 x 1 surface.
    EXPECT_EQ(narrow.pSurface->nGetWidth(), 1);
    EXPECT_EQ(narrow.pSurface->nGetHeight(), 1);
    ClearDrawCalls();
    m_Row.set_append(13, 42);
    m_Row.set_append(16, "outside");
    m_Row.set_append(-1, "outside");
    m_Row.set_append(0, "not made");
    EXPECT_EQ(Texts(CParamView2::SPRITE_APPEND + 13), std::vector<std::string>{"42"});
    EXPECT_EQ(uiGetDrawCallCount(), 2u);  // the clear and the text of column 13
}

TEST_F(ParamViewTest, TextsAreDrawnSafelyInTheirSignColours)
{
    const LIST_PARAM column = [] {
        LIST_PARAM p;
        p.strTitle = "Rank";
        p.pfnText = [](void* record) -> const char* { return static_cast<const char*>(record); };
        return p;
    }();
    const struct {
        int32_t nStyle;
        const char* pszValue;
        int32_t nColour;  // -1: the slot's own
        const char* pszShown;
    } cases[] = {
        {CParamView2::kStylePlusColour, "+3", 2, "+3"},
        {0, "+3", -1, "+3"},
        {CParamView2::kStyleMinusColour, "-4", 1, "-4"},
        {CParamView2::kStylePlusColour, "-4", -1, "-4"},
        {0, "50%%", -1, "50%"},
        {0, "%s%d%n", -1, "%s%d%n"},  // conversions read no arguments
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszValue);
        Make(c.nStyle, 20);
        m_Row.SetSlotColour(CParamView2::SPRITE_RIGHT, static_cast<EFontColor>(9));
        ClearDrawCalls();
        m_Row.set(&column, const_cast<char*>(c.pszValue));
        const std::vector<const SDrawCall*> texts = TextsOn(m_Row.rGetSlot(CParamView2::SPRITE_RIGHT).pSurface);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_STREQ(texts[0]->szText, c.pszShown);
        EXPECT_EQ(texts[0]->uiColour, Colour(c.nColour >= 0 ? c.nColour : 9));
        // Right-aligned at the slot's width: the pen starts one cell of 10 pixels a byte before it.
        EXPECT_EQ(texts[0]->nX, 200 - 10 * static_cast<int32_t>(std::string(c.pszShown).size()));
        EXPECT_EQ(Texts(CParamView2::SPRITE_LEFT), std::vector<std::string>{"Rank"});
        // A null text clears the slot and draws nothing.
        ClearDrawCalls();
        m_Row.set_right(static_cast<const char*>(nullptr));
        EXPECT_TRUE(Texts(CParamView2::SPRITE_RIGHT).empty());
        EXPECT_EQ(nFillsOf(m_Row.rGetSlot(CParamView2::SPRITE_RIGHT).pSurface), 1);
        m_Row.Destroy();
    }
}

TEST_F(ParamViewTest, RenderDrawsEveryMadeSlotAtTheRowsPlace)
{
    Make(CParamView2::kStyleSplit, 20);
    CQuorSurface* target = pNewWidgetSurface(&m_Heap);
    ASSERT_TRUE(target->bCreateEmptyImage(600, 100, &m_Heap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
    ClearDrawCalls();
    m_Row.Render(nullptr, CNPOINT(0, 0), static_cast<DRAW_TYPE>(2));
    EXPECT_EQ(uiGetDrawCallCount(), 0u);
    m_Row.Render(target, CNPOINT(100, 50), static_cast<DRAW_TYPE>(2));
    std::vector<CREGION> places;
    for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
        const SDrawCall* call = pGetDrawCall(i);
        if (call->eCall == EDrawCall::DRAW && call->pTarget == target) {
            places.push_back(call->param.rcDestination);
        }
    }
    // The plate, the caption and the three value slots, in slot order.
    EXPECT_EQ(places, (std::vector<CREGION>{{110, 70, 400, 36}, {114, 70, 120, 36}, {260, 70, 90, 36},
                                            {350, 70, 20, 36}, {370, 70, 90, 36}}));
    target->Clear();
}

// A row over the sample's plain plate (group 46), its pieces as high as a row of 36.
class ParamViewPlateTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({46});
    }
};

// Every piece of the plate stands inside its row: a row as high as the pieces or higher shows each
// whole; a lower one shows the pieces' upper rows down to its middle and their foot below, each of the
// row's lines once, so that the rim closes the plate at the row's foot as at its top.
TEST_F(ParamViewPlateTest, ARowLowerThanItsPlateShowsThePlatesTopAndFoot)
{
    pGetPartsMgr()->Load(static_cast<EG1T>(46), 0, nullptr);  // the test's own hold, to read part places
    const CREGION first = rcPart(555);
    ASSERT_EQ(first.height, 36);
    for (const int32_t height : {40, 36, 30, 25}) {
        SCOPED_TRACE(height);
        const CParamView2::SLayoutParamBase region{10, 20, 400, height};
        const CParamView2::SLayoutParam layout{4, 120, 0, 150, 200, 1, 0};
        CParamView2 row;
        ClearDrawCalls();
        row.Create(7, 0x100, &region, &layout, nullptr, &m_Heap, 20);
        const CQuorSurface* base = row.rGetSlot(CParamView2::SPRITE_BASE).pSurface;
        ASSERT_NE(base, nullptr);
        // The lines of the row the first piece covers, by the line of the piece each shows.
        std::vector<int32_t> shown(static_cast<size_t>(height), -1);
        int32_t copies = 0;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call->eCall != EDrawCall::DRAW || call->pTarget != base) {
                continue;
            }
            const CREGION& src = call->param.rcSource;
            const CREGION& dst = call->param.rcDestination;
            EXPECT_EQ(src.height, dst.height) << "a piece's lines are copied, not stretched";
            EXPECT_GE(dst.y, 0);
            EXPECT_LE(dst.y + dst.height, height) << "a piece runs past the row's foot";
            if (src.x != first.x || src.y < first.y || src.y >= first.y + first.height) {
                continue;
            }
            ++copies;
            for (int32_t line = std::max(0, -dst.y); line < std::min(dst.height, height - dst.y); ++line) {
                EXPECT_EQ(shown[static_cast<size_t>(dst.y + line)], -1) << "a line drawn twice";
                shown[static_cast<size_t>(dst.y + line)] = src.y - first.y + line;
            }
        }
        EXPECT_GT(copies, 0);
        const int32_t lines = std::min(height, first.height);
        for (int32_t line = 0; line < height; ++line) {
            EXPECT_EQ(shown[static_cast<size_t>(line)] >= 0, line < lines) << line;
        }
        EXPECT_EQ(shown.front(), 0) << "the plate's top";
        EXPECT_EQ(shown[static_cast<size_t>(lines - 1)], first.height - 1) << "the plate's foot";
        row.Destroy();
    }
    pGetPartsMgr()->UnLoad(static_cast<EG1T>(46), 0, nullptr);
}

}  // namespace param_view_test
