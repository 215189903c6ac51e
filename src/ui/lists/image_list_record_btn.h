// The picture buttons of records other than officers: the secret plan's card (its state images are
// the plan's card parts), the facility design's picture with its name and construction cost or the
// stop label of a building under way, the city's picture by city type with its name, and the
// treasure item's still with its name.
#pragma once

#include <cstdint>

#include "ui/lists/image_list_btn.h"

class CHouse;

// The secret plan's card: every state shows a card part of the plan (the disabled states its
// darkened card).
class CImageListHisakuBtn : public CImageListBtn {
public:
    static constexpr int32_t kCardFirst = 5353;
    static constexpr int32_t kCardLast = 5412;
    static constexpr int32_t kDisabledFirst = 5413;
    static constexpr int32_t kDisabledLast = 5472;
    static constexpr CNPOINT kPictureSize{246, 330};
    // The plans that have cards.
    static constexpr int32_t kPlanCount = 60;

    CImageListHisakuBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB,
                        CNPOINT imageSize, CNPOINT surfaceSize);
    // The base's creation, then the own picture surface.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent) override;
    void Destroy() override;
    void UpdateBalloon() override {}
    // The card part of a state for a plan; -1 for a plan without a card.
    static int32_t nCardPartOf(int32_t plan, EButtonState state);

protected:
    void GetSurface(CQuorSurface*& picture) override;
    void CrearSuface(CQuorSurface*& /*picture*/) override {}
    bool bNeedStillOffset() override { return true; }
    bool bNoDrawImage() override { return true; }
    void UpdateSurfaceImage() override;

private:
    // The row's plan number (the signed first byte of its record); -1 without a row.
    int32_t nPlan() const;

    int32_t m_nLastPart = -1;
    CQuorSurface* m_pcPicture = nullptr;
};

// The facility design's picture: the part of its facility kind, its name and its construction
// cost, or the label that stops a construction or an extension of the reference building.
class CImageListHouseDesignBtn : public CImageListBtn {
public:
    static constexpr CNPOINT kPictureSize{96, 118};
    static constexpr int32_t kKindPartFirst = 1413;
    // "建設中止" and "増築中止" in Shift-JIS.
    static constexpr const char* kStopConstruction = "\x8C\x9A\x90\xDD\x92\x86\x8E\x7E";
    static constexpr const char* kStopExtension = "\x91\x9D\x92\x7A\x92\x86\x8E\x7E";

    CImageListHouseDesignBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB,
                             CNPOINT imageSize, CNPOINT surfaceSize);
    // The reference building; redraws on a change.
    void SetHouse(CHouse* house);
    void UpdateBalloon() override;
    // The label column 2 shows for the reference building: the stop label of its construction or
    // extension, or null when it shows the cost.
    const char* pszStopLabel() const;

protected:
    void GetSurface(CQuorSurface*& picture) override;
    void DrawSurfaceOther(CQuorSurface*& state) override;
    bool bNeedStillOffset() override { return false; }

private:
    CHouse* m_pcHouse = nullptr;
};

// The city's picture by its city type, with its name.
class CImageListCityBtn : public CImageListBtn {
public:
    static constexpr CNPOINT kPictureSize{96, 96};
    // The picture of each city type 0 to 5; other types have none.
    static constexpr int32_t kTypeParts[] = {1408, 1410, 1409, 1411, 1412, 1411};

    CImageListCityBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB,
                      CNPOINT imageSize, CNPOINT surfaceSize);
    void UpdateBalloon() override;
    // The picture part of a city type; -1 for a type without one.
    static int32_t nTypePart(int32_t type);

protected:
    void GetSurface(CQuorSurface*& picture) override;
    void DrawSurfaceOther(CQuorSurface*& state) override;
    bool bNeedStillOffset() override { return false; }
};

// The treasure item's still, with its name.
class CImageListItemBtn : public CImageListBtn {
public:
    CImageListItemBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB,
                      CNPOINT imageSize, CNPOINT surfaceSize);
    void UpdateBalloon() override;

protected:
    void GetSurface(CQuorSurface*& picture) override;
    void CrearSuface(CQuorSurface*& /*picture*/) override {}
    void DrawSurfaceOther(CQuorSurface*& state) override;
    bool bNeedStillOffset() override { return true; }
};
