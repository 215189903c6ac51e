// Half-width katakana and full-width kana: the widening table, its inverse for the half-width font,
// and the character tests.
#include "text/string_util.h"

#include <array>

namespace string_util_table {

// The full-width codes of the printable single-byte characters 0x20-0x7E.
constexpr uint16_t kWideAscii[0x7F - 0x20] = {
    0x8140, 0x8149, 0x8168, 0x8194, 0x8190, 0x8193, 0x8195, 0x8166, 0x8169, 0x816A, 0x8196, 0x817B,
    0x8143, 0x817C, 0x8144, 0x815E, 0x824F, 0x8250, 0x8251, 0x8252, 0x8253, 0x8254, 0x8255, 0x8256,
    0x8257, 0x8258, 0x8146, 0x8147, 0x8183, 0x8181, 0x8184, 0x8148, 0x8197, 0x8260, 0x8261, 0x8262,
    0x8263, 0x8264, 0x8265, 0x8266, 0x8267, 0x8268, 0x8269, 0x826A, 0x826B, 0x826C, 0x826D, 0x826E,
    0x826F, 0x8270, 0x8271, 0x8272, 0x8273, 0x8274, 0x8275, 0x8276, 0x8277, 0x8278, 0x8279, 0x816D,
    0x818F, 0x816E, 0x814F, 0x8151, 0x814D, 0x8281, 0x8282, 0x8283, 0x8284, 0x8285, 0x8286, 0x8287,
    0x8288, 0x8289, 0x828A, 0x828B, 0x828C, 0x828D, 0x828E, 0x828F, 0x8290, 0x8291, 0x8292, 0x8293,
    0x8294, 0x8295, 0x8296, 0x8297, 0x8298, 0x8299, 0x829A, 0x816F, 0x8162, 0x8170, 0x8160,
};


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
constexpr uint8_t kKanaLongVowel = 0xB0;
constexpr uint8_t kVoiced = 0xDE;
constexpr uint8_t kSemiVoiced = 0xDF;
constexpr uint16_t kLongVowel = 0x815B;
constexpr uint16_t kKatakanaFirst = 0x8340;
constexpr uint16_t kKatakanaVu = 0x8394;
constexpr uint8_t kFontVu = 0xF9;
constexpr uint8_t kNoHankaku = 0x20;

constexpr bool bTakesVoiced(uint32_t c) { return c == kKanaU || (c >= 0xB6 && c <= 0xC4) || (c >= 0xCA && c <= 0xCE); }
constexpr bool bTakesSemiVoiced(uint32_t c) { return c >= 0xCA && c <= 0xCE; }

// The half-width font's one-byte code of kana with mark (the caller checked the kana takes it):
// KA-TO voiced 0xE0-0xEE, HA-HO voiced and semi-voiced alternating 0xEF-0xF8, VU 0xF9.
constexpr uint8_t byFontCode(uint32_t kana, uint32_t mark)
{
    if (kana == kKanaU) {
        return kFontVu;
    }
    if (bTakesSemiVoiced(kana)) {
        return static_cast<uint8_t>(2u * kana - (mark == kSemiVoiced ? 164u : 165u));
    }
    return static_cast<uint8_t>(kana + 42u);
}

// Half-width forms of the katakana 0x8340-0x8394, derived from the widening table: the plain kana,
// then the voiced (+1) and semi-voiced (+2) codes of the kana that take the marks; what stays
// unfilled has no half-width kana.
constexpr std::array<uint8_t, kKatakanaVu - kKatakanaFirst + 1> kHankakuOfKatakana = [] {
    std::array<uint8_t, kKatakanaVu - kKatakanaFirst + 1> table{};
    table.fill(kNoHankaku);
    for (uint32_t kana = kFirstKana; kana <= kLastKana; ++kana) {
        const uint16_t code = kKatakana[kana - kFirstKana];
        if (code == kLongVowel) {
            continue;
        }
        table[code - kKatakanaFirst] = static_cast<uint8_t>(kana);
        if (bTakesVoiced(kana) && kana != kKanaU) {
            table[code + 1 - kKatakanaFirst] = byFontCode(kana, kVoiced);
        }
        if (bTakesSemiVoiced(kana)) {
            table[code + 2 - kKatakanaFirst] = byFontCode(kana, kSemiVoiced);
        }
    }
    table[kKatakanaVu - kKatakanaFirst] = kFontVu;
    return table;
}();

}  // namespace string_util_table

uint16_t Han2zen(uint8_t kana, uint8_t mark, int32_t katakana)
{
    using namespace string_util_table;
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

bool bIsKanji(uint32_t c) { return isKanji(c); }

uint16_t CZenkakuHankaku::Hankaku2Zenkaku(uint16_t c)
{
    return c <= 0xFFu ? Han2zen(static_cast<uint8_t>(c), 0, 0) : 0;
}

uint16_t CZenkakuHankaku::Hankaku2ZenkakuKatakana(uint16_t c)
{
    return c <= 0xFFu ? Han2zen(static_cast<uint8_t>(c), 0, 1) : 0;
}

namespace string_util {

bool IsZenkaku(uint32_t c) { return isKanji(c); }

bool IsZenkakuKatakana(uint16_t code)
{
    return (code >= 0x8340 && code <= 0x838D) || code == 0x838F || (code >= 0x8392 && code <= 0x8394) ||
           code == 0x815B;
}

uint16_t ZenkakuKatakana2Hankaku(uint16_t code)
{
    using namespace string_util_table;
    if (code >= kKatakanaFirst && code <= kKatakanaVu) {
        return kHankakuOfKatakana[code - kKatakanaFirst];
    }
    return code >= kLongVowel ? kKanaLongVowel : code;
}

bool IsEnableDakuten(uint16_t c) { return string_util_table::bTakesVoiced(c); }

bool IsEnableHandakuten(uint16_t c) { return string_util_table::bTakesSemiVoiced(c); }

bool IsTranslateHankakuCode(const char* p)
{
    using namespace string_util_table;
    if (p == nullptr || p[0] == '\0') {
        return false;
    }
    const auto kana = static_cast<uint8_t>(p[0]);
    const auto mark = static_cast<uint8_t>(p[1]);
    return (bTakesSemiVoiced(kana) && (mark == kSemiVoiced || mark == kVoiced)) ||
           (bTakesVoiced(kana) && mark == kVoiced);
}

uint16_t TranslateHankakuCode(const char*& p)
{
    const auto kana = static_cast<uint8_t>(p[0]);
    if (kana == 0) {
        return 0;
    }
    if (IsTranslateHankakuCode(p)) {
        const auto mark = static_cast<uint8_t>(p[1]);
        p += 2;
        return string_util_table::byFontCode(kana, mark);
    }
    p += 1;
    return kana;
}

uint16_t wWideAscii(uint8_t c)
{
    return c >= 0x20 && c < 0x7F ? string_util_table::kWideAscii[c - 0x20] : 0;
}

}  // namespace string_util
