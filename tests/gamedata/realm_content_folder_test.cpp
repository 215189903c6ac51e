// The written content tree the realm tests share: a test's folder gets exactly the tree's files and
// bytes, a test writing over one of them leaves the shared copy (and the next test's) as it was, and
// a folder another process wrote is taken by its list only when the list is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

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

}  // namespace
