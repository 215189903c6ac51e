// A new item made in the program from the start-up menus, played by the input scripts
// tests/edit/scripts/new_item_create.txt (title, Edit, New items, Create, a name and reading typed, a
// kind and a picture chosen, decide, back, Quit, yes) and new_item_cancel.txt (Create cancelled at
// the dialog): each run ends by itself with status 0; the creation leaves the item file of 26,800
// bytes holding the made item in slot 0, the cancelled one none. The creation's frames of the
// new-item menu, the dialog with its values, the kind picker and the picture chooser, dumped by the
// script's dump lines, against tests/edit/golden/new_item_menu.png, new_item_dialog.png,
// item_kind_picker.png and item_still_chooser.png; each frame shows the UI parts its screen is built
// to show (tests/support/screen/edit_campaign_screens.h).
#include <gtest/gtest.h>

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

namespace new_item_program_gl_test {

namespace fs = std::filesystem;

std::string ItemFile(const fs::path& save) { return saved_file::strRead(save, "ItemDataUx.vqx"); }

uint32_t uiWord(const std::string& bytes, size_t at)
{
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 8 | static_cast<uint8_t>(bytes[at + 3]);
}

TEST(NewItemProgramGl, ACreationIsSavedWithItsValuesACancelIsNot)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    const program_run::CProgramWork work("new_item");
    ASSERT_TRUE(work.bMade());
    ASSERT_TRUE(fs::create_directories(work.Path() / "made"));
    ASSERT_TRUE(fs::create_directories(work.Path() / "none"));
    const std::string scripts = std::string(QUOR_EDIT_GOLDEN_DIR) + "/../scripts/";
    const auto run = [&](const std::string& script, const fs::path& save) {
        const program_run::SProgramRun run{
            .strContent = QUOR_CONTENT_DIR,
            .strOptions = program_run::strOption("--input", scripts + script),
            .strSave = save.string(),
            .strLog = "run.log"};
        return work.nRun(run);
    };
    ASSERT_EQ(run("new_item_create.txt", work / "made"), 0);
    const std::string made = ItemFile(work / "made");
    ASSERT_EQ(made.size(), 26800u) << "the decided creation saves the item file at once";
    // Slot 0's item: the typed name and its reading in half-width katakana, the second kind, the
    // second picture, the fresh values otherwise (effect 4, value 500, rank 50, no owner, no skill).
    EXPECT_EQ(made.substr(2, 5), std::string("\x96\xbc\x93\x81", 4) + '\0');
    EXPECT_EQ(made.substr(15, 5), std::string("\xd2\xb2\xc4\xb3", 4) + '\0');
    const uint32_t values = uiWord(made, 44);
    EXPECT_EQ(values >> 26, 1u) << "kind";
    EXPECT_EQ((values >> 22) & 15u, 4u) << "effect";
    EXPECT_EQ((values >> 11) & 0x7FFu, 500u) << "effect value";
    EXPECT_EQ((values >> 2) & 0x1FFu, 0x1FFu) << "no skill";
    EXPECT_EQ(static_cast<uint8_t>(made[48]), 50u) << "rank";
    const uint32_t holder = uiWord(made, 52);
    EXPECT_EQ(holder >> 20, 0xFFFu) << "no owner";
    EXPECT_EQ(holder & 0x3FFu, 1u) << "picture";
    // The frames the creation walk's dump lines name: the menu faded in, the dialog with the typed
    // name and reading, the kind picker over the darkened screen, the picture chooser.
    program_run::ExpectShotsMatch(work, QUOR_EDIT_GOLDEN_DIR,
                                  {{"new_item_menu", "new_item_menu"},
                                   {"new_item_dialog", "new_item_dialog"},
                                   {"item_kind_picker", "item_kind_picker"},
                                   {"item_still_chooser", "item_still_chooser"}},
                                  program_run::EShotSize::Whole);
    shown_parts::ExpectShotsShowTheirParts(edit_campaign_screens::kaScreens, work,
                                           {"new_item_menu", "new_item_dialog", "item_kind_picker", "item_still_chooser"});
    EXPECT_EQ(run("new_item_cancel.txt", work / "none"), 0);
    EXPECT_TRUE(ItemFile(work / "none").empty()) << "a cancelled creation saves nothing";
#endif
}

}  // namespace new_item_program_gl_test
