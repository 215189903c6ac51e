// The battle map manager: stage ids and their files, the battle stage of an attack, and loading
// stages from the resource bundles: the grid tables in their order (a missing file stops the load and
// keeps what came before), stage 14's own files, a city map's grid scaled to the screen and its map
// size by the screen's shape, the pictures with the map's part sprites, and unloading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_map_manager.h"
#include "content_builder/btl_stage_content.h"
#include "content_builder/btl_stage_design.h"
#include "core/resource/resource_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "support/test_heap.h"
#include "ui/framework/window_system.h"

namespace btl_map_manager_test {

using content_builder::SContentResource;
using M = CBtlMapManager;

// A stage's files with pictures, built once for the process.
const std::vector<SContentResource>& StageFiles(uint32_t stage)
{
    static std::map<uint32_t, std::vector<SContentResource>> built;
    auto it = built.find(stage);
    if (it == built.end()) {
        it = built.emplace(stage, content_builder::BuildSampleStageResources(stage, true)).first;
    }
    return it->second;
}

// The files of stage ids 0..49 and 50 and up: map, city map, and each file's resource id.
TEST(MapStageIdTest, StageIdsNameTheirMapsAndFiles)
{
    struct SCase {
        uint32_t uiStage;
        uint32_t uiMap;
        uint32_t auiFiles[9];  // bitmap, position, depth, stage data, grids 0..2, cell depth, bitmap-to-metre
    };
    const SCase kCases[] = {
        {0, 1, {832, 877, 922, 1229, 1103, 1130, 1157, 1076, 805}},
        {13, 9, {867, 912, 957, 1237, 1111, 1138, 1165, 1084, 813}},
        {14, 13, {727, 728, 729, 735, 732, 731, 730, 734, 733}},
        {43, 26, {857, 902, 947, 736, 1128, 1155, 1182, 1101, 830}},
        {44, 1, {859, 904, 949, 1229, 1103, 1130, 1157, 1076, 805}},
        {45, 0, {71, 74, 77, 104, 92, 95, 98, 89, 68}},
        {47, 2, {73, 76, 79, 106, 94, 97, 100, 91, 70}},
        {48, 3, {773, 767, 769, 723, 715, 717, 719, 721, 738}},
        {49, 4, {774, 768, 770, 724, 716, 718, 720, 722, 739}},
        {50, 0, {1277, 0, 1297, 1257, 1359, 1359, 1359, 1339, 1319}},
        {54, 0, {1275, 0, 1295, 1255, 1357, 1357, 1357, 1337, 1317}},
        {89, 0, {1294, 0, 1314, 1274, 1376, 1376, 1376, 1356, 1336}},
        {90, 0, {1277, 0, 1297, 1257, 1359, 1359, 1359, 1339, 1319}},
    };
    const ESeason season = static_cast<ESeason>(2);
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.uiStage);
        const uint32_t s = c.uiStage;
        EXPECT_EQ(M::uiStageIDToMapID(s), s < 50 ? c.uiMap : 0u);
        EXPECT_EQ(M::GetBmpFileID(s, season), c.auiFiles[0]);
        EXPECT_EQ(M::GetPositionFileID(s, season), c.auiFiles[1]);
        EXPECT_EQ(M::GetDepthFileID(s, season, static_cast<EZoomMode>(1)), c.auiFiles[2]);
        EXPECT_EQ(M::GetStageDataFileID(s), c.auiFiles[3]);
        for (int32_t t = 0; t < 3; ++t) {
            EXPECT_EQ(M::GetGridRenderdFileID(s, static_cast<EGridType>(t)), c.auiFiles[4 + t]) << "grid " << t;
        }
        EXPECT_EQ(M::GetCellDepthFileID(s), c.auiFiles[7]);
        EXPECT_EQ(M::GetBmp2WorldTblFileID(s), c.auiFiles[8]);
    }
    EXPECT_EQ(M::uiCityMapIndex(50), 2u);
    EXPECT_EQ(M::uiCityMapIndex(89), 19u);
    EXPECT_EQ(M::uiCityMapIndex(90), 2u);
    for (uint32_t s : {44u, 50u}) {
        EXPECT_FALSE(M::bVSBtlMapStageID(s)) << s;
    }
    EXPECT_TRUE(M::bVSBtlMapStageID(45) && M::bVSBtlMapStageID(49) && M::bVSOrgBtlMapStageID(47));
    EXPECT_FALSE(M::bVSOrgBtlMapStageID(48));
    EXPECT_FALSE(M::bCityMapStageID(45));
    EXPECT_TRUE(M::bCityMapStageID(50));
    for (uint32_t map = 0; map < 20; ++map) {
        const bool raised = map == 0 || map == 1 || map == 3 || map == 7 || map == 9 || map == 10 || map == 12 ||
                            map == 17 || map == 19;
        EXPECT_EQ(M::GetCityMapOffsetX(map), 12);
        EXPECT_EQ(M::GetCityMapOffsetY(map), raised ? -24 : 0) << map;
    }
}

// An attack from one of the defender's three invader cities is fought on its invasion stage, any
// other on its default stage; no city, or a defender without a record, gives stage 0.
TEST(MapStageIdTest, TheBattleStageOfAnAttackDependsOnTheInvaderCities)
{
    CCityElement* cities = g_GameData.cGetCityElement();
    cities->Bind();
    SCitySaveData* record = cities->pGetRecord(3);
    const SCitySaveData kept = *record;
    record->Set<SCitySaveData::kStage>(10);
    record->Set<SCitySaveData::kStage2>(20);
    record->SetAt<SCitySaveData::kInvader>(0, 5);
    record->SetAt<SCitySaveData::kInvader>(1, 7);
    record->SetAt<SCitySaveData::kInvader>(2, -1);
    const auto stage = [](int32_t attacker, int32_t defender) {
        return M::GetBtlFieldStageID(static_cast<ECity>(attacker), static_cast<ECity>(defender));
    };
    EXPECT_EQ(stage(7, 3), 20u);
    EXPECT_EQ(stage(5, 3), 20u);
    EXPECT_EQ(stage(1, 3), 10u);
    EXPECT_EQ(stage(-1, 3), 0u);
    EXPECT_EQ(stage(1, -1), 0u);
    EXPECT_EQ(stage(1, 45), 0u);
    *record = kept;
}

// Stages loaded from the resource bundles; surfaces from a heap of their own.
class MapManagerTest : public restest::ResourceFixture {
protected:
    static constexpr uint32_t kSurfaceHeapBytes = 48u << 20;

    void SetUp() override
    {
        ResourceFixture::SetUp();
        ASSERT_TRUE(m_Surfaces.isReady());
        m_Map.Init(1280, 720);
    }
    void TearDown() override
    {
        m_Map.DestroyStageData();
        m_Map.Term();
        if (m_bDisplay) {
            g_WindowSystem.Destroy();
        }
        EXPECT_EQ(m_Surfaces.pGet()->GetUsedSize(), 0u) << "a picture was not given back";
        ResourceFixture::TearDown();
    }
    // The bundles hold the files given.
    void Start(const std::vector<SContentResource>& files)
    {
        for (const SContentResource& r : files) {
            m_Resources[r.uiId] = r.data;
        }
        StartResources();
    }
    // The display of a screen size: a sprite screen for the map's sprites.
    void Display(int32_t width, int32_t height)
    {
        ASSERT_TRUE(g_WindowSystem.bCreate("map", CNPOINT(width, height), nullptr));
        m_bDisplay = true;
    }
    bool bLoad(uint32_t stage, EZoomMode zoom, int32_t withSurfaces)
    {
        return m_Map.CreateStageData(zoom, stage, m_Surfaces.pGet(), nullptr, withSurfaces, 1);
    }

    CTestHeap m_Surfaces{kSurfaceHeapBytes};
    CBtlMapManager m_Map;
    bool m_bDisplay = false;
};

// The castle stage's grid files fill every table; without its height file the load fails after the
// rendered grids, cell depths and bitmap-to-metre table; without a rendered grid it fails before them.
TEST_F(MapManagerTest, ABattleStageLoadsItsTablesInOrderAndStopsAtAMissingFile)
{
    using namespace btl_map_grid;
    std::vector<SContentResource> files = content_builder::BuildSampleStageResources(0, false);
    std::vector<SContentResource> noHeights;
    std::vector<SContentResource> noGrid2;
    for (const SContentResource& r : files) {
        if (r.uiId != M::GetStageDataFileID(0)) {
            noHeights.push_back(r);
        }
        if (r.uiId != M::GetGridRenderdFileID(0, static_cast<EGridType>(2))) {
            noGrid2.push_back(r);
        }
    }
    GetCellDepthTable()[5] = -77;
    Start(noGrid2);
    EXPECT_FALSE(bLoad(0, static_cast<EZoomMode>(0), 0));
    EXPECT_EQ(GetCellDepthTable()[5], -77) << "the cell depths come after the rendered grids";
    EXPECT_EQ(m_Map.uiGetStageID(), 0u);
    TermResManager();
    m_Resources.clear();

    GetSqrAttrTable()[0].Set<SSqrAttr::kTerrain>(31);
    Start(noHeights);
    EXPECT_FALSE(bLoad(0, static_cast<EZoomMode>(0), 0));
    EXPECT_NE(GetCellDepthTable()[5], -77);
    EXPECT_EQ(GetSqrAttrTable()[0].uiGetTerrain(), 31u);
    TermResManager();
    m_Resources.clear();

    Start(files);
    ASSERT_TRUE(bLoad(0, static_cast<EZoomMode>(0), 0));
    EXPECT_EQ(GetSqrAttrTable()[0].uiGetTerrain(), 0u) << "the frame of mountains";
    const CNPOINT gate = content_builder::GetSampleCastleObjects().aGates[0];
    EXPECT_EQ(GetSqrAttrTable()[gate.x * kSquareSide + gate.y].uiGetTerrain(), 11u);
    EXPECT_EQ(GetRenderdTable()[kGridPointNum + 2 * kGridSide + 2], CNPOINT(24, 21 - 6));
    EXPECT_EQ(GetHeightTable()[gate.x * kGridSide + gate.y], 0) << "0.25 metres, truncated";
    EXPECT_EQ(GetBmp2MeterTable()[0].x, 4 * 50 / 12);
    EXPECT_EQ(m_Map.nGetScreenWidth(), 1280);
    EXPECT_EQ(m_Map.pGetMapBmp(), nullptr) << "no pictures asked for";
}

// A stage's files with its height file written again in the old kinds (version "2001"); a kind no old
// kind becomes (a camp's, a fort's) is written as it stands.
std::vector<SContentResource> WithOldKinds(uint32_t stage)
{
    using namespace btl_map_grid;
    std::vector<SContentResource> files = content_builder::BuildSampleStageResources(stage, false);
    for (SContentResource& r : files) {
        if (r.uiId == M::GetStageDataFileID(stage) && r.data.size() >= kSqrAttrAt + kSquareNum * 4u) {
            const uint8_t version[] = {'2', '0', '0', '1'};
            std::copy(std::begin(version), std::end(version), r.data.begin() + 4);
            for (size_t i = 0; i < static_cast<size_t>(kSquareNum); ++i) {
                uint8_t& kind = r.data[kSqrAttrAt + 4 * i + 2];
                kind = content_builder::byOldTerrainKind(kind);
            }
        }
    }
    return files;
}

// Stage 14 reads its files from the ids of its own, and so does a versus stage; "2001" heights come
// converted.
TEST_F(MapManagerTest, SpecialAndVersusStagesReadTheirOwnFiles)
{
    std::vector<SContentResource> files = content_builder::BuildSampleStageResources(14, false);
    for (SContentResource& r : content_builder::BuildSampleStageResources(45, false)) {
        files.push_back(std::move(r));
    }
    for (SContentResource& r : WithOldKinds(46)) {
        files.push_back(std::move(r));
    }
    Start(files);
    EXPECT_TRUE(bLoad(14, static_cast<EZoomMode>(0), 0));
    EXPECT_FALSE(bLoad(13, static_cast<EZoomMode>(0), 0)) << "stage 13's files are not there";
    for (uint32_t stage : {45u, 46u}) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(bLoad(stage, static_cast<EZoomMode>(0), 0));
        const std::vector<uint8_t> terrain = content_builder::BuildSampleStageTerrain(stage);
        int32_t converted = 0;
        for (int32_t i = 0; i < btl_map_grid::kSquareNum; i += 97) {
            const uint8_t kind = terrain[static_cast<size_t>(i)];
            if (stage == 46 && kind < 18 && content_builder::byOldTerrainKind(kind) == kind) {
                continue;  // no old kind for it
            }
            converted += kind != content_builder::byOldTerrainKind(kind) ? 1 : 0;
            ASSERT_EQ(btl_map_grid::GetSqrAttrTable()[i].uiGetTerrain(), kind) << i;
        }
        EXPECT_GT(converted, 0);
    }
}

// The height and square tables as they stand.
struct SGridTables {
    std::vector<int32_t> anHeights;
    std::vector<uint8_t> abyAttrs;
    bool operator==(const SGridTables&) const = default;
};

SGridTables GridTables()
{
    using namespace btl_map_grid;
    const uint8_t* attrs = GetSqrAttrTable()[0].aby;
    return SGridTables{std::vector<int32_t>(std::begin(GetHeightTable()), std::end(GetHeightTable())),
                       std::vector<uint8_t>(attrs, attrs + sizeof(GetSqrAttrTable()))};
}

// A height file loaded again, after the tables were changed, after another stage's (a "2001" one,
// converted) and from bundles opened anew with another file under its id, gives what its first read
// gave.
TEST_F(MapManagerTest, AHeightFileLoadedAgainGivesWhatItsFirstReadGave)
{
    using namespace btl_map_grid;
    std::vector<SContentResource> files = content_builder::BuildSampleStageResources(0, false);
    for (SContentResource& r : WithOldKinds(45)) {
        files.push_back(std::move(r));
    }
    Start(files);
    ASSERT_TRUE(M::LoadGridHeightData(45, 0));
    const SGridTables versus = GridTables();
    ASSERT_TRUE(M::LoadGridHeightData(0, 0));
    const SGridTables castle = GridTables();
    ASSERT_NE(castle, versus);
    ASSERT_TRUE(M::LoadGridHeightData(0, 0));
    EXPECT_EQ(GridTables(), castle) << "loaded again unchanged";
    GetSqrAttrTable()[300].Set<SSqrAttr::kTerrain>(31);
    ASSERT_TRUE(M::LoadGridHeightData(0, 0));
    EXPECT_EQ(GridTables(), castle) << "loaded again after an attribute changed";
    GetHeightTable()[kGridPointNum - 1] += 7;
    ASSERT_TRUE(M::LoadGridHeightData(0, 0));
    EXPECT_EQ(GridTables(), castle) << "loaded again after a height changed";
    ASSERT_TRUE(M::LoadGridHeightData(45, 0));
    EXPECT_EQ(GridTables(), versus);
    ASSERT_TRUE(M::LoadGridHeightData(45, 0));
    EXPECT_EQ(GridTables(), versus) << "the converted kinds loaded again";
    ASSERT_TRUE(M::LoadGridHeightData(0, 0));

    TermResManager();
    m_Resources.clear();
    EXPECT_FALSE(M::LoadGridHeightData(0, 0)) << "nothing held answers without the bundles";
    EXPECT_EQ(GridTables(), castle);
    std::vector<uint8_t> versusFile;
    for (const SContentResource& r : files) {
        if (r.uiId == M::GetStageDataFileID(45)) {
            versusFile = r.data;
        }
    }
    for (SContentResource& r : files) {
        if (r.uiId == M::GetStageDataFileID(0)) {
            r.data = versusFile;
        }
    }
    Start(files);
    ASSERT_TRUE(M::LoadGridHeightData(0, 0));
    EXPECT_EQ(GridTables(), versus) << "the bundles opened anew give their file";
}

// The stage tables (rendered positions, cell depths, bitmap-to-metre cells) as they stand, as bytes.
std::vector<uint8_t> StageTables()
{
    using namespace btl_map_grid;
    std::vector<uint8_t> bytes;
    const auto append = [&bytes](const auto& table) {
        const uint8_t* first = reinterpret_cast<const uint8_t*>(&table[0]);
        bytes.insert(bytes.end(), first, first + sizeof(table));
    };
    append(GetRenderds());
    append(GetCellDepths());
    append(GetBmp2Meters());
    return bytes;
}

// A stage loaded again after it was unloaded gives what its first load gave: at once, after a table
// was written in between, after another stage's load, and from bundles opened anew with another file
// under one of its ids; between the loads the tables read as cleared.
TEST_F(MapManagerTest, AStagesTablesLoadedAgainGiveWhatItsFirstLoadGave)
{
    using namespace btl_map_grid;
    std::vector<SContentResource> files = content_builder::BuildSampleStageResources(0, false);
    for (SContentResource& r : content_builder::BuildSampleStageResources(45, false)) {
        files.push_back(std::move(r));
    }
    // The versus stage's cell depths differ from the castle's in cell 5 (its word after the header).
    std::vector<uint8_t> versusDepths;
    for (const SContentResource& r : files) {
        if (r.uiId == M::GetCellDepthFileID(0)) {
            versusDepths = r.data;
        }
    }
    ASSERT_GT(versusDepths.size(), kCellDepthHeaderBytes + 6 * 4);
    versusDepths[kCellDepthHeaderBytes + 5 * 4 + 3] ^= 0x42;
    for (SContentResource& r : files) {
        if (r.uiId == M::GetCellDepthFileID(45)) {
            r.data = versusDepths;
        }
    }
    Start(files);
    const EZoomMode full = static_cast<EZoomMode>(0);
    ASSERT_TRUE(bLoad(0, full, 0));
    const std::vector<uint8_t> castle = StageTables();
    const CNPOINT point = GetRenderds()[kGridPointNum + 2 * kGridSide + 2];
    ASSERT_NE(point, CNPOINT());
    m_Map.DestroyStageData();
    EXPECT_EQ(GetRenderds()[kGridPointNum + 2 * kGridSide + 2], CNPOINT()) << "cleared when unloaded";
    ASSERT_TRUE(bLoad(0, full, 0));
    EXPECT_EQ(StageTables(), castle);
    m_Map.DestroyStageData();
    ASSERT_TRUE(bLoad(0, full, 0));
    EXPECT_EQ(StageTables(), castle) << "unloaded and loaded again with nothing between";
    GetCellDepthTable()[5] = -77;
    GetBmp2MeterTable()[9].x = 999;
    GetRenderdTable()[kGridPointNum - 1] = CNPOINT(-5, -5);
    m_Map.DestroyStageData();
    ASSERT_TRUE(bLoad(0, full, 0));
    EXPECT_EQ(StageTables(), castle) << "loaded again after the tables were written";
    m_Map.DestroyStageData();
    ASSERT_TRUE(bLoad(45, full, 0));
    const std::vector<uint8_t> versus = StageTables();
    ASSERT_NE(versus, castle);
    m_Map.DestroyStageData();
    ASSERT_TRUE(bLoad(0, full, 0));
    EXPECT_EQ(StageTables(), castle) << "loaded again after another stage";
    m_Map.DestroyStageData();

    // The bundles opened anew, stage 0's cell depths now the versus stage's.
    TermResManager();
    m_Resources.clear();
    for (SContentResource& r : files) {
        if (r.uiId == M::GetCellDepthFileID(0)) {
            r.data = versusDepths;
        }
    }
    Start(files);
    ASSERT_TRUE(bLoad(0, full, 0));
    const size_t depthsAt = sizeof(GetRenderds());
    const std::vector<uint8_t> tables = StageTables();
    EXPECT_TRUE(std::equal(tables.begin() + depthsAt, tables.begin() + depthsAt + sizeof(GetCellDepths()),
                           versus.begin() + depthsAt))
        << "the bundles opened anew give their file";
    EXPECT_TRUE(std::equal(tables.begin(), tables.begin() + depthsAt, castle.begin()));
}

// A city map's grid is laid out for a 2,400-pixel-wide bitmap and scaled to the screen's width in all
// three planes; no bitmap-to-metre table is read; the map bitmap's size follows the screen's shape.
TEST_F(MapManagerTest, ACityStageScalesItsGridToTheScreen)
{
    using namespace btl_map_grid;
    std::vector<SContentResource> files = content_builder::BuildSampleStageResources(54, false);
    for (SContentResource& r : files) {
        if (r.uiId == M::GetGridRenderdFileID(54, static_cast<EGridType>(0))) {
            r.data = content_builder::BuildRenderdFile(1, 2, {{2400, 1200}, {-2399, 7}});
        }
    }
    GetBmp2MeterTable()[3] = SBmp2Meter{-5, -6};
    Start(files);
    Display(1280, 720);
    ASSERT_TRUE(bLoad(54, static_cast<EZoomMode>(1), 0));
    for (int32_t t = 0; t < 3; ++t) {
        EXPECT_EQ(GetRenderdTable()[t * kGridPointNum], CNPOINT(1280, 640)) << t;
        EXPECT_EQ(GetRenderdTable()[t * kGridPointNum + 1], CNPOINT(-1279, 3)) << t;
    }
    EXPECT_EQ(GetBmp2MeterTable()[3].x, -5);
    ASSERT_TRUE(bLoad(54, static_cast<EZoomMode>(1), 1));
    EXPECT_EQ(m_Map.nGetMapBmpWidth(), 1280);
    EXPECT_EQ(m_Map.nGetMapBmpHeight(), 720);
    EXPECT_EQ(m_Map.GetCxMapBmp2(static_cast<EZoomMode>(1)), 1920);
    EXPECT_EQ(m_Map.GetCyMapBmp2(static_cast<EZoomMode>(1)), 1681);
    // A screen narrower than 4:3 shows a map as high as the screen, square.
    Display(640, 720);
    ASSERT_TRUE(bLoad(54, static_cast<EZoomMode>(1), 1));
    EXPECT_EQ(m_Map.nGetMapBmpWidth(), 720);
    EXPECT_EQ(m_Map.nGetMapBmpHeight(), 720);
    EXPECT_EQ(m_Map.GetCxMapBmp2(static_cast<EZoomMode>(0)), 1920);
    EXPECT_EQ(m_Map.GetCyMapBmp2(static_cast<EZoomMode>(0)), 1681);
    m_Map.DestroyStageData();
    Display(1280, 720);
}

// With pictures: the map and depth bitmaps become surfaces from the surface heap, and one sprite shows
// the map against its depth at a quarter of its size; unloading gives everything back. A missing
// picture leaves its surface out.
TEST_F(MapManagerTest, ABattleStagesPicturesMakeItsMapSprite)
{
    std::vector<SContentResource> files = StageFiles(0);
    Start(files);
    Display(1280, 720);
    ASSERT_TRUE(bLoad(0, static_cast<EZoomMode>(0), 1));
    CQuorSurface* map = m_Map.pGetMapBmp();
    CQuorSurface* depth = m_Map.pGetDepthBmp();
    ASSERT_TRUE(map != nullptr && depth != nullptr);
    EXPECT_EQ(map->nGetWidth(), 4096);
    EXPECT_EQ(map->eGetFormat(), static_cast<ovra::OVRA_PIXEL_FORMAT>(96));
    EXPECT_EQ(depth->nGetWidth(), 1024);
    EXPECT_EQ(m_Map.nGetPartColumns(), 1);
    CQuorSprite& sprite = m_Map.rGetPartSprite(0);
    EXPECT_TRUE(sprite.isInManager());
    EXPECT_TRUE(sprite.isVisible());
    EXPECT_EQ(sprite.pGetSurface(), map);
    EXPECT_EQ(sprite.uiGetPriority(), 16u);
    EXPECT_EQ(sprite.rcGetSrcRegion(), CREGION(0, 0, 3072, 2688));
    const CQuorSurface::SDrawParameter& draw = sprite.rGetDrawParameter();
    EXPECT_EQ(draw.pZSource, depth);
    EXPECT_EQ(draw.rcZSource, CREGION(0, 0, 768, 672));
    EXPECT_EQ(draw.fZScale, 0.25f);
    EXPECT_EQ(draw.isZTest, 1);
    EXPECT_EQ(m_Map.pGetPositionTexture(), nullptr) << "no graphics device";
    m_Map.SetVisibleNow(0);
    EXPECT_FALSE(sprite.isVisible());

    m_Map.DestroyStageData();
    EXPECT_EQ(m_Map.uiGetStageID(), M::kNoStage);
    EXPECT_EQ(m_Map.pGetMapBmp(), nullptr);
    EXPECT_FALSE(sprite.isCreated());
    EXPECT_EQ(m_Surfaces.pGet()->GetUsedSize(), 0u);

    // Without its depth bitmap the map still shows, against no depth.
    TermResManager();
    m_Resources.clear();
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const SContentResource& r) { return r.uiId == M::GetDepthFileID(0, {}, {}); }),
                files.end());
    Start(files);
    ASSERT_TRUE(bLoad(0, static_cast<EZoomMode>(0), 1));
    EXPECT_NE(m_Map.pGetMapBmp(), nullptr);
    EXPECT_EQ(m_Map.pGetDepthBmp(), nullptr);
    EXPECT_EQ(sprite.rGetDrawParameter().pZSource, nullptr);
}

// A city map is drawn in 256 x 256 tiles of its bitmap, as many as the screen needs, centred, each
// against its half-size depth; tiles past the bitmap's edge have no area; the visible flag shows and
// hides the tiles in use.
TEST_F(MapManagerTest, ACityMapIsDrawnInTiles)
{
    Start(StageFiles(54));
    Display(1280, 720);
    ASSERT_TRUE(bLoad(54, static_cast<EZoomMode>(1), 1));
    EXPECT_EQ(m_Map.nGetPartColumns(), 7);
    EXPECT_EQ(m_Map.nGetPartRows(), 4);
    struct STile {
        int32_t nRow;
        int32_t nColumn;
        CREGION source;
        CREGION depth;
    };
    const STile kTiles[] = {
        {0, 0, {0, 0, 256, 256}, {0, 0, 128, 128}},
        {2, 4, {1024, 512, 256, 208}, {512, 256, 128, 104}},
        {1, 5, {1280, 256, 0, 256}, {640, 128, 0, 128}},
        {3, 6, {1536, 768, 0, 0}, {768, 384, 0, 0}},
    };
    for (const STile& t : kTiles) {
        SCOPED_TRACE(testing::Message() << "row " << t.nRow << " column " << t.nColumn);
        CQuorSprite& tile = m_Map.rGetPartSprite(t.nRow * 7 + t.nColumn);
        EXPECT_EQ(tile.rcGetSrcRegion(), t.source);
        EXPECT_EQ(tile.rGetDrawParameter().rcZSource, t.depth);
        EXPECT_EQ(tile.rGetDrawParameter().fZScale, 0.5f);
        EXPECT_EQ(tile.rcGetArea(), CREGION(t.source.x, t.source.y, t.source.width, t.source.height));
        EXPECT_TRUE(tile.isVisible());
    }
    m_Map.SetVisibleNow(0);
    EXPECT_FALSE(m_Map.rGetPartSprite(27).isVisible());
    // The view's scroll moves every tile by the centring and the offset.
    m_Map.Update(CNPOINT(960, 840));
    EXPECT_EQ(m_Map.ptGetScreenOffset(), CNPOINT(-320, -480));
    EXPECT_EQ(m_Map.rGetPartSprite(0).rcGetArea().x, 0 + (1920 - 1280) / 2 - 320);
    EXPECT_EQ(m_Map.rGetPartSprite(7).rcGetArea().y, 256 + (1681 - 720) / 2 - 480);
    EXPECT_FALSE(m_Map.rGetPartSprite(7).isVisible());

    // A screen wider and taller than the tiles reach uses every tile and no more (before, the columns
    // and rows counted past the array of 4 x 7 sprites).
    Display(1920, 1080);
    ASSERT_TRUE(bLoad(54, static_cast<EZoomMode>(1), 1));
    EXPECT_EQ(m_Map.nGetPartColumns(), 7);
    EXPECT_EQ(m_Map.nGetPartRows(), 4);
    m_Map.Update(CNPOINT(0, 0));
    m_Map.DestroyStageData();
    Display(1280, 720);
}

// A stage loaded over another gives the earlier stage's pictures back and shows its own (before, the
// surfaces held refused the new pictures and the old map went on showing).
TEST_F(MapManagerTest, AStageLoadedOverAnotherShowsItsOwnPictures)
{
    std::vector<SContentResource> files = StageFiles(0);
    for (const SContentResource& r : StageFiles(54)) {
        files.push_back(r);
    }
    Start(files);
    Display(1280, 720);
    ASSERT_TRUE(bLoad(0, static_cast<EZoomMode>(0), 1));
    ASSERT_NE(m_Map.pGetMapBmp(), nullptr);
    EXPECT_EQ(m_Map.pGetMapBmp()->nGetWidth(), 4096);
    ASSERT_TRUE(bLoad(54, static_cast<EZoomMode>(1), 1));
    ASSERT_NE(m_Map.pGetMapBmp(), nullptr);
    EXPECT_EQ(m_Map.pGetMapBmp()->nGetWidth(), 2048);
    EXPECT_EQ(m_Map.pGetDepthBmp()->nGetWidth(), 1024);
    EXPECT_EQ(m_Map.pGetDepthBmp()->nGetHeight(), 512);
}

}  // namespace btl_map_manager_test
