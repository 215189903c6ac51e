// Half-width katakana and full-width kana: the widening table and the character tests.
#include "text/kana_width.h"

#include "core/lowlib/sjis_string.h"

namespace kana_width {

// Full-width katakana of the half-width katakana 0xA6-0xDD, in byte order: each is the compatibility
// decomposition of the half-width character, encoded in Shift-JIS.
constexpr uint16_t kKatakana[] = {
    0x8392, 0x8340, 0x8342, 0x8344, 0x8346, 0x8348, 0x8383, 0x8385, 0x8387, 0x8362, 0x815B, 0x8341,
    0x8343, 0x8345, 0x8347, 0x8349, 0x834A, 0x834C, 0x834E, 0x8350, 0x8352, 0x8354, 0x8356, 0x8358,
    0x835A, 0x835C, 0x835E, 0x8360, 0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B, 0x836C, 0x836D,
    0x836E, 0x8371, 0x8374, 0x8377, 0x837A, 0x837D, 0x837E, 0x8380, 0x8381, 0x8382, 0x8384, 0x8386,
    0x8388, 0x8389, 0x838A, 0x838B, 0x838C, 0x838D, 0x838F, 0x8393,
};
constexpr uint8_t kFirstKana = 0xA6;
constexpr uint8_t kLastKana = 0xDD;
constexpr uint8_t kKanaU = 0xB3;
constexpr uint8_t kVoiced = 0xDE;
constexpr uint8_t kSemiVoiced = 0xDF;
constexpr uint16_t kLongVowel = 0x815B;
constexpr uint16_t kKatakanaVu = 0x8394;

}  // namespace kana_width

uint16_t Han2zen(uint8_t kana, uint8_t mark, int32_t katakana)
{
    using namespace kana_width;
    if (kana < kFirstKana || kana > kLastKana) {
        return 0;
    }
    uint16_t code = kKatakana[kana - kFirstKana];
    if (code == kLongVowel) {
        return code;
    }
    if (mark == kVoiced) {
        code = (kana == kKanaU) ? kKatakanaVu : static_cast<uint16_t>(code + 1);
    } else if (mark == kSemiVoiced) {
        code = static_cast<uint16_t>(code + 2);
    }
    if (katakana != 0) {
        return code;
    }
    // Hiragana: the katakana block skips 0x7F, the hiragana block does not.
    uint32_t low = code & 0xFFu;
    low = low + 0x5Fu - (low >= 0x80u ? 1u : 0u);
    return static_cast<uint16_t>(0x8200u | (low & 0xFFu));
}

namespace string_util {

bool IsZenkaku(uint32_t c) { return isKanji(c); }

bool IsZenkakuKatakana(uint16_t code)
{
    return (code >= 0x8340 && code <= 0x838D) || code == 0x838F || (code >= 0x8392 && code <= 0x8394) ||
           code == 0x815B;
}

bool IsTranslateHankakuCode(const char* p)
{
    if (p == nullptr || p[0] == '\0') {
        return false;
    }
    const auto kana = static_cast<uint8_t>(p[0]);
    const auto mark = static_cast<uint8_t>(p[1]);
    const bool dakuten = kana == 0xB3 || (kana >= 0xB6 && kana <= 0xC4) || (kana >= 0xCA && kana <= 0xCE);
    const bool handakuten = kana >= 0xCA && kana <= 0xCE;
    return (handakuten && (mark == 0xDF || mark == 0xDE)) || (dakuten && mark == 0xDE);
}

}  // namespace string_util
