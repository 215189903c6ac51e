// The new-force registry of a new game: the four new-force slots side by side (the sovereign's face,
// the city button and the colour button of each), the colour dialog, and the registry visit that runs
// the step a slot's button chose and undoes the whole visit when the player cancels it.
#pragma once

#include <cstdint>

#include "startup/startup_base_dialog.h"
#include "ui/widgets/layout_helper.h"

class CFontSprite;
class CForce;
class CImageSprite;
class CParamView2;
class CQuorButton;
class CQuorSurface;
class CQuorNarButton;
class CQuorStrNarButton;
class CView;
class CWindow;
namespace ovra {
class IMemoryAllocator;
}

class CNewForceManageDlg : public CStartupBaseDialog {
public:
    static constexpr int32_t kSlotNum = 4;
    static constexpr uint32_t kTextButtonIdOffset = 4096;
    static constexpr uint32_t kFaceButtonIdOffset = 4352;
    static constexpr int32_t kHelpTopic = 229;
    // The pressed index of the slot buttons: face k, city button 4 + k, colour button 8 + k.
    static constexpr int32_t kPressedCity = 4;
    static constexpr int32_t kPressedColor = 8;

    CNewForceManageDlg();
    ~CNewForceManageDlg() override;

    void Update(float seconds) override { CStartupBaseDialog::Update(seconds); }
    void SetVisible(int32_t visible) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;
    void EnterCancelButton() override;
    void UpdateAll() override {}

    // Every slot from the game data: counts, buttons' states and disabled reasons, faces, the decide
    // button.
    void UpdateUI();
    // The right stick: dissolves the force of the slot whose button has the focus.
    void DeleteFocusForce();

    int32_t nGetPressed() const { return m_nPressed; }
    bool IsUnchanged() const { return m_bUnchanged; }
    void SetUnchanged(bool unchanged) { m_bUnchanged = unchanged; }
    CQuorNarButton* pcGetFaceButton(int32_t k) const { return m_apcFace[k]; }
    // Text buttons 0..3 the city buttons, 4..7 the colour buttons.
    CQuorStrNarButton* pcGetTextButton(int32_t k) const { return m_apcText[k]; }
    int32_t nGetCityCount(int32_t k) const { return m_anCities[k]; }
    int32_t nGetShownFace(int32_t k) const { return m_anFace[k]; }
    // The message a button not pushable shows (0 while pushable): the buttons by their pressed index
    // (0..11), then the frame's decide button (12).
    static constexpr int32_t kDecideReason = 12;
    uint32_t uiGetReason(int32_t index) const { return m_auiReason[index]; }
    // The swatch colour of slot k (A, R, G, B on the 64 scale, packed).
    uint32_t uiGetSwatch(int32_t k) const { return m_auiSwatch[k]; }

    static constexpr int32_t kRowNum = 8;
    static constexpr int32_t kSpriteNum = 10;
    static constexpr int32_t kLabelNum = 12;
    CParamView2* pcGetRow(int32_t k) const { return m_apcRow[k]; }
    CImageSprite* pcGetSprite(int32_t k) const { return m_apcSprite[k]; }
    // Slot k's texts: 3k the sovereign's name, 3k + 1 the label, 3k + 2 the sovereign's city; and what
    // they show.
    CFontSprite* pcGetLabel(int32_t k) const { return m_apcLabel[k]; }
    const char* pszGetName(int32_t k) const { return m_aszName[k]; }
    const char* pszGetCity(int32_t k) const { return m_aszCity[k]; }
    // The registry's design box moved to the centre of the screen: its offset.
    static CNPOINT ptGetBoxOffset();

private:
    void CreateButtons();
    void DeleteButtons();
    // The views of the slots (rows, sprites, texts) and the focus list, and their removal.
    void CreateParam();
    void DeleteParam();
    void CreateSprite();
    void DeleteSprite();
    void CreateFontSprite();
    void DeleteFontSprite();
    void CreateCancelButton();
    void DeleteCancelButton();
    void CreateFocus();
    // Slot k's face surfaces, row, swatch and texts from the force (null: none).
    void DrawSlot(int32_t k, const CForce* force);

    CParamView2* m_apcRow[kRowNum] = {};
    CImageSprite* m_apcSprite[kSpriteNum] = {};
    CFontSprite* m_apcLabel[kLabelNum] = {};
    CQuorSurface* m_apcFaceSurface[kSlotNum][6] = {};
    LayoutHelper::SLayout m_aFocusBand[kSlotNum * 3] = {};
    char m_aszName[kSlotNum][32] = {};
    char m_aszCity[kSlotNum][32] = {};
    bool m_bCancelGroup = false;
    CQuorStrNarButton* m_apcText[kSlotNum * 2] = {};
    CQuorNarButton* m_apcFace[kSlotNum] = {};
    int32_t m_anCities[kSlotNum] = {};
    int32_t m_anFace[kSlotNum] = {-1, -1, -1, -1};
    uint32_t m_auiSwatch[kSlotNum] = {};
    uint32_t m_auiReason[kDecideReason + 1] = {};
    int32_t m_nPressed = -1;
    bool m_bUnchanged = true;
};

class CNewForceColorDlg : public CStartupBaseDialog {
public:
    static constexpr int32_t kColorNum = 10;
    static constexpr int32_t kFirstColor = 40;

    CNewForceColorDlg();
    ~CNewForceColorDlg() override;

    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void UpdateAll() override {}

    // Colour c cannot be taken: -1, or the colour of a valid force.
    static bool bIsReservedOrInvalid(int32_t c);

    int32_t m_nCurrentColor = -1;
    int32_t nGetChosenColor() const { return m_nChosenColor; }
    CQuorButton* pcGetColorButton(int32_t k) const { return m_apcButton[k]; }
    int32_t nGetColor(int32_t k) const { return m_anColor[k]; }

    CImageSprite* pcGetBackdrop() const { return m_pcBackdrop; }
    CParamView2* pcGetCaption() const { return m_pcCaption; }

private:
    void CreateParam();
    void CreateSprite();
    void CreateColorButton();
    void DeleteColorButton();
    // Colour button k's six state surfaces: the button parts with the colour's swatch over them.
    void DrawColorSurfaces(int32_t k);

    CParamView2* m_pcCaption = nullptr;
    CImageSprite* m_pcBackdrop = nullptr;
    CQuorSurface* m_apcSurface[kColorNum][6] = {};
    CQuorButton* m_apcButton[kColorNum] = {};
    int32_t m_anColor[kColorNum] = {40, 41, 42, 43, 44, 45, 46, 47, 48, 49};
    int32_t m_nChosenColor = -1;
};

namespace STARTUP_UTIL {

// The dialog parameters of the registries: the allocator, priority 0x50000, the whole screen, child
// id base 0x1000, no caption, second region (0, 0, 1024, 576).
SQuorDialogParam RegistryDialogParam(ovra::IMemoryAllocator* heap);
// One visit of the new-force registry (null allocator: the default one).
void ManageNewForce(ovra::IMemoryAllocator* allocator, CWindow* parent);
// The colour step of one force.
void SelectNewForceColor(CForce* force, ovra::IMemoryAllocator* allocator, CWindow* parent);

}  // namespace STARTUP_UTIL
