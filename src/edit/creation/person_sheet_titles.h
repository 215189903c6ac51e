// The officer sheet's column numbers and titles that the ability and life editors of the new-officer
// making and of the edit mode title their rows with.
#pragma once
#include <cstdint>

namespace person_sheet_titles {

// Officer columns: the first of the four abilities (leadership to politics), the birth and death years.
inline constexpr int32_t kAbilityColumn = 15;
inline constexpr int32_t kBirthColumn = 12;
inline constexpr int32_t kDeathColumn = 13;
// "能力", "合計", "寿命", "生没年"
inline constexpr const char* kAbilityTitle = "\x94\x5c\x97\xcd";
inline constexpr const char* kSumTitle = "\x8d\x87\x8c\x76";
inline constexpr const char* kSpanTitle = "\x8e\xf5\x96\xbd";
inline constexpr const char* kYearsTitle = "\x90\xb6\x96\x76\x94\x4e";

}  // namespace person_sheet_titles
