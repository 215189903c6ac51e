// One headless run of the whole program with frame dumps, as the gl program tests start it: a fresh
// work folder with its dump/ and save/ folders, the frame dump's environment, the stepped clock and
// the backend, the content and save folders, the run's own options, its output into files; and the
// dumped shots compared against picture goldens. Only for the test programs built with the program
// (QUOR_PROGRAM).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "core/fs/core_fs_fixture.h"
#include "platform/gx2/gl/picture_golden.h"

namespace program_run {

namespace fs = std::filesystem;

// One option with a value, quoted for the shell and led by a space: " '--name=value'".
inline std::string strOption(std::string_view name, std::string_view value)
{
    return " '" + std::string(name) + "=" + std::string(value) + "'";
}

// One option naming a file of a folder: " '--name=<folder><file>'".
inline std::string strOption(std::string_view name, std::string_view folder, std::string_view file)
{
    return strOption(name, std::string(folder) + std::string(file));
}

// One option with a number: " --name=n".
inline std::string strOption(std::string_view name, int64_t value)
{
    return " " + std::string(name) + "=" + std::to_string(value);
}

// The options of a walk played by an input script of a folder and ended at a frame limit.
inline std::string strScriptWalk(std::string_view folder, std::string_view file, int64_t frameLimit)
{
    return strOption("--exit-after-frames", frameLimit) + strOption("--input", folder, file);
}

// The options of the first battle of scenario 0's new game (seed 1), shown and cut short after a
// number of ticks, the player's input played by a script of a folder, its log written to a file.
inline std::string strShownFirstBattle(std::string_view folder, std::string_view script, int64_t ticks,
                                       std::string_view log)
{
    return " --new=0 --seed=1 --battle=first --battle-shown" + strOption("--battle-ticks", ticks) +
           strOption("--battle-input", folder, script) + strOption("--battle-log", log);
}

// A content folder's files linked into another (copied where the file system links none), those under
// a leading path left out when one is given, so that its hundreds of megabytes are not copied; the
// program refuses symbolic links. A test replaces a linked file (removes it and writes a new one),
// never writes into it: a write through a link would change the build's own file.
inline void LinkContent(const fs::path& from, const fs::path& to, std::string_view leftOut = {})
{
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path relative = fs::relative(entry.path(), from);
        if (!leftOut.empty() && relative.string().rfind(leftOut, 0) == 0) {
            continue;
        }
        if (entry.is_directory()) {
            fs::create_directories(to / relative);
            continue;
        }
        std::error_code failed;
        fs::create_hard_link(entry.path(), to / relative, failed);
        if (failed) {
            fs::copy_file(entry.path(), to / relative);
        }
    }
}

// What the program is started with beside the work folder's own.
struct SProgramRun {
    std::string strContent;          // --content
    std::string strOptions;          // the run's own options, each led by a space (strOption)
    std::string strFrames = "none";  // QUOR_GPU_DUMP_FRAMES (frame numbers, "last", "none"); empty: every frame
    std::string strGpu = "gl";       // --gpu; empty: the program's own choice
    std::string strSave;             // --save; empty: the work folder's save/
    std::string strLog = "out.log";  // the file of the work folder that takes the standard output
    std::string strErrorLog;         // the one that takes standard error (strErrors); empty: the log
    std::string strEnvironment;      // more of the environment, as "NAME=value " words before the others
    bool bHeadless = true;           // --headless: the message windows answered by the reader
    bool bDump = true;               // QUOR_GPU_DUMP into the work folder's dump/
};

// A work folder of its own for one test, <temp>/quor_<name>_<process>, made fresh with dump/ and
// save/; removed when the object goes unless the test failed, so that a failure's frames stay to be
// looked at.
class CProgramWork {
public:
    // base: the folder to make it in (another file system than the temporary one, for hard links).
    explicit CProgramWork(std::string_view name, const fs::path& base = fs::temp_directory_path())
        : m_Path(base / ("quor_" + std::string(name) + "_" + std::to_string(::getpid())))
    {
        std::error_code ignored;
        fs::remove_all(m_Path, ignored);
        m_bMade = fs::create_directories(m_Path / "dump") && fs::create_directories(m_Path / "save");
    }
    ~CProgramWork()
    {
        if (!::testing::Test::HasFailure()) {
            std::error_code ignored;
            fs::remove_all(m_Path, ignored);
        }
    }
    CProgramWork(const CProgramWork&) = delete;
    CProgramWork& operator=(const CProgramWork&) = delete;

    bool bMade() const { return m_bMade; }
    const fs::path& Path() const { return m_Path; }
    fs::path Dump() const { return m_Path / "dump"; }
    fs::path Save() const { return m_Path / "save"; }
    fs::path operator/(const fs::path& name) const { return m_Path / name; }
    // A file of the work folder, as a string for an option.
    std::string strFile(std::string_view name) const { return (m_Path / name).string(); }

    // Empties one of the work folder's folders (dump or save) for a next run.
    bool bClear(std::string_view folder) const
    {
        std::error_code ignored;
        fs::remove_all(m_Path / folder, ignored);
        return fs::create_directories(m_Path / folder);
    }

    // The shell's command line of one run.
    std::string strCommand(const SProgramRun& run) const
    {
#ifdef QUOR_PROGRAM
        std::string command = run.strEnvironment + "ASAN_OPTIONS=detect_leaks=0";
        if (run.bDump) {
            command += " QUOR_GPU_DUMP='" + Dump().string() + "'";
            if (!run.strFrames.empty()) {
                command += " QUOR_GPU_DUMP_FRAMES=" + run.strFrames;
            }
        }
        command += std::string(" '") + QUOR_PROGRAM + "'" + (run.bHeadless ? " --headless" : "") + " --clock=stepped";
        if (!run.strGpu.empty()) {
            command += " --gpu=" + run.strGpu;
        }
        command += strOption("--content", run.strContent) + strOption("--save", run.strSave.empty() ? Save().string() : run.strSave) + run.strOptions;
        command += " > '" + strFile(run.strLog) + "'";
        command += run.strErrorLog.empty() ? std::string(" 2>&1") : " 2> '" + strFile(run.strErrorLog) + "'";
        return command;
#else
        static_cast<void>(run);
        return {};
#endif
    }

    // Runs the program; its exit status as std::system gives it.
    int nRun(const SProgramRun& run) const { return std::system(strCommand(run).c_str()); }

    // What the last run wrote on standard error into the file named.
    std::string strErrors(std::string_view name = "err.log") const { return fstest::ReadHostFile(m_Path / name); }
    std::string strLogText(std::string_view name = "out.log") const { return fstest::ReadHostFile(m_Path / name); }

    // A frame the run dumped under its name (dump/<name>.png); false when there is none.
    bool bReadShot(std::string_view name, plat::SGx2Frame* pFrame) const
    {
        return picture_golden::bReadPng((Dump() / (std::string(name) + ".png")).string(), pFrame);
    }
    // The frame of a number the run dumped (dump/tv_<n>.png, QUOR_GPU_DUMP_FRAMES); false when there
    // is none.
    bool bReadFrame(int32_t nFrame, plat::SGx2Frame* pFrame) const { return bReadShot(strFrameName(nFrame), pFrame); }
    // The name a frame of a number is dumped under (tv_<n>, six digits).
    static std::string strFrameName(int32_t nFrame)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "tv_%06d", static_cast<int>(nFrame));
        return name;
    }
    // The same frame, a failure of the test when it was not dumped (then an empty frame).
    plat::SGx2Frame Shot(std::string_view name) const
    {
        plat::SGx2Frame frame = {};
        EXPECT_TRUE(bReadShot(name, &frame)) << name << " was not dumped";
        return frame;
    }

private:
    fs::path m_Path;
    bool m_bMade = false;
};

// A dumped shot and the golden it is held against.
struct SShot {
    const char* pszDump;
    const char* pszGolden;
};

enum class EShotSize { Whole, Half };

// Where a line of a run's log (its chronicle, its transcript) begins that holds the text, from the
// position given; npos when none.
inline size_t uiLineWith(const std::string& log, std::string_view text, size_t from = 0)
{
    const size_t at = log.find(text, from);
    return at == std::string::npos ? at : log.rfind('\n', at) + 1;
}

// Each shot dumped at the screen's size (1280x720) and matching its golden of the folder, whole or
// at half size; pszMissing says what a shot not dumped means.
inline void ExpectShotsMatch(const CProgramWork& work, const char* pszGoldenDir, std::initializer_list<SShot> shots,
                             EShotSize size, const char* pszMissing = "was not dumped")
{
    for (const SShot& shot : shots) {
        SCOPED_TRACE(shot.pszDump);
        plat::SGx2Frame frame = {};
        if (!work.bReadShot(shot.pszDump, &frame)) {
            ADD_FAILURE() << shot.pszDump << " " << pszMissing << " (frames kept in " << work.Path() << ")";
            continue;
        }
        EXPECT_EQ(frame.uiWidth, 1280u);
        EXPECT_EQ(frame.uiHeight, 720u);
        if (frame.uiWidth != 1280u || frame.uiHeight != 720u) {
            continue;
        }
        EXPECT_TRUE(picture_golden::MatchesGolden(pszGoldenDir, shot.pszGolden,
                                                  size == EShotSize::Half ? picture_golden::HalfSize(frame) : frame));
    }
}

// The same for shots whose goldens have their names.
inline void ExpectShotsMatch(const CProgramWork& work, const char* pszGoldenDir, std::initializer_list<const char*> names,
                             EShotSize size)
{
    for (const char* name : names) {
        ExpectShotsMatch(work, pszGoldenDir, {SShot{name, name}}, size);
    }
}

}  // namespace program_run
