// The words a negotiation screen shows for a success prospect.
#pragma once

#include <cstdint>

#include "rules/quorfunc_gaikou_eval.h"  // ESeikouMikomi

// The two wordings of a prospect grade.
inline constexpr int32_t kSeikouMikomiWordingGraded = 0;  // "なし", "低い" ... "確実"
inline constexpr int32_t kSeikouMikomiWordingPlain = 1;   // "なし" or "あり"

// Texts of the prospect rows.
inline constexpr const char* kGaikouTextDash = "－";
inline constexpr const char* kGaikouTextNashi = "なし";
inline constexpr const char* kGaikouTextAri = "あり";

namespace str {
// The text of a prospect grade 0..6 in a wording; the empty text for a grade outside 0..6.
const char* strGetSeikouMikomi(ESeikouMikomi grade, int32_t wording);
}  // namespace str
