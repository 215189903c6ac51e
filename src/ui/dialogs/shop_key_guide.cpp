// The shop key guide: six fixed layouts of a number beside an icon (a price, an amount, a buy hint).
#include <cstdio>

#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace shop_key_guide_cpp {

constexpr int32_t kPlateGroup = 250;
constexpr int32_t kIconGroup = 107;
constexpr int32_t kPlateFirst = 4529;
constexpr int32_t kPlateLast = 4531;
constexpr int32_t kCoinIcon = 1752;
constexpr int32_t kSmallCoinIcon = 1753;
constexpr int32_t kButtonIcon = 1754;
constexpr int32_t kOtherButtonIcon = 1755;
constexpr int32_t kBuyIcon = 1756;
constexpr EFontColor kTextColour = static_cast<EFontColor>(10);
constexpr EFontColor kNumberColour = static_cast<EFontColor>(92);

// Indexed by mode. Mode 2's width of 272 is where its second plate ends (152 + 120).
constexpr CNPOINT kModeSize[CShopKeyGuide::kModeCount] = {{268, 40}, {120, 40}, {272, 40},
                                                          {78, 28},  {150, 28}, {170, 28}};


// The plate over region.
void Plate(CQuorSurface* surface, const CREGION& region, ovra::IMemoryAllocator* allocator)
{
    LayoutHelper::bCreateFromParts(DialogPart(kPlateFirst), DialogPart(kPlateLast), surface, region, 1, allocator,
                                   static_cast<DRAW_TYPE>(2), 0);
}

void Icon(CQuorSurface* surface, int32_t part, const CREGION& at)
{
    LayoutHelper::CreateFromSingleParts(DialogPart(part), surface, at, static_cast<DRAW_TYPE>(2),
                                        static_cast<DRAW_ACCESS_MODE>(0));
}

// text in colour at (x, y) of region, placed by locate, font type 0.
void Text(CQuorSurface* surface, const CREGION& region, int32_t x, int32_t y, EFontColor colour, ETextLocate locate,
          const char* text)
{
    CTextArea area(surface);
    area.SetFontColor(colour);
    area.SetFontType(FONT_TYPE_20);
    area.SetArea(region);
    area.SetPos(CNPOINT(region.x, region.y));
    LayoutHelper::DrawTextAsFormat(area, locate, x, y, text);
}

}  // namespace shop_key_guide_cpp

CNPOINT CShopKeyGuide::ptGetModeSize(uint8_t mode)
{
    // An unknown mode gets mode 0's size, so the index stays inside the table.
    return shop_key_guide_cpp::kModeSize[mode < kModeCount ? mode : 0];
}

// Taking the array by reference makes sizeof the full buffer of kNumberMax + 1; with a plain
// pointer it would be the pointer's size. The format must hold exactly one int conversion.
void CShopKeyGuide::FormatNumber(char (&out)[kNumberMax + 1], const char* format, int32_t number)
{
    // A wider number is cut: nothing is written past the text.
    std::snprintf(out, sizeof(out), format, number);
}

void CShopKeyGuide::SetText(int32_t button, const char* text, int32_t number)
{
    using namespace shop_key_guide_cpp;
    // The methods called here run bBegin themselves, so this branch returns before the bBegin
    // below. The button matters in mode 0 alone, the text in modes 0, 4 and 5.
    if (m_byMode >= 2 && m_byMode < kModeCount) {
        // Modes 2 to 5 have layouts of their own.
        switch (m_byMode) {
        case 2:
            DrawNumberWithBuyGuide(number);
            return;
        case 3:
            DrawNumberS(number);
            return;
        case 4:
            DrawNumberWithText(text, number);
            return;
        default:
            DrawNumberWithTextL(text, number);
            return;
        }
    }
    if (!bBegin()) {
        return;
    }
    const bool full = m_byMode == 0;
    const CREGION whole(0, 0, m_pSurface->nGetWidth(), m_pSurface->nGetHeight());
    LoadDialogParts(kPlateGroup, 1);
    LoadDialogParts(kIconGroup, 1);
    Plate(m_pSurface, whole, m_pAllocator);
    if (full) {
        Icon(m_pSurface, button == 1 ? kButtonIcon : kOtherButtonIcon, CREGION(16, 6, 28, 28));
    }
    // The number starts 4 to the right of the 24-wide coin: 16 + 24 + 4 = 44 in mode 1, 192 + 24 +
    // 4 = 220 in mode 0.
    Icon(m_pSurface, kCoinIcon, m_byMode == 1 ? CREGION(16, 8, 24, 24) : CREGION(192, 8, 24, 24));
    if (full) {
        Text(m_pSurface, whole, 46, 10, kTextColour, TEXT_LOCATE_LEFT, text);
    }
    char digits[kNumberMax + 1];
    // The widths are minimums that pad on the left: with %3d, 7 becomes two spaces and a 7, while
    // a longer number takes more room, up to kNumberMax characters.
    FormatNumber(digits, m_byMode == 1 ? "%5d" : "%3d", number);
    Text(m_pSurface, whole, m_byMode == 1 ? 44 : 220, 10, kNumberColour, TEXT_LOCATE_LEFT, digits);
    LoadDialogParts(kIconGroup, 0);
    LoadDialogParts(kPlateGroup, 0);
}

void CShopKeyGuide::DrawNumberWithBuyGuide(int32_t number)
{
    using namespace shop_key_guide_cpp;
    if (!bBegin()) {
        return;
    }
    const int32_t height = m_pSurface->nGetHeight();
    const CREGION a(0, 0, 160, height);
    // Plate b starts at 152, 8 before plate a ends at 160, so the order of the two Plate calls
    // decides which one is drawn last in the overlap.
    const CREGION b(152, 0, 120, height);
    LoadDialogParts(kPlateGroup, 1);
    LoadDialogParts(kIconGroup, 1);
    Plate(m_pSurface, a, m_pAllocator);
    Plate(m_pSurface, b, m_pAllocator);
    Icon(m_pSurface, kCoinIcon, CREGION(a.x + 16, a.y + 8, 24, 24));
    Icon(m_pSurface, kBuyIcon, CREGION(b.x + 16, b.y + 6, 28, 28));
    Text(m_pSurface, b, 46, 10, kTextColour, TEXT_LOCATE_LEFT, strDialogText(DIALOG_TEXT_BUY));
    // Sixteen bytes hold any int32_t: the longest, -2147483648, takes 11 characters and the
    // terminator, so nothing is cut here.
    char digits[16];
    std::snprintf(digits, sizeof(digits), "%9d", number);
    // Placed from the right at 144, the number keeps the same 16 from a's right edge as the coin
    // does from its left.
    Text(m_pSurface, a, 144, 10, kNumberColour, TEXT_LOCATE_RIGHT, digits);
    LoadDialogParts(kIconGroup, 0);
    LoadDialogParts(kPlateGroup, 0);
}

void CShopKeyGuide::DrawNumberS(int32_t number)
{
    using namespace shop_key_guide_cpp;
    if (!bBegin()) {
        return;
    }
    // This layout draws no plate, so the plate group is not loaded.
    LoadDialogParts(kIconGroup, 1);
    Icon(m_pSurface, kSmallCoinIcon, CREGION(6, 2, 24, 24));
    char digits[kNumberMax + 1];
    FormatNumber(digits, "%4d", number);
    Text(m_pSurface, CREGION(0, 0, m_pSurface->nGetWidth(), m_pSurface->nGetHeight()), 32, 4, kNumberColour,
         TEXT_LOCATE_LEFT, digits);
    LoadDialogParts(kIconGroup, 0);
}

// The text gets a 40-wide box at textX and the number one at textX + 64, which leaves 24 between
// them, the coin's width; iconX has to be chosen to suit that gap.
void CShopKeyGuide::DrawNumberWithTextAt(const char* text, int32_t number, int32_t iconX, int32_t textX)
{
    using namespace shop_key_guide_cpp;
    if (!bBegin()) {
        return;
    }
    LoadDialogParts(kIconGroup, 1);
    Icon(m_pSurface, kSmallCoinIcon, CREGION(iconX, 2, 24, 24));
    Text(m_pSurface, CREGION(textX, 4, 40, 20), 0, 0, kNumberColour, TEXT_LOCATE_LEFT, text);
    char digits[kNumberMax + 1];
    FormatNumber(digits, "%3d", number);
    Text(m_pSurface, CREGION(textX + 64, 4, 40, 20), 0, 0, kNumberColour, TEXT_LOCATE_LEFT, digits);
    LoadDialogParts(kIconGroup, 0);
}

// Text box 28 to 68, coin 68 to 92, number from 92: the three touch without overlapping.
void CShopKeyGuide::DrawNumberWithText(const char* text, int32_t number) { DrawNumberWithTextAt(text, number, 68, 28); }

void CShopKeyGuide::DrawNumberWithTextL(const char* text, int32_t number)
{
    // Text box 40 to 80, coin 78 to 102, number from 104: the coin reaches 2 into the text box and
    // leaves 2 before the number.
    DrawNumberWithTextAt(text, number, 78, 40);
}
