// What the event screen tests share: an event set compiled into the content folder with the event data
// rebuilt from it, the officers' faces set for a test and put back, and the lines the message window
// showed, one a line.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "event_builder.h"
#include "support/event_set_folder.h"
#include "events/event_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "text/mes_transcript.h"

namespace event_screen_support {

inline ::testing::AssertionResult InstallEventSet(const std::filesystem::path& content, const std::string& set) {
    if (const std::string error = testsupport::strCompileEventSets(content, set); !error.empty()) {
        return ::testing::AssertionFailure() << error;
    }
    Event()->Initialize(static_cast<EPerson>(0), 1);
    return ::testing::AssertionSuccess();
}

// Each officer's face set as given (officer, face); the faces they had, to put back with RestoreFaces.
inline std::vector<std::pair<int32_t, int32_t>> SetFaces(std::initializer_list<std::pair<int32_t, int32_t>> faces) {
    CPersonElement* people = g_GameData.cGetPersonElement();
    people->Bind();
    std::vector<std::pair<int32_t, int32_t>> before;
    for (const auto& [person, face] : faces) {
        SPersonSaveData* record = people->pGetRecord(static_cast<uint32_t>(person));
        before.push_back({person, record->nGet<SPersonSaveData::kFace>()});
        record->Set<SPersonSaveData::kFace>(face);
    }
    return before;
}

inline void RestoreFaces(const std::vector<std::pair<int32_t, int32_t>>& faces) {
    for (const auto& [person, face] : faces) {
        g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(person))->Set<SPersonSaveData::kFace>(face);
    }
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
