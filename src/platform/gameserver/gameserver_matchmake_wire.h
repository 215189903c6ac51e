// The matchmaking family of the game-server stand-in's protocol (the platform leaves its format to
// us): gatherings created, auto-matched, joined, left, ended, opened and closed for participation,
// their application buffer published, their participants' stations asked, and the gatherings that
// fit a set of criteria browsed. Both ends encode and decode the bodies here with checked readers; a
// body that is short or long, a count or byte string beyond its bound is refused whole, the output
// left default. A gathering's session key travels only to its participants (create, join and
// auto-match replies), never in a browse.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat::gameserver {

enum EMatchmakeOp : uint16_t {
    OP_MATCH_CREATE = 48,
    OP_MATCH_AUTO = 49,
    OP_MATCH_JOIN = 50,
    OP_MATCH_END_PARTICIPATION = 51,
    OP_MATCH_UNREGISTER = 52,
    OP_MATCH_BROWSE = 53,
    OP_MATCH_OPEN_PARTICIPATION = 54,
    OP_MATCH_CLOSE_PARTICIPATION = 55,
    OP_MATCH_UPDATE_BUFFER = 56,
    OP_MATCH_SESSION_URLS = 57,
    // The owner tells the server it hosts the gathering's peer session now.
    OP_MATCH_UPDATE_SESSION_HOST = 58,
};
inline bool isMatchmakeOp(uint16_t op) { return op >= OP_MATCH_CREATE && op <= OP_MATCH_UPDATE_SESSION_HOST; }

constexpr size_t kMatchAttributes = 6;
// The longest description, application buffer, gathering-id list and browse.
constexpr size_t kMatchDescriptionMax = 64;
constexpr size_t kMatchBufferMax = 1024;
constexpr size_t kMatchIdListMax = 100;
constexpr size_t kMatchBrowseMax = 100;
constexpr size_t kMatchSessionKeySize = 32;
// The most participants a gathering may have (the bound is 16-bit).
constexpr size_t kMatchParticipantsMax = 65535;
// Gathering flags the server keeps and reports: host migration, and the title's extra flag.
constexpr uint32_t kMatchFlagHostMigration = 0x10;
constexpr uint32_t kMatchFlagExtra = 0x20;

// An attribute of a search: not searched, one value, or a range [min, max].
constexpr uint8_t kMatchAttributeAny = 0;
constexpr uint8_t kMatchAttributeValue = 1;
constexpr uint8_t kMatchAttributeRange = 2;

// A gathering as a console offers it (create, auto-match).
struct SMatchOffer {
    uint32_t uiGameMode = 0;
    // Bit i set: attribute i is set to auiAttributes[i].
    uint8_t uiAttributeMask = 0;
    std::array<uint32_t, kMatchAttributes> auiAttributes{};
    uint16_t uiMinParticipants = 1;
    uint16_t uiMaxParticipants = 0;
    uint8_t uiSystemType = 1;
    uint32_t uiFlags = 0;
    bool bOpenParticipation = false;
    std::string strDescription;
};

struct SMatchCriteria {
    uint32_t uiGameMode = 0;
    uint8_t uiSystemType = 1;
    std::array<uint8_t, kMatchAttributes> auiAttributeKind{};
    std::array<uint32_t, kMatchAttributes> auiAttributeMin{};
    std::array<uint32_t, kMatchAttributes> auiAttributeMax{};
    // Only gatherings with room for one more participant.
    bool bVacantOnly = false;
};

// A gathering as the server reports it.
struct SMatchGathering {
    uint32_t uiGatheringId = 0;
    uint32_t uiOwnerId = 0;
    uint32_t uiGameMode = 0;
    std::array<uint32_t, kMatchAttributes> auiAttributes{};
    uint16_t uiMinParticipants = 1;
    uint16_t uiMaxParticipants = 0;
    uint16_t uiParticipants = 0;
    uint8_t uiSystemType = 1;
    uint32_t uiFlags = 0;
    bool bOpenParticipation = false;
    std::vector<uint8_t> applicationBuffer;
};

struct SMatchRequest {
    uint16_t uiOp = 0;
    // CREATE, and the gathering AUTO offers.
    SMatchOffer offer;
    // AUTO: true matches among idList (in its order), false by criteria.
    bool bUseIdList = false;
    std::vector<uint32_t> idList;
    // AUTO (criteria) and BROWSE.
    SMatchCriteria criteria;
    // BROWSE: the range of the ordered matches.
    uint32_t uiOffset = 0;
    uint32_t uiSize = 0;
    // JOIN, END_PARTICIPATION, UNREGISTER, OPEN/CLOSE_PARTICIPATION, UPDATE_BUFFER, SESSION_URLS.
    uint32_t uiGatheringId = 0;
    // UPDATE_BUFFER.
    std::vector<uint8_t> buffer;
};

struct SMatchReply {
    // CREATE, JOIN, AUTO: the gathering's id and session key; AUTO also the gathering joined or made.
    uint32_t uiGatheringId = 0;
    std::vector<uint8_t> sessionKey;
    SMatchGathering gathering;
    // BROWSE.
    std::vector<SMatchGathering> gatherings;
    // SESSION_URLS: the participants' station ids, the owner's first.
    std::vector<uint32_t> stations;
};

bool bEncodeMatchRequest(const SMatchRequest& request, std::vector<uint8_t>* out);
bool bDecodeMatchRequest(uint16_t op, const uint8_t* body, size_t size, SMatchRequest* out);
bool bEncodeMatchReply(uint16_t op, const SMatchReply& reply, std::vector<uint8_t>* out);
// A BROWSE reply may hold at most maxGatherings gatherings.
bool bDecodeMatchReply(uint16_t op, const uint8_t* body, size_t size, size_t maxGatherings, SMatchReply* out);

}  // namespace plat::gameserver
