// The deployment scene's flow: the three entry points, the person entries collected from the unit
// manager and written back into the battle's start parameters, the stage's arrangement file, and the
// scene's open, modal wait and close.
#include <algorithm>
#include <cstring>

#include "battle/field/btl_map_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_tutorial.h"
#include "battle/ui/btl_field_confirm.h"
#include "battle/ui/btl_prebattle.h"
#include "battle/ui/unit_locate/locate_person_view.h"
#include "battle/ui/unit_locate/unit_formation_image_list.h"
#include "battle/ui/unit_locate/unit_locate_map.h"
#include "battle/ui/unit_locate/unit_locate_scene_manager.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/work_resource_stream.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/quor_dialog.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/sprite_kinds.h"

namespace unit_locate_scene_flow_cpp {

// Runs the deployment scene as a blocking dialog: each entry point builds a scene on the stack,
// hands it dialog parameters, mode and data, and stays in DoModal until the scene has closed
// again. The setup has to precede DoModal, because Open builds the sprites and views from the
// mode, flags and person entries already stored. When units are placed, SetBtlParam copies those
// of side 1 into m_aPerson, and ReflectLocateData carries their places back after a nonzero
// result. m_bOpened and m_bClosed mark how far the scene has come: the destructor and SetVisible
// read them to avoid a second close or a refresh of released views.
constexpr uint32_t kPriorityLocate = 0x20000;
constexpr uint32_t kPriorityPreview = 0x58000;
constexpr uint32_t kDialogId = 1024;
constexpr int32_t kCaptionLocate = 62;
constexpr int32_t kCaptionPreview = 71;
constexpr int32_t kHelpLocate = 440;
constexpr int32_t kBgm = 22;
constexpr int32_t kBgmFadeMs = 2000;
// Picture groups held from Open to Close. Sprites whose table row names no group of its own draw
// their part from what is loaded here, so these must be in memory before the sprites are made.
constexpr int32_t kGroups[2] = {254, 330};
constexpr uint32_t kKeyGuidePreview = 7124;
constexpr uint32_t kKeyGuideLocate = 7154;
constexpr uint32_t kFadeEffect = 2;
constexpr uint32_t kFadeMs = 500;
// Frames the opening fade may take at most (it lasts 500 ms).
constexpr int32_t kFadeFrames = 120;
// Unit-manager slots: four groups of 8.
constexpr int32_t kGroupSlots = 8;

// Shared by the three entry points, which differ in priority and caption alone. The priority is
// the base of the scene's stacking: the sprites and views add small offsets to it.
SQuorDialogParam DialogParam(ovra::IMemoryAllocator* allocator, uint32_t priority, int32_t caption)
{
    SQuorDialogParam p;
    p.pAllocator = allocator;
    p.uiWindowId = 0;
    p.uiPriority = priority;
    p.rgRequest = rgGetUnitLocateSceneManagerRegion();
    p.uiDialogId = kDialogId;
    p.eCaption = static_cast<E_DLGCAPTION>(caption);
    p.nPreferSecond = 0;
    p.ptDecideOffset = CNPOINT(0, 0);
    p.rgBase = CREGION(0, 0, 0, 0);
    p.nUseBase = 0;
    return p;
}

void ShowKeyGuide(uint32_t message)
{
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetKeyGuide(CreateMessage(CMsgArgs(message)));
    }
}

}  // namespace unit_locate_scene_flow_cpp

using namespace unit_locate_scene_flow_cpp;

const CREGION& rgGetUnitLocateSceneManagerRegion()
{
    // The static copy gives the returned reference an object that lives as long as the program; it
    // is built on the first call.
    static const CREGION kRegion = CUnitLocateSceneManager::kSceneRegion;
    return kRegion;
}

// ======== entry points ========

bool bDoUnitLocate(CBtlSceneManager::SInitParam& param, ovra::IMemoryAllocator* allocator)
{
    CUnitLocateSceneManager scene;
    SQuorDialogParam dialog = DialogParam(allocator, kPriorityLocate, kCaptionLocate);
    scene.Initialize(dialog);
    const CBtlSceneManager* battle = g_pBtlSceneManager;
    // The running battle's stage wins over the one in the parameters, which serves when no battle
    // manager exists yet.
    const int32_t stage = battle != nullptr ? static_cast<int32_t>(battle->uiGetStageID()) : param.nStage;
    const int32_t kanpa = (param.auiSideFlags[1] & CBtlSceneManager::SInitParam::kSideFlagFortTech) != 0 ? 1 : 0;
    scene.SetStateParam(CUnitLocateSceneManager::kModeLocate, stage, 0, kanpa);
    // Fills m_aPerson before DoModal, since CreatePersonView reads each entry's unit and bFurther
    // flag while the scene opens.
    scene.SetBtlParam(param);
    scene.m_eHelpId = static_cast<EHelpId>(kHelpLocate);
    sndmgrChangeBGM(static_cast<eBGM_ID>(kBgm), true, kBgmFadeMs);
    const int32_t result = scene.DoModal();
    // With a zero result the caller's parameters keep the placements they came with.
    if (result != 0) {
        scene.ReflectLocateData(param);
    }
    return result != 0;
}

bool bDoBtlFieldConfirm(int32_t stage, int32_t attacker, ovra::IMemoryAllocator* allocator, int32_t kanpa)
{
    CUnitLocateSceneManager scene;
    SQuorDialogParam dialog = DialogParam(allocator, kPriorityPreview, kCaptionPreview);
    scene.Initialize(dialog);
    scene.SetStateParam(CUnitLocateSceneManager::kModePreview, stage, attacker, kanpa);
    // The track is noted before the change, as afterwards the last id would be the scene's own. It
    // is put back whatever the result is.
    const int32_t before = sndmgrGetLastBGMID();
    sndmgrChangeBGM(static_cast<eBGM_ID>(kBgm), true, kBgmFadeMs);
    const int32_t result = scene.DoModal();
    sndmgrChangeBGM(static_cast<eBGM_ID>(before), true, kBgmFadeMs);
    return result != 0;
}

bool bDoBtlFieldConfirmCampaign(int32_t stage, int32_t attacker, ovra::IMemoryAllocator* allocator, int32_t campaignMap,
                                const EPerson* officers, const int32_t* flags)
{
    CUnitLocateSceneManager scene;
    SQuorDialogParam dialog = DialogParam(allocator, kPriorityPreview, kCaptionPreview);
    scene.Initialize(dialog);
    // Sets m_bCampaign, which decides during Open whether the map is told its campaign number and
    // whether officer views are made. This preview leaves the music alone.
    scene.SetCampaignData(campaignMap, officers, flags);
    scene.SetStateParam(CUnitLocateSceneManager::kModePreview, stage, attacker, 0);
    return scene.DoModal() != 0;
}

// ======== data ========

CUnitLocateSceneManager::CUnitLocateSceneManager()
{
    // The officer array has no default in the class, so without this fill the slots would hold
    // indeterminate values until SetCampaignData runs; -1 is also what that method stores for a
    // null array.
    std::fill(std::begin(m_aeCampaignPerson), std::end(m_aeCampaignPerson), static_cast<EPerson>(-1));
}

CUnitLocateSceneManager::~CUnitLocateSceneManager()
{
    // Closes a scene that was opened but never closed, so that its views, picture groups and the
    // saved focus are not left behind. After a normal DoModal m_bClosed is set and this is
    // skipped. Being in a destructor, the call reaches this class's own Close.
    if (!m_bClosed && m_bOpened) {
        Close();
    }
    CView::Destroy();
}

void CUnitLocateSceneManager::SetStateParam(int32_t mode, int32_t stage, int32_t attacker, int32_t kanpa)
{
    m_nMode = mode;
    m_nStage = stage;
    m_bAttacker = attacker != 0;
    m_bKanpa = kanpa != 0;
    // The arrangement records are read for previews alone. m_nStage must already be set here,
    // because the read takes the stage from the member.
    if (mode == kModePreview) {
        ReadArrDataForUnitLocate();
    }
}

// Either array may be null, which gives officers of -1 and flags of 0; otherwise it must hold at
// least 12 elements. The values are copied, so the arrays need not outlive the call.
void CUnitLocateSceneManager::SetCampaignData(int32_t campaignMap, const EPerson* officers, const int32_t* flags)
{
    m_nCampaignMap = campaignMap;
    for (int32_t i = 0; i < kCampaignSlotNum; ++i) {
        m_aeCampaignPerson[i] = officers != nullptr ? officers[i] : static_cast<EPerson>(-1);
        m_anCampaignFlag[i] = flags != nullptr ? flags[i] : 0;
    }
    m_bCampaign = true;
}

int32_t CUnitLocateSceneManager::GetArrDataFileID(uint32_t stage)
{
    // A stage whose map id is 5, for example, reads resource 5 + 1048 = 1053. Stages that share a
    // map share the file.
    return static_cast<int32_t>(CBtlMapManager::uiStageIDToMapID(stage) + kArrFileBase);
}

bool CUnitLocateSceneManager::ReadArrDataForUnitLocate()
{
    m_nArrCount = 0;
    int32_t count = 0;
    // The negative test comes first because a stage of -1, the member's default, would turn into a
    // huge number in the unsigned cast. The && then keeps the stream from being opened.
    const bool read = m_nStage >= 0 &&
                      bWithWorkResourceStream(static_cast<uint32_t>(GetArrDataFileID(static_cast<uint32_t>(m_nStage))),
                                              [this, &count](ovra::IInputStream* stream) {
                                                  const uint64_t left = stream->ullBytesLeft();
                                                  // A length that does not fit 32 bits is passed as 0
                                                  // instead of being cut to its low bits, which could
                                                  // look like a plausible size.
                                                  const uint32_t size = left > UINT32_MAX ? 0u : static_cast<uint32_t>(left);
                                                  return CBtlObjManager::bReadArrData(stream, size, m_aArr, count);
                                              });
    // The reader counts into a local, so a count left by a failed read never reaches the member;
    // m_aArr may be used only up to m_nArrCount.
    m_nArrCount = read ? count : 0;
    return read;
}

void CUnitLocateSceneManager::SetBtlParam(CBtlSceneManager::SInitParam& param)
{
    const CUnitManager* units = g_pUnitManager;
    // Without a unit manager nothing is collected and m_Param is not copied either, so a new scene
    // keeps its zero person count.
    if (units == nullptr) {
        return;
    }
    const CBtlSceneManager* battle = g_pBtlSceneManager;
    int32_t groupCount[4] = {};
    int32_t entries = 0;
    for (int32_t army = 0; army < btl::kArmyNum; ++army) {
        // An army counts as present only if its first unit is valid; later units of an army with
        // an empty first place are passed over.
        if (!param.aUnitSrc[army][0].isValid()) {
            continue;
        }
        const int32_t side = army / btl::kArmiesPerSide;
        const bool further = army % btl::kArmiesPerSide != 0;
        // Each side has two groups, one for its first army and one shared by its further armies.
        // Side 1's first army is group 2, and its further armies are group 3.
        const int32_t group = 2 * side + (further ? 1 : 0);
        for (int32_t k = 0; k < btl::kUnitsPerArmy; ++k) {
            if (!param.aUnitSrc[army][k].isValid()) {
                continue;
            }
            // Numbers the formation within its group by counting valid units, so a gap in the
            // source takes no slot. The second valid unit of group 2 gets 2 * 8 + 1 = 17. The
            // count advances before the side and capacity test, which keeps the numbering
            // independent of what the scene shows.
            const int32_t slot = group * kGroupSlots + groupCount[group]++;
            if (side != 1 || entries >= kPersonMax) {
                continue;
            }
            LOCATE_PERSON_INFO& info = m_aPerson[entries];
            info = LOCATE_PERSON_INFO{};
            info.pUnit = units->pcGetUnitFormation(static_cast<uint32_t>(slot));
            // The army and unit index are kept as they stand in the parameters, gaps included,
            // because ReflectLocateData uses them to find the cell to write.
            info.nGunzei = army;
            info.nSlot = k;
            info.bMovable = battle != nullptr && (army == battle->nGetUserArmy(0) || army == battle->nGetUserArmy(1));
            info.bFurther = further;
            // Units the user commands and those of the side's first army start at their stored
            // place. A stored 0 becomes 1, since place 0 is the opposing headquarters. A further
            // army the user does not command gets 255 and goes to the ninth panel.
            if (info.bMovable || !further) {
                const int32_t stored = param.anLocateCode[army][k];
                info.nPlace = stored == 0 ? kPlaceHeadQuarters : stored;
            } else {
                info.nPlace = kPlaceNotPlaced;
            }
            ++entries;
        }
    }
    // Clears the entries behind the new count, so a repeated call leaves no unit pointers from the
    // previous one.
    for (int32_t i = entries; i < kPersonMax; ++i) {
        m_aPerson[i] = LOCATE_PERSON_INFO{};
    }
    m_nPersonCount = entries;
    m_Param = param;
}

void CUnitLocateSceneManager::ReflectLocateData(CBtlSceneManager::SInitParam& param) const
{
    for (int32_t i = 0; i < m_nPersonCount; ++i) {
        const LOCATE_PERSON_INFO& info = m_aPerson[i];
        // A null cell pointer skips that entry. Place 255 exists within the scene alone and goes
        // back as 1, so a unit the player could not place ends up at its own headquarters.
        if (int32_t* code = param.pnGetLocateCode(info.nGunzei, info.nSlot)) {
            *code = info.nPlace == kPlaceNotPlaced ? kPlaceHeadQuarters : info.nPlace;
        }
    }
}

// ======== the modal run ========

// The tutorial's deployment pages.
void CUnitLocateSceneManager::DoTutorial()
{
    const CBtlSceneManager* battle = g_pBtlSceneManager;
    CBtlTutorial tutorial;
    tutorial.Create(battle != nullptr && battle->isOnline(0) ? 1 : 0);
    tutorial.DoTutorialUnitRelocate();
    tutorial.Destroy();
}

int32_t CUnitLocateSceneManager::DoModal()
{
    // The scene is opened before the tutorial runs, so the pages appear over a finished screen.
    Open();
    const CBtlSceneManager* battle = g_pBtlSceneManager;
    const CGame* game = pGetGame();
    if (battle != nullptr && battle->isTutorialOffline() && game != nullptr &&
        game->IsSentouKaisetsuFlag() != 0) {
        DoTutorial();
    }
    // An unattended run has nobody to press a button, so it confirms directly instead of entering
    // the event wait, which would not end by itself.
    if (CBtlSceneManager::isUnattended()) {
        EnterDecideButton();
    } else {
        g_InpEvent.dwInpEvent(0);
    }
    Close();
    // The result is read after Close and must therefore survive it; callers take any nonzero value
    // as confirmation.
    return nGetResult();
}

void CUnitLocateSceneManager::Open()
{
    if (CMouseCursorManager* cursor = pGetMouseCursorManager()) {
        cursor->ReleaseMouseCursor();
    }
    // The focus is noted before the scene takes it, so that Close can hand it back to the view
    // that had it.
    m_pPrevFocus = g_WindowSystem.pGetFocusView();
    g_WindowSystem.SetFocusView(this, 0);
    m_eBackground = BG_PART_3045;
    // The base view comes first: the Create methods for the map, sprites, texts and officer views
    // ask for it and return without making anything when it is null.
    CreateBase();
    for (const int32_t group : kGroups) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    }
    // The map precedes the legend texts because CreateFontSprite asks it for the fort kinds.
    CreateUnitLocateMap();
    CreateButton();
    CreateSprite();
    CreateFontSprite();
    CreatePersonView();
    CreateLineSprite();
    CreatePersonImageList();
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    if (m_nMode == kModePreview) {
        if (bar != nullptr) {
            // Copies at most 127 characters and sets the last byte itself, since strncpy writes no
            // terminator when the source fills the space. A longer guide comes back shortened.
            std::strncpy(m_szSavedKeyGuide, bar->pszGetKeyGuide(), sizeof(m_szSavedKeyGuide) - 1);
            m_szSavedKeyGuide[sizeof(m_szSavedKeyGuide) - 1] = '\0';
        }
        ShowKeyGuide(kKeyGuidePreview);
    } else {
        ShowKeyGuide(kKeyGuideLocate);
    }
    CQuorDialog::Open();
    // Set before SetVisible, which refreshes the persons only while the scene is open and not yet
    // closed.
    m_bOpened = true;
    SetVisible(1);
    ClosePersonImageList();
    if (CBalloonInfo* balloon = pGetBalloonInfo()) {
        balloon->Hide();
    }
    if (m_pImageList != nullptr) {
        m_pImageList->SetBtnBalloonVisible(0);
    }
    UpdateAll();
    UpdatePushablePlaceButton();
    if (m_nMode == kModeLocate) {
        SetLocatePlaceFocus(kPlaceHeadQuarters);
    }
    // If a fade covers the screen, it is ended over 500 ms and frames are drawn until it stops.
    // The frame limit keeps a fade that stays active from holding the scene here forever.
    if (CQuorScreenEffect* fade = pActiveFog(kFadeEffect); fade != nullptr && fade->isActive()) {
        fade->bEndEffect(kFadeMs, 0, 0);
        for (int32_t frame = 0; frame < kFadeFrames && fade->isActive(); ++frame) {
            DefaultRenderScene();
        }
    }
    // Turned on after the first layout, so the flag is still off while UpdateAll puts the officers
    // at their starting places.
    m_bAnimateMoves = true;
    m_nOpenPlaceOrderCount = m_nPlaceOrderCount;
}

void CUnitLocateSceneManager::Close()
{
    // The counterpart of the saving in Open: the placing mode never saved a text and so restores
    // none.
    if (m_nMode == kModePreview) {
        if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
            bar->SetKeyGuide(m_szSavedKeyGuide);
        }
    }
    // Runs roughly backwards through the creation order, with the map last. The scene's picture
    // groups are released after the sprites that draw from them.
    DeletePersonImageList();
    DeleteLineSprite();
    DeletePersonView();
    DeleteButton();
    DeleteFontSprite();
    DeleteSprite();
    DeleteUnitLocateMap();
    for (int32_t k = 1; k >= 0; --k) {
        LayoutHelper::LoadParts(static_cast<EG1T>(kGroups[k]), 0);
    }
    // Set before the base class closes: should that lead to SetVisible, UpdatePerson is skipped,
    // because the person views are already gone. It also stops the destructor from closing again.
    m_bClosed = true;
    CQuorDialog::Close();
    g_WindowSystem.SetFocusView(m_pPrevFocus, 0);
    m_pPrevFocus = nullptr;
}

void CUnitLocateSceneManager::EnterDecideButton()
{
    // During a battle, effects still active on layers 0 to 3 are ended with a duration of 0 before
    // the dialog confirms, so a confirmation does not leave a half-run fade on screen.
    if (g_pBtlSceneManager != nullptr) {
        for (uint32_t layer = 0; layer < 4; ++layer) {
            if (CQuorScreenEffect* effect = pActiveFog(layer); effect != nullptr && effect->isActive()) {
                effect->bEndEffect(0, 0, 1);
            }
        }
    }
    CQuorDialog::EnterDecideButton();
}

void CUnitLocateSceneManager::EnterCancelButton()
{
    // Placing units cannot be cancelled: the button is ignored without a sound. A preview has
    // nothing to lose and passes the cancel on.
    if (m_nMode == kModeLocate) {
        return;
    }
    sndmgrPlaySE(static_cast<eSE_ID>(3), false, static_cast<eSE_CANCEL_TYPE>(0));
    CQuorDialog::EnterCancelButton();
}

void CUnitLocateSceneManager::UpdateAll()
{
    CQuorDialog::UpdateAll();
    UpdatePerson();
}

void CUnitLocateSceneManager::SetVisible(int32_t visible)
{
    // Goes by the views that exist and not by m_nPersonCount, and switches input together with
    // visibility, so a hidden officer cannot be picked.
    for (int32_t i = 0; i < kPersonMax; ++i) {
        if (m_apPersonView[i] != nullptr) {
            m_apPersonView[i]->SetVisible(visible);
            m_apPersonView[i]->SetEnable(visible);
        }
    }
    if (m_pMap != nullptr) {
        m_pMap->rGetSprite().SetVisible(visible);
    }
    for (CQuorButton* button : m_apPlaceButton) {
        if (button != nullptr) {
            button->SetVisible(visible);
        }
    }
    for (CFontSprite* text : m_apText) {
        if (text != nullptr) {
            text->SetVisible(visible);
        }
    }
    for (int32_t i = 0; i < kSceneSpriteNum; ++i) {
        // The place cursor stays hidden in the previews, where it is not made.
        if (m_apScene[i] != nullptr && (i != kCursorSprite || m_nMode == kModeLocate)) {
            m_apScene[i]->SetVisible(visible);
        }
    }
    for (CImageSprite* panel : m_apPanel) {
        if (panel != nullptr) {
            panel->SetVisible(visible);
        }
    }
    if (m_pImageList != nullptr) {
        // Showing the scene must not bring up a closed unit list, so the list follows the request
        // only while m_bListOpen is set; hiding works in either case.
        const int32_t shown = m_bListOpen ? visible : 0;
        m_pImageList->SetEnable(shown);
        m_pImageList->SetVisible(shown);
        m_pImageList->SetVisibleBase(shown);
        m_pImageList->RefreshBtn();
    }
    if (m_bOpened && !m_bClosed) {
        UpdatePerson();
    }
    CQuorDialog::SetVisible(visible);
}

bool CUnitLocateSceneManager::bAddToManager()
{
    // The dialog's own result is what the caller gets; the results of the single sprites are not
    // looked at. The connecting lines are absent here because CreateLineSprite registers them
    // itself.
    const bool added = CQuorDialog::bAddToManager();
    for (CImageSprite* sprite : m_apScene) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    if (m_nMode == kModeLocate) {
        for (CImageSprite* panel : m_apPanel) {
            if (panel != nullptr) {
                panel->bAddToManager();
            }
        }
    }
    for (CFontSprite* text : m_apText) {
        if (text != nullptr) {
            text->bAddToManager();
        }
    }
    return added;
}

bool CUnitLocateSceneManager::bRemoveFromManager()
{
    for (CFontSprite* text : m_apText) {
        if (text != nullptr) {
            text->bRemoveFromManager();
        }
    }
    // No mode test is needed here: outside the placing mode the panel pointers stay null.
    for (CImageSprite* panel : m_apPanel) {
        if (panel != nullptr) {
            panel->bRemoveFromManager();
        }
    }
    for (CImageSprite* sprite : m_apScene) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    }
    return CQuorDialog::bRemoveFromManager();
}
