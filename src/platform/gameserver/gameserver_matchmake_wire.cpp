// The matchmaking family's bodies, written and read field by field.
#include "platform/gameserver/gameserver_matchmake_wire.h"

#include "platform/gameserver/gameserver_body.h"

namespace plat::gameserver {

namespace {

// The requests whose body is a gathering id alone.
bool isGatheringIdOp(uint16_t op)
{
    // UPDATE_BUFFER also names a gathering but is absent here, because its body carries the buffer
    // after the id.
    switch (op) {
    case OP_MATCH_JOIN:
    case OP_MATCH_END_PARTICIPATION:
    case OP_MATCH_UNREGISTER:
    case OP_MATCH_OPEN_PARTICIPATION:
    case OP_MATCH_CLOSE_PARTICIPATION:
    case OP_MATCH_SESSION_URLS:
    case OP_MATCH_UPDATE_SESSION_HOST:
        return true;
    default:
        return false;
    }
}

bool bWriteAttributes(CByteWriter& w, const std::array<uint32_t, kMatchAttributes>& values)
{
    // The result of each write is left aside; the writer's state after the loop answers for all
    // six.
    for (const uint32_t value : values) {
        w.bWriteU32(value);
    }
    return w.bOk();
}

bool bReadAttributes(CByteReader& r, std::array<uint32_t, kMatchAttributes>* values)
{
    for (uint32_t& value : *values) {
        r.bReadU32(&value);
    }
    return r.bOk();
}

bool bWriteOffer(CByteWriter& w, const SMatchOffer& s)
{
    // This order is the format, so a change here needs the same change in bReadOffer. All six
    // attributes are written whatever the mask says, which keeps the fields before the description
    // at fixed places.
    return w.bWriteU32(s.uiGameMode) && w.bWriteU8(s.uiAttributeMask) && bWriteAttributes(w, s.auiAttributes) &&
           w.bWriteU16(s.uiMinParticipants) && w.bWriteU16(s.uiMaxParticipants) && w.bWriteU8(s.uiSystemType) &&
           w.bWriteU32(s.uiFlags) && w.bWriteU8(s.bOpenParticipation ? 1 : 0) &&
           bWriteText8(w, s.strDescription, kMatchDescriptionMax);
}

bool bReadOffer(CByteReader& r, SMatchOffer* s)
{
    uint8_t open = 0;
    // The flag must be exactly 0 or 1; a larger byte fails the whole body instead of being taken
    // as true.
    const bool read = r.bReadU32(&s->uiGameMode) && r.bReadU8(&s->uiAttributeMask) &&
                      bReadAttributes(r, &s->auiAttributes) && r.bReadU16(&s->uiMinParticipants) &&
                      r.bReadU16(&s->uiMaxParticipants) && r.bReadU8(&s->uiSystemType) && r.bReadU32(&s->uiFlags) &&
                      r.bReadU8(&open) && open <= 1 && bReadText8(r, &s->strDescription, kMatchDescriptionMax);
    s->bOpenParticipation = open != 0;
    // With six attributes the mask must be below 64, so a body with bit 6 or 7 set is refused.
    return read && s->uiAttributeMask < (1u << kMatchAttributes);
}

bool bWriteCriteria(CByteWriter& w, const SMatchCriteria& c)
{
    if (!w.bWriteU32(c.uiGameMode) || !w.bWriteU8(c.uiSystemType)) {
        return false;
    }
    // Every attribute takes nine bytes (kind, min, max) even when it is not searched. The criteria
    // are therefore always 4 + 1 + 6 * 9 + 1 = 60 bytes long.
    for (size_t i = 0; i < kMatchAttributes; ++i) {
        w.bWriteU8(c.auiAttributeKind[i]);
        w.bWriteU32(c.auiAttributeMin[i]);
        w.bWriteU32(c.auiAttributeMax[i]);
    }
    return w.bWriteU8(c.bVacantOnly ? 1 : 0);
}

bool bReadCriteria(CByteReader& r, SMatchCriteria* c)
{
    r.bReadU32(&c->uiGameMode);
    r.bReadU8(&c->uiSystemType);
    for (size_t i = 0; i < kMatchAttributes; ++i) {
        r.bReadU8(&c->auiAttributeKind[i]);
        r.bReadU32(&c->auiAttributeMin[i]);
        r.bReadU32(&c->auiAttributeMax[i]);
        // An unknown kind has to be stopped here, because bFits would treat it as "not searched"
        // and match more than was asked for.
        if (c->auiAttributeKind[i] > kMatchAttributeRange) {
            return false;
        }
    }
    uint8_t vacant = 0;
    const bool read = r.bReadU8(&vacant) && vacant <= 1;
    c->bVacantOnly = vacant != 0;
    return read;
}

bool bWriteGathering(CByteWriter& w, const SMatchGathering& g)
{
    // The field order must stay equal to bReadGathering's. The session key is no member of
    // SMatchGathering, so a browse, which sends only these, cannot carry it.
    return w.bWriteU32(g.uiGatheringId) && w.bWriteU32(g.uiOwnerId) && w.bWriteU32(g.uiGameMode) &&
           bWriteAttributes(w, g.auiAttributes) && w.bWriteU16(g.uiMinParticipants) &&
           w.bWriteU16(g.uiMaxParticipants) && w.bWriteU16(g.uiParticipants) && w.bWriteU8(g.uiSystemType) &&
           w.bWriteU32(g.uiFlags) && w.bWriteU8(g.bOpenParticipation ? 1 : 0) &&
           bWriteBytes32(w, g.applicationBuffer, kMatchBufferMax);
}

bool bReadGathering(CByteReader& r, SMatchGathering* g)
{
    uint8_t open = 0;
    const bool read = r.bReadU32(&g->uiGatheringId) && r.bReadU32(&g->uiOwnerId) && r.bReadU32(&g->uiGameMode) &&
                      bReadAttributes(r, &g->auiAttributes) && r.bReadU16(&g->uiMinParticipants) &&
                      r.bReadU16(&g->uiMaxParticipants) && r.bReadU16(&g->uiParticipants) &&
                      r.bReadU8(&g->uiSystemType) && r.bReadU32(&g->uiFlags) && r.bReadU8(&open) && open <= 1 &&
                      bReadBytes32(r, &g->applicationBuffer, kMatchBufferMax);
    g->bOpenParticipation = open != 0;
    return read;
}

bool bWriteIds(CByteWriter& w, const std::vector<uint32_t>& ids, size_t max)
{
    // The count travels in one byte, so max may not exceed 255; the callers pass 100 and 255. A
    // longer list is refused, not cut.
    if (ids.size() > max || !w.bWriteU8(static_cast<uint32_t>(ids.size()))) {
        return false;
    }
    for (const uint32_t id : ids) {
        w.bWriteU32(id);
    }
    return w.bOk();
}

bool bReadIds(CByteReader& r, std::vector<uint32_t>* ids, size_t max)
{
    uint8_t count = 0;
    // The count is checked before the resize, so a body cannot make the list larger than the
    // caller's bound.
    if (!r.bReadU8(&count) || count > max) {
        return false;
    }
    ids->resize(count);
    for (uint32_t& id : *ids) {
        r.bReadU32(&id);
    }
    return r.bOk();
}

bool bWriteKey(CByteWriter& w, const std::vector<uint8_t>& key)
{
    // The one size serves as both bounds, so the key has to be exactly 32 bytes.
    return bWriteBytes8(w, key, kMatchSessionKeySize, kMatchSessionKeySize);
}

bool bReadKey(CByteReader& r, std::vector<uint8_t>* key)
{
    return bReadBytes8(r, key, kMatchSessionKeySize, kMatchSessionKeySize);
}

}  // namespace

bool bEncodeMatchRequest(const SMatchRequest& q, std::vector<uint8_t>* out)
{
    return bEncodeBody(out, [&q](CByteWriter& w) {
        switch (q.uiOp) {
        case OP_MATCH_CREATE:
            return bWriteOffer(w, q.offer);
        case OP_MATCH_AUTO:
            // The leading byte tells the reader which of the two forms follows. The offer comes
            // after either one, since the server makes that gathering when no match is found.
            return w.bWriteU8(q.bUseIdList ? 1 : 0) &&
                   (q.bUseIdList ? bWriteIds(w, q.idList, kMatchIdListMax) : bWriteCriteria(w, q.criteria)) &&
                   bWriteOffer(w, q.offer);
        case OP_MATCH_BROWSE:
            // The size is tested before it is written, so a request for more than 100 gatherings
            // fails at the sender; the decoder applies the same bound.
            return bWriteCriteria(w, q.criteria) && w.bWriteU32(q.uiOffset) && q.uiSize <= kMatchBrowseMax &&
                   w.bWriteU32(q.uiSize);
        case OP_MATCH_UPDATE_BUFFER:
            return w.bWriteU32(q.uiGatheringId) && bWriteBytes32(w, q.buffer, kMatchBufferMax);
        default:
            // An operation outside this family fails here and is not sent with an empty body.
            return isGatheringIdOp(q.uiOp) && w.bWriteU32(q.uiGatheringId);
        }
    });
}

bool bDecodeMatchRequest(uint16_t op, const uint8_t* body, size_t size, SMatchRequest* out)
{
    *out = SMatchRequest{};
    // The operation is not part of the body; the caller passes it in, and it decides how the bytes
    // are read.
    out->uiOp = op;
    CByteReader r(body, size);
    bool read = false;
    uint8_t useList = 0;
    switch (op) {
    case OP_MATCH_CREATE:
        read = bReadOffer(r, &out->offer);
        break;
    case OP_MATCH_AUTO:
        read = r.bReadU8(&useList) && useList <= 1 &&
               (useList != 0 ? bReadIds(r, &out->idList, kMatchIdListMax) : bReadCriteria(r, &out->criteria)) &&
               bReadOffer(r, &out->offer);
        out->bUseIdList = useList != 0;
        break;
    case OP_MATCH_BROWSE:
        read = bReadCriteria(r, &out->criteria) && r.bReadU32(&out->uiOffset) && r.bReadU32(&out->uiSize) &&
               out->uiSize <= kMatchBrowseMax;
        break;
    case OP_MATCH_UPDATE_BUFFER:
        read = r.bReadU32(&out->uiGatheringId) && bReadBytes32(r, &out->buffer, kMatchBufferMax);
        break;
    default:
        read = isGatheringIdOp(op) && r.bReadU32(&out->uiGatheringId);
        break;
    }
    // Bytes left over count as a failure just like missing ones. Fields read so far are dropped,
    // while the operation is kept so the caller can still see what was asked.
    if (!read || !r.bAtEnd()) {
        *out = SMatchRequest{};
        out->uiOp = op;
        return false;
    }
    return true;
}

bool bEncodeMatchReply(uint16_t op, const SMatchReply& p, std::vector<uint8_t>* out)
{
    return bEncodeBody(out, [op, &p](CByteWriter& w) {
        switch (op) {
        case OP_MATCH_CREATE:
        case OP_MATCH_JOIN:
            return w.bWriteU32(p.uiGatheringId) && bWriteKey(w, p.sessionKey);
        case OP_MATCH_AUTO:
            // No separate id is written, as the gathering that follows starts with it.
            return bWriteKey(w, p.sessionKey) && bWriteGathering(w, p.gathering);
        case OP_MATCH_BROWSE: {
            if (p.gatherings.size() > kMatchBrowseMax || !w.bWriteU8(static_cast<uint32_t>(p.gatherings.size()))) {
                return false;
            }
            for (const SMatchGathering& g : p.gatherings) {
                if (!bWriteGathering(w, g)) {
                    return false;
                }
            }
            return true;
        }
        case OP_MATCH_SESSION_URLS:
            return bWriteIds(w, p.stations, 255);
        default:
            // The remaining operations of the family, such as UNREGISTER or UPDATE_BUFFER, reply
            // with an empty body, so there is nothing to write and success depends only on the
            // operation being known.
            return isMatchmakeOp(op);
        }
    });
}

bool bDecodeMatchReply(uint16_t op, const uint8_t* body, size_t size, size_t maxGatherings, SMatchReply* out)
{
    *out = SMatchReply{};
    CByteReader r(body, size);
    bool read = false;
    switch (op) {
    case OP_MATCH_CREATE:
    case OP_MATCH_JOIN:
        read = r.bReadU32(&out->uiGatheringId) && bReadKey(r, &out->sessionKey);
        break;
    case OP_MATCH_AUTO:
        read = bReadKey(r, &out->sessionKey) && bReadGathering(r, &out->gathering);
        // AUTO carries its id only inside the gathering; copying it out lets callers find it in
        // the same field as for CREATE and JOIN.
        out->uiGatheringId = out->gathering.uiGatheringId;
        break;
    case OP_MATCH_BROWSE: {
        uint8_t count = 0;
        // Both bounds hold: with maxGatherings at 20 a count of 30 is refused whole, not shortened
        // to 20.
        read = r.bReadU8(&count) && count <= maxGatherings && count <= kMatchBrowseMax;
        out->gatherings.resize(read ? count : 0);
        for (SMatchGathering& g : out->gatherings) {
            // Once one gathering fails, the short circuit stops reading for those after it, and
            // the partly filled list is cleared below.
            read = read && bReadGathering(r, &g);
        }
        break;
    }
    case OP_MATCH_SESSION_URLS:
        read = bReadIds(r, &out->stations, 255);
        break;
    default:
        // For a reply without a body, the bAtEnd test below then requires that no bytes came at
        // all.
        read = isMatchmakeOp(op);
        break;
    }
    if (!read || !r.bAtEnd()) {
        *out = SMatchReply{};
        return false;
    }
    return true;
}

}  // namespace plat::gameserver
