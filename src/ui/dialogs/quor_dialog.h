// The game's standard dialog frame: a window band across the screen with a centred dialog area, a fog
// behind it, a background painted into a shared work surface (a picture or a UI part, the wide band,
// the caption plate and its caption), decide, cancel, third and help buttons, and the modal run that
// saves and restores the pointer cursor, the focus and the narration bar. The dialog manager hands out
// the three shared work surfaces.
#pragma once

#include <cstdint>

#include "text/help_data.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/widget_enums.h"

class CFontSprite;
class CImageSprite;
class CPerson;
class CQuorNarButton;
class CQuorScreenEffect;
class CQuorStrNarButton;
class CQuorSprite;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// The creation parameters of a standard dialog.
struct SQuorDialogParam {
    ovra::IMemoryAllocator* pAllocator = nullptr;
    uint32_t dwReserved = 0;  // copied, not read
    uint32_t uiWindowId = 0;
    uint32_t uiPriority = 0x50000;
    CREGION rgRequest{0, 0, 1024, 576};  // only the size is used
    uint32_t uiDialogId = 1024;
    E_DLGCAPTION eCaption = static_cast<E_DLGCAPTION>(-1);
    int32_t nPreferSecond = 0;
    CNPOINT ptDecideOffset{0, 0};  // (0, 0): the default place
    CREGION rgBase{0, 0, 1024, 576};
    int32_t nUseBase = 0;
};

// The dialog's inner view over the dialog area; its events go on to the dialog.
class CQuorDialogView : public CView {
public:
    ~CQuorDialogView() override = default;
    void EventHandle(SEventRecord& /*record*/) override {}
};

class CQuorDialog : public CDialog {
public:
    // Button flags, set by the owner after Initialize.
    static constexpr uint32_t kDecide = 0x1;
    static constexpr uint32_t kCancel = 0x2;
    static constexpr uint32_t kThird = 0x4;
    static constexpr uint32_t kNoFog = 0x10;
    // Button ids after the dialog view id.
    static constexpr uint32_t kDecideIdOffset = 0x10000;
    static constexpr uint32_t kCancelIdOffset = 0x10001;
    static constexpr uint32_t kThirdIdOffset = 0x10002;
    static constexpr uint32_t kHelpIdOffset = 0x10003;
    static constexpr int32_t kButtonWidth = 140;
    static constexpr int32_t kButtonHeight = 56;
    // The fog's level below the dialog and its times.
    static constexpr int32_t kFogLevel = 178;
    static constexpr uint32_t kFogInMs = 1000;
    static constexpr uint32_t kFogOutMs = 500;
    static constexpr int32_t kBandWidth = 1184;

    enum E_BG : int32_t {
        BG_PART_3044 = 0,
        BG_PART_3045 = 1,
        BG_PART_3046 = 2,
        BG_STARTUP = 3,
        BG_STILL_1463 = 4,
        BG_STILL_1464 = 5,
        BG_NONE = 6,
        BG_NO_CAPTION = 7,
    };
    enum E_DECIDEBTN : int32_t {};
    enum E_CAPTION_TYPE : int32_t {};

    CQuorDialog();
    ~CQuorDialog() override;

    // How a dialog built on this frame differs from the standard one: the screen-effect layer of its
    // fog, and the simple frame's plainer background (one frame part, no still, caption plate or band),
    // its hidden title plate, its hidden decide button and the caption kind it skips.
    struct SFramePolicy {
        uint32_t uiFogLayer = 0;
        int32_t nSimple = 0;
    };

    // Copies the parameters and computes the window band, the centred dialog area and the base region.
    virtual void Initialize(SQuorDialogParam& param);
    // The fog (unless kNoFog), the background, the window over it, the inner view; the dialog shown
    // and made the modal view.
    virtual void CreateBase();
    virtual void CreateButton();
    virtual void DeleteButton();
    void ReCreateButton();
    void InitBackGround();
    void DestroyBackGround();
    void Open() override;
    // Caption, fog (only when this dialog began it), modal view, sprites, window and work surface.
    void Close() override;
    // Open, the modal wait and Close, with the cursor, focus and narration bar given back as they were;
    // the result (1 decided, 0 cancelled).
    virtual int32_t DoModal();

    virtual void EnterDecideButton();
    virtual void EnterCancelButton();
    virtual void EnterThirdButton() {}
    virtual void EnterHelpButton();
    virtual void UpdateAll() {}
    virtual void SetTitle(E_DLGCAPTION caption, int32_t y);
    virtual void DrawKeyGuide(const char* text);
    void DrawNarration(const char* text) override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void OnMouseMove(EVENT_DATA* event) override { CView::OnMouseMove(event); }
    void OnKeyUp(EVENT_DATA* event) override { CView::OnKeyUp(event); }
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_se_up(EVENT_DATA* event) override;

    void SetDecideButton(E_DECIDEBTN kind);
    void SetVisibleDecideButton(int32_t visible);

    // Moves the sprite to point; with both a person and an allocator its whole surface is filled
    // with 0xFF000000, a text area is set up on it and the sprite is shown (no text is drawn).
    static void UpdateBallon_Sub(CImageSprite& sprite, CNPOINT& point, CPerson* person,
                                 ovra::IMemoryAllocator* allocator, int32_t unused);

    // ---- regions ----
    static void CalcQuorWinRegion(CREGION& region);
    static CREGION rgGetCaptionBase(const CREGION& region, E_CAPTION_TYPE type);
    static CREGION rgGetButtonBase(const CREGION& region, E_CAPTION_TYPE type);
    static CREGION rgGetTopDecoration(const CREGION& region);
    static CREGION rgGetBtmDecoration(const CREGION& region);
    CREGION rgGetDecideButtonBase() const;
    CREGION rgGetCancelButtonBase() const;
    CREGION rgGetThirdButtonBase() const;

    // ---- fields the owner sets after Initialize ----
    uint32_t m_dwButtonFlags = 0;
    E_DECIDEBTN m_eDecideKind{};
    int32_t m_nCancelKind = 0;
    int32_t m_nThirdKind = 0;
    E_BG m_eBackground = BG_PART_3044;
    EHelpId m_eHelpId = static_cast<EHelpId>(-1);
    int32_t m_nBandOff = 0;
    // The fog's fade-in time in milliseconds.
    uint32_t m_uiFogTime = kFogInMs;

    int32_t nGetResult() const { return m_nResult; }
    const CREGION& rcGetWindowRegion() const { return m_rgWindow; }
    const CREGION& rcGetDialogRegion() const { return m_rgDialog; }
    const CREGION& rcGetBaseRegion() const { return m_rgBase; }
    const CREGION& rcGetCaptionPlate() const { return m_rgCaptionPlate; }
    E_DLGCAPTION eGetCaption() const { return m_Param.eCaption; }
    const CREGION& rcGetHelpRegion() const { return m_rgHelp; }
    CQuorSurface* pcGetBackground() const { return m_pcBackground; }
    int32_t nGetSurfaceIndex() const { return m_nSurfaceIndex; }
    CQuorStrNarButton* pcGetDecide() const { return m_pcDecide; }
    CQuorNarButton* pcGetCancel() const { return m_pcCancel; }
    CQuorNarButton* pcGetThird() const { return m_pcThird; }
    CQuorNarButton* pcGetHelp() const { return m_pcHelp; }
    // The decide button's text for a kind (null: the kind leaves it as it is), and the cancel and
    // third buttons' parts.
    static const char* pszDecideText(E_DECIDEBTN kind);
    static int32_t nCancelPart(int32_t kind);
    static int32_t nThirdPart(int32_t kind);

    const SFramePolicy& rGetPolicy() const { return m_Policy; }
    // The fog of this dialog's layer (null without an active sprite screen).
    CQuorScreenEffect* pcGetFog() const;

protected:
    explicit CQuorDialog(const SFramePolicy& policy);
    void SetResult(int32_t result) { m_nResult = result; }
    // The window over the background, the inner view, the title plate of the simple frame; the dialog
    // shown and made the modal view (CreateBase after the fog and the background).
    void CreateWindowAndView();
    // The fog begun on this dialog's layer over fadeIn ms, unless flag kNoFog is set.
    void BeginFog(uint32_t fadeIn);
    // A work surface for the background, cleared to transparent.
    void TakeBackground();
    CQuorDialogView* pcGetDialogView() const { return m_pcDialogView; }
    // The modal run: what it disturbs saved, parent (null: none) hidden, Open, the wait, Close, parent
    // shown and everything given back; the result.
    int32_t nRunModal(CView* parent);
    // The input script's point this dialog reaches in its modal run once it has opened (its fog's
    // fade-in and its focused button's pulse run from the next frame on); null: none.
    virtual const char* pszOpenedPoint() const { return nullptr; }
    ovra::IMemoryAllocator* pGetParamAllocator() const { return m_Param.pAllocator; }
    const SQuorDialogParam& rGetParam() const { return m_Param; }
    // The default places of the decide, cancel and third buttons by the flags.
    void PlaceButtons(bool withOffset);

    CFontSprite* m_pcTitleSprite = nullptr;
    CQuorSprite* m_pcCaptionSprite = nullptr;

private:
    bool isUsable(const CView* button) const;
    // The simple frame's background: the frame part over the window band and the caption.
    void InitSimpleBackGround();

    SFramePolicy m_Policy;
    SQuorDialogParam m_Param;
    CQuorStrNarButton* m_pcDecide = nullptr;
    CQuorNarButton* m_pcCancel = nullptr;
    CQuorNarButton* m_pcThird = nullptr;
    CQuorNarButton* m_pcHelp = nullptr;
    CREGION m_rgDecide;
    CREGION m_rgCancel;
    CREGION m_rgThird;
    CREGION m_rgHelp;
    CREGION m_rgTitle;
    CView* m_pcPrevModal = nullptr;
    CQuorSurface* m_pcBackground = nullptr;
    CQuorDialogView* m_pcDialogView = nullptr;
    CREGION m_rgWindow;
    CREGION m_rgDialog;
    CREGION m_rgCaptionPlate;
    CREGION m_rgButtonOrigin;
    int32_t m_nResult = 0;
    int32_t m_nSurfaceIndex = -1;
    CREGION m_rgBase;
    // Whether CreateBase began the fog, so that Close ends only what was begun.
    int32_t m_nFogBegun = 0;
    int32_t m_nBaseMade = 0;
};

// The three shared work surfaces (those of the background-still loader).
class CQuorDialogManager {
public:
    static constexpr int32_t kSurfaceCount = 3;

    // Surface 1 or 2 (2 first with preferSecond), else 0, else null; the index (-1 for none).
    CQuorSurface* pcGetMainSurface(int32_t& index, int32_t preferSecond);
    // Gives a surface back (indices outside 0 to 2 are ignored); the index becomes -1.
    void TurnMainSurface(int32_t& index);
    bool bDrawFog() const { return false; }
    bool isInUse(int32_t index) const { return index >= 0 && index < kSurfaceCount && m_abInUse[index] != 0; }
    // The city view's fog bands: a flag and the top and bottom regions, kept while the view exists.
    void SetFog(int32_t fog, const CREGION& top, const CREGION& bottom)
    {
        m_bFog = fog;
        m_argFog[0] = top;
        m_argFog[1] = bottom;
    }
    int32_t isFog() const { return m_bFog; }
    const CREGION& rgGetFogRegion(int32_t band) const { return m_argFog[band != 0 ? 1 : 0]; }

private:
    int32_t m_abInUse[kSurfaceCount] = {};
    int32_t m_bFog = 0;
    CREGION m_argFog[2] = {};
};

extern CQuorDialogManager g_QuorDialogManager;

// The fog of the dialogs: a screen-effect layer (0 to 3) of the active sprite screen (null without one).
CQuorScreenEffect* pActiveFog(uint32_t layer = 0);
