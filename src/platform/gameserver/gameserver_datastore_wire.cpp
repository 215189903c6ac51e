// The data-store family's bodies, encoded and decoded field by field.
#include "platform/gameserver/gameserver_datastore_wire.h"

#include "platform/gameserver/gameserver_body.h"

namespace plat::gameserver {

namespace {

// Turns data-store requests, replies and meta records into byte bodies and back. The bytes hold
// bare values with no field markers, so a writer and its reader must keep the same order and
// widths. Helpers for tags, ratings and targets are shared by the larger bodies, and their lists
// open with a one-byte count checked against a bound on both sides. The op picks the layout and
// travels outside the body, so the decoders are told it. Encoders fill the body in a lambda run by
// bEncodeBody; decoders read with one cursor and must finish exactly at the body's end.
bool bWriteTags(CByteWriter& w, const std::vector<std::string>& tags)
{
    if (tags.size() > kStoreTagsMax || !w.bWriteU8(static_cast<uint32_t>(tags.size()))) {
        return false;
    }
    for (const std::string& tag : tags) {
        if (!bWriteText8(w, tag, kStoreTagMax)) {
            return false;
        }
    }
    return true;
}

bool bReadTags(CByteReader& r, std::vector<std::string>* tags)
{
    uint8_t count = 0;
    // The count is checked before the resize, so a body cannot size the list beyond kStoreTagsMax.
    // A later failure leaves the list partly filled, and the caller has to discard it.
    if (!r.bReadU8(&count) || count > kStoreTagsMax) {
        return false;
    }
    tags->resize(count);
    for (std::string& tag : *tags) {
        if (!bReadText8(r, &tag, kStoreTagMax)) {
            return false;
        }
    }
    return true;
}

// One rating takes 1 + 8 + 4 + 8 = 21 bytes, so a full list of 16 slots with its count takes 337.
// The signed totals travel as their 64-bit patterns: -5 is sent as 0xFFFFFFFFFFFFFFFB.
bool bWriteRating(CByteWriter& w, const SStoreRating& rating)
{
    return w.bWriteU8(rating.uiSlot) && w.bWriteU64(static_cast<uint64_t>(rating.llTotal)) && w.bWriteU32(rating.uiCount) &&
           w.bWriteU64(static_cast<uint64_t>(rating.llInitial));
}

bool bReadRating(CByteReader& r, SStoreRating* rating)
{
    uint64_t total = 0;
    uint64_t initial = 0;
    // The two 64-bit values go through unsigned locals because the reader fills unsigned fields;
    // the casts below bring the sign back. They run after a failed read too, so the rating means
    // something only when the result is true.
    const bool read = r.bReadU8(&rating->uiSlot) && r.bReadU64(&total) && r.bReadU32(&rating->uiCount) && r.bReadU64(&initial);
    rating->llTotal = static_cast<int64_t>(total);
    rating->llInitial = static_cast<int64_t>(initial);
    return read;
}

bool bWriteRatings(CByteWriter& w, const std::vector<SStoreRating>& ratings)
{
    if (ratings.size() > kStoreRatingSlotsMax || !w.bWriteU8(static_cast<uint32_t>(ratings.size()))) {
        return false;
    }
    for (const SStoreRating& rating : ratings) {
        if (!bWriteRating(w, rating)) {
            return false;
        }
    }
    return true;
}

bool bReadRatings(CByteReader& r, std::vector<SStoreRating>* ratings)
{
    uint8_t count = 0;
    if (!r.bReadU8(&count) || count > kStoreRatingSlotsMax) {
        return false;
    }
    ratings->resize(count);
    for (SStoreRating& rating : *ratings) {
        if (!bReadRating(r, &rating)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// This order is shared by post requests, meta and search replies and the server's store file.
// Adding, moving or widening a field changes all of them, and bReadStoreMeta has to change in
// step.
bool bWriteStoreMeta(CByteWriter& w, const SStoreMeta& meta)
{
    return w.bWriteU64(meta.ullDataId) && w.bWriteU32(meta.uiOwnerId) && w.bWriteU32(meta.uiSize) &&
           bWriteText8(w, meta.strName, kStoreNameMax) && w.bWriteU16(meta.uiDataType) &&
           bWriteBytes8(w, meta.metaBinary, 0, kStoreMetaBinaryMax) && w.bWriteU8(meta.uiPermission) &&
           w.bWriteU8(meta.uiDelPermission) && w.bWriteU16(meta.uiPeriod) && bWriteTags(w, meta.tags) &&
           bWriteRatings(w, meta.ratings) && w.bWriteU32(meta.uiCreatedDay) && w.bWriteU16(meta.uiPersistenceSlot);
}

// The && chain reads strictly left to right and stops at the first field that fails, leaving the
// fields before it filled in. Callers must not use the meta after false.
bool bReadStoreMeta(CByteReader& r, SStoreMeta* meta)
{
    return r.bReadU64(&meta->ullDataId) && r.bReadU32(&meta->uiOwnerId) && r.bReadU32(&meta->uiSize) &&
           bReadText8(r, &meta->strName, kStoreNameMax) && r.bReadU16(&meta->uiDataType) &&
           bReadBytes8(r, &meta->metaBinary, 0, kStoreMetaBinaryMax) && r.bReadU8(&meta->uiPermission) &&
           r.bReadU8(&meta->uiDelPermission) && r.bReadU16(&meta->uiPeriod) && bReadTags(r, &meta->tags) &&
           bReadRatings(r, &meta->ratings) && r.bReadU32(&meta->uiCreatedDay) && r.bReadU16(&meta->uiPersistenceSlot);
}

namespace {

// Both ways of naming an object are sent, whichever is in use: 8 + 4 + 2 = 14 bytes. The receiver
// tells them apart by a data id of 0.
bool bWriteTarget(CByteWriter& w, const SStoreTarget& target)
{
    return w.bWriteU64(target.ullDataId) && w.bWriteU32(target.uiOwnerId) && w.bWriteU16(target.uiPersistenceSlot);
}

bool bReadTarget(CByteReader& r, SStoreTarget* target)
{
    return r.bReadU64(&target->ullDataId) && r.bReadU32(&target->uiOwnerId) && r.bReadU16(&target->uiPersistenceSlot);
}

}  // namespace

bool bEncodeStoreRequest(const SStoreRequest& request, std::vector<uint8_t>* out)
{
    return bEncodeBody(out, [&request](CByteWriter& w) {
        switch (request.uiOp) {
        case OP_STORE_POST: {
            const SStorePost& post = request.post;
            // The object's bytes follow only when bWithData is set; bytes left in post.data
            // without the flag are not sent. The flag goes out before them because the decoder
            // needs it to know whether a block follows.
            return bWriteStoreMeta(w, post.meta) && bWriteRatings(w, post.ratingInit) && w.bWriteU8(post.bDeleteLastObject) &&
                   w.bWriteU8(post.bWithData) && (!post.bWithData || bWriteBytes32(w, post.data, kStoreObjectMax));
        }
        case OP_STORE_GET:
        case OP_STORE_DELETE:
        case OP_STORE_GET_RATING:
            return bWriteTarget(w, request.target);
        case OP_STORE_META:
            if (request.metaTargets.size() > kStoreMetaReadMax || !w.bWriteU8(static_cast<uint32_t>(request.metaTargets.size()))) {
                return false;
            }
            for (const SStoreTarget& target : request.metaTargets) {
                if (!bWriteTarget(w, target)) {
                    return false;
                }
            }
            return true;
        case OP_STORE_SEARCH: {
            const SStoreSearch& search = request.search;
            if (search.ownerIds.size() > kStoreOwnersMax || !w.bWriteU8(static_cast<uint32_t>(search.ownerIds.size()))) {
                return false;
            }
            for (const uint32_t owner : search.ownerIds) {
                w.bWriteU32(owner);
            }
            return w.bWriteU16(search.uiDataType) && bWriteTags(w, search.tags) && w.bWriteU32(search.uiOffset) &&
                   w.bWriteU8(search.uiSize) && w.bWriteU8(search.uiOrder);
        }
        case OP_STORE_RATE:
            // The signed value is sent as its 32-bit pattern, so -3 travels as 4294967293 and the
            // decoder's cast restores it.
            return bWriteTarget(w, request.target) && w.bWriteU8(request.uiRateSlot) &&
                   w.bWriteU32(static_cast<uint32_t>(request.nRateValue));
        default:
            return false;
        }
    });
}

bool bDecodeStoreRequest(uint16_t op, const uint8_t* body, size_t size, SStoreRequest* out)
{
    *out = SStoreRequest{};
    out->uiOp = op;
    CByteReader r(body, size);
    // Starts false so that an op without a case falls through to the refusal at the end.
    bool read = false;
    switch (op) {
    case OP_STORE_POST: {
        SStorePost& post = out->post;
        uint8_t deleteLast = 0;
        uint8_t withData = 0;
        // withData must be exactly 0 or 1 because it decides whether a byte block is read next,
        // while any nonzero deleteLast counts as true.
        read = bReadStoreMeta(r, &post.meta) && bReadRatings(r, &post.ratingInit) && r.bReadU8(&deleteLast) &&
               r.bReadU8(&withData) && withData <= 1 && (withData == 0 || bReadBytes32(r, &post.data, kStoreObjectMax));
        post.bDeleteLastObject = deleteLast != 0;
        post.bWithData = withData != 0;
        break;
    }
    case OP_STORE_GET:
    case OP_STORE_DELETE:
    case OP_STORE_GET_RATING:
        read = bReadTarget(r, &out->target);
        break;
    case OP_STORE_META: {
        uint8_t count = 0;
        read = r.bReadU8(&count) && count <= kStoreMetaReadMax;
        // A refused count sizes the list to 0, so the loop never runs on an unchecked number. Once
        // one target fails, read stays false and the remaining passes read nothing. A count of 0
        // is accepted and gives an empty list.
        out->metaTargets.resize(read ? count : 0);
        for (SStoreTarget& target : out->metaTargets) {
            read = read && bReadTarget(r, &target);
        }
        break;
    }
    case OP_STORE_SEARCH: {
        SStoreSearch& search = out->search;
        uint8_t owners = 0;
        read = r.bReadU8(&owners) && owners <= kStoreOwnersMax;
        search.ownerIds.resize(read ? owners : 0);
        for (uint32_t& owner : search.ownerIds) {
            read = read && r.bReadU32(&owner);
        }
        read = read && r.bReadU16(&search.uiDataType) && bReadTags(r, &search.tags) && r.bReadU32(&search.uiOffset) &&
               r.bReadU8(&search.uiSize) && r.bReadU8(&search.uiOrder);
        break;
    }
    case OP_STORE_RATE: {
        uint32_t value = 0;
        read = bReadTarget(r, &out->target) && r.bReadU8(&out->uiRateSlot) && r.bReadU32(&value);
        out->nRateValue = static_cast<int32_t>(value);
        break;
    }
    default:
        break;
    }
    // Leftover bytes are refused as well as missing ones: a GET body is 14 bytes, so neither 13
    // nor 15 pass. The reset also clears the op, so no half-read request reaches the caller.
    if (!read || !r.bAtEnd()) {
        *out = SStoreRequest{};
        return false;
    }
    return true;
}

bool bEncodeStoreReply(uint16_t op, const SStoreReply& reply, std::vector<uint8_t>* out)
{
    return bEncodeBody(out, [op, &reply](CByteWriter& w) {
        switch (op) {
        case OP_STORE_POST:
            return w.bWriteU64(reply.ullDataId);
        case OP_STORE_GET:
            return bWriteBytes32(w, reply.data, kStoreObjectMax);
        case OP_STORE_META:
        case OP_STORE_SEARCH: {
            // Both ops share one layout but not one bound: 16 entries for a meta read, 100 for a
            // search. A meta read also needs a status for every meta, since the loop below indexes
            // both lists together.
            const size_t most = op == OP_STORE_META ? kStoreMetaReadMax : kStoreSearchMax;
            if (reply.metas.size() > most || (op == OP_STORE_META && reply.metaStatus.size() != reply.metas.size()) ||
                !w.bWriteU32(reply.uiTotal) || !w.bWriteU8(static_cast<uint32_t>(reply.metas.size()))) {
                return false;
            }
            for (size_t i = 0; i < reply.metas.size(); ++i) {
                // In a meta reply the status goes directly before its own meta, and the meta is
                // written even when that status is a refusal. Search entries carry no status.
                if ((op == OP_STORE_META && !w.bWriteU32(reply.metaStatus[i])) || !bWriteStoreMeta(w, reply.metas[i])) {
                    return false;
                }
            }
            return true;
        }
        case OP_STORE_RATE:
        case OP_STORE_GET_RATING:
            return bWriteRatings(w, reply.ratings);
        // A delete reply has no body, so success here means an empty one. Ops outside the family
        // also end here and are not refused, unlike in bDecodeStoreReply.
        default:
            return true;
        }
    });
}

bool bDecodeStoreReply(uint16_t op, const uint8_t* body, size_t size, size_t maxResults, SStoreReply* out)
{
    *out = SStoreReply{};
    CByteReader r(body, size);
    bool read = true;
    switch (op) {
    case OP_STORE_POST:
        read = r.bReadU64(&out->ullDataId);
        break;
    case OP_STORE_GET:
        read = bReadBytes32(r, &out->data, kStoreObjectMax);
        break;
    case OP_STORE_META:
    case OP_STORE_SEARCH: {
        uint8_t count = 0;
        const size_t most = op == OP_STORE_META ? kStoreMetaReadMax : kStoreSearchMax;
        // Two bounds apply: the protocol's own and the caller's maxResults. A search that asked
        // for 20 refuses a reply of 21 entries, though the protocol allows 100.
        read = r.bReadU32(&out->uiTotal) && r.bReadU8(&count) && count <= most && count <= maxResults;
        for (uint32_t i = 0; read && i < count; ++i) {
            uint32_t status = 0;
            SStoreMeta meta;
            read = (op != OP_STORE_META || r.bReadU32(&status)) && bReadStoreMeta(r, &meta);
            if (op == OP_STORE_META) {
                out->metaStatus.push_back(status);
            }
            // The entry is added even if its read just failed; the loop then stops and the check
            // at the end throws the whole reply away.
            out->metas.push_back(std::move(meta));
        }
        break;
    }
    case OP_STORE_RATE:
    case OP_STORE_GET_RATING:
        read = bReadRatings(r, &out->ratings);
        break;
    default:
        // Of the family's ops only delete gets here, and the end check then demands an empty body.
        // Any other op is refused.
        read = isDataStoreOp(op);
        break;
    }
    if (!read || !r.bAtEnd()) {
        *out = SStoreReply{};
        return false;
    }
    return true;
}

}  // namespace plat::gameserver
