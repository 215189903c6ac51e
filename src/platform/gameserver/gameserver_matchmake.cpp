// The gatherings of the game-server stand-in: made, matched, joined, left and browsed.
#include "platform/gameserver/gameserver_matchmake.h"

#include <algorithm>
#include <utility>

#include <openssl/rand.h>

#include "platform/gameserver/gameserver_protocol.h"

namespace plat::gameserver {

namespace {

// The notification type of an owner change (its category is 4).
constexpr uint32_t kNoticeOwnerChanged = 4000;

bool bHolds(const std::vector<uint32_t>& participants, uint32_t principalId)
{
    return std::find(participants.begin(), participants.end(), principalId) != participants.end();
}

}  // namespace

bool CGameServerGatherings::bJoinable(const SGathering& gathering, uint32_t principalId)
{
    // The bound is strict because the caller would be the added participant: with a maximum of 4,
    // three inside leave room and four do not. These are the same three conditions uiJoin refuses
    // on, so a gathering that passes here is joined without a refusal.
    return gathering.info.bOpenParticipation && gathering.participants.size() < gathering.info.uiMaxParticipants &&
           !bHolds(gathering.participants, principalId);
}

bool CGameServerGatherings::bFits(const SGathering& gathering, const SMatchCriteria& criteria)
{
    const SMatchGathering& info = gathering.info;
    if (info.uiGameMode != criteria.uiGameMode || info.uiSystemType != criteria.uiSystemType) {
        return false;
    }
    // All six attributes must pass; a kind that is neither value nor range leaves its attribute
    // unchecked. An attribute the creator did not set is stored as 0, so a search for the value 0
    // matches it too.
    for (size_t i = 0; i < kMatchAttributes; ++i) {
        const uint32_t value = info.auiAttributes[i];
        switch (criteria.auiAttributeKind[i]) {
        case kMatchAttributeValue:
            if (value != criteria.auiAttributeMin[i]) {
                return false;
            }
            break;
        case kMatchAttributeRange:
            // Both ends belong to the range: with min 10 and max 20 a value of 20 fits and 21 does
            // not. A min above its max fits nothing.
            if (value < criteria.auiAttributeMin[i] || value > criteria.auiAttributeMax[i]) {
                return false;
            }
            break;
        default:
            break;
        }
    }
    // Open participation is not looked at here, which is why a browse also lists closed gatherings
    // while auto-match pairs this test with bJoinable.
    return !criteria.bVacantOnly || gathering.participants.size() < info.uiMaxParticipants;
}

SMatchGathering CGameServerGatherings::Report(const SGathering& gathering)
{
    SMatchGathering info = gathering.info;
    // The stored info never has its count updated, so every reply takes it from the list at this
    // moment. The cast loses nothing, as joining stops at the 16-bit maximum.
    info.uiParticipants = static_cast<uint16_t>(gathering.participants.size());
    return info;
}

uint32_t CGameServerGatherings::uiCreate(uint32_t principalId, const SMatchOffer& offer, SMatchReply* reply)
{
    if (offer.uiMaxParticipants == 0 || offer.uiMaxParticipants < offer.uiMinParticipants) {
        return STATUS_BAD_PARAM;
    }
    SGathering gathering;
    gathering.sessionKey.resize(kMatchSessionKeySize);
    // The key is drawn before an id is taken or anything is stored, so a failure here leaves the
    // map and the next id as they were.
    if (RAND_bytes(gathering.sessionKey.data(), static_cast<int>(gathering.sessionKey.size())) != 1) {
        return STATUS_BAD_PARAM;
    }
    SMatchGathering& info = gathering.info;
    info.uiGatheringId = m_uiNextId++;
    info.uiOwnerId = principalId;
    info.uiGameMode = offer.uiGameMode;
    for (size_t i = 0; i < kMatchAttributes; ++i) {
        // Attributes outside the mask are stored as 0 whatever the offer carried: a mask of 5
        // (bits 0 and 2) keeps attributes 0 and 2 and zeroes the other four.
        info.auiAttributes[i] = (offer.uiAttributeMask & (1u << i)) != 0 ? offer.auiAttributes[i] : 0;
    }
    info.uiMinParticipants = offer.uiMinParticipants;
    info.uiMaxParticipants = offer.uiMaxParticipants;
    info.uiSystemType = offer.uiSystemType;
    info.uiFlags = offer.uiFlags;
    info.bOpenParticipation = offer.bOpenParticipation;
    gathering.participants.push_back(principalId);
    reply->uiGatheringId = info.uiGatheringId;
    reply->sessionKey = gathering.sessionKey;
    reply->gathering = Report(gathering);
    // The reply is filled before this line because the move hands the key and the participant list
    // over to the map.
    m_Gatherings.emplace(info.uiGatheringId, std::move(gathering));
    return STATUS_OK;
}

uint32_t CGameServerGatherings::uiJoin(uint32_t principalId, SGathering& gathering, SMatchReply* reply)
{
    // Membership is tested first, so a participant asking again hears "already" even when the
    // gathering is closed or full. Each refusal comes before the first write to the reply, which
    // then stays default.
    if (bHolds(gathering.participants, principalId)) {
        return STATUS_ALREADY;
    }
    if (!gathering.info.bOpenParticipation) {
        return STATUS_CLOSED;
    }
    if (gathering.participants.size() >= gathering.info.uiMaxParticipants) {
        return STATUS_FULL;
    }
    gathering.participants.push_back(principalId);
    reply->uiGatheringId = gathering.info.uiGatheringId;
    reply->sessionKey = gathering.sessionKey;
    reply->gathering = Report(gathering);
    return STATUS_OK;
}

uint32_t CGameServerGatherings::uiEnd(uint32_t principalId, uint32_t gatheringId)
{
    const auto found = m_Gatherings.find(gatheringId);
    // An unknown id and a gathering the caller is not in get the same status, so the caller cannot
    // tell them apart.
    if (found == m_Gatherings.end() || !bHolds(found->second.participants, principalId)) {
        return STATUS_NOT_FOUND;
    }
    SGathering& gathering = found->second;
    // Erasing keeps the order of the others, so the front is still the one that has been in
    // longest; the choice of the next owner below depends on it.
    std::erase(gathering.participants, principalId);
    const bool ownerLeft = gathering.info.uiOwnerId == principalId;
    if (gathering.participants.empty() ||
        (ownerLeft && (gathering.info.uiFlags & kMatchFlagHostMigration) == 0)) {
        // After this the gathering reference is dangling, so nothing below may use it on this
        // path. No notice is queued for those who were still inside.
        m_Gatherings.erase(found);
    } else if (ownerLeft) {
        gathering.info.uiOwnerId = gathering.participants.front();
        // The new owner gets the notice as well. If 5 owns a gathering of 5, 7 and 9 and leaves
        // with host migration set, 7 becomes owner and both 7 and 9 are told.
        for (const uint32_t participant : gathering.participants) {
            m_Notices.push_back({participant, kNoticeOwnerChanged, gatheringId, gathering.info.uiOwnerId});
        }
    }
    return STATUS_OK;
}

uint32_t CGameServerGatherings::uiHandle(uint32_t principalId, const SMatchRequest& request, SMatchReply* reply)
{
    *reply = SMatchReply{};
    // Principal 0 stands for no login. Refusing it here also keeps 0 free to mean "none" in
    // uiGetSessionHost.
    if (principalId == 0) {
        return STATUS_NO_LOGIN;
    }
    // Operations that need no existing gathering are answered in this first switch; the rest fall
    // through to the lookup by id below it.
    switch (request.uiOp) {
    case OP_MATCH_CREATE:
        return uiCreate(principalId, request.offer, reply);
    case OP_MATCH_AUTO:
        if (request.bUseIdList) {
            for (const uint32_t id : request.idList) {
                const auto found = m_Gatherings.find(id);
                // Ids that no longer exist are passed over, and the criteria are not consulted in
                // this mode.
                if (found != m_Gatherings.end() && bJoinable(found->second, principalId)) {
                    return uiJoin(principalId, found->second, reply);
                }
            }
        } else {
            for (auto& [id, gathering] : m_Gatherings) {
                if (bJoinable(gathering, principalId) && bFits(gathering, request.criteria)) {
                    return uiJoin(principalId, gathering, reply);
                }
            }
        }
        return uiCreate(principalId, request.offer, reply);
    case OP_MATCH_BROWSE: {
        uint32_t skipped = 0;
        for (const auto& [id, gathering] : m_Gatherings) {
            if (reply->gatherings.size() >= request.uiSize) {
                break;
            }
            if (!bFits(gathering, request.criteria)) {
                continue;
            }
            // Only gatherings that fit count towards the offset. With six matches, an offset of 2
            // and a size of 3, the reply holds the third, fourth and fifth.
            if (skipped < request.uiOffset) {
                ++skipped;
                continue;
            }
            reply->gatherings.push_back(Report(gathering));
        }
        return STATUS_OK;
    }
    default:
        break;
    }
    const auto found = m_Gatherings.find(request.uiGatheringId);
    if (found == m_Gatherings.end()) {
        return STATUS_NOT_FOUND;
    }
    SGathering& gathering = found->second;
    const bool owner = gathering.info.uiOwnerId == principalId;
    switch (request.uiOp) {
    case OP_MATCH_JOIN:
        return uiJoin(principalId, gathering, reply);
    case OP_MATCH_END_PARTICIPATION:
        return uiEnd(principalId, request.uiGatheringId);
    case OP_MATCH_UNREGISTER:
        if (!owner) {
            return STATUS_DENIED;
        }
        m_Gatherings.erase(found);
        return STATUS_OK;
    case OP_MATCH_OPEN_PARTICIPATION:
    case OP_MATCH_CLOSE_PARTICIPATION:
        if (!owner) {
            return STATUS_DENIED;
        }
        gathering.info.bOpenParticipation = request.uiOp == OP_MATCH_OPEN_PARTICIPATION;
        return STATUS_OK;
    case OP_MATCH_UPDATE_BUFFER:
        if (!owner) {
            return STATUS_DENIED;
        }
        gathering.info.applicationBuffer = request.buffer;
        return STATUS_OK;
    case OP_MATCH_UPDATE_SESSION_HOST:
        if (!owner) {
            return STATUS_DENIED;
        }
        // A later owner change leaves this field alone, so it names the earlier host until the new
        // owner sends this operation itself.
        gathering.uiSessionHost = principalId;
        return STATUS_OK;
    case OP_MATCH_SESSION_URLS:
        if (!bHolds(gathering.participants, principalId)) {
            return STATUS_DENIED;
        }
        // The owner is always among the participants, since uiEnd either replaces a leaving owner
        // or ends the gathering. The loop skips it so that it is not listed twice.
        reply->stations.push_back(gathering.info.uiOwnerId);
        for (const uint32_t participant : gathering.participants) {
            if (participant != gathering.info.uiOwnerId) {
                reply->stations.push_back(participant);
            }
        }
        return STATUS_OK;
    default:
        return STATUS_UNKNOWN_OP;
    }
}

void CGameServerGatherings::LeaveAll(uint32_t principalId)
{
    // The ids are gathered first because uiEnd can erase the map entry, which would invalidate the
    // iterator of a loop still running over the map.
    std::vector<uint32_t> ids;
    for (const auto& [id, gathering] : m_Gatherings) {
        if (bHolds(gathering.participants, principalId)) {
            ids.push_back(id);
        }
    }
    for (const uint32_t id : ids) {
        uiEnd(principalId, id);
    }
}

void CGameServerGatherings::Clear()
{
    m_Gatherings.clear();
    // Ids start over, so an id kept from before the reset may later name a different gathering.
    m_uiNextId = 1;
    m_Notices.clear();
}

// The exchange leaves an empty list behind, so each notice is handed out once.
std::vector<CGameServerGatherings::SNotice> CGameServerGatherings::TakeNotices() { return std::exchange(m_Notices, {}); }

uint32_t CGameServerGatherings::uiGetSessionHost(uint32_t gatheringId) const
{
    const auto found = m_Gatherings.find(gatheringId);
    return found != m_Gatherings.end() ? found->second.uiSessionHost : 0;
}

}  // namespace plat::gameserver
