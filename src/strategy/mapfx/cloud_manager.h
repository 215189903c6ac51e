// The cloud manager: the two cloud pictures and sixteen clouds drifting over the force map, the city
// view (with sixteen shadows on the ground) and the title. One object for the program; the screens
// that show clouds make and end its contents in turn. With nobody watching, the pre-roll and the
// frames are owed rather than run: their times are kept and run in order when the set is next looked
// at (or the list fills up), so a set that ends unlooked-at never runs them.
#pragma once

#include <cstdint>

#include "rules/quorfunc.h"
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
    // The frames kept owed at most; the next one runs them all first.
    static constexpr int32_t kOwedFrameNum = 256;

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
    // Whether a pre-roll or frames are owed (nobody has looked at the set since they came).
    bool isOwing() const { return m_bOwedPreRoll || m_nOwed != 0; }
    // What follows looks at the set: anything owed is run first.
    int32_t nGetQuietTime()
    {
        Settle();
        return m_nQuietTime;
    }
    void SetQuietTime(int32_t ms)
    {
        Settle();
        m_nQuietTime = ms;
    }
    uint32_t uiGetLastTime()
    {
        Settle();
        return m_uiLastTime;
    }
    // The time of the frame being run: the clock, or during the pre-roll the time that frame stands for.
    uint32_t uiGetFrameTime()
    {
        Settle();
        return m_uiFrameTime;
    }
    CCloudObj& rCloud(int32_t i)
    {
        Settle();
        return m_aCloud[i];
    }
    CCloudObj& rShadow(int32_t i)
    {
        Settle();
        return m_aShadow[i];
    }
    // The clouds' random draws: keyed by the game key and the turn that stood when the frame being
    // run came, so that an owed frame draws what it would have drawn on time.
    int32_t nRand(int32_t max, int32_t k1, int32_t k2, int32_t k3, int32_t k4) const
    {
        return m_pOwedKey != nullptr ? quorfunc::RandIWithKey(*m_pOwedKey, max, k1, k2, k3, k4)
                                     : quorfunc::RandI(max, k1, k2, k3, k4);
    }

private:
    // Loads one picture from its UI part into its surface; an empty surface when the part is missing.
    // Drawn when reached, the picture is composed only when first reached.
    void LoadPicture(ECloudSurfaceType t, ovra::IMemoryAllocator* allocator, bool drawnWhenReached);
    // The pre-roll's frames, ending at start; one frame at a time with the offset.
    void RunPreRoll(uint32_t start);
    void RunFrame(uint32_t now, int32_t offsetX, int32_t offsetY);
    // Runs what is owed, in order, with the key that stood when it came.
    void Settle();

    struct SOwedFrame {
        uint32_t uiTime;
        int32_t nOffsetX;
        int32_t nOffsetY;
    };

    uint32_t m_uiLastTime = 0;
    CQuorSurface m_aSurface[2];
    CCloudObj m_aCloud[kCloudNum];
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_isShadow = 0;
    CCloudObj m_aShadow[kCloudNum];
    int32_t m_nQuietTime = 0;
    uint32_t m_uiFrameTime = 0;
    // What is owed: the pre-roll (ending at its start time), then the frames, all with one key.
    bool m_bOwedPreRoll = false;
    // The set holds a load of the parts group while its pictures wait to be composed.
    bool m_bHoldsParts = false;
    uint32_t m_uiOwedPreRollStart = 0;
    int32_t m_nOwed = 0;
    quorfunc::SRandKey m_sOwedKey;
    SOwedFrame m_aOwed[kOwedFrameNum] = {};
    // The key of the owed frame being run; null while the frames run on time.
    const quorfunc::SRandKey* m_pOwedKey = nullptr;
};

// The one cloud manager of the program, made by start-up; null until then.
extern CCloudManager* g_pCloudManager;
