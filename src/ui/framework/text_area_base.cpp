// Text layout of the text areas: escapes, line breaking with the kinsoku rules, vertical writing,
// key guides, composed kana, placement of lines, measuring and the formatted draws.
#include "ui/framework/text_area_base.h"

#include <cstring>

#include <new>

#include "core/lowlib/printf_core.h"
#include "core/lowlib/sjis_string.h"
#include "text/string_util.h"
#include "ui/framework/key_guide.h"

namespace text_area_base {

constexpr uint8_t kEsc = 0x1B;
constexpr uint16_t kEllipsis = 0x8163;  // …
constexpr uint16_t kDash = 0x815C;      // ―
constexpr uint16_t kLineEndChars[] = {0x8141, 0x8142, 0x8145, 0x8148, 0x8149, 0x8176, 0x8178, 0x816A, 0x817A,
                                      0x816E, 0x8170, 0x8184, 0x81E2, 0x816C, 0x8166, 0x8168, 0x815B, 0x8160};
constexpr uint16_t kLineTopChars[] = {0x8175, 0x8177, 0x8169, 0x8179, 0x816D, 0x816F,
                                      0x8183, 0x81E1, 0x816B, 0x8165, 0x8167};
constexpr int32_t kMeasureWrap = 80;

// The two format buffers every text area shares.
char g_szFormatBuffer[CTextAreaBase::kFormatBufferSize];
char g_szFormatBufferXY[CTextAreaBase::kFormatBufferSize];

// An escape at p (p[0] is ESC): what it does and how many bytes it takes.
struct SEscape {
    enum EKind { END, LITERAL, HALF_ON, HALF_OFF, COLOUR } eKind;
    int32_t n;
    uint32_t uiLength;
};

SEscape ParseEscape(const char* p)
{
    if (p[1] == '\0') {
        return {SEscape::END, 0, 1};
    }
    if (p[1] != '[') {
        // The ESC is dropped; the next character is drawn as it stands.
        return {SEscape::LITERAL, 0, 1};
    }
    if (p[2] == '\0') {
        return {SEscape::END, 0, 2};
    }
    if (p[2] == 'h' || p[2] == 'z') {
        return {p[2] == 'h' ? SEscape::HALF_ON : SEscape::HALF_OFF, 0, 3};
    }
    // Any byte but NUL counts as a digit worth its value minus '0'.
    const int32_t first = static_cast<uint8_t>(p[2]) - '0';
    if (p[3] == '\0') {
        return {SEscape::END, 0, 3};
    }
    if (p[3] == 'x') {
        return {SEscape::COLOUR, first, 4};
    }
    const int32_t n = first * 10 + (static_cast<uint8_t>(p[3]) - '0');
    // A third digit is not part of the code: it is read as text.
    return {SEscape::COLOUR, n, p[4] == 'x' ? 5u : 4u};
}

uint16_t wCharAt(const char* p)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(p[0]) << 8 | static_cast<uint8_t>(p[1]));
}

bool isIn(uint16_t code, const uint16_t* list, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (list[i] == code) {
            return true;
        }
    }
    return false;
}

// A key guide's width in half-width cells and its picture's width (2 cells and no offset when the
// picture is not to be had).
void KeyGuideSize(uint16_t code, int32_t fw, uint32_t* units, int32_t* pictureWidth)
{
    CREGION src(0, 0, 2 * fw, 0);
    *units = 2;
    pGetKeyGuideSurface(code, units, &src);
    *pictureWidth = src.width;
}

// The cells one character at p takes in a measure, and its bytes through length; 0 cells and 0
// bytes at the end of the text.
int32_t nMeasureChar(const char* p, uint32_t* length)
{
    const auto c = static_cast<uint8_t>(p[0]);
    if (c == 0) {
        *length = 0;
        return 0;
    }
    if (c == kEsc) {
        const SEscape e = ParseEscape(p);
        *length = e.eKind == SEscape::END ? 0 : e.uiLength;
        return 0;
    }
    if (isKanji(c)) {
        if (p[1] == '\0') {
            *length = 0;
            return 0;
        }
        *length = 2;
        const uint16_t code = wCharAt(p);
        if (isKeyGuide(code)) {
            uint32_t units = 2;
            int32_t width = 0;
            KeyGuideSize(code, 0, &units, &width);
            return static_cast<int32_t>(units);
        }
        return 2;
    }
    *length = CFontMgr::isTransportDakuten(p) ? 2 : 1;
    return 1;
}

}  // namespace text_area_base

bool isLineEndSpecialChar(const char* p)
{
    using namespace text_area_base;
    if (p == nullptr || !isKanji(static_cast<uint8_t>(p[0])) || p[1] == '\0') {
        return false;
    }
    const uint16_t code = wCharAt(p);
    if (code == kEllipsis || code == kDash) {
        return p[2] != '\0';
    }
    return isIn(code, kLineEndChars, sizeof(kLineEndChars) / sizeof(kLineEndChars[0]));
}

bool isLineTopSpecialChar(const char* p)
{
    using namespace text_area_base;
    if (p == nullptr || !isKanji(static_cast<uint8_t>(p[0])) || p[1] == '\0') {
        return false;
    }
    const uint16_t code = wCharAt(p);
    if (code == kEllipsis || code == kDash) {
        if (p[2] == '\0' || p[3] == '\0') {
            return false;
        }
        const uint16_t next = wCharAt(p + 2);
        return next == kEllipsis || next == kDash;
    }
    return isIn(code, kLineTopChars, sizeof(kLineTopChars) / sizeof(kLineTopChars[0]));
}

bool isInside(const CNPOINT& point, const CREGION& region)
{
    return region.width > 0 && region.height > 0 && point.x >= region.x && point.y >= region.y &&
           point.x <= region.x + region.width && point.y <= region.y + region.height;
}

void CutAtCharacterBoundary(char* text)
{
    if (text == nullptr) {
        return;
    }
    for (char* p = text; *p != '\0';) {
        if (isKanji(static_cast<uint8_t>(*p))) {
            if (p[1] == '\0') {
                *p = '\0';
                return;
            }
            p += 2;
        } else {
            ++p;
        }
    }
}

void CopyCutAtCharacterBoundary(char* to, uint32_t size, const char* text)
{
    if (to == nullptr || size == 0) {
        return;
    }
    std::strncpy(to, text != nullptr ? text : "", size - 1);
    to[size - 1] = '\0';
    CutAtCharacterBoundary(to);
}

int32_t CTextAreaBase::nStrLen(const char* text)
{
    if (text == nullptr) {
        return 0;
    }
    int32_t cells = 0;
    for (const char* p = text;;) {
        uint32_t length = 0;
        cells += text_area_base::nMeasureChar(p, &length);
        if (length == 0) {
            return cells;
        }
        p += length;
    }
}

int32_t CTextAreaBase::nStrLen2(int32_t* lines, const char* text, int32_t maxLen)
{
    int32_t longest = 0;
    int32_t count = 0;
    int32_t current = 0;
    bool open = false;
    const int32_t wrap = maxLen < 1 ? 1 : maxLen;
    const char* p = text;
    while (p != nullptr && *p != '\0') {
        if (*p == '\r' || *p == '\n') {
            p += (p[0] == '\r' && p[1] == '\n') ? 2 : 1;
            longest = current > longest ? current : longest;
            current = 0;
            open = false;
            ++count;
            continue;
        }
        uint32_t length = 0;
        const bool escape = static_cast<uint8_t>(*p) == text_area_base::kEsc;
        const int32_t cells = text_area_base::nMeasureChar(p, &length);
        if (length == 0) {
            break;
        }
        p += length;
        // A key guide is measured as its bytes here.
        current += escape ? 0 : static_cast<int32_t>(cells == 1 ? 1 : 2);
        open = open || !escape;
        if (current >= wrap) {
            longest = current > longest ? current : longest;
            current = 0;
            open = false;
            ++count;
        }
    }
    if (open) {
        longest = current > longest ? current : longest;
        ++count;
    }
    if (lines != nullptr) {
        *lines = count;
    }
    return longest;
}

CNPOINT ptGetTextSize(const char* text, const CNPOINT& cell, const CNPOINT& pitch, int32_t trim, int32_t maxLen)
{
    if (text == nullptr) {
        return CNPOINT(0, 0);
    }
    int32_t lines = 0;
    const int32_t longest = CTextAreaBase::nStrLen2(&lines, text, maxLen);
    CNPOINT size(longest * (cell.x + pitch.x), lines * (cell.y + pitch.y));
    if (trim != 0) {
        size.x -= size.x != 0 ? pitch.x : 0;
        size.y -= size.y != 0 ? pitch.y : 0;
    }
    return size;
}

void CTextAreaBase::CarrigeReturn(const char* next)
{
    const CNPOINT cell = ptGetFontAddSize();
    const auto length = static_cast<int32_t>(uiStrLen3(next));
    if (m_nVertical == 0) {
        switch (m_eLocate) {
        case TEXT_LOCATE_RIGHT:
            m_Pen.x = m_Area.x + m_Area.width - length * cell.x;
            break;
        case TEXT_LOCATE_CENTER:
            m_Pen.x = m_Area.x + (m_Area.width - length * cell.x) / 2;
            break;
        default:
            m_Pen.x = m_Area.x + m_nIndent;
            break;
        }
        m_Pen.y += cell.y + m_nPitchY;
    } else {
        switch (m_eLocate) {
        case TEXT_LOCATE_RIGHT:
            m_Pen.y = m_Area.y + m_Area.height - length * cell.y;
            break;
        case TEXT_LOCATE_CENTER:
            m_Pen.y = m_Area.y + (m_Area.height - length * cell.y) / 2;
            break;
        default:
            m_Pen.y = m_Area.y + m_nIndent;
            break;
        }
        m_Pen.x -= cell.x + m_nPitchX;
    }
}

const char* CTextAreaBase::strDrawText(const char* text)
{
    using namespace text_area_base;
    OnDrawText(text);
    const CNPOINT cell = ptGetFontAddSize();
    const int32_t fw = cell.x;
    const int32_t fh = cell.y;
    if (text == nullptr || m_Area.width < fw || m_Area.height < fh) {
        return text;
    }
    if (CFontMgr* fonts = CFontMgr::pGetInstance()) {
        fonts->SetFontType(eGetFontType());
    }
    const bool vertical = m_nVertical != 0;
    const int32_t right = m_Area.x + m_Area.width;
    const int32_t bottom = m_Area.y + m_Area.height;
    bool half = false;
    int32_t previous = 0;
    const char* p = text;
    while (*p != '\0') {
        auto c = static_cast<uint8_t>(*p);
        if (c == '\n') {
            ++p;
            CarrigeReturn(p);
            if (!isInside(m_Pen, m_Area)) {
                break;
            }
            continue;
        }
        bool atOnce = false;
        if (c == kEsc) {
            const SEscape e = ParseEscape(p);
            if (e.eKind == SEscape::END) {
                p += e.uiLength;
                break;
            }
            p += e.uiLength;
            if (e.eKind == SEscape::HALF_ON || e.eKind == SEscape::HALF_OFF) {
                half = e.eKind == SEscape::HALF_ON;
                continue;
            }
            if (e.eKind == SEscape::COLOUR) {
                if (e.n == 25) {
                    previous = 25;
                    continue;
                }
                EFontColor colour = eGetEscapeFontColor(e.n);
                if (colour == FONT_COLOR_DEFAULT && previous == 25) {
                    continue;
                }
                if (colour == FONT_COLOR_DEFAULT && (previous == 26 || previous == 27)) {
                    colour = static_cast<EFontColor>(0);
                }
                SetFontColor(colour == FONT_COLOR_DEFAULT ? m_eDefaultColor : colour);
                previous = e.n;
                continue;
            }
            // LITERAL: the character after the ESC, without the line tests.
            atOnce = true;
            c = static_cast<uint8_t>(*p);
            if (c == 0) {
                break;
            }
        }
        const bool lead = isKanji(c);
        if (lead && p[1] == '\0') {
            // A lead byte with nothing after it ends the text.
            break;
        }
        if (!atOnce) {
            const int32_t width = lead ? 2 * fw : fw;
            if (vertical ? m_Pen.y >= bottom : m_Pen.x >= right) {
                CarrigeReturn(p);
            } else if (m_nKinsoku != 0) {
                const bool fits = vertical ? bottom >= m_Pen.y + fh : right >= m_Pen.x + width;
                const bool twoLeft = vertical ? bottom >= m_Pen.y + 2 * fh : right >= m_Pen.x + 4 * fw;
                if (!fits && !isLineEndSpecialChar(p)) {
                    CarrigeReturn(p);
                } else if (!twoLeft && isLineTopSpecialChar(p)) {
                    CarrigeReturn(p);
                }
            }
        }
        // The character, its code for PutsFunc, its advance and its bytes.
        uint32_t length = lead ? 2 : 1;
        uint16_t code = lead ? static_cast<uint16_t>(c | static_cast<uint8_t>(p[1]) << 8) : c;
        int32_t advance = lead ? 2 * fw : fw;
        bool keyGuide = false;
        int32_t centring = 0;
        if (lead) {
            const uint16_t sjis = wCharAt(p);
            if (half && string_util::IsZenkakuKatakana(sjis)) {
                code = static_cast<uint8_t>(string_util::ZenkakuKatakana2Hankaku(sjis));
                advance = fw;
            } else if (isKeyGuide(sjis)) {
                uint32_t units = 2;
                int32_t pictureWidth = 0;
                KeyGuideSize(sjis, fw, &units, &pictureWidth);
                keyGuide = true;
                advance = fw * static_cast<int32_t>(units);
                centring = (advance - pictureWidth) / 2;
            }
        } else if (CFontMgr::isTransportDakuten(p)) {
            code = CFontMgr::TransportDakuten(p);
            length = 2;
        }
        if (!isInside(m_Pen, m_Area)) {
            if (vertical ? m_Pen.x < m_Area.x : m_Pen.y > bottom) {
                break;
            }
        } else {
            // The key guide's centring offset stays in the pen.
            m_Pen.x += centring;
            PutsFunc(m_Pen, code, keyGuide ? 1 : 0);
        }
        if (vertical) {
            m_Pen.y += fh + m_nPitchY;
        } else {
            m_Pen.x += advance + m_nPitchX;
        }
        p += length;
    }
    return p;
}

const char* CTextAreaBase::strDrawTextXY(ETextLocate locate, const char* text, const CNPOINT* offset)
{
    // A locate outside left, right and centre lays the text out as left.
    if (locate != TEXT_LOCATE_RIGHT && locate != TEXT_LOCATE_CENTER) {
        locate = TEXT_LOCATE_LEFT;
    }
    m_eLocate = locate;
    const CNPOINT cell = ptGetFontAddSize();
    const int32_t firstLine = static_cast<int32_t>(uiStrLen3(text)) * (cell.x + m_nPitchX) - m_nPitchX;
    const int32_t height =
        ptGetTextSize(text, cell, CNPOINT(m_nPitchX, m_nPitchY), 1, text_area_base::kMeasureWrap).y;
    int32_t x = 0;
    if (locate == TEXT_LOCATE_RIGHT) {
        x = m_Area.width - firstLine;
    } else if (locate == TEXT_LOCATE_CENTER) {
        x = (m_Area.width - firstLine) / 2;
    }
    const CNPOINT moved = offset != nullptr ? *offset : CNPOINT(0, 0);
    m_Pen = CNPOINT(m_Area.x + moved.x + x, m_Area.y + moved.y + (m_Area.height - height) / 2);
    return strDrawText(text);
}

const char* CTextAreaBase::strDrawHCenter(const char* text)
{
    m_Pen.x = m_Area.x + (m_Area.width - ptGetFontAddSize().x * nStrLen(text)) / 2;
    return strDrawText(text);
}

void CTextAreaBase::DrawTextCore(uint32_t size, const char* format, va_list args)
{
    if (size <= kFormatBufferSize) {
        VSNprintf(text_area_base::g_szFormatBuffer, kFormatBufferSize, format, args);
        CutAtCharacterBoundary(text_area_base::g_szFormatBuffer);
        strDrawText(text_area_base::g_szFormatBuffer);
        return;
    }
    char* buffer = new (std::nothrow) char[size];
    if (buffer == nullptr) {
        return;
    }
    VSNprintf(buffer, size, format, args);
    CutAtCharacterBoundary(buffer);
    strDrawText(buffer);
    delete[] buffer;
}

void CTextAreaBase::DrawFormatText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    DrawTextCore(kFormatBufferSize, format, args);
    va_end(args);
}

void CTextAreaBase::DrawFormatText(uint32_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    DrawTextCore(size, format, args);
    va_end(args);
}

void CTextAreaBase::DrawFormatTextXY(int32_t x, int32_t y, const char* format, ...)
{
    m_Pen = CNPOINT(m_Area.x + x, m_Area.y + y);
    va_list args;
    va_start(args, format);
    DrawTextCore(kFormatBufferSize, format, args);
    va_end(args);
}

void CTextAreaBase::DrawFormatTextXY(int32_t x, int32_t y, uint32_t size, const char* format, ...)
{
    m_Pen = CNPOINT(m_Area.x + x, m_Area.y + y);
    va_list args;
    va_start(args, format);
    DrawTextCore(size, format, args);
    va_end(args);
}

void CTextAreaBase::DrawFormatTextXY(ETextLocate locate, int32_t x, int32_t y, const char* format, ...)
{
    char* text = text_area_base::g_szFormatBufferXY;
    va_list args;
    va_start(args, format);
    VSNprintf(text, kFormatBufferSize, format, args);
    va_end(args);
    CutAtCharacterBoundary(text);
    const int32_t width = nStrLen(text) * (ptGetFontAddSize().x + m_nPitchX);
    switch (locate) {
    case TEXT_LOCATE_RIGHT:
        m_Pen = CNPOINT(m_Area.x + x - width, m_Area.y + y);
        break;
    case TEXT_LOCATE_CENTER:
        m_Pen = CNPOINT(m_Area.x + x - width / 2, m_Area.y + y);
        break;
    default:
        // Left, and any locate outside left, right and centre.
        m_Pen = CNPOINT(m_Area.x + x, m_Area.y + y);
        break;
    }
    strDrawText(text);
}
