// Marker views: plate kinds and their caption colours, the caption and plate redrawn, the decoration's
// pulse, the balloon of the marker's record, the image marker's master visibility, and the static
// render.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "ui/dialogs/marker_view.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace marker_view_test {

class MarkerViewTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void TearDown() override
    {
        CBalloonInfoManager::Destroy();
        g_WindowSystem.SetFocusView(nullptr, 1);
        WidgetScreenFixture::TearDown();
    }
    static EG1T G(int32_t kind) { return static_cast<EG1T>(kind); }
    // Draws into surface since the journal was cleared.
    static int32_t nDrawsInto(const CQuorSurface* surface)
    {
        int32_t draws = 0;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            draws += call->eCall == EDrawCall::DRAW && call->pTarget == surface ? 1 : 0;
        }
        return draws;
    }
};

// Each plate kind's parts and starting caption colour; a colour set by the owner holds until the plate
// is reset; a kind outside the table leaves the plate empty; texts longer than the buffer are cut.
TEST_F(MarkerViewTest, PlatesAndCaptionColours)
{
    StartScreen({33, 35, 42, 43});
    struct SCase {
        int32_t nKind;
        int32_t nFirst;
        int32_t nLast;
        int32_t nColour;
    };
    const SCase cases[] = {{33, 438, 446, 8}, {35, 456, 464, 8}, {42, 519, 527, 9}, {43, 528, 536, 8},
                           {289, 5175, 5175, 8}};
    for (const SCase& c : cases) {
        int32_t first = 0;
        int32_t last = 0;
        ASSERT_TRUE(CMarkerView::bGetPlateParts(G(c.nKind), first, last)) << c.nKind;
        EXPECT_EQ(first, c.nFirst);
        EXPECT_EQ(last, c.nLast);
        EXPECT_EQ(CMarkerView::eGetDefaultColour(G(c.nKind)), c.nColour);
    }
    int32_t first = 0;
    int32_t last = 0;
    EXPECT_FALSE(CMarkerView::bGetPlateParts(G(44), first, last));

    const uint32_t before = m_Heap.GetUsedSize();
    CMarkerView marker;
    marker.Create(9, 100, CREGION(10, 20, 120, 32), G(42), nullptr, &m_Heap);
    EXPECT_EQ(marker.eGetFontColor(), 9);
    marker.SetFontColor(static_cast<EFontColor>(3));
    marker.SetString("Ya");
    EXPECT_EQ(TextsOn(marker.pGetCaptionSprite()->pGetOwnSurface()).back()->szText, std::string("Ya"));
    marker.SetMarkerBase(G(33), 0);
    EXPECT_EQ(marker.eGetFontColor(), 3) << "no reset keeps the owner's colour";
    ClearDrawCalls();
    marker.SetMarkerBase(G(42), 1);
    EXPECT_EQ(marker.eGetFontColor(), 9);
    EXPECT_GT(nDrawsInto(marker.pGetBaseSurface()), 0);
    EXPECT_FALSE(TextsOn(marker.pGetCaptionSprite()->pGetOwnSurface()).empty()) << "a colour change redraws";
    ClearDrawCalls();
    marker.SetMarkerBase(G(44), 1);
    EXPECT_EQ(nDrawsInto(marker.pGetBaseSurface()), 0);
    EXPECT_EQ(nFillsOf(marker.pGetBaseSurface()), 1) << "the plate is cleared";
    const std::string longText(200, 'a');
    marker.SetString(longText.c_str());
    EXPECT_EQ(std::string(marker.pszGetString()), std::string(127, 'a'));
    EXPECT_EQ(nRefs(42), 0);
    marker.Destroy();
    EXPECT_EQ(m_Heap.GetUsedSize(), before);
}

// The decoration pulses 32 phases a second while the view is visible and its shown flag is set.
TEST_F(MarkerViewTest, DecorationPulse)
{
    StartScreen({33, 328, 329});
    EXPECT_EQ(CMarkerView::nGetKazariPhase(0.5f), 16);
    EXPECT_EQ(CMarkerView::nGetKazariPhase(1.0f), 0);
    EXPECT_EQ(CMarkerView::nGetKazariPhase(1.25f), 8);
    CMarkerView marker;
    marker.m_nKazariKind = 2;
    marker.Create(9, 100, CREGION(0, 0, 120, 32), G(33), nullptr, &m_Heap);
    ASSERT_NE(marker.pGetDecorationSprite(), nullptr);
    EXPECT_EQ(nRefs(329), 1);
    EXPECT_FALSE(marker.pGetDecorationSprite()->isVisible());
    marker.Update(0.1f);
    EXPECT_FALSE(marker.pGetDecorationSprite()->isVisible()) << "the shown flag is off";
    marker.m_nKazariShown = 1;
    for (int32_t i = 0; i < 4; ++i) {
        marker.Update(0.1f);
    }
    EXPECT_TRUE(marker.pGetDecorationSprite()->isVisible());
    EXPECT_EQ(CMarkerView::nGetKazariPhase(marker.m_fKazariClock), 16);
    marker.SetVisible(0);
    marker.Update(0.1f);
    EXPECT_FALSE(marker.pGetDecorationSprite()->isVisible());
    marker.Destroy();
    EXPECT_EQ(nRefs(329), 0);
}

// The balloon of the marker's record on focus and pointer: anchored at the marker's screen region with
// its placement, of the record's type; none for a cleared record or while no balloon exists; the image
// marker's pointer raises it above everything.
TEST_F(MarkerViewTest, BalloonsOfTheRecords)
{
    StartScreen({33});
    CView parent;
    parent.Create(1, 10, CREGION(100, 50, 600, 400), nullptr, &m_Heap);
    CMarkerView marker;
    marker.Create(9, 100, CREGION(10, 20, 120, 32), G(33), &parent, &m_Heap);
    marker.SetSkill(4);
    marker.m_Balloon.nSide = 1;
    marker.OnSetFocus();
    EXPECT_FALSE(pGetBalloonInfo()->isVisible()) << "no balloon exists yet";
    ASSERT_TRUE(CBalloonInfoManager::Create(&m_Heap));
    struct SCase {
        const char* pszName;
        void (*set)(CMarkerView&);
        int32_t nKind;
        int32_t nType;
    };
    const SCase cases[] = {
        {"skill", [](CMarkerView& m) { m.SetSkill(4); }, 1, 15},
        {"technology", [](CMarkerView& m) { m.SetTechnology(2); }, 2, 14},
        {"city", [](CMarkerView& m) { m.SetCity(7); }, 3, 16},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        pGetBalloonInfo()->Hide();
        c.set(marker);
        EXPECT_EQ(marker.nGetBalloonKind(), c.nKind);
        g_StandInJournal.Clear();
        const uint32_t draws = pGetBalloonInfo()->uiGetDrawCount();
        marker.OnMouseMove(nullptr);
        EXPECT_TRUE(pGetBalloonInfo()->isVisible());
        EXPECT_EQ(pGetBalloonInfo()->rgGetAnchor(), CREGION(110, 70, 120, 32));
        EXPECT_EQ(pGetBalloonInfo()->nGetSide(), 1);
        EXPECT_EQ(pGetBalloonInfo()->nGetType(), c.nType);
        EXPECT_EQ(pGetBalloonInfo()->uiGetDrawCount(), draws + 1) << "the new record is drawn once";
        marker.OnMouseMove(nullptr);
        EXPECT_EQ(pGetBalloonInfo()->uiGetDrawCount(), draws + 1) << "the same record is not drawn again";
        EXPECT_EQ(g_StandInJournal.uiCountOf("CBalloonInfo::BringToTop"), 0u);
        marker.OnKillFocus();
        EXPECT_FALSE(pGetBalloonInfo()->isVisible());
    }
    marker.SetSkill(-1);
    EXPECT_EQ(marker.nGetBalloonKind(), 0);
    marker.OnSetFocus();
    EXPECT_FALSE(pGetBalloonInfo()->isVisible());

    CMarkerView2 image;
    image.Create(3, 100, CREGION(0, 0, 16, 8), static_cast<ESurfaceParts>(438), &parent, &m_Heap);
    image.SetCityTechEntity(5);
    EXPECT_EQ(image.nGetBalloonKind(), 5);
    g_StandInJournal.Clear();
    image.OnMouseMove(nullptr);
    EXPECT_EQ(pGetBalloonInfo()->nGetType(), 26);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CBalloonInfo::BringToTop"), 1u);
    image.SetCityTech(-1);
    EXPECT_EQ(image.nGetBalloonKind(), 0);
    image.Destroy();
    marker.Destroy();
}

// The image marker's master flag hides and disables it whatever it asks for; set again, the last
// request applies.
TEST_F(MarkerViewTest, ImageMarkerMasterVisibility)
{
    StartScreen({33});
    CMarkerView2 image;
    image.Create(3, 100, CREGION(0, 0, 16, 8), static_cast<ESurfaceParts>(438), nullptr, &m_Heap);
    image.SetVisibleMaster(0);
    EXPECT_FALSE(image.isVisible());
    EXPECT_FALSE(image.isEnable());
    image.SetVisible(1);
    EXPECT_FALSE(image.isVisible());
    image.SetVisibleMaster(1);
    EXPECT_TRUE(image.isVisible());
    EXPECT_TRUE(image.isEnable());
    image.SetVisible(0);
    image.SetVisibleMaster(0);
    image.SetVisibleMaster(1);
    EXPECT_FALSE(image.isVisible()) << "the last request was to hide";
    image.Destroy();
}

// The static render: a plate and a centred caption on the target, colour -1 as the kind's; kind 43 and
// kinds outside the table draw nothing.
TEST_F(MarkerViewTest, StaticRender)
{
    StartScreen({33, 43});
    CQuorSurface* target = pSurface(256, 64);
    ClearDrawCalls();
    CMarkerView::Render(target, CREGION(8, 8, 120, 40), "Ko", G(33), &m_Heap, static_cast<EFontColor>(-1));
    ASSERT_EQ(TextsOn(target).size(), 1u);
    const uint32_t defaultColour = TextsOn(target)[0]->uiColour;
    EXPECT_GT(nDrawsInto(target), 0);
    ClearDrawCalls();
    CMarkerView::Render(target, CREGION(8, 8, 120, 40), "Ko", G(33), &m_Heap, static_cast<EFontColor>(8));
    ASSERT_EQ(TextsOn(target).size(), 1u);
    EXPECT_EQ(TextsOn(target)[0]->uiColour, defaultColour);
    for (int32_t kind : {43, 44}) {
        ClearDrawCalls();
        CMarkerView::Render(target, CREGION(8, 8, 120, 40), "Ko", G(kind), &m_Heap, static_cast<EFontColor>(8));
        EXPECT_EQ(uiGetDrawCallCount(), 0u) << kind;
    }
    EXPECT_EQ(nRefs(33), 0);
    target->Clear();
}

}  // namespace marker_view_test
