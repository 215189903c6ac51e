// The host's overlays: panels and text drawn with scissored clears, so that they need no shader or
// texture of their own in the window's context.
#include "platform/sdl/desktop_overlay.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdio>

#include "platform/erreula/erreula.h"
#include "platform/sdl/desktop_swkbd.h"

namespace plat {

namespace desktop_overlay {

struct SGlyph {
    char c;
    uint8_t abyRow[7];
};

// A 5 x 7 font of upper-case letters, digits and common punctuation.
constexpr SGlyph kFont[] = {
    {' ', {0, 0, 0, 0, 0, 0, 0}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'A', {0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'.', {0, 0, 0, 0, 0, 0x0C, 0x0C}},                {',', {0, 0, 0, 0, 0x0C, 0x04, 0x08}},
    {':', {0, 0x0C, 0x0C, 0, 0x0C, 0x0C, 0}},          {'-', {0, 0, 0, 0x1F, 0, 0, 0}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0, 0, 0x04}},       {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0, 0x04}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}}, {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {'/', {0, 0x01, 0x02, 0x04, 0x08, 0x10, 0}},       {'\'', {0x0C, 0x04, 0x08, 0, 0, 0, 0}},
    {'_', {0, 0, 0, 0, 0, 0, 0x1F}},                   {'+', {0, 0x04, 0x04, 0x1F, 0x04, 0x04, 0}},
    {'=', {0, 0, 0x1F, 0, 0x1F, 0, 0}},                {'<', {0x02, 0x04, 0x08, 0x10, 0x08, 0x04, 0x02}},
    {'>', {0x08, 0x04, 0x02, 0x01, 0x02, 0x04, 0x08}}, {'"', {0x0A, 0x0A, 0x0A, 0, 0, 0, 0}},
    {'#', {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A}}, {'*', {0, 0x04, 0x15, 0x0E, 0x15, 0x04, 0}},
    {'%', {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03}}, {'&', {0x0C, 0x12, 0x14, 0x08, 0x15, 0x12, 0x0D}},
    {'[', {0x0E, 0x08, 0x08, 0x08, 0x08, 0x08, 0x0E}}, {']', {0x0E, 0x02, 0x02, 0x02, 0x02, 0x02, 0x0E}},
    {'|', {0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
};

constexpr int32_t kScale = 2;                        // window pixels per font pixel
constexpr int32_t kAdvance = 6 * kScale;             // one character and its gap
constexpr int32_t kLineHeight = 9 * kScale;
constexpr int32_t kPadding = 4 * kScale;

struct SColour {
    float r;
    float g;
    float b;
};
constexpr SColour kPanel = {0.1f, 0.1f, 0.15f};
constexpr SColour kText = {1.0f, 1.0f, 1.0f};
constexpr SColour kAccent = {1.0f, 0.8f, 0.3f};

// A rectangle of the window (top-left origin) filled.
void Fill(int32_t windowHeight, int32_t x, int32_t y, int32_t w, int32_t h, SColour c)
{
    if (w <= 0 || h <= 0) {
        return;
    }
    glScissor(x, windowHeight - y - h, w, h);
    glClearColor(c.r, c.g, c.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void DrawText(int32_t windowHeight, int32_t x, int32_t y, const std::string& text, SColour c)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t* rows = pDesktopGlyph(text[i]);
        if (rows == nullptr) {
            continue;
        }
        const int32_t left = x + static_cast<int32_t>(i) * kAdvance;
        for (int32_t row = 0; row < 7; ++row) {
            // Runs of lit columns as one fill each.
            int32_t col = 0;
            while (col < 5) {
                if ((rows[row] & (0x10 >> col)) == 0) {
                    ++col;
                    continue;
                }
                int32_t end = col;
                while (end < 5 && (rows[row] & (0x10 >> end)) != 0) {
                    ++end;
                }
                Fill(windowHeight, left + col * kScale, y + row * kScale, (end - col) * kScale, kScale, c);
                col = end;
            }
        }
    }
}

// A panel of lines centred over the picture, the first line in the accent colour.
void DrawPanel(int32_t windowHeight, const SDesktopRect& picture, const std::string* lines, int32_t count)
{
    size_t longest = 0;
    for (int32_t i = 0; i < count; ++i) {
        longest = std::max(longest, lines[i].size());
    }
    const int32_t w = static_cast<int32_t>(longest) * kAdvance + 2 * kPadding;
    const int32_t h = count * kLineHeight + 2 * kPadding;
    const int32_t x = picture.x + (picture.w - w) / 2;
    const int32_t y = picture.y + (picture.h - h) / 2;
    Fill(windowHeight, x - kScale, y - kScale, w + 2 * kScale, h + 2 * kScale, kAccent);
    Fill(windowHeight, x, y, w, h, kPanel);
    for (int32_t i = 0; i < count; ++i) {
        DrawText(windowHeight, x + kPadding, y + kPadding + i * kLineHeight, lines[i], i == 0 ? kAccent : kText);
    }
}

}  // namespace desktop_overlay

const uint8_t* pDesktopGlyph(char c)
{
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    for (const desktop_overlay::SGlyph& g : desktop_overlay::kFont) {
        if (g.c == c) {
            return g.abyRow;
        }
    }
    return nullptr;
}

std::string strDesktopOverlayText(const char16_t* text)
{
    std::string shown;
    for (const char16_t* p = text; p != nullptr && *p != 0; ++p) {
        if (*p >= 0xDC00 && *p <= 0xDFFF) {
            continue;  // the second half of a pair: its character is marked once
        }
        const char c = *p < 0x80 ? static_cast<char>(*p) : '?';
        shown += pDesktopGlyph(c) != nullptr ? c : '?';
    }
    return shown;
}

void DesktopDrawOverlays(int32_t width, int32_t height, const SDesktopRect& picture)
{
    namespace dov = desktop_overlay;
    (void)width;
    glEnable(GL_SCISSOR_TEST);
    const nn::erreula::ErrorViewerState state = nn::erreula::GetStateErrorViewer();
    if (state != nn::erreula::STATE_HIDDEN) {
        const SErrEulaJournal journal = GetErrEulaJournal();
        std::string message;
        if (journal.lastArg.eErrorType == nn::erreula::ERROR_TYPE_CODE) {
            const int32_t code = journal.lastArg.nErrorCode;
            char text[32];
            std::snprintf(text, sizeof(text), "ERROR CODE %03d-%04d", code / 10000, code % 10000);
            message = text;
        } else {
            message = strDesktopOverlayText(journal.lastText);
        }
        const std::string lines[] = {"ERROR", message, "ESC: LEFT BUTTON   RETURN: RIGHT BUTTON"};
        dov::DrawPanel(height, picture, lines, 3);
    }
    if (nn::erreula::IsAppearHomeNixSign()) {
        const std::string lines[] = {"HOME", "THE HOME BUTTON CANNOT BE USED NOW"};
        SDesktopRect corner = picture;
        corner.h = picture.h / 4;
        dov::DrawPanel(height, corner, lines, 2);
    }
    if (bDesktopSwkbdTakesKeys()) {
        const std::string lines[] = {strDesktopOverlayText(pDesktopSwkbdGuide()),
                                     strDesktopOverlayText(pDesktopSwkbdLine()) + "|",
                                     "RETURN: OK   ESC: CANCEL"};
        dov::DrawPanel(height, picture, lines, 3);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace plat
