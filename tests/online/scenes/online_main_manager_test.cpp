// The scene manager's history ring: forward and back across both ends of the 1,000 entries, the
// home-scene way in, what isCanBack answers and the previous scene the home reads; the tutorial's
// kind and line tables.
#include "online/scenes/online_main_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/system/safe_memory_allocator.h"
#include "online/core/online_layer_events.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_tutorial.h"

namespace online_main_manager_test {

TEST(OnlineHistoryRing, StepsWrapAtBothEndsAndTheOldestEntryIsOverwritten)
{
    auto manager = std::make_unique<COnlineMainManager>();
    COnlineMainManager& m = *manager;
    EXPECT_EQ(m.nGetHistoryIndex(), 0);
    EXPECT_FALSE(m.isCanBack()) << "entry 999 of a new manager is empty";

    // 1,000 steps forward come back to index 0, overwriting the first entry.
    const _SOnlineHistory first = _SOnlineHistory::Make(ONLINE_SCENE_USER, 7);
    m.SetHistory(&first);
    for (int32_t i = 1; i <= COnlineMainManager::kHistoryNum; ++i) {
        const _SOnlineHistory e = _SOnlineHistory::Make(i % 2 != 0 ? ONLINE_SCENE_RANKING : ONLINE_SCENE_COLLECTION);
        m.SetNextHistory(&e);
    }
    EXPECT_EQ(m.nGetHistoryIndex(), 0);
    EXPECT_EQ(m.rGetHistory(0).eGetScene(), ONLINE_SCENE_COLLECTION);
    EXPECT_EQ(m.rGetHistory(999).eGetScene(), ONLINE_SCENE_RANKING);
    EXPECT_EQ(m.eGetPrevScene(), ONLINE_SCENE_RANKING);
    EXPECT_TRUE(m.isCanBack());

    // Back from index 0 reaches 999, clearing the entry left.
    m.BackHistory(1);
    EXPECT_EQ(m.nGetHistoryIndex(), 999);
    EXPECT_EQ(m.rGetHistory(0).eGetScene(), ONLINE_SCENE_EXIT);
    EXPECT_EQ(m.eGetPrevScene(), ONLINE_SCENE_COLLECTION);
    // Forward from 999 wraps to 0.
    const _SOnlineHistory menu = _SOnlineHistory::Make(ONLINE_SCENE_MATCH_MENU);
    m.SetNextHistory(&menu);
    EXPECT_EQ(m.nGetHistoryIndex(), 0);
    EXPECT_EQ(m.pGetCurrentHistory()->eGetScene(), ONLINE_SCENE_MATCH_MENU);
}

TEST(OnlineHistoryRing, TheWayThroughTheHomeSceneAndTheEntriesItCopies)
{
    auto manager = std::make_unique<COnlineMainManager>();
    COnlineMainManager& m = *manager;
    const _SOnlineHistory announce = _SOnlineHistory::Make(ONLINE_SCENE_ANNOUNCE);
    m.SetHistory(&announce);
    EXPECT_EQ(m.nGetHistoryIndex(), 0);
    EXPECT_EQ(m.eGetPrevScene(), ONLINE_SCENE_EXIT);

    // The current entry becomes the home scene, the card list of player 42 goes on top of it.
    const _SOnlineHistory cards = _SOnlineHistory::Make(ONLINE_SCENE_USER_CARD_LIST, 42);
    m.SetNextHistoryViaSceneUser(&cards);
    EXPECT_EQ(m.nGetHistoryIndex(), 1);
    EXPECT_EQ(m.rGetHistory(0).eGetScene(), ONLINE_SCENE_USER);
    EXPECT_EQ(m.rGetHistory(0).uiGetNpId(), 0u) << "a cleared home entry: the manager fills the own id";
    EXPECT_EQ(m.pGetCurrentHistory()->uiGetNpId(), 42u);
    EXPECT_EQ(m.eGetPrevScene(), ONLINE_SCENE_USER);
    EXPECT_TRUE(m.isCanBack());

    // Back without clearing keeps the entry; the previous scene is the one left.
    m.BackHistory(0);
    EXPECT_EQ(m.rGetHistory(1).eGetScene(), ONLINE_SCENE_USER_CARD_LIST);
    EXPECT_EQ(m.eGetPrevScene(), ONLINE_SCENE_USER_CARD_LIST);
    EXPECT_FALSE(m.isCanBack());
}

// The start-up's user-data check makes the user data only while the status record's first byte is 0
// (no request fills it, so a real start-up always makes them).
TEST(OnlineStartUpCheck, TheUserDataAreMadeOnlyWhileTheStatusSaysNone)
{
    std::vector<uint8_t> memory(0x40000);
    ovra::CSafeMemoryAllocator heap;
    ASSERT_TRUE(heap.Init(memory.data(), static_cast<uint32_t>(memory.size()), 4, 4, 16));
    ASSERT_NE(g_QuorNet.Initialize(&heap), nullptr);
    static std::vector<std::string> s_Lines;
    s_Lines.clear();
    online_layer_events::SetListener(
        [](void*, online_layer_events::EEvent event, int32_t, int32_t, const char* name) {
            if (event == online_layer_events::EVENT_CARD) {
                s_Lines.emplace_back(name);
            }
        },
        nullptr);
    auto manager = std::make_unique<COnlineMainManager>();
    EXPECT_TRUE(manager->bCheckUserData());
    EXPECT_EQ(s_Lines, (std::vector<std::string>{"request GetUserDataStatus 1", "request CreateUserData 1"}));

    s_Lines.clear();
    _SNetUserDataStatus made{};
    made.aby[0] = 1;
    g_QuorNet.pGetWorkData()->rGetUserDataStatus().SetData(made);
    EXPECT_TRUE(manager->bCheckUserData());
    EXPECT_EQ(s_Lines, (std::vector<std::string>{"request GetUserDataStatus 1"}));
    online_layer_events::SetListener(nullptr, nullptr);
    g_QuorNet.Destroy();
}

TEST(OnlineTutorialTables, EachKindSpeaksItsLines)
{
    struct SCase {
        EOnlineTutorial eKind;
        int32_t nLine;
        uint32_t uiMessage;
    };
    const SCase cases[] = {
        {ONLINE_TUTORIAL_FIRST_ENTRY, 0, 6743}, {ONLINE_TUTORIAL_1, 1, 6714},
        {ONLINE_TUTORIAL_AFTER_BATTLE_TUTORIAL, 2, 6715}, {ONLINE_TUTORIAL_DECK_EDIT, 3, 6744},
        {ONLINE_TUTORIAL_4, 0, 6743}, {ONLINE_TUTORIAL_5, 0, 6743}, {ONLINE_TUTORIAL_COMPOSE, 4, 6746},
        {ONLINE_TUTORIAL_CUSTOMIZE, 5, 6747}, {ONLINE_TUTORIAL_GET_CARD, 6, 6748},
        {ONLINE_TUTORIAL_NARRATION, 7, 6743}, {ONLINE_TUTORIAL_10, 0, 6743}, {ONLINE_TUTORIAL_11, 0, 6743},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.eKind);
        const online_tutorial::SKindLines lines = online_tutorial::GetKindLines(c.eKind);
        EXPECT_EQ(lines.nFirst, c.nLine);
        EXPECT_EQ(lines.nLast, c.nLine);
        const online_tutorial::SLine* line = online_tutorial::pGetLine(c.nLine);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->uiMessage, c.uiMessage);
    }
    // A kind outside the table has no lines; a line outside it is none.
    const online_tutorial::SKindLines none = online_tutorial::GetKindLines(static_cast<EOnlineTutorial>(12));
    EXPECT_LT(none.nLast, none.nFirst);
    EXPECT_EQ(online_tutorial::pGetLine(8), nullptr);
    EXPECT_EQ(online_tutorial::pGetLine(-1), nullptr);
}

}  // namespace online_main_manager_test
