// The layout helpers' formulas and tables, without drawing: the caption table, the places of the
// start-up settings screens' bars, the background fitted to the display, the side pieces on screen,
// time rates over the wrapping clock, key-frame curves, the focus pulse, the move between tab buttons,
// the button image tables, the still table and the frames of an event effect's sheet.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "ui/framework/button.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace layout_formula_test {

using namespace LayoutHelper;

// Lets the tables below hold plain part numbers while the helpers and comparisons get the enum
// type.
ESurfaceParts P(int32_t part) { return static_cast<ESurfaceParts>(part); }

// The window system's screen for one test.
class CScreen {
public:
    // Sets the screen size for as long as the object lives; the destructor resets the window
    // system, so a size set in one round of a loop does not reach the next round or the next test.
    CScreen(int32_t width, int32_t height) { g_WindowSystem.Initialize(nullptr, CNPOINT(width, height), nullptr); }
    ~CScreen() { g_WindowSystem.Reset(); }
};

// The rows sit at both ends of each run of ids. Within a run the part is the id plus a fixed
// offset, for example 79 + 1256 = 1335 and 121 + 1256 = 1377. Ids outside the table, 172 and -1,
// give part -1 but still group 83 and the common size.
TEST(LayoutFormula, CaptionsTheirPartsGroupsAndSize)
{
    struct SCase {
        int32_t nId;
        int32_t nPart;
        int32_t nGroup;
    };
    const SCase cases[] = {
        {0, 1012, 83},    {78, 1090, 83},   {79, 1335, 88},   {121, 1377, 88},   {122, 1801, 107}, {139, 1818, 107},
        {140, 5109, 287}, {156, 5125, 287}, {157, 5126, 288}, {166, 5135, 288}, {167, 5181, 341}, {171, 5185, 341},
        {172, -1, 83},    {-1, -1, 83},
    };
    for (const SCase& c : cases) {
        const E_DLGCAPTION id = static_cast<E_DLGCAPTION>(c.nId);
        EXPECT_EQ(eGetCaptionSurfaceParts(id), P(c.nPart)) << c.nId;
        EXPECT_EQ(eGetCaptionG1T(id), static_cast<EG1T>(c.nGroup)) << c.nId;
        EXPECT_EQ(ptGetCaptionSize(id), CNPOINT(232, 40)) << c.nId;
    }
    EXPECT_EQ(ptGetCaptionSize(static_cast<EG1T>(288)), CNPOINT(232, 40));
}

TEST(LayoutFormula, BarsAndBackgroundFollowTheScreen)
{
    struct SCase {
        int32_t nWidth;
        int32_t nHeight;
        CNPOINT aBars[3];
        CREGION rcFitted;
    };
    // The x places are the 1920-wide ones moved by half the difference in width: (854 - 1920) / 2
    // = -533, and 844 - 533 = 311 for the third bar. At 800 lines each bar sits 40 lower than at
    // 720, half the extra height. Below 720 the second bar instead keeps 79 above the bottom edge:
    // 719 - 79 = 640 and 480 - 79 = 401.
    const SCase cases[] = {
        {1920, 1080, {{0, 0}, {0, 908}, {844, 107}}, {0, 0, 1280, 720}},
        {1280, 720, {{-320, -96}, {-320, 631}, {524, 11}}, {0, 0, 1280, 720}},
        {1280, 800, {{-320, -56}, {-320, 671}, {524, 51}}, {0, 0, 1280, 720}},
        {1280, 719, {{-320, -96}, {-320, 640}, {524, 11}}, {0, 0, 1280, 720}},
        // The scale 170 / 256 is cut before it is applied: 478, not 479.
        {854, 480, {{-533, -96}, {-533, 401}, {311, 11}}, {0, 0, 854, 478}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nWidth << " x " << c.nHeight);
        // Must exist before the two calls below, which take no size and depend on the window
        // system's screen.
        const CScreen screen(c.nWidth, c.nHeight);
        CNPOINT bars[3];
        CalcInitSettingTopBtmPos(bars);
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(bars[i], c.aBars[i]) << i;
        }
        CREGION full;
        CREGION fitted;
        CalcGetBGSize(full, fitted);
        EXPECT_EQ(full, CREGION(0, 0, 1280, 720));
        EXPECT_EQ(fitted, c.rcFitted);
    }
}

TEST(LayoutFormula, SidePiecesShowOnlyWhereTheyReachTheScreen)
{
    CImageSprite pieces[4];
    // The empty slot checks that a missing piece is passed over without ending the walk, since
    // piece 3 behind it must still be updated.
    CImageSprite* slots[4] = {&pieces[0], &pieces[1], nullptr, &pieces[3]};
    // Piece 0 (240 x 88) just reaches the screen; piece 1 starts right of it; piece 3 ends above it.
    pieces[0].SetAreaPos(-240, -88);
    pieces[1].SetAreaPos(1280, 100);
    pieces[3].SetAreaPos(100, -89);
    // Touching counts as reaching: piece 0 ends at -240 + 240 = 0 and -88 + 88 = 0 and is shown,
    // while one pixel further up is enough to hide piece 3.
    UpdateDialogSideParts(slots, 1);
    EXPECT_TRUE(pieces[0].isVisible());
    EXPECT_FALSE(pieces[1].isVisible());
    EXPECT_FALSE(pieces[3].isVisible());
    // With 0 the pieces are hidden whatever their place; piece 0 has not moved since it was shown.
    UpdateDialogSideParts(slots, 0);
    EXPECT_FALSE(pieces[0].isVisible());
}

TEST(LayoutFormula, TimeRatesOverTheWrappingClock)
{
    struct SCase {
        const char* pszName;
        uint32_t now;
        uint32_t start;
        uint32_t end;
        int32_t squared;
        float fRate;
        bool bOutside;
    };
    // The rate is (now - start) / (end - start) in unsigned 32-bit arithmetic, so a wrap cancels
    // out: 0x10 - 0xFFFFFFF0 is 32 and the span is 64, which gives 0.5. Outside the span the rate
    // is 1.0 even before the start, so only the flag tells that case from a finished one. The end
    // itself is already outside. In the long rows 100000 squared is 10000000000, too big for 32
    // bits.
    const SCase cases[] = {
        {"half way", 15, 10, 20, 0, 0.5f, false},
        {"half way, squared", 15, 10, 20, 1, 0.25f, false},
        {"before the start", 5, 10, 20, 0, 1.0f, true},
        {"at the end", 20, 10, 20, 0, 1.0f, true},
        {"an empty span", 10, 10, 10, 0, 1.0f, true},
        // The clock wrapped between start and now.
        {"across the wrap", 0x00000010u, 0xFFFFFFF0u, 0x00000030u, 0, 0.5f, false},
        {"before a start just below the wrap", 0xFFFFFF00u, 0xFFFFFFF0u, 0x00000030u, 0, 1.0f, true},
        // Spans of more than 65.5 seconds square beyond 32 bits.
        {"a long span, squared", 50000, 0, 100000, 1, 0.25f, false},
        {"a long span across the wrap, squared", 0, 4294917296u, 50000, 1, 0.25f, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Cleared for each case because the helper does not clear it; a flag left from an earlier
        // row would make a time inside the span look outside.
        int32_t outside = 0;
        EXPECT_FLOAT_EQ(fGetTimeRate(c.now, c.start, c.end, outside, c.squared), c.fRate);
        EXPECT_EQ(outside != 0, c.bOutside);
    }
    // The flag is only ever set.
    int32_t outside = 1;
    fGetTimeRate(15, 10, 20, outside, 0);
    EXPECT_EQ(outside, 1);

    // A rate below 0 is held at the start point. At 0.25 the point is 10 + 20 / 4 = 15 and 20 - 40
    // / 4 = 10, so an axis may also run downwards.
    EXPECT_EQ(ptGetTimeRate(-0.5f, {10, 20}, {30, -20}), CNPOINT(10, 20));
    EXPECT_EQ(ptGetTimeRate(1.0f, {10, 20}, {30, -20}), CNPOINT(30, -20));
    EXPECT_EQ(ptGetTimeRate(0.25f, {10, 20}, {30, -20}), CNPOINT(15, 10));
}

TEST(LayoutFormula, KeyFrameCurvesOfValuesAndPoints)
{
    // The zero-length step is skipped and the first segment that holds the time wins.
    const S_ANIME_PARAM values[] = {{0, 0}, {10, 100}, {10, 300}, {20, 400}};
    // Two keys share time 10, and the segment ending there answers with 100, not 300. Just after
    // it the curve starts from 300: at 15 it is 300 + 100 * 5 / 10 = 350. Times outside the keys
    // hold the first or last value.
    EXPECT_EQ(CalcLinearAnimeParam(10, values, 4), 100);
    EXPECT_EQ(CalcLinearAnimeParam(15, values, 4), 350);
    EXPECT_EQ(CalcLinearAnimeParam(-3, values, 4), 0);
    EXPECT_EQ(CalcLinearAnimeParam(21, values, 4), 400);

    const S_ANIME_POINT points[] = {{0, {0, 100}}, {10, {50, 0}}, {10, {-50, 7}}, {30, {-10, 47}}};
    struct SCase {
        int32_t nTime;
        CNPOINT ptValue;
    };
    // Time 25 lies 15 / 20 into the last segment, so x is -50 + 40 * 0.75 = -20 and y is 7 + 40 *
    // 0.75 = 37. Times -1 and 31 give the end points.
    const SCase cases[] = {{-1, {0, 100}}, {4, {20, 60}}, {10, {50, 0}}, {25, {-20, 37}}, {31, {-10, 47}}};
    for (const SCase& c : cases) {
        // Starts at a value no row expects, so a call that leaves the point unwritten fails.
        CNPOINT out(999, 999);
        CalcLinearAnimePoint(out, c.nTime, points, 4);
        EXPECT_EQ(out, c.ptValue) << c.nTime;
    }
    // With a key count of 0 there is nothing to read, and the caller's point must stay as it was.
    CNPOINT kept(5, 6);
    CalcLinearAnimePoint(kept, 3, points, 0);
    EXPECT_EQ(kept, CNPOINT(5, 6));
}

TEST(LayoutFormula, TheFocusPulse)
{
    struct SCase {
        int32_t nFrame;
        int32_t nPeriod;
        int32_t nAlphaMax;
        int32_t nAlphaMin;
        uint8_t byAlpha;
        uint32_t dwColour;
    };
    // Frames 8 and 24 lie equally far from the dimmest frame 16 and agree: alpha (255 + 197) / 2 =
    // 226 and colour level (90 + 64) / 2 = 77, or 0x4D. With the maximum 128 the pulse starts at
    // 96, not 128: 64 + 64 * 128 / 255 with the fraction cut.
    const SCase cases[] = {
        // The marker view's pulse: bright and opaque at the start, dimmest half way.
        {0, 32, 255, 197, 255, 0x405A5A5Au},
        {16, 32, 255, 197, 197, 0x40404040u},
        {8, 32, 255, 197, 226, 0x404D4D4Du},
        {24, 32, 255, 197, 226, 0x404D4D4Du},
        // A lower maximum scales its own range; a minimum above it is lowered to it.
        {0, 48, 128, 64, 96, 0x405A5A5Au},
        {0, 32, 100, 200, 100, 0x405A5A5Au},
    };
    for (const SCase& c : cases) {
        CQuorSprite sprite;
        SetFocusAnimeAlphaAndColor(&sprite, c.nFrame, c.nPeriod, c.nAlphaMax, c.nAlphaMin, 90, 64);
        EXPECT_EQ(sprite.byGetAlpha(), c.byAlpha) << c.nFrame << " of " << c.nPeriod;
        EXPECT_EQ(sprite.dwGetColour(), c.dwColour) << c.nFrame << " of " << c.nPeriod;
    }
    // A null sprite must be accepted; returning without a crash is the whole check.
    SetFocusAnimeAlphaAndColor(nullptr, 0, 32, 255, 197, 90, 64);
}

// A tab button whose pushed and pushable states the test sets.
class CTab : public CButton {
public:
    CTab(bool pushable, bool pushed)
    {
        SetPushable(pushable ? 1 : 0);
        SetFlagBits(kFlagPushed, pushed);
    }
    // Does nothing, so a sound requested through this virtual call is dropped during the tests.
    void PlaySE(int32_t /*id*/) override {}
    using CButton::SetFlagBits;
};

TEST(LayoutFormula, TheMoveBetweenTabButtons)
{
    // Buttons 0, 2, 3 and 5 pushable, 1 not, 4 absent; button 3 pushed.
    std::vector<std::unique_ptr<CTab>> owned;
    // Holds plain pointers; the vector above owns the buttons and must outlive their use. Slot 4
    // stays null from the initializer.
    CButton* buttons[6] = {};
    for (int32_t i = 0; i < 6; ++i) {
        if (i != 4) {
            owned.push_back(std::make_unique<CTab>(i != 1, i == 3));
            buttons[i] = owned.back().get();
        }
    }
    struct SCase {
        const char* pszName;
        int32_t nDirection;
        int32_t nStopAtFirst;
        int32_t nStopAtLast;
        bool bResult;
        int32_t nNext;
    };
    // The direction counts slots, not pushable buttons, and a landing on an unusable slot moves on
    // the same way. From 3, -2 lands on 1 and goes on to 0; 3 lands on 6, which wraps to 0. -14
    // gives -11, which wraps to 1 and again ends at 0. The largest direction leaves 1 when divided
    // by 6, so it lands on the absent 4 and goes on to 5; adding it to 3 unreduced would overflow.
    const SCase cases[] = {
        {"forward", 1, 0, 0, true, 5},
        {"two backward, past one that is not pushable", -2, 0, 0, true, 0},
        {"three forward, round to the first", 3, 0, 0, true, 0},
        {"direction 0 stays", 0, 0, 0, true, 3},
        {"far backward, below minus the count", -14, 0, 0, true, 0},
        {"the largest direction", 2147483647, 0, 0, true, 5},
        {"forward, stopping at the last: not the last", 1, 0, 1, true, 5},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Both outputs start at a value that is no index, so the checks prove that the call wrote
        // them.
        int32_t current = -5;
        int32_t next = -5;
        EXPECT_EQ(bGetNextTabButton(buttons, 6, c.nDirection, c.nStopAtFirst, c.nStopAtLast, current, next), c.bResult);
        EXPECT_EQ(current, 3);
        EXPECT_EQ(next, c.nNext);
    }
    // From the last pushable button: held there with stopAtLast, round to the first without; from the
    // first, backward, held with stopAtFirst.
    CTab first(true, false);
    CTab middle(true, false);
    CTab last(true, true);
    CButton* row[3] = {&first, &middle, &last};
    int32_t current = 0;
    int32_t next = 0;
    // Being held at an end still counts as success: the result is true and next is the pushed
    // button itself.
    EXPECT_TRUE(bGetNextTabButton(row, 3, 1, 0, 1, current, next));
    EXPECT_EQ(next, 2);
    EXPECT_TRUE(bGetNextTabButton(row, 3, 1, 0, 0, current, next));
    EXPECT_EQ(next, 0);
    // The helper takes its starting point from the pushed button, so the old one is released
    // before another is marked as pushed.
    last.SetNormal();
    first.SetFlagBits(CButton::kFlagPushed, true);
    EXPECT_TRUE(bGetNextTabButton(row, 3, -1, 1, 0, current, next));
    EXPECT_EQ(next, 0);
    EXPECT_TRUE(bGetNextTabButton(row, 3, -1, 0, 0, current, next));
    EXPECT_EQ(next, 2);
    // Nothing pushed, no buttons, no count.
    first.SetNormal();
    EXPECT_FALSE(bGetNextTabButton(row, 3, 1, 0, 0, current, next));
    EXPECT_FALSE(bGetNextTabButton(nullptr, 6, 1, 0, 0, current, next));
    EXPECT_FALSE(bGetNextTabButton(row, 0, 1, 0, 0, current, next));
}

TEST(LayoutFormula, ButtonImageTables)
{
    struct SSingle {
        int32_t nBase;
        std::vector<int32_t> ids;
    };
    // Each list has one image per button state, in state order, and begins with the base it is
    // looked up by. States may share an image, as 831 does in the first row.
    const SSingle singles[] = {
        {829, {829, 830, 831, 831, 832, 832}},
        {826, {826, 827, 828, 828, 826, 826}},
        {4927, {4927, 4927, 4928, 4928, 4927, 4927}},
        {1209, {1209, 1210, 1211, 1304, 1212, 1212}},
        {953, {953, 954, 955, 956, 953, 953}},
        {1233, {1233, 1234, 1235, 1308, 1236, 1321}},
        {1238, {1238, 1239, 1240, 1240, 1242, 1242}},
    };
    for (const SSingle& c : singles) {
        ESurfaceParts ids[BTN_STATE_COUNT] = {};
        ASSERT_TRUE(bGetButtonSingleParts(P(c.nBase), ids)) << c.nBase;
        EXPECT_EQ(std::vector<int32_t>(ids, ids + BTN_STATE_COUNT), c.ids) << c.nBase;
    }
    ESurfaceParts untouched[BTN_STATE_COUNT] = {P(1), P(2), P(3), P(4), P(5), P(6)};
    // 830 is an image in the set of 829 but not a base itself, so the lookup fails and leaves the
    // caller's array alone.
    EXPECT_FALSE(bGetButtonSingleParts(P(830), untouched));
    EXPECT_EQ(untouched[0], P(1));

    SButtonMultiParts multi = {};
    ASSERT_TRUE(bGetButtonMultiParts(P(739), &multi));
    EXPECT_EQ(multi.nPieces, 3);
    EXPECT_TRUE(multi.hasFontColours);
    EXPECT_EQ(std::vector<int32_t>(multi.aeFontColours, multi.aeFontColours + BTN_STATE_COUNT),
              (std::vector<int32_t>{84, 86, 87, 85, 86, 87}));
    // The ids mostly step by three, in line with the three pieces of this button; the fourth state
    // breaks the run with 4650.
    EXPECT_EQ(std::vector<int32_t>(multi.aeIds, multi.aeIds + BTN_STATE_COUNT),
              (std::vector<int32_t>{739, 742, 745, 4650, 748, 751}));
    // The same base gives a text button other images than a plain one.
    ASSERT_TRUE(bGetButtonMultiParts(P(1268), &multi));
    EXPECT_EQ(multi.aeIds[BTN_STATE_PUSH_FOCUS], P(1270));
    // The same struct still held true from the lookup of 739, so a successful lookup must write
    // this flag even when there are no colours.
    EXPECT_FALSE(multi.hasFontColours);
    ASSERT_TRUE(bGetButtonMultiParts(P(5239), &multi));
    EXPECT_EQ(multi.nPieces, 1);
    EXPECT_FALSE(bGetButtonMultiParts(P(290), &multi));
    // A known base with no place to write the answer must fail, not write through null.
    EXPECT_FALSE(bGetButtonMultiParts(P(739), nullptr));
}

// A still finds its own picture: no UI-part group's archive sits on a still's resource id (the
// foreigners' raid and trade stills and the campaign's epilogue among them), else the still would be
// read from a parts archive and show nothing.
TEST(LayoutFormula, NoPartsGroupsArchiveIsAStillsPicture)
{
    // A set, because several stills may share one resource, as 108 and 118 both use 1452.
    std::set<uint32_t> stills;
    for (int32_t still = 0; still < STILL_COUNT; ++still) {
        stills.insert(static_cast<uint32_t>(nGetStillResource(static_cast<EStill>(still))));
    }
    // Guards the loop below: with these ids missing from the set, it could pass without testing
    // the stills it is meant for.
    ASSERT_TRUE(stills.count(1784) && stills.count(1785) && stills.count(1804));
    for (size_t group = 0; group < kDefaultG1TGroups.size(); ++group) {
        const uint32_t archive = kDefaultG1TGroups[group].uiArchiveId;
        EXPECT_FALSE(stills.count(archive)) << "group " << group << " archive " << archive;
    }
}

TEST(LayoutFormula, StillsAndTheFramesOfAnEffectSheet)
{
    struct SStill {
        int32_t nStill;
        EStillType eType;
        CNPOINT ptSize;
        int32_t nResource;
    };
    // Rows sit mostly at the ends of id runs, where a wrong bound shows: 35 and 36 are both event
    // stills, yet their resources jump from 1538 to 1797. Ids 182 and -1 lie outside the table and
    // give no type, an empty size and resource -1.
    const SStill stills[] = {
        {0, STILL_TYPE_EVENT, {576, 432}, 1503},       {35, STILL_TYPE_EVENT, {576, 432}, 1538},
        {36, STILL_TYPE_EVENT, {576, 432}, 1797},      {85, STILL_TYPE_EVENT, {576, 432}, 1794},
        {86, STILL_TYPE_FULL_SCREEN, {1280, 720}, 1446}, {108, STILL_TYPE_FULL_SCREEN, {1280, 720}, 1452},
        {109, STILL_TYPE_FULL_SCREEN, {1280, 720}, 1468}, {118, STILL_TYPE_FULL_SCREEN, {1280, 720}, 1452},
        {129, STILL_TYPE_SMALL, {400, 224}, 1796},     {137, STILL_TYPE_SMALL, {400, 224}, 1494},
        {138, STILL_TYPE_POP_UP, {576, 432}, 1422},    {141, STILL_TYPE_POP_UP, {576, 432}, 1426},
        {170, STILL_TYPE_POP_UP, {576, 432}, 1445},    {180, STILL_TYPE_POP_UP, {576, 432}, 1424},
        {181, STILL_TYPE_POP_UP, {576, 432}, 1472},    {182, STILL_TYPE_NONE, {0, 0}, -1},
        {-1, STILL_TYPE_NONE, {0, 0}, -1},
    };
    for (const SStill& c : stills) {
        const EStill still = static_cast<EStill>(c.nStill);
        EXPECT_EQ(eGetStillType(still), c.eType) << c.nStill;
        EXPECT_EQ(ptGetStillSize(still), c.ptSize) << c.nStill;
        EXPECT_EQ(nGetStillResource(still), c.nResource) << c.nStill;
    }

    struct SFrame {
        int32_t nIndex;
        CNPOINT ptFrame;
        CNPOINT ptSheet;
        bool bResult;
        CREGION rcOut;
    };
    // A 256 x 128 sheet has 4 columns and 2 rows, so frame 7 is the last and 8 fails. In the 128 x
    // 256 sheet frame 2 lies at (0, 128); counted along the rows it would be at (0, 64). A sheet
    // smaller than its frame still holds one frame. A frame width of 0 must fail without a
    // division by zero.
    const SFrame frames[] = {
        {5, {64, 64}, {256, 128}, true, {64, 64, 64, 64}},
        {7, {64, 64}, {256, 128}, true, {192, 64, 64, 64}},
        {8, {64, 64}, {256, 128}, false, {}},
        // More rows than columns: the frames run down each column first.
        {5, {64, 64}, {128, 256}, true, {64, 64, 64, 64}},
        {2, {64, 64}, {128, 256}, true, {0, 128, 64, 64}},
        {0, {64, 64}, {32, 32}, true, {0, 0, 64, 64}},
        {1, {64, 64}, {32, 32}, false, {}},
        {2000000000, {1, 1}, {256, 128}, false, {}},
        {1, {0, 64}, {256, 128}, false, {0, 0, 0, 64}},
    };
    for (const SFrame& c : frames) {
        CREGION out(-1, -1, -1, -1);
        EXPECT_EQ(bCalcEvEffectRegion(c.nIndex, out, c.ptFrame, c.ptSheet), c.bResult) << c.nIndex;
        // After a failure the region is compared just for the zero-width frame, where it is still
        // filled in; the other failing rows promise nothing about it.
        if (c.bResult || c.ptFrame.x == 0) {
            EXPECT_EQ(out, c.rcOut) << c.nIndex;
        }
    }
}

}  // namespace layout_formula_test
