// The sample castle's field objects over 300 ticks against their golden transcript: the objects made
// from the castle's arrangement, units of both sides moved by a script (at a gate they batter down, in
// the forts, at side 1's camp, through the keep's gate), and per tick what the objects did: their state
// changes, the shots and the troops they took, the sounds, messages, flares and effects, and the arrows
// started.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/scene/btl_record.h"
#include "content_builder/btl_arr_content.h"
#include "core/resource/resource_fixture.h"
#include "support/battle_effects.h"
#include "support/battle_field_world.h"
#include "support/test_heap.h"
#include "support/tuning_params.h"
#include "text_golden.h"

namespace castle_ticks_golden_test {

using battle_field_world::CBattleFieldWorld;
using tuning_params::CTuningParams;

constexpr int32_t kTicks = 300;
constexpr int32_t kSquare = 51'200;
constexpr int32_t kBatteredGate = 1;
constexpr int32_t kBatterPerTick = 5;

// A unit's script: from a path-grid node to a node (in tenths of a node, map square = node + 64) between
// two ticks.
struct SMove {
    int32_t nUnit;
    int32_t nTroops;
    CNPOINT from;  // tenths of nodes
    CNPOINT to;
    int32_t nStart;
    int32_t nArrive;
};

constexpr SMove kMoves[] = {
    {0, 3'000, {845, 1000}, {845, 645}, 0, 60},   // to the outer wall's south gate, which it batters
    {1, 2'000, {225, 700}, {225, 425}, 0, 120},   // past and into the field fort
    {2, 4'000, {1000, 600}, {935, 290}, 0, 80},   // to side 1's camp
    {3, 1'200, {600, 900}, {685, 825}, 0, 90},    // into the special fort, where side 1 stands
    {16, 2'500, {685, 835}, {685, 835}, 0, 0},    // side 1 holding the special fort
    {17, 1'800, {855, 240}, {855, 350}, 40, 80},  // side 1 out of the keep through its gate
};

CNPOINT ptAt(const CNPOINT& tenths)
{
    return CNPOINT((tenths.x + 10 * CBattleFieldWorld::kNodeOrigin) * kSquare / 10,
                   (tenths.y + 10 * CBattleFieldWorld::kNodeOrigin) * kSquare / 10);
}

class CastleTicksGolden : public restest::ResourceFixture {
protected:
    static constexpr uint32_t kObjectHeapBytes = 1u << 20;
    static constexpr uint32_t kArrowHeapBytes = 24u << 20;

    void SetUp() override
    {
        restest::ResourceFixture::SetUp();
        for (content_builder::SContentResource& r : content_builder::BuildSampleArrangements()) {
            m_Resources[r.uiId] = std::move(r.data);
        }
        StartResources();
        CBtlRecord::Initialize();
        g_StandInJournal.Clear();
    }
    void TearDown() override
    {
        m_World.Objects().DestroyBtlObj();
        m_Arrows.Destroy();
        g_pBtlMapManager = m_pSavedMap;
        g_pBtlArrowManager = m_pSavedArrows;
        CBattleFieldWorld::ClearRenderd();
        g_StandInJournal.Clear();
        restest::ResourceFixture::TearDown();
    }
    // The objects from the castle's arrangement and the terrain around them, side 1 played here, the
    // map looking at the castle, the arrows ready.
    void Build()
    {
        m_Params.Set(176, 20);      // damage factor
        m_Params.Set(248, 300);     // shot interval
        m_Params.Set(564, 400);     // special forts' shooting range (thousands of millimetres)
        m_Params.Set(565, 300);     // other forts'
        m_Params.Set(556, 900);     // effect ranges
        m_Params.Set(557, 500);
        m_Params.Set(CBtlObjDoor::kParamCollisionAcross, 2);
        m_Params.Set(CBtlObjDoor::kParamCollisionAlong, 6);
        ASSERT_TRUE(CBattleFieldWorld::bLoadCastleRenderd());
        m_pSavedMap = g_pBtlMapManager;
        g_pBtlMapManager = &m_Map;
        m_Map.Init(1280, 720);
        CNPOINT focus;
        m_Map.MeterToMapBmp(static_cast<EZoomMode>(0), &focus, CNPOINT(80 * 50, 60 * 50), static_cast<EGridType>(0));
        m_Map.Update(focus);
        m_pSavedArrows = g_pBtlArrowManager;
        g_pBtlArrowManager = &m_Arrows;
        ASSERT_TRUE(m_Arrows.bInitialize(m_ArrowHeap.pGet()));
        ASSERT_TRUE(m_Effects.bStart());
        CBtlObjManager& objects = m_World.Objects();
        ASSERT_TRUE(objects.CreateBtlObj(static_cast<EZoomMode>(0), content_builder::kSampleCastleStage, 0,
                                         m_ObjectHeap.pGet(), nullptr, 0, 0));
        ASSERT_TRUE(m_World.bLoadCastleTerrain());
        for (int32_t n = 0; n < objects.nGetGateNum(); ++n) {
            objects.pcGetGate(n)->SetEndurance(n == kBatteredGate ? 600 : 2'000);
        }
        objects.pcGetFort(0)->SetEndurance(100);
        objects.pcGetFort(1)->SetEndurance(50);
        CBtlSceneManager& scene = m_World.Scene();
        scene.SetStateFlags(CBtlSceneManager::kStateRunning);
        scene.SetSideMasks(0x2, 0x2);
        scene.SetYobihei(20'000, 0);
        scene.SetYobihei(30'000, 1);
        for (const SMove& m : kMoves) {
            CUnitFormation& unit = m_World.Unit(m.nUnit);
            unit.SetHeiryoku(m.nTroops);
            unit.SetObjDefence(50);
            for (int32_t k = 0; k < 3; ++k) {
                unit.SetSoldier(k, &m_World.Commander(m.nUnit));
            }
            m_World.Units().SetUnit(m.nUnit, &unit);
        }
    }

    // The script's part of tick t: positions, who stands on which node, in the forts, at the gates and
    // at the camps.
    void Script(int32_t t)
    {
        CBtlObjManager& objects = m_World.Objects();
        for (SBtlPathNode* node : m_apMarked) {
            node->puiUnitMasks[SUnitInfo::eINFO_LINE1] = 0;
        }
        m_apMarked.clear();
        CBtlObjDoor& battered = *objects.pcGetGate(kBatteredGate);
        for (const SMove& m : kMoves) {
            CUnitFormation& unit = m_World.Unit(m.nUnit);
            int32_t progress = m.nArrive <= m.nStart ? 1'000 : std::clamp((t - m.nStart) * 1'000 / (m.nArrive - m.nStart), 0, 1'000);
            CNPOINT tenths(m.from.x + (m.to.x - m.from.x) * progress / 1'000, m.from.y + (m.to.y - m.from.y) * progress / 1'000);
            // Once the gate is down the battering unit walks on through it.
            if (m.nUnit == 0 && battered.nGetEndurance() == 0) {
                m_nThrough = std::min(m_nThrough + 3, 120);
                tenths.y -= m_nThrough;
            }
            const CNPOINT at = ptAt(tenths);
            unit.SetMilliMeterPos(at);
            m_World.Commander(m.nUnit).SetMilliMeterPos(at);
            if (unit.nGetHeiryoku() <= 0) {
                continue;
            }
            SBtlPathNode* node = m_World.Finder().psGetNodeOfMilliMeter(at);
            node->AddInfo(SUnitInfo::eINFO_LINE1, m.nUnit);
            m_apMarked.push_back(node);
            for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
                CBtlObjFort* fort = objects.pcGetFort(n);
                if (fort != nullptr && fort->bIsInsideMilliMeter(at)) {
                    fort->ChangeBattleSide(unit.eGetBattleSide());
                }
            }
            const CBtlObjHeadQuarters* camp = objects.pcGetHeadQuartersBySide(1 - unit.eGetBattleSide());
            const bool atCamp = camp != nullptr && camp->bIsInsideMilliMeter(at);
            unit.SetState(atCamp ? CUnitFormation::kUnitNearEnemyHeadQuarters : 0);
        }
        for (int32_t side = 0; side < 2; ++side) {
            CBtlObjHeadQuarters& camp = *objects.pcGetHeadQuartersBySide(side);
            bool attacked = false;
            for (const SMove& m : kMoves) {
                const CUnitFormation& unit = m_World.Unit(m.nUnit);
                attacked = attacked || (unit.eGetBattleSide() != side && unit.nGetHeiryoku() > 0 &&
                                        (unit.dwGetState() & CUnitFormation::kUnitNearEnemyHeadQuarters) != 0);
            }
            camp.SetUnderAttack(attacked);
        }
        for (int32_t n = 0; n < objects.nGetGateNum(); ++n) {
            CBtlObjDoor& gate = *objects.pcGetGate(n);
            bool nearby = false;
            for (const SMove& m : kMoves) {
                CNPOINT at;
                m_World.Unit(m.nUnit).ptGetTargetMilliMeterPos(at);
                nearby = nearby || gate.bIsInRange(at, kSquare);
            }
            gate.SetNear(nearby);
            const bool battering = n == kBatteredGate && t >= kMoves[0].nArrive && gate.nGetEndurance() > 0;
            gate.SetUnderAttack(battering);
            if (battering) {
                gate.SetEndurance(std::max(gate.nGetEndurance() - kBatterPerTick, 0));
            }
        }
    }

    // What tick t showed: the objects' changes against the last tick, the units' losses and the
    // recorded calls.
    void Record(int32_t t, std::ostringstream& out)
    {
        std::vector<std::string> lines;
        CBtlObjManager& objects = m_World.Objects();
        for (int32_t n = 0; n < objects.nGetGateNum(); ++n) {
            const CBtlObjDoor& gate = *objects.pcGetGate(n);
            const int32_t state = gate.nGetState() * 10 + gate.nGetShownState() + (gate.nGetEndurance() == 0 ? 100 : 0);
            if (state != m_anGate[n]) {
                lines.push_back("gate " + std::to_string(n) + ": state " + std::to_string(gate.nGetState()) + ", shown " +
                                std::to_string(gate.nGetShownState()) +
                                (gate.nGetEndurance() == 0 ? ", broken" : ""));
                m_anGate[n] = state;
            }
        }
        for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
            const CBtlObjFort* fort = objects.pcGetFort(n);
            if (fort != nullptr && fort->eGetBattleSide() != m_anFort[n]) {
                lines.push_back("fort " + std::to_string(n) + ": held by side " + std::to_string(fort->eGetBattleSide()));
                m_anFort[n] = fort->eGetBattleSide();
            }
        }
        for (const SMove& m : kMoves) {
            const int32_t troops = m_World.Unit(m.nUnit).nGetHeiryoku();
            if (troops != m_anTroops[m.nUnit]) {
                lines.push_back("unit " + std::to_string(m.nUnit) + " loses " +
                                std::to_string(m_anTroops[m.nUnit] - troops) + ", " + std::to_string(troops) + " left");
                m_anTroops[m.nUnit] = troops;
            }
        }
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            const std::string name = call->pszName;
            const auto args = [call](int32_t n) {
                std::string text;
                for (int32_t k = 0; k < n; ++k) {
                    text += (k == 0 ? "" : ",") + std::to_string(call->anArg[k]);
                }
                return text;
            };
            if (name.rfind("BtlSound::", 0) == 0 || name.rfind("CComboCombatManager::", 0) == 0 ||
                       name.rfind("CBtlMiniMapWindow::", 0) == 0 ||
                       name.rfind("CBtlSceneManager::CreateSaihai", 0) == 0) {
                lines.push_back(name.substr(name.find("::") + 2) + "(" + args(4) + ")");
            }
        }
        // The effects the tick started, at their centres on the screen.
        for (const std::string& effect : m_Effects.Started()) {
            lines.push_back("effect " + effect);
        }
        // The arrows the tick started: the ring's slots that were idle before it.
        for (int32_t n = 0; n < CBtlArrowManager::kRingSizes[0]; ++n) {
            const CBtlArrow* arrow = m_Arrows.pcGetArrow(0, n);
            if (arrow != nullptr && arrow->isActive() && !m_abFlying[n]) {
                lines.push_back("arrow to (" + std::to_string(arrow->ptGetEnd().x) + "," +
                                std::to_string(arrow->ptGetEnd().y) + ")");
            }
        }
        const int32_t flying = m_Arrows.nGetActiveNum(0);
        if (flying != m_nFlying) {
            lines.push_back("arrows in flight: " + std::to_string(flying));
            m_nFlying = flying;
        }
        if (!lines.empty()) {
            out << "tick " << t << "\n";
            for (const std::string& line : lines) {
                out << "  " << line << "\n";
            }
        }
    }

    CTuningParams m_Params;
    // Declared before the world: the effects go after the units and objects holding them.
    battle_effects::CBattleEffects m_Effects;
    CBattleFieldWorld m_World;
    CBtlMapManager m_Map;
    CBtlArrowManager m_Arrows;
    // Which slots of the arrows' first ring were in flight before the tick.
    bool m_abFlying[CBtlArrowManager::kRingSizes[0]] = {};
    CTestHeap m_ObjectHeap{kObjectHeapBytes};
    CTestHeap m_ArrowHeap{kArrowHeapBytes};
    CBtlMapManager* m_pSavedMap = nullptr;
    CBtlArrowManager* m_pSavedArrows = nullptr;
    std::vector<SBtlPathNode*> m_apMarked;
    int32_t m_nThrough = 0;
    int32_t m_anGate[CBtlObjManager::kGateNum] = {};
    int32_t m_anFort[CBtlObjManager::kFortNum] = {1, 1, 1, 1, 1, 1};
    int32_t m_anTroops[32] = {};
    int32_t m_nFlying = 0;
};

TEST_F(CastleTicksGolden, ThreeHundredTicksAtTheCastlesGateFortsAndCamp)
{
    Build();
    if (HasFatalFailure()) {
        return;
    }
    for (const SMove& m : kMoves) {
        m_anTroops[m.nUnit] = m.nTroops;
    }
    std::ostringstream out;
    out << "The sample castle's field objects, 300 ticks of 100 ms; side 1 is played here.\n"
        << "Units: 0 batters the south gate (1) and walks through, 1 takes the field fort (1), 2 attacks side 1's\n"
        << "camp, 3 joins side 1's unit 16 in the special fort (0), 17 leaves the keep through its gate (2).\n";
    CBtlSceneManager& scene = m_World.Scene();
    for (int32_t t = 1; t <= kTicks; ++t) {
        g_StandInJournal.Clear();
        scene.SetTick(t);
        Script(t);
        for (int32_t n = 0; n < CBtlArrowManager::kRingSizes[0]; ++n) {
            const CBtlArrow* arrow = m_Arrows.pcGetArrow(0, n);
            m_abFlying[n] = arrow != nullptr && arrow->isActive();
        }
        m_World.Objects().UpdateBtlObjs();
        m_World.Objects().UpdateBattles();
        m_Arrows.Update(100u, 100u);
        Record(t, out);
    }
    // The run's landmarks, whatever the golden holds.
    EXPECT_EQ(m_World.Objects().pcGetGate(kBatteredGate)->nGetEndurance(), 0);
    EXPECT_EQ(m_World.Objects().pcGetFort(1)->eGetBattleSide(), 0) << "the field fort taken";
    EXPECT_EQ(m_World.Objects().pcGetFort(0)->eGetBattleSide(), 1) << "both sides in the special fort";
    EXPECT_TRUE(text_golden::MatchesTextGolden("castle_ticks.txt", out.str()));
}

}  // namespace castle_ticks_golden_test
