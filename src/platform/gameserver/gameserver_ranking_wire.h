// The ranking family of the game-server stand-in's protocol (the platform leaves its format to us):
// the bodies of its requests and replies, after the frame header and, in a reply, after the status
// word. Both ends encode and decode them here; every decoder reads through the checked reader,
// refuses a body that is short or long, a count beyond its bound (a reply with more entries than
// the request asked for included) or a byte string beyond its bound, and leaves its output default
// when it refuses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat::gameserver {

enum ERankingOp : uint16_t {
    OP_RANKING_UPLOAD_SCORE = 16,
    OP_RANKING_UPLOAD_COMMON = 17,
    OP_RANKING_GET_COMMON = 18,
    OP_RANKING_GET = 19,
    OP_RANKING_GET_STATS = 20,
    OP_RANKING_DELETE_SCORE = 21,
    OP_RANKING_DELETE_ALL = 22,
    OP_RANKING_DELETE_COMMON = 23,
};
constexpr uint16_t kRankingOpFirst = OP_RANKING_UPLOAD_SCORE;
constexpr uint16_t kRankingOpLast = OP_RANKING_DELETE_COMMON;
inline bool isRankingOp(uint16_t op) { return op >= kRankingOpFirst && op <= kRankingOpLast; }

// The most groups of a score, bytes of common data, and entries of one read (the length is 8-bit).
constexpr size_t kRankingGroupsMax = 4;
constexpr size_t kRankingCommonMax = 255;
constexpr size_t kRankingReadMax = 255;

// Read modes: a range by rank, the entry of the asking player, the entry of a given player.
constexpr uint8_t kRankingModeRange = 0;
constexpr uint8_t kRankingModeOwn = 1;
constexpr uint8_t kRankingModeUser = 4;
// The group index that filters nothing.
constexpr uint8_t kRankingNoGroup = 255;

struct SRankingOrder {
    uint8_t uiOrderCalculation = 0;
    uint8_t uiGroupIndex = kRankingNoGroup;
    uint8_t uiGroupNum = 0;
    uint8_t uiTimeScope = 2;
    uint32_t uiOffset = 0;
    uint8_t uiLength = 0;
};

struct SRankingScore {
    uint32_t uiCategory = 0;
    uint32_t uiScore = 0;
    uint8_t uiOrderBy = 1;
    uint8_t uiUpdateMode = 0;
    std::vector<uint8_t> groups;
    uint64_t ullParam = 0;
};

struct SRankingEntry {
    uint32_t uiPrincipalId = 0;
    uint64_t ullUniqueId = 0;
    uint32_t uiOrder = 0;
    uint32_t uiCategory = 0;
    uint32_t uiScore = 0;
    std::vector<uint8_t> groups;
    uint64_t ullParam = 0;
    std::vector<uint8_t> commonData;
};

// One request of the family, as the server reads it.
struct SRankingRequest {
    uint16_t uiOp = 0;
    uint64_t ullUniqueId = 0;
    // OP_RANKING_UPLOAD_SCORE.
    SRankingScore score;
    // OP_RANKING_UPLOAD_COMMON.
    std::vector<uint8_t> commonData;
    // OP_RANKING_GET, OP_RANKING_GET_STATS, OP_RANKING_DELETE_SCORE (category only).
    uint8_t uiMode = 0;
    uint32_t uiCategory = 0;
    SRankingOrder order;
    uint32_t uiPrincipalId = 0;
    uint32_t uiStatsFlags = 0;
};

// The body of a request; false for a value that cannot be sent (too many groups, common data of 0
// or more than kRankingCommonMax bytes).
bool bEncodeRankingRequest(const SRankingRequest& request, std::vector<uint8_t>* out);
// Reads the body of op's request; false for a body that does not fit it.
bool bDecodeRankingRequest(uint16_t op, const uint8_t* body, size_t size, SRankingRequest* out);

// A successful reply's body. GET_COMMON: the bytes; GET: the entries; GET_STATS: the total.
struct SRankingReply {
    std::vector<uint8_t> commonData;
    std::vector<SRankingEntry> entries;
    uint32_t uiTotal = 0;
};
bool bEncodeRankingReply(uint16_t op, const SRankingReply& reply, std::vector<uint8_t>* out);
// Reads a successful reply's body; a GET reply may hold at most maxEntries entries. False (out
// default) for a body that does not fit.
bool bDecodeRankingReply(uint16_t op, const uint8_t* body, size_t size, size_t maxEntries, SRankingReply* out);

}  // namespace plat::gameserver
