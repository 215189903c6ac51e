// The extras menus (achievements, collaboration) and the entry points that own them: the buttons and
// emblems with their fade, the choice, and the lists and pages the entries open.
#include "startup/startup_extras.h"

#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_util.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "params/param_hisaku.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/sort_func.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/newgame/startup_list_openers.h"
#include "startup/startup_collabo.h"
#include "startup/startup_util.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/input_script.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace startup_extras {

// The button and emblem regions of the three standard sizes (1920, 1600, 1280).
constexpr CREGION kButtonRegion[3] = {{795, 827, 164, 116}, {630, 677, 164, 116}, {460, 466, 180, 128}};
// In the 1920 and 1600 layouts an emblem starts 19 right of and 99 below its button, in the 1280
// layout 25 and 107. The collaboration menu adds its own fixed 19 in nEmblemX, so moving the
// emblems here does not move that menu's sideways.
constexpr CREGION kEmblemRegion[3] = {{814, 926, 128, 72}, {649, 776, 128, 72}, {485, 573, 140, 72}};
constexpr int32_t kStrButtonPart = 1233;
constexpr int32_t kButtonGroup = 86;
// The collaboration menu's groups: the start-up pictures and parts, and the entries' own pictures.
constexpr int32_t kCollaboGroups[4] = {290, 289, 86, 218};
// Indexed by entry, not by button position: the order has to match the select cases in
// CollaboMenu.
constexpr int32_t kCollaboParts[4] = {5192, 5188, 5196, 5204};
// "武将名鑑", "秘策実績"
constexpr const char* kAchievementLabels[2] = {"\x95\x90\x8f\xab\x96\xbc\x8a\xd3", "\x94\xe9\x8d\xf4\x8e\xc0\x90\xd1"};
// 27 + 110 leaves 27 on the right of a 164-wide button, so both margins are equal there.
constexpr CREGION kLabelRegion{27, 51, 110, 22};
constexpr EFontColor kLabelColours[6] = {static_cast<EFontColor>(58), static_cast<EFontColor>(60),
                                         static_cast<EFontColor>(61), static_cast<EFontColor>(59),
                                         static_cast<EFontColor>(59), static_cast<EFontColor>(61)};
constexpr int32_t kFadeInRequestMs = 500;
constexpr uint32_t kSeCancel = 3;
constexpr uint32_t kMenuPriority = 0x50000;
// Keeps a list opened from a menu above that menu's own priority range.
constexpr uint32_t kListPriorityStep = 0x1000;
constexpr uint32_t kMenuIdBase = 0x1000;

CREGION rgPick(const CREGION (&regions)[3])
{
    // All three sizes are handed over, so one of them is chosen whatever the screen mode and out
    // is filled. The result already includes the standard region's corner on the screen.
    CREGION out;
    CStartupBaseDialog::GetDrawStandardRegionAndCenterAtOpening(&out, nullptr, &regions[0], &regions[1], &regions[2],
                                                                nullptr);
    return out;
}

// The null test comes first because the table is asked for numbers that may have no record.
// Numbers 750 to 785 are refused even when their record is valid.
bool isShownPerson(const CPerson* person, int32_t n)
{
    return person != nullptr && person->IsDataValid() && (n < 750 || n > 785);
}

// Runs the menu until the player leaves it, each chosen entry then run.
template <class TDialog, class FRun>
void RunMenu(ovra::IMemoryAllocator* allocator, CWindow* parent, FRun run)
{
    // One dialog object serves the whole stay: it is run again after each entry returns, so its
    // Open and bRemoveFromManager must leave it ready for another round.
    TDialog dialog;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // Both menus pass the same caption here; the title itself is set in CExtrasMenuDlg::Open from
    // the dialog's own m_nCaption.
    SQuorDialogParam param = STARTUP_UTIL::MakeDialogParam(allocator, kMenuPriority, CREGION(0, 0, screen.x, screen.y),
                                                           kMenuIdBase, STARTUP_UTIL::kCaptionAchievements);
    dialog.Initialize(param);
    // The range test also rejects the "nothing chosen" value, which equals the button count in
    // both menus (2 of 2, 4 of 4). An answer other than 1 ends the menu without running an entry.
    while (dialog.DoModal(parent) == 1 && dialog.nGetSelect() >= 0 && dialog.nGetSelect() < dialog.nGetButtonCount()) {
        run(dialog.nGetSelect(), param.pAllocator, dialog.uiGetPriority() + kListPriorityStep);
    }
}

}  // namespace startup_extras

using namespace startup_extras;

// ======== the shared menu ========

CExtrasMenuDlg::CExtrasMenuDlg(int32_t buttons, int32_t none, int32_t caption)
    : m_nButtons(buttons), m_nSelect(none), m_nNone(none), m_nCaption(caption)
{
    // The frame gets no decide button of its own: a push on one of the row's buttons makes the
    // choice, and Update turns it into the decide once the fade has ended.
    m_dwFrameFlags |= kFlagCancel | kFlagStripInBase;
    m_dwFrameFlags &= ~kFlagDecide;
    m_eDecideKind = static_cast<E_DECIDEBTN>(-1);
    m_eCancelKind = static_cast<E_CANCELBTN>(0);
}

// Inside this destructor virtual calls reach only this class's versions. A derived class that
// holds more than the buttons, as CCollaboMenuDlg does with its picture groups, has to release it
// in its own destructor.
CExtrasMenuDlg::~CExtrasMenuDlg()
{
    DeleteStrButton();
    DeleteSprite();
}

CREGION CExtrasMenuDlg::rgButtonBase() { return rgPick(kButtonRegion); }

CREGION CExtrasMenuDlg::rgEmblemBase() { return rgPick(kEmblemRegion); }

void CExtrasMenuDlg::CreateSprite()
{
    // The group is held only while the emblems are drawn onto their own surfaces, and let go at
    // the end of the method.
    LoadDialogParts(kButtonGroup, 1);
    const CREGION base = rgEmblemBase();
    for (int32_t i = 0; i < m_nButtons; ++i) {
        // nEmblemX may depend on positions worked out in BeforeOpen, so the emblems cannot be made
        // before that has run.
        m_apcEmblem[i] = STARTUP_UTIL::pMakeSprite(pcGetBaseView(), pGetAllocator(), CNPOINT(nEmblemX(i), base.y),
                                                   CNPOINT(base.width, base.height), uiGetPriority() + 2);
        // An emblem that could not be made leaves its slot null, and the menu still works without
        // it.
        if (m_apcEmblem[i] != nullptr && m_apcEmblem[i]->pGetOwnSurface() != nullptr) {
            CQuorSurface* surface = m_apcEmblem[i]->pGetOwnSurface();
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kEmblemPart), surface,
                                                CREGION(0, 0, base.width, base.height), static_cast<DRAW_TYPE>(2),
                                                static_cast<DRAW_ACCESS_MODE>(0));
            surface->SetFlag(CQuorSurface::kFlagUpdate);
        }
    }
    LoadDialogParts(kButtonGroup, 0);
}

void CExtrasMenuDlg::DeleteSprite()
{
    // Goes through all four slots rather than m_nButtons; slots past the button count were never
    // filled and are still null.
    for (CImageSprite*& emblem : m_apcEmblem) {
        newgame_parts::Drop(emblem, pGetAllocator());
    }
}

void CExtrasMenuDlg::DeleteStrButton()
{
    // The general button parts taken in CreateStrButton are given back only when at least one
    // button was there. The method is reached from both bRemoveFromManager and the destructor, and
    // a second pass must not release them again.
    bool any = false;
    for (CQuorButton*& button : m_apcButton) {
        any = any || button != nullptr;
        newgame_parts::DropView(button, pGetAllocator());
    }
    if (any) {
        LayoutHelper::LoadHanyouBtnParts(0);
    }
}

void CExtrasMenuDlg::SetAlphaAll(int32_t alpha)
{
    // Slots without a button or emblem are passed on as null, so the helper has to accept null.
    // The achievements menu, for example, fills only 0 and 1.
    for (int32_t i = 0; i < kMaxButtons; ++i) {
        newgame_parts::Alpha(m_apcButton[i], alpha);
        newgame_parts::Alpha(m_apcEmblem[i], alpha);
    }
}

// The order matters: BeforeOpen fixes the positions that nButtonX and nEmblemX return, and
// CreateBase comes before the sprites and buttons because these take the base view as their
// parent.
void CExtrasMenuDlg::Open()
{
    BeforeOpen();
    CreateBase();
    CreateButton();
    CreateSprite();
    CreateStrButton();
    SetTitle(static_cast<E_DLGCAPTION>(m_nCaption), 0);
    // Clears the choice of the previous round. Left in place, it would make Update decide again as
    // soon as the fade-in ended.
    m_nSelect = m_nNone;
    // A run ended from outside (the program's end) leaves no earlier decide behind.
    m_nResult = 0;
    CStartupBaseDialog::Open();
    m_Fade.StartFadeIn(kFadeInRequestMs);
    // Everything starts at 0, so nothing shows at full strength before the first Update passes on
    // the fade's value.
    SetAlphaAll(0);
    m_nFadingOut = 0;
    for (int32_t i = 0; i < m_nButtons; ++i) {
        if (m_apcButton[i] != nullptr) {
            // Linked only after the whole row exists, because each call is handed the complete
            // array.
            AddPadInfoLoopArray(m_apcButton[i], i, reinterpret_cast<CView**>(m_apcButton), m_nButtons, 0);
        }
    }
    if (m_apcButton[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcButton[0], 0);
    }
    // Both menus answer A and B alike, with or without a help topic.
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuideMessage)));
    // Opened: the buttons' fade-in and the focused button's pulse run from the next frame on.
    input_script::ReachPoint(input_script::kPointExtras);
}

// Second half of a choice: EventHandle stores m_nSelect and starts the fade-out, and this method
// passes on the fade's values until the animation stops.
void CExtrasMenuDlg::Update(float seconds)
{
    if (m_Fade.Update() != 0) {
        SetAlphaAll(m_Fade.m_nValue);
    }
    // After the fade-in m_nSelect still equals m_nNone, so the end of that fade decides nothing.
    // The isOpen test keeps the decide to a dialog that is open.
    if (m_nSelect != m_nNone && !m_Fade.IsAnime() && isOpen()) {
        EnterDecideButton();
    }
    CStartupBaseDialog::Update(seconds);
}

void CExtrasMenuDlg::SetVisible(int32_t visible)
{
    for (int32_t i = 0; i < kMaxButtons; ++i) {
        newgame_parts::Show(m_apcButton[i], visible);
        newgame_parts::Show(m_apcEmblem[i], visible);
    }
    CStartupBaseDialog::SetVisible(visible);
}

void CExtrasMenuDlg::EventHandle(SEventRecord& record)
{
    // Events of type 9 end here and do not reach the base dialog.
    if (record.nType == 9) {
        return;
    }
    // While a fade runs, neither a choice nor the cancel sound is handled here, but the event
    // still goes to the base dialog.
    if (!m_Fade.IsAnime()) {
        if (record.nType == SEventRecord::kTypePush) {
            for (int32_t i = 0; i < m_nButtons; ++i) {
                CQuorButton* button = m_apcButton[i];
                // The ids were given out as child id base + 4096 + i when the buttons were made.
                // Testing m_nSelect against m_nNone keeps the first choice in the time between the
                // end of the fade-out and the closing.
                if (button != nullptr && button->uiGetId() == record.uiId && button->isEnable() &&
                    m_nSelect == m_nNone) {
                    m_Fade.StartFadeOut();
                    m_nFadingOut = 1;
                    // The entry is stored, not the button index, because a menu may map its
                    // buttons to entries in another order. The return keeps this push from the
                    // base dialog.
                    m_nSelect = nEntryOf(i);
                    return;
                }
            }
        } else if (record.nType == SEventRecord::kTypeRightUp) {
            // Only the sound is added here; the base dialog receives the event below.
            sndmgrPlaySE(static_cast<eSE_ID>(kSeCancel), false, static_cast<eSE_CANCEL_TYPE>(3));
        }
    }
    CStartupBaseDialog::EventHandle(record);
}

bool CExtrasMenuDlg::bAddToManager()
{
    // The child test keeps the base view from being added a second time. The emblems are
    // registered one by one, while the buttons were put under their parent when they were made.
    if (pcGetBaseView() != nullptr && !isChildView(*this, pcGetBaseView())) {
        AddView(pcGetBaseView());
    }
    for (CImageSprite* emblem : m_apcEmblem) {
        if (emblem != nullptr) {
            emblem->bAddToManager();
        }
    }
    return CStartupBaseDialog::bAddToManager();
}

bool CExtrasMenuDlg::bRemoveFromManager()
{
    // Tears down all that Open built, as the next round of RunMenu builds it anew. The virtual
    // call also lets the collaboration menu release its picture groups.
    DeleteStrButton();
    DeleteSprite();
    DeleteButton();
    return CStartupBaseDialog::bRemoveFromManager();
}

// ======== the achievements ========

CAchievementMenuDlg::CAchievementMenuDlg() : CExtrasMenuDlg(2, 2, STARTUP_UTIL::kCaptionAchievements)
{
    m_eHelpId = static_cast<EHelpId>(kHelpTopic);
}

// The 1280 layout's buttons are 180 wide, so at a pitch of 180 they touch; at 190 the 164-wide
// buttons stand 26 apart.
int32_t CAchievementMenuDlg::nPitch() { return g_WindowSystem.ptGetScreenSize().y < 1000 ? 180 : 190; }

// In the 1920 layout at pitch 190, button 1 lies at 795 + 190 = 985 before the centring offset.
int32_t CAchievementMenuDlg::nButtonX(int32_t i) const { return rgButtonBase().x + i * nPitch(); }

int32_t CAchievementMenuDlg::nEmblemX(int32_t i) const { return rgEmblemBase().x + i * nPitch(); }

CQuorStrNarButton* CExtrasMenuDlg::pMakeStrButton(int32_t i, const char* label, const CREGION& labelRegion)
{
    const CREGION base = rgButtonBase();
    // Without a base view the button hangs directly under the dialog.
    CView* parent = pcGetBaseView() != nullptr ? static_cast<CView*>(pcGetBaseView()) : this;
    auto* button = pNewWidgetObject<CQuorStrNarButton>(pGetAllocator());
    if (button == nullptr) {
        return nullptr;
    }
    // EventHandle finds the pushed button through this id, so the offset and the + i have to agree
    // with the slot the button is stored in.
    button->Create(uiGetChildIdBase() + kButtonIdOffset + static_cast<uint32_t>(i), uiGetPriority() + 2,
                   CREGION(nButtonX(i), base.y, nButtonWidth(), base.height), parent, pGetAllocator());
    LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(kStrButtonPart));
    button->SetFontColor(kLabelColours[0], kLabelColours[1], kLabelColours[2], kLabelColours[3], kLabelColours[4],
                         kLabelColours[5]);
    button->SetString(label, &labelRegion, TEXT_LOCATE_CENTER);
    parent->AddView(button);
    m_apcButton[i] = button;
    return button;
}

void CAchievementMenuDlg::CreateStrButton()
{
    // The dialog group is needed only while the buttons take their parts and is released after the
    // loop. The general button parts stay held until DeleteStrButton.
    LoadDialogParts(kButtonGroup, 1);
    LayoutHelper::LoadHanyouBtnParts(1);
    for (int32_t i = 0; i < m_nButtons; ++i) {
        pMakeStrButton(i, kAchievementLabels[i], kLabelRegion);
    }
    LoadDialogParts(kButtonGroup, 0);
}

// ======== the collaboration menu ========

CCollaboMenuDlg::CCollaboMenuDlg() : CExtrasMenuDlg(nGetEnableCollaboNum(), 4, STARTUP_UTIL::kCaptionCollabo)
{
    // No help topic is set for this menu. Its "nothing chosen" value is 4, just past the entries 0
    // to 3.
    m_dwFrameFlags &= ~kFlagHelp;
}

// Needed although the base destructor deletes the buttons too: only this class's version gives
// back the picture groups.
CCollaboMenuDlg::~CCollaboMenuDlg() { DeleteStrButton(); }

// 140 is less than the 164 of a button's region, so on high screens neighbouring regions overlap
// by 24.
int32_t CCollaboMenuDlg::nPitch() { return g_WindowSystem.ptGetScreenSize().y < 1000 ? 170 : 140; }

void CCollaboMenuDlg::BeforeOpen()
{
    const int32_t n = m_nButtons;
    const int32_t pitch = nPitch();
    const int32_t width = g_WindowSystem.ptGetScreenSize().x;
    // Centres the row on the whole screen width. With 1920 and pitch 140: 4 * 164 - 3 * 24 = 584,
    // x0 = (1920 - 584) / 2 = 668, and the buttons start at 668, 808, 948 and 1088.
    const int32_t x0 = (width - (n * kButtonWidth + (pitch - kButtonWidth) * (n - 1))) / 2;
    for (int32_t i = 0; i < n; ++i) {
        // Button order and entry order are joined only here: the picture and the stored choice
        // both go through this table.
        m_anEntry[i] = i;
        m_anX[i] = x0 + i * pitch;
    }
}

void CCollaboMenuDlg::CreateStrButton()
{
    // The flag pairs each load with one release, however often creation and deletion are called.
    if (m_nGroupsHeld == 0) {
        newgame_parts::LoadGroups(kCollaboGroups, 1);
        m_nGroupsHeld = 1;
    }
    LayoutHelper::LoadHanyouBtnParts(1);
    const CREGION base = rgButtonBase();
    CView* parent = pcGetBaseView() != nullptr ? static_cast<CView*>(pcGetBaseView()) : this;
    for (int32_t i = 0; i < m_nButtons; ++i) {
        auto* button = pNewWidgetObject<CQuorNarButton>(pGetAllocator());
        if (button == nullptr) {
            // A button that cannot be made leaves a gap; the others keep their places and entries.
            continue;
        }
        button->Create(uiGetChildIdBase() + kButtonIdOffset + static_cast<uint32_t>(i), uiGetPriority() + 2,
                       CREGION(m_anX[i], base.y, base.width, base.height), parent, pGetAllocator());
        LayoutHelper::SetButtonSingleParts(button, static_cast<ESurfaceParts>(kCollaboParts[m_anEntry[i]]));
        parent->AddView(button);
        m_apcButton[i] = button;
    }
}

void CCollaboMenuDlg::DeleteStrButton()
{
    // The buttons go before the groups their pictures come from. The flag makes a later call, such
    // as the destructor's, skip the release.
    CExtrasMenuDlg::DeleteStrButton();
    if (m_nGroupsHeld != 0) {
        newgame_parts::LoadGroups(kCollaboGroups, 0);
        m_nGroupsHeld = 0;
    }
}

bool CCollaboMenuDlg::bRemoveFromManager() { return CExtrasMenuDlg::bRemoveFromManager(); }

// ======== the entry points ========

namespace STARTUP_UTIL {

uint32_t uiCollectDirectoryPersons(EPerson* out, uint32_t max)
{
    // When max is reached, the later ranges lose out, the ancient officers first. At most 764 +
    // 100 + 50 + 150 = 1064 officers can qualify, so the directory's 1500 rows are enough.
    static constexpr int32_t kRanges[4][2] = {{0, 799}, {800, 899}, {1300, 1349}, {1150, 1299}};
    CPersonElement* table = g_GameData.cGetPersonElement();
    uint32_t count = 0;
    for (const auto& range : kRanges) {
        for (int32_t n = range[0]; n <= range[1] && count < max; ++n) {
            const EPerson p = static_cast<EPerson>(n);
            if (isShownPerson(table->pcGetPerson(p), n) && (n < 1150 || n > 1299 || ::isMeikanInishieBushou(p))) {
                out[count++] = p;
            }
        }
    }
    // The number as second key gives officers with equal names a fixed order.
    static constexpr E_PERSONSORT kKeys[2] = {PERSONSORT_NAME, PERSONSORT_NUMBER};
    static constexpr int32_t kAscending[2] = {1, 1};
    sort_func::bPersonSort(out, count, kKeys, kAscending, 2, static_cast<EPerson>(-1), nullptr, nullptr);
    return count;
}

uint32_t uiCollectAchievementHisaku(EHisaku* out, uint32_t max)
{
    CHisakuElement* table = g_GameData.cGetHisakuElement();
    uint32_t count = 0;
    for (int32_t n = 0; n < SParamHisaku::kPlanNum && count < max; ++n) {
        const CHisaku* plan = table->pcGetHisaku(static_cast<EHisaku>(n));
        // A null or invalid record is sorted out before its type is read.
        if (plan != nullptr && plan->IsDataValid() && plan->eGetType() != static_cast<EHisakuType>(3)) {
            out[count++] = static_cast<EHisaku>(n);
        }
    }
    return count;
}

void PersonDictionary(ovra::IMemoryAllocator* allocator, uint32_t priority, CWindow* parent)
{
    ovra::IMemoryAllocator* heap = pWidgetAllocator(allocator);
    // The edits are loaded and reflected before the officers are collected, so that validity and
    // sorting see the edited records.
    g_PersonEditManager.bCreateEditPerson(heap);
    PERSON_EDIT_UTIL::bLoadEditPersonData();
    g_PersonEditManager.ReflectEditPerson();
    // Static because of their size; the contents outlast the call, but only the first count rows
    // are refilled and passed on.
    static EPerson s_aeList[kDirectoryRowMax];
    static CSelData s_aRows[kDirectoryRowMax];
    const uint32_t count = uiCollectDirectoryPersons(s_aeList, kDirectoryRowMax);
    CPersonElement* table = g_GameData.cGetPersonElement();
    for (uint32_t i = 0; i < count; ++i) {
        s_aRows[i] = CSelData(table->pcGetPerson(s_aeList[i]), true);
    }
    PersonListDirectory(s_aRows, count, heap, static_cast<E_DLGCAPTION>(kCaptionDirectory), parent, priority);
    // Must follow the list, which shows the edited officers, and takes the same heap that created
    // the edit data.
    g_PersonEditManager.DeleteEditPerson(heap);
}

void HisakuAchievement(ovra::IMemoryAllocator* allocator, uint32_t priority, CWindow* parent)
{
    // One slot for each possible plan, so the collector's limit cannot cut the list short.
    EHisaku plans[SParamHisaku::kPlanNum];
    CSelData rows[SParamHisaku::kPlanNum];
    const uint32_t count = uiCollectAchievementHisaku(plans, SParamHisaku::kPlanNum);
    CHisakuElement* table = g_GameData.cGetHisakuElement();
    for (uint32_t i = 0; i < count; ++i) {
        rows[i] = CSelData(table->pcGetHisaku(plans[i]), true);
    }
    // Replaces the plan order in which the collector returned the rows.
    sort_func::bParamSort(rows, count, &SParamHisaku::GetListParam, 0, 1);
    HisakuListAchievement(rows, count, pWidgetAllocator(allocator), static_cast<E_DLGCAPTION>(kCaptionHisakuAchievement),
                          parent, priority);
}

void AchievementMenu(ovra::IMemoryAllocator* allocator, CWindow* parent)
{
    // The lists read officers and plans from the game data, so scenario 0 is loaded before the
    // menu opens; without a game object this is skipped.
    if (CGame* game = pGetGame()) {
        game->LoadScenario(static_cast<EScenario>(0));
    }
    RunMenu<CAchievementMenuDlg>(allocator, parent, [](int32_t select, ovra::IMemoryAllocator* heap, uint32_t priority) {
        // The menu closed inside the frame that ended it: one frame is drawn without it, so that the
        // list's picture of the screen behind it shows neither its title nor its key guide.
        CInpEvent::nRunFrame();
        if (select == 0) {
            PersonDictionary(heap, priority, nullptr);
        } else if (select == 1) {
            HisakuAchievement(heap, priority, nullptr);
        }
    });
}

void CollaboMenu(ovra::IMemoryAllocator* allocator, CWindow* parent)
{
    // The pages take only the allocator, so the priority worked out by RunMenu goes unused. Entry
    // n opens page n + 1, and the menu comes back when the page returns.
    RunMenu<CCollaboMenuDlg>(allocator, parent, [](int32_t select, ovra::IMemoryAllocator* heap, uint32_t) {
        switch (select) {
        case 0:
            StartUpCollaboPage1(heap);
            break;
        case 1:
            StartUpCollaboPage2(heap);
            break;
        case 2:
            StartUpCollaboPage3(heap);
            break;
        case 3:
            StartUpCollaboPage4(heap);
            break;
        default:
            break;
        }
    });
}

}  // namespace STARTUP_UTIL
