// The battle's picture effects: the arrows a tactic chooses and their column, stacked 16 apart and
// queued at the unit; a number's digits around its middle one; a unit's queue playing one effect at a
// time and hiding it while the unit is unseen; effects without a picture start nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/field/effect_anime_queue.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_effect.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/unit_icon.h"
#include "core/memory/memory_allocator.h"
#include "gamedata/tactics.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"

namespace btl_effect_test {

using S = STacticsSaveData;

// A scene with its effect templates and number pools drawn from one picture, installed while it
// lives, and unit 3 with an icon at (200, 100).
class CIconScene {
public:
    CIconScene(CUnitManager& units, CQuorSurface& picture) : m_pKept(g_pBtlSceneManager)
    {
        g_pBtlSceneManager = &m_Scene;
        for (int32_t i = 0; i < CBtlEffectBuff::kArrowNum; ++i) {
            m_Scene.rGetEffectBuff().rGetArrow(i).Initialize(&picture, CREGION(16 * (i % 8), 0, 16, 16), CNPOINT(), 100, 0, 0, 0);
        }
        for (int32_t k = 0; k < CBtlSceneManager::kEffectTemplateNum; ++k) {
            m_Scene.rGetEffectTemplate(k).Initialize(&picture, CREGION(0, 0, 16, 16), CNPOINT(), 1000, 0, 0, 0);
        }
        for (int32_t pool = 0; pool < CBtlSceneManager::kNumberPoolNum; ++pool) {
            m_Scene.rGetNumberEffect(pool).Initialize(&picture, CREGION(0, 0, 100, 16), CNPOINT(), 1000, 0, 0, 0);
        }
        m_Unit.SetUnitID(3);
        units.SetUnit(3, &m_Unit);
        m_Icon.SetPos(CNPOINT(200, 100));
        m_Unit.SetIcon(&m_Icon);
    }
    ~CIconScene()
    {
        m_Unit.SetIcon(nullptr);
        g_pBtlSceneManager = m_pKept;
    }
    CIconScene(const CIconScene&) = delete;
    CIconScene& operator=(const CIconScene&) = delete;

    CBtlSceneManager m_Scene;
    CBtlSceneManager* m_pKept;
    CUnitFormation m_Unit;
    CUnitIcon m_Icon;
};

class BtlEffectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Screen.bCreate());
        ASSERT_TRUE(m_Picture.bCreateEmptyImage(128, 32, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
        ASSERT_TRUE(m_Heap.Init(m_Memory.get(), kHeapBytes, 4, 4, 16));
        ASSERT_TRUE(m_Effects.bCreate(&m_Heap));
        m_pKeptEffects = g_pEffectManager;
        g_pEffectManager = &m_Effects;
        m_pKeptUnits = g_pUnitManager;
        g_pUnitManager = &m_Units;
    }
    void TearDown() override
    {
        m_Units.SetUnit(3, nullptr);
        g_pUnitManager = m_pKeptUnits;
        m_Effects.Destroy();
        g_pEffectManager = m_pKeptEffects;
        m_Screen.Destroy();
    }
    // A tactic record filled by fill.
    CTactics Tactic(void (*fill)(S&))
    {
        m_Record = S{};
        fill(m_Record);
        CTactics tactic;
        tactic.Initialize(STacticsInit{&m_Record});
        return tactic;
    }
    std::vector<int32_t> Chosen(const CTactics& tactic)
    {
        int32_t chosen[CBtlEffectBuff::kArrowNum];
        const int32_t n = CBtlEffectBuff::nChoose(&tactic, chosen);
        return std::vector<int32_t>(chosen, chosen + n);
    }

    static constexpr uint32_t kHeapBytes = 1u << 20;
    std::unique_ptr<uint8_t[]> m_Memory{new uint8_t[kHeapBytes]};
    ovra::CMemoryAllocator m_Heap;
    CQuorSpriteScreen m_Screen;
    CQuorSurface m_Picture;
    CEffectManager m_Effects;
    CEffectManager* m_pKeptEffects = nullptr;
    CUnitManager m_Units;
    CUnitManager* m_pKeptUnits = nullptr;
    S m_Record{};
};

// Rise pictures are even, falls odd; mobility, view and range are neutral at 10; the total power
// stands for offence, protection and destruction power.
TEST_F(BtlEffectTest, ATacticChoosesItsArrows)
{
    struct SCase {
        void (*pfnFill)(S&);
        std::vector<int32_t> anChosen;
    };
    const SCase cases[] = {
        {[](S& r) { r.Set<S::kTotalPower>(5); r.Set<S::kMobilePower>(10); r.Set<S::kView>(10); r.Set<S::kRange>(10); }, {0, 2, 4}},
        {[](S& r) { r.Set<S::kTotalPower>(-5); r.Set<S::kMobilePower>(10); r.Set<S::kView>(10); r.Set<S::kRange>(10); }, {1, 3, 5}},
        {[](S& r) { r.Set<S::kMobilePower>(10); r.Set<S::kView>(10); r.Set<S::kRange>(10); }, {}},
        {[](S& r) {
             r.Set<S::kMobilePower>(0); r.Set<S::kView>(12); r.Set<S::kRange>(10); r.Set<S::kTousotsu>(-3);
             r.Set<S::kKougekiSokudo>(2);
         },
         {7, 12, 15, 18}},
    };
    for (const SCase& c : cases) {
        const CTactics tactic = Tactic(c.pfnFill);
        EXPECT_EQ(Chosen(tactic), c.anChosen);
    }
}

// The column stacks upwards 16 apart from pos and each arrow waits its turn in the unit's first queue;
// an arrow without its picture starts nothing.
TEST_F(BtlEffectTest, TheArrowColumnStacksAndQueuesAtTheUnit)
{
    CBtlEffectBuff buff;
    for (int32_t i = 0; i < CBtlEffectBuff::kArrowNum; ++i) {
        buff.rGetArrow(i).Initialize(&m_Picture, CREGION(16 * (i % 8), 0, 16, 16), CNPOINT(0, -20), 100, 500, 0, 400);
    }
    EXPECT_EQ(buff.rGetArrow(1).rGetControl().nVelocityY, -20) << "set directly here; Initialize from parts flips odd ones";
    CUnitFormation unit;
    m_Units.SetUnit(3, &unit);
    const CTactics tactic =
        Tactic([](S& r) { r.Set<S::kTotalPower>(5); r.Set<S::kMobilePower>(10); r.Set<S::kView>(10); r.Set<S::kRange>(10); });
    buff.Create(&tactic, CNPOINT(300, 200), 10, &unit, &unit);
    CEffectAnimeQueue* queue = m_Units.pcGetEffectQueue(3, 0);
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->nGetPending(), 3);
    std::vector<int32_t> ys;
    for (uint32_t i = 0; i < CEffectManager::kBufferSizes[0]; ++i) {
        const CEffectAnime* slot = m_Effects.pcGetSlot(CEffectManager::BUFFER_MAP, i);
        if (slot != nullptr && slot->isActive()) {
            ys.push_back(slot->ptGetCenter().y);
            EXPECT_FALSE(slot->bIsVisible()) << "hidden until its turn";
        }
    }
    EXPECT_EQ(ys, (std::vector<int32_t>{200, 184, 168}));

    CBtlEffect none;
    none.Initialize(nullptr, CREGION(0, 0, 16, 16), CNPOINT(), 100, 0, 0, 0);
    EXPECT_EQ(none.pcCreate(CNPOINT(), 0), nullptr);
}

// 1,234: four digits around the one of index 2 (the 2), centred on pos; the 4 at +16, the 3 at +8,
// the 1 at -8. 0 makes one digit.
TEST_F(BtlEffectTest, NumbersAreLaidOutAroundTheirMiddleDigit)
{
    CBtlEffectNumber number;
    number.Initialize(&m_Picture, CREGION(0, 16, 100, 16), CNPOINT(), 100, 0, 0, 0);
    CEffectAnime* middle = number.pcCreate(1234, CNPOINT(400, 300), 5);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->ptGetCenter(), CNPOINT(400, 300));
    std::vector<int32_t> offsets;
    for (uint32_t b = 0; b < CEffectManager::kBufferNum; ++b) {
        for (uint32_t i = 0; i < CEffectManager::kBufferSizes[b]; ++i) {
            const CEffectAnime* slot = m_Effects.pcGetSlot(static_cast<CEffectManager::EBuffer>(b), i);
            if (slot != nullptr && slot->isActive() && slot != middle) {
                offsets.push_back(slot->ptGetCenter().x);
            }
        }
    }
    std::sort(offsets.begin(), offsets.end());
    EXPECT_EQ(offsets, (std::vector<int32_t>{-8, 8, 16}));
    const float u2 = middle->pGetConfig()->pKeys[0].fU;
    EXPECT_FLOAT_EQ(u2, 20.0f / 128.0f) << "the middle digit is the 2";

    m_Effects.ClearEffectAnimeAll(0);
    CEffectAnime* zero = number.pcCreate(0, CNPOINT(10, 10), 5);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(m_Effects.nGetActiveEffectNum(CEffectManager::BUFFER_MAP) + m_Effects.nGetActiveEffectNum(CEffectManager::BUFFER_MIDDLE) +
                  m_Effects.nGetActiveEffectNum(CEffectManager::BUFFER_HIGH),
              1);
}

// A queue plays its effects one at a time in order, each shown only while its unit is seen, and
// Clean stops them all.
TEST_F(BtlEffectTest, AQueuePlaysOneEffectAtATime)
{
    CBtlEffect effect;
    effect.Initialize(&m_Picture, CREGION(0, 0, 16, 16), CNPOINT(), 100, 0, 0, 0);  // 100 ms
    CUnitFormation unit;
    m_Units.SetUnit(3, &unit);
    CEffectAnimeQueue& queue = *m_Units.pcGetEffectQueue(3, 1);
    m_Units.SetSeenMask(0, 0);
    m_Units.SetSeenMask(1, 0);
    CEffectAnime* first = effect.pcCreate(CNPOINT(), 1);
    CEffectAnime* second = effect.pcCreate(CNPOINT(), 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    queue.Enqueue(first);
    queue.Enqueue(second);
    queue.Enqueue(nullptr);
    EXPECT_EQ(queue.nGetPending(), 2);
    queue.Update(CNPOINT(50, 60), 40);
    EXPECT_EQ(queue.pcGetCurrent(), first);
    EXPECT_EQ(first->ptGetCenter(), CNPOINT(50, 60));
    EXPECT_FALSE(first->bIsVisible()) << "the unit is not seen by the viewing side";
    EXPECT_FALSE(second->bIsVisible());
    m_Units.SetSeenMask(1, 1u << 3);
    queue.Update(CNPOINT(50, 60), 0);
    EXPECT_TRUE(first->bIsVisible()) << "seen again";
    queue.Update(CNPOINT(50, 60), 80);  // the first has played its 100 ms
    EXPECT_EQ(queue.pcGetCurrent(), nullptr);
    EXPECT_FALSE(first->isActive());
    queue.Update(CNPOINT(70, 60), 10);
    EXPECT_EQ(queue.pcGetCurrent(), second);
    queue.Enqueue(effect.pcCreate(CNPOINT(), 1));
    queue.Clean();
    EXPECT_EQ(queue.pcGetCurrent(), nullptr);
    EXPECT_EQ(queue.nGetPending(), 0);
    EXPECT_FALSE(second->isActive());
}

// A unit's two queues play beside its icon as the unit is drawn: the first at the icon's top-left
// corner + (18, 12), the second at + (84, 32); a unit without an icon plays nothing.
TEST_F(BtlEffectTest, AUnitsQueuesPlayBesideItsIcon)
{
    CBtlEffect effect;
    effect.Initialize(&m_Picture, CREGION(0, 0, 16, 16), CNPOINT(), 1000, 0, 0, 0);
    CUnitFormation unit;
    unit.SetUnitID(3);
    m_Units.SetUnit(3, &unit);
    CEffectAnime* first = effect.pcCreate(CNPOINT(), 1);
    CEffectAnime* second = effect.pcCreate(CNPOINT(), 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    m_Units.pcGetEffectQueue(3, 0)->Enqueue(first);
    m_Units.pcGetEffectQueue(3, 1)->Enqueue(second);
    unit.UpdateEffectQueues(16);
    EXPECT_EQ(m_Units.pcGetEffectQueue(3, 0)->pcGetCurrent(), nullptr) << "no icon, nothing plays";
    CUnitIcon icon;
    icon.SetPos(CNPOINT(200, 100));
    unit.SetIcon(&icon);
    unit.UpdateEffectQueues(16);
    const CREGION corner = icon.rcGetIconRegion();
    EXPECT_EQ(m_Units.pcGetEffectQueue(3, 0)->pcGetCurrent(), first);
    EXPECT_EQ(first->ptGetCenter(), CNPOINT(corner.x + 18, corner.y + 12));
    EXPECT_EQ(m_Units.pcGetEffectQueue(3, 1)->pcGetCurrent(), second);
    EXPECT_EQ(second->ptGetCenter(), CNPOINT(corner.x + 84, corner.y + 32));
    unit.SetIcon(nullptr);
}

// A tactic's effect on a unit the viewing side sees starts its arrows at the unit's icon on its first
// queue and a repeated cast its extension; the tick a friendly fort's effect starts to boost the unit,
// the fort's effect waits on the same queue; an enemy's tactic that kills soldiers shows their number
// on the second. A unit the viewing side does not see starts only the number, a battle without
// display none.
TEST_F(BtlEffectTest, TheUnitsTacticAndFortEffectsStartAtItsIcon)
{
    CIconScene shown(m_Units, m_Picture);
    CBtlSceneManager& scene = shown.m_Scene;
    CUnitFormation& unit = shown.m_Unit;
    CUnitFormation enemy;
    enemy.SetUnitID(20);
    enemy.SetBattleSide(static_cast<EBTL_SIDE>(1));
    const CTactics tactic = Tactic([](S& r) {
        r.Set<S::kTotalPower>(5);
        r.Set<S::kMobilePower>(10);
        r.Set<S::kView>(10);
        r.Set<S::kRange>(10);
        r.Set<S::kTime>(10'000);
        r.Set<S::kHeiryoku>(1);
    });
    const CEffectAnimeQueue* first = m_Units.pcGetEffectQueue(3, 0);
    const CEffectAnimeQueue* second = m_Units.pcGetEffectQueue(3, 1);
    const auto work = [&]() {
        unit.SetTacticsEffect(&unit, &tactic);
        unit.SetTacticsEffect(&unit, &tactic);
        unit.ClearAllTacticsEffect();
        unit.ExecuteTacticsEffect(&enemy, &tactic);
        unit.SetFortBoostStarted(true);
        unit.UpdateFortEffect();
        unit.SetFortBoostStarted(false);
        unit.UpdateFortEffect();
    };
    struct SCase {
        const char* pszName;
        uint32_t uiSeen;
        int32_t nMapWar;
        int32_t nFirst;
        int32_t nSecond;
    };
    // Seen: three arrows, the extension and the fort's effect once; the number. Unseen, the number
    // waits on its queue (which hides it while the unit is unseen).
    const SCase cases[] = {{"unseen", 0u, 0, 0, 1}, {"map war", ~0u, 1, 0, 0}, {"seen", ~0u, 0, 5, 1}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_Units.SetSeenMask(0, c.uiSeen);
        m_Units.SetSeenMask(1, c.uiSeen);
        scene.SetMapWar(c.nMapWar);
        const int32_t before[2] = {first->nGetPending(), second->nGetPending()};
        work();
        EXPECT_EQ(first->nGetPending() - before[0], c.nFirst);
        EXPECT_EQ(second->nGetPending() - before[1], c.nSecond);
    }
}

// An effect of the icon plays where it was started: a floating number at the icon's corner + (84, 32),
// a fort's effect at + (18, 12), beside the tactic effects. A number queued beside the corner would
// jump onto the tactic effects as soon as it played, and a fort's effect away from them.
TEST_F(BtlEffectTest, AnIconsEffectsPlayWhereTheyStart)
{
    CIconScene shown(m_Units, m_Picture);
    CUnitFormation& unit = shown.m_Unit;
    m_Units.SetSeenMask(0, ~0u);
    struct SCase {
        const char* pszName;
        void (*start)(CUnitFormation&);
        CNPOINT ptAt;
    };
    const SCase cases[] = {
        {"number", [](CUnitFormation& u) { u.ShowIconNumber(120); }, CNPOINT(84, 32)},
        {"fort", [](CUnitFormation& u) {
             u.SetFortBoostStarted(true);
             u.UpdateFortEffect();
             u.SetFortBoostStarted(false);
         }, CNPOINT(18, 12)},
    };
    const CREGION corner = shown.m_Icon.rcGetIconRegion();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        for (int32_t k = 0; k < 2; ++k) {
            m_Units.pcGetEffectQueue(3, k)->Clean();
        }
        c.start(unit);
        unit.UpdateEffectQueues(16);
        int32_t playing = 0;
        for (int32_t k = 0; k < 2; ++k) {
            if (const CEffectAnime* effect = m_Units.pcGetEffectQueue(3, k)->pcGetCurrent()) {
                ++playing;
                EXPECT_EQ(effect->ptGetCenter(), CNPOINT(corner.x + c.ptAt.x, corner.y + c.ptAt.y));
            }
        }
        EXPECT_EQ(playing, 1);
    }
    for (int32_t k = 0; k < 2; ++k) {
        m_Units.pcGetEffectQueue(3, k)->Clean();
    }
}

// A queue holds 128 pending effects: one more while none has played is stopped and let go, and the
// waiting ones keep their turns.
TEST_F(BtlEffectTest, AFullQueueLetsAFurtherEffectGo)
{
    CBtlEffect effect;
    effect.Initialize(&m_Picture, CREGION(0, 0, 16, 16), CNPOINT(), 100, 0, 0, 0);
    CUnitFormation unit;
    m_Units.SetUnit(3, &unit);
    CEffectAnimeQueue& queue = *m_Units.pcGetEffectQueue(3, 1);
    std::vector<CEffectAnime*> waiting;
    for (int32_t i = 0; i < CEffectAnimeQueue::kRingNum; ++i) {
        waiting.push_back(effect.pcCreate(CNPOINT(), 0));
        ASSERT_NE(waiting.back(), nullptr) << i;
        queue.Enqueue(waiting.back());
    }
    EXPECT_EQ(queue.nGetPending(), CEffectAnimeQueue::kRingNum);
    CEffectAnime* extra = effect.pcCreate(CNPOINT(), 0);
    ASSERT_NE(extra, nullptr);
    queue.Enqueue(extra);
    EXPECT_FALSE(extra->isActive());
    EXPECT_EQ(queue.nGetPending(), CEffectAnimeQueue::kRingNum);
    queue.Update(CNPOINT(), 10);
    EXPECT_EQ(queue.pcGetCurrent(), waiting.front());
    EXPECT_EQ(queue.nGetPending(), CEffectAnimeQueue::kRingNum - 1);
    queue.Clean();
    for (const CEffectAnime* e : waiting) {
        EXPECT_FALSE(e->isActive());
    }
}

// Clean stops every queued effect wherever the ring's read and write slots have come to, the run of
// queued ones wrapping past the ring's end or not, and leaves every slot free: a full ring's worth
// is queued again afterwards and the first plays first.
TEST_F(BtlEffectTest, CleanEmptiesTheRingWhereverItHasTurned)
{
    struct SCase {
        int32_t nQueued;   // effects queued first
        int32_t nPlayed;   // of them played to their end
        int32_t nAdded;    // then queued
    };
    const SCase cases[] = {{0, 0, 0}, {5, 0, 0}, {5, 3, 126}, {100, 90, 60}, {128, 128, 10}, {128, 1, 1}, {40, 40, 0}};
    CBtlEffect effect;
    effect.Initialize(&m_Picture, CREGION(0, 0, 16, 16), CNPOINT(), 100, 0, 0, 0);
    CUnitFormation unit;
    m_Units.SetUnit(3, &unit);
    CEffectAnimeQueue& queue = *m_Units.pcGetEffectQueue(3, 0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nQueued << " queued, " << c.nPlayed << " played, " << c.nAdded << " added");
        queue.Clean();
        std::vector<CEffectAnime*> waiting;
        const auto add = [&](int32_t n) {
            for (int32_t i = 0; i < n; ++i) {
                waiting.push_back(effect.pcCreate(CNPOINT(), 0));
                ASSERT_NE(waiting.back(), nullptr);
                queue.Enqueue(waiting.back());
            }
        };
        add(c.nQueued);
        for (int32_t i = 0; i < c.nPlayed; ++i) {
            queue.Update(CNPOINT(), 200);
        }
        add(c.nAdded);
        const int32_t pending = c.nQueued - c.nPlayed + c.nAdded;
        EXPECT_EQ(queue.nGetPending(), pending);
        queue.Clean();
        EXPECT_EQ(queue.nGetPending(), 0);
        EXPECT_EQ(std::count_if(waiting.begin(), waiting.end(), [](const CEffectAnime* e) { return e->isActive(); }), 0);
        waiting.clear();
        add(CEffectAnimeQueue::kRingNum);
        EXPECT_EQ(queue.nGetPending(), CEffectAnimeQueue::kRingNum);
        EXPECT_EQ(std::count_if(waiting.begin(), waiting.end(), [](const CEffectAnime* e) { return e->isActive(); }),
                  CEffectAnimeQueue::kRingNum) << "a slot Clean left filled would refuse one";
        queue.Update(CNPOINT(), 10);
        EXPECT_EQ(queue.pcGetCurrent(), waiting.front());
    }
    queue.Clean();
}

}  // namespace btl_effect_test
