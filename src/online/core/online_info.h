// The shared match information: the opponent's match-player record as the match message brought it
// (zero until one is taken), and the make-user-match result built from it, the session and this
// player's own data.
#pragma once

#include "online/core/net_make_match_result.h"
#include "online/core/online_protocol.h"

class COnlineInfo : public SOnlineMatchPlayerInfo {
public:
    // Zeroes out; with a session, fills it from the state machine's shared information, the session
    // and the card-mode block (without one it stays zero).
    static void SetupMakeUserMatchResult(_SNetMakeUserMatchResult* out);
    // The same from given parts: this player's own match-player record (its deck packed) and the
    // brave of its user data, the opponent's record, whether this player hosts, its session slot.
    static void BuildMakeUserMatchResult(_SNetMakeUserMatchResult* out, const SOnlineMatchPlayerInfo& own,
                                         int32_t ownBrave, const SOnlineMatchPlayerInfo& rival, bool host,
                                         int32_t localSlot);
};
static_assert(sizeof(COnlineInfo) == 92);
