// The session beacon's writer and checked reader.
#include "online/net/nuro_session_beacon.h"

#include <cstring>

#include "online/net/nuro_session_errors.h"

namespace Nuro::Session {

// Packs a session owner's data into a fixed 464-byte record and parses it back. The writer zeroes
// the record first, so a null account id or information buffer leaves its field zero. The reader
// checks size, mark and id length before it decodes the session information, whose arrays then
// belong to the view.
void MakeBeacon(Beacon* beacon, uint32_t hostMigration, const char* accountId, const uint8_t* sessionInfoBuffer)
{
    *beacon = Beacon{};
    beacon->Set<kBeaconHostMigration>(static_cast<int32_t>(hostMigration & 0xFFu));
    beacon->Set<kBeaconMark>(1);
    beacon->Set<kBeaconReserved>(0);
    // The count stops at 22, so an id that fills the field is stored without a terminator and only
    // the length field marks its end.
    const size_t length = accountId != nullptr ? strnlen(accountId, kOwnerIdSize) : 0;
    if (length != 0) {
        std::memcpy(beacon->pbyGet<kBeaconOwnerId>(), accountId, length);
    }
    beacon->Set<kBeaconOwnerIdLength>(static_cast<int32_t>(length));
    if (sessionInfoBuffer != nullptr) {
        std::memcpy(beacon->pbyGet<kBeaconSessionInfo>(), sessionInfoBuffer, kSessionInfoBufferSize);
    }
}

bool bReadBeacon(const uint8_t* bytes, uint32_t size, SBeaconView* view)
{
    *view = SBeaconView{};
    if (bytes == nullptr || (size != kBeaconSize && size != kBeaconBlockSize)) {
        return false;
    }
    Beacon beacon{};
    // Of a 472-byte block only the first 464 bytes are taken; the last 8 are ignored.
    std::memcpy(beacon.aby, bytes, kBeaconSize);
    if (beacon.nGet<kBeaconMark>() != 1 || beacon.nGet<kBeaconReserved>() != 0) {
        return false;
    }
    const uint32_t length = beacon.uiGet<kBeaconOwnerIdLength>();
    if (length > kOwnerIdSize) {
        return false;
    }
    view->hostMigration = static_cast<uint8_t>(beacon.nGet<kBeaconHostMigration>());
    std::memcpy(view->ownerId, beacon.pbyGet<kBeaconOwnerId>(), kOwnerIdSize);
    view->ownerIdLength = static_cast<uint16_t>(length);
    // Information longer than its field travels as far as it fitted: a searcher reads the attributes
    // that arrived whole.
    const int32_t decoded = nuroBinaryToSessionInfo(&view->info, beacon.pbyGet<kBeaconSessionInfo>(),
                                                    static_cast<int32_t>(kSessionInfoBufferSize));
    if (decoded != 0 && decoded != NURO_SESSION_ERROR_INVALID_PARAM) {
        // Clearing here keeps the promise that info is empty on false, so the caller has nothing
        // to release.
        _nuroSessionClearSessionInfo(&view->info);
        return false;
    }
    return true;
}

}  // namespace Nuro::Session
