// Test support for the scenes that read the player's card data: a kept match put into a slot of the
// block's history ring (the newest match the last put), a full card box of chosen kinds, and the card
// request layer's work data over a fresh block with the history and owned-card tables bound, for screen fixtures of
// any kind; and the scene manager's history with the history list opened from the home.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/system/safe_memory_allocator.h"
#include "gamedata/game_data.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_main_manager.h"

namespace card_scene_data {

// Slot of the ring booked against the named opponent: result 0 lost, 1 won, 2 drawn, the entry value.
inline void PutMatch(uint32_t slot, const char* name, uint32_t opponent, int32_t result = 0, int32_t value = 0)
{
    using H = _SNetCSSrvHistory;
    using S = _SNetCsSrvData;
    H& h = *pGetNetSrvData()->psGetHistory(slot);
    h.MakeEmpty();
    h.Set<H::kValid>(1);
    std::strncpy(reinterpret_cast<char*>(h.aby + H::kName.uiOffset), name, H::kName.uiLength - 1);
    h.Set<H::kOtherAccountId>(static_cast<int32_t>(opponent));
    h.Set<H::kResult>(result);
    h.Set<H::kEntryValue>(value);
    pGetNetSrvData()->GetData().Set<S::kHistoryIndex>(static_cast<int32_t>((slot + 1) % S::kHistorySlots));
}

// Three battles, the newest last: lost against "Oldest" (player 301), won against "100%s %d" (player
// 302, a name with format signs), drawn against "Newest" (player 303).
inline void PutThreeBattles()
{
    PutMatch(0, "Oldest", 301, 0);
    PutMatch(1, "100%s %d", 302, 1);
    PutMatch(2, "Newest", 303, 2);
}

// The owned cards of these kinds in the first slots (the i-th card's id i + 1), the card limit as many:
// a full box.
inline void OwnCards(const std::vector<int32_t>& kinds)
{
    using U = _SNetCSSrvUserCardData;
    pGetNetSrvData()->GetData().Set<_SNetCsSrvData::kCardLimit>(static_cast<int32_t>(kinds.size()));
    for (uint32_t i = 0; i < kinds.size(); ++i) {
        U& slot = *pGetNetSrvData()->psGetSrvUserCard(i);
        slot.MakeEmpty();
        slot.SetId(i + 1);
        slot.Set<U::kCard>(kinds[i]);
    }
}

// The manager's history as the home leaves it when the player asks for the battle history: the home,
// then the history list on top of it.
inline void OpenHistoryFromHome(COnlineMainManager& manager)
{
    const _SOnlineHistory home = _SOnlineHistory::Make(ONLINE_SCENE_USER);
    const _SOnlineHistory list = _SOnlineHistory::Make(ONLINE_SCENE_HISTORY_LIST);
    manager.SetHistory(&home);
    manager.SetNextHistory(&list);
}

// The work data made over a heap of its own and a fresh block, the history and owned-card tables bound;
// Stop takes them away again.
class CCardWork {
public:
    void Start()
    {
        m_Memory.resize(0x40000);
        ASSERT_TRUE(m_Heap.Init(m_Memory.data(), static_cast<uint32_t>(m_Memory.size()), 4, 4, 16));
        ASSERT_NE(g_QuorNet.Initialize(&m_Heap), nullptr);
        MakeNewSrvData(&pGetNetSrvData()->GetData());
        g_GameData.cGetNetHistoryElement()->Initialize();
        g_GameData.cGetNetUserCardElement()->Initialize();
    }
    void Stop()
    {
        g_QuorNet.Destroy();
        MakeNewSrvData(&pGetNetSrvData()->GetData());
        g_GameData.cGetNetHistoryElement()->Initialize();
        g_GameData.cGetNetUserCardElement()->Initialize();
    }

private:
    std::vector<uint8_t> m_Memory;
    ovra::CSafeMemoryAllocator m_Heap;
};

}  // namespace card_scene_data
