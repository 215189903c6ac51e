// The start-up country map: a small picture of the realm whose 40 cities are buttons shaped like their
// territories and coloured by the force holding them. Pressing a city shows every city of its force
// pressed; pressing it again releases them. Every event the map handles goes on to its owner.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/view.h"

class CQuorButton;
class CQuorSurface;
enum EForceColor : int32_t;

namespace ovra {
class IMemoryAllocator;
}

// The map's creation record: the owner (parent and receiver of every event), the owner's priority
// (the map draws one above it, its buttons two above) and the map's corner in the owner.
struct SStartupMapParam {
    CView* pcOwner = nullptr;
    uint32_t uiPriority = 0;
    int32_t x = 0;
    int32_t y = 0;
};

class CStartupMap : public CView {
public:
    static constexpr int32_t kCityNum = 40;
    static constexpr int32_t kStateNum = 6;
    static constexpr uint32_t kViewId = 32767;
    static constexpr uint32_t kButtonIdBase = 0x40000;
    // The backdrop: start-up picture 32 (its region) or, for picture argument 0, UI part 132.
    static constexpr uint32_t kBackdropPicture = 32;
    static constexpr CREGION kBackdropRegion{0, 0, 308, 400};
    static constexpr int32_t kBackdropPart = 132;
    // The cities' shapes (the first, one part per city) and the city dot.
    static constexpr int32_t kShapePartFirst = 187;
    static constexpr int32_t kDotPart = 141;
    static constexpr int32_t kDotSize = 8;
    // The colour word of a city held by no force, and the light and dark layers of the focused and
    // pushed looks.
    static constexpr uint32_t kNoForceColour = 0x00404040u;
    static constexpr uint32_t kFocusLayer = 0x20ffffffu;
    static constexpr uint32_t kPushLayer = 0x20000000u;

    CStartupMap() = default;
    ~CStartupMap() override;
    CStartupMap(const CStartupMap&) = delete;
    CStartupMap& operator=(const CStartupMap&) = delete;

    // Builds the map (picture non-zero: the start-up picture backdrop, else the UI part); false when
    // already created, without an owner, or without a backdrop.
    bool Create(const SStartupMapParam& param, ovra::IMemoryAllocator* allocator, int32_t picture);
    void Destroy() override;
    // Redraws every city's six looks in the colours given per city (-1: no force).
    void UpdateCountryColor(const EForceColor (&colours)[kCityNum]);
    // Every city's six looks made transparent.
    void ClearCountryColor();
    // The view and all 40 buttons.
    void SetEnable(int32_t enable) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;

    // The force of the last city pressed in; -1 after a press out.
    int32_t eGetSelectedForce() const { return m_nSelectedForce; }
    bool isCreated() const { return m_bCreated; }
    CQuorButton* pcGetButton(int32_t city) const;
    CQuorSurface* pcGetStateSurface(int32_t city, int32_t state) const;
    // A city's territory in the map and its dot (the small realm map's shared layout constants).
    static CREGION rgGetCountryRegion(int32_t city);
    static CNPOINT ptGetCityPoint(int32_t city);
    // The colour word a force colour is drawn in (kNoForceColour for -1).
    static uint32_t dwColourWord(int32_t colour);

private:
    void CreateButtons();
    void SetAllButtons(int32_t force);

    SStartupMapParam m_Param;
    int32_t m_nSelectedForce = -1;
    CQuorButton* m_apcButton[kCityNum] = {};
    CQuorSurface* m_apcSurface[kCityNum][kStateNum] = {};
    CQuorSurface* m_pcBackdrop = nullptr;
    bool m_bCreated = false;
    bool m_bGroupLoaded = false;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};
