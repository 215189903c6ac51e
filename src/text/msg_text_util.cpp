// Line breaking with kinsoku, font escape and link codes, and pages of message texts.
#include "text/msg_text_util.h"

#include <cstring>

#include "text/string_util.h"
#include "text/msg_bytecode.h"

namespace msg_text_util {

// Fits finished message texts into a fixed-width area. ConvertAutoLFString walks the source one
// character or code at a time, asks CheckEscapeCode and CheckLinkPopCode how long a code is and
// what it leaves open, and writes through CBoundedText, which refuses whatever would overrun the
// buffer. At a break the two kinsoku lists decide whether the last character written moves down as
// well. GetPageString works separately, counting line feeds to cut out a page. No state outlives a
// call.
constexpr uint16_t kLineHead[] = {0x2E,   0x2C,   0x5D,   0x29,   0x3E,   0x7D,   0x8144, 0x8143, 0x8141, 0x8142,
                                  0x8176, 0x8178, 0x816A, 0x8145, 0x8184, 0x81E2, 0x817A, 0x816E, 0x8174};
constexpr uint16_t kLineTail[] = {0x5B,   0x28,   0x3C,   0x7B,   0x8175, 0x8177,
                                  0x8169, 0x8183, 0x81E1, 0x8179, 0x816D, 0x8173};
constexpr char kEsc = static_cast<char>(msg_code::kEsc);
constexpr uint8_t kLinkA = msg_code::kLink;
constexpr uint8_t kLinkB = msg_code::kLinkOther;
constexpr uint32_t kLinkDigits = 8;

// The character code at p: two bytes for a lead byte with a second byte, else one.
uint16_t wCharAt(const uint8_t* p)
{
    // Bytes 0x81 0x41 give 0x8141, the form the kinsoku lists use. A lead byte right before the
    // terminator counts as one byte, so a caller stepping by character cannot jump over the end.
    if (string_util::IsZenkaku(p[0]) && p[1] != 0) {
        return static_cast<uint16_t>(p[0] << 8 | p[1]);
    }
    return p[0];
}

template <size_t N>
bool isInList(const uint16_t (&list)[N], const uint8_t* p)
{
    // ConvertAutoLFString passes null when the line has no previous character; that counts as not
    // listed.
    if (p == nullptr || p[0] == 0) {
        return false;
    }
    const uint16_t code = wCharAt(p);
    for (const uint16_t entry : list) {
        if (entry == code) {
            return true;
        }
    }
    return false;
}

void SetCode(char* code, uint32_t size, const char* p, uint32_t length)
{
    if (code == nullptr) {
        return;
    }
    // size is the whole buffer with its terminator and must be at least 1, or size - 1 would wrap
    // round.
    const uint32_t n = (length < size - 1) ? length : size - 1;
    std::memcpy(code, p, n);
    code[n] = '\0';
}

// The output of ConvertAutoLFString: a bounded text that refuses what does not fit.
class CBoundedText {
public:
    CBoundedText(char* dst, uint32_t size) : m_pDst(dst), m_uiSize(size) { m_pDst[0] = '\0'; }
    uint32_t uiLength() const { return m_uiLength; }
    bool bInsert(uint32_t at, const char* bytes, uint32_t n)
    {
        // The extra 1 is the terminator: with a size of 10 and 7 bytes held, 2 more fit and 3 do
        // not. A refusal changes nothing, so the text stays whole and terminated.
        if (m_uiLength + n + 1 > m_uiSize) {
            return false;
        }
        // The + 1 carries the terminator along with the tail. Source and target may overlap, hence
        // memmove.
        std::memmove(m_pDst + at + n, m_pDst + at, m_uiLength - at + 1);
        std::memcpy(m_pDst + at, bytes, n);
        m_uiLength += n;
        return true;
    }
    bool bAppend(const char* bytes, uint32_t n) { return bInsert(m_uiLength, bytes, n); }
    void Cut(uint32_t at)
    {
        m_uiLength = at;
        m_pDst[at] = '\0';
    }

private:
    char* m_pDst;
    uint32_t m_uiSize;
    uint32_t m_uiLength = 0;
};

}  // namespace msg_text_util

bool IsLineHeadKinsokuString(const uint8_t* p) { return msg_text_util::isInList(msg_text_util::kLineHead, p); }

bool IsLineTailKinsokuString(const uint8_t* p) { return msg_text_util::isInList(msg_text_util::kLineTail, p); }

bool CheckEscapeCode(const char* p, char* code, int32_t* half, int32_t* length)
{
    if (length != nullptr) {
        *length = 0;
    }
    if (p == nullptr || p[0] != msg_text_util::kEsc || p[1] != '[') {
        return false;
    }
    int32_t value = 0;
    int32_t digits = 0;
    int32_t i = 2;
    for (; p[i] >= '0' && p[i] <= '9'; ++i) {
        // A third digit makes it no escape at all; length is still 0 then, and code and half are
        // unchanged.
        if (++digits > 2) {
            return false;
        }
        value = value * 10 + (p[i] - '0');
    }
    const char letter = p[i];
    if (letter != 'h' && letter != 'z' && letter != 'x' && letter != 'g' && letter != 'd') {
        return false;
    }
    // For ESC "[12x" the letter is at index 4, so the size is 5.
    const int32_t size = i + 1;
    if (length != nullptr) {
        *length = size;
    }
    switch (letter) {
    case 'x':
        if (value != 0) {
            msg_text_util::SetCode(code, kEscapeCodeSize, p, static_cast<uint32_t>(size));
        } else if (code != nullptr) {
            code[0] = '\0';
        }
        return true;
    case 'd':
        if (code != nullptr) {
            code[0] = '\0';
        }
        return true;
    // Only half changes here; an open colour stays in code, just as the colour letters leave half
    // alone.
    case 'h':
    case 'z':
        if (half != nullptr) {
            *half = (letter == 'h') ? 1 : 0;
        }
        return true;
    default:
        return false;
    }
}

bool CheckLinkPopCode(const char* p, char* code, int32_t* length)
{
    using namespace msg_text_util;
    if (length != nullptr) {
        *length = 0;
    }
    if (p == nullptr) {
        return false;
    }
    const auto lead = static_cast<uint8_t>(p[0]);
    if (lead != kLinkA && lead != kLinkB) {
        return false;
    }
    uint32_t size = 0;
    if (p[1] == ']') {
        if (code != nullptr) {
            code[0] = '\0';
        }
        size = 2;
    } else if (p[1] == '[' && p[2] != '\0') {
        // The short form is three bytes: lead, '[' and one byte. With 'I' and all eight digits it
        // becomes 4 + 8 = 12 bytes, which fits kLinkCodeSize with its terminator. Fewer digits
        // leave it at three.
        size = 3;
        if (static_cast<uint8_t>(p[2]) == kLinkA && p[3] == 'I') {
            uint32_t d = 0;
            // The terminator is not a digit, so the scan cannot run past the end of the text.
            while (d < kLinkDigits && p[4 + d] >= '0' && p[4 + d] <= '9') {
                ++d;
            }
            if (d == kLinkDigits) {
                size = 4 + kLinkDigits;
            }
        }
        SetCode(code, kLinkCodeSize, p, size);
    } else {
        return false;
    }
    if (length != nullptr) {
        *length = static_cast<int32_t>(size);
    }
    return true;
}

int32_t ConvertAutoLFString(char* dst, uint32_t dstSize, const char* src, int32_t width, int32_t maxLines,
                            EKinsokuType rule)
{
    using namespace msg_text_util;
    if (dst == nullptr || dstSize == 0) {
        return 0;
    }
    CBoundedText out(dst, dstSize);
    if (src == nullptr || width < 1 || src[0] == '\0') {
        return 0;
    }
    // colour and link hold the codes open at the current point, empty when none is. They must last
    // across the whole loop, because each break repeats them on the new line.
    char colour[kEscapeCodeSize] = {};
    char link[kLinkCodeSize] = {};
    int32_t half = 0;
    int32_t column = 0;
    int32_t lines = 1;
    bool hasPrevious = false;
    // An offset into dst, not into src: inserted breaks make the two drift apart.
    uint32_t previousAt = 0;
    int32_t previousWidth = 0;
    const auto* p = reinterpret_cast<const uint8_t*>(src);
    while (*p != 0) {
        uint32_t bytes = 1;
        int32_t columns = 1;
        bool lineFeed = false;
        int32_t codeLength = 0;
        if (string_util::IsZenkaku(p[0]) && p[1] != 0) {
            bytes = 2;
            // While half is set, a double-byte katakana still takes two bytes but counts as one
            // column.
            columns = (half != 0 && string_util::IsZenkakuKatakana(wCharAt(p))) ? 1 : 2;
        } else if (p[0] == '\n') {
            columns = 0;
            lineFeed = true;
        } else if (string_util::IsTranslateHankakuCode(reinterpret_cast<const char*>(p))) {
            bytes = 2;
        } else if (p[0] == static_cast<uint8_t>(kEsc)) {
            // An escape that is not accepted keeps bytes and columns at 1 and is copied on like an
            // ordinary character.
            if (CheckEscapeCode(reinterpret_cast<const char*>(p), colour, &half, &codeLength)) {
                bytes = static_cast<uint32_t>(codeLength);
                columns = 0;
            }
        } else if (p[0] == kLinkA || p[0] == kLinkB) {
            if (CheckLinkPopCode(reinterpret_cast<const char*>(p), link, &codeLength)) {
                bytes = static_cast<uint32_t>(codeLength);
                columns = 0;
            }
        }
        // Codes have 0 columns and never cause a break. With width 10 and column 9, a single-byte
        // character still fits (10), while a double-byte one (11) breaks first.
        const bool needBreak = lineFeed || (columns > 0 && column + columns > width);
        bool hangs = false;
        if (needBreak) {
            const uint8_t* previous = hasPrevious ? reinterpret_cast<const uint8_t*>(dst) + previousAt : nullptr;
            bool beforePrevious = false;
            if (rule == KINSOKU_HANG) {
                // A hanging character is written past the width without a break; the next
                // character with columns is then tested again. A line feed from the source cannot
                // hang.
                if (!lineFeed && IsLineHeadKinsokuString(p)) {
                    hangs = true;
                } else {
                    beforePrevious = IsLineTailKinsokuString(previous);
                }
            } else if (rule == KINSOKU_MOVE) {
                beforePrevious = previous != nullptr && (IsLineHeadKinsokuString(p) || IsLineTailKinsokuString(previous));
            }
            if (!hangs) {
                const bool last = maxLines > 0 && lines >= maxLines;
                // Room for the closing link code, the line feed, and both open codes at their
                // longest.
                char breakText[2 + 1 + kEscapeCodeSize + kLinkCodeSize];
                uint32_t n = 0;
                // An open link is closed before the line feed, with its own lead byte, and opened
                // again after it, so that no link spans two lines.
                if (link[0] == static_cast<char>(kLinkA) || link[0] == static_cast<char>(kLinkB)) {
                    breakText[n++] = link[0];
                    breakText[n++] = ']';
                }
                if (!last) {
                    breakText[n++] = '\n';
                    const auto colourLength = static_cast<uint32_t>(std::strlen(colour));
                    std::memcpy(breakText + n, colour, colourLength);
                    n += colourLength;
                    const auto linkLength = static_cast<uint32_t>(std::strlen(link));
                    std::memcpy(breakText + n, link, linkLength);
                    n += linkLength;
                }
                if (beforePrevious) {
                    // On the last permitted line there is nowhere to move the previous character
                    // to, so it is dropped and only the link's closing code follows.
                    if (last) {
                        out.Cut(previousAt);
                        out.bAppend(breakText, n);
                        return lines;
                    }
                    if (!out.bInsert(previousAt, breakText, n)) {
                        return lines;
                    }
                    // The previous character now stands n bytes further on and is the first of the
                    // new line. With KINSOKU_MOVE and width 10, "abcdefghij." becomes "abcdefghi",
                    // a line feed and "j.": column restarts at 1 for the "j", then the "." makes
                    // it 2.
                    previousAt += n;
                    ++lines;
                    column = previousWidth;
                } else {
                    if (!out.bAppend(breakText, n)) {
                        return lines;
                    }
                    if (last) {
                        return lines;
                    }
                    ++lines;
                    column = 0;
                    // The new line is still empty; without this a later break could pull back a
                    // character from the line above.
                    hasPrevious = false;
                }
            }
        }
        // A line feed from the source has already been written as part of breakText, so it is only
        // stepped over here.
        if (!lineFeed) {
            if (columns > 0) {
                hasPrevious = true;
                // Taken before the append, so it marks where the character starts. Codes do not
                // count as a previous character.
                previousAt = out.uiLength();
                previousWidth = columns;
            }
            if (!out.bAppend(reinterpret_cast<const char*>(p), bytes)) {
                return lines;
            }
            column += columns;
        }
        p += bytes;
    }
    return lines;
}

bool GetPageString(char* dst, uint32_t dstSize, const char* src, int32_t page, int32_t linesPerPage)
{
    if (dst == nullptr || dstSize == 0) {
        return false;
    }
    dst[0] = '\0';
    if (src == nullptr || page < 0 || linesPerPage < 1) {
        return false;
    }
    const int64_t first = static_cast<int64_t>(page) * linesPerPage;
    const int64_t last = first + linesPerPage - 1;
    int64_t line = 0;
    uint32_t length = 0;
    const auto* p = reinterpret_cast<const uint8_t*>(src);
    while (*p != 0 && line <= last) {
        const uint32_t bytes = (string_util::IsZenkaku(p[0]) && p[1] != 0) ? 2 : 1;
        if (p[0] == '\n') {
            // Counted before the copy, so a line feed belongs to the line it opens. A page
            // therefore does not end with the feed that leads to the next page, and a later page
            // starts with one, which is removed after the loop.
            ++line;
        }
        if (line >= first && line <= last) {
            if (length + bytes + 1 > dstSize) {
                break;
            }
            std::memcpy(dst + length, p, bytes);
            length += bytes;
        }
        p += bytes;
    }
    dst[length] = '\0';
    if (dst[0] == '\n') {
        // length bytes are the remaining length - 1 characters' bytes plus the terminator.
        std::memmove(dst, dst + 1, length);
    }
    // A page past the end of the text also answers true, with an empty dst.
    return true;
}
