// The online versus menu: the static start menu with three of its buttons, centred, always showing
// the online room, opening the game configuration on its own when it starts in status 4 or 5.
#include "startup/startup_anime_view.h"
#include "startup/config/startup_configuration_dlg.h"
#include "startup/startup_static_menu.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace startup_vs_online_menu {

// The buttons the versus menu keeps (3, 4 and 6) and those it hides (0, 1, 2 and 5).
constexpr uint32_t kKept = (1u << 3) | (1u << 4) | (1u << 6);
// The mask is 8 + 16 + 64 = 88. For button 5, 88 >> 5 is 2 and its lowest bit is 0, so it is
// hidden; for button 6 the shift gives 1, so it is kept. The index must not be negative or reach
// 32, where the shift is undefined.
constexpr bool isKept(int32_t k) { return ((kKept >> k) & 1u) != 0; }

}  // namespace startup_vs_online_menu

// ======== the view ========

void CStartupVSOnlineView::CreateNarButton()
{
    using namespace startup_vs_online_menu;
    // The base class builds the full row first; the buttons not wanted are then hidden and
    // disabled instead of being left out, so the indices of the others do not change.
    CStartupMainView::CreateNarButton();
    int32_t hidden = 0;
    for (int32_t k = 0; k < kButtonCount; ++k) {
        // Only buttons that exist are counted, so the shift worked out below matches the row as it
        // was really built.
        if (!isKept(k) && m_apcButton[k] != nullptr) {
            m_apcButton[k]->SetVisible(0);
            m_apcButton[k]->SetEnable(0);
            ++hidden;
        }
    }
    // The three buttons left are centred: the group moves left by half the width the others free.
    m_nCentring = -(hidden * m_nCursorStep) / 2;
    // With four buttons hidden and a cursor step of 100, the shift is -(4 x 100) / 2 = -200. It is
    // added to the group's present position, so it must be applied once for each newly built
    // group.
    if (m_pcGroup != nullptr) {
        const CREGION& area = m_pcGroup->rcGetArea();
        m_pcGroup->SetAreaPos(CNPOINT(area.x + m_nCentring, area.y));
    }
}

void CStartupVSOnlineView::CreateSprite()
{
    CStartupMainView::CreateSprite();
    // The plates stand only behind the buttons kept, shifted as they are.
    if (m_apcBar[1] != nullptr && m_apcBar[1]->pGetOwnSurface() != nullptr) {
        // The base class has already drawn its plates on this surface, so they are wiped before
        // the kept ones are drawn. The shift is the one CreateNarButton stored, which therefore
        // has to have run before.
        m_apcBar[1]->pGetOwnSurface()->DrawFillClear(1);
    }
    DrawPlates(startup_vs_online_menu::kKept, m_nCentring);
}

void CStartupVSOnlineView::CreateRoomSprite()
{
    CStartupMainView::CreateRoomSprite();
    ChangeRoom(kVersusRoom);
}

void CStartupVSOnlineView::SetButtonFocus(int32_t offset)
{
    if (m_pcCursor == nullptr) {
        return;
    }
    // The offset counts from the view's id, so the first button's id is taken off to get an index.
    // An offset that belongs to no button hides the cursor.
    const int32_t k = offset - static_cast<int32_t>(kFirstId);
    if (k >= 0 && k < kButtonCount) {
        const CREGION& first = m_pcCursor->rcGetArea();
        const CREGION place = CStartupAnimeView::rgGetSceneItem(31, 1);
        // The cursor gets the same shift as the group and keeps its own height. With a step of 100
        // and a shift of -200, button 3 puts it at place.x + 100.
        m_pcCursor->SetAreaPos(CNPOINT(place.x + m_nCentring + m_nCursorStep * k, first.y));
        m_pcCursor->SetVisible(1);
    } else {
        m_pcCursor->SetVisible(0);
    }
}

void CStartupVSOnlineView::ChangeRoom(int32_t /*offset*/)
{
    // The requested room is ignored. The animation restarts only when another room was current, so
    // repeated focus changes do not set it back to its beginning.
    if (m_nCurrentRoom != kVersusRoom) {
        m_nCurrentRoom = kVersusRoom;
        m_aRoomAnime[kVersusRoom].Reset();
        m_aRoomAnime[kVersusRoom].StartAnime();
        ShowRooms(0);
    }
    if (m_apcRoom[kVersusRoom] != nullptr) {
        m_apcRoom[kVersusRoom]->SetAlpha(255);
        m_apcRoom[kVersusRoom]->SetVisible(1);
    }
}

void CStartupVSOnlineView::SetVisible(int32_t visible)
{
    using namespace startup_vs_online_menu;
    if (m_pcGroup != nullptr) {
        m_pcGroup->SetViewFlag(kFlagVisible, visible != 0);
    }
    for (int32_t k = 0; k < kButtonCount; ++k) {
        if (m_apcButton[k] != nullptr) {
            // Buttons outside the mask get 0 even when the view is being shown; passing visible on
            // to all of them would bring the hidden ones back.
            m_apcButton[k]->SetVisible(isKept(k) ? visible : 0);
        }
    }
    for (CImageSprite* s : m_apcBar) {
        if (s != nullptr) {
            s->SetVisible(visible);
        }
    }
    for (CImageSprite* s : m_apcCloud) {
        if (s != nullptr) {
            s->SetVisible(visible);
        }
    }
    for (CImageSprite* s : m_apcGate) {
        if (s != nullptr) {
            s->SetVisible(visible);
        }
    }
    for (CImageSprite* s : m_apcRoom) {
        if (s != nullptr) {
            s->SetVisible(visible);
        }
    }
    // The view itself, without handing the visibility down again.
    SetViewFlag(kFlagVisible, visible != 0);
}

void CStartupVSOnlineView::EventHandle(SEventRecord& record)
{
    CStartupMainView::EventHandle(record);
    // The base class handles the push first. The ids are compared relative to the view's own, and
    // a push of button 4 then puts the group's buttons back to normal.
    if (record.nType == SEventRecord::kTypePush && record.uiId - uiGetId() == kFirstId + 4 && m_pcGroup != nullptr) {
        m_pcGroup->SetNormalButtons();
    }
}

// ======== the dialog ========

CStartupVSOnlineDialog::~CStartupVSOnlineDialog() { DeleteContentView(m_pcVersusView); }

void CStartupVSOnlineDialog::Initialize(SQuorDialogParam& param, ESTARTUP_STATUS status)
{
    CStartupBaseDialog::Initialize(param);
    // AGAIN is turned into REOPEN, one of the two states that make Update open the configuration.
    m_eStatus = status == STARTUP_STATUS_AGAIN ? STARTUP_STATUS_REOPEN : status;
}

void CStartupVSOnlineDialog::CreateMainView()
{
    // The view goes into this class's own pointer, so the other methods here use m_pcVersusView.
    if (m_pcVersusView == nullptr) {
        m_pcVersusView = pMakeView<CStartupVSOnlineView>();
    }
}

void CStartupVSOnlineDialog::DeleteMainView()
{
    DeleteContentView(m_pcVersusView);
    CDavrOpeningStartDialog::DeleteMainView();
}

void CStartupVSOnlineDialog::Open()
{
    CDavrOpeningStartDialog::Open();
    // The decorations are hidden after the base class has opened, so its opening cannot bring them
    // back.
    SetVisibleBaseDeco(0);
    SetVisibleBaseHelp(0);
}

void CStartupVSOnlineDialog::SetVisible(int32_t visible)
{
    CStartupBaseDialog::SetVisible(visible);
    // The frame's decorations stay hidden.
    SetVisibleBaseDeco(0);
    SetVisibleBaseDecoBtm(0);
    SetVisibleBaseHelp(0);
    SetVisibleBaseButton(0);
    if (m_pcVersusView != nullptr) {
        m_pcVersusView->SetVisible(visible);
    }
}

void CStartupVSOnlineDialog::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypeDeactivate) {
        return;
    }
    const int32_t k = nPushOffset(record) - static_cast<int32_t>(CStartupMainView::kFirstId);
    const E_GAMECREATE_MAINVIEW entries[] = {GAMECREATE_MAINVIEW_ONLINE, GAMECREATE_MAINVIEW_OPTION,
                                             GAMECREATE_MAINVIEW_QUIT};
    // The table is indexed from 3: k = 4 gives entries[1], the option entry. The entry is stored
    // before EnterDecideButton, and the event still goes on to the base dialog afterwards.
    if (k >= 3 && k <= 5) {
        m_eEntry = entries[k - 3];
        EnterDecideButton();
    }
    CStartupBaseDialog::EventHandle(record);
}

bool CStartupVSOnlineDialog::bAddToManager()
{
    AddContentView(m_pcVersusView);
    return CStartupBaseDialog::bAddToManager();
}

void CStartupVSOnlineDialog::SetConfig()
{
    // The state is cleared before the configuration opens, so an Update that runs meanwhile does
    // not open it again. Only a REOPEN result sets the state and ends the menu with the option
    // entry.
    m_eStatus = STARTUP_STATUS_NONE;
    if (ChangeConfig(STARTUP_STATUS_NONE, static_cast<E_CONFIG_MODE>(kConfigMode)) == STARTUP_STATUS_REOPEN) {
        m_eStatus = STARTUP_STATUS_REOPEN;
        m_eEntry = GAMECREATE_MAINVIEW_OPTION;
        EnterDecideButton();
    }
}

void CStartupVSOnlineDialog::Update(float seconds)
{
    if (m_eStatus == STARTUP_STATUS_SETTINGS || m_eStatus == STARTUP_STATUS_REOPEN) {
        SetConfig();
    }
    CStartupBaseDialog::Update(seconds);
}
