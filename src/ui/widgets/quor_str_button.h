// The game's text button: a standard button whose six state images it composes itself, on demand,
// from UI parts (or takes from surfaces its owner hands in) into images it owns, with its caption
// drawn in the current state's colour on the overlay sprite, moved by a small offset while pushed.
// Buttons of four framed part families get a highlight reaching 6 pixels beyond the button. With
// nobody watching, the images are drawn only when first read, to the same pixels.
#pragma once

#include <cstdint>

#include "ui/framework/font_color.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/text_area_base.h"
#include "ui/widgets/quor_button.h"

class CQuorStrButton : public CQuorButton {
public:
    static constexpr uint32_t kCaptionMax = 256;
    // The text colour of every state until SetStrColor (0xAARRGGBB).
    static constexpr uint32_t kDefaultTextColour = 0x000A172Au;
    // A colour argument that takes another state's colour.
    static constexpr EFontColor kSameFontColor = static_cast<EFontColor>(-1);
    static constexpr uint32_t kSameTextColour = 0xFFFFFFFFu;
    // Where the caption stands while pushed.
    static constexpr CNPOINT kPushedOffset{2, 1};

    CQuorStrButton();
    CQuorStrButton(uint32_t id, uint32_t priority, const CREGION& area, CField* parent, ovra::IMemoryAllocator* allocator);
    ~CQuorStrButton() override;

    // The standard button's creation, the overlay sprite that carries the caption, and the state
    // surfaces owned by the button.
    void Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent, ovra::IMemoryAllocator* allocator);
    // Releases the composed images (each surface once), then the standard button.
    void Destroy() override;

    // The caption (at most 255 bytes; null keeps caption, region and placement), its region in the
    // button (null: the whole button) and placement; the caption is drawn anew.
    void SetString(const char* text, const CREGION* region, ETextLocate locate);
    const char* pszGetString() const { return m_szCaption; }
    // The caption's region in the button ((0, 0, 0, 0): the whole button).
    const CREGION& rcGetTextRegion() const { return m_rcText; }
    // The font colours of the states (kSameFontColor: focus, push and off take normal's, push and
    // focus takes push's, off and focus takes off's); the font colours then apply.
    void SetFontColor(EFontColor normal, EFontColor push, EFontColor off, EFontColor focus, EFontColor pushFocus,
                      EFontColor offFocus);
    void SetDefaultFontColor();
    // The same for plain text colours, which then apply instead.
    void SetStrColor(uint32_t normal, uint32_t push, uint32_t off, uint32_t focus, uint32_t pushFocus, uint32_t offFocus);
    // Font types 0 to 3; others are ignored.
    void SetFontType(EFontType type);
    EFontType eGetFontType() const { return m_eFontType; }
    void SetSpacing(int32_t character, int32_t line)
    {
        m_nCharSpacing = character;
        m_nLineSpacing = line;
    }
    void SetTextOffset(const CNPOINT& offset) { m_ptTextOffset = offset; }
    void SetPushedOffset(const CNPOINT& offset) { m_ptPushedOffset = offset; }
    void SetFocusOffset(const CNPOINT& offset) { m_ptFocusOffset = offset; }
    void SetPassMoveToParent(int32_t on) { m_nPassMoveToParent = on; }
    EFontColor eGetFontColor(EButtonState state) const { return isState(state) ? m_aeFontColour[state] : kSameFontColor; }
    uint32_t dwGetStrColor(EButtonState state) const { return isState(state) ? m_adwTextColour[state] : 0; }
    bool isUseFontColor() const { return m_nUseFontColour != 0; }

    // The six state parts, each image composed of count consecutive parts from it.
    void SetImageID(ESurfaceParts p0, ESurfaceParts p1, ESurfaceParts p2, ESurfaceParts p3, ESurfaceParts p4,
                    ESurfaceParts p5, int32_t count);
    void SetImageID(const ESurfaceParts* six, int32_t count);
    // One state's part and the part count.
    void SetImageID(EButtonState state, ESurfaceParts part, int32_t count);
    using CQuorButton::MakeButtonSurface;
    // Stores the six parts and the count; the highlight sprites are made for the framed families.
    void MakeButtonSurface(const ESurfaceParts* six, int32_t count) override;
    using CQuorButton::SetImageSurface;
    // A state's base surface (region: the whole for null), kept once given while the button owns its
    // surfaces; the highlight images follow.
    void SetImageSurface(CQuorSurface* const* surfaces, const CREGION* const* regions) override;
    void SetImageSurface(EButtonState state, CQuorSurface* surface, const CREGION* region) override;
    ESurfaceParts eGetStatePart(EButtonState state) const { return isState(state) ? m_aeStatePart[state] : kNoPart; }

    // Keeps only the images of the state, its plain partner and states 0 and 1, builds those, then
    // shows the state.
    void SetImageState(EButtonState state) override;
    // Composes a state's image with its caption into its state surface.
    virtual void SetImageStateSub(EButtonState state);
    // Draws the caption for the current state into the overlay sprite, unless it shows that state's
    // caption already.
    virtual void DrawButtonString();
    // Composes count parts from part (or the single part) into the whole of target.
    static void MakeButtonSurfaceSub(CQuorSurface* target, ESurfaceParts part, int32_t count);
    // The highlight sprites of the framed families: 6 pixels beyond the button on every side.
    void ReCreateFocusSprite();

    void OnMouseMove(EVENT_DATA* event) override;

    // With nobody watching (and no input script playing), what was left to draw in the state images
    // is drawn before the button takes a frame someone may see.
    void Update(float seconds) override;

    // A state's composed image, what was left to draw into it first.
    CQuorSurface* pcGetComposedImage(EButtonState state) const
    {
        DrawPendingStateImages();
        return isState(state) ? m_apcComposed[state] : nullptr;
    }
    // Whether any composition or copy into the state images is left to draw.
    bool isStateImagePending() const;

protected:
    // For an owner that handed surface in as a state's base surface and gives its surfaces back after
    // Destroy: nulls the owner's pointer when the button has made the surface a state's image, which
    // Destroy gives back (once, whatever the number of states it serves); leaves it for the owner
    // otherwise. Called before Destroy.
    void DropIfStateImage(CQuorSurface*& surface) const;
    // Redraw the caption at the next DrawButtonString.
    void ForgetCaptionState() { m_eLastCaptionState = kNoState; }
    void DrawPendingStateImages() const override;
    // The state surfaces are drawn only by the button, which draws what is left before drawing over
    // or releasing one.
    bool bFocusCopyMayWait(EButtonState shown, const CQuorSurface* image) const override;

private:
    // The state surface (or composed image) of state made, if missing, as an empty image of size;
    // false when it cannot be made.
    bool bMakeImage(CQuorSurface*& slot, int32_t width, int32_t height);
    // Releases a composed image unless it is the state's base surface.
    void ReleaseImages(EButtonState state);
    // Whether the state's composed image already holds what composing its part anew would draw.
    bool isComposedCurrent(EButtonState state) const;
    // Whether the state images are drawn only when first read: nobody watches, no input script plays
    // and no hit test reads the button's pixels.
    bool isDrawingDeferred() const;
    // Composes part (count parts) into the state's composed image times times, as many compositions
    // one after the other would (once when composing again gives the same picture), with the parts'
    // groups loaded around them.
    void ComposeState(EButtonState state, ESurfaceParts part, int32_t count, int32_t times) const;
    // The composed image copied into the state surface.
    void CopyComposed(EButtonState state) const;
    // Draws everything left to draw: the state images, then the highlights' copies of them.
    void DrawPendingImages() const;

    CQuorSurface* m_apcComposed[BTN_STATE_COUNT] = {};
    uint32_t m_adwTextColour[BTN_STATE_COUNT];
    EFontColor m_aeFontColour[BTN_STATE_COUNT];
    EFontType m_eFontType = FONT_TYPE_20;
    char m_szCaption[kCaptionMax] = {};
    CREGION m_rcText;
    int32_t m_nCharSpacing = 0;
    int32_t m_nLineSpacing = 0;
    ETextLocate m_eLocate = TEXT_LOCATE_CENTER;
    CNPOINT m_ptTextOffset;
    int32_t m_nPassMoveToParent = 0;
    int32_t m_nUseFontColour = 1;
    CNPOINT m_ptPushedOffset = kPushedOffset;
    CNPOINT m_ptFocusOffset;
    ESurfaceParts m_aeStatePart[BTN_STATE_COUNT];
    int32_t m_nPartCount = 1;
    CQuorSurface* m_apcBase[BTN_STATE_COUNT] = {};
    CREGION m_arcBase[BTN_STATE_COUNT];
    EButtonState m_eLastCaptionState = kNoState;
    // Per state, the part and count its composed image was last composed from, when composing them
    // again would give the same pixels (kNoPart otherwise): a composition that overwrites everything
    // it blends onto. A state change then copies the image instead of composing it again.
    mutable ESurfaceParts m_aeComposedPart[BTN_STATE_COUNT];
    mutable int32_t m_anComposedCount[BTN_STATE_COUNT] = {};
    // Per state, what was left to draw while nobody watched: compositions of one part and count into
    // the composed image (kept in order: another part draws those left first), then the copy of the
    // composed image into the state surface.
    struct SPendingImage {
        int32_t nComposes = 0;
        ESurfaceParts ePart = kNoPart;
        int32_t nCount = 0;
        bool bCopy = false;
    };
    mutable SPendingImage m_aPendingImage[BTN_STATE_COUNT];
};
