// A new officer made in the program from the start-up menus, played by the input scripts
// tests/edit/scripts/new_officer_create.txt (title, Edit, New officers, Create, random fill, decide,
// back, Quit, yes) and new_officer_cancel.txt (the same steps, the creation dialog cancelled): each run
// ends by itself with status 0; the creation leaves the made-officer file in its save folder, the
// cancelled one none, and a cancelled creation over the made officer leaves his file byte for byte.
// A fresh start from that folder shows one made officer in the new-officer menu ("  1/150"): its
// frame, dumped by the cancel walk's dump line, against tests/edit/golden/new_officer_menu_made.png,
// showing the UI parts the menu is built to show (tests/support/screen/edit_campaign_screens.h).
// On the player's content the creation dialog's title leaves the dialog's first row in sight, and its
// focused button reads lit at the low end of its pulse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/saved_file.h"
#include "support/screen/edit_campaign_screens.h"

namespace new_officer_program_gl_test {

namespace fs = std::filesystem;

// The gl run ends a little after the cancel walk's dump of the new-officer menu (about frame 1,070:
// the title listens after the two logo movies).
constexpr int32_t kFrameLimit = 1200;

std::string MadeFile(const fs::path& save) { return saved_file::strRead(save, "EditDataUx.vqx"); }

TEST(NewOfficerProgramGl, ACreationIsSavedACancelIsNotAndTheMenuCountsTheMadeOfficer)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("new_officer");
    ASSERT_TRUE(work.bMade());
    ASSERT_TRUE(fs::create_directories(work.Path() / "made"));
    ASSERT_TRUE(fs::create_directories(work.Path() / "none"));
    const std::string scripts = std::string(QUOR_EDIT_GOLDEN_DIR) + "/../scripts/";
    const auto run = [&](const std::string& gpu, const std::string& script, const fs::path& save,
                         const std::string& extra) {
        const program_run::SProgramRun run{
            .strContent = QUOR_CONTENT_DIR,
            .strOptions = extra + program_run::strOption("--input", scripts + script),
            .strGpu = gpu,
            .strSave = save.string(),
            .strLog = "run.log"};
        return work.nRun(run);
    };
    EXPECT_EQ(run("null", "new_officer_create.txt", work / "made", ""), 0);
    const std::string made = MadeFile(work / "made");
    EXPECT_FALSE(made.empty()) << "the decided creation saves the made-officer file";
    EXPECT_EQ(run("null", "new_officer_cancel.txt", work / "none", ""), 0);
    EXPECT_NE(MadeFile(work / "none"), made);
    EXPECT_TRUE(MadeFile(work / "none").empty()) << "a cancelled creation saves nothing";
    EXPECT_EQ(run("null", "new_officer_cancel.txt", work / "made", ""), 0);
    EXPECT_EQ(MadeFile(work / "made"), made) << "a cancelled creation leaves the made officers as they were";
    // The fresh start from the folder with the made officer, up to the menu.
    ASSERT_EQ(run("gl", "new_officer_cancel.txt", work / "made",
                  " --exit-after-frames=" + std::to_string(kFrameLimit)),
              0);
    plat::SGx2Frame menu = {};
    ASSERT_TRUE(work.bReadShot("new_officer_menu_made", &menu))
        << "the menu was not dumped";
    ASSERT_EQ(menu.uiWidth, 1280u);
    // At full size, where the count stays legible.
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "new_officer_menu_made", menu));
    shown_parts::ExpectShownParts(edit_campaign_screens::kaScreens, "new_officer_menu_made",
                                  shown_parts::PartPixels(menu));
#endif
}

// The creation dialog on the player's content, filled at random (the create walk's dump line): the
// title's decoration stands round its caption and leaves the dialog's first row in sight, the label
// of its sex lettered where the decoration's bottom reaches; the dialog's top at full size against
// tests/edit/golden/new_officer_dialog_title.png.
#if defined(QUOR_PROGRAM) && defined(QUOR_PLAYER_CONTENT_DIR)
// The create walk's frames of the creation dialog filled at random, on the player's content: its first
// and its second page. Run once for the tests that read them; both empty when the run fails or dumps
// either not.
struct SDialogPages {
    plat::SGx2Frame first;
    plat::SGx2Frame second;
};
const SDialogPages& DialogPagesOnThePlayersContent()
{
    static const SDialogPages s_Pages = [] {
        const program_run::CProgramWork work("new_officer_title");
        SDialogPages pages = {};
        if (!work.bMade()) {
            return pages;
        }
        const program_run::SProgramRun run{
            .strContent = QUOR_PLAYER_CONTENT_DIR,
            .strOptions = program_run::strOption("--input", QUOR_EDIT_GOLDEN_DIR, "/../scripts/new_officer_create.txt")};
        if (work.nRun(run) != 0 || !work.bReadShot("new_officer_dialog_filled", &pages.first) ||
            !work.bReadShot("new_officer_dialog_page2", &pages.second)) {
            return SDialogPages{};
        }
        return pages;
    }();
    return s_Pages;
}
const plat::SGx2Frame& FilledDialogOnThePlayersContent() { return DialogPagesOnThePlayersContent().first; }
#endif

TEST(NewOfficerProgramGl, TheCreationDialogsTitleLeavesItsFirstRowInSight)
{
#if !defined(QUOR_PROGRAM) || !defined(QUOR_PLAYER_CONTENT_DIR)
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const plat::SGx2Frame& dialog = FilledDialogOnThePlayersContent();
    ASSERT_EQ(dialog.uiWidth, 1280u) << "the creation dialog was not dumped";
    // The first row's label of the officer's sex (its second column, where the decoration's right half
    // reaches down to row 122), its rows above the decoration's bottom edge: gold letters on the
    // dialog's dark field (the small font's filtered strokes at least 120 in their brightest
    // channel).
    int32_t light = 0;
    for (uint32_t y = 104; y < 119; ++y) {
        for (uint32_t x = 770; x < 830; ++x) {
            const uint8_t* p = picture_golden::pcPixel(dialog, x, y);
            light += std::max({p[0], p[1], p[2]}) >= 120 ? 1 : 0;
        }
    }
    EXPECT_GE(light, 40) << "the first row is covered";
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "new_officer_dialog_title",
                                              picture_golden::CropAt(dialog, 130, 20, 1020, 200)));
#endif
}

// The same frame: the dialog's focus stands on its face-change button (160 x 40 at 152, 350), whose
// highlight the frame shows at the low end of its pulse. Beside the label, its face reads clearly
// lighter than the unfocused surname button's (110 x 40 at 328, 96), of the same strips; the dialog's
// left column (face, face-change and name buttons) at full size against
// tests/edit/golden/new_officer_dialog_focus.png.
TEST(NewOfficerProgramGl, TheFocusedButtonReadsLitAtThePulsesLowEnd)
{
#if !defined(QUOR_PROGRAM) || !defined(QUOR_PLAYER_CONTENT_DIR)
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const plat::SGx2Frame& dialog = FilledDialogOnThePlayersContent();
    ASSERT_EQ(dialog.uiWidth, 1280u) << "the creation dialog was not dumped";
    // The mean of red, green and blue summed, over the face left of the label, inside the rims.
    const auto face = [&](uint32_t left, uint32_t top) {
        uint32_t total = 0;
        uint32_t count = 0;
        for (uint32_t y = top + 4; y < top + 36; ++y) {
            for (uint32_t x = left + 6; x < left + 18; ++x) {
                const uint8_t* p = picture_golden::pcPixel(dialog, x, y);
                total += static_cast<uint32_t>(p[0]) + p[1] + p[2];
                ++count;
            }
        }
        return static_cast<int32_t>(total / count);
    };
    const int32_t focused = face(152, 350);
    const int32_t normal = face(328, 96);
    EXPECT_GE(focused, normal + 45) << "focused " << focused << ", normal " << normal;
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "new_officer_dialog_focus",
                                              picture_golden::CropAt(dialog, 140, 90, 310, 320)));
#endif
}

// The same frame: the page tabs (104 x 48 at 206 and 332, 588) and the page keys' guides (40 x 32 at
// 152 and 450, 596) below the first page. A tab button copies its part unscaled onto a plain fill, so
// a button wider than the part shows that fill as a plate of its own beside the tab; none shows along
// the tab row. Each guide's key sign stands inside its plate's rim: on every row of the plate's face
// its two inner ends show the face alike, and the sign, darker or lighter, stands between them. The
// tab row at full size against tests/edit/golden/new_officer_dialog_tabs.png.
TEST(NewOfficerProgramGl, ThePageTabsShowNoPlainPlateAndTheirKeySignsStandInTheirPlates)
{
#if !defined(QUOR_PROGRAM) || !defined(QUOR_PLAYER_CONTENT_DIR)
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const plat::SGx2Frame& dialog = FilledDialogOnThePlayersContent();
    ASSERT_EQ(dialog.uiWidth, 1280u) << "the creation dialog was not dumped";
    const auto near = [](const uint8_t* p, uint8_t r, uint8_t g, uint8_t b, int32_t tolerance) {
        return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
    };
    // The plain fill (0x806040) down most of a column of the tab row.
    std::vector<uint32_t> plainColumns;
    for (uint32_t x = 190; x < 470; ++x) {
        int32_t plain = 0;
        for (uint32_t y = 590; y < 634; ++y) {
            plain += near(picture_golden::pcPixel(dialog, x, y), 0x80, 0x60, 0x40, 2) ? 1 : 0;
        }
        if (plain >= 30) {
            plainColumns.push_back(x);
        }
    }
    EXPECT_TRUE(plainColumns.empty()) << plainColumns.size() << " columns of plain fill from x " << plainColumns[0];
    constexpr uint32_t kRim = 4;
    constexpr uint32_t kPlate = 40;
    for (const uint32_t left : {152u, 450u}) {
        SCOPED_TRACE(left);
        constexpr uint32_t kTop = 596;
        int32_t unlike = 0;
        int32_t sign = 0;
        for (uint32_t y = kTop + kRim; y < kTop + 32 - kRim; ++y) {
            const uint8_t* inLeft = picture_golden::pcPixel(dialog, left + kRim, y);
            const uint8_t* inRight = picture_golden::pcPixel(dialog, left + kPlate - 1 - kRim, y);
            const uint8_t* middle = picture_golden::pcPixel(dialog, left + kPlate / 2, y);
            unlike += near(inLeft, inRight[0], inRight[1], inRight[2], 8) ? 0 : 1;
            sign += near(middle, inRight[0], inRight[1], inRight[2], 12) ? 0 : 1;
        }
        EXPECT_EQ(unlike, 0) << "the key sign reaches an end of its plate";
        EXPECT_GE(sign, 6) << "no key sign in the plate's middle";
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "new_officer_dialog_tabs",
                                              picture_golden::CropAt(dialog, 140, 576, 360, 64)));
#endif
}

// The same walk's second page: the face picture (160 x 200 at 152, 140 on the screen) stays shown
// there, and nothing of the second page stands over it: its figure reads as on the first page, where
// the face stands free. The large face's ground is see-through, so that the dialog's field (the box's
// top-left corner on the first page) shows around the figure, and a rule the second page lays under
// the box shows there beside the head; the figure is every pixel of the box the first page shows
// unlike that field. The page's left part at full size against
// tests/edit/golden/new_officer_dialog_page2.png.
TEST(NewOfficerProgramGl, TheSecondPageLeavesTheFaceInSight)
{
#if !defined(QUOR_PROGRAM) || !defined(QUOR_PLAYER_CONTENT_DIR)
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const plat::SGx2Frame& page = DialogPagesOnThePlayersContent().second;
    ASSERT_EQ(page.uiWidth, 1280u) << "the second page was not dumped";
    const plat::SGx2Frame& first = DialogPagesOnThePlayersContent().first;
    const auto unlike = [](const uint8_t* a, const uint8_t* b) {
        return std::abs(a[0] - b[0]) > 24 || std::abs(a[1] - b[1]) > 24 || std::abs(a[2] - b[2]) > 24;
    };
    const uint8_t* field = picture_golden::pcPixel(first, 152, 140);
    int32_t figure = 0;
    int32_t covered = 0;
    for (uint32_t y = 140; y < 340; ++y) {
        for (uint32_t x = 152; x < 312; ++x) {
            const uint8_t* a = picture_golden::pcPixel(first, x, y);
            if (unlike(a, field)) {
                figure += 1;
                covered += unlike(a, picture_golden::pcPixel(page, x, y)) ? 1 : 0;
            }
        }
    }
    EXPECT_GE(figure, 160 * 200 / 3) << "the face's figure on the first page";
    EXPECT_LE(covered, 0) << covered << " of the face's pixels are covered on the second page";
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "new_officer_dialog_page2",
                                              picture_golden::CropAt(page, 140, 90, 640, 440)));
#endif
}

}  // namespace new_officer_program_gl_test
