// Balloons and the link, project and balloon buttons: the balloon's region by its corner and kept on
// the screen, the text balloon's surface (made anew, shown before any Create with the default
// allocator), the per-state colour rule, the flat face of the project button pushed and released, the
// link button's caption drawn only on repaint in its state's colour, and the balloon button pointing
// the information balloon at itself.
#include "ui/widgets/balloon.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/system/cafe_system.h"
#include "ui/framework/text_area.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/layout_constants.h"
#include "ui/widgets/link_button.h"
#include "widget_screen_fixture.h"

namespace balloon_test {

class BalloonTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({});
    }
    void TearDown() override
    {
        pGetBalloonInfo()->Hide();
        WidgetScreenFixture::TearDown();
    }
    // An own surface of size from the fixture's heap.
    CQuorSurface* pSurface(const CNPOINT& size)
    {
        CQuorSurface* surface = CQuorSurface::pNewFromAllocator(&m_Heap);
        EXPECT_TRUE(surface->bCreateEmptyImage(size.x, size.y, &m_Heap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
        return surface;
    }
    // The stored pixel at (x, y).
    static uint32_t Pixel(CQuorSurface* surface, int32_t x, int32_t y)
    {
        uint32_t* pixels = nullptr;
        const uint32_t pitch = surface->pdwGetPixelDataAndLock(&pixels) / 4u;
        const uint32_t value = pixels != nullptr ? pixels[static_cast<size_t>(y) * pitch + x] : 0;
        surface->UnlockPixelData();
        return value;
    }
    static uint32_t FontColour(int32_t colour)
    {
        CTextArea area;
        area.SetFontColor(static_cast<EFontColor>(colour));
        return area.dwGetTextColor();
    }
};

TEST_F(BalloonTest, TheCornerPlacesTheBalloonAndTheScreenKeepsIt)
{
    CQuorSurface* surface = pSurface(CNPOINT(100, 40));
    const struct {
        int32_t nLocate;
        CNPOINT ptPoint;
        CREGION rgRegion;
        CNPOINT ptShown;
    } cases[] = {
        {2, {1250, 10}, {1250, 10, 100, 40}, {1180, 10}},
        {0, {1250, 10}, {1250, -30, 100, 40}, {1180, 0}},
        {1, {50, 30}, {-50, -10, 100, 40}, {0, 0}},
        {3, {400, 700}, {300, 700, 100, 40}, {300, 680}},
        {9, {400, 300}, {400, 300, 100, 40}, {400, 300}},  // any other corner behaves as 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nLocate);
        const EBalloonLocate locate = static_cast<EBalloonLocate>(c.nLocate);
        EXPECT_EQ(CBalloonBase::rgCalcBalloonRegion(locate, c.ptPoint, CNPOINT(100, 40)), c.rgRegion);
        CBalloonBase balloon;
        balloon.Show(surface, c.ptPoint, locate, 0x400, nullptr);
        EXPECT_EQ(balloon.rcGetBalloonRegion(), c.rgRegion);
        EXPECT_EQ(balloon.ptGetAreaPosAbs(), c.ptShown);
        EXPECT_TRUE(balloon.isVisible());
        EXPECT_TRUE(balloon.isInManager());
        balloon.Hide();
        EXPECT_FALSE(balloon.isVisible());
    }
    // A balloon never created only moves and shows.
    CBalloonBase bare;
    bare.Show();
    EXPECT_TRUE(bare.isVisible());
    EXPECT_FALSE(bare.isInManager());
    surface->Clear();
}

TEST_F(BalloonTest, TheTextBalloonMakesItsSurfaceAnew)
{
    const CNPOINT text = ptGetTextSize("Pass", layout::kBalloonCellSize, layout::kBalloonPitch, 0, 0);
    const uint32_t before = m_Heap.GetUsedSize();
    {
        CBalloon balloon;
        balloon.Create("Pass", CNPOINT(200, 200), BALLOON_LOCATE_TOP_LEFT, 0xFF102030u, 0x400, nullptr, &m_Heap);
        CQuorSurface* first = balloon.pGetOwnSurface();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->nGetWidth(), text.x + 8);
        EXPECT_EQ(first->nGetHeight(), text.y + 8);
        const uint32_t once = m_Heap.GetUsedSize();
        ClearDrawCalls();
        balloon.Show("Pass", CNPOINT(10, 10), BALLOON_LOCATE_TOP_LEFT, 0xFF102030u, 0x400, nullptr);
        // The old surface was given back and a new one drawn white with the text at the margin.
        EXPECT_EQ(m_Heap.GetUsedSize(), once);
        const std::vector<const SDrawCall*> texts = TextsOn(balloon.pGetOwnSurface());
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->nX, 4);
        EXPECT_EQ(texts[0]->nY, 4);
        EXPECT_EQ(texts[0]->uiColour, 0xFF102030u);
        EXPECT_TRUE(balloon.isVisible());
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), before);
    // Shown before any Create: the engine system's default allocator, not none.
    ovra::IMemoryAllocator* system = ovra::CCafeSystem::pGetSystem()->pGetAllocator();
    const uint32_t systemBefore = system->GetUsedSize();
    {
        CBalloon balloon;
        balloon.Show("Early", CNPOINT(10, 10), BALLOON_LOCATE_TOP_LEFT, 0xFF000000u, 0x400, nullptr);
        ASSERT_NE(balloon.pGetOwnSurface(), nullptr);
        EXPECT_TRUE(balloon.isVisible());
    }
    EXPECT_EQ(system->GetUsedSize(), systemBefore);
}

TEST_F(BalloonTest, TheProjectButtonsFaceFollowsItsState)
{
    uint32_t table[BTN_STATE_COUNT] = {};
    SetStateTable(table, 0x11, -1, -1, -1, -1, -1);
    EXPECT_EQ(std::vector<uint32_t>(table, table + 6), std::vector<uint32_t>(6, 0x11));
    SetStateTable(table, 1, 2, 4, -1, -1, 6);
    EXPECT_EQ(std::vector<uint32_t>(table, table + 6), (std::vector<uint32_t>{1, 1, 2, 2, 4, 6}));
    EXPECT_EQ(dwGetButtonColor(table, BTN_STATE_OFF_FOCUS), 6u);
    EXPECT_EQ(dwGetButtonColor(table, BTN_STATE_COUNT), 0u);
    EXPECT_EQ(dwGetButtonColor(nullptr, BTN_STATE_NORMAL), 0u);

    CQuorProjectButton button(5, 0x100, CREGION(0, 0, 100, 30), "Plan", 0, 1, nullptr, &m_Heap);
    button.SetBtnColor(0xFF00FF00u, 0xFF0000FFu, -1, -1, -1, -1);
    // The dark edge lies right and below a released face, left and above a pushed one.
    const struct {
        int32_t nPushed;
        CNPOINT aptEdge[2], aptFace[2];
        int32_t nTextX, nTextY;
    } cases[] = {
        {1, {{0, 0}, {50, 0}}, {{1, 1}, {99, 29}}, 11, 6},
        {0, {{99, 29}, {50, 29}}, {{0, 0}, {98, 28}}, 10, 5},
    };
    for (const auto& c : cases) {
        ClearDrawCalls();
        button.DrawButton(c.nPushed);
        CQuorSurface* face = button.pGetSurface();
        const uint32_t edge = Pixel(face, c.aptEdge[0].x, c.aptEdge[0].y);
        EXPECT_EQ(Pixel(face, c.aptEdge[1].x, c.aptEdge[1].y), edge);
        EXPECT_NE(Pixel(face, c.aptFace[0].x, c.aptFace[0].y), edge);
        EXPECT_EQ(Pixel(face, c.aptFace[1].x, c.aptFace[1].y), Pixel(face, c.aptFace[0].x, c.aptFace[0].y));
        const std::vector<const SDrawCall*> texts = TextsOn(button.pGetSurface());
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->nX, c.nTextX);
        EXPECT_EQ(texts[0]->nY, c.nTextY);
        EXPECT_EQ(texts[0]->uiColour, CQuorProjectButton::kDefaultTextColour);
    }
    // A centred caption.
    CQuorProjectButton centred(6, 0x100, CREGION(0, 0, 100, 30), "Plan", 1, 1, nullptr, &m_Heap);
    ClearDrawCalls();
    centred.DrawButton(0);
    EXPECT_EQ(TextsOn(centred.pGetSurface()).at(0)->nX, 30);
}

TEST_F(BalloonTest, TheLinkButtonDrawsItsCaptionOnRepaintInItsStatesColour)
{
    CQuorLinkButton link(5, 0x100, CREGION(0, 0, 120, 24), "Old", nullptr, &m_Heap);
    ClearDrawCalls();
    link.SetString("New 100%%", nullptr, TEXT_LOCATE_LEFT);
    EXPECT_EQ(uiGetDrawCallCount(), 0u);
    const struct {
        int32_t nPushed;
        bool bFocus;
        int32_t nColour;
    } cases[] = {{0, false, 62}, {0, true, 63}, {1, false, 64}, {1, true, 64}};
    for (const auto& c : cases) {
        link.SetViewFlag(CView::kFlagFocus, c.bFocus);
        ClearDrawCalls();
        link.DrawButton(c.nPushed);
        const std::vector<const SDrawCall*> texts = TextsOn(link.pGetSurface());
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_STREQ(texts[0]->szText, "New 100%");
        EXPECT_EQ(texts[0]->uiColour, FontColour(c.nColour)) << c.nPushed << c.bFocus;
    }
    // Colour words by the same rule: push and focus falls back on push; a white word is a colour.
    link.SetStrColor(0xFF010101u, 0xFF020202u, -1, 0xFFFFFFFFu, -1, -1);
    const struct {
        int32_t nPushed;
        bool bFocus;
        uint32_t uiColour;
    } words[] = {{0, false, 0xFF010101u}, {1, false, 0xFF020202u}, {1, true, 0xFF020202u}, {0, true, 0xFFFFFFFFu}};
    for (const auto& w : words) {
        link.SetViewFlag(CView::kFlagFocus, w.bFocus);
        ClearDrawCalls();
        link.DrawButton(w.nPushed);
        EXPECT_EQ(TextsOn(link.pGetSurface()).at(0)->uiColour, w.uiColour) << w.nPushed << w.bFocus;
    }
}

TEST_F(BalloonTest, TheBalloonButtonPointsTheInformationBalloonAtItself)
{
    CView root(1, 0, CREGION(30, 40, 400, 300), nullptr, &m_Heap);
    CQuorBalloonButton button;
    button.Create(9, 0x100, CREGION(10, 20, 60, 30), &root, &m_Heap);
    button.SetBalloonString("Tip");
    button.SetBalloonOffset(CNPOINT(3, 4));
    button.SetBalloonOption(2);
    CBalloonInfo* balloon = pGetBalloonInfo();
    EVENT_DATA event{};
    // Hidden or disabled: no balloon.
    for (const bool hidden : {true, false}) {
        button.SetVisible(hidden ? 0 : 1);
        button.SetEnable(hidden ? 1 : 0);
        button.OnMouseMove(&event);
        EXPECT_FALSE(balloon->isVisible());
    }
    button.SetVisible(1);
    button.SetEnable(1);
    button.OnMouseMove(&event);
    EXPECT_TRUE(balloon->isVisible());
    // The text is what the balloon shows: the text kind, sized for its three bytes.
    EXPECT_STREQ(balloon->pszGetString(), "Tip");
    EXPECT_EQ(balloon->nGetType(), 31);
    CNPOINT size;
    balloon->GetBalloonSize(size);
    EXPECT_EQ(size, CNPOINT(54, 44));
    EXPECT_EQ(balloon->rcGetTargetRegion(), CREGION(40, 60, 60, 30));
    EXPECT_EQ(balloon->ptGetOffset(), CNPOINT(3, 4));
    EXPECT_EQ(balloon->nGetOption(), 2);
    button.OnKillFocus();
    EXPECT_FALSE(balloon->isVisible());
    button.Destroy();
}

}  // namespace balloon_test
