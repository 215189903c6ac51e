// The debug writer: ASCII text in a fixed character grid drawn as 2-D sprites from a font texture
// (16 cells per row, character c in column c & 15, row c >> 4), with two colours, one saved
// position, one saved character range, and an optional one-buffer text console edited from a
// keyboard. It is the device's overlay writer.
#pragma once
#include <cstdint>

#include "gfx/device/cafe_2d_types.h"
#include "gfx/device/cafe_graphics_device.h"

namespace ovra {

class CCafeTexContext;
class CCafeStandardKeyboard;
class CCafeStandardMouse;

// Console modes: 1 hands every line ended with a newline to the line callback.
enum OVRA_DW_CONSOLE_MODE : uint8_t {
    OVRA_DW_CONSOLE_MODE_EDIT = 0,
    OVRA_DW_CONSOLE_MODE_LINE = 1,
};

// Called with the start of the last completed line, its length without the newline, and the
// console's user data.
using DW_CONSOLE_LINE_FUNC = void (*)(const char* line, uint32_t length, void* userData);

struct S_DW_CONSOLE_INFO {
    OVRA_DW_CONSOLE_MODE eMode;
    void* pUserData;
    DW_CONSOLE_LINE_FUNC pCallback;
    char* pBuffer;
    uint32_t uiCapacity;
    uint32_t uiCursor;
    uint32_t uiLength;
};

class CDebugWriter final : public IOverlayWriter {
public:
    // The formatted text of one Printf (longer text is cut).
    static constexpr uint32_t kPrintfBytes = 1024;

    CDebugWriter();

    // A 16 x 8 font grid; the character cell is lineHeight / 2 wide.
    bool Init(CCafeGraphicsDevice* device, int32_t x, int32_t y, int32_t columns, int32_t lineHeight,
              CCafeTexContext* texContext, uint32_t texIndex);
    // A font of texWidth x texHeight pixels with cells of charWidth x lineHeight.
    bool Init(CCafeGraphicsDevice* device, int32_t x, int32_t y, int32_t columns, int32_t texWidth,
              int32_t texHeight, int32_t charWidth, int32_t lineHeight, CCafeTexContext* texContext,
              uint32_t texIndex);

    void Print(char c);
    void Print(const char* text) override;
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Println(const char* text);
    // One cell with the font's cell 127 in the foreground colour at the mouse's pointer.
    void Print(const CCafeStandardMouse* mouse);

    void SetForeGroundColor(S_RGBA8 colour) { m_Foreground = colour; }
    void SetForeGroundColor(S_RGBA8 colour, S_RGBA8 otherColour)
    {
        m_Foreground = colour;
        m_Other = otherColour;
    }
    void SetForeGroundColor(uint32_t rgba) override;
    CDebugWriter* pGetDebugWriter() override { return this; }

    void Reset();
    void Reset(int32_t x, int32_t y, int32_t columns, int32_t charWidth, int32_t lineHeight);
    void Reset(int32_t x, int32_t y, int32_t columns, int32_t lineHeight);
    void Mark();
    void ResetByMark();
    // One level: false when a position (range) is already saved, or nothing is saved to pop.
    bool PushPosition(int32_t x, int32_t y);
    bool PopPosition();
    bool PushCharRange(uint8_t lowest, uint8_t highest);
    bool PopCharRange();

    // ---- console ----
    void SetConsoleMode(OVRA_DW_CONSOLE_MODE mode, void* userData, DW_CONSOLE_LINE_FUNC callback);
    // The cursor is clamped to the length, the length to the capacity less the terminator.
    void ClearConsole(char* buffer, uint32_t capacity, uint32_t cursor, uint32_t length);
    void SetupConsole(const S_DW_CONSOLE_INFO& info);
    void GetConsoleInfo(S_DW_CONSOLE_INFO& info) const;
    void GetConsoleData(char** buffer, unsigned* length) const;
    // Applies the keyboard's queued events to the buffer.
    void UpdateConsole(const CCafeStandardKeyboard* keyboard);
    // The text with the cursor: a blinking block over the character in overwrite mode, a line
    // between characters in insert mode.
    void PrintConsole();

    // ---- state ----
    int32_t nGetLine() const { return m_nLine; }
    int32_t nGetColumn() const { return m_nColumn; }
    int32_t nGetX() const { return m_nX; }
    int32_t nGetY() const { return m_nY; }
    int32_t nGetCharWidth() const { return m_nCharWidth; }
    int32_t nGetLineHeight() const { return m_nLineHeight; }
    S_RGBA8 GetForeGroundColor() const { return m_Foreground; }
    S_RGBA8 GetOtherColor() const { return m_Other; }
    uint8_t uiGetLowestChar() const { return m_uiLowest; }
    uint8_t uiGetHighestChar() const { return m_uiHighest; }
    bool bIsOverwrite() const { return m_bOverwrite; }
    CCafeGraphicsDevice* pGetDevice() const { return m_pDevice; }

private:
    void BindFont();
    // One font cell with its top left corner at (left, top) in pixels.
    void DrawCell(int32_t left, int32_t top, uint8_t cell, S_RGBA8 colour);
    // The pixel corner of a grid cell.
    int32_t nCellLeft(int32_t column) const;
    int32_t nCellTop(int32_t line) const;
    // Console edits at the cursor.
    void ConsoleType(char c);
    void ConsoleRemove(uint32_t at);

    int32_t m_nLine = 0;
    int32_t m_nColumn = 0;
    int32_t m_nColumns = 0;
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nCharWidth = 0;
    int32_t m_nLineHeight = 0;
    float m_fCellWidth = 0.0f;
    float m_fCellHeight = 0.0f;
    int32_t m_nMarkLine = 0;
    int32_t m_nMarkColumn = 0;
    S_RGBA8 m_Foreground;
    S_RGBA8 m_Other;
    CCafeTexContext* m_pTexContext = nullptr;
    uint32_t m_uiTexIndex = 0;
    CCafeGraphicsDevice* m_pDevice = nullptr;
    struct S_SAVED_POSITION {
        int32_t nX;
        int32_t nY;
        int32_t nLine;
        int32_t nColumn;
    } m_SavedPosition = {};
    bool m_bPositionSaved = false;
    bool m_bRangeSaved = false;
    uint8_t m_uiSavedLowest = 0;
    uint8_t m_uiSavedHighest = 0;
    char* m_pConsole = nullptr;
    uint32_t m_uiConsoleCapacity = 0;
    uint32_t m_uiConsoleCursor = 0;
    uint32_t m_uiConsoleLength = 0;
    void* m_pConsoleUserData = nullptr;
    DW_CONSOLE_LINE_FUNC m_pConsoleCallback = nullptr;
    bool m_bOverwrite = false;
    OVRA_DW_CONSOLE_MODE m_eConsoleMode = OVRA_DW_CONSOLE_MODE_EDIT;
    uint8_t m_uiLowest = 32;
    uint8_t m_uiHighest = 127;
};

}  // namespace ovra
