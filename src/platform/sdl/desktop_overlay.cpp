// The host's overlays: panels and text drawn with scissored clears, so that they need no shader or
// texture of their own in the window's context. The text comes from the overlay text font (IPA
// Gothic), or from the built-in 5 x 7 font where that font cannot be opened.
#include "platform/sdl/desktop_overlay.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/erreula/erreula.h"
#include "platform/sdl/desktop_swkbd.h"
#include "platform/sdl/desktop_text_font.h"

namespace plat {

namespace desktop_overlay {

// Rows run from top to bottom, with the five pixels in the low bits and 0x10 the leftmost. The L
// is six rows of 0x10, its upright, over one of 0x1F, its foot.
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
// Five columns and one empty one, 12 window pixels in all. The widths measured for a panel and the
// positions used in drawing both rest on this value.
constexpr int32_t kAdvance = 6 * kScale;             // one character and its gap
// Seven rows of glyph and two of spacing, 18 window pixels.
constexpr int32_t kLineHeight = 9 * kScale;
constexpr int32_t kPadding = 4 * kScale;
// The text font's size and line height, and the coverage from which one of its pixels is lit.
constexpr int32_t kFontPixels = 16;
constexpr int32_t kFontLineHeight = 22;
// A clear cannot blend, so the font's soft edges become plain on or off pixels. A lower value
// makes the strokes thicker, a higher one thinner.
constexpr uint8_t kLitCoverage = 96;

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
    // GL rejects a negative scissor size and keeps the previous box, so without this test the
    // clear would repaint the rectangle filled before.
    if (w <= 0 || h <= 0) {
        return;
    }
    // GL counts the scissor box from the bottom left, so y is turned over: in a window 720 high, a
    // box at y = 10 with h = 14 starts at 696. The box limits the clear only while the scissor
    // test is on, which DesktopDrawOverlays sees to; otherwise the whole window would be cleared.
    glScissor(x, windowHeight - y - h, w, h);
    glClearColor(c.r, c.g, c.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Draws one fixed cell per byte of the text. A character without a glyph is left blank but keeps
// its cell, because the position comes from the index and not from what was drawn before.
void DrawBuiltinText(int32_t windowHeight, int32_t x, int32_t y, const std::string& text, SColour c)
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
            // The row 0x1F becomes a single fill 10 pixels wide, while 0x11 becomes two fills of 2
            // pixels, at columns 0 and 4. Joining the runs keeps down the number of clears.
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

// A text font's line at (x, y): each row's runs of lit pixels as one fill each.
void DrawPicture(int32_t windowHeight, int32_t x, int32_t y, const SDesktopTextPicture& line, SColour c)
{
    // One picture pixel is one window pixel here, as kScale belongs to the built-in font alone.
    // Both tests in the loop must use the same threshold: were the inner one stricter, end could
    // stay at col and the loop would not advance.
    for (int32_t row = 0; row < line.nHeight; ++row) {
        int32_t col = 0;
        while (col < line.nWidth) {
            if (line.byAt(col, row) < kLitCoverage) {
                ++col;
                continue;
            }
            int32_t end = col;
            while (end < line.nWidth && line.byAt(end, row) >= kLitCoverage) {
                ++end;
            }
            Fill(windowHeight, x + col, y + row, end - col, 1, c);
            col = end;
        }
    }
}

// A panel's line as it is drawn: in the text font, or in the built-in font when the text font
// cannot be opened.
struct SPanelLine {
    bool bFont = false;
    SDesktopTextPicture Picture;
    std::string strBuiltin;

    explicit SPanelLine(const std::u16string& text)
    {
        // The choice is made for each line separately and kept in bFont, so that measuring and
        // drawing agree on which of the two forms is in use.
        bFont = bDesktopTextPicture(text.c_str(), kFontPixels, &Picture);
        if (!bFont) {
            strBuiltin = strDesktopOverlayText(text.c_str());
        }
    }
    // The built-in text holds one byte per character shown, so its size counts cells: ERROR is 5 *
    // 12 = 60 pixels, the gap after the last letter included.
    int32_t nWidth() const { return bFont ? Picture.nWidth : static_cast<int32_t>(strBuiltin.size()) * kAdvance; }
    // A fixed height per font keeps the lines evenly spaced, whatever the height of each line's
    // own picture.
    int32_t nHeight() const { return bFont ? kFontLineHeight : kLineHeight; }
    void Draw(int32_t windowHeight, int32_t x, int32_t y, SColour c) const
    {
        if (bFont) {
            // Centres the picture in its line: one 16 pixels high starts 3 pixels below the top of
            // the 22.
            DrawPicture(windowHeight, x, y + (kFontLineHeight - Picture.nHeight) / 2, Picture, c);
        } else {
            DrawBuiltinText(windowHeight, x, y, strBuiltin, c);
        }
    }
};

// A panel of lines centred over the picture, the first line in the accent colour.
void DrawPanel(int32_t windowHeight, const SDesktopRect& picture, const std::u16string* texts, int32_t count)
{
    // The lines are prepared and measured before anything is drawn, since the panel must be
    // painted beneath the text and its size depends on all of them.
    std::vector<SPanelLine> lines;
    int32_t longest = 0;
    int32_t h = 2 * kPadding;
    for (int32_t i = 0; i < count; ++i) {
        lines.emplace_back(texts[i]);
        longest = std::max(longest, lines.back().nWidth());
        h += lines.back().nHeight();
    }
    const int32_t w = longest + 2 * kPadding;
    // With a longest line of 400 the panel is 416 wide and starts at 432 in a picture 1280 wide. A
    // panel wider than the picture is not cut or wrapped but reaches past it on both sides.
    const int32_t x = picture.x + (picture.w - w) / 2;
    const int32_t y = picture.y + (picture.h - h) / 2;
    // The accent rectangle is 2 pixels larger on each side and the panel is filled over it, which
    // leaves a thin border. The order matters, as each fill replaces what lies below.
    Fill(windowHeight, x - kScale, y - kScale, w + 2 * kScale, h + 2 * kScale, kAccent);
    Fill(windowHeight, x, y, w, h, kPanel);
    int32_t top = y + kPadding;
    for (int32_t i = 0; i < count; ++i) {
        lines[static_cast<size_t>(i)].Draw(windowHeight, x + kPadding, top, i == 0 ? kAccent : kText);
        // Advances by the same height that was added up above, so the last line ends kPadding
        // above the panel's bottom.
        top += lines[static_cast<size_t>(i)].nHeight();
    }
}

// The plain ASCII text as UTF-16.
std::u16string Ascii(const char* text)
{
    std::u16string out;
    for (const char* p = text; *p != 0; ++p) {
        // Going through unsigned char keeps a byte above 0x7F from being sign-extended into a
        // large UTF-16 value.
        out += static_cast<char16_t>(static_cast<unsigned char>(*p));
    }
    return out;
}

// Building a string from a null pointer is undefined, so null becomes an empty line.
std::u16string Text(const char16_t* text) { return text != nullptr ? std::u16string(text) : std::u16string(); }

}  // namespace desktop_overlay

// Lower-case letters share the upper-case glyphs. Null means the font lacks the character; a space
// is found, with a glyph of empty rows, and so is not taken for a missing one.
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

// Gives text that the built-in font can draw in full: whatever it lacks, control characters
// included, becomes a question mark. A surrogate pair gives one mark, from its first half. Letters
// keep their case, as pDesktopGlyph folds it when drawing, and null gives an empty string.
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

// These are the same three conditions that DesktopDrawOverlays tests one by one, so an overlay
// added there needs its condition here too.
bool bDesktopOverlaysShown()
{
    return nn::erreula::GetStateErrorViewer() != nn::erreula::STATE_HIDDEN || nn::erreula::IsAppearHomeNixSign() ||
           bDesktopSwkbdTakesKeys();
}

void DesktopDrawOverlays(int32_t width, int32_t height, const SDesktopRect& picture)
{
    namespace dov = desktop_overlay;
    (void)width;
    // Every fill below depends on this. The overlays are tested independently and several can show
    // at once, the later ones painted over the earlier.
    glEnable(GL_SCISSOR_TEST);
    const nn::erreula::ErrorViewerState state = nn::erreula::GetStateErrorViewer();
    if (state != nn::erreula::STATE_HIDDEN) {
        const SErrEulaJournal journal = GetErrEulaJournal();
        std::u16string message;
        if (journal.lastArg.eErrorType == nn::erreula::ERROR_TYPE_CODE) {
            const int32_t code = journal.lastArg.nErrorCode;
            char text[32];
            // The last four digits are split off and both parts padded with zeros: 1602203 shows
            // as 160-2203 and 50012 as 005-0012.
            std::snprintf(text, sizeof(text), "ERROR CODE %03d-%04d", code / 10000, code % 10000);
            message = dov::Ascii(text);
        } else {
            message = dov::Text(journal.lastText);
        }
        const std::u16string lines[] = {u"ERROR", message, u"ESC: LEFT BUTTON   RETURN: RIGHT BUTTON"};
        dov::DrawPanel(height, picture, lines, 3);
    }
    if (nn::erreula::IsAppearHomeNixSign()) {
        const std::u16string lines[] = {u"HOME", u"THE HOME BUTTON CANNOT BE USED NOW"};
        SDesktopRect corner = picture;
        // Centring in the top quarter puts this panel near the upper edge, around row 90 of a
        // picture 720 high, instead of in the middle where the other two panels go.
        corner.h = picture.h / 4;
        dov::DrawPanel(height, corner, lines, 2);
    }
    if (bDesktopSwkbdTakesKeys()) {
        // The guide text comes first and so takes the accent colour. The bar after the typed line
        // stands as its cursor and shows even when the line is empty.
        const std::u16string lines[] = {dov::Text(pDesktopSwkbdGuide()), dov::Text(pDesktopSwkbdLine()) + u"|",
                                        u"RETURN: OK   ESC: CANCEL"};
        dov::DrawPanel(height, picture, lines, 3);
    }
    // Left on, the test would confine later drawing and clears to the last filled rectangle. The
    // scissor box and the clear colour are not restored, so code that clears afterwards must set
    // its own colour.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace plat
