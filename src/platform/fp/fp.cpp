// The friends service's stand-in: the login state and the friend and block lists the game server
// handed over, under one lock.
#include "platform/fp/fp.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

// Serves friend and block list reads from two vectors that FpSetLists replaces, both through one
// paging helper. The list lock covers the vectors alone; the login state, the nesting depth and
// the two scripted failures are atomics. Each scripted failure is used up by the first call that
// meets it, so the call after it works again.
constexpr uint32_t kResultModule = 121;
constexpr nn::Result kResultInvalidArgument{0xA0000000u | kResultModule << 20 | 0x100u};
constexpr nn::Result kResultInitializeFailed{0xA0000000u | kResultModule << 20 | 0x200u};
constexpr nn::Result kResultReadFailed{0xA0000000u | kResultModule << 20 | 0x300u};
constexpr uint32_t kErrorCodeBase = 1210000;

std::atomic<bool> s_bLoggedIn{false};
std::atomic<bool> s_bFailInitialize{false};
std::atomic<bool> s_bFailRead{false};
std::atomic<int32_t> s_nInitializeDepth{0};
std::mutex s_ListLock;
std::vector<uint32_t> s_Friends;
std::vector<uint32_t> s_Blocked;

// Takes the list lock itself, so a caller must not hold it. The list comes by reference and is not
// looked at before the lock is taken.
nn::Result ReadList(const std::vector<uint32_t>& list, uint32_t* ids, uint32_t* count, uint32_t offset, uint32_t max)
{
    // A null ids is accepted when max is 0. A call refused here leaves a scripted failure waiting
    // for the next read.
    if (count == nullptr || (ids == nullptr && max > 0)) {
        return kResultInvalidArgument;
    }
    *count = 0;
    if (s_bFailRead.exchange(false)) {
        return kResultReadFailed;
    }
    const std::lock_guard<std::mutex> lock(s_ListLock);
    if (offset >= list.size()) {
        return nn::Result{};
    }
    // The offset is below the size here, so the subtraction cannot wrap: 5 ids read from offset 3
    // with max 10 give 2.
    const uint32_t n = std::min<uint32_t>(max, static_cast<uint32_t>(list.size()) - offset);
    std::copy_n(list.begin() + offset, n, ids);
    *count = n;
    return nn::Result{};
}

}  // namespace

namespace nn::fp {

nn::Result Initialize()
{
    // A failed start does not deepen the nesting, so it needs no Finalize.
    if (s_bFailInitialize.exchange(false)) {
        return kResultInitializeFailed;
    }
    ++s_nInitializeDepth;
    return nn::Result{};
}

nn::Result Finalize()
{
    // An extra Finalize leaves the depth at 0 and still succeeds.
    if (s_nInitializeDepth.load() > 0) {
        --s_nInitializeDepth;
    }
    return nn::Result{};
}

bool HasLoggedIn() { return s_bLoggedIn.load(); }

nn::Result GetFriendList(PrincipalId* ids, uint32_t* count, uint32_t offset, uint32_t max)
{
    return ReadList(s_Friends, ids, count, offset, max);
}

nn::Result GetBlackList(PrincipalId* ids, uint32_t* count, uint32_t offset, uint32_t max)
{
    return ReadList(s_Blocked, ids, count, offset, max);
}

uint32_t ResultToErrorCode(nn::Result result)
{
    return result.IsSuccess() ? 0 : kErrorCodeBase + (result.GetDescription() & 0xFFFFu);
}

}  // namespace nn::fp

namespace plat {

void FpSetLoggedIn(bool loggedIn) { s_bLoggedIn.store(loggedIn); }

void FpSetLists(const std::vector<uint32_t>& friends, const std::vector<uint32_t>& blocked)
{
    // One lock over both assignments keeps a read from running between them or during a copy.
    const std::lock_guard<std::mutex> lock(s_ListLock);
    s_Friends = friends;
    s_Blocked = blocked;
}

void FpFailNextRead() { s_bFailRead.store(true); }

void FpFailNextInitialize() { s_bFailInitialize.store(true); }

int32_t nFpGetInitializeDepth() { return s_nInitializeDepth.load(); }

void FpReset()
{
    s_bLoggedIn.store(false);
    s_bFailInitialize.store(false);
    s_bFailRead.store(false);
    s_nInitializeDepth.store(0);
    FpSetLists({}, {});
}

}  // namespace plat
