// The force pane: one force on the pages "基本" (its figures, relations, the ruler's face, its colour
// and a minimap of its territory) and "技法" (the research in progress and 18 technology boxes), beside
// the list of forces the caller handed in.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/panes/detail_info_base.h"

class CDIMinimapView;
class CDITechnologyView;
class CFontSprite;
class CForce;
class CImageSprite;
class CParamView2;

// The force list's lines: the force's name.
class CRenderForce : public CRenderNameLine {
public:
    CRenderForce();
};

class CDetailsInfoForce : public CDetailsInfoBase {
public:
    static constexpr int32_t kRowNum = 32;
    static constexpr int32_t kTechRowNum = 6;
    static constexpr int32_t kSpriteNum = 10;
    static constexpr int32_t kBoxNum = 18;
    static constexpr int32_t kUniqueBox = 17;
    static constexpr uint32_t kTabButtonId = 4352;
    static constexpr uint32_t kNarrowButtonId = 4608;
    static constexpr uint32_t kBoxId = 4864;
    static constexpr uint32_t kMinimapId = 33;

    // One box's pad neighbours (up, down, left, right; -1 none) and wrap flags.
    struct SBoxNavigation {
        int32_t anNext[4];
        int32_t anWrap[4];
    };

    CDetailsInfoForce();
    ~CDetailsInfoForce() override;

    void SetForce(EForce force);
    EForce eGetForce() const { return m_eForce; }
    CForce* pcGetForce() const { return m_pcForce; }

    void UpdateAll() override;
    void UpdateForce();
    void UpdateTechnology();
    void UpdateNarrowDown();
    void UpdateVisible() override;
    void RenderSlide() override;
    uint32_t GetTabNum() const override { return 2; }
    void CreateRenderScrollSprite() override { CreateNameRenderer<CRenderForce>(); }

    void Open() override;
    void Close() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    int32_t on_st_up(EVENT_DATA* event) override;

    // The navigation of box b, with boxes 0 and 13 wired by whether box 17 is shown.
    static SBoxNavigation sBoxNavigation(int32_t box, bool uniqueShown);
    // The first technology 17..21 with a maximum level above 0 for the force; -1 when none.
    static int32_t nUniqueTechnology(const CForce& force);
    // The highest technology 0..21 the force researches; -1 when none.
    static int32_t nResearched(const CForce& force);

    // ---- what tests read ----
    CParamView2* pcGetRow(int32_t row) const { return m_apcRow[row]; }
    CParamView2* pcGetTechRow(int32_t row) const { return m_apcTechRow[row]; }
    CDITechnologyView* pcGetBox(int32_t box) const { return m_apcBox[box]; }
    CDIMinimapView* pcGetMinimap() const { return m_pcMinimap; }
    CImageSprite* pcGetSprite(int32_t i) const { return m_apcSprite[i]; }
    const SBoxNavigation& rGetBoxNavigation(int32_t box) const { return m_aNavigation[box]; }

private:
    void CreateParam();
    void CreateSprite();
    void CreateBoxes();
    void CreateNarrowDown();
    void WireBoxes();
    void UpdateParam();
    void DeleteContent();
    void RenderPage(uint32_t tab, int32_t dx);
    void ShowPage(uint32_t tab, int32_t show);

    CParamView2* m_apcRow[kRowNum] = {};
    CParamView2* m_apcTechRow[kTechRowNum] = {};
    CImageSprite* m_apcSprite[kSpriteNum] = {};
    CFontSprite* m_pcCaption = nullptr;
    CDIMinimapView* m_pcMinimap = nullptr;
    CDITechnologyView* m_apcBox[kBoxNum] = {};
    // The boxes' places in the focus list, which keeps pointers to them while the pane is open.
    LayoutHelper::SLayout m_aBoxFocus[kBoxNum] = {};
    SBoxNavigation m_aNavigation[kBoxNum] = {};
    EForce m_eForce = static_cast<EForce>(-1);
    CForce* m_pcForce = nullptr;
    uint32_t m_dwColour = 0x40404040u;
};
