// The adapter's C interface beside the start-up, the gatherings, the members, the rankings and the
// data store (whose entries live with their own parts): the own principal id, the server's date and
// time, the friend list and the block list of the friends service, the session-information and
// beacon blocks, the connection-id helpers, the swap of the module callback, the matching poll
// function and the error processing of a NEX result. All run on the main thread unless they say
// otherwise; called before the start-up each answers as it says.
#pragma once

#include <cstdint>

#include "online/nex/nuro_nex_event.h"

// The server's calendar time: year, month, a field left as it was, day, hour, minute, second and a
// field set to 0.
struct NuroDateTime {
    uint16_t year;
    uint16_t month;
    uint16_t unchanged;
    uint16_t day;
    uint16_t hour;
    uint16_t minute;
    uint16_t second;
    uint16_t zero;
};

// The own principal id once logged in; 0 before the login or the start-up.
uint32_t nuroNexGetNexId();
// 0, the not-ready code when no server time is known, the bad-argument code for a null out.
int32_t nuroNexGetDateTime(NuroDateTime* out);

// The friend list: the count of friends (up to 256), or a code (not logged in to the friends service:
// the not-ready code; a failure of the service: the platform failure with its code recorded).
int32_t nuroNexGetFriendNum();
// Reads the friends from offset and copies the first min(count, capacity) into ids; the count read.
int32_t nuroNexGetFriendId(uint32_t* ids, uint32_t capacity, int32_t offset);
// The block list: its length, or a code as the friend list's.
int32_t nuroNexGetBlackListNum();
// Copies min(length, capacity) ids into ids; how many were copied.
int32_t nuroNexGetBlackList(uint32_t* ids, uint32_t capacity);
// Post the ids to add to or remove from the block list; the outcome arrives as
// NURO_NEX_EVENT_ADD_BLACK_LIST or NURO_NEX_EVENT_REMOVE_BLACK_LIST.
int32_t nuroNexAddBlackList(const uint32_t* ids, uint32_t count);
int32_t nuroNexRemoveBlackList(const uint32_t* ids, uint32_t count);

// The connection id of the slot's member, 0 for no member (any thread).
uint32_t _nuroNexGetConnectionId(int32_t slot);
// The connection id of the table entry at slot whether its member is valid or not; 0 beyond the
// table's room (any thread).
uint32_t _nuroNexGetConnectionIdForce(int32_t slot);
// The first slot whose connection id's low 16 bits are id; -1 when none.
int32_t _nuroNexGetSlotFromId(uint16_t id);
// The own account id text (22 bytes, zero bytes after a shorter id); null before the start-up.
const char* _nuroNexGetAccountId();

// The session information the worker sends to the members: at most 472 bytes (larger blocks are
// refused with the bad-argument code and nothing is stored).
int32_t _nuroNexSetSessionInfo(const void* data, int32_t size);
// Copies the stored block when capacity holds it: its size, else -1.
int32_t _nuroNexGetSessionInfo(void* out, int32_t capacity);
// Asks the worker to send the session information on its next pass.
void _nuroNexSetSessionInfoFlag();
// Copies min(size, 472) bytes into the beacon block of the application buffer.
void _nuroNexSetBeaconData(const void* data, int32_t size);

// The function the worker calls on each pass while logged in (stored only while started).
void _nuroNexSetMatchingPollFunc(void (*function)());
// Whether the start-up asked for the matchmaking service.
bool _nuroNexIsSetMatchingService();
int32_t _nuroNexOpenCancel();
// The data-store client block; null before the start-up or without the data-store service.
void* _nuroNexGetDataStoreClient();
// Replaces the module callback; the one replaced (null before the start-up).
NuroNexEventCallback _nuroOlsSetModuleCallback(NuroNexEventCallback callback);

// Records the NEX result result points at (an nn::nex::qResult) as the platform failure with its
// network error code beside it: the platform-failure code, or the bad-argument code for null.
int32_t _nuroNexProcessErrorWithResult(const void* result);

// Sets the 4 bytes at out to 0 (no quality figures are kept); 0.
int32_t nuroNexMatchingGetQosInfo(uint32_t first, uint32_t second, void* out);
