// The sample castle stage against its goldens: its path grid as one character per node and flag class
// with three units' paths drawn in (two A* paths through way-points and gates, one straight path),
// its map drawn through the map manager on the gl backend at zoom levels 0 and 10, its field objects
// with arrows in flight over it, a city map with its buildings, a practice stage's and a versus
// stage's land seen whole, and the defence practice's camp, gates and fort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_map_stage_ids.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "content_builder/btl_arr_content.h"
#include "content_builder/btl_stage_content.h"
#include "content_builder/btl_stage_design.h"
#include "content_builder/city_house_pictures.h"
#include "core/fs/input_stream.h"
#include "ui/framework/parts_mgr.h"
#include "platform/gx2/gl/display_gl_fixture.h"
#include "support/battle_field_world.h"
#include "text_golden.h"
#include "support/test_heap.h"

namespace castle_stage_golden_test {

using N = SBtlPathNode;
using F = CBtlPathFinder;
using battle_field_world::CBattleFieldWorld;
using text_golden::MatchesTextGolden;

// A node's character by its flag class, the first that applies.
char cNodeClass(const SBtlPathNode& node)
{
    struct SClass {
        uint32_t uiFlags;
        char c;
    };
    constexpr SClass kClasses[] = {
        {N::kFlagGate | N::kFlagImpassable, 'X'}, {N::kFlagImpassable, '#'}, {N::kFlagGate, 'G'},
        {N::kFlagHeadQuarters0, 'P'},           {N::kFlagHeadQuarters1, 'Q'}, {N::kFlagFort, 'F'},
        {N::kFlagTier1, 'T'},                   {N::kFlagTier2, 'U'},          {N::kFlagRestricted, 'R'},
        {N::kFlagHighCost, '~'},                {N::kFlagSlow, ':'},
    };
    for (const SClass& k : kClasses) {
        if ((node.uiFlags & k.uiFlags) == k.uiFlags) {
            return k.c;
        }
    }
    return node.uiStepLevel != 0 ? '+' : '.';
}

// A unit's way: where it starts, its way-points and its goal (nodes), and its path flags.
struct SWay {
    const char* pszWhat;
    int32_t nUnit;
    CNPOINT start;
    std::vector<CNPOINT> wayPoints;
    CNPOINT goal;
    uint32_t uiFlags;
};

// The approach points of the castle's camps and forts (where routed units flee and reawakening ones
// are laid out) lie inside the object on ground its own side may enter, and the object's own square
// test and the grid's area flags agree on them.
TEST(CastleStageGoldenTest, TheApproachPointsLieOnGroundTheirSideMayEnter)
{
    CBattleFieldWorld world;
    ASSERT_TRUE(world.bLoadCastle());
    for (int32_t side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const CBtlObjHeadQuarters* home = world.Objects().pcGetHeadQuartersBySide(side);
        ASSERT_NE(home, nullptr);
        CNPOINT at;
        home->ptGetApproachMilliMeterPos(at);
        const N& node = *world.Finder().psGetNodeOfMilliMeter(at);
        EXPECT_TRUE(home->bIsInsideMilliMeter(at));
        EXPECT_FALSE(node.isImpassable());
        EXPECT_TRUE(node.isFlag(side == 0 ? N::kFlagHeadQuarters0 : N::kFlagHeadQuarters1));
        EXPECT_FALSE(node.isFlag(side == 0 ? N::kFlagHeadQuarters1 : N::kFlagHeadQuarters0));
    }
    for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
        const CBtlObjFort* fort = world.Objects().pcGetFort(n);
        if (fort == nullptr) {
            continue;
        }
        SCOPED_TRACE(n);
        CNPOINT at;
        fort->ptGetApproachMilliMeterPos(at);
        const N& node = *world.Finder().psGetNodeOfMilliMeter(at);
        EXPECT_TRUE(fort->bIsInsideMilliMeter(at));
        EXPECT_FALSE(node.isImpassable());
        EXPECT_TRUE(node.isFlag(N::kFlagFort));
        EXPECT_EQ(node.uiObject, static_cast<uint32_t>(n));
    }
}

TEST(CastleStageGoldenTest, TheGridAndThreeUnitsPaths)
{
    CBattleFieldWorld world;
    ASSERT_TRUE(world.bLoadCastle());
    // The west gate has fallen: the attackers come in over the moat's bridge.
    world.Objects().pcGetGate(0)->SetEndurance(0);
    world.Finder().UpdateOutsideCastle();
    const SWay kWays[] = {
        {"side 0's camp to the rampart's foot, through the fallen west gate", 1, {14, 104}, {{50, 38}}, {66, 25},
         F::kPathGates | F::kPathStepLevels | F::kPathSlowMiddle},
        {"the field fort to the south gate's road, straight", 2, {27, 48}, {{40, 80}}, {84, 90},
         F::kPathStraight | F::kPathGates},
        {"side 1's keep out through its gates to the outer fort", 17, {92, 33}, {{80, 27}, {84, 58}}, {68, 78},
         F::kPathGates | F::kPathSlowMiddle},
    };
    std::vector<std::string> rows(CBtlPathFinder::kNodeSide, std::string(CBtlPathFinder::kNodeSide, ' '));
    for (int32_t x = 0; x < CBtlPathFinder::kNodeSide; ++x) {
        for (int32_t y = 0; y < CBtlPathFinder::kNodeSide; ++y) {
            rows[y][x] = cNodeClass(*world.Finder().psGetNode(x, y));
        }
    }
    std::ostringstream out;
    out << "The castle stage's path grid, node (x, y) at column x of row y.\n"
        << "# impassable  X barred gate  G gate  P/Q side 0's/1's camp  F fort  T/U tier 1/2  R restricted\n"
        << "~ high cost  : slow  + a step level above 0  . plain ground  1 2 3 the units' paths\n";
    for (size_t w = 0; w < std::size(kWays); ++w) {
        const SWay& way = kWays[w];
        CBtlPathList wayPoints;
        for (const CNPOINT& p : way.wayPoints) {
            wayPoints.AddAtTail(CBattleFieldWorld::ptCentre(p.x, p.y), CNPOINT());
        }
        SBtlPath path;
        ASSERT_TRUE(world.Finder().bMakePath(&path, CBattleFieldWorld::ptCentre(way.start.x, way.start.y),
                                             CBattleFieldWorld::ptCentre(way.goal.x, way.goal.y), &world.Unit(way.nUnit),
                                             way.uiFlags, &wayPoints))
            << way.pszWhat;
        out << static_cast<char>('1' + w) << ": unit " << way.nUnit << ", " << way.pszWhat << ": " << path.nodes.nGetCount()
            << " nodes, flags 0x" << std::hex << way.uiFlags << std::dec << "\n";
        for (const SBtlPathListElem* e = path.nodes.psGetFirst(); e != nullptr; e = e->psNext) {
            rows[e->psNode->nY][e->psNode->nX] = static_cast<char>('1' + w);
        }
    }
    for (const std::string& row : rows) {
        out << row << "\n";
    }
    EXPECT_TRUE(MatchesTextGolden("castle_stage_paths.txt", out.str()));
}

// The castle stage drawn by its map sprite against its depth bitmap through the game's shaders.
class CastleStagePictureGl : public display_gl_fixture::CDisplayShaderGl {
protected:
    static constexpr uint32_t kSurfaceHeapBytes = 48u << 20;

    virtual uint32_t uiStage() const { return content_builder::kSampleCastleStage; }
    std::vector<content_builder::SContentResource> ExtraResources() override
    {
        return content_builder::BuildSampleStageResources(uiStage(), true);
    }
    void SetUp() override
    {
        CDisplayShaderGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(m_Surfaces.isReady());
        m_Map.Init(1280, 720);
    }
    // The stage's pictures and sprite go while the device is there to take back their textures.
    void TearDown() override
    {
        m_Map.DestroyStageData();
        m_Map.Term();
        CDisplayShaderGl::TearDown();
    }

    CTestHeap m_Surfaces{kSurfaceHeapBytes};
    CBtlMapManager m_Map;
};

TEST_F(CastleStagePictureGl, TheCastleAtZoomLevelsZeroAndTen)
{
    ASSERT_TRUE(m_Map.CreateStageData(static_cast<EZoomMode>(0), content_builder::kSampleCastleStage, m_Surfaces.pGet(),
                                      nullptr, 1, 1));
    ASSERT_NE(m_Map.pGetMapBmp(), nullptr);
    ASSERT_NE(m_Map.pGetPositionTexture(), nullptr) << "with a graphics device the position texture loads";
    // The castle's middle: squares (148, 104), 12 x 10.5 pixels each.
    m_Map.Update(CNPOINT(148 * 12, 104 * 21 / 2));
    plat::SGx2Frame frame = Frame();
    ASSERT_EQ(frame.uiWidth, 1280u);
    // The keep's west wall (node (85, 30): pixels (1,788 + 6, 987 + 10) of the map) in the grey of its
    // stones or their mortar, not the green of the grass around it, near enough for the picture's
    // grain and block compression.
    const display_gl_fixture::SRgb wall = At(frame, 640 + 1794 - 148 * 12, 360 + 997 - 104 * 21 / 2);
    const int32_t mean = (wall[0] + wall[1] + wall[2]) / 3;
    EXPECT_GE(mean, 70);
    EXPECT_LE(mean, 180);
    for (int32_t c = 0; c < 3; ++c) {
        EXPECT_NEAR(wall[c], mean, 16) << "channel " << c;
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("castle_stage_zoom0", frame));

    m_Map.ChangeZoom(static_cast<EZoomLevel>(0), static_cast<EZoomLevel>(10));
    frame = Frame();
    EXPECT_TRUE(picture_golden::MatchesGolden("castle_stage_zoom10", frame));
}

// A practice stage's and an online stage's land seen whole at zoom level 10, as the map manager draws
// it from the stage's own files: the defence practice's field (its river crossed by the road between
// the camps and at two wooded fords, the woods, hill, marsh, rocks and forts) and a versus field (its
// river with a ford and a bridge, its woods, walled yards, road and path). The map's picture is not the black of a stage without land.
struct SLandCase {
    uint32_t uiStage;
    const char* pcGolden;
};

class StageLandPictureGl : public CastleStagePictureGl, public ::testing::WithParamInterface<SLandCase> {
protected:
    uint32_t uiStage() const override { return GetParam().uiStage; }
};

TEST_P(StageLandPictureGl, TheStagesLandSeenWhole)
{
    ASSERT_TRUE(m_Map.CreateStageData(static_cast<EZoomMode>(0), uiStage(), m_Surfaces.pGet(), nullptr, 1, 1));
    ASSERT_NE(m_Map.pGetMapBmp(), nullptr);
    // The middle of the squares a battle covers.
    m_Map.Update(CNPOINT(128 * 12, 128 * 21 / 2));
    m_Map.ChangeZoom(static_cast<EZoomLevel>(0), static_cast<EZoomLevel>(10));
    const plat::SGx2Frame frame = Frame();
    const display_gl_fixture::SRgb middle = At(frame, 640, 360);
    EXPECT_GT(middle[0] + middle[1] + middle[2], 120) << "the field's middle is drawn, not black";
    EXPECT_TRUE(picture_golden::MatchesGolden(GetParam().pcGolden, frame));
}

INSTANTIATE_TEST_SUITE_P(PracticeAndOnline, StageLandPictureGl,
                         ::testing::Values(SLandCase{content_builder::kSampleDefenceStage, "defence_practice_stage_zoom10"},
                                           SLandCase{47, "versus_stage47_zoom10"}));

// The stage's field objects over its map: the sample arrangement on the sample object pictures (the
// object groups are loaded from those archives before the manager takes its own references).
class StageObjectsPictureGl : public CastleStagePictureGl {
protected:
    std::vector<content_builder::SContentResource> ExtraResources() override
    {
        std::vector<content_builder::SContentResource> resources = CastleStagePictureGl::ExtraResources();
        for (content_builder::SContentResource& r : content_builder::BuildSampleArrangements()) {
            resources.push_back(std::move(r));
        }
        return resources;
    }
    void SetUp() override
    {
        CastleStagePictureGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(InitPartsMgr(m_Surfaces.pGet()));
        for (EG1T group : {CBtlObjManager::GetColorG1TID(uiStage()), CBtlObjManager::GetZG1TID(uiStage())}) {
            const SG1TGroup& row = pGetPartsMgr()->GetGroup(group);
            const uint32_t parts = row.uiLastPart - row.uiFirstPart + 1;
            const bool depth = group == CBtlObjManager::GetZG1TID(uiStage());
            // A city map's groups hold the city's buildings, a battle map's its field objects.
            const content_builder::Bytes archive = btl_map_stage_ids::isCity(uiStage())
                                                       ? content_builder::BuildCityHousePictureArchive(parts, depth)
                                                       : content_builder::BuildObjectPictureArchive(parts, depth);
            ovra::CByteArrayInputStream stream;
            ASSERT_TRUE(stream.Open(archive.data(), 0, static_cast<uint32_t>(archive.size())));
            ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(group, &stream));
        }
        m_pSavedMap = g_pBtlMapManager;
        m_pSavedObjects = g_pBtlObjManager;
        g_pBtlMapManager = &m_Map;
        g_pBtlObjManager = &m_Objects;
    }
    void TearDown() override
    {
        m_Arrows.Destroy();
        m_Objects.DestroyBtlObj();
        m_Objects.UnLoadForCity();
        g_pBtlMapManager = m_pSavedMap;
        g_pBtlObjManager = m_pSavedObjects;
        TermPartsMgr();
        CastleStagePictureGl::TearDown();
    }

    CTestHeap m_ObjectHeap{8u << 20};
    CBtlObjManager m_Objects;
    CBtlArrowManager m_Arrows;

private:
    CBtlMapManager* m_pSavedMap = nullptr;
    CBtlObjManager* m_pSavedObjects = nullptr;
};

// The castle's camps in their sides' colours, its forts and gates and scenery, and five arrows from the
// special fort 800 ms into their flight to the south-west.
TEST_F(StageObjectsPictureGl, TheCastlesObjectsWithArrowsInFlight)
{
    const uint32_t stage = uiStage();
    ASSERT_TRUE(m_Map.CreateStageData(static_cast<EZoomMode>(0), stage, m_Surfaces.pGet(), nullptr, 1, 1));
    const content_builder::SSampleCastleObjects& o = content_builder::GetSampleCastleObjects();
    // Between the special fort and side 0's camp.
    const CNPOINT middle((o.aForts[0].x + o.aHeadQuarters[0].x) / 2, (o.aForts[0].y + o.aHeadQuarters[0].y) / 2);
    m_Map.Update(CNPOINT(middle.x * 12, middle.y * 21 / 2));
    ASSERT_TRUE(m_Objects.CreateBtlObj(static_cast<EZoomMode>(0), stage, 20, m_ObjectHeap.pGet(), m_Surfaces.pGet(), 1, 0));
    m_Objects.UpdateBtlObjs();
    // The scenery shows as the scene shows it.
    for (uint32_t n = 0; n < static_cast<uint32_t>(m_Objects.nGetArrDataNum()); ++n) {
        if (m_Objects.pcGetRecordObj(static_cast<int32_t>(n)) == nullptr && m_Objects.pcGetRecordSprite(n) != nullptr) {
            m_Objects.pcGetRecordSprite(n)->SetVisible(1);
        }
    }
    m_Objects.Update(CNPOINT(), 0);
    ASSERT_TRUE(m_Arrows.bInitialize(m_ObjectHeap.pGet()));
    constexpr int32_t kSquare = 51'200;
    for (int32_t k = 0; k < 5; ++k) {
        const CNPOINT from((o.aForts[0].x + 3) * kSquare + k * 20'000, (o.aForts[0].y + 3) * kSquare);
        const CNPOINT to((o.aForts[0].x - 20) * kSquare + k * 60'000, (o.aForts[0].y + 12) * kSquare);
        ASSERT_TRUE(m_Arrows.bCreateArrow_2(from, to, static_cast<EArrowInfo>(0), static_cast<EBTL_COLOR>(0), 0));
    }
    for (int32_t step = 0; step < 16; ++step) {
        m_Arrows.Update(50u, 50u);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("castle_objects", Frame()));
}

// The defence practice's field (a map whose colour group holds a part more than its depth group): side
// 0's camp in its colour under its two gates facing south, the road east to the river; the camps
// shown as a battle shows them, in their sides' colours.
class DefenceObjectsPictureGl : public StageObjectsPictureGl {
protected:
    uint32_t uiStage() const override { return content_builder::kSampleDefenceStage; }
};

TEST_F(DefenceObjectsPictureGl, TheFieldsCampGatesAndFort)
{
    const uint32_t stage = uiStage();
    ASSERT_TRUE(m_Map.CreateStageData(static_cast<EZoomMode>(0), stage, m_Surfaces.pGet(), nullptr, 1, 1));
    const content_builder::SStageObjects o = content_builder::SampleStageObjects(stage);
    // Above side 0's camp, where its gates stand.
    m_Map.Update(CNPOINT((o.aHeadQuarters[0].x + 8) * 12, (o.aHeadQuarters[0].y - 6) * 21 / 2));
    ASSERT_TRUE(m_Objects.CreateBtlObj(static_cast<EZoomMode>(0), stage, 20, m_ObjectHeap.pGet(), m_Surfaces.pGet(), 1, 0));
    for (int32_t side = 0; side < 2; ++side) {
        m_Objects.pcGetHeadQuartersBySide(side)->ChangeBattleSide(static_cast<EBTL_SIDE>(side));
    }
    m_Objects.UpdateBtlObjs();
    m_Objects.Update(CNPOINT(), 0);
    EXPECT_TRUE(picture_golden::MatchesGolden("defence_practice_objects", Frame()));
}

// Each field object shows its colour index in the colour the side's units wear: index 0, the player's
// side, the blue of his units and gauges; 1, the other side, red; a fort of no side (2) neither. Counted
// over the pixels the object's shown records cover in the frame: the clearly blue ones against the
// clearly red ones (the tents' white, the stakes' brown and the yards' sand are neither).
TEST_F(DefenceObjectsPictureGl, EachObjectShowsItsColourIndexInItsSidesColour)
{
    const uint32_t stage = uiStage();
    ASSERT_TRUE(m_Map.CreateStageData(static_cast<EZoomMode>(0), stage, m_Surfaces.pGet(), nullptr, 1, 1));
    ASSERT_TRUE(m_Objects.CreateBtlObj(static_cast<EZoomMode>(0), stage, 20, m_ObjectHeap.pGet(), m_Surfaces.pGet(), 1, 0));
    const content_builder::SStageObjects o = content_builder::SampleStageObjects(stage);
    enum class EHue { kBlue, kRed, kNeither };
    struct SCase {
        const char* pcWhat;
        CBtlBaseObj* pObject;
        CNPOINT square;  // its top-left square, which the view is moved to
        int32_t nColorIndex;
        EHue eHue;
    };
    CBtlObjFort* fort = m_Objects.pcGetFort(0);
    ASSERT_NE(fort, nullptr);
    const SCase cases[] = {
        {"side 0's camp", m_Objects.pcGetHeadQuartersBySide(0), o.aHeadQuarters[0], 0, EHue::kBlue},
        {"side 1's camp", m_Objects.pcGetHeadQuartersBySide(1), o.aHeadQuarters[1], 1, EHue::kRed},
        {"a fort of colour index 0", fort, o.aForts[0], 0, EHue::kBlue},
        {"a fort of colour index 1", fort, o.aForts[0], 1, EHue::kRed},
        {"a fort of no side", fort, o.aForts[0], 2, EHue::kNeither},
    };
    for (const SCase& c : cases) {
        ASSERT_NE(c.pObject, nullptr) << c.pcWhat;
        if (c.pObject == fort) {
            fort->UpdateObjColor(static_cast<uint32_t>(c.nColorIndex));
        } else {
            static_cast<CBtlObjHeadQuarters*>(c.pObject)->ChangeBattleSide(static_cast<EBTL_SIDE>(c.nColorIndex));
        }
        m_Map.Update(CNPOINT((c.square.x + 4) * 12, (c.square.y + 4) * 21 / 2));
        m_Objects.Update(CNPOINT(), 0);
        const plat::SGx2Frame frame = Frame();
        int32_t blue = 0;
        int32_t red = 0;
        for (int32_t n = 0; n < m_Objects.nGetArrDataNum(); ++n) {
            const CQuorSprite* sprite = m_Objects.pcGetRecordSprite(static_cast<uint32_t>(n));
            if (m_Objects.pcGetRecordObj(n) != c.pObject || sprite == nullptr || sprite->isVisible() == 0) {
                continue;
            }
            const CREGION area = sprite->rcGetArea();
            for (int32_t y = std::max(area.y, 0); y < std::min(area.y + area.height, 720); ++y) {
                for (int32_t x = std::max(area.x, 0); x < std::min(area.x + area.width, 1280); ++x) {
                    const display_gl_fixture::SRgb p = At(frame, x, y);
                    blue += p[2] > p[0] + 80 && p[2] > p[1] + 60 ? 1 : 0;
                    red += p[0] > p[1] + 80 && p[0] > p[2] + 80 ? 1 : 0;
                }
            }
        }
        switch (c.eHue) {
        case EHue::kBlue:
            EXPECT_GT(blue, 40) << c.pcWhat;
            EXPECT_LT(red, blue / 10) << c.pcWhat;
            break;
        case EHue::kRed:
            EXPECT_GT(red, 40) << c.pcWhat;
            EXPECT_LT(blue, red / 10) << c.pcWhat;
            break;
        case EHue::kNeither:
            EXPECT_LT(blue + red, 10) << c.pcWhat;
            break;
        }
    }
}

// A city map's buildings as the city view shows them: the preload's groups, then the city entered
// and its buildings shown.
class CityObjectsPictureGl : public StageObjectsPictureGl {
protected:
    uint32_t uiStage() const override { return content_builder::kSampleCityStages[1]; }
};

TEST_F(CityObjectsPictureGl, TheCitysBuildings)
{
    const uint32_t stage = uiStage();
    ASSERT_TRUE(m_Map.CreateStageData(static_cast<EZoomMode>(0), stage, m_Surfaces.pGet(), nullptr, 1, 1));
    // The middle of the city's logical map, as the city view shows it: its picture fills the screen.
    m_Map.Update(CNPOINT(m_Map.GetCxMapBmp2(static_cast<EZoomMode>(0)) / 2,
                         m_Map.GetCyMapBmp2(static_cast<EZoomMode>(0)) / 2));
    m_Objects.PreLoadForCity(m_ObjectHeap.pGet(), m_Surfaces.pGet());
    ASSERT_TRUE(m_Objects.EnterCity(stage, 20, m_ObjectHeap.pGet()));
    ASSERT_EQ(m_Objects.nGetArrDataNum(), content_builder::kCityHouseSlots * content_builder::kCityRecordsPerSlot);
    // Each slot's house shown as the city view shows one: a vacant plot, a building site, then each
    // kind of building in turn; the third focused by the city view.
    const uint32_t parts[] = {content_builder::kCityVacantPart, content_builder::kCitySitePart};
    for (int32_t slot = 0; slot < content_builder::kCityHouseSlots; ++slot) {
        const uint32_t part = slot < 2 ? parts[slot] : content_builder::kCityHouseKindPart[(slot - 2) % 8];
        const uint32_t n = static_cast<uint32_t>(slot * content_builder::kCityRecordsPerSlot) + part;
        ASSERT_NE(m_Objects.pcGetRecordSprite(n), nullptr) << n;
        m_Objects.pcGetRecordSprite(n)->SetVisible(1);
        m_Objects.RedrawHouseSprite(n, part);
    }
    m_Objects.SetFocus(2, static_cast<int32_t>(2 * content_builder::kCityRecordsPerSlot + content_builder::kCityHouseKindPart[0]));
    m_Objects.Update(CNPOINT(), 0);
    m_Objects.UpdateSpriteColor(nullptr);
    EXPECT_TRUE(picture_golden::MatchesGolden("city_objects", Frame()));
}

}  // namespace castle_stage_golden_test
