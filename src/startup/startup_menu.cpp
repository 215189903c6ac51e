// The main menu dialog over its animated scene: opening and closing with the scene, the content-delivery
// question, the rooms turned into entries, the per-frame step machine, decide and cancel, and the run
// script's answer given through the same pushes as a player's. Beside it the entries' game-creation
// kinds.
#include "startup/startup_menu.h"

#include <cstdio>
#include <iterator>

#include "gamedata/save_header.h"
#include "online/core/srv_data_request.h"
#include "platform/config/run_script.h"
#include "shell/cafe_boss_manager.h"
#include "shell/cafe_error_manager.h"
#include "shell/save_load.h"
#include "startup/newgame/new_game_chain.h"
#include "startup/startup_anime_view.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/input_script.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/widget_alloc.h"

namespace startup_menu {

// The game-creation kind of each entry.
constexpr E_GAMECREATE_KIND kEntryKind[] = {
    GAMECREATE_KIND_NEW,  GAMECREATE_KIND_LOAD,   GAMECREATE_KIND_ONLINE,   GAMECREATE_KIND_EDIT,
    GAMECREATE_KIND_OPTION, GAMECREATE_KIND_CAMPAIGN, GAMECREATE_KIND_QUIT, GAMECREATE_KIND_REOPEN,
    GAMECREATE_KIND_NONE,
};

// The room each id offset stands for, the command the scene must hold for it, and the entry.
struct SRoomEntry {
    uint32_t uiOffset;
    ESTARTUP_STATUS eCommand;
    E_GAMECREATE_MAINVIEW eEntry;
};
constexpr SRoomEntry kRoomEntries[] = {
    {4096, STARTUP_STATUS_LOAD, GAMECREATE_MAINVIEW_LOAD},
    {4097, STARTUP_STATUS_SCENARIO, GAMECREATE_MAINVIEW_NEW},
    {4098, STARTUP_STATUS_ONLINE, GAMECREATE_MAINVIEW_ONLINE},
    {4099, STARTUP_STATUS_EDIT, GAMECREATE_MAINVIEW_EDIT},
    {4100, STARTUP_STATUS_CAMPAIGN, GAMECREATE_MAINVIEW_CAMPAIGN},
    {4101, STARTUP_STATUS_OPTIONS, GAMECREATE_MAINVIEW_OPTION},
    {4102, STARTUP_STATUS_QUIT, GAMECREATE_MAINVIEW_QUIT},
};

// The run script generation the menu answered last; a new script makes it answerable again.
uint32_t s_uiAnsweredGeneration = 0;
bool s_bAnswered = false;

constexpr uint32_t kLoadId = 4096;
constexpr uint32_t kNewGameId = 4097;
constexpr uint32_t kOnlineId = 4098;

uint32_t s_uiOpenCount = 0;

// Whether the run script answers the menu: it names a game or quit, or nobody could press a button.
bool bRunScriptAnswers()
{
    const plat::SRunScript& script = plat::GetRunScript();
    if (script.isNamingStart()) {
        return true;
    }
    const CCafePadManager* pads = CCafePadManager::pGetInstance();
    return pads == nullptr || (pads->bVpadConnected == 0 && pads->bKpadConnected == 0);
}

// Whether the run script's slot holds a valid save, as the load dialog lists them.
bool bSlotListed(int32_t slot)
{
    if (slot < 0 || slot >= CSaveLoad::kSlotNum) {
        return false;
    }
    CSaveLoad* service = CSaveLoad::pGetInstance();
    if (service == nullptr) {
        return false;
    }
    uint32_t mask = 0;
    SSaveHeader headers[CSaveLoad::kSlotNum] = {};
    uint64_t times[CSaveLoad::kSlotNum] = {};
    service->GetSaveHeaders(mask, headers, times);
    return ((mask >> slot) & 1u) != 0;
}

}  // namespace startup_menu

E_GAMECREATE_KIND ExchangeGameCreateKind(int32_t entry)
{
    using namespace startup_menu;
    return entry >= 0 && entry < static_cast<int32_t>(std::size(kEntryKind)) ? kEntryKind[entry]
                                                                             : GAMECREATE_KIND_NONE;
}

void SelectScenarioAndForce(EScenario& /*scenario*/, EForce& /*force*/) {}

// ======== the dialog ========

CDavrOpeningStartAnimeDialog::CDavrOpeningStartAnimeDialog() { m_eHelpId = static_cast<EHelpId>(kHelpTopic); }

CDavrOpeningStartAnimeDialog::~CDavrOpeningStartAnimeDialog() { DeleteContentView(m_pcBackdrop); }

void CDavrOpeningStartAnimeDialog::Initialize(SQuorDialogParam& param, ESTARTUP_STATUS status,
                                              SScenarioSelectParam* select)
{
    m_eStartStatus = status;
    if (select != nullptr) {
        m_Select = *select;
    }
    CStartupBaseDialog::Initialize(param);
}

uint32_t CDavrOpeningStartAnimeDialog::uiGetOpenCount() { return startup_menu::s_uiOpenCount; }

void CDavrOpeningStartAnimeDialog::ResetOpenCount() { startup_menu::s_uiOpenCount = 0; }

void CDavrOpeningStartAnimeDialog::Open()
{
    ++startup_menu::s_uiOpenCount;
    CreateBase();
    CreateButton();
    if (m_pcBackdrop == nullptr) {
        m_pcBackdrop = pNewWidgetObject<CStartupAnimeView>(pGetAllocator());
        if (m_pcBackdrop != nullptr) {
            const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
            m_pcBackdrop->Create(uiGetChildIdBase() + 1, uiGetPriority() + 1, CREGION(0, 0, screen.x, screen.y),
                                 pcGetBaseView(), pGetAllocator());
            if (m_eStartStatus != STARTUP_STATUS_NONE) {
                m_pcBackdrop->SetNextCommand(m_eStartStatus);
                m_pcBackdrop->SetCommandDuring(1);
            }
        }
    }
    CStartupBaseDialog::Open();
    SetVisibleBaseDeco(0);
    UpdateAll();
    InitBossSetting();
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuideMessage)));
}

void CDavrOpeningStartAnimeDialog::Close()
{
    if (!isOpen()) {
        return;
    }
    DeleteButton();
    DeleteContentView(m_pcBackdrop);
    CStartupBaseDialog::Close();
}

bool CDavrOpeningStartAnimeDialog::bAddToManager()
{
    AddContentView(m_pcBackdrop);
    return CStartupBaseDialog::bAddToManager();
}

bool CDavrOpeningStartAnimeDialog::bRemoveFromManager()
{
    DeleteButton();
    // The scene goes with the frame's base view: a teardown from outside (the program's end, begun in
    // a frame a new-game step presented) leaves no scene behind for the steps still running.
    DeleteContentView(m_pcBackdrop);
    return CStartupBaseDialog::bRemoveFromManager();
}

void CDavrOpeningStartAnimeDialog::InitBossSetting()
{
    CCafeBossManager* boss = CCafeBossManager::pGetInstance();
    const bool parental = CCafeNet::IsEnableParental();
    if (parental && boss != nullptr) {
        boss->bUnregistTaskAll();
    }
    CSaveLoad* saves = CSaveLoad::pGetInstance();
    if (saves == nullptr || saves->isSaveDirExisted() != 0) {
        return;
    }
    Narration(CreateMessage(CMsgArgs(kBossNotice)), nullptr, 1, 0);
    if (bYesNoNarration(CreateMessage(CMsgArgs(kBossQuestion)), nullptr)) {
        if (parental) {
            if (CCafeErrorManager* errors = CCafeErrorManager::pGetInstance()) {
                errors->bRequestOpenErrMsg(kParentalError, E_CAFE_SCREEN_BOTH, nullptr);
            }
            if (boss != nullptr) {
                boss->bUnregistTaskAll();
            }
        } else if (boss != nullptr && boss->bRegistTask(E_BOSS_TASK_ID_CARD) != 0) {
            Narration(CreateMessage(CMsgArgs(kBossRegistered)), nullptr, 1, 0);
        }
    } else {
        Narration(CreateMessage(CMsgArgs(kBossDeclined)), nullptr, 1, 0);
        if (boss != nullptr) {
            boss->bUnregistTask(E_BOSS_TASK_ID_CARD);
        }
    }
    saves->SetSaveDirExisted(1);
}

void CDavrOpeningStartAnimeDialog::UpdateRoomFocus(int32_t offset)
{
    if (m_pcBackdrop == nullptr || m_pcBackdrop->IsCommandDuring() != 0 || offset == m_nFocusedRoom) {
        return;
    }
    m_nFocusedRoom = offset;
    m_pcBackdrop->ChangeRoom(offset);
}

void CDavrOpeningStartAnimeDialog::EventHandle(SEventRecord& record)
{
    using namespace startup_menu;
    if (m_pcBackdrop != nullptr) {
        const uint32_t offset = record.uiId - (uiGetChildIdBase() + 1);
        if (record.nType == SEventRecord::kTypePush) {
            if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
                bar->SetKeyGuide(nullptr);
            }
            for (const SRoomEntry& room : kRoomEntries) {
                if (room.uiOffset == offset && m_pcBackdrop->eGetStatus() == room.eCommand) {
                    m_eEntry = room.eEntry;
                }
            }
        } else if (record.nType == SEventRecord::kTypeFocus && offset >= CStartupAnimeView::kFirstRoomId &&
                   offset <= CStartupAnimeView::kQuitId) {
            UpdateRoomFocus(static_cast<int32_t>(offset));
        }
    }
    CStartupBaseDialog::EventHandle(record);
}

void CDavrOpeningStartAnimeDialog::PushRoom(uint32_t offset)
{
    if (m_pcBackdrop == nullptr) {
        return;
    }
    // The push travels as a button's does: the scene first, then up to this dialog.
    SEventRecord record{};
    record.nType = SEventRecord::kTypePush;
    record.uiId = m_pcBackdrop->uiGetId() + offset;
    m_pcBackdrop->CallEventHandle(record);
}

void CDavrOpeningStartAnimeDialog::AnswerRunScript()
{
    using namespace startup_menu;
    if (m_nRunScriptAnswered != 0 || m_pcBackdrop == nullptr || !m_pcBackdrop->IsEndAnimeMain() ||
        m_pcBackdrop->IsCommandSelected() || !bRunScriptAnswers()) {
        return;
    }
    m_nRunScriptAnswered = 1;
    const plat::SRunScript& script = plat::GetRunScript();
    const uint32_t generation = plat::uiRunScriptGeneration();
    if (s_bAnswered && s_uiAnsweredGeneration == generation) {
        // Nothing more to answer: quit, and yes to the question.
        yes_no_script::PushAnswer(true);
        PushRoom(CStartupAnimeView::kQuitId);
        return;
    }
    s_bAnswered = true;
    s_uiAnsweredGeneration = generation;
    if (script.nLoadSlot >= 0) {
        if (!bSlotListed(script.nLoadSlot)) {
            char why[64];
            std::snprintf(why, sizeof(why), "save slot %d holds no game", static_cast<int>(script.nLoadSlot));
            plat::RunScriptRefuse(why);
            PushRoom(CStartupAnimeView::kQuitId);
            return;
        }
        PushRoom(kLoadId);
        return;
    }
    if (script.nNewScenario >= 0) {
        m_nScriptNewGame = 1;
        PushRoom(kNewGameId);
        return;
    }
    if (script.bOnline) {
        PushRoom(kOnlineId);
        return;
    }
    yes_no_script::PushAnswer(true);
    PushRoom(CStartupAnimeView::kQuitId);
}

void CDavrOpeningStartAnimeDialog::Update(float seconds)
{
    CStartupBaseDialog::Update(seconds);
    if (m_pcBackdrop == nullptr) {
        return;
    }
    // From the end of the menu's fade-in until a room is chosen a room's push is taken: an input
    // script waiting for the menu may go on (again each time the menu comes back to idle).
    const int32_t listening = m_pcBackdrop->IsEndAnimeMain() && !m_pcBackdrop->IsCommandSelected() ? 1 : 0;
    if (listening != 0 && m_nListening == 0) {
        input_script::ReachPoint(input_script::kPointMenu);
    }
    m_nListening = listening;
    AnswerRunScript();
    const int32_t ready = m_pcBackdrop->MoveNextCommand();
    switch (ready) {
    case STARTUP_STATUS_SCENARIO:
    case STARTUP_STATUS_NEW_OFFICERS:
    case STARTUP_STATUS_BACK_NEW_OFFICERS:
    case STARTUP_STATUS_SOVEREIGN:
    case STARTUP_STATUS_SOVEREIGN_AFTER:
    case STARTUP_STATUS_SETTINGS:
    case STARTUP_STATUS_CONFIRM:
        startup_newgame::RunStep(*this, static_cast<ESTARTUP_STATUS>(ready));
        break;
    case STARTUP_STATUS_REOPEN:
    case STARTUP_STATUS_SELECTED:
    case STARTUP_STATUS_LOAD:
    case STARTUP_STATUS_EDIT:
    case STARTUP_STATUS_ONLINE:
    case STARTUP_STATUS_OPTIONS:
    case STARTUP_STATUS_QUIT:
    case STARTUP_STATUS_CAMPAIGN:
        EnterDecideButton();
        break;
    default:
        break;
    }
}

void CDavrOpeningStartAnimeDialog::SetVisible(int32_t visible)
{
    CStartupBaseDialog::SetVisible(visible);
    if (m_pcBackdrop != nullptr) {
        m_pcBackdrop->SetVisible(visible);
        if (m_pcBackdrop->MoveNextCommand() == -1) {
            SetVisibleBaseButton(0);
        }
    }
}

int32_t CDavrOpeningStartAnimeDialog::on_rd_up(EVENT_DATA* event)
{
    // On the idle menu the cancel key asks to quit, as the Quit room's push does.
    if (m_pcBackdrop != nullptr && !m_pcBackdrop->IsCommandSelected() && m_pcBackdrop->IsEndAnimeMain()) {
        PushRoom(CStartupAnimeView::kQuitId);
        return 0;
    }
    return CStartupBaseDialog::on_rd_up(event);
}

int32_t CDavrOpeningStartAnimeDialog::on_se_up(EVENT_DATA* event)
{
    if (m_pcBackdrop != nullptr && m_pcBackdrop->IsAnyAnime()) {
        return 0;
    }
    return CStartupBaseDialog::on_se_up(event);
}

void CDavrOpeningStartAnimeDialog::EnterDecideButton()
{
    if (m_pcBackdrop != nullptr) {
        m_eResultStatus = static_cast<ESTARTUP_STATUS>(m_pcBackdrop->MoveNextCommand());
    }
    CStartupBaseDialog::EnterDecideButton();
}

void CDavrOpeningStartAnimeDialog::EnterCancelButton()
{
    if (m_pcBackdrop == nullptr || m_pcBackdrop->MoveNextCommand() == -1) {
        return;
    }
    CStartupBaseDialog::EnterCancelButton();
}

void CDavrOpeningStartAnimeDialog::GetSelectParam(SScenarioSelectParam* out) const
{
    if (out != nullptr) {
        *out = m_Select;
    }
}
