// The friends family's calls on the facade's link, whose answers fill the friends service's lists.
#include "platform/nex/nex_friend_lists.h"

#include "platform/fp/fp.h"
#include "platform/gameserver/gameserver_friends.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/nex/nex_call_context.h"
#include "platform/nex/nex_ngs_facade.h"
#include "platform/nex/nex_server_link.h"

namespace plat::nex {

namespace {

// Reads the lists of an answer into the friends service.
class CListsReply final : public IFamilyReply {
public:
    // Decodes into a local first, so an answer that does not parse leaves the friends service's
    // lists and login mark as they were.
    bool bRead(const uint8_t* body, size_t size) override
    {
        gameserver::SFriendLists lists;
        if (!gameserver::bDecodeFriendLists(body, size, &lists)) {
            return false;
        }
        // Each answer carries both lists whole, so they replace what was there; the login mark
        // follows once they are in place.
        FpSetLists(lists.friends, lists.blocked);
        FpSetLoggedIn(true);
        return true;
    }
    nn::nex::qResult Refused(uint32_t /*status*/) const override { return kResultServerRefused; }
};

// Runs one call to its end. A missing facade, ids the encoder refuses and a call that does not
// start all give kResultNotConnected.
nn::nex::qResult Call(nn::nex::NgsFacade* facade, const char* name, uint16_t op, const std::vector<uint32_t>& ids)
{
    std::vector<uint8_t> body;
    if (facade == nullptr || !gameserver::bEncodeFriendsRequest(op, ids, &body)) {
        return kResultNotConnected;
    }
    // The reply and the context live on this stack frame, which is why the function must not
    // return before Wait has seen the call complete.
    CListsReply reply;
    nn::nex::ProtocolCallContext call;
    if (!facade->rGetLink().bCallFamily(&call, name, op, body, &reply)) {
        return kResultNotConnected;
    }
    call.Wait();
    return call.GetOutcome();
}

}  // namespace

nn::nex::qResult FriendListsLogin(nn::nex::NgsFacade* facade)
{
    return Call(facade, "FriendsClient::GetLists", gameserver::OP_FRIENDS_GET, {});
}

nn::nex::qResult FriendListsAddBlocked(nn::nex::NgsFacade* facade, const std::vector<uint32_t>& ids)
{
    return Call(facade, "FriendsClient::AddBlackList", gameserver::OP_BLOCK_ADD, ids);
}

nn::nex::qResult FriendListsAddFriends(nn::nex::NgsFacade* facade, const std::vector<uint32_t>& ids)
{
    return Call(facade, "FriendsClient::AddFriends", gameserver::OP_FRIENDS_ADD, ids);
}

void FriendListsLogout()
{
    // The login mark drops before the lists are emptied, the reverse of the order at login.
    FpSetLoggedIn(false);
    FpSetLists({}, {});
}

}  // namespace plat::nex
