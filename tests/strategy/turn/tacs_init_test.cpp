// The start-up preparation of the city view's depth: the depth of the first arranged object's cell
// (each coordinate capped at 256, the index falling back to 0 outside the table) becomes the object
// manager's depth bias, the objects are destroyed, and missing map files leave start-up going.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "content_builder/btl_arr_content.h"
#include "content_builder/btl_stage_content.h"
#include "core/resource/resource_fixture.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/turn/tacs_init.h"

namespace tacs_init_test {

// Every cell of the depth table holds a value of its own (3 x index + 1), so that the bias names the
// cell it was read from; a fresh object manager stands in for the program's, and city map 54's
// arrangement file is the one a case writes into the resource bundles (its cell-depth file is missing,
// so the table stays as set).
class TacsInitTest : public restest::ResourceFixture {
protected:
    void SetUp() override {
        restest::ResourceFixture::SetUp();
        auto& table = btl_map_grid::GetCellDepthTable();
        for (int32_t i = 0; i < btl_map_grid::kSquareNum; ++i) {
            table[i] = 3 * i + 1;
        }
        m_pSaved = g_pBtlObjManager;
        g_pBtlObjManager = &m_Objects;
        m_Objects.SetCityDepthBias(-5);
        g_StandInJournal.Clear();
    }
    void TearDown() override {
        auto& table = btl_map_grid::GetCellDepthTable();
        for (int32_t& depth : table) {
            depth = 0;
        }
        g_pBtlObjManager = m_pSaved;
        g_StandInJournal.Clear();
        restest::ResourceFixture::TearDown();
    }

    // Starts the resources again with an arrangement of buildings at these cells (none: no file).
    void Arrange(const std::vector<std::pair<int32_t, int32_t>>& cells) {
        TermResManager();
        m_Resources.erase(CBtlObjManager::GetArrDataFileID(54));
        if (!cells.empty()) {
            std::vector<content_builder::SArrRecord> records;
            for (const auto& [x, y] : cells) {
                for (const content_builder::SArrRecord& r : content_builder::ArrObject({61}, CNPOINT(x, y), 1)) {
                    records.push_back(r);
                }
            }
            m_Resources[CBtlObjManager::GetArrDataFileID(54)] = content_builder::BuildArrDataFile(records);
        }
        StartResources();
    }

    CBtlObjManager m_Objects;

private:
    CBtlObjManager* m_pSaved = nullptr;
};

// The bias is the depth at the first object's cell: x + 256 y with each coordinate capped at 256 (not
// 255), 0 when the index leaves 0..65,535; without an arrangement cell (0, 0). The objects and the
// stage are gone afterwards.
TEST_F(TacsInitTest, TheFirstObjectsCellGivesTheDepthBias) {
    struct SCase {
        const char* pszName;
        std::vector<std::pair<int32_t, int32_t>> objects;
        int32_t nIndex;
    };
    const SCase kCases[] = {
        {"no arrangement", {}, 0},
        {"an ordinary cell", {{7, 3}}, 7 + 256 * 3},
        {"only the first object counts", {{7, 3}, {9, 9}}, 7 + 256 * 3},
        {"column 300 is taken as 256", {{300, 10}}, 2'816},
        {"row 255 is the last row", {{255, 255}}, 65'535},
        {"row 256 passes the table", {{300, 256}}, 0},
        {"a negative column", {{-1, 0}}, 0},
        {"a row far below the table", {{0, -8'388'608}}, 0},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        Arrange(c.objects);
        TacsInit();
        EXPECT_EQ(m_Objects.nGetCityDepthBias(), 3 * c.nIndex + 1);
        EXPECT_EQ(m_Objects.nGetArrDataNum(), 0);
        EXPECT_EQ(m_Objects.uiGetStageID(), CBtlMapManager::kNoStage);
    }
}

// Without an object manager only the depths are read; nothing else is touched.
TEST_F(TacsInitTest, NoObjectManagerReadsOnlyTheDepths) {
    g_pBtlObjManager = nullptr;
    std::vector<int32_t> depths(btl_map_grid::kSquareNum, 0);
    depths[7 + 256 * 3] = 4321;
    m_Resources[CBtlMapManager::GetCellDepthFileID(54)] = content_builder::BuildCellDepthFile(depths);
    Arrange({{7, 3}});
    TacsInit();
    EXPECT_EQ(btl_map_grid::GetCellDepthTable()[7 + 256 * 3], 4321);
    EXPECT_EQ(m_Objects.nGetCityDepthBias(), -5);
    EXPECT_EQ(m_Objects.nGetArrDataNum(), 0);
}

// The depths come from the cell-depth file of stage 54's city map in the resource bundles.
class TacsInitFileTest : public restest::ResourceFixture {};

TEST_F(TacsInitFileTest, TheDepthBiasIsReadFromTheCityMapsCellDepthFile) {
    std::vector<int32_t> depths(btl_map_grid::kSquareNum, 0);
    depths[7 + 256 * 3] = 4321;
    m_Resources[CBtlMapManager::GetCellDepthFileID(54)] = content_builder::BuildCellDepthFile(depths);
    m_Resources[CBtlObjManager::GetArrDataFileID(54)] =
        content_builder::BuildArrDataFile(content_builder::ArrObject({61}, CNPOINT(7, 3), 1));
    StartResources();
    CBtlObjManager objects;
    CBtlObjManager* saved = g_pBtlObjManager;
    g_pBtlObjManager = &objects;
    TacsInit();
    EXPECT_EQ(objects.nGetCityDepthBias(), 4321);
    g_pBtlObjManager = saved;
    btl_map_grid::GetCellDepthTable()[7 + 256 * 3] = 0;
}

}  // namespace tacs_init_test
