// The 208-byte save header at the start of a save image: its layout, the title identifier and
// version, the header check, and the size and byte sum of the body it records.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"

// The title identifier (12 letters, three blanks and a zero byte) and the format version that every
// save image carries and loading checks.
inline constexpr char kSaveTitleIdentifier[16] = "VESTRAHOLMEN   ";
inline constexpr int32_t kSaveHeaderVersion = 10;

// Besides the identifier and version, the fields serve the save-slot list: calendar, ruler, play
// time, the city map and the scenario.
struct SSaveHeader : TRawRecord<208> {
    static constexpr SRawBytes kIdentifier = RawBytes(0, 16);
    static constexpr SRawField kVersion = RawI32(16);
    // The body the writer stored after the header: 208 + its bytes, and its byte sum.
    static constexpr SRawField kFileSize = RawU32(20);
    static constexpr SRawField kCheckSum = RawU32(24);
    static constexpr SRawField kTurn = RawSignedBits(28, 31, 16);
    static constexpr SRawField kSettings = RawBits(28, 15, 1);
    static constexpr SRawField kSettings2 = RawBits(32, 31, 24);
    static constexpr SRawField kYear = RawSignedBits(32, 21, 10);
    static constexpr SRawField kMonth = RawBits(32, 9, 5);
    static constexpr SRawBytes kCleared = RawBytes(36, 81);
    static constexpr SRawField kPlayTime = RawI32(120);
    static constexpr SRawField kFlag124 = RawBits(124, 31, 31);  // bit 7 of byte 124
    static constexpr SRawBytes kRulerName = RawBytes(125, 11);   // at most 10 bytes and a zero
    static constexpr SRawField kRulerFace = RawI32(136);
    static constexpr SRawBytes kCityColor = RawBytes(140, 40);   // 255: a city without a force
    static constexpr SRawField kScenario = RawI32(180);
    static constexpr SRawBytes kScenarioTitle = RawBytes(184, 21);
    static constexpr SRawField kStartYear = RawSignedBits(204, 23, 14);
    static constexpr SRawField kStartMonth = RawSignedBits(204, 13, 9);
    static constexpr SRawField kSaveFlag = RawBits(204, 8, 8);  // set: officer promotion off

    // The game options shown with a slot: difficulty (0..2), officers' lifespan (0..2), women
    // (0..1), appearing cities (0..1), historical events (0..1).
    static constexpr SRawField kDifficulty = RawBits(28, 15, 13);
    static constexpr SRawField kLifeMode = RawBits(28, 12, 10);
    static constexpr SRawField kFemaleMode = RawBits(28, 6, 5);
    static constexpr SRawField kCityMode = RawBits(32, 27, 26);
    static constexpr SRawField kHistoryEvent = RawBits(32, 25, 24);

    static constexpr uint32_t kRulerNameMax = 10;
    static constexpr uint32_t kScenarioTitleMax = 20;
};
static_assert(sizeof(SSaveHeader) == 208);

// True when the first 16 bytes are the title identifier and, when version is true, the version word
// is 10.
bool CheckSaveHeader(const SSaveHeader& header, bool version);
// True when the first n bytes of a and b are equal; true for n of 0 or less.
bool IsEqualMemory(const void* a, const void* b, int32_t n);

// The body of a save (every stored byte after the header) as its header records it: the file size
// (208 + the body's bytes) and the byte sum (each stored byte added as an unsigned number, modulo
// 2^32). The writer records them; a reader takes the body only when they match what it read.
uint32_t uiSumSaveBytes(const void* data, uint32_t size);
void SetSaveBodyInfo(SSaveHeader& header, uint32_t bodyBytes, uint32_t bodySum);
// True when the header records a body of bodyBytes bytes whose byte sum is bodySum.
bool bCheckSaveBody(const SSaveHeader& header, uint32_t bodyBytes, uint32_t bodySum);
