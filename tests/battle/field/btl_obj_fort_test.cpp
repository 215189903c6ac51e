// Forts: changes of hands by who stands inside (with the flare, sounds, messages and gauges of a
// change), the tick's shots at enemy units within range (the first shot by distance, hits every
// interval, volleys every 800 ms, the counters kept outside range and reset at no troops), the neutral
// fort that never shoots, the effect range, the wait points and the nearest shooting point.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_record.h"
#include "field_objects_fixture.h"
#include "support/battle_effects.h"
#include "support/test_heap.h"

namespace btl_obj_fort_test {

using field_objects_test::CFieldObjectsTest;

class BtlObjFortTest : public CFieldObjectsTest {
protected:
    static constexpr int32_t kSquare = 51'200;

    // A standing ordinary fort of side 1 at square (80, 80) (centre (83, 83)), with damage factor 100
    // (10 a tenth), defence offset 0, interval 300 ms and a range of 600,000; a volley's arrows go
    // into an arrow manager of the test.
    void SetUp() override
    {
        CFieldObjectsTest::SetUp();
        CBtlRecord::Initialize();
        SetParam(CBtlObjFort::kParamDamage, 100);
        SetParam(CBtlObjFort::kParamInterval, 300);
        SetParam(CBtlObjFort::kParamShotRange, 600);
        SetParam(CBtlObjFort::kParamEffectRange, 70);
        SetParam(CBtlObjFort::kParamEffectRangeSpecial, 90);
        m_Fort.SetSquarePos(CNPOINT(80, 80));
        m_Fort.ForceSetBattleSide(static_cast<EBTL_SIDE>(1));
        m_Fort.SetEndurance(100);
        m_Fort.SetEffectKind(6);
        m_World.Objects().SetFort(0, &m_Fort);
        m_pSavedArrows = g_pBtlArrowManager;
        g_pBtlArrowManager = &m_Arrows;
        ASSERT_TRUE(m_Arrows.bInitialize(m_ArrowHeap.pGet()));
    }
    void TearDown() override
    {
        m_Arrows.Destroy();
        g_pBtlArrowManager = m_pSavedArrows;
        CFieldObjectsTest::TearDown();
    }
    // The arrows in flight (nothing moves them on here: each one started stays).
    int32_t nFlying() const { return m_Arrows.nGetActiveNum(0); }
    // Unit id of side 0 with troops at a distance east of the fort's centre, its first three soldiers
    // there too.
    CUnitFormation& Enemy(int32_t id, int32_t troops, int32_t distance)
    {
        CUnitFormation& unit = m_World.Unit(id);
        unit.SetHeiryoku(troops);
        Place(id, distance);
        for (int32_t k = 0; k < 3; ++k) {
            unit.SetSoldier(k, &m_World.Commander(id));
        }
        m_World.Units().SetUnit(id, &unit);
        return unit;
    }
    void Place(int32_t id, int32_t distance)
    {
        const CNPOINT at(m_Fort.ptGetCenter().x + distance, m_Fort.ptGetCenter().y);
        m_World.Unit(id).SetMilliMeterPos(at);
        m_World.Commander(id).SetMilliMeterPos(at);
    }
    // The ticks (of a tick's 100 ms) on which the unit lost troops and the fort shot volleys.
    void Run(int32_t ticks, int32_t id, std::vector<int32_t>* hits, std::vector<int32_t>* volleys)
    {
        for (int32_t t = 0; t < ticks; ++t) {
            const int32_t before = m_World.Unit(id).nGetHeiryoku();
            const int32_t flying = nFlying();
            g_StandInJournal.Clear();
            m_Fort.UpdateBattle(0);
            if (hits != nullptr && m_World.Unit(id).nGetHeiryoku() < before) {
                hits->push_back(t);
            }
            if (volleys != nullptr && nFlying() != flying) {
                EXPECT_EQ(nFlying() - flying, 3);
                volleys->push_back(t);
            }
        }
    }

    CBtlObjFort m_Fort;
    CTestHeap m_ArrowHeap{24u << 20};
    CBtlArrowManager m_Arrows;
    CBtlArrowManager* m_pSavedArrows = nullptr;
};

// The owner changes only when one side alone stood in it; both sides, or nobody, keep it.
TEST_F(BtlObjFortTest, OnlyOneSideAloneTakesTheFort)
{
    struct SCase {
        const char* pszName;
        std::vector<int32_t> sides;
        int32_t nOwner;
    };
    const SCase kCases[] = {
        {"both sides inside", {0, 1}, 1},
        {"nobody", {}, 1},
        {"side 2 only", {2}, 1},
        {"side 0 alone", {0}, 0},
        {"both sides inside afterwards", {1, 0}, 0},
        {"side 1 alone again", {1}, 1},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        for (const int32_t side : c.sides) {
            m_Fort.ChangeBattleSide(static_cast<EBTL_SIDE>(side));
        }
        m_Fort.ManagedUpdate();
        EXPECT_EQ(m_Fort.eGetBattleSide(), c.nOwner);
        EXPECT_EQ(m_Fort.byGetPresence(), 0);
    }
}

// A change of hands seen by side 0, played here: the flare, the 3-D sound, the taken sound and
// message, the gauge rise, the owner's effect; the winner's gauge speeds up, the loser's slows. When side
// 0 loses it again: the lost sound and message and the gauge's fall. A map war shows nothing.
TEST_F(BtlObjFortTest, AChangeOfHandsIsShownToTheSidesPlayedHere)
{
    const std::vector<std::string> kPrefixes = {"CBtlMiniMapWindow", "BtlSound", "CComboCombatManager",
                                                "CBtlSceneManager::CreateSaihai"};
    battle_effects::CBattleEffects effects;
    ASSERT_TRUE(effects.bStart());
    const std::string c = std::to_string(83 * kSquare);
    m_Fort.ChangeBattleSide(static_cast<EBTL_SIDE>(0));
    m_Fort.ManagedUpdate();
    EXPECT_EQ(Calls(kPrefixes),
              (std::vector<std::string>{"CBtlMiniMapWindow::CreateFlare(" + c + "," + c + ",0,0)",
                                        "BtlSound::Play3D(154," + c + "," + c + ",0)",
                                        "BtlSound::Play2D(960,0,0,0)",
                                        "CComboCombatManager::SetInfoMesDirection(1,0,0,0)",
                                        "CBtlSceneManager::CreateSaihaiUpEffect(0,-40,0,0)"}));
    // The change's effect in the new owner's colour (index 0 here) over the fort, at the screen's origin
    // with no map shown here.
    EXPECT_EQ(effects.Started(), std::vector<std::string>{"23@0,0"});
    EXPECT_EQ(Scene().rGetCommandWindow(0).nGetSaihaiSpeed(), 1);
    EXPECT_EQ(Scene().rGetCommandWindow(1).nGetSaihaiSpeed(), -1);
    g_StandInJournal.Clear();
    m_Fort.ChangeBattleSide(static_cast<EBTL_SIDE>(1));
    m_Fort.ManagedUpdate();
    EXPECT_EQ(Calls({"BtlSound::Play2D", "CComboCombatManager", "CBtlSceneManager::CreateSaihai"}),
              (std::vector<std::string>{"BtlSound::Play2D(961,0,0,0)",
                                        "CComboCombatManager::SetInfoMesDirection(2,0,0,0)",
                                        "CBtlSceneManager::CreateSaihaiDownEffect(0,-72,0,0)"}));
    EXPECT_EQ(effects.Started(), std::vector<std::string>{"23@0,0"}) << "every change of hands shows it";
    g_StandInJournal.Clear();
    Scene().SetMapWar(1);
    m_Fort.ChangeBattleSide(static_cast<EBTL_SIDE>(0));
    m_Fort.ManagedUpdate();
    EXPECT_EQ(m_Fort.eGetBattleSide(), 0);
    EXPECT_EQ(Calls(kPrefixes), std::vector<std::string>{});
    EXPECT_EQ(effects.Started(), std::vector<std::string>{});
    EXPECT_EQ(Scene().rGetCommandWindow(0).nGetSaihaiSpeed(), 0) << "no gauge moves in a map war";
    EXPECT_EQ(Scene().rGetCommandWindow(1).nGetSaihaiSpeed(), 0);
    Scene().SetMapWar(0);
    effects.Stop();
}

// A side that loses a special fort loses its gauge's mark, in a map war too, and its shown gauge is drawn
// again; an ordinary fort leaves the marks alone.
TEST_F(BtlObjFortTest, LosingASpecialFortDropsTheGaugesMark)
{
    CBtlCommandWindow& loser = Scene().rGetCommandWindow(1);
    struct SCase {
        const char* pszName;
        int32_t nKind;
        int32_t nMapWar;
        bool bMarkKept;
    };
    const SCase kCases[] = {{"an ordinary fort", 6, 0, true}, {"a special fort", 0, 0, false}, {"a special fort in a map war", 5, 1, false}};
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        m_Fort.ForceSetBattleSide(static_cast<EBTL_SIDE>(1));
        m_Fort.SetEffectKind(c.nKind);
        Scene().SetMapWar(c.nMapWar);
        loser.SetSpecialFortMark(true);
        m_Fort.ChangeBattleSide(static_cast<EBTL_SIDE>(0));
        m_Fort.ManagedUpdate();
        EXPECT_EQ(m_Fort.eGetBattleSide(), 0);
        EXPECT_EQ(loser.isSpecialFortMark(), c.bMarkKept);
    }
    Scene().SetMapWar(0);
}

// The fort hints of a tutorial battle, through a cut-in manager of the test.
class BtlObjFortHintTest : public BtlObjFortTest {
protected:
    void SetUp() override
    {
        BtlObjFortTest::SetUp();
        m_pSavedCutIns = g_pBtlDirectionManager;
        g_pBtlDirectionManager = &m_CutIns;
        ASSERT_TRUE(m_CutIns.bCreate(&m_World.Heap()));
    }
    void TearDown() override
    {
        m_CutIns.Destroy();
        g_pBtlDirectionManager = m_pSavedCutIns;
        BtlObjFortTest::TearDown();
    }
    // Plays the queued cut-ins out: the advice pages as the tutorial steps they show ("step/still"), the
    // others as "kind:first three words"; Steps plays, CutIns gives the other cut-ins of the last play.
    std::vector<std::string> Steps()
    {
        m_Steps.clear();
        m_Cuts.clear();
        m_CutIns.SetStartObserver(
            [](void* context, const SBtlDirectionData& data, bool /*enabled*/) {
                auto& self = *static_cast<BtlObjFortHintTest*>(context);
                const int32_t* p = data.anParam;
                if (data.eKind == DIRECTION_ADVICE) {
                    int32_t step = 0;
                    while (CBtlSceneManager::nGetTutorialMessage(step) != p[0] && step < CBtlSceneManager::kTutorialStepNum) {
                        ++step;
                    }
                    self.m_Steps.push_back(std::to_string(step) + "/" + std::to_string(p[2]));
                    return;
                }
                self.m_Cuts.push_back(std::to_string(data.eKind) + ":" + std::to_string(p[0]) + "," +
                                      std::to_string(p[1]) + "," + std::to_string(p[2]));
            },
            this);
        for (m_CutIns.Update(0); m_CutIns.isActive() || m_CutIns.nGetQueuedCount() > 0; m_CutIns.Update(1'000)) {
        }
        m_CutIns.SetStartObserver(nullptr, nullptr);
        return m_Steps;
    }
    std::vector<std::string> CutIns() const { return m_Cuts; }
    std::vector<std::string> m_Steps;
    std::vector<std::string> m_Cuts;
    // Side 0 (played here) takes the fort from side 1.
    void TakeBySide0()
    {
        m_Fort.ForceSetBattleSide(static_cast<EBTL_SIDE>(1));
        g_StandInJournal.Clear();
        m_Fort.ChangeBattleSide(static_cast<EBTL_SIDE>(0));
        m_Fort.ManagedUpdate();
    }

    CBtlDirectionManager m_CutIns;
    CBtlDirectionManager* m_pSavedCutIns = nullptr;
};

// Tutorial type 0: the first capture by a side played here shows the fort hint with steps 13 to 18
// once; outside the tutorial conditions nothing; type 1 starts the tactics steps instead. The entry's
// tutorial argument (1 from the campaign menu, 0 from the command screen) does not choose them.
TEST_F(BtlObjFortHintTest, TheFirstCaptureInATutorialShowsTheHintOnce)
{
    using V = std::vector<std::string>;
    const std::string centre = std::to_string(83 * kSquare);
    Scene().SetTutorial(1, 0, 1);
    Scene().SetTutorialType(0);
    TakeBySide0();
    EXPECT_EQ(Steps(), V{}) << "the tutorial page flag unset";
    EXPECT_EQ(CutIns(), V{});
    Scene().SetTutorial(1, 1, 1);
    TakeBySide0();
    EXPECT_EQ(Steps(), (V{"13/-1", "14/-1", "15/-1", "17/31", "18/32"}));
    EXPECT_EQ(CutIns(), (V{"12:0,0,1000", "15:" + centre + "," + centre + ",-1", "18:21,0,0", "22:200,0,0", "21:0,0,0"}));
    EXPECT_TRUE(Scene().isTutorialFlag(13));
    TakeBySide0();
    EXPECT_EQ(Steps(), V{}) << "step 13 has fired";
    Scene().SetTutorial(1, 1, 0);
    Scene().SetTutorialType(1);
    TakeBySide0();
    EXPECT_EQ(Steps(), (V{"45/-1", "46/-1", "47/40", "48/41", "49/-1", "50/-1"}));
    EXPECT_EQ(CutIns(), (V{"18:21,0,0", "21:0,0,0"}));
}

// Tutorial type 1 (started here from the command screen, argument 0): a unit of a side played here within the fort's range brings the first range hint
// (51 to 53), then the one of the fort's kind (54, 55 for an ordinary fort; 56 to 58 for a special
// one), each once; a unit out of range brings none.
TEST_F(BtlObjFortHintTest, AUnitInRangeBringsTheRangeHintsOfTheFortsKind)
{
    using V = std::vector<std::string>;
    Scene().SetTutorial(1, 1, 0);
    Scene().SetTutorialType(1);
    SetParam(CBtlObjFort::kParamShotRangeSpecial, 600);
    Enemy(4, 10'000, 700'000);
    g_StandInJournal.Clear();
    m_Fort.UpdateBattle(0);
    EXPECT_EQ(Steps(), V{}) << "out of range";
    struct SCase {
        int32_t nKind;
        V steps;
    };
    const SCase kCases[] = {{6, {"51/-1", "52/42", "53/-1"}}, {6, {"54/-1", "55/43"}}, {6, {}}, {0, {"56/-1", "57/44", "58/45"}}, {0, {}}};
    Place(4, 100'000);
    for (const SCase& c : kCases) {
        m_Fort.SetEffectKind(c.nKind);
        g_StandInJournal.Clear();
        m_Fort.UpdateBattle(0);
        EXPECT_EQ(Steps(), c.steps) << c.nKind;
        EXPECT_EQ(CutIns().size(), c.steps.empty() ? 0u : 5u);
    }
}

// The first shot waits the arrow's flight, floor(floor(d / 512) / 100) x 100 ms: 0 just inside a
// square's distance, 100 at it. Hits then come every interval (300 ms), volleys every 800 ms of time
// in range, whether or not a hit comes with them.
TEST_F(BtlObjFortTest, TheFirstShotWaitsTheFlightAndVolleysComeEvery800Ms)
{
    struct SCase {
        int32_t nDistance;
        int32_t nFirstShot;
        std::vector<int32_t> hits;
    };
    const SCase kCases[] = {
        {51'199, 0, {0, 3, 6, 9, 12, 15}},
        {51'200, 100, {1, 4, 7, 10, 13, 16}},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.nDistance);
        CBtlObjFort fort;
        CUnitFormation& unit = Enemy(2, 100'000, c.nDistance);
        fort.SetSquarePos(CNPOINT(80, 80));
        fort.ForceSetBattleSide(static_cast<EBTL_SIDE>(1));
        fort.SetEndurance(100);
        std::vector<int32_t> hits;
        std::vector<int32_t> volleys;
        for (int32_t t = 0; t < 17; ++t) {
            const int32_t before = unit.nGetHeiryoku();
            const int32_t flying = nFlying();
            g_StandInJournal.Clear();
            fort.UpdateBattle(0);
            if (unit.nGetHeiryoku() < before) {
                hits.push_back(t);
            }
            if (nFlying() != flying) {
                volleys.push_back(t);
            }
        }
        EXPECT_EQ(fort.nGetFirstShot(2), c.nFirstShot);
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(volleys, (std::vector<int32_t>{0, 8, 16}));
    }
}

// The damage: floor(P / 10) x (H + troops + 1,000) / (max(defence + Q, 1) x 30), counted as troops
// removed in the fort's row and as troops lost in the unit's; a unit brought to no troops counts one
// rout in the fort's row and one time routed in the unit's, and shots at it afterwards count nothing.
TEST_F(BtlObjFortTest, AShotsDamageAndItsRecord)
{
    Scene().SetYobihei(250'000, 1);  // capped at 100,000
    CUnitFormation& unit = Enemy(4, 8'000, 0);
    unit.SetObjDefence(4);
    SetParam(CBtlObjFort::kParamDefence, 1);
    Run(1, 4, nullptr, nullptr);
    const int32_t damage = 10 * (100'000 + 8'000 + 1'000) / (5 * 30);
    EXPECT_EQ(unit.nGetHeiryoku(), 8'000 - damage);
    EXPECT_EQ(CBtlRecord::psGetFortRecord(0)->nAttackCount, damage);
    EXPECT_EQ(CBtlRecord::psGetUnitRecord(4)->nDamageCount, damage);
    unit.SetHeiryoku(10);
    Run(3, 4, nullptr, nullptr);
    EXPECT_EQ(unit.nGetHeiryoku(), 0);
    EXPECT_EQ(CBtlRecord::psGetFortRecord(0)->nAttackCount, damage + 10);
    EXPECT_EQ(CBtlRecord::psGetFortRecord(0)->byDebacle, 1);
    EXPECT_EQ(CBtlRecord::psGetUnitRecord(4)->byDebacled, 1);
    Run(3, 4, nullptr, nullptr);
    EXPECT_EQ(CBtlRecord::psGetFortRecord(0)->byDebacle, 1) << "no troops before: no second rout";
    EXPECT_EQ(CBtlRecord::psGetUnitRecord(4)->byDebacled, 1);
    Scene().SetYobihei(0, 1);
}

// Outside the range a unit keeps its counters and goes on from them when it comes back; with no troops
// they are reset; a unit in ambush is not shot at.
TEST_F(BtlObjFortTest, CountersAreKeptOutsideRangeAndResetWithoutTroops)
{
    CUnitFormation& unit = Enemy(5, 100'000, 0);
    Run(4, 5, nullptr, nullptr);
    EXPECT_EQ(m_Fort.nGetTimeInRange(5), 400);
    Place(5, 601'000);
    Run(5, 5, nullptr, nullptr);
    EXPECT_EQ(m_Fort.nGetTimeInRange(5), 400);
    Place(5, 600'000);
    std::vector<int32_t> hits;
    Run(3, 5, &hits, nullptr);
    EXPECT_EQ(hits, (std::vector<int32_t>{2})) << "at 600 ms, two intervals past the first shot";
    unit.SetState(CUnitFormation::kUnitInAmbush);
    Run(2, 5, &hits, nullptr);
    EXPECT_EQ(m_Fort.nGetTimeInRange(5), 700);
    unit.SetState(0);
    unit.SetHeiryoku(0);
    Run(1, 5, nullptr, nullptr);
    EXPECT_EQ(m_Fort.nGetTimeInRange(5), 0);
    EXPECT_EQ(m_Fort.nGetFirstShot(5), 0);
}

// A neutral fort (endurance 0, owner 2) and a fallen one never shoot; a fallen fort's effect reaches
// nowhere, a standing one as far as its kind's parameter.
TEST_F(BtlObjFortTest, AFallenOrNeutralFortNeitherShootsNorReaches)
{
    CUnitFormation& unit = Enemy(6, 1'000, 0);
    m_Fort.ManagedUpdate();
    EXPECT_EQ(m_Fort.nGetEffectRange(), 70);
    m_Fort.SetEffectKind(2);
    m_Fort.ManagedUpdate();
    EXPECT_EQ(m_Fort.nGetEffectRange(), 90);
    m_Fort.SetEndurance(0);
    m_Fort.ManagedUpdate();
    EXPECT_EQ(m_Fort.nGetEffectRange(), 0);
    EXPECT_FALSE(m_Fort.isAttackTargetable());
    const int32_t flying = nFlying();
    Run(10, 6, nullptr, nullptr);
    m_Fort.SetEffectKind(CBtlObjFort::kNeutralKind);
    m_Fort.ForceSetBattleSide(static_cast<EBTL_SIDE>(2));
    Run(10, 6, nullptr, nullptr);
    EXPECT_EQ(unit.nGetHeiryoku(), 1'000);
    EXPECT_EQ(nFlying(), flying);
}

// Wait points lie 307,200 from the centre at the base angle and its turns (facings truncated: the
// diagonals read (0, 0)); the nearest shooting point, the first on ties.
TEST_F(BtlObjFortTest, WaitPointsAndShootingPoints)
{
    m_Fort.CreateWaitPoint(2);  // 90 degrees: south
    const CNPOINT c = m_Fort.ptGetCenter();
    EXPECT_EQ(m_Fort.ptGetWaitPoint(0), CNPOINT(c.x, c.y + 307'200));
    EXPECT_EQ(m_Fort.ptGetWaitFacing(0), CNPOINT(0, 1));
    EXPECT_EQ(m_Fort.ptGetWaitPoint(7), CNPOINT(c.x, c.y - 307'200)) << "a + 180";
    EXPECT_EQ(m_Fort.ptGetWaitFacing(1), CNPOINT(0, 0)) << "135 degrees truncated";
    EXPECT_EQ(m_Fort.ptGetWaitPoint(9), c);
    EXPECT_EQ(m_Fort.ptGetNearestArrowPos(CNPOINT(c.x + 1'000'000, c.y + 1'000'000)),
              CNPOINT(c.x + 138'240, c.y + 138'240));
    EXPECT_EQ(m_Fort.ptGetNearestArrowPos(c), CNPOINT(c.x - 138'240, c.y - 138'240));
    EXPECT_TRUE(m_Fort.bIsInsideMilliMeter(CNPOINT(80 * kSquare, 86 * kSquare - 1)));
    EXPECT_FALSE(m_Fort.bIsInsideMilliMeter(CNPOINT(80 * kSquare, 86 * kSquare)));
}

}  // namespace btl_obj_fort_test
