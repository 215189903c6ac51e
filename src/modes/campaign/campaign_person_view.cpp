// One stage panel of the campaign map: its picture or locked picture, its button, the cursor, the
// placement under the viewport and the appearance of a newly opened stage.
#include "modes/campaign/campaign_person_view.h"

#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_menu_cmd_ctrl.h"
#include "modes/campaign/campaign_sprites.h"
#include "sound/sound_manager.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace campaign_person_view_impl {

constexpr int32_t kGroupStage = 325;
constexpr int32_t kGroupStageExtra = 327;
constexpr int32_t kPartPicture = 5846;
constexpr int32_t kPartLocked = 5906;
constexpr int32_t kPartFinalLocked = 5916;
constexpr uint32_t kSpritePriority = 10;
constexpr uint32_t kButtonPriority = 5;
constexpr uint32_t kMarkPriority = 11;
// The marks inside the panel: the name plate, the cleared-mission count (5922 + n), the sign of all
// missions cleared and the cleared stamp.
constexpr CREGION kMark[CCampaignPersonView::kMarkNum] = {
    {0, 113, 180, 60}, {113, 142, 12, 20}, {114, 142, 28, 20}, {1, 85, 64, 44}};
constexpr int32_t kPartPlate = 5813;
constexpr int32_t kPartCount = 5922;
constexpr int32_t kPartAllMissions = 5805;
constexpr int32_t kPartStamp = 5809;
constexpr int32_t kAllMissions = 3;

void Show(CImageSprite* sprite, bool on)
{
    if (sprite != nullptr) {
        sprite->SetVisible(on ? 1 : 0);
    }
}

// alpha x 2.55 truncated, within 0..255.
int32_t nPercentAlpha(int32_t percent)
{
    const int32_t alpha = percent * 255 / 100;
    return alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
}

}  // namespace campaign_person_view_impl

using namespace campaign_person_view_impl;

void CCampaignPersonButton::PlaySE(int32_t id)
{
    if (id != kNoSound) {
        sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    }
}

CCampaignPersonView::~CCampaignPersonView() { Destroy(); }

void CCampaignPersonView::Create(ECampaignStage stage, const CREGION& region, uint32_t id, uint32_t priority,
                                 ovra::IMemoryAllocator* allocator, CField* parent)
{
    m_eStage = stage;
    m_pAllocator = pWidgetAllocator(allocator);
    CView::Create(id, priority, region, parent, m_pAllocator);
    LoadDialogParts(kGroupStage, 1);
    LoadDialogParts(kGroupStageExtra, 1);
    const int32_t s = static_cast<int32_t>(stage) < 15 ? static_cast<int32_t>(stage) : 0;
    const CREGION whole(region.x, region.y, kSize, kSize);
    m_pcPicture = campaign_sprites::pMakePartSprite(parent, m_pAllocator, whole, priority + kSpritePriority,
                                                   kPartPicture + 4 * s);
    m_pcLocked = campaign_sprites::pMakePartSprite(parent, m_pAllocator, whole, priority + kSpritePriority,
                                                  s == kFinalStage ? kPartFinalLocked : kPartLocked);
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const int32_t missions = data != nullptr ? data->nGetClearMissionNum(stage) : 0;
    const int32_t parts[kMarkNum] = {kPartPlate, kPartCount + (missions < kAllMissions ? missions : 0),
                                     kPartAllMissions, kPartStamp};
    for (int32_t i = 0; i < kMarkNum; ++i) {
        m_apcMark[i] = campaign_sprites::pMakePartSprite(
            parent, m_pAllocator,
            CREGION(region.x + kMark[i].x, region.y + kMark[i].y, kMark[i].width, kMark[i].height),
            priority + kMarkPriority, parts[i]);
    }
    m_pcButton = pNewWidgetObject<CCampaignPersonButton>(m_pAllocator, id + 1, priority + kButtonPriority,
                                                         CREGION(0, 0, kSize, kSize), this, m_pAllocator);
    if (m_pcButton != nullptr) {
        AddView(m_pcButton);
        m_pcButton->SetPushable(m_bHidden ? 0 : 1);
        m_pcButton->SetPushSE(kSeDecide);
        m_pcButton->SetRefuseSE(kSeLocked);
    }
    ApplyVisible();
}

void CCampaignPersonView::Destroy()
{
    if (m_pAllocator == nullptr) {
        return;
    }
    if (m_pcButton != nullptr) {
        if (g_WindowSystem.pGetFocusView() == m_pcButton) {
            g_WindowSystem.SetFocusView(nullptr, 1);
        }
        DelView(m_pcButton);
        m_pcButton->Destroy();
        DeleteWidgetObject(m_pcButton, m_pAllocator);
    }
    campaign_sprites::Drop(m_pcPicture, m_pAllocator);
    campaign_sprites::Drop(m_pcLocked, m_pAllocator);
    for (CImageSprite*& mark : m_apcMark) {
        campaign_sprites::Drop(mark, m_pAllocator);
    }
    LoadDialogParts(kGroupStageExtra, 0);
    LoadDialogParts(kGroupStage, 0);
    m_pAllocator = nullptr;
}

void CCampaignPersonView::ApplyVisible()
{
    const bool shown = isVisible() && m_bInViewport;
    if (m_pcButton != nullptr) {
        m_pcButton->SetVisible(shown && m_bFocused ? 1 : 0);
    }
    Show(m_pcPicture, shown && !m_bHidden);
    Show(m_pcLocked, shown && m_bHidden);
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const int32_t missions = data != nullptr ? data->nGetClearMissionNum(m_eStage) : 0;
    const bool open = shown && !m_bHidden;
    m_abMark[0] = open;
    m_abMark[1] = open && missions < kAllMissions;
    m_abMark[2] = open && missions >= kAllMissions;
    m_abMark[3] = open && data != nullptr && data->IsGetClear(m_eStage);
    for (int32_t i = 0; i < kMarkNum; ++i) {
        Show(m_apcMark[i], m_abMark[i]);
    }
    if (m_pcPicture != nullptr) {
        m_pcPicture->SetAlpha(static_cast<uint8_t>(m_nPictureAlpha));
    }
    if (m_pcLocked != nullptr) {
        m_pcLocked->SetAlpha(static_cast<uint8_t>(m_nLockedAlpha));
    }
}

void CCampaignPersonView::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    ApplyVisible();
}

bool CCampaignPersonView::bAddToManager()
{
    for (CImageSprite* sprite : {m_pcLocked, m_pcPicture}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    for (CImageSprite* mark : m_apcMark) {
        if (mark != nullptr) {
            mark->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

void CCampaignPersonView::InCursor()
{
    m_bFocused = true;
    ApplyVisible();
}

void CCampaignPersonView::OutCursor()
{
    m_bFocused = false;
    ApplyVisible();
}

void CCampaignPersonView::RenderSprite()
{
    const CREGION& area = rcGetArea();
    const CNPOINT at = CCampaignMenuCmdCtrl::ptGetOnMaskPos(CNPOINT(area.x, area.y));
    m_bInViewport = !(at.x + kSize < 1 || at.x >= kViewportWidth);
    for (CImageSprite* sprite : {m_pcPicture, m_pcLocked}) {
        if (sprite != nullptr) {
            sprite->SetAreaPos(area.x, area.y);
        }
    }
    for (int32_t i = 0; i < kMarkNum; ++i) {
        if (m_apcMark[i] != nullptr) {
            m_apcMark[i]->SetAreaPos(area.x + kMark[i].x, area.y + kMark[i].y);
        }
    }
    ApplyVisible();
}

void CCampaignPersonView::StartAnimation()
{
    m_nFrame = 0;
    UpdateAnimation();
    m_nFrame = 0;
}

void CCampaignPersonView::UpdateAnimation()
{
    if (m_nFrame < 0) {
        return;
    }
    const int32_t f = m_nFrame;
    if (m_eStage == kFinalStage) {
        m_nLockedAlpha = f <= 36 ? 255 * f / 37 : (f <= 54 ? 255 : (f <= 66 ? 255 - 255 * (f - 55) / 12 : 0));
        m_nPictureAlpha = f <= 57 ? 0 : (f <= 62 ? 255 * (f - 58) / 5 : 255);
    } else {
        m_nLockedAlpha = f <= 19 ? 255 : (f <= 29 ? nPercentAlpha(300 - 10 * f) : 0);
        m_nPictureAlpha = f <= 21 ? 0 : (f <= 27 ? nPercentAlpha(20 * f - 440) : 255);
    }
    // Both pictures show while the locked one gives way to the stage's own.
    Show(m_pcPicture, isVisible() && m_bInViewport);
    Show(m_pcLocked, isVisible() && m_bInViewport && m_nLockedAlpha > 0);
    if (m_pcPicture != nullptr) {
        m_pcPicture->SetAlpha(static_cast<uint8_t>(m_nPictureAlpha));
    }
    if (m_pcLocked != nullptr) {
        m_pcLocked->SetAlpha(static_cast<uint8_t>(m_nLockedAlpha));
    }
    if (m_bHold) {
        return;
    }
    ++m_nFrame;
    if (m_nFrame > nLastFrame()) {
        m_nFrame = -1;
        m_bHidden = false;
        m_bNewOpen = false;
        m_nPictureAlpha = 255;
        m_nLockedAlpha = 255;
        if (m_pcButton != nullptr) {
            m_pcButton->SetPushable(1);
        }
        ApplyVisible();
    }
}

void CCampaignPersonView::Update(float seconds)
{
    UpdateAnimation();
    CView::Update(seconds);
}
