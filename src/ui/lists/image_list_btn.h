// The picture button of an image list: a standard button that shows one row as a picture with a
// frame, darkened when the row cannot be chosen, and reports its pushes to the image list that owns
// it. Of its six state surfaces only two exist (normal states 0 to 3, disabled states 4 and 5); a
// button is recycled as the list scrolls and redraws only when its row's record changes. The typed
// buttons supply the picture, its placement, captions and markers and the information balloon.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/widgets/quor_button.h"

class CCity;
class CForce;
class CImageListBase;
class CQuorSurface;
class CSelData;

class CImageListBtn : public CQuorButton {
public:
    // The state-surface slots that exist: 0 for the states 0 to 3, 4 for the states 4 and 5.
    static constexpr int32_t kSurfaceSlots = 6;
    // A column of a typed button's caption that means none (the typed buttons set -1).
    static constexpr int32_t kNoColumnDefault = 0x7FFFFFFF;
    // The two colour words of a state surface: a row that may be chosen, and a darkened one.
    static constexpr uint32_t kColourNormal = 0x40404040u;
    static constexpr uint32_t kColourDisabled = 0x40202020u;
    // The picture's inset when the typed button asks for it.
    static constexpr int32_t kStillInset = 3;

    // Stores the sizes and copies both column pairs (arrays of two; a null array leaves the pair
    // -1, -1); a null allocator means the engine system's default allocator.
    CImageListBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB,
                  CNPOINT imageSize, CNPOINT surfaceSize);
    // Clears the state surfaces.
    ~CImageListBtn() override;

    // ---- what the owning list calls ----

    // Makes the two state surfaces, the button and its base sprite showing state 0. A surface that
    // cannot be had leaves its slot null (the states it serves show nothing).
    virtual void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent);
    // Takes a row: nothing for null or for a row holding the record shown already; else redraws.
    virtual void SetData(CSelData* row);
    virtual bool isEnablePan() const { return true; }
    bool isEnablePan(const CNPOINT& /*point*/) const override { return true; }
    // A colour for the whole button; only the record-card buttons use it.
    virtual void SetColor(uint32_t /*colour*/) {}
    // Forgets the row and its record, so that the next SetData redraws.
    virtual void SetRenew();

    // Redraws the state surface for the current state (not virtual in the owning list's calls).
    void DrawImage(int32_t pushed);
    // Copies the entries of each given array that differ; redraws when anything changed and a row
    // is set. A null array leaves its pair as it is.
    void SetParam(const int32_t* columnsA, const int32_t* columnsB);
    void SetForce(CForce* force);
    void SetCity(CCity* city);
    void SetBalloonType(int32_t type) { m_nBalloonType = type; }
    void SetBalloonPos(int32_t position) { m_nBalloonPos = position; }
    void SetBalloonEnableRgn(const CREGION& region) { m_rgBalloonEnable = region; }
    void SetBalloonVisible(int32_t visible) { m_nBalloonVisible = visible; }
    // Set by the owning list when it makes the button: speed-size drawing and pushes reported to it.
    void SetSpeedSize(int32_t on) { m_nSpeedSize = on; }
    // The owning list moves far (typed buttons draw smaller pictures) / too far (nothing is drawn).
    bool bSpeedSize() const;
    bool bHighSpeedSize() const;

    // ---- the standard button's operations ----

    void SetAlpha(uint8_t alpha) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnMouseMove(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    void PlaySE(int32_t id) override;
    void DrawButton(int32_t pushed) override;
    EButtonState eGetBtnStateForCursor() override;

    // Shows or updates the information balloon for the row.
    virtual void UpdateBalloon() = 0;

    // ---- state read by the owning list, the typed buttons and tests ----

    CSelData* pcGetRow() const { return m_pcRow; }
    const void* pGetRowObject() const { return m_pRowObject; }
    CNPOINT ptGetImageSize() const { return m_ptImageSize; }
    int32_t nGetColumnA(int32_t i) const { return m_anColumnA[i & 1]; }
    int32_t nGetColumnB(int32_t i) const { return m_anColumnB[i & 1]; }
    int32_t nGetNoColumn() const { return m_nNoColumn; }
    CForce* pcGetForce() const { return m_pcForce; }
    CCity* pcGetCity() const { return m_pcCity; }
    int32_t nGetBalloonType() const { return m_nBalloonType; }
    int32_t nGetBalloonPos() const { return m_nBalloonPos; }
    const CREGION& rcGetBalloonEnable() const { return m_rgBalloonEnable; }
    int32_t nGetBalloonVisible() const { return m_nBalloonVisible; }
    CQuorSurface* pcGetStateSurface(int32_t slot) const
    {
        return slot >= 0 && slot < kSurfaceSlots ? m_apcSurface[slot] : nullptr;
    }
    // The caption plate (UI parts 583 to 591) composed into region of state.
    void DrawCaptionPlate(CQuorSurface* state, const CREGION& region) const;
    // The state for the row: selectable, selected or pushed, focused.
    EButtonState eRowState(int32_t pushed) const;
    // The state-surface slot of a state (0 for 0 to 3, 4 for 4 and 5).
    static int32_t nSlotOfState(EButtonState state) { return state >= BTN_STATE_OFF ? 4 : 0; }

protected:
    // ---- what the typed buttons supply ----

    // The picture for the row (null: none).
    virtual void GetSurface(CQuorSurface*& picture) = 0;
    virtual void GetSurfaceSize(CNPOINT& size) { size = m_ptSurfaceSize; }
    // Gives back a picture GetSurface made and nulls the pointer (a lent picture is kept).
    virtual void CrearSuface(CQuorSurface*& picture);
    // The picture into the work surface.
    virtual void DrawSurfaceImage(CQuorSurface*& work);
    // The state surface from the work surface, with a frame unless the cursor frame shows it.
    virtual void DrawSurfaceFrame(CQuorSurface*& work, int32_t pushed);
    // Captions and markers over the state surface.
    virtual void DrawSurfaceOther(CQuorSurface*& /*state*/) {}
    // The picture is inset by 3 pixels.
    virtual bool bNeedStillOffset() = 0;
    // The picture is drawn over a masking frame.
    virtual bool bNeedMask() { return true; }
    // A typed button that sets its state images itself.
    virtual bool bNoDrawImage() { return false; }
    virtual void UpdateSurfaceImage() {}

    void SetNoColumn(int32_t value) { m_nNoColumn = value; }
    // The information balloon of the balloon type (nothing for -1 or without the balloon): anchored
    // at the button (kept inside the enable region when clamp is set), explaining record (data slot 0)
    // with second and third in data slots 1 and 2, shown or hidden by the balloon-visible flag.
    void ShowBalloon(const void* record, bool clamp, const void* second = nullptr, const void* third = nullptr);
    ovra::IMemoryAllocator* pcGetButtonAllocator() const { return m_pcButtonAllocator; }
    // The owning image list (null for a button no list made).
    CImageListBase* pcGetOwner() const;
    // A new cleared surface of a size in pixel format 9 from the button's allocator; null when it
    // cannot be had.
    CQuorSurface* pcNewSurface(int32_t width, int32_t height) const;
    // Draws the row's state surface (of the current state) from a work surface: cleared, the work
    // surface copied with colour, then made the base sprite's; the target of that copy.
    // The state surface from the work surface in colour, with the frame parts over it unless the
    // button shows the standard cursor frame.
    void DrawFramedState(CQuorSurface* work, int32_t pushed, uint32_t colour);
    CQuorSurface* pcCopyToStateSurface(CQuorSurface* work, const CREGION& from, const CREGION& to,
                                       uint32_t colour, int32_t pushed);

private:
    ovra::IMemoryAllocator* m_pcButtonAllocator = nullptr;
    CQuorSurface* m_apcSurface[kSurfaceSlots] = {};
    CSelData* m_pcRow = nullptr;
    const void* m_pRowObject = nullptr;
    CNPOINT m_ptImageSize;
    CNPOINT m_ptSurfaceSize;
    int32_t m_anColumnA[2] = {-1, -1};
    int32_t m_anColumnB[2] = {-1, -1};
    int32_t m_nNoColumn = kNoColumnDefault;
    int32_t m_nBalloonType = -1;
    int32_t m_nBalloonPos = 0;
    CREGION m_rgBalloonEnable{};
    EButtonState m_eLastState = BTN_STATE_NORMAL;
    CForce* m_pcForce = nullptr;
    CCity* m_pcCity = nullptr;
    int32_t m_nBalloonVisible = 1;
    int32_t m_nSpeedSize = 0;
};
