// The display on the gl backend, as a frame of the game shows it: sprites of every draw type with
// vertex colours, a turned quad, depth-value draws, a line, surfaces filled and colour-transformed on
// the processor, a screen effect in the middle of the order, the screen scale (the picture texel for
// texel at the full scale, filtered below it), the second sprite screen's snapshot, a picture changed
// after it was first shown, draws into a surface larger than the screen, and a test screen of a
// portrait from the portrait cache under a running effect of the effect manager. Each frame runs the
// sprite passes into the off-screen picture and puts the picture on the back buffer; the presented TV
// frame is compared with goldens and at pixels worked out from the colours and blend equations. With
// the game's pixel shaders loaded from the resource bundles, depth sources and side colours draw
// through them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "content_builder/game_shader_resources.h"
#include "core/lowlib/geometry.h"
#include "core/resource/resource_fixture.h"
#include "gfx/resources/cafe_surface.h"
#include "gfx/resources/cafe_texture.h"
#include "gfx/shader_manager.h"
#include "platform/gx2/gl/display_gl_fixture.h"
#include "platform/gx2/gl/gl_device_fixture.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_time.h"
#include "shell/startup_memory.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/portrait_environment.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_sprite_manager.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"

namespace display_picture_gl_test {

using display_gl_fixture::SRgb;

constexpr int32_t kSide = 32;  // the quadrant picture
constexpr int32_t kCell = 40;
constexpr int32_t kColumns = 9;
// The quadrant picture's colours, 0xAARRGGBB.
constexpr uint32_t kTopLeft = 0x80F0781Eu;
constexpr uint32_t kTopRight = 0xC01EC8A0u;
constexpr uint32_t kBottomLeft = 0xFF1428FAu;
constexpr uint32_t kBottomRight = 0xFFFAFAFAu;
// Every draw type's colour word and alpha: colour 0x20406080 doubles to (128, 192, 255, 64).
constexpr uint32_t kColour = 0x20406080u;
constexpr uint8_t kAlpha = 160;
// The backdrop under the draw types: (64, 80, 96), opaque.
constexpr uint32_t kBackdrop = 0xFF405060u;

class DisplayPictureGl : public display_gl_fixture::CDisplayGl {
protected:
    // The quadrant picture.
    CQuorSurface* pQuadrants()
    {
        CQuorSurface* surface = pSurface(kSide, kSide, kTopLeft);
        const int32_t h = kSide / 2;
        surface->DrawFill(CREGION(h, 0, h, h), kTopRight, static_cast<DRAW_TYPE>(0), 0);
        surface->DrawFill(CREGION(0, h, h, h), kBottomLeft, static_cast<DRAW_TYPE>(0), 0);
        surface->DrawFill(CREGION(h, h, h, h), kBottomRight, static_cast<DRAW_TYPE>(0), 0);
        return surface;
    }
};

TEST_F(DisplayPictureGl, SpritesOfEveryDrawTypeTurnedQuadsDepthAndLinesReachThePresentedFrame)
{
    CQuorSurface* quadrants = pQuadrants();
    CQuorSurface* backdrop = pSurface(8, 8, kBackdrop);
    pSprite(backdrop, 1, CREGION(0, 0, kColumns * kCell, 3 * kCell), 0);
    for (int32_t type = 0; type < 17; ++type) {
        const CREGION cell(type % kColumns * kCell + 4, type / kColumns * kCell + 4, kSide, kSide);
        pSprite(quadrants, 10, cell, type, kColour, kAlpha);
    }
    // Cell 17: the picture turned a quarter clockwise through its four corners.
    CQuorSprite* turned = pSprite(quadrants, 10, CREGION(0, 0, kSide, kSide), 0);
    const float l = 8 * kCell + 4;
    const float t = kCell + 4;
    CQuorSurface::SDrawParameter& corners = turned->rGetDrawParameter();
    corners.eAccessMode = static_cast<DRAW_ACCESS_MODE>(CQuorSurface::kAccessCorners);
    corners.aCorners[0] = {l + kSide, t};
    corners.aCorners[1] = {l + kSide, t + kSide};
    corners.aCorners[2] = {l, t};
    corners.aCorners[3] = {l, t + kSide};
    // Row 2: depth values. The near square (z 0.25) is drawn first, the far one (0.75) after it over
    // the same place and beyond: the far one shows only where the near one is not.
    const int32_t row = 2 * kCell + 4;
    CQuorSurface* green = pSurface(8, 8, 0xFF00FF00u);
    CQuorSurface* magenta = pSurface(8, 8, 0xFFFF00FFu);
    for (auto [surface, x, z] : {std::tuple{green, 4, 0x400000u}, std::tuple{magenta, 20, 0xC00000u}}) {
        CQuorSprite* sprite = pSprite(surface, 20, CREGION(x, row, 24, 24), 0);
        sprite->rGetDrawParameter().dwZValue = z;
        sprite->rGetDrawParameter().isZTest = 1;
        sprite->rGetDrawParameter().isZWrite = 1;
    }
    // A surface blended and sepia-toned on the processor before it is shown.
    CQuorSurface* toned = pSurface(24, 24, 0xFF2040C0u);
    toned->DrawFill(CREGION(0, 0, 12, 24), 0x80FF0000u, static_cast<DRAW_TYPE>(2), 0);
    toned->ChangeSepia(255);
    pSprite(toned, 20, CREGION(60, row, 24, 24), 0);
    // A white line along the row's foot.
    m_Sprites.push_back(std::make_unique<CQuorSprite>());
    CQuorSprite* line = m_Sprites.back().get();
    ASSERT_TRUE(line->bCreateAsLine(30, nullptr, static_cast<DRAW_TYPE>(0)));
    line->SetLine(CNPOINT(100, row + 20), CNPOINT(300, row + 20));
    line->SetVisible(1);
    ASSERT_TRUE(line->bAddToManager());

    const plat::SGx2Frame frame = Frame();
    ASSERT_EQ(frame.uiWidth, 1280u);
    ASSERT_EQ(frame.uiHeight, 720u);
    // Type 0: texel x vertex colour / 128, written as it is: top-left (240, 120, 30) x (128, 192,
    // 255) / 128.
    ExpectNear(frame, 8, 8, {240, 180, 60}, "type 0 top-left");
    // Type 2: the same colour at the folded alpha over the backdrop: vertex (80, 120, 161, 40) from
    // alpha 160; texel (240, 120, 30, 128) gives (150, 112, 38, 40) blended at 40/255 over (64, 80, 96).
    ExpectNear(frame, 2 * kCell + 8, 8, {78, 85, 87}, "type 2 top-left");
    // Type 4 adds onto the backdrop: bottom-right (250, 250, 250) x (1, 1.5, 2) saturates.
    ExpectNear(frame, 4 * kCell + 30, 30, {255, 255, 255}, "type 4 bottom-right");
    // Type 8 takes the picture away from the backdrop: bottom-left (20, 40, 250) x (1, 1.5, 2).
    ExpectNear(frame, 8 * kCell + 8, 30, {44, 20, 0}, "type 8 bottom-left");
    // Draw types above 16 are not drawn by sprites (17 is "none"), and outside the cells the backdrop.
    ExpectNear(frame, 2, 2, {64, 80, 96}, "backdrop");
    // The turned quad: the picture's top-left quadrant is now at the top right.
    ExpectNear(frame, 8 * kCell + 4 + 28, kCell + 8, {240, 120, 30}, "turned: top-left texels at top right");
    ExpectNear(frame, 8 * kCell + 8, kCell + 8, {20, 40, 250}, "turned: bottom-left texels at top left");
    // Depth: the near square stays where both lie; the far one beyond it.
    ExpectNear(frame, 24, row + 10, {0, 255, 0}, "near over far");
    ExpectNear(frame, 40, row + 10, {255, 0, 255}, "far alone");
    // The processor's blend and sepia tone came through the device texture: the two halves differ
    // and neither is the untoned blue.
    EXPECT_NE(At(frame, 64, row + 10), At(frame, 80, row + 10));
    EXPECT_NE(At(frame, 80, row + 10), (SRgb{32, 64, 192}));
    // The line's pixels: a line along y = n lies on the edge between rows n - 1 and n, and the
    // rasteriser takes one of them.
    EXPECT_TRUE(At(frame, 200, row + 19) == (SRgb{255, 255, 255}) || At(frame, 200, row + 20) == (SRgb{255, 255, 255}));
    ExpectNear(frame, 200, row + 22, {64, 80, 96}, "beside the line");
    ExpectNear(frame, 640, 600, {0, 0, 0}, "the cleared picture");
    EXPECT_TRUE(picture_golden::MatchesGolden("display_sprite_frame", picture_golden::Crop(frame, kColumns * kCell, 3 * kCell)));
}

TEST_F(DisplayPictureGl, AnEffectTransformsWhatLiesBelowItAndTheScaleShrinksThePicture)
{
    CQuorSurface* white = pSurface(8, 8, 0xFFFFFFFFu);
    pSprite(white, 10, CREGION(0, 0, 1280, 720), 0);
    pSprite(white, 30, CREGION(100, 100, 100, 100), 0);
    CQuorScreenEffect* effect = g_WindowSystem.pcGetSpriteScreen(0)->pGetScreenEffect(0);
    ASSERT_TRUE(effect->bBeginEffect(20, 128, EFFECT_TYPE_BLACK, 1, 0, 0));
    plat::SGx2Frame frame = {};
    for (int32_t i = 0; i < 4 && effect->nGetLevel() != 128; ++i) {
        frame = Frame();
    }
    ASSERT_EQ(effect->nGetLevel(), 128);
    frame = Frame();
    // Black at alpha 128 over white: (255 x 128) >> 8.
    ExpectNear(frame, 20, 20, {127, 127, 127}, "below the effect");
    ExpectNear(frame, 150, 150, {255, 255, 255}, "above the effect");

    // At scale 50 the picture is the centred half-size one: black around it.
    g_WindowSystem.SetScreenScale(50);
    frame = Frame();
    ExpectNear(frame, 300, 170, {0, 0, 0}, "outside the half-size picture");
    ExpectNear(frame, 330, 190, {127, 127, 127}, "inside it, darkened");
    ExpectNear(frame, 320 + 75, 180 + 75, {255, 255, 255}, "the sprite above the effect, at half size");
    EXPECT_TRUE(picture_golden::MatchesGolden("display_effect_half_scale", frame));
}

TEST_F(DisplayPictureGl, AtFullScaleThePictureKeepsEveryTexelAndAtHalfScaleItIsStillFiltered)
{
    // Columns of one pixel, black and white by turns.
    constexpr int32_t kStripes = 64;
    CQuorSurface* stripes = pSurface(kStripes, kStripes, 0xFF000000u);
    for (int32_t x = 1; x < kStripes; x += 2) {
        stripes->DrawFill(CREGION(x, 0, 1, kStripes), 0xFFFFFFFFu, static_cast<DRAW_TYPE>(0), 0);
    }
    pSprite(stripes, 10, CREGION(0, 0, kStripes, kStripes), 0);
    const plat::SGx2Frame full = Frame();
    for (int32_t x = 0; x < kStripes; ++x) {
        const uint8_t level = (x % 2) != 0 ? 255 : 0;
        ASSERT_EQ(At(full, x, 10), (SRgb{level, level, level})) << "column " << x;
    }
    // At scale 50 each pixel of the picture lies between two columns: the filter mixes them, as
    // before the full-scale frames.
    g_WindowSystem.SetScreenScale(50);
    const plat::SGx2Frame half = Frame();
    for (int32_t x = 320; x < 320 + kStripes / 2; ++x) {
        ExpectNear(half, x, 190, {128, 128, 128}, "a pixel of the half-size stripes");
    }
}

TEST_F(DisplayPictureGl, TheSecondScreenStartsWithTheFirstScreensPictureAndClosingBringsItBack)
{
    CQuorSurface* red = pSurface(8, 8, 0xFFFF0000u);
    CQuorSurface* blue = pSurface(8, 8, 0xFF0000FFu);
    pSprite(red, 10, CREGION(10, 10, 100, 60), 0);
    const plat::SGx2Frame first = Frame();
    ExpectNear(first, 50, 40, {255, 0, 0}, "first screen");

    ASSERT_TRUE(g_WindowSystem.bManagedGenerateSpriteScreen());
    pSprite(blue, 10, CREGION(60, 30, 100, 60), 0);
    const plat::SGx2Frame second = Frame();
    // The snapshot shows the first screen's sprite; the second screen's own sprite lies over it.
    ExpectNear(second, 30, 20, {255, 0, 0}, "the snapshot");
    ExpectNear(second, 100, 60, {0, 0, 255}, "the second screen's sprite");
    ExpectNear(second, 300, 300, {0, 0, 0}, "elsewhere");
    EXPECT_TRUE(picture_golden::MatchesGolden("display_two_screens", picture_golden::Crop(second, 200, 120)));

    g_WindowSystem.ManagedDestructSpriteScreen();
    const plat::SGx2Frame back = Frame();
    ExpectNear(back, 100, 60, {255, 0, 0}, "the first screen again");
    ExpectNear(back, 130, 80, {0, 0, 0}, "without the second screen's sprite");
}

// The screen's picture drawn between frames, as a list or an event draws it before it takes its
// snapshot of the screen behind, holds the screen as it stands then, not the last frame: a sprite
// hidden since that frame is not in the next screen's snapshot, a sprite still shown is.
TEST_F(DisplayPictureGl, ThePictureDrawnBetweenFramesHoldsTheScreenAsItStandsNow)
{
    CQuorSurface* red = pSurface(8, 8, 0xFFFF0000u);
    CQuorSurface* green = pSurface(8, 8, 0xFF00FF00u);
    CQuorSprite* hidden = pSprite(red, 10, CREGION(10, 10, 100, 60), 0);
    pSprite(green, 10, CREGION(200, 10, 100, 60), 0);
    const plat::SGx2Frame first = Frame();
    ExpectNear(first, 50, 40, {255, 0, 0}, "the first sprite as the last frame showed it");

    hidden->SetVisible(0);
    g_WindowSystem.ManagedDrawOffScreen();
    ASSERT_TRUE(g_WindowSystem.bManagedGenerateSpriteScreen());
    const plat::SGx2Frame second = Frame();
    ExpectNear(second, 50, 40, {0, 0, 0}, "the sprite hidden before the picture was drawn");
    ExpectNear(second, 250, 40, {0, 255, 0}, "the sprite still shown");
    g_WindowSystem.ManagedDestructSpriteScreen();
}

TEST_F(DisplayPictureGl, APictureChangedOnTheProcessorIsShownChangedInTheNextFrame)
{
    CQuorSurface* picture = pSurface(16, 16, 0xFF00FF00u);
    pSprite(picture, 10, CREGION(0, 0, 64, 64), 0);
    ExpectNear(Frame(), 10, 10, {0, 255, 0}, "as first shown");
    picture->DrawFill(CREGION(0, 0, 8, 16), 0xFFFF0000u, static_cast<DRAW_TYPE>(0), 0);
    const plat::SGx2Frame changed = Frame();
    ExpectNear(changed, 10, 10, {255, 0, 0}, "the changed half");
    ExpectNear(changed, 50, 10, {0, 255, 0}, "the half kept");
    // A frame held by the rendering hold is neither drawn nor presented.
    g_WindowSystem.RenderHold();
    const uint32_t presents = g_WindowSystem.uiGetPresentCount();
    g_WindowSystem.ManagedUpdateOffScreen();
    EXPECT_EQ(g_WindowSystem.uiGetPresentCount(), presents);
    g_WindowSystem.RenderRelease();
}

// The picture reaches the back buffer in its colours at full alpha, whatever alpha the picture holds:
// a translucent sprite written as it is leaves alpha 128 in the picture, the cleared picture around it
// its own. At full scale (the picture copied, its alpha laid over it) as at half scale (drawn). A
// plain copy of the picture would leave the translucent alpha in the frame.
TEST_F(DisplayPictureGl, ThePictureReachesTheBackBufferInItsColoursAtFullAlpha)
{
    CQuorSurface* translucent = pSurface(8, 8, 0x80F0781Eu);
    pSprite(translucent, 10, CREGION(0, 0, 1280, 360), 0);
    const struct {
        int32_t nScale;
        CNPOINT ptSprite;  // a presented pixel of the sprite
        CNPOINT ptCleared; // one of the cleared picture
    } cases[] = {{100, {640, 100}, {640, 600}}, {50, {640, 300}, {640, 500}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nScale);
        g_WindowSystem.SetScreenScale(c.nScale);
        const plat::SGx2Frame frame = Frame();
        ExpectNear(frame, c.ptSprite.x, c.ptSprite.y, {240, 120, 30}, "the sprite's colour");
        ExpectNear(frame, c.ptCleared.x, c.ptCleared.y, {0, 0, 0}, "the cleared picture");
        for (const CNPOINT& at : {c.ptSprite, c.ptCleared, CNPOINT(0, 0), CNPOINT(1279, 719)}) {
            EXPECT_EQ(picture_golden::pcPixel(frame, static_cast<uint32_t>(at.x), static_cast<uint32_t>(at.y))[3], 255)
                << at.x << "," << at.y;
        }
    }
}

// Every frame of the display reaches the GamePad as well as the TV: the GamePad's presented picture
// is the TV's, and it follows the picture when the picture changes (a GamePad left on an earlier
// frame, or never given one, fails here).
TEST_F(DisplayPictureGl, EachFrameShowsTheSamePictureOnTheGamePadAsOnTheTV)
{
    CQuorSurface* picture = pSurface(16, 16, 0xFF00FF00u);
    pSprite(picture, 10, CREGION(0, 0, 64, 64), 0);
    const uint32_t colours[] = {0xFF00FF00u, 0xFFFF0000u, 0xFF0000FFu};
    for (uint32_t colour : colours) {
        SCOPED_TRACE(colour);
        picture->DrawFill(CREGION(0, 0, 16, 16), colour, static_cast<DRAW_TYPE>(0), 0);
        const plat::SGx2Frame tv = Frame();
        plat::SGx2Frame gamePad = {};
        ASSERT_TRUE(plat::bGx2PresentedFrame(GX2_SCAN_TARGET_DRC, &gamePad));
        ASSERT_EQ(gamePad.uiWidth, tv.uiWidth);
        ASSERT_EQ(gamePad.uiHeight, tv.uiHeight);
        EXPECT_TRUE(gamePad.Pixels == tv.Pixels);
        const SRgb expected = {static_cast<int32_t>((colour >> 16) & 0xFF), static_cast<int32_t>((colour >> 8) & 0xFF),
                               static_cast<int32_t>(colour & 0xFF)};
        ExpectNear(gamePad, 10, 10, expected, "the GamePad's picture");
    }
}

// A draw into a surface with a Z/alpha picture tests and writes depth there: a farther picture drawn
// after a nearer one stays hidden where the nearer one lies and shows where it does not. Without a
// Z test the farther one covers everything, and a surface without Z/alpha draws in plain order.
TEST_F(DisplayPictureGl, ADrawIntoASurfaceWithZAlphaIsHiddenBehindANearerEarlierDraw)
{
    struct SCase {
        bool withZAlpha;
        int32_t zTest;  // and Z write
        SRgb overlap;  // where both pictures lie
        const char* what;
    };
    const SCase cases[] = {
        {false, 1, {0, 0, 255}, "no Z/alpha picture: the later picture"},
        {true, 1, {255, 0, 0}, "the nearer picture kept by the Z test"},
        {true, 0, {0, 0, 255}, "neither Z test nor Z write: the later picture"},
    };
    CQuorSurface* nearer = pSurface(8, 8, 0xFFFF0000u);
    CQuorSurface* farther = pSurface(8, 8, 0xFF0000FFu);
    for (const SCase& c : cases) {
        m_Surfaces.push_back(std::make_unique<CQuorSurface>());
        CQuorSurface* target = m_Surfaces.back().get();
        ASSERT_TRUE(c.withZAlpha ? target->bCreateEmptyImageWithZAlphaBuffer(64, 32, nullptr,
                                                                            ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)
                                 : target->bCreateEmptyImage(64, 32, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1))
            << c.what;
        const auto draw = [&](CQuorSurface* source, int32_t x, uint32_t z) {
            CQuorSurface::SDrawParameter p;
            p.pSource = source;
            p.rcSource = CREGION(0, 0, 8, 8);
            p.rcDestination = CREGION(x, 0, 32, 32);
            p.dwZValue = z;
            p.isZTest = c.zTest;
            p.isZWrite = c.zTest;
            target->DrawSurface(p);
        };
        draw(nearer, 0, 0x200000u);
        draw(farther, 16, 0xC00000u);
        const auto rgb = [&](int32_t x, int32_t y) {
            const uint32_t pixel = target->dwGetPixel(x, y);  // bytes R, G, B, A as stored
            uint8_t bytes[4] = {};
            std::memcpy(bytes, &pixel, sizeof(bytes));
            return SRgb{bytes[0], bytes[1], bytes[2]};
        };
        EXPECT_EQ(rgb(8, 16), (SRgb{255, 0, 0})) << c.what << ": the nearer picture alone";
        EXPECT_EQ(rgb(24, 16), c.overlap) << c.what;
        EXPECT_EQ(rgb(40, 16), (SRgb{0, 0, 255})) << c.what << ": the farther picture alone";
        EXPECT_EQ(rgb(56, 16), (SRgb{0, 0, 0})) << c.what << ": untouched";
    }
}

// A plain copy changes no pixel only between pictures known to be transparent black without being
// read (new, or filled with 0): such a copy is left undrawn. A new picture the device drew into, one
// filled with a colour, a picture with a Z/alpha image or a copy of another kind is drawn, and every
// case comes out as the device draws it.
TEST_F(DisplayPictureGl, ACopyBetweenPicturesKnownTransparentBlackLeavesEveryPixelAsItWas)
{
    constexpr uint32_t kRed = 0xFFFF0000u;
    constexpr uint32_t kBlue = 0xFF0000FFu;
    constexpr SRgb kNone{0, 0, 0};
    enum class EState { New, FilledZero, Filled, NewDrawn, FilledZeroDrawn, ZAlpha };
    CQuorSurface* red = pSurface(8, 8, kRed);
    // A 16 x 16 picture in the state, its colour (when it has one) kRed, or kBlue for a target.
    const auto make = [&](EState state, uint32_t colour) {
        m_Surfaces.push_back(std::make_unique<CQuorSurface>());
        CQuorSurface* surface = m_Surfaces.back().get();
        const bool made =
            state == EState::ZAlpha
                ? surface->bCreateEmptyImageWithZAlphaBuffer(16, 16, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)
            : state == EState::New || state == EState::NewDrawn
                ? surface->bCreateImage(16, 16, 0, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)
                : surface->bCreateEmptyImage(16, 16, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1);
        EXPECT_TRUE(made);
        if (state == EState::Filled) {
            surface->DrawFill(CREGION(0, 0, 16, 16), colour, static_cast<DRAW_TYPE>(0), 0);
        }
        if (state == EState::NewDrawn || state == EState::FilledZeroDrawn) {
            // Drawn on the device only: the picture learns it when it is next read.
            surface->DrawSurfaceCopy(red, CREGION(0, 0, 8, 8), CREGION(0, 0, 16, 16), 1);
        }
        return surface;
    };
    struct SCase {
        EState eSource;
        EState eTarget;
        DRAW_TYPE eType;
        SRgb copied;  // where the copy lands
        SRgb beside;  // the target's pixels beside it
        const char* what;
    };
    const auto type0 = static_cast<DRAW_TYPE>(0);
    const auto type2 = static_cast<DRAW_TYPE>(2);
    const SCase cases[] = {
        {EState::New, EState::New, type0, kNone, kNone, "new into new"},
        {EState::FilledZero, EState::FilledZero, type0, kNone, kNone, "filled with 0 into filled with 0"},
        {EState::New, EState::FilledZero, type2, kNone, kNone, "a blend of new into filled with 0"},
        {EState::Filled, EState::New, type0, {255, 0, 0}, kNone, "a filled source"},
        {EState::NewDrawn, EState::New, type0, {255, 0, 0}, kNone, "a new source the device drew into"},
        {EState::FilledZeroDrawn, EState::FilledZero, type0, {255, 0, 0}, kNone,
         "a source filled with 0 the device drew into"},
        {EState::New, EState::Filled, type0, kNone, {0, 0, 255}, "new into a filled target"},
        {EState::New, EState::NewDrawn, type0, kNone, {255, 0, 0}, "new into a new target the device drew into"},
        {EState::Filled, EState::ZAlpha, type0, {255, 0, 0}, kNone, "a filled source into a Z/alpha picture"},
        {EState::New, EState::ZAlpha, type0, kNone, kNone, "new into a Z/alpha picture"},
    };
    for (const SCase& c : cases) {
        CQuorSurface* source = make(c.eSource, kRed);
        CQuorSurface* target = make(c.eTarget, kBlue);
        target->DrawSurface(source, CREGION(0, 0, 8, 8), CREGION(4, 4, 8, 8), 255, CQuorSurface::kNeutralColour, 0, 0,
                            0, 0, static_cast<DRAW_ACCESS_MODE>(0), c.eType, 0);
        const auto rgb = [&](int32_t x, int32_t y) {
            const uint32_t pixel = target->dwGetPixel(x, y);  // bytes R, G, B, A as stored
            uint8_t bytes[4] = {};
            std::memcpy(bytes, &pixel, sizeof(bytes));
            return SRgb{bytes[0], bytes[1], bytes[2]};
        };
        EXPECT_EQ(rgb(8, 8), c.copied) << c.what;
        EXPECT_EQ(rgb(1, 1), c.beside) << c.what;
        EXPECT_EQ(target->uiGetDrawCount(), c.eTarget == EState::NewDrawn || c.eTarget == EState::FilledZeroDrawn ? 2u : 1u)
            << c.what << ": journalled whether drawn or not";
    }
}

// A surface wider or taller than the screen takes draws over all of it after a frame, whose depth
// buffer the colour-only scene leaves bound but neither tests nor writes.
TEST_F(DisplayPictureGl, ADrawIntoASurfaceLargerThanTheScreenReachesItsWholeArea)
{
    CQuorSurface* red = pSurface(8, 8, 0xFFFF0000u);
    pSprite(red, 10, CREGION(0, 0, 8, 8), 0);
    static_cast<void>(Frame());
    struct SCase {
        int32_t nWidth, nHeight;
        CNPOINT at;
    };
    const SCase cases[] = {
        {2048, 512, {100, 4}},  {2048, 512, {1270, 4}}, {2048, 512, {1290, 4}},
        {2048, 512, {2030, 500}}, {1400, 900, {1390, 890}}, {64, 1024, {40, 1000}},
    };
    for (const SCase& c : cases) {
        m_Surfaces.push_back(std::make_unique<CQuorSurface>());
        CQuorSurface* target = m_Surfaces.back().get();
        ASSERT_TRUE(target->bCreateEmptyImage(c.nWidth, c.nHeight, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
        CQuorSurface::SDrawParameter p;
        p.pSource = red;
        p.rcSource = CREGION(0, 0, 8, 8);
        p.rcDestination = CREGION(c.at.x, c.at.y, 8, 8);
        target->DrawSurface(p);
        uint8_t bytes[4] = {};
        const uint32_t pixel = target->dwGetPixel(c.at.x + 4, c.at.y + 4);  // bytes R, G, B, A as stored
        std::memcpy(bytes, &pixel, sizeof(bytes));
        EXPECT_EQ((SRgb{bytes[0], bytes[1], bytes[2]}), (SRgb{255, 0, 0}))
            << c.nWidth << " x " << c.nHeight << " at " << c.at.x << ", " << c.at.y;
    }
}

class DisplayShaderGl : public display_gl_fixture::CDisplayShaderGl {};

// Side colours, R, G, B: white drawn in each of them.
constexpr SRgb kSideColours[4] = {{32, 128, 255}, {0, 192, 64}, {255, 64, 64}, {192, 192, 0}};

TEST_F(DisplayShaderGl, SideColoursAndDepthSourcesDrawThroughTheGameShaders)
{
    ASSERT_NE(pGetGamePixelShader(PIXELSHADER_SIDE_COLOUR), nullptr);
    ASSERT_NE(pGetGamePixelShader(PIXELSHADER_DEPTH_SOURCE), nullptr);
    CQuorSurface* backdrop = pSurface(8, 8, kBackdrop);
    pSprite(backdrop, 1, CREGION(0, 0, 4 * kCell, 2 * kCell), 0);
    // Row 0: a white picture at a depth value in each side colour (without the shader: white).
    CQuorSurface* white = pSurface(8, 8, 0xFFFFFFFFu);
    for (int32_t side = 0; side < 4; ++side) {
        CQuorSprite* sprite = pSprite(white, 10, CREGION(side * kCell + 4, 4, kSide, kSide), 0);
        CQuorSurface::SDrawParameter& param = sprite->rGetDrawParameter();
        param.dwZValue = 0x400000u;
        param.isZTest = 1;
        param.nSideColour = side;
    }
    // Row 1: a green picture against a depth source far (0.9) on its left half and near (0.1) on its
    // right; then magenta at depth 0.75 over it and beyond. Magenta shows over the far half only and
    // beside the picture. Drawn without the shader the green picture would lie at depth 0 throughout.
    CQuorSurface* green = pSurface(kSide, kSide, 0xFF00FF00u);
    CQuorSurface* depth = pSurface(kSide, kSide, 0xFFE66666u);
    depth->DrawFill(CREGION(kSide / 2, 0, kSide / 2, kSide), 0xFF19999Au, static_cast<DRAW_TYPE>(0), 0);
    const int32_t row = kCell + 4;
    CQuorSprite* picture = pSprite(green, 20, CREGION(4, row, kSide, kSide), 0);
    CQuorSurface::SDrawParameter& param = picture->rGetDrawParameter();
    param.pZSource = depth;
    param.rcZSource = CREGION(0, 0, kSide, kSide);
    param.isZTest = 1;
    param.isZWrite = 1;
    CQuorSurface* magenta = pSurface(8, 8, 0xFFFF00FFu);
    CQuorSprite* over = pSprite(magenta, 30, CREGION(4, row, kSide + 16, kSide), 0);
    over->rGetDrawParameter().dwZValue = 0xC00000u;
    over->rGetDrawParameter().isZTest = 1;

    const plat::SGx2Frame frame = Frame();
    for (int32_t side = 0; side < 4; ++side) {
        ExpectNear(frame, side * kCell + 20, 20, kSideColours[side], "side colour");
    }
    ExpectNear(frame, 10, row + 16, {255, 0, 255}, "nearer than the far half");
    ExpectNear(frame, 30, row + 16, {0, 255, 0}, "behind the near half");
    ExpectNear(frame, 44, row + 16, {255, 0, 255}, "beside the picture");
    ExpectNear(frame, 2, 2, {64, 80, 96}, "backdrop");
    EXPECT_TRUE(picture_golden::MatchesGolden("display_game_shaders", picture_golden::Crop(frame, 4 * kCell, 2 * kCell)));
}

// Two walls drawn against depth sources, each also into the stencil picture: the left one near (0.1),
// the right one at 0.5 pushed back by its Z offset to 0.875. A white unit at depth 0.75, drawn at its
// picture's size, lies over both walls and beyond them: it shows at half alpha over the nearer wall
// only. Without the stencil pass or the unit-alpha shader it would be white throughout.
TEST_F(DisplayShaderGl, AUnitBehindAStencilDepthShowsThroughItAtHalfAlpha)
{
    ASSERT_NE(pGetGamePixelShader(PIXELSHADER_STENCIL_PASS), nullptr);
    ASSERT_NE(pGetGamePixelShader(PIXELSHADER_Z_VALUE), nullptr);
    CQuorSurface* backdrop = pSurface(8, 8, kBackdrop);
    pSprite(backdrop, 1, CREGION(0, 0, 4 * kCell, kCell), 0);
    CQuorSurface* green = pSurface(kSide, kSide, 0xFF00FF00u);
    struct SWall {
        int32_t nX;
        uint32_t uiDepth;  // the depth source's texels, 0xAARRGGBB
        int32_t nOffset;
    };
    for (const SWall& wall : {SWall{4, 0xFF19999Au, 0}, SWall{44, 0xFF800000u, 0x600000}}) {
        CQuorSurface* depth = pSurface(kSide, kSide, wall.uiDepth);
        CQuorSprite* sprite = pSprite(green, 10, CREGION(wall.nX, 4, kSide, kSide), 0);
        CQuorSurface::SDrawParameter& param = sprite->rGetDrawParameter();
        param.pZSource = depth;
        param.rcZSource = CREGION(0, 0, kSide, kSide);
        param.nZOffset = wall.nOffset;
        param.isZTest = 1;
    }
    CQuorSurface* white = pSurface(3 * kCell, 16, 0xFFFFFFFFu);
    CQuorSprite* unit = pSprite(white, 20, CREGION(20, 12, 3 * kCell, 16), 2);
    unit->rGetDrawParameter().dwZValue = 0xC00000u;
    unit->rGetDrawParameter().isZTest = 1;

    const plat::SGx2Frame frame = Frame();
    // The stencil picture holds each wall's depth plus its offset, and nothing beside them.
    plat::SGx2Frame stencil = {};
    ASSERT_TRUE(plat::bGx2CaptureColorBuffer(
        CCafeSurfaceUtil::pGetStencilTexture()->pGetSurfaces()->surface.rtData->colorBuffer, &stencil));
    const struct {
        int32_t nX;
        std::array<uint8_t, 4> texel;
    } stencilCases[] = {{10, {0x19, 0x99, 0x9A, 255}}, {60, {0xE0, 0x00, 0x00, 255}}, {120, {255, 255, 255, 0}}};
    for (const auto& c : stencilCases) {
        const uint8_t* p = picture_golden::pcPixel(stencil, static_cast<uint32_t>(c.nX), 20);
        EXPECT_EQ((std::array<uint8_t, 4>{p[0], p[1], p[2], p[3]}), c.texel) << "stencil at x " << c.nX;
    }
    ExpectNear(frame, 10, 8, {0, 255, 0}, "the near wall");
    ExpectNear(frame, 30, 20, {128, 255, 128}, "the unit behind the near wall");
    ExpectNear(frame, 60, 20, {255, 255, 255}, "the unit before the pushed-back wall");
    ExpectNear(frame, 120, 20, {255, 255, 255}, "the unit beside the walls");
    ExpectNear(frame, 120, 34, {64, 80, 96}, "backdrop");
    EXPECT_TRUE(picture_golden::MatchesGolden("display_unit_behind_stencil", picture_golden::Crop(frame, 4 * kCell, kCell)));
}

// A wall drawn against a near depth source (0.1) puts its depth into the stencil picture. Each case
// starts from a frame whose unit (white, depth value 0.75, tested) reads that picture with the wall at
// x 4; then the wall moves to x 84 and a frame is drawn with the unit set as the case says. A frame
// in which some draw samples the stencil picture makes it again: the wall's depth at its new place,
// its old place cleared, and a reading unit over the wall at half alpha. A frame in which no draw
// samples it leaves it as the frame before made it (its clear and draws are not made).
TEST_F(DisplayShaderGl, TheStencilPictureIsMadeAgainExactlyInAFrameWhoseDrawsReadIt)
{
    ASSERT_NE(pGetGamePixelShader(PIXELSHADER_STENCIL_PASS), nullptr);
    ASSERT_NE(pGetGamePixelShader(PIXELSHADER_Z_VALUE), nullptr);
    pSprite(pSurface(8, 8, kBackdrop), 1, CREGION(0, 0, 4 * kCell, kCell), 0);
    CQuorSprite* wall = pSprite(pSurface(kSide, kSide, 0xFF00FF00u), 10, CREGION(4, 4, kSide, kSide), 0);
    CQuorSurface::SDrawParameter& wallParam = wall->rGetDrawParameter();
    wallParam.pZSource = pSurface(kSide, kSide, 0xFF19999Au);
    wallParam.rcZSource = CREGION(0, 0, kSide, kSide);
    wallParam.isZTest = 1;
    CQuorSprite* unit = pSprite(pSurface(kSide, 16, 0xFFFFFFFFu), 20, CREGION(4, 12, kSide, 16), 2);
    CQuorSurface::SDrawParameter& unitParam = unit->rGetDrawParameter();

    const std::array<uint8_t, 4> kWallTexel = {0x19, 0x99, 0x9A, 255};
    const std::array<uint8_t, 4> kNothingInFront = {255, 255, 255, 0};
    const auto stencilAt = [](int32_t x) {
        plat::SGx2Frame stencil = {};
        EXPECT_TRUE(plat::bGx2CaptureColorBuffer(
            CCafeSurfaceUtil::pGetStencilTexture()->pGetSurfaces()->surface.rtData->colorBuffer, &stencil));
        const uint8_t* p = picture_golden::pcPixel(stencil, static_cast<uint32_t>(x), 20);
        return std::array<uint8_t, 4>{p[0], p[1], p[2], p[3]};
    };
    const struct {
        const char* pszCase;
        uint32_t uiZValue;
        int32_t nZTest;
        int32_t nZWrite;
        int32_t nSideColour;
        int32_t nX;  // the unit's left edge
        int32_t nVisible;
        uint8_t byAlpha;  // draw type 3 draws nothing at alpha 0
        int32_t nDrawType;
        bool bReads;
    } cases[] = {
        {"a tested depth value", 0xC00000u, 1, 0, -1, 84, 1, 255, 2, true},
        {"a written depth value", 0xC00000u, 0, 1, -1, 84, 1, 255, 2, true},
        {"no side colour of the four", 0xC00000u, 1, 0, 4, 84, 1, 255, 2, true},
        {"over the screen's right edge", 0xC00000u, 1, 0, -1, 1270, 1, 255, 2, true},
        {"no depth value", 0u, 1, 1, -1, 84, 1, 255, 2, false},
        {"a depth value neither tested nor written", 0xC00000u, 0, 0, -1, 84, 1, 255, 2, false},
        {"a side colour", 0xC00000u, 1, 0, 2, 84, 1, 255, 2, false},
        {"beside the screen", 0xC00000u, 1, 0, -1, 1290, 1, 255, 2, false},
        {"hidden", 0xC00000u, 1, 0, -1, 84, 0, 255, 2, false},
        {"at alpha 0 in an odd draw type", 0xC00000u, 1, 0, -1, 84, 1, 0, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        wall->SetArea(CREGION(4, 4, kSide, kSide));
        unit->SetArea(CREGION(4, 12, kSide, 16));
        unit->SetVisible(1);
        unit->SetAlpha(255);
        unitParam.eDrawType = static_cast<DRAW_TYPE>(2);
        unitParam.dwZValue = 0xC00000u;
        unitParam.isZTest = 1;
        unitParam.isZWrite = 0;
        unitParam.nSideColour = -1;
        Frame();
        ASSERT_EQ(stencilAt(20), kWallTexel);

        wall->SetArea(CREGION(84, 4, kSide, kSide));
        unit->SetArea(CREGION(c.nX, 12, kSide, 16));
        unit->SetVisible(c.nVisible);
        unit->SetAlpha(c.byAlpha);
        unitParam.eDrawType = static_cast<DRAW_TYPE>(c.nDrawType);
        unitParam.dwZValue = c.uiZValue;
        unitParam.isZTest = c.nZTest;
        unitParam.isZWrite = c.nZWrite;
        unitParam.nSideColour = c.nSideColour;
        EXPECT_EQ(unit->isReadingStencil(), c.bReads);
        const plat::SGx2Frame frame = Frame();
        EXPECT_EQ(stencilAt(100), c.bReads ? kWallTexel : kNothingInFront);
        EXPECT_EQ(stencilAt(20), c.bReads ? kNothingInFront : kWallTexel);
        ExpectNear(frame, 90, 8, {0, 255, 0}, "the wall at its new place");
        if (c.bReads && c.nX == 84 && c.nZTest != 0) {
            ExpectNear(frame, 100, 20, {128, 255, 128}, "the unit behind the wall");
        }
    }
}

// The stencil picture is drawn again only when what its draws read changed. Each case starts from two
// frames with a reading unit (white, depth value 0.75, tested) over a near wall (0.1) at x 4: the first
// makes the picture, the second, with nothing changed, leaves the device alone (fewer draws, the same
// frame byte for byte). Then the case changes one thing; a change of the stencil draws' inputs (the
// wall's place, its depth source's picture or sampler, its Z offset, a second wall) makes it anew with
// the change in it, a change of nothing they read (the unit's place) keeps it, and the frame after is
// still again.
TEST_F(DisplayShaderGl, TheStencilPictureIsKeptWhileWhatItsDrawsReadStandsStill)
{
    ASSERT_NE(pGetGamePixelShader(PIXELSHADER_STENCIL_PASS), nullptr);
    ASSERT_NE(pGetGamePixelShader(PIXELSHADER_Z_VALUE), nullptr);
    pSprite(pSurface(8, 8, kBackdrop), 1, CREGION(0, 0, 4 * kCell, kCell), 0);
    CQuorSurface* depth = pSurface(kSide, kSide, 0xFF19999Au);
    CQuorSprite* wall = pSprite(pSurface(kSide, kSide, 0xFF00FF00u), 10, CREGION(4, 4, kSide, kSide), 0);
    CQuorSurface::SDrawParameter& wallParam = wall->rGetDrawParameter();
    wallParam.pZSource = depth;
    wallParam.rcZSource = CREGION(0, 0, kSide, kSide);
    wallParam.isZTest = 1;
    CQuorSprite* second = pSprite(pSurface(kSide, kSide, 0xFF0000FFu), 11, CREGION(84, 4, kSide, kSide), 0);
    second->rGetDrawParameter().pZSource = pSurface(kSide, kSide, 0xFF19999Au);
    second->rGetDrawParameter().rcZSource = CREGION(0, 0, kSide, kSide);
    second->rGetDrawParameter().isZTest = 1;
    CQuorSprite* unit = pSprite(pSurface(kSide, 16, 0xFFFFFFFFu), 20, CREGION(4, 12, kSide, 16), 2);
    unit->rGetDrawParameter().dwZValue = 0xC00000u;
    unit->rGetDrawParameter().isZTest = 1;

    using STexel = std::array<uint8_t, 4>;
    const STexel kNear = {0x19, 0x99, 0x9A, 255};
    const STexel kNothingInFront = {255, 255, 255, 0};
    const auto stencilAt = [](int32_t x) {
        plat::SGx2Frame stencil = {};
        EXPECT_TRUE(plat::bGx2CaptureColorBuffer(
            CCafeSurfaceUtil::pGetStencilTexture()->pGetSurfaces()->surface.rtData->colorBuffer, &stencil));
        const uint8_t* p = picture_golden::pcPixel(stencil, static_cast<uint32_t>(x), 20);
        return STexel{p[0], p[1], p[2], p[3]};
    };
    // A frame and the draws the backend executed for it.
    const auto counted = [this](uint32_t* draws) {
        plat::Gx2Backend().ClearCounts();
        plat::SGx2Frame frame = Frame();
        *draws = plat::Gx2Backend().rCounts().uiDraws;
        return frame;
    };
    const struct {
        const char* pszCase;
        void (*pChange)(CQuorSprite* wall, CQuorSprite* second, CQuorSprite* unit, CQuorSurface* depth);
        bool bMadeAgain;
        STexel atWall;    // the stencil under the wall's first place
        STexel atSecond;  // under the second wall's place
    } cases[] = {
        {"nothing changes", [](CQuorSprite*, CQuorSprite*, CQuorSprite*, CQuorSurface*) {}, false, kNear,
         kNothingInFront},
        {"the unit moves", [](CQuorSprite*, CQuorSprite*, CQuorSprite* u, CQuorSurface*) {
             u->SetArea(CREGION(84, 12, kSide, 16));
         }, false, kNear, kNothingInFront},
        {"the wall moves", [](CQuorSprite* w, CQuorSprite*, CQuorSprite*, CQuorSurface*) {
             w->SetArea(CREGION(84, 4, kSide, kSide));
         }, true, kNothingInFront, kNear},
        {"its depth source is drawn on", [](CQuorSprite*, CQuorSprite*, CQuorSprite*, CQuorSurface* d) {
             d->DrawFill(CREGION(0, 0, kSide, kSide), 0xFF800000u, static_cast<DRAW_TYPE>(0), 0);
         }, true, STexel{0x80, 0x00, 0x00, 255}, kNothingInFront},
        {"its Z offset changes", [](CQuorSprite* w, CQuorSprite*, CQuorSprite*, CQuorSurface*) {
             w->rGetDrawParameter().nZOffset = 0x600000;
         }, true, STexel{0x79, 0x99, 0x9A, 255}, kNothingInFront},
        {"a second wall shows", [](CQuorSprite*, CQuorSprite* s, CQuorSprite*, CQuorSurface*) {
             s->SetVisible(1);
         }, true, kNear, kNear},
        // Another depth source made where the last one stood in memory, as many changes old: the same
        // address and count say nothing of its picture.
        {"its depth source is made anew in the same place", [](CQuorSprite*, CQuorSprite*, CQuorSprite*, CQuorSurface* d) {
             const uint32_t changes = d->uiGetPictureChanges();
             d->~CQuorSurface();
             new (d) CQuorSurface();
             ASSERT_TRUE(d->bCreateEmptyImage(kSide, kSide, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
             while (d->uiGetPictureChanges() + 1 < changes) {
                 d->DrawFill(CREGION(0, 0, kSide, kSide), 0xFF19999Au, static_cast<DRAW_TYPE>(0), 0);
             }
             d->DrawFill(CREGION(0, 0, kSide, kSide), 0xFF800000u, static_cast<DRAW_TYPE>(0), 0);
             ASSERT_EQ(d->uiGetPictureChanges(), changes);
         }, true, STexel{0x80, 0x00, 0x00, 255}, kNothingInFront},
        {"its depth source is sampled otherwise", [](CQuorSprite*, CQuorSprite*, CQuorSprite*, CQuorSurface* d) {
             d->pGetDeviceTexture()->GetElem().SetTexFilterMode(
                 ovra::OVRA_GD_TEXFILTER_POINT, ovra::OVRA_GD_TEXFILTER_POINT, static_cast<ovra::OVRA_GD_MIPFILTER>(0));
         }, true, kNear, kNothingInFront},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        wall->SetArea(CREGION(4, 4, kSide, kSide));
        wallParam.nZOffset = 0;
        depth->DrawFill(CREGION(0, 0, kSide, kSide), 0xFF19999Au, static_cast<DRAW_TYPE>(0), 0);
        second->SetVisible(0);
        unit->SetArea(CREGION(4, 12, kSide, 16));
        uint32_t made = 0;
        uint32_t still = 0;
        counted(&made);
        const plat::SGx2Frame before = counted(&still);
        ASSERT_EQ(stencilAt(20), kNear);
        EXPECT_LT(still, made) << "a still frame draws the stencil picture again";
        ExpectNear(before, 30, 20, {128, 255, 128}, "the unit behind the wall");

        c.pChange(wall, second, unit, depth);
        uint32_t changed = 0;
        const plat::SGx2Frame after = counted(&changed);
        EXPECT_EQ(stencilAt(20), c.atWall);
        EXPECT_EQ(stencilAt(100), c.atSecond);
        EXPECT_EQ(changed > still, c.bMadeAgain) << changed << " draws against " << still << " of a still frame";
        if (c.bMadeAgain) {
            uint32_t again = 0;
            const plat::SGx2Frame next = counted(&again);
            EXPECT_LT(again, changed);
            EXPECT_TRUE(next.Pixels == after.Pixels) << "the still frame after the change";
        } else if (&c == &cases[0]) {
            EXPECT_TRUE(after.Pixels == before.Pixels) << "a still frame is the frame before";
        } else {
            ExpectNear(after, 100, 20, {255, 255, 255}, "the unit at its new place beside the wall");
            ExpectNear(after, 30, 20, {0, 255, 0}, "the wall without the unit");
        }
    }
}

// A test screen: a portrait from the portrait cache, over the sample content's faces, and an effect of
// the effect manager, over the sample's effect archives, running above it.
class DisplayPortraitEffectGl : public DisplayPictureGl {
protected:
    static constexpr uint32_t kEffectHeapBytes = 4u << 20;

    // The portraits' system comes first and goes last: the device keeps lists in the system's memory.
    void SetUp() override
    {
        m_Portraits.Up();
        if (HasFatalFailure()) {
            return;
        }
        DisplayPictureGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        m_pEffectMemory.reset(new uint8_t[kEffectHeapBytes]);
        ASSERT_TRUE(m_EffectHeap.Init(m_pEffectMemory.get(), kEffectHeapBytes, 4, 4, 16));
        ASSERT_TRUE(m_Effects.bCreate(&m_EffectHeap));
        ASSERT_TRUE(m_Effects.bInitEffect4Scene(static_cast<CEffectManager::EFFECT_SCENE>(3)));
    }

    // The sprites, the effects' and the cache's pictures go while the device is there to take back
    // their textures.
    void TearDown() override
    {
        m_Sprites.clear();
        m_Effects.Destroy();
        TermQuorFrameBuffer();
        DisplayPictureGl::TearDown();
        m_Portraits.Down();
    }

    portrait_test::CPortraitEnvironment m_Portraits;
    std::unique_ptr<uint8_t[]> m_pEffectMemory;
    ovra::CMemoryAllocator m_EffectHeap;
    CEffectManager m_Effects;
};

TEST_F(DisplayPortraitEffectGl, APortraitAndARunningEffectReachThePresentedFrame)
{
    constexpr int32_t kFace = 4;
    constexpr int32_t kFaceX = 16;
    constexpr int32_t kFaceY = 16;
    constexpr int32_t kScreenW = 280;
    constexpr int32_t kScreenH = 224;
    // A purple backdrop: the face's figure is near the grey-blue one of the other screens.
    pSprite(pSurface(8, 8, 0xFF281838u), 1, CREGION(0, 0, kScreenW, kScreenH), 0);
    CQuorSurface* face = nullptr;
    int index = -1;
    tagRECT rect{};
    ASSERT_EQ(GetQuorFrameBuffer()->create(kFace, static_cast<enDiffSize>(1), face, index, rect), 0);
    ASSERT_NE(face, nullptr);
    const CREGION source(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    CQuorSprite* portrait = pSprite(face, 10, CREGION(kFaceX, kFaceY, source.width, source.height), 0);
    portrait->SetSrcRegion(source);

    // Kind 1 at four times its size over the portrait's lower right corner: 32 x 32 from the centre
    // less the unscaled anchor (4, 4), two keys of 100 ms each (the picture's halves), looping.
    constexpr int32_t kCentreX = 140;
    constexpr int32_t kCentreY = 180;
    m_Effects.pcGetConfig(1)->fScale = 4.0f;
    ASSERT_NE(m_Effects.pcCreateEffect(static_cast<EEffect>(1), CNPOINT(kCentreX, kCentreY), 0, 1, 0,
                                       CEffectManager::BUFFER_AUTO),
              nullptr);
    // Seven frames of 16 ms: 112 ms in, the second key shows.
    plat::SGx2Frame frame = {};
    for (int32_t i = 0; i < 7; ++i) {
        m_Effects.Update(kFrameMs, 0, 0);
        frame = Frame();
    }
    ASSERT_EQ(frame.uiWidth, 1280u);

    // The portrait: the face's own pixels (the pool is block-compressed, so near them) on its ground,
    // head and number where the effect is not, the backdrop around it.
    const content_builder::Bytes pixels = content_builder::PortraitPixels(1, kFace);
    const uint32_t side = 1u << content_builder::kPortraitLog2Side[1];
    for (auto [x, y] : {std::pair{20, 30}, std::pair{67, 90}, std::pair{60, 180}}) {
        const uint8_t* p = &pixels[(static_cast<size_t>(source.y + y) * side + static_cast<size_t>(source.x + x)) * 4];
        ASSERT_EQ(p[3], 255) << "an opaque face pixel at (" << x << ", " << y << ")";
        const SRgb got = At(frame, kFaceX + x, kFaceY + y);
        for (int32_t c = 0; c < 3; ++c) {
            EXPECT_NEAR(got[c], p[c], 12) << "portrait at (" << x << ", " << y << ") channel " << c;
        }
    }
    ExpectNear(frame, kFaceX + source.width + 20, kFaceY + 10, {40, 24, 56}, "beside the portrait");
    // The effect: the second key's colour (the picture's right half) over the portrait.
    ExpectNear(frame, kCentreX + 4, kCentreY + 12, {5, 221, 137}, "the effect's second key");
    EXPECT_TRUE(picture_golden::MatchesGolden("display_portrait_effect", picture_golden::Crop(frame, kScreenW, kScreenH)));
}

}  // namespace display_picture_gl_test
