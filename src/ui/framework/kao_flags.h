// The face flags file and the face lists: which faces exist. The flags file ("VQX.", a data size that
// with 12 makes the file's size, a face count of at least 2,000, then one bit per face, the first face
// of a byte in its top bit) and the lists (a count of 1 to 1,999, then that many face numbers below
// 2,000), both in little-endian words, read from bytes held in memory.
#pragma once
#include <cstdint>

namespace kao_flags {

inline constexpr uint32_t kFaceNum = 2000;
inline constexpr uint32_t kFaceSetBytes = kFaceNum / 8;
// The flags file's header (magic, data size, face count) and its magic.
inline constexpr uint32_t kHeaderBytes = 12;
inline constexpr uint32_t kFileBytes = kHeaderBytes + kFaceSetBytes;
inline constexpr uint8_t kMagic[4] = {'V', 'Q', 'X', '.'};

// Bit n of a set of bit7-first bytes: set, test (false past bits).
void SetBit(uint8_t* set, uint32_t bits, uint32_t n);
bool isBit(const uint8_t* set, uint32_t bits, uint32_t n);

// Reads the face set of a flags file of fileSize bytes, of which the first size are at data (at most
// kFileBytes are needed). False, leaving faces untouched, for a wrong magic, a data size that does not
// make the file's size, fewer than 2,000 faces or fewer bytes than the set needs.
bool bParseKaoFlags(const uint8_t* data, uint32_t size, uint32_t fileSize, uint8_t (&faces)[kFaceSetBytes]);

// Sets the faces of a face list of size bytes valid in faces. False for a count of 0 or of 2,000 and
// more, a list shorter than its count and a face number of 2,000 or more: the faces read before stay
// set.
bool bParseFaceList(const uint8_t* data, uint32_t size, uint8_t (&faces)[kFaceSetBytes]);

}  // namespace kao_flags
