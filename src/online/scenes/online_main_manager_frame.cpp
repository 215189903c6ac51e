// The online mode's frame around the scenes: opening and closing the dialog, the caption, the bottom
// buttons and their layouts, the help button, and the frame's buttons forwarded to the scene.
#include <initializer_list>

#include "online/scenes/online_base_view.h"
#include "online/scenes/online_main_manager.h"
#include "text/help_ctrl.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace {

// The UI-part groups the open frame holds.
constexpr int32_t kFrameGroups[] = {107, 108};
// The start-up dialog flag the frame sets when it opens.
constexpr uint32_t kFlagOpened = 0x80;

// The buttons' images by kind.
constexpr int32_t kFirstImage[] = {829, 909, 929, 905, 1715, 957, 1715};
constexpr int32_t kSecondImage[] = {844, 949, 917, 902};
constexpr int32_t kThirdImage[] = {909};
constexpr int32_t kFirstKinds = static_cast<int32_t>(sizeof(kFirstImage) / sizeof(kFirstImage[0]));
constexpr int32_t kSecondKinds = static_cast<int32_t>(sizeof(kSecondImage) / sizeof(kSecondImage[0]));
constexpr int32_t kThirdKinds = static_cast<int32_t>(sizeof(kThirdImage) / sizeof(kThirdImage[0]));

// The bottom decorations: one button, two, three.
constexpr int32_t kDecoOne = 992;
constexpr int32_t kDecoTwo = 993;
constexpr int32_t kDecoThree = 994;
// The caption plate, the first caption image, and the caption image's width.
constexpr int32_t kCaptionPlate = 995;
constexpr int32_t kFirstCaption = 122;
constexpr int32_t kCaptionWidth = 232;

// The rows of the start-up dialog's main-button table the caption is placed by: on displays taller
// than 720 pixels, and otherwise.
constexpr int32_t kCaptionRowsTall[2] = {1, 2};
constexpr int32_t kCaptionRowsShort[2] = {4, 5};

// The regions (first, second, third) of a layout; -1 for a button not placed.
struct SLayout {
    int32_t anRow[3];
    int32_t nDeco;
};

SLayout GetLayout(bool first, bool second, bool third)
{
    if (third) {
        return SLayout{{9, 11, 10}, kDecoThree};
    }
    if (first && second) {
        return SLayout{{7, 8, -1}, kDecoTwo};
    }
    if (first) {
        return SLayout{{6, -1, -1}, kDecoOne};
    }
    if (second) {
        return SLayout{{-1, 6, -1}, kDecoOne};
    }
    return SLayout{{-1, -1, -1}, -1};
}

// A button's kind set: its image, enabled, redrawn; a kind without image disables it.
bool bSetKind(CQuorNarButton* button, int32_t kind, const int32_t* images, int32_t count)
{
    const bool inUse = kind >= 0 && kind < count;
    if (button == nullptr) {
        return inUse;
    }
    if (inUse) {
        LayoutHelper::SetButtonSingleParts(button, DialogPart(images[kind]));
    }
    button->SetEnable(inUse ? 1 : 0);
    button->DrawView();
    return inUse;
}

void ShowButton(CView* button, bool show)
{
    if (button != nullptr) {
        button->SetVisible(show ? 1 : 0);
        button->SetEnable(show ? 1 : 0);
    }
}

}  // namespace

void COnlineMainManager::Open()
{
    m_dwFrameFlags |= kFlagDecide | kFlagCancel | kFlagThird | kFlagOpened;
    for (const int32_t group : kFrameGroups) {
        LoadDialogParts(group, 1);
    }
    CreateBase();
    CStartupBaseDialog::CreateButton();
    CreateButton();
    // The first scene by the way the mode was entered.
    _SOnlineHistory first{};
    switch (m_eStartType) {
    case ONLINE_SCENE_START_AFTER_BATTLE:
        first = _SOnlineHistory::Make(ONLINE_SCENE_AFTER_BATTLE);
        SetHistory(&first);
        break;
    case ONLINE_SCENE_START_BACK: {
        first = _SOnlineHistory::Make(ONLINE_SCENE_USER);
        SetHistory(&first);
        const _SOnlineHistory menu = _SOnlineHistory::Make(ONLINE_SCENE_MATCH_MENU);
        SetNextHistory(&menu);
        break;
    }
    case ONLINE_SCENE_START_GAIN_BATTLE: {
        first = _SOnlineHistory::Make(ONLINE_SCENE_AFTER_BATTLE);
        SetHistory(&first);
        const _SOnlineHistory getCard = _SOnlineHistory::Make(ONLINE_SCENE_GET_CARD);
        SetHistory(&getCard);
        break;
    }
    case ONLINE_SCENE_START_FIRST:
    case ONLINE_SCENE_START_TUTORIAL:
    default:
        first = _SOnlineHistory::Make(ONLINE_SCENE_ANNOUNCE);
        SetHistory(&first);
        break;
    }
    UpdateAll();
    CStartupBaseDialog::Open();
    m_nOpen = 1;
    SetVisibleTop(0);
    SetVisibleBottom(0);
}

void COnlineMainManager::Close()
{
    if (m_nOpen == 0) {
        return;
    }
    m_nOpen = 0;
    DeleteButton();
    CStartupBaseDialog::DeleteButton();
    for (int32_t i = static_cast<int32_t>(sizeof(kFrameGroups) / sizeof(kFrameGroups[0])) - 1; i >= 0; --i) {
        LoadDialogParts(kFrameGroups[i], 0);
    }
    CStartupBaseDialog::Close();
}

bool COnlineMainManager::bAddToManager()
{
    AddContentView(nullptr);
    return CStartupBaseDialog::bAddToManager();
}

void COnlineMainManager::RemoveClientView(CView* view)
{
    if (CView* client = pcGetBaseView(); client != nullptr && view != nullptr && view->pcGetParentView() == client) {
        client->DelView(view);
    }
}

void COnlineMainManager::DrawNarration(const char* text)
{
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetOneNarration(text);
    }
}

void COnlineMainManager::ResetNarration() { DrawNarration(""); }

void COnlineMainManager::EnterDecideButton()
{
    if (m_pCurrentScene != nullptr) {
        m_pCurrentScene->EnterDecideButton();
    }
}

void COnlineMainManager::EnterCancelButton()
{
    if (m_pCurrentScene != nullptr) {
        m_pCurrentScene->EnterCancelButton();
    }
    online_sound::PlaySe(online_sound::kSeCancel);
}

void COnlineMainManager::EnterThirdButton()
{
    if (m_pCurrentScene != nullptr) {
        m_pCurrentScene->EnterThirdButton();
    }
}

void COnlineMainManager::EnterHelpButton()
{
    if (static_cast<int32_t>(m_eHelpId) != -1 && m_pCurrentScene != nullptr) {
        CHelpCtrl::DoCommand(pGetAllocator(), m_eHelpId, this, 0);
    }
}

void COnlineMainManager::UpdateAll()
{
    if (m_pCurrentScene != nullptr) {
        m_pCurrentScene->UpdateAll();
    }
    CStartupBaseDialog::UpdateAll();
}

void COnlineMainManager::SetHelpButton(int32_t on)
{
    if (on != 0) {
        m_dwFrameFlags |= kFlagHelp;
    } else {
        m_dwFrameFlags &= ~kFlagHelp;
    }
}

void COnlineMainManager::SetButton(E_FIRST_BUTTON first, E_SECOND_BUTTON second, E_THIRD_BUTTON third)
{
    ResetBottomDecoration(first != -1 ? 1 : 0, second != -1 ? 1 : 0, third != -1 ? 1 : 0);
    const bool firstInUse = bSetKind(pcGetDecide(), first, kFirstImage, kFirstKinds);
    const bool secondInUse = bSetKind(pcGetCancel(), second, kSecondImage, kSecondKinds);
    const bool thirdInUse = bSetKind(pcGetThird(), third, kThirdImage, kThirdKinds);
    m_dwFrameFlags &= ~(kFlagDecide | kFlagCancel | kFlagThird);
    m_dwFrameFlags |= (firstInUse ? kFlagDecide : 0u) | (secondInUse ? kFlagCancel : 0u) | (thirdInUse ? kFlagThird : 0u);
}

void COnlineMainManager::ResetBottomDecoration(int32_t first, int32_t second, int32_t third)
{
    const SLayout layout = GetLayout(first != 0, second != 0, third != 0);
    const CREGION& base = rcGetDecoRegion(STARTUP_BASE_DECO_BOTTOM);
    CImageSprite* deco = pcGetDeco(STARTUP_BASE_DECO_BOTTOM);
    CQuorSurface* surface = deco != nullptr ? deco->pGetOwnSurface() : nullptr;
    if (surface != nullptr) {
        surface->DrawFillClear(0);
    }
    if (layout.nDeco < 0) {
        ResetNarration();
        return;
    }
    CPartsMgr* parts = pGetPartsMgr();
    CREGION source;
    CQuorSurface* image = parts != nullptr ? parts->pGetParts(DialogPart(layout.nDeco), &source) : nullptr;
    if (surface != nullptr && image != nullptr) {
        LayoutHelper::DrawSurface(surface, image, source, CREGION{0, 0, surface->nGetWidth(), surface->nGetHeight()},
                                  255, static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(2));
    }
    CQuorNarButton* buttons[3] = {pcGetDecide(), pcGetCancel(), pcGetThird()};
    const bool inUse[3] = {first != 0, second != 0, third != 0};
    for (int32_t i = 0; i < 3; ++i) {
        if (!inUse[i] || layout.anRow[i] < 0 || buttons[i] == nullptr) {
            continue;
        }
        const CREGION row = GetStartupMainButtonBaseParamRegion(layout.anRow[i]);
        buttons[i]->SetArea(CREGION{base.x + row.x, base.y + row.y, row.width, row.height});
    }
    ResetNarration();
}

void COnlineMainManager::SetCaption(E_CAPTION caption, int32_t dy)
{
    CImageSprite* sprite = pcGetDeco(STARTUP_BASE_DECO_TITLE);
    CQuorSurface* surface = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    surface->DrawFillClear(0);
    if (caption >= CAPTION_NONE || caption < 0) {
        m_eCaption = CAPTION_NONE;
        sprite->SetVisible(0);
        return;
    }
    m_eCaption = caption;
    const CREGION whole{0, 0, surface->nGetWidth(), surface->nGetHeight()};
    LayoutHelper::CreateFromSingleParts(DialogPart(kCaptionPlate), surface, whole, static_cast<DRAW_TYPE>(0),
                                        static_cast<DRAW_ACCESS_MODE>(0));
    const int32_t* rows = g_WindowSystem.nGetScreenHeight() > 720 ? kCaptionRowsTall : kCaptionRowsShort;
    const CREGION plate = GetStartupMainButtonBaseParamRegion(rows[0]);
    const CREGION text = GetStartupMainButtonBaseParamRegion(rows[1]);
    LayoutHelper::DrawCaption(static_cast<E_DLGCAPTION>(kFirstCaption + caption), surface,
                              CNPOINT{(surface->nGetWidth() - kCaptionWidth) / 2, text.y - plate.y}, pGetAllocator(),
                              static_cast<DRAW_TYPE>(3));
    sprite->SetVisible(1);
    const CREGION& at = sprite->rcGetArea();
    sprite->SetAreaPos(at.x, at.y + dy);
}

void COnlineMainManager::SetPushableButton(int32_t pushable)
{
    for (CQuorButton* button : {static_cast<CQuorButton*>(pcGetDecide()), static_cast<CQuorButton*>(pcGetCancel()),
                                static_cast<CQuorButton*>(pcGetThird()), pcGetHelp()}) {
        if (button != nullptr) {
            button->SetPushable(pushable);
        }
    }
}

void COnlineMainManager::SetVisibleHelpButton(int32_t show)
{
    const bool on = (m_dwFrameFlags & kFlagHelp) != 0 && show != 0;
    if (CImageSprite* plate = pcGetHelpPlate()) {
        plate->SetVisible(on ? 1 : 0);
    }
    ShowButton(pcGetHelp(), on);
}

void COnlineMainManager::SetVisibleTop(int32_t show)
{
    if (CImageSprite* caption = pcGetDeco(STARTUP_BASE_DECO_TITLE)) {
        caption->SetVisible(show != 0 && m_eCaption != CAPTION_NONE ? 1 : 0);
    }
    SetVisibleHelpButton(show);
}

void COnlineMainManager::SetVisibleBottom(int32_t show)
{
    if (CImageSprite* deco = pcGetDeco(STARTUP_BASE_DECO_BOTTOM)) {
        deco->SetVisible(show);
    }
    ShowButton(pcGetDecide(), show != 0 && (m_dwFrameFlags & kFlagDecide) != 0);
    ShowButton(pcGetCancel(), show != 0 && (m_dwFrameFlags & kFlagCancel) != 0);
    ShowButton(pcGetThird(), show != 0 && (m_dwFrameFlags & kFlagThird) != 0);
}

void COnlineMainManager::SetEnableDialog(int32_t on)
{
    SetVisibleHelpButton(on);
    SetVisibleTop(on);
    SetVisibleBottom(on);
}
