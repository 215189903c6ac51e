// The new game's sovereign selection on the middle map: the free function the list control calls for
// the force list's map form, the rows' conversions between list order and force order, the start-up
// dialog that shows the map with the city placement shuffle, and the view of the figures and ruler's
// portrait of the force under the cursor.
#pragma once

#include <cstdint>

#include "startup/newgame/city_shuffle.h"
#include "startup/startup_anime.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/view.h"

class CForce;
class CImageSprite;
class CMiddleMap;
class CParamView2;
class CSelData;

namespace ovra {
class IMemoryAllocator;
}

// The force chosen by the sovereign selection.
struct SForceSelectParam {
    int32_t nForce = -1;
};

// The rows of the list form (list order) into the map form (indexed by force number) and back; each
// does nothing when either array is null. Back into the list, the rows come in force order.
void ChangeForceSelDataListToSovMap(const CSelData* list, CSelData* map, uint32_t count);
void ChangeForceSelDataSovMapToList(const CSelData* map, CSelData* list, uint32_t count);
// Runs the dialog on the force-indexed rows; true when decided with a valid selected force.
bool bShowSovereignMapDialog(CSelData* map, ovra::IMemoryAllocator* allocator);

class CStartupSovereignView : public CView {
public:
    static constexpr int32_t kFigureNum = 6;
    static constexpr uint32_t kFigureIdOffset = 4115;

    CStartupSovereignView() = default;
    ~CStartupSovereignView() override;
    CStartupSovereignView(const CStartupSovereignView&) = delete;
    CStartupSovereignView& operator=(const CStartupSovereignView&) = delete;

    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& /*record*/) override {}
    bool bAddToManager() override;

    // The figures and the portrait of the force owning city as the middle map shows it.
    void UpdateParam(int32_t city);
    void UpdateFace(int32_t city);
    void SetAnimeAlpha(int32_t alpha);
    bool ReadScenario() const { return false; }
    void UpdateVisible() {}
    void UpdateUI() {}
    void SetMiddleMap(CMiddleMap* map) { m_pcMap = map; }

    CParamView2* pcGetFigure(int32_t row) const { return row >= 0 && row < kFigureNum ? m_apcFigure[row] : nullptr; }
    CImageSprite* pcGetPortrait() const { return m_pcPortrait; }
    // The right texts last set on the figures, and the face number drawn last (-1: none).
    const char* pszGetFigureText(int32_t row) const { return row >= 0 && row < kFigureNum ? m_aszFigure[row] : ""; }
    int32_t nGetShownFace() const { return m_nShownFace; }

private:
    CForce* pcOwner(int32_t city) const;

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CImageSprite* m_pcGate = nullptr;
    CImageSprite* m_pcPortrait = nullptr;
    CParamView2* m_apcFigure[kFigureNum] = {};
    CQuorSurface* m_pcPanel = nullptr;
    CMiddleMap* m_pcMap = nullptr;
    bool m_bButtonPartsLoaded = false;
    char m_aszFigure[kFigureNum][64] = {};
    int32_t m_nShownFace = -1;
};

class CDavrOpeningMiddleMapSelectDialog : public CStartupBaseDialog {
public:
    static constexpr int32_t kCaption = 80;
    static constexpr int32_t kHelpTopic = 258;
    static constexpr int32_t kKeyGuideMessage = 7166;
    static constexpr int32_t kNoForceMessage = 5199;
    static constexpr uint32_t kMapPriority = 368;
    static constexpr int32_t kFadeMs = 250;
    // The stick's step: pixels per full deflection, and the cursor's bounds around the map.
    static constexpr float kStickStep = 10.14f;
    static constexpr int32_t kCursorShiftX = 20;
    static constexpr int32_t kCursorExtraHeight = 14;
    static constexpr int32_t kShuffleSound = 4;
    static constexpr int32_t kRefuseSound = 5;
    static constexpr int32_t kListSound = 1;

    CDavrOpeningMiddleMapSelectDialog() { m_eHelpId = static_cast<EHelpId>(kHelpTopic); }
    ~CDavrOpeningMiddleMapSelectDialog() override;

    // Keeps the two numbers (they change nothing), then the frame's Initialize.
    virtual void Initialize(SQuorDialogParam& param, int32_t first, uint32_t second);
    using CStartupBaseDialog::Initialize;
    // The frame's run without a parent; 0 when no valid force is selected.
    virtual int32_t DoModal();
    using CStartupBaseDialog::DoModal;
    void SetSelData(CSelData* rows)
    {
        if (rows != nullptr) {
            m_pRows = rows;
        }
    }
    // The first selected row (force order) whose force exists; null for none.
    CForce* GetSelectedForce() const;
    bool GetSelectedParam(SForceSelectParam* out) const;
    void InitBackGroundLayer0() {}
    void InitBackGroundLayer1(CImageSprite* sprite);

    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    int32_t on_lu_rdown(EVENT_DATA* event) override;
    int32_t on_ld_rdown(EVENT_DATA* event) override;
    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_ls_down(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;
    void CreateButton() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    void EnterThirdButton() override {}
    void UpdateAll() override { UpdateButton(); }
    void UpdateButton();

    // The shuffle (30.114's placement) and its display on the map.
    void ShuffleCity();
    void InitializeShuffleCity();
    void UpdateShuffleMiddleMap();

    CMiddleMap* pcGetMap() const { return m_pcMap; }
    CStartupSovereignView* pcGetView() const { return m_pcView; }
    const CCityShuffle& rGetShuffle() const { return m_Shuffle; }
    int32_t nGetCurrentCity() const { return m_nCurrentCity; }
    CImageSprite* pcGetShuffleText() const { return m_pcShuffleText; }

private:
    void CreateMainView();
    void DeleteMainView();
    void CreateOther();
    void CreateShuffleSprite();
    void DeleteShuffleSprite();
    void RestoreShuffle();
    // Hands the shown shuffle to the game object (or clears its flag).
    void KeepShuffle();
    void CheckPushedCity();
    void SetAnimeAlpha(int32_t alpha);

    CMiddleMap* m_pcMap = nullptr;
    int32_t m_nCurrentCity = -1;
    int32_t m_nPushedCity = -1;
    CSelData* m_pRows = nullptr;
    int32_t m_nRowNum = 0;
    CStartupSovereignView* m_pcView = nullptr;
    CStartupAnimeManager m_Fade;
    bool m_bCursorCreated = false;
    CCityShuffle m_Shuffle;
    int32_t m_bShuffleShown = 0;
    CImageSprite* m_pcShuffleBar = nullptr;
    CImageSprite* m_pcShuffleText = nullptr;
    int32_t m_nFirst = 0;
    uint32_t m_uiSecond = 0;
};
