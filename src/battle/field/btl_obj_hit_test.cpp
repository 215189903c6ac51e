// The battle object manager's hit tests and colours: which record's picture lies under a point or in a
// dragged region, pixel-exactly, the pointer's focus and the records' colours with the focus pulse.
#include <cstring>

#include "battle/field/btl_base_obj.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/focusable_obj_list.h"
#include "gfx/resources/pixel_format.h"
#include "platform/kernel/os_time.h"

namespace btl_obj_hit_test {

// The lattice a dragged region is probed on.
constexpr int32_t kRegionProbeStep = 16;

CNPOINT ptScreenOffset() { return g_pBtlMapManager != nullptr ? g_pBtlMapManager->ptGetScreenOffset() : CNPOINT(); }

// Whether two rectangles overlap, edges inclusive (64 bits: the records are outside bytes).
bool bOverlaps(const CREGION& a, const CREGION& b)
{
    return int64_t{a.x} <= int64_t{b.x} + b.width && int64_t{b.x} <= int64_t{a.x} + a.width && int64_t{a.y} <= int64_t{b.y} + b.height &&
           int64_t{b.y} <= int64_t{a.y} + a.height;
}

// Whether the pixel at (x, y) of a picture is not fully transparent; false outside it and for a
// picture whose pixels are not 32-bit words the processor can read.
bool bOpaqueAt(CQuorSurface* picture, int32_t x, int32_t y)
{
    if (picture == nullptr || !picture->isImage() || x < 0 || y < 0 || x >= picture->nGetWidth() ||
        y >= picture->nGetHeight() || !CQuorSurface::isCpuAccessFormat(picture->eGetFormat()) ||
        ovra::uiPixelFormatBits(picture->eGetFormat()) != 32) {
        return false;
    }
    uint32_t* pixels = nullptr;
    const uint32_t pitch = picture->pdwGetPixelDataAndLock(&pixels);
    bool opaque = false;
    if (pixels != nullptr) {
        // Bytes R, G, B, A: the alpha is the word's last byte.
        uint8_t bytes[4];
        std::memcpy(bytes, reinterpret_cast<const uint8_t*>(pixels) + static_cast<size_t>(y) * pitch + 4u * x, 4);
        opaque = bytes[3] != 0;
    }
    picture->UnlockPixelData();
    return opaque;
}

}  // namespace btl_obj_hit_test

using namespace btl_obj_hit_test;

bool CBtlObjManager::bHitTest(uint32_t n, int32_t x, int32_t y)
{
    if (n >= static_cast<uint32_t>(m_nArrDataNum)) {
        return false;
    }
    const CNPOINT offset = ptScreenOffset();
    const CREGION screen = rcGetScreenRect(n);
    const int64_t dx = int64_t{x} - (int64_t{screen.x} - offset.x);
    const int64_t dy = int64_t{y} - (int64_t{screen.y} - offset.y);
    if (dx < 0 || dy < 0 || dx > screen.width || dy > screen.height ||
        m_aArrData[n].uiGet<SBtlArrData::kDepthPart>() >= static_cast<uint32_t>(m_nArrDataNum)) {
        return false;
    }
    const CQuorSprite& sprite = m_aSprites[n];
    if (!sprite.isCreated()) {
        return false;
    }
    // Back into the source picture by the inverse of the drawing scale: the zoomed-out battle map draws
    // the pictures at the scaled map's size.
    int64_t px = dx;
    int64_t py = dy;
    if (!m_bCityMode && m_eZoomMode != 0 && g_pBtlMapManager != nullptr) {
        const int64_t a = g_pBtlMapManager->GetBfiledMapSCx();
        const int64_t b = g_pBtlMapManager->GetBfiledMapSCy();
        px = a > 0 ? dx * CBtlMapManager::kFullBmpWidth / a : 0;
        py = b > 0 ? dy * CBtlMapManager::kFullBmpHeight / b : 0;
    }
    // The far edges belong to the rectangle, but their pixels to the neighbouring part of the sheet.
    const CREGION& source = sprite.rcGetSrcRegion();
    if (px >= source.width || py >= source.height) {
        return false;
    }
    return bOpaqueAt(sprite.pGetSurface(), static_cast<int32_t>(source.x + px), static_cast<int32_t>(source.y + py));
}

int32_t CBtlObjManager::HitTestAll(int32_t x, int32_t y)
{
    const CNPOINT offset = ptScreenOffset();
    const int32_t mx = static_cast<int32_t>(int64_t{x} - offset.x);
    const int32_t my = static_cast<int32_t>(int64_t{y} - offset.y);
    for (int32_t i = 0; i < m_nArrDataNum; ++i) {
        if (m_aSprites[i].isVisible() && bHitTest(static_cast<uint32_t>(i), mx, my)) {
            return i;
        }
    }
    return kNoFocus;
}

bool CBtlObjManager::bHitTestRegion(uint32_t n, const CREGION& region) const
{
    return n < static_cast<uint32_t>(m_nArrDataNum) && bOverlaps(rcGetScreenRect(n), region);
}

void CBtlObjManager::HitTestAllRegion(CFocusableObjList* list, const CREGION& region)
{
    if (list == nullptr) {
        return;
    }
    const CNPOINT offset = ptScreenOffset();
    const CREGION shifted(region.x + offset.x, region.y + offset.y, region.width, region.height);
    const int64_t right = int64_t{region.x} + region.width;
    const int64_t bottom = int64_t{region.y} + region.height;
    for (int32_t i = 0; i < m_nArrDataNum; ++i) {
        CBtlBaseObj* object = m_apRecordObj[i];
        if (object == nullptr || !m_aSprites[i].isVisible() || !bHitTestRegion(static_cast<uint32_t>(i), shifted)) {
            continue;
        }
        bool hit = false;
        for (int64_t x = region.x; !hit && x <= right; x += kRegionProbeStep) {
            for (int64_t y = region.y; !hit && y <= bottom; y += kRegionProbeStep) {
                hit = bHitTest(static_cast<uint32_t>(i), static_cast<int32_t>(x), static_cast<int32_t>(y));
            }
        }
        if (hit) {
            list->Add(object, -1, 1);
        }
    }
}

void CBtlObjManager::UpdateObjFocus(const CNPOINT& pointer)
{
    m_anFocus[1] = HitTestAll(pointer.x, pointer.y);
    if (m_anFocus[1] != kNoFocus) {
        SetFocusAnimeColor(m_anFocus[1]);
    }
}

bool CBtlObjManager::isFocused(int32_t n) const
{
    for (int32_t focus : m_anFocus) {
        if (focus == n) {
            return true;
        }
    }
    return false;
}

void CBtlObjManager::UpdateSpriteColor(CFocusableObjList* list)
{
    const bool listed = list != nullptr && list->nGetCount() != 0;
    for (int32_t i = 0; i < m_nArrDataNum; ++i) {
        const bool focused = isFocused(i);
        uint32_t colour = focused ? kFocusColor : m_dwNormalColor;
        if (m_abDarkened[i]) {
            colour = kDarkColor;
        }
        if (listed && m_apRecordObj[i] != nullptr && list->psSearchObj(m_apRecordObj[i]) != nullptr) {
            colour = kFocusColor;  // the colour of the records whose objects are listed
        }
        rTouchSprite(i).SetColour(colour);
        if (focused) {
            SetFocusAnimeColor(i);
        }
    }
}

void CBtlObjManager::SetFocusAnimeColor(int32_t n)
{
    if (n >= 0 && n < kArrDataMax) {
        rTouchSprite(n).SetColour(dwFocusAnimeColor(uiOSGetTimeMs32()));
    }
}
