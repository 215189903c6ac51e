// The battle view: the field picture darkened where the viewing side sees nothing (sight circles round
// its units, headquarters and forts), the area of a tactic the player aims laid over it, and a halo in
// its force's colour under each unit shown. One object for the program; made per battle; filled by the
// scene each frame; drawn by its own sprite after the map and before the units' figures.
#pragma once

#include <cstdint>

#include "battle/scene/btl_view_circles.h"
#include "ui/framework/quor_sprite.h"

namespace ovra {
class IMemoryAllocator;
class CCafeTexture;
}  // namespace ovra

// The sprite of the view pass: it draws nothing of a surface of its own but runs the fog and halo pass
// over the display's picture, outside the sprite batch, when its turn in the draw order comes.
class CQuorViewSprite : public CQuorSprite {
public:
    // The place in the draw order: above the map (16), below the field objects' and units' figures.
    static constexpr uint32_t kPriority = 48;

    CQuorViewSprite();
    ~CQuorViewSprite() override;

    // ResetData, then the sprite on the display's picture (priority 48, draw type 2) registered with
    // the active sprite screen; false when either fails.
    bool bCreate();
    // Unregisters and clears the sprite; gives back the copy of the picture the pass reads.
    void Destroy();
    // Screen and map size (1, 1), no circles, no tactic area, the other words 0.
    void ResetData();

    void SetScreenSize(const CNPOINT& size) { m_ptScreen = size; }
    void SetMapSize(const CNPOINT& size) { m_ptMap = size; }
    void SetOrigin(const CNPOINT& origin) { m_ptOrigin = origin; }
    void SetCircles(const SFriendUnitFormationInfo* records, int32_t count)
    {
        m_pCircles = records;
        m_nCircleNum = count;
    }
    void SetTactic(const SSenpouUnitFormationInfo* tactic) { m_pTactic = tactic; }
    void SetWords(uint32_t first, uint32_t second)
    {
        m_auiWord[0] = first;
        m_auiWord[1] = second;
    }
    const CNPOINT& ptGetScreenSize() const { return m_ptScreen; }
    const CNPOINT& ptGetMapSize() const { return m_ptMap; }
    const CNPOINT& ptGetOrigin() const { return m_ptOrigin; }
    int32_t nGetCircleNum() const { return m_nCircleNum; }

    // A registered, visible sprite runs the pass (UpdateViewWithoutSIMD).
    void ManagedDrawToOffScreen() override;
    void UpdateViewWithoutSIMD();
    void UpdateViewWithSIMD() {}

    // The pass (btl_view_render.cpp): the fog and tactic quad over the picture, then the halos.
    // Nothing without a map picture, the view shader or a frame on the device.
    void RenderViewWithShader(const SFriendUnitFormationInfo* circles, int32_t count,
                              const SSenpouUnitFormationInfo* tactic, const CNPOINT& screen, const CNPOINT& map);

private:
    // The copy of the display's picture the pass reads (never the target it draws into), made on the
    // first pass of a device.
    ovra::CCafeTexture* pSpriteCopy(int32_t width, int32_t height);
    void ReleaseSpriteCopy();

    uint32_t m_uiFlag = 1;
    CNPOINT m_ptScreen;
    CNPOINT m_ptMap;
    CNPOINT m_ptOrigin;
    const SFriendUnitFormationInfo* m_pCircles = nullptr;
    int32_t m_nCircleNum = 0;
    const SSenpouUnitFormationInfo* m_pTactic = nullptr;
    uint32_t m_auiWord[2] = {};
    ovra::CCafeTexture* m_pSpriteCopy = nullptr;
    uint32_t m_uiCopyDevice = 0;
};

class CBtlViewManager {
public:
    // The initial origin, before the first update.
    static constexpr int32_t kNoOrigin = 12'800;
    // The two words handed to the sprite each update.
    static constexpr uint32_t kWord0 = 0;
    static constexpr uint32_t kWord1 = 9'217'755;
    // Tuning parameter of the headquarters' sight radius.
    static constexpr int32_t kParamHeadQuartersSight = 213;
    // Secret plan that lifts the fog for its side.
    static constexpr int32_t kHisakuNoFog = 11;
    // Sight records: four circles each.
    static constexpr int32_t kRecordNum = btl_view::kCircleNum / 4;

    // Recorded: "CBtlViewManager::CBtlViewManager".
    CBtlViewManager();
    ~CBtlViewManager();
    CBtlViewManager(const CBtlViewManager&) = delete;
    CBtlViewManager& operator=(const CBtlViewManager&) = delete;

    // Per battle, with the battle's allocator: the screen size from the display, the view sprite, the
    // 32 sight records and the tactic-area record. False (nothing kept) for a null allocator, a sprite
    // that cannot be made or registered, or a record that cannot be had.
    bool bCreate(ovra::IMemoryAllocator* allocator);
    // Gives back the records and destroys the sprite; nothing for a view never made.
    void Destroy();
    bool isCreated() const { return m_pCircles != nullptr; }

    // Once a frame: the sprite shows while enabled; then the map size, the circles and the tactic area
    // of the battle now, with the map's negated screen offset as origin.
    void Update();
    // The map-picture size of the scene's zoom mode, here and in the sprite.
    void UpdateMapBmpToMisc(const CNPOINT& origin);
    // The sight circles of the viewing side (with fog, or open where it sees everything) and the aimed
    // tactic's area, handed to the sprite.
    void UpdateView(const CNPOINT& origin);
    void UpdateMapBmpToMiscRect() {}
    void DummyCheck() {}

    void SetEnable(int32_t enable) { m_nEnable = enable; }
    int32_t isEnabled() const { return m_nEnable; }
    int32_t isUpdateFlag() const { return m_nUpdateFlag; }
    const CNPOINT& ptGetLastOrigin() const { return m_ptLastOrigin; }
    const CNPOINT& ptGetMapSize() const { return m_ptMap; }
    // The circles the last update made (count) and their records; the aimed tactic's area.
    int32_t nGetCircleNum() const { return m_Sprite.nGetCircleNum(); }
    const SFriendUnitFormationInfo* pcGetCircles() const { return m_pCircles; }
    const SSenpouUnitFormationInfo* pcGetTactic() const { return m_pTactic; }
    CQuorViewSprite& rGetSprite() { return m_Sprite; }

    // The zoom-mode record of the view pass: a new mode marks it changed until the pass takes it.
    void SetZoomMode(int32_t mode)
    {
        m_nZoomChanged = m_nZoomChanged == 0 && mode == m_nZoomMode ? 0 : 1;
        m_nZoomMode = mode;
    }
    int32_t nGetZoomMode() const { return m_nZoomMode; }
    int32_t isZoomChanged() const { return m_nZoomChanged; }

private:
    // Whether the viewing side sees through the fog: no player, or its active plan lifts it.
    static bool isFogOff();
    void FillTactic();

    CQuorViewSprite m_Sprite;
    CNPOINT m_ptScreen;
    CNPOINT m_ptLastOrigin{kNoOrigin, kNoOrigin};
    int32_t m_nUpdateFlag = 0;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CNPOINT m_ptMap;
    SFriendUnitFormationInfo* m_pCircles = nullptr;
    SSenpouUnitFormationInfo* m_pTactic = nullptr;
    int32_t m_nEnable = 0;
    int32_t m_nZoomMode = 0;
    int32_t m_nZoomChanged = 0;
};

// The one battle view manager of the program, made by start-up; null until then.
extern CBtlViewManager* g_pBtlViewManager;
