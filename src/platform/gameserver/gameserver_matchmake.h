// The game-server stand-in's gatherings (matchmaking), kept in memory for the server's life and
// answered to the matchmaking family's requests. Where the platform leaves the meaning open, the
// server's choices:
// - gathering ids count from 1 upward; each gathering gets 32 random bytes as its session key, told
//   only to its participants;
// - a station id is the participant's principal id (the same number seen from every console);
// - a new gathering has its creator as owner and only participant; a maximum of 0 or below the
//   minimum is refused (bad parameters);
// - a join is refused for a gathering that does not exist (not found), is closed for participation
//   (closed), has no room (full), or already holds the console (already);
// - auto-match joins the oldest gathering that is open, has room, does not hold the console and fits
//   the criteria (or, with a gathering-id list, the first such gathering in the list's order); when
//   none does it makes the offered gathering with the console as owner;
// - criteria: the game mode and the matchmake system type equal, each searched attribute equal to
//   the value or within [min, max]; vacant-only keeps gatherings with room for one more; a browse
//   lists matches oldest first, closed ones included, at most 100;
// - flags 0x10 (host migration) and 0x20 are kept and reported; when the owner ends its
//   participation, with flag 0x10 the oldest remaining participant becomes the owner, without it
//   the gathering ends; a gathering ends when its owner unregisters it or its last participant
//   leaves;
// - only the owner unregisters, opens, closes and publishes the application buffer (denied
//   otherwise); only a participant asks the stations; only the owner names itself the host of the
//   peer session (after an owner change);
// - when the owner changes, each remaining participant is notified (type 4000, the gathering id,
//   the new owner);
// - a console whose link ends leaves every gathering it is in.
// Used by the server's one thread (and by the null backend's in-process answers).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/gameserver/gameserver_matchmake_wire.h"

namespace plat::gameserver {

class CGameServerGatherings {
public:
    // Answers one request of the player: the status (0 success) and, on success, the reply.
    uint32_t uiHandle(uint32_t principalId, const SMatchRequest& request, SMatchReply* reply);
    // The player leaves every gathering (its link has ended).
    void LeaveAll(uint32_t principalId);
    // Gatherings that exist now.
    size_t uiCount() const { return m_Gatherings.size(); }
    // Ends every gathering (the null backend's reset).
    void Clear();
    // A notification for a console.
    struct SNotice {
        uint32_t uiPrincipalId;
        uint32_t uiType;
        uint32_t uiParam1;
        uint32_t uiParam2;
    };
    // Takes the notifications made since the last call, in order.
    std::vector<SNotice> TakeNotices();
    // The principal id that last named itself the host of the gathering's peer session (0: none).
    uint32_t uiGetSessionHost(uint32_t gatheringId) const;

private:
    struct SGathering {
        SMatchGathering info;
        std::vector<uint8_t> sessionKey;
        // Participants in the order they came, the owner among them.
        std::vector<uint32_t> participants;
        uint32_t uiSessionHost = 0;
    };
    uint32_t uiCreate(uint32_t principalId, const SMatchOffer& offer, SMatchReply* reply);
    uint32_t uiJoin(uint32_t principalId, SGathering& gathering, SMatchReply* reply);
    uint32_t uiEnd(uint32_t principalId, uint32_t gatheringId);
    // Whether the gathering takes principalId now (open, room, not in it).
    static bool bJoinable(const SGathering& gathering, uint32_t principalId);
    static bool bFits(const SGathering& gathering, const SMatchCriteria& criteria);
    static SMatchGathering Report(const SGathering& gathering);

    // Keyed by gathering id, so the oldest comes first.
    std::map<uint32_t, SGathering> m_Gatherings;
    uint32_t m_uiNextId = 1;
    std::vector<SNotice> m_Notices;
};

}  // namespace plat::gameserver
