// The district pane: one district on one page (its commander's face, name and rank, its force, figures,
// policies and domestic plans, and a minimap of its cities) beside the list of districts the caller
// handed in, with the related lists of its cities and officers.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/panes/detail_info_base.h"

class CDIMinimapView;
class CDistrict;
class CFontSprite;
class CImageSprite;
class CParamView2;

// The district list's lines: the commander's name.
class CRenderDistrict : public CRenderNameLine {
public:
    CRenderDistrict();
};

class CDetailsInfoDistrict : public CDetailsInfoBase {
public:
    static constexpr int32_t kRowNum = 28;
    static constexpr int32_t kSpriteNum = 4;
    static constexpr uint32_t kMinimapId = 29;
    // The policy and plan rows, empty for the sovereign's own district.
    static constexpr int32_t kFirstPlanRow = 16;

    CDetailsInfoDistrict();
    ~CDetailsInfoDistrict() override;

    // The index kept and its record looked up (null for an invalid index).
    void SetDistrict(EDistrict district);
    EDistrict eGetDistrict() const { return m_eDistrict; }
    CDistrict* pcGetDistrict() const { return m_pcDistrict; }

    void UpdateAll() override;
    void UpdateDistrict();
    uint32_t GetTabNum() const override { return 1; }
    void CreateRenderScrollSprite() override { CreateNameRenderer<CRenderDistrict>(); }

    void Open() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // ---- what tests read ----
    CParamView2* pcGetRow(int32_t row) const { return m_apcRow[row]; }
    CDIMinimapView* pcGetMinimap() const { return m_pcMinimap; }
    CImageSprite* pcGetSprite(int32_t i) const { return m_apcSprite[i]; }
    uint32_t dwGetChipColour() const { return m_dwColour; }

private:
    void DeleteContent();

    CParamView2* m_apcRow[kRowNum] = {};
    CImageSprite* m_apcSprite[kSpriteNum] = {};
    CFontSprite* m_pcCaption = nullptr;
    CDIMinimapView* m_pcMinimap = nullptr;
    EDistrict m_eDistrict = static_cast<EDistrict>(-1);
    CDistrict* m_pcDistrict = nullptr;
    uint32_t m_dwColour = 0x40404040u;
};
