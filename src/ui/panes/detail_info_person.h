// The officer pane: one officer on the pages "基本" (basic rows, face, status markers and the skill
// grid), "列伝" (family rows and biography) and "秘策" (the five secret-plan plates, or in the campaign
// strategist variant the campaign's plans), beside the list of officers the caller handed in.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/panes/detail_info_base.h"

class CFontSprite;
class CHisakuInfo;
class CImageSprite;
class CMarkerView;
class CParamView2;
class CPerson;

// The officer list's lines: the officer's name.
class CRenderPerson : public CRenderNameLine {
public:
    CRenderPerson();
};

class CDetailsInfoPerson : public CDetailsInfoBase {
public:
    static constexpr int32_t kBasicRows = 21;
    static constexpr int32_t kFamilyRows = 4;
    static constexpr int32_t kSkillNum = 20;
    static constexpr int32_t kPlateNum = 5;
    static constexpr int32_t kCampaignPlans = 38;
    static constexpr int32_t kBiographyColumns = 50;
    static constexpr int32_t kBiographyLines = 10;
    // Ten lines of fifty columns, their line feeds and the colour codes repeated after each break.
    static constexpr uint32_t kBiographyTextSize = 1024;
    static constexpr uint32_t kSkillMarkerId = 4864;
    static constexpr uint32_t kTabButtonId = 4352;
    static constexpr uint32_t kNarrowButtonId = 4608;
    // The officer whose campaign plans the strategist variant colours by the campaign data.
    static constexpr int32_t kCampaignOfficer = 1297;

    CDetailsInfoPerson();
    ~CDetailsInfoPerson() override;

    void SetPerson(EPerson person);
    void SetCampaignStrategist(int32_t on) { m_nCampaign = on; }
    EPerson eGetPerson() const { return m_ePerson; }
    CPerson* pcGetPerson() const { return m_pcPerson; }

    // ---- the pane's contents ----
    void UpdateAll() override;
    void UpdatePerson();
    void UpdateNarrowDown();
    void UpdateVisible() override;
    void RenderSlide() override;
    uint32_t GetTabNum() const override { return 3; }
    void CreateRenderScrollSprite() override { CreateNameRenderer<CRenderPerson>(); }

    void Open() override;
    void Close() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    int32_t on_l1_rdown(EVENT_DATA* event) override;
    int32_t on_r1_rdown(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;

    // The skill grid's neighbour of skill s in a direction (0 up, 1 down, 2 left, 3 right) and whether
    // that move wraps around the grid's edge.
    static int32_t nSkillNeighbour(int32_t s, int32_t direction, int32_t* wrap);
    // The append text of an ability row: "+%2d" / "-%2d" of the difference, "" when equal.
    static void AbilityAppend(int32_t base, int32_t effective, char* out, uint32_t size);
    // The colour chip's colour word: each byte b of the force colour as b x 64 / 255 (64 is full).
    static uint32_t dwChipColour(uint32_t word);
    // The biography page's text: the biography broken into lines of at most 50 columns, 10 lines at
    // most, characters that may not begin a line hanging past the width; its number of lines.
    static int32_t nBiographyText(const char* biography, char* out, uint32_t size);
    // The title row's caption from the name, courtesy name and their readings.
    static void TitleCaption(const char* name, const char* azaname, const char* rubi, const char* azarubi, char* out,
                             uint32_t size);

    // ---- what tests read ----
    CParamView2* pcGetBasicRow(int32_t row) const { return m_apcBasic[row]; }
    CParamView2* pcGetFamilyRow(int32_t row) const { return m_apcFamily[row]; }
    CParamView2* pcGetTitleRow() const { return m_pcTitle; }
    CMarkerView* pcGetSkillMarker(int32_t s) const { return m_apcSkill[s + 1]; }
    CMarkerView* pcGetInfoMarker(int32_t i) const { return m_apcInfo[i]; }
    CMarkerView* pcGetCampaignMarker(int32_t i) const { return m_apcCampaign[i]; }
    CHisakuInfo* pcGetPlate(int32_t i) const { return m_apcPlate[i]; }
    CQuorStrButton* pcGetTabButton(int32_t t) const { return m_apcTab[t]; }
    CImageSprite* pcGetSprite(int32_t i) const { return m_apcSprite[i]; }
    int32_t isCampaign() const { return m_nCampaign; }

private:
    void CreateParam();
    void CreateSprite();
    void CreateMarker();
    void CreateGroupButton();
    void CreateNarrowDown();
    void CreateHisakuInfo();
    void CreateSkillNavigation();
    void UpdateParam();
    void DeleteContent();
    // The widgets of a tab drawn into the slide surface, shifted by dx.
    void RenderPage(uint32_t tab, int32_t dx);
    void ShowPage(uint32_t tab, int32_t show);

    CParamView2* m_pcTitle = nullptr;
    CParamView2* m_apcBasic[kBasicRows] = {};
    CParamView2* m_apcFamily[kFamilyRows] = {};
    CImageSprite* m_apcSprite[8] = {};
    CFontSprite* m_pcCaption = nullptr;
    CMarkerView* m_apcInfo[3] = {};
    CMarkerView* m_apcSkill[kSkillNum + 1] = {};
    CHisakuInfo* m_apcPlate[kPlateNum] = {};
    CParamView2* m_apcCampaignRow[3] = {};
    CMarkerView* m_apcCampaign[kCampaignPlans] = {};
    CImageSprite* m_apcSeparator[2] = {};
    int32_t m_nCampaign = 0;
    EPerson m_ePerson = static_cast<EPerson>(-1);
    CPerson* m_pcPerson = nullptr;
};
