// The help index rows' renderer, the explanation list's renderer, the version text and the line-end
// test.
#include "text/help_list_renderers.h"

#include <new>

#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Paints the rows of the help index and keeps one version text on the screen. A row's background
// is composed once in Create and copied onto the line at each render, with the text picked by the
// row's value on top, so Create has to run before the first Render. The version text lives in one
// record shared by its create and destroy functions, and the allocator held there decides which
// heap both of them use.
constexpr EG1T kRowGroup = static_cast<EG1T>(71);
constexpr ESurfaceParts kSeparatorFirst = static_cast<ESurfaceParts>(688);
constexpr ESurfaceParts kSeparatorLast = static_cast<ESurfaceParts>(690);
constexpr DRAW_TYPE kDrawType = static_cast<DRAW_TYPE>(2);
// The return sign: two glyphs of the game font.
constexpr char kReturnSign[] = "\xF0\xE8\xF0\xE9";

// ---- the version text ----
constexpr char kVersionText[] = "Ver. 1.0.0";
constexpr CREGION kVersionArea{128, 672, 280, 32};
constexpr uint32_t kVersionPriority = 0x0FFFFFFF;

struct SVersionText {
    CQuorSurface* pSurface = nullptr;
    CQuorSprite* pSprite = nullptr;
    ovra::IMemoryAllocator* pAllocator = nullptr;
};
// A non-null allocator here means a text has been asked for; the surface and the sprite come from
// that heap.
SVersionText s_Version;

}  // namespace

// ======== index rows ========

void CRenderScrollSpriteHelpIdx::Create(ovra::IMemoryAllocator* allocator)
{
    m_pAllocator = allocator;
    m_pcBackground = CQuorSurface::pNewFromAllocator(allocator);
    if (m_pcBackground == nullptr) {
        return;
    }
    if (!m_pcBackground->bCreateEmptyImage(kHelpIndexRowRegion.width, kHelpIndexRowRegion.height, allocator,
                                           ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        // A surface without its image is dropped at once, so that Destroy finds null and leaves it
        // alone.
        m_pcBackground->Clear();
        m_pcBackground = nullptr;
        return;
    }
    m_pcBackground->SetFlag(CQuorSurface::kFlagTextAlpha);
    CPartsMgr* parts = pGetPartsMgr();
    // The part group is needed only while the separator is drawn into the background; rows later
    // copy the finished surface. The result is kept so that the unload below matches a load that
    // succeeded.
    const bool loaded = parts != nullptr && parts->Load(kRowGroup, -1, nullptr);
    LayoutHelper::bCreateFromParts(kSeparatorFirst, kSeparatorLast, m_pcBackground, kHelpIndexSeparatorRegion, 1,
                                   allocator, kDrawType, 0);
    if (loaded) {
        parts->UnLoad(kRowGroup, -1, nullptr);
    }
}

void CRenderScrollSpriteHelpIdx::Destroy()
{
    if (m_pcBackground != nullptr) {
        m_pcBackground->Clear();
        m_pcBackground = nullptr;
    }
}

void CRenderScrollSpriteHelpIdx::DrawBackground(CQuorSurface* line) const
{
    // The line is emptied first, since the background is clear outside its separator and an
    // earlier title would show through.
    line->DrawFillClear(0);
    LayoutHelper::DrawSurface(line, m_pcBackground, kHelpIndexRowRegion, kHelpIndexRowRegion, 255,
                              static_cast<DRAW_ACCESS_MODE>(0), kDrawType);
}

void CRenderScrollSpriteHelpIdx::Render(CImageSprite* sprite, SScrollSpriteRenderData* data)
{
    CQuorSurface* line = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    if (line == nullptr || data == nullptr) {
        return;
    }
    DrawBackground(line);
    // Topics run from 0 to HELP_ID_NUM - 1 and the return row is HELP_ID_NUM itself, so the two
    // tests cannot overlap. An id of -1 arrives as 0xFFFFFFFF and fails both, which leaves the row
    // with its background alone.
    const uint32_t value = data->base.dwWord3;
    const char* text = nullptr;
    if (value == kHelpReturnRow) {
        text = kReturnSign;
    } else if (value < static_cast<uint32_t>(HELP_ID_NUM)) {
        text = g_HelpData[value].title;
    }
    if (text == nullptr || text[0] == '\0') {
        return;
    }
    CTextArea area(line);
    area.SetFontColor(static_cast<EFontColor>(0));
    area.SetFontType(static_cast<EFontType>(0));
    area.SetArea(kHelpIndexTextRegion);
    LayoutHelper::DrawTextAsFormat(area, static_cast<ETextLocate>(0), 0, 0, text);
}

void CRenderScrollSpriteHelpIdx::RenderInValid(CImageSprite* sprite)
{
    if (sprite != nullptr && sprite->pGetOwnSurface() != nullptr) {
        DrawBackground(sprite->pGetOwnSurface());
    }
}

// ======== the version text ========

void CreateWiiUVersionSprite(ovra::IMemoryAllocator* allocator)
{
    if (s_Version.pAllocator == nullptr) {
        s_Version.pAllocator = allocator;
    }
    // The held allocator is used from here on, even if the caller passed another. If an allocation
    // below fails, what was made stays in the record and a later call makes just the missing
    // object.
    ovra::IMemoryAllocator* heap = s_Version.pAllocator;
    if (heap == nullptr) {
        return;
    }
    if (s_Version.pSurface == nullptr) {
        s_Version.pSurface = CQuorSurface::pNewFromAllocator(heap);
    }
    if (s_Version.pSprite == nullptr) {
        s_Version.pSprite = pNewWidgetObject<CQuorSprite>(heap);
    }
    if (s_Version.pSurface == nullptr || s_Version.pSprite == nullptr) {
        return;
    }
    s_Version.pSurface->bCreateEmptyImage(kVersionArea.width, kVersionArea.height, heap,
                                          ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1);
    CQuorSprite& sprite = *s_Version.pSprite;
    sprite.bCreate(s_Version.pSurface, kVersionPriority, nullptr, kDrawType);
    // The source region is counted from the surface's own corner, while the area places it on the
    // screen.
    sprite.SetSrcRegion(CREGION(0, 0, kVersionArea.width, kVersionArea.height));
    sprite.SetArea(kVersionArea);
    sprite.bAddToManager();
    s_Version.pSurface->DrawFillClear(0);
    CTextArea area(s_Version.pSurface);
    area.SetFontType(static_cast<EFontType>(2));
    area.DrawFormatText("%s", kVersionText);
    sprite.SetVisible(1);
}

void DestroyWiiUVersionSprite()
{
    if (s_Version.pAllocator == nullptr) {
        return;
    }
    if (s_Version.pSurface != nullptr) {
        if (s_Version.pSprite != nullptr) {
            // The sprite goes before the surface it was created over.
            s_Version.pSprite->Destroy();
            DeleteWidgetObject(s_Version.pSprite, s_Version.pAllocator);
        }
        s_Version.pSurface->Clear();
        s_Version.pSurface = nullptr;
    }
    // Cleared last, because deleting the sprite needs it; the next create call then takes the
    // allocator it is given.
    s_Version.pAllocator = nullptr;
}

const CQuorSprite* pcGetVersionSprite() { return s_Version.pSprite; }

// Each byte counts by itself, so a CR LF pair is two line-end bytes.
bool isKaigyou(char c) { return c == '\n' || c == '\r'; }
