// The session information (numbered params and attributes that describe a session), its deep copy
// and release, its binary form (big-endian, field by field, read only within the given length), and
// the search queries that decide whether a found session is acceptable.
#pragma once

#include <cstdint>

constexpr uint8_t NURO_SESSION_ATTRIBUTE_INTEGER = 1;
constexpr uint8_t NURO_SESSION_ATTRIBUTE_BINARY = 6;
constexpr uint8_t NURO_SESSION_ATTRIBUTE_RANGE = 255;
// The longest binary attribute value the binary form carries.
constexpr uint32_t kNuroSessionBinaryValueMax = 1024;

struct NuroSessionAttribute {
    uint32_t id;
    uint8_t type;
    // The integer; a range's minimum; a binary value's length in bytes.
    uint32_t value;
    // A range's maximum; a binary value's bytes (const uint8_t*); not read for an integer.
    uintptr_t extra;
};

struct NuroSessionParam {
    uint32_t id;
    uint32_t value;
};

// Filled by nuroSessionInfoCopy or nuroBinaryToSessionInfo, it owns its arrays and binary bytes
// (freed by _nuroSessionClearSessionInfo); one built by a caller in its own memory is only read.
struct NuroSessionInfo {
    NuroSessionAttribute* attributes;
    int32_t attributeCount;
    NuroSessionParam* params;
    int32_t paramCount;
};

struct NuroSessionSearchCondition {
    uint32_t id;
    // 0 always, 1 equal, 2 not equal, 3 <, 4 <=, 5 >, 6 >= (signed), 7 and above always.
    uint32_t op;
};

// What nuroSessionRegisterSearchQuery's conditions and lists point to.
struct NuroSessionSearchConditions {
    const NuroSessionSearchCondition* conditions;
    int32_t count;
};
struct NuroSessionSearchLists {
    const uint32_t* listA;
    int32_t listACount;
    const uint32_t* listB;
    int32_t listBCount;
};

struct _NuroSessionSearchQuery {
    _NuroSessionSearchQuery* next;
    uint32_t id;
    NuroSessionSearchCondition* conditions;
    int32_t conditionCount;
    // Kept with the query; no comparison reads them.
    uint32_t* listA;
    int32_t listACount;
    uint32_t* listB;
    int32_t listBCount;
};

// 0; the bad-argument code for a null pointer, a count without its array or a dst that still holds
// an array (dst unchanged); the no-memory code when an allocation fails (dst then partly filled,
// the caller clears it). An empty binary value is copied as an empty value.
int32_t nuroSessionInfoCopy(NuroSessionInfo* dst, const NuroSessionInfo* src);
void _nuroSessionClearSessionInfo(NuroSessionInfo* info);
// 0, or the bad-argument code when size bytes cannot hold the whole form or a binary value is longer
// than kNuroSessionBinaryValueMax (the bytes written so far stay in the buffer).
int32_t nuroSessionInfoToBinary(const NuroSessionInfo* info, void* buffer, int32_t size);
// info must be empty. 0; the bad-argument code when the form needs more than size bytes, holds an
// impossible count or a binary value longer than the limit (the attributes read whole stay in info,
// counted, the caller clears it); the no-memory code when an allocation fails (info cleared).
int32_t nuroBinaryToSessionInfo(NuroSessionInfo* info, const void* buffer, int32_t size);
// The bytes nuroSessionInfoToBinary writes for info.
uint32_t uiNuroSessionInfoBinarySize(const NuroSessionInfo* info);

// Appends a query with copies of the arrays: 0, the bad-argument or the no-memory code (also recorded
// as the library's last error). conditions and lists may be null.
int32_t _nuroSessionRegisterSearchQuery(uint32_t id, const NuroSessionSearchConditions* conditions,
                                        const NuroSessionSearchLists* lists);
// True when found satisfies every condition of query (a query without conditions accepts all).
bool _nuroSessionCheckCompare(const NuroSessionInfo* found, const NuroSessionInfo* wanted,
                              const _NuroSessionSearchQuery* query);

namespace Nuro::Session {

// The first query registered with id, or null.
_NuroSessionSearchQuery* _nuroSessionGetSearchQuery(uint32_t id);
void destroySearchQuery();
// The allocator type of the session layer's allocations (set at start-up).
void SetSessionAllocatorType(int32_t type);
int32_t nSessionAllocatorType();

}  // namespace Nuro::Session
