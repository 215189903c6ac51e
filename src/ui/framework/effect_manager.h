// The effect manager: the pool of effect animations in four buffers, the pictures and key tables of
// the 118 effect kinds loaded per scene from their archives, starting effects by kind or from a
// caller's own configuration, the per-frame step, clearing, and keeping map effects in place while
// the battle map zooms.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/field/btl_map_manager.h"
#include "core/lowlib/geometry.h"
#include "ui/framework/effect_anime.h"

namespace ovra {
class IInputStream;
class IMemoryAllocator;
}  // namespace ovra

class CQuorSurface;

class CEffectManager {
public:
    // The four buffers; -1 lets the manager choose.
    enum EBuffer : int32_t { BUFFER_AUTO = -1, BUFFER_MAP = 0, BUFFER_MIDDLE = 1, BUFFER_HIGH = 2, BUFFER_ROUTE = 3 };
    static constexpr uint32_t kBufferNum = 4;
    static constexpr uint32_t kBufferSizes[kBufferNum] = {256, 128, 128, 64};
    // Scenes: 0, 1 and 2 load the kinds whose scene mask has bit 1, 2 or 4; 3 those with bit 1 or 2.
    enum EFFECT_SCENE : int32_t {};
    // The archive number that stands for no archive.
    static constexpr uint32_t kNoArchive = 1855;
    // Kinds 44 to 51 go to buffer 3 when the manager chooses.
    static constexpr int32_t kRouteFirst = 44;
    static constexpr int32_t kRouteLast = 51;
    // An effect archive: the 16-byte header (key count, frame rate, scale, flags), the keys of 24
    // bytes, then the picture. At most kMaxKeys keys are taken.
    static constexpr uint32_t kArchiveHeaderBytes = 16;
    static constexpr uint32_t kArchiveKeyBytes = 24;
    static constexpr uint32_t kMaxKeys = 4096;

    // The archive number and scene mask of a loaded kind (0 to 117); archive kNoArchive for others.
    static uint32_t uiArchiveOf(int32_t kind);
    static uint32_t uiSceneMaskOf(int32_t kind);

    // Reads one effect archive: the header into config (a frame rate that is not a finite positive
    // number taken as 1.0, the scale 1.0), the keys from allocator, then the picture into surface.
    // A key count of 0 reads the picture straight after the header (the kind has no keys); a count
    // above kMaxKeys or past the stream's end leaves config without keys and the surface without
    // image; so does a short read.
    static void ReadEffectArchive(ovra::IInputStream* stream, ovra::IMemoryAllocator* allocator, SEffectConfig& config,
                                  CQuorSurface& surface);

    // All fields zero (recorded: "CEffectManager::CEffectManager").
    CEffectManager();
    ~CEffectManager();
    CEffectManager(const CEffectManager&) = delete;
    CEffectManager& operator=(const CEffectManager&) = delete;

    // Keeps the allocator and builds the four slot arrays (recorded: "CEffectManager::bCreate"). False
    // for a null allocator, a manager created already, or when an array cannot be had (nothing kept).
    bool bCreate(ovra::IMemoryAllocator* allocator);
    // Destroys every effect, the slot arrays and what the scene loaded, and forgets the allocator
    // (recorded: "CEffectManager::Destroy"; the destructor does the same unrecorded).
    void Destroy();
    bool isCreated() const { return m_pAllocator != nullptr; }
    // Loads the kinds of a scene from their archives (recorded: "CEffectManager::bInitEffect4Scene":
    // scene). False before bCreate, when the arrays cannot be had, and at the first archive that cannot
    // be opened (the kinds loaded so far stay). A kind whose key count does not fit its archive, or
    // exceeds kMaxKeys, is loaded without keys and cannot be started; a frame rate that is not a
    // finite positive number is taken as 1.0.
    bool bInitEffect4Scene(EFFECT_SCENE scene);
    // Destroys every effect and frees the kinds' keys, configurations and pictures; the slots stay.
    void ReleaseSceneEffect();

    // Starts an effect of a loaded kind at centre; null in a map war, for a kind outside 0-117, a
    // buffer outside -1..3, a full buffer (running effects are never displaced) or a kind without
    // picture or keys.
    CEffectAnime* pcCreateEffect(EEffect kind, const CNPOINT& centre, uint32_t z, int32_t loop, uint32_t zOffset,
                                 EBuffer buffer);
    // Starts an effect (kind 119) on the caller's picture, configuration and control record, which must
    // outlive it.
    CEffectAnime* pcCreateEffect(CQuorSurface* surface, SEffectConfig* config, SEffectControl* control,
                                 const CNPOINT& centre, uint32_t z, int32_t loop, uint32_t zOffset, EBuffer buffer);
    // Advances every running effect with the frame's scroll movement.
    void Update(uint32_t elapsedMs, int32_t scrollX, int32_t scrollY);
    int32_t nGetActiveEffectNum(EBuffer buffer) const;
    // Whether an effect is running in any buffer.
    bool bAnyEffectActive() const;
    // Stops the effects of a buffer (of all buffers); with onlyStarted only slots started at least once.
    void ClearEffectAnime(EBuffer buffer, int32_t onlyStarted);
    void ClearEffectAnimeAll(int32_t onlyStarted);
    // Moves every slot's sprite to the active sprite screen.
    void ReAddToManagerAll();
    // Keep map effects in place across a zoom of the battle map: ChangeZoom before the map's own
    // change, AfterChangeZoom after it.
    void ChangeZoom(EZoomLevel newLevel);
    void AfterChangeZoom();

    // Read access for the screens and tests.
    CEffectAnime* pcGetSlot(EBuffer buffer, uint32_t index) const;
    uint32_t uiGetNextSlot(EBuffer buffer) const;
    SEffectConfig* pcGetConfig(int32_t kind) const;
    CQuorSurface* pcGetSurface(int32_t kind) const;
    EZoomLevel eGetZoomLevel() const { return m_eZoomLevel; }
    const CNPOINT& ptGetScroll() const { return m_ptScroll; }

private:
    // Destroys every effect, the slot arrays and what the scene loaded, and forgets the allocator.
    void Release();
    // Reads kind's archive into its configuration, keys and picture; false when it cannot be opened.
    bool bLoadKind(int32_t kind);
    // Finds a free slot of buffer from its next-slot index on, starts it through start and moves the
    // next-slot index past it; null when the buffer is full or start fails.
    template <class TStart>
    CEffectAnime* pcStartInBuffer(uint32_t buffer, TStart start);
    // Calls visit on every slot of every buffer.
    template <class TVisit>
    void ForEachSlot(TVisit visit);

    uint32_t m_auiNextSlot[kBufferNum];
    CEffectAnime* m_apSlots[kBufferNum];
    CQuorSurface* m_pSurfaces;
    SEffectConfig* m_pConfigs;
    CNPOINT m_ptScroll;
    EZoomLevel m_eZoomLevel;
    ovra::IMemoryAllocator* m_pAllocator;
    // ReAddToManagerAll's batch: every slot's sprite in slot order, gathered at the first re-add
    // after the slots were made (emptied when they go).
    std::vector<CQuorSprite*> m_vReAddBatch;
};

// The one effect manager, made by the start-up; null before.
extern CEffectManager* g_pEffectManager;
