// The census written to a file at the orderly end, with the host's online-service objects looked
// at once a frame.
#include "shell/census_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/lowlib/census.h"
#include "platform/nex/nex_call_context.h"
#include "platform/nex/nex_netz.h"
#include "platform/nex/nex_ngs_facade.h"
#include "platform/nex/nex_station.h"

namespace census_file {
namespace {

// Keeps the output path, whose being non-empty is the switch for the whole module: the per-frame
// look and the final write do nothing without it. The environment must therefore be read before
// the first frame.
std::string s_strPath;

}  // namespace

void StartFromEnvironment()
{
    const char* path = std::getenv("QUOR_CENSUS");
    s_strPath = path != nullptr ? path : "";
    // A variable that is set but empty counts as not set.
    if (!s_strPath.empty()) {
        census::SetEnabled(true);
    }
}

void Look()
{
    if (!s_strPath.empty()) {
        NoteHostObjects();
    }
}

void NoteHostObjects()
{
    struct SHostObject {
        const char* pszName;
        bool bExists;
    };
    const SHostObject objects[] = {
        {"NetZ", nn::nex::ProductFacade::GetInstance() != nullptr},
        {"Session", nn::nex::Session::GetInstance() != nullptr},
        {"StationManager", nn::nex::StationManager::GetInstance() != nullptr},
        {"Station", nn::nex::Station::GetLocalInstance() != nullptr},
        {"Scheduler", nn::nex::Scheduler::GetInstance() != nullptr},
        {"Core", nn::nex::Core::GetInstance() != nullptr},
        {"EventLog", nn::nex::EventLog::GetInstance() != nullptr},
        {"TraceLog", nn::nex::TraceLog::GetInstance() != nullptr},
    };
    for (const SHostObject& object : objects) {
        // Made once: the first look that finds it.
        if (object.bExists && census::Find(object.pszName).uiMade == 0) {
            census::Made(object.pszName);
        }
    }
}

bool bWrite()
{
    if (s_strPath.empty()) {
        // No file asked for counts as success.
        return true;
    }
    std::FILE* file = std::fopen(s_strPath.c_str(), "w");
    if (file == nullptr) {
        return false;
    }
    bool ok = true;
    const uint32_t count = census::uiGetCount();
    for (uint32_t i = 0; i < count; ++i) {
        const census::SCensusEntry entry = census::GetEntry(i);
        // The print stands before the && so that later entries are still written after one has
        // failed.
        ok = std::fprintf(file, "%s\t%u\t%u\n", entry.pszName, entry.uiMade, entry.uiUpdated) > 0 && ok;
    }
    // The close comes first so that it runs even after a failed print; it also reports errors in
    // flushing buffered lines.
    return std::fclose(file) == 0 && ok;
}

}  // namespace census_file
