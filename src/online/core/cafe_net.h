// The card-data keeper: the platform-facing side of the card mode's data (server time and time
// conversion, the online allocator, the signed-in account and the opponent, the parental check).
#pragma once

#include <cstdint>

namespace ovra {
class CSafeMemoryAllocator;
}

class CCafeNet {
public:
    // ---- Server time and time conversion (ticks: the platform timer's counts since 2000-01-01) ----

    // The server's current time in UTC ticks from the time source: the online service's clock (the
    // NEX facade's server time) unless a source is set. False with 0 when it cannot be had.
    static bool bGetCurrentTime(uint64_t* out);
    // The time source of bGetCurrentTime: null for the online service's clock; tests set their own.
    using PFN_TimeSource = bool (*)(uint64_t* utcTicks);
    static void SetTimeSource(PFN_TimeSource source);
    // The ticks of a calendar date and time (month 1-12); false with 0 for an invalid date.
    static bool bGetConvertTime(uint64_t* out, int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                int32_t second);
    // in plus 9 hours (Tokyo time from UTC).
    static void ConvertToTokyoTime(uint64_t* out, uint64_t in);
    // in plus the account's UTC offset.
    static void ConvertToLocalTime(uint64_t* out, uint64_t in);
    // in plus hours.
    static void AddHours(uint64_t* out, uint64_t in, int32_t hours);
    // Microseconds as timer ticks (64-bit arithmetic).
    static int64_t llMicroToTicks(int64_t microseconds);

    // The online allocator: 3 MB of the platform's heap under a thread-safe allocator (tag 40), made
    // at the online layer's start and ended at its end; null when the memory cannot be had.
    static ovra::CSafeMemoryAllocator* pCreateNuroNexAllocator();
    static void DestroyNuroNexAllocator();
    static ovra::CSafeMemoryAllocator* pGetNuroNexAllocator();
    // The keeper's start and end with the online layer. Least forms until the keeper is built:
    // recorded ("CCafeNet::Init", "CCafeNet::Term"); Init forgets the other player.
    static void Init();
    static void Term();
    // Keeps the signed-in account's id when the service has opened. Least form: recorded
    // ("CCafeNet::KeepMyAccountInfo").
    static void KeepMyAccountInfo();
    // Forgets the other player's name (when a room is asked for).
    static void ResetEnemyInfo();
    // Clears the rankings cached from earlier visits. Least form: recorded
    // ("CCafeNet::ResetRankingCache").
    static void ResetRankingCache();
    // Whether the platform's parental controls restrict online communication for the current
    // account. Least form until the platform's parental controls are read: false unless a test set it.
    static bool IsEnableParental();
    static void SetEnableParental(bool restricted);
    // The other player's name the card-data keeper holds for the match being fought (empty until the
    // matching gives one; kept to 16 bytes).
    static const char* strGetEnemyName();
    static void SetEnemyName(const char* name);
};
