// The friends service's stand-in: the login state and an empty friend list until the game server
// serves one.
#include "platform/fp/fp.h"

#include <atomic>

namespace {

constexpr uint32_t kResultModule = 121;
constexpr nn::Result kResultInvalidArgument{0xA0000000u | kResultModule << 20 | 0x100u};
constexpr uint32_t kErrorCodeBase = 1210000;

std::atomic<bool> s_bLoggedIn{false};
std::atomic<bool> s_bFailInitialize{false};
std::atomic<int32_t> s_nInitializeDepth{0};
constexpr nn::Result kResultInitializeFailed{0xA0000000u | kResultModule << 20 | 0x200u};

}  // namespace

namespace nn::fp {

nn::Result Initialize()
{
    if (s_bFailInitialize.exchange(false)) {
        return kResultInitializeFailed;
    }
    ++s_nInitializeDepth;
    return nn::Result{};
}

nn::Result Finalize()
{
    if (s_nInitializeDepth.load() > 0) {
        --s_nInitializeDepth;
    }
    return nn::Result{};
}

bool HasLoggedIn() { return s_bLoggedIn.load(); }

nn::Result GetFriendList(PrincipalId* ids, uint32_t* count, uint32_t /*offset*/, uint32_t max)
{
    if (count == nullptr || (ids == nullptr && max > 0)) {
        return kResultInvalidArgument;
    }
    *count = 0;
    return nn::Result{};
}

uint32_t ResultToErrorCode(nn::Result result)
{
    return result.IsSuccess() ? 0 : kErrorCodeBase + (result.GetDescription() & 0xFFFFu);
}

}  // namespace nn::fp

namespace plat {

void FpSetLoggedIn(bool loggedIn) { s_bLoggedIn.store(loggedIn); }

void FpFailNextInitialize() { s_bFailInitialize.store(true); }

int32_t nFpGetInitializeDepth() { return s_nInitializeDepth.load(); }

void FpReset()
{
    s_bLoggedIn.store(false);
    s_bFailInitialize.store(false);
    s_nInitializeDepth.store(0);
}

}  // namespace plat
