// What the event screen tests share: an event set compiled into the content folder with the event data
// rebuilt from it, and the lines the message window showed, one a line.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "event_builder.h"
#include "events/event_manager.h"
#include "text/mes_transcript.h"

namespace event_screen_support {

inline ::testing::AssertionResult InstallEventSet(const std::filesystem::path& content, const std::string& set) {
    const evb::SCompileResult compiled = evb::Compile(set);
    if (!compiled.bOk) {
        return ::testing::AssertionFailure() << compiled.strError;
    }
    for (const evb::SOutputFile& file : compiled.aFile) {
        const std::filesystem::path path = content / file.strName;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.aBytes.data()), static_cast<std::streamsize>(file.aBytes.size()));
    }
    Event()->Initialize(static_cast<EPerson>(0), 1);
    return ::testing::AssertionSuccess();
}

inline std::string strShownMessages() {
    std::string messages;
    for (uint32_t i = 0; i < mes_transcript::uiGetCount(); ++i) {
        if (const SMesTranscriptEntry* entry = mes_transcript::pGetEntry(i); entry != nullptr) {
            messages += "  kind " + std::to_string(entry->eKind) + " speaker " + std::to_string(entry->nSpeaker) +
                        " answer " + std::to_string(entry->nAnswer) + ": " + entry->szText + "\n";
        }
    }
    return messages;
}

}  // namespace event_screen_support
