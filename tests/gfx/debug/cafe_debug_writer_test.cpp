// The debug writer over a real 2-D batch: characters land in grid cells from the right font cells,
// lines wrap before the character that does not fit, characters outside the range take a column
// without drawing, colours, the one-level saves, Printf's bound, and the console's editing.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/debug/cafe_standard_input.h"
#include "gfx/debug/debug_text_fixture.h"

namespace cafe_debug_writer_test {

using debug_text_fixture::SGlyph;
using ovra::S_RGBA8;

// The inherited SetUp opens the batch, places the writer at (10, 20) with four columns of 8 x 16
// cells and marks the first vertex, so a test can print at once. Its 2-D section holds 3072
// vertices, enough for 512 sprites of six.
class DebugWriterTest : public debug_text_fixture::DebugTextFixture {};

// Compares the whole structure as raw bytes, so a difference in alpha fails as well. A failure
// doesn't tell which channel differed.
bool bSame(S_RGBA8 a, S_RGBA8 b) { return std::memcmp(&a, &b, sizeof(a)) == 0; }

// Four columns per line: where every character of a text lands, and where the writer ends.
TEST_F(DebugWriterTest, CharactersFillTheGridWrapBeforeTheFifthAndOutOfRangeOnesLeaveBlanks)
{
    struct SCase {
        const char* pcText;
        // Both bounds belong to the range: 'b' to 'c' draws both letters, and 127 as the highest
        // still draws "\x7f".
        uint8_t uiLowest;
        uint8_t uiHighest;
        std::vector<std::array<int32_t, 3>> glyphs;  // code, column, line
        int32_t nColumn;
        int32_t nLine;
    };
    const SCase cases[] = {
        {"abcd", 32, 127, {{'a', 0, 0}, {'b', 1, 0}, {'c', 2, 0}, {'d', 3, 0}}, 4, 0},
        {"abcde", 32, 127, {{'a', 0, 0}, {'b', 1, 0}, {'c', 2, 0}, {'d', 3, 0}, {'e', 0, 1}}, 1, 1},
        {"ab\ncd\n", 32, 127, {{'a', 0, 0}, {'b', 1, 0}, {'c', 0, 1}, {'d', 1, 1}}, 0, 2},
        {"abcd\ne", 32, 127, {{'a', 0, 0}, {'b', 1, 0}, {'c', 2, 0}, {'d', 3, 0}, {'e', 0, 1}}, 1, 1},
        // Control characters and bytes 128-255 (negative as signed bytes) are outside 32..127.
        {"\x01" "A\x80" "B\xff", 32, 127, {{'A', 1, 0}, {'B', 3, 0}}, 1, 1},
        {"\x7f", 32, 127, {{127, 0, 0}}, 1, 0},
        {"abcABC", 'b', 'c', {{'b', 1, 0}, {'c', 2, 0}}, 2, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcText);
        m_Writer.Reset();
        ASSERT_TRUE(m_Writer.PushCharRange(c.uiLowest, c.uiHighest));
        // The batch stays open over all cases, so the earlier sprites are still in the section;
        // the mark makes Glyphs() start after them.
        Mark();
        m_Writer.Print(c.pcText);
        // The range has a single save slot, so without this pop the push of the next case would
        // fail.
        ASSERT_TRUE(m_Writer.PopCharRange());
        const std::vector<SGlyph> glyphs = Glyphs();
        // Must stop the test on a mismatch, since the loop below indexes the expected list by the
        // number of glyphs drawn.
        ASSERT_EQ(glyphs.size(), c.glyphs.size());
        for (size_t i = 0; i < glyphs.size(); ++i) {
            EXPECT_EQ(glyphs[i].nCode, c.glyphs[i][0]) << i;
            EXPECT_EQ(glyphs[i].nColumn, c.glyphs[i][1]) << i;
            EXPECT_EQ(glyphs[i].nLine, c.glyphs[i][2]) << i;
        }
        EXPECT_EQ(m_Writer.nGetColumn(), c.nColumn);
        EXPECT_EQ(m_Writer.nGetLine(), c.nLine);
    }
}

TEST_F(DebugWriterTest, SpritesCoverOneCellOfScreenAndFont)
{
    m_Writer.Print("xA");
    // A sprite is six vertices, with its top left corner in v[0] and its bottom right corner in
    // v[5]. The 'x' before it only moves 'A' off column 0.
    const ovra::S_2D_VERTEX* v = pNext() - 6;  // 'A': column 1
    EXPECT_EQ(v[0].x, 10.0f + 8.0f);
    EXPECT_EQ(v[0].y, 20.0f);
    EXPECT_EQ(v[5].x, 10.0f + 16.0f);
    EXPECT_EQ(v[5].y, 20.0f + 16.0f);
    // 'A' = 0x41: font column 1, row 4 of a 16 x 8 grid.
    EXPECT_FLOAT_EQ(v[0].u, 1.0f / 16.0f);
    // The row is the code divided by 16: 65 = 4 * 16 + 1.
    EXPECT_FLOAT_EQ(v[0].v, 4.0f / 8.0f);
    EXPECT_FLOAT_EQ(v[5].u, 2.0f / 16.0f);
    EXPECT_FLOAT_EQ(v[5].v, 5.0f / 8.0f);

    // A font of 256 x 64 pixels with 10 x 12 cells.
    ASSERT_TRUE(m_Writer.Init(m_pDevice, 0, 0, 8, 256, 64, 10, 12, nullptr, 0));
    m_Writer.Print("A");
    v = pNext() - 6;
    EXPECT_EQ(v[5].x, 10.0f);
    EXPECT_EQ(v[5].y, 12.0f);
    // The font keeps 16 codes per row even though 25 cells of 10 pixels would fit into 256. 'A'
    // therefore stays at column 1, row 4, which gives u = 10 / 256 and v = 48 / 64.
    EXPECT_FLOAT_EQ(v[0].u, 10.0f / 256.0f);
    EXPECT_FLOAT_EQ(v[0].v, 4.0f * 12.0f / 64.0f);
}

// The pointer: font cell 127 at the mouse's point, in the foreground colour; nothing without a mouse.
TEST_F(DebugWriterTest, TheMouseIsDrawnWithTheLastFontCellAtItsPoint)
{
    struct CMouse : ovra::CCafeStandardMouse {
        void InterRelease() override {}
    } mouse;
    mouse.SetPosition(30, 40);
    m_Writer.SetForeGroundColor(S_RGBA8{9, 8, 7, 6});
    // The cast picks the overload: a bare nullptr would fit the text version of Print equally well
    // and not compile.
    m_Writer.Print(static_cast<const ovra::CCafeStandardMouse*>(nullptr));
    EXPECT_EQ(pNext(), m_pFrom);
    m_Writer.Print(&mouse);
    ASSERT_EQ(pNext() - m_pFrom, 6);
    const ovra::S_2D_VERTEX* v = m_pFrom;
    EXPECT_EQ(v[0].x, 30.0f);
    EXPECT_EQ(v[0].y, 40.0f);
    EXPECT_EQ(v[5].x, 38.0f);
    EXPECT_EQ(v[5].y, 56.0f);
    // 127 = 7 * 16 + 15, so the cell is column 15 of row 7.
    EXPECT_FLOAT_EQ(v[0].u, 15.0f / 16.0f);
    EXPECT_FLOAT_EQ(v[0].v, 7.0f / 8.0f);
    EXPECT_TRUE(bSame(v[0].colour, S_RGBA8{9, 8, 7, 6}));
    // The grid position is untouched.
    EXPECT_EQ(m_Writer.nGetColumn(), 0);
}

TEST_F(DebugWriterTest, PrintableCharactersTakeTheForegroundAndOthersTheSecondColour)
{
    const S_RGBA8 fore = {1, 2, 3, 4};
    const S_RGBA8 other = {5, 6, 7, 8};
    m_Writer.SetForeGroundColor(fore, other);
    // The default range starts at 32 and would leave out 0x1f, so it is widened to get a glyph for
    // each of the five characters.
    ASSERT_TRUE(m_Writer.PushCharRange(0, 127));
    m_Writer.Print("\x1f !~\x7f");
    const std::vector<SGlyph> glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), 5u);
    // The foreground covers 0x20 to 0x7e: the space and '~' are the two ends, 0x1f and 0x7f lie
    // just outside.
    const bool expectFore[] = {false, true, true, true, false};
    for (size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_TRUE(bSame(glyphs[i].colour, expectFore[i] ? fore : other)) << i;
    }
    // The overlay's colour word is 0xRRGGBBAA.
    m_Writer.SetForeGroundColor(0x11223344u);
    EXPECT_TRUE(bSame(m_Writer.GetForeGroundColor(), S_RGBA8{0x11, 0x22, 0x33, 0x44}));
}

TEST_F(DebugWriterTest, PositionAndRangeSavesHoldOneLevel)
{
    m_Writer.Print("abcde");  // line 1, column 1
    // The push saves the origin together with the column and line, then starts a fresh grid at the
    // new origin.
    ASSERT_TRUE(m_Writer.PushPosition(100, 50));
    EXPECT_EQ(m_Writer.nGetColumn(), 0);
    EXPECT_EQ(m_Writer.nGetLine(), 0);
    // A second push fails and keeps the first saved position.
    EXPECT_FALSE(m_Writer.PushPosition(200, 90));
    EXPECT_EQ(m_Writer.nGetX(), 100);
    Mark();
    m_Writer.Print("z");
    const ovra::S_2D_VERTEX* v = pNext() - 6;
    EXPECT_EQ(v[0].x, 100.0f);
    EXPECT_EQ(v[0].y, 50.0f);
    ASSERT_TRUE(m_Writer.PopPosition());
    EXPECT_EQ(m_Writer.nGetX(), debug_text_fixture::kOriginX);
    EXPECT_EQ(m_Writer.nGetY(), debug_text_fixture::kOriginY);
    EXPECT_EQ(m_Writer.nGetColumn(), 1);
    EXPECT_EQ(m_Writer.nGetLine(), 1);
    // The first pop emptied the slot, so there is nothing left to restore.
    EXPECT_FALSE(m_Writer.PopPosition());

    ASSERT_TRUE(m_Writer.PushCharRange('0', '9'));
    EXPECT_FALSE(m_Writer.PushCharRange('a', 'z'));
    // The refused push must not have replaced the active range either.
    EXPECT_EQ(m_Writer.uiGetLowestChar(), '0');
    ASSERT_TRUE(m_Writer.PopCharRange());
    EXPECT_EQ(m_Writer.uiGetLowestChar(), 32);
    EXPECT_EQ(m_Writer.uiGetHighestChar(), 127);
    EXPECT_FALSE(m_Writer.PopCharRange());

    // Mark and ResetByMark return to a remembered place on the same grid.
    m_Writer.Mark();
    m_Writer.Print("xyz");
    m_Writer.ResetByMark();
    EXPECT_EQ(m_Writer.nGetColumn(), 1);
    EXPECT_EQ(m_Writer.nGetLine(), 1);
}

TEST_F(DebugWriterTest, PrintfCutsItsTextAtTheBufferInsteadOfOverrunningIt)
{
    // With 100000 columns nothing wraps, so the column equals the number of characters printed.
    m_Writer.Reset(0, 0, 100000, 16);
    // Drawing 3000 characters would take 18000 vertices, far more than the section holds.
    ASSERT_TRUE(m_Writer.PushCharRange(1, 0));  // an empty range: columns advance, nothing drawn
    // Has to be longer than kPrintfBytes, or nothing is cut and the test proves nothing.
    const std::string longText(3000, 'q');
    m_Writer.Printf("%s", longText.c_str());
    // One byte of the buffer goes to the terminator.
    EXPECT_EQ(m_Writer.nGetColumn(), static_cast<int32_t>(ovra::CDebugWriter::kPrintfBytes) - 1);
    m_Writer.Reset();
    m_Writer.Printf("%d-%s", 42, "x");
    EXPECT_EQ(m_Writer.nGetColumn(), 4);
}

// ---- the console ----

struct SKey {
    // Zero for a typed character; a special key carries its number combined with kKeyCodeSpecial.
    uint16_t usCode;
    char cCharacter;
};
constexpr SKey Typed(char c) { return SKey{0, c}; }
// The OR yields an int, and a braced initialiser refuses to narrow that to uint16_t without the
// cast.
constexpr SKey Special(uint8_t key) { return SKey{static_cast<uint16_t>(ovra::kKeyCodeSpecial | key), 0}; }

class CTestKeyboard : public ovra::CCafeStandardKeyboard {
public:
    void InterRelease() override {}
    void Queue(const std::vector<SKey>& keys)
    {
        // Clearing first lets one keyboard be queued again with just the new keys.
        ClearEvents();
        for (const SKey& k : keys) {
            // A failed assertion leaves only Queue, not the calling test, which then runs on with
            // fewer keys.
            ASSERT_TRUE(bQueue(k.usCode, k.cCharacter));
        }
    }
};

TEST_F(DebugWriterTest, ConsoleEditsAtTheCursorWithinItsBuffer)
{
    const SKey left = Special(ovra::kSpecialKeyLeft);
    const SKey right = Special(ovra::kSpecialKeyRight);
    const SKey del = Special(ovra::kSpecialKeyDelete);
    // Backspace arrives as character 8, unlike delete, which is a special key.
    const SKey back = Typed(8);
    struct SCase {
        const char* pcName;
        const char* pcStart;
        uint32_t uiCursor;
        bool bLock;
        std::vector<SKey> keys;
        const char* pcText;
        uint32_t uiCursorAfter;
    };
    // In the arrow case the cursor stops at 0, 'x' gives "xab" with the cursor at 1, the rights
    // stop at 3 and 'y' lands at the end. Overwriting past the last character appends, so 'Z' and
    // 'W' lengthen "abc" to five. In a full buffer an overwrite still works because the length
    // does not grow.
    const SCase cases[] = {
        {"insert", "", 0, false, {Typed('a'), Typed('b'), Typed('c')}, "abc", 3},
        {"insert in the middle", "ac", 1, false, {Typed('b')}, "abc", 2},
        {"arrows stop at the ends", "ab", 1, false, {left, left, left, Typed('x'), right, right, right, Typed('y')},
         "xaby", 4},
        {"overwrite", "abc", 1, true, {Typed('X'), Typed('Y'), Typed('Z'), Typed('W')}, "aXYZW", 5},
        {"delete and backspace", "abcd", 2, false, {del, back, back, back, del}, "", 0},
        {"other characters are ignored", "a", 1, false, {Typed(9), Typed(static_cast<char>(200)), Typed(127)}, "a", 1},
        // Capacity 8: seven characters and the terminator.
        {"a full buffer takes no more", "abcdef", 6, false, {Typed('g'), Typed('h'), Typed('i')}, "abcdefg", 7},
        {"overwriting a full buffer", "abcdefg", 0, true, {Typed('1'), Typed('2')}, "12cdefg", 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        char buffer[8] = {};
        std::strcpy(buffer, c.pcStart);
        // In spite of its name this keeps the text: it attaches the caller's buffer with the given
        // cursor and length, and later edits happen in that buffer.
        m_Writer.ClearConsole(buffer, sizeof(buffer), c.uiCursor, static_cast<uint32_t>(std::strlen(c.pcStart)));
        CTestKeyboard keyboard;
        keyboard.SetModifier(c.bLock ? ovra::kKeyboardModifierLock : 0);
        keyboard.Queue(c.keys);
        m_Writer.UpdateConsole(&keyboard);
        EXPECT_STREQ(buffer, c.pcText);
        ovra::S_DW_CONSOLE_INFO info = {};
        m_Writer.GetConsoleInfo(info);
        EXPECT_EQ(info.uiLength, std::strlen(c.pcText));
        EXPECT_EQ(info.uiCursor, c.uiCursorAfter);
        // Overwrite mode follows the keyboard's lock modifier at each update, so it does not carry
        // over from a locked case to the next.
        EXPECT_EQ(m_Writer.bIsOverwrite(), c.bLock);
    }
}

TEST_F(DebugWriterTest, ConsoleClampsWhatItIsGivenAndIgnoresAMissingKeyboard)
{
    // Four characters fill the array and leave no terminator.
    char buffer[4] = {'a', 'b', 'c', 'd'};
    // Cursor and length of 9 are both cut to 3, the size less one, and the terminator replaces
    // 'd'.
    m_Writer.ClearConsole(buffer, sizeof(buffer), 9, 9);
    char* data = nullptr;
    unsigned length = 0;
    m_Writer.GetConsoleData(&data, &length);
    EXPECT_EQ(data, buffer);
    EXPECT_EQ(length, 3u);
    EXPECT_EQ(buffer[3], '\0');
    ovra::S_DW_CONSOLE_INFO info = {};
    m_Writer.GetConsoleInfo(info);
    EXPECT_EQ(info.uiCursor, 3u);
    m_Writer.UpdateConsole(nullptr);
    EXPECT_STREQ(buffer, "abc");
}

struct SLines {
    std::vector<std::string> lines;
};

// Takes exactly length characters, so an empty line becomes an empty string, and copies them so
// that they outlast the call. userData is the pointer given with the callback.
void CollectLine(const char* line, uint32_t length, void* userData)
{
    static_cast<SLines*>(userData)->lines.emplace_back(line, length);
}

TEST_F(DebugWriterTest, LineModeHandsEveryCompletedLineToTheCallback)
{
    char buffer[64] = {};
    SLines seen;
    ovra::S_DW_CONSOLE_INFO info = {ovra::OVRA_DW_CONSOLE_MODE_LINE, &seen, &CollectLine, buffer, sizeof(buffer), 0, 0};
    m_Writer.SetupConsole(info);
    CTestKeyboard keyboard;
    keyboard.Queue({Typed('a'), Typed('b'), Typed('\n'), Typed('\n'), Typed('c'), Typed('d'), Typed('e'), Typed('\n'),
                    Typed('f')});
    m_Writer.UpdateConsole(&keyboard);
    // The newlines stay in the buffer, yet each reported line starts after the previous newline.
    // The 'f' has no newline yet and is not reported.
    EXPECT_STREQ(buffer, "ab\n\ncde\nf");
    EXPECT_EQ(seen.lines, (std::vector<std::string>{"ab", "", "cde"}));

    // In edit mode the newline is only text.
    seen.lines.clear();
    // The callback is still supplied, so an empty list shows that the mode holds it back. Text and
    // cursor survive the change of mode.
    m_Writer.SetConsoleMode(ovra::OVRA_DW_CONSOLE_MODE_EDIT, &seen, &CollectLine);
    keyboard.Queue({Typed('\n')});
    m_Writer.UpdateConsole(&keyboard);
    EXPECT_TRUE(seen.lines.empty());
    EXPECT_STREQ(buffer, "ab\n\ncde\nf\n");
}

TEST_F(DebugWriterTest, ConsoleDrawsItsWholeTextAroundTheCursor)
{
    char buffer[16] = "abcdef";
    m_Writer.Reset(0, 0, 16, 16);
    m_Writer.ClearConsole(buffer, sizeof(buffer), 2, 6);
    m_Writer.PrintConsole();
    // Insert mode: the text on both sides of a two-vertex line at the cursor.
    const ovra::S_2D_VERTEX* v = m_pFrom;
    const ovra::S_2D_VERTEX* end = pNext();
    ASSERT_EQ(end - v, 6 * 6 + 2);
    // The two characters before the cursor take twelve vertices, then come the two of the line and
    // 24 for the rest. Glyphs() steps by six and could not read this mix.
    const ovra::S_2D_VERTEX* line = v + 2 * 6;
    // Cursor 2 times the cell width of 8: the line stands on the left edge of 'c'.
    EXPECT_EQ(line[0].x, 16.0f);
    EXPECT_EQ(line[1].x, 16.0f);
    EXPECT_EQ(line[1].y - line[0].y, 16.0f);
    // The cursor line takes up no column.
    EXPECT_EQ(m_Writer.nGetColumn(), 6);
}

}  // namespace cafe_debug_writer_test
