// The choice rows of an officer's personality that the new-officer personality dialog and the officer
// editor's person page share: the traits' titles and choice texts (sex, righteousness, bravery, troop
// arm, voice), the troop arms behind the arm choices, and the layout of one row.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

struct SFontSelectData;

namespace personality_rows {

enum ETrait : int32_t { TRAIT_SEX = 0, TRAIT_GIRI, TRAIT_BRAVERY, TRAIT_HEIKA, TRAIT_VOICE, TRAIT_NUM };

// 男 女; 1..5; 1..4
inline constexpr const char* kSex[] = {"\x92\x6a", "\x8f\x97"};
inline constexpr const char* kGiri[] = {"1", "2", "3", "4", "5"};
inline constexpr const char* kBravery[] = {"1", "2", "3", "4"};
// 軽槍 軽騎 軽弓 山越 藤甲 鉄車 戦象 烏丸 匈奴, the troop arms they choose.
inline constexpr const char* kHeika[] = {"\x8c\x79\x91\x84", "\x8c\x79\x8b\x52", "\x8c\x79\x8b\x7c",
                                         "\x8e\x52\x89\x7a", "\x93\xa1\x8d\x62", "\x93\x53\x8e\xd4",
                                         "\x90\xed\x8f\xdb", "\x89\x47\x8a\xdb", "\x99\xb1\x93\x7a"};
inline constexpr int32_t kHeikaArm[] = {0, 1, 2, 12, 13, 14, 15, 16, 17};
// 若者 勇将 乱暴 威厳 老将 普通 丁寧 策士 能吏 老獪 清楚 妙齢 勇敢 妖艶
inline constexpr const char* kVoice[] = {"\x8e\xe1\x8e\xd2", "\x97\x45\x8f\xab", "\x97\x90\x96\x5c", "\x88\xd0\x8c\xb5",
                                         "\x98\x56\x8f\xab", "\x95\x81\x92\xca", "\x92\x9a\x94\x4a", "\x8d\xf4\x8e\x6d",
                                         "\x94\x5c\x97\x99", "\x98\x56\xe0\xd4", "\x90\xb4\x91\x5e", "\x96\xad\x97\xee",
                                         "\x97\x45\x8a\xb8", "\x97\x64\x89\x90"};
inline constexpr int32_t kHeikaNum = sizeof(kHeikaArm) / sizeof(kHeikaArm[0]);
inline constexpr int32_t kVoiceNum = sizeof(kVoice) / sizeof(kVoice[0]);

// Each trait's title ("性別" "義理" "勇猛" "兵科" "音声"), choice texts and number of choices.
inline constexpr const char* kTitles[TRAIT_NUM] = {"\x90\xab\x95\xca", "\x8b\x60\x97\x9d", "\x97\x45\x96\xd2",
                                                   "\x95\xba\x89\xc8", "\x89\xb9\x90\xba"};
inline constexpr const char* const* kTexts[TRAIT_NUM] = {kSex, kGiri, kBravery, kHeika, kVoice};
inline constexpr int32_t kCounts[TRAIT_NUM] = {2, 5, 4, kHeikaNum, kVoiceNum};

// The row of trait over view (its arrows 80 in from the left and 40 from the right): choice i at x 110
// + 120 * i (troop arms and voices: 60 * i), the voices from the eleventh on at wrapX + 60 each; the
// choices' places into choices (kCounts[trait] of them).
void BuildRow(SFontSelectData& row, CREGION* choices, int32_t trait, const CREGION& view, int32_t wrapX);

}  // namespace personality_rows
