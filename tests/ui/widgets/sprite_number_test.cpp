// Digit numbers: the eleven digit sheets loaded together or not at all, and a number's digits, which
// of them are shown and where its placement view stands for each alignment.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content_builder/sample_widget_pictures.h"
#include "core/resource/resource_fixture.h"
#include "shell/zero_nin_mode.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/sprite_number.h"
#include "ui/widgets/sprite_number_manager.h"
#include "digit_sheet_fixture.h"

namespace sprite_number_test {

using SpriteNumberTest = digit_sheet_fixture::DigitSheetFixture;

// The sheets load as eleven: each kind's record names its sheet and cell; kinds outside 0..10 have
// none; an allocator once recorded refuses a second start until Terminate gives everything back.
TEST_F(SpriteNumberTest, TheElevenSheetsLoadWithTheirCells)
{
    StartWithSheets(content_builder::BuildDigitSheets());
    const uint32_t before = m_Heap.GetUsedSize();
    EXPECT_FALSE(m_Numbers.bInitialize(nullptr));
    ASSERT_TRUE(m_Numbers.bInitialize(&m_Heap));
    EXPECT_TRUE(m_Numbers.isInitialized());
    for (int32_t k = 0; k < SPRITE_NUMBER_TYPE_COUNT; ++k) {
        const CSpriteNumberManager::SSurfaceInfo info = m_Numbers.sGetSurfaceInfo(static_cast<ESPRITE_NUMBER_TYPE>(k));
        ASSERT_NE(info.pSurface, nullptr) << k;
        EXPECT_EQ(info.uiWidth, kSpriteNumberCell[k][0]);
        EXPECT_EQ(info.uiHeight, kSpriteNumberCell[k][1]);
        EXPECT_GE(info.pSurface->nGetWidth(), static_cast<int32_t>(info.uiWidth * 10));
    }
    for (int32_t k : {-1, 11, 1000}) {
        EXPECT_EQ(m_Numbers.sGetSurfaceInfo(static_cast<ESPRITE_NUMBER_TYPE>(k)).pSurface, nullptr) << k;
        EXPECT_EQ(m_Numbers.sGetSurfaceInfo(static_cast<ESPRITE_NUMBER_TYPE>(k)).uiWidth, 0u) << k;
    }
    EXPECT_FALSE(m_Numbers.bInitialize(&m_Heap)) << "an allocator is recorded already";
    m_Numbers.Terminate();
    EXPECT_EQ(m_Heap.GetUsedSize(), before);
    EXPECT_EQ(m_Numbers.sGetSurfaceInfo(static_cast<ESPRITE_NUMBER_TYPE>(0)).pSurface, nullptr);
    EXPECT_TRUE(m_Numbers.bInitialize(&m_Heap)) << "Terminate allows another start";
}

// The player's sheets letter each digit in its cell, so that numbers read on any background: light
// ink inside the cell's one-pixel margin, every ink pixel's four neighbours opaque (ink or the dark
// outline), and the ten digits of a sheet each its own shape.
TEST_F(SpriteNumberTest, ThePlayersSheetsLetterEveryDigitInItsCell)
{
    StartWithSheets(content_builder::BuildDigitSheets(content_builder::EPartLook::PLAYER));
    ASSERT_TRUE(m_Numbers.bInitialize(&m_Heap));
    const auto ink = [](uint32_t p) { return (p >> 24) == 255 && (p & 0xFF) > 200 && (p >> 8 & 0xFF) > 200; };
    for (int32_t k = 0; k < SPRITE_NUMBER_TYPE_COUNT; ++k) {
        const CSpriteNumberManager::SSurfaceInfo info = m_Numbers.sGetSurfaceInfo(static_cast<ESPRITE_NUMBER_TYPE>(k));
        ASSERT_NE(info.pSurface, nullptr) << k;
        const int32_t w = static_cast<int32_t>(info.uiWidth);
        const int32_t h = static_cast<int32_t>(info.uiHeight);
        std::vector<std::vector<bool>> shapes;
        for (int32_t d = 0; d < 10; ++d) {
            SCOPED_TRACE("kind " + std::to_string(k) + " digit " + std::to_string(d));
            std::vector<bool> shape;
            int32_t inked = 0;
            for (int32_t y = 0; y < h; ++y) {
                for (int32_t x = 0; x < w; ++x) {
                    const bool on = ink(info.pSurface->dwGetPixel(w * d + x, y));
                    shape.push_back(on);
                    inked += on ? 1 : 0;
                    if (!on) {
                        continue;
                    }
                    EXPECT_TRUE(x > 0 && y > 0 && x < w - 1 && y < h - 1) << x << "," << y;
                    for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
                        EXPECT_EQ(info.pSurface->dwGetPixel(w * d + x + dx, y + dy) >> 24, 255u) << x << "," << y;
                    }
                }
            }
            EXPECT_GE(inked, 5);
            EXPECT_EQ(std::count(shapes.begin(), shapes.end(), shape), 0);
            shapes.push_back(shape);
        }
    }
}

// The kinds whose numbers set their digits closer than a cell apart (the command bar's troops and
// endurance at -5, its gauge's points at -4, the council's leadership at -4, the overall window's
// clock at -8): in the player's sheets each digit's ink and outline stay within the step, so that
// one digit never covers its neighbour's.
TEST_F(SpriteNumberTest, ThePlayersDigitsStayWithinTheStepTheirNumbersSetThemAt)
{
    StartWithSheets(content_builder::BuildDigitSheets(content_builder::EPartLook::PLAYER));
    ASSERT_TRUE(m_Numbers.bInitialize(&m_Heap));
    const struct {
        int32_t nKind;
        int32_t nSpacing;
    } numbers[] = {{2, -5}, {4, -5}, {2, -4}, {9, -4}, {8, -8}};
    for (const auto& n : numbers) {
        const CSpriteNumberManager::SSurfaceInfo info =
            m_Numbers.sGetSurfaceInfo(static_cast<ESPRITE_NUMBER_TYPE>(n.nKind));
        ASSERT_NE(info.pSurface, nullptr) << n.nKind;
        const int32_t w = static_cast<int32_t>(info.uiWidth);
        const int32_t step = w + n.nSpacing;
        for (int32_t d = 0; d < 10; ++d) {
            SCOPED_TRACE("kind " + std::to_string(n.nKind) + " digit " + std::to_string(d));
            int32_t left = w;
            int32_t right = -1;
            for (int32_t y = 0; y < static_cast<int32_t>(info.uiHeight); ++y) {
                for (int32_t x = 0; x < w; ++x) {
                    if ((info.pSurface->dwGetPixel(w * d + x, y) >> 24) != 0) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            }
            ASSERT_GE(right, left) << "no digit drawn";
            EXPECT_LE(right - left + 1, step);
        }
    }
}

// While someone watches the sheets go with Terminate. With nobody watching they are kept between
// starts: the next start takes the same ones while they stay as read; a sheet drawn into or locked
// since, or bundles opened again (here with other sheets), make the start read them anew.
TEST_F(SpriteNumberTest, TheSheetsReadAreKeptUntilOneChangesOrTheBundlesOpenAgain)
{
    StartWithSheets(content_builder::BuildDigitSheets());
    ASSERT_TRUE(m_Numbers.bInitialize(&m_Heap));
    m_Numbers.Terminate();
    EXPECT_FALSE(m_Numbers.hasSheets()) << "given back while someone watches";
    SetZeroNinMode(true);
    struct SSeenAgain {
        ~SSeenAgain() { SetZeroNinMode(false); }
    } seenAgain;
    const auto sheet = [&](int32_t k) { return m_Numbers.sGetSurfaceInfo(static_cast<ESPRITE_NUMBER_TYPE>(k)).pSurface; };
    const auto restart = [&] {
        m_Numbers.Terminate();
        return m_Numbers.bInitialize(&m_Heap);
    };
    ASSERT_TRUE(m_Numbers.bInitialize(&m_Heap));
    std::vector<uint32_t> read;
    for (int32_t k = 0; k < SPRITE_NUMBER_TYPE_COUNT; ++k) {
        read.push_back(sheet(k)->dwGetPixel(1, 1));
    }
    CQuorSurface* first = sheet(0);
    ASSERT_TRUE(restart());
    EXPECT_EQ(sheet(0), first) << "the kept sheets serve";
    EXPECT_EQ(sheet(3)->dwGetPixel(1, 1), read[3]);

    struct SChange {
        void (*change)(CQuorSurface* surface);
        const char* what;
    };
    const SChange changes[] = {
        {[](CQuorSurface* s) { s->DrawFill(CREGION(0, 0, 4, 4), 0xFF123456u, static_cast<DRAW_TYPE>(0), 0); },
         "filled"},
        {[](CQuorSurface* s) {
             uint32_t* pixels = nullptr;
             s->pdwGetPixelDataAndLock(&pixels);
             pixels[s->nGetWidth() + 1] = 0x01020304u;
             s->UnlockPixelData();
         },
         "written while locked"},
        {[](CQuorSurface* s) { s->SetFlag(CQuorSurface::kFlagUpdate); }, "flagged"},
    };
    for (const SChange& c : changes) {
        for (int32_t k : {0, 3, 10}) {
            c.change(sheet(k));
            ASSERT_TRUE(restart()) << c.what;
            for (int32_t j = 0; j < SPRITE_NUMBER_TYPE_COUNT; ++j) {
                EXPECT_EQ(sheet(j)->dwGetPixel(1, 1), read[j]) << c.what << " sheet " << k << ": sheet " << j;
                EXPECT_EQ(sheet(j)->wGetFlag(), 0) << c.what << " sheet " << k << ": sheet " << j;
            }
        }
    }

    TermResManager();
    m_Resources[CSpriteNumberManager::kSheetResource] =
        restest::BuildTextures(std::vector<restest::STextureSpec>(SPRITE_NUMBER_TYPE_COUNT, {9, 6, 7}));
    WriteBundles();
    ASSERT_TRUE(InitResManager(&m_Heap));
    ASSERT_TRUE(restart());
    EXPECT_EQ(sheet(0)->nGetWidth(), 512) << "read from the bundles opened again";
    EXPECT_EQ(sheet(0)->nGetHeight(), 64);
    m_Numbers.Terminate();
    EXPECT_TRUE(m_Numbers.hasSheets()) << "kept while nobody watches";
}

// A resource of ten sheets fails and gives back at once what it read; until Terminate no second
// attempt is made; a number of any kind then cannot be created.
TEST_F(SpriteNumberTest, AnotherSheetCountFailsAndKeepsNothing)
{
    StartWithSheets(restest::BuildTextures(std::vector<restest::STextureSpec>(10, {5, 4, 1})));
    const uint32_t before = m_Heap.GetUsedSize();
    EXPECT_FALSE(m_Numbers.bInitialize(&m_Heap));
    EXPECT_FALSE(m_Numbers.isInitialized());
    EXPECT_EQ(m_Heap.GetUsedSize(), before) << "the sheets read were not given back";
    EXPECT_FALSE(m_Numbers.bInitialize(&m_Heap));
    CSpriteNumber number;
    EXPECT_FALSE(number.bCreate(static_cast<ESPRITE_NUMBER_TYPE>(0), 0, 3, &m_Heap, 10, CNPOINT(0, 0), nullptr,
                                SPRITE_NUMBER_ALIGN_LEFT));
    EXPECT_FALSE(number.isCreated());
    EXPECT_EQ(m_Heap.GetUsedSize(), before);
}

// Which digits show and where the placement view stands: leading zeros hidden, the last digits kept,
// a negative value as 0; left alignment starts the first shown digit at the point, right alignment
// keeps the field where it is, centring moves it by half the hidden cells.
TEST_F(SpriteNumberTest, DigitsShownAndPlacedByAlignment)
{
    StartWithSheets(content_builder::BuildDigitSheets());
    ASSERT_TRUE(m_Numbers.bInitialize(&m_Heap));
    struct SCase {
        uint32_t uiDigits;
        int32_t nSpacing;
        int32_t nValue;
        ESPRITE_NUMBER_ALIGNMENT eAlign;
        const char* pszShown;
        int32_t nViewX;
    };
    // Kind 1: cells 10 wide; the point is (100, 50).
    const SCase cases[] = {
        {5, 0, 0, SPRITE_NUMBER_ALIGN_LEFT, "----0", 60},
        {5, 0, 0, SPRITE_NUMBER_ALIGN_RIGHT, "----0", 100},
        {5, 0, 0, SPRITE_NUMBER_ALIGN_CENTRE, "----0", 80},
        {3, 0, 12345, SPRITE_NUMBER_ALIGN_LEFT, "345", 100},
        {5, 2, 100, SPRITE_NUMBER_ALIGN_LEFT, "--100", 76},
        {5, 2, 100, SPRITE_NUMBER_ALIGN_CENTRE, "--100", 88},
        {4, 0, -7, SPRITE_NUMBER_ALIGN_RIGHT, "---0", 100},
        {4, 0, 7, SPRITE_NUMBER_ALIGN_CENTRE, "---7", 85},
        {15, 0, 2147483647, SPRITE_NUMBER_ALIGN_RIGHT, "-----2147483647", 100},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.nValue) + " in " + std::to_string(c.uiDigits));
        CSpriteNumber number;
        ASSERT_TRUE(number.bCreate(static_cast<ESPRITE_NUMBER_TYPE>(1), c.nSpacing, c.uiDigits, &m_Heap, 10,
                                   CNPOINT(100, 50), nullptr, c.eAlign));
        number.Update(c.nValue);
        EXPECT_EQ(Shown(number, 10), c.pszShown);
        EXPECT_EQ(number.GetPlacementView().rcGetArea().x, c.nViewX);
        EXPECT_EQ(number.GetPlacementView().rcGetArea().y, 50);
        for (uint32_t i = 0; i < c.uiDigits; ++i) {
            const CQuorSprite* s = number.pGetDigitSprite(i);
            EXPECT_EQ(s->rcGetArea(), CREGION((10 + c.nSpacing) * static_cast<int32_t>(i), 0, 10, 16));
            EXPECT_TRUE(s->isInManager());
        }
        number.Destroy();
    }
}

// A hidden number stays hidden through updates and shows its digits again only with the next update
// after it is made visible; moving it keeps its alignment; creation refuses bad counts and alignments.
TEST_F(SpriteNumberTest, HiddenNumbersMovesAndRefusals)
{
    StartWithSheets(content_builder::BuildDigitSheets());
    ASSERT_TRUE(m_Numbers.bInitialize(&m_Heap));
    const uint32_t before = m_Heap.GetUsedSize();
    CSpriteNumber number;
    ASSERT_TRUE(number.bCreate(static_cast<ESPRITE_NUMBER_TYPE>(8), 0, 3, &m_Heap, 10, CNPOINT(0, 0), nullptr,
                               SPRITE_NUMBER_ALIGN_LEFT));
    number.Update(42);
    EXPECT_EQ(Shown(number, 32), "-42");
    number.SetVisibleFlag(0);
    number.Update(7);
    EXPECT_EQ(Shown(number, 32), "---");
    number.SetVisibleFlag(1);
    EXPECT_EQ(Shown(number, 32), "---");
    number.Update(7);
    EXPECT_EQ(Shown(number, 32), "--7");
    EXPECT_EQ(number.GetPlacementView().rcGetArea().x, -64);
    number.SetAreaPos(CNPOINT(10, 5));
    EXPECT_EQ(number.GetPlacementView().rcGetArea(), CREGION(-54, 5, 0, 0));
    number.SetColor(0x40202020);
    number.SetZAlpha(9);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(number.pGetDigitSprite(i)->dwGetColour(), 0x40202020u);
        EXPECT_EQ(number.pGetDigitSprite(i)->rGetDrawParameter().dwZValue, 9u);
    }
    number.Destroy();
    EXPECT_FALSE(number.isCreated());
    EXPECT_EQ(m_Heap.GetUsedSize(), before);

    // An alignment below 0 is taken; a new value leaves the digits where the view was moved to.
    CSpriteNumber unaligned;
    ASSERT_TRUE(unaligned.bCreate(static_cast<ESPRITE_NUMBER_TYPE>(8), 0, 3, &m_Heap, 10, CNPOINT(0, 0), nullptr,
                                  static_cast<ESPRITE_NUMBER_ALIGNMENT>(-1)));
    unaligned.SetAreaPos(CNPOINT(30, 6));
    unaligned.Update(7);
    EXPECT_EQ(Shown(unaligned, 32), "--7");
    EXPECT_EQ(unaligned.GetPlacementView().rcGetArea(), CREGION(30, 6, 0, 0));
    unaligned.Destroy();
    EXPECT_EQ(m_Heap.GetUsedSize(), before);

    struct SRefusal {
        int32_t nKind;
        uint32_t uiDigits;
        int32_t nAlign;
        bool bAllocator;
    };
    const SRefusal refusals[] = {{1, 0, 0, true}, {1, 16, 0, true}, {1, 3, 3, true},
                                 {1, 3, 0, false}, {11, 3, 0, true}, {-1, 3, 0, true}};
    for (const SRefusal& r : refusals) {
        CSpriteNumber refused;
        EXPECT_FALSE(refused.bCreate(static_cast<ESPRITE_NUMBER_TYPE>(r.nKind), 0, r.uiDigits,
                                     r.bAllocator ? &m_Heap : nullptr, 10, CNPOINT(0, 0), nullptr,
                                     static_cast<ESPRITE_NUMBER_ALIGNMENT>(r.nAlign)))
            << r.nKind << " " << r.uiDigits << " " << r.nAlign;
        EXPECT_EQ(m_Heap.GetUsedSize(), before);
    }
}

// An update that shows what the number shows already leaves its digits alone: whatever came between
// two updates (the visible switch, a move, a digit changed through pGetDigitSprite, the number made
// again) is shown by the next one as a number made fresh and updated once shows it.
TEST_F(SpriteNumberTest, AnUpdateAfterAnyChangeShowsWhatAFreshNumberShows)
{
    StartWithSheets(content_builder::BuildDigitSheets());
    ASSERT_TRUE(m_Numbers.bInitialize(&m_Heap));
    enum EStep { kUpdate, kHide, kShow, kMove, kHideDigit, kRemake };
    struct SStep {
        EStep eStep;
        int32_t nArg;
    };
    struct SCase {
        const char* pszName;
        std::vector<SStep> vSteps;
        int32_t nVisible;
        int32_t nValue;
        CNPOINT ptAt;
    };
    const CNPOINT origin(100, 50);
    const std::vector<SCase> cases = {
        {"the same value twice", {{kUpdate, 42}, {kUpdate, 42}}, 1, 42, origin},
        {"a new value", {{kUpdate, 42}, {kUpdate, 42}, {kUpdate, 7}}, 1, 7, origin},
        {"a negative value after zero", {{kUpdate, 0}, {kUpdate, -5}}, 1, -5, origin},
        {"hidden, then shown with the same value", {{kUpdate, 42}, {kHide, 0}, {kUpdate, 42}, {kShow, 0}, {kUpdate, 42}}, 1, 42, origin},
        {"hidden twice", {{kUpdate, 42}, {kHide, 0}, {kUpdate, 42}, {kUpdate, 9}}, 0, 9, origin},
        {"moved between two updates of one value", {{kUpdate, 42}, {kMove, 30}, {kUpdate, 42}}, 1, 42, CNPOINT(130, 50)},
        {"moved, then a shorter value", {{kUpdate, 420}, {kMove, -20}, {kUpdate, 4}}, 1, 4, CNPOINT(80, 50)},
        {"a digit hidden by a caller", {{kUpdate, 42}, {kHideDigit, 2}, {kUpdate, 42}}, 1, 42, origin},
        {"made again with the value it showed", {{kUpdate, 42}, {kRemake, 0}, {kUpdate, 42}}, 1, 42, origin},
    };
    for (const ESPRITE_NUMBER_ALIGNMENT align : {SPRITE_NUMBER_ALIGN_LEFT, SPRITE_NUMBER_ALIGN_CENTRE}) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(c.pszName) + ", alignment " + std::to_string(align));
            const auto make = [&](CSpriteNumber& number) {
                return number.bCreate(static_cast<ESPRITE_NUMBER_TYPE>(1), 2, 4, &m_Heap, 10, origin, nullptr, align);
            };
            CSpriteNumber number;
            ASSERT_TRUE(make(number));
            for (const SStep& step : c.vSteps) {
                switch (step.eStep) {
                case kUpdate:
                    number.Update(step.nArg);
                    break;
                case kHide:
                    number.SetVisibleFlag(0);
                    break;
                case kShow:
                    number.SetVisibleFlag(1);
                    break;
                case kMove:
                    number.SetAreaPos(CNPOINT(origin.x + step.nArg, origin.y));
                    break;
                case kHideDigit:
                    number.pGetDigitSprite(static_cast<uint32_t>(step.nArg))->SetVisible(0);
                    break;
                case kRemake:
                    number.Destroy();
                    ASSERT_TRUE(make(number));
                    break;
                }
            }
            CSpriteNumber fresh;
            ASSERT_TRUE(fresh.bCreate(static_cast<ESPRITE_NUMBER_TYPE>(1), 2, 4, &m_Heap, 10, c.ptAt, nullptr, align));
            fresh.SetVisibleFlag(c.nVisible);
            fresh.Update(c.nValue);
            // A hidden number's view stays where its last shown value put it.
            if (c.nVisible != 0) {
                EXPECT_EQ(number.GetPlacementView().rcGetArea(), fresh.GetPlacementView().rcGetArea());
            }
            EXPECT_EQ(Shown(number, 10), Shown(fresh, 10));
            fresh.Destroy();
            number.Destroy();
        }
    }
}

}  // namespace sprite_number_test
