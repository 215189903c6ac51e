// The online manager: the state machine that enters and leaves the online service's lobby and rooms,
// and the ranking it may hold. Least forms until the online service is reached: requests finish at
// once, every call is recorded in the stand-in journal, and a lobby entry fails only when a failure is
// scripted ("COnlineState::RequestEnterLobby").
#pragma once

#include <cstdint>

#include "online/core/np_id.h"
#include "online/nex/nuro_nex_event.h"

class COnlineState {
public:
    constexpr COnlineState() = default;

    // Asks to enter the lobby; recorded. In the lobby afterwards unless the entry fails.
    void RequestEnterLobby();
    // Whether the entry has finished, entered or failed: at once.
    bool bFinishedEnterLobby() const { return true; }
    bool IsInLobby() const { return m_bInLobby; }
    // Asks to leave the current room; recorded, finished at once.
    void RequestLeaveRoom();
    bool bFinishedLeaveRoom() const { return true; }
    // Asks to leave the lobby; recorded, out of the lobby at once.
    void RequestLeaveLobby();
    bool bFinishedLeaveLobby() const { return true; }

private:
    bool m_bInLobby = false;
};

class COnlineRanking {
public:
    constexpr COnlineRanking() = default;

    // Whether a ranking was fetched and is held (the ranking scene sets it once it has one).
    bool isHeld() const { return m_bHeld; }
    void SetHeld(bool held) { m_bHeld = held; }
    // Discards the held ranking; recorded ("COnlineRanking::DiscardRanking").
    void DiscardRanking();

private:
    bool m_bHeld = false;
};

class COnlineManager {
public:
    constexpr COnlineManager() = default;
    COnlineManager(const COnlineManager&) = delete;
    COnlineManager& operator=(const COnlineManager&) = delete;

    // The one online manager.
    static COnlineManager* GetInstance();

    COnlineState* pGetState() { return &m_State; }
    // The ranking the manager holds, or null when it holds none.
    COnlineRanking* pGetRanking() { return m_Ranking.isHeld() ? &m_Ranking : nullptr; }
    // The ranking record whether held or not (the ranking scene fills it).
    COnlineRanking* pGetRankingRecord() { return &m_Ranking; }
    // The signed-in player's own account id (0 until the session knows it).
    const SceNpId& rGetMyNpId() const { return m_MyNpId; }
    void SetMyNpId(const SceNpId& id) { m_MyNpId = id; }
    // The library's pending error, taken from it; a non-zero code is also kept as the last error.
    int32_t GetLastError();
    uint32_t uiGetKeptLastError() const { return m_uiLastError; }
    // Out of the lobby, no ranking, no own id (tests).
    void Reset();

    // The online library's allocation and release functions of allocator type 0 (the tag and type
    // they are handed are not read): a block of at least size bytes aligned to alignment, or null.
    // Called from the main thread and the library's threads.
    static void* Memalign(uint32_t alignment, uint32_t size, const char* tag, int32_t type);
    // Gives back a block of Memalign; null is ignored.
    static void Free(void* block, const char* tag, int32_t type);
    // The NEX adapter's event callback: acts on the service opened (1, value 0 for success), closed
    // (2), offline (8), the rankings written and read (64, 65) and the data-store objects written,
    // read and deleted (67, 68, 69); ignores the others. Its result is not used.
    static int32_t NuroNexCallback(NuroNexEvent event, int32_t value, const void* data);

private:
    COnlineState m_State;
    COnlineRanking m_Ranking;
    SceNpId m_MyNpId;
    uint32_t m_uiLastError = 0;
};
