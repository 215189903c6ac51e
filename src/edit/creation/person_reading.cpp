// Readings of made names between the keyboard's full-width kana and the stored half-width katakana.
#include "edit/creation/person_reading.h"

#include <cstring>

#include "core/lowlib/ring_string_buffer.h"
#include "core/lowlib/sjis_string.h"
#include "text/string_util.h"

namespace person_reading {
namespace {

constexpr uint32_t kOutMax = CRingStringBuffer::kBufferSize - 1;
constexpr uint8_t kVoiced = 0xDE;
constexpr uint8_t kSemiVoiced = 0xDF;
// The half-width font's one-byte codes of the voiced and semi-voiced katakana.
constexpr uint16_t kVoicedCodeFirst = 0xE0;
constexpr uint16_t kVoicedKaToLast = 0xEE;  // GA..DO: KA..TO (0xB6..0xC4) and the voiced mark
constexpr uint16_t kVoicedHaFirst = 0xEF;   // BA PA BI PI ... BO PO: HA..HO (0xCA..0xCE) and a mark
constexpr uint16_t kVoicedCodeLast = 0xF8;
constexpr uint8_t kKanaKa = 0xB6;
constexpr uint8_t kKanaHa = 0xCA;
// The full-width voiced and semi-voiced marks.
constexpr uint16_t kWideVoiced = 0x814A;
constexpr uint16_t kWideSemiVoiced = 0x814B;

uint8_t byteAt(const char* p, uint32_t i) { return static_cast<uint8_t>(p[i]); }

// Appends bytes to out at length n, when they fit whole.
bool bPut(char* out, uint32_t& n, uint16_t code, bool wide)
{
    const uint32_t size = wide ? 2U : 1U;
    if (n + size > kOutMax) {
        return false;
    }
    if (wide) {
        out[n++] = static_cast<char>(code >> 8);
    }
    out[n++] = static_cast<char>(code & 0xFF);
    return true;
}

}  // namespace

namespace {

// One character as written out: its code and whether it takes two bytes.
struct SChar {
    uint16_t code;
    bool wide;
};

// text character by character into a ring buffer, each as map gives it, cut where one would not fit.
template <class TMap>
const char* MapCharacters(const char* text, TMap map)
{
    char* out = g_RingStringBuffer.strGetBuffer();
    if (text == nullptr) {
        return out;
    }
    uint32_t n = 0;
    for (uint32_t i = 0; text[i] != 0;) {
        const bool wide = isKanji(byteAt(text, i)) && text[i + 1] != 0;
        const uint16_t code = wide ? static_cast<uint16_t>(byteAt(text, i) << 8 | byteAt(text, i + 1)) : byteAt(text, i);
        const SChar c = map(SChar{code, wide});
        if (!bPut(out, n, c.code, c.wide)) {
            break;
        }
        i += wide ? 2 : 1;
    }
    out[n] = 0;
    return out;
}

}  // namespace

const char* Hiragana2Katakana(const char* text)
{
    return MapCharacters(text, [](SChar c) {
        if (c.wide && c.code >= 0x829F && c.code <= 0x82DD) {
            c.code = static_cast<uint16_t>(c.code + 0xA1);
        } else if (c.wide && c.code >= 0x82DE && c.code <= 0x82F1) {
            c.code = static_cast<uint16_t>(c.code + 0xA2);
        }
        return c;
    });
}

const char* WidenLatin(const char* text)
{
    return MapCharacters(text, [](SChar c) {
        if (const uint16_t wide = c.wide ? 0 : string_util::wWideAscii(static_cast<uint8_t>(c.code)); wide != 0) {
            return SChar{wide, true};
        }
        return c;
    });
}

const char* Zenkaku2Hankaku(const char* text)
{
    char* out = g_RingStringBuffer.strGetBuffer();
    if (text == nullptr) {
        return out;
    }
    uint32_t n = 0;
    for (uint32_t i = 0; text[i] != 0;) {
        const uint16_t code = static_cast<uint16_t>(byteAt(text, i) << 8 | byteAt(text, i + 1));
        if (!string_util::IsZenkakuKatakana(code)) {
            if (!bPut(out, n, byteAt(text, i), false)) {
                break;
            }
            ++i;
            continue;
        }
        const uint16_t h = string_util::ZenkakuKatakana2Hankaku(code);
        i += 2;
        bool fits = true;
        if (h >= kVoicedCodeFirst && h <= kVoicedKaToLast) {
            fits = n + 2 <= kOutMax && bPut(out, n, static_cast<uint16_t>(kKanaKa + (h - kVoicedCodeFirst)), false) &&
                   bPut(out, n, kVoiced, false);
        } else if (h >= kVoicedHaFirst && h <= kVoicedCodeLast) {
            const uint32_t k = h - kVoicedHaFirst;
            fits = n + 2 <= kOutMax && bPut(out, n, static_cast<uint16_t>(kKanaHa + k / 2), false) &&
                   bPut(out, n, (k % 2) == 0 ? kVoiced : kSemiVoiced, false);
        } else {
            fits = bPut(out, n, h, false);
        }
        if (!fits) {
            break;
        }
    }
    out[n] = 0;
    return out;
}

const char* Hankaku2Zenkaku(const char* text)
{
    char* out = g_RingStringBuffer.strGetBuffer();
    if (text == nullptr) {
        return out;
    }
    uint32_t n = 0;
    for (uint32_t i = 0; text[i] != 0;) {
        const uint8_t c = byteAt(text, i);
        const uint8_t next = byteAt(text, i + 1);
        uint16_t wide = 0;
        uint16_t mark = 0;
        uint32_t advance = 1;
        if (isKanji(c)) {
            if (next == 0) {
                break;
            }
            wide = static_cast<uint16_t>(c << 8 | next);
            advance = 2;
        } else if (next == kVoiced || next == kSemiVoiced) {
            // A kana and its mark are one position: the voiced kana where it has one, else the kana
            // followed by the full-width mark.
            advance = 2;
            if (string_util::IsTranslateHankakuCode(text + i)) {
                wide = Han2zen(c, next, 1);
            } else {
                wide = CZenkakuHankaku::Hankaku2ZenkakuKatakana(c);
                mark = next == kVoiced ? kWideVoiced : kWideSemiVoiced;
            }
        } else {
            wide = CZenkakuHankaku::Hankaku2ZenkakuKatakana(c);
        }
        if (wide == 0 || !bPut(out, n, wide, true) || (mark != 0 && !bPut(out, n, mark, true))) {
            break;
        }
        i += advance;
    }
    out[n] = 0;
    return out;
}

const char* StoredReading(const char* typed) { return Zenkaku2Hankaku(Hiragana2Katakana(typed)); }

void PutField(uint8_t* field, uint32_t width, const char* text)
{
    if (field == nullptr || width == 0) {
        return;
    }
    std::memset(field, 0, width);
    szStrNCpy(reinterpret_cast<char*>(field), text != nullptr ? text : "", width - 1);
}

}  // namespace person_reading
