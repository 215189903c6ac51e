// Host stand-in for the console's account library: started and ended by its users (nested), it names
// the current account's slot, which on this host is the configured account (1 unless configured),
// and answers for the accounts of the slots: every slot holds a user with a network account, whose
// account id is the configured one for the current slot ("quor-player-<slot>" unless configured), so
// that two programs on one machine given two slots are two players.
#pragma once
#include <cstdint>

#include "platform/boss/boss_result.h"

namespace nn::act {

// An account slot: 1 to 12; 0 names no account.
using SlotNo = uint8_t;
constexpr SlotNo kInvalidSlotNo = 0;

// Starts the library (calls nest: each needs its Finalize).
nn::Result Initialize();
// Ends one Initialize; a failure when the library is not started.
nn::Result Finalize();
// The current account's slot; kInvalidSlotNo while the library is not started.
SlotNo GetSlotNo();

// Bytes of an account id with its terminator.
constexpr uint32_t kAccountIdSize = 17;
// The failure of a call about a slot that holds no user.
nn::Result MakeNoUserFailure();

// Whether a user is in the slot (1 to 12).
bool IsSlotOccupied(SlotNo slot);
// Whether the slot's user has a network account.
bool IsNetworkAccountEx(SlotNo slot);
// Writes the slot's account id (kAccountIdSize bytes with the terminator) into buffer.
nn::Result GetAccountIdEx(char* buffer, SlotNo slot);
// The current user's principal id on the game server, 0 until a login has told it.
uint32_t GetPrincipalId();
// The account's offset of local time from UTC in microseconds (0, UTC, unless configured).
int64_t GetUtcOffset();

}  // namespace nn::act

namespace plat {

constexpr int32_t kActSlotMin = 1;
constexpr int32_t kActSlotMax = 12;

// The configured account (default 1). False, nothing changed, outside 1..12.
bool bActSetAccountSlot(int32_t slot);
// Initialize calls not yet ended by Finalize.
int32_t nActGetInitializeDepth();
// Whether text can be an account id: at most 16 letters, digits, '-', '_' or '.' (empty included).
bool isActAccountId(const char* text);
// The account id of the current slot (empty: "quor-player-<slot>"). False, nothing changed, for
// text that is no account id.
bool bActSetAccountId(const char* accountId);
// The principal id the game server gave the current user at login.
void ActSetPrincipalId(uint32_t principalId);
// The account's offset of local time from UTC in microseconds.
void ActSetUtcOffset(int64_t microseconds);
// Back to the start: not started, account 1, the default account id, no principal id, UTC.
void ActReset();

}  // namespace plat
