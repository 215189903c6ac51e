// The screen of the new game's step tests: the modal script over the widget screen, with the content
// folder as the file system's current directory (scenario files written there), a UI-part group 0
// whose country shapes, dot and map backdrop have their real sizes, the start-up pictures' group with
// the country map's picture, and the sample content's scenario 2 loadable as the realm.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "content_builder/sample_content.h"
#include "core/fs/core_fs_fixture.h"
#include "core/fs/input_stream.h"
#include "core/lowlib/core_hooks.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "shell/game_system.h"
#include "startup/newgame/startup_map.h"
#include "startup/startup_base_dialog.h"
#include "strategy/screen/middle_map.h"
#include "newgame_parts.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/parts_mgr.h"

namespace newgame_screen {

class NewGameScreenFixture : public modal_script_fixture::TModalScript<widget_screen_fixture::WidgetScreenFixture> {
protected:
    static constexpr std::initializer_list<int32_t> kGroups = {82, 79, 225, 226, 227, 228, 229, 230,
                                                               231, 232, 233, 234, 235, 269, 270};

    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        const std::vector<widget_parts_fixture::SOwnGroup> own = newgame_parts::OwnGroups();
        WriteOwnGroups(own);
        StartScreen(kGroups);
        LoadOwnTable(own);
        newgame_parts::LoadPictureGroup(m_PictureArchive);
        StartScript();
        g_pFileLayerAllocator = &m_Heap;
        ResetGame();
    }
    void TearDown() override
    {
        StopScript();
        ResetGame();
        std::destroy_at(&g_GameData);
        std::construct_at(&g_GameData);
        std::destroy_at(&g_AdjustParamElement);
        std::construct_at(&g_AdjustParamElement);
        g_pFileLayerAllocator = nullptr;
        WidgetScreenFixture::TearDown();
    }
    static void ResetGame()
    {
        CGame* game = pGetGame();
        game->SetMapShuffleMode(0);
        game->SetShuffleWord(0);
        game->SetEtcScenarioFlag(0);
        for (int32_t c = 0; c < 40; ++c) {
            game->pGetCityOrderTable()[c] = c;
        }
    }

    // A content file by its game name.
    void WriteContent(const std::string& gameName, const content_builder::Bytes& data)
    {
        fstest::WriteHostFile(content_builder::strHostPath(m_Folders.Content().string(), gameName),
                              std::string(data.begin(), data.end()));
    }
    void WriteSampleScenarios()
    {
        for (const content_builder::SContentFile& file : content_builder::SampleContent()) {
            if (file.strName.rfind("Ux\\Scenario\\", 0) == 0 || file.strName.rfind("Ux\\Adjust", 0) == 0) {
                WriteContent(file.strName, file.data);
            }
        }
    }
    // The sample's scenario 2 as the loaded realm.
    void LoadSampleRealm()
    {
        WriteSampleScenarios();
        g_AdjustParamElement.Initialize();
        ASSERT_TRUE(g_GameData.LoadScenario(static_cast<EScenario>(content_builder::kSampleScenario2)));
        g_GameData.Initialize();
    }

    content_builder::Bytes m_PictureArchive;
};

}  // namespace newgame_screen
