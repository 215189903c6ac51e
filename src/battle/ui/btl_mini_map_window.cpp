// The mini-map window: its frame around the mini-map, the flares over it, the battle-map view, the
// give-up prompt of an online match against another player and the general retreat request.
#include "battle/ui/btl_mini_map_window.h"

#include "battle/field/unit_manager.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window_util.h"
#include "gamedata/stand_in_journal.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_surface.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/widget_alloc.h"
#include "ui/widgets/yn_window.h"

namespace btl_mini_map_window_cpp {

constexpr int32_t kPartGroup = 259;
constexpr int32_t kFirstPart = 4620;
constexpr int32_t kLastPart = 4628;
// With the mini-map's size of 192, this offset makes it cover 4 up to 196 in the window on both
// axes.
constexpr int32_t kMiniMapAt = 4;
// The flare effect and its place over the window.
constexpr int32_t kFlareEffect = 53;
// The give-up question and the skip question.
constexpr int32_t kMsgGiveUp = 6612;
constexpr int32_t kMsgSkip = 5388;
// The yes/no box's place beside the message window.
constexpr int32_t kPromptDx = 306;
// Both offsets are added to the message window's absolute position: a message at (100, 50) puts
// the box at (406, 196).
constexpr int32_t kPromptDy = 146;
constexpr int32_t kSeCancel = 3;

CBtlSceneManager* pScene() { return g_pBtlSceneManager; }

// Queues the general retreat of the player's first army for the player's side.
void QueueRetreat()
{
    CBtlSceneManager* scene = pScene();
    if (scene == nullptr || g_pUnitManager == nullptr) {
        return;
    }
    // The army number is passed by address with a count of 1; a caller that may have no army tests
    // for -1 beforehand.
    const int32_t army = scene->nGetUserArmy(0);
    g_pUnitManager->EnqueueCommand(BTL_COMMAND_ALL_UNIT_RETREAT, &army, 1, CBtlSceneManager::eGetPlayerSide(), 1);
}

}  // namespace btl_mini_map_window_cpp

using namespace btl_mini_map_window_cpp;

CBtlMiniMapWindow::~CBtlMiniMapWindow() { CBtlMiniMapWindow::Destroy(); }

bool CBtlMiniMapWindow::isNoField()
{
    // Without a scene the battle counts as having a field, so the full-height window and the view
    // frame are used.
    const CBtlSceneManager* scene = pScene();
    return scene != nullptr && scene->isMapWarBattle() != 0;
}

// Builds the base window first, then the background, the mini-map and, for an online match between
// players, the give-up box. False when the allocator is null or when the base window or the
// mini-map cannot be made.
bool CBtlMiniMapWindow::bCreate(const CNPOINT& position, int32_t stage, ovra::IMemoryAllocator* allocator)
{
    m_nBtlMap = 0;
    anPress[0] = 0;
    anPress[1] = 0;
    const CREGION region(0, 0, kWidth, kHeight);
    if (allocator == nullptr || !CBtlMoveWindow::bCreate(region, allocator)) {
        return false;
    }
    // Set before the remaining parts are made, so that Destroy still releases them if the
    // mini-map's creation fails; Destroy does nothing while this is false.
    m_bCreated = true;
    m_pBackground = pComposeBackground(kPartGroup, kFirstPart, kLastPart, region, position, 2, allocator);
    if (!m_MiniMap.bCreate(1, this, allocator, CNPOINT(kMiniMapAt, kMiniMapAt), static_cast<uint32_t>(stage),
                           isNoField() ? 0 : 1)) {
        return false;
    }
    CBtlSceneManager* scene = pScene();
    m_nOnline = scene != nullptr && scene->isOnline(0) ? 1 : 0;
    if (scene != nullptr && scene->isOnlinePvP(0)) {
        // In other battles the pointer stays null, which is why its users test it before use.
        m_pGiveUp = pNewWidgetObject<CYNWindow>(allocator, allocator);
    }
    if (isNoField()) {
        if (CQuorSprite* base = pcGetBaseSprite()) {
            // Source and area get the same reduced height, so the background is cut off at the
            // bottom instead of being squeezed.
            CREGION source = base->rcGetSrcRegion();
            source.height = kNoFieldHeight;
            base->SetSrcRegion(source);
            CREGION area = base->rcGetArea();
            area.height = kNoFieldHeight;
            base->SetArea(area);
        }
    }
    return true;
}

void CBtlMiniMapWindow::Destroy()
{
    if (!m_bCreated) {
        return;
    }
    // Must come before the box is deleted: closing goes through the box and also clears the
    // scene's prompt flag.
    CloseGiveUpMessage();
    if (m_pGiveUp != nullptr) {
        DeleteWidgetObject(m_pGiveUp, pGetAllocator());
        m_pGiveUp = nullptr;
    }
    // The base sprite lets go of the background before the image is released, so it is not left
    // pointing at a freed surface.
    SetBaseSpriteSurface(nullptr);
    btl_bar::ReleaseImage(m_pBackground);
    m_MiniMap.Destroy();
    m_bCreated = false;
    m_nBtlMap = 0;
    CBtlMoveWindow::Destroy();
}

void CBtlMiniMapWindow::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    // The mini-map has its own sprite, so visibility has to be passed on to it by hand.
    m_MiniMap.rGetSprite().SetVisible(visible != 0 ? 1 : 0);
    if (visible == 0) {
        HideBalloon();
    }
}

void CBtlMiniMapWindow::ChangePriority(uint32_t priority)
{
    CView::ChangePriority(priority);
    // Keeps the layers in step: with the window at 10 the mini-map is at 11, and new flares are
    // created at 12.
    m_MiniMap.rGetSprite().ChangePriority(priority + 1);
}

void CBtlMiniMapWindow::HideBalloon()
{
    CBalloonInfo* balloon = pGetBalloonInfo();
    if (balloon != nullptr && balloon->isVisible()) {
        balloon->SetVisible(0);
    }
}

void CBtlMiniMapWindow::EnterBtlMap()
{
    m_nBtlMap = 1;
    SetVisible(1);
}

void CBtlMiniMapWindow::LeaveBtlMap()
{
    m_nBtlMap = 0;
    SetVisible(0);
    HideBalloon();
}

void CBtlMiniMapWindow::OnMouseLeftDown(EVENT_DATA* event)
{
    anPress[0] = 1;
    CBtlMoveWindow::OnMouseLeftDown(event);
}

void CBtlMiniMapWindow::OnMouseRightUp(EVENT_DATA* /*event*/)
{
    // The right button closes only the battle-map view; outside it the click does nothing and
    // plays no sound.
    if (m_nBtlMap == 0) {
        return;
    }
    LeaveBtlMap();
    sndmgrPlaySE(static_cast<eSE_ID>(kSeCancel), false, static_cast<eSE_CANCEL_TYPE>(3));
}

void CBtlMiniMapWindow::CreateFlare(const CNPOINT& position)
{
    // The flares asked for go into the effect call log with the other field effects.
    g_StandInJournal.Record("CBtlMiniMapWindow::CreateFlare", position.x, position.y);
    if (!m_bCreated || g_pEffectManager == nullptr) {
        return;
    }
    // The battle position in millimetres becomes a screen point, then a mini-map point, then the
    // screen point lying over the mini-map, where the effect is placed.
    CNPOINT screen;
    CUnitManager::MilliMeterToScreen(&screen, position);
    CNPOINT mini;
    m_MiniMap.ScreenToMiniMap(mini, screen);
    CNPOINT at;
    m_MiniMap.MiniMapToScreenOverlapMiniMap(at, mini);
    CEffectAnime* effect = g_pEffectManager->pcCreateEffect(static_cast<EEffect>(kFlareEffect), at, 0, 0, 0,
                                                            CEffectManager::BUFFER_AUTO);
    if (effect != nullptr) {
        effect->ChangePriority(uiGetPriority() + 2);
    }
}

bool CBtlMiniMapWindow::isGiveUpOpen() const
{
    return m_pGiveUp != nullptr && m_pGiveUp->isVisible() && m_pGiveUp->isOpen();
}

void CBtlMiniMapWindow::CloseGiveUpMessage()
{
    // Without this test a call with no prompt open would close a message window that is showing
    // something else.
    if (!isGiveUpOpen()) {
        return;
    }
    m_pGiveUp->SetVisible(0);
    m_pGiveUp->Close();
    if (CMesWin* message = pGetMesWin()) {
        message->Close();
    }
    if (CBtlSceneManager* scene = pScene()) {
        scene->SetBattlePromptOpen(0);
    }
}

void CBtlMiniMapWindow::Update()
{
    if (!m_bCreated) {
        return;
    }
    // The mini-map is redrawn before the prompt is looked at, so it keeps moving while the
    // question is open.
    m_MiniMap.Update();
    if (isNoField() || !isGiveUpOpen()) {
        return;
    }
    // Value 0 is the answer that gives up; the -1 set on opening means no answer yet. The side
    // goes in both as the command's data and as its issuer.
    if (CInpEvent::s_dwValue == 0) {
        if (g_pUnitManager != nullptr) {
            const int32_t side = CBtlSceneManager::eGetPlayerSide();
            g_pUnitManager->EnqueueCommand(BTL_COMMAND_GIVE_UP, &side, 1, side, 0);
        }
        // Closing in the same frame keeps the next Update from queuing the command again.
        CloseGiveUpMessage();
    } else if (CInpEvent::s_bCancel == 1) {
        CloseGiveUpMessage();
    }
}

// Chooses by kind of battle: against another player it opens a prompt that Update answers later,
// online against the CPU it retreats at once, and offline it retreats or, without an army, offers
// to skip.
void CBtlMiniMapWindow::EnterRetreatButton()
{
    CBtlSceneManager* scene = pScene();
    if (isNoField() || scene == nullptr) {
        return;
    }
    if (scene->isOnlinePvP(0)) {
        CMesWin* message = pGetMesWin();
        if (m_pGiveUp == nullptr || message == nullptr) {
            return;
        }
        message->Open(uiGetPriority() + 2, nullptr);
        message->Narration(CreateMessage(CMsgArgs(kMsgGiveUp)), nullptr, 0, 0, 1);
        m_pGiveUp->Open(message->ptGetAreaPosAbs() + CNPOINT(kPromptDx, kPromptDy), message);
        m_pGiveUp->SetVisible(1);
        // Clears any earlier answer; a leftover 0 would give up the match at the next Update.
        CInpEvent::s_dwValue = -1;
        CInpEvent::s_bCancel = 0;
        scene->SetBattlePromptOpen(1);
        return;
    }
    if (scene->isOnlineCPU(0)) {
        QueueRetreat();
        return;
    }
    // The mode is switched off for the offline path and put back at the end, so this path must not
    // return early.
    const bool zeroNin = isZeroNinMode();
    SetZeroNinMode(false);
    // An army of -1 means there is nothing to retreat. The skip question is then asked only
    // outside the battle-map view, and its result is used immediately.
    if (scene->nGetUserArmy(0) != -1) {
        QueueRetreat();
    } else if (m_nBtlMap == 0 && bYesNoNarration(CreateMessage(CMsgArgs(kMsgSkip)), nullptr)) {
        scene->ChangeToMapWar();
    }
    SetZeroNinMode(zeroNin);
}
