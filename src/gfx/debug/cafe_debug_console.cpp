// The debug writer's console: one text buffer edited at a cursor from a keyboard's queued events
// (insert or, with the keyboard's lock bit, overwrite), and drawn with a blinking cursor.
#include <cstring>

#include "gfx/debug/cafe_debug_writer.h"
#include "gfx/debug/cafe_standard_input.h"

namespace ovra {

namespace cafe_debug_console {

// The blink counter of every console (a byte that wraps).
uint8_t g_uiBlink = 0;
// Up to this counter value the cursor takes its alpha from the counter; above it the cursor is
// opaque.
constexpr uint8_t kBlinkDim = 100;
constexpr int32_t kBlinkPeriodSteps = 188;
constexpr char kBackspace = 8;

}  // namespace cafe_debug_console

void CDebugWriter::SetConsoleMode(OVRA_DW_CONSOLE_MODE mode, void* userData, DW_CONSOLE_LINE_FUNC callback)
{
    m_eConsoleMode = mode;
    m_pConsoleUserData = userData;
    m_pConsoleCallback = callback;
}

// Takes over the caller's buffer without copying it, and keeps the first length characters already
// there; a length of 0 empties it. Capacity 16 with length 20 and cursor 30 gives length 15,
// cursor 15 and a terminator at index 15.
void CDebugWriter::ClearConsole(char* buffer, uint32_t capacity, uint32_t cursor, uint32_t length)
{
    m_pConsole = capacity != 0 ? buffer : nullptr;
    m_uiConsoleCapacity = m_pConsole != nullptr ? capacity : 0;
    // One byte stays for the terminator.
    const uint32_t most = m_uiConsoleCapacity != 0 ? m_uiConsoleCapacity - 1 : 0;
    m_uiConsoleLength = length < most ? length : most;
    m_uiConsoleCursor = cursor < m_uiConsoleLength ? cursor : m_uiConsoleLength;
    if (m_pConsole != nullptr) {
        m_pConsole[m_uiConsoleLength] = '\0';
    }
}

void CDebugWriter::SetupConsole(const S_DW_CONSOLE_INFO& info)
{
    SetConsoleMode(info.eMode, info.pUserData, info.pCallback);
    ClearConsole(info.pBuffer, info.uiCapacity, info.uiCursor, info.uiLength);
}

// The values come back as ClearConsole clamped them, so handing them to SetupConsole later
// restores the same console.
void CDebugWriter::GetConsoleInfo(S_DW_CONSOLE_INFO& info) const
{
    info = S_DW_CONSOLE_INFO{m_eConsoleMode,       m_pConsoleUserData, m_pConsoleCallback, m_pConsole,
                             m_uiConsoleCapacity, m_uiConsoleCursor,  m_uiConsoleLength};
}

void CDebugWriter::GetConsoleData(char** buffer, unsigned* length) const
{
    if (buffer != nullptr) {
        *buffer = m_pConsole;
    }
    if (length != nullptr) {
        *length = m_uiConsoleLength;
    }
}

// Closes the gap at one character and leaves the cursor to the caller. Removing index 1 of "abc"
// moves 2 bytes, "c" and the terminator, giving "ac".
void CDebugWriter::ConsoleRemove(uint32_t at)
{
    if (at >= m_uiConsoleLength) {
        return;
    }
    std::memmove(m_pConsole + at, m_pConsole + at + 1, m_uiConsoleLength - at);  // the terminator too
    --m_uiConsoleLength;
}

void CDebugWriter::ConsoleType(char c)
{
    // Overwriting replaces the character under the cursor, even a newline, and keeps the length.
    // At the end of the text there is nothing to replace, so the character is inserted below.
    if (m_bOverwrite && m_uiConsoleCursor < m_uiConsoleLength) {
        m_pConsole[m_uiConsoleCursor++] = c;
        return;
    }
    if (m_uiConsoleLength + 1 >= m_uiConsoleCapacity) {
        return;  // full: the terminator keeps its byte
    }
    // Opens a gap at the cursor, moving the tail with its terminator. Typing b into "ac" at cursor
    // 1 moves 2 bytes and gives "abc" with cursor 2.
    std::memmove(m_pConsole + m_uiConsoleCursor + 1, m_pConsole + m_uiConsoleCursor,
                 m_uiConsoleLength - m_uiConsoleCursor + 1);
    m_pConsole[m_uiConsoleCursor++] = c;
    ++m_uiConsoleLength;
}

void CDebugWriter::UpdateConsole(const CCafeStandardKeyboard* keyboard)
{
    namespace dc = cafe_debug_console;
    if (m_pConsole == nullptr || keyboard == nullptr) {
        return;
    }
    // The lock bit is read once per call, so every event in this batch is handled in the same
    // mode.
    m_bOverwrite = (keyboard->uiGetModifier() & kKeyboardModifierLock) != 0;
    const uint32_t count = keyboard->uiGetEventCount();
    for (uint32_t i = 0; i < count; ++i) {
        const S_KEYBOARD_EVENT& e = keyboard->GetEvent(i);
        // A special key carries its code in the low byte; it is handled here, and its character is
        // never typed.
        if ((e.usKeyCode & kKeyCodeSpecial) != 0) {
            switch (static_cast<uint8_t>(e.usKeyCode)) {
            case kSpecialKeyDelete:
                ConsoleRemove(m_uiConsoleCursor);
                break;
            case kSpecialKeyRight:
                if (m_uiConsoleCursor < m_uiConsoleLength) {
                    ++m_uiConsoleCursor;
                }
                break;
            case kSpecialKeyLeft:
                if (m_uiConsoleCursor > 0) {
                    --m_uiConsoleCursor;
                }
                break;
            default:
                break;
            }
            continue;
        }
        const char c = e.cCharacter;
        if (c >= 32 && c <= 126) {
            ConsoleType(c);
        } else if (c == dc::kBackspace) {
            if (m_uiConsoleCursor > 0) {
                // The cursor steps back first, because ConsoleRemove deletes the character at the
                // index it is given.
                --m_uiConsoleCursor;
                ConsoleRemove(m_uiConsoleCursor);
            }
        } else if (c == '\n') {
            const uint32_t before = m_uiConsoleCursor;
            ConsoleType(c);
            // An unmoved cursor means that the buffer was full and the newline was not stored, so
            // no line was completed.
            if (m_uiConsoleCursor == before || m_eConsoleMode != OVRA_DW_CONSOLE_MODE_LINE ||
                m_pConsoleCallback == nullptr) {
                continue;
            }
            // The line just completed: from the previous newline (or the start) to this one.
            const uint32_t end = m_uiConsoleCursor - 1;
            uint32_t start = end;
            while (start > 0 && m_pConsole[start - 1] != '\n') {
                --start;
            }
            // The callback gets a pointer into the console buffer, and the line ends at a newline
            // rather than a terminator, so it must use the length. For "ab\ncd\n" with cursor 6,
            // end is 5 and start is 3, which passes "cd" with length 2. The text stays in the
            // console afterwards.
            m_pConsoleCallback(m_pConsole + start, end - start, m_pConsoleUserData);
        }
    }
}

void CDebugWriter::PrintConsole()
{
    namespace dc = cafe_debug_console;
    if (m_pConsole == nullptr) {
        return;
    }
    BindFont();
    // Printing the text before the cursor moves the grid position, through newlines and wraps, to
    // the cell where the cursor is drawn.
    for (uint32_t i = 0; i < m_uiConsoleCursor; ++i) {
        Print(m_pConsole[i]);
    }
    const int32_t rate = m_pDevice != nullptr ? static_cast<int32_t>(m_pDevice->fGetRefreshRate()) : 0;
    // Steps fewer counts per call at higher refresh rates. At 60 Hz the step is 188 / 60 = 3, and
    // with the extra 1 below the counter moves by 4, so its 256 values take 64 calls. Without a
    // device or a positive rate it moves by 1.
    const uint8_t step = static_cast<uint8_t>(rate > 0 ? dc::kBlinkPeriodSteps / rate : 0);
    const uint8_t advanced = static_cast<uint8_t>(dc::g_uiBlink + step);
    dc::g_uiBlink = static_cast<uint8_t>(advanced + 1);
    const uint8_t stored = dc::g_uiBlink;
    S_RGBA8 cursor = m_Foreground;
    cursor.a = advanced <= dc::kBlinkDim ? stored : 255;
    uint32_t rest = m_uiConsoleCursor;
    if (m_bOverwrite) {
        // Print wraps only when the next character arrives, so the block must do the same wrap to
        // land on the cell that character will use.
        if (m_nColumn >= m_nColumns) {
            m_nColumn = 0;
            ++m_nLine;
        }
        // A solid block: one line per pixel column of the cell (lines draw untextured).
        const int32_t left = nCellLeft(m_nColumn);
        const int32_t top = nCellTop(m_nLine);
        if (m_pDevice != nullptr) {
            for (int32_t x = 0; x < m_nCharWidth; ++x) {
                m_pDevice->Draw2DLine(left + x, top, left + x, top + m_nLineHeight, cursor, 0.0f);
            }
        }
        // In the bright phase the covered character is printed in inverted colours to stay
        // readable on the block. Advancing rest keeps the loop below from printing it again.
        if (stored > dc::kBlinkDim && rest < m_uiConsoleLength) {
            const S_RGBA8 keep = m_Foreground;
            m_Foreground = S_RGBA8{static_cast<uint8_t>(255 - keep.r), static_cast<uint8_t>(255 - keep.g),
                                   static_cast<uint8_t>(255 - keep.b), keep.a};
            Print(m_pConsole[rest++]);
            m_Foreground = keep;
        }
    } else if (m_pDevice != nullptr) {
        // No wrap is made here: after a full row the line stands at the right edge of the last
        // cell.
        const int32_t left = nCellLeft(m_nColumn);
        const int32_t top = nCellTop(m_nLine);
        m_pDevice->Draw2DLine(left, top, left, top + m_nLineHeight, cursor, 0.0f);
    }
    for (uint32_t i = rest; i < m_uiConsoleLength; ++i) {
        Print(m_pConsole[i]);
    }
}

}  // namespace ovra
