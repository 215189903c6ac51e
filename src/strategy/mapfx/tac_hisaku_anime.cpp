// The secret-plan animation's window: its surfaces and part groups, the modal loop of a scene, the
// state machine with its sounds and start times, the tap that skips, and the frame every state shares
// (background, window alpha, masking, the state's end).
#include "strategy/mapfx/tac_hisaku_anime.h"

#include "gamedata/stand_in_journal.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "strategy/mapfx/tac_anime_draw.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/widget_alloc.h"

namespace tac_hisaku_anime_cpp {

using namespace tac_anime_draw;

// Runs one scene of the animation as a blocking loop inside a modal window. Create builds the
// surfaces and loads the part groups; Action then prepares the content, picks the first state and
// alternates UpdateScene with the frame pump until eGetNextState yields STATE_NONE. Frame numbers
// come from the clock and the state's entry in m_auiStartTime, so slow passes skip frames instead
// of stretching the scene. Each frame is drawn into the work surface and then masked into the main
// surface, which the window's base sprite shows.
constexpr int32_t kGroupA = 321;
constexpr int32_t kGroupB = 322;
constexpr int32_t kPartBack = 5787;
// The background covers rows 62 to 509 of the 576-row window; the 62 rows above and 66 below stay
// cleared.
constexpr CREGION kRgBack(0, 62, 1280, 448);
constexpr uint32_t kModalFlag = 0x20000;
// The sounds of the state changes: the announcement, the guard scene's start, the versus.
constexpr int32_t kSeAnnounce = 133;
constexpr int32_t kSeGuardStart = 147;
constexpr int32_t kSeVersus = 134;
constexpr int32_t kCancelType = 3;

// Slots 0 and 1 hold the left and right portraits, 2 the versus panel, 3 and 4 the left and right
// plates. The sizes equal the rectangles the scenes draw them into, so these pictures are not
// scaled.
constexpr CNPOINT kPictureSize[CTacHisakuAnime::kPictureNum] = {
    CNPOINT(360, 416), CNPOINT(360, 416), CNPOINT(1280, 408), CNPOINT(272, 48), CNPOINT(272, 48)};
// Slots 0 and 1 are the left side's force and officer names, 2 and 3 the right side's; 4 to 6 are
// the left plate's plan name, guard label and rate, 7 to 9 the right plate's. The 68-row surfaces
// are larger than their places on screen, so that text is drawn reduced: a plan name goes from
// 452x68 to 228x36.
constexpr CNPOINT kTextSize[CTacHisakuAnime::kTextNum] = {
    CNPOINT(172, 28), CNPOINT(260, 68), CNPOINT(172, 28), CNPOINT(260, 68), CNPOINT(452, 68),
    CNPOINT(324, 68), CNPOINT(164, 68), CNPOINT(452, 68), CNPOINT(324, 68), CNPOINT(164, 68)};

void PlaySE(int32_t id)
{
    sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kCancelType));
}

}  // namespace tac_hisaku_anime_cpp

using namespace tac_hisaku_anime_cpp;

CTacHisakuAnime::CTacHisakuAnime() = default;

// A virtual call made in a destructor resolves to this class's own Destroy, so the teardown below
// runs even if a derived class overrides it.
CTacHisakuAnime::~CTacHisakuAnime()
{
    if (m_bCreated) {
        Destroy();
    }
}

// Uses m_pAllocator, which Create must therefore set before it makes the first surface.
CQuorSurface* CTacHisakuAnime::pNewSurface(int32_t width, int32_t height, bool text) const
{
    return pNewClearSurface(m_pAllocator, width, height, text);
}

// Tries both surfaces even if the first fails, so one may exist when this returns false; Create
// then calls DeleteMainSurface, which accepts nulls.
bool CTacHisakuAnime::CreateMainSurface()
{
    m_pMainSurface = pNewSurface(kWidth, kHeight, false);
    m_pWorkSurface = pNewSurface(kWidth, kHeight, false);
    return m_pMainSurface != nullptr && m_pWorkSurface != nullptr;
}

void CTacHisakuAnime::DeleteMainSurface()
{
    tac_anime_draw::FreeSurface(m_pWorkSurface);
    tac_anime_draw::FreeSurface(m_pMainSurface);
}

// A failed picture leaves a null slot and does not stop Create: composing into it and drawing from
// it both skip null surfaces.
void CTacHisakuAnime::CreateSurface()
{
    for (int32_t i = 0; i < kPictureNum; ++i) {
        m_apPicture[i] = pNewSurface(kPictureSize[i].x, kPictureSize[i].y, false);
    }
}

void CTacHisakuAnime::DeleteSurface()
{
    for (CQuorSurface*& surface : m_apPicture) {
        tac_anime_draw::FreeSurface(surface);
    }
}

// The text slots differ from the pictures in carrying the alpha-text flag. A null slot is
// tolerated here too, since DrawText returns early on it.
void CTacHisakuAnime::CreateFontSurface()
{
    for (int32_t i = 0; i < kTextNum; ++i) {
        m_apText[i] = pNewSurface(kTextSize[i].x, kTextSize[i].y, true);
    }
}

void CTacHisakuAnime::DeleteFontSurface()
{
    for (CQuorSurface*& surface : m_apText) {
        tac_anime_draw::FreeSurface(surface);
    }
}

void CTacHisakuAnime::FreeSurface(CQuorSurface*& surface) { tac_anime_draw::FreeSurface(surface); }

bool CTacHisakuAnime::Create(uint32_t attributes, CField* parent, ovra::IMemoryAllocator* allocator)
{
    // A second call leaves the existing window as it is, attributes and parent included.
    if (m_bCreated) {
        return true;
    }
    m_pAllocator = pWidgetAllocator(allocator);
    if (!CreateMainSurface()) {
        DeleteMainSurface();
        m_pAllocator = nullptr;
        return false;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // Centres the window: a 1280x720 screen gives the origin (0, 72).
    const CREGION area((screen.x - kWidth) / 2, (screen.y - kHeight) / 2, kWidth, kHeight);
    CWindow::Create(0, attributes, area, parent, m_pAllocator);
    // The sprite shows the main surface, while scenes draw into the work surface and reach it
    // through MaskSurface.
    SetBaseSpriteSurface(m_pMainSurface);
    SetBaseSpriteSurfaceRegion(CREGION(0, 0, m_pMainSurface->nGetWidth(), m_pMainSurface->nGetHeight()));
    // Both groups stay loaded until Destroy, because the frames look up their parts on each draw.
    tac_anime_draw::LoadPartGroup(kGroupA, true);
    tac_anime_draw::LoadPartGroup(kGroupB, true);
    CreateSurface();
    CreateFontSurface();
    bAddToManager();
    // The view that was modal before is kept so that Destroy can put it back.
    m_pPrevModal = g_WindowSystem.SetModalView(this);
    SetViewFlag(kModalFlag, true);
    // Set last, since Action and Destroy take this flag to mean that the whole window stands.
    m_bCreated = true;
    g_StandInJournal.Record("CTacHisakuAnime::Create", static_cast<int32_t>(attributes));
    return true;
}

void CTacHisakuAnime::Destroy()
{
    // Keeps the unloads and the modal view's return from running without a matching Create.
    if (!m_bCreated) {
        return;
    }
    if (CFontMgr* fonts = CFontMgr::pGetInstance()) {
        fonts->Reset64FontTable();
    }
    bRemoveFromManager();
    DeleteFontSurface();
    DeleteSurface();
    DeleteMainSurface();
    tac_anime_draw::LoadPartGroup(kGroupB, false);
    tac_anime_draw::LoadPartGroup(kGroupA, false);
    g_WindowSystem.SetModalView(m_pPrevModal);
    m_pPrevModal = nullptr;
    SetViewFlag(kModalFlag, false);
    CView::Destroy();
    m_bCreated = false;
}

// Returns the state machine and the sound markers to their starting values: -1 means no guard
// sound is held, and a zero flag lets its sound play once more. Surfaces, data and the prepared
// content are untouched.
void CTacHisakuAnime::Reset()
{
    m_eState = STATE_NONE;
    m_eScene = SCENE_NONE;
    m_nGuardSE = -1;
    m_bVersusSE = 0;
    m_bHitSE = 0;
    m_bResultSE = 0;
    for (uint32_t& start : m_auiStartTime) {
        start = 0;
    }
}

bool CTacHisakuAnime::isValidGuard() const
{
    // The unsigned cast makes an officer of -1 a huge number, so a single comparison rejects both
    // negative numbers and those from 1,500 up.
    return m_pData != nullptr && m_pData->bGuarded == 1 &&
           static_cast<uint32_t>(m_pData->eGuardPerson) < kPersonLimit;
}

// Blocks until the scene is over. The data is kept by pointer, not copied, so it must outlive the
// call; the frames go on reading it for the flags.
void CTacHisakuAnime::Action(int32_t scene, const STacHisakuAnimeData* data)
{
    if (data != nullptr) {
        g_StandInJournal.Record("CTacHisakuAnime::Action", scene, data->eHisaku, data->eGuardPerson,
                                data->nGuardRate);
        g_StandInJournal.Record("CTacHisakuAnime::Data", data->eExecPerson, data->bUserExec, data->bGuarded,
                                data->bSuccess);
    }
    if ((scene != SCENE_EXECUTE && scene != SCENE_GUARD) || data == nullptr || !m_bCreated) {
        return;
    }
    m_eScene = scene;
    m_pData = data;
    // Preparation reads m_eScene and m_pData, so both are set first. It also comes before
    // eGetNextState, which stamps the start time, so that slow composing does not use up the first
    // frames.
    PreparationScene();
    m_eState = eGetNextState();
    if (m_eState == STATE_NONE) {
        return;
    }
    // UpdateScene or a tap moves m_eState to STATE_NONE, which ends the loop.
    do {
        UpdateScene();
        DefaultRenderScene();
    } while (m_eState != STATE_NONE);
}

// Returns the next state without storing it; the caller assigns m_eState. With a computer's plan
// and a valid guard, scene 1 runs STATE_USER_GUARD, STATE_VERSUS, STATE_RESULT, STATE_NONE;
// without a valid guard it opens with the result. Scene 0 has a single state, after which it ends.
int32_t CTacHisakuAnime::eGetNextState()
{
    if (m_pData == nullptr || (m_eScene != SCENE_EXECUTE && m_eScene != SCENE_GUARD)) {
        return STATE_NONE;
    }
    int32_t next = STATE_NONE;
    int32_t se = -1;
    if (m_eScene == SCENE_EXECUTE) {
        if (m_eState == STATE_NONE) {
            next = m_pData->bUserExec == 1 ? STATE_USER_EXECUTE : STATE_CPU_EXECUTE;
            se = kSeAnnounce;
        }
    } else if (m_eState == STATE_NONE) {
        if (isValidGuard()) {
            // The guarding force is the opposite of the executing one, hence the swap of user and
            // CPU.
            next = m_pData->bUserExec == 1 ? STATE_CPU_GUARD : STATE_USER_GUARD;
        } else {
            next = STATE_RESULT;
        }
        // Plays on entry to the scene, whether it opens with a guard or with the result.
        se = kSeGuardStart;
    } else if (m_eState == STATE_USER_GUARD || m_eState == STATE_CPU_GUARD) {
        next = STATE_VERSUS;
        se = kSeVersus;
    } else if (m_eState == STATE_VERSUS) {
        next = STATE_RESULT;
    }
    if (se != -1) {
        PlaySE(se);
    }
    // STATE_NONE is -1 and has no slot in the start-time array.
    if (next != STATE_NONE) {
        m_auiStartTime[next] = CWindowSystem::uiGetClockMs();
    }
    return next;
}

void CTacHisakuAnime::OnMouseLeftUp(EVENT_DATA* event)
{
    if (m_eState == STATE_USER_EXECUTE || m_eState == STATE_CPU_EXECUTE) {
        // In scene 0 an announcement has no successor, so this yields STATE_NONE and the loop in
        // Action ends.
        m_eState = eGetNextState();
    } else if (m_eState == STATE_USER_GUARD || m_eState == STATE_CPU_GUARD || m_eState == STATE_VERSUS) {
        // Set directly because eGetNextState would lead from a guard to the versus. The start time
        // it would have stamped must then be set here, or the result would begin at a wrong frame.
        m_eState = STATE_RESULT;
        m_auiStartTime[STATE_RESULT] = CWindowSystem::uiGetClockMs();
    }
    CView::OnMouseLeftUp(event);
}

uint32_t CTacHisakuAnime::uiGetFrame() const
{
    if (m_eState < 0 || m_eState >= STATE_COUNT) {
        return 0;
    }
    // Unsigned subtraction keeps the difference right when the clock wraps. 100 ms after the start
    // gives frame 3.
    return (CWindowSystem::uiGetClockMs() - m_auiStartTime[m_eState]) / kFrameMs;
}

void CTacHisakuAnime::UpdateScene()
{
    if (m_eState < 0 || m_eState >= STATE_COUNT) {
        return;
    }
    // Read once, so that the drawing and the end test below agree on the frame.
    const uint32_t f = uiGetFrame();
    if (m_pWorkSurface == nullptr) {
        return;
    }
    m_pWorkSurface->DrawFillClear(0);
    DrawPart(m_pWorkSurface, kPartBack, kRgBack, 255, 0, 0);
    const bool execute = m_eState == STATE_USER_EXECUTE || m_eState == STATE_CPU_EXECUTE;
    if (CQuorSprite* sprite = pcGetBaseSprite()) {
        // An announcement fades the whole window in over frames 0 to 5, so frame 2 gives 102; the
        // other states show it in full at once.
        sprite->SetAlpha(static_cast<uint8_t>(execute ? nClamp(255 * static_cast<int64_t>(f) / 5, 0, 255) : 255));
    }
    uint32_t last = kResultFrames;
    switch (m_eState) {
    case STATE_USER_EXECUTE:
        UpdateSceneUserExecute(f);
        last = kExecuteFrames;
        break;
    case STATE_CPU_EXECUTE:
        UpdateSceneCpuExecute(f);
        last = kExecuteFrames;
        break;
    case STATE_USER_GUARD:
        UpdateSceneUserGuard(f);
        last = kGuardFrames;
        break;
    case STATE_CPU_GUARD:
        UpdateSceneCpuGuard(f);
        last = kGuardFrames;
        break;
    case STATE_VERSUS:
        UpdateSceneVursus(f);
        last = kVersusFrames;
        break;
    default:
        UpdateSceneResult(f);
        break;
    }
    MaskSurface();
    SetVisible(1);
    // Tested after drawing, so the last frame is shown before the state changes. An announcement
    // ends at frame 81, about 2.7 seconds in.
    if (f >= last) {
        m_eState = eGetNextState();
    }
}

void CTacHisakuAnime::MaskSurface()
{
    if (m_pMainSurface == nullptr) {
        return;
    }
    m_pMainSurface->DrawFillClear(0);
    // This colour word has zero in its three low channels, so the background part contributes
    // through its top channel alone.
    DrawPart(m_pMainSurface, kPartBack, kRgBack, 255, 0, 0, 0x40000000u);
    // The reverse of the word above: full strength in the three low channels and zero in the top
    // one. It depends on the background having been drawn first.
    DrawSurf(m_pMainSurface, m_pWorkSurface, CREGION(0, 0, kWidth, kHeight), 255, 0, 6, 0x00404040u);
}
