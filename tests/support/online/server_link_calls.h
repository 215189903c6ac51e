// A console's own link to the game-server stand-in as a test drives it, without the adapter: a
// login, one matchmaking call that waits for its answer, and a recorder of the server's
// notifications. Every wait dispatches the link (the call's own wait).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/gameserver/gameserver_matchmake_wire.h"
#include "platform/nex/nex_call_context.h"
#include "platform/nex/nex_notification.h"
#include "platform/nex/nex_server_link.h"
#include "support/online/game_server_fixture.h"

namespace online_support {

// The reply of one matchmaking call.
class CMatchCall final : public plat::nex::IFamilyReply {
public:
    explicit CMatchCall(uint16_t op) : m_uiOp(op) {}
    bool bRead(const uint8_t* body, size_t size) override
    {
        return plat::gameserver::bDecodeMatchReply(m_uiOp, body, size, plat::gameserver::kMatchBrowseMax, &reply);
    }
    nn::nex::qResult Refused(uint32_t /*status*/) const override { return plat::nex::kResultServerRefused; }
    plat::gameserver::SMatchReply reply;

private:
    uint16_t m_uiOp;
};

class CNoticeRecorder final : public nn::nex::NotificationEventHandler {
public:
    void ProcessNotificationEvent(const nn::nex::NotificationEvent& event) override { seen.push_back(event); }
    std::vector<nn::nex::NotificationEvent> seen;
};

inline bool bLinkLogin(plat::nex::CNexServerLink* link, const char* account, uint32_t* principal)
{
    nn::nex::ProtocolCallContext call;
    return link->bLogin(&call, kTestGameServerId, kTestAccessKey, account, principal) && call.Wait();
}

// One matchmaking call on the link; whether it succeeded.
inline bool bLinkMatch(plat::nex::CNexServerLink* link, const plat::gameserver::SMatchRequest& request,
                       plat::gameserver::SMatchReply* reply = nullptr)
{
    std::vector<uint8_t> body;
    EXPECT_TRUE(plat::gameserver::bEncodeMatchRequest(request, &body));
    CMatchCall answer(request.uiOp);
    nn::nex::ProtocolCallContext call;
    const bool done = link->bCallFamily(&call, "test", request.uiOp, body, &answer) && call.Wait();
    if (reply != nullptr) {
        *reply = answer.reply;
    }
    return done;
}

// A gathering of three open slots with host migration, made on the link; its id (0 on failure).
inline uint32_t uiLinkCreateMigrating(plat::nex::CNexServerLink* link)
{
    plat::gameserver::SMatchRequest create;
    create.uiOp = plat::gameserver::OP_MATCH_CREATE;
    create.offer.uiGameMode = 7;
    create.offer.uiMaxParticipants = 3;
    create.offer.uiSystemType = 1;
    create.offer.uiFlags = plat::gameserver::kMatchFlagHostMigration;
    create.offer.bOpenParticipation = true;
    plat::gameserver::SMatchReply created;
    return bLinkMatch(link, create, &created) ? created.uiGatheringId : 0;
}

inline plat::gameserver::SMatchRequest OnGathering(uint16_t op, uint32_t gatheringId)
{
    plat::gameserver::SMatchRequest request;
    request.uiOp = op;
    request.uiGatheringId = gatheringId;
    return request;
}

}  // namespace online_support
