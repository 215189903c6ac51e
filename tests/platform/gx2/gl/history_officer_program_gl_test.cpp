// A historical officer edited in the program from the start-up menus, played by the input scripts
// tests/edit/scripts/history_officer.txt (title, Edit, Historical officers, the first officer, the
// abilities page, leadership raised, decide, decide, back, Quit, yes) and history_officer_cancel.txt
// (the same, the editor cancelled with yes to its question): each run ends by itself with status 0;
// the decided edit leaves the edited-officer file with one edited record, the cancelled one no file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/saved_file.h"

namespace history_officer_program_gl_test {

namespace fs = std::filesystem;

std::string EditFile(const fs::path& save) { return saved_file::strRead(save, "BushouDataUx.vqx"); }

TEST(HistoryOfficerProgramGl, ADecidedEditIsSavedACancelledOneIsNot)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    const program_run::CProgramWork work("history_officer");
    ASSERT_TRUE(work.bMade());
    ASSERT_TRUE(fs::create_directories(work.Path() / "edited"));
    ASSERT_TRUE(fs::create_directories(work.Path() / "none"));
    const std::string scripts = std::string(QUOR_EDIT_GOLDEN_DIR) + "/../scripts/";
    // A walk that no longer fits the screens ends at the frame limit instead of hanging.
    const auto run = [&](const std::string& script, const fs::path& save) {
        const program_run::SProgramRun run{
            .strContent = QUOR_CONTENT_DIR,
            .strOptions = " --exit-after-frames=6000" + program_run::strOption("--input", scripts + script),
            .strGpu = "null",
            .strSave = save.string(),
            .strLog = "run.log",
            .bDump = false};
        return work.nRun(run);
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
#endif
}

}  // namespace history_officer_program_gl_test
