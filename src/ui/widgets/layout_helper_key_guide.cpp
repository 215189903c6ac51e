// Key guides: the button-hint strip's frame and its one or two texts.
#include "ui/framework/text_area.h"
#include "ui/widgets/layout_helper.h"

namespace LayoutHelper {

namespace {

constexpr EG1T kKeyGuideFrameGroup = static_cast<EG1T>(293);
constexpr ESurfaceParts kKeyGuideFrameFirst = static_cast<ESurfaceParts>(5252);
constexpr ESurfaceParts kKeyGuideFrameLast = static_cast<ESurfaceParts>(5260);
constexpr DRAW_TYPE kKeyGuideFrameDrawType = static_cast<DRAW_TYPE>(2);
// The texts stand 8 pixels below the region's top, in a box 16 pixels lower than the region.
constexpr int32_t kTextTop = 8;
constexpr int32_t kTextBoxWidth = 20;

// A text area on surface in font colour 0 and font type 0, glyphs drawn without alpha blending.
void PrepareArea(CQuorSurface* surface, CTextArea& area)
{
    surface->ResetFlag(CQuorSurface::kFlagTextAlpha);
    area.SetTextSurface(surface);
    area.SetFontColor(static_cast<EFontColor>(0));
    area.SetFontType(FONT_TYPE_20);
}
}  // namespace

void DrawKeyGuideBase(CQuorSurface* surface, ovra::IMemoryAllocator* allocator, CREGION region)
{
    if (surface == nullptr) {
        return;
    }
    LoadParts(kKeyGuideFrameGroup, 1);
    bCreateFromParts(kKeyGuideFrameFirst, kKeyGuideFrameLast, surface, region, 1, allocator, kKeyGuideFrameDrawType,
                     0);
    LoadParts(kKeyGuideFrameGroup, 0);
}

void DrawKeyGuideStr(CQuorSurface* surface, CREGION region, const char* text, ETextLocate locate)
{
    if (surface == nullptr) {
        return;
    }
    CTextArea area;
    PrepareArea(surface, area);
    DrawTextAsFormat(area, locate, region.x, region.y, text);
}

void DrawKeyGuideStr2(CQuorSurface* surface, CREGION region, const char* text)
{
    if (surface == nullptr) {
        return;
    }
    CTextArea area;
    PrepareArea(surface, area);
    area.SetArea(region);
    area.SetPos(CNPOINT(region.x, region.y));
    area.strDrawText(text);
}

void DrawKeyGuide(CQuorSurface* surface, ovra::IMemoryAllocator* allocator, CREGION region, const char* text1,
                  int32_t width1, const char* text2, int32_t width2, int32_t gap)
{
    DrawKeyGuideBase(surface, allocator, region);
    DrawKeyGuideNotBase(surface, allocator, region, text1, width1, text2, width2, gap);
}

void DrawKeyGuideNotBase(CQuorSurface* surface, ovra::IMemoryAllocator* /*allocator*/, CREGION region,
                         const char* text1, int32_t width1, const char* text2, int32_t width2, int32_t gap)
{
    // The pair is centred in the region by the widths the caller gives.
    const int32_t block = text2 != nullptr ? width1 + width2 + gap : width1;
    const int32_t x0 = (region.width - block) / 2;
    const int32_t y = region.y + kTextTop;
    const int32_t h = region.height - 2 * kTextTop;
    DrawKeyGuideStr(surface, CREGION(region.x + x0, y, kTextBoxWidth, h), text1, TEXT_LOCATE_LEFT);
    if (width2 >= 1) {
        DrawKeyGuideStr(surface, CREGION(region.x + x0 + width1 + gap + width2, y, kTextBoxWidth, h), text2,
                        TEXT_LOCATE_RIGHT);
    }
}

}  // namespace LayoutHelper
