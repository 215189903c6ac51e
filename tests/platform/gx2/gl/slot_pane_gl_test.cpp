// The save-slot pane as the save and load dialogs draw it, on the gl backend, from crafted save
// headers, with the minimap's map and dot from the sample content: on the left a header with a face
// the portrait cache has, cities owned by six forces and some by none; on the right one whose ruler's
// name and scenario fill their fields without a terminator, whose cities carry colour numbers beyond
// the force colour table and whose face number lies beyond the faces. Both draw without fault (the
// names bounded, those cities unowned, the face left empty); the picture, at half size, against
// tests/shell/golden/slot_pane.png.
#include <gtest/gtest.h>

#include <cstring>

#include "gamedata/save_header.h"
#include "shell/slot_info_pane.h"
#include "shell/slot_pane_view.h"
#include "widget_gl_fixture.h"

namespace slot_pane_gl_test {

class SlotPaneGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        StartScreenWithFaces({93, 95, 37, 84}, {});
    }
};

// A header of year, month index, face, scenario and ruler texts (copied whole, without a terminator
// when they fill the field) and a colour number per city.
SSaveHeader Header(int32_t year, int32_t month, int32_t face, const char* scenario, const char* ruler,
                   uint8_t (*colour)(int32_t city))
{
    SSaveHeader header{};
    header.Set<SSaveHeader::kYear>(year);
    header.Set<SSaveHeader::kMonth>(month);
    header.Set<SSaveHeader::kRulerFace>(face);
    std::memcpy(header.pbyGet<SSaveHeader::kScenarioTitle>(), scenario,
                std::min<size_t>(std::strlen(scenario), SSaveHeader::kScenarioTitle.uiLength));
    std::memcpy(header.pbyGet<SSaveHeader::kRulerName>(), ruler,
                std::min<size_t>(std::strlen(ruler), SSaveHeader::kRulerName.uiLength));
    for (int32_t city = 0; city < CDIMinimapView::kCityNum; ++city) {
        header.pbyGet<SSaveHeader::kCityColor>()[city] = colour(city);
    }
    return header;
}

TEST_F(SlotPaneGl, CraftedHeadersDrawWithoutFault)
{
    const SSaveHeader known = Header(200, 11, 3, "SAMPLE WAR", "RULER",
                                     [](int32_t city) { return static_cast<uint8_t>(city % 7 == 6 ? 0xFF : city % 6); });
    const SSaveHeader crafted = Header(-3, 0, 5000, "TWENTYONE-BYTES-TITLE", "ELEVENBYTES",
                                       [](int32_t city) { return static_cast<uint8_t>(city % 2 == 0 ? 200 : 66); });
    CSlotInfoPane panes[2];
    CSlotPaneView views[2];
    const SSaveHeader* headers[2] = {&known, &crafted};
    for (int32_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(views[i].Create(100 + static_cast<uint32_t>(i), 10, CREGION(80 + 640 * i, 120, CSlotPaneView::kWidth,
                                                                                CSlotPaneView::kHeight),
                                    nullptr, &m_Heap, panes[i]));
        views[i].bAddToManager();
        views[i].SetVisible(1);
        panes[i].Show(headers[i]);
        views[i].Draw();
    }
    EXPECT_TRUE(views[0].isFaceShown());
    EXPECT_FALSE(views[1].isFaceShown());
    EXPECT_STREQ(panes[1].pcGetText(CSlotInfoPane::TEXT_FORCE), "ELEVENBYTE");
    for (int32_t city = 0; city < CDIMinimapView::kCityNum; ++city) {
        EXPECT_EQ(panes[1].eGetCityColor(city), static_cast<EForceColor>(-1)) << city;
    }
    Frame();
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_SHELL_GOLDEN_DIR, "slot_pane", HalfSize(Frame())));
    for (CSlotPaneView& view : views) {
        view.bRemoveFromManager();
        view.Destroy();
    }
}

}  // namespace slot_pane_gl_test
