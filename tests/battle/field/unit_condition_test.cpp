// A unit's condition: a unit out of troops routs, runs home and waits there to reawake, one with troops
// again rallies; the latent bits follow war ability and intelligence; the alert test; timers set to
// odd values stop at 0; the soldier figures follow the troops; and the officer's fate when his
// endurance is gone, decided once.
#include <gtest/gtest.h>

#include <memory>

#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_event.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/realm/city.h"
#include "gamedata/person.h"
#include "rules/quorfunc.h"

#include "battle/field/unit_field_fixture.h"
#include "battle/formation_tables.h"

namespace unit_condition_test {

using battle_test::CUnitFieldTest;
using U = CUnitFormation;

class UnitConditionTest : public CUnitFieldTest {
protected:
    void SetUp() override
    {
        CUnitFieldTest::SetUp();
        m_pSaved = g_pBtlDirectionManager;
        ASSERT_TRUE(m_Cutins.bCreate(&m_pWorld->Heap()));
        g_pBtlDirectionManager = &m_Cutins;
    }
    void TearDown() override
    {
        g_pBtlDirectionManager = m_pSaved;
        CUnitFieldTest::TearDown();
    }
    // The kinds of the cut-ins queued, played through.
    std::vector<int32_t> Played()
    {
        std::vector<int32_t> kinds;
        m_Cutins.SetStartObserver(
            [](void* context, const SBtlDirectionData& data, bool /*enabled*/) {
                static_cast<std::vector<int32_t>*>(context)->push_back(data.eKind);
            },
            &kinds);
        for (int32_t guard = 0; guard < 64 && (m_Cutins.nGetQueuedCount() > 0 || m_Cutins.isActive()); ++guard) {
            m_Cutins.Update(1'000);
        }
        m_Cutins.SetStartObserver(nullptr, nullptr);
        return kinds;
    }
    // Two forces at war, commanded by officers 200 (side 0) and 201 (side 1), in a set-up record.
    std::unique_ptr<CBtlSceneManager::SInitParam> pMakeWarringSides()
    {
        AddForce(1, 200);
        AddDistrict(1, 1, 200);
        Officer(200, 1, 0);
        AddForce(2, 201);
        AddDistrict(2, 2, 201);
        Officer(201, 2, 1);
        auto param = std::make_unique<CBtlSceneManager::SInitParam>();
        param->aeCommander[0] = static_cast<EPerson>(200);
        param->aeCommander[1] = static_cast<EPerson>(201);
        return param;
    }
    CBtlDirectionManager m_Cutins;
    CBtlDirectionManager* m_pSaved = nullptr;
};

// Out of troops: routed (bit 0x1) with the rout cut-in; the unit runs to its headquarters, is taken off
// the field there (bit 0x2, its wounded to the headquarters, the officer's endurance restored), waits
// the reawake delay and comes back at the headquarters. A routed unit given troops again rallies.
TEST_F(UnitConditionTest, ARoutedUnitRunsHomeAndReawakes)
{
    SetParam(208, 1'000);  // ten ticks
    SetParam(195, kLeastSpeed);  // the routed speed
    m_pWorld->PutHeadQuarters(0, CNPOINT(64 + 20, 64 + 40));
    U& unit = Make(0, 0, ptNode(34, 44), CNPOINT(-32'768, 0));
    unit.SetShouhei(300);
    unit.SetOfficerEndurance(400);
    unit.UpdateCondition();
    EXPECT_EQ(unit.dwGetState() & (U::kUnitRouted | U::kUnitReawake), U::kUnitRouted);
    EXPECT_EQ(Played(), std::vector<int32_t>{DIRECTION_KAISOU});

    int32_t ticks = 0;
    for (; ticks < 400 && (unit.dwGetState() & U::kUnitReawake) == 0; ++ticks) {
        Tick();
    }
    ASSERT_NE(unit.dwGetState() & U::kUnitReawake, 0u) << "the routed unit never reached its headquarters";
    EXPECT_EQ(unit.dwGetState() & U::kUnitRouted, 0u);
    EXPECT_EQ(unit.nGetReawakeCountdown(), 9);  // ten ticks, the first counted by the Reawake state at once
    EXPECT_EQ(unit.nGetShouhei(), 0);
    EXPECT_EQ(m_pWorld->Scene().nGetHeadQuartersDamagedHeiryoku(0), 300);
    EXPECT_EQ(unit.nGetOfficerEndurance(), 1'000);
    for (int32_t k = 0; k < 12; ++k) {
        Tick();
    }
    EXPECT_EQ(unit.dwGetState() & U::kUnitReawake, 0u);
    EXPECT_EQ(unit.eGetState(), UNIT_STATE_AT_HEADQUARTERS);

    // Rally: troops again while routed.
    U& other = Make(1, 0, ptNode(60, 60));
    other.UpdateCondition();
    ASSERT_NE(other.dwGetState() & U::kUnitRouted, 0u);
    other.SetHeiryoku(50);
    other.UpdateCondition();
    EXPECT_EQ(other.dwGetState() & (U::kUnitRouted | U::kUnitMoveOrdered), 0u);
}

// The figures follow the troops: sending off takes an idle figure before an engaged one and the flag
// bearer last; bringing back brings the commander first; a unit whose troops fall to a smaller size
// keeps that size's figures.
TEST_F(UnitConditionTest, TheFiguresFollowTheTroops)
{
    battle_test::LoadFormations(content_builder::MakeSampleFormations());
    U& unit = Make(0, 20'000, ptNode(40, 40));
    const int32_t all = unit.nGetFiguresAlive();
    ASSERT_GT(all, 2);
    CUnitSoldier* engaged = unit.pcGetFigure(1) == unit.pcGetCommander() ? unit.pcGetFigure(2) : unit.pcGetFigure(1);
    for (int32_t k = 0; k < all; ++k) {
        CUnitSoldier* figure = unit.pcGetFigure(k);
        if (figure != engaged) {
            continue;
        }
        figure->SetFightFlags(CUnitSoldier::kFightEngaged);
    }
    unit.SoldierDebacle(all - 2, FORMATION_SIZE_SMALLEST);
    EXPECT_EQ(unit.nGetFiguresAlive(), 2);
    EXPECT_EQ(engaged->dwGetCellFlags() & CUnitSoldier::kCellLeaving, 0u);
    EXPECT_EQ(unit.pcGetCommander()->dwGetCellFlags() & CUnitSoldier::kCellLeaving, 0u);
    unit.SoldierDebacle(1, FORMATION_SIZE_SMALLEST);
    EXPECT_NE(engaged->dwGetCellFlags() & CUnitSoldier::kCellLeaving, 0u);
    unit.SoldierDebacle(5, FORMATION_SIZE_SMALLEST);  // more than the formation holds: all of it
    EXPECT_EQ(unit.nGetFiguresAlive(), 0);
    unit.SoldierRecover(1);
    EXPECT_EQ(unit.nGetFiguresAlive(), 1);
    EXPECT_EQ(unit.pcGetCommander()->dwGetCellFlags() & CUnitSoldier::kCellLeaving, 0u);
    unit.SoldierRecover(all + 10);  // more than were sent off: what there is
    EXPECT_EQ(unit.nGetFiguresAlive(), all);
    // Troops of a smaller size: its figures.
    unit.SetHeiryoku(1);
    unit.UpdateFigures();
    const EFormationSize size = unit_formation_def::eGetFormationSize(1, 0, unit.eGetHeika());
    EXPECT_LT(unit_formation_def::nGetCount(unit.nGetFormationKind(), size), all);
    EXPECT_EQ(unit.nGetFiguresAlive(), unit_formation_def::nGetCount(unit.nGetFormationKind(), size));
}

// The rout cut-in's action: a routed siege unit (arms 3 or 4) loses its machines and takes its
// officer's own arms with their figures; other arms keep theirs.
TEST_F(UnitConditionTest, ARoutedSiegeUnitLosesItsMachines)
{
    battle_test::LoadFormations(content_builder::MakeSampleFormations());
    U& siege = Make(0, 0, ptNode(40, 40));
    U& spears = Make(1, 0, ptNode(40, 50));
    Arms(4);
    siege.SetHeika(static_cast<EHeika>(4));
    siege.UpdateCondition();
    spears.UpdateCondition();
    EXPECT_EQ(Played(), (std::vector<int32_t>{DIRECTION_KAISOU, DIRECTION_KAISOU}));
    EXPECT_EQ(siege.eGetHeika(), m_aSource[0].eBushouHeika);
    EXPECT_NE(siege.dwGetState() & U::kUnitSiegeLost, 0u);
    EXPECT_EQ(siege.nGetFormationKind(), unit_formation_def::nGetKind(m_aSource[0].eBushouHeika));
    EXPECT_EQ(spears.dwGetState() & U::kUnitSiegeLost, 0u);
}

// The reawake delay: parameter 208, or with the healing side flag parameter 873 when at least 1,000 ms,
// else ten ticks.
TEST_F(UnitConditionTest, TheReawakeDelay)
{
    struct SCase {
        bool bHealing;
        int32_t n208, n873, nTicks;
    };
    const SCase cases[] = {{false, 2'050, 0, 20}, {false, 0, 0, 0}, {true, 2'050, 500, 10}, {true, 0, 3'000, 30}};
    m_pWorld->PutHeadQuarters(0, CNPOINT(64 + 20, 64 + 40));
    auto param = std::make_unique<CBtlSceneManager::SInitParam>();
    m_pWorld->Scene().SetInitParam(param.get());
    int32_t slot = 0;
    for (const SCase& c : cases) {
        SetParam(208, c.n208);
        SetParam(873, c.n873);
        param->auiSideFlags[0] = c.bHealing ? CBtlSceneManager::SInitParam::kSideFlagHealing : 0;
        U& unit = Make(slot++, 0, ptNode(22, 42));
        unit.SetState(unit.dwGetState() | U::kUnitRouted);
        unit.UpdateCondition();
        EXPECT_NE(unit.dwGetState() & U::kUnitReawake, 0u);
        EXPECT_EQ(unit.nGetReawakeCountdown(), c.nTicks) << c.n208 << " " << c.n873;
    }
    m_pWorld->Scene().SetInitParam(nullptr);
}

// War ability 89 / 90 / 100 sets no latent bit / bit 0x4 / bits 0x4 and 0x8, and the second special
// interval follows: never, twice the special interval, equal to it. Intelligence 100 sets bit 0x20.
TEST_F(UnitConditionTest, TheLatentBitsFollowTheAbilities)
{
    struct SCase {
        int32_t nWar, nWisdom;
        uint32_t uiLatent;
        int32_t nLatentInterval;
    };
    Arms(0).Set<SHeikaSaveData::kSpecialAttackTime>(6'000);
    const SCase cases[] = {{89, 50, 0x0, INT32_MAX}, {90, 99, 0x4, 12'000}, {100, 100, 0xC | 0x20, 6'000}};
    U& unit = Make(0, 1'000, ptNode(40, 40));
    for (const SCase& c : cases) {
        unit.SetBuryoku(c.nWar);
        unit.SetChiryoku(c.nWisdom);
        unit.UpdateBonus();
        unit.UpdateStatus();
        EXPECT_EQ(unit.dwGetLatent() & 0x2C, c.uiLatent) << c.nWar;
        EXPECT_EQ(unit.nGetLatentInterval(), c.nLatentInterval) << c.nWar;
    }
}

// The alert test every fifth tick: a ratio below 30 alerts at once, otherwise the average of the last
// eight ratios below 40 does.
TEST_F(UnitConditionTest, TheAlertTest)
{
    U& unit = Make(0, 2'900, ptNode(40, 40));
    unit.AddDamageLog(100);  // (2,900 + 100) / 100 = 30: no alert by the ratio, the average is high
    unit.UpdateAleart();
    EXPECT_EQ(unit.nGetAlertFlag(), 0);
    EXPECT_EQ(unit.pnGetAlertHistory()[0], 30);
    EXPECT_EQ(unit.nGetDamageLog(), 0);
    unit.AddDamageLog(101);
    unit.UpdateAleart();
    EXPECT_EQ(unit.nGetAlertFlag(), 1);
    for (int32_t k = 0; k < 5; ++k) {
        unit.AddDamageLog(100);
        unit.UpdateAleart();
    }
    EXPECT_EQ(unit.nGetAlertFlag(), 0);  // one entry still holds 32,767
    unit.AddDamageLog(100);
    unit.UpdateAleart();
    EXPECT_EQ(unit.nGetAlertFlag(), 1);  // the eight entries average 29
}

// Timers lowered by 100 a tick stop at 0 when tuning data set them to odd values, and their ends do
// what they should: agitation ends, the provocation's latent bits fall.
TEST_F(UnitConditionTest, OddTimersStopAtZero)
{
    U& unit = Make(0, 1'000, ptNode(40, 40));
    unit.SetState(unit.dwGetState() | U::kUnitAgitated);
    unit.SetAgitationTimer(150);
    unit.SetPoisonTimer(250);
    unit.SetAiRestartTimer(50);
    unit.SetProvokedTimer(150);
    unit.UpdateState();
    EXPECT_EQ(unit.nGetAgitationTimer(), 50);
    EXPECT_EQ(unit.nGetProvokedTimer(), 50);
    EXPECT_EQ(unit.nGetSpecialScope(), 2);
    EXPECT_EQ(unit.dwGetLatent() & 0xA, 0xAu);
    unit.UpdateState();
    unit.UpdateState();
    EXPECT_EQ(unit.nGetAgitationTimer(), 0);
    EXPECT_EQ(unit.nGetPoisonTimer(), 0);
    EXPECT_EQ(unit.nGetAiRestartTimer(), 0);
    EXPECT_EQ(unit.nGetProvokedTimer(), 0);
    EXPECT_EQ(unit.dwGetState() & U::kUnitAgitated, 0u);
    EXPECT_EQ(unit.dwGetLatent() & 0xA, 0u);
}

// The officer's end: his endurance gone, the unit leaves the field once, through the fate's cut-in,
// whose action sets the fate's bit; a captured officer's unit joins its captor's capture list once.
TEST_F(UnitConditionTest, AFallenOfficerLeavesOnce)
{
    m_pWorld->Scene().SetTutorial(1, 1, 0);  // a tutorial battle: always captured
    U& unit = Make(0, 0, ptNode(40, 40));
    U& captor = Make(16, 1'000, ptNode(44, 40));
    unit.SetState(unit.dwGetState() | U::kUnitRouted);
    unit.SetOfficerEndurance(0);
    unit.SetCaptor(&captor);
    unit.UpdateCondition();
    unit.UpdateCondition();
    EXPECT_EQ(Played(), std::vector<int32_t>{DIRECTION_ARREST});
    EXPECT_NE(unit.dwGetState() & U::kStateCaptured, 0u);
    EXPECT_TRUE(unit.isOutOfPlay());
    EXPECT_EQ(captor.pcGetUnitList(U::UNIT_LIST_CAPTURE)->nGetCount(), 1);
    EXPECT_EQ(unit.pcGetCaptor(), nullptr);
    unit.UpdateCondition();
    EXPECT_EQ(m_Cutins.nGetQueuedCount(), 0);
    m_pWorld->Scene().SetTutorial(0, 0, 0);
}

// The fates by the rules that need no draw: the kind of battle, the capture-only flag, the officers
// numbered apart, the death chance of the calendar settings with the officer's bravery; and the
// capture chance against the keyed draw.
TEST_F(UnitConditionTest, TheOfficersFate)
{
    constexpr SRawField kDeath = RawSignedBits(0, 9, 7);
    constexpr SRawField kLevel = RawSignedBits(0, 15, 13);
    CBtlSceneManager& scene = m_pWorld->Scene();
    const std::unique_ptr<CBtlSceneManager::SInitParam> param = pMakeWarringSides();
    U& unit = Make(0, 0, ptNode(40, 40));
    SGameBlock* block = g_GameData.pGetGameBlock();

    // The kind of battle first.
    scene.SetTutorial(1, 1, 0);
    EXPECT_EQ(unit.OnAnnihilation(0, 0), U::kFateCaptured);
    scene.SetTutorial(0, 0, 0);
    scene.SetOnlineType(1);
    EXPECT_EQ(unit.OnAnnihilation(0, 0), U::kFateKilled);
    scene.SetOnlineType(0);
    // Without forces on both sides he gets away.
    EXPECT_EQ(unit.OnAnnihilation(0, 0), U::kFateWithdrawn);
    // Campaign: capture-only, the officers apart, else away.
    scene.SetCampaign(1);
    unit.SetCaptureOnly(1);
    EXPECT_EQ(unit.OnAnnihilation(0, 1), U::kFateCaptured);
    unit.SetCaptureOnly(0);
    EXPECT_EQ(unit.OnAnnihilation(0, 0), U::kFateWithdrawn);
    unit.SetBushouID(static_cast<EPerson>(1'360));
    EXPECT_EQ(unit.OnAnnihilation(0, 0), U::kFateKilled);
    unit.SetBushouID(static_cast<EPerson>(100));
    scene.SetCampaign(0);

    // The death chance with setting a = 2 is certain: killed, or captured when he has no bravery.
    scene.SetInitParam(param.get());
    SetParam(209, 30);
    block->Set<kDeath>(2);
    block->Set<kLevel>(0);
    Person(100).Put<SPersonSaveData::kBravery>(3);
    EXPECT_EQ(unit.OnAnnihilation(0, 0), U::kFateKilled);
    Person(100).Put<SPersonSaveData::kBravery>(0);
    EXPECT_EQ(unit.OnAnnihilation(0, 0), U::kFateCaptured);
    // At the battle's end the death chance does not count; the capture chance 120 - 90 + 10 meets the
    // keyed draw.
    SetParam(211, 120);
    unit.SetBuryoku(90);
    const int32_t r = quorfunc::RandI(99, scene.nGetTick(), 100, 0, 0);
    EXPECT_EQ(unit.OnAnnihilation(0, 1), 40 <= r ? U::kFateWithdrawn : U::kFateCaptured);
    // With setting a = 0 nobody dies by the death chance.
    block->Set<kDeath>(0);
    Person(100).Put<SPersonSaveData::kBravery>(3);
    EXPECT_NE(unit.OnAnnihilation(0, 0), U::kFateKilled);
    scene.SetInitParam(nullptr);
}

// The plan that presses an officer and the guard item, with forces on both sides and no death chance
// (setting a = 0): the enemy's chosen plan 34 with a plan in effect, or in a campaign battle the
// enemy's event plan 34, captures him before the battle's end, whatever his item; the guard item (an
// item of type 0 he holds) lets him get away where the capture chance would hold him and spares him
// the death chance, unless he is of the defending main army and his city has no way out.
TEST_F(UnitConditionTest, ThePressingPlanAndTheGuardItem)
{
    constexpr SRawField kDeath = RawSignedBits(0, 9, 7);
    CBtlSceneManager& scene = m_pWorld->Scene();
    const std::unique_ptr<CBtlSceneManager::SInitParam> param = pMakeWarringSides();
    scene.SetInitParam(param.get());
    SGameBlock* block = g_GameData.pGetGameBlock();
    SetParam(209, 30);
    SetParam(211, 1'000);  // the capture chance is certain
    Person(100).Put<SPersonSaveData::kBravery>(3);
    Person(116).Put<SPersonSaveData::kBravery>(3);
    U& attacker = Make(0, 0, ptNode(40, 40));
    U& defender = Make(16, 0, ptNode(60, 40));
    // The battle's city: stage 7, its movement costs closed.
    CCity* city = AddCity(3, 2);
    city->pGetRecord()->Set<SCitySaveData::kStage>(7);
    for (int32_t& cost : city->GetCityCostData().anCost) {
        cost = 0;
    }
    scene.SetStageID(7);
    SItemSaveData* item = g_GameData.cGetItemElement()->pGetRecord(5);
    item->pbyGet<SItemSaveData::kName>()[0] = 'a';
    item->Set<SItemSaveData::kKind>(0);
    CBtlEvent event;
    struct SCase {
        const char* pszName;
        U* pUnit;
        int32_t nEnemyChosen;    // the enemy side's chosen plan
        int32_t nEnemyEffected;  // its plan in effect
        int32_t nEventEnemy;     // the enemy side's event plan (-1: none)
        int32_t nCampaign;
        int32_t nHolder;         // the item's holder (-1: none)
        int32_t nDeath;          // setting a
        int32_t nAtEnd;
        int32_t nFate;
    };
    const SCase cases[] = {
        {"pressed by plan 34 in effect", &attacker, 34, 5, -1, 0, 100, 0, 0, U::kFateCaptured},
        {"plan 34 chosen, none in effect: the item", &attacker, 34, -1, -1, 0, 100, 0, 0, U::kFateWithdrawn},
        {"plan 34 at the battle's end: the item", &attacker, 34, 5, -1, 0, 100, 0, 1, U::kFateWithdrawn},
        {"the capture chance without the item", &attacker, -1, -1, -1, 0, -1, 0, 0, U::kFateCaptured},
        {"the item against the capture chance", &attacker, -1, -1, -1, 0, 100, 0, 0, U::kFateWithdrawn},
        {"a type-1 item does not guard", &attacker, -1, -1, -1, 0, -2, 0, 0, U::kFateCaptured},
        {"the item spares the death chance", &attacker, -1, -1, -1, 0, 100, 2, 0, U::kFateWithdrawn},
        {"the death chance without it", &attacker, -1, -1, -1, 0, -1, 2, 0, U::kFateKilled},
        {"a main defender with the item, no way out", &defender, -1, -1, -1, 0, 116, 0, 0, U::kFateCaptured},
        {"campaign: the enemy's event plan 34", &attacker, -1, -1, 34, 1, -1, 0, 0, U::kFateCaptured},
        {"campaign: the event plan at the battle's end", &attacker, -1, -1, 34, 1, -1, 0, 1, U::kFateWithdrawn},
        {"campaign: the own side's event plan 34", &attacker, -1, -1, -2, 1, -1, 0, 0, U::kFateWithdrawn},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const int32_t enemy = c.pUnit == &attacker ? 1 : 0;
        scene.SetHisaku(enemy, static_cast<EHisaku>(c.nEnemyChosen));
        scene.SetHisakuEffected(enemy, static_cast<EHisaku>(c.nEnemyEffected));
        event.SetSidePlan(enemy, c.nEventEnemy == 34 ? 34 : -1, 10'000);
        event.SetSidePlan(1 - enemy, c.nEventEnemy == -2 ? 34 : -1, 10'000);
        scene.SetBtlEvent(&event);
        scene.SetCampaign(c.nCampaign);
        item->Set<SItemSaveData::kOwner>(c.nHolder == -2 ? 100 : c.nHolder);
        item->Set<SItemSaveData::kKind>(c.nHolder == -2 ? 1 : 0);
        block->Set<kDeath>(c.nDeath);
        EXPECT_EQ(c.pUnit->OnAnnihilation(0, c.nAtEnd), c.nFate);
    }
    item->Set<SItemSaveData::kOwner>(-1);
    item->pbyGet<SItemSaveData::kName>()[0] = 0;
    block->Set<kDeath>(0);
    for (int32_t side = 0; side < 2; ++side) {
        scene.SetHisaku(side, static_cast<EHisaku>(-1));
        scene.SetHisakuEffected(side, static_cast<EHisaku>(-1));
    }
    scene.SetBtlEvent(nullptr);
    scene.SetCampaign(0);
    scene.SetInitParam(nullptr);
}

// The status indicators by the plans: the own side's plan in effect or, in a campaign battle, its event
// plan strengthens (bits 0x20 and 0x1000000); the other side's weakens (bit 0x40, and 0x2000000 unless
// strengthened). Event plans count only in a campaign battle, and only those the rule names.
TEST_F(UnitConditionTest, ThePlansMarkTheUnitStrengthenedOrWeakened)
{
    CBtlSceneManager& scene = m_pWorld->Scene();
    U& unit = Make(0, 1'000, ptNode(40, 40));
    CBtlEvent event;
    scene.SetBtlEvent(&event);
    struct SCase {
        const char* pszName;
        int32_t nOwnInEffect, nOtherInEffect;
        int32_t nOwnEvent, nOtherEvent;
        int32_t nCampaign;
        uint32_t uiBits;
    };
    constexpr uint32_t kUp = U::kUnitStrengthened | U::kUnitStrengthenedAsk;
    constexpr uint32_t kDown = U::kUnitWeakened | U::kUnitWeakenedAsk;
    const SCase cases[] = {
        {"nothing", -1, -1, -1, -1, 1, 0u},
        {"own plan 17 in effect", 17, -1, -1, -1, 0, kUp},
        {"the other's plan 18 in effect", -1, 18, -1, -1, 0, kDown},
        {"both", 17, 18, -1, -1, 0, kUp | U::kUnitWeakened},
        {"own event plan 30", -1, -1, 30, -1, 1, kUp},
        {"own event plan 11, not a rule's", -1, -1, 11, -1, 1, 0u},
        {"the other's event plan 18", -1, -1, -1, 18, 1, kDown},
        {"the other's event plan 34, not a rule's", -1, -1, -1, 34, 1, 0u},
        {"an event plan outside a campaign", -1, -1, 30, 18, 0, 0u},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        scene.SetHisakuEffected(0, static_cast<EHisaku>(c.nOwnInEffect));
        scene.SetHisakuEffected(1, static_cast<EHisaku>(c.nOtherInEffect));
        event.SetSidePlan(0, c.nOwnEvent, 10'000);
        event.SetSidePlan(1, c.nOtherEvent, 10'000);
        scene.SetCampaign(c.nCampaign);
        unit.UpdateCondition();
        EXPECT_EQ(unit.dwGetState() & (kUp | kDown), c.uiBits);
    }
    for (int32_t side = 0; side < 2; ++side) {
        scene.SetHisakuEffected(side, static_cast<EHisaku>(-1));
    }
    scene.SetBtlEvent(nullptr);
    scene.SetCampaign(0);
}

}  // namespace unit_condition_test
