// The item piece of a save file by its format version: the current records as they stand, the
// format-1 records converted field by field into the records the scenario loaded.
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/item.h"

namespace {

// Copies the text at source, at most maxChars bytes up to its terminator, to out followed by a zero
// byte (so out needs maxChars + 1 bytes of room).
void CopyBoundedText(uint8_t* out, const uint8_t* source, uint32_t maxChars) {
    const void* end = std::memchr(source, 0, maxChars);
    const size_t length = end != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(end) - source) : maxChars;
    std::memcpy(out, source, length);
    out[length] = 0;
}

}  // namespace

bool CItemElement::Load(CSaveDataFile& file) {
    const int32_t version = g_GameData.pGetGameBlock()->nGet<SGameBlock::kVersion>();
    if (version == kSaveVersionCurrent) {
        return TRawTable::Load(file);
    }
    if (version != 0 && version != 1) {
        // A piece of unknown size: reading on would misplace every later piece.
        return false;
    }
    // The older records are read aside whole (a short piece converts nothing); the read fills every
    // byte before any is used, so the room is not cleared first.
    uint8_t old[kFormat1Bytes];
    if (!bReadSaveDataPiece(file, old, kFormat1Bytes)) {
        return false;
    }
    return bConvertFormat1(old, kFormat1Bytes);
}

bool CItemElement::bConvertFormat1(const uint8_t* in, uint32_t size) {
    if (in == nullptr || size < kFormat1Bytes) {
        return false;
    }
    using S = SItemSaveData;
    using O = SItemFormat1Data;
    for (uint32_t n = 0; n < kCapacity; ++n) {
        O old;
        std::memcpy(old.aby, in + n * sizeof(O), sizeof(O));
        S& r = m_aRecord[n];
        r.Set<S::kNumber>(old.nGet<O::kNumber>());
        // The name may fill its field; its terminator then lands on the reading, which follows.
        CopyBoundedText(r.aby + S::kName.uiOffset, old.pbyGet<O::kName>(), O::kName.uiLength);
        CopyBoundedText(r.aby + S::kYomi.uiOffset, old.pbyGet<O::kYomi>(), O::kYomi.uiLength);
        r.Set<S::kKind>(old.nGet<O::kKind>());
        r.Set<S::kEffectTitle>(old.nGet<O::kEffectTitle>());
        r.Set<S::kEffectValue>(old.nGet<O::kEffectValue>());
        r.Set<S::kSkill>(old.nGet<O::kSkill>());
        r.Set<S::kRank>(old.nGet<O::kRank>());
        r.Set<S::kFormat1Carry>(old.nGet<O::kCarry>());
        r.Set<S::kForce>(old.nGet<O::kForce>());
        r.Set<S::kOwner>(old.nGet<O::kOwner>());
        r.Set<S::kCity>(old.nGet<O::kCity>());
        r.Set<S::kStatus>(old.nGet<O::kStatus>());
        r.Set<S::kStill>(old.nGet<O::kStill>());
    }
    return true;
}
