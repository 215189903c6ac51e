// An officer's face button on a side's command bar: the face as a draggable button on a plate with the
// unit's arms picture, its troops (or its endurance once the troops are gone), a status icon, the
// headquarters and re-awake signs, a shade while the unit is routed or waiting to re-awake, the tactic's
// name and cost with a highlight that fades in when the tactic can be used, the tactic's key-guide sign
// and the cursor frame (on another side's bar led by a zoom frame).
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/sprite_number.h"

class CBtlCommandWindow;
class CBtlDruggableButton;
class CQuorSurface;
class CUnitFormation;
class CUnitSrc;

class CKaoButton {
public:
    // The face picture's size, and where the face button sits on the plate (player's bar / other bars).
    static constexpr int32_t kFaceWidth = 48;
    static constexpr int32_t kFaceHeight = 60;
    static constexpr int32_t kArmsSize = 20;
    // The tactic highlight's fade-in, milliseconds.
    static constexpr uint32_t kFadeMs = 1800;
    // Colour words: neutral, the half-bright face of a unit out of sight, the tactic name lit and not.
    static constexpr uint32_t kNeutral = 0x40404040u;
    static constexpr uint32_t kHalfBright = 0x40202020u;
    static constexpr uint32_t kTacticLit = 0x3F001507u;
    static constexpr uint32_t kTacticDark = 0x3F090704u;
    // Troop number colours: plain, draining, recovering at a fort.
    static constexpr uint32_t kTroopPlain = 0x40403F3Au;
    static constexpr uint32_t kTroopDrain = 0x40361C28u;
    static constexpr uint32_t kTroopRecover = 0x40263C40u;
    // The other bars' cursor animation: the base rectangle and its last frame.
    static constexpr int32_t kAnimeLastFrame = 12;

    CKaoButton() = default;
    ~CKaoButton();
    CKaoButton(const CKaoButton&) = delete;
    CKaoButton& operator=(const CKaoButton&) = delete;

    // Builds every part for the unit (nothing for a null unit); the id becomes the face button's view id.
    // On the player's bar a unit whose tactic has no record ends after the tactic plate; a shade
    // without an image ends before the signs and cursors.
    void Create(int32_t playersBar, uint32_t id, CUnitFormation* unit, CNPOINT position,
                ovra::IMemoryAllocator* allocator, CBtlCommandWindow* owner);
    // Removes and destroys every part; the face button goes back to the allocator when one is given.
    void Destroy(ovra::IMemoryAllocator* allocator);

    // The per-frame refresh (the argument is not used).
    void UpdateUnitInfo(uint32_t unused);
    // Sizes the shade over the face of a routed or annihilated unit.
    void UpdateRecoveryFaceSprite();
    // Both arms pictures drawn again (after the unit's arms changed).
    void UpdateHeikaSprite();
    void SetVisible(int32_t show);
    void SetEnable(int32_t enable);
    void SetPos(CNPOINT position);
    void ChangePriority(uint32_t priority);
    // A unit of one of the player's armies on the player's bar.
    bool isPlayable() const;
    // The other bars' cursor back at rest (nothing on the player's bar).
    void ClearAnimationCursor();

    // The tactic highlight: lit at alpha, or dark.
    void FlashSenpouSprite(uint8_t alpha);
    void ClearSenpouSprite();

    // ---- read and written by the command bar ----
    CUnitFormation* pcGetUnit() const { return m_pUnit; }
    CBtlDruggableButton* pcGetButton() const { return m_pButton; }
    CQuorSurface* pcGetFaceSurface() const { return m_pFaceSurface; }
    const CNPOINT& ptGetPos() const { return m_ptPos; }
    int32_t isShown() const { return m_nShown; }
    int32_t isPlayersBar() const { return m_nPlayersBar; }
    int32_t nGetAnimeFrame() const { return m_nAnimeFrame; }
    void SetAnimeFrame(int32_t frame) { m_nAnimeFrame = frame; }
    uint32_t uiGetFadeTime() const { return m_uiFadeTime; }
    void SetFadeTime(uint32_t ms) { m_uiFadeTime = ms; }
    CImageSprite& rCursor() { return m_Cursor; }
    CImageSprite& rZoomFrame() { return m_ZoomFrame; }
    CImageSprite& rKeyGuide() { return m_KeyGuide; }
    // For tests and the bar's dumps.
    const CImageSprite& rGetShade() const { return m_Shade; }
    const CImageSprite& rGetTacticPlate() const { return m_TacticPlate; }
    const CQuorSprite& rGetTacticName() const { return m_TacticName; }
    const CImageSprite& rGetTacticCost() const { return m_TacticCost; }
    const CQuorSprite& rGetArms() const { return m_Arms; }
    const CQuorSprite& rGetHeadQuartersSign() const { return m_HeadQuartersSign; }
    const CQuorSprite& rGetReawakeSign() const { return m_ReawakeSign; }
    const CSpriteNumber& rGetTroops() const { return m_Troops; }
    const CSpriteNumber& rGetEndurance() const { return m_Endurance; }
    CQuorSurface* pcGetArmsSurface() const { return m_pArmsSurface; }
    CQuorSurface* pcGetArmsFamilySurface() const { return m_pArmsFamilySurface; }
    // The troop and endurance numbers' values at their last redraw, and whether each is to show.
    int32_t nGetTroopsShown() const { return m_nTroopsValue; }
    int32_t nGetEnduranceShown() const { return m_nEnduranceValue; }
    bool isTroopsVisible() const { return m_nTroopsVisible != 0; }
    bool isEnduranceVisible() const { return m_nEnduranceVisible != 0; }

private:
    // Copies the officer's face into the face surface, and the face into the button's six images.
    void GetKaoSurface(const CUnitSrc* source);
    void SetKaoSurfaceButton(uint32_t width, uint32_t height, const CUnitSrc* source);
    void CreateSenpouName(ETactics tactic);
    void CreateSenpouCost(int32_t cost);
    // The number redrawn with value, shown or not.
    void ShowTroops(int32_t visible, int32_t value);
    void ShowEndurance(int32_t visible, int32_t value);
    // The two arms pictures into their surfaces.
    void DrawHeika();
    // The place of a part on the plate for the player's bar or the others.
    CNPOINT ptSide(int32_t xPlayers, int32_t xOthers, int32_t y) const
    {
        return CNPOINT(m_nPlayersBar != 0 ? xPlayers : xOthers, y);
    }
    void AnimateOtherCursor();
    void PulsePlayersCursor();

    CNPOINT m_ptPos;
    int32_t m_nShown = 0;
    CBtlDruggableButton* m_pButton = nullptr;
    CUnitFormation* m_pUnit = nullptr;
    CImageSprite m_KeyGuide;
    CImageSprite m_ZoomFrame;
    int32_t m_nAnimeFrame = -1;
    CImageSprite m_Cursor;
    CImageSprite m_Shade;
    CQuorSprite m_Arms;
    CQuorSprite m_Frame;
    CQuorSprite m_StatusIcon;
    CQuorSurface* m_pFaceSurface = nullptr;
    CQuorSprite m_Plate;
    uint32_t m_uiFadeTime = 0;
    CSpriteNumber m_Troops;
    CSpriteNumber m_Endurance;
    CQuorSprite m_EnduranceLabel;
    CImageSprite m_TacticPlate;
    CQuorSprite m_TacticName;
    CImageSprite m_TacticCost;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSprite m_HeadQuartersSign;
    CQuorSprite m_ReawakeSign;
    int32_t m_nPlayersBar = 0;
    CQuorSurface* m_pArmsSurface = nullptr;
    CQuorSurface* m_pArmsFamilySurface = nullptr;
    // What the numbers show (the sprite numbers keep no value of their own).
    int32_t m_nTroopsValue = 0;
    int32_t m_nEnduranceValue = 0;
    int32_t m_nTroopsVisible = 0;
    int32_t m_nEnduranceVisible = 0;
};
