// The structure dump of the active sprite screen.
#include "ui/framework/sprite_list_dump.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "platform/gx2/gx2_frame_capture.h"
#include "ui/framework/quor_sprite_screen.h"

namespace sprite_list_dump {

// The hash of the surface's image bytes with its size; 0 without image.
uint64_t ullSurfaceHash(CQuorSurface* surface) {
    uint32_t* pixels = nullptr;
    if (surface->pdwGetPixelDataAndLock(&pixels) == 0 || pixels == nullptr) {
        return 0;
    }
    // The pixels are copied into a frame of their own, so the surface can be unlocked before the
    // hash is computed.
    plat::SGx2Frame frame;
    frame.uiWidth = static_cast<uint32_t>(surface->nGetWidth());
    frame.uiHeight = static_cast<uint32_t>(surface->nGetHeight());
    frame.Pixels.resize(surface->uiGetImageBytes());
    // Must run before the unlock below, while the pointer from the lock is still held.
    std::memcpy(frame.Pixels.data(), pixels, frame.Pixels.size());
    surface->UnlockPixelData();
    return plat::ullGx2FrameHash(frame);
}

}  // namespace sprite_list_dump

std::vector<SSpriteDumpRecord> SpriteListDump() {
    std::vector<SSpriteDumpRecord> records;
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    if (screen == nullptr) {
        return records;
    }
    // Sources met so far, compared by address alone: two surfaces with equal pixels get different
    // numbers but can share a hash.
    std::vector<const CQuorSurface*> surfaces;
    const CQuorSpriteManager* manager = screen->pcGetSpriteManager();
    for (const CQuorSprite* sprite = manager->pcGetFirstSprite(); sprite != nullptr;
         sprite = manager->pcGetNextSprite(sprite)) {
        const CQuorSurface::SDrawParameter& p = sprite->rGetDrawParameter();
        SSpriteDumpRecord r{};
        r.uiPriority = sprite->uiGetPriority();
        // Joins the absolute position with the sprite's own width and height.
        r.rcArea = CREGION(sprite->ptGetAreaPosAbs(), CNPOINT(sprite->rcGetArea().width, sprite->rcGetArea().height));
        r.rcSource = p.rcSource;
        r.nSurfaceId = -1;
        if (p.pSource != nullptr) {
            int32_t id = 0;
            // A failed search leaves id equal to the list's size, which is the index push_back
            // then fills. Sources A, B, A give 0, 1, 0.
            while (id < static_cast<int32_t>(surfaces.size()) && surfaces[static_cast<size_t>(id)] != p.pSource) {
                ++id;
            }
            if (id == static_cast<int32_t>(surfaces.size())) {
                surfaces.push_back(p.pSource);
            }
            r.nSurfaceId = id;
            // Computed again for each sprite, so a surface shared by three sprites is locked and
            // copied three times. A surface that yields no pixels keeps its number with hash 0.
            r.ullSurfaceHash = sprite_list_dump::ullSurfaceHash(p.pSource);
        }
        r.byAlpha = p.byAlpha;
        r.dwColour = p.dwColour;
        r.nDrawType = p.eDrawType;
        // Hidden sprites are recorded too, with this flag false.
        r.bVisible = sprite->isVisible();
        r.nOutsideBatch = sprite->nGetOutsideBatch();
        records.push_back(r);
    }
    return records;
}

std::string strFormatSpriteListDump(const std::vector<SSpriteDumpRecord>& records) {
    std::string text;
    // Even with every number at its widest, a line takes 228 characters plus the terminator, so
    // nothing is cut off; recheck this when adding a field.
    char line[256];
    for (const SSpriteDumpRecord& r : records) {
        std::snprintf(line, sizeof(line),
                      "%u area(%d,%d,%d,%d) src(%d,%d,%d,%d) surface %d %016" PRIx64 " alpha %u colour %08x type %d"
                      " visible %d outside %d\n",
                      r.uiPriority, r.rcArea.x, r.rcArea.y, r.rcArea.width, r.rcArea.height, r.rcSource.x,
                      r.rcSource.y, r.rcSource.width, r.rcSource.height, r.nSurfaceId, r.ullSurfaceHash,
                      static_cast<uint32_t>(r.byAlpha), r.dwColour, r.nDrawType, r.bVisible ? 1 : 0,
                      r.nOutsideBatch);
        text += line;
    }
    return text;
}
