// The object manager's pictures: one sprite a record on its colour and depth parts, the pixel-exact hit
// tests (a transparent pixel falls through to the record beneath, the far edges stay inside the
// picture), the dragged region, the pointer's focus and the records' colours, and the city view's
// buildings from the preload to the unload.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/field/btl_base_obj.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_map_stage_ids.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "content_builder/btl_arr_content.h"
#include "content_builder/btl_stage_content.h"
#include "content_builder/sample_field_objects.h"
#include "core/fs/input_stream.h"
#include "core/resource/resource_fixture.h"
#include "battle/scene/btl_scene_manager.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/parts_mgr.h"

namespace btl_obj_pictures_test {

using namespace content_builder;

constexpr uint32_t kCastle = kSampleCastleStage;
constexpr EZoomMode kZoom0 = static_cast<EZoomMode>(0);
// The pictures of the sample's object groups: 64 x 64 octagons with transparent corners, side by side
// on one sheet (part 0 at its left).
constexpr int32_t kPicture = 64;
constexpr int32_t kCorner = 14;
// Where the test's records lie on the map bitmap: record 0 over record 1, whose picture reaches out
// above and left of it, and the camp.
constexpr CNPOINT kStack(100, 100);
constexpr CNPOINT kBeneath(70, 70);
constexpr CNPOINT kCamp(200, 100);

// A scenery record (kind 48) at a map-bitmap place, as large as the pictures, on a colour part.
SArrRecord Scenery(const CNPOINT& place, uint32_t colour, uint32_t depth)
{
    return SArrRecord{48, CNPOINT(10, 10), place, CNPOINT(kPicture, kPicture), colour, depth};
}

class BtlObjPicturesTest : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        restest::ResourceFixture::SetUp();
        ASSERT_TRUE(InitPartsMgr(&m_Heap));
        m_pSaved = g_pBtlObjManager;
        g_pBtlObjManager = &m_Objects;
        m_pSavedPool = g_pFocusableObjNodePool;
        g_pFocusableObjNodePool = &m_Pool;
        ASSERT_TRUE(m_Pool.bCreate(&m_Heap));
        plat::SteppedClockStart(int64_t{1'000'000} * kTicksPerSecond);
    }
    void TearDown() override
    {
        plat::SteppedClockStop();
        m_Objects.DestroyBtlObj();
        m_Objects.UnLoadForCity();
        g_pBtlObjManager = m_pSaved;
        m_Pool.Destroy();
        g_pFocusableObjNodePool = m_pSavedPool;
        TermPartsMgr();
        restest::ResourceFixture::TearDown();
    }
    // A group loaded once by the test itself: the manager's loads and unloads count on top of it.
    void PreloadGroup(EG1T group, bool depth)
    {
        const SG1TGroup& row = pGetPartsMgr()->GetGroup(group);
        const Bytes archive = BuildObjectPictureArchive(row.uiLastPart - row.uiFirstPart + 1, depth);
        ovra::CByteArrayInputStream stream;
        ASSERT_TRUE(stream.Open(archive.data(), 0, static_cast<uint32_t>(archive.size())));
        ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(group, &stream));
        stream.Close();
    }
    // The castle with the test's records: record 0 on colour part 1 over record 1 on part 0, then side
    // 0's camp of two records.
    void CreateCastle()
    {
        PreloadGroup(CBtlObjManager::GetColorG1TID(kCastle), false);
        PreloadGroup(CBtlObjManager::GetZG1TID(kCastle), true);
        std::vector<SArrRecord> records = {Scenery(kStack, 1, 0), Scenery(kBeneath, 0, 1)};
        for (SArrRecord r : ArrHeadQuarters(CNPOINT(16, 9))) {
            r.picture = kCamp;
            r.size = CNPOINT(kPicture, kPicture);
            r.uiColorPart = 1;
            records.push_back(r);
        }
        m_Resources[CBtlObjManager::GetArrDataFileID(kCastle)] = BuildArrDataFile(records);
        StartResources();
        ASSERT_TRUE(m_Objects.CreateBtlObj(kZoom0, kCastle, 40, &m_Heap, &m_Heap, 1, 0));
        ASSERT_EQ(m_Objects.nGetArrDataNum(), 4);
        for (uint32_t n = 0; n < 4; ++n) {
            Sprite(n).SetVisible(n != 3 ? 1 : 0);
        }
    }
    CQuorSprite& Sprite(uint32_t n) { return *m_Objects.pcGetRecordSprite(n); }
    static int32_t nRefs(EG1T group) { return pGetPartsMgr()->nGetRefCount(group); }

    CBtlObjManager m_Objects;

private:
    CBtlObjManager* m_pSaved = nullptr;
    CFocusableObjNodePool m_Pool;
    CFocusableObjNodePool* m_pSavedPool = nullptr;
};

// Each record's sprite shows its colour part at the record's place, drawn against its depth part, hidden
// until its object or the city view shows it; the groups are loaded once more and given back.
TEST_F(BtlObjPicturesTest, EveryRecordGetsASpriteOnItsParts)
{
    CreateCastle();
    const EG1T colour = CBtlObjManager::GetColorG1TID(kCastle);
    const EG1T depth = CBtlObjManager::GetZG1TID(kCastle);
    EXPECT_EQ(colour, static_cast<EG1T>(165)) << "the castle shows map 1";
    EXPECT_EQ(depth, static_cast<EG1T>(197));
    EXPECT_EQ(nRefs(colour), 2);
    EXPECT_EQ(nRefs(depth), 2);
    EXPECT_TRUE(m_Objects.isSurfaceLoaded());

    const CQuorSprite& second = Sprite(1);
    EXPECT_EQ(second.rcGetSrcRegion(), CREGION(0, 0, kPicture, kPicture));
    EXPECT_EQ(Sprite(0).rcGetSrcRegion(), CREGION(kPicture, 0, kPicture, kPicture));
    EXPECT_EQ(second.rcGetArea(), CREGION(kBeneath.x, kBeneath.y, kPicture, kPicture));
    EXPECT_EQ(second.uiGetPriority(), 40u);
    const CQuorSurface::SDrawParameter& param = second.rGetDrawParameter();
    EXPECT_NE(param.pZSource, nullptr);
    EXPECT_EQ(param.rcZSource, CREGION(kPicture, 0, kPicture, kPicture)) << "depth part 1";
    EXPECT_EQ(param.fZScale, 1.0f);
    EXPECT_EQ(param.dwZValue, 0u) << "battle objects lie on the map's plane";
    // The camp shows the picture of its side's colour index: its records are linked to it.
    const CBtlObjHeadQuarters* camp = m_Objects.pcGetHeadQuarters(0);
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(m_Objects.pcGetRecordObj(2), camp);

    m_Objects.DestroyBtlObj();
    EXPECT_EQ(m_Objects.pcGetRecordSprite(0), nullptr);
    EXPECT_EQ(nRefs(colour), 1);
    EXPECT_EQ(nRefs(depth), 1);
    EXPECT_FALSE(m_Objects.isSurfaceLoaded());
}

// Every battle and versus stage the sample draws shows its camps, forts and gates on their drawn
// pictures, as the program loads them: the stage's map groups name the sample's archives, whose
// parts at the arrangement's parts are the 64 x 64 pictures of the objects (past the four octagons),
// whichever of the two group sizes the stage's map has. (Groups without an archive left every stage
// but the castle's without them: only the ground beneath showed.)
TEST_F(BtlObjPicturesTest, EverySampleStageShowsItsObjectsOnTheirPictures)
{
    for (std::vector<SContentResource> part : {BuildSampleArrangements(), SampleFieldObjectResources()}) {
        for (SContentResource& r : part) {
            m_Resources[r.uiId] = std::move(r.data);
        }
    }
    StartArchives();
    for (uint32_t stage : kSampleBattleStages) {
        ASSERT_TRUE(m_Objects.CreateBtlObj(kZoom0, stage, 40, &m_Heap, &m_Heap, 1, 0)) << stage;
        EXPECT_TRUE(m_Objects.isSurfaceLoaded()) << stage;
        int32_t objects = 0;
        for (int32_t n = 0; n < m_Objects.nGetArrDataNum(); ++n) {
            const CBtlBaseObj* object = m_Objects.pcGetRecordObj(n);
            if (object == nullptr) {
                continue;  // scenery
            }
            ++objects;
            const CQuorSprite* sprite = m_Objects.pcGetRecordSprite(static_cast<uint32_t>(n));
            ASSERT_NE(sprite, nullptr) << "stage " << stage << " record " << n;
            const CREGION source = sprite->rcGetSrcRegion();
            EXPECT_EQ(source.width, kPicture) << "stage " << stage << " record " << n;
            EXPECT_GE(source.x, 4 * kPicture) << "stage " << stage << " record " << n << " shows a drawn object";
            EXPECT_EQ(sprite->rGetDrawParameter().rcZSource, source) << "stage " << stage << " record " << n;
        }
        EXPECT_GE(objects, 8) << "stage " << stage << ": two camps of two records, two forts of three";
        m_Objects.DestroyBtlObj();
    }
}

// The top record's transparent corner lets the point through to the record beneath; its opaque pixel
// keeps it. Edges are inclusive, but the far edge's pixel is not read from the next picture of the
// sheet (or past the sheet's end): a point there hits nothing.
TEST_F(BtlObjPicturesTest, ATransparentPixelFallsThroughToTheRecordBeneath)
{
    CreateCastle();
    struct SCase {
        const char* pszWhere;
        CNPOINT point;
        int32_t nRecord;
    };
    const SCase kCases[] = {
        {"the top record's transparent corner", {kStack.x + 1, kStack.y + 1}, 1},
        {"the top record's inside", {kStack.x + 32, kStack.y + 32}, 0},
        {"the top record's last corner, nothing beneath", {kStack.x + kPicture - 1, kStack.y + kPicture - 1}, -1},
        {"the record beneath, its far edge", {kBeneath.x + kPicture, kBeneath.y + 20}, -1},
        {"the record beneath, its last column", {kBeneath.x + kPicture - 1, kBeneath.y + 20}, 1},
        {"beside both", {kBeneath.x - 1, kBeneath.y + 20}, -1},
        {"the camp's shown record", {kCamp.x + 32, kCamp.y + 32}, 2},
    };
    for (const SCase& c : kCases) {
        EXPECT_EQ(m_Objects.HitTestAll(c.point.x, c.point.y), c.nRecord) << c.pszWhere;
    }
    EXPECT_TRUE(m_Objects.bHitTest(3, kCamp.x + 32, kCamp.y + 32)) << "a hidden record is hit when asked alone";
    EXPECT_FALSE(m_Objects.bHitTest(3, kCamp.x + kCorner - 1, kCamp.y)) << "its corner is transparent";
    EXPECT_FALSE(m_Objects.bHitTest(4, kStack.x + 32, kStack.y + 32)) << "past the records";
    EXPECT_FALSE(m_Objects.bHitTest(480, kStack.x + 32, kStack.y + 32));
    EXPECT_TRUE(m_Objects.bHitTestRegion(0, CREGION(kStack.x + kPicture, kStack.y + kPicture, 5, 5)))
        << "corners touching overlap";
    EXPECT_FALSE(m_Objects.bHitTestRegion(0, CREGION(kStack.x + kPicture + 1, kStack.y, 5, 5)));
}

// On the zoomed-out map the pictures are drawn at the scaled map's size: a point is mapped back into the
// picture by the inverse scale, so the corner of the drawn picture is the picture's transparent corner.
TEST_F(BtlObjPicturesTest, TheZoomedOutMapsPointsAreMappedBackIntoThePicture)
{
    for (SContentResource& r : BuildSampleStageResources(kCastle, false)) {
        m_Resources[r.uiId] = std::move(r.data);
    }
    CreateCastle();
    CBtlMapManager map;
    CBtlMapManager* saved = g_pBtlMapManager;
    g_pBtlMapManager = &map;
    map.Init(1280, 720);
    ASSERT_TRUE(map.CreateStageData(kZoom0, kCastle, nullptr, nullptr, 0, 0));
    map.ChangeZoom(static_cast<EZoomLevel>(0), static_cast<EZoomLevel>(10));
    m_Objects.ChangeZoom(static_cast<EZoomMode>(1));
    m_Objects.Update(CNPOINT(), 0);
    const SBtlArrData& camp = *m_Objects.pcGetArrData(2);
    const int32_t x = camp.nGet<SBtlArrData::kX1>();
    const int32_t y = camp.nGet<SBtlArrData::kY1>();
    const int32_t w = static_cast<int32_t>(camp.uiGet<SBtlArrData::kWidth1>());
    const int32_t h = static_cast<int32_t>(camp.uiGet<SBtlArrData::kHeight1>());
    ASSERT_LT(w, kPicture * 3 / 4) << "drawn smaller than the picture";
    EXPECT_EQ(w, kPicture * map.GetBfiledMapSCx() / CBtlMapManager::kFullBmpWidth);
    EXPECT_TRUE(m_Objects.bHitTest(2, x + w / 2, y + h / 2));
    EXPECT_FALSE(m_Objects.bHitTest(2, x + w - 3, y + 2)) << "the top-right corner of the picture";
    EXPECT_TRUE(m_Objects.bHitTest(2, x + w - 3, y + h / 2)) << "the right edge's middle";
    EXPECT_FALSE(m_Objects.bHitTest(2, x + w + 1, y + h / 2));
    map.DestroyStageData();
    g_pBtlMapManager = saved;
}

// A dragged region lists the object of each shown record with a visible pixel on its 16-pixel lattice:
// the camp once (its second record is hidden), scenery never.
TEST_F(BtlObjPicturesTest, ADraggedRegionListsTheObjectsItTouches)
{
    CreateCastle();
    CFocusableObjList list;
    m_Objects.HitTestAllRegion(&list, CREGION(kStack.x - 8, kStack.y - 8, 300, 40));
    ASSERT_EQ(list.nGetCount(), 1);
    EXPECT_EQ(list.psGetNodeAt(0)->pObj, m_Objects.pcGetHeadQuarters(0));
    EXPECT_EQ(list.psGetNodeAt(0)->nValue, -1);
    list.ClearAll();
    // The region's lattice from 20 pixels before the camp's corner: x and y at -20 and -4 miss it, the
    // larger region's third row and column (+12, past the transparent corner) meet it.
    m_Objects.HitTestAllRegion(&list, CREGION(kCamp.x - 20, kCamp.y - 20, 24, 24));
    EXPECT_EQ(list.nGetCount(), 0) << "overlapping, but no lattice point on the picture";
    m_Objects.HitTestAllRegion(&list, CREGION(kCamp.x - 20, kCamp.y - 20, 40, 40));
    EXPECT_EQ(list.nGetCount(), 1);
}

// The pointer's focus takes the record under it and pulses; its object is the focused one. The colours
// follow focus, darkening and the listed objects.
TEST_F(BtlObjPicturesTest, TheFocusPulsesAndTheColoursFollowTheRecordsState)
{
    CreateCastle();
    // A flash deadline that has passed: the slow pulse, 64 at the period's start.
    m_Objects.SetFlashDeadline(uiOSGetTimeMs32() - 10);
    m_Objects.Update(CNPOINT(kCamp.x + 32, kCamp.y + 32), 1);
    EXPECT_EQ(m_Objects.nGetFocus(1), 2);
    EXPECT_EQ(m_Objects.uiGetFlashDeadline(), 0u);
    EXPECT_EQ(m_Objects.pcGetFocusObj(), m_Objects.pcGetHeadQuarters(0));
    const uint32_t now = uiOSGetTimeMs32();
    EXPECT_EQ(Sprite(2).dwGetColour(), m_Objects.dwFocusAnimeColor(now));
    const uint32_t pulse = now % 1'200 < 600 ? 64 + 64 * (now % 1'200) / 600 : 128 - 64 * (now % 1'200 - 600) / 600;
    EXPECT_EQ(Sprite(2).dwGetColour(), 0x40000040u | pulse << 16 | pulse << 8);

    m_Objects.SetDarkened(1, true);
    CFocusableObjList list;
    m_Objects.UpdateSpriteColor(&list);
    EXPECT_EQ(Sprite(0).dwGetColour(), CBtlObjManager::kNormalColor);
    EXPECT_EQ(Sprite(1).dwGetColour(), CBtlObjManager::kDarkColor);
    EXPECT_EQ(Sprite(2).dwGetColour(), m_Objects.dwFocusAnimeColor(now)) << "focused: the pulse";
    EXPECT_EQ(Sprite(3).dwGetColour(), CBtlObjManager::kNormalColor);
    list.Add(m_Objects.pcGetHeadQuarters(0), 0, 0);
    m_Objects.ClearObjFocus();
    m_Objects.UpdateSpriteColor(&list);
    EXPECT_EQ(Sprite(3).dwGetColour(), 0x40808040u) << "its object is listed";
    EXPECT_EQ(Sprite(0).dwGetColour(), CBtlObjManager::kNormalColor);

    m_Objects.Update(CNPOINT(kStack.x + 3, kStack.y + 3), 1);
    EXPECT_EQ(m_Objects.nGetFocus(1), 1);
    EXPECT_EQ(m_Objects.pcGetFocusObj(), nullptr) << "scenery has no object";
    m_Objects.Update(CNPOINT(0, 0), 1);
    EXPECT_EQ(m_Objects.nGetFocus(1), -1);
}

// The city view: the preload reads the first city map's arrangement and takes the city groups; a city
// shows one sprite a building on the pictures of its forty's first record, at its cell's depth less the
// bias, in the city's own colour; a building is re-pointed at another part where it stands; leaving and
// unloading give everything back.
TEST_F(BtlObjPicturesTest, TheCityViewShowsItsBuildingsFromPreloadToUnload)
{
    const EG1T colour = CBtlObjManager::GetColorG1TID(50);
    const EG1T depth = CBtlObjManager::GetZG1TID(50);
    EXPECT_EQ(colour, static_cast<EG1T>(223));
    EXPECT_EQ(depth, static_cast<EG1T>(224));
    PreloadGroup(colour, false);
    PreloadGroup(depth, true);
    for (SContentResource& r : BuildSampleArrangements()) {
        m_Resources[r.uiId] = std::move(r.data);
    }
    // Both city maps with six buildings of the test's own, each record on part 0.
    std::vector<SArrRecord> city;
    for (int32_t k = 0; k < 6; ++k) {
        std::vector<SArrRecord> house = ArrObject({61}, CNPOINT(40 + 30 * k, 60 + 20 * (k % 3)), 4);
        house[0].picture = ptCityLayout(house[0].square);
        city.push_back(house[0]);
    }
    for (uint32_t stage : kSampleCityStages) {
        m_Resources[btl_map_stage_ids::uiArrDataFileID(stage)] = BuildArrDataFile(city);
    }
    StartResources();
    m_Objects.SetCityDepthBias(-5);
    m_Objects.PreLoadForCity(&m_Heap, &m_Heap);
    EXPECT_EQ(m_Objects.uiGetStageID(), 54u);
    EXPECT_TRUE(m_Objects.isCityMode());
    EXPECT_EQ(m_Objects.nGetArrDataNum(), 6);
    EXPECT_EQ(m_Objects.nGetObjNum(), 0) << "no objects";
    EXPECT_EQ(nRefs(colour), 2);

    ASSERT_TRUE(m_Objects.EnterCity(50, 30, &m_Heap));
    EXPECT_EQ(m_Objects.eGetZoomMode(), static_cast<EZoomMode>(1));
    EXPECT_EQ(m_Objects.dwGetNormalColor(), CBtlObjManager::kCityNormalColor);
    ASSERT_EQ(m_Objects.nGetArrDataNum(), 6);
    for (uint32_t n = 0; n < 6; ++n) {
        CQuorSprite* sprite = m_Objects.pcGetRecordSprite(n);
        ASSERT_NE(sprite, nullptr) << n;
        EXPECT_FALSE(sprite->isVisible());
        EXPECT_EQ(sprite->rcGetSrcRegion(), CREGION(0, 0, kPicture, kPicture)) << "record 0's colour part";
        const SBtlArrData& r = *m_Objects.pcGetArrData(static_cast<int32_t>(n));
        CNPOINT place;
        m_Objects.GetObjScrPos(n, place);
        EXPECT_EQ(sprite->rcGetArea().x, place.x);
        EXPECT_EQ(sprite->rGetDrawParameter().dwZValue,
                  static_cast<uint32_t>(CBtlMapManager::nGetCellDepth(r.nGet<SBtlArrData::kSquareX>(),
                                                                      r.nGet<SBtlArrData::kSquareY>()) +
                                        5));
    }
    const CREGION area = m_Objects.pcGetRecordSprite(3)->rcGetArea();
    m_Objects.RedrawHouseSprite(3, 1);
    EXPECT_EQ(m_Objects.pcGetRecordSprite(3)->rcGetSrcRegion(), CREGION(kPicture, 0, kPicture, kPicture));
    EXPECT_EQ(m_Objects.pcGetRecordSprite(3)->rcGetArea(), area);
    m_Objects.RedrawHouseSprite(3, 40);
    m_Objects.RedrawHouseSprite(6, 1);
    EXPECT_EQ(m_Objects.pcGetRecordSprite(3)->rcGetSrcRegion(), CREGION(kPicture, 0, kPicture, kPicture))
        << "a part of 40 or more, or a record past the count, changes nothing";
    m_Objects.UpdateSpriteColor(nullptr);
    EXPECT_EQ(m_Objects.pcGetRecordSprite(0)->dwGetColour(), CBtlObjManager::kCityNormalColor);

    m_Objects.LeaveCity();
    EXPECT_EQ(m_Objects.nGetArrDataNum(), 0);
    EXPECT_EQ(m_Objects.pcGetRecordSprite(0), nullptr);
    EXPECT_EQ(m_Objects.dwGetNormalColor(), CBtlObjManager::kNormalColor);
    ASSERT_TRUE(m_Objects.EnterCity(55, 30, &m_Heap));
    EXPECT_EQ(m_Objects.dwGetNormalColor(), CBtlObjManager::kNormalColor) << "cities past 52 keep the plain colour";
    m_Objects.PreLoadForCity(&m_Heap, &m_Heap);
    EXPECT_EQ(m_Objects.pcGetRecordSprite(0), nullptr) << "a preload again takes the sprites with the old groups";
    EXPECT_EQ(nRefs(colour), 2);
    ASSERT_TRUE(m_Objects.EnterCity(55, 30, &m_Heap));
    m_Objects.LeaveCity();
    EXPECT_EQ(nRefs(colour), 2) << "the groups stay for the next city";
    m_Objects.UnLoadForCity();
    EXPECT_EQ(nRefs(colour), 1);
    EXPECT_EQ(nRefs(depth), 1);
    EXPECT_EQ(m_Objects.uiGetStageID(), CBtlMapManager::kNoStage);
}

// However the sprites were made and changed (records' sprites made, placed, coloured, pulsed, a house
// redrawn), every way they go leaves no record of the 480 with a sprite.
TEST_F(BtlObjPicturesTest, NoRecordKeepsASpriteOnceTheyGo)
{
    const EG1T colour = CBtlObjManager::GetColorG1TID(50);
    PreloadGroup(colour, false);
    PreloadGroup(CBtlObjManager::GetZG1TID(50), true);
    for (SContentResource& r : BuildSampleArrangements()) {
        m_Resources[r.uiId] = std::move(r.data);
    }
    CreateCastle();
    const auto none = [this] {
        for (uint32_t n = 0; n < CBtlObjManager::kArrDataMax; ++n) {
            if (m_Objects.pcGetRecordSprite(n) != nullptr) {
                return false;
            }
        }
        return true;
    };
    const auto touch = [this] {
        m_Objects.Update(CNPOINT(kStack.x + 30, kStack.y + 30), 1);
        m_Objects.UpdateSpriteColor(nullptr);
        m_Objects.SetFocusAnimeColor(CBtlObjManager::kArrDataMax - 1);
    };
    touch();
    ASSERT_NE(m_Objects.pcGetRecordSprite(3), nullptr);
    m_Objects.DestroyBtlObj();
    EXPECT_TRUE(none()) << "the battle's objects destroyed";

    m_Objects.PreLoadForCity(&m_Heap, &m_Heap);
    ASSERT_TRUE(m_Objects.EnterCity(50, 30, &m_Heap));
    ASSERT_NE(m_Objects.pcGetRecordSprite(5), nullptr);
    m_Objects.RedrawHouseSprite(5, 1);
    touch();
    m_Objects.LeaveCity();
    EXPECT_TRUE(none()) << "the city left";
    ASSERT_TRUE(m_Objects.EnterCity(50, 30, &m_Heap));
    ASSERT_TRUE(m_Objects.CreateBtlObj(kZoom0, kCastle, 40, &m_Heap, &m_Heap, 1, 0));
    ASSERT_EQ(m_Objects.nGetArrDataNum(), 4);
    EXPECT_EQ(m_Objects.pcGetRecordSprite(4), nullptr) << "the city's sprites past the castle's records";
    EXPECT_EQ(m_Objects.pcGetRecordSprite(5), nullptr);
    touch();
    m_Objects.DestroyBtlObj();
    EXPECT_TRUE(none()) << "the castle after the city";
    m_Objects.UnLoadForCity();
}

// A fort's pictures: a four-image fort shows its standing picture in the colour index asked and, once
// fallen, the fallen one; a three-image fort shows the picture of the colour index. A fort that falls
// asks for a colour refresh, which the next update of the running battle makes in its owner's colour.
TEST_F(BtlObjPicturesTest, AFortShowsItsColourAndOnceFallenItsFallenPicture)
{
    CBtlSceneManager scene;
    CBtlSceneManager* savedScene = g_pBtlSceneManager;
    g_pBtlSceneManager = &scene;
    PreloadGroup(CBtlObjManager::GetColorG1TID(kCastle), false);
    PreloadGroup(CBtlObjManager::GetZG1TID(kCastle), true);
    std::vector<SArrRecord> records = ArrFort(CNPOINT(40, 40), true);
    for (const SArrRecord& r : ArrFort(CNPOINT(60, 40), false)) {
        records.push_back(r);
    }
    m_Resources[CBtlObjManager::GetArrDataFileID(kCastle)] = BuildArrDataFile(records);
    StartResources();
    ASSERT_TRUE(m_Objects.CreateBtlObj(kZoom0, kCastle, 40, &m_Heap, &m_Heap, 1, 0));
    CBtlObjFort* four = m_Objects.pcGetFort(0);
    CBtlObjFort* three = m_Objects.pcGetFort(1);
    ASSERT_NE(four, nullptr);
    ASSERT_NE(three, nullptr);
    four->SetEffectKind(6);
    three->SetEffectKind(CBtlObjFort::kNoEffect);
    four->SetEndurance(50);
    three->SetEndurance(50);
    // Which of a fort's records show, from its first (four records, or three).
    const auto shown = [this](const CBtlObjFort& fort, uint32_t count) {
        std::vector<int32_t> visible;
        for (uint32_t k = 0; k < count; ++k) {
            visible.push_back(Sprite(fort.uiGetSpriteIndex(0) + k).isVisible() ? 1 : 0);
        }
        return visible;
    };
    four->UpdateObjColor(1);
    three->UpdateObjColor(1);
    EXPECT_EQ(shown(*four, 4), (std::vector<int32_t>{0, 1, 0, 0})) << "standing, colour index 1";
    EXPECT_EQ(shown(*three, 3), (std::vector<int32_t>{0, 1, 0}));
    four->UpdateObjColor(0);
    three->UpdateObjColor(2);
    EXPECT_EQ(shown(*four, 4), (std::vector<int32_t>{1, 0, 0, 0})) << "standing, colour index 0";
    EXPECT_EQ(shown(*three, 3), (std::vector<int32_t>{0, 0, 1}));

    // The fort falls while the battle runs: its next update shows the fallen picture of its owner.
    scene.SetStateFlags(CBtlSceneManager::kStateRunning);
    four->ManagedUpdate();
    EXPECT_FALSE(four->isRecolorRequested());
    four->SetEndurance(0);
    EXPECT_TRUE(four->isRecolorRequested());
    four->ManagedUpdate();
    EXPECT_FALSE(four->isRecolorRequested());
    std::vector<int32_t> fallen(4, 0);
    fallen[btl_field::nColorIndexOf(four->eGetBattleSide()) + 2] = 1;
    EXPECT_EQ(shown(*four, 4), fallen);
    four->SetEndurance(0);
    EXPECT_FALSE(four->isRecolorRequested()) << "a fallen fort struck again asks nothing";

    m_Objects.DestroyBtlObj();
    g_pBtlSceneManager = savedScene;
}

}  // namespace btl_obj_pictures_test
