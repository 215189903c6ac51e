// The ranking family's bodies, encoded and decoded field by field.
#include "platform/gameserver/gameserver_ranking_wire.h"

#include "platform/gameserver/gameserver_body.h"
#include "platform/kernel/os_byte_cursor.h"

namespace plat::gameserver {

namespace {

// Nine bytes: four single-byte fields, the 32-bit offset and a single-byte length. The layout is
// shared by OP_RANKING_GET and OP_RANKING_GET_STATS, so a change here and in bReadOrder affects
// both.
bool bWriteOrder(CByteWriter& w, const SRankingOrder& order)
{
    return w.bWriteU8(order.uiOrderCalculation) && w.bWriteU8(order.uiGroupIndex) && w.bWriteU8(order.uiGroupNum) &&
           w.bWriteU8(order.uiTimeScope) && w.bWriteU32(order.uiOffset) && w.bWriteU8(order.uiLength);
}

bool bReadOrder(CByteReader& r, SRankingOrder* order)
{
    return r.bReadU8(&order->uiOrderCalculation) && r.bReadU8(&order->uiGroupIndex) && r.bReadU8(&order->uiGroupNum) &&
           r.bReadU8(&order->uiTimeScope) && r.bReadU32(&order->uiOffset) && r.bReadU8(&order->uiLength);
}

// The fixed part takes 34 bytes: five 32-bit or 64-bit numbers with 24 bytes in all, 8 for
// ullParam and a length byte for each of the two lists. uiHandle estimates 40 per entry when it
// fills a frame, so added fields must stay within that estimate or raise it.
bool bWriteEntry(CByteWriter& w, const SRankingEntry& entry)
{
    return w.bWriteU32(entry.uiPrincipalId) && w.bWriteU64(entry.ullUniqueId) && w.bWriteU32(entry.uiOrder) &&
           w.bWriteU32(entry.uiCategory) && w.bWriteU32(entry.uiScore) &&
           bWriteBytes8(w, entry.groups, 0, kRankingGroupsMax) && w.bWriteU64(entry.ullParam) &&
           bWriteBytes8(w, entry.commonData, 0, kRankingCommonMax);
}

// The && chain stops at the first field that fails, leaving the rest of the entry at its initial
// values; bDecodeRankingReply then drops the whole reply.
bool bReadEntry(CByteReader& r, SRankingEntry* entry)
{
    return r.bReadU32(&entry->uiPrincipalId) && r.bReadU64(&entry->ullUniqueId) && r.bReadU32(&entry->uiOrder) &&
           r.bReadU32(&entry->uiCategory) && r.bReadU32(&entry->uiScore) &&
           bReadBytes8(r, &entry->groups, 0, kRankingGroupsMax) && r.bReadU64(&entry->ullParam) &&
           bReadBytes8(r, &entry->commonData, 0, kRankingCommonMax);
}

}  // namespace

bool bEncodeRankingRequest(const SRankingRequest& request, std::vector<uint8_t>* out)
{
    // The op picks which members of the request are written, and the others are ignored. The order
    // within each case has to match the same case in bDecodeRankingRequest, as the body carries no
    // field tags.
    return bEncodeBody(out, [&request](CByteWriter& w) {
        switch (request.uiOp) {
        case OP_RANKING_UPLOAD_SCORE:
            // With two groups this comes to 29 bytes: 4 + 4 + 1 + 1 for the numbers, 1 + 2 for the
            // groups and 8 + 8 for ullParam and ullUniqueId.
            return w.bWriteU32(request.score.uiCategory) && w.bWriteU32(request.score.uiScore) &&
                   w.bWriteU8(request.score.uiOrderBy) && w.bWriteU8(request.score.uiUpdateMode) &&
                   bWriteBytes8(w, request.score.groups, 0, kRankingGroupsMax) && w.bWriteU64(request.score.ullParam) &&
                   w.bWriteU64(request.ullUniqueId);
        case OP_RANKING_UPLOAD_COMMON:
            // Common data has a lower bound of 1 here, in the request decoder and in the ranking
            // file, so removing it is left to OP_RANKING_DELETE_COMMON and not to an empty upload.
            return w.bWriteU64(request.ullUniqueId) && bWriteBytes8(w, request.commonData, 1, kRankingCommonMax);
        case OP_RANKING_GET:
            // uiPrincipalId is sent in every mode, though uiHandle looks at it only for
            // kRankingModeUser.
            return w.bWriteU8(request.uiMode) && w.bWriteU32(request.uiCategory) && bWriteOrder(w, request.order) &&
                   w.bWriteU64(request.ullUniqueId) && w.bWriteU32(request.uiPrincipalId);
        case OP_RANKING_GET_STATS:
            return w.bWriteU32(request.uiCategory) && bWriteOrder(w, request.order) && w.bWriteU32(request.uiStatsFlags);
        case OP_RANKING_DELETE_SCORE:
            return w.bWriteU32(request.uiCategory) && w.bWriteU64(request.ullUniqueId);
        case OP_RANKING_GET_COMMON:
        case OP_RANKING_DELETE_ALL:
        case OP_RANKING_DELETE_COMMON:
            return w.bWriteU64(request.ullUniqueId);
        // An op outside the family makes the encoding fail instead of giving an empty body.
        default:
            return false;
        }
    });
}

bool bDecodeRankingRequest(uint16_t op, const uint8_t* body, size_t size, SRankingRequest* out)
{
    *out = SRankingRequest{};
    out->uiOp = op;
    CByteReader r(body, size);
    // Stays false for an op without a case, so an unknown op is refused even with an empty body.
    bool read = false;
    switch (op) {
    case OP_RANKING_UPLOAD_SCORE:
        read = r.bReadU32(&out->score.uiCategory) && r.bReadU32(&out->score.uiScore) && r.bReadU8(&out->score.uiOrderBy) &&
               r.bReadU8(&out->score.uiUpdateMode) && bReadBytes8(r, &out->score.groups, 0, kRankingGroupsMax) &&
               r.bReadU64(&out->score.ullParam) && r.bReadU64(&out->ullUniqueId);
        break;
    case OP_RANKING_UPLOAD_COMMON:
        read = r.bReadU64(&out->ullUniqueId) && bReadBytes8(r, &out->commonData, 1, kRankingCommonMax);
        break;
    case OP_RANKING_GET:
        read = r.bReadU8(&out->uiMode) && r.bReadU32(&out->uiCategory) && bReadOrder(r, &out->order) &&
               r.bReadU64(&out->ullUniqueId) && r.bReadU32(&out->uiPrincipalId);
        break;
    case OP_RANKING_GET_STATS:
        read = r.bReadU32(&out->uiCategory) && bReadOrder(r, &out->order) && r.bReadU32(&out->uiStatsFlags);
        break;
    case OP_RANKING_DELETE_SCORE:
        read = r.bReadU32(&out->uiCategory) && r.bReadU64(&out->ullUniqueId);
        break;
    case OP_RANKING_GET_COMMON:
    case OP_RANKING_DELETE_ALL:
    case OP_RANKING_DELETE_COMMON:
        read = r.bReadU64(&out->ullUniqueId);
        break;
    default:
        break;
    }
    // Bytes left over are refused just like missing ones. The reset also clears uiOp and drops
    // fields read before the failure, so a caller never sees half a request.
    if (!read || !r.bAtEnd()) {
        *out = SRankingRequest{};
        return false;
    }
    return true;
}

bool bEncodeRankingReply(uint16_t op, const SRankingReply& reply, std::vector<uint8_t>* out)
{
    return bEncodeBody(out, [op, &reply](CByteWriter& w) {
        switch (op) {
        case OP_RANKING_GET_COMMON:
            return bWriteBytes8(w, reply.commonData, 0, kRankingCommonMax);
        case OP_RANKING_GET:
            // The count is compared with kRankingReadMax before it is narrowed to the single byte
            // that leads the list. A reply with too many entries fails as a whole and is not cut
            // short.
            if (reply.entries.size() > kRankingReadMax || !w.bWriteU8(static_cast<uint32_t>(reply.entries.size()))) {
                return false;
            }
            for (const SRankingEntry& entry : reply.entries) {
                if (!bWriteEntry(w, entry)) {
                    return false;
                }
            }
            return true;
        case OP_RANKING_GET_STATS:
            return w.bWriteU32(reply.uiTotal);
        // Uploads and deletions answer with no body; their outcome is the status word in front of
        // it.
        default:
            return true;
        }
    });
}

bool bDecodeRankingReply(uint16_t op, const uint8_t* body, size_t size, size_t maxEntries, SRankingReply* out)
{
    *out = SRankingReply{};
    CByteReader r(body, size);
    // Starts at true, unlike in the request decoder, as several ops have nothing to read.
    bool read = true;
    switch (op) {
    case OP_RANKING_GET_COMMON:
        read = bReadBytes8(r, &out->commonData, 0, kRankingCommonMax);
        break;
    case OP_RANKING_GET: {
        uint8_t count = 0;
        // The count is checked against the caller's maxEntries before any entry is read, so a
        // larger list is refused outright. A count of 0 is a valid empty range.
        read = r.bReadU8(&count) && count <= maxEntries;
        for (uint32_t i = 0; read && i < count; ++i) {
            SRankingEntry entry;
            read = bReadEntry(r, &entry);
            // An entry that failed to read is appended too, but read is then false, which ends the
            // loop and leads to the reset below.
            out->entries.push_back(std::move(entry));
        }
        break;
    }
    case OP_RANKING_GET_STATS:
        read = r.bReadU32(&out->uiTotal);
        break;
    default:
        // A ranking op without a case passes here and must then have an empty body, which the
        // bAtEnd test below enforces. Ops of other families are refused.
        read = isRankingOp(op);
        break;
    }
    if (!read || !r.bAtEnd()) {
        *out = SRankingReply{};
        return false;
    }
    return true;
}

}  // namespace plat::gameserver
