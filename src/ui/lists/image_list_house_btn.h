// The building-slot button of the house selection window (the building's picture by the window's
// select type, its name, state icon, level, the two skills its design asks for, the worker's face and
// his value in the ability the design uses; every element darkened when the slot cannot be chosen,
// the level by parts of its own) and the collaboration picture card with its corner mark.
#pragma once

#include <cstdint>

#include "ui/lists/image_list_btn.h"

class CHouse;

class CImageListHouseSelectBtn : public CImageListBtn {
public:
    // The house selection window's select types.
    enum E_HOUSE_SELECT_TYPE : int32_t {
        SELECT_NONE = -1,
        SELECT_ASSIGN = 0,
        SELECT_CONSTRUCT = 1,
        SELECT_EXTEND = 2,
    };
    static constexpr CNPOINT kPictureSize{126, 118};
    // The officer column of each worker-ability kind 0 to 7 (-1: none).
    static constexpr int32_t kAbilityColumns[] = {15, 16, 17, 18, 56, -1, 23, 24};

    CImageListHouseSelectBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB,
                             CNPOINT imageSize, CNPOINT surfaceSize);
    void SetHouseSelectType(E_HOUSE_SELECT_TYPE type) { m_eSelectType = type; }
    E_HOUSE_SELECT_TYPE eGetHouseSelectType() const { return m_eSelectType; }
    void UpdateBalloon() override;

    // The building's picture part for a select type; the state icon (-1: none); the level's part
    // (-1: none).
    static int32_t nPicturePart(const CHouse& house, E_HOUSE_SELECT_TYPE type);
    static int32_t nIconPart(const CHouse& house);
    static int32_t nLevelPart(const CHouse& house, bool selectable);

protected:
    void GetSurface(CQuorSurface*& picture) override;
    void DrawSurfaceOther(CQuorSurface*& state) override;
    bool bNeedStillOffset() override { return false; }

private:
    const CHouse* pcGetHouse() const;
    bool bSelectable() const;
    // A source region onto a destination region, darkened when the slot cannot be chosen.
    void DrawElement(CQuorSurface* to, CQuorSurface* from, const CREGION& source, const CREGION& destination) const;
    // A UI part drawn into a region as an element.
    void DrawPartElement(CQuorSurface* to, int32_t part, const CREGION& destination) const;
    void DrawText(CQuorSurface* state);
    void DrawIcon(CQuorSurface* state);
    void DrawSkill(CQuorSurface* state);
    void DrawLv(CQuorSurface* state);
    void DrawFace(CQuorSurface* state);

    E_HOUSE_SELECT_TYPE m_eSelectType = SELECT_NONE;
};

// The collaboration picture card: the picture part of its index over the base part, a corner mark for
// a card that cannot be chosen or is chosen, never darkened.
class CImageListCollaboBtn : public CImageListBtn {
public:
    static constexpr CNPOINT kPictureSize{186, 262};
    static constexpr int32_t kMarkDisabled = 5177;
    static constexpr int32_t kMarkChosen = 5178;

    CImageListCollaboBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB,
                         CNPOINT imageSize, CNPOINT surfaceSize, int32_t basePart);
    // The two cursor frames of the collaboration cards, then the base's creation.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent) override;
    void UpdateBalloon() override {}
    // The corner mark of a row (-1: none).
    static int32_t nCornerMark(const CSelData& row);

protected:
    void GetSurface(CQuorSurface*& picture) override;
    void DrawSurfaceFrame(CQuorSurface*& work, int32_t pushed) override;
    bool bNeedStillOffset() override { return false; }

private:
    int32_t m_nBasePart;
};
