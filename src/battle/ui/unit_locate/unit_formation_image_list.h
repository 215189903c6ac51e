// The deployment scene's unit list: a strip of picture buttons, one per battle unit that may go to the
// chosen place, with the officer's face, leadership, name, arms and troops, and the information
// balloon of the focused button.
#pragma once

#include <cstdint>

#include "ui/lists/image_list_kinds.h"
#include "ui/lists/image_list_person_btn.h"

class CUnitFormation;
class CUnitLocateSceneManager;

class CImageListUnitFormationBtn : public CImageListFaceBtn {
public:
    static constexpr CNPOINT kButtonSize{96, 118};
    static constexpr CNPOINT kPictureSize{135, 192};

    CImageListUnitFormationBtn(CUnitLocateSceneManager* owner, ovra::IMemoryAllocator* allocator,
                               const int32_t* columnsA, const int32_t* columnsB, enDiffSize normalSize,
                               enDiffSize fastSize, CNPOINT size, CNPOINT pictureSize, CNPOINT fastPictureSize);
    ~CImageListUnitFormationBtn() override = default;

    void UpdateBalloon() override;
    // The balloon of the unit: the unit itself with relationship combos, else its source record.
    void ShowUnitBalloon(const CUnitFormation& unit, bool combos);
    // The unit the row holds (null for none).
    const CUnitFormation* pcGetUnit() const;
    // The colours of the name and troop lines (font colours).
    int32_t nNameColour() const;
    int32_t nTroopColour() const;
    // The places of the leadership digits: slot 0..2 drawn (right-aligned, no leading zeros).
    static int32_t nDigitX(int32_t slot, int32_t digitWidth) { return 63 + slot * (digitWidth - 4); }

    // The face picture: the officer's, the invalid face for an officer not met yet while the
    // achievement list is the active list; nothing without an officer.
    void GetSurface(CQuorSurface*& picture) override;

protected:
    int32_t nGetFace() const override;
    void DrawSurfaceOther(CQuorSurface*& state) override;

private:
    void DrawText(CQuorSurface* state);

    CUnitLocateSceneManager* m_pOwner;
};

class CUnitFormationImageListCtrl : public CImageListCtrl {
public:
    CUnitFormationImageListCtrl(CUnitLocateSceneManager* owner, uint32_t priority, const CREGION& region,
                                uint32_t count, uint32_t capacity, CSelData* rows, uint32_t selectMax,
                                const int32_t* columnsA, const int32_t* columnsB, int32_t visible, CField* parent,
                                ovra::IMemoryAllocator* allocator, uint32_t timerBase);
    ~CUnitFormationImageListCtrl() override;

    void CreateImageListBtn(uint32_t index) override;

private:
    CUnitLocateSceneManager* m_pOwner;
};
