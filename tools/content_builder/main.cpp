// quor_content_builder [--large] [--id-coded] <out dir> [<boss dir>]: writes the full realm's content
// tree (with --large the large realm's, which the benchmarks play on) with the game's sound banks and
// voice files under the first folder and, when a second is given, the content-delivery source folder's
// sample data under it. The UI parts are the player's, drawn for a person; with --id-coded the
// id-coded ones, whose pixels name the parts.
// quor_content_builder --id-coded-beside=<content dir> <out dir>: writes the full realm's resource
// bundles with the id-coded parts and its face flags file under the second folder, and links every
// other file of the content folder (and each bundle that comes out the same) into it: the content the
// picture tests decode. The list of the full realm's files is written beside it last, for the tests
// that play on the full realm.
// quor_content_builder --large-beside=<id-coded dir> <out dir>: writes the large realm's own files
// (its scenarios and tuning) under the second folder and links the first folder's resource bundles
// into it, which are the large realm's byte for byte; the list of the large realm's files is written
// beside it last, for the tests that play on the large realm. The first folder's list must be current.
// quor_content_builder --sample-realm <out dir>: writes the small sample realm's tree (id-coded) under
// the folder and the list of its files beside it last, for the tests that play on the sample realm.
// quor_content_builder --plain-parts=<parts list>: prints, by screen, the parts of a list of the parts
// screens show ("screen: part part ...", as the picture tests write the parts they decode) that the
// player's set still draws in its default look, a plain panel that says nothing of what it is.
// quor_content_builder --biographies=<content dir>: writes the full realm's officer biographies into
// the content folder's message files (the large realm's are written with it by --large).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "content_builder/full_realm.h"
#include "content_builder/game_sound_content.h"
#include "content_builder/large_realm.h"
#include "content_builder/officer_biographies.h"
#include "content_builder/player_parts.h"
#include "content_builder/realm_file_list.h"
#include "content_builder/sample_portraits.h"
#include "content_builder/sample_startup.h"
#include "core/resource/res_manager.h"

namespace {

namespace fs = std::filesystem;

bool isBundleName(const std::string& name)
{
    return std::any_of(std::begin(kResBundleNames), std::end(kResBundleNames),
                       [&name](const char* bundle) { return name == bundle; });
}

// Whether the file at path holds exactly bytes.
bool bHoldsBytes(const fs::path& path, const content_builder::Bytes& bytes)
{
    std::error_code ec;
    if (fs::file_size(path, ec) != bytes.size() || ec) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return held.size() == bytes.size() && std::equal(held.begin(), held.end(), bytes.begin(),
                                                     [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

// The folder out made empty, the list of its files beside it removed first (a list left would name
// files no longer there).
bool bFreshRealmFolder(const fs::path& out, std::string& error)
{
    std::error_code ec;
    fs::remove(content_builder::strRealmFileListPath(out.string()), ec);
    fs::remove_all(out, ec);
    fs::create_directories(out, ec);
    if (ec) {
        error = "cannot create " + out.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// The id-coded bundles under out, every other file of content linked.
bool bWriteIdCodedBeside(const fs::path& content, const fs::path& out, std::string& error)
{
    if (!bFreshRealmFolder(out, error)) {
        return false;
    }
    std::error_code ec;
    // Each bundle written as it is packed, where it is not the content folder's byte for byte.
    bool bWritten = true;
    const auto write = [&](const content_builder::SContentFile& bundle) {
        if (bWritten && !bHoldsBytes(content / bundle.strName, bundle.data)) {
            bWritten = content_builder::bWriteContentFile(out.string(), bundle, error);
        }
    };
    std::vector<std::string> names;
    for (const content_builder::SContentFile& file :
         content_builder::BuildFullRealmContent(content_builder::EPartLook::ID_CODED, write)) {
        names.push_back(file.strName);
        // The face flags file is the id-coded set's own: it calls valid only the faces that set draws.
        if (bWritten && file.strName == content_builder::kKaoFlagsFileName) {
            bWritten = content_builder::bWriteContentFile(out.string(), file, error);
        }
    }
    if (!bWritten) {
        return false;
    }
    // Hard links, not symbolic ones: the game opens no file through a symbolic link.
    for (auto it = fs::recursive_directory_iterator(content, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path target = out / fs::relative(it->path(), content, ec);
        if (ec || fs::exists(target)) {
            continue;
        }
        if (it->is_directory()) {
            fs::create_directories(target, ec);
        } else {
            fs::create_hard_link(it->path(), target, ec);
            if (ec) {
                ec.clear();
                fs::copy_file(it->path(), target, ec);
            }
        }
        if (ec) {
            error = "cannot link " + target.string() + ": " + ec.message();
            return false;
        }
    }
    if (ec) {
        error = "cannot read " + content.string() + ": " + ec.message();
        return false;
    }
    return content_builder::bWriteRealmFileList(out.string(), "/proc/self/exe", names, error);
}

// The large realm's own files under out, the full realm's bundles linked from the id-coded folder
// (whose list must be current): the large realm's tree, listed in the order the builder makes it.
bool bWriteLargeBeside(const fs::path& idCoded, const fs::path& out, std::string& error)
{
    std::vector<content_builder::SListedFile> full;
    if (!content_builder::bReadRealmFileList(idCoded.string(), "/proc/self/exe", full, error)) {
        return false;
    }
    if (!bFreshRealmFolder(out, error)) {
        return false;
    }
    std::error_code ec;
    const std::vector<content_builder::SContentFile> own = content_builder::BuildLargeRealmContentWithoutBundles();
    if (!content_builder::bWriteContentFiles(out.string(), own, error)) {
        return false;
    }
    std::vector<std::string> names;
    for (const content_builder::SContentFile& file : own) {
        names.push_back(file.strName);
    }
    for (const char* bundle : kResBundleNames) {
        const fs::path from = content_builder::strHostPath(idCoded.string(), bundle);
        const fs::path to = content_builder::strHostPath(out.string(), bundle);
        fs::create_hard_link(from, to, ec);
        if (ec) {
            ec.clear();
            fs::copy_file(from, to, ec);
        }
        if (ec) {
            error = "cannot link " + to.string() + ": " + ec.message();
            return false;
        }
        names.push_back(bundle);
    }
    return content_builder::bWriteRealmFileList(out.string(), "/proc/self/exe", names, error);
}

// The small sample realm's tree under out, and its list.
bool bWriteSampleRealm(const fs::path& out, std::string& error)
{
    if (!bFreshRealmFolder(out, error)) {
        return false;
    }
    std::vector<std::string> names;
    {
        const std::vector<content_builder::SContentFile> tree = content_builder::BuildSampleContent();
        if (!content_builder::bWriteContentFiles(out.string(), tree, error)) {
            return false;
        }
        for (const content_builder::SContentFile& file : tree) {
            names.push_back(file.strName);
        }
    }
    return content_builder::bWriteRealmFileList(out.string(), "/proc/self/exe", names, error);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    constexpr std::string_view kBeside = "--id-coded-beside=";
    constexpr std::string_view kLargeBeside = "--large-beside=";
    for (const auto& [mode, write] : {std::pair{kBeside, &bWriteIdCodedBeside}, std::pair{kLargeBeside, &bWriteLargeBeside}}) {
        if (args.size() == 2 && args[0].rfind(mode, 0) == 0) {
            std::string error;
            if (!write(args[0].substr(mode.size()), args[1], error)) {
                std::fprintf(stderr, "quor_content_builder: %s\n", error.c_str());
                return 1;
            }
            return 0;
        }
    }
    if (args.size() == 2 && args[0] == "--sample-realm") {
        std::string error;
        if (!bWriteSampleRealm(args[1], error)) {
            std::fprintf(stderr, "quor_content_builder: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    // The full realm's officer biographies, written into the message files compiled beforehand.
    constexpr std::string_view kBiographies = "--biographies=";
    if (args.size() == 1 && args[0].rfind(kBiographies, 0) == 0) {
        std::string error;
        if (!content_builder::bWriteBiographies(args[0].substr(kBiographies.size()),
                                                content_builder::FullRealmBiographies(), error)) {
            std::fprintf(stderr, "quor_content_builder: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    constexpr std::string_view kPlainParts = "--plain-parts=";
    if (args.size() == 1 && args[0].rfind(kPlainParts, 0) == 0) {
        const std::string path = args[0].substr(kPlainParts.size());
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "quor_content_builder: cannot read %s\n", path.c_str());
            return 1;
        }
        const std::string list((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::fputs(content_builder::strPlainPlayerParts(list).c_str(), stdout);
        return 0;
    }
    bool large = false;
    bool idCoded = false;
    while (!args.empty() && (args.front() == "--large" || args.front() == "--id-coded")) {
        (args.front() == "--large" ? large : idCoded) = true;
        args.erase(args.begin());
    }
    if (args.size() != 1 && args.size() != 2) {
        std::fprintf(stderr, "usage: quor_content_builder [--large] [--id-coded] <out dir> [<boss dir>]\n"
                             "       quor_content_builder --id-coded-beside=<content dir> <out dir>\n"
                             "       quor_content_builder --large-beside=<id-coded dir> <out dir>\n"
                             "       quor_content_builder --sample-realm <out dir>\n"
                             "       quor_content_builder --plain-parts=<parts list>\n"
                             "       quor_content_builder --biographies=<content dir>\n");
        return 2;
    }
    const content_builder::EPartLook look = idCoded ? content_builder::EPartLook::ID_CODED : content_builder::EPartLook::PLAYER;
    std::string error;
    // Each bundle written as it is packed: a realm's bundles are not all held at once.
    bool bWritten = true;
    const auto write = [&](const content_builder::SContentFile& bundle) {
        bWritten = bWritten && content_builder::bWriteContentFile(args[0], bundle, error);
    };
    auto content = large ? content_builder::BuildLargeRealmContent(look, write) : content_builder::BuildFullRealmContent(look, write);
    content.erase(std::remove_if(content.begin(), content.end(),
                                 [](const content_builder::SContentFile& file) { return isBundleName(file.strName); }),
                  content.end());
    for (content_builder::SGameSoundFile& file : content_builder::BuildGameSoundFiles()) {
        content.push_back({file.name, std::move(file.bytes)});
    }
    if (!bWritten || !content_builder::bWriteContentFiles(args[0], content, error) ||
        (args.size() == 2 &&
         !content_builder::bWriteContentFiles(args[1], content_builder::BuildSampleBossFiles(), error))) {
        std::fprintf(stderr, "quor_content_builder: %s\n", error.c_str());
        return 1;
    }
    // The large realm is written over a copy of the full realm's tree: its officers' biographies
    // take the place of the full realm's in the messages copied with it.
    if (large && fs::exists(fs::path(args[0]) / "Ux" / "Msg") &&
        !content_builder::bWriteBiographies(args[0], content_builder::LargeRealmBiographies(), error)) {
        std::fprintf(stderr, "quor_content_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
