// A content tree written once into a folder of its own, and a test's content folder filled from it by
// hard links (copies where the file system makes none): the tests that play on the full or the large
// realm then cost a few hundred links each instead of building the realm again and writing its
// hundreds of megabytes. The test's folder holds exactly the tree's files, byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "content_builder/full_realm.h"
#include "content_builder/large_realm.h"
#include "content_builder/sample_content.h"
#include "gamedata/game_data.h"
#include "support/temp_dir.h"

namespace scn_test {

// A written tree: its files under the content folder, and their game names.
struct SRealmFolder {
    std::filesystem::path content;
    std::vector<std::string> names;
};

// The list of a folder's game names, one a line, written after the files: a folder with its list is
// complete.
inline constexpr const char kRealmFileList[] = "files.txt";

// Writes tree under root/content and its list; false (with the reason) when a file cannot be written.
inline bool bWriteRealmFolder(const std::filesystem::path& root, const std::vector<content_builder::SContentFile>& tree,
                              SRealmFolder& folder, std::string& error)
{
    folder.content = root / "content";
    folder.names.clear();
    if (!content_builder::bWriteContentFiles(folder.content.string(), tree, error)) {
        return false;
    }
    const std::filesystem::path list = root / kRealmFileList;
    const std::filesystem::path part = root / (std::string(kRealmFileList) + ".part");
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        for (const content_builder::SContentFile& file : tree) {
            out << file.strName << '\n';
            folder.names.push_back(file.strName);
        }
        out.close();
        if (!out) {
            error = "cannot write " + part.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, list, ec);
    if (ec) {
        error = "cannot rename " + part.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// The folder another process wrote under root, when its list is there.
inline bool bReadRealmFolder(const std::filesystem::path& root, SRealmFolder& folder)
{
    std::ifstream in(root / kRealmFileList, std::ios::binary);
    if (!in) {
        return false;
    }
    folder.content = root / "content";
    folder.names.clear();
    for (std::string name; std::getline(in, name);) {
        folder.names.push_back(name);
    }
    return !folder.names.empty();
}

// Puts every file of folder into content, linked where it can be and copied where not, replacing
// what is there.
inline bool bLinkRealmFolder(const SRealmFolder& folder, const std::filesystem::path& content, std::string& error)
{
    for (const std::string& name : folder.names) {
        const std::filesystem::path from = content_builder::strHostPath(folder.content.string(), name);
        const std::filesystem::path to = content_builder::strHostPath(content.string(), name);
        std::error_code ec;
        std::filesystem::create_directories(to.parent_path(), ec);
        std::filesystem::remove(to, ec);
        std::filesystem::create_hard_link(from, to, ec);
        if (ec) {
            ec.clear();
            std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
        }
        if (ec) {
            error = "cannot put " + from.string() + " at " + to.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

// The tree written once per process into a temporary folder (removed at exit), and put into content.
// A tree is told by its address: the callers pass the builder's trees that are kept for the process.
inline void PutContentTree(const std::vector<content_builder::SContentFile>& tree, const std::filesystem::path& content)
{
    struct SWritten {
        testsupport::CTempDir dir{"quor_realm"};
        SRealmFolder folder;
        std::string error;
        bool bOk = false;
    };
    static std::map<const void*, std::unique_ptr<SWritten>> s_Written;
    std::unique_ptr<SWritten>& written = s_Written[&tree];
    if (written == nullptr) {
        written = std::make_unique<SWritten>();
        written->bOk = bWriteRealmFolder(written->dir.Path(), tree, written->folder, written->error);
    }
    ASSERT_TRUE(written->bOk) << written->error;
    std::string error;
    ASSERT_TRUE(bLinkRealmFolder(written->folder, content, error)) << error;
}

// The full realm's content tree put into content.
inline void PutFullRealmContent(const std::filesystem::path& content)
{
    PutContentTree(content_builder::FullRealmContent(), content);
}

// The two realms the layout checks run over, each with the step that puts it into content and starts
// its scenario 0 in the game data, initialised: the sample realm and the large realm.
struct SNamedRealm {
    const char* pszRealm;
    std::function<void()> start;
};
inline void StartScenarioZero()
{
    ASSERT_TRUE(g_GameData.LoadScenario(static_cast<EScenario>(0)));
    g_GameData.Initialize();
}
inline std::vector<SNamedRealm> BothRealms(const std::filesystem::path& content)
{
    return {{"the sample realm",
             [content] {
                 ASSERT_NO_FATAL_FAILURE(PutFullRealmContent(content));
                 StartScenarioZero();
             }},
            {"the large realm", [content] {
                 ASSERT_NO_FATAL_FAILURE(PutContentTree(content_builder::LargeRealmContent(), content));
                 StartScenarioZero();
             }}};
}

}  // namespace scn_test
