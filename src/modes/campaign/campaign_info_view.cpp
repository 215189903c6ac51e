// The campaign map's information band: the focused stage and the balloon's fade.
#include "modes/campaign/campaign_info_view.h"

#include <cstdio>

#include "gamedata/campaign_stage.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "modes/campaign/campaign_mission_info_win.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/widgets/widget_alloc.h"

namespace campaign_info_view_impl {

// "？？？？"
constexpr const char* kUnknown = "\x81\x48\x81\x48\x81\x48\x81\x48";

constexpr int32_t kMissionX = 502;
constexpr int32_t kMissionY = 508;
constexpr int32_t kMissionStep = 41;
constexpr int32_t kMissionWidth = 520;
constexpr int32_t kMissionHeight = 48;
constexpr uint32_t kMissionIdOffset = 12288;
constexpr uint32_t kMissionPriority = 10;

}  // namespace campaign_info_view_impl

using namespace campaign_info_view_impl;

void CCampaignInfoView::Create(const CREGION& region, uint32_t id, uint32_t priority,
                               ovra::IMemoryAllocator* allocator, CField* parent)
{
    m_pAllocator = pWidgetAllocator(allocator);
    CView::Create(id, priority, region, parent, m_pAllocator);
    for (int32_t k = 0; k < kMissionNum; ++k) {
        CCampaignMissionInfo* row = pNewWidgetObject<CCampaignMissionInfo>(m_pAllocator);
        if (row == nullptr) {
            continue;
        }
        row->Create(static_cast<ECampaignStage>(0), k,
                    CREGION(kMissionX, kMissionY + kMissionStep * k, kMissionWidth, kMissionHeight),
                    id + static_cast<uint32_t>(k) + kMissionIdOffset, priority + kMissionPriority, m_pAllocator, this);
        AddView(row);
        m_apcMission[k] = row;
    }
}

CCampaignInfoView::~CCampaignInfoView() { Destroy(); }

void CCampaignInfoView::Destroy()
{
    for (CCampaignMissionInfo*& row : m_apcMission) {
        if (row != nullptr) {
            DelView(row);
            row->Destroy();
            DeleteWidgetObject(row, m_pAllocator);
        }
    }
}

void CCampaignInfoView::SetStage(ECampaignStage stage, int32_t selectable)
{
    m_eStage = stage;
    m_bSelectable = selectable != 0;
    const CCampaignStage* record = pcBound(cGetCampaignStageElement()->pcGetCampaignStage(stage));
    const CPerson* officer =
        record != nullptr ? g_GameData.cGetPersonElement()->pcGetPerson(record->eGetPerson()) : nullptr;
    if (officer == nullptr) {
        return;
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetOneNarration(m_bSelectable ? "" : CreateMessage(CMsgArgs(kMsgLocked)));
    }
    std::snprintf(m_szOfficer, sizeof(m_szOfficer), "%s", m_bSelectable ? officer->strGetFullName() : kUnknown);
    for (CCampaignMissionInfo* row : m_apcMission) {
        if (row != nullptr) {
            row->UpdateStatus(stage, selectable);
        }
    }
    if (!m_bSelectable && (m_nBalloonState == kBalloonFadeIn || m_nBalloonState == kBalloonShown)) {
        m_nBalloonState = kBalloonFadeOut;
    }
}

void CCampaignInfoView::EnterFukidashiButton()
{
    if (m_nBalloonState == kBalloonHidden) {
        m_nBalloonState = kBalloonFadeIn;
    } else if (m_nBalloonState == kBalloonShown) {
        m_nBalloonState = kBalloonFadeOut;
    }
}

void CCampaignInfoView::UpdateFukidashi()
{
    if (m_nBalloonState == kBalloonFadeIn) {
        m_nBalloonAlpha += kBalloonStep;
    } else if (m_nBalloonState == kBalloonFadeOut) {
        m_nBalloonAlpha -= kBalloonStep;
    } else {
        return;
    }
    if (m_nBalloonAlpha <= 0) {
        m_nBalloonAlpha = 0;
        m_nBalloonState = kBalloonHidden;
    } else if (m_nBalloonAlpha >= 255) {
        m_nBalloonAlpha = 255;
        m_nBalloonState = kBalloonShown;
    }
}
