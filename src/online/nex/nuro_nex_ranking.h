// The adapter's rankings, as the online core calls them: scores and common data uploaded, read,
// held until discarded, and deleted on the game server. Each request checks the ranking service flag
// and its arguments, copies what the worker needs, sets the adapter busy and posts one request; the
// outcome arrives as NURO_NEX_EVENT_RANKING_WRITE, _READ or _DELETE with the worker's result. The
// entries of a read are held by the adapter from the request (reserved at once, default until the
// worker fills them) until the next read, a discard, or the adapter's reset. Main thread only.
#pragma once

#include <cstdint>

#include "platform/nex/nex_ranking_client.h"

struct NuroNexRankingWriteParam {
    // Copied at once.
    const nn::nex::RankingScoreData* scoreData;
};

struct NuroNexRankingCommonData {
    // Upload: the bytes to send; read: the buffer that receives them.
    uint8_t* data;
    // Upload: the byte count; read: the buffer's capacity. 1 to 255.
    uint8_t size;
};

struct NuroNexRankingReadByOwnParam {
    uint32_t category;
};

struct NuroNexRankingReadByRangeParam {
    uint32_t category;
    uint32_t mode;
    // Passed on, except that its offset and length are replaced by the two below.
    nn::nex::RankingOrderParam orderParam;
    uint32_t offset;
    // Entries to hold room for; not 0. The server is asked for its low 8 bits.
    uint32_t length;
};

struct NuroNexRankingReadByUserParam {
    uint32_t category;
    uint32_t principalId;
    uint64_t uniqueId;
    // Non-zero: the category's total is fetched after a successful read.
    uint32_t needTotal;
    uint32_t reserved;
};

struct NuroNexRankingDeleteParam {
    uint32_t category;
};

// The caller's result handle: never read; there is one held result whatever handle is passed.
struct NuroNexRanking {
    uint32_t word;
};

struct NuroNexRankingInfo {
    uint32_t reserved;
    uint32_t total;
};

struct NuroNexRankingScoreInfo {
    // A held entry: valid until the held result is discarded or replaced.
    const nn::nex::RankingRankData* rankData;
};

int32_t nuroNexRankingWrite(const NuroNexRankingWriteParam* param);
int32_t nuroNexRankingWriteCommonData(const NuroNexRankingCommonData* record);
// The record and its buffer must stay valid until NURO_NEX_EVENT_RANKING_READ.
int32_t nuroNexRankingReadCommonData(NuroNexRankingCommonData* record);
int32_t nuroNexRankingReadByOwn(const NuroNexRankingReadByOwnParam* param, NuroNexRanking* handle);
int32_t nuroNexRankingReadByRange(const NuroNexRankingReadByRangeParam* param, NuroNexRanking* handle);
int32_t nuroNexRankingReadByUser(const NuroNexRankingReadByUserParam* param, NuroNexRanking* handle);
int32_t nuroNexRankingDelete(const NuroNexRankingDeleteParam* param);
int32_t nuroNexRankingDeleteAll();
int32_t nuroNexRankingDeleteCommonData();
int32_t nuroNexRankingDiscard(NuroNexRanking* handle);
// The number of held entries, or an error code (top bit set).
int32_t nuroNexRankingGetScoreNum(const NuroNexRanking* handle);
int32_t nuroNexRankingGetScoreInfo(const NuroNexRanking* handle, int32_t index, NuroNexRankingScoreInfo* info);
int32_t nuroNexRankingGetRankingInfo(const NuroNexRanking* handle, NuroNexRankingInfo* info);
// Not supported: always the not-supported code.
int32_t nuroNexRankingGetGameData(const NuroNexRanking* handle, int32_t index, void* buffer, uint32_t size);
uint64_t nuroNexRankingGetUniqueId();

// The same requests under a given unique id: it replaces the adapter's when the request is queued
// (and stays for later requests), and the adapter's is put back when the request is refused.
int32_t _nuroNexRankingWriteCommonData(const NuroNexRankingCommonData* record, uint64_t uniqueId);
int32_t _nuroNexRankingReadByOwn(const NuroNexRankingReadByOwnParam* param, NuroNexRanking* handle, uint64_t uniqueId);
int32_t _nuroNexRankingDelete(const NuroNexRankingDeleteParam* param, uint64_t uniqueId);
int32_t _nuroNexRankingDeleteAll(uint64_t uniqueId);
int32_t _nuroNexRankingDeleteCommonData(uint64_t uniqueId);
