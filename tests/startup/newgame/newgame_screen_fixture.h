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
        const std::vector<widget_parts_fixture::SOwnGroup> own = OwnGroups();
        WriteOwnGroups(own);
        StartScreen(kGroups);
        LoadOwnTable(own);
        LoadPictureGroup();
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

    // Group 0 below, and the middle map's groups (84: its background, areas in their sizes, markers,
    // city sprite and ring; 281: the city icons) in archives of the test's own.
    static std::vector<widget_parts_fixture::SOwnGroup> OwnGroups()
    {
        std::vector<content_builder::SIdCodedPartSize> map;
        for (int32_t part = 1091; part <= 1188; ++part) {
            content_builder::SIdCodedPartSize size{0, 0};
            if (part <= 1096) {
                size = {16, 16};
            } else if (part == 1114 || part == 1115) {
                size = {12, 10};
            } else if (part == 1124) {
                size = {10, 8};
            } else if (part == 1130) {
                size = {656, 428};
            } else if (part >= 1131 && part <= 1170) {
                const CREGION area = CMiddleMap::rgGetCityArea(part - 1131);
                size = {static_cast<uint16_t>(area.width), static_cast<uint16_t>(area.height)};
            } else if (part >= 1181) {
                size = {static_cast<uint16_t>(30 + (part - 1181)), 30};
            }
            map.push_back(size);
        }
        std::vector<content_builder::SIdCodedPartSize> icons;
        for (int32_t part = 4865; part <= 4881; ++part) {
            icons.push_back(part == 4881 ? content_builder::SIdCodedPartSize{24, 24}
                                         : content_builder::SIdCodedPartSize{12, 12});
        }
        return {{84, 1850, 1091, 1188, map}, {281, 1851, 4865, 4881, icons}, {0, 1400, 0, 226, Group0Sizes()}};
    }

    // Group 0 with the country map's backdrop (part 132, 308 x 400), the city dot (141, 8 x 8) and the
    // 40 country shapes (187 on) at their territories' sizes.
    static std::vector<content_builder::SIdCodedPartSize> Group0Sizes()
    {
        std::vector<content_builder::SIdCodedPartSize> sizes;
        for (int32_t part = 0; part <= 226; ++part) {
            content_builder::SIdCodedPartSize size = content_builder::IdCodedPartSize(part);
            if (part == CStartupMap::kBackdropPart) {
                size = {308, 400};
            } else if (part == CStartupMap::kDotPart) {
                size = {8, 8};
            } else if (part >= CStartupMap::kShapePartFirst && part < CStartupMap::kShapePartFirst + 40) {
                const CREGION country = CStartupMap::rgGetCountryRegion(part - CStartupMap::kShapePartFirst);
                size = {static_cast<uint16_t>(country.width), static_cast<uint16_t>(country.height)};
            }
            sizes.push_back(size);
        }
        return sizes;
    }

    // The group holding the start-up pictures' parts, id-coded, with the country map's picture
    // (32) at 308 x 400.
    void LoadPictureGroup()
    {
        const ESurfaceParts part =
            static_cast<ESurfaceParts>(CStartupBaseDialog::kFirstPicturePart + CStartupMap::kBackdropPicture);
        const EG1T group = pGetPartsMgr()->GetG1TID(part);
        ASSERT_NE(group, EG1T_COUNT);
        const SG1TGroup& row = pGetPartsMgr()->GetGroup(group);
        std::vector<content_builder::SIdCodedPartSize> sizes;
        for (uint32_t p = row.uiFirstPart; p <= row.uiLastPart; ++p) {
            sizes.push_back(p == static_cast<uint32_t>(part) ? content_builder::SIdCodedPartSize{308, 400}
                                                              : content_builder::SIdCodedPartSize{1, 1});
        }
        m_PictureArchive = content_builder::BuildIdCodedPartArchive(static_cast<int32_t>(row.uiFirstPart), sizes,
                                                                    content_builder::EIdCodedLayout::ROWS);
        ovra::CByteArrayInputStream stream;
        stream.Open(m_PictureArchive.data(), 0, static_cast<uint32_t>(m_PictureArchive.size()));
        ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(group, &stream));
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
