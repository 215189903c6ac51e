// The battle unit manager: the 32 unit slots of a battle (0..15 side 0's, 16..31 side 1's; force =
// slot / 8), the units made in them from their sources, the lists of the units by side, force and army,
// the reserve drawn by units at their headquarters, the two order queues and the one entry for orders,
// the units' per-frame update in its fixed order of work, the positional relations (sight, reach,
// contact, threat, neighbours, march groups), what each side knows of, the state hash and the integer
// vector helpers of the battle field.
#pragma once

#include <cstdint>

#include "battle/field/effect_anime_queue.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/scene/btl_command_queue.h"
#include "core/lowlib/geometry.h"

class CQuorSurface;
class CUnitFormation;
class CUnitSrc;
class IBtlFocusableObj;
enum EGridType : int32_t;
enum EZoomMode : int32_t;
namespace ovra {
class IMemoryAllocator;
}

class CUnitManager {
public:
    // Units 0..31: 0..15 side 0's, 16..31 side 1's.
    static constexpr int32_t kUnitNum = 32;
    static constexpr int32_t kForceNum = 4;
    static constexpr int32_t kArmyNum = 20;
    // The input delay of the main queue online, in order steps.
    static constexpr int32_t kOnlineInputDelay = 2;
    // The secret plan of the other side that keeps units at their headquarters from the reserve.
    static constexpr int32_t kHisakuNoReinforce = 16;

    // Told at each order step where the battle AI gives its orders (replays give theirs there).
    using OrderSource = void (*)(void* context, int32_t step);

    // Recorded: "CUnitManager::CUnitManager".
    CUnitManager();
    // Destroy.
    ~CUnitManager();
    CUnitManager(const CUnitManager&) = delete;
    CUnitManager& operator=(const CUnitManager&) = delete;

    // ---- the battle's life ----
    // The 32 units and the two queues from allocator, the slots and lists empty; false for a null
    // allocator or when a part cannot be had (Destroy then clears what was made).
    bool bCreate(ovra::IMemoryAllocator* allocator);
    // Destroys the units made, empties the slots and lists (their nodes go back to the pool, which must
    // still exist) and frees the queues and units; nothing without a battle.
    void Destroy();
    // Makes the unit of slot from source for side and army (withDisplay for its icon): false when the
    // manager has no battle, side is not the slot's, the slot is in use or the unit cannot be made.
    bool bCreateFormation(uint32_t slot, const CUnitSrc* source, int32_t side, int32_t army, int32_t withDisplay);
    // The shadow pictures of the soldier figures (kShadowNum, three fifths of the set's first picture);
    // a battle whose files hold none (or an empty file) draws its figures without shadows. False when the set holds another
    // count of pictures or a copy cannot be had. The shadows last made from the same opening of the
    // bundles are made again from the pixels kept of them, the set's reads passed (the same reads,
    // counts and wait passes as reading it).
    static constexpr uint32_t kShadowResource = 2;
    static constexpr uint32_t kShadowNum = 5;
    bool bCreateShadows(ovra::IMemoryAllocator* allocator);
    void DestroyShadows();
    // Lets go of the kept shadow pixels: the next making reads the set afresh.
    static void ForgetKeptShadows();
    // Shadow picture n (null outside or without them).
    CQuorSurface* pcGetShadow(int32_t n) const;
    // The icon frames of force colours 0, 1, 2 and any other, each copied whole into a surface of its
    // own and premultiplied by alpha, for the icons' highlight; made once the battle's parts are in
    // (false, with none kept, when a frame part is missing or a copy cannot be had).
    static constexpr uint32_t kFrameCopyNum = 4;
    bool bCreateFrameCopies();
    void DestroyFrameCopies();
    // The four copies (each null while they are not made).
    CQuorSurface* const* ppcGetFrameCopies() const { return m_apFrameCopy; }
    // Places the unit of slot at once; false for a slot not in use.
    bool bInitializePosition(uint32_t slot, const CNPOINT& position, const CNPOINT& direction);
    // Takes unit off the field's lists and destroys it.
    void DestroyFormation(CUnitFormation* unit);

    // ---- the slots and lists ----
    // The unit of slot (null outside the slots and for a slot not in use).
    CUnitFormation* pcGetUnitFormation(uint32_t slot) const;
    CUnitFormation* pcGetUnit(int32_t id) const { return id >= 0 ? pcGetUnitFormation(static_cast<uint32_t>(id)) : nullptr; }
    // Puts a unit made elsewhere into slot 0..31 with that id and into the lists (null empties the
    // slot); nothing outside the slots. Tests and tools place their units this way.
    void SetUnit(int32_t id, CUnitFormation* unit);
    // Effect queue k (0 or 1) of the unit of slot id, shown at that unit; null outside them. Emptied
    // when the slot is.
    CEffectAnimeQueue* pcGetEffectQueue(int32_t id, int32_t k)
    {
        return id >= 0 && id < kUnitNum && (k == 0 || k == 1) ? &m_aaEffectQueue[id][k] : nullptr;
    }
    // Every unit in use (node value = unit id), and the lists of side 0..1, force 0..3, army 0..19
    // (null outside them).
    CFocusableObjList* pcGetListAll() { return &m_ListAll; }
    const CFocusableObjList* pcGetListAll() const { return &m_ListAll; }
    CFocusableObjList* pcGetListSides(int32_t side) { return side == 0 || side == 1 ? &m_aListSide[side] : nullptr; }
    CFocusableObjList* pcGetListForces(int32_t force) { return force >= 0 && force < kForceNum ? &m_aListForce[force] : nullptr; }
    CFocusableObjList* pcGetListGunzeis(int32_t army) { return army >= 0 && army < kArmyNum ? &m_aListArmy[army] : nullptr; }
    CFocusableObjList* pcGetSelection() { return &m_Selection; }
    // Whether a unit of army (or of an odd-numbered army of side) is still on the field.
    bool bIsValidGunzei(int32_t army) const;
    bool bIsReinforceSides(int32_t side) const;
    // The set bits of a 32-bit mask.
    static int32_t nCountFlagBit(uint32_t mask);
    // The units of mask at their headquarters (mask's side, or the side of its units for side 2) draw
    // troops from their side's reserve; those that cannot get one soldier each leave the mask, which is
    // returned.
    uint32_t unOrganizeFormation(uint32_t mask, int32_t side);
    // The units' share of the battle's state hash: the wrapping sum of the hashes of the units in use.
    uint32_t nGetHash() const;

    // ---- orders ----
    // The one entry of every order producer: dropped while the battle is paused between steps; online
    // against another player every type but 12 goes to the main queue, otherwise immediate picks the
    // queue; stamped with the scene's order step. False when dropped or refused.
    bool EnqueueCommand(EBtlCommand type, const int32_t* params, int32_t count, int32_t side, int32_t immediate);
    CBtlCommandQueue& rGetMainQueue() { return m_MainQueue; }
    CBtlCommandQueue& rGetImmediateQueue() { return m_ImmediateQueue; }
    // Both queues tell observer of every order they execute (null: none).
    void SetOrderObserver(CBtlCommandQueue::ExecuteObserver observer, void* context);
    // The order producer told at each order step besides the battle AI (null: none).
    void SetOrderSource(OrderSource source, void* context);
    // The units' work of a frame (paused; executeOrders: the order passes run).
    void Update(int32_t paused, int32_t executeOrders);
    // The units drawn (unit_manager_draw.cpp): nothing before the units exist or while the battle runs
    // without display; else every unit draws itself, then the icons (DrawIcons with the scene's frame
    // time).
    void Draw(int32_t pass);
    // A new zoom mode: every unit in use adapts to it.
    void ChangeZoom(EZoomMode zoom);
    // The order passes of an update for the scene's step (pausedPass: the second one).
    void ExecuteOrders(int32_t pausedPass);

    // ---- the units' icons (unit_manager_icons.cpp) ----
    // The frame's icon pass: each icon decides where it heads, the visible icons are pushed off each
    // other, the shared blinks advance by elapsed, then each icon glides and is drawn (on a tick its
    // fort-effect plate steps first).
    void DrawIcons(uint32_t elapsed);
    // Icons for the units made before the display could show them (none when it still cannot); a unit
    // whose icon cannot be made goes on without one. Returns the icons made.
    int32_t nCreateIcons();
    // Every icon placed at once at its default spot.
    void InitializeIconPos();
    // Every icon shown or hidden.
    void SetAllUnitIconVisible(int32_t visible);
    // Ends every unit's status overlays (drawn again as the unit is next drawn) and empties its effect
    // queues.
    void EndUnitEffects();

    // ---- the player's pointer (unit_manager_input.cpp) ----
    // Nothing while the scene holds the units' input back or before the units exist. A press marks the
    // player's unit (or the units at his headquarters) under the point pending; a move with dragging
    // marks those under the scene's range rectangle; a release makes the pending units the selection;
    // a double click on one's own unit selects all one's units on screen; a right-button release
    // orders the selection to the point (a way-point with middle).
    void OnMouseLeftDown(const CNPOINT& point);
    void OnMouseLeftUp(const CNPOINT& point);
    void OnMouseLeftDouble(const CNPOINT& point);
    void OnMouseMove(const CNPOINT& point, int32_t dragging);
    void OnMouseRightUp(const CNPOINT& point, int32_t middle);
    // The side's selected units (those that may take it) ordered to a battle position.
    void UpdateCommandInput(const CNPOINT& position, int32_t side, int32_t middle);
    // A move or attack order for the selection; a way-point order. False when no place can be found.
    bool bSetTarget(const CNPOINT& position, int32_t side);
    bool bSetMiddleTarget(const CNPOINT& position, int32_t side);
    // The way-points of the player's units cleared by order.
    void ClearMiddleTargetAll();
    // The order voice of the highest officer among the units.
    void PlayVoiceMeirei(CFocusableObjList* units);
    // The unit under a screen point becomes the focus (the largest overlap value; none while a range
    // rectangle is drawn).
    void UpdateFocus(const CNPOINT& screenPoint);
    CUnitFormation* pcGetFocusUnit() const { return m_pFocus; }
    IBtlFocusableObj* pcGetFocusTarget() const { return m_pFocusTarget; }
    // The focus set from outside (the command bar's field focus), and both words emptied.
    void SetFocus(CUnitFormation* unit, IBtlFocusableObj* target)
    {
        m_pFocus = unit;
        m_pFocusTarget = target;
    }
    void ClearFocus() { SetFocus(nullptr, nullptr); }
    const CNPOINT& ptGetCommandPos() const { return m_ptCommandPos; }
    // A unit's overlap with a screen point, set as its under-the-pointer flag: 0 when not shown to the
    // viewing side or resting at a headquarters or fort; on its icon the icon's top edge with
    // kOverlapOnIcon; else on the first of its formation's soldiers whose first figure holds the point,
    // that figure's screen y; else 0. The unit with the largest value takes the pointer. With a region:
    // whether the icon or any of those soldiers meets it.
    static constexpr int32_t kOverlapOnIcon = 1 << 28;
    int32_t nCheckOverlap(CUnitFormation& unit, const CNPOINT& point) const;
    bool bCheckRegionOverlap(CUnitFormation& unit, const CREGION& region) const;

    // ---- sight ----
    // The units a side (0 or 1) knows of, one bit per unit id; 0 for any other side.
    uint32_t dwGetSeenMask(int32_t side) const;
    void SetSeenMask(int32_t side, uint32_t mask);
    // Whether a side shown as it is (the scene's shown-sides mask; both sides without a scene) knows
    // of the unit; false when no side is shown.
    bool bIsVisibleFromViewSide(int32_t id) const;

    // ---- positional relations (unit_manager_relation.cpp) ----
    // Sight, spotting, neighbours and the headquarters' watch; with full also reach, contact, ranged
    // and threat lists, the fighting modes and the headquarters' reach.
    void UpdatePositionalRelation(int32_t full);
    // The sides' known units (with the spotting announcements) and the tactic-range highlight.
    void UpdatePositionalRelationDisplay();
    // The march groups: partners ordered together within 800 mm of one another, closed over.
    void UpdateConcerted();
    // After a cut-in: the relations in full, their display and every unit's status.
    void UpdateAfterDirrection();
    // The unit whose tactic range shows: the one selected unit of a battle with a player army.
    CUnitFormation* pcGetSenpouUnitFormation() const;
    // The enemy units near side's headquarters (null for another side).
    CFocusableObjList* pcGetHeadQuartersThreat(int32_t side);

    // ---- vectors and coordinates ----
    // The length of a vector: |x| and |y| are halved together while either is 32,767 or more, then the
    // integer square root of x^2 + y^2 is shifted back by the halvings (held at the largest 32-bit
    // value, which vectors near the largest coordinates would pass).
    static int32_t nPointNorm(const CNPOINT& vector);
    // out = vector x length / divisor with 64-bit products (out = vector for a divisor of 0); without a
    // divisor the vector's norm, so that the vector is scaled to the length. Returns the divisor.
    static int32_t nPointScale(CNPOINT* out, const CNPOINT& vector, int32_t length);
    static int32_t nPointScale(CNPOINT* out, const CNPOINT& vector, int32_t length, int32_t divisor);
    // The direction index 0..11 of a vector, from r = y x 1,000 / x against the tangents of -75, -45,
    // 0, 45 and 75 degrees, turned by half a circle for x below 0.
    static int32_t nDirFromPt(const CNPOINT& vector);
    // The path-grid square of one coordinate of a battle position: (v >> 10) / 50, clamped to 64..191.
    static int32_t nGridSquare(int32_t v);
    // The screen point of a battle position at the map's zoom (its map-bitmap point plus the screen
    // offset), and with the depth value for a grid type; (0, 0) and depth 0 without a map manager.
    static void MilliMeterToScreen(CNPOINT* out, const CNPOINT& position);
    static void MilliMeterToScreenWithZAlpha(CNPOINT* out, int32_t* depth, const CNPOINT& position,
                                             EGridType type);
    // The battle position (millimetres) shown at a screen point; (0, 0) without a map manager.
    static void ScreenToMilliMeter(CNPOINT* out, const CNPOINT& screen);
    // The map-bitmap point of a battle position (its screen point less the map's screen offset): the
    // camera's focus coordinates, which a camera-move cut-in takes.
    static CNPOINT ptMilliMeterToMapPoint(const CNPOINT& position);
    // The tutorial's look at a battle position, queued as cut-ins: the camera moves to its map-bitmap
    // point in 1,000 ms and an effect arrow points at it for 2,000 ms. Nothing without a cut-in manager.
    static void QueueTutorialLook(const CNPOINT& position);

    // The units' work of one unpaused tick frame without order passes, for tick (a battle without a
    // scene counts its own ticks from 0).
    void UpdateUnitsTick();
    void UpdateUnitsTick(int32_t tick);
    // The frame's work: Update's ten steps for the frame's flags (Update gives the scene's).
    void UpdateFrame(bool tickNow, int32_t tick, bool stepNow, int32_t paused, int32_t executeOrders);

private:
    // Whether the pointer may meet a unit at all: shown to the viewing side, not resting at a
    // headquarters or fort (nor in state 14).
    bool bPointerMayMeet(const CUnitFormation& unit) const;
    // The reach of one unit against the enemy units and objects (step 9 of the relations).
    void UpdateReach(CUnitFormation& unit, CUnitFormation* const* enemies, int32_t enemyNum,
                     IBtlFocusableObj* enemyHeadQuarters, IBtlFocusableObj* const* doors, int32_t doorNum,
                     IBtlFocusableObj* const* forts, int32_t fortNum, int32_t reach);

    // Takes the unit of slot out of every list.
    void Unlist(int32_t slot);
    void List(int32_t slot);

    CUnitFormation* m_apUnits[kUnitNum] = {};
    CEffectAnimeQueue m_aaEffectQueue[kUnitNum][2];
    // The manager's own units: bCreate takes their block, a slot's unit is made there when a formation
    // first takes the slot (a bit each in m_uiMadeUnits) and Destroy unmakes those made.
    CUnitFormation* m_pOwnUnits = nullptr;
    uint32_t m_uiMadeUnits = 0;
    static_assert(kUnitNum <= 32, "one bit per slot");
    CFocusableObjList m_ListAll;
    CFocusableObjList m_aListSide[2];
    CFocusableObjList m_aListForce[kForceNum];
    CFocusableObjList m_aListArmy[kArmyNum];
    CFocusableObjList m_Selection;
    CUnitFormation* m_pFocus = nullptr;
    IBtlFocusableObj* m_pFocusTarget = nullptr;
    CNPOINT m_ptCommandPos;
    CBtlCommandQueue m_MainQueue;
    CBtlCommandQueue m_ImmediateQueue;
    uint32_t m_adwSeenMask[2] = {};
    // The box of a unit's fighting figures, taken at the start of the reach pass.
    struct SBox {
        int32_t nMinX = 0;
        int32_t nMinY = 0;
        int32_t nMaxX = -1;
        int32_t nMaxY = -1;
        void Take(const CUnitFormation& unit);
        // Whether every figure of the two boxes lies at limit or farther from every other.
        bool bSurelyBeyond(const SBox& other, int32_t limit) const;
    };
    SBox m_aBox[kUnitNum];
    CFocusableObjList m_aHeadQuartersThreat[2];
    int32_t m_nOwnTick = 0;
    OrderSource m_pfnOrderSource = nullptr;
    void* m_pOrderSourceContext = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pShadows = nullptr;
    CQuorSurface* m_pFrameCopies = nullptr;
    CQuorSurface* m_apFrameCopy[kFrameCopyNum] = {};
    // Each side's slide toggle, flipped by the slide attack that succeeds.
    int32_t m_anSlideToggle[2] = {};
};

// The one unit manager of the program, made by start-up; null until then.
extern CUnitManager* g_pUnitManager;
