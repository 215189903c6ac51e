// The start-up menus' dialog frame: a window over a centred 720-high band of the screen with a
// window-sized background, a content view under which a dialog hangs its own views, decide, cancel,
// third and help buttons chosen by flags, the title decoration with the caption, the help plate, the
// key guide and narration line, and the modal run. Beside it the screen modes the start-up screens
// are laid out for and where their layout items fall, the numbered start-up pictures, the backgrounds
// drawn from them (the rooms and the gate around them), and the background picture that every
// start-up dialog shares, made once when the game registers its archives and given back when the
// main menu closes.
#pragma once
#include <cstdint>

#include "text/help_data.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/quor_dialog.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/widget_alloc.h"
#include "ui/widgets/widget_enums.h"

struct CREGION;
class CFontSprite;
class CImageSprite;
class CQuorButton;
class CQuorNarButton;
class CQuorSprite;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// The frame's two decorations: the title plate at the top and the button plate at the bottom.
enum E_STARTUP_BASE_DECO : int32_t {
    STARTUP_BASE_DECO_TITLE = 0,
    STARTUP_BASE_DECO_BOTTOM = 1,
};

// The frame's content parent: the dialog's own views hang under it; it handles no event itself.
class CStartupBaseView : public CView {
public:
    void EventHandle(SEventRecord& /*record*/) override {}
};

class CStartupBaseDialog : public CDialog {
public:
    // The three screen modes' standard sizes: 1280 x 720, 1600 x 1000 and 1920 x 1200.
    static constexpr int32_t kModeCount = 3;
    static constexpr int32_t kModeWidth[kModeCount] = {1280, 1600, 1920};
    static constexpr int32_t kModeHeight[kModeCount] = {720, 1000, 1200};
    // Start-up pictures below this number are UI parts (kFirstPicturePart + the number); the others
    // are resources of that number.
    static constexpr uint32_t kFirstResourcePicture = 37;
    static constexpr int32_t kFirstPicturePart = 4692;
    // The pictures the frame draws: the shared backdrop and the bottom strip.
    static constexpr uint32_t kBackdropPicture = 33;
    static constexpr uint32_t kStripPicture = 34;
    // The band the window covers.
    static constexpr int32_t kBandHeight = 720;

    // Frame flags: the buttons in use and the background choices.
    static constexpr uint32_t kFlagDecide = 0x1;
    static constexpr uint32_t kFlagCancel = 0x2;
    static constexpr uint32_t kFlagThird = 0x4;
    static constexpr uint32_t kFlagHelp = 0x8;
    static constexpr uint32_t kFlagStripInBase = 0x10;   // the strip drawn into the base surface
    static constexpr uint32_t kFlagStripSprite = 0x20;   // the strip as a sprite of its own
    static constexpr uint32_t kFlagPlain3044 = 0x40;     // the plain background of part 3044
    static constexpr uint32_t kFlagPlain3049 = 0x80;     // the plain background of part 3049
    // The buttons' ids after the child id base.
    static constexpr uint32_t kDecideIdOffset = 0x10000;
    static constexpr uint32_t kCancelIdOffset = 0x10001;
    static constexpr uint32_t kThirdIdOffset = 0x10002;
    static constexpr uint32_t kHelpIdOffset = 0x10003;
    // Priorities after the dialog's.
    static constexpr uint32_t kBackgroundPriority = 1;
    static constexpr uint32_t kDecoPriority = 0x10050;
    static constexpr uint32_t kHelpPlatePriority = 0x10051;
    static constexpr uint32_t kButtonPriority = 0x10080;
    static constexpr uint32_t kStripSpritePriority = 288;
    // The narration bar's priority when the key guide shows it.
    static constexpr uint32_t kKeyGuidePriority = 0xFFFFE;
    // The bar raised over a frame stands this far above the dialog's priority: over its buttons.
    static constexpr uint32_t kGuideOverFramePriority = 0x20000;
    // The UI-part groups a run and an open dialog hold.
    static constexpr int32_t kRunGroup = 82;
    static constexpr int32_t kOpenGroup = 86;

    // The buttons' looks; -1 takes the default.
    enum E_DECIDEBTN : int32_t { DECIDEBTN_DEFAULT = -1 };
    enum E_CANCELBTN : int32_t { CANCELBTN_DEFAULT = -1 };
    enum E_THIRDBTN : int32_t { THIRDBTN_DEFAULT = -1 };
    // The rooms DrawRoomSprite paints.
    enum E_OPBASE_ROOM : int32_t {};

    CStartupBaseDialog() = default;
    ~CStartupBaseDialog() override;
    CStartupBaseDialog(const CStartupBaseDialog&) = delete;
    CStartupBaseDialog& operator=(const CStartupBaseDialog&) = delete;

    // ---- the run ----
    // Copies the parameters; the window band is the 720-high band centred on a screen at least 720
    // high (else the whole screen) and the view region the dialog region centred in it.
    virtual void Initialize(SQuorDialogParam& param);
    // The base surface as large as the band, the window over it, the base view, the background drawn;
    // the dialog shown and made the modal view.
    virtual void CreateBase();
    // The background sprite, the decorations and the help plate, the buttons by the frame flags and the
    // help button.
    virtual void CreateButton();
    virtual void DeleteButton();
    // Which buttons exist (-1: not wanted), then their places and looks.
    virtual void ChangeButton(E_DECIDEBTN decide, E_CANCELBTN cancel, E_THIRDBTN third);
    virtual void CreateButtonYesNoThird();
    // Runs the dialog: the cursor, focus and narration bar put aside, the parent (may be null) hidden,
    // Open, the modal wait, Close, the parent shown and everything given back, also when the program
    // is asked to end meanwhile; the result word.
    virtual int32_t DoModal(CWindow* parent);
    // Result 1 and the wait's value posted; cancel sounds 3, result 0 and raises the wait's cancel.
    virtual void EnterDecideButton();
    virtual void EnterCancelButton();
    virtual void EnterThirdButton() {}
    // The help topic, when there is one; the dialog stays open.
    virtual void EnterHelpButton();
    virtual void UpdateAll() {}
    void Open() override;
    void Close() override;

    // ---- backgrounds ----
    // Fills the base surface: a plain background (flags 64, 128) or the shared backdrop, then the strip
    // (flag 16 into the base surface, else flag 32 as a sprite of its own).
    virtual void InitBackGround();
    virtual void DestroyBackGround();
    // Paints room 0-4 (other values none) into the background sprite, then the gate and the strip.
    void DrawRoomSprite(E_OPBASE_ROOM room);
    // Paints the ten gate pieces into the background sprite.
    void DrawGateSprite();

    // ---- caption, decorations, visibility, narration ----
    // Draws the caption's part into the title decoration over its base (nothing for -1 or without the
    // decoration); the second argument is not used.
    void SetTitle(E_DLGCAPTION caption, int32_t unused);
    void MoveTitle(int32_t dy);
    // The frame never shows its buttons, its bottom decoration or its help plate: a dialog that wants
    // one on screen shows it itself; hidden buttons stay pushable.
    void SetVisible(int32_t visible) override;
    void SetVisibleBaseButton(int32_t visible);
    void SetVisibleBaseDeco(int32_t visible);
    void SetVisibleBaseDecoBtm(int32_t visible);
    void SetVisibleBaseHelp(int32_t visible);
    void DrawNarration(const char* text) override;
    // Shows the bar when it is not shown; an empty text keeps the key guide it has.
    virtual void DrawKeyGuide(const char* text);
    // The one-line narration bar shown (at the key guides' priority) with text as its key guide; an
    // empty text leaves the guide as it was. DrawKeyGuide's work, for the frame's content views.
    static void ShowKeyGuide(const char* text);
    // DrawKeyGuide for a frame that stands above the bar's standard place (a full-screen list over a
    // running screen): the bar is raised over the frame's buttons so that the guide is seen. The modal
    // run gives the bar its place and texts back when the dialog ends.
    void DrawKeyGuideOverFrame(const char* text);

    // ---- input ----
    void Update(float seconds) override { CView::Update(seconds); }
    void OnMouseMove(EVENT_DATA* event) override { CView::OnMouseMove(event); }
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_se_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    void TimerEventHandle(uint32_t id, uint32_t count) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // ---- what derived dialogs set before CreateButton ----
    uint32_t m_dwFrameFlags = kFlagHelp;
    E_DECIDEBTN m_eDecideKind{};
    E_CANCELBTN m_eCancelKind{};
    E_THIRDBTN m_eThirdKind{};
    EHelpId m_eHelpId = static_cast<EHelpId>(-1);
    int32_t m_nResult = 0;
    uint32_t m_dwDerived = 0;
    // Optional sprites a derived dialog fills; the frame registers, shows and deletes them.
    CFontSprite* m_pcFontSprite = nullptr;
    CQuorSprite* m_pcExtraSprite = nullptr;

    // ---- what derived dialogs and tests read ----
    ovra::IMemoryAllocator* pGetAllocator() const { return m_Param.pAllocator; }
    const SQuorDialogParam& rGetParam() const { return m_Param; }
    uint32_t uiGetPriority() const { return m_Param.uiPriority; }
    uint32_t uiGetChildIdBase() const { return m_Param.uiDialogId; }
    const CREGION& rcGetWindowBand() const { return m_rgWindowBand; }
    const CREGION& rcGetViewRegion() const { return m_rgViewRegion; }
    const CREGION& rcGetDecoRegion(E_STARTUP_BASE_DECO deco) const { return m_rgDeco[deco]; }
    CQuorNarButton* pcGetDecide() const { return m_pcDecide; }
    CQuorNarButton* pcGetCancel() const { return m_pcCancel; }
    CQuorNarButton* pcGetThird() const { return m_pcThird; }
    CQuorButton* pcGetHelp() const { return m_pcHelp; }
    CImageSprite* pcGetDeco(E_STARTUP_BASE_DECO deco) const { return m_apcDeco[deco]; }
    CImageSprite* pcGetHelpPlate() const { return m_pcHelpPlate; }
    CImageSprite* pcGetStripSprite() const { return m_pcStripSprite; }
    CImageSprite* pcGetBackgroundSprite() const { return m_pcBackgroundSprite; }
    CQuorSurface* pcGetBaseSurface() const { return m_pcBaseSurface; }
    CStartupBaseView* pcGetBaseView() const { return m_pcBaseView; }
    uint32_t uiGetTickCount() const { return m_uiTicks; }
    // The UI part of a button's look (kind -1: the default; a kind without look: the default's).
    static int32_t nDecidePart(int32_t kind);
    static int32_t nCancelPart(int32_t kind);
    static int32_t nThirdPart(int32_t kind);
    // A caption's UI part and the groups that hold it (-1 for a caption drawn as the base alone).
    struct SCaptionPart {
        int32_t nPart;
        int32_t anGroup[2];
    };
    static SCaptionPart GetCaptionPart(E_DLGCAPTION caption);

    // ---- the shared backdrop ----
    // Loads start-up picture 33 into the shared backdrop when it is not loaded, holding the picture's
    // group for the loading.
    static void CreateFromStreamBaseDialogBG();
    // Gives the shared backdrop back when it is loaded.
    static void DeleteFromStreamBaseDialogBG();
    // The shared backdrop (null while not loaded).
    static CQuorSurface* pcGetSharedBackdrop();

    // ---- layout ----
    // The screen mode of the window system's screen (W x H): the larger of the width class (2 above
    // 1600, 1 above 1280, else 0) and the height class (2 above 1000, 1 above 800, else 0).
    static int32_t nGetScreenModeAtOpening();
    // The standard region: the mode's size centred on the screen (it may stand out on either side).
    static void GetStandardRegionAndCenterAtOpening(CREGION& out);
    // An item as a region; an empty region for a null item.
    static CREGION GetParamRegion(const CParamView2::SLayoutParamBase* item);
    // Picks the item of the screen's mode: the 1920 item for a standard region at least 1200 high,
    // else the 1600 item for one at least 1000 high, else the 1280 item; a missing item falls to the
    // next smaller one, and with none out is left as it was. local gets (0, 0, w, h) of the 1280 item
    // when both are given. With centre set the standard region's corner is added: the item, relative
    // to the standard region, becomes a screen region. The fourth item is not read.
    static void GetDrawStandardRegionAtOpening(CREGION* out, CREGION* local,
                                               const CParamView2::SLayoutParamBase* item1920,
                                               const CParamView2::SLayoutParamBase* item1600,
                                               const CParamView2::SLayoutParamBase* item1280,
                                               const CParamView2::SLayoutParamBase* fourth, int32_t centre);
    // The same rule over regions; local then gets the whole 1280 region, corner included.
    static void GetDrawStandardRegionAtOpening(CREGION* out, CREGION* local, const CREGION* region1920,
                                               const CREGION* region1600, const CREGION* region1280,
                                               const CREGION* fourth, int32_t centre);
    // Both with centring.
    static void GetDrawStandardRegionAndCenterAtOpening(CREGION* out, CREGION* local,
                                                        const CParamView2::SLayoutParamBase* item1920,
                                                        const CParamView2::SLayoutParamBase* item1600,
                                                        const CParamView2::SLayoutParamBase* item1280,
                                                        const CParamView2::SLayoutParamBase* fourth);
    static void GetDrawStandardRegionAndCenterAtOpening(CREGION* out, CREGION* local, const CREGION* region1920,
                                                        const CREGION* region1600, const CREGION* region1280,
                                                        const CREGION* fourth);
    // Draws src (the source region, else (0, 0, w, h) of the 1280 item) scaled into dst at the item of
    // the screen's mode, relative to the standard region (the AndCenter form: on the screen), at alpha
    // 255 with the access mode. Nothing without a destination.
    static void DrawSurfacStandardRegionAtOpening(CQuorSurface* dst, CQuorSurface* src, const CREGION* source,
                                                  const CParamView2::SLayoutParamBase* item1920,
                                                  const CParamView2::SLayoutParamBase* item1600,
                                                  const CParamView2::SLayoutParamBase* item1280,
                                                  const CParamView2::SLayoutParamBase* fourth,
                                                  DRAW_ACCESS_MODE mode);
    static void DrawSurfacStandardRegionAndCenterAtOpening(CQuorSurface* dst, CQuorSurface* src,
                                                           const CREGION* source,
                                                           const CParamView2::SLayoutParamBase* item1920,
                                                           const CParamView2::SLayoutParamBase* item1600,
                                                           const CParamView2::SLayoutParamBase* item1280,
                                                           const CParamView2::SLayoutParamBase* fourth,
                                                           DRAW_ACCESS_MODE mode);

    // The base items: the decorations of a 1280-wide dialog (0 bottom, 1 title), those of a 1024-wide
    // one (3-5), and the button slots on the bottom decoration (6 single, 7-8 two, 9-11 three).
    static constexpr int32_t kBaseItemCount = 12;
    // Base item index; an empty region outside 0 to 11.
    static CREGION GetStartupMainButtonBaseParamRegion(int32_t index);
    // The opening layout items, 27 per mode (index 0: 1920, 1: 1600, 2: 1280), and the gate pieces'
    // rest places, 10 per mode in the same order.
    static constexpr int32_t kOpeningItemCount = 27;
    static constexpr int32_t kGatePieceCount = 10;
    static const CParamView2::SLayoutParamBase* pcGetOpeningItems(int32_t table);
    static const CParamView2::SLayoutParamBase* pcGetGateItems(int32_t table);
    // Picks opening item index of the screen's mode (Pick rule), centred or not.
    static CREGION rgGetOpeningItem(int32_t index, int32_t centre);
    // A decoration's region in a 1280-wide dialog: base item 1 for the title plate, base item 0 for the
    // bottom plate; local gets (0, 0, its width, its height). The two regions are not read.
    static void GetWindowDecorationRegionAtOpening(CREGION& region, CREGION& local, E_STARTUP_BASE_DECO deco,
                                                   const CREGION* unused1, const CREGION* unused2);
    // The title base and the title text: base items 4 and 5 on a screen at most 720 high, else 1 and 2.
    static CREGION rgGetTitleBaseRgn();
    static CREGION rgGetTitleRgn();
    // The title decoration's region (title, else the frame's own title plate) moved by the title
    // text's offset from the title base, keeping its size.
    static CREGION rgGetTitleRgn(const CREGION* title);

    // ---- the older placements, kept for screens laid out on a 1280 x 720 or 1024-wide design ----
    // A 1280 x 720 design region on the screen: below 1280 wide moved by (-(1280 - W) / 2,
    // -(720 - H) / 2), otherwise by ((W - 1280) / 2, (H - 720) / 2, or 0 when H is below 720).
    // The 1920 region is not read; the 1024 form follows the same rule.
    static void GetDrawRegionAtOpening1920or1280(CREGION& out, const CREGION& region1920, const CREGION& region);
    static void GetDrawRegionAtOpening1920or1024(CREGION& out, const CREGION& region1920, const CREGION& region);
    // Draws src, cut to the design region's size, scaled into the region placed as above (alpha 255,
    // access mode 1); nothing unless both surfaces exist.
    static void DrawSurfaceAtOpening1920or1280(CQuorSurface* dst, CQuorSurface* src, const CREGION& region1920,
                                               const CREGION& region);
    static void DrawSurfaceAtOpening1920or1024(CQuorSurface* dst, CQuorSurface* src, const CREGION& region1920,
                                               const CREGION& region);
    // Picks among four items: below 1280 wide the 1024 item (else the 1280 one), from 1280 on the 1280
    // item (else the 1024 one), and without either the 1600, else the 1920 item; then moves it by
    // ((W - 1280) / 2, (H - b) / 2), b being 800 for a 1280 or 1024 item on a screen at least 1280
    // wide and otherwise 1200, 1000 or 800 for a screen at least 1200, at least 1000 or less high.
    // local gets (0, 0, w, h) of the chosen item (the region form: the whole chosen region); with no
    // item at all out and local are left as they were.
    static void GetDrawRegionAtOpening(CREGION* out, CREGION* local, const CParamView2::SLayoutParamBase* item1920,
                                       const CParamView2::SLayoutParamBase* item1600,
                                       const CParamView2::SLayoutParamBase* item1280,
                                       const CParamView2::SLayoutParamBase* item1024);
    static void GetDrawRegionAtOpening(CREGION* out, CREGION* local, const CREGION* region1920,
                                       const CREGION* region1600, const CREGION* region1280, const CREGION* region1024);
    // Draws src (the source region, else the chosen item's local region) scaled into dst at the item
    // chosen as above, alpha 255 with the access mode; nothing without both surfaces or any item.
    static void DrawSurfaceAtOpening(CQuorSurface* dst, CQuorSurface* src, const CREGION* source,
                                     const CParamView2::SLayoutParamBase* item1920,
                                     const CParamView2::SLayoutParamBase* item1600,
                                     const CParamView2::SLayoutParamBase* item1280,
                                     const CParamView2::SLayoutParamBase* item1024, DRAW_ACCESS_MODE mode);
    // The old decoration bands, opening item 21 (title) or 18 (bottom) of the screen's mode placed on
    // the screen; local gets (0, 0, its width, its height). The region is not read.
    static void GetWindowOldDecorationRegionAtOpening(CREGION& region, CREGION& local, E_STARTUP_BASE_DECO deco,
                                                      const CREGION* unused);

    // ---- start-up pictures ----
    // Loads start-up picture id into surface (which must be null): below 37 the UI part 4692 + id of a
    // loaded group, copied alone into a surface of its size made from the work heap (the allocator is
    // not used), answering 1; from 37 on the resource id, read whole into the work heap's largest free
    // block and made into surfaces from the allocator, answering their count. 0, with nothing held,
    // when the part is in no loaded group or has no area, or the resource, its block or its surfaces
    // cannot be had. The caller gives the surfaces back with CQuorSurface::DestroyFromStream and the
    // count.
    static uint32_t CreateFromStreamAtOpening(uint32_t id, CQuorSurface*& surface, ovra::IMemoryAllocator* allocator);
    uint32_t CreateFromStreamAtOpening(uint32_t id, CQuorSurface*& surface)
    {
        return CreateFromStreamAtOpening(id, surface, m_Param.pAllocator);
    }
    // Loads a picture from compressed archive `archive` of the archive manager into surface (which must
    // be null), its surfaces made from the allocator; their count, or 0 with nothing held when the
    // archive cannot be opened or decoded or holds no pictures.
    static uint32_t CreateFromLzStreamAtOpening(uint32_t archive, CQuorSurface*& surface,
                                                ovra::IMemoryAllocator* allocator);
    uint32_t CreateFromLzStreamAtOpening(uint32_t archive, CQuorSurface*& surface)
    {
        return CreateFromLzStreamAtOpening(archive, surface, m_Param.pAllocator);
    }
    // The part of a design region (a picture's place in its design size) that a start-up picture
    // holds: the region cut to the picture, so that a picture smaller than its design is drawn whole
    // and nothing is read past its edge.
    static CREGION rgPictureSource(const CQuorSurface* picture, const CREGION& design);

protected:
    // A derived dialog's content view: the base view under the dialog and the view under the base view
    // (bAddToManager); the view destroyed, taken out of its parent and given back (null after).
    void AddContentView(CView* view);
    template <class TView>
    void DeleteContentView(TView*& view)
    {
        if (view != nullptr) {
            ReleaseContentView(view);
            DeleteWidgetObject(view, m_Param.pAllocator);
        }
    }
    // The background sprite over the standard region, cleared.
    void CreateSprite();
    // The two decorations with their parts and the hidden help plate.
    void CreateDecoSprite();
    void DeleteSprite();
    void DeleteDecoSprite();
    // Whether a button exists and is pushable.
    static bool isPushable(const CView* button);
    // Draws start-up picture id (when it loads) scaled into the background sprite at an opening or gate
    // item (no centring), with the access mode.
    void DrawPictureAtItem(uint32_t id, const CParamView2::SLayoutParamBase* items, int32_t index, int32_t stride,
                           DRAW_ACCESS_MODE mode);

    SQuorDialogParam m_Param;

private:
    void ReleaseContentView(CView* view);
    // A plain background from one part of its group, over the 1280 x 720 design centred on the screen.
    void DrawPlainBackground(int32_t group, int32_t part);
    void DeleteStripSprite();

    CQuorNarButton* m_pcDecide = nullptr;
    CQuorNarButton* m_pcCancel = nullptr;
    CQuorNarButton* m_pcThird = nullptr;
    CQuorButton* m_pcHelp = nullptr;
    CREGION m_rgDeco[2];
    CView* m_pcPrevModal = nullptr;
    CQuorSurface* m_pcBaseSurface = nullptr;
    CImageSprite* m_pcStripSprite = nullptr;
    CImageSprite* m_pcHelpPlate = nullptr;
    CImageSprite* m_apcDeco[2] = {};
    CImageSprite* m_pcBackgroundSprite = nullptr;
    CStartupBaseView* m_pcBaseView = nullptr;
    CREGION m_rgWindowBand;
    CREGION m_rgViewRegion;
    uint32_t m_uiTicks = 0;
    // Whether the extra and font sprites were shown when the frame last hid them.
    int32_t m_nExtraShown = 0;
    int32_t m_nFontShown = 0;
};

// in's size centred on the screen.
void CalcCenterRegionStartupDialog(CREGION& out, const CREGION& in);
// in moved by ((W - 1280) / 2, (H - 720) / 2): a 1280 x 720 design region placed on the screen.
void CalcRelativeRegionStartupDialog1024(CREGION& out, const CREGION& in);
