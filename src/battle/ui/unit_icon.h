// The icon of a battle unit: the plate above the unit with its officer's face, arms, troops, selection
// and focus, blinks, the dotted leader line, lock-on, the tactic-range sign, the fort-effect plate and
// the defender's signs; where it floats (its placement, glide and overlap avoidance, unit_icon_place.cpp);
// the icons' shared blink cycles; and the status sign of a unit's current action.
#pragma once

#include <cstdint>

#include "battle/field/btl_cycle.h"
#include "core/lowlib/geometry.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/sprite_number.h"

class CBarWithNumber;
class CFocusableObjList;
class CUnitFormation;
class CUnitManager;
namespace ovra {
class IMemoryAllocator;
}

class CUnitIcon {
public:
    enum FACE_ICON_TYPE : int32_t { FACE_ICON_NORMAL = 0, FACE_ICON_SELECTED = 1, FACE_ICON_DIMMED = 2 };

    // The shared cycles A to D (0..3; the face buttons read cycle 1, of maximum 600).
    static constexpr int32_t kCycleNum = 4;
    static constexpr int32_t kDotNum = 96;
    static constexpr int32_t kTrailNum = 16;
    static constexpr int32_t kWidth = 106;
    static constexpr int32_t kHeight = 40;
    static constexpr int32_t kDirLength = 32'768;
    // The lock-on's frames.
    static constexpr int32_t kLockOnFrames = 34;
    // The pad buttons of the lock-on.
    static constexpr uint32_t kPadLockOnMode0 = 0x2000;
    static constexpr uint32_t kPadLockOn = 0x1000;
    static constexpr uint32_t kPadLockOnCurrent = 0x800;
    // The unit flag the tactic cut-in sets on every unit while its apply effect plays.
    static constexpr uint32_t kUnitTacticCutin = 0x08000000;

    // What the icons read of the frame, gathered once per frame by the unit manager's drawing (tests
    // set it directly): the frame's milliseconds, the battle operation mode, whether the player's
    // command bar reports a selection, the pad buttons newly pressed and held, the camera's zoom mode,
    // homing and scroll of this frame, the map's scroll origin, whether the battle advances a tick,
    // the screen width, the arms-display toggle, the fort the battle AI's map analysis names (6 none),
    // the command bar's current selected unit and current unit, the units targeted by a selected
    // unit (one bit per unit id) and whether a selected unit of a side targets something other than a
    // given unit (per side, one bit per target id, bit 32 for other objects).
    struct SFrame {
        uint32_t uiStep = 0;
        int32_t nOpeMode = 0;
        int32_t nBarSelection = 0;
        uint32_t uiPadPressed = 0;
        uint32_t uiPadHeld = 0;
        int32_t nZoomMode = 0;
        bool bHoming = false;
        CNPOINT ptScroll;
        CNPOINT ptOrigin;
        bool bTick = false;
        int32_t nScreenWidth = 1280;
        int32_t nArmsToggle = 0;
        int32_t nAnalysisFort = 6;
        const CUnitFormation* pCurrentSelect = nullptr;
        const CUnitFormation* pCurrentUnit = nullptr;
        uint32_t dwTargeted = 0;
        // Per side: whether a selected unit of that side targets something (any object).
        bool abSelectedTargets[2] = {};
    };
    static SFrame& rGetFrame();
    // Gathers the frame's facts, the pad fields from the window system's pad state.
    static void GatherFrame(uint32_t elapsed);

    // Constructs the members: flash at 0 rising, no surface.
    CUnitIcon();
    // Destroy.
    ~CUnitIcon();
    CUnitIcon(const CUnitIcon&) = delete;
    CUnitIcon& operator=(const CUnitIcon&) = delete;

    // Builds every sprite and surface of the icon for unit (frameCopies: four frame images for the
    // highlight, one per force colour; null shows the frame part itself). False for a null manager or
    // unit, a sprite that cannot be registered or bound, or a surface the allocator cannot give; what
    // was made stays until Destroy, which the failing caller runs.
    bool bCreate(CUnitManager* manager, CUnitFormation* unit, CQuorSurface* const* frameCopies,
                 ovra::IMemoryAllocator* allocator);
    // Whether icons can be shown now: a sprite screen is active and the frames' pictures are loaded.
    static bool isDisplayReady();
    // Composes face image type into destination: the sheet's face frame with the face's 32 x 32 at
    // faceOrigin over it (dimmed for type 2); nothing for another type. False when the work image
    // cannot be had.
    static bool CreateFaceSurface(CQuorSurface* destination, CQuorSurface* face, const CNPOINT& faceOrigin,
                                  CQuorSurface* sheet, const CREGION& sheetPart, FACE_ICON_TYPE type,
                                  ovra::IMemoryAllocator* allocator);
    // Takes every sprite out and releases every surface; a partly made icon is released as far as it
    // was made.
    void Destroy();
    bool isCreated() const { return m_pUnit != nullptr; }

    // Per battle tick: the fort-effect plate's phases.
    void ManagedUpdate();
    void ManagedMove(const CNPOINT&) {}
    // Per frame after placement: every sprite's visibility, colours, places and alphas, then the scale.
    void ManagedDraw();
    // Lays the scaled sprites out at scale / 10 about the frame's centre (10 normal, 11 enlarged).
    void SetScale(int32_t scale);
    void SetVisible(int32_t visible);
    // One flash of the highlight (the value becomes 1 when it rests).
    void StartFlush();
    // Redraws both arms pictures after the unit's arms changed.
    void UpdateHeikaSprite();

    static void InitializeCycle();
    static void UpdateCommonCycle(uint32_t step);
    static SCycle& rGetCommonCycle(int32_t n);
    // A cycle's pulse q over half: half - c^2 rising, c^2 falling, c = value - max / 2.
    static void GetPulse(const SCycle& cycle, int64_t* q, int64_t* half);

    // ---- placement (unit_icon_place.cpp) ----
    bool bIsVisible() const;
    bool bIsOverlapped(const CNPOINT& point) const;
    bool bIsRegionOverlapped(const CREGION& region) const;
    static CNPOINT ptGetOffset(const CNPOINT& direction);
    void DecideSpritePos(const CNPOINT& unitPoint);
    void InitSpritePos(const CNPOINT& unitPoint);
    void DecideSpritePosWithDir(const CNPOINT& unitPoint, const CNPOINT& direction);
    void UpdateSpritePosWithLastDir(const CNPOINT& unitPoint);
    // One overlap step against the icons of list, in its order (this icon skipped), then the field
    // gauges: true when the target was moved.
    bool bCheckOverlapped(CUnitIcon* const* list, int32_t count);
    // The frame's overlap pass over icons sorted by depth key (stable): from the head, a move restarts
    // at the head; at most 256 moves. Returns the moves made.
    static int32_t nResolveOverlaps(CUnitIcon** icons, int32_t count);
    static constexpr int32_t kOverlapMoves = 256;
    void UpdateSpritePos(const CNPOINT& scroll, uint32_t elapsed);
    // The field gauges the icons keep clear of, in their order (the battle scene's two gauge views,
    // four further gauge views and six fort gauges; null entries are skipped). The scene sets them
    // when it makes them and clears them (count 0) when they go.
    static constexpr int32_t kFieldGaugeNum = 12;
    static void SetFieldGauges(CBarWithNumber* const* gauges, int32_t count);
    static const CBarWithNumber* pcGetFieldGauge(int32_t i);
    // The unit point the last placement decision was given (the leader line's end).
    const CNPOINT& ptGetUnitPoint() const { return m_ptUnitPoint; }

    // ---- what tests and the callers read ----
    const CNPOINT& ptGetPos() const { return m_ptPos; }
    void SetPos(const CNPOINT& position) { m_ptPos = position; }
    const CNPOINT& ptGetTarget() const { return m_ptTarget; }
    void SetTarget(const CNPOINT& target) { m_ptTarget = target; }
    const CNPOINT& ptGetDirection() const { return m_ptDirection; }
    int32_t nGetDepthKey() const { return m_nDepthKey; }
    void SetDepthKey(int32_t key) { m_nDepthKey = key; }
    CREGION rcGetIconRegion() const { return CREGION(m_ptPos.x - 30, m_ptPos.y + 10, kWidth, kHeight); }
    CREGION rcGetOverlapRegion() const { return CREGION(m_ptTarget.x, m_ptTarget.y, kWidth - 12, kHeight - 12); }
    bool isDefaultDirection() const { return m_ptDirection.x == -m_ptDirection.y; }
    const SCycle& rGetFlash() const { return m_Flash; }
    int32_t nGetLockOn() const { return m_nLockOn; }
    int32_t nGetFortPhase() const { return m_nFortPhase; }
    int32_t nGetPlateStep() const { return m_nPlateStep; }
    int32_t isFortToggle() const { return m_nFortToggle; }
    int32_t nGetScale() const { return m_nScale; }
    const CQuorSprite& rGetFrameSprite() const { return m_Frame; }
    const CQuorSprite& rGetHighlightSprite() const { return m_Highlight; }
    const CImageSprite& rGetFaceSprite() const { return m_Face; }
    const CQuorSprite& rGetArmsSprite() const { return m_Arms; }
    const CQuorSprite& rGetDot(int32_t k) const { return m_aDot[k]; }
    const CImageSprite& rGetLockOn(int32_t k) const { return m_aLockOn[k]; }
    const CImageSprite& rGetTargetSign() const { return m_TargetSign; }
    const CImageSprite& rGetRangeSign() const { return m_RangeSign; }
    const CQuorSprite& rGetRoutSign() const { return m_RoutSign; }
    const CQuorSprite& rGetEnemySign(int32_t k) const { return k == 0 ? m_EnemySignA : m_EnemySignB; }
    const CQuorSprite& rGetPlate(int32_t k) const { return k == 0 ? m_PlateA : m_PlateB; }
    const CSpriteNumber& rGetTroops() const { return m_Troops; }
    const CSpriteNumber& rGetRoutNumber() const { return m_RoutNumber; }
    CQuorSurface* pcGetFaceImage(int32_t k) const { return m_apFaceImage[k]; }
    // The troop number's colour word (its digits' colour).
    uint32_t dwGetTroopColour() const { return m_dwTroopColour; }
    // The force colour (0..3) of the unit.
    int32_t nGetColour() const { return m_nColour; }

private:
    struct SFacts;
    void CollectFacts(SFacts& facts) const;
    void DrawHighlight(const SFacts& facts);
    void DrawLeaderLine(const SFacts& facts);
    void DrawFace(const SFacts& facts);
    void DrawPlates(const SFacts& facts);
    void DrawLockOn(const SFacts& facts);
    void SetLockOnRect(CQuorSprite& sprite, int32_t d, uint32_t alphaFactor);
    bool bAdd(CQuorSprite& sprite);
    void DrawArmsPicture(CQuorSurface* picture, int32_t arms);
    void ResetTrail();

    uint32_t m_uiVisible = 0;
    CNPOINT m_aptTrail[kTrailNum];
    int32_t m_nTrailIndex = 0;
    int32_t m_nDepthKey = 0;
    CNPOINT m_ptDirection;
    CNPOINT m_ptTarget;
    CNPOINT m_ptPos;
    CNPOINT m_ptSize{kWidth, kHeight};
    uint8_t m_byPrevAlpha = 0;
    CNPOINT m_ptUnitPoint;
    CQuorSprite m_Arms;
    CQuorSprite m_Frame;
    CQuorSprite m_Highlight;
    CImageSprite m_Face;
    CQuorSurface* m_apFaceImage[3] = {};
    CImageSprite m_TargetSign;
    CImageSprite m_aLockOn[2];
    int32_t m_nLockOn = -1;
    CREGION m_arcLockOn[2];
    CImageSprite m_RangeSign;
    CQuorSprite m_RoutSign;
    CQuorSprite m_aDot[kDotNum];
    CSpriteNumber m_RoutNumber;
    CSpriteNumber m_Troops;
    SCycle m_Flash{0, 100, 1};
    CUnitManager* m_pManager = nullptr;
    CUnitFormation* m_pUnit = nullptr;
    CQuorSprite m_EnemySignA;
    CQuorSprite m_EnemySignB;
    int32_t m_nFortPhase = 0;
    uint32_t m_uiFortTicks = 0;
    CQuorSurface* m_pArmsPicture = nullptr;
    CQuorSurface* m_pAltArmsPicture = nullptr;
    CQuorSurface* m_pPlateA = nullptr;
    CQuorSurface* m_pPlateB = nullptr;
    CQuorSprite m_PlateA;
    CQuorSprite m_PlateB;
    int32_t m_nFortToggle = 0;
    int32_t m_nPlateStep = -1;
    // Kept for the drawing: the force colour, the frame part's size, the scale laid out last, the
    // troop colour and the highlight's base size.
    int32_t m_nColour = 3;
    CNPOINT m_ptFrameSize;
    CNPOINT m_ptHighlightSize;
    CNPOINT m_ptRangeSize;
    CNPOINT m_ptTargetSize;
    CNPOINT m_ptEnemySizeA;
    CNPOINT m_ptEnemySizeB;
    int32_t m_nScale = 10;
    uint32_t m_dwTroopColour = 0x40404040u;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// Shows in sprite the status sign of the unit's current action and returns its code (0: none, the
// sprite emptied and hidden; 1 moving, 2 engaging, 4 at a fort, 5 at the headquarters, 6 routed,
// 7 waiting in contact, 8 at a gate, 9 at a headquarters or fort).
int32_t UpdateUnitStatusIcon(CQuorSprite* sprite, const CUnitFormation* unit);
