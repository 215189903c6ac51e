// The background image loader's still surfaces and loads.
#include "ui/framework/bg_loader.h"

#include <new>

#include "core/lowlib/census.h"
#include "core/memory/memory_allocator_if.h"
#include "core/resource/archives_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"

namespace {

// Keeps one reusable surface for each still type in file-level state shared by the static methods.
// Init makes the surfaces and must run before a load can succeed; both loaders pick their surface
// through pTarget and overwrite what it held. Returned surfaces stay owned by the loader, so a
// caller must not release them or use them after Term or another Init.
ovra::IMemoryAllocator* s_pAllocator = nullptr;
CQuorSurface* s_apStills[CBgLoader::STILL_TYPE_COUNT] = {};
CNPOINT s_aStillSizes[CBgLoader::STILL_TYPE_COUNT] = {};

// Checked before the arrays are indexed, since a caller can cast any number to the enum;
// STILL_TYPE_COUNT itself is refused.
bool bValidType(CBgLoader::E_STILL_TYPE type) { return type >= 0 && type < CBgLoader::STILL_TYPE_COUNT; }

// The still surface when the size fits the type, else null.
CQuorSurface* pTarget(const CNPOINT& size, CBgLoader::E_STILL_TYPE type)
{
    if (!bValidType(type) || s_apStills[type] == nullptr) {
        return nullptr;
    }
    // Both sides must fit, and equality is allowed: with a 1280 x 720 limit, 1280 x 720 passes,
    // while 1281 x 10 is refused.
    const CNPOINT& max = s_aStillSizes[type];
    return size.x > max.x || size.y > max.y ? nullptr : s_apStills[type];
}

}  // namespace

void CBgLoader::Init(ovra::IMemoryAllocator* allocator)
{
    census::Made("CBgLoader");
    // Must come before the new allocator is stored, because Term resets s_pAllocator to null.
    Term();
    s_pAllocator = allocator;
    if (allocator == nullptr) {
        return;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    for (int32_t t = 0; t < STILL_TYPE_COUNT; ++t) {
        // Stored before the surface is tried, so a type whose surface fails still reports a
        // maximum size; use pGetStillSurface to learn whether it can be loaded into.
        s_aStillSizes[t] = screen;
        void* block = allocator->Alloc(sizeof(CQuorSurface), ovra::MakeAllocInfo(ovra::kAllocTagGame));
        if (block == nullptr) {
            // One failed type does not stop the others; its slot stays null from Term, and loads
            // for it return null.
            continue;
        }
        // Built in place in the allocator's block, so it must not be released with delete; Clear
        // gives the object back.
        CQuorSurface* surface = new (block) CQuorSurface();
        if (!surface->bCreateEmptyImage(screen.x, screen.y, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
            surface->Clear();  // gives the object back to the allocator
            continue;
        }
        s_apStills[t] = surface;
    }
}

void CBgLoader::Term()
{
    for (CQuorSurface*& surface : s_apStills) {
        if (surface != nullptr) {
            surface->Clear();
            surface = nullptr;
        }
    }
    s_pAllocator = nullptr;
}

CQuorSurface* CBgLoader::pLoadLz(uint32_t archiveId, const CNPOINT& size, E_STILL_TYPE type)
{
    census::Updated("CBgLoader");
    CQuorSurface* surface = pTarget(size, type);
    if (surface == nullptr) {
        return nullptr;
    }
    CArchiveInputStream stream;
    if (!stream.Open(archiveId)) {
        return nullptr;
    }
    const bool ok = LayoutHelper::bLoadBMPSurface(&stream, surface, size, CREGION(CNPOINT(0, 0), s_aStillSizes[type]),
                                                  CREGION(CNPOINT(0, 0), size), nullptr, 1);
    // Closed before the result is looked at, so a failed transfer does not leave the archive open.
    stream.Close();
    return ok ? surface : nullptr;
}

CQuorSurface* CBgLoader::pLoadBin(uint32_t resourceId, const CNPOINT& size, E_STILL_TYPE type)
{
    census::Updated("CBgLoader");
    CQuorSurface* surface = pTarget(size, type);
    if (surface == nullptr) {
        return nullptr;
    }
    const bool ok = LayoutHelper::bLoadBMPSurface(static_cast<int32_t>(resourceId), surface, size,
                                                  CREGION(CNPOINT(0, 0), s_aStillSizes[type]),
                                                  CREGION(CNPOINT(0, 0), size), nullptr, 1);
    return ok ? surface : nullptr;
}

// Returns the surface whatever it holds, even when no picture has been loaded into it yet.
CQuorSurface* CBgLoader::pGetStillSurface(E_STILL_TYPE type) { return bValidType(type) ? s_apStills[type] : nullptr; }

CNPOINT CBgLoader::ptGetStillMaxSize(E_STILL_TYPE type)
{
    return bValidType(type) ? s_aStillSizes[type] : CNPOINT();
}
