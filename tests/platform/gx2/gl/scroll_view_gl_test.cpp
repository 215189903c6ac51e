// A scroll view on the gl backend, drawn through the display as the game shows it: forty lines painted
// by an owner's renderer (a band by the line's parity and the line's name), the cursor frame on the
// fourth line and the scroll bar, caught in the middle of a pan of half a line, so that the top line
// shows only its lower half and the line below the page its upper half. From id-coded UI parts and the
// synthetic font; the presented TV frame at half size is compared with its golden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/dialogs/scroll_view.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "widget_gl_fixture.h"

namespace scroll_view_gl_test {

constexpr uint32_t kLines = 40;
constexpr int32_t kLineWidth = 464;
constexpr int32_t kLineHeight = 32;

// Paints a line: a band darker on odd lines, and the line's name.
class CLineRenderer : public CRenderScrollSpriteBase {
public:
    void Render(CImageSprite* sprite, SScrollSpriteRenderData* data) override
    {
        CQuorSurface* surface = sprite->pGetOwnSurface();
        if (surface == nullptr) {
            return;
        }
        const uint32_t colour = data->base.dwLine % 2 == 0 ? 0xFF304860u : 0xFF203040u;
        surface->DrawFill(CREGION(0, 2, kLineWidth, kLineHeight - 4), colour, static_cast<DRAW_TYPE>(0), 0);
        const std::string name = "Line " + std::to_string(data->base.dwLine);
        LayoutHelper::DrawTextInRegion(surface, CREGION(12, 6, kLineWidth - 24, 20), name.c_str(), TEXT_LOCATE_LEFT,
                                       FONT_COLOR_DEFAULT, FONT_TYPE_20);
    }
};

class ScrollViewGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The sample's groups of the scroll bar's plates (82); the test's own: the cursor frame, normal
        // (27) and pressed (29).
        StartScreen({79, 82, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234},
                    {{27, 381, 396, 404, {}}, {29, 383, 414, 422, {}}});
    }
};

TEST_F(ScrollViewGl, FortyLinesMidPanWithTheCursorFrame)
{
    std::vector<SScrollSpriteRenderBaseData> items(kLines);
    for (uint32_t i = 0; i < kLines; ++i) {
        items[i].dwLine = i;
    }
    SScrollViewData data{kLines, CREGION(0, 0, kLineWidth, kLineHeight), items.data()};
    CLineRenderer renderer;
    CScrollView view;
    view.Create(0x2100, 0x1000, CREGION(400, 160, kLineWidth + 16, 10 * kLineHeight), data, &renderer, nullptr,
                &m_Heap);
    view.SetOption(CScrollView::kOptionCursor);
    view.bAddToManager();
    view.SetVisible(1);
    ASSERT_TRUE(view.bOffsetCursor(3, 1, 0));
    // The pan: the finger 16 pixels up, the lines half a line on, the pan not ended.
    SEventRecord pan{};
    pan.nType = SEventRecord::kTypePan;
    pan.rgRegion = CREGION(0, -16, 0, 0);
    view.EventHandle(pan);
    ASSERT_EQ(view.nGetScroll(), 16);
    ASSERT_TRUE(view.isPanRunning());

    EXPECT_TRUE(picture_golden::MatchesGolden("scroll_view", HalfSize(Frame())));
    view.Destroy();
}

}  // namespace scroll_view_gl_test
