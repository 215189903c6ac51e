// The words a negotiation screen shows for a success prospect.
#pragma once

#include <cstdint>

#include "rules/quorfunc_gaikou_eval.h"  // ESeikouMikomi
#include "text/str_enum_text.h"       // str::strGetSeikouMikomi

// The two wordings of a prospect grade.
inline constexpr int32_t kSeikouMikomiWordingGraded = 0;  // "なし", "低い" ... "確実"
inline constexpr int32_t kSeikouMikomiWordingPlain = 1;   // "なし" or "あり"

// Texts of the prospect rows (Shift-JIS): "－", "なし", "あり".
inline constexpr const char* kGaikouTextDash = "\x81\x7C";
inline constexpr const char* kGaikouTextNashi = "\x82\xC8\x82\xB5";
inline constexpr const char* kGaikouTextAri = "\x82\xA0\x82\xE8";

