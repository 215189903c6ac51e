// The sprite kinds: animation tracks stepped by a timer and by hand, halting and looping, tracks
// without steps or columns, frame tables; the animated sprite's two tracks, its index, table and
// sheet changes; image sprites over UI parts and own surfaces (one made when first reached against one
// made at once), font sprites, and the alpha sprite's update bits. Every surface and track record goes
// back to the heap it came from.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/own_sprite_state.h"
#include "ui/widgets/sprite_kinds.h"
#include "widget_parts_fixture.h"

namespace sprite_kinds_test {

using Track = CAnimeSpriteData;

// The indices a track shows over n steps, by hand or by timer ticks.
std::vector<uint32_t> Steps(Track& track, int32_t n, bool byHand)
{
    std::vector<uint32_t> shown;
    for (int32_t i = 0; i < n; ++i) {
        if (byHand) {
            track.bStepAnime();
        } else {
            track.bStepAnimeCounter();
        }
        shown.push_back(track.uiIndex);
    }
    return shown;
}

Track MakeTrack(CNPOINT sheet, CNPOINT frame, uint32_t count, uint8_t flags)
{
    Track track;
    track.InitData(sheet, frame, count, nullptr);
    track.byFlags = flags;
    return track;
}

TEST(AnimeTrack, StepsByTimerAndByHandHaltAndLoop)
{
    struct SCase {
        const char* pszName;
        uint8_t byFlags;
        bool bByHand;
        std::vector<uint32_t> shown;
        bool bHaltedAfter;
    };
    const SCase cases[] = {
        {"a looping track stepped by hand", Track::kFlagHalt | Track::kFlagLoop, true, {1, 2, 3, 0, 1}, true},
        {"a looping track stepped by the timer", Track::kFlagLoop, false, {1, 2, 3, 0, 1}, false},
        {"the timer halts a track that does not loop at its last step", 0, false, {1, 2, 3, 3, 3}, true},
        {"stepping by hand leaves a running track to the timer", Track::kFlagLoop, true, {0, 0, 0, 0, 0}, false},
        {"a halted track does not loop by hand at its end", Track::kFlagHalt, true, {1, 2, 3, 3, 3}, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Track track = MakeTrack({256, 64}, {64, 64}, 4, c.byFlags);
        EXPECT_EQ(Steps(track, 5, c.bByHand), c.shown);
        EXPECT_EQ((track.byFlags & Track::kFlagHalt) != 0, c.bHaltedAfter);
    }
    // Once halted by the timer, ticks change nothing.
    Track halted = MakeTrack({256, 64}, {64, 64}, 4, 0);
    Steps(halted, 3, false);
    EXPECT_FALSE(halted.bStepAnimeCounter());
}

TEST(AnimeTrack, SheetGeometryTablesAndTracksWithoutStepsOrColumns)
{
    // Count 0: every frame of a 256 x 128 sheet of 64 x 64 frames; frame 5 lies in the second row.
    Track sheet = MakeTrack({256, 128}, {64, 64}, 0, 0);
    EXPECT_EQ(sheet.uiColumns, 4u);
    EXPECT_EQ(sheet.uiCount, 8u);
    sheet.uiIndex = 5;
    EXPECT_EQ(sheet.rgGetFrameRgn(), CREGION(64, 64, 64, 64));

    // A frame table of 3 with the index set beyond it by hand shows the table's first frame again.
    const uint8_t table[3] = {6, 2, 7};
    Track tabled;
    tabled.InitData({256, 128}, {64, 64}, 3, table);
    EXPECT_EQ(tabled.uiTableLength, 3u);
    tabled.uiIndex = 5;
    EXPECT_EQ(tabled.rgGetFrameRgn(), CREGION(128, 64, 64, 64));
    EXPECT_EQ(tabled.uiIndex, 0u);
    tabled.DestroyData();
    EXPECT_EQ(tabled.pbyTable, nullptr);

    // A sheet lower than one frame gives a track of no steps: neither the loop nor the halt moves it.
    for (const uint8_t flags : {uint8_t(Track::kFlagLoop), uint8_t(Track::kFlagLoop | Track::kFlagHalt), uint8_t(0)}) {
        Track flat = MakeTrack({256, 32}, {64, 64}, 0, flags);
        ASSERT_EQ(flat.uiCount, 0u);
        EXPECT_FALSE(flat.bStepAnime());
        EXPECT_FALSE(flat.bStepAnimeCounter());
        EXPECT_EQ(flat.uiIndex, 0u);
    }
    // A sheet narrower than one frame keeps one step and shows the first frame's place.
    Track narrow = MakeTrack({32, 128}, {64, 64}, 0, Track::kFlagLoop);
    EXPECT_EQ(narrow.uiColumns, 0u);
    EXPECT_EQ(narrow.uiCount, 1u);
    EXPECT_EQ(narrow.rgGetFrameRgn(), CREGION(0, 0, 64, 64));
    // A zero frame size leaves the track as it was.
    Track untouched = MakeTrack({256, 128}, {0, 64}, 0, 0);
    EXPECT_EQ(untouched.uiCount, 1u);
    EXPECT_EQ(untouched.ptFrameSize, CNPOINT(0, 0));
}

class SpriteKindsTest : public widget_parts_fixture::WidgetPartsFixture {
protected:
    // An image of the heap of size (not shown by anything but the sprites under test).
    CQuorSurface* pSheet(int32_t width, int32_t height)
    {
        CQuorSurface* sheet = pSurface(width, height);
        m_Sheets.push_back(sheet);
        return sheet;
    }
    void TearDown() override
    {
        for (CQuorSurface* sheet : m_Sheets) {
            if (sheet != nullptr) {
                sheet->Clear();
            }
        }
        WidgetPartsFixture::TearDown();
    }
    std::vector<CQuorSurface*> m_Sheets;
};

TEST_F(SpriteKindsTest, AnAnimatedSpriteShowsItsTwoTracks)
{
    CQuorSurface* image = pSheet(256, 128);
    CQuorSurface* alpha = pSheet(128, 64);
    CQuorSurface* other = pSheet(128, 128);
    CQuorSurface* same = pSheet(256, 128);
    CAnimeSprite sprite;
    sprite.Initialize(CREGION(10, 20, 64, 64), 30, nullptr, nullptr, &m_Heap);
    EXPECT_FALSE(sprite.isVisible());
    EXPECT_EQ(sprite.eGetDrawType(), static_cast<DRAW_TYPE>(2));

    sprite.SetSurface(image, CNPOINT(64, 64), 4, nullptr);
    sprite.SetAlphaSurface(alpha, CNPOINT(32, 32), 0, nullptr);
    ASSERT_NE(sprite.pGetImageTrack(), nullptr);
    ASSERT_NE(sprite.pGetAlphaTrack(), nullptr);
    EXPECT_EQ(sprite.pGetSurface(), image);
    EXPECT_EQ(sprite.rcGetSrcRegion(), CREGION(0, 0, 64, 64));
    EXPECT_EQ(sprite.rcGetAlphaRegion(), CREGION(0, 0, 32, 32));
    EXPECT_EQ(sprite.pGetAlphaTrack()->uiCount, 8u);

    // Each timer tick moves both tracks.
    EXPECT_TRUE(sprite.bTimerFunc());
    EXPECT_EQ(sprite.rcGetSrcRegion(), CREGION(64, 0, 64, 64));
    EXPECT_EQ(sprite.rcGetAlphaRegion(), CREGION(32, 0, 32, 32));
    // An index at or beyond the count starts the track again; -1 leaves the other.
    sprite.SetAnimeIndex(7, CAnimeSprite::kKeepIndex);
    EXPECT_EQ(sprite.pGetImageTrack()->uiIndex, 0u);
    EXPECT_EQ(sprite.pGetAlphaTrack()->uiIndex, 1u);
    sprite.SetAnimeIndex(2, 5);
    EXPECT_EQ(sprite.rcGetSrcRegion(), CREGION(128, 0, 64, 64));
    EXPECT_EQ(sprite.rcGetAlphaRegion(), CREGION(32, 32, 32, 32));
    // A new table for the image track only: it starts again, the alpha track stays.
    const uint8_t table[2] = {3, 1};
    sprite.SetAnimeTable(table, 2, nullptr, 0);
    EXPECT_EQ(sprite.rcGetSrcRegion(), CREGION(192, 0, 64, 64));
    EXPECT_EQ(sprite.pGetAlphaTrack()->uiIndex, 5u);
    // Stepping by hand moves only halted tracks.
    sprite.pGetImageTrack()->byFlags = Track::kFlagHalt | Track::kFlagLoop;
    sprite.StepAnime();
    EXPECT_EQ(sprite.rcGetSrcRegion(), CREGION(64, 0, 64, 64));
    EXPECT_EQ(sprite.pGetAlphaTrack()->uiIndex, 5u);
    // Another sheet of another size changes nothing; one of the same size keeps the frame.
    sprite.ChangeSurface(other);
    EXPECT_EQ(sprite.pGetSurface(), image);
    sprite.ChangeSurface(same);
    EXPECT_EQ(sprite.pGetSurface(), same);
    EXPECT_EQ(sprite.rcGetSrcRegion(), CREGION(64, 0, 64, 64));

    // The track records go back to the heap with Terminate.
    sprite.Terminate();
    EXPECT_EQ(sprite.pGetImageTrack(), nullptr);
    EXPECT_EQ(sprite.pGetAlphaTrack(), nullptr);
    EXPECT_EQ(sprite.rcGetAlphaRegion(), CREGION(0, 0, 0, 0));
    EXPECT_EQ(sprite.pGetAlphaSurface(), alpha);
}

TEST_F(SpriteKindsTest, ImageAndFontSpritesAndTheAlphaSpritesUpdateBits)
{
    WriteGroups({2});
    StartParts();
    ASSERT_TRUE(pGetPartsMgr()->Load(static_cast<EG1T>(2), -1, nullptr));
    CImageSprite part;
    EXPECT_FALSE(part.bInitialize(CNPOINT(3, 4), 7, static_cast<ESurfaceParts>(294), nullptr, 0, &m_Heap))
        << "group 3 is not loaded";
    ASSERT_TRUE(part.bInitialize(CNPOINT(3, 4), 7, static_cast<ESurfaceParts>(292), nullptr, 0, &m_Heap));
    EXPECT_EQ(part.rcGetArea(), CREGION(3, 4, 8, content_builder::kPlainStripHeight));
    EXPECT_EQ(part.eGetDrawType(), static_cast<DRAW_TYPE>(2));
    EXPECT_EQ(part.rcGetSrcRegion(), rcPart(292));
    EXPECT_TRUE(part.SetImageID(static_cast<ESurfaceParts>(291)));
    EXPECT_EQ(part.rcGetArea(), CREGION(3, 4, 12, content_builder::kPlainStripHeight));
    EXPECT_FALSE(part.SetImageID(static_cast<ESurfaceParts>(294)));
    EXPECT_EQ(part.rcGetSrcRegion(), rcPart(291));

    // An own surface: cleared, its alpha-text bit as asked; showing a part again gives it back.
    CImageSprite own;
    ASSERT_TRUE(
        own.bInitialize(CNPOINT(0, 0), 7, CNPOINT(20, 10), nullptr, nullptr, nullptr, nullptr, 1, 0, &m_Heap, 1));
    ASSERT_NE(own.pGetOwnSurface(), nullptr);
    EXPECT_EQ(own.pGetSurface(), own.pGetOwnSurface());
    EXPECT_EQ(own.pGetOwnSurface()->wGetFlag() & CQuorSurface::kFlagTextAlpha, 0);
    EXPECT_EQ(own.pGetOwnSurface()->dwGetPixel(5, 5), 0u);
    EXPECT_TRUE(own.SetImageID(static_cast<ESurfaceParts>(293)));
    EXPECT_EQ(own.pGetOwnSurface(), nullptr);

    CFontSprite text;
    ASSERT_TRUE(text.bInitialize(CNPOINT(1, 2), 9, CNPOINT(40, 20), nullptr, &m_Heap));
    EXPECT_EQ(text.eGetDrawType(), static_cast<DRAW_TYPE>(3));
    EXPECT_NE(text.pGetOwnSurface()->wGetFlag() & CQuorSurface::kFlagTextAlpha, 0);
    EXPECT_EQ(text.rcGetArea(), CREGION(1, 2, 40, 20));

    // The update bits: none without a surface, whatever the alpha surface says.
    CQuorSurface* mask = pSheet(8, 8);
    CAlphaSprite alpha;
    alpha.SetAlphaSurface(mask, nullptr);
    EXPECT_EQ(alpha.rcGetAlphaRegion(), CREGION(0, 0, 8, 8));
    mask->SetFlag(CQuorSurface::kFlagUpdate);
    EXPECT_FALSE(alpha.isUpdateSurface());
    ASSERT_TRUE(alpha.bCreate(text.pGetOwnSurface(), 1, nullptr, static_cast<DRAW_TYPE>(2)));
    text.pGetOwnSurface()->ResetFlag(CQuorSurface::kFlagUpdate);
    EXPECT_TRUE(alpha.isUpdateSurface());
    alpha.SetUpdateSurface(0);
    EXPECT_FALSE(alpha.isUpdateSurface());
    alpha.SetUpdateSurface(1);
    EXPECT_NE(text.pGetOwnSurface()->wGetFlag() & CQuorSurface::kFlagUpdate, 0);
    alpha.SetAlphaFrameIndex(3, 2, 2);
    EXPECT_EQ(alpha.rcGetAlphaRegion(), CREGION(4, 4, 4, 4));
    alpha.Destroy();

    part.Terminate();
    own.Terminate();
    text.Terminate();
    pGetPartsMgr()->UnLoad(static_cast<EG1T>(2), -1, nullptr);
}

// A sprite asked to hold its part's group holds it for as long as it shows the part, whoever loaded the
// group for the call: the loader gives its reference back at once and the picture stays. Showing a part
// of another group, an own surface, the end of the sprite and its destruction each give the hold back.
TEST_F(SpriteKindsTest, APartSpriteHoldsItsGroupWhileItShowsThePart)
{
    WriteGroups({2, 3});
    StartParts();
    CPartsMgr* parts = pGetPartsMgr();
    const EG1T two = static_cast<EG1T>(2);
    const EG1T three = static_cast<EG1T>(3);
    // Each part loaded for the call only, as the panes build their part sprites.
    auto show = [&](CImageSprite& sprite, int32_t part, EG1T group) {
        EXPECT_TRUE(parts->Load(group, -1, nullptr));
        const bool shown = sprite.bInitialize(CNPOINT(3, 4), 7, static_cast<ESurfaceParts>(part), nullptr, 0, &m_Heap);
        parts->UnLoad(group, -1, nullptr);
        return shown;
    };

    // Unasked, a sprite holds nothing: its maker keeps the group loaded.
    auto* sprite = new CImageSprite();
    ASSERT_TRUE(show(*sprite, 292, two));
    EXPECT_EQ(parts->nGetRefCount(two), 0);
    ASSERT_TRUE(parts->Load(two, -1, nullptr));
    ASSERT_TRUE(sprite->bInitialize(CNPOINT(3, 4), 7, static_cast<ESurfaceParts>(292), nullptr, 0, &m_Heap));
    sprite->HoldPartGroup();
    parts->UnLoad(two, -1, nullptr);
    EXPECT_EQ(parts->nGetRefCount(two), 1) << "the sprite's hold";
    EXPECT_EQ(sprite->pGetSurface(), parts->pGetParts(static_cast<ESurfaceParts>(292), nullptr));
    // The same group again: one hold, not two.
    ASSERT_TRUE(show(*sprite, 291, two));
    EXPECT_EQ(parts->nGetRefCount(two), 1);
    // Another group's part: the first group goes.
    ASSERT_TRUE(parts->Load(three, -1, nullptr));
    sprite->SetImageID(static_cast<ESurfaceParts>(294));
    parts->UnLoad(three, -1, nullptr);
    EXPECT_EQ(sprite->pGetSurface(), parts->pGetParts(static_cast<ESurfaceParts>(294), nullptr));
    EXPECT_EQ(parts->nGetRefCount(two), 0);
    EXPECT_EQ(parts->pGetParts(static_cast<ESurfaceParts>(292), nullptr), nullptr);
    EXPECT_EQ(parts->nGetRefCount(three), 1);
    // A part of no loaded group changes nothing.
    EXPECT_FALSE(sprite->SetImageID(static_cast<ESurfaceParts>(291)));
    EXPECT_EQ(parts->nGetRefCount(three), 1);
    // An own surface shows no part.
    ASSERT_TRUE(
        sprite->bInitialize(CNPOINT(0, 0), 7, CNPOINT(20, 10), nullptr, nullptr, nullptr, nullptr, 1, 0, &m_Heap, 1));
    EXPECT_EQ(parts->nGetRefCount(three), 0);

    // The end of the sprite and its destruction.
    ASSERT_TRUE(show(*sprite, 293, two));
    EXPECT_EQ(parts->nGetRefCount(two), 1);
    sprite->Terminate();
    EXPECT_EQ(parts->nGetRefCount(two), 0);
    sprite->HoldPartGroup();
    ASSERT_TRUE(show(*sprite, 293, two));
    EXPECT_EQ(parts->nGetRefCount(two), 1);
    delete sprite;
    EXPECT_EQ(parts->nGetRefCount(two), 0);
    EXPECT_EQ(parts->uiGetSurfaceCount(two), 0u);
}

// An own surface left to be made until first reached takes no room until then; asked for or shown, it
// is the surface made at once (and drawn by the owner's draw once, then): its size, format, render
// target, flags and pixels, shown by the sprite over the whole, the sprite standing where the one made
// at once stands.
TEST_F(SpriteKindsTest, AnOwnSurfaceMadeWhenFirstReachedIsTheOneMadeAtOnce)
{
    enum class EReach { Asked, Shown, Never };
    struct SCase {
        const char* pszName;
        EReach eReach;
        bool bDraw;
    };
    const SCase cases[] = {
        {"asked for", EReach::Asked, false},
        {"shown", EReach::Shown, false},
        {"given back unreached", EReach::Never, false},
        {"drawn by its owner, asked for", EReach::Asked, true},
        {"drawn by its owner, shown", EReach::Shown, true},
        {"drawn by its owner, given back unreached", EReach::Never, true},
    };
    int32_t draws = 0;
    // The owner's picture: a block of colour.
    const auto draw = [&draws](CQuorSurface& surface) {
        ++draws;
        surface.DrawFill(CREGION(3, 2, 9, 5), 0xff3366ccu, static_cast<DRAW_TYPE>(0), 0);
    };
    const CNPOINT at(6, 9);
    const CNPOINT size(24, 12);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const uint32_t empty = m_Heap.GetUsedSize();
        CImageSprite atOnce;
        ASSERT_TRUE(atOnce.bInitialize(at, 7, size, nullptr, nullptr, nullptr, nullptr, 0, 0, &m_Heap, 1));
        if (c.bDraw) {
            draw(*atOnce.pGetOwnSurface());
        }
        atOnce.SetVisible(0);
        const uint32_t one = m_Heap.GetUsedSize();
        draws = 0;
        CImageSprite later;
        ASSERT_TRUE(later.bInitializeMadeWhenReached(at, 7, size, nullptr, &m_Heap, 1,
                                                     c.bDraw ? std::function<void(CQuorSurface&)>(draw) : nullptr));
        later.SetVisible(0);
        EXPECT_EQ(m_Heap.GetUsedSize(), one) << "nothing made before it is reached";
        EXPECT_EQ(draws, 0);
        EXPECT_TRUE(later.hasOwnSurface());
        EXPECT_EQ(later.pcGetOwnSurfaceMade(), nullptr);
        switch (c.eReach) {
        case EReach::Asked:
            ASSERT_NE(later.pGetOwnSurface(), nullptr);
            break;
        case EReach::Shown:
            for (CImageSprite* sprite : {&atOnce, &later}) {
                sprite->SetVisible(1);
            }
            ASSERT_NE(later.pcGetOwnSurfaceMade(), nullptr);
            break;
        case EReach::Never:
            break;
        }
        if (c.eReach != EReach::Never) {
            EXPECT_EQ(own_sprite_state::OwnSpriteState(later), own_sprite_state::OwnSpriteState(atOnce));
            EXPECT_EQ(m_Heap.GetUsedSize() - one, one - empty);
            later.SetVisible(1);
            later.pGetOwnSurface();
        }
        EXPECT_EQ(draws, c.bDraw && c.eReach != EReach::Never ? 1 : 0) << "drawn once, when reached";
        later.Terminate();
        EXPECT_FALSE(later.hasOwnSurface());
        EXPECT_EQ(m_Heap.GetUsedSize(), one);
        atOnce.Terminate();
    }
}

}  // namespace sprite_kinds_test
