// The scroll bars' pictures on the gl backend from the sample content's groups: the track composed down
// a vertical bar and across a horizontal one (its ends at their own length, its middle stretched
// between them), the thumb's three pieces over its 16 x 16 picture; and in the player's set the track
// a groove the lighter thumb stands out from.
#include <gtest/gtest.h>

#include "support/part_picture.h"
#include "ui/widgets/scroller.h"
#include "widget_screen_fixture.h"

namespace scroll_bar_pictures_gl_test {

using part_picture::CExpectedParts;
using part_picture::CPartPicture;
using part_picture::SameParts;

class ScrollBarPicturesGl : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartGlDevice();
    }
    void TearDown() override
    {
        m_Owner.DelView(&m_VBar);
        m_Owner.DelView(&m_HBar);
        m_VBar.Destroy();
        m_HBar.Destroy();
        WidgetScreenFixture::TearDown();
    }
    // The screen with the bars' groups in the look, and a vertical and a horizontal bar 200 long over a
    // range of 100 with a page of 10 at its start.
    void MakeBars(content_builder::EPartLook look)
    {
        m_eLook = look;
        StartScreen({60, 61, 62, 63});
        m_Owner.Create(1, 10, CREGION(0, 0, 400, 400), nullptr, &m_Heap);
        ASSERT_TRUE(m_VBar.Create(0, 10, CREGION(100, 50, 16, 200), &m_Owner, &m_Heap));
        ASSERT_TRUE(m_HBar.Create(0, 10, CREGION(100, 300, 200, 16), &m_Owner, &m_Heap));
        for (CScroller* bar : {static_cast<CScroller*>(&m_VBar), static_cast<CScroller*>(&m_HBar)}) {
            m_Owner.AddView(bar);
            bar->SetTotal(100);
            bar->SetPage(10);
            bar->SetPos(0);
            bar->SetScrollerRgn(bar->rcGetArea());
            bar->DrawView();
        }
    }
    static CPartPicture Picture(const CView* view)
    {
        const CQuorSurface* surface = view != nullptr ? view->pcGetBaseSpriteSurface() : nullptr;
        if (surface == nullptr) {
            ADD_FAILURE() << "no picture";
            return CPartPicture(1, 1);
        }
        return CPartPicture::FromSurface(*surface);
    }

    CView m_Owner;
    CVScrollBar m_VBar;
    CHScrollBar m_HBar;
};

TEST_F(ScrollBarPicturesGl, TrackAndThumbComposeAlongTheBar)
{
    MakeBars(content_builder::EPartLook::ID_CODED);
    struct SCase {
        const char* pszName;
        const CScroller* pBar;
        CExpectedParts track;
        CExpectedParts thumb;
    };
    const SCase cases[] = {
        {"vertical", &m_VBar,
         CExpectedParts(16, 200).Piece({0, 0, 16, 8}, 619).Piece({0, 192, 16, 8}, 621).Piece({0, 8, 16, 184}, 620),
         CExpectedParts(16, 16).Piece({0, 0, 16, 5}, 622).Piece({0, 11, 16, 5}, 624).Piece({0, 5, 16, 6}, 623)},
        {"horizontal", &m_HBar,
         CExpectedParts(200, 16).Piece({0, 0, 8, 16}, 625).Piece({192, 0, 8, 16}, 627).Piece({8, 0, 184, 16}, 626),
         CExpectedParts(16, 16).Piece({0, 0, 5, 16}, 628).Piece({11, 0, 5, 16}, 630).Piece({5, 0, 6, 16}, 629)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_TRUE(SameParts(Picture(c.pBar->pcGetTrack()), c.track));
        EXPECT_TRUE(SameParts(Picture(c.pBar->pcGetThumb()), c.thumb));
    }
}

TEST_F(ScrollBarPicturesGl, ThePlayersThumbIsLighterThanItsGroove)
{
    MakeBars(content_builder::EPartLook::PLAYER);
    auto light = [](const CPartPicture& picture, int32_t x, int32_t y) {
        const uint8_t* p = picture.pcPixel(x, y);
        return p[3] == 0 ? -1 : p[0] + p[1] + p[2];
    };
    for (const CScroller* bar : {static_cast<const CScroller*>(&m_VBar), static_cast<const CScroller*>(&m_HBar)}) {
        const CPartPicture track = Picture(bar->pcGetTrack());
        const CPartPicture thumb = Picture(bar->pcGetThumb());
        // The middles: the groove dark but drawn, the thumb well lighter; the ends' outer corners cut.
        const int32_t groove = light(track, track.nWidth() / 2, track.nHeight() / 2);
        EXPECT_GT(groove, 0);
        EXPECT_GT(light(thumb, 4, 4), groove + 200);
        EXPECT_EQ(light(track, 0, 0), -1);
        EXPECT_EQ(light(thumb, 0, 0), -1);
    }
}

}  // namespace scroll_bar_pictures_gl_test
