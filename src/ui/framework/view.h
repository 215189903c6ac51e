// A view: a field of the view tree with an id, a child list ordered by ascending priority, an optional
// base sprite that shows a surface at the view's place, pad-navigation records, and the virtual
// handlers through which the window system, the pad dispatch and widgets reach it. Windows, buttons
// and almost every dialog, list and pane derive from it.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/event_record.h"
#include "ui/framework/field.h"

class CQuorSprite;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// Pad-navigation directions; the opposite of each is 1, 0, 3, 2.
enum E_PADINFODIR : int32_t {
    PADINFODIR_UP = 0,
    PADINFODIR_DOWN = 1,
    PADINFODIR_LEFT = 2,
    PADINFODIR_RIGHT = 3,
    PADINFODIR_NUM = 4
};

// One pad-navigation record (defined with the pad navigation).
struct S_PADINFO;

// A node of a view's pad-navigation list: the record, the previous node and the next node.
struct S_PADNODE {
    S_PADINFO* pInfo;
    S_PADNODE* pPrev;
    S_PADNODE* pNext;
};

class CView : public CField {
public:
    // View flag bits (the field's flags word); 0x10000 and up belong to derived classes.
    static constexpr uint32_t kFlagVisible = 0x1;
    static constexpr uint32_t kFlagEnable = 0x2;
    static constexpr uint32_t kFlagPixelHit = 0x4;      // hit tests ask the base sprite's pixels
    static constexpr uint32_t kFlagFocus = 0x8;
    static constexpr uint32_t kFlagPassEvent = 0x10;    // notifications and pad presses go on to the parent
    static constexpr uint32_t kFlagBackupHidden = 0x20; // hidden by SetVisibleBackup(false)
    static constexpr uint32_t kFlagParentFocus = 0x40;  // the parent stands for this view in focus and navigation
    // Most pad-navigation records a view holds, and the bound of every walk over them.
    static constexpr int32_t kPadInfoMax = 1024;

    // An empty view: id 0, visible, enabled, passing events to its parent.
    CView();
    // The same with its place; the view is not put into the parent's child list (AddView does that).
    CView(uint32_t id, uint32_t priority, const CREGION& area, CField* parent, ovra::IMemoryAllocator* allocator);
    // The window system forgets the view (as focus view without a handler call, and wherever else it
    // holds it), then the pad records and the base sprite are freed. It does not unlink the view from
    // its parent or the sprite manager.
    ~CView() override;

    CView* pcAsView() override { return this; }
    const CView* pcAsView() const override { return this; }

    // Stores the allocator and the id, then places the field. True.
    bool Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                ovra::IMemoryAllocator* allocator);

    using CField::SetArea;
    using CField::SetAreaSize;
    // Gives the base sprite the region (0, 0, width, height), then stores the area.
    void SetArea(const CREGION& area) override;
    // Gives the base sprite the size, then stores it.
    void SetAreaSize(const CNPOINT& size) override;

    // ---- virtual operations of the view ----

    // Deletes the pad-navigation records, then the base sprite.
    virtual void Destroy();
    // Updates each child in list order.
    virtual void Update(float seconds);
    // Sets or clears the visible bit, then the base sprite's and each child's visibility.
    virtual void SetVisible(int32_t visible);
    // Sets or clears the enabled bit (children are not touched).
    virtual void SetEnable(int32_t enable);
    // false: a visible view is hidden and marked; true: a view so marked is shown again.
    virtual void SetVisibleBackup(int32_t visible);
    virtual void SetParentView(CView* parent);
    virtual bool isView() const;
    virtual bool isWindow() const;
    // Sets the alpha of each child; the view's own base sprite keeps its alpha.
    virtual void SetAlpha(uint8_t alpha);
    // Asks the parent; a root answers the window system's pan-enabled switch.
    virtual bool isEnablePan(const CNPOINT& point) const;
    // Focus gained (sets the focus bit and sends kind 11, only while enabled) / lost (clears the bit;
    // sends kind 12 while enabled).
    virtual void OnSetFocus();
    virtual void OnKillFocus();

    // Desktop-style handlers, called by widgets with an event record; those that send a record do so
    // only while the view is enabled.
    virtual void OnMouseMove(EVENT_DATA* event);           // kind 1
    virtual void OnMouseWheel(EVENT_DATA* event);          // nothing
    virtual void OnMouseLeftDown(EVENT_DATA* event);       // nothing
    virtual void OnMouseLeftUp(EVENT_DATA* event);         // kind 2: a click
    virtual void OnMouseLeftRepeat();                      // kind 2 at the pointer position
    virtual void OnMouseLeftDouble(EVENT_DATA* event);     // kind 4
    virtual void OnMouseRightDown(EVENT_DATA* event);      // nothing
    virtual void OnMouseRightUp(EVENT_DATA* event);        // kind 3, not while the capture view
    virtual void OnMouseRightDouble(EVENT_DATA* event);    // kind 5, not while the capture view
    virtual void OnKeyDown(EVENT_DATA* event);             // kind 7
    virtual void OnKeyUp(EVENT_DATA* event);               // nothing
    virtual void OnChar(EVENT_DATA* event);                // nothing
    virtual void OnSysKeyDown(EVENT_DATA* event);          // kind 7
    virtual void OnSyskeyUp(EVENT_DATA* event);            // nothing
    virtual void OnGestureBegin(EVENT_DATA* event);        // kind 15
    virtual void OnGestureZoom(EVENT_DATA* event);         // kind 16
    virtual void OnGesturePan(EVENT_DATA* event);          // kind 17
    virtual void OnGestureRorate(EVENT_DATA* event);       // kind 18
    virtual void OnGestureTwoFingerTap(EVENT_DATA* event); // kind 19
    virtual void OnGesturePressAndTap(EVENT_DATA* event);  // kind 20
    virtual void OnTouchRange(EVENT_DATA* event);          // kind 21

    // Pad handlers: a result with bit 0 set consumes the button for this frame.
    // First press of each button: the directions call on_direction_down; all answer false.
    virtual int32_t on_lu_down(EVENT_DATA* event);
    virtual int32_t on_ld_down(EVENT_DATA* event);
    virtual int32_t on_ll_down(EVENT_DATA* event);
    virtual int32_t on_lr_down(EVENT_DATA* event);
    virtual int32_t on_ru_down(EVENT_DATA* event);
    virtual int32_t on_rd_down(EVENT_DATA* event);
    virtual int32_t on_rl_down(EVENT_DATA* event);
    virtual int32_t on_rr_down(EVENT_DATA* event);
    virtual int32_t on_st_down(EVENT_DATA* event);
    virtual int32_t on_se_down(EVENT_DATA* event);
    virtual int32_t on_l1_down(EVENT_DATA* event);
    virtual int32_t on_l2_down(EVENT_DATA* event);
    virtual int32_t on_l3_down(EVENT_DATA* event);
    virtual int32_t on_r1_down(EVENT_DATA* event);
    virtual int32_t on_r2_down(EVENT_DATA* event);
    virtual int32_t on_r3_down(EVENT_DATA* event);
    // Press and each automatic repeat: the directions move the focus along the pad-navigation
    // records (up, down, left, right) and call on_direction_down; all answer false.
    virtual int32_t on_lu_rdown(EVENT_DATA* event);
    virtual int32_t on_ld_rdown(EVENT_DATA* event);
    virtual int32_t on_ll_rdown(EVENT_DATA* event);
    virtual int32_t on_lr_rdown(EVENT_DATA* event);
    virtual int32_t on_ru_rdown(EVENT_DATA* event);
    virtual int32_t on_rd_rdown(EVENT_DATA* event);
    virtual int32_t on_rl_rdown(EVENT_DATA* event);
    virtual int32_t on_rr_rdown(EVENT_DATA* event);
    virtual int32_t on_st_rdown(EVENT_DATA* event);
    virtual int32_t on_se_rdown(EVENT_DATA* event);
    virtual int32_t on_l1_rdown(EVENT_DATA* event);
    virtual int32_t on_l2_rdown(EVENT_DATA* event);
    virtual int32_t on_l3_rdown(EVENT_DATA* event);
    virtual int32_t on_r1_rdown(EVENT_DATA* event);
    virtual int32_t on_r2_rdown(EVENT_DATA* event);
    virtual int32_t on_r3_rdown(EVENT_DATA* event);
    // Release of each button: false.
    virtual int32_t on_lu_up(EVENT_DATA* event);
    virtual int32_t on_ld_up(EVENT_DATA* event);
    virtual int32_t on_ll_up(EVENT_DATA* event);
    virtual int32_t on_lr_up(EVENT_DATA* event);
    virtual int32_t on_ru_up(EVENT_DATA* event);
    virtual int32_t on_rd_up(EVENT_DATA* event);
    virtual int32_t on_rl_up(EVENT_DATA* event);
    virtual int32_t on_rr_up(EVENT_DATA* event);
    virtual int32_t on_st_up(EVENT_DATA* event);
    virtual int32_t on_se_up(EVENT_DATA* event);
    virtual int32_t on_l1_up(EVENT_DATA* event);
    virtual int32_t on_l2_up(EVENT_DATA* event);
    virtual int32_t on_l3_up(EVENT_DATA* event);
    virtual int32_t on_r1_up(EVENT_DATA* event);
    virtual int32_t on_r2_up(EVENT_DATA* event);
    virtual int32_t on_r3_up(EVENT_DATA* event);
    // A release not delivered as on_<b>_up (no direction buttons): false.
    virtual int32_t on_ru_ignore_up(EVENT_DATA* event);
    virtual int32_t on_rd_ignore_up(EVENT_DATA* event);
    virtual int32_t on_rl_ignore_up(EVENT_DATA* event);
    virtual int32_t on_rr_ignore_up(EVENT_DATA* event);
    virtual int32_t on_st_ignore_up(EVENT_DATA* event);
    virtual int32_t on_se_ignore_up(EVENT_DATA* event);
    virtual int32_t on_l1_ignore_up(EVENT_DATA* event);
    virtual int32_t on_l2_ignore_up(EVENT_DATA* event);
    virtual int32_t on_l3_ignore_up(EVENT_DATA* event);
    virtual int32_t on_r1_ignore_up(EVENT_DATA* event);
    virtual int32_t on_r2_ignore_up(EVENT_DATA* event);
    virtual int32_t on_r3_ignore_up(EVENT_DATA* event);
    // Left-stick emulation of the direction pad (defined with the pad navigation); false.
    virtual int32_t on_ls_down(EVENT_DATA* event);
    virtual int32_t on_rs_down(EVENT_DATA* event);         // false
    virtual void on_direction_down(EVENT_DATA* event);     // nothing
    // Touch handlers: false. A tap, a flick and a drag's end press the button under the touch when
    // it began on that button too (touch_press.h).
    virtual int32_t on_tap(EVENT_DATA* event);
    virtual int32_t on_double_tap(EVENT_DATA* event);
    virtual int32_t on_drag_start(EVENT_DATA* event);
    virtual int32_t on_drag(EVENT_DATA* event);
    virtual int32_t on_drag_end(EVENT_DATA* event);
    virtual int32_t on_flick(EVENT_DATA* event);

    // A notification arriving at this view: nothing.
    virtual void EventHandle(SEventRecord& record);
    // A window-system timer of this view fired count periods: nothing.
    virtual void TimerEventHandle(uint32_t id, uint32_t count);
    // Repaints the children in list order (the base sprite is drawn by the sprite manager).
    virtual void DrawView();
    // Registers the base sprite, then each child in list order, with the active sprite manager /
    // takes each child, then the base sprite, out. Every step runs; true when all succeeded.
    virtual bool bAddToManager();
    virtual bool bRemoveFromManager();
    // Passes the text to the parent while enabled and passing events on; nothing otherwise.
    virtual void DrawNarration(const char* text);
    // Stores the priority and gives it to the base sprite.
    virtual void ChangePriority(uint32_t priority);

    // ---- tree and hit tests ----

    // Makes child a child of this view, after the children of lower or equal priority (null: nothing).
    // A view stands in at most one child list at a time.
    void AddView(CView* child);
    // Takes a child of this view out of the list (null: nothing); its parent becomes null.
    void DelView(CView* child);
    // The parent when it is a view; null otherwise.
    CView* pcGetParentView() const;
    CView* pcGetFirstChild() const { return m_pcFirstChild; }
    CView* pcGetLastChild() const { return m_pcLastChild; }
    CView* pcGetPrevView() const { return m_pcPrevView; }
    CView* pcGetNextView() const { return m_pcNextView; }

    // Whether a point relative to the view / on the screen lies in the view (with the pixel hit-test
    // flag, on a pixel of the base sprite's surface that is not fully transparent).
    bool isInView(const CNPOINT& point) const;
    bool isInViewAbs(const CNPOINT& point) const;
    // Whether another enabled, visible view of higher priority in the same tree covers the point.
    bool isOverlap(const CNPOINT& point) const;

    // Delivers the record to this view's EventHandle and on up while the views are enabled and pass
    // events on. / The same starting at the parent, when this view is enabled and passes events on.
    void CallEventHandle(SEventRecord& record);
    void CallEventHandleParent(SEventRecord& record);

    // The view that stands for this one in cursor focus and pad navigation: up the parents while the
    // view has kFlagParentFocus and a parent.
    CView* pcGetCursorFocusView();

    // ---- base sprite ----

    // Makes the base sprite over region (relative to the view) from the view's allocator, at the
    // view's priority; an existing one is destroyed first. False without allocator or memory.
    bool CreateBaseSprite(const CREGION& region);
    // Destroys the base sprite and gives its memory back to the allocator.
    void DestroyBaseSprite();
    CQuorSprite* pcGetBaseSprite() const { return m_pcBaseSprite; }
    // The surface the base sprite shows (the surface stays the caller's); null without sprite.
    void SetBaseSpriteSurface(CQuorSurface* surface);
    CQuorSurface* pcGetBaseSpriteSurface() const;
    // The base sprite's source region in its surface; (0, 0, 0, 0) without sprite.
    void SetBaseSpriteSurfaceRegion(const CREGION& region);
    CREGION rgGetBaseSpriteSurfaceRegion() const;

    // ---- pad navigation (defined with the pad navigation) ----

    // Appends a record for view with its four neighbours, loop flags and link-back flag (nothing for a
    // null view, without allocator or memory).
    void AddPadInfo(CView* view, CView* up, CView* down, CView* left, CView* right, int32_t loopUp,
                    int32_t loopDown, int32_t loopLeft, int32_t loopRight, int32_t linkBack);
    // Sets one direction of a record / all four and the link-back flag (null record: nothing).
    void SetPadInfo(S_PADINFO* info, E_PADINFODIR dir, CView* next, int32_t loop);
    void SetPadInfo(S_PADINFO* info, CView* up, CView* down, CView* left, CView* right, int32_t loopUp,
                    int32_t loopDown, int32_t loopLeft, int32_t loopRight, int32_t linkBack);
    // The record of element index of a row (vertical 0) or column, wrapping at both ends.
    void AddPadInfoLoopArray(CView* view, int32_t index, CView** row, int32_t count, int32_t vertical);
    // The first record (node) describing v's cursor-focus view; null when none or v is null.
    S_PADINFO* pcGetPadInfo(CView* v);
    S_PADNODE* pcGetPadNode(CView* v);
    // Moves the window system's focus view along the records in dir.
    void ChangeFocus(E_PADINFODIR dir, int32_t autoRepeating);
    // Gives every record and node back to the allocator and empties the list (records and nodes are
    // separate blocks of the view's allocator).
    void AllDeletePadNode();
    S_PADNODE* pcGetPadNodeTop() const { return m_pcPadNodeTop; }

    // While set, no view turns the left stick into direction presses.
    static inline uint8_t bNoStickEmulate = 0;
    // This view's own switch with the same effect.
    void SetStickNaviOff(int32_t off) { m_bStickNaviOff = off; }
    int32_t isStickNaviOff() const { return m_bStickNaviOff; }

    // ---- re-entry guards of the pad dispatch: one bit per button (wPadDoneBit) ----

    uint16_t wGetDownBusy() const { return m_wDownBusy; }
    uint16_t wGetRepeatBusy() const { return m_wRepeatBusy; }
    uint16_t wGetUpBusy() const { return m_wUpBusy; }
    void SetDownBusy(uint16_t bits) { m_wDownBusy = bits; }
    void SetRepeatBusy(uint16_t bits) { m_wRepeatBusy = bits; }
    void SetUpBusy(uint16_t bits) { m_wUpBusy = bits; }

    uint32_t uiGetId() const { return m_uiId; }
    // Sets or clears view flag bits from outside the view (the owner of a child view marks it).
    void SetViewFlag(uint32_t bits, bool on) { SetFlagBits(bits, on); }
    ovra::IMemoryAllocator* pGetAllocator() const { return m_pcAllocator; }
    bool isVisible() const { return (m_dwFlags & kFlagVisible) != 0; }
    bool isEnable() const { return (m_dwFlags & kFlagEnable) != 0; }
    bool isPassEvent() const { return (m_dwFlags & kFlagPassEvent) != 0; }

private:
    // The direction families' bodies: on_direction_down; for a repeat also the focus move in dir, held
    // when code is in the event's repeat mask. Not consumed.
    int32_t DirectionDown(EVENT_DATA* event);
    int32_t DirectionRepeat(E_PADINFODIR dir, uint32_t code, EVENT_DATA* event);
    // Walks the subtree of root for a view covering point with a priority above priority.
    bool isOverlapIn(const CView* root, const CNPOINT& point, uint32_t priority) const;
    // Whether the base sprite's pixel under a point of its surface is fully transparent.
    bool isBaseSpritePixelClear(const CNPOINT& surfacePoint) const;

    uint32_t m_uiId = 0;
    CView* m_pcFirstChild = nullptr;
    CView* m_pcLastChild = nullptr;
    CView* m_pcPrevView = nullptr;
    CView* m_pcNextView = nullptr;
    CQuorSprite* m_pcBaseSprite = nullptr;
    ovra::IMemoryAllocator* m_pcAllocator = nullptr;
    S_PADNODE* m_pcPadNodeTop = nullptr;
    uint16_t m_wDownBusy = 0;
    uint16_t m_wRepeatBusy = 0;
    uint16_t m_wUpBusy = 0;
    int32_t m_bStickNaviOff = 0;
};

// Whether the window system exists and view is its focus view.
bool isFocusView(CView* view);
