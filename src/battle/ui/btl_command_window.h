// A battle side's command bar: a movable window with the face buttons of up to ten armies of the side,
// one army shown at a time (six face buttons), the lines and badges of the player's groups, the
// secret-plan button and the command-point gauge; its focus, selection, army change and grouping as the
// battle scene's pad and touch handlers drive them.
#pragma once

#include <cstdint>

#include "battle/field/btl_types.h"
#include "battle/ui/btl_move_window.h"
#include "battle/ui/kao_button.h"
#include "battle/ui/saihai_gauge.h"
#include "gamedata/data_index.h"
#include "ui/framework/quor_sprite.h"

class CBtlDruggableButton;
class CField;
class CScalableButton;
class CUnitFormation;

// One face button's place on the bar (-1 off the bar) and group (-1 none).
struct SKaoButtonData {
    int32_t nPos = -1;
    int32_t nGroup = -1;
};

// The working record of one face button in the re-ordering by the units' condition.
struct SUnitAlignmentData {
    CUnitFormation* pUnit = nullptr;
    int32_t nCommandable = 0;
    int32_t nChanged = 0;
    int32_t nGroupKey = -1;
    int32_t nOrder = -1;
};

class CBtlCommandWindow : public CBtlMoveWindow {
public:
    static constexpr int32_t kArmies = btl::kArmiesPerSide;
    static constexpr int32_t kSlots = btl::kUnitsPerArmy;
    // A face button's view id: 0x300 | army x 16 | slot; a group button's 0x200 + slot.
    static constexpr uint32_t kKaoButtonId = 0x300;
    static constexpr uint32_t kGroupButtonId = 0x200;
    // Where the scene puts the player's bar and the other one.
    static constexpr int32_t kPlayersX = 43;
    static constexpr int32_t kPlayersY = 523;
    static constexpr int32_t kOthersX = 772;
    static constexpr int32_t kOthersY = 26;
    // Group key of an alignment record whose unit left its army.
    static constexpr int32_t kLeftArmy = -100;

    CBtlCommandWindow();
    ~CBtlCommandWindow() override;

    // ---- creation, refresh and layout ----
    // The bar at position (the player's when ownBar is set): background, face buttons of its side's
    // units, plan sprites, group lines (player's bar) and gauge. False when the base window cannot be
    // made or, on the player's bar, has no background sprite.
    bool bCreate(const CNPOINT& position, CField* parent, int32_t ownBar, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    bool isCreated() const { return m_bCreated; }
    void SetVisible(int32_t visible) override;
    int32_t isVisible() const { return m_nBarVisible; }
    void ChangePriority(uint32_t priority) override;
    void EventHandle(SEventRecord& record) override;
    // The movable window's refresh slot (the bar refreshes through Update(elapsed)).
    void Update() override {}
    void Update(float seconds) override { CView::Update(seconds); }
    // Every frame: face buttons, command points, badge animation, tactic fade reset.
    void Update(uint32_t elapsed);
    void UpdateKaoButton();
    void UpdateKaoButtonPos();
    void UpdateKaoButtonPosByCondition();
    void UpdateKaoButtonPosByConditionOneGunzei(int32_t army);
    void InitializeAlignmentData();
    CNPOINT ptGetKaoButtonPos(uint32_t position, int32_t raised) const;
    static int32_t nBtnPosCompare(void* context, const void* a, const void* b);
    static int32_t nBtnPosCompareWithAlignmentData(void* context, const void* a, const void* b);
    // The first slot of the army (-1: the current one) standing at position; 0 when none does.
    int32_t GetKaoButtonIndexFromButtonPos(int32_t position, int32_t army) const;
    void UpdateCurrentGunzei();
    bool isPlayable(int32_t army) const;
    bool isPlayable(const CUnitFormation* unit) const;
    // Re-ordering helpers nothing calls.
    void UpdateKaoButtonData(int32_t a, int32_t b, int32_t after);
    void GetBtnNumInGroup(int32_t* counts) const;

    // ---- armies, focus, selection and groups ----
    void ChangeGunzei(int32_t reselect);
    void ToggleGunzei();
    bool IsCurrentGunzeiPlayable() const { return isPlayable(m_nCurrentGunzei); }
    bool IsHideGunzeiPlayable() const { return isPlayable(m_nCurrentGunzei == 0 ? 1 : 0); }
    int32_t GetNoPlayableGunzeiLeftIndex() const;
    void MoveFocusToLeft() { MoveFocusBase(0); }
    void MoveFocusToRight() { MoveFocusBase(1); }
    void MoveFocusGroupLeft() { MoveFocusGroupBase(0); }
    void MoveFocusGroupRight() { MoveFocusGroupBase(1); }
    void UpdateSelectUnitFocus(int32_t searchAll);
    void SetFocusToLastSelect();
    void SetUnitLastSelect(CUnitFormation* unit);
    // The same for the unit in slot id (the unit manager's picks).
    void SetUnitLastSelect(int32_t unit);
    void SelectFocusedUnit() { SetSelectionFlagBase(1, 1); }
    void SelectFocusedUnitMulti() { SetSelectionFlagBase(1, 0); }
    void ClearFocusedUnit() { SetSelectionFlagBase(0, 1); }
    void ClearAllUnit() { SetSelectionFlagBase(0, 0); }
    void SelectFocusedGroup() { SelectFocusedGroupBase(1); }
    void ClearFocusedGroup() { SelectFocusedGroupBase(0); }
    void SelectAllUnit();
    void SelectAllUnitWithChangeGunzei();
    void ClearAllUnitWithChangeGunzei();
    void ChangeFocusUnitSelect();
    void ChangeFocusGroupSelect();
    void ShiftSelectUnitPos(int32_t right);
    void SelectNextUnitInFort(int32_t headQuarters);
    void ClearAndSearchLastSelectUnit();
    void ClearLastSelectUnit();
    void ClearAllSelecting();
    void SelectUnitByKaoButton(int32_t slot);
    void DoGrouping();
    void DoGroupingAllGunzei();
    void UpdateGroup();
    void UpdateGroupSelection();
    void SetGroupLineVisibleFalse();
    void ProcessGroupButton(uint32_t id, int32_t toggle);
    void SelectGroup(int32_t group) { ProcessGroupButton(kGroupButtonId + static_cast<uint32_t>(group), 0); }
    // Counts of the current army (all = 0) or of the side's ten armies.
    int32_t CheckSelectableUnit(int32_t all) const;
    int32_t CheckAllUnit(int32_t all) const;
    int32_t CheckAllUnitInArmy(int32_t army) const;
    int32_t CheckAllNoAnnihilatedUnit(int32_t army) const;
    int32_t CheckSelectedUnit(int32_t all) const;
    int32_t CheckUnitInFort(int32_t all) const;
    int32_t CheckUnitInHQ(int32_t all) const;
    int32_t CheckSelectedUnitInHQ(int32_t all) const;
    int32_t CheckSelectableUnitInHQ(int32_t all) const;
    CUnitFormation* pcGetCurrentUnit() const;
    CUnitFormation* pcGetCurrentSelectUnit() const;
    // pcGetCurrentUnit's slot id, -1 none.
    int32_t nGetCurrentUnit() const;
    // The focus slot of the current army.
    int32_t nGetCurrentKaoButton() const { return m_nCurrentGunzei >= 0 ? m_anFocusSlot[m_nCurrentGunzei] : 0; }

    // ---- dragging a face button ----
    // The slot of the current army whose face button is being pressed for a drag (a unit of the
    // player's); its face surface and the grab offset; -1 when the button is not one to drag.
    int32_t nGetDruggingBtnIdx(CBtlDruggableButton* button, CQuorSurface** surface, CNPOINT* offset) const;
    void EndDrugging(CBtlDruggableButton* button, int32_t index, const CNPOINT& point, const CNPOINT& unused);

    // ---- what the scene sets and reads ----
    void SetSide(int32_t side, bool playerSide)
    {
        m_nSide = side;
        m_bPlayerBar = playerSide;
    }
    int32_t nGetSide() const { return m_nSide; }
    int32_t isOwnBar() const { return m_nOwnBar; }
    int32_t nGetCurrentGunzei() const { return m_nCurrentGunzei; }
    void SetCurrentGunzei(int32_t army) { m_nCurrentGunzei = army; }
    int32_t nGetFocusKind() const { return m_nFocusKind; }
    int32_t nGetFocusSlot(int32_t army) const { return army >= 0 && army < kArmies ? m_anFocusSlot[army] : 0; }
    void SetFocusSlot(int32_t army, int32_t slot)
    {
        if (army >= 0 && army < kArmies) {
            m_anFocusSlot[army] = slot;
        }
    }
    int32_t nGetFocusGroup() const { return m_nFocusGroup; }
    int32_t nGetEnemyCursor() const { return m_nEnemyCursor; }
    int32_t nGetButtonCount(int32_t army) const { return army >= 0 && army < kArmies ? m_anButtonCount[army] : 0; }
    const SKaoButtonData& rGetButtonData(int32_t army, int32_t slot) const { return m_aaButtonData[army][slot]; }
    CKaoButton& rGetKaoButton(int32_t army, int32_t slot) { return m_aaKaoButton[army][slot]; }
    CUnitFormation* pcGetLastSelect() const { return m_pLastSelect; }
    int32_t nGetSelectableInArmy() const { return m_nSelectableInArmy; }
    int32_t nGetSelectableInSide() const { return m_nSelectableInSide; }
    // Group line and badge under a position, and the line from a position to the next.
    const CQuorSprite& rGetVerticalLine(int32_t p) const { return m_aVerticalLine[p]; }
    const CQuorSprite& rGetHorizontalLine(int32_t p) const { return m_aHorizontalLine[p]; }
    const CQuorSprite& rGetBadge(int32_t p) const { return m_aBadge[p]; }
    bool isGroupLineShown(int32_t p) const { return m_abVerticalShown[p]; }
    bool isGroupLinkShown(int32_t p) const { return m_abHorizontalShown[p]; }
    bool isBadgeShown(int32_t p) const { return m_abBadgeShown[p]; }
    CScalableButton* pcGetGroupButton(int32_t i) const { return m_apGroupButton[i]; }

    // ---- the secret-plan button and its readiness gauge ----
    // The plan's name row on the plan button (the other bar's plan -1 only empties the gauge).
    void SetHisakuButtonSurface(EHisaku plan);
    EHisaku eGetHisakuButton() const { return m_eHisakuButton; }
    // The readiness gauge for percent (0..100): the filled sector of the plan mask shown over the frame.
    void UpdateHisakuButton(uint32_t percent);
    void SetHisakuNameDark();
    // After a secret plan was invoked: the invocation sign goes.
    void ProcessAfterHisakuInvocation();
    uint32_t uiGetHisakuPercent() const { return m_uiHisakuPercent; }
    const CQuorSprite& rGetPlanName() const { return m_PlanName; }
    const CQuorSprite& rGetPlanLabel() const { return m_PlanLabel; }
    const CImageSprite& rGetInvocationSprite() const { return m_InvocationSprite; }
    CQuorSurface* pcGetPlanMask() const { return m_pPlanMask; }
    // The speed of the bar's command-point gauge (with animate its fanfare plays), its mark of a
    // special fort its side holds, and the whole points it shows.
    int32_t nGetSaihaiSpeed() const { return m_SaihaiGauge.nGetSpeed(); }
    void SetSaihaiSpeed(int32_t speed, int32_t animate = 0)
    {
        m_SaihaiGauge.SetSpeed(static_cast<uint32_t>(speed), animate);
    }
    bool isSpecialFortMark() const { return m_SaihaiGauge.uiGetSpecial() != 0; }
    void SetSpecialFortMark(bool mark) { m_SaihaiGauge.SetSpecial(mark ? 1 : 0); }
    const CSaihaiGauge& rGetSaihaiGauge() const { return m_SaihaiGauge; }
    // The gauge's placing on the bar: the bar's side flag set (the player's bar) or clear.
    static constexpr uint32_t kGaugePriority = 1535;
    int32_t nGetGaugePoint() const { return m_nGaugePoint; }

    // ---- camera jumps and locks ----
    void CameraJumpToCurrentUnit();
    // To the next (right) or previous unit of the player's first two armies; the camera moves there
    // only with moveCamera.
    void CameraJumpToNextUnit(int32_t right, int32_t moveCamera);
    void CameraJumpToLastJumpUnit(int32_t selectAfter, int32_t selectInFort, int32_t follow);
    void JumpToUnit();
    void LockOffFriend();
    void LockOffEnemy();
    // The jump unit left the battle or is no longer seen; the friendly locked unit left the battle.
    bool IsAutoLockOff() const;
    bool IsAutoLockOffFriend() const;
    bool bSelectLastJumpUnit();
    // The unit of the locked enemy id (below 32), else null.
    CUnitFormation* pcGetJumpUnit() const;
    int32_t isFriendLock() const { return m_nFriendLock; }
    int32_t isEnemyLock() const { return m_nEnemyLock; }
    void SetFriendLock(int32_t lock) { m_nFriendLock = lock; }
    void SetEnemyLock(int32_t lock) { m_nEnemyLock = lock; }
    // The unit slot id of the last camera jump (-1 none), and the unit the last jump went to.
    int32_t nGetJumpUnit() const { return m_nJumpUnit; }
    void SetJumpUnit(int32_t unit) { m_nJumpUnit = unit; }
    CUnitFormation* pcGetLastJumpUnit() const { return m_pLastJumpUnit; }
    CUnitFormation* pcGetLockedFriend() const { return m_pLockedFriend; }
    void SetLockedFriend(CUnitFormation* unit) { m_pLockedFriend = unit; }
    int32_t nGetLockedEnemy() const { return m_nLockedEnemy; }
    // The scene's reset of the pending selection: no jump unit, no pending index.
    void ResetPendingSelection();
    // A double tap on a face button (view id): the camera follows its unit.
    void FocusOnUnitformation(uint32_t id);

    // ---- cursors on the face buttons and the enemy cursor ----
    void ShowCursor(int32_t group);
    void HideCursor();
    int32_t isCursorShown() const { return m_nCursorShown; }
    int32_t nGetAttention() const { return m_nAttention; }
    // Touch: each army's focus on the unit nearest the pointer; the focused unit.
    CUnitFormation* ShowKaoButtonCursor();
    void ClearAllKaoButtonCursor();
    void UpdateShowFocus();
    void UpdateUnitAttentionCursor();
    void ClearCursorUnit();
    int32_t SetCursorEnemyLeft() { return SetCursorEnemyBase(0); }
    int32_t SetCursorEnemyRight() { return SetCursorEnemyBase(1); }
    void ShowFocusEnemy(int32_t unit);
    int32_t isGroupSelection() const { return m_nGroupSelection; }
    void SetGroupSelection(int32_t mode) { m_nGroupSelection = mode; }
    int32_t isTargetCursor() const { return m_nTargetCursor; }
    int32_t nGetTargetCursorUnit() const { return m_nTargetCursorUnit; }
    void SetTargetCursor(int32_t shown, int32_t unit)
    {
        m_nTargetCursor = shown;
        m_nTargetCursorUnit = unit;
    }

    // ---- the field focus, the mini-map and tactics ----
    void UpdateUnitFocus();
    void OnKillFocus() override;
    // The field-focus unit: nothing of the battle sets it (tests do).
    void SetFieldFocus(CUnitFormation* unit) { m_pFieldFocus = unit; }
    // Flares the unit (id >= 0) on the mini-map, alone when clearFirst is set.
    void UpdateUnitFlareOnMiniMap(int32_t unit, int32_t clearFirst);
    void InvocateSenpouByKey(int32_t position);
    void InvocateSenpouByPad();
    bool InvocateSenpouLastSelect();
    void UpdateSenpouKeyGuide();
    void UpdateHeikaAll();
    // The face surface of the button showing unit id, null when none.
    CQuorSurface* pcGetFaceSurface(int32_t unit) const;
    void ToggleKeitou();

private:
    // The slots of the army in bar order (grouped, then by position) into slots; their count. The
    // player's armies skip records off the bar, the others go in slot order.
    int32_t nBarOrder(int32_t army, int32_t* slots) const;
    // The unit of face button (army, slot); null for an empty slot.
    CUnitFormation* pcUnitAt(int32_t army, int32_t slot) const;
    CUnitFormation* pcFocusedUnit() const;
    // Work on the unit of every face button in use, army by army and slot by slot.
    template <class Work>
    void EachUnit(Work work) const
    {
        for (const auto& army : m_aaKaoButton) {
            for (const CKaoButton& button : army) {
                if (CUnitFormation* unit = button.pcGetUnit()) {
                    work(*unit);
                }
            }
        }
    }
    // Every commandable unit of the side's armies loses its selection.
    void DeselectCommandable() const;
    // The slot of the army showing the unit; -1 when none does.
    int32_t nSlotOfUnit(int32_t army, const CUnitFormation* unit) const;
    bool isLostLeaveBar() const;
    void CreateKaoButton(ovra::IMemoryAllocator* allocator);
    void CreateHisakuSprite();
    void CreateGroupLine();
    void DestroyGroupLine();
    void DestroyHisakuSprite();
    void DestroyKaoButton();
    void MoveFocusBase(int32_t right);
    void MoveFocusGroupBase(int32_t right);
    void SetSelectionFlagBase(int32_t select, int32_t exclusive);
    void SelectFocusedGroupBase(int32_t select);
    // The army search and focus of the select-all and clear-all forms.
    void ChangeGunzeiToSelectable();
    void SetBadgeShown(int32_t p, bool shown);
    void SetVerticalShown(int32_t p, bool shown);
    void SetHorizontalShown(int32_t p, bool shown);
    // The side whose command points the gauge shows.
    int32_t nGaugeSide() const;
    // The enemy cursor one slot right or left; the unit slot id under it, -1 when nothing moved.
    int32_t SetCursorEnemyBase(int32_t right);
    // Every face button's cursor and zoom frames hidden (the idle frame where shown).
    void HideAllCursorFrames(int32_t withZoom, int32_t clearAnimation);
    // The unit may invoke its tactic now: the scene invokes it; whether it did.
    static bool bInvocateSenpou(CUnitFormation* unit);

    bool m_bCreated = false;
    int32_t m_nOwnBar = 0;
    int32_t m_nFocusKind = -1;
    int32_t m_anFocusSlot[kArmies] = {};
    int32_t m_nEnemyCursor = 0;
    int32_t m_nFocusGroup = 0;
    CImageSprite m_InvocationSprite;
    CScalableButton* m_apGroupButton[kSlots] = {};
    CQuorSurface* m_pGroupButtonImage = nullptr;
    SKaoButtonData m_aaButtonData[kArmies][kSlots];
    CImageSprite m_PlanGauge;
    CQuorSprite m_PlanName;
    CImageSprite m_PlanLabel;
    CQuorSurface* m_pPlanMask = nullptr;
    CQuorSurface* m_pVerticalImage = nullptr;
    CQuorSurface* m_pHorizontalImage = nullptr;
    CQuorSprite m_aVerticalLine[kSlots];
    CQuorSprite m_aHorizontalLine[kSlots - 1];
    CQuorSprite m_aBadge[kSlots];
    bool m_abVerticalShown[kSlots] = {};
    bool m_abHorizontalShown[kSlots - 1] = {};
    bool m_abBadgeShown[kSlots] = {};
    CREGION m_rcBadgeSource;
    int32_t m_nBadgeTimer = 0;
    int32_t m_anButtonCount[kArmies];
    CKaoButton m_aaKaoButton[kArmies][kSlots];
    int32_t m_nCurrentGunzei = -1;
    int32_t m_nGaugePoint = 0;
    CUnitFormation* m_pLastSelect = nullptr;
    int32_t m_nJumpIndex = -1;
    int32_t m_nLockedEnemy = -1;
    SUnitAlignmentData m_aaAlignment[kArmies][kSlots];
    int32_t m_nSide = 0;
    bool m_bPlayerBar = false;
    int32_t m_nSelectableInArmy = 0;
    int32_t m_nSelectableInSide = 0;
    int32_t m_nBarVisible = 0;
    int32_t m_nAttention = 0;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    // The camera jumps, locks, cursors and the plan gauge.
    CUnitFormation* m_pLastJumpUnit = nullptr;
    CUnitFormation* m_pLockedFriend = nullptr;
    CUnitFormation* m_pFieldFocus = nullptr;
    uint32_t m_uiHisakuPercent = 0;
    int32_t m_nCursorShown = 0;
    int32_t m_nFriendLock = 0;
    int32_t m_nEnemyLock = 0;
    int32_t m_nJumpUnit = -1;
    int32_t m_nGroupSelection = 0;
    int32_t m_nCursorIndex = -1;
    int32_t m_nTargetCursor = 0;
    int32_t m_nTargetCursorUnit = -1;
    CSaihaiGauge m_SaihaiGauge;
    EHisaku m_eHisakuButton = static_cast<EHisaku>(-1);
};
