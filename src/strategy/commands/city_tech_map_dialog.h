// The city-technology map: the middle map beside a scrolling list of the city technologies, recoloured
// for the technology under the list's cursor (cities that have it, lack it or have it sealed), with
// PLUS moving the focus between the list and the map.
#pragma once

#include <cstdint>

#include "strategy/commands/middle_map_dialog.h"
#include "ui/dialogs/scroll_view.h"

class CCityTech;

// Draws a row of the technology list: its background and the technology's name in the font colour of
// the row's two state words.
class CRenderCityTech : public CRenderScrollSpriteBase {
public:
    static constexpr int32_t kRowWidth = 120;
    static constexpr int32_t kRowHeight = 32;

    // The row background made over the row size from the allocator.
    bool bCreate(ovra::IMemoryAllocator* allocator);
    void Destroy();
    ~CRenderCityTech() override { Destroy(); }
    void Render(CImageSprite* row, SScrollSpriteRenderData* data) override;
    void RenderInValid(CImageSprite* row) override;
    // The font colour of a row by its two state words.
    static int32_t nFontColour(uint32_t first, uint32_t second);

private:
    CQuorSurface* m_pcBackground = nullptr;
};

class CCityTechMapDialog : public CMiddleMapDialog {
public:
    static constexpr int32_t kRowMax = 37;
    static constexpr uint32_t kListId = 0x805000;

    CCityTechMapDialog() = default;
    ~CCityTechMapDialog() override;

    void Open() override;
    void Close() override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    int32_t on_lu_rdown(EVENT_DATA* event) override;
    int32_t on_ld_rdown(EVENT_DATA* event) override;
    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;

    void ChangeFocus();
    int32_t nGetFocusFlag() const { return m_nFocusList; }
    uint32_t uiGetRowNum() const { return m_Data.uiCount; }
    // The technology of list row i; null past the rows.
    CCityTech* pcGetRowTech(int32_t row) const;
    ECityTech eGetShownTech() const { return m_eShownTech; }
    CScrollView* pcGetList() const { return m_pcList; }

protected:
    void CreateMiddleMap() override;

private:
    void CreateScrollView();
    void DeleteScrollView();
    void CreateImageSprite();
    void DeleteImageSprite();
    void CreateFontSprite();
    void DeleteFontSprite();
    void CreateHanrei();
    void ShowTech(int32_t row);

    int32_t m_nFocusList = 1;
    CScrollView* m_pcList = nullptr;
    CRenderCityTech* m_pcRender = nullptr;
    SScrollViewData m_Data;
    SScrollSpriteRenderBaseData m_aRow[kRowMax];
    CFontSprite* m_pcTitle = nullptr;
    CImageSprite* m_apcFrame[2] = {};
    ECityTech m_eShownTech = static_cast<ECityTech>(-1);
};

class CStrategyCityTechMapCtrl {
public:
    // As the middle-map controller, with the city-technology dialog, its frame (0, 0) 1,024 x 436 and
    // only a cancel button.
    static int32_t DoCommand(ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b, CView* parent,
                             SStrategyMiddleMapParam param);
};
