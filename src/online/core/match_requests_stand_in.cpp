// The least end-of-match requests and the battle socket over an installed transport.
#include "online/core/match_requests.h"

#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/net_user_hisaku.h"
#include "gamedata/stand_in_journal.h"

namespace {

// Answers the end-of-match, computer-match and start requests by noting them in g_StandInJournal
// and succeeding unless a failure is scripted there under the request's name. Booking leaves its
// outcome in s_bMatchConfirmed, which isEndUserMatchConfirmed reads afterwards, so the booking has
// to come first. Battle traffic passes straight to the transport given to SetTransport; until one
// is installed, sending answers -1 and receiving 0.
bool s_bMatchConfirmed = false;
SBattleSocketTransport s_Transport{};
bool s_bTransport = false;

}  // namespace

bool bRequestEndUserMatch(const uint8_t* /*message*/, uint32_t size, int32_t wait)
{
    g_StandInJournal.Record("bRequestEndUserMatch", static_cast<int32_t>(size), wait);
    // A scripted failure also overwrites the true left by an earlier booking.
    s_bMatchConfirmed = !g_StandInJournal.bTakeFailure("bRequestEndUserMatch");
    return s_bMatchConfirmed;
}

bool bRequestEndUserMatchConfirm(int32_t wait)
{
    g_StandInJournal.Record("bRequestEndUserMatchConfirm", wait);
    return !g_StandInJournal.bTakeFailure("bRequestEndUserMatchConfirm");
}

// With no booked match the && stops before the journal is asked, so a failure scripted for this
// name stays untaken.
bool isEndUserMatchConfirmed() { return s_bMatchConfirmed && !g_StandInJournal.bTakeFailure("isEndUserMatchConfirmed"); }

bool bRequestStartCpuMatch(int32_t wait)
{
    g_StandInJournal.Record("bRequestStartCpuMatch", wait);
    return !g_StandInJournal.bTakeFailure("bRequestStartCpuMatch");
}

bool bRequestEndCpuMatch(int32_t match, int32_t wait)
{
    g_StandInJournal.Record("bRequestEndCpuMatch", match, wait);
    return !g_StandInJournal.bTakeFailure("bRequestEndCpuMatch");
}

int32_t nGetUserMatchWord() { return 0; }

bool bRequestStartUserMatch(const _SNetStartUserMatch& request, int32_t wait)
{
    g_StandInJournal.Record("bRequestStartUserMatch", request.sHisaku, wait);
    // Tested before SetLast, so a refused request leaves the last used plan as it was.
    if (g_StandInJournal.bTakeFailure("bRequestStartUserMatch")) {
        return false;
    }
    g_GameData.cGetNetUserHisakuElement()->SetLast(request.sHisaku);
    return true;
}

CNetStartUserMatchResult& CNetStartUserMatchResult::rGetInstance()
{
    static constinit CNetStartUserMatchResult s_Result;
    return s_Result;
}

void CNetStartUserMatchResult::SetData(const uint8_t* record)
{
    if (record == nullptr) {
        std::memset(m_aby, 0, kBytes);
        return;
    }
    std::memcpy(m_aby, record, kBytes);
}

namespace online_battle_socket {

void SetTransport(const SBattleSocketTransport* transport)
{
    s_bTransport = transport != nullptr;
    // The struct is copied, so the caller's may go away, but what pContext points to must outlive
    // its use here. Null drops the old pointers as well as the flag.
    s_Transport = transport != nullptr ? *transport : SBattleSocketTransport{};
}

int32_t NetSend(const uint8_t* data, uint32_t size, int32_t reliable)
{
    return s_bTransport ? s_Transport.pfnSend(s_Transport.pContext, data, size, reliable) : -1;
}

int32_t NetReceive(uint8_t* buffer, uint32_t size)
{
    return s_bTransport ? s_Transport.pfnReceive(s_Transport.pContext, buffer, size) : 0;
}

}  // namespace online_battle_socket
