// The game file class against temporary volumes, from a worker thread (synchronous requests) and
// from the main thread (asynchronous requests and wait loops): names, opens and their flags, reads,
// writes, seeks, size, time, closing, failed opens, and the file system's absence.
#include "core/file/game_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "game_file_fixture.h"

namespace {

using filetest::EThreadMode;
using filetest::GameFileFixture;
using filetest::kThreadModes;
using filetest::strThreadMode;

// The prefix "/vol/content/" takes 13 characters, so a name of 242 gives a path of 255 plus its
// terminator. One more character makes the call return null instead of a shortened path.
TEST(GameFilePath, NamesUpTo242BytesFitThePathBuffer)
{
    const std::string longest(242, 'a');
    const char* path = strGetFullPathName(longest.c_str(), 1, 1);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(std::strlen(path), 255u);
    EXPECT_EQ(std::string(path), "/vol/content/" + longest);
    EXPECT_EQ(strGetFullPathName(std::string(243, 'a').c_str(), 0, 0), nullptr);
    EXPECT_EQ(strGetFullPathName(std::string(1000, 'a').c_str(), 0, 0), nullptr);
    // A null name is refused, while the empty name below is accepted and gives the bare prefix.
    EXPECT_EQ(strGetFullPathName(nullptr, 0, 0), nullptr);
    EXPECT_STREQ(strGetFullPathName("", 0, 0), "/vol/content/");
}

// The path comes back as a pointer into a buffer that belongs to the calling thread, so a call on
// one thread must not overwrite a path still in use on another.
TEST(GameFilePath, EachThreadBuildsInItsOwnBuffer)
{
    const char* mine = strGetFullPathName("Ux\\main.bin", 0, 0);
    ASSERT_NE(mine, nullptr);
    std::string theirs;
    const char* theirBuffer = nullptr;
    std::thread other([&] {
        theirBuffer = strGetFullPathName("sound/other.bin", 0, 0);
        // Copied inside the lambda, while the thread that owns the buffer is still running. After
        // the join only the pointer's value is compared; it is not dereferenced again.
        theirs = theirBuffer;
    });
    other.join();
    EXPECT_NE(theirBuffer, mine);
    EXPECT_EQ(theirs, "/vol/content/sound/other.bin");
    // The backslash comes through unchanged: building the path does not normalise separators.
    EXPECT_STREQ(mine, "/vol/content/Ux\\main.bin");
}

// The year sits at bit 48 and each following field 8 bits lower, down to the seconds at bit 8.
// Because the larger units are higher up, two packed times can be compared as plain integers.
TEST(GameFileTime, PackingRoundTripsAndGrowsWithTime)
{
    const ovra::S_FILE_TIME t{2013, 11, 31, 23, 59, 58, 0};
    const uint64_t packed = PackFileTime(t);
    EXPECT_EQ(packed, uint64_t{2013} << 48 | uint64_t{11} << 40 | uint64_t{31} << 32 | uint64_t{23} << 24 |
                          uint64_t{59} << 16 | uint64_t{58} << 8);
    const ovra::S_FILE_TIME back = UnpackFileTime(packed);
    EXPECT_EQ(std::memcmp(&back, &t, sizeof(t)), 0);
    // Each field outweighs every field after it.
    const ovra::S_FILE_TIME later[] = {{2014, 0, 1, 0, 0, 0, 0}, {2013, 11, 31, 23, 59, 59, 0}};
    const ovra::S_FILE_TIME earlier[] = {{2013, 11, 31, 23, 59, 59, 0}, {2013, 11, 31, 23, 59, 58, 0}};
    for (size_t i = 0; i < 2; ++i) {
        // The first pair steps from 2013 to 2014 while the month, day, hour, minute and second all
        // drop, so the year has to outweigh them together. The second pair differs by a single
        // second.
        EXPECT_GT(PackFileTime(later[i]), PackFileTime(earlier[i])) << i;
    }
}

TEST(GameFileAbsentSystem, EveryOperationFailsAndTheHandleStays)
{
    // With the system dropped first, the calls below have no file system to reach and must fail by
    // themselves.
    systest::DropSystem();
    CFile file;
    EXPECT_FALSE(file.isEnable());
    EXPECT_EQ(file.GetFileHandle(), kNoFileHandle);
    // The no-file value has only its low 32 bits set, so it differs from a 64-bit -1.
    EXPECT_EQ(file.GetFileHandle(), 0x00000000FFFFFFFFull);
    EXPECT_FALSE(file.bOpenToRead("a.bin", 0, FILE_DIR_CONTENT, 0, 0));
    EXPECT_FALSE(file.bOpenToWrite("a.bin", 0, FILE_DIR_CONTENT, 0, 0));
    EXPECT_FALSE(file.bClose());
    char buf[4];
    // 77 is a marker: a read that fails here must leave the caller's count as it was.
    uint32_t got = 77;
    EXPECT_FALSE(file.bRead(buf, 4, &got));
    EXPECT_EQ(got, 77u);
    EXPECT_FALSE(file.bWrite(buf, 4, &got));
    // A failed seek returns 0, the same value as a successful seek to the start, so the result
    // alone does not tell them apart.
    EXPECT_EQ(file.lSeek(4, ovra::OVRA_FS_SEEK_SET), 0);
    EXPECT_EQ(file.dwGetSize(), 0u);
    EXPECT_EQ(file.GetLastWriteTime(), 0u);
    EXPECT_EQ(file.GetFileHandle(), kNoFileHandle);
}

class GameFile : public GameFileFixture {};

TEST_F(GameFile, ReadsSeeksAndSizesInEveryThreadMode)
{
    const std::string data = fstest::Pattern(1000);
    WriteContent("Ux/data.bin", data);
    for (EThreadMode mode : kThreadModes) {
        SCOPED_TRACE(strThreadMode(mode));
        EnterMode(mode);
        CFile file;
        ASSERT_TRUE(file.bOpenToRead("Ux/data.bin", 1, FILE_DIR_CONTENT, 0, 0));
        EXPECT_TRUE(file.isEnable());
        EXPECT_NE(file.GetFileHandle(), kNoFileHandle);
        EXPECT_EQ(file.dwGetSize(), 1000u);

        char buf[128];
        uint32_t got = 0;
        ASSERT_TRUE(file.bRead(buf, 10, &got));
        EXPECT_EQ(got, 10u);
        EXPECT_EQ(std::string(buf, 10), data.substr(0, 10));
        // 100 bytes asked 40 before the end: 40 delivered, and still a success.
        EXPECT_EQ(file.lSeek(-40, ovra::OVRA_FS_SEEK_END), 960);
        ASSERT_TRUE(file.bRead(buf, 100, &got));
        EXPECT_EQ(got, 40u);
        EXPECT_EQ(std::string(buf, 40), data.substr(960));
        // The previous read stopped at byte 1000, the end, so this one has nothing to deliver and
        // still succeeds. It also shows that the count pointer may be null.
        EXPECT_TRUE(file.bRead(buf, 10, nullptr));  // no count wanted

        EXPECT_EQ(file.lSeek(5, ovra::OVRA_FS_SEEK_SET), 5);
        // The result is the new absolute position, 5 + 10 = 15, not the distance moved.
        EXPECT_EQ(file.lSeek(10, ovra::OVRA_FS_SEEK_CUR), 15);
        EXPECT_EQ(file.lSeek(3000, ovra::OVRA_FS_SEEK_SET), 3000);  // past the end stays past the end
        // Reading from 3000 in a file of 1000 bytes is a success with a count of 0, not a failure.
        ASSERT_TRUE(file.bRead(buf, 10, &got));
        EXPECT_EQ(got, 0u);

        EXPECT_TRUE(file.bClose());
        EXPECT_FALSE(file.isEnable());
        EXPECT_EQ(file.GetFileHandle(), kNoFileHandle);
        // Closed: everything fails, the handle stays the no-file value.
        EXPECT_FALSE(file.bClose());
        EXPECT_EQ(file.GetFileHandle(), kNoFileHandle);
        EXPECT_FALSE(file.bRead(buf, 4, &got));
        EXPECT_EQ(file.lSeek(4, ovra::OVRA_FS_SEEK_SET), 0);
        EXPECT_EQ(file.dwGetSize(), 0u);
        EXPECT_EQ(file.GetLastWriteTime(), 0u);
        // Returns to the state without a main thread before the next mode is entered. The file is
        // already closed, so its destructor, which runs after this, has no open file left.
        ResetState();
    }
}

TEST_F(GameFile, WriteOpensCreateAndTruncateWhileReadAndWriteKeeps)
{
    // The writes below go to the content volume, so its read-only setting is taken off first.
    plat::FsSetVolumeReadOnly(plat::FS_VOLUME_CONTENT, false);
    for (EThreadMode mode : kThreadModes) {
        SCOPED_TRACE(strThreadMode(mode));
        EnterMode(mode);
        std::error_code ec;
        // Each mode starts from an empty folder; files left by the previous mode would hide
        // whether an open really creates them.
        std::filesystem::remove_all(m_Folders.Content() / "w", ec);
        std::filesystem::create_directories(m_Folders.Content() / "w");
        uint32_t done = 0;
        {
            // Write and create-and-write both create a missing file and empty an existing one.
            CFile file;
            ASSERT_TRUE(file.bOpenToWrite("w/a.bin", 0, FILE_DIR_CONTENT, 0, 0));
            ASSERT_TRUE(file.bWrite("hello world", 11, &done));
            EXPECT_EQ(done, 11u);
            ASSERT_TRUE(file.bClose());
            EXPECT_EQ(ReadContent("w/a.bin"), "hello world");
            ASSERT_TRUE(file.bOpenToWrite("w/a.bin", 0, FILE_DIR_CONTENT, 0, 0));
            ASSERT_TRUE(file.bWrite("abc", 3, nullptr));
            ASSERT_TRUE(file.bClose());
            // Without truncation the longer old text would show through as "abclo world".
            EXPECT_EQ(ReadContent("w/a.bin"), "abc");
            ASSERT_TRUE(file.bOpenToCreateAndWrite("w/b.bin", 0, FILE_DIR_CONTENT, 0, 0));
            ASSERT_TRUE(file.bWrite("xyz", 3, nullptr));
            ASSERT_TRUE(file.bClose());
            ASSERT_TRUE(file.bOpenToCreateAndWrite("w/b.bin", 0, FILE_DIR_CONTENT, 0, 0));
            // Nothing is written between this open and close, so only the open itself can have
            // emptied the file.
            ASSERT_TRUE(file.bClose());
            EXPECT_EQ(ReadContent("w/b.bin"), "");
            // A write-only file cannot be read.
            ASSERT_TRUE(file.bOpenToWrite("w/a.bin", 0, FILE_DIR_CONTENT, 0, 0));
            char c = 0;
            EXPECT_FALSE(file.bRead(&c, 1, nullptr));
        }
        {
            // Read-and-write needs the file and keeps its bytes.
            CFile file;
            EXPECT_FALSE(file.bOpenToReadAndWrite("w/missing.bin", 0, FILE_DIR_CONTENT, 0, 0));
            fstest::WriteHostFile(m_Folders.Content() / "w/c.bin", "0123456789");
            ASSERT_TRUE(file.bOpenToReadAndWrite("w/c.bin", 0, FILE_DIR_CONTENT, 0, 0));
            char buf[4] = {};
            ASSERT_TRUE(file.bRead(buf, 2, &done));
            EXPECT_EQ(std::string(buf, 2), "01");
            // Reads and writes share one position: the two bytes read moved it to 2, so "AB"
            // replaces "23".
            ASSERT_TRUE(file.bWrite("AB", 2, &done));
            ASSERT_TRUE(file.bClose());
            EXPECT_EQ(ReadContent("w/c.bin"), "01AB456789");
            // Create-read-and-write empties it and reads back what it wrote.
            ASSERT_TRUE(file.bOpenToCreateAndReadAndWrite("w/c.bin", 0, FILE_DIR_CONTENT, 0, 0));
            EXPECT_EQ(file.dwGetSize(), 0u);
            ASSERT_TRUE(file.bWrite("new", 3, nullptr));
            // The write left the position at 3, the end of the file, so it has to go back before
            // the bytes can be read.
            EXPECT_EQ(file.lSeek(0, ovra::OVRA_FS_SEEK_SET), 0);
            ASSERT_TRUE(file.bRead(buf, 4, &done));
            EXPECT_EQ(done, 3u);
            EXPECT_EQ(std::string(buf, 3), "new");
        }  // destruction closes
        EXPECT_EQ(ReadContent("w/c.bin"), "new");
        ResetState();
    }
}

TEST_F(GameFile, TooLongANameFailsTheOpen)
{
    const std::string name(243, 'n');
    WriteContent("short.bin", "x");
    CFile file;
    EXPECT_FALSE(file.bOpenToRead(name.c_str(), 0, FILE_DIR_CONTENT, 0, 0));
    EXPECT_FALSE(file.isEnable());
    // The same object opens a valid name after the refusal, so a failed open does not spoil it.
    EXPECT_TRUE(file.bOpenToRead("short.bin", 0, FILE_DIR_CONTENT, 0, 0));
}

TEST_F(GameFile, FailedOpensLeaveNoFileAndReleaseTheEngineFile)
{
    WriteContent("there.bin", "here");
    for (EThreadMode mode : kThreadModes) {
        SCOPED_TRACE(strThreadMode(mode));
        EnterMode(mode);
        CFile file;
        // Far more failed probes than the engine has file objects (24).
        for (int32_t i = 0; i < 60; ++i) {
            const std::string name = "missing" + std::to_string(i) + ".bin";
            ASSERT_FALSE(file.bOpenToRead(name.c_str(), 0, FILE_DIR_CONTENT, 0, 0)) << i;
            ASSERT_FALSE(file.isEnable()) << i;
            ASSERT_EQ(file.GetFileHandle(), kNoFileHandle) << i;
        }
        // The open refused by the platform (not a missing file) is released as well.
        for (int32_t i = 0; i < 30; ++i) {
            // Set again in each round. The file exists, so the refusal can only come from this
            // injected status.
            plat::FsFaultFailCall(plat::FS_CALL_OPEN_FILE, 1, FS_STATUS_PERMISSION);
            ASSERT_FALSE(file.bOpenToRead("there.bin", 0, FILE_DIR_CONTENT, 0, 0)) << i;
            ASSERT_FALSE(file.isEnable());
        }
        plat::FsFaultClear();
        // Every engine file object is still free: 24 files open at once.
        std::vector<std::unique_ptr<CFile>> open;
        for (int32_t i = 0; i < 24; ++i) {
            open.push_back(std::make_unique<CFile>());
            // The loops above expect failure anyway, so a leaked engine file would go unnoticed
            // there. It would show here, as an open that fails before the 24th.
            ASSERT_TRUE(open.back()->bOpenToRead("there.bin", 0, FILE_DIR_CONTENT, 0, 0)) << i;
        }
        // The 25th open fails although the file exists, which confirms that 24 is the real limit.
        EXPECT_FALSE(file.bOpenToRead("there.bin", 0, FILE_DIR_CONTENT, 0, 0));
        EXPECT_EQ(file.GetFileHandle(), kNoFileHandle);
        // Destroying the objects closes their files, which the platform's handle count then
        // confirms.
        open.clear();
        EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
        ResetState();
    }
}

TEST_F(GameFile, OpeningAnOpenFileClosesTheFirst)
{
    WriteContent("one.bin", "1");
    WriteContent("two.bin", "22");
    CFile file;
    ASSERT_TRUE(file.bOpenToRead("one.bin", 0, FILE_DIR_CONTENT, 0, 0));
    ASSERT_TRUE(file.bOpenToRead("two.bin", 0, FILE_DIR_CONTENT, 0, 0));
    EXPECT_EQ(file.dwGetSize(), 2u);
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 1);
    // The earlier file is closed even when the new open fails, so the object ends up with no file
    // instead of falling back to two.bin.
    EXPECT_FALSE(file.bOpenToRead("three.bin", 0, FILE_DIR_CONTENT, 0, 0));
    EXPECT_EQ(plat::nFsGetOpenHandleCount(), 0);
}

TEST_F(GameFile, LastWriteTimeIsTheHandlesPackedWriteTime)
{
    WriteContent("t.bin", "t");
    CFile file;
    ASSERT_TRUE(file.bOpenToRead("t.bin", 0, FILE_DIR_CONTENT, 0, 0));
    ovra::S_FILE_INFO info;
    // Filled with a non-zero pattern so that a write time the engine left unset would not pass for
    // zero.
    std::memset(&info, 0xEE, sizeof(info));
    ASSERT_EQ(m_pFs->GetFileInfo(file.GetFileHandle(), &info), ovra::OVRA_FS_OK);
    // The engine's description of an open content file carries no times: the value is 0 then.
    EXPECT_EQ(file.GetLastWriteTime(), PackFileTime(info.WriteTime));
}

}  // namespace
