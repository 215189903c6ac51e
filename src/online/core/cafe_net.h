// The card-data keeper: the platform-facing side of the card mode's data (server time and time
// conversion, the online allocator, the signed-in account and the opponent, the parental check).
#pragma once

#include <cstdint>

namespace ovra {
class CSafeMemoryAllocator;
}
class CNetRankingElement;
struct SNetUserData2;
struct _SNetUserDetailData;
struct _SNetCsSrvData;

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
    // The keeper's start and end with the online layer (recorded: "CCafeNet::Init", "CCafeNet::Term").
    // Init forgets the other player and sets up the ranking and storage caches from the online
    // allocator; Term gives them back.
    static void Init();
    static void Term();
    // Keeps the signed-in account's platform account id when the service has opened (recorded:
    // "CCafeNet::KeepMyAccountInfo"); the kept id (empty until then).
    static void KeepMyAccountInfo();
    static const char* strGetMyAccountId();
    // Keeps an opponent's name and principal id when the name with its terminator fits 32 bytes
    // (a longer name keeps nothing); forgets them (when a room is asked for).
    static void KeepEnemyInfo(const char* name, uint32_t principalId);
    static void ResetEnemyInfo();
    static uint32_t uiGetEnemyPrincipalId();
    // The player's own name as the session's matching hands it on (to 16 bytes, never half a
    // character).
    static void SetLocalPlayerName(const char* name);
    static const char* strGetLocalPlayerName();
    static bool IsValidPrincipalID(uint32_t id) { return id > 0; }
    // ---- Ranking caches: ten pages of 100 ranks, 1,024 players by principal id, the empty time ----

    // Allocates both caches from the online allocator (none without it) and clears them; gives them
    // back.
    static void SetUpRankingCache();
    static void CleanUpRankingCache();
    // Clears both caches and the ranking-empty time.
    static void ResetRankingCache();
    // The page of a 0-based rank index: index / 100, an index below 0 or above 900 taken as 900.
    static int32_t CalcRankingPage(int32_t rankIndex);
    // Stores the ranking table as page (0-9): at most 100 rows, each row's name cut to 16 bytes and
    // terminated and its parts kept below 287.
    static void EntryRankingCachePage(int32_t page, const CNetRankingElement* table);
    // Loads a filled page into the ranking table; false for a page outside 0-9 or not filled.
    static bool bApplyRankingCachePage(int32_t page);
    // A player's ranking details under their principal id (the entry id mod 1,024).
    static void EntryRankingCachePrincipalID(const SNetUserData2* user, const _SNetUserDetailData* detail);
    // Remembers that the player has no ranking entry.
    static void EntryRankingCachePrincilalIDNoData(uint32_t principalId);
    // The player's cached details into the other player's record and the work area's detail record:
    // *noData 0 then; *noData 1 for a player known to have no entry (true) or not cached (false).
    static bool bApplyRankingCachePrincipalID(uint32_t principalId, int32_t* noData);
    // The ranking-empty time: the server time (1 without it); whether it is set.
    static void EntryRankingCacheZero();
    static bool IsRankingCacheZero();
    static void ClearRankingCacheZero();

    // ---- Transfer of the block through the data store (one object per account, slot 0) ----

    // Transfer states: 0 idle, 1 uploading, 2 upload ended, 3 reading the meta data, 4 step ended,
    // 5 reading the data (-1 before the first Init). Process states of the running request: 0 none,
    // 1 running, 2 succeeded, 3 failed; the online manager's storage events change it.
    static int32_t nGetTransferState();
    static int32_t nGetProcessState();
    static void ChangeProcessState(int32_t state);
    // Back to idle with nothing pending (the keeper's start).
    static void ResetTransfer();
    // Starts the upload of size bytes as the account's object (replacing the last); false while
    // offline or when the request cannot be made.
    static bool bTryUpload(const void* data, uint32_t size);
    // False while the upload runs; then the manager's upload-done flag, state 2, true.
    static bool bUpdateUpload();
    static void FinishUpload();
    // Starts downloading principalId's object into buffer: its meta data first.
    static bool bTryDownload(void* buffer, uint32_t size, uint32_t principalId);
    static bool bTryDownloadMeta();
    // After the meta data: the object by its id; true without a read when the player has no object.
    static bool bTryDownloadData();
    // One step; true when the download has ended (success: process state 2, the manager's
    // data-found flag; a whole block the validator refuses fails).
    static bool bUpdateDownload();
    static void FinishDownload();

    // ---- Storage cache: four other players' cards, least recently used replaced ----

    // Stores the block's 1,024 user cards under principalId.
    static void EntryStorageCache(uint32_t principalId, const _SNetCsSrvData* block);
    // A block holding only the cached player's user cards; false for id 0 or a player not cached.
    static bool bApplyStorageCache(_SNetCsSrvData* block, uint32_t principalId, int32_t* unused);
    // Whether another player's cards may be had now: cached, a slot free, or the last download more
    // than 900 seconds ago.
    static bool bCheckAccessableStorage(uint32_t principalId);
    static void ResetStorageCache();
    // Notes the server time as the start of a download (nothing without it).
    static void UpdateLastDownloadTick();
    // Whether the platform's parental controls are enabled and restrict online communication in
    // games for the current account's slot.
    static bool IsEnableParental();
    // The other player's name the card-data keeper holds for the match being fought (empty until the
    // matching gives one; kept to 16 bytes).
    static const char* strGetEnemyName();
    static void SetEnemyName(const char* name);
};
