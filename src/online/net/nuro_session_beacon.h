// The session beacon: the 464-byte block a session's owner advertises as its gathering's searchable
// data (its host-migration byte, the mark that it is a session, the owner's account id and the
// session information in binary form), written and read field by field.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"
#include "online/net/nuro_session_info.h"

namespace Nuro::Session {

constexpr uint32_t kBeaconSize = 464;
// The adapter's beacon block, of which the beacon fills the start.
constexpr uint32_t kBeaconBlockSize = 472;
constexpr uint32_t kSessionInfoBufferSize = 432;
constexpr uint32_t kOwnerIdSize = 22;
inline constexpr SRawField kBeaconHostMigration = RawU8(4);
inline constexpr SRawField kBeaconMark = RawU8(5);
inline constexpr SRawField kBeaconReserved = RawU8(6);
inline constexpr SRawBytes kBeaconOwnerId = RawBytes(8, kOwnerIdSize);
inline constexpr SRawField kBeaconOwnerIdLength = RawU16(30);
inline constexpr SRawBytes kBeaconSessionInfo = RawBytes(32, kSessionInfoBufferSize);
using Beacon = TRawRecord<kBeaconSize>;

// Fills beacon: the host-migration byte, the mark, the first 22 bytes of accountId with its length,
// and the information buffer (null: zero).
void MakeBeacon(Beacon* beacon, uint32_t hostMigration, const char* accountId, const uint8_t* sessionInfoBuffer);

// What a searcher reads from a found gathering's beacon.
struct SBeaconView {
    uint8_t hostMigration;
    uint8_t ownerId[kOwnerIdSize];
    uint16_t ownerIdLength;
    // Owned: the caller clears it.
    NuroSessionInfo info;
};

// Reads a beacon of size bytes (the beacon or the adapter's beacon block): false, with view->info
// empty, when the size is neither, the mark is not a session's, the owner id's length is beyond its
// field or the information's decoder runs out of memory. Information cut short by its field gives
// what arrived whole.
bool bReadBeacon(const uint8_t* bytes, uint32_t size, SBeaconView* view);

}  // namespace Nuro::Session
