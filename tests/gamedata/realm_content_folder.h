// A content tree written once into a folder of its own, and a test's content folder filled from it by
// hard links (copies where the file system makes none): the tests that play on the full or the large
// realm then cost a few hundred links each instead of building the realm again and writing its
// hundreds of megabytes. The test's folder holds exactly the tree's files, byte for byte.
// The full and the large realm's trees are the ones the build wrote (the id-coded content folder, the
// large realm's folder, and the list of files beside each) while that list is current; else they are
// built in the process. A test replaces a
// content file (removes it and writes a new one), never writes into it: a write through a link would
// change the build's file, and the folder is checked unchanged each time it is put into a test's.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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
#include "content_builder/realm_file_list.h"
#include "content_builder/sample_content.h"
#include "core/resource/res_manager.h"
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

// Writes tree under root/content, then the files of linked (another written folder's) put in after
// them, and the list of both; false (with the reason) when a file cannot be written.
inline bool bWriteRealmFolder(const std::filesystem::path& root, const std::vector<content_builder::SContentFile>& tree,
                              SRealmFolder& folder, std::string& error, const SRealmFolder& linked = {})
{
    folder.content = root / "content";
    folder.names.clear();
    if (!content_builder::bWriteContentFiles(folder.content.string(), tree, error) ||
        !bLinkRealmFolder(linked, folder.content, error)) {
        return false;
    }
    const std::filesystem::path list = root / kRealmFileList;
    const std::filesystem::path part = root / (std::string(kRealmFileList) + ".part");
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        for (const content_builder::SContentFile& file : tree) {
            folder.names.push_back(file.strName);
        }
        folder.names.insert(folder.names.end(), linked.names.begin(), linked.names.end());
        for (const std::string& name : folder.names) {
            out << name << '\n';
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

// A file's bytes, read in one piece (empty when it cannot be read).
inline content_builder::Bytes ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in.good()) {
        return {};
    }
    content_builder::Bytes bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return in.good() ? bytes : content_builder::Bytes{};
}

// A file of a written folder by its game name.
inline content_builder::Bytes RealmFileBytes(const SRealmFolder& folder, const std::string& name)
{
    return ReadWholeFile(content_builder::strHostPath(folder.content.string(), name));
}

// A tree written once per process into a temporary folder of its own (removed at exit).
// A realm the build wrote has its files' list instead, checked each time the realm is put.
struct SWrittenRealm {
    testsupport::CTempDir dir{"quor_realm"};
    SRealmFolder folder;
    std::vector<content_builder::SListedFile> built;
    std::string error;
    bool bOk = false;
};

// A written realm's files put into content; a realm the build wrote must still be as written.
inline void PutRealmFolder(const SWrittenRealm& written, const std::filesystem::path& content)
{
    ASSERT_TRUE(written.bOk) << written.error;
    std::string error;
    ASSERT_TRUE(content_builder::bListedFilesUnchanged(written.folder.content.string(), written.built, error))
        << error << " (a test wrote into a shared content file instead of replacing it)";
    ASSERT_TRUE(bLinkRealmFolder(written.folder, content, error)) << error;
}

// The realm the build wrote under root, by its list, when the builder program is the one that wrote
// it and every file is as written; false with the reason.
inline bool bTakeBuiltRealm(const std::string& root, const std::string& builder, SWrittenRealm& written)
{
    if (!content_builder::bReadRealmFileList(root, builder, written.built, written.error)) {
        written.built.clear();
        return false;
    }
    written.folder.content = root;
    written.folder.names.clear();
    for (const content_builder::SListedFile& file : written.built) {
        written.folder.names.push_back(file.strName);
    }
    written.bOk = true;
    return true;
}

// The tree written once per process into a temporary folder, and put into content.
// A tree is told by its address: the callers pass trees that are kept for the process.
inline void PutContentTree(const std::vector<content_builder::SContentFile>& tree, const std::filesystem::path& content)
{
    static std::map<const void*, std::unique_ptr<SWrittenRealm>> s_Written;
    std::unique_ptr<SWrittenRealm>& written = s_Written[&tree];
    if (written == nullptr) {
        written = std::make_unique<SWrittenRealm>();
        written->bOk = bWriteRealmFolder(written->dir.Path(), tree, written->folder, written->error);
    }
    PutRealmFolder(*written, content);
}

// The full realm's content tree built and written into a temporary folder. The built tree is let go
// once it is on disk: its some 600 megabytes held for the process made every test after it that much
// heavier, and the callers read the written files.
inline std::unique_ptr<SWrittenRealm> BuiltFullRealmFolder()
{
    auto written = std::make_unique<SWrittenRealm>();
    written->bOk = bWriteRealmFolder(written->dir.Path(), content_builder::BuildFullRealmContent(), written->folder,
                                     written->error);
    return written;
}

// A realm's tree taken on the first call: the one the build wrote under root while its list is
// current, else built in the process (a test executable run without the content step, or after the
// builder changed), said once on the error stream.
inline std::unique_ptr<SWrittenRealm> TakeOrBuildRealm([[maybe_unused]] const char* pszRealm,
                                                       [[maybe_unused]] const char* pszRoot,
                                                       const std::function<std::unique_ptr<SWrittenRealm>()>& build)
{
#if defined(QUOR_CONTENT_BUILDER_PROGRAM)
    if (pszRoot != nullptr) {
        auto taken = std::make_unique<SWrittenRealm>();
        if (bTakeBuiltRealm(pszRoot, QUOR_CONTENT_BUILDER_PROGRAM, *taken)) {
            return taken;
        }
        std::fprintf(stderr, "The %s is built in this process: %s\n", pszRealm, taken->error.c_str());
    }
#endif
    return build();
}

#if defined(QUOR_BUILT_REALM_DIR)
inline constexpr const char* kBuiltRealmDir = QUOR_BUILT_REALM_DIR;
#else
inline constexpr const char* kBuiltRealmDir = nullptr;
#endif
#if defined(QUOR_BUILT_LARGE_REALM_DIR)
inline constexpr const char* kBuiltLargeRealmDir = QUOR_BUILT_LARGE_REALM_DIR;
#else
inline constexpr const char* kBuiltLargeRealmDir = nullptr;
#endif
#if defined(QUOR_BUILT_SAMPLE_REALM_DIR)
inline constexpr const char* kBuiltSampleRealmDir = QUOR_BUILT_SAMPLE_REALM_DIR;
#else
inline constexpr const char* kBuiltSampleRealmDir = nullptr;
#endif

// The full realm's content tree, taken on the first call.
inline const SWrittenRealm& FullRealmFolder()
{
    static const std::unique_ptr<SWrittenRealm> s_Written =
        TakeOrBuildRealm("full realm", kBuiltRealmDir, BuiltFullRealmFolder);
    return *s_Written;
}

// The large realm's content tree built here: its own files built and written, its resource bundles
// the full realm's written ones (the builder makes them byte for byte the same), linked in after them
// as its tree holds them. Linked from the build's folder, they are checked as the full realm's are.
inline std::unique_ptr<SWrittenRealm> BuiltLargeRealmFolder()
{
    auto written = std::make_unique<SWrittenRealm>();
    const SWrittenRealm& full = FullRealmFolder();
    if (!full.bOk) {
        written->error = full.error;
        return written;
    }
    SRealmFolder bundles{full.folder.content, {}};
    for (const std::string& name : full.folder.names) {
        if (std::find(std::begin(kResBundleNames), std::end(kResBundleNames), name) != std::end(kResBundleNames)) {
            bundles.names.push_back(name);
        }
    }
    written->bOk = bWriteRealmFolder(written->dir.Path(), content_builder::BuildLargeRealmContentWithoutBundles(),
                                     written->folder, written->error, bundles);
    for (const content_builder::SListedFile& file : full.built) {
        if (std::find(bundles.names.begin(), bundles.names.end(), file.strName) != bundles.names.end()) {
            written->built.push_back(file);
        }
    }
    return written;
}

// The large realm's content tree, taken on the first call.
inline const SWrittenRealm& LargeRealmFolder()
{
    static const std::unique_ptr<SWrittenRealm> s_Written =
        TakeOrBuildRealm("large realm", kBuiltLargeRealmDir, BuiltLargeRealmFolder);
    return *s_Written;
}

// The small sample realm's tree, taken on the first call; built here it is written and let go, as
// the full realm's is.
inline const SWrittenRealm& SampleRealmFolder()
{
    static const std::unique_ptr<SWrittenRealm> s_Written = TakeOrBuildRealm("sample realm", kBuiltSampleRealmDir, [] {
        auto written = std::make_unique<SWrittenRealm>();
        written->bOk = bWriteRealmFolder(written->dir.Path(), content_builder::BuildSampleContent(), written->folder,
                                         written->error);
        return written;
    });
    return *s_Written;
}

// The full realm's content tree put into content.
inline void PutFullRealmContent(const std::filesystem::path& content)
{
    PutRealmFolder(FullRealmFolder(), content);
}

// The large realm's content tree put into content.
inline void PutLargeRealmContent(const std::filesystem::path& content)
{
    PutRealmFolder(LargeRealmFolder(), content);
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
                 ASSERT_NO_FATAL_FAILURE(PutLargeRealmContent(content));
                 StartScenarioZero();
             }}};
}

}  // namespace scn_test
