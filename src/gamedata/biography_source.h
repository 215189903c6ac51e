// Where an officer's biography comes from, by officer number: a message of its own, the made
// officers' message, a biography record, or nothing. The game reads biographies by it, and the
// content builder writes them by it.
#pragma once

#include <cstdint>

struct SBiographySource {
    enum EKind : int32_t {
        NONE = 0,
        MESSAGE,       // message uiNumber (made about the officer)
        MADE_MESSAGE,  // the made officers' message uiNumber, made about the officer
        RECORD,        // officer biography record uiNumber
    };
    EKind eKind;
    uint32_t uiNumber;
};

// The officers whose biography is message base + n, in the order the numbers are tested: the ranges
// from 800 on overlap, so that one message may serve several officers.
struct SBiographyMessageRange {
    uint32_t uiFirst;
    uint32_t uiLast;
    uint32_t uiBase;
};
inline constexpr SBiographyMessageRange kBiographyRangesBeforeRecords[] = {
    {0, 749, 15000}, {800, 899, 19935}, {1300, 1349, 19469}, {1471, 1499, 19520},
};
inline constexpr SBiographyMessageRange kBiographyRangeAfterRecords{900, 999, 19876};
inline constexpr SBiographyMessageRange kBiographyRangeAfterReward{1150, 1299, 19691};
// The promoted officers 750..785 in records 150..185.
inline constexpr uint32_t kBiographyRecordFirstPerson = 750;
inline constexpr uint32_t kBiographyRecordLastPerson = 785;
inline constexpr uint32_t kBiographyRecordOffset = 600;
// The made officers' message, which also serves the campaign's reward officer.
inline constexpr uint32_t kMadePersonBiographyMessage = 15751;
inline constexpr uint32_t kRewardPersonBiography = 1297;
inline constexpr uint32_t kMadePersonFirst = 1000;
inline constexpr uint32_t kMadePersonLast = 1149;

constexpr SBiographySource BiographySourceOf(uint32_t n)
{
    const auto in = [n](const SBiographyMessageRange& r) { return n >= r.uiFirst && n <= r.uiLast; };
    for (const SBiographyMessageRange& r : kBiographyRangesBeforeRecords) {
        if (in(r)) {
            return {SBiographySource::MESSAGE, r.uiBase + n};
        }
    }
    if (n >= kBiographyRecordFirstPerson && n <= kBiographyRecordLastPerson) {
        return {SBiographySource::RECORD, n - kBiographyRecordOffset};
    }
    if (in(kBiographyRangeAfterRecords)) {
        return {SBiographySource::MESSAGE, kBiographyRangeAfterRecords.uiBase + n};
    }
    if (n == kRewardPersonBiography) {
        return {SBiographySource::MADE_MESSAGE, kMadePersonBiographyMessage};
    }
    if (in(kBiographyRangeAfterReward)) {
        return {SBiographySource::MESSAGE, kBiographyRangeAfterReward.uiBase + n};
    }
    if (n >= kMadePersonFirst && n <= kMadePersonLast) {
        return {SBiographySource::MADE_MESSAGE, kMadePersonBiographyMessage};
    }
    return {SBiographySource::NONE, 0};
}
