// The online ranking client the manager holds while the online service is open: its state word, which
// the manager's ranking steps read, the request starts and the completions the NEX callback hands it.
// Least form until the ranking client is built: the held flag, the discard, the completions' state
// changes, and request starts that are refused.
#pragma once

#include <cstdint>

#include "online/core/np_id.h"

struct SNetUserData;
struct SNetUserDetailData;

class COnlineRanking {
public:
    // The state word.
    enum EState : uint32_t {
        STATE_IDLE = 0,
        STATE_READING = 1,
        STATE_WRITING_SCORE = 2,
        STATE_DONE = 4,
        STATE_FAILED = 5,
        STATE_SCORE_WRITTEN = 6,
        STATE_UPLOADING_COMMON_DATA = 7,
    };

    constexpr COnlineRanking() = default;

    uint32_t uiGetState() const { return m_uiState; }
    void SetState(uint32_t state) { m_uiState = state; }

    // The request starts: true when the request was accepted; a refused one sets the state to 5 and
    // answers false.
    bool bTryWriteScore(const SNetUserData* user, const SNetUserDetailData* detail);
    bool bTryUploadCommonData(const SNetUserData* user, const SNetUserDetailData* detail);
    bool bTryReadScore(uint32_t first);
    bool bTryReadScoreByPlayer(const SceNpId& id);
    // The completions: a failed result sets the state to 5; a written score goes on to its common data
    // (6), the written common data and a read end the operation (4).
    void OnServiceRankingWrite(int32_t result, const void* data);
    void OnServiceRankingRead(int32_t result, const void* data);

    // Whether a ranking was fetched and is held (the ranking scene sets it once it has one).
    bool isHeld() const { return m_bHeld; }
    void SetHeld(bool held) { m_bHeld = held; }
    // Discards the held ranking; recorded ("COnlineRanking::DiscardRanking").
    void DiscardRanking();

private:
    uint32_t m_uiState = STATE_IDLE;
    bool m_bHeld = false;
};
