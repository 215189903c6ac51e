// The sprite manager's frame: the clear, stencil, main and movie passes in order, the main pass broken
// at sprites drawn outside the batch (screen effects), which sprites each pass draws, and the
// structure dump of the active screen the order is read from.
#include "ui/framework/quor_sprite_manager.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "for_cafe/video/movie_manager.h"
#include "gamedata/stand_in_journal.h"
#include "gfx/resources/pixel_format.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/sprite_list_dump.h"

namespace sprite_passes_test {

// The journal of one frame as short words: "clear" and "scene" (a screen scene with and without
// clearing), "2d", "/2d", "/scene", "dummy", "wait", "stencil-clear", "stencil", "/stencil",
// "prep@x" and "draw@x" (the destination's x), "line@x" (the start's x), "black=level", "movie",
// "before", "after".
std::string strFrameTrace() {
    struct SWord {
        const char* pszCall;
        const char* pszWord;
        int32_t nArg;  // which argument follows the word after '@' or '=', -1 none
    };
    static const SWord kWords[] = {
        {"CCafeSurfaceUtil::CallBeforeDrawToOffScreen", "before", -1},
        {"CCafeSurfaceUtil::CallAfterDrawToOffScreen", "after", -1},
        {"sprite_pass::EndScreenScene", "/scene", -1},
        {"sprite_pass::ClearStencil", "stencil-clear", -1},
        {"sprite_pass::bBeginStencilScene", "stencil", -1},
        {"sprite_pass::EndStencilScene", "/stencil", -1},
        {"sprite_pass::bBegin2D", "2d", -1},
        {"sprite_pass::End2D", "/2d", -1},
        {"CCafeSurfaceUtil::DrawDummySurface", "dummy", -1},
        {"CCafeSurfaceUtil::WaitDrawDone", "wait", -1},
        {"CQuorSurface::DrawToOffScreen", "draw@", 0},
        {"CQuorSurface::DrawLineToOffScreen", "line@", 0},
        {"CQuorSurface::PrepareDrawToOffScreenForCafe", "prep@", 0},
        {"CQuorSurface::ChangeBlack", "black=", 0},
        {"CQuorSurface::ChangeGray", "gray=", 0},
        {"CMovieManager::Render", "movie", -1},
    };
    std::string trace;
    for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
        const SStandInCall* call = g_StandInJournal.pGetCall(i);
        std::string word;
        if (std::string(call->pszName) == "sprite_pass::bBeginScreenScene") {
            word = call->anArg[0] != 0 ? "clear" : "scene";
        }
        for (const SWord& w : kWords) {
            if (std::string(call->pszName) == w.pszCall) {
                word = w.pszWord;
                if (w.nArg >= 0) {
                    word += std::to_string(call->anArg[w.nArg]);
                }
            }
        }
        if (!word.empty()) {
            trace += (trace.empty() ? "" : " ") + word;
        }
    }
    return trace;
}

// The passes before the main pass when every scene and batch begins.
constexpr const char* kClearAndStencil = "before clear 2d dummy /2d /scene wait stencil-clear stencil 2d";

class SpritePassesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Screen.bCreate());
        g_StandInJournal.Clear();
    }
    void TearDown() override {
        m_Screen.Destroy();
        g_StandInJournal.Clear();
        if (CMovieManager* movie = CMovieManager::GetInstance()) {
            movie->SetState(0);
        }
    }

    // A surface sprite at priority whose area starts at x (the draw's mark in the trace).
    void AddSurfaceSprite(CQuorSprite& sprite, uint32_t priority, int32_t x, int32_t drawType = 0) {
        ASSERT_TRUE(sprite.bCreate(&m_Surface, priority, nullptr, static_cast<DRAW_TYPE>(drawType)));
        sprite.SetArea(CREGION(x, 5, 16, 8));
        sprite.SetVisible(1);
        ASSERT_TRUE(sprite.bAddToManager());
    }

    void DrawFrame() {
        g_StandInJournal.Clear();
        m_Screen.pcGetSpriteManager()->ManagedDrawToOffScreen();
    }

    CQuorSurface m_Surface;
    CQuorSpriteScreen m_Screen;
};

// Sprites are drawn in priority order; invisible ones and odd draw types at alpha 0 are left out;
// a line sprite draws its line; the stencil pass takes only sprites with a Z source.
TEST_F(SpritePassesTest, AnOrdinaryFrameIsOneClearOneStencilAndOneMainScene) {
    CQuorSurface zSource;
    CQuorSprite late, early, hidden, oddClear, evenClear, line, zSprite;
    AddSurfaceSprite(late, 30, 300);
    AddSurfaceSprite(early, 10, 100);
    AddSurfaceSprite(hidden, 15, 150);
    hidden.SetVisible(0);
    AddSurfaceSprite(oddClear, 16, 160, 1);
    oddClear.SetAlpha(0);
    AddSurfaceSprite(evenClear, 17, 170, 2);
    evenClear.SetAlpha(0);
    ASSERT_TRUE(line.bCreateAsLine(20, nullptr, static_cast<DRAW_TYPE>(0)));
    line.SetLine(CNPOINT(200, 1), CNPOINT(210, 1));
    line.SetVisible(1);
    ASSERT_TRUE(line.bAddToManager());
    AddSurfaceSprite(zSprite, 25, 250);
    zSprite.rGetDrawParameter().pZSource = &zSource;

    DrawFrame();
    EXPECT_EQ(strFrameTrace(), std::string(kClearAndStencil) +
                                   " prep@250 /2d /stencil wait"
                                   " scene 2d draw@100 draw@170 line@200 draw@250 draw@300 /2d /scene after wait");
    // Every draw is queued without waiting, at the sprite's place on the screen.
    EXPECT_EQ(late.rGetDrawParameter().isNoWait, 1);
    EXPECT_EQ(late.rGetDrawParameter().rcDestination, CREGION(300, 5, 16, 8));
}

// A screen effect transforms what lies below it: the batch is ended before it and begun anew after
// it, so sprites above it are drawn afterwards, untransformed. A movie that plays is drawn last.
TEST_F(SpritePassesTest, EffectsBreakTheMainPassAndTheMovieComesLast) {
    const struct {
        const char* pszLabel;
        uint32_t uiEffectPriority;  // 0: no effect begun
        int32_t nMovieState;
        const char* pszMain;  // the trace after the stencil pass
    } cases[] = {
        {"effect between the sprites", 20, 0,
         "scene 2d draw@100 /2d /scene black=0 scene 2d draw@300 /2d /scene after wait"},
        {"effect above everything", 99, 0,
         "scene 2d draw@100 draw@300 /2d /scene black=0 scene 2d /2d /scene after wait"},
        {"movie playing", 0, CMovieManager::kStateOpen,
         "scene 2d draw@100 draw@300 /2d /scene scene movie /scene after wait"},
        {"movie opened but not playing", 0, CMovieManager::kStateOpen - 1,
         "scene 2d draw@100 draw@300 /2d /scene after wait"},
    };
    CMovieManager* movie = CMovieManager::CreateMovieManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLabel);
        CQuorSprite below, above;
        AddSurfaceSprite(below, 10, 100);
        AddSurfaceSprite(above, 30, 300);
        CQuorScreenEffect* effect = m_Screen.pGetScreenEffect(1);
        if (c.uiEffectPriority != 0) {
            ASSERT_TRUE(effect->bBeginEffect(c.uiEffectPriority, 255, EFFECT_TYPE_BLACK, 1, 0, 1000));
        }
        movie->SetState(c.nMovieState);
        DrawFrame();
        // Effects are not in the stencil pass.
        EXPECT_EQ(strFrameTrace(), std::string(kClearAndStencil) + " /2d /stencil wait " + c.pszMain);
        effect->bEndEffect(0, 0, 1);
        effect->SetVisible(0);
    }
}

// A scene or batch that cannot begin skips what that pass would have drawn; the next passes and the
// next frame run as usual.
TEST_F(SpritePassesTest, AScopeThatCannotBeginSkipsItsDrawsOnly) {
    const struct {
        const char* pszFail;
        uint32_t uiTimes;
        const char* pszTrace;
    } cases[] = {
        {"sprite_pass::bBeginScreenScene", 1,
         "before clear wait stencil-clear stencil 2d /2d /stencil wait"
         " scene 2d draw@100 /2d /scene after wait"},
        // The main pass's scene too: its sprites are skipped.
        {"sprite_pass::bBeginScreenScene", 2,
         "before clear wait stencil-clear stencil 2d /2d /stencil wait scene after wait"},
        {"sprite_pass::bBeginStencilScene", 1,
         "before clear 2d dummy /2d /scene wait stencil-clear stencil wait scene 2d draw@100 /2d /scene after wait"},
        {"sprite_pass::bBegin2D", 1,
         "before clear 2d /scene wait stencil-clear stencil 2d /2d /stencil wait"
         " scene 2d draw@100 /2d /scene after wait"},
    };
    CQuorSprite sprite;
    AddSurfaceSprite(sprite, 10, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszFail << " x" << c.uiTimes);
        g_StandInJournal.Clear();
        for (uint32_t i = 0; i < c.uiTimes; ++i) {
            g_StandInJournal.FailNext(c.pszFail);
        }
        m_Screen.pcGetSpriteManager()->ManagedDrawToOffScreen();
        EXPECT_EQ(strFrameTrace(), c.pszTrace);
    }
}

// The dump lists the active screen's sprites in draw order, with the effects (outside the batch, on
// the display's picture: surface 0) and the same surface under the same number.
TEST_F(SpritePassesTest, TheDumpListsTheActiveScreenInDrawOrder) {
    std::vector<uint8_t> heap(256 * 1024);
    ovra::CMemoryAllocator allocator;
    ASSERT_TRUE(allocator.Init(heap.data(), static_cast<uint32_t>(heap.size()), 4, 4, 16));
    CQuorSurface picture;
    ASSERT_TRUE(picture.bCreateEmptyImage(8, 4, &allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
    CField parent(CREGION(40, 30, 100, 100), 0, nullptr);
    CQuorSprite first, second, third;
    ASSERT_TRUE(first.bCreate(&picture, 7, &parent, static_cast<DRAW_TYPE>(2)));
    first.SetSrcRegion(CREGION(4, 0, 4, 4));
    first.SetArea(CREGION(1, 2, 4, 4));
    first.SetVisible(1);
    ASSERT_TRUE(second.bCreate(&m_Surface, 9, nullptr, static_cast<DRAW_TYPE>(0)));
    ASSERT_TRUE(third.bCreate(&picture, 9, nullptr, static_cast<DRAW_TYPE>(0)));
    third.SetAlpha(128);
    third.SetColour(0x80402010u);
    for (CQuorSprite* s : {&second, &first, &third}) {
        ASSERT_TRUE(s->bAddToManager());
    }
    ASSERT_TRUE(m_Screen.pGetScreenEffect(2)->bBeginEffect(8, 100, EFFECT_TYPE_GRAY, 0, 0, 0));

    const std::vector<SSpriteDumpRecord> dump = SpriteListDump();
    ASSERT_EQ(dump.size(), 7u);  // four effects, three sprites
    // The three effects never begun keep priority 0 and stay hidden.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(dump[i].uiPriority, 0u);
        EXPECT_EQ(dump[i].nSurfaceId, 0);
        EXPECT_FALSE(dump[i].bVisible);
        EXPECT_EQ(dump[i].nOutsideBatch, CQuorScreenEffect::kOutsideBatch);
    }
    const SSpriteDumpRecord& a = dump[3];
    EXPECT_EQ(a.uiPriority, 7u);
    EXPECT_EQ(a.rcArea, CREGION(41, 32, 4, 4));
    EXPECT_EQ(a.rcSource, CREGION(4, 0, 4, 4));
    EXPECT_EQ(a.nSurfaceId, 1);
    EXPECT_NE(a.ullSurfaceHash, 0u);
    EXPECT_EQ(a.nDrawType, 2);
    EXPECT_TRUE(a.bVisible);
    EXPECT_EQ(a.nOutsideBatch, 0);
    const SSpriteDumpRecord& effect = dump[4];
    EXPECT_EQ(effect.uiPriority, 8u);
    EXPECT_EQ(effect.nDrawType, EFFECT_TYPE_GRAY);
    EXPECT_TRUE(effect.bVisible);
    EXPECT_EQ(dump[5].nSurfaceId, 2);  // a surface without image
    EXPECT_EQ(dump[5].ullSurfaceHash, 0u);
    EXPECT_FALSE(dump[5].bVisible);  // only Initialize shows a sprite
    EXPECT_EQ(dump[6].nSurfaceId, 1);
    EXPECT_EQ(dump[6].ullSurfaceHash, a.ullSurfaceHash);
    EXPECT_EQ(dump[6].byAlpha, 128);
    EXPECT_EQ(dump[6].dwColour, 0x80402010u);

    // The content hash follows the pixels.
    uint32_t* pixels = nullptr;
    ASSERT_NE(picture.pdwGetPixelDataAndLock(&pixels), 0u);
    pixels[0] = 0x11223344u;
    picture.UnlockPixelData();
    EXPECT_NE(SpriteListDump()[3].ullSurfaceHash, a.ullSurfaceHash);

    char hash[17];
    std::snprintf(hash, sizeof(hash), "%016" PRIx64, a.ullSurfaceHash);
    EXPECT_EQ(strFormatSpriteListDump({a}), std::string("7 area(41,32,4,4) src(4,0,4,4) surface 1 ") + hash +
                                                " alpha 255 colour 40404040 type 2 visible 1 outside 0\n");
}

}  // namespace sprite_passes_test
