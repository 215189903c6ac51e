// Text sprites: a line of text drawn into a surface with one settings record, and the safe drawing of
// texts that are drawn as a format string without arguments.
#include "params/list_param.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace LayoutHelper {

namespace {

// The height a centred line is placed by.
constexpr int32_t kLineHeight = 20;

// Where a text of locate stands in a box of size: centred at (width / 2, (height - 20) / 2),
// right-aligned at (width, 0), else at (0, 0).
CNPOINT ptPlace(ETextLocate locate, const CNPOINT& size)
{
    switch (locate) {
    case TEXT_LOCATE_CENTER:
        return CNPOINT(size.x / 2, (size.y - kLineHeight) / 2);
    case TEXT_LOCATE_RIGHT:
        return CNPOINT(size.x, 0);
    default:
        return CNPOINT(0, 0);
    }
}

// The settings every form shares, then the text drawn inside box of the surface (the whole surface
// unless given), spacing (when given) the character and line spacing.
void DrawInto(CQuorSurface* surface, const STextSpriteInfo& info, const char* text, const CREGION* box,
              const CNPOINT* spacing, EFontType font)
{
    CTextArea area(surface);
    area.SetFontColor(info.eColour);
    area.SetDefaultFontColor(info.eColour);
    area.SetDecorationFlags(info.dwStyle);
    area.SetFontType(font);
    const CREGION region = box != nullptr ? *box : CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight());
    area.SetArea(region);
    area.SetPos(CNPOINT(region.x, region.y));
    if (spacing != nullptr) {
        area.SetPitch(spacing->x, spacing->y);
    }
    const CNPOINT at = ptPlace(info.eLocate, CNPOINT(region.width, region.height));
    DrawTextAsFormat(area, info.eLocate, at.x, at.y, text);
}

// A font sprite's surface cleared and the text drawn in; nothing without sprite or surface.
void DrawSprite(CFontSprite* sprite, const STextSpriteInfo& info, const char* text, const CREGION* box,
                const CNPOINT* spacing, EFontType font)
{
    CQuorSurface* surface = sprite != nullptr ? sprite->pGetSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    surface->DrawFillClear(0);
    if (text != nullptr) {
        DrawInto(surface, info, text, box, spacing, font);
    }
}

}  // namespace

void ShownText(const char* text, char* out, uint32_t size)
{
    if (out == nullptr || size == 0) {
        return;
    }
    uint32_t n = 0;
    for (const char* p = text; p != nullptr && *p != '\0' && n + 1 < size; ++p) {
        out[n++] = *p;
        // "%%" shows one "%"; a "%" before anything else shows as it stands.
        if (*p == '%' && p[1] == '%') {
            ++p;
        }
    }
    out[n] = '\0';
    CutAtCharacterBoundary(out);
}

void DrawTextAsFormat(CTextAreaBase& area, ETextLocate locate, int32_t x, int32_t y, const char* text)
{
    if (text == nullptr) {
        return;
    }
    char shown[CTextAreaBase::kFormatBufferSize];
    ShownText(text, shown, sizeof(shown));
    area.DrawFormatTextXY(locate, x, y, "%s", shown);
}

void DrawTextInRegion(CQuorSurface* surface, const CREGION& region, const char* text, ETextLocate locate,
                      EFontColor colour, EFontType font)
{
    if (surface == nullptr || text == nullptr) {
        return;
    }
    const STextSpriteInfo info{text, locate, colour, 0};
    DrawInto(surface, info, text, &region, nullptr, font);
}

void SetTextSpriteInfo(CQuorSurface* surface, STextSpriteInfo& info, int32_t clear, EFontType font)
{
    if (surface == nullptr) {
        return;
    }
    if (clear != 0) {
        surface->DrawFillClear(0);
    }
    if (info.strText != nullptr) {
        DrawInto(surface, info, info.strText, nullptr, nullptr, font);
    }
}

void SetTextSpriteInfo(CFontSprite* sprite, STextSpriteInfo& info, EFontType font)
{
    DrawSprite(sprite, info, info.strText, nullptr, nullptr, font);
}

void SetTextSpriteInfo(CFontSprite* sprite, STextSpriteInfo& info, const char* text, EFontType font)
{
    DrawSprite(sprite, info, text, nullptr, nullptr, font);
}

void SetTextSpriteInfo(CFontSprite* sprite, STextSpriteInfo& info, int32_t value, EFontType font)
{
    DrawSprite(sprite, info, SParam::ParamStr(value, 0), nullptr, nullptr, font);
}

void SetTextSpriteInfo(CFontSprite* sprite, STextSpriteInfo& info, CREGION region, EFontType font)
{
    DrawSprite(sprite, info, info.strText, &region, nullptr, font);
}

void SetTextSpriteInfo(CFontSprite* sprite, STextSpriteInfo& info, const char* text, CREGION region,
                       EFontType font)
{
    DrawSprite(sprite, info, text, &region, nullptr, font);
}

void SetTextSpriteInfo(CFontSprite* sprite, STextSpriteInfo& info, CNPOINT spacing, EFontType font)
{
    DrawSprite(sprite, info, info.strText, nullptr, &spacing, font);
}

}  // namespace LayoutHelper
