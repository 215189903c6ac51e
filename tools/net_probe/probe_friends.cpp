// quor_net_probe's friend and block-list commands.
#include "tools/net_probe/probe_friends.h"

#include <cstdlib>
#include <vector>

#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_interface.h"
#include "platform/nex/nex_friend_lists.h"

namespace probe {

namespace {

// The size of both list buffers and the limit passed to both calls; the two must stay equal, or a
// call would be told of more room than its buffer has.
constexpr uint32_t kListMax = 256;
// Milliseconds to wait for the worker to let go of NEX.
constexpr uint32_t kSuspendMs = 5000;

// Takes the next word as an id from 1 to 4294967295. Base 0 reads decimal, 0x hexadecimal and,
// after a leading 0, octal: 0x10 gives 16, 010 gives 8. A minus sign is refused beforehand because
// strtoull would wrap the number instead of failing. *out is written only on success.
bool bPrincipal(std::istringstream& words, uint32_t* out)
{
    std::string text;
    if (!(words >> text) || text.empty() || text[0] == '-') {
        return false;
    }
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    if (*end != '\0' || value == 0 || value > UINT32_MAX) {
        return false;
    }
    *out = static_cast<uint32_t>(value);
    return true;
}

// The head line prints count as given, but the entries also stop at the end of ids: a count of 300
// over 256 ids prints 300, then 256 entries.
void PrintList(const char* name, const char* entry, const std::vector<uint32_t>& ids, int32_t count,
               const SServiceHooks& hooks)
{
    hooks.pfnPrint(std::string(name) + " " + std::to_string(count));
    for (int32_t i = 0; i < count && static_cast<size_t>(i) < ids.size(); ++i) {
        hooks.pfnPrint(std::string(entry) + " " + std::to_string(ids[static_cast<size_t>(i)]));
    }
}

}  // namespace

EServiceCommand eRunFriendsCommand(const std::string& command, std::istringstream& words, const SServiceHooks& hooks)
{
    if (command == "friends") {
        std::vector<uint32_t> friends(kListMax);
        std::vector<uint32_t> blocked(kListMax);
        const int32_t friendCount = nuroNexGetFriendId(friends.data(), kListMax, 0);
        // A failed friend read is carried over as the blocked count, which skips the second call;
        // nothing is printed until both reads have succeeded.
        const int32_t blockedCount = friendCount < 0 ? friendCount : nuroNexGetBlackList(blocked.data(), kListMax);
        if (friendCount < 0 || blockedCount < 0) {
            hooks.pfnResult("friends", friendCount < 0 ? friendCount : blockedCount);
            return SERVICE_DONE;
        }
        PrintList("friends", "friend", friends, friendCount, hooks);
        PrintList("blocked", "blocked", blocked, blockedCount, hooks);
        return SERVICE_DONE;
    }
    if (command == "block") {
        uint32_t id = 0;
        if (!bPrincipal(words, &id)) {
            return SERVICE_BAD;
        }
        hooks.pfnResult("block", nAwaitEvent(nuroNexAddBlackList(&id, 1), hooks));
        return SERVICE_DONE;
    }
    if (command == "friend-add") {
        uint32_t id = 0;
        if (!bPrincipal(words, &id)) {
            return SERVICE_BAD;
        }
        // The call runs on this thread while the worker is held off NEX.
        if (!nuroNexSuspendThread(kSuspendMs)) {
            hooks.pfnResult("friend-add", static_cast<int32_t>(0x80200003u));
            return SERVICE_DONE;
        }
        const nn::nex::qResult outcome = plat::nex::FriendListsAddFriends(_nuroNexGetNgsFacade(), {id});
        // Reached whether or not the call succeeded, and before the result is printed, so that the
        // worker is not left held off NEX by a failure.
        nuroNexResumeThread();
        hooks.pfnResult("friend-add", outcome.IsSuccess() ? 0 : static_cast<int32_t>(outcome.GetCode()));
        return SERVICE_DONE;
    }
    return SERVICE_NOT_MINE;
}

}  // namespace probe
