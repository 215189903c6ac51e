// The effect manager's least body: a creation that start-up can be made to see fail, and scenes set
// up only on a created manager.
#include "ui/framework/effect_manager.h"

#include <gtest/gtest.h>

#include "core/memory/memory_allocator.h"
#include "gamedata/stand_in_journal.h"

namespace {

TEST(EffectManagerTest, ACreationFailsWhenScriptedAndScenesNeedACreatedManager) {
    g_StandInJournal.Clear();
    ovra::CMemoryAllocator heap;
    CEffectManager effects;
    EXPECT_FALSE(effects.bInitEffect4Scene(3));

    g_StandInJournal.FailNext("CEffectManager::bCreate");
    EXPECT_FALSE(effects.bCreate(&heap));
    EXPECT_FALSE(effects.isCreated());
    EXPECT_FALSE(effects.bCreate(nullptr));
    ASSERT_TRUE(effects.bCreate(&heap));
    EXPECT_FALSE(effects.bCreate(&heap));  // once only
    EXPECT_TRUE(effects.bInitEffect4Scene(3));
    EXPECT_EQ(effects.nGetScene(), 3);

    effects.Destroy();
    EXPECT_FALSE(effects.isCreated());
    EXPECT_FALSE(effects.bInitEffect4Scene(4));
    EXPECT_EQ(g_StandInJournal.uiCountOf("CEffectManager::bCreate"), 4u);
    g_StandInJournal.Clear();
}

}  // namespace
