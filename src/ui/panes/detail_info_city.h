// The city pane: one city on the pages "基本" (governor, standing, officers, order, defence, the
// facilities with their officers and the incomes), "軍備" (soldiers, wounded, siege engines and
// equipment) and "技術" (the city's technologies in a 3 x 3 grid and the state of its facilities),
// with a header of name, governor's face, badges, markers and the minimap, beside the list of cities
// the caller handed in.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/panes/detail_info_base.h"

class CCity;
class CCityTechEntityView;
class CDIMinimapView;
class CFontSprite;
class CHouse;
class CImageSprite;
class CMarkerView;
class CParamView2;
class CQuorSprite;

// The hook that shows the one-time explanation of city technologies (installed at start-up by the
// turn engine; none: nothing is shown).
using PFN_CITY_TECH_TUTORIAL = void (*)();
void SetCityTechTutorialHook(PFN_CITY_TECH_TUTORIAL hook);

// The city list's lines: the city's name.
class CRenderCity : public CRenderNameLine {
public:
    CRenderCity();
};

class CDetailsInfoCity : public CDetailsInfoBase {
public:
    static constexpr int32_t kRowNum = 37;
    static constexpr int32_t kMarkerNum = 4;
    static constexpr int32_t kSpriteNum = 9;
    static constexpr int32_t kTechViewNum = 9;
    static constexpr int32_t kHouseNum = 12;
    static constexpr int32_t kFirstHouseRow = 10;
    static constexpr uint32_t kTechViewId = 0x1700;
    static constexpr uint32_t kMarkerId = 38;
    static constexpr uint32_t kMinimapId = 38;
    // The technology page's place of the grid (Render offset of the right half of the slide).
    static constexpr int32_t kLeftHalf = -172;
    static constexpr int32_t kRightHalf = 680;

    CDetailsInfoCity();
    ~CDetailsInfoCity() override;

    void SetCity(ECity city);
    ECity eGetCity() const { return m_eCity; }
    CCity* pcGetCity() const { return m_pcCity; }

    // ---- the pane's contents ----
    void UpdateAll() override;
    void UpdateCity();
    void UpdateHouseParam();
    void UpdateVisible() override;
    void RenderSlide() override;
    void SlideEnded() override;
    uint32_t GetTabNum() const override { return 3; }
    void CreateRenderScrollSprite() override { CreateNameRenderer<CRenderCity>(); }
    const char* strGetKindLabel(int32_t kind) const override;

    // ---- the technology page ----
    void CreateCityTechView();
    void DeleteCityTechView();
    void UpdateCityTechView();
    void PutCityTechView(int32_t i);
    void CreateHouseSprite();
    void CreateOneHouseSprite(const CHouse* house, int32_t line);
    void DeleteHouseSprite();
    void UpdateHouseSprite();
    void UpdateHouseSpriteScroll(CNPOINT offset);
    void UpdateBalloon(int32_t view);
    // The grid's neighbour of view i in a direction (0 up, 1 down, 2 left, 3 right) and whether that
    // move wraps round the grid's edge.
    static int32_t nTechNeighbour(int32_t i, int32_t direction, int32_t* wrap);
    // A facility level's part and x: the design's level part at 951 when the level is 2 or more or
    // the facility is set and finished, else the plain part at 936.
    static void HouseLevelPart(int32_t level, int32_t designLevel, bool designSet, int32_t status, int32_t* part,
                               int32_t* x);

    // ---- the dialog ----
    void Open() override;
    void Close() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    int32_t on_st_up(EVENT_DATA* event) override;

    // ---- what tests read ----
    CParamView2* pcGetRow(int32_t row) const { return m_apcRow[row]; }
    CMarkerView* pcGetMarker(int32_t i) const { return m_apcMarker[i]; }
    CImageSprite* pcGetSprite(int32_t i) const { return m_apcSprite[i]; }
    CDIMinimapView* pcGetMinimap() const { return m_pcMinimap; }
    CCityTechEntityView* pcGetTechView(int32_t i) const { return m_apcTechView[i]; }
    CQuorSprite* pcGetHousePlate(int32_t line) const { return m_apcHousePlate[line]; }
    CQuorSprite* pcGetHouseIcon(int32_t line) const { return m_apcHouseIcon[line]; }
    CQuorSprite* pcGetHouseLevel(int32_t line) const { return m_apcHouseLevel[line]; }
    int32_t nGetHouseLines() const { return m_nHouseLines; }
    int32_t isOpened() const { return m_nOpened; }
    int32_t nGetTutorials() const { return m_nTutorials; }

private:
    void CreateParam();
    void CreateMarker();
    void CreateSprite();
    void CreateFontSprite();
    void CreateMinimap();
    void CreateNarrowDown();
    void CreateTechNavigation();
    void DeleteContent();
    // Whether image sprite i (1 to 6) or marker i (1 to 3) shows on the basic and military pages.
    bool isSpriteShown(int32_t i) const;
    bool isMarkerShown(int32_t i) const;
    bool isRowOnTab(int32_t row, uint32_t tab) const;
    bool isTechPlaced(int32_t i) const;
    // Draws the elements of a tab into the slide surface at dx.
    void RenderPage(uint32_t tab, int32_t dx);
    void ShowTechPage(int32_t show);

    CParamView2* m_apcRow[kRowNum] = {};
    CMarkerView* m_apcMarker[kMarkerNum] = {};
    CImageSprite* m_apcSprite[kSpriteNum] = {};
    CFontSprite* m_pcCaption = nullptr;
    CDIMinimapView* m_pcMinimap = nullptr;
    CCityTechEntityView* m_apcTechView[kTechViewNum] = {};
    CQuorSprite* m_apcHouseIcon[kHouseNum] = {};
    CQuorSprite* m_apcHousePlate[kHouseNum] = {};
    CQuorSprite* m_apcHouseLevel[kHouseNum] = {};
    CFontSprite* m_pcHouseHeading = nullptr;
    CImageSprite* m_pcHouseHeadingPlate = nullptr;
    CImageSprite* m_pcDivider = nullptr;
    int32_t m_nHouseLines = 0;
    int32_t m_nOpened = 0;
    int32_t m_nTutorials = 0;
    bool m_bTechGroups = false;
    bool m_bHouseGroups = false;
    ECity m_eCity = static_cast<ECity>(-1);
    CCity* m_pcCity = nullptr;
};
