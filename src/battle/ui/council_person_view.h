// The war council's officer and strategist views: one battle unit's officer (face, name, troops,
// leadership and arms, with the information balloon while focused) and one side's strategist (his
// face, or an empty picture for a side without one); both blink a marker while their officer takes part
// in a chosen relationship combo.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/view.h"
#include "ui/lists/image_list_person_btn.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/sprite_number.h"

class CFontSprite;
class CImageSprite;
class CPerson;
class CUnitFormation;

namespace council_view {
// The combo marker's frames: of every 60 frames the marker shows for the last 16.
constexpr int32_t kComboCycle = 60;
constexpr int32_t kComboShownFrom = 44;
// One frame of the combo marker's cycle: the counter moved on (mod 60); whether the marker shows.
bool bStepComboCounter(int32_t& counter);
// Where the shown marker stands in frame k (0..15) of its 16: rising out of its foot over the first
// eight, sinking over the last eight. The marker's picture is of size picture; an officer view's
// marker is 90 wide, a strategist's 48.
struct SComboFrame {
    CNPOINT at;
    CREGION from;
    CNPOINT size;
};
SComboFrame ComboFrame(int32_t k, const CNPOINT& picture, bool officer);
}  // namespace council_view

class CCouncilPersonView : public CView {
public:
    static constexpr CREGION kViewRegion{0, 0, 96, 118};
    static constexpr CREGION kFace{0, 0, 96, 120};
    static constexpr CREGION kFrame{0, 69, 96, 49};
    static constexpr CREGION kArms{12, 91, 20, 20};
    static constexpr CREGION kPlate{41, 3, 52, 20};
    static constexpr CREGION kName{6, 68, 84, 24};
    static constexpr CREGION kTroops{32, 89, 54, 24};
    static constexpr CNPOINT kLeadershipAt{63, 3};
    static constexpr CREGION kMarker{0, -30, 90, 112};

    CCouncilPersonView() = default;
    ~CCouncilPersonView() override;
    CCouncilPersonView(const CCouncilPersonView&) = delete;
    CCouncilPersonView& operator=(const CCouncilPersonView&) = delete;

    bool Create(uint32_t id, uint32_t priority, const CREGION& region, ovra::IMemoryAllocator* allocator, CField* parent);
    void Destroy() override;
    // The unit shown (null: empty); the combo flag from the battle's chosen combos; then Update().
    void SetData(CUnitFormation* unit, int32_t playerSide);
    // Redraws from the unit: hidden without one or for a unit out of the battle (leadership 0).
    void Update();
    void Update(float seconds) override;
    void UpdatePower();
    void SetVisible(int32_t visible) override;
    void SetEnable(int32_t enable) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnMouseMove(EVENT_DATA* event) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void SetBalloon(int32_t on) { m_nBalloon = on; }

    CUnitFormation* pcGetUnit() const { return m_pUnit; }
    int32_t nGetCombo() const { return m_nCombo; }
    int32_t nGetComboCounter() const { return m_nComboCounter; }
    bool isMarkerShown() const;
    CImageSprite* pcGetMarker() const { return m_pMarker; }
    int32_t nGetLeadership() const { return m_nLeadership; }
    bool isFocused() const { return m_bFocused; }
    CFontSprite* pcGetName() const { return m_pName; }
    // The officer's face button (his face from the portrait cache, the cursor frame while focused).
    CImageListPersonBtn* pcGetFaceButton() const { return m_pFaceButton; }

private:
    void UpdateBalloon();
    void CreateButton(uint32_t id, uint32_t priority, ovra::IMemoryAllocator* allocator);
    void DeleteButton();
    // The face button's focus flag set or cleared, and the button redrawn.
    void SetFaceFocus(bool on);

    CImageListPersonBtn* m_pFaceButton = nullptr;
    // The face button's row: the unit's officer, selectable.
    CSelData m_FaceRow{nullptr, 1, 0};
    CImageSprite* m_pFrame = nullptr;
    CImageSprite* m_pArms = nullptr;
    CImageSprite* m_pPlate = nullptr;
    CImageSprite* m_pMarker = nullptr;
    CNPOINT m_ptMarker;
    CFontSprite* m_pName = nullptr;
    CFontSprite* m_pTroops = nullptr;
    CSpriteNumber m_Leadership;
    CUnitFormation* m_pUnit = nullptr;
    int32_t m_nPlayerSide = 0;
    int32_t m_nBalloon = 0;
    int32_t m_nCombo = 0;
    int32_t m_nComboCounter = 0;
    int32_t m_nLeadership = 0;
    int32_t m_nShown = 0;
    bool m_bFocused = false;
    bool m_bCreated = false;
};

// The strategist's picture button: his face through the portrait cache, or for a side without one the
// empty picture; not pushable.
class CStrategistView : public CImageListPersonBtn {
public:
    static constexpr CNPOINT kButton{54, 66};
    static constexpr CNPOINT kPicture{48, 60};
    static constexpr CREGION kMarker{0, -60, 48, 60};
    static constexpr int32_t kEmptyPart = 5100;

    // The button over allocator with its two column pairs (-1 pairs: none).
    CStrategistView(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB);
    ~CStrategistView() override;
    CStrategistView(const CStrategistView&) = delete;
    CStrategistView& operator=(const CStrategistView&) = delete;

    using CImageListPersonBtn::Create;
    // id, priority, region, parent, strategist (null: the side has none), allocator.
    bool Create(uint32_t id, uint32_t priority, const CREGION& region, CView* parent, const CPerson* strategist,
                ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* /*event*/) override {}
    void UpdateBalloon() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void SetBalloon(int32_t on) { SetBalloonVisible(on); }

    const CPerson* pcGetStrategist() const { return m_pStrategist; }
    int32_t nGetCombo() const { return m_nCombo; }
    bool isMarkerShown() const;
    CImageSprite* pcGetMarker() const { return m_pMarker; }
    // The picture shows the empty part (the side has no strategist).
    bool isEmptyPicture() const { return m_pStrategist == nullptr; }

protected:
    // With a strategist the portrait cache's face; without, a surface of its own with the empty part.
    void GetSurface(CQuorSurface*& picture) override;
    void CrearSuface(CQuorSurface*& picture) override;
    // The officer's texts and markers only with a strategist.
    void DrawSurfaceOther(CQuorSurface*& state) override;
    // The empty picture covers the whole picture surface, unmasked.
    bool bNeedMask() override { return m_pStrategist != nullptr; }

private:
    CImageSprite* m_pMarker = nullptr;
    CNPOINT m_ptMarker;
    const CPerson* m_pStrategist = nullptr;
    CSelData m_Row;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nCombo = 0;
    int32_t m_nComboCounter = 0;
    int32_t m_nShown = 0;
    bool m_bCreated = false;
};
