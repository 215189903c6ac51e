// The written content tree the realm tests share: a test's folder gets exactly the tree's files and
// bytes, a test writing over one of them leaves the shared copy (and the next test's) as it was, and
// a folder another process wrote is taken by its list only when the list is there; the build's tree
// is taken only while its list is current, and a test's writes do not reach it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "content_builder/realm_file_list.h"
#include "content_fixture.h"
#include "gamedata/realm_content_folder.h"
#include "support/temp_dir.h"

namespace {

namespace stdfs = std::filesystem;
using content_builder::Bytes;
using content_builder::SContentFile;

const std::vector<SContentFile>& SmallTree()
{
    static const std::vector<SContentFile> tree = {
        {"Ux\\Scenario\\Scenario0.dat", Bytes{1, 2, 3, 4}},
        {"resfiles_00.bin", Bytes(5000, 7)},
        {"sound\\se\\se_bank_000.wbh", Bytes{}},
    };
    return tree;
}

Bytes ReadAll(const stdfs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every regular file under root, by its path relative to root.
std::set<std::string> Files(const stdfs::path& root)
{
    std::set<std::string> files;
    for (const stdfs::directory_entry& entry : stdfs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files.insert(stdfs::relative(entry.path(), root).string());
        }
    }
    return files;
}

class RealmContentFolderTest : public scn_test::ContentFixture {};

TEST_F(RealmContentFolderTest, ATestsFolderHoldsTheTreeAndItsWritesStayItsOwn)
{
    const stdfs::path content = m_Folders.Content();
    ASSERT_NO_FATAL_FAILURE(scn_test::PutContentTree(SmallTree(), content));
    EXPECT_EQ(Files(content), (std::set<std::string>{"Ux/Scenario/Scenario0.dat", "resfiles_00.bin", "sound/se/se_bank_000.wbh"}));
    for (const SContentFile& file : SmallTree()) {
        EXPECT_TRUE(ReadAll(content_builder::strHostPath(content.string(), file.strName)) == file.data) << file.strName;
    }

    // The test writes its own scenario over the shared one; the next folder gets the tree's again.
    WriteContent("Ux\\Scenario\\Scenario0.dat", Bytes{9, 9});
    EXPECT_TRUE(ReadAll(content / "Ux/Scenario/Scenario0.dat") == (Bytes{9, 9}));
    testsupport::CTempDir next("quor_realm_next");
    ASSERT_NO_FATAL_FAILURE(scn_test::PutContentTree(SmallTree(), next.Path()));
    EXPECT_TRUE(ReadAll(next.Path() / "Ux/Scenario/Scenario0.dat") == SmallTree()[0].data);
}

TEST(RealmContentFolder, AWrittenFolderIsReadBackByItsListAndNotWithoutIt)
{
    testsupport::CTempDir root("quor_realm_list");
    scn_test::SRealmFolder read;
    EXPECT_FALSE(scn_test::bReadRealmFolder(root.Path(), read));

    scn_test::SRealmFolder written;
    std::string error;
    ASSERT_TRUE(scn_test::bWriteRealmFolder(root.Path(), SmallTree(), written, error)) << error;
    ASSERT_TRUE(scn_test::bReadRealmFolder(root.Path(), read));
    EXPECT_EQ(read.content, written.content);
    EXPECT_EQ(read.names, written.names);
    ASSERT_EQ(read.names.size(), SmallTree().size());

    testsupport::CTempDir target("quor_realm_target");
    ASSERT_TRUE(scn_test::bLinkRealmFolder(read, target.Path(), error)) << error;
    for (const SContentFile& file : SmallTree()) {
        EXPECT_TRUE(ReadAll(content_builder::strHostPath(target.str(), file.strName)) == file.data) << file.strName;
    }
    // A file missing from the folder is a failure with its name, not a silent gap.
    stdfs::remove(content_builder::strHostPath(read.content.string(), SmallTree()[1].strName));
    testsupport::CTempDir other("quor_realm_other");
    EXPECT_FALSE(scn_test::bLinkRealmFolder(read, other.Path(), error));
    EXPECT_NE(error.find("resfiles_00.bin"), std::string::npos) << error;
}

// A folder can take some of another written folder's files (the large realm takes the full realm's
// bundles): it holds its own files and those, lists both in that order, and a test writing over a
// shared file in its own folder leaves both written folders as they were.
TEST_F(RealmContentFolderTest, AFolderSharingAnothersFilesHoldsBothAndKeepsThemApart)
{
    testsupport::CTempDir first("quor_realm_first");
    scn_test::SRealmFolder shared;
    std::string error;
    ASSERT_TRUE(scn_test::bWriteRealmFolder(first.Path(), SmallTree(), shared, error)) << error;

    testsupport::CTempDir second("quor_realm_second");
    const std::vector<SContentFile> own = {{"Ux\\Scenario\\Scenario0.dat", Bytes{5, 6}}};
    scn_test::SRealmFolder written;
    ASSERT_TRUE(scn_test::bWriteRealmFolder(second.Path(), own, written, error,
                                            scn_test::SRealmFolder{shared.content, {"resfiles_00.bin"}}))
        << error;
    const std::vector<std::string> names = {"Ux\\Scenario\\Scenario0.dat", "resfiles_00.bin"};
    EXPECT_EQ(written.names, names);
    scn_test::SRealmFolder read;
    ASSERT_TRUE(scn_test::bReadRealmFolder(second.Path(), read));
    EXPECT_EQ(read.names, names);
    EXPECT_EQ(Files(written.content), (std::set<std::string>{"Ux/Scenario/Scenario0.dat", "resfiles_00.bin"}));
    EXPECT_TRUE(scn_test::RealmFileBytes(written, "Ux\\Scenario\\Scenario0.dat") == (Bytes{5, 6}));
    EXPECT_TRUE(scn_test::RealmFileBytes(written, "resfiles_00.bin") == SmallTree()[1].data);

    // The test's own folder from the second: its write over the shared bundle stays its own.
    const stdfs::path content = m_Folders.Content();
    ASSERT_TRUE(scn_test::bLinkRealmFolder(written, content, error)) << error;
    WriteContent("resfiles_00.bin", Bytes{1});
    EXPECT_TRUE(ReadAll(content / "resfiles_00.bin") == (Bytes{1}));
    EXPECT_TRUE(scn_test::RealmFileBytes(written, "resfiles_00.bin") == SmallTree()[1].data);
    EXPECT_TRUE(scn_test::RealmFileBytes(shared, "resfiles_00.bin") == SmallTree()[1].data);

    // A shared file that is not there fails the folder, by its name.
    testsupport::CTempDir third("quor_realm_third");
    scn_test::SRealmFolder broken;
    EXPECT_FALSE(scn_test::bWriteRealmFolder(third.Path(), own, broken, error,
                                             scn_test::SRealmFolder{shared.content, {"resfiles_09.bin"}}));
    EXPECT_NE(error.find("resfiles_09.bin"), std::string::npos) << error;
    EXPECT_FALSE(scn_test::bReadRealmFolder(third.Path(), broken));
}

}  // namespace

namespace realm_list_test {

// A tree as the content build leaves it: the files and, beside their folder, the list stamped with a
// builder program. The times are set back, so a write now is a later time whatever the clock's step;
// or, as the build writes it, the files are dated now and the list right after them.
struct SBuiltTree {
    testsupport::CTempDir dir{"quor_realm_built"};
    stdfs::path root = dir.Path() / "content_id_coded";
    stdfs::path builder = dir.Path() / "quor_content_builder";
    explicit SBuiltTree(bool bDatedNow = false)
    {
        std::string error;
        EXPECT_TRUE(content_builder::bWriteContentFiles(root.string(), SmallTree(), error)) << error;
        std::ofstream(builder) << "builder";
        const stdfs::file_time_type then = stdfs::last_write_time(builder) - std::chrono::hours(24);
        std::vector<std::string> names;
        for (const SContentFile& file : SmallTree()) {
            names.push_back(file.strName);
            if (!bDatedNow) {
                stdfs::last_write_time(content_builder::strHostPath(root.string(), file.strName), then);
            }
        }
        if (!bDatedNow) {
            stdfs::last_write_time(builder, then);
        }
        EXPECT_TRUE(content_builder::bWriteRealmFileList(root.string(), builder.string(), names, error)) << error;
    }
    std::string strList() const { return content_builder::strRealmFileListPath(root.string()); }
};

// Writes a file's bytes into it in place: the same file, its size kept when the bytes are as long.
void WriteInPlace(const stdfs::path& path, const Bytes& bytes)
{
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace realm_list_test

// The build's tree is taken by its list only while the builder that wrote it is the one there and
// every file is as written: a list from another build of the builder, a missing or damaged list, a
// list no newer than one of its files, and a file changed (in place at once, or put back as a copy
// with its size and time) or gone since are each refused with the reason, so no test plays on a
// stale tree.
TEST(RealmContentFolder, TheBuildsTreeIsTakenOnlyWhileItsListIsCurrent)
{
    using realm_list_test::SBuiltTree;
    const struct {
        const char* pszCase;
        std::function<void(const SBuiltTree&)> change;
        const char* pszReason;  // in the error; nullptr: taken
        bool bDatedNow = false;  // the files dated now, the list written right after them
    } cases[] = {
        {"as written", [](const SBuiltTree&) {}, nullptr},
        {"as the build writes it", [](const SBuiltTree&) {}, nullptr, true},
        // The host dates a write with its clock's last tick: a write right after the list, in the
        // tick the file was written in, would leave its size and time as listed.
        {"a file written again in place at once, its size kept",
         [](const SBuiltTree& tree) { realm_list_test::WriteInPlace(tree.root / "resfiles_00.bin", Bytes(5000, 8)); },
         "resfiles_00.bin", true},
        {"a list no newer than a file",
         [](const SBuiltTree& tree) {
             stdfs::last_write_time(tree.strList(), stdfs::last_write_time(tree.root / "Ux/Scenario/Scenario0.dat"));
         },
         "no older than"},
        {"a file put back as a copy with its size and time",
         [](const SBuiltTree& tree) {
             const stdfs::path file = tree.root / "resfiles_00.bin";
             const stdfs::path copy = tree.root / "copy.bin";
             stdfs::copy_file(file, copy);
             stdfs::last_write_time(copy, stdfs::last_write_time(file));
             stdfs::rename(copy, file);
         },
         "resfiles_00.bin"},
        {"the builder built again",
         [](const SBuiltTree& tree) { std::ofstream(tree.builder) << "a newer builder"; }, "another build"},
        {"no list", [](const SBuiltTree& tree) { stdfs::remove(tree.strList()); }, "missing"},
        {"a damaged list",
         [](const SBuiltTree& tree) { std::ofstream(tree.strList(), std::ios::app) << "12\tUx\\x\n"; },
         "damaged"},
        {"a file written again in place",
         [](const SBuiltTree& tree) { std::ofstream(tree.root / "resfiles_00.bin") << "other"; },
         "resfiles_00.bin"},
        {"a file gone", [](const SBuiltTree& tree) { stdfs::remove(tree.root / "Ux/Scenario/Scenario0.dat"); },
         "Scenario0.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        const SBuiltTree tree(c.bDatedNow);
        c.change(tree);
        scn_test::SWrittenRealm taken;
        const bool bTaken = scn_test::bTakeBuiltRealm(tree.root.string(), tree.builder.string(), taken);
        EXPECT_EQ(bTaken, c.pszReason == nullptr) << taken.error;
        if (c.pszReason == nullptr) {
            EXPECT_EQ(taken.folder.content, tree.root);
            EXPECT_EQ(taken.folder.names.size(), SmallTree().size());
        } else {
            EXPECT_FALSE(taken.bOk);
            EXPECT_NE(taken.error.find(c.pszReason), std::string::npos) << taken.error;
        }
    }
}

// A test playing on the build's tree replaces the files it writes, and the build's stay as written;
// a write that went into a shared file instead reaches the build's, and the next test's folder is
// then refused, saying so.
TEST_F(RealmContentFolderTest, ATestsWriteNeverReachesTheBuildsTree)
{
    const realm_list_test::SBuiltTree tree;
    scn_test::SWrittenRealm taken;
    ASSERT_TRUE(scn_test::bTakeBuiltRealm(tree.root.string(), tree.builder.string(), taken)) << taken.error;
    const stdfs::path content = m_Folders.Content();
    ASSERT_NO_FATAL_FAILURE(scn_test::PutRealmFolder(taken, content));

    // The fixture's writes and removals: the test's folder changes, the build's does not.
    WriteContent("resfiles_00.bin", Bytes{1});
    WriteContent("Ux\\Scenario\\Scenario0.dat", Bytes(5000, 3));
    RemoveContent("sound\\se\\se_bank_000.wbh");
    EXPECT_TRUE(ReadAll(content / "resfiles_00.bin") == (Bytes{1}));
    for (const SContentFile& file : SmallTree()) {
        EXPECT_TRUE(ReadAll(content_builder::strHostPath(tree.root.string(), file.strName)) == file.data) << file.strName;
    }
    std::string error;
    EXPECT_TRUE(content_builder::bListedFilesUnchanged(tree.root.string(), taken.built, error)) << error;
    testsupport::CTempDir next("quor_realm_next");
    ASSERT_NO_FATAL_FAILURE(scn_test::PutRealmFolder(taken, next.Path()));
    EXPECT_TRUE(ReadAll(next.Path() / "resfiles_00.bin") == SmallTree()[1].data);

    // Written into instead of replaced: the write lands in the build's file through the link, and the
    // tree is no longer taken as written.
    { std::ofstream(next.Path() / "resfiles_00.bin", std::ios::binary | std::ios::trunc) << "x"; }
    EXPECT_TRUE(ReadAll(tree.root / "resfiles_00.bin") == (Bytes{'x'}));
    EXPECT_FALSE(content_builder::bListedFilesUnchanged(tree.root.string(), taken.built, error));
    EXPECT_NE(error.find("resfiles_00.bin"), std::string::npos) << error;
}
