// The data-store family of the game-server stand-in's protocol (the platform leaves its format to
// us): the bodies of its requests and replies, after the frame header and, in a reply, after the
// status word. Both ends encode and decode them here with checked readers; a body that is short or
// long, a count beyond its bound, a string or byte block beyond its bound, or an object longer than
// a frame carries is refused whole, the output left default.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {
class CByteReader;
class CByteWriter;
}  // namespace plat

namespace plat::gameserver {

enum EDataStoreOp : uint16_t {
    OP_STORE_POST = 32,
    OP_STORE_GET = 33,
    OP_STORE_META = 34,
    OP_STORE_DELETE = 35,
    OP_STORE_SEARCH = 36,
    OP_STORE_RATE = 37,
    OP_STORE_GET_RATING = 38,
};
inline bool isDataStoreOp(uint16_t op) { return op >= OP_STORE_POST && op <= OP_STORE_GET_RATING; }

// Bounds of the records: an object's bytes (what one frame carries besides its fields), a name, a
// tag, the tags and rating slots of an object, the meta binary, the owners of a search, the
// parameters of one meta read and the results of one search.
constexpr size_t kStoreObjectMax = 60 * 1024;
constexpr size_t kStoreNameMax = 64;
constexpr size_t kStoreTagMax = 24;
constexpr size_t kStoreTagsMax = 8;
constexpr size_t kStoreMetaBinaryMax = 255;
constexpr size_t kStoreRatingSlotsMax = 16;
constexpr size_t kStoreOwnersMax = 16;
constexpr size_t kStoreMetaReadMax = 16;
constexpr size_t kStoreSearchMax = 100;
// No persistence slot.
constexpr uint16_t kStoreNoSlot = 65535;
// Permissions the server honours: anyone, or the owner alone (every other value counts as owner).
constexpr uint8_t kStorePublic = 0;
constexpr uint8_t kStoreOwnerOnly = 3;
// Any data type (a search filter).
constexpr uint16_t kStoreAnyType = 65535;

struct SStoreRating {
    uint8_t uiSlot = 0;
    int64_t llTotal = 0;
    uint32_t uiCount = 0;
    int64_t llInitial = 0;
};

struct SStoreMeta {
    uint64_t ullDataId = 0;
    uint32_t uiOwnerId = 0;
    uint32_t uiSize = 0;
    std::string strName;
    uint16_t uiDataType = 0;
    std::vector<uint8_t> metaBinary;
    uint8_t uiPermission = kStorePublic;
    uint8_t uiDelPermission = kStoreOwnerOnly;
    uint16_t uiPeriod = 90;
    std::vector<std::string> tags;
    std::vector<SStoreRating> ratings;
    // Days since 1970-01-01 of the server's calendar when the object was made.
    uint32_t uiCreatedDay = 0;
    uint16_t uiPersistenceSlot = kStoreNoSlot;
};

struct SStorePost {
    // The fields of the meta the poster gives (data id, owner, created day and ratings unused).
    SStoreMeta meta;
    // Initial values of the rating slots (slot, initial value; count and total unused).
    std::vector<SStoreRating> ratingInit;
    bool bDeleteLastObject = false;
    bool bWithData = false;
    std::vector<uint8_t> data;
};

struct SStoreTarget {
    uint64_t ullDataId = 0;
    // When the data id is 0: the object of this owner's persistence slot.
    uint32_t uiOwnerId = 0;
    uint16_t uiPersistenceSlot = kStoreNoSlot;
};

struct SStoreSearch {
    std::vector<uint32_t> ownerIds;
    uint16_t uiDataType = kStoreAnyType;
    std::vector<std::string> tags;
    uint32_t uiOffset = 0;
    uint8_t uiSize = 20;
    // 0: ascending data id, else descending.
    uint8_t uiOrder = 0;
};

struct SStoreRequest {
    uint16_t uiOp = 0;
    SStorePost post;
    // GET, DELETE, RATE, GET_RATING: the object; META: one per parameter.
    SStoreTarget target;
    std::vector<SStoreTarget> metaTargets;
    SStoreSearch search;
    uint8_t uiRateSlot = 0;
    int32_t nRateValue = 0;
};

struct SStoreReply {
    // POST.
    uint64_t ullDataId = 0;
    // GET.
    std::vector<uint8_t> data;
    // META: a status and a meta per parameter; SEARCH: the metas found and the total.
    std::vector<uint32_t> metaStatus;
    std::vector<SStoreMeta> metas;
    uint32_t uiTotal = 0;
    // RATE: the slot's rating after; GET_RATING: every rated slot.
    std::vector<SStoreRating> ratings;
};

// One meta record (the server's file keeps its objects' metas the same way).
bool bWriteStoreMeta(CByteWriter& w, const SStoreMeta& meta);
bool bReadStoreMeta(CByteReader& r, SStoreMeta* meta);

bool bEncodeStoreRequest(const SStoreRequest& request, std::vector<uint8_t>* out);
bool bDecodeStoreRequest(uint16_t op, const uint8_t* body, size_t size, SStoreRequest* out);
bool bEncodeStoreReply(uint16_t op, const SStoreReply& reply, std::vector<uint8_t>* out);
// maxResults bounds a META or SEARCH reply's entries (the parameters given, the size asked for).
bool bDecodeStoreReply(uint16_t op, const uint8_t* body, size_t size, size_t maxResults, SStoreReply* out);

}  // namespace plat::gameserver
