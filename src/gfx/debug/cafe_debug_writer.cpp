// The debug writer's grid: initialisation, printing characters as font-cell sprites, colours, the
// remembered and saved positions and the saved character range.
#include "gfx/debug/cafe_debug_writer.h"

#include <cstdarg>
#include <cstdio>

#include "gfx/debug/cafe_standard_input.h"
#include "gfx/resources/cafe_tex_context.h"

namespace ovra {

namespace cafe_debug_writer {

// Prints text as font-cell sprites on a grid of columns and lines placed at a pixel origin. Init
// sets the device, the font texture and the cell sizes, and must come before drawing. Strings go
// through Print one character at a time, which moves the shared line and column and lets DrawCell
// turn a code into texture coordinates. The mark, the saved position and the saved character range
// each hold one entry.
constexpr S_RGBA8 kOpaqueWhite = {255, 255, 255, 255};
constexpr int32_t kFontColumns = 16;
constexpr int32_t kDefaultFontRows = 8;
// The font cell the pointer is drawn with.
constexpr uint8_t kPointerCell = 127;

}  // namespace cafe_debug_writer

CDebugWriter::CDebugWriter() : m_Foreground(cafe_debug_writer::kOpaqueWhite), m_Other(cafe_debug_writer::kOpaqueWhite)
{
}

bool CDebugWriter::Init(CCafeGraphicsDevice* device, int32_t x, int32_t y, int32_t columns, int32_t lineHeight,
                        CCafeTexContext* texContext, uint32_t texIndex)
{
    namespace dw = cafe_debug_writer;
    m_pDevice = device;
    m_pTexContext = texContext;
    m_uiTexIndex = texIndex;
    // The default font is a grid of 16 by 8 cells, so one cell spans 1/16 of the texture's width
    // and 1/8 of its height.
    m_fCellWidth = 1.0f / static_cast<float>(dw::kFontColumns);
    m_fCellHeight = 1.0f / static_cast<float>(dw::kDefaultFontRows);
    Reset(x, y, columns, lineHeight);
    return true;
}

bool CDebugWriter::Init(CCafeGraphicsDevice* device, int32_t x, int32_t y, int32_t columns, int32_t texWidth,
                        int32_t texHeight, int32_t charWidth, int32_t lineHeight, CCafeTexContext* texContext,
                        uint32_t texIndex)
{
    m_pDevice = device;
    m_pTexContext = texContext;
    m_uiTexIndex = texIndex;
    // The cell size comes from pixels: a character width of 8 in a texture 128 wide gives 0.0625.
    // A texture size of 0 gives a cell size of 0 instead of a division by zero.
    m_fCellWidth = texWidth != 0 ? static_cast<float>(charWidth) / static_cast<float>(texWidth) : 0.0f;
    m_fCellHeight = texHeight != 0 ? static_cast<float>(lineHeight) / static_cast<float>(texHeight) : 0.0f;
    Reset(x, y, columns, charWidth, lineHeight);
    return true;
}

// Unpacks red from the top byte down to alpha in the lowest: 0xFF8000C0 becomes 255, 128, 0, 192.
// Characters drawn in m_Other keep their colour.
void CDebugWriter::SetForeGroundColor(uint32_t rgba)
{
    m_Foreground = S_RGBA8{static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                           static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
}

// The single-character Print does not bind the font, so code that calls it directly must call this
// first.
void CDebugWriter::BindFont()
{
    if (m_pTexContext != nullptr && m_pDevice != nullptr) {
        m_pDevice->SetTexture(0, m_pTexContext->pGetHandle(m_uiTexIndex));
    }
}

void CDebugWriter::DrawCell(int32_t left, int32_t top, uint8_t cell, S_RGBA8 colour)
{
    if (m_pDevice == nullptr) {
        return;
    }
    // The low four bits of the code choose the font column and the high four the row. 'A' is 0x41,
    // so column 1 and row 4, which in the default font is u = 0.0625 and v = 0.5.
    const float u = m_fCellWidth * static_cast<float>(cell & 15);
    const float v = m_fCellHeight * static_cast<float>(cell >> 4);
    m_pDevice->Draw2DSpriteInternal(
        S_FLOAT_RECT{static_cast<float>(left), static_cast<float>(top), static_cast<float>(left + m_nCharWidth),
                     static_cast<float>(top + m_nLineHeight)},
        S_FLOAT_RECT{u, v, u + m_fCellWidth, v + m_fCellHeight}, colour, 0.0f);
}

int32_t CDebugWriter::nCellLeft(int32_t column) const { return m_nX + m_nCharWidth * column; }
int32_t CDebugWriter::nCellTop(int32_t line) const { return m_nY + m_nLineHeight * line; }

void CDebugWriter::Print(char c)
{
    if (c == '\n') {
        m_nColumn = 0;
        ++m_nLine;
        return;
    }
    // The wrap waits for the next character, so a newline right after an exactly full row starts
    // one new line, not two.
    if (m_nColumn >= m_nColumns) {
        m_nColumn = 0;
        ++m_nLine;
    }
    // The signed cast makes bytes from 128 up negative, so they fail the range test. A character
    // outside the range draws nothing but still takes up a column.
    const int32_t code = static_cast<int8_t>(c);
    if (code >= m_uiLowest && code <= m_uiHighest) {
        DrawCell(nCellLeft(m_nColumn), nCellTop(m_nLine), static_cast<uint8_t>(code), code >= 32 && code < 127 ? m_Foreground : m_Other);
    }
    ++m_nColumn;
}

void CDebugWriter::Print(const char* text)
{
    BindFont();
    if (text == nullptr) {
        return;
    }
    for (const char* p = text; *p != '\0'; ++p) {
        Print(*p);
    }
}

void CDebugWriter::Printf(const char* format, ...)
{
    char text[kPrintfBytes];
    va_list args;
    va_start(args, format);
    // Longer text is cut to kPrintfBytes - 1 characters and still terminated. A negative result
    // means that formatting failed, and nothing is printed.
    const int written = std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    if (written < 0) {
        return;
    }
    Print(text);
}

void CDebugWriter::Println(const char* text)
{
    Print(text);
    Print('\n');
}

void CDebugWriter::Print(const CCafeStandardMouse* mouse)
{
    if (mouse == nullptr || m_pDevice == nullptr) {
        return;
    }
    BindFont();
    // The pointer is placed at the mouse's own pixel coordinates, ignoring the grid origin, and
    // the print position does not move.
    DrawCell(mouse->nGetX(), mouse->nGetY(), cafe_debug_writer::kPointerCell, m_Foreground);
}

void CDebugWriter::Reset()
{
    m_nLine = 0;
    m_nColumn = 0;
}

void CDebugWriter::Reset(int32_t x, int32_t y, int32_t columns, int32_t charWidth, int32_t lineHeight)
{
    m_nX = x;
    m_nY = y;
    m_nColumns = columns;
    m_nCharWidth = charWidth;
    m_nLineHeight = lineHeight;
    m_nLine = 0;
    m_nColumn = 0;
    // The mark is cleared too, so ResetByMark returns to the first cell until Mark is called
    // again. The Reset without arguments keeps the mark.
    m_nMarkLine = 0;
    m_nMarkColumn = 0;
}

void CDebugWriter::Reset(int32_t x, int32_t y, int32_t columns, int32_t lineHeight)
{
    // Character cells are half as wide as they are high: a line height of 16 gives a width of 8.
    Reset(x, y, columns, lineHeight / 2, lineHeight);
}

// Remembers only line and column, so after a PushPosition the same mark refers to a cell measured
// from the new origin.
void CDebugWriter::Mark()
{
    m_nMarkLine = m_nLine;
    m_nMarkColumn = m_nColumn;
}

void CDebugWriter::ResetByMark()
{
    m_nLine = m_nMarkLine;
    m_nColumn = m_nMarkColumn;
}

bool CDebugWriter::PushPosition(int32_t x, int32_t y)
{
    // There is room for one saved position. A second push is refused, so the first one can still
    // be restored.
    if (m_bPositionSaved) {
        return false;
    }
    m_SavedPosition = S_SAVED_POSITION{m_nX, m_nY, m_nLine, m_nColumn};
    m_bPositionSaved = true;
    m_nX = x;
    m_nY = y;
    m_nLine = 0;
    m_nColumn = 0;
    return true;
}

bool CDebugWriter::PopPosition()
{
    if (!m_bPositionSaved) {
        return false;
    }
    m_nX = m_SavedPosition.nX;
    m_nY = m_SavedPosition.nY;
    m_nLine = m_SavedPosition.nLine;
    m_nColumn = m_SavedPosition.nColumn;
    m_bPositionSaved = false;
    return true;
}

// Both ends are inclusive. A lowest above highest hides every character, though columns still
// advance.
bool CDebugWriter::PushCharRange(uint8_t lowest, uint8_t highest)
{
    if (m_bRangeSaved) {
        return false;
    }
    m_uiSavedLowest = m_uiLowest;
    m_uiSavedHighest = m_uiHighest;
    m_bRangeSaved = true;
    m_uiLowest = lowest;
    m_uiHighest = highest;
    return true;
}

bool CDebugWriter::PopCharRange()
{
    // Without a matching push the current range stays in force, as the saved values would be
    // meaningless.
    if (!m_bRangeSaved) {
        return false;
    }
    m_uiLowest = m_uiSavedLowest;
    m_uiHighest = m_uiSavedHighest;
    m_bRangeSaved = false;
    return true;
}

}  // namespace ovra
