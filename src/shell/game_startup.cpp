// The top-level game object's start-up: loading a scenario over the base scenario, the resident
// archives and start-up UI parts, and the game's initialisation.
#include <cstdio>

#include "core/file/err_log_file.h"
#include "core/resource/archives_mgr.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/net_config.h"
#include "rules/quorfunc.h"
#include "shell/app_end.h"
#include "shell/cafe_cache_scenes.h"
#include "shell/game_helpers.h"
#include "shell/game_system.h"
#include "shell/game_system_save.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/parts_mgr.h"

namespace {

// The UI-part groups the menus of the start-up share, loaded once with the resident archives.
constexpr EG1T kStartupPartGroups[] = {static_cast<EG1T>(82), static_cast<EG1T>(86), static_cast<EG1T>(289)};

void WriteScenarioFailure(int32_t scenario)
{
    char text[48];
    std::snprintf(text, sizeof(text), "failed to load scenario %d\n", static_cast<int>(scenario));
    g_ErrLogFile.Write(text);
}

}  // namespace

bool CGame::LoadScenario(EScenario s)
{
    const bool baseLoaded = g_GameData.LoadScenario(kBaseScenario);
    SetScenario(s);
    // A scenario over a base that did not load would leave tables of neither: it is not tried.
    bool loaded = baseLoaded;
    if (baseLoaded && static_cast<int32_t>(s) > 0) {
        loaded = g_GameData.LoadScenario(s);
        // A scenario that failed part-way leaves tables of both: the base is loaded again, whole.
        if (!loaded) {
            g_GameData.LoadScenario(kBaseScenario);
            SetScenario(kBaseScenario);
        }
    }
    // A load cut short by the orderly end, begun in a frame the reads' waits presented, which took the
    // files and the heaps away: nothing is bound again, and the end is no failed load.
    if (!loaded && CheckExitGame()) {
        return false;
    }
    g_GameData.Initialize();
    g_GameData.InitializeAfterScenario();
    quorfunc::CalcAllCityDistanceData();
    if (!loaded) {
        WriteScenarioFailure(baseLoaded ? static_cast<int32_t>(s) : static_cast<int32_t>(kBaseScenario));
    }
    return loaded;
}

void CGame::Initialize()
{
    // The settings start from their defaults; the saved system data, when there is one, replaces them.
    m_SystemData.Reset();
    bGameSystemLoad();
    // The frames the load pumps may have begun the orderly end: nothing more is loaded then.
    if (CheckExitGame()) {
        return;
    }
    m_nSoundStarted = 1;
    g_AdjustParamElement.Initialize();
    g_NetConfigElement.Initialize();
    LoadScenario(kBaseScenario);
    ReCreateMakeData();
    m_nMapShuffleMode = 0;
    for (int32_t i = 0; i < kCityOrderNum; ++i) {
        m_anCityOrder[i] = i;
    }
    m_nShuffleWord = 0;
}

void CGame::ReadArchives()
{
    if (CArchivesMgr* archives = pGetArchivesMgr()) {
        for (int32_t id : kResidentArchives) {
            archives->Add(id, 1);
        }
    }
    if (CPartsMgr* parts = pGetPartsMgr()) {
        for (EG1T group : kStartupPartGroups) {
            parts->Load(group, -1, nullptr);
        }
    }
    CStartupBaseDialog::CreateFromStreamBaseDialogBG();
    CafeCacheForMainMenu();
}
