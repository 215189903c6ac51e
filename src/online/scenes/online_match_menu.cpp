// The battle-type menu: building its frames, gauge, texts and buttons, the costs and the card-box
// question behind the buttons, the play-point watch with its gauge animation, and the run script's
// battle lines answered by pressing the buttons.
#include "online/scenes/online_match_menu.h"

#include <cstdio>
#include <cstring>

#include "core/file/err_log_file.h"
#include "gamedata/net_config.h"
#include "online/core/net_play_storage.h"
#include "online/core/net_srv_data.h"
#include "online/core/online_layer_events.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_run_answers.h"
#include "platform/kernel/os_time.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/startup_util.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace online_match_menu {

using newgame_parts::Drop;
using newgame_parts::DropRow;
using newgame_parts::DropView;
using newgame_parts::pszMessage;
using newgame_parts::Show;

constexpr int32_t kPartGroup = 6;
constexpr CNPOINT kSceneSize{1024, 476};
constexpr int32_t kSceneOffsetY = 24;
constexpr int32_t kMesCardFull = 6762;
constexpr int32_t kMesNarration = 6771;
constexpr int32_t kMesKeyGuide = 7116;
constexpr int32_t kSePlayPoint = 149;
constexpr uint32_t kBarPriority = 0xFFFFE;
constexpr int32_t kButtonPart = 303;
// The whole gauge runs in this many milliseconds.
constexpr float kAnimeMs = 2000.0f;

// The sprites' regions (index 3 stays empty), their frames' parts and groups.
const CREGION kSpriteRegion[COnlineMatchMenu::kSprites] = {
    CREGION(182, 7, 660, 300),   CREGION(175, 434, 160, 36), CREGION(687, 434, 160, 36), CREGION(0, 0, 0, 0),
    CREGION(376, 336, 276, 24), CREGION(380, 336, 268, 24), CREGION(431, 434, 160, 36),
};
constexpr int32_t kFrameGroup = 68;
constexpr int32_t kFrameFirst = 667;
constexpr int32_t kFrameLast = 675;
constexpr int32_t kGaugeBaseGroup = 113;
constexpr int32_t kGaugeBaseFirst = 2204;
constexpr int32_t kGaugeBaseLast = 2206;
constexpr int32_t kGaugeGroup = 112;
constexpr int32_t kGaugePart = 2202;

// The texts' regions.
const CREGION kTextRegion[COnlineMatchMenu::kTexts] = {
    CREGION(192, 7, 640, 300), CREGION(185, 442, 140, 20), CREGION(697, 442, 140, 20),
    CREGION(657, 338, 90, 20), CREGION(441, 442, 140, 20),
};

// The buttons: region and label, official, mock, mock gain.
struct SButton {
    CREGION rg;
    const char* pszLabel;
};
const SButton kButton[COnlineMatchMenu::kButtons] = {
    {CREGION(175, 398, 160, 36), "\x8c\xf6\x8e\xae\x91\xce\x90\xed"},      // "公式対戦"
    {CREGION(687, 398, 160, 36), "\x96\xcd\x8b[\x90\xed"},                  // "模擬戦"
    {CREGION(431, 398, 160, 36), "\x8al\x93\xbe\x96\xcd\x8b[\x90\xed"},     // "獲得模擬戦"
};
const CREGION kPlayPointRow(262, 330, 500, 36);
constexpr char kPlayPointCaption[] = "\x8ds\x93\xae\x97\xcd";              // "行動力"
constexpr char kCostFormat[] = "\x8f\xc1\x94\xef\x8ds\x93\xae\x97\xcd%4d";  // "消費行動力%4d"
constexpr char kPlayPointFormat[] = "%d/%d";
constexpr CParamView2::SLayoutParam kRowLayout{10, 110, 0, 0, 0, 0, 0};

// The one animation-running flag: a frame rendered by the animation updates the menu again.
int32_t s_nAnimationRunning = 0;

CNetWorkData* pWork() { return g_QuorNet.pGetWorkData(); }

_SNetGetMatchMenuResult MenuData()
{
    CNetWorkData* work = pWork();
    return work != nullptr ? work->rGetMatchMenuResult().GetData() : _SNetGetMatchMenuResult{};
}

void DrawInto(CFontSprite* sprite, const char* text, ETextLocate locate, const CREGION& box)
{
    if (sprite == nullptr) {
        return;
    }
    LayoutHelper::STextSpriteInfo info{text, locate, static_cast<EFontColor>(0), 0};
    LayoutHelper::SetTextSpriteInfo(sprite, info, text, box, static_cast<EFontType>(0));
    sprite->SetVisible(1);
}

}  // namespace online_match_menu

using namespace online_match_menu;

COnlineMatchMenu::COnlineMatchMenu() { SetHelpID(static_cast<EHelpId>(kHelp)); }

COnlineMatchMenu::~COnlineMatchMenu() { DestroyAll(); }

// ---- the rules ----

uint32_t COnlineMatchMenu::uiOfficialCost() { return CNetConfig::uGetMatchingPlaypointCostParam(); }

uint32_t COnlineMatchMenu::uiMockGainCost()
{
    return static_cast<uint32_t>(cGetNetConfigElement()->nGetValue(4));
}

bool COnlineMatchMenu::bPushable_OfficialBtn() const { return uiOfficialCost() <= MenuData().wPlayPoint; }

bool COnlineMatchMenu::bPushable_MockGainBtn() const { return uiMockGainCost() <= MenuData().wPlayPoint; }

bool COnlineMatchMenu::bBusyouCardFull() const
{
    CNetWorkData* work = pWork();
    CNetSrvData* data = pGetNetSrvData();
    if (work == nullptr || data == nullptr) {
        g_ErrLogFile.Write("Bushou card full check failed. (Error No: 0)\n");
        return false;
    }
    const uint16_t count = work->rGetMatchMenuResult().GetData().wCardCount;
    const uint16_t limit = static_cast<uint16_t>(data->GetData().nGet<_SNetCsSrvData::kCardLimit>());
    return count >= limit;
}

CNPOINT COnlineMatchMenu::ptGaugeSize(int32_t now, int32_t max)
{
    if (max == 0) {
        return CNPOINT(0, 0);
    }
    return CNPOINT(kGaugeWidth * now / max, kGaugeHeight);
}

int32_t COnlineMatchMenu::nAnimationStep(int32_t current, int32_t start, int32_t target, int32_t max,
                                         uint32_t elapsed, float& remainder)
{
    float step = static_cast<float>(max) / kAnimeMs * static_cast<float>(elapsed);
    if (start >= target) {
        step = -step;
    }
    step += remainder;
    const int32_t whole = static_cast<int32_t>(step);
    remainder = step - static_cast<float>(whole);
    int32_t next = current + whole;
    if ((start < target && next >= target) || (start >= target && next <= target)) {
        next = target;
        remainder = 0.0f;
    }
    return next;
}

bool COnlineMatchMenu::isAnimationRunning() { return s_nAnimationRunning != 0; }

// ---- building ----

void COnlineMatchMenu::Open()
{
    LayoutHelper::LoadParts(static_cast<EG1T>(kPartGroup), 1);
    Create(kSceneSize, 1, kSceneOffsetY);
    CView* client = m_pManager != nullptr ? m_pManager->pcGetBaseView() : nullptr;
    const CREGION clientArea = client != nullptr ? client->rcGetArea() : rcGetArea();
    m_pcSceneView = pNewWidgetObject<CView>(pGetAllocator());
    if (m_pcSceneView != nullptr) {
        m_pcSceneView->Create(0, uiGetPriority(), CREGION(0, 0, clientArea.width, clientArea.height), this,
                              pGetAllocator());
        AddView(m_pcSceneView);
    }
    CreateSprites();
    CreateButtons();
    COnlineBaseView::Open();
    ShowFrameWithoutButtons(COnlineMainManager::CAPTION_MATCH_MENU, 1);
    m_nResult = kResultNone;
    m_nAnswered = 0;
    m_nOpenPoints = MenuData().wPlayPoint;
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        m_nBarShown = bar->isInManager() ? 1 : 0;
        if (m_nBarShown == 0) {
            bar->bAddToManager(kBarPriority, 0);
        }
        std::strncpy(m_szKeyGuide, bar->pszGetKeyGuide(), kKeyGuideBytes - 1);
        m_szKeyGuide[kKeyGuideBytes - 1] = '\0';
        bar->SetKeyGuide(pszMessage(kMesKeyGuide));
    }
    // The frame's bottom buttons, cleared above, emptied the bar after the focused button had told its
    // narration: it tells it again, so the bar reads from the first frame, not once the focus moves.
    UpdateButton();
}

void COnlineMatchMenu::CreateSprites()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    const uint32_t q = uiGetPriority();
    for (int32_t i = 0; i < kSprites; ++i) {
        if (i == 3 || m_pcSceneView == nullptr) {
            continue;
        }
        const CREGION& rg = kSpriteRegion[i];
        m_apcSprite[i] = STARTUP_UTIL::pMakeSprite(m_pcSceneView, a, CNPOINT(rg.x, rg.y), CNPOINT(rg.width, rg.height), q + 3);
    }
    for (int32_t i = 0; i < kTexts; ++i) {
        if (m_pcSceneView == nullptr) {
            break;
        }
        m_apcText[i] = newgame_parts::pMakeText(m_pcSceneView, a, kTextRegion[i], q + 4);
        Show(m_apcText[i], 0);
    }
    if (m_pcSceneView != nullptr) {
        m_pcPlayPointRow = newgame_parts::pMakeRow(m_pcSceneView, a, 0, q + 2, kPlayPointRow, kRowLayout, kPlayPointCaption);
    }
}

void COnlineMatchMenu::CreateButtons()
{
    LayoutHelper::LoadHanyouBtnParts(1);
    m_nButtonParts = 1;
    const uint32_t scene = static_cast<uint32_t>(ONLINE_SCENE_MATCH_MENU);
    for (int32_t i = 0; i < kButtons; ++i) {
        auto* button = pNewWidgetObject<CQuorStrNarButton>(pGetAllocator());
        if (button == nullptr) {
            continue;
        }
        button->Create(scene + 100 + static_cast<uint32_t>(i), uiGetPriority() + 1, kButton[i].rg, this, pGetAllocator());
        LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(kButtonPart));
        const CREGION label(0, 0, kButton[i].rg.width, kButton[i].rg.height);
        button->SetString(kButton[i].pszLabel, &label, TEXT_LOCATE_CENTER);
        AddView(button);
        button->SetPushable(1);
        m_apcButton[i] = button;
    }
    // Left and right in screen order: official, mock gain, mock, and round again.
    CView* row[kButtons] = {m_apcButton[BUTTON_OFFICIAL], m_apcButton[BUTTON_MOCK_GAIN], m_apcButton[BUTTON_MOCK]};
    for (int32_t k = 0; k < kButtons; ++k) {
        AddPadInfoLoopArray(row[k], k, row, kButtons, 0);
    }
    CView* focus = bPushable_OfficialBtn() ? m_apcButton[BUTTON_OFFICIAL] : m_apcButton[BUTTON_MOCK];
    if (focus != nullptr) {
        g_WindowSystem.SetFocusView(focus, 0);
    }
}

void COnlineMatchMenu::DestroyAll()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    for (CQuorStrNarButton*& button : m_apcButton) {
        DropView(button, a);
    }
    if (m_nButtonParts != 0) {
        LayoutHelper::LoadHanyouBtnParts(0);
        m_nButtonParts = 0;
    }
    DropRow(m_pcPlayPointRow, a);
    for (CFontSprite*& text : m_apcText) {
        Drop(text, a);
    }
    for (CImageSprite*& sprite : m_apcSprite) {
        Drop(sprite, a);
    }
    DropView(m_pcSceneView, a);
    AllDeletePadNode();
}

void COnlineMatchMenu::Close()
{
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        if (m_nBarShown == 0) {
            bar->bRemoveFromManager();
        }
        bar->SetKeyGuide(m_szKeyGuide);
    }
    COnlineBaseView::Close();
    DestroyAll();
    Destroy();
    LayoutHelper::LoadParts(static_cast<EG1T>(kPartGroup), 0);
}

// ---- the sprite manager ----

bool COnlineMatchMenu::bAddToManager()
{
    AddSprites(m_apcSprite, m_apcText);
    return COnlineBaseView::bAddToManager();
}

bool COnlineMatchMenu::bRemoveFromManager()
{
    RemoveSprites(m_apcSprite, m_apcText);
    return COnlineBaseView::bRemoveFromManager();
}

void COnlineMatchMenu::SetVisible(int32_t visible)
{
    for (CQuorStrNarButton* button : m_apcButton) {
        if (button != nullptr) {
            button->SetVisible(visible);
            button->SetEnable(visible);
        }
    }
    for (CImageSprite* sprite : m_apcSprite) {
        Show(sprite, visible);
    }
    for (CFontSprite* text : m_apcText) {
        Show(text, visible);
    }
    if (m_pcPlayPointRow != nullptr) {
        m_pcPlayPointRow->SetVisible(visible);
    }
}

// ---- drawing ----

void COnlineMatchMenu::UpdateAll()
{
    UpdateButton();
    DrawSprite();
    DrawTextArea();
}

void COnlineMatchMenu::UpdateButton()
{
    const bool pushable[kButtons] = {bPushable_OfficialBtn(), bPushable_MockBtn(), bPushable_MockGainBtn()};
    for (int32_t i = 0; i < kButtons; ++i) {
        CQuorStrNarButton* button = m_apcButton[i];
        if (button == nullptr) {
            continue;
        }
        button->SetVisible(1);
        button->SetEnable(1);
        button->SetPushable(pushable[i] ? 1 : 0);
        button->SetNarrationMsg(i == BUTTON_MOCK ? "" : pszMessage(kMesNarration), "");
    }
}

void COnlineMatchMenu::DrawSprite()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    const auto frame = [&](int32_t i, int32_t first, int32_t last) {
        CImageSprite* sprite = m_apcSprite[i];
        if (sprite == nullptr || sprite->pGetOwnSurface() == nullptr) {
            return;
        }
        CQuorSurface* surface = sprite->pGetOwnSurface();
        surface->DrawFillClear(0);
        const CREGION whole(0, 0, kSpriteRegion[i].width, kSpriteRegion[i].height);
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(last), surface,
                                       whole, 1, a, static_cast<DRAW_TYPE>(1), 0);
        sprite->SetVisible(1);
    };
    LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 1);
    for (const int32_t i : {SPRITE_TEXT_FRAME, SPRITE_OFFICIAL_FRAME, SPRITE_MOCK_FRAME, SPRITE_MOCK_GAIN_FRAME}) {
        frame(i, kFrameFirst, kFrameLast);
    }
    LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 0);
    LayoutHelper::LoadParts(static_cast<EG1T>(kGaugeBaseGroup), 1);
    frame(SPRITE_GAUGE_BASE, kGaugeBaseFirst, kGaugeBaseLast);
    LayoutHelper::LoadParts(static_cast<EG1T>(kGaugeBaseGroup), 0);
    if (CImageSprite* gauge = m_apcSprite[SPRITE_GAUGE]; gauge != nullptr && gauge->pGetOwnSurface() != nullptr) {
        LayoutHelper::LoadParts(static_cast<EG1T>(kGaugeGroup), 1);
        gauge->pGetOwnSurface()->DrawFillClear(0);
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kGaugePart), gauge->pGetOwnSurface(),
                                            CREGION(0, 0, kGaugeWidth, kGaugeHeight), static_cast<DRAW_TYPE>(2),
                                            static_cast<DRAW_ACCESS_MODE>(1));
        LayoutHelper::LoadParts(static_cast<EG1T>(kGaugeGroup), 0);
        gauge->SetVisible(1);
    }
    const _SNetGetMatchMenuResult menu = MenuData();
    DrawPlayPoint(menu.wPlayPoint, menu.wMaxPlayPoint);
}

void COnlineMatchMenu::DrawPlayPoint(int32_t now, int32_t max)
{
    if (CImageSprite* gauge = m_apcSprite[SPRITE_GAUGE]; gauge != nullptr) {
        const CNPOINT size = ptGaugeSize(now, max);
        const CREGION& rg = kSpriteRegion[SPRITE_GAUGE];
        gauge->SetArea(CREGION(rg.x, rg.y, size.x, size.y));
        gauge->SetSrcRegion(CREGION(0, 0, size.x, size.y));
        gauge->SetVisible(1);
    }
    char text[32];
    std::snprintf(text, sizeof(text), kPlayPointFormat, static_cast<int>(now), static_cast<int>(max));
    const CREGION& rg = kTextRegion[TEXT_PLAY_POINT];
    DrawInto(m_apcText[TEXT_PLAY_POINT], text, TEXT_LOCATE_LEFT, CREGION(0, 0, rg.width, rg.height));
}

void COnlineMatchMenu::DrawTextArea()
{
    const _SNetGetMatchMenuResult menu = MenuData();
    char main[kMenuTextMax + 1] = {};
    std::memcpy(main, menu.szMenu, std::min<size_t>(sizeof(menu.szMenu), kMenuTextMax));
    main[std::min<size_t>(sizeof(menu.szMenu) - 1, kMenuTextMax)] = '\0';
    const CREGION& mainRg = kTextRegion[TEXT_MAIN];
    DrawInto(m_apcText[TEXT_MAIN], main, TEXT_LOCATE_LEFT, CREGION(0, 0, mainRg.width, mainRg.height));
    const struct {
        int32_t nText;
        uint32_t uiCost;
    } costs[3] = {{TEXT_OFFICIAL_COST, uiOfficialCost()}, {TEXT_MOCK_COST, 0}, {TEXT_MOCK_GAIN_COST, uiMockGainCost()}};
    for (const auto& c : costs) {
        char text[48];
        std::snprintf(text, sizeof(text), kCostFormat, static_cast<int>(c.uiCost));
        const CREGION& rg = kTextRegion[c.nText];
        DrawInto(m_apcText[c.nText], text, TEXT_LOCATE_CENTER, CREGION(0, 0, rg.width, rg.height));
    }
    DrawPlayPoint(menu.wPlayPoint, menu.wMaxPlayPoint);
}

// ---- the play-point watch ----

void COnlineMatchMenu::Update(float seconds)
{
    if (s_nAnimationRunning == 0 && m_pcSceneView != nullptr) {
        const int32_t old = pGetNetSrvData() != nullptr ? pGetNetSrvData()->GetData().nGet<_SNetCsSrvData::kPlayPoint>() : 0;
        uint16_t now = 0;
        uint16_t max = 0;
        net_util::sql_storage_get_and_update_playpoint(&now, &max);
        if (old < now) {
            s_nAnimationRunning = 1;
            DoPlayPointGaugeAnimation(old, now);
            if (CNetWorkData* work = pWork(); work != nullptr) {
                _SNetGetMatchMenuResult menu = work->rGetMatchMenuResult().GetData();
                menu.wPlayPoint = now;
                work->rGetMatchMenuResult().SetData(menu);
            }
            UpdateAll();
            s_nAnimationRunning = 0;
        }
    }
    COnlineBaseView::Update(seconds);
}

void COnlineMatchMenu::DoPlayPointGaugeAnimation(int32_t from, int32_t to)
{
    SetEnable(0);
    m_pcSavedFocus = g_WindowSystem.pGetFocusView();
    g_WindowSystem.SetFocusView(nullptr, 0);
    m_uiAnimeTime = uiOSGetTimeMs32();
    m_nAnimeStart = from;
    m_nAnimeCurrent = from;
    m_nAnimeTarget = to;
    online_sound::PlaySe(kSePlayPoint);
    const int32_t max = MenuData().wMaxPlayPoint;
    float remainder = 0.0f;
    const auto step = [&] {
        const uint32_t now = uiOSGetTimeMs32();
        const uint32_t elapsed = now - m_uiAnimeTime;
        m_uiAnimeTime = now;
        m_nAnimeCurrent = nAnimationStep(m_nAnimeCurrent, m_nAnimeStart, m_nAnimeTarget, max, elapsed, remainder);
        DrawPlayPoint(m_nAnimeCurrent, max);
        return m_nAnimeCurrent == m_nAnimeTarget;
    };
    // A maximum of 0 has no gauge to run: the figures go to the target at once.
    bool finished = true;
    if (max > 0) {
        finished = step();
    } else {
        m_nAnimeCurrent = to;
        DrawPlayPoint(to, max);
    }
    while (!finished) {
        if (CInpEvent::nRunFrame() != 0) {
            break;
        }
        finished = step();
    }
    CInpEvent::nRunFrame();
    g_WindowSystem.SetFocusView(m_pcSavedFocus, 0);
    m_pcSavedFocus = nullptr;
    SetEnable(1);
}

// ---- input ----

void COnlineMatchMenu::EventHandle(SEventRecord& record)
{
    if (record.nType != SEventRecord::kTypePush) {
        return;
    }
    for (int32_t i = 0; i < kButtons; ++i) {
        CQuorStrNarButton* button = m_apcButton[i];
        if (button == nullptr || button->uiGetId() != record.uiId || !button->isPushable()) {
            continue;
        }
        switch (i) {
        case BUTTON_OFFICIAL:
            ClickBattle(kResultOfficial, true);
            break;
        case BUTTON_MOCK:
            ClickBattle(kResultMimic, false);
            break;
        default:
            ClickBattle(kResultMimicGain, true);
            break;
        }
        return;
    }
}

void COnlineMatchMenu::ClickBattle(int32_t result, bool asksWhenFull)
{
    if (asksWhenFull && bBusyouCardFull() && !bYesNoNarration(pszMessage(kMesCardFull), nullptr)) {
        return;
    }
    m_nResult = result;
    if (result == kResultOfficial) {
        Announce("official", uiOfficialCost());
    } else if (result == kResultMimic) {
        Announce("mock", 0);
    } else {
        Announce("mock gain", uiMockGainCost());
    }
    CInpEvent::s_dwValue = 1;
}

void COnlineMatchMenu::Announce(const char* choice, uint32_t cost) const
{
    const _SNetGetMatchMenuResult menu = MenuData();
    char line[160];
    std::snprintf(line, sizeof(line), "match menu %s play points %d->%d/%d cost %u", choice,
                  static_cast<int>(m_nOpenPoints), static_cast<int>(menu.wPlayPoint),
                  static_cast<int>(menu.wMaxPlayPoint), static_cast<unsigned>(cost));
    online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, line);
}

int32_t COnlineMatchMenu::on_rd_up(EVENT_DATA* /*event*/)
{
    EnterCancelButton();
    return 0;
}

void COnlineMatchMenu::EnterCancelButton()
{
    if (m_pManager != nullptr) {
        m_pManager->BackHistory(1);
    }
    if (m_nResult == kResultNone) {
        Announce("back", 0);
    }
    CInpEvent::s_bCancel = 1;
    COnlineBaseView::EnterCancelButton();
}

void COnlineMatchMenu::EnterDecideButton()
{
    EnterCancelButton();
    COnlineBaseView::EnterDecideButton();
}

void COnlineMatchMenu::AnswerRunScript()
{
    if (m_nAnswered != 0) {
        return;
    }
    m_nAnswered = 1;
    int32_t button = -1;
    switch (online_run_answers::ePeek()) {
    case ONLINE_RUN_ANSWER_BATTLE:
        button = BUTTON_OFFICIAL;
        break;
    case ONLINE_RUN_ANSWER_MIMIC_0:
        button = BUTTON_MOCK;
        break;
    case ONLINE_RUN_ANSWER_MIMIC_1:
        button = BUTTON_MOCK_GAIN;
        break;
    default:
        // Any other line is the home scene's: back to it.
        EnterCancelButton();
        return;
    }
    online_run_answers::eTake();
    if (m_apcButton[button] != nullptr) {
        SEventRecord click{};
        click.nType = SEventRecord::kTypePush;
        click.uiId = m_apcButton[button]->uiGetId();
        EventHandle(click);
    }
    // A battle the points do not reach (or a full box refused) leaves the menu as B does.
    if (m_nResult == kResultNone) {
        EnterCancelButton();
    }
}
