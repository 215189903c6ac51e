// The sprite manager's draw order: ascending priority with equal priorities in registration order,
// re-insertion after equals on a priority change, removal from any place of the tree, all checked
// against std::multimap under random operations; registration rules of the sprite; the overlap
// query of the active sprite screen.
#include "ui/framework/quor_sprite_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "ui/framework/quor_sprite_screen.h"

namespace quor_sprite_manager_test {

// A visible line sprite (no surface) at a priority.
std::unique_ptr<CQuorSprite> MakeSprite(uint32_t priority) {
    auto sprite = std::make_unique<CQuorSprite>();
    sprite->bCreateAsLine(priority, nullptr, static_cast<DRAW_TYPE>(0));
    sprite->SetVisible(1);
    return sprite;
}

// A visible line sprite that steps in a frame nobody sees, counting its steps.
class CSteppingSprite : public CQuorSprite {
public:
    bool bStepsUndrawn() const override { return true; }
    void ManagedStepUndrawn() override { ++m_nSteps; }
    int32_t m_nSteps = 0;
};

// A sprite of the pools below: every fifth one steps unseen.
std::unique_ptr<CQuorSprite> MakePoolSprite(uint32_t index, uint32_t priority) {
    if (index % 5 != 4) {
        return MakeSprite(priority);
    }
    auto sprite = std::make_unique<CSteppingSprite>();
    sprite->bCreateAsLine(priority, nullptr, static_cast<DRAW_TYPE>(0));
    sprite->SetVisible(1);
    return sprite;
}

// Steps the managers' unseen frame and answers every pool sprite's step count (-1 for a plain one).
std::vector<int32_t> PoolSteps(const std::vector<std::unique_ptr<CQuorSprite>>& pool,
                               std::initializer_list<CQuorSpriteManager*> managers) {
    for (CQuorSpriteManager* manager : managers) {
        manager->ManagedStepUndrawn();
    }
    std::vector<int32_t> steps;
    for (const auto& sprite : pool) {
        const auto* stepping = dynamic_cast<const CSteppingSprite*>(sprite.get());
        steps.push_back(stepping != nullptr ? stepping->m_nSteps : -1);
    }
    return steps;
}

// The sprites of a manager in draw order.
std::vector<const CQuorSprite*> Order(const CQuorSpriteManager& manager) {
    std::vector<const CQuorSprite*> order;
    for (const CQuorSprite* s = manager.pcGetFirstSprite(); s != nullptr; s = manager.pcGetNextSprite(s)) {
        order.push_back(s);
    }
    return order;
}

TEST(QuorSpriteManagerTest, EqualPrioritiesDrawInRegistrationOrderAndAChangeGoesAfterEquals) {
    CQuorSpriteManager manager;
    auto tenA = MakeSprite(10);
    auto five = MakeSprite(5);
    auto tenB = MakeSprite(10);
    auto zero = MakeSprite(0);
    for (CQuorSprite* s : {tenA.get(), five.get(), tenB.get(), zero.get()}) {
        ASSERT_TRUE(s->bAddToManager(&manager));
        EXPECT_EQ(s->pcGetManager(), &manager);
    }
    using V = std::vector<const CQuorSprite*>;
    EXPECT_EQ(Order(manager), (V{zero.get(), five.get(), tenA.get(), tenB.get()}));

    tenA->ChangePriority(10);  // the same priority: stays in front of the other 10
    EXPECT_EQ(Order(manager), (V{zero.get(), five.get(), tenA.get(), tenB.get()}));
    tenA->ChangePriority(11);
    tenA->ChangePriority(10);  // back to 10: now after the 10 that stayed
    EXPECT_EQ(Order(manager), (V{zero.get(), five.get(), tenB.get(), tenA.get()}));
    zero->ChangePriority(7);
    EXPECT_EQ(Order(manager), (V{five.get(), zero.get(), tenB.get(), tenA.get()}));
    EXPECT_EQ(manager.nCheckTree(), 4);

    // A sprite destroyed while registered leaves the order first.
    five.reset();
    EXPECT_EQ(Order(manager), (V{zero.get(), tenB.get(), tenA.get()}));
    EXPECT_EQ(manager.nCheckTree(), 3);
}

// Random adds, removals and priority changes on a pool of sprites; after every step the list must be
// the multimap's order (equal keys in insertion order, a changed key inserted after its equals) and
// the tree sound and balanced.
TEST(QuorSpriteManagerTest, OrderMatchesAMultimapUnderRandomOperations) {
    constexpr int32_t kPool = 160;
    constexpr int32_t kSteps = 6000;
    std::mt19937 random(20261215u);
    CQuorSpriteManager manager;
    std::vector<std::unique_ptr<CQuorSprite>> pool;
    for (int32_t i = 0; i < kPool; ++i) {
        pool.push_back(MakeSprite(0));
    }
    std::multimap<uint32_t, const CQuorSprite*> model;
    std::vector<std::multimap<uint32_t, const CQuorSprite*>::iterator> where(kPool, model.end());
    // Few distinct priorities, so that equal keys are common.
    std::uniform_int_distribution<uint32_t> priorityOf(0, 12);
    std::uniform_int_distribution<int32_t> pick(0, kPool - 1);
    std::uniform_int_distribution<int32_t> action(0, 2);

    for (int32_t step = 0; step < kSteps; ++step) {
        const int32_t i = pick(random);
        CQuorSprite* sprite = pool[i].get();
        const bool listed = where[i] != model.end();
        const uint32_t priority = priorityOf(random);
        switch (action(random)) {
        case 0:  // add (a listed sprite is refused)
            if (listed) {
                ASSERT_FALSE(sprite->bAddToManager(&manager));
            } else {
                sprite->ChangePriority(priority);
                ASSERT_TRUE(sprite->bAddToManager(&manager));
                where[i] = model.emplace(priority, sprite);
            }
            break;
        case 1:  // remove (an unlisted sprite answers true and changes nothing)
            ASSERT_TRUE(sprite->bRemoveFromManager());
            if (listed) {
                model.erase(where[i]);
                where[i] = model.end();
            }
            break;
        default:  // re-prioritise
            if (listed && priority != sprite->uiGetPriority()) {
                model.erase(where[i]);
                where[i] = model.emplace(priority, sprite);
            }
            sprite->ChangePriority(priority);
            break;
        }
        std::vector<const CQuorSprite*> expected;
        for (const auto& entry : model) {
            expected.push_back(entry.second);
        }
        ASSERT_EQ(Order(manager), expected) << "step " << step;
        ASSERT_EQ(manager.nCheckTree(), static_cast<int32_t>(model.size())) << "step " << step;
    }
}

TEST(QuorSpriteManagerTest, RegistrationRules) {
    CQuorSpriteManager manager;
    CQuorSpriteManager other;
    auto sprite = MakeSprite(3);
    CQuorSprite blank;  // never created: registers all the same

    EXPECT_FALSE(manager.bManagedAddSprite(nullptr));
    EXPECT_FALSE(manager.bManagedRemoveSprite(sprite.get()));  // not in a tree
    EXPECT_FALSE(manager.bManagedMoveSprite(sprite.get()));
    EXPECT_TRUE(blank.bAddToManager(&other));
    EXPECT_TRUE(blank.bRemoveFromManager());
    EXPECT_FALSE(sprite->bAddToManager(nullptr));
    EXPECT_TRUE(sprite->bRemoveFromManager());  // not registered: nothing to do

    ASSERT_TRUE(sprite->bAddToManager(&manager));
    EXPECT_FALSE(sprite->bAddToManager(&manager));
    EXPECT_FALSE(sprite->bAddToManager(&other));
    EXPECT_FALSE(manager.bManagedAddSprite(sprite.get()));  // in the tree already
    EXPECT_FALSE(other.bManagedRemoveSprite(sprite.get()));  // another manager's sprite
    EXPECT_EQ(manager.nCheckTree(), 1);

    // Making the sprite again leaves it unregistered.
    sprite->bCreateAsLine(4, nullptr, static_cast<DRAW_TYPE>(0));
    EXPECT_FALSE(sprite->isInManager());
    EXPECT_EQ(sprite->pcGetManager(), nullptr);
    EXPECT_EQ(manager.pcGetFirstSprite(), nullptr);

    // A manager that goes away unregisters what it still holds; the sprites live on.
    auto kept = MakeSprite(1);
    {
        CQuorSpriteManager shortLived;
        ASSERT_TRUE(sprite->bAddToManager(&shortLived));
        ASSERT_TRUE(kept->bAddToManager(&shortLived));
    }
    EXPECT_FALSE(sprite->isInManager());
    EXPECT_FALSE(kept->isInManager());
    EXPECT_TRUE(kept->bAddToManager(&manager));
}

// Each creation form unregisters and clears the sprite first and sets its own draw; only Initialize
// shows the sprite. Clearing keeps the Z source the owner set.
TEST(QuorSpriteManagerTest, CreationFormsSetTheirDrawAndClearingKeepsTheZSource) {
    CQuorSurface surface;
    CQuorSurface zSource;
    CField parent(CREGION(5, 6, 10, 10), 0, nullptr);
    enum EForm { kSurface, kLine, kMovie, kInitialize };
    const struct {
        EForm eForm;
        int32_t nAccess;
        uint32_t dwColour;
        int32_t nDrawType;
        bool bVisible;
        bool bParent;
    } cases[] = {
        {kSurface, CQuorSprite::kAccessSurface, CQuorSurface::kNeutralColour, 3, false, true},
        {kLine, CQuorSprite::kAccessLine, CQuorSprite::kLineColour, 3, false, true},
        {kMovie, CQuorSprite::kAccessMovie, CQuorSprite::kLineColour, 0, false, false},
        {kInitialize, CQuorSprite::kAccessSurface, CQuorSurface::kNeutralColour, 3, true, true},
    };
    CQuorSpriteManager manager;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eForm);
        CQuorSprite sprite;
        EXPECT_EQ(sprite.eGetDrawType(), CQuorSprite::kDrawTypeNone);
        sprite.rGetDrawParameter().pZSource = &zSource;
        sprite.SetColour(0x12345678u);
        sprite.SetAlpha(9);
        ASSERT_TRUE(sprite.bAddToManager(&manager));
        const DRAW_TYPE type = static_cast<DRAW_TYPE>(3);
        switch (c.eForm) {
        case kSurface: EXPECT_TRUE(sprite.bCreate(&surface, 4, &parent, type)); break;
        case kLine: EXPECT_TRUE(sprite.bCreateAsLine(4, &parent, type)); break;
        case kMovie: EXPECT_TRUE(sprite.bCreateAsMovie(4)); break;
        case kInitialize: sprite.Initialize(4, CREGION(1, 2, 3, 4), &parent, type); break;
        }
        const CQuorSurface::SDrawParameter& p = sprite.rGetDrawParameter();
        EXPECT_FALSE(sprite.isInManager());
        EXPECT_EQ(manager.pcGetFirstSprite(), nullptr);
        EXPECT_EQ(sprite.uiGetPriority(), 4u);
        EXPECT_EQ(sprite.pGetParent(), c.bParent ? &parent : nullptr);
        EXPECT_EQ(p.eAccessMode, c.nAccess);
        EXPECT_EQ(p.dwColour, c.dwColour);
        EXPECT_EQ(p.byAlpha, 255);
        EXPECT_EQ(p.eDrawType, c.nDrawType);
        EXPECT_EQ(p.pSource, c.eForm == kSurface ? &surface : nullptr);
        EXPECT_EQ(p.nSideColour, -1);
        EXPECT_EQ(sprite.isVisible(), c.bVisible);
        EXPECT_EQ(p.pZSource, &zSource);
    }
    // Without a surface bCreate fails, and the sprite is left cleared and unregistered.
    CQuorSprite sprite;
    ASSERT_TRUE(sprite.bAddToManager(&manager));
    EXPECT_FALSE(sprite.bCreate(nullptr, 4, nullptr, static_cast<DRAW_TYPE>(0)));
    EXPECT_FALSE(sprite.isInManager());
    EXPECT_EQ(sprite.eGetDrawType(), CQuorSprite::kDrawTypeNone);
}

// SetVisibleBackup(false) hides only a visible sprite, and true shows only a sprite it hid.
TEST(QuorSpriteManagerTest, TheVisibilityBackupRestoresOnlyWhatItHid) {
    const struct {
        bool bVisibleBefore;
        bool bVisibleAfterHide;
        bool bVisibleAfterShow;
    } cases[] = {{true, false, true}, {false, false, false}};
    for (const auto& c : cases) {
        CQuorSprite sprite;
        sprite.SetVisible(c.bVisibleBefore ? 1 : 0);
        sprite.SetVisibleBackup(0);
        EXPECT_EQ(sprite.isVisible(), c.bVisibleAfterHide);
        sprite.SetVisibleBackup(1);
        EXPECT_EQ(sprite.isVisible(), c.bVisibleAfterShow);
        sprite.SetVisibleBackup(1);  // a second show changes nothing
        EXPECT_EQ(sprite.isVisible(), c.bVisibleAfterShow);
    }
}

// Registering without a manager uses the active sprite screen; the overlap query looks at the
// visible sprites after this one in that screen's order, at their rectangles on the screen.
TEST(QuorSpriteManagerTest, ActiveScreenRegistrationAndOverlap) {
    CQuorSpriteScreen screen;
    CQuorSpriteScreenManager::AddSpriteScreen(&screen);
    CField parent(CREGION(100, 50, 400, 300), 0, nullptr);
    auto below = MakeSprite(1);
    auto above = MakeSprite(2);
    auto top = MakeSprite(3);
    above->SetParentField(&parent);
    above->SetArea(CREGION(10, 10, 20, 20));  // (110, 60) to (129, 79) on the screen
    top->SetArea(CREGION(200, 200, 10, 10));
    for (CQuorSprite* s : {below.get(), above.get(), top.get()}) {
        ASSERT_TRUE(s->bAddToManager());
        EXPECT_TRUE(s->isActiveSpriteManager());
    }
    EXPECT_EQ(below->pcGetManager(), screen.pcGetSpriteManager());

    struct SCase {
        CNPOINT point;
        bool bAboveVisible;
        bool bExpected;
    };
    const SCase cases[] = {
        {CNPOINT(110, 60), true, true},  {CNPOINT(129, 79), true, true},   {CNPOINT(130, 79), true, false},
        {CNPOINT(15, 15), true, false},  {CNPOINT(110, 60), false, false}, {CNPOINT(205, 205), false, true},
    };
    for (const SCase& c : cases) {
        above->SetVisible(c.bAboveVisible ? 1 : 0);
        EXPECT_EQ(below->isOverlapPosition(c.point), c.bExpected) << c.point.x << "," << c.point.y;
    }
    above->SetVisible(1);
    EXPECT_FALSE(top->isOverlapPosition(CNPOINT(205, 205)));  // nothing is drawn above the last
    EXPECT_FALSE(above->isOverlapPosition(CNPOINT(110, 60)));  // only sprites above count

    CQuorSpriteScreen front;
    CQuorSpriteScreenManager::AddSpriteScreen(&front);
    EXPECT_FALSE(below->isActiveSpriteManager());
    EXPECT_FALSE(below->isOverlapPosition(CNPOINT(110, 60)));
    CQuorSpriteScreenManager::RemoveSpriteScreen(&front);
    CQuorSpriteScreenManager::RemoveSpriteScreen(&screen);
}

// The pool indices of a manager's order.
std::vector<size_t> PoolOrder(const std::vector<std::unique_ptr<CQuorSprite>>& pool, const CQuorSpriteManager& manager) {
    std::vector<size_t> order;
    for (const CQuorSprite* s : Order(manager)) {
        const auto at = std::find_if(pool.begin(), pool.end(), [s](const auto& p) { return p.get() == s; });
        order.push_back(static_cast<size_t>(at - pool.begin()));
    }
    return order;
}

// The pool's sprites named by the first size indices re-added to the active screen: in one batch, or
// each taken out and put back in turn.
void ReAdd(std::vector<std::unique_ptr<CQuorSprite>>& pool, const std::vector<uint32_t>& indices, uint32_t size,
           bool bBatched) {
    std::vector<CQuorSprite*> batch;
    for (uint32_t k = 0; k < size; ++k) {
        batch.push_back(pool[indices[k]].get());
    }
    if (bBatched) {
        CQuorSprite::ReAddToActiveManager(batch.data(), static_cast<uint32_t>(batch.size()));
        return;
    }
    for (CQuorSprite* sprite : batch) {
        sprite->bRemoveFromManager();
        sprite->bAddToManager();
    }
}

// A batch re-added to the active screen's manager leaves every manager's order as the same sprites
// taken out and put back one by one: twin pools of sprites spread over two screens and none, random
// batches (some sprites on the other screen, some unregistered, some of a screen with no active one)
// each followed by a priority change and single moves to another screen, with the trees a batch leaves
// to build looked at only every third round (so batches, moves and changes meet trees not built yet);
// the trees stay sound, and an unseen frame steps the same sprites. Every other round's batch holds
// no sprite of the active screen. Priorities spread over ten
// values (batches to sort) and all one value (batches in order already, which take no sort).
void ExpectBatchReAddOrdersAsOneByOne(uint32_t highestPriority) {
    constexpr uint32_t kPool = 120;
    constexpr int32_t kRounds = 60;
    constexpr uint32_t kMoves = 4;
    std::mt19937 random(20261221u);
    struct SWorld {
        CQuorSpriteScreen back;
        CQuorSpriteScreen front;
        std::vector<std::unique_ptr<CQuorSprite>> pool;
    };
    SWorld worlds[2];
    std::uniform_int_distribution<uint32_t> priorityOf(0, highestPriority);
    std::uniform_int_distribution<uint32_t> placeOf(0, 2);
    for (uint32_t i = 0; i < kPool; ++i) {
        const uint32_t priority = priorityOf(random);
        const uint32_t place = placeOf(random);
        for (SWorld& world : worlds) {
            world.pool.push_back(MakePoolSprite(i, priority));
            if (place < 2) {
                ASSERT_TRUE(world.pool.back()->bAddToManager(
                    place == 0 ? world.back.pcGetSpriteManager() : world.front.pcGetSpriteManager()));
            }
        }
    }
    std::vector<uint32_t> all(kPool);
    for (uint32_t i = 0; i < kPool; ++i) {
        all[i] = i;
    }
    for (int32_t round = 0; round < kRounds; ++round) {
        // A random batch, and which screen is active: the front, the back, or none.
        std::shuffle(all.begin(), all.end(), random);
        uint32_t size = std::uniform_int_distribution<uint32_t>(0, kPool)(random);
        const uint32_t active = placeOf(random);
        // Odd rounds move sprites onto the active screen from the other and from none alone, as a
        // screen taking over another's sprites does.
        if (round % 2 == 1 && active < 2) {
            const CQuorSpriteManager* to =
                active == 0 ? worlds[0].back.pcGetSpriteManager() : worlds[0].front.pcGetSpriteManager();
            const auto outside = std::stable_partition(
                all.begin(), all.end(), [&](uint32_t i) { return worlds[0].pool[i]->pcGetManager() != to; });
            size = std::min(size, static_cast<uint32_t>(outside - all.begin()));
        }
        const uint32_t changed = std::uniform_int_distribution<uint32_t>(0, kPool - 1)(random);
        uint32_t moved[kMoves];
        uint32_t movedTo[kMoves];
        for (uint32_t m = 0; m < kMoves; ++m) {
            moved[m] = std::uniform_int_distribution<uint32_t>(0, kPool - 1)(random);
            movedTo[m] = placeOf(random);
        }
        const uint32_t priority = priorityOf(random);
        for (uint32_t w = 0; w < 2; ++w) {
            SWorld& world = worlds[w];
            if (active < 2) {
                CQuorSpriteScreenManager::AddSpriteScreen(active == 0 ? &world.back : &world.front);
            }
            ReAdd(world.pool, all, size, w == 0);
            if (active < 2) {
                CQuorSpriteScreenManager::RemoveSpriteScreen(active == 0 ? &world.back : &world.front);
            }
            // A priority changed, then sprites taken out on their own and put on a screen (or none).
            world.pool[changed]->ChangePriority(priority);
            for (uint32_t m = 0; m < kMoves; ++m) {
                world.pool[moved[m]]->bRemoveFromManager();
                if (movedTo[m] < 2) {
                    ASSERT_TRUE(world.pool[moved[m]]->bAddToManager(
                        movedTo[m] == 0 ? world.back.pcGetSpriteManager() : world.front.pcGetSpriteManager()));
                }
            }
        }
        for (int32_t screen = 0; screen < 2; ++screen) {
            const auto manager = [screen](SWorld& world) {
                return screen == 0 ? world.back.pcGetSpriteManager() : world.front.pcGetSpriteManager();
            };
            ASSERT_EQ(PoolOrder(worlds[0].pool, *manager(worlds[0])), PoolOrder(worlds[1].pool, *manager(worlds[1])))
                << "round " << round << " screen " << screen;
            if (round % 3 == 2) {
                ASSERT_EQ(manager(worlds[0])->nCheckTree(),
                          static_cast<int32_t>(Order(*manager(worlds[0])).size()));
            }
        }
        ASSERT_EQ(PoolSteps(worlds[0].pool, {worlds[0].back.pcGetSpriteManager(), worlds[0].front.pcGetSpriteManager()}),
                  PoolSteps(worlds[1].pool, {worlds[1].back.pcGetSpriteManager(), worlds[1].front.pcGetSpriteManager()}))
            << "round " << round;
        for (uint32_t i = 0; i < kPool; ++i) {
            const CQuorSpriteManager* batched = worlds[0].pool[i]->pcGetManager();
            const CQuorSpriteManager* single = worlds[1].pool[i]->pcGetManager();
            ASSERT_EQ(batched == nullptr, single == nullptr) << i;
            ASSERT_EQ(batched == worlds[0].front.pcGetSpriteManager(), single == worlds[1].front.pcGetSpriteManager());
        }
    }
}

TEST(QuorSpriteManagerTest, ABatchReAddedOrdersAsOneByOne) {
    for (const uint32_t highest : {9u, 0u}) {
        SCOPED_TRACE(highest);
        ExpectBatchReAddOrdersAsOneByOne(highest);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// A batch whose sprites are spread over more managers than the re-add keeps without taking memory,
// in runs and interleaved (so that a manager comes back after others), re-added to the active screen:
// every manager's order, every sprite's manager and the sprites an unseen frame steps are those of
// the same sprites taken out and put back one by one.
TEST(QuorSpriteManagerTest, ABatchOverManyManagersReAddsAsOneByOne) {
    constexpr uint32_t kManagers = 7;
    struct SWorld {
        CQuorSpriteScreen active;
        CQuorSpriteManager managers[kManagers];
        std::vector<std::unique_ptr<CQuorSprite>> pool;
    };
    SWorld worlds[2];
    constexpr uint32_t kPool = 90;
    constexpr int32_t kRounds = 40;
    std::mt19937 random(20261230u);
    std::uniform_int_distribution<uint32_t> priorityOf(0, 5);
    // Manager kManagers stands for the active screen's, kManagers + 1 for none.
    std::uniform_int_distribution<uint32_t> placeOf(0, kManagers + 1);
    const auto manager = [](SWorld& world, uint32_t place) -> CQuorSpriteManager* {
        return place < kManagers ? &world.managers[place]
                                 : (place == kManagers ? world.active.pcGetSpriteManager() : nullptr);
    };
    std::vector<uint32_t> places(kPool);
    for (uint32_t i = 0; i < kPool; ++i) {
        const uint32_t priority = priorityOf(random);
        places[i] = placeOf(random);
        for (SWorld& world : worlds) {
            world.pool.push_back(MakePoolSprite(i, priority));
            if (CQuorSpriteManager* to = manager(world, places[i])) {
                ASSERT_TRUE(world.pool.back()->bAddToManager(to));
            }
        }
    }
    std::vector<uint32_t> all(kPool);
    for (uint32_t i = 0; i < kPool; ++i) {
        all[i] = i;
    }
    for (int32_t round = 0; round < kRounds; ++round) {
        // Odd rounds take the batch in runs of one manager each, even rounds shuffled.
        std::shuffle(all.begin(), all.end(), random);
        if (round % 2 == 1) {
            std::stable_sort(all.begin(), all.end(), [&](uint32_t a, uint32_t b) { return places[a] < places[b]; });
        }
        const uint32_t size = std::uniform_int_distribution<uint32_t>(0, kPool)(random);
        const uint32_t moved = std::uniform_int_distribution<uint32_t>(0, kPool - 1)(random);
        const uint32_t movedTo = placeOf(random);
        for (uint32_t w = 0; w < 2; ++w) {
            SWorld& world = worlds[w];
            CQuorSpriteScreenManager::AddSpriteScreen(&world.active);
            ReAdd(world.pool, all, size, w == 0);
            CQuorSpriteScreenManager::RemoveSpriteScreen(&world.active);
            // One sprite taken out and put somewhere, so that the batches keep meeting many managers.
            world.pool[moved]->bRemoveFromManager();
            if (CQuorSpriteManager* to = manager(world, movedTo)) {
                ASSERT_TRUE(world.pool[moved]->bAddToManager(to));
            }
        }
        for (uint32_t k = 0; k < size; ++k) {
            places[all[k]] = kManagers;
        }
        places[moved] = movedTo;
        for (uint32_t place = 0; place <= kManagers; ++place) {
            const std::vector<size_t> batched = PoolOrder(worlds[0].pool, *manager(worlds[0], place));
            ASSERT_EQ(batched, PoolOrder(worlds[1].pool, *manager(worlds[1], place)))
                << "round " << round << " manager " << place;
            ASSERT_EQ(manager(worlds[0], place)->nCheckTree(), static_cast<int32_t>(batched.size()));
            ASSERT_EQ(PoolSteps(worlds[0].pool, {manager(worlds[0], place)}),
                      PoolSteps(worlds[1].pool, {manager(worlds[1], place)}))
                << "round " << round << " manager " << place;
        }
        for (uint32_t i = 0; i < kPool; ++i) {
            const CQuorSpriteManager* expected = manager(worlds[0], places[i]);
            ASSERT_EQ(worlds[0].pool[i]->pcGetManager(), expected) << "round " << round << " sprite " << i;
            ASSERT_EQ(worlds[1].pool[i]->pcGetManager(), manager(worlds[1], places[i])) << i;
        }
    }
}

// The tree a batch leaves owed is built over the list as it stands, the middle sprite at the root and
// each half the same way below it, for every length from none to a few hundred (equal priorities
// and others); the built tree takes single adds, moves and removals soundly.
TEST(QuorSpriteManagerTest, AnOwedTreeIsBuiltBalancedOverTheListWithTheMiddleAtTheRoot) {
    constexpr uint32_t kMost = 300;
    std::mt19937 random(20261231u);
    std::vector<std::unique_ptr<CQuorSprite>> pool;
    for (uint32_t i = 0; i < kMost + 1; ++i) {
        pool.push_back(MakeSprite(0));
    }
    for (uint32_t highest : {0u, 3u, 1000u}) {
        std::uniform_int_distribution<uint32_t> priorityOf(0, highest);
        for (uint32_t count = 0; count <= kMost; ++count) {
            SCOPED_TRACE(count);
            CQuorSpriteManager manager;
            std::vector<CQuorSprite*> batch;
            for (uint32_t i = 0; i < count; ++i) {
                pool[i]->ChangePriority(priorityOf(random));
                batch.push_back(pool[i].get());
            }
            ASSERT_EQ(manager.uiManagedAddSprites(batch.data(), count), count);
            const std::vector<const CQuorSprite*> order = Order(manager);
            ASSERT_EQ(manager.pcGetRoot(), count == 0 ? nullptr : order[count / 2]);
            ASSERT_EQ(manager.nCheckTree(), static_cast<int32_t>(count));
            // The built tree at work: one more sprite, a move and a removal.
            pool[kMost]->ChangePriority(priorityOf(random));
            ASSERT_TRUE(manager.bManagedAddSprite(pool[kMost].get()));
            if (count != 0) {
                CQuorSprite* changed = pool[count / 3].get();
                changed->ChangePriority(priorityOf(random));  // not the sprite's manager: it stays put
                ASSERT_TRUE(manager.bManagedMoveSprite(changed));
                ASSERT_TRUE(manager.bManagedRemoveSprite(pool[count - 1].get()));
            }
            ASSERT_EQ(manager.nCheckTree(), static_cast<int32_t>(count == 0 ? 1 : count));
            manager.Destroy();
        }
    }
}

}  // namespace quor_sprite_manager_test
