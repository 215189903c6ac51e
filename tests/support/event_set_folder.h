// Event sets compiled by the event builder into a test's content folder, one file per output.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "event_builder.h"

namespace testsupport {

// Compiles source (whole sets) into folder; the builder's error, empty when every file was written.
inline std::string strCompileEventSets(const std::filesystem::path& folder, const std::string& source) {
    const evb::SCompileResult result = evb::Compile(source);
    if (!result.bOk) {
        return result.strError.empty() ? std::string("the sets do not compile") : result.strError;
    }
    for (const evb::SOutputFile& file : result.aFile) {
        const std::filesystem::path path = folder / file.strName;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.aBytes.data()), static_cast<std::streamsize>(file.aBytes.size()));
    }
    return {};
}

}  // namespace testsupport
