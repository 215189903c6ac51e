// The cloud manager: the two cloud pictures and sixteen clouds drifting over the force map, the city
// view (with sixteen shadows on the ground) and the title. One object for the program; the screens
// that show clouds make and end its contents in turn.
#pragma once

#include <cstdint>

#include "strategy/mapfx/cloud_obj.h"
#include "ui/framework/quor_surface.h"

namespace ovra {
class IMemoryAllocator;
}

class CCloudManager {
public:
    static constexpr int32_t kCloudNum = 16;
    // The UI-part group and parts of the cloud and shadow pictures.
    static constexpr int32_t kPartsGroup = 148;
    static constexpr int32_t kCloudPart = 2998;
    static constexpr int32_t kShadowPart = 2999;
    // A frame never counts for more than this; the set is pre-rolled by this many such frames.
    static constexpr uint32_t kMaxElapsedMs = 500;
    static constexpr int32_t kPreRollFrames = 500;

    CCloudManager();
    ~CCloudManager() { Destroy(); }
    CCloudManager(const CCloudManager&) = delete;
    CCloudManager& operator=(const CCloudManager&) = delete;

    // Builds the set of a type, pre-rolled as if it had run for 250 seconds; false for a null
    // allocator or a cloud that cannot be made (what was made is then ended).
    bool bCreate(ovra::IMemoryAllocator* allocator, ECloudType type);
    // One frame; the offset (screen pixels) moves every cloud as drawn, not as stored.
    void Update(int32_t offsetX, int32_t offsetY);
    // Ends the shadows (when the set has them), the clouds and the pictures.
    void Destroy();
    CQuorSurface* pcGetSurface(ECloudSurfaceType t) { return &m_aSurface[t]; }

    bool isCreated() const { return m_pAllocator != nullptr; }
    bool hasShadows() const { return m_isShadow != 0; }
    int32_t nGetQuietTime() const { return m_nQuietTime; }
    void SetQuietTime(int32_t ms) { m_nQuietTime = ms; }
    uint32_t uiGetLastTime() const { return m_uiLastTime; }
    // The time of the frame being run: the clock, or during the pre-roll the time that frame stands for.
    uint32_t uiGetFrameTime() const { return m_uiFrameTime; }
    CCloudObj& rCloud(int32_t i) { return m_aCloud[i]; }
    CCloudObj& rShadow(int32_t i) { return m_aShadow[i]; }

private:
    // Loads one picture from its UI part into its surface; an empty surface when the part is missing.
    void LoadPicture(ECloudSurfaceType t, ovra::IMemoryAllocator* allocator);

    uint32_t m_uiLastTime = 0;
    CQuorSurface m_aSurface[2];
    CCloudObj m_aCloud[kCloudNum];
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_isShadow = 0;
    CCloudObj m_aShadow[kCloudNum];
    int32_t m_nQuietTime = 0;
    uint32_t m_uiFrameTime = 0;
    bool m_isPreRoll = false;
};

// The one cloud manager of the program, made by start-up; null until then.
extern CCloudManager* g_pCloudManager;
