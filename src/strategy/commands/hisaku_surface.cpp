// A secret plan's card: the frame, the plan's picture and the name plate composed from UI parts and
// drawn into a region of the caller's surface.
#include "core/system/cafe_system.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"

namespace hisaku_surface_cpp {

constexpr int32_t kGroups[] = {95, 53, 22, 23, 24, 25, 304, 50};
constexpr int32_t kWidth = 246;
constexpr int32_t kHeight = 330;
constexpr int32_t kFrameFirst = 592;
constexpr int32_t kFrameLast = 600;
constexpr int32_t kPictureFirst = 5353;
constexpr int32_t kPlateFirst = 577;
constexpr int32_t kPlateLast = 579;
constexpr CREGION kPicture{3, 3, 240, 324};
constexpr CREGION kPlate{13, 266, 220, 10};

ESurfaceParts Part(int32_t part) { return static_cast<ESurfaceParts>(part); }

}  // namespace hisaku_surface_cpp

void CreateHisakuSurface(CQuorSurface* surface, const CREGION& region, EHisaku plan) {
    using namespace hisaku_surface_cpp;
    if (surface == nullptr) {
        return;
    }
    for (const int32_t group : kGroups) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    }
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    ovra::IMemoryAllocator* allocator = system != nullptr ? system->pGetAllocator() : nullptr;
    CQuorSurface* work = nullptr;
    const bool framed = allocator != nullptr &&
                        LayoutHelper::bCreateFromParts(Part(kFrameFirst), Part(kFrameLast), work,
                                                       CREGION(0, 0, kWidth, kHeight), 1, allocator,
                                                       static_cast<DRAW_TYPE>(0), 0);
    CPartsMgr* parts = pGetPartsMgr();
    CREGION from;
    CQuorSurface* picture = framed && parts != nullptr && plan >= 0
                                ? parts->pGetParts(Part(kPictureFirst + plan), &from)
                                : nullptr;
    if (work != nullptr && surface->isPictureNotReadBack()) {
        // Drawn only into a picture nothing reads back: it need not be made in its own either.
        work->SetPictureNotReadBack();
    }
    if (work != nullptr && picture != nullptr) {
        LayoutHelper::DrawSurface(work, picture, from, kPicture, 0x404040u, 255, static_cast<DRAW_ACCESS_MODE>(0),
                                  static_cast<DRAW_TYPE>(0));
        LayoutHelper::bCreateFromParts(Part(kPlateFirst), Part(kPlateLast), work, kPlate, 1, allocator,
                                       static_cast<DRAW_TYPE>(0), 0);
        LayoutHelper::DrawSurface(surface, work, CREGION(0, 0, kWidth, kHeight), region, 0x40404040u, 255,
                                  static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0));
    }
    if (work != nullptr) {
        // Made by the composition from the allocator: Clear gives it back.
        work->Clear();
    }
    for (int32_t g = static_cast<int32_t>(sizeof(kGroups) / sizeof(kGroups[0])) - 1; g >= 0; --g) {
        LayoutHelper::LoadParts(static_cast<EG1T>(kGroups[g]), 0);
    }
}
