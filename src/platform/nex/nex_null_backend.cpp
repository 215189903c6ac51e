// The null backend's journal and scripted outcomes.
#include "platform/nex/nex_null_backend.h"

#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/gameserver/gameserver_datastore.h"
#include "platform/gameserver/gameserver_friends.h"
#include "platform/gameserver/gameserver_matchmake.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/gameserver/gameserver_ranking.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_netz.h"

namespace plat::nex {

namespace {

// Guards all the state below. It is not recursive, so a function here that holds it must not call
// another one that takes it.
std::mutex s_NullLock;
SNexCall s_aCalls[kNexJournalCapacity];
uint32_t s_uiCalls = 0;
std::deque<std::pair<std::string, nn::nex::qResult>> s_Outcomes;
std::optional<gameserver::SServerTime> s_ServerTime;
std::deque<std::pair<std::string, std::vector<uint8_t>>> s_Replies;
std::optional<gameserver::CGameServerRankings> s_Rankings;
std::optional<gameserver::CGameServerDataStore> s_Store;
gameserver::CGameServerGatherings s_Gatherings;
std::optional<gameserver::CGameServerFriends> s_Friends;

}  // namespace

// The op pointer itself is stored, not a copy of the text, so it must stay valid as long as the
// journal is read; string literals do. The counter goes on past the capacity while the array stops
// filling.
void NexJournalRecord(const char* op, uint64_t arg0, uint64_t arg1)
{
    std::lock_guard<std::mutex> lock(s_NullLock);
    if (s_uiCalls < kNexJournalCapacity) {
        s_aCalls[s_uiCalls] = SNexCall{op, arg0, arg1};
    }
    ++s_uiCalls;
}

uint32_t uiNexJournalCount()
{
    std::lock_guard<std::mutex> lock(s_NullLock);
    return s_uiCalls;
}

bool bNexJournalGet(uint32_t index, SNexCall* out)
{
    std::lock_guard<std::mutex> lock(s_NullLock);
    // Both bounds are needed because the count can pass the capacity. After 5,000 calls index 4095
    // can still be read, while 4096 is below the count but was not kept. On false, out is left as
    // it was.
    if (index >= s_uiCalls || index >= kNexJournalCapacity) {
        return false;
    }
    *out = s_aCalls[index];
    return true;
}

// Compares the text of the names, not their pointers, and sees kept calls only: what was recorded
// beyond the capacity is missing from this count though uiNexJournalCount includes it.
uint32_t uiNexJournalCountOf(const char* op)
{
    std::lock_guard<std::mutex> lock(s_NullLock);
    uint32_t count = 0;
    for (uint32_t i = 0; i < s_uiCalls && i < kNexJournalCapacity; ++i) {
        count += std::strcmp(s_aCalls[i].pszOp, op) == 0 ? 1 : 0;
    }
    return count;
}

void NexJournalClear()
{
    std::lock_guard<std::mutex> lock(s_NullLock);
    // Resetting the count is enough: old entries stay in the array, but no reader goes past the
    // count.
    s_uiCalls = 0;
}

void NexNullScriptOutcome(const char* op, nn::nex::qResult outcome)
{
    std::lock_guard<std::mutex> lock(s_NullLock);
    s_Outcomes.emplace_back(op, outcome);
}

nn::nex::qResult NexNullTakeOutcome(const char* op)
{
    std::lock_guard<std::mutex> lock(s_NullLock);
    // One queue holds the outcomes of all operations, so the first entry with this name is taken
    // and the others keep their places. With A fail, B fail, A success scripted, two takes for A
    // give fail, then success, and B's entry still waits. A third take for A gives the default
    // result, 0x00010001.
    for (auto it = s_Outcomes.begin(); it != s_Outcomes.end(); ++it) {
        if (it->first == op) {
            const nn::nex::qResult outcome = it->second;
            s_Outcomes.erase(it);
            return outcome;
        }
    }
    return nn::nex::qResult{};
}

void NexNullSetServerTime(const gameserver::SServerTime& time)
{
    std::lock_guard<std::mutex> lock(s_NullLock);
    s_ServerTime = time;
}

gameserver::SServerTime NexNullServerTime()
{
    {
        std::lock_guard<std::mutex> lock(s_NullLock);
        // The lock covers only the look at the scripted time; the platform clock is read after it
        // is released.
        if (s_ServerTime) {
            return *s_ServerTime;
        }
    }
    SOSCalendarTime calendar{};
    OSTicksToCalendarTime(OSGetTime(), &calendar);
    // The calendar's month counts from 0 and the server time's from 1, so a mon of 0 is sent as
    // month 1.
    return gameserver::SServerTime{static_cast<uint16_t>(calendar.year), static_cast<uint8_t>(calendar.mon + 1),
                                   static_cast<uint8_t>(calendar.mday), static_cast<uint8_t>(calendar.hour),
                                   static_cast<uint8_t>(calendar.min), static_cast<uint8_t>(calendar.sec)};
}

void NexNullScriptReply(const char* op, std::vector<uint8_t> body)
{
    std::lock_guard<std::mutex> lock(s_NullLock);
    s_Replies.emplace_back(op, std::move(body));
}

// Same search as for outcomes: the oldest reply of this op is moved out and removed, so it answers
// one call. On false, body is untouched.
bool bNexNullTakeReply(const char* op, std::vector<uint8_t>* body)
{
    std::lock_guard<std::mutex> lock(s_NullLock);
    for (auto it = s_Replies.begin(); it != s_Replies.end(); ++it) {
        if (it->first == op) {
            *body = std::move(it->second);
            s_Replies.erase(it);
            return true;
        }
    }
    return false;
}

// Finds the family that owns op, decodes the body, lets that family's server handle it and encodes
// the answer only when the status is STATUS_OK. A body that cannot be decoded, or an answer that
// cannot be encoded, gives STATUS_MALFORMED. The lock is held throughout, so requests are handled
// one at a time.
uint32_t uiNexNullServeFamily(uint32_t principalId, uint16_t op, const std::vector<uint8_t>& body,
                              std::vector<uint8_t>* reply)
{
    std::lock_guard<std::mutex> lock(s_NullLock);
    reply->clear();
    if (gameserver::isRankingOp(op)) {
        gameserver::SRankingRequest request;
        if (!gameserver::bDecodeRankingRequest(op, body.data(), body.size(), &request)) {
            return gameserver::STATUS_MALFORMED;
        }
        // Made at the first request of its family, and again at the first one after a reset.
        if (!s_Rankings) {
            s_Rankings.emplace(std::string());
        }
        gameserver::SRankingReply answer;
        const uint32_t status = s_Rankings->uiHandle(principalId, request, &answer);
        if (status == gameserver::STATUS_OK && !gameserver::bEncodeRankingReply(op, answer, reply)) {
            return gameserver::STATUS_MALFORMED;
        }
        return status;
    }
    if (gameserver::isDataStoreOp(op)) {
        gameserver::SStoreRequest request;
        if (!gameserver::bDecodeStoreRequest(op, body.data(), body.size(), &request)) {
            return gameserver::STATUS_MALFORMED;
        }
        if (!s_Store) {
            s_Store.emplace(std::string());
        }
        gameserver::SStoreReply answer;
        // Reads s_ServerTime directly, because NexNullServerTime would take the lock already held
        // here. The fallback is a fixed day rather than the clock, so with no time scripted the
        // store's day does not depend on when a test runs.
        const uint32_t today = gameserver::uiDayNumber(s_ServerTime ? *s_ServerTime : gameserver::SServerTime{2026, 1, 1, 0, 0, 0});
        const uint32_t status = s_Store->uiHandle(principalId, today, request, &answer);
        if (status == gameserver::STATUS_OK && !gameserver::bEncodeStoreReply(op, answer, reply)) {
            return gameserver::STATUS_MALFORMED;
        }
        return status;
    }
    if (gameserver::isMatchmakeOp(op)) {
        gameserver::SMatchRequest request;
        if (!gameserver::bDecodeMatchRequest(op, body.data(), body.size(), &request)) {
            return gameserver::STATUS_MALFORMED;
        }
        gameserver::SMatchReply answer;
        const uint32_t status = s_Gatherings.uiHandle(principalId, request, &answer);
        if (status == gameserver::STATUS_OK && !gameserver::bEncodeMatchReply(op, answer, reply)) {
            return gameserver::STATUS_MALFORMED;
        }
        return status;
    }
    if (gameserver::isFriendsOp(op)) {
        // The start value is what the caller gets if bServeFriends sets no status; its return
        // value is not used.
        uint32_t status = gameserver::STATUS_MALFORMED;
        if (!s_Friends) {
            s_Friends.emplace();
        }
        (void)gameserver::bServeFriends(&*s_Friends, principalId, op, body.data(), body.size(), &status, reply);
        return status;
    }
    return gameserver::STATUS_UNKNOWN_OP;
}

void NexNullReset()
{
    std::lock_guard<std::mutex> lock(s_NullLock);
    s_uiCalls = 0;
    s_Outcomes.clear();
    s_ServerTime.reset();
    s_Replies.clear();
    s_Rankings.reset();
    s_Store.reset();
    s_Gatherings.Clear();
    s_Friends.reset();
    NexNetZReset();
}

}  // namespace plat::nex
