// The envoy dialogs and the edit mode's city screens as a player sees them, in the program on the
// player's content, played by tests/shell/scripts/envoys_and_city_editor.txt (a new game, the
// diplomacy command's envoy and foreign-tribe dialogs, then the function window's edit mode: the city
// choice on the district map, its second page, the city editor):
// - each envoy dialog letters the list guide once over each image list, on its key guide (before,
//   the list buttons under the guides lettered it again, a second and third plate);
// - the city choice names its two pages on the tabs between the L and R pictures, and R moves the
//   pushed look to the second tab;
// - the city editor shows nothing beside its decide button (before, the focus frame of its first page
//   button stood there, set off by the dialog's corner twice), and its information rows close at their
//   right end inside their width (before, the value's well ran 20 pixels past the row's right side).
// The frames at half size against tests/strategy/diplomacy/golden/envoy_dialog_player.png,
// tribes_dialog_player.png and tests/edit/golden/city_choice_player.png, city_choice_second_player.png,
// city_editor_player.png.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/lowlib/geometry.h"
#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/plate_ends.h"

namespace envoys_and_city_editor_program_gl_test {

// The walk takes some 3,700 frames; the run ends at the limit, after its last dump.
constexpr int32_t kFrameLimit = 4000;

bool bNear(const uint8_t* p, const uint8_t (&colour)[3], int32_t within)
{
    for (int32_t c = 0; c < 3; ++c) {
        if (std::abs(int32_t{p[c]} - int32_t{colour[c]}) > within) {
            return false;
        }
    }
    return true;
}

// The separate marks in a box of the frame: groups of pixels near the colour, pixels up to three
// apart counted as one group (so that one picture split by its letters stays one).
int32_t nMarks(const plat::SGx2Frame& frame, const CREGION& box, const uint8_t (&colour)[3])
{
    const int32_t w = box.width;
    const int32_t h = box.height;
    std::vector<int32_t> mark(static_cast<size_t>(w * h), 0);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t* p = picture_golden::pcPixel(frame, static_cast<uint32_t>(box.x + x),
                                                       static_cast<uint32_t>(box.y + y));
            mark[static_cast<size_t>(y * w + x)] = bNear(p, colour, 6) ? -1 : 0;
        }
    }
    constexpr int32_t kReach = 3;
    int32_t groups = 0;
    std::vector<int32_t> stack;
    for (int32_t start = 0; start < w * h; ++start) {
        if (mark[static_cast<size_t>(start)] != -1) {
            continue;
        }
        ++groups;
        int32_t size = 0;
        mark[static_cast<size_t>(start)] = groups;
        stack.push_back(start);
        while (!stack.empty()) {
            const int32_t at = stack.back();
            stack.pop_back();
            ++size;
            for (int32_t dy = -kReach; dy <= kReach; ++dy) {
                for (int32_t dx = -kReach; dx <= kReach; ++dx) {
                    const int32_t x = at % w + dx;
                    const int32_t y = at / w + dy;
                    if (x >= 0 && x < w && y >= 0 && y < h && mark[static_cast<size_t>(y * w + x)] == -1) {
                        mark[static_cast<size_t>(y * w + x)] = groups;
                        stack.push_back(y * w + x);
                    }
                }
            }
        }
        // Specks of the colour elsewhere (a face's shadow, a frame's rim) are not a key picture.
        if (size < 40) {
            --groups;
        }
    }
    return groups;
}

// How many pixels of a box differ from its first pixel by more than within in a channel.
uint32_t uiOffColour(const plat::SGx2Frame& frame, const CREGION& box, int32_t within)
{
    const uint8_t* first = picture_golden::pcPixel(frame, static_cast<uint32_t>(box.x), static_cast<uint32_t>(box.y));
    const uint8_t colour[3] = {first[0], first[1], first[2]};
    uint32_t off = 0;
    for (int32_t y = box.y; y < box.y + box.height; ++y) {
        for (int32_t x = box.x; x < box.x + box.width; ++x) {
            off += bNear(picture_golden::pcPixel(frame, static_cast<uint32_t>(x), static_cast<uint32_t>(y)), colour,
                         within)
                       ? 0
                       : 1;
        }
    }
    return off;
}

// How many pixels of two frames differ in a box.
uint32_t uiChanged(const plat::SGx2Frame& a, const plat::SGx2Frame& b, const CREGION& box)
{
    uint32_t changed = 0;
    for (int32_t y = box.y; y < box.y + box.height; ++y) {
        for (int32_t x = box.x; x < box.x + box.width; ++x) {
            const uint8_t* p = picture_golden::pcPixel(a, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
            const uint8_t* q = picture_golden::pcPixel(b, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
            changed += p[0] != q[0] || p[1] != q[1] || p[2] != q[2] ? 1 : 0;
        }
    }
    return changed;
}

TEST(EnvoysAndCityEditorProgramGl, TheListGuidesTabsAndTheEditorsButtonsStandOnceAndLettered)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("envoys_and_city_editor");
    ASSERT_TRUE(work.bMade());
    const program_run::SProgramRun run{
        .strContent = QUOR_PLAYER_CONTENT_DIR,
        .strOptions = program_run::strScriptWalk(QUOR_SHELL_GOLDEN_DIR, "/../scripts/envoys_and_city_editor.txt",
                                                 kFrameLimit),
        .strLog = "run.log"};
    ASSERT_EQ(work.nRun(run), 0);

    // The envoy dialogs (1,280 x 720, their view's corner at (129, 118)): around each key guide, with
    // the list buttons under it, one key picture of the list guide (its dark face).
    constexpr uint8_t kKeyFace[3] = {42, 44, 54};
    struct SDialog {
        const char* pszShot;
        const char* pszGolden;
    };
    for (const SDialog& dialog : {SDialog{"envoy_dialog", "envoy_dialog_player"},
                                  SDialog{"tribes_dialog", "tribes_dialog_player"}}) {
        SCOPED_TRACE(dialog.pszShot);
        const plat::SGx2Frame frame = work.Shot(dialog.pszShot);
        ASSERT_EQ(frame.uiWidth, 1280u);
        for (const CREGION& around : {CREGION(979, 128, 160, 70), CREGION(979, 332, 160, 70)}) {
            EXPECT_EQ(nMarks(frame, around, kKeyFace), 1) << "at y " << around.y;
        }
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_DIPLOMACY_GOLDEN_DIR, dialog.pszGolden,
                                                  picture_golden::HalfSize(frame)));
    }

    // The city choice's tabs between the L and R pictures (the dialog's base from (124, 141), the row
    // at (8, 396) in it, 105 x 36 a tab): each lettered (dark strokes on its face), and R repaints
    // both, the pushed look moving from the first to the second. (The small font's filtered strokes
    // stand more than 30 off the face's colour.)
    const plat::SGx2Frame first = work.Shot("city_choice");
    const plat::SGx2Frame second = work.Shot("city_choice_second");
    ASSERT_EQ(first.uiWidth, 1280u);
    ASSERT_EQ(second.uiWidth, 1280u);
    const CREGION tabs[2] = {CREGION(132, 537, 105, 36), CREGION(237, 537, 105, 36)};
    for (int32_t t = 0; t < 2; ++t) {
        SCOPED_TRACE(t);
        const CREGION letters(tabs[t].x + 30, tabs[t].y + 6, 45, 24);
        EXPECT_GT(uiOffColour(first, letters, 30), 60u) << "the tab is lettered";
        EXPECT_GT(uiChanged(first, second, tabs[t]), 500u) << "R repaints the tab";
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "city_choice_player", picture_golden::HalfSize(first)));
    EXPECT_TRUE(
        picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "city_choice_second_player", picture_golden::HalfSize(second)));

    // The city editor (its view's corner at (128, 104)): right of the decide button, up to the
    // governor's portrait, the dialog's plain fill.
    const plat::SGx2Frame editor = work.Shot("city_editor");
    ASSERT_EQ(editor.uiWidth, 1280u);
    EXPECT_EQ(uiOffColour(editor, CREGION(856, 552, 60, 56), 8), 0u) << "nothing stands beside the decide button";
    // Its sixteen information rows in two columns (260 wide, 270 and 34 apart from (40, 100) in the
    // view): each row's plate closes at its right end inside the row, the value's well never running
    // past its right side into the next column.
    for (int32_t r = 0; r < 16; ++r) {
        const CREGION row(128 + 40 + 270 * (r / 8), 104 + 100 + 34 * (r % 8), 260, 32);
        EXPECT_TRUE(plate_ends::bClosedAtRightEnd(editor, row)) << "row " << r << " runs past its right side";
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "city_editor_player", picture_golden::HalfSize(editor)));
#endif
}

}  // namespace envoys_and_city_editor_program_gl_test
