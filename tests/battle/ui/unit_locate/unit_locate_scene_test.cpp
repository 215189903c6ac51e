// The deployment scene over a battle of the test realm and a stage whose overview picture, fort kinds
// and arrangement are resources: the person entries collected by the unit manager's slot groups and
// written back, the arrangement file read or refused, the map's place pictures, the badges and the
// place order, the editing by pad and list, and the three modes.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_map_stage_ids.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/ui/unit_locate/locate_person_view.h"
#include "battle/ui/unit_locate/unit_formation_image_list.h"
#include "battle/ui/unit_locate/unit_locate_map.h"
#include "battle/ui/unit_locate/unit_locate_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "ui/panes/balloon_info.h"
#include "content_builder/btl_arr_content.h"
#include "content_builder/g1t_writer.h"
#include "battle/ui/btl_field_confirm.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_run_log.h"
#include "params/param_butai.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/sprite_kinds.h"

#include "battle/battle_fixture.h"
#include "core/resource/resource_fixture.h"

namespace unit_locate_scene_test {

using content_builder::Bytes;
using LOCATE = CUnitLocateSceneManager;

// The fixture's stage: stage 3 shows map 9 (headquarters at (90, 280) and (436, 10), forts 0..3 at
// (340, 275), (110, 207), (377, 102) and (141, 58), forts 4 and 5 absent).
constexpr uint32_t kStage = 3;

// A 16 x 16 picture of one colour as a G1T file.
Bytes SmallPicture()
{
    content_builder::SG1TTexture t;
    t.uiLog2Width = 4;
    t.uiLog2Height = 4;
    t.levels.push_back(Bytes(16u * 16u * 4u, 0x80));
    Bytes file;
    EXPECT_TRUE(content_builder::bBuildG1T({t}, &file));
    return file;
}

// The fort-kinds resource with a row for each stage up to stage, stage's row the kinds given.
Bytes FortKinds(uint32_t stage, const std::array<int32_t, 6>& kinds)
{
    Bytes out((stage + 1) * 24u, 0xFF);
    for (int32_t n = 0; n < 6; ++n) {
        const auto word = static_cast<uint32_t>(kinds[n]);
        for (uint32_t b = 0; b < 4; ++b) {
            out[stage * 24u + static_cast<uint32_t>(n) * 4u + b] = static_cast<uint8_t>(word >> (24 - 8 * b));
        }
    }
    return out;
}

// The battle of the test realm, set up and torn down inside the resource fixture.
class CLocateBattle : public battle_test::CBattleTest {
public:
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    void TestBody() override {}
    using CBattleTest::Record;
    // A battle of the given units per army (1,000 troops each, officer 100 + army, or 200 + 10 army + k
    // for the further units), the player commanding userArmy.
    CBtlSceneManager::SInitParam Battle(const std::vector<std::pair<int32_t, int32_t>>& armies, int32_t userArmy,
                                        bool oneOfficer = false)
    {
        std::vector<int32_t> firsts;
        for (const auto& [army, units] : armies) {
            firsts.push_back(army);
        }
        CBtlSceneManager::SInitParam param = Record(1000, 1000, firsts);
        for (const int32_t army : firsts) {
            *param.pnGetLocateCode(army, 0) = 1;
        }
        for (const auto& [army, units] : armies) {
            for (int32_t k = 1; k < units; ++k) {
                const auto officer = static_cast<EPerson>(oneOfficer ? 100 + army : 200 + 10 * army + k);
                Person(officer).Abilities(50, 50, 50, 50);
                EXPECT_TRUE(param.psGetUnitSrc(army, k)->bCreate(officer, static_cast<EHeika>(k % 3), 1000 + k, 0));
                *param.pnGetLocateCode(army, k) = 1;
            }
        }
        m_Param = param;
        CreateScene(m_Param, 0, userArmy);
        return param;
    }
    CBtlSceneManager& Scene() { return m_Scene; }
    CUnitManager& Units() { return m_Units; }
    battle_test::STestClock& Clock() { return m_Clock; }
    battle_test::CTestHeap& Heap() { return m_Main; }

private:
    CBtlSceneManager::SInitParam m_Param;
};

class UnitLocateTest : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        restest::ResourceFixture::SetUp();
        m_Resources[btl_map_stage_ids::uiMidmapFileID(kStage)] = SmallPicture();
        m_Resources[673] = FortKinds(kStage, {0, 6, 9, 11, -1, -1});
        m_Resources[static_cast<uint32_t>(LOCATE::GetArrDataFileID(kStage))] =
            content_builder::BuildArrDataFile(content_builder::ArrObject({2, 3, 4}, CNPOINT(10, 10), 1));
        StartResources();
        m_Battle.Start();
    }
    void TearDown() override
    {
        m_Battle.Scene().Destroy();
        m_Battle.Stop();
        restest::ResourceFixture::TearDown();
    }
    // A scene of mode over the battle, opened (deployment: with the battle's record).
    void OpenScene(LOCATE& scene, int32_t mode, CBtlSceneManager::SInitParam* param = nullptr)
    {
        SQuorDialogParam dialog;
        dialog.pAllocator = m_Battle.Heap().pGet();
        dialog.uiPriority = mode == LOCATE::kModeLocate ? 0x20000u : 0x58000u;
        dialog.rgRequest = rgGetUnitLocateSceneManagerRegion();
        scene.Initialize(dialog);
        scene.SetStateParam(mode, static_cast<int32_t>(kStage), 0, 0);
        if (param != nullptr) {
            scene.SetBtlParam(*param);
        }
        scene.Open();
    }
    static std::vector<int32_t> SoundEffects()
    {
        std::vector<int32_t> out;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "sndmgrPlaySE") {
                out.push_back(call->anArg[0]);
            }
        }
        return out;
    }

    CLocateBattle m_Battle;
};

// The person entries: the unit manager's slots run in four groups of 8 (side 0 first army, side 0
// further armies, side 1 first army, side 1 further armies); only side 1's units are shown. Army 10
// (not commanded) shows at its stored places, stored 0 as 1; army 11 is the player's; army 12 (not
// commanded, further) goes to the ninth panel and is written back as 1.
TEST_F(UnitLocateTest, ThePersonsOfSideOneAreCollectedAndWrittenBack)
{
    CBtlSceneManager::SInitParam param = m_Battle.Battle({{0, 1}, {1, 1}, {10, 2}, {11, 1}, {12, 1}}, 11);
    *param.pnGetLocateCode(10, 0) = 0;
    *param.pnGetLocateCode(10, 1) = 4;
    *param.pnGetLocateCode(11, 0) = 3;
    *param.pnGetLocateCode(12, 0) = 5;
    *param.pnGetLocateCode(0, 0) = 6;
    LOCATE scene;
    scene.SetBtlParam(param);
    struct SWant {
        int32_t nArmy, nSlot, nUnitSlot, nPlace;
        bool bMovable, bFurther;
    };
    const SWant want[] = {
        {10, 0, 16, 1, false, false}, {10, 1, 17, 4, false, false}, {11, 0, 24, 3, true, true}, {12, 0, 25, 255, false, true},
    };
    ASSERT_EQ(scene.nGetPersonCount(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const LOCATE::LOCATE_PERSON_INFO& info = scene.rcGetPerson(i);
        EXPECT_EQ(info.nGunzei, want[i].nArmy);
        EXPECT_EQ(info.nSlot, want[i].nSlot);
        ASSERT_NE(info.pUnit, nullptr);
        EXPECT_EQ(info.pUnit, m_Battle.Units().pcGetUnitFormation(static_cast<uint32_t>(want[i].nUnitSlot)));
        EXPECT_EQ(info.pUnit->nGetGunzei(), want[i].nArmy);
        EXPECT_EQ(info.nPlace, want[i].nPlace);
        EXPECT_EQ(info.bMovable, want[i].bMovable);
        EXPECT_EQ(info.bFurther, want[i].bFurther);
    }
    CBtlSceneManager::SInitParam out = param;
    scene.ReflectLocateData(out);
    EXPECT_EQ(*out.pnGetLocateCode(10, 0), 1);
    EXPECT_EQ(*out.pnGetLocateCode(10, 1), 4);
    EXPECT_EQ(*out.pnGetLocateCode(11, 0), 3);
    EXPECT_EQ(*out.pnGetLocateCode(12, 0), 1);
    EXPECT_EQ(*out.pnGetLocateCode(0, 0), 6);
}

// Eleven units of side 1: the first ten in army and slot order are shown and written back; the
// eleventh keeps its stored placement.
TEST_F(UnitLocateTest, OnlyTheFirstTenUnitsAreShown)
{
    CBtlSceneManager::SInitParam param = m_Battle.Battle({{0, 1}, {10, 6}, {11, 5}}, 10);
    for (int32_t k = 0; k < 5; ++k) {
        *param.pnGetLocateCode(11, k) = 7;
    }
    LOCATE scene;
    scene.SetBtlParam(param);
    ASSERT_EQ(scene.nGetPersonCount(), 10);
    EXPECT_EQ(scene.rcGetPerson(9).nGunzei, 11);
    EXPECT_EQ(scene.rcGetPerson(9).nSlot, 3);
    for (int32_t i = 0; i < 10; ++i) {
        scene.rGetPerson(i).nPlace = 2;
    }
    scene.ReflectLocateData(param);
    EXPECT_EQ(*param.pnGetLocateCode(11, 3), 2);
    EXPECT_EQ(*param.pnGetLocateCode(11, 4), 7);
}

// The arrangement file of a preview: whole records only. A count larger than the file holds used to
// read past the file; it is now refused with no records, as a short file is.
TEST_F(UnitLocateTest, TheArrangementFileIsReadOrRefused)
{
    const uint32_t id = static_cast<uint32_t>(LOCATE::GetArrDataFileID(kStage));
    EXPECT_EQ(id, CBtlMapManager::uiStageIDToMapID(kStage) + 1048u);
    const std::vector<content_builder::SArrRecord> five = content_builder::ArrObject({48, 48, 48, 48, 48}, CNPOINT(1, 1), 1);
    Bytes magic = content_builder::BuildArrDataFile(five);
    magic[0] = 'Q';
    Bytes version = content_builder::BuildArrDataFile(five);
    version[7] = '2';
    struct SCase {
        const char* pszName;
        bool bPresent;
        Bytes file;
        bool bRead;
        int32_t nCount;
    };
    const SCase cases[] = {
        {"good", true, content_builder::BuildArrDataFile(five), true, 5},
        {"wrong magic", true, magic, false, 0},
        {"wrong version", true, version, false, 0},
        {"count 481", true, content_builder::BuildArrDataFile(five, 481), true, 0},
        {"count past the file", true, content_builder::BuildArrDataFile(five, 6), false, 0},
        {"missing", false, {}, false, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TermResManager();
        m_Resources.erase(id);
        if (c.bPresent) {
            m_Resources[id] = c.file;
        }
        StartResources();
        LOCATE scene;
        scene.SetStateParam(LOCATE::kModeLocate, static_cast<int32_t>(kStage), 0, 0);
        EXPECT_EQ(scene.nGetArrCount(), 0);
        EXPECT_EQ(scene.ReadArrDataForUnitLocate(), c.bRead);
        EXPECT_EQ(scene.nGetArrCount(), c.nCount);
    }
}

// The place pictures: by place, fort kind and attacker flag (the headquarters swapped by the flag,
// kind 10 the other way round from kinds 0 to 8, a versus fort the same in both colours); the map
// reads the stage's kinds (11 and more: no fort) and its places.
TEST_F(UnitLocateTest, ThePlacePicturesFollowKindAndColour)
{
    struct SCase {
        uint32_t uiPlace;
        int32_t nKind;
        int32_t anPart[2];
    };
    const SCase cases[] = {
        {0, -1, {5974, 5973}}, {1, -1, {5973, 5974}}, {2, 3, {5969, 5970}}, {3, 6, {5959, 5960}},
        {4, 7, {5967, 5968}},  {5, 8, {5963, 5964}},  {6, 9, {5975, 5975}}, {7, 10, {5989, 5988}},
        {2, -1, {-1, -1}},
    };
    for (const SCase& c : cases) {
        for (int32_t attacker = 0; attacker < 2; ++attacker) {
            EXPECT_EQ(CUnitLocateMap::nPlacePart(c.uiPlace, c.nKind, attacker != 0), c.anPart[attacker])
                << c.uiPlace << " kind " << c.nKind << " attacker " << attacker;
        }
    }
    CUnitLocateMap map;
    ASSERT_TRUE(map.bCreate(10, nullptr, m_Battle.Heap().pGet(), CNPOINT(256, 17), kStage, 1));
    const int32_t kinds[6] = {0, 6, 9, -1, -1, -1};
    for (int32_t n = 0; n < 6; ++n) {
        EXPECT_EQ(map.nGetFortKind(n), kinds[n]) << n;
    }
    EXPECT_EQ(map.GetLocatePlaceSurfaceParts(0), 5973);
    EXPECT_EQ(map.GetLocatePlaceSurfaceParts(3), 5960);
    EXPECT_EQ(map.GetLocatePlaceSurfaceParts(5), -1);
    CNPOINT at(-7, -7);
    EXPECT_TRUE(map.bGetUnitLocateMapPos(1, at));
    EXPECT_EQ(at, CNPOINT(436, 10));
    EXPECT_TRUE(map.bGetUnitLocateMapPos(5, at));
    EXPECT_EQ(at, CNPOINT(141, 58));
    at = CNPOINT(-7, -7);
    EXPECT_FALSE(map.bGetUnitLocateMapPos(6, at));
    EXPECT_EQ(at, CNPOINT(-7, -7));
    map.Destroy();
    // A versus stage has no overview picture: no map; its six forts are all of kind 9, shown by 5975.
    CUnitLocateMap versus;
    EXPECT_FALSE(versus.bCreate(10, nullptr, m_Battle.Heap().pGet(), CNPOINT(256, 17), 45, 0));
    versus.SetFortKinds(45);
    for (uint32_t p = 2; p < 8; ++p) {
        EXPECT_EQ(versus.GetLocatePlaceSurfaceParts(p), 5975) << p;
    }
}

// The mid map, one a battle map in ids 994 to 1,020 (a stage's map id on from 994), shared by the
// stages of one map, none for versus and city stages; no other file of any stage takes one of its ids.
// The fixture holds the mid map of the stage only (not its mini-map), and the map is made from it for
// every stage of that map.
TEST_F(UnitLocateTest, TheMidMapIsOneABattleMap)
{
    struct SCase {
        uint32_t uiStage;
        uint32_t uiFile;
    };
    const SCase cases[] = {{9, 994}, {0, 995}, {44, 995}, {1, 996}, {3, 1003}, {13, 1003}, {24, 1003},
                           {14, 1007}, {43, 1020}, {45, 0}, {49, 0}, {50, 0}, {89, 0}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CUnitLocateMap::GetMidmapFileID(c.uiStage), c.uiFile) << c.uiStage;
    }
    std::set<uint32_t> mid;
    std::set<uint32_t> others;
    for (uint32_t stage = 0; stage < btl_map_stage_ids::kFirstCityStage + btl_map_stage_ids::kCityNum; ++stage) {
        using namespace btl_map_stage_ids;
        if (isBattle(stage)) {
            mid.insert(uiMidmapFileID(stage));
        }
        for (uint32_t id : {uiBmpFileID(stage), uiPositionFileID(stage), uiDepthFileID(stage), uiStageDataFileID(stage),
                            uiCellDepthFileID(stage), uiBmp2WorldTblFileID(stage), uiArrDataFileID(stage),
                            uiMinimapFileID(stage), uiGridRenderdFileID(stage, 0), uiGridRenderdFileID(stage, 1),
                            uiGridRenderdFileID(stage, 2)}) {
            others.insert(id);
        }
        if (!isCity(stage)) {
            others.insert(uiMapInfoFileID(stage));
        }
    }
    EXPECT_EQ(mid.size(), 27u);
    EXPECT_EQ(*mid.begin(), 994u);
    EXPECT_EQ(*mid.rbegin(), 1020u);
    for (const uint32_t id : mid) {
        EXPECT_EQ(others.count(id), 0u) << id;
    }
    for (const uint32_t stage : {kStage, 13u, 24u}) {
        CUnitLocateMap map;
        EXPECT_TRUE(map.bCreate(10, nullptr, m_Battle.Heap().pGet(), CNPOINT(256, 17), stage, 0)) << stage;
        map.Destroy();
    }
    CUnitLocateMap none;
    EXPECT_FALSE(none.bCreate(10, nullptr, m_Battle.Heap().pGet(), CNPOINT(256, 17), 0, 0));
}

// The badges' gauge and number, and the place order by y, then x.
TEST_F(UnitLocateTest, BadgesAndThePlaceOrder)
{
    struct SCase {
        int32_t nValue, nMax, nEnd;
        std::array<int32_t, 3> digits;
    };
    const SCase cases[] = {
        {100, 300, 36, {1, 0, 0}}, {50, 100, 43, {-1, 5, 0}}, {7, 100, 26, {-1, -1, 7}},
        {0, 100, 24, {-1, -1, 0}}, {250, 250, 62, {2, 5, 0}},  {5, 0, 24, {-1, -1, 5}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nValue);
        EXPECT_EQ(LOCATE::nBadgeFillEnd(c.nValue, c.nMax), c.nEnd);
        std::array<int32_t, 3> digits{};
        LOCATE::BadgeDigits(c.nValue, digits.data());
        EXPECT_EQ(digits, c.digits);
    }
    // The places with buttons sorted top to bottom, left to right, before the others. A map's empty
    // fort (place 5) before a fort with a button (place 6) leaves the sorted part, which takes the
    // later fort instead.
    const CREGION regions[8] = {{300, 50, 72, 64}, {100, 50, 72, 64}, {10, 200, 72, 64}, {400, 20, 72, 64},
                                {0, 0, 0, 0},      {0, 0, 0, 0},      {50, 120, 72, 64}, {0, 0, 0, 0}};
    struct SOrderCase {
        uint32_t uMade;
        std::array<int32_t, 8> order;
    };
    const SOrderCase orders[] = {
        {0x0Fu, {3, 1, 0, 2, 4, 5, 6, 7}},
        {0x4Fu, {3, 1, 0, 6, 2, 4, 5, 7}},
        {0x4Du, {3, 0, 6, 2, 1, 4, 5, 7}},
    };
    for (const SOrderCase& c : orders) {
        SCOPED_TRACE(c.uMade);
        std::array<int32_t, 8> order{};
        LOCATE::SortPlaceOrder(regions, c.uMade, order.data());
        EXPECT_EQ(order, c.order);
    }
}

// The deployment opened: a button for each place the map has (forts 2..3 and the headquarters), place
// 0 and the kind-9 fort never take units, the order runs top to bottom; the tutorial's badges.
TEST_F(UnitLocateTest, TheDeploymentsButtonsAndBadges)
{
    CBtlSceneManager::SInitParam param = m_Battle.Battle({{0, 1}, {10, 2}}, 10);
    LOCATE scene;
    OpenScene(scene, LOCATE::kModeLocate, &param);
    EXPECT_EQ(scene.nGetPlaceOrderCount(), 5);
    for (int32_t p = 0; p < 8; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(scene.pcGetPlaceButton(p) != nullptr, p <= 4);
    }
    EXPECT_FALSE(scene.isPushablePlace(0));
    EXPECT_TRUE(scene.isPushablePlace(1));
    EXPECT_TRUE(scene.isPushablePlace(2));
    EXPECT_TRUE(scene.isPushablePlace(3));
    EXPECT_FALSE(scene.isPushablePlace(4));  // kind 9
    EXPECT_FALSE(scene.isPushablePlace(5));  // kind 11: no fort
    // Map 9's places top to bottom: headquarters 1 (y 10), forts 2 (y 102), 1 (207) and 0 (275), then
    // headquarters 0 (y 280).
    const std::array<int32_t, 5> order = {scene.nGetPlaceOrder(0), scene.nGetPlaceOrder(1), scene.nGetPlaceOrder(2),
                                          scene.nGetPlaceOrder(3), scene.nGetPlaceOrder(4)};
    EXPECT_EQ(order, (std::array<int32_t, 5>{1, 4, 3, 2, 0}));
    EXPECT_EQ(scene.nGetFocusedPlace(), 1);
    // The map of the preview lists its Heihou-jin (kind 0) and Kyouka-jin (kind 6) without a city: no
    // defence.
    EXPECT_EQ(scene.nGetBadgeMax(2), 0);
    scene.Close();
    // In a tutorial battle the Heihou-jin shows 100 of 300 (the fill ends at 36) and the Kyouka-jin 50
    // of 100 (at 43).
    // (started from the command screen: the entry's tutorial argument 0).
    m_Battle.Scene().SetTutorial(1, 0, 0);
    LOCATE tutorial;
    OpenScene(tutorial, LOCATE::kModeLocate, &param);
    EXPECT_EQ(tutorial.nGetBadgeValue(2), 100);
    EXPECT_EQ(tutorial.nGetBadgeMax(2), 300);
    EXPECT_EQ(LOCATE::nBadgeFillEnd(tutorial.nGetBadgeValue(2), tutorial.nGetBadgeMax(2)), 36);
    EXPECT_EQ(tutorial.nGetBadgeValue(3), 50);
    EXPECT_EQ(tutorial.nGetBadgeMax(3), 100);
    EXPECT_EQ(LOCATE::nBadgeFillEnd(tutorial.nGetBadgeValue(3), tutorial.nGetBadgeMax(3)), 43);
    tutorial.Close();
}

// The frame hook of a modal run: the clock steps and the scene in the modal view is handed to the
// test's step, which may press its buttons.
struct SModalHook {
    battle_test::STestClock* pClock;
    std::function<void(LOCATE&)> step;
    int32_t nFrames = 0;
};
void ModalFrame(void* context)
{
    SModalHook& hook = *static_cast<SModalHook*>(context);
    hook.pClock->AdvanceFrame();
    if (auto* scene = dynamic_cast<LOCATE*>(g_WindowSystem.pGetModalView()); scene != nullptr && hook.step) {
        ++hook.nFrames;
        hook.step(*scene);
        if (hook.nFrames > 100) {
            CInpEvent::s_bCancel = 1;
        }
    }
}

// The panels stack from the first row in place order without gaps, the player's units first in each;
// the ninth panel holds the units the player does not place. The focus skips places that never take
// units; the list opened at a place lists the player's units elsewhere; R3 moves them all there (also
// two units of one officer), and they glide 500 ms; cancel leaves every unit where it was; start
// toggles the lines.
TEST_F(UnitLocateTest, EditingByPadAndList)
{
    // Army 10 (first army, not commanded) and the player's army 11 with two units of one officer, all at
    // the headquarters; army 12 (further, not commanded) to the ninth panel.
    CBtlSceneManager::SInitParam param = m_Battle.Battle({{0, 1}, {10, 1}, {11, 2}, {12, 1}}, 11, true);
    LOCATE scene;
    OpenScene(scene, LOCATE::kModeLocate, &param);
    ASSERT_EQ(scene.nGetPersonCount(), 4);
    EXPECT_EQ(scene.rcGetPerson(3).nPlace, LOCATE::kPlaceNotPlaced);
    // Panel 1 rows 0..2 (the player's two units first), the ninth panel row 3; no other panel.
    const auto panel = [&scene](int32_t p) { return scene.pcGetPanel(p)->rcGetArea(); };
    EXPECT_EQ(panel(1), CREGION(13, 16, 220, 104));
    EXPECT_TRUE(scene.pcGetPanel(1)->isVisible());
    EXPECT_EQ(panel(8), CREGION(13, 122, 220, 36));
    for (int32_t p : {0, 2, 3, 4}) {
        EXPECT_FALSE(scene.pcGetPanel(p)->isVisible()) << p;
    }
    const auto viewAt = [&scene](int32_t i) {
        return CNPOINT(scene.pcGetPersonView(i)->rcGetArea().x, scene.pcGetPersonView(i)->rcGetArea().y);
    };
    EXPECT_EQ(viewAt(1), CNPOINT(18, 14));
    EXPECT_EQ(viewAt(2), CNPOINT(18, 50));
    EXPECT_EQ(viewAt(0), CNPOINT(18, 86));
    EXPECT_EQ(viewAt(3), CNPOINT(18, 122));
    // No candidate for the headquarters: sound 5, the list stays closed.
    g_StandInJournal.Clear();
    scene.on_rr_up(nullptr);
    EXPECT_FALSE(scene.isListOpen());
    // Down: fort 2 (kind 9) is passed over, fort 1 (place 3) takes the focus.
    scene.on_ld_rdown(nullptr);
    EXPECT_EQ(scene.GetCurrentFocusLocatePlaceID(), 3);
    EXPECT_EQ(scene.nGetFocusedPlace(), 3);
    scene.on_rr_up(nullptr);
    ASSERT_TRUE(scene.isListOpen());
    EXPECT_FALSE(scene.isCursorPulse());
    // Cancel: nothing moves.
    scene.on_rd_up(nullptr);
    EXPECT_FALSE(scene.isListOpen());
    EXPECT_TRUE(scene.isCursorPulse());
    EXPECT_EQ(scene.rcGetPerson(1).nPlace, 1);
    EXPECT_EQ(scene.rcGetPerson(2).nPlace, 1);
    EXPECT_EQ(SoundEffects(), (std::vector<int32_t>{5, 6, 1, 3}));
    // R3: both units of the officer go to fort 1, and glide there.
    scene.on_rr_up(nullptr);
    scene.on_r3_up(nullptr);
    EXPECT_FALSE(scene.isListOpen());
    EXPECT_EQ(scene.rcGetPerson(1).nPlace, 3);
    EXPECT_EQ(scene.rcGetPerson(2).nPlace, 3);
    EXPECT_EQ(scene.rcGetPerson(0).nPlace, 1);
    EXPECT_TRUE(scene.isAnimating());
    scene.Update(0.25f);
    EXPECT_TRUE(scene.isAnimating());
    scene.Update(0.3f);
    scene.Update(0.0f);
    EXPECT_FALSE(scene.isAnimating());
    // Place order 1, 4, 3: panel 1 row 0 (army 10), panel 3 rows 1..2, the ninth row 3.
    EXPECT_EQ(viewAt(0), CNPOINT(18, 14));
    EXPECT_EQ(viewAt(1), CNPOINT(18, 50));
    EXPECT_EQ(viewAt(2), CNPOINT(18, 86));
    // Start hides every line and shows them again.
    ASSERT_TRUE(scene.pcGetLine(3)->isVisible());
    scene.on_st_up(nullptr);
    EXPECT_FALSE(scene.isShowLines());
    EXPECT_FALSE(scene.pcGetLine(1)->isVisible());
    EXPECT_FALSE(scene.pcGetLine(3)->isVisible());
    scene.on_st_up(nullptr);
    EXPECT_TRUE(scene.pcGetLine(3)->isVisible());
    // The deployment cannot be cancelled.
    CInpEvent::s_bCancel = 0;
    scene.on_rd_up(nullptr);
    EXPECT_EQ(CInpEvent::s_bCancel, 0);
    EXPECT_EQ(scene.nGetResult(), 0);
    scene.Close();
    CBtlSceneManager::SInitParam out = param;
    scene.ReflectLocateData(out);
    EXPECT_EQ(*out.pnGetLocateCode(11, 0), 3);
    EXPECT_EQ(*out.pnGetLocateCode(11, 1), 3);
    EXPECT_EQ(*out.pnGetLocateCode(12, 0), 1);
}

// With no other place that takes units the directions keep the focus, still with sound 6.
TEST_F(UnitLocateTest, TheFocusStaysWithoutAnotherPlace)
{
    TermResManager();
    m_Resources[673] = FortKinds(kStage, {9, 9, 9, 9, -1, -1});
    StartResources();
    CBtlSceneManager::SInitParam param = m_Battle.Battle({{0, 1}, {10, 1}}, 10);
    LOCATE scene;
    OpenScene(scene, LOCATE::kModeLocate, &param);
    g_StandInJournal.Clear();
    scene.on_ld_rdown(nullptr);
    scene.on_lu_rdown(nullptr);
    EXPECT_EQ(scene.GetCurrentFocusLocatePlaceID(), 1);
    EXPECT_EQ(SoundEffects(), (std::vector<int32_t>{6, 6}));
    scene.Close();
}

// The previews: only the map, the scene sprites (no cursor), the texts and the place buttons, none of
// which can be pushed; decide does nothing, cancel answers 0 and the music before comes back. The
// campaign preview leaves the music and makes the officer views of its map: map 9's slots 0..5 and
// 10; a map outside 0..14 makes none and says so in the error log.
TEST_F(UnitLocateTest, TheThreeModes)
{
    m_Battle.Battle({{0, 1}, {10, 1}}, 10);
    {
        LOCATE scene;
        OpenScene(scene, LOCATE::kModePreview);
        EXPECT_EQ(scene.pcGetPersonView(0), nullptr);
        EXPECT_EQ(scene.pcGetPanel(0), nullptr);
        EXPECT_EQ(scene.pcGetLine(0), nullptr);
        EXPECT_EQ(scene.pcGetImageList(), nullptr);
        EXPECT_NE(scene.pcGetText(5), nullptr);
        EXPECT_FALSE(scene.pcGetSceneSprite(LOCATE::kCursorSprite)->isVisible());
        for (int32_t p = 0; p < 5; ++p) {
            EXPECT_FALSE(scene.pcGetPlaceButton(p)->isPushable()) << p;
        }
        CInpEvent::s_dwValue = CInpEvent::kNoValue;
        scene.on_ru_up(nullptr);
        EXPECT_EQ(scene.nGetResult(), 0);
        EXPECT_EQ(CInpEvent::s_dwValue, CInpEvent::kNoValue);
        scene.Close();
    }
    g_StandInJournal.Clear();
    const int32_t before = sndmgrGetLastBGMID();
    SModalHook cancel{&m_Battle.Clock(), [](LOCATE& scene) { scene.on_rd_up(nullptr); }};
    SetRenderSceneHook(&ModalFrame, &cancel);
    EXPECT_FALSE(bDoBtlFieldConfirm(static_cast<int32_t>(kStage), 1, m_Battle.Heap().pGet(), 0));
    std::vector<int32_t> music;
    for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
        if (std::string(call->pszName) == "sndmgrChangeBGM") {
            music.push_back(call->anArg[0]);
        }
    }
    EXPECT_EQ(music, (std::vector<int32_t>{22, before}));
    EXPECT_EQ(SoundEffects(), (std::vector<int32_t>{3}));
    // The campaign preview of map 9.
    EPerson officers[12];
    int32_t flags[12] = {};
    for (int32_t i = 0; i < 12; ++i) {
        officers[i] = static_cast<EPerson>(i < 3 ? 100 + i : -1);
    }
    std::vector<int32_t> made;
    bool adviser = false;
    SModalHook look{&m_Battle.Clock(), [&made, &adviser](LOCATE& scene) {
                        for (int32_t i = 0; i < 12; ++i) {
                            if (scene.pcGetCampaignView(i) != nullptr) {
                                made.push_back(i);
                            }
                        }
                        adviser = scene.pcGetAdviserView() != nullptr;
                        scene.on_rd_up(nullptr);
                    }};
    SetRenderSceneHook(&ModalFrame, &look);
    g_StandInJournal.Clear();
    EXPECT_FALSE(bDoBtlFieldConfirmCampaign(static_cast<int32_t>(kStage), 0, m_Battle.Heap().pGet(), 9, officers, flags));
    EXPECT_EQ(made, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 10}));
    EXPECT_TRUE(adviser);
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrChangeBGM"), 0u);
    // Map 15 is outside the table.
    made.clear();
    const battle_test::CErrLogCapture log;
    EXPECT_FALSE(bDoBtlFieldConfirmCampaign(static_cast<int32_t>(kStage), 0, m_Battle.Heap().pGet(), 15, officers, flags));
    EXPECT_TRUE(made.empty());
    EXPECT_FALSE(adviser);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// The officer lists of L1 (side 1's units) and R1 (side 0's): a view-only list of units over the unit
// tab, cancelled by the cancel button, that changes nothing of the deployment and gives the focus and
// the rows' memory back; a side without units opens an empty list. The list open, they do nothing.
struct SShownList {
    EDataKind eKind;
    ELBMode eMode;
    ECancel eCancel;
    bool bParent;
    const LIST_TAB_PARAM* pcTabs;
    std::vector<int32_t> armies;
};
std::vector<SShownList> g_ShownLists;

bool bRecordList(const list_run_log::SListCall& call, int32_t* result)
{
    SShownList shown{call.eKind, call.eMode, call.eCancel, call.pParent != nullptr, call.pTabs, {}};
    for (uint32_t i = 0; i < call.uiCount; ++i) {
        shown.armies.push_back(static_cast<const CUnitFormation*>(call.pRows[i].pGetData())->nGetGunzei());
    }
    g_ShownLists.push_back(shown);
    *result = list_run_log::nAnswerList(call, -1);
    return true;
}

TEST_F(UnitLocateTest, TheOfficerListsShowOneSidesUnits)
{
    CBtlSceneManager::SInitParam param = m_Battle.Battle({{0, 2}, {10, 1}, {11, 2}}, 11);
    LOCATE scene;
    OpenScene(scene, LOCATE::kModeLocate, &param);
    g_ShownLists.clear();
    list_run_log::SetListAnswer(&bRecordList);
    CView* focus = g_WindowSystem.pGetFocusView();
    const uint32_t heap = m_Battle.Heap().pGet()->GetUsedSize();
    g_StandInJournal.Clear();
    scene.on_l1_up(nullptr);
    scene.on_r1_up(nullptr);
    EXPECT_EQ(SoundEffects(), (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), focus);
    EXPECT_EQ(m_Battle.Heap().pGet()->GetUsedSize(), heap);
    ASSERT_EQ(g_ShownLists.size(), 2u);
    EXPECT_EQ(g_ShownLists[0].armies, (std::vector<int32_t>{10, 11, 11}));
    EXPECT_EQ(g_ShownLists[1].armies, (std::vector<int32_t>{0, 0}));
    for (const SShownList& shown : g_ShownLists) {
        EXPECT_EQ(shown.eKind, static_cast<EDataKind>(24));
        EXPECT_EQ(shown.eMode, LBMODE_VIEW);
        EXPECT_EQ(shown.eCancel, static_cast<ECancel>(2));
        EXPECT_FALSE(shown.bParent);
        EXPECT_EQ(shown.pcTabs, SParamButai::pGetTabSet(1));
    }
    for (int32_t i = 0; i < scene.nGetPersonCount(); ++i) {
        EXPECT_EQ(scene.rcGetPerson(i).nPlace, 1) << i;
    }
    // With the unit list open the shoulder buttons do nothing.
    scene.on_ld_rdown(nullptr);
    scene.on_rr_up(nullptr);
    ASSERT_TRUE(scene.isListOpen());
    scene.on_l1_up(nullptr);
    EXPECT_EQ(g_ShownLists.size(), 2u);
    scene.on_rd_up(nullptr);
    // Side 0 without units of its own in the manager's list: the list opens empty.
    m_Battle.Units().pcGetListSides(0)->ClearAll();
    scene.on_r1_up(nullptr);
    ASSERT_EQ(g_ShownLists.size(), 3u);
    EXPECT_TRUE(g_ShownLists[2].armies.empty());
    list_run_log::SetListAnswer(nullptr);
    scene.Close();
}

// The cursor's pulse: brightness 51 up to 77 and back, alpha 32 up to 64 and back, in 1,000 ms.
TEST_F(UnitLocateTest, TheCursorPulse)
{
    EXPECT_EQ(LOCATE::dwCursorPulseColour(0), 0x20333333u);
    EXPECT_EQ(LOCATE::dwCursorPulseColour(500), 0x404D4D4Du);
    EXPECT_EQ(LOCATE::dwCursorPulseColour(1250), 0x30404040u);
    EXPECT_EQ(LOCATE::dwCursorPulseColour(999), 0x21343434u);
}

}  // namespace unit_locate_scene_test

namespace unit_locate_scene_test {

// The unit list's balloon: the unit itself while the battle uses relationship combos, the unit's source
// record alone (the balloon's first slot empty) without them; and the troop line healthy and wounded.
TEST_F(UnitLocateTest, TheListsBalloonAndTroopColours)
{
    CBtlSceneManager::SInitParam param = m_Battle.Battle({{10, 1}, {11, 2}}, 11, true);
    LOCATE scene;
    OpenScene(scene, LOCATE::kModeLocate, &param);
    scene.on_ld_rdown(nullptr);
    scene.on_rr_up(nullptr);
    ASSERT_TRUE(scene.isListOpen());
    auto* button = static_cast<CImageListUnitFormationBtn*>(scene.pcGetImageList()->pcGetButton(0));
    ASSERT_NE(button, nullptr);
    const CUnitFormation* unit = button->pcGetUnit();
    ASSERT_NE(unit, nullptr);
    CBalloonInfo* balloon = pGetBalloonInfo();
    ASSERT_NE(balloon, nullptr);
    button->UpdateBalloon();
    EXPECT_EQ(balloon->pGetData(CBalloonInfo::BALLOON_DATA_0), unit);
    button->ShowUnitBalloon(*unit, false);
    EXPECT_EQ(balloon->pGetData(CBalloonInfo::BALLOON_DATA_0), nullptr);
    EXPECT_EQ(balloon->pGetData(CBalloonInfo::BALLOON_DATA_1), unit->pcGetSource());
    EXPECT_EQ(button->nTroopColour(), 0);
    CPerson* officer = g_GameData.cGetPersonElement()->pcGetPerson(unit->eGetBushouID());
    ASSERT_NE(officer, nullptr);
    officer->SetHealth(1);
    EXPECT_EQ(button->nTroopColour(), 3);
    officer->SetHealth(0);
    balloon->Hide();
    scene.on_rd_up(nullptr);
    scene.Close();
}

}  // namespace unit_locate_scene_test
