// The game's standard push button, the base of every button of the game: six state images shown by
// the base sprite, a pulsing highlight over the focused button drawn by one of three focus sprites, an
// optional cursor-frame mode in which the highlight is a nine-part frame drawn from UI parts, an
// optional overlay sprite above the image (the text buttons' caption), an optional frame animation of
// a state's image from consecutive UI parts, and the press sounds.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/button.h"
#include "ui/framework/parts_mgr.h"
#include "ui/widgets/widget_enums.h"

class CImageSprite;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// The state a button shows: from the pushable flag (not the enabled one), the pushed state and the
// focus. Not pushable gives off (4) or off and focus (5) whatever the pushed state.
EButtonState eGetBtnState(int32_t pushable, int32_t pushed, int32_t focused);

// Plays a button's sound effect as every widget does (no loop flag, cancel type 3).
void PlayButtonSE(int32_t id);

// The three highlights of a button, each with its own sprite: over a normal, a pushed and a button
// that cannot be pushed.
enum E_BTN_FOCUS : int32_t {
    BTN_FOCUS_NORMAL = 0,
    BTN_FOCUS_PUSH = 1,
    BTN_FOCUS_OFF = 2,
    BTN_FOCUS_COUNT = 3,
};

class CQuorButton : public CButton {
public:
    // View flag bits this button reads besides CButton's: no highlight; the state surfaces belong to
    // the button (the text buttons set it).
    static constexpr uint32_t kFlagNoFocusAnime = 0x100000;
    static constexpr uint32_t kFlagOwnSurfaces = 0x2000000;
    // A remembered state that means none.
    static constexpr EButtonState kNoState = BTN_STATE_COUNT;
    // A part id that means none.
    static constexpr ESurfaceParts kNoPart = static_cast<ESurfaceParts>(-1);
    // The sounds of a press and of a refused press.
    static constexpr int32_t kPushSE = 1;
    static constexpr int32_t kRefuseSE = 5;
    // The highlight's pulse: frames a second (one pulse a second), the lowest alpha (raised by 32
    // with a cursor frame) and the two colour levels.
    static constexpr int32_t kPulseFrames = 32;
    static constexpr uint8_t kFocusAlphaMin = 165;
    static constexpr int32_t kCursorAlphaRaise = 32;
    static constexpr uint8_t kFocusLevelHigh = 90;
    static constexpr uint8_t kFocusLevelLow = 64;
    // Priorities of the focus sprites and the overlay sprite above the button's.
    static constexpr int32_t kFocusPriorityOffset = 2;
    static constexpr int32_t kOverlayPriorityOffset = 3;

    // Push sound 1 and refused-press sound 5; creation is left to Create.
    CQuorButton();
    // The same, placed (CButton's constructor of the same form).
    CQuorButton(uint32_t id, uint32_t priority, const CREGION& area, CField* parent, ovra::IMemoryAllocator* allocator);
    // Destroy.
    ~CQuorButton() override;

    // The cursor-frame mode and, when frame is given, the frame's place relative to the button and its
    // size; read by Create, so set before it.
    void SetCursorButtonFlag(int32_t on, const CREGION* frame);
    // The cursor frame's part groups and parts per state back to their defaults.
    void SetCursorDefault();
    // One state's cursor frame: its part group (-1: none loaded) and its parts (kNoPart: none drawn);
    // read by Create, so set before it.
    void SetCursorFrame(EButtonState state, EG1T group, ESurfaceParts first, ESurfaceParts last);
    // Places the view with a base sprite over its size and makes the three hidden focus sprites (as
    // large as the button or the cursor frame, whichever is larger) in the sprite manager; in
    // cursor-frame mode loads the frame's part groups and draws the frame of the normal state. A null
    // allocator means the engine system's default allocator. With nobody watching, the focus sprites
    // of a button outside cursor-frame mode are made when first reached (see MakeFocusSprites).
    void Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent, ovra::IMemoryAllocator* allocator);
    // Releases the state surfaces the button owns, the focus and overlay sprites and the cursor frame's
    // part groups that Create loaded, then the view.
    void Destroy() override;

    // ---- images ----

    // The six state images from UI parts (each form ends in MakeButtonSurface(six parts, -1)); the
    // third form takes the six parts from first on.
    void SetImageID(ESurfaceParts p0, ESurfaceParts p1, ESurfaceParts p2, ESurfaceParts p3, ESurfaceParts p4,
                    ESurfaceParts p5);
    void SetImageID(const ESurfaceParts* six);
    void SetImageID(ESurfaceParts first);
    // One state's image from part; with frames above 1 the state is animated over the parts from part
    // on, frames of them.
    void SetImageID(EButtonState state, ESurfaceParts part, int32_t frames);
    // One state's image from a part, or from a surface's region (the whole surface for null).
    void MakeButtonSurface(EButtonState state, ESurfaceParts part);
    void MakeButtonSurface(EButtonState state, CQuorSurface* surface, const CREGION* region);
    // All six from surfaces, or from parts (count is the text buttons'); the highlights are rebuilt.
    void MakeButtonSurface(CQuorSurface* const* surfaces, const CREGION* const* regions);
    virtual void MakeButtonSurface(const ESurfaceParts* six, int32_t count);
    // Both forward to the MakeButtonSurface form with the same arguments.
    virtual void SetImageSurface(CQuorSurface* const* surfaces, const CREGION* const* regions);
    virtual void SetImageSurface(EButtonState state, CQuorSurface* surface, const CREGION* region);
    // The state's surface (null for no state) and, through region when given, its source region; what
    // was left to draw into it first.
    CQuorSurface* pcGetSurfaceState(EButtonState state, CREGION* region) const;
    // A highlight's image: the state image it shows copied into its sprite's own surface (nothing in
    // cursor-frame mode); the second form rebuilds all three. With nobody watching, an image of the
    // parts is copied only when its highlight is first shown or handed out (the same picture then).
    void MakeFocusAnimeSurface(E_BTN_FOCUS kind);
    void MakeFocusAnimeSurface();

    // ---- state and drawing ----

    // Shows a state's image (outside cursor-frame mode a focus state by its plain partner, the focus
    // being shown by the highlight); a state without a surface leaves the image as it was.
    virtual void SetImageState(EButtonState state);
    // The state the cursor frame shows.
    virtual EButtonState eGetBtnStateForCursor();
    void DrawButton(int32_t pushed) override;
    // Draws the cursor frame of a state into region of surface (cleared first).
    void DrawCursor(CQuorSurface* surface, const CREGION& region, EButtonState state);
    // Steps a state's frame animation with the focus time.
    void ButtonAnime(float seconds);
    // The highlight: shown over a focused, visible, enabled button with its pulse.
    void Update(float seconds) override;
    // The pulse's step at the focus time and, through cycle, the steps of one pulse: the standard
    // pulse steps kPulseFrames times a second and repeats every second.
    virtual int32_t nGetFocusPulseStep(float time, int32_t* cycle) const;
    // The time after which the pulse comes back to its first step.
    virtual float fGetFocusPulsePeriod() const { return 1.0f; }

    // ---- geometry, visibility, priority ----

    void SetArea(const CREGION& area) override;
    using CView::SetArea;
    // The cursor frame's scale against the size given to Create.
    void SetCursorRate(float rx, float ry);
    void SetVisible(int32_t visible) override;
    void SetEnable(int32_t enable) override;
    void SetAlpha(uint8_t alpha) override;
    void ChangePriority(uint32_t priority) override;
    void SetFocusAnimeRelativePrio(int32_t offset);
    // The overlay sprite's priority above the button's (kOverlayPriorityOffset until set).
    void SetOverRelativePrio(int32_t offset);
    // The overlay sprite and the focus sprites into or out of the sprite manager.
    void AddSprites();
    void RemoveSprites();
    // Whether showing and enabling the button, then at once hiding and disabling it again, leaves it
    // as the hiding and disabling alone would: it has no focus, no highlight waiting for the frame the
    // focus arrived in, no cursor frame, no animated state, no overlay whose surface showing would make
    // and no child views. An owner that hides buttons right after showing them skips the showing then.
    bool isShowThenHideQuiet() const;
    // Whether nothing of the button shows: neither it nor a sprite of its own (its base, overlay and
    // highlights, those left to be made being hidden), and it has no views of its own. Hiding such a
    // button changes nothing.
    bool isHiddenWhole() const;
    // Whether disabling the button changes nothing: it is disabled already, holds no capture and is
    // neither held nor toggled.
    bool isDisableQuiet() const;

    // ---- overlay ----

    // The overlay sprite: an own transparent surface of the button's size above it.
    void CreateOverSprite();
    // A state's overlay image (kNoState: all six), a region of surface (the whole for null).
    void SetOverSurface(EButtonState state, CQuorSurface* surface, const CREGION* region);
    // Draws the state's overlay image into the overlay sprite (cleared first when clear is set).
    void DrawOverSurface(EButtonState state, int32_t clear);
    // Every state change redraws the state's overlay image.
    void SetOverMode(int32_t on) { m_nOverMode = on; }
    void SetOverOffset(const CNPOINT& offset) { m_ptOverOffset = offset; }
    void SetOverColor(EButtonState state, uint32_t colour);
    uint32_t dwGetOverColor(EButtonState state) const;

    // ---- focus and sound ----

    void OnSetFocus() override;
    void OnKillFocus() override;
    void PlaySE(int32_t id) override;
    // The delays of the pressed repeat, first and later (ms).
    virtual uint32_t dwGetDelayTime() const { return 500; }
    virtual uint32_t dwGetDelayTime2() const { return 100; }

    // ---- settings and state read by owners and tests ----

    void SetNoFocusAnimeWhileOff(int32_t on) { m_nNoFocusAnimeOff = on; }
    void SetFocusSuppressed(int32_t on) { m_nFocusSuppressed = on; }
    // The next focus update only updates the view: a focus given right after draws no highlight at
    // once.
    void SetSkipNextFocusUpdate() { m_nSkipFocusUpdate = 1; }
    int32_t nGetSkipNextFocusUpdate() const { return m_nSkipFocusUpdate; }
    CImageSprite* pcGetFocusSprite(E_BTN_FOCUS kind) const;
    // The highlight's four pulse bytes: its upper and lower colour levels, the alpha used without a
    // base sprite and the lowest alpha (90, 64, 255 and 165 unless set).
    void SetFocusBlink(uint8_t levelHigh, uint8_t levelLow, uint8_t ownAlpha, uint8_t alphaMin)
    {
        m_byFocusLevelHigh = levelHigh;
        m_byFocusLevelLow = levelLow;
        m_byOwnAlpha = ownAlpha;
        m_byFocusAlphaMin = alphaMin;
    }
    // A highlight's sprite as it stands, its surface not made nor its picture drawn by the look (the
    // sprites left to be made are made).
    const CImageSprite* pcPeekFocusSprite(E_BTN_FOCUS kind) const
    {
        if (kind < 0 || kind >= BTN_FOCUS_COUNT) {
            return nullptr;
        }
        MakeOwedFocusSprites();
        return m_apcFocusSprite[kind];
    }
    // Whether the focus sprites are left to be made when first reached.
    bool isFocusSpritesOwed() const { return m_bFocusSpritesOwed; }
    // The state the cursor frame was last drawn for (cursor-frame mode; kNoState before the first).
    EButtonState eGetCursorFrameState() const { return m_eLastCursorState; }
    CImageSprite* pcGetOverSprite() const { return m_pcOverSprite; }
    CQuorSurface* pcGetCurrentSurface() const
    {
        DrawPendingStateImages();
        return m_pcCurrentSurface;
    }
    float fGetFocusTime() const { return m_fFocusTime; }
    bool isCursorButton() const { return m_nCursorMode != 0; }
    const CREGION& rcGetCursorFrame() const { return m_rcCursorFrame; }
    bool isOwnSurfaces() const { return (m_dwFlags & kFlagOwnSurfaces) != 0; }
    bool isFocused() const { return (m_dwFlags & kFlagFocus) != 0; }
    // The state the button's flags give now.
    EButtonState eGetState() const { return eGetBtnState(isPushable(), isPush(), isFocused()); }

protected:
    // A state that indexes the per-state tables.
    static bool isState(EButtonState state) { return state >= 0 && state < BTN_STATE_COUNT; }
    // Sets or clears the owned-surfaces flag.
    void SetOwnSurfaces(bool on) { SetFlagBits(kFlagOwnSurfaces, on); }
    // The state's surface slot and region, for the text buttons.
    CQuorSurface*& rStateSurface(EButtonState state) { return m_apcStateSurface[state]; }
    CQuorSurface* const& rStateSurface(EButtonState state) const { return m_apcStateSurface[state]; }
    CREGION& rStateRegion(EButtonState state) { return m_arcStateRegion[state]; }
    // The whole of surface ((0, 0, 0, 0) for null).
    static CREGION rcWholeOf(const CQuorSurface* surface);
    // The highlight image that a focus state's image feeds rebuilt (nothing for another state).
    void MakeFocusAnimeSurfaceOf(EButtonState state);
    // The highlight images that differ from the focus image.
    void SetFocusImagesDiffer(bool pushFocus, bool offFocus)
    {
        m_nPushFocusDiffers = pushFocus ? 1 : 0;
        m_nOffFocusDiffers = offFocus ? 1 : 0;
    }
    // Makes the three focus sprites anew at region (relative to the button), hidden, in the sprite
    // manager; the old ones are given back first. With nobody watching, outside cursor-frame mode and
    // for a region with area, they are left to be made when first reached (shown, handed out, drawn
    // into or laid out anew): most highlights of a screen made again after each unwatched battle never
    // are. What is done to them meanwhile (a new priority, their taking out of the sprite manager or
    // putting back) is kept, so that they are made as they would stand.
    void MakeFocusSprites(const CREGION& region);
    void DestroyFocusSprites();
    // Makes the focus sprites left to be made (nothing when none are).
    void MakeOwedFocusSprites() const;
    // Draws what was left to draw into the state images while nobody watched (nothing here): called
    // before any of them is read or handed out.
    virtual void DrawPendingStateImages() const {}
    // Whether a highlight's copy of the state's image (null: none) may wait until the highlight is
    // first shown or handed out: here with nobody watching, when it is a part's picture (which never
    // changes while it is loaded) in surfaces the button does not own.
    virtual bool bFocusCopyMayWait(EButtonState shown, const CQuorSurface* image) const;
    // What a highlight made now copies: the state it shows and that state's image (null: a clear
    // highlight); false when it copies nothing (cursor-frame mode, or no sprite surface of its own).
    bool bFocusCopyOf(E_BTN_FOCUS kind, EButtonState* shown, CQuorSurface** image) const;
    // Whether the three highlights made now would each copy nothing or leave their copy for later.
    bool bFocusCopiesAllWait() const;
    // A state's image from a part (an image of its own kept), no highlight made; true when the parts
    // manager gave a picture for it. With a state (same) whose picture the same part gave in this
    // setting, that state's picture and region are taken rather than asked for again.
    bool bSetStatePart(EButtonState state, ESurfaceParts part, int32_t same = -1);
    // Copies a highlight's image that was left to be copied (nothing when none is), the state images
    // drawn first; the second form does so for all three.
    void DrawPendingFocusAnime(E_BTN_FOCUS kind) const;
    void DrawPendingFocusAnime() const;
    // Whether a highlight is still to copy image.
    bool isFocusCopyPendingFrom(const CQuorSurface* image) const;
    int32_t nGetBaseWidth() const { return m_nBaseWidth; }
    int32_t nGetBaseHeight() const { return m_nBaseHeight; }

private:
    // The focus time taken back by whole periods of the pulse and of the state's animation, so that
    // the clock stays small however long the button keeps the focus.
    void WrapFocusTime();
    // The highlight sprite shown now, or null (none made yet included).
    CImageSprite* pcChosenFocusSprite() const;
    // The three focus sprites at region with priority, hidden, and in the sprite manager when listed.
    void NewFocusSprites(const CREGION& region, uint32_t priority, bool listed);
    void HideFocusSprites();
    // Forgets the highlight images left to be copied: for sprites whose surface is drawn over or gone.
    void ForgetPendingFocusAnime();
    // Calls f with each sprite of the button's own beside the base sprite: the overlay sprite (when
    // withOverlay is set) and the focus sprites, each when present.
    template <class F>
    void ForEachOwnSprite(bool withOverlay, F f) const
    {
        if (withOverlay && m_pcOverSprite != nullptr) {
            f(m_pcOverSprite);
        }
        for (CImageSprite* sprite : m_apcFocusSprite) {
            if (sprite != nullptr) {
                f(sprite);
            }
        }
    }

    CQuorSurface* m_pcCurrentSurface = nullptr;
    CREGION m_rcCurrentRegion;
    CQuorSurface* m_apcStateSurface[BTN_STATE_COUNT] = {};
    CREGION m_arcStateRegion[BTN_STATE_COUNT];
    CImageSprite* m_apcFocusSprite[BTN_FOCUS_COUNT] = {};
    // The focus sprites left to be made: their region and priority, and whether they are to be in the
    // sprite manager.
    bool m_bFocusSpritesOwed = false;
    bool m_bOwedFocusListed = false;
    CREGION m_rcOwedFocus;
    uint32_t m_uiOwedFocusPriority = 0;
    // Whether each state's image is a part's picture (which never changes while it is loaded).
    bool m_abStateFromParts[BTN_STATE_COUNT] = {};
    // The highlight images left to be copied while nobody watches: the image and its region.
    struct SPendingFocus {
        bool bPending = false;
        CQuorSurface* pcImage = nullptr;
        CREGION rcImage;
    };
    mutable SPendingFocus m_aPendingFocus[BTN_FOCUS_COUNT];
    int32_t m_nOffFocusDiffers = 0;
    int32_t m_nPushFocusDiffers = 0;
    ESurfaceParts m_aeAnimeFirst[BTN_STATE_COUNT];
    int32_t m_anAnimeFrames[BTN_STATE_COUNT] = {};
    float m_fFocusTime = 0.0f;
    int32_t m_nCursorMode = 0;
    // Whether Create loaded the cursor frame's groups (Destroy unloads only those).
    bool m_bCursorGroupsLoaded = false;
    EButtonState m_eLastCursorState = kNoState;
    uint8_t m_byFocusLevelHigh = kFocusLevelHigh;
    uint8_t m_byFocusLevelLow = kFocusLevelLow;
    uint8_t m_byOwnAlpha = 255;
    uint8_t m_byFocusAlphaMin = kFocusAlphaMin;
    CREGION m_rcCursorFrame;
    float m_fCursorRateX = 1.0f;
    float m_fCursorRateY = 1.0f;
    int32_t m_nBaseWidth = 0;
    int32_t m_nBaseHeight = 0;
    int32_t m_nSkipFocusUpdate = 0;
    int32_t m_nNoFocusAnimeOff = 0;
    int32_t m_nFocusSuppressed = 0;
    EG1T m_aeCursorGroup[BTN_STATE_COUNT];
    ESurfaceParts m_aeCursorFirst[BTN_STATE_COUNT];
    ESurfaceParts m_aeCursorLast[BTN_STATE_COUNT];
    int32_t m_nFocusPriorityOffset = kFocusPriorityOffset;
    CImageSprite* m_pcOverSprite = nullptr;
    CQuorSurface* m_apcOverSurface[BTN_STATE_COUNT] = {};
    CREGION m_arcOverRegion[BTN_STATE_COUNT];
    int32_t m_nOverMode = 0;
    CNPOINT m_ptOverOffset;
    int32_t m_nOverPriorityOffset = kOverlayPriorityOffset;
    uint32_t m_adwOverColour[BTN_STATE_COUNT];
};
