// A historical officer edited in the program from the start-up menus, played by the input scripts
// tests/edit/scripts/history_officer.txt (title, Edit, Historical officers, the first officer, the
// abilities page, leadership raised, decide, decide, back, Quit, yes) and history_officer_cancel.txt
// (the same, the editor cancelled with yes to its question): each run ends by itself with status 0;
// the decided edit leaves the edited-officer file with one edited record, the cancelled one no file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "support/saved_file.h"

namespace history_officer_program_gl_test {

namespace fs = std::filesystem;

std::string EditFile(const fs::path& save) { return saved_file::strRead(save, "BushouDataUx.vqx"); }

TEST(HistoryOfficerProgramGl, ADecidedEditIsSavedACancelledOneIsNot)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    const fs::path work = fs::temp_directory_path() / ("quor_history_officer_" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    ASSERT_TRUE(fs::create_directories(work / "edited"));
    ASSERT_TRUE(fs::create_directories(work / "none"));
    const std::string scripts = std::string(QUOR_EDIT_GOLDEN_DIR) + "/../scripts/";
    // A walk that no longer fits the screens ends at the frame limit instead of hanging.
    const auto run = [&](const std::string& script, const fs::path& save) {
        const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 '") + QUOR_PROGRAM +
                                    "' --headless --clock=stepped --gpu=null --exit-after-frames=6000 '--input=" +
                                    scripts + script + "' '--content=" + QUOR_CONTENT_DIR + "' '--save=" +
                                    save.string() + "' > '" + (work / "run.log").string() + "' 2>&1";
        return std::system(command.c_str());
    };
    EXPECT_EQ(run("history_officer.txt", work / "edited"), 0);
    const std::string edited = EditFile(work / "edited");
    ASSERT_EQ(edited.size(), 234000u) << "the decided edit saves the edited officers";
    // One record edited: the first officer of the list (bit 8 of each 180-byte record's first word).
    int32_t records = 0;
    for (size_t n = 0; n < 1300; ++n) {
        records += (static_cast<uint8_t>(edited[n * 180 + 2]) & 1) != 0 ? 1 : 0;
    }
    EXPECT_EQ(records, 1);
    EXPECT_EQ(run("history_officer_cancel.txt", work / "none"), 0);
    EXPECT_TRUE(EditFile(work / "none").empty()) << "a cancelled edit saves nothing";
    fs::remove_all(work, ignored);
#endif
}

}  // namespace history_officer_program_gl_test
