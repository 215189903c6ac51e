// The words a negotiation screen shows for a success prospect.
#pragma once

#include <cstdint>

#include "rules/quorfunc_gaikou_eval.h"  // ESeikouMikomi
#include "text/str_enum_text.h"       // str::strGetSeikouMikomi

// The two wordings of a prospect grade.
inline constexpr int32_t kSeikouMikomiWordingGraded = 0;  // "なし", "低い" ... "確実"
inline constexpr int32_t kSeikouMikomiWordingPlain = 1;   // "なし" or "あり"

// Texts of the prospect rows.
inline constexpr const char* kGaikouTextDash = "－";
inline constexpr const char* kGaikouTextNashi = "なし";
inline constexpr const char* kGaikouTextAri = "あり";

