// What a shown battle makes of a unit's fighting: the special attack's preparation (its effect at the
// striker's commander and its sound, the target's resisting and provocation at the target, the latent
// beat coming), a special hit's effect and its floating numbers at the target's icon, a duel loss's
// number and tutorial, the volley's effect and shot with the tutorial's look at the striker, the
// fallen fort's effect and a last stand's rise; a battle without display makes none of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/field/btl_obj_fort.h"
#include "battle/field/effect_anime_queue.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/unit_icon.h"
#include "gamedata/heika.h"
#include "gamedata/stand_in_journal.h"
#include "ui/framework/quor_surface.h"

#include "battle/field/unit_shown_fixture.h"

namespace unit_fight_shown_test {

using U = CUnitFormation;

// The kind number of an effect started on a caller's own picture (a floating number's digits).
constexpr int32_t kOwnPictureKind = 119;

class UnitFightShownTest : public battle_test::CUnitShownTest {
protected:
    void SetUp() override
    {
        CUnitShownTest::SetUp();
        m_pSavedCutins = g_pBtlDirectionManager;
        ASSERT_TRUE(m_Cutins.bCreate(&m_pWorld->Heap()));
        g_pBtlDirectionManager = &m_Cutins;
        ASSERT_TRUE(m_Picture.bCreateEmptyImage(128, 32, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
        for (int32_t pool = 0; pool < CBtlSceneManager::kNumberPoolNum; ++pool) {
            Scene().rGetNumberEffect(pool).Initialize(&m_Picture, CREGION(0, 0, 100, 16), CNPOINT(), 1000, 0, 0, 0);
        }
        CBtlRecord::Initialize();
        m_pUnit = &Make(0, 10'000, ptNode(40, 40));
        m_pTarget = &Make(16, 10'000, ptNode(43, 40), CNPOINT(-32'768, 0));
        m_pTarget->SetIcon(&m_Icon);
        m_Icon.SetPos(CNPOINT(300, 200));
        m_pUnit->rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, m_pTarget, m_pTarget, 0);
        CBtlSceneManager::SetClock(&m_Clock);
    }
    void TearDown() override
    {
        CBtlSceneManager::SetClock(nullptr);
        m_pTarget->SetIcon(nullptr);
        g_pBtlDirectionManager = m_pSavedCutins;
        CUnitShownTest::TearDown();
    }
    // The field effects started since the last look, the floating numbers' digits left out.
    std::vector<int32_t> FieldEffects()
    {
        std::vector<int32_t> kinds = Effects();
        kinds.erase(std::remove(kinds.begin(), kinds.end(), kOwnPictureKind), kinds.end());
        return kinds;
    }
    // The floating numbers waiting on the target's queue of numbers.
    int32_t nNumbersWaiting() const
    {
        return m_pWorld->Units().pcGetEffectQueue(16, CUnitFormation::kEffectQueueNumbers)->nGetPending();
    }
    // The window's first tick before a special beat, the flag clear.
    void PrepareAt(int32_t type, int32_t category)
    {
        Arms(0).Set<SHeikaSaveData::kSpecialAttack>(type);
        m_pTarget->SetHeikaCategory(category);
        m_pUnit->SetState(m_pUnit->dwGetState() & ~U::kUnitSpecialAttack);
        m_pUnit->SetAttackTiming(1'200, 1'000, 5'000, INT32_MAX);
        m_pUnit->SetEngageClock(5'200);
        g_StandInJournal.Clear();
        Effects();
        m_pUnit->CheckSpecialAttack();
    }

    CBtlDirectionManager m_Cutins;
    CBtlDirectionManager* m_pSavedCutins = nullptr;
    uint32_t m_uiNow = 100'000;  // past the sound windows of a new battle
    const SBtlClock m_Clock{[](void* now) { return *static_cast<uint32_t*>(now); }, [](void*, uint32_t) {}, &m_uiNow};
    CQuorSurface m_Picture;
    CUnitIcon m_Icon;
    U* m_pUnit = nullptr;
    U* m_pTarget = nullptr;
};

// Each type's preparation effect at the striker's commander, with its sound; the rampage a wise target
// resists shows the calm at the target first, a target of arms 13 shows its provocation after.
TEST_F(UnitFightShownTest, ThePreparationOfASpecialAttack)
{
    SetParam(630, 100);
    struct SCase {
        int32_t nType;
        int32_t nCategory;
        uint32_t dwTargetLatent;
        int32_t nTargetArms;
        std::vector<int32_t> effects;
        std::vector<int32_t> sounds;
    };
    const SCase cases[] = {
        {0, 1, 0, 0, {17}, {166}},
        {1, 2, 0, 0, {18}, {167}},
        {2, 0, 0, 0, {19}, {168}},
        {3, 0, 0, 0, {67}, {168}},
        {4, 0, 0, 0, {64}, {168}},
        {5, 2, 0, 0, {65}, {167}},
        {6, 2, 0, 0, {18}, {167}},
        {7, 0, 0, 0, {66}, {168}},
        {5, 2, U::kLatentWise, 0, {57, 65}, {184, 167}},
        {2, 0, 0, 13, {19, 62}, {168, 166}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.nType) + " arms " + std::to_string(c.nTargetArms));
        m_pTarget->SetLatent(c.dwTargetLatent);
        m_pTarget->SetState(m_pTarget->dwGetState() & ~U::kUnitAgitated);
        m_pTarget->SetHeika(static_cast<EHeika>(c.nTargetArms));
        m_pTarget->SetProvokedTimer(0);
        PrepareAt(c.nType, c.nCategory);
        ASSERT_TRUE(m_pUnit->bIsConditionSpecialAttack());
        const std::vector<std::string> started = m_Effects.Active();
        EXPECT_EQ(FieldEffects(), c.effects);
        EXPECT_EQ(Sounds(), c.sounds);
        // The type's own effect stands at the striker, the calm and the provocation at the target.
        for (const std::string& effect : started) {
            const int32_t kind = std::stoi(effect);
            const U& at = kind == 57 || kind == 62 ? *m_pTarget : *m_pUnit;
            const CNPOINT screen = ptScreen(at.ptGetCommanderPos());
            if (kind == c.effects.back() || kind == c.effects.front()) {
                EXPECT_NE(effect.find("@" + std::to_string(screen.x) + "," + std::to_string(screen.y)), std::string::npos)
                    << effect;
            }
        }
        m_Effects.rGet().ClearEffectAnimeAll(0);
        // A sound of the kinds heard once in a while is heard again later.
        m_uiNow += 10'000;
        Effects();
    }
    m_pTarget->SetHeika(static_cast<EHeika>(0));
    m_pTarget->SetProvokedTimer(0);

    // Charge and rush against an object: its own effect and sound.
    CBtlObjFort& fort = m_pWorld->PutFort(0, CNPOINT(64 + 44, 64 + 38), 1, 100);
    m_pUnit->rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, &fort, &fort, 0);
    PrepareAt(6, 0);
    EXPECT_EQ(FieldEffects(), std::vector<int32_t>{63});
    EXPECT_EQ(Sounds(), std::vector<int32_t>{198});
    m_pUnit->rGetStateStack().Pop();

    // Running already, the latent beat 500 ms away: the hit effect at the target's first figure and the
    // latent sign at the striker.
    m_pUnit->SetLatent(U::kLatentWar90);
    Arms(0).Set<SHeikaSaveData::kSpecialAttack>(2);
    m_pTarget->SetHeikaCategory(0);
    m_pUnit->SetState(m_pUnit->dwGetState() | U::kUnitSpecialAttack);
    m_pUnit->SetAttackTiming(1'200, 1'000, 5'000, 10'000);
    m_pUnit->SetEngageClock(1'200 + 9'500);
    Effects();
    m_pUnit->CheckSpecialAttack();
    EXPECT_EQ(FieldEffects(), (std::vector<int32_t>{22, 61}));
    // Without display, nothing.
    Scene().SetMapWar(1);
    m_pUnit->CheckSpecialAttack();
    PrepareAt(2, 0);
    EXPECT_EQ(FieldEffects(), std::vector<int32_t>{});
}

// A special hit: its effect at the target and its number at the target's icon, a second number for the
// latent extra; an ordinary hit shows no number; a battle without display shows nothing.
TEST_F(UnitFightShownTest, ASpecialHitShowsItsEffectAndNumbers)
{
    for (const auto& [param, value] : std::vector<std::pair<int32_t, int32_t>>{
             {179, 20'000}, {229, 1'000}, {228, 1'000}, {216, 100}, {217, 100}, {181, 5'000}, {230, 10}, {157, 5}, {158, 5}}) {
        SetParam(param, value);
    }
    Arms(0).Set<SHeikaSaveData::kSpecialAttack>(2);
    m_pTarget->SetHeikaCategory(0);
    m_pUnit->UpdateBattle();  // the target taken: the clock is set from here on
    struct SCase {
        const char* pszName;
        int32_t nClock;
        int32_t nLatentInterval;
        int32_t nMapWar;
        std::vector<int32_t> effects;
        int32_t nNumbers;
    };
    const SCase cases[] = {
        {"a special beat", 5'000, INT32_MAX, 0, {22}, 1},
        {"a latent beat", 5'000, 5'000, 0, {22}, 2},
        {"an ordinary beat", 1'000, INT32_MAX, 0, {}, 0},
        {"without display", 5'000, 5'000, 1, {}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Scene().SetMapWar(c.nMapWar);
        m_pUnit->SetState(m_pUnit->dwGetState() | U::kUnitSpecialAttack);
        m_pUnit->SetSpecialLockout(0);
        m_pUnit->SetAttackTiming(0, 1'000, 5'000, c.nLatentInterval);
        m_pUnit->SetEngageClock(c.nClock);
        for (U* unit : {m_pUnit, m_pTarget}) {
            unit->SetHeiryokuAtTick(unit->nGetHeiryoku());
        }
        const int32_t waiting = nNumbersWaiting();
        Effects();
        m_pUnit->UpdateBattle();
        EXPECT_EQ(FieldEffects(), c.effects);
        EXPECT_EQ(nNumbersWaiting() - waiting, c.nNumbers);
    }
}

// A duel lost: the troops it cost float over the loser's icon; a decisive loss in a tutorial battle of
// tutorial type 0 explains itself once (step 34 with its still).
TEST_F(UnitFightShownTest, ADuelLostShowsItsCostOnce)
{
    Scene().SetTutorial(1, 1, 0);
    Scene().SetTutorialType(0);
    for (const int32_t score : {150, 200, 200}) {
        SCOPED_TRACE(score);
        *m_pTarget->pcGetSingleCombatResult() = CSingleCombatResult{{0, 16, score, 0}};
        const int32_t waiting = nNumbersWaiting();
        m_pTarget->UpdateBattle();
        m_pTarget->UpdateBattle();
        EXPECT_EQ(nNumbersWaiting() - waiting, 1);
    }
    EXPECT_EQ(m_Steps, std::vector<int32_t>{34});
}

// A volley on its attack beat: its effect at the striker's commander, the shot of arms 10 and 14, and in
// a tutorial battle of type 2 the look at the striker (the camera to its map point) with steps 76 and 77.
TEST_F(UnitFightShownTest, AVolleyShowsItselfAndTheTutorialLooksAtIt)
{
    SetParam(179, 20'000);
    SetParam(229, 1'000);
    Scene().SetTutorial(1, 1, 0);
    Scene().SetTutorialType(2);
    struct SCase {
        int32_t nArms;
        std::vector<int32_t> sounds;
    };
    for (const SCase& c : {SCase{10, {206}}, SCase{12, {}}}) {
        SCOPED_TRACE(c.nArms);
        Arms(c.nArms).Set<SHeikaSaveData::kAttackFlags>(1);
        Arms(c.nArms).Set<SHeikaSaveData::kSpecialAttack>(-1);
        m_pUnit->SetHeika(static_cast<EHeika>(c.nArms));
        m_pUnit->SetAttackTiming(0, 1'000, 5'000, INT32_MAX);
        m_pUnit->SetEngageClock(1'000);
        g_StandInJournal.Clear();
        Effects();
        m_pUnit->UpdateBattle();
        const std::vector<std::string> started = m_Effects.Active();
        EXPECT_EQ(FieldEffects(), std::vector<int32_t>{60});
        const CNPOINT screen = ptScreen(m_pUnit->ptGetCommanderPos());
        EXPECT_NE(std::find(started.begin(), started.end(), "60@" + std::to_string(screen.x) + "," + std::to_string(screen.y)),
                  started.end());
        EXPECT_EQ(Sounds(), c.sounds);
        m_Effects.rGet().ClearEffectAnimeAll(0);
    }
    EXPECT_EQ(m_Steps, (std::vector<int32_t>{76, 77})) << "once";
    // The look's camera move aims at the striker's map point, not at its battle position.
    const CNPOINT map = CUnitManager::ptMilliMeterToMapPoint(m_pUnit->ptGetCommanderPos());
    std::vector<CNPOINT> moves;
    m_Cutins.SetStartObserver(
        [](void* context, const SBtlDirectionData& data, bool /*enabled*/) {
            if (data.eKind == DIRECTION_CAMERA_MOVE) {
                static_cast<std::vector<CNPOINT>*>(context)->push_back(CNPOINT(data.anParam[0], data.anParam[1]));
            }
        },
        &moves);
    for (int32_t guard = 0; guard < 32 && (m_Cutins.nGetQueuedCount() > 0 || m_Cutins.isActive()); ++guard) {
        m_Cutins.Update(1'000);
    }
    m_Cutins.SetStartObserver(nullptr, nullptr);
    EXPECT_EQ(moves, std::vector<CNPOINT>{map});
}

// A fort struck to 0 falls with its effect 30 pixels over its screen point; without display none.
TEST_F(UnitFightShownTest, AFallenFortShowsItsFall)
{
    SetParam(174, 1'000);
    for (const int32_t mapWar : {0, 1}) {
        SCOPED_TRACE(mapWar);
        Scene().SetMapWar(mapWar);
        CBtlObjFort& fort = m_pWorld->PutFort(1, CNPOINT(64 + 44, 64 + 38), 1, 1);
        m_pUnit->rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, &fort, &fort, 0);
        m_pUnit->SetBattleValue(U::BATTLE_VALUE_DESTRUCTION, 30);
        m_pUnit->SetAttackTiming(0, 0, 5'000, INT32_MAX);
        m_pUnit->SetEngageClock(0);
        Effects();
        m_pUnit->UpdateBattle();
        ASSERT_EQ(fort.nGetEndurance(), 0);
        const std::vector<std::string> started = m_Effects.Active();
        const CNPOINT screen = ptScreen(fort.ptGetCenter());
        EXPECT_EQ(FieldEffects(), mapWar == 0 ? std::vector<int32_t>{56} : std::vector<int32_t>{});
        if (mapWar == 0) {
            EXPECT_NE(std::find(started.begin(), started.end(),
                                "56@" + std::to_string(screen.x) + "," + std::to_string(screen.y - 30)),
                      started.end());
        }
        m_pUnit->rGetStateStack().Pop();
        m_Effects.rGet().ClearEffectAnimeAll(0);
    }
}

// A leader of 100 down to under a quarter of the troops he sortied with makes his last stand: the rise
// (effect 55) shows at his commander once, with the latent sound, while the stand lasts; without
// display nothing shows.
TEST_F(UnitFightShownTest, ALastStandShowsItsRiseOnce)
{
    m_pUnit->SetTousotsu(100);
    m_pUnit->SetSortieHeiryoku(10'000);
    m_pUnit->SetHeiryoku(2'000);
    const auto rises = [this]() {
        const std::vector<int32_t> kinds = FieldEffects();
        return std::count(kinds.begin(), kinds.end(), 55);
    };
    for (const int32_t mapWar : {0, 1}) {
        SCOPED_TRACE(mapWar);
        Scene().SetMapWar(mapWar);
        m_pUnit->SetLatent(0);
        FieldEffects();
        m_pUnit->UpdateBonus();
        EXPECT_NE(m_pUnit->dwGetLatent() & 0x2, 0u) << "the stand";
        EXPECT_EQ(rises(), mapWar == 0 ? 1 : 0);
        m_pUnit->UpdateBonus();
        EXPECT_EQ(rises(), 0) << "once while it lasts";
        m_Effects.rGet().ClearEffectAnimeAll(0);
    }
}

}  // namespace unit_fight_shown_test
