// The account library's stand-in: the nesting count and the configured account slot.
#include "platform/act/act.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

// The account library's failures: module 128 with a description.
constexpr nn::Result kResultNotInitialized{0xA0000000u | 128u << 20 | 0x100u};

// These atomics are read without a lock; only the account id, being an array, needs the mutex.
std::atomic<int32_t> s_nDepth{0};
std::atomic<int32_t> s_nSlot{plat::kActSlotMin};
std::atomic<uint32_t> s_uiPrincipalId{0};
std::atomic<int64_t> s_llUtcOffset{0};
// The configured account id of the current slot; empty for the default.
std::mutex s_AccountIdLock;
// All zero bytes mean no configured id, which GetAccountIdEx detects from the first byte.
char s_szAccountId[nn::act::kAccountIdSize] = {};

bool isSlot(nn::act::SlotNo slot) { return slot >= plat::kActSlotMin && slot <= plat::kActSlotMax; }

bool isAccountIdCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

}  // namespace

namespace nn::act {

nn::Result Initialize()
{
    s_nDepth.fetch_add(1);
    return nn::Result{};
}

nn::Result Finalize()
{
    // A failed exchange reloads depth and the loop tests it again, so two threads ending the last
    // start can't push the count below zero: one succeeds, the other gets the failure.
    int32_t depth = s_nDepth.load();
    while (depth > 0) {
        if (s_nDepth.compare_exchange_weak(depth, depth - 1)) {
            return nn::Result{};
        }
    }
    return kResultNotInitialized;
}

SlotNo GetSlotNo()
{
    if (s_nDepth.load() <= 0) {
        return kInvalidSlotNo;
    }
    return static_cast<SlotNo>(s_nSlot.load());
}

nn::Result MakeNoUserFailure() { return nn::Result{0xA0000000u | 128u << 20 | 0x200u}; }

bool IsSlotOccupied(SlotNo slot) { return isSlot(slot); }

bool IsNetworkAccountEx(SlotNo slot) { return isSlot(slot); }

nn::Result GetAccountIdEx(char* buffer, SlotNo slot)
{
    if (buffer == nullptr || !isSlot(slot)) {
        return MakeNoUserFailure();
    }
    std::lock_guard<std::mutex> lock(s_AccountIdLock);
    if (slot == s_nSlot.load() && s_szAccountId[0] != '\0') {
        // Copies the whole array, terminator and zero padding included, so the caller's buffer
        // must hold all kAccountIdSize bytes even for a short id.
        std::memcpy(buffer, s_szAccountId, kAccountIdSize);
    } else {
        // The longest default, for slot 12, is 14 characters plus the terminator, within the 17
        // bytes.
        std::snprintf(buffer, kAccountIdSize, "quor-player-%u", static_cast<unsigned>(slot));
    }
    return nn::Result{};
}

uint32_t GetPrincipalId() { return s_nDepth.load() > 0 ? s_uiPrincipalId.load() : 0; }

int64_t GetUtcOffset() { return s_llUtcOffset.load(); }

}  // namespace nn::act

namespace plat {

bool bActSetAccountSlot(int32_t slot)
{
    // Checked at full width, before GetSlotNo narrows the value to 8 bits, where 257 would turn
    // into 1.
    if (slot < kActSlotMin || slot > kActSlotMax) {
        return false;
    }
    s_nSlot.store(slot);
    return true;
}

int32_t nActGetInitializeDepth() { return s_nDepth.load(); }

bool isActAccountId(const char* text)
{
    // Null counts as empty and is accepted. A length of 16 passes and 17 fails, because the
    // terminator needs the last byte.
    const size_t length = text != nullptr ? std::strlen(text) : 0;
    if (length >= nn::act::kAccountIdSize) {
        return false;
    }
    for (size_t i = 0; i < length; ++i) {
        if (!isAccountIdCharacter(text[i])) {
            return false;
        }
    }
    return true;
}

bool bActSetAccountId(const char* accountId)
{
    if (!isActAccountId(accountId)) {
        return false;
    }
    const size_t length = accountId != nullptr ? std::strlen(accountId) : 0;
    std::lock_guard<std::mutex> lock(s_AccountIdLock);
    // Clearing first supplies the terminator, as the copy below brings none, and removes the tail
    // of a longer earlier id: "xy" after "abcdef" must not read "xycdef".
    std::memset(s_szAccountId, 0, sizeof(s_szAccountId));
    if (length > 0) {
        std::memcpy(s_szAccountId, accountId, length);
    }
    return true;
}

void ActSetPrincipalId(uint32_t principalId) { s_uiPrincipalId.store(principalId); }

void ActSetUtcOffset(int64_t microseconds) { s_llUtcOffset.store(microseconds); }

void ActReset()
{
    s_llUtcOffset.store(0);
    s_nDepth.store(0);
    s_nSlot.store(kActSlotMin);
    s_uiPrincipalId.store(0);
    // Empty text passes the check and zeroes the array, restoring the default id; the call takes
    // s_AccountIdLock itself, so ActReset must not hold it.
    bActSetAccountId("");
}

}  // namespace plat
