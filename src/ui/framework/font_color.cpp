// The font colour table and the colour codes of the text escapes.
#include "ui/framework/font_color.h"

#include "ui/framework/text_area.h"

namespace font_color {

// {text, second text, edge, second edge, effect kind}
constexpr SFontColorEntry kTable[kFontColorCount] = {
    {0xFFEFDFCEu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 0
    {0xFFFF5D38u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 1
    {0xFFB6F2FFu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 2
    {0xFFFE79FFu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 3
    {0xFF808080u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 4
    {0xFFD9BD80u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 5
    {0xFFD9BD80u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 6
    {0xFFD9BD80u, 0x00000000u, 0xFF463730u, 0x6653433Bu, 2},  // 7
    {0xFFEFDFCEu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 8
    {0xFF898989u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 9
    {0xFF2B101Eu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 10
    {0xFF2B101Eu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 11
    {0xFF1C1C1Cu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 12
    {0xFF272725u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 13
    {0xFF2B101Eu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 14
    {0xFF2B101Eu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 15
    {0xFF1C1C1Cu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 16
    {0xFF272725u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 17
    {0xFFEFDFCEu, 0x00000000u, 0xFF3B3B3Bu, 0x00000000u, 1},  // 18
    {0xFFEFDFCEu, 0x00000000u, 0xFF3B3B3Bu, 0x00000000u, 1},  // 19
    {0xFFD9BD80u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 20
    {0xFFEFDFCEu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 21
    {0xFFFF5D38u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 22
    {0xFFB6F2FFu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 23
    {0xFFFFDFBFu, 0x00000000u, 0x80793C2Cu, 0x00000000u, 1},  // 24
    {0xFF451C15u, 0x00000000u, 0xFFFFFFFFu, 0x00000000u, 8},  // 25
    {0xFF896562u, 0x00000000u, 0xFFFFFFFFu, 0x00000000u, 8},  // 26
    {0xFF4B6433u, 0x00000000u, 0xFFE4FBBFu, 0x00000000u, 8},  // 27
    {0xFF272725u, 0x00000000u, 0xFFFFFFFFu, 0x00000000u, 8},  // 28
    {0xFF451C15u, 0x00000000u, 0xFFFFFFFFu, 0x00000000u, 8},  // 29
    {0xFFFFFFFFu, 0x00000000u, 0xFF1C875Au, 0x00000000u, 1},  // 30
    {0xFFCCFFB5u, 0x00000000u, 0xFF478F0Du, 0x00000000u, 1},  // 31
    {0xFFFFFFFFu, 0x00000000u, 0xFF6ACF18u, 0x00000000u, 1},  // 32
    {0xFFA0A0A0u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 33
    {0xFF2B100Eu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 34
    {0xFF2B100Eu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 35
    {0xFF1C1C1Cu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 36
    {0xFFD6C7B7u, 0x00000000u, 0x993E2424u, 0x00000000u, 1},  // 37
    {0xFFFFFFFFu, 0x00000000u, 0xFF4A930Fu, 0x801E8716u, 2},  // 38
    {0xFF2B100Eu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 39
    {0xFF2B100Eu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 40
    {0xFF1C1C1Cu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 41
    {0xFF272725u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 42
    {0xFF00551Eu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 43
    {0xFF79660Cu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 44
    {0xFF5F7749u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 45
    {0xFF251D11u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 46
    {0xFFF0F0F0u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 47
    {0xFFB1675Eu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 48
    {0xFFE8E0ABu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 49
    {0xFFFFFFFFu, 0x00000000u, 0xFF134F17u, 0x00000000u, 1},  // 50
    {0xFFFFFFFFu, 0x00000000u, 0xFF7B3A13u, 0x00000000u, 1},  // 51
    {0xFFF8F8F8u, 0x00000000u, 0xFF080808u, 0x54FFFF00u, 2},  // 52
    {0xFFF8F8F8u, 0x00000000u, 0xFF644B00u, 0x7AD9A300u, 2},  // 53
    {0xFFFFFFFFu, 0x00000000u, 0xFF323232u, 0x00000000u, 1},  // 54
    {0xFFF6E59Fu, 0x00000000u, 0xFF6A3906u, 0x00000000u, 1},  // 55
    {0xFFFFDFBFu, 0x00000000u, 0xFF000000u, 0x00000000u, 1},  // 56
    {0xFFD9BD80u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 57
    {0xFFE0DACAu, 0x00000000u, 0xFF191919u, 0xFF191919u, 2},  // 58
    {0xFFFFFFFFu, 0x00000000u, 0xFF191919u, 0xFF191919u, 2},  // 59
    {0xFF2A2424u, 0x00000000u, 0xFFA9CA9Au, 0xFFA9CA9Au, 2},  // 60
    {0xFF8A8A8Au, 0x00000000u, 0xFF191919u, 0xFF191919u, 2},  // 61
    {0xFFF76360u, 0x00000000u, 0x00000000u, 0x00000000u, 4},  // 62
    {0xFFFF9A8Fu, 0x00000000u, 0x00000000u, 0x00000000u, 4},  // 63
    {0xFFFF9C60u, 0x00000000u, 0x00000000u, 0x00000000u, 4},  // 64
    {0xFFBCFEFFu, 0x00000000u, 0xFF253570u, 0x00000000u, 1},  // 65
    {0xFFC8FF92u, 0x00000000u, 0xFF094608u, 0x00000000u, 1},  // 66
    {0xFF4BEE56u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 67
    {0xFFFF672Bu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 68
    {0xFF6ABBFFu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 69
    {0xFFBEF8FFu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 70
    {0xFFC3E3EBu, 0x00000000u, 0xFF266982u, 0x00000000u, 1},  // 71
    {0xFFE7B09Fu, 0x00000000u, 0xFF843B2Du, 0x00000000u, 1},  // 72
    {0xFF96DCAFu, 0x00000000u, 0xFF1E611Bu, 0x00000000u, 1},  // 73
    {0xFFFFF7E5u, 0x00000000u, 0xFF232A26u, 0x00000000u, 1},  // 74
    {0xFFF7F74Fu, 0x00000000u, 0xFF312311u, 0x00000000u, 1},  // 75
    {0xFFFFFFD2u, 0x00000000u, 0xFF312311u, 0x00000000u, 1},  // 76
    {0xFFFFF187u, 0x00000000u, 0xFF312311u, 0x00000000u, 1},  // 77
    {0xFF2B101Eu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 78
    {0xFF2B101Eu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 79
    {0xFF1C1C1Cu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 80
    {0xFF272725u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 81
    {0xFF2B101Eu, 0x00000000u, 0xFFD0CBC0u, 0x80D0CBC0u, 2},  // 82
    {0xFF161616u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 83
    {0xFFE1E7C2u, 0x00000000u, 0xFF577A38u, 0xFF709C48u, 2},  // 84
    {0xFFFFFFFFu, 0x00000000u, 0xFF6D9333u, 0xFF7CA53Bu, 2},  // 85
    {0xFF102010u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 86
    {0xFF242424u, 0x00000000u, 0xFF787878u, 0xFF676767u, 2},  // 87
    {0xFFDDD9D4u, 0x00000000u, 0x80803C3Cu, 0xFF904E5Cu, 2},  // 88
    {0xFFFFFFFFu, 0x00000000u, 0x80933333u, 0xFFD36067u, 2},  // 89
    {0xFF1F1010u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 90
    {0xFF242424u, 0x00000000u, 0x80000000u, 0x00000000u, 0},  // 91
    {0xFF000000u, 0x00000000u, 0x80F8F8F8u, 0x80FFFFFFu, 2},  // 92
    {0xFFEC807Cu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 93
    {0xFFA43833u, 0xFFB5B2B1u, 0x80D0CBC0u, 0x00000000u, 2},  // 94
    {0xFF8E979Eu, 0x00000000u, 0x00000000u, 0x00000000u, 2},  // 95
    {0xFF7DB2F0u, 0x00000000u, 0x00000000u, 0x00000000u, 2},  // 96
    {0xFFEC7C7Cu, 0x00000000u, 0x00000000u, 0x00000000u, 2},  // 97
    {0xFF83B9F8u, 0x00000000u, 0x00000000u, 0x00000000u, 2},  // 98
    {0xFF6D4311u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 99
    {0xFF3582C3u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 100
    {0xFFDAC390u, 0x00000000u, 0x805C5247u, 0x00000000u, 1},  // 101
    {0xFF6E6C67u, 0x00000000u, 0x802D2823u, 0x00000000u, 1},  // 102
    {0xFFEFDFCEu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 103
    {0xFFFFFFFFu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 104
    {0xFF5A5A5Au, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 105
    {0xFFFFF47Eu, 0x00000000u, 0xFFA9740Fu, 0x00000000u, 1},  // 106
    {0xFF98F0FFu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 107
    {0xFFD1C2B3u, 0x802D140Du, 0x00000000u, 0x00000000u, 1},  // 108
    {0xFFD9BD80u, 0x80362C1Fu, 0x00000000u, 0x00000000u, 1},  // 109
    {0xFF7B7B7Bu, 0x80292929u, 0x00000000u, 0x00000000u, 1},  // 110
    {0xFFDCC28Bu, 0x00000000u, 0x804B3517u, 0x00000000u, 1},  // 111
    {0xFF999999u, 0x00000000u, 0x80383838u, 0x00000000u, 1},  // 112
    {0xFFF0D100u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 113
    {0xFFE9EB56u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 114
    {0xFFB6F2FFu, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 115
    {0xFFFFADADu, 0x00000000u, 0xFF992525u, 0x00000000u, 1},  // 116
    {0xFFBCFEFFu, 0x00000000u, 0xFF4574D2u, 0x00000000u, 1},  // 117
    {0xFFC8FF92u, 0x00000000u, 0xFF094608u, 0x00000000u, 1},  // 118
    {0xFFFF5D38u, 0x00000000u, 0x00000000u, 0x00000000u, 0},  // 119
};

// Code 25 stands for no change and is never looked up; its slot holds the default.
constexpr uint8_t kEscapeColors[kEscapeColorCount] = {
    19, 65, 65, 65, 19, 19, 66, 19, 19, 19, 19, 19, 66,  19, 19, 19, 19, 66, 66, 19, 1,   69,  70,  19,
    19, 19, 68, 67, 19, 19, 19, 19, 19, 1,  19, 19, 19, 19, 65, 66, 113, 2,  115, 116, 117, 118, 119,
};

}  // namespace font_color

// The one bounds check in front of the table; dwGetColor and SetFontColor both go through it. The
// result points into constant data that lasts as long as the program, so callers may keep the
// pointer and must not free it.
const SFontColorEntry* pGetFontColorEntry(EFontColor c)
{
    // EFontColor names a single value but can hold any 32-bit number, so the range has to be
    // tested at run time: 119 is the last entry and 120 gives null. The type is unsigned, so a
    // negative number cast to it becomes very large and is refused by the same test. When rows are
    // added, kFontColorCount has to grow with them: too many rows do not compile, while too few
    // would leave entries of zeros at the end.
    return c < kFontColorCount ? &font_color::kTable[c] : nullptr;
}

// Kinds and flags are two separate numberings and must not be mixed. Kind 4 gives kDecorUnderline,
// which is 0x08, and kind 8 gives kDecorShadow, which is 0x01, so a kind used directly as flags
// would switch on the wrong effect.
uint32_t uiGetDecorationFlags(uint32_t kind)
{
    switch (kind) {
    case 1:
        return kDecorOutline;
    case 2:
        // Kinds 1 to 3 build on each other: 1 gives 0x02, 2 gives 0x02 | 0x04 = 0x06, and 3 gives
        // 0x02 | 0x04 | 0x10 = 0x16.
        return kDecorOutline | kDecorOuterOutline;
    case 3:
        return kDecorOutline | kDecorOuterOutline | kDecorGradation;
    case 4:
        return kDecorUnderline;
    case 8:
        return kDecorShadow;
    // Kind 0, the plain look, ends here together with the numbers that have no case, such as 5 to
    // 7. An answer of 0 is therefore a normal result and not a sign of an error.
    default:
        return 0;
    }
}

// Reads only the first text colour; the second text colour, the edges and the effect need the
// whole entry from pGetFontColorEntry.
uint32_t dwGetColor(EFontColor c)
{
    const SFontColorEntry* entry = pGetFontColorEntry(c);
    // Entry 1 gives 0xFFFF5D38, and 200 gives 0. Every text colour in the table has 0xFF as its
    // top byte, so a result of 0 can only mean that c was out of range.
    return entry != nullptr ? entry->dwText : 0;
}

// Copies one table row into the area through three setters, turning the effect kind into flags on
// the way. For entry 38 these are the flags 0x06 from kind 2, the text colours 0xFFFFFFFF and 0,
// and the edge colours 0xFF4A930F and 0x801E8716.
uint32_t SetFontColor(CTextArea* area, EFontColor c)
{
    const SFontColorEntry* entry = pGetFontColorEntry(c);
    // Both conditions are settled before the first setter runs, so an area is not left with the
    // flags of one look and the colours of another.
    if (area == nullptr || entry == nullptr) {
        return 0;
    }
    // The flags are passed for plain looks as well, as 0, so that the area is told about the
    // missing effect instead of being left with what an earlier look asked for.
    area->SetDecorationFlags(uiGetDecorationFlags(entry->uiKind));
    area->SetTextColor(entry->dwText, entry->dwText2);
    // The edge colours are passed on whatever the kind is. Entry 91, for example, has the edge
    // colour 0x80000000 but kind 0, so its flags ask for no outline.
    area->SetEdgeColor(entry->dwEdge, entry->dwEdge2);
    // This is the kind from the table, not the flags that were set. Plain entries have kind 0, so
    // a caller cannot tell a plain look from a refused call by this value alone;
    // pGetFontColorEntry answers that question.
    return entry->uiKind;
}

// Goes from an escape code to a table entry in one step. Code 20 gives entry 1, code 46 gives
// entry 119, and several codes share an entry, as 1, 2 and 3 do with 65, so the code cannot be
// recovered from the answer.
EFontColor eGetEscapeFontColor(int32_t n)
{
    // Codes come in signed, so both ends are tested: -1 and 47 both turn into code 0, whose slot
    // holds 19, the same number as FONT_COLOR_DEFAULT.
    const int32_t code = n >= 0 && n < static_cast<int32_t>(kEscapeColorCount) ? n : 0;
    // Every number in the code table is below kFontColorCount, so the answer can go to
    // SetFontColor or dwGetColor without a further check; a new slot has to keep to that. Code 25
    // would come back as 19 and look like a reset to the default, which is why it has to be caught
    // before this call.
    return static_cast<EFontColor>(font_color::kEscapeColors[code]);
}
