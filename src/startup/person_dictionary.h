// The officer dictionary: one officer at a time in detail (name and reading, abilities, parents, troop
// type, face, biography, tactic and skills; only name and reading for an officer not yet met) beside
// a scrolling list of the names handed over by an officer-directory list, two tabs with a slide, and
// in start-up mode the officer's alternate faces stepped by ZL.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "startup/startup_base_dialog.h"
#include "ui/dialogs/scroll_view.h"
#include "ui/framework/view.h"

class CGroupButton;
class CImageSprite;
class CMarkerView;
class CParamView2;
class CPerson;
class CQuorSprite;
class CQuorStrButton;
class CQuorSurface;
class CSelData;

namespace ovra {
class IMemoryAllocator;
}

// The name list's row renderer: a row frame, then the officer's name in the colour of its state.
class CRenderScrollSpritePD : public CRenderScrollSpriteBase {
public:
    // The name's colours: the shown officer's row (with and without the cursor), the cursor's row, an
    // officer not met, any other.
    static constexpr int32_t kColourShownCursor = 32;
    static constexpr int32_t kColourShown = 31;
    static constexpr int32_t kColourCursor = 30;
    static constexpr int32_t kColourUnmet = 9;
    static constexpr int32_t kColourPlain = 0;

    ~CRenderScrollSpritePD() override { Destroy(); }
    virtual bool Create(ovra::IMemoryAllocator* allocator, const CREGION& row, const CREGION& frame);
    virtual void Destroy();
    void Render(CImageSprite* sprite, SScrollSpriteRenderData* data) override;
    void RenderInValid(CImageSprite* sprite) override;
    // The officers by line and the shown officer, which the view keeps.
    void SetSource(CPerson* const* persons, uint32_t count, const EPerson* shown)
    {
        m_ppcPersons = persons;
        m_uiCount = count;
        m_peShown = shown;
    }
    // The colour of a row's name.
    static int32_t nRowColour(bool shownRow, bool cursor, bool eventOrMet);

private:
    void DrawFrame(CImageSprite* sprite);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorSurface* m_pcFrame = nullptr;
    CPerson* const* m_ppcPersons = nullptr;
    uint32_t m_uiCount = 0;
    const EPerson* m_peShown = nullptr;
};

class CPersonDictionaryView : public CView {
public:
    static constexpr uint32_t kRenderMax = 1500;
    static constexpr int32_t kRowNum = 8;
    static constexpr int32_t kMarkerNum = 21;
    static constexpr int32_t kFaceSlots = 10;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr uint32_t kListIdOffset = 0x1200;
    static constexpr uint32_t kTabIdOffset = 0x1000;
    static constexpr uint32_t kKeyGuide = 7174;
    static constexpr uint32_t kKeyGuideFace = 7198;

    CPersonDictionaryView() = default;
    ~CPersonDictionaryView() override;

    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count, EPerson officer, int32_t startup);
    void Destroy() override;
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    // L and R: the previous and next tab; ZL: the face command.
    int32_t on_l1_rdown(EVENT_DATA* event) override;
    int32_t on_r1_rdown(EVENT_DATA* event) override;
    int32_t on_l2_rdown(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;

    // Fills the shown officer's data (nothing while a slide runs or without an officer).
    void UpdateUI();
    void UpdateVisible();
    // The face of a slot of the shown officer; -1 when none is offered.
    int32_t nGetFaceID(uint32_t slot) const;
    bool bFaceSwitchable() const;
    // Whether ZL may step the faces now.
    bool IsFaceCommand() const;
    void FaceSwitchCommand();
    // Tab changes by L/R (offset -1 or 1; fresh: not an auto-repeat) and by a tap.
    void OffsetTab(int32_t offset, bool fresh);
    void EnterTab(int32_t tab);

    // The first list row shown for a start row among count rows (10 rows counted, not the 12 shown).
    static uint32_t uiFirstVisibleRow(uint32_t count, uint32_t start);
    // The alternate face of an officer's slot (0 or -1 when there is none), offered or not.
    static int32_t nAlternateFace(EPerson officer, uint32_t slot);

    EPerson eGetPerson() const { return m_ePerson; }
    uint32_t uiGetFaceSlot() const { return m_uiFaceSlot; }
    int32_t nGetTab() const { return m_nTab; }
    bool IsSliding() const { return m_nSliding != 0; }
    int32_t nGetChosen() const { return m_nChosen; }
    uint32_t uiGetRenderCount() const { return m_uiCount; }
    uint32_t uiGetFirstVisible() const { return m_uiFirstVisible; }
    CParamView2* pcGetRow(int32_t i) const { return i >= 0 && i < kRowNum ? m_apcRow[i] : nullptr; }
    CMarkerView* pcGetMarker(int32_t i) const { return i >= 0 && i < kMarkerNum ? m_apcMarker[i] : nullptr; }
    CScrollView* pcGetList() const { return m_pcList; }
    // The text each row and the name line were last given.
    const char* pszGetRowText(int32_t i) const { return i >= 0 && i < kRowNum ? m_aszText[i] : ""; }
    // Whether the face sprite holds a face now.
    bool IsFaceShown() const { return m_nFaceShown != 0; }
    bool IsBiographyShown() const { return m_nBiographyShown != 0; }
    uint32_t uiGetKeyGuide() const { return m_uiKeyGuide; }
    // Chooses list row line as a push of the list would.
    void ChooseRow(int32_t line);

private:
    void CreateScrollView();
    void CreateSprites();
    void CreateRows();
    void CreateMarkers();
    void CreateTabs();
    void SwitchScroll();
    void SetRowText(int32_t row, const char* text);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    // The base sprite's panel surface.
    CQuorSurface* m_pcPanel = nullptr;
    SScrollViewData m_ListData;
    CScrollView* m_pcList = nullptr;
    CRenderScrollSpritePD* m_pcRenderer = nullptr;
    SScrollSpriteRenderBaseData m_aRender[kRenderMax] = {};
    CPerson* m_apcPerson[kRenderMax] = {};
    uint32_t m_uiCount = 0;
    uint32_t m_uiFirstVisible = 0;
    CSelData* m_pcRows = nullptr;
    int32_t m_nChosen = -1;
    CImageSprite* m_pcListFrame = nullptr;
    CParamView2* m_apcRow[kRowNum] = {};
    // Face, list caption, left and right tab-key icons.
    CImageSprite* m_apcPicture[4] = {};
    // Biography text and frame.
    CImageSprite* m_apcBiography[2] = {};
    CMarkerView* m_apcMarker[kMarkerNum] = {};
    int32_t m_nTab = 0;
    int32_t m_nPrevTab = 0;
    float m_fSlideTimer = 0.0f;
    int32_t m_nSlideFirst = 0;
    int32_t m_nSliding = 0;
    CQuorSurface* m_pcSlideSurface = nullptr;
    CQuorSprite* m_pcSlideSprite = nullptr;
    CQuorStrButton* m_apcTab[2] = {};
    CGroupButton* m_pcTabGroup = nullptr;
    EPerson m_ePerson = static_cast<EPerson>(-1);
    int32_t m_nStartup = 0;
    uint32_t m_uiFaceSlot = 0;
    char m_aszText[kRowNum][96] = {};
    int32_t m_nFaceShown = 0;
    int32_t m_nBiographyShown = 0;
    uint32_t m_uiKeyGuide = 0;
};

class CPersonDictionaryDialog : public CStartupBaseDialog {
public:
    static constexpr int32_t kCaption = 117;
    static constexpr uint32_t kViewIdOffset = 4096;

    CPersonDictionaryDialog();
    ~CPersonDictionaryDialog() override;

    void SetSelData(CSelData* rows) { m_pcRows = rows; }
    void SetRenderDataNum(uint32_t count) { m_uiCount = count; }
    void SetPerson(EPerson officer) { m_ePerson = officer; }
    void SetStartup(int32_t startup) { m_nStartup = startup; }

    void SetVisible(int32_t visible) override;
    // X: left with X, closed as cancelled.
    int32_t on_ru_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void UpdateAll() override {}

    int32_t nGetResultIndex() const { return m_nResultIndex; }
    int32_t nGetLeftWithX() const { return m_nLeftWithX; }
    CPersonDictionaryView* pcGetView() const { return m_pcView; }

private:
    void DeleteView();

    CPersonDictionaryView* m_pcView = nullptr;
    CSelData* m_pcRows = nullptr;
    uint32_t m_uiCount = 0;
    EPerson m_ePerson = static_cast<EPerson>(-1);
    int32_t m_nStartup = 0;
    int32_t m_nResultIndex = -1;
    int32_t m_nLeftWithX = 0;
};
