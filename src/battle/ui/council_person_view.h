// The war council's officer and strategist views: one battle unit's officer (face, name, troops,
// leadership and arms, with the information balloon while focused) and one side's strategist (his
// face, or an empty picture for a side without one); both blink a marker while their officer takes part
// in a chosen relationship combo.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/view.h"
#include "ui/widgets/sprite_number.h"

class CFontSprite;
class CImageSprite;
class CQuorSprite;
class CPerson;
class CUnitFormation;

namespace council_view {
// The combo marker's frames: of every 60 frames the marker shows for the last 16.
constexpr int32_t kComboCycle = 60;
constexpr int32_t kComboShownFrom = 44;
// One frame of the combo marker's cycle: the counter moved on (mod 60); whether the marker shows.
bool bStepComboCounter(int32_t& counter);
}  // namespace council_view

// What the officer and strategist views share: the combo marker, which blinks while the view shows and
// is enabled, the balloon switch, and the balloon hidden when the focus leaves.
class CCouncilMarkedView : public CView {
public:
    ~CCouncilMarkedView() override = default;

    void Update(float seconds) override;
    void OnKillFocus() override;
    void OnMouseMove(EVENT_DATA* /*event*/) override {}
    void SetBalloon(int32_t on) { m_nBalloon = on; }
    int32_t nGetCombo() const { return m_nCombo; }
    int32_t nGetComboCounter() const { return m_nComboCounter; }
    bool isMarkerShown() const;

protected:
    // The marker drawn from part (with drawType) and hidden.
    void DrawMarker(int32_t part, int32_t drawType);
    // The combo flag: whether the battle's chosen combos hold id (present false: none).
    void SetCombo(bool present, int32_t id);
    // The marker hidden and its cycle restarted; shown: whether the view now shows.
    void ResetMarker(int32_t shown);
    // The view, then sprites, registered with the managers; the view's answer.
    bool bAddWithSprites(std::initializer_list<CQuorSprite*> sprites);
    // sprites, then the view, taken from the managers; the view's answer.
    bool bRemoveWithSprites(std::initializer_list<CQuorSprite*> sprites);

    CImageSprite* m_pMarker = nullptr;
    int32_t m_nBalloon = 0;
    int32_t m_nShown = 0;
    bool m_bCreated = false;

private:
    int32_t m_nCombo = 0;
    int32_t m_nComboCounter = 0;
};

class CCouncilPersonView : public CCouncilMarkedView {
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
    using CCouncilMarkedView::Update;
    void UpdatePower();
    void SetVisible(int32_t visible) override;
    void SetEnable(int32_t enable) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    CUnitFormation* pcGetUnit() const { return m_pUnit; }
    int32_t nGetLeadership() const { return m_nLeadership; }
    bool isFocused() const { return m_bFocused; }
    CFontSprite* pcGetName() const { return m_pName; }

private:
    void UpdateBalloon();

    CImageSprite* m_pFace = nullptr;
    CImageSprite* m_pFrame = nullptr;
    CImageSprite* m_pArms = nullptr;
    CImageSprite* m_pPlate = nullptr;
    CFontSprite* m_pName = nullptr;
    CFontSprite* m_pTroops = nullptr;
    CSpriteNumber m_Leadership;
    CUnitFormation* m_pUnit = nullptr;
    int32_t m_nPlayerSide = 0;
    int32_t m_nLeadership = 0;
    bool m_bFocused = false;
};

class CStrategistView : public CCouncilMarkedView {
public:
    static constexpr CNPOINT kPicture{48, 60};
    static constexpr CREGION kMarker{0, -60, 48, 60};
    static constexpr int32_t kEmptyPart = 5100;

    CStrategistView() = default;
    ~CStrategistView() override;
    CStrategistView(const CStrategistView&) = delete;
    CStrategistView& operator=(const CStrategistView&) = delete;

    // id, priority, region, parent, strategist (null: the side has none), allocator.
    bool Create(uint32_t id, uint32_t priority, const CREGION& region, CView* parent, const CPerson* strategist,
                ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    void OnSetFocus() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    const CPerson* pcGetStrategist() const { return m_pStrategist; }
    // The picture shows the empty part (the side has no strategist).
    bool isEmptyPicture() const { return m_bEmpty; }

private:
    CImageSprite* m_pPicture = nullptr;
    const CPerson* m_pStrategist = nullptr;
    bool m_bEmpty = false;
};
