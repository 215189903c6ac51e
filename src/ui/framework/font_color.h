// The font colour table: the 120 looks of coloured text (text colours, edge colours and the edge
// effect), applying a look to a text area, and the 47 colour codes of the text escapes.
#pragma once

#include <cstdint>

class CTextArea;

// An entry of the font colour table, 0-119.
enum EFontColor : uint32_t {
    FONT_COLOR_DEFAULT = 19,  // every text area's default colour; the escapes' reset value
};

inline constexpr uint32_t kFontColorCount = 120;
inline constexpr uint32_t kEscapeColorCount = 47;

// Decoration flags of a text area.
inline constexpr uint32_t kDecorShadow = 0x01;
inline constexpr uint32_t kDecorOutline = 0x02;
inline constexpr uint32_t kDecorOuterOutline = 0x04;
inline constexpr uint32_t kDecorUnderline = 0x08;
inline constexpr uint32_t kDecorGradation = 0x10;

// One look: text, second text, edge and second (outer) edge colours as 0xAARRGGBB, and the effect.
struct SFontColorEntry {
    uint32_t dwText;
    uint32_t dwText2;
    uint32_t dwEdge;
    uint32_t dwEdge2;
    uint32_t uiKind;
};

// Entry c of the table; null for c of 120 or more.
const SFontColorEntry* pGetFontColorEntry(EFontColor c);
// The decoration flags of an effect kind: 1 outline, 2 and outer outline, 3 and gradation,
// 4 underline, 8 shadow; every other kind none.
uint32_t uiGetDecorationFlags(uint32_t kind);
// The text colour of entry c; 0 for c of 120 or more.
uint32_t dwGetColor(EFontColor c);
// Gives a text area the look of entry c (decoration flags, text colours, edge colours) and answers
// its effect kind; 0 with nothing changed for a null area or c of 120 or more.
uint32_t SetFontColor(CTextArea* area, EFontColor c);
// The table entry a colour escape's code n names; entry 0 (the default colour) for n outside 0-46.
// Code 25 changes nothing; the layout handles it before asking.
EFontColor eGetEscapeFontColor(int32_t n);
