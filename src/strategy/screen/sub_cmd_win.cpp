// The pop-up sub-command window: its creation with the screen's sub-command ids and images, its own
// modal wait, the forwarding of its buttons' pushes to the owner and the cancels.
#include "strategy/screen/sub_cmd_win.h"

#include "gamedata/realm/house_design.h"
#include "rules/cmd_ctrl_util.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Builds a small strip of sub-command buttons and runs it until the player picks one or cancels.
// Create turns each command into an event index and a picture number through kSubCmd, and has to
// succeed before DoModal has anything to show. DoModal attaches the window, blocks in the input
// wait and detaches it again; during the wait EventHandle passes button pushes to the owner or
// ends the wait through Cancel. The buttons, the surface and the base sprite live until Destroy,
// which the destructor also runs.
constexpr uint32_t kSubWinCommand = 10060;
constexpr EG1T kSubWinGroup = static_cast<EG1T>(0);
constexpr int32_t kSubWinBackground = 168;
constexpr uint32_t kBackgroundColour = 0x40404040u;
constexpr int32_t kSubWinCap = 8;
constexpr int32_t kSubWinHeight = 40;

struct SSubCmd {
    int32_t nEventIndex;
    int32_t nImage;
};
// Indexed by eCITYSBCMD, so the rows have to stay in the enum's order. nImage is the first of four
// pictures in a row: entry 0 starts at 32 and uses 32 to 35. nEventIndex has to stay within 11 to
// 30, the range EventHandle forwards.
constexpr SSubCmd kSubCmd[CITYSBCMD_NUM] = {{20, 32}, {21, 12}, {17, 8},  {19, 16}, {28, 0},  {29, 20}, {30, 28},
                                            {24, 52}, {25, 24}, {26, 36}, {27, 4},  {11, 56}, {12, 60}, {13, 64}};

ESurfaceParts eSubWinPart(int32_t part) { return static_cast<ESurfaceParts>(part); }

int32_t nSubWinClamp(int32_t v, int32_t low, int32_t high) { return v < low ? low : (v > high ? high : v); }

}  // namespace

CSubCmdWin::CSubCmdWin() = default;

// The qualified call names this class's own Destroy, which is also the one virtual dispatch would
// reach from a destructor.
CSubCmdWin::~CSubCmdWin() { CSubCmdWin::Destroy(); }

void CSubCmdWin::GetSubCmdBaseSize(CNPOINT& size, int32_t n)
{
    // Four buttons give 8 + 66 * 4 + 8 = 280; the last button then spans 12 + 64 * 3 = 204 to 260
    // and stays clear of the right cap.
    size.x = kSubWinCap + 66 * n + kSubWinCap;
    size.y = kSubWinHeight;
}

int32_t CSubCmdWin::nGetEventIndex(eCITYSBCMD command)
{
    return command >= 0 && command < CITYSBCMD_NUM ? kSubCmd[command].nEventIndex : -1;
}

int32_t CSubCmdWin::nGetImagePart(eCITYSBCMD command, EHouseDesignKind kind)
{
    if (command < 0 || command >= CITYSBCMD_NUM) {
        return -1;
    }
    // Only this command's picture depends on kind: one of the three kinds below gives 40, 44 or
    // 48, any other kind falls through to the table's 56.
    if (command == CITYSBCMD_HAIZOKU) {
        switch (kind) {
        case HOUSE_DESIGN_KIND_KOUBOU:
            return 40;
        case HOUSE_DESIGN_KIND_GAKUSHA:
            return 44;
        case HOUSE_DESIGN_KIND_TANSAKU:
            return 48;
        default:
            break;
        }
    }
    return kSubCmd[command].nImage;
}

void CSubCmdWin::Create(int32_t tag, const eCITYSBCMD* commands, const int32_t* pushable, const char** refusalTexts,
                        int32_t count, CView* owner, EHouseDesignKind kind, const CNPOINT* pos,
                        ovra::IMemoryAllocator* allocator)
{
    if (m_bCreated != 0 || count < 1 || count > kButtonMax || commands == nullptr || allocator == nullptr) {
        return;
    }
    // 1. Owner, tag, allocator; group 0 for the creation.
    m_pOwner = owner;
    m_nTag = tag;
    m_pAllocator = allocator;
    CPartsMgr* parts = pGetPartsMgr();
    // The group is held just while the buttons are made; loaded remembers whether this call took
    // it, so the failure exit and the normal end each give it back only then.
    const bool loaded = parts != nullptr && parts->Load(kSubWinGroup, -1, nullptr);
    // 2. The background surface.
    CNPOINT size;
    GetSubCmdBaseSize(size, count);
    m_pSurface = CQuorSurface::pNewFromAllocator(allocator);
    if (m_pSurface == nullptr ||
        !m_pSurface->bCreateEmptyImage(size.x, size.y, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        if (m_pSurface != nullptr) {
            m_pSurface->Clear();
            m_pSurface = nullptr;
        }
        if (loaded) {
            parts->UnLoad(kSubWinGroup, -1, nullptr);
        }
        return;
    }
    // 3. The region, kept on the display.
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const CNPOINT at = pos != nullptr ? *pos : CNPOINT(0, 0);
    // A window 280 wide on a display 1280 wide has its x held in 0..1000, so 1200 becomes 1000.
    const CREGION region(nSubWinClamp(at.x, 0, screen.x - size.x), nSubWinClamp(at.y, 0, screen.y - size.y), size.x, size.y);
    // 4. The view with its base sprite showing the surface.
    CView::Create(kViewId, kPriority, region, nullptr, allocator);
    CreateBaseSprite(CREGION(0, 0, size.x, size.y));
    SetBaseSpriteSurface(m_pSurface);
    SetBaseSpriteSurfaceRegion(CREGION(0, 0, size.x, size.y));
    // 5. The background: left cap, stretched middle, right cap.
    DrawSubCmdPieces(m_pSurface, kSubWinBackground, size.x, kSubWinHeight, kBackgroundColour);
    // 6. The buttons.
    for (int32_t i = 0; i < count; ++i) {
        const int32_t index = nGetEventIndex(commands[i]);
        // A skipped command leaves m_apButton[i] null and its place on the strip empty, which is
        // why the loops over m_apButton test for null.
        if (index < 0) {
            continue;
        }
        CQuorNarButton* button = pNewWidgetObject<CQuorNarButton>(allocator);
        if (button == nullptr) {
            continue;
        }
        button->Create(cmdctrl_util::GetButtonEventID(kSubWinCommand, index), kButtonPriority,
                       CREGION(12 + 64 * i, 0, 56, 36), this, allocator);
        const int32_t b = nGetImagePart(commands[i], kind);
        button->SetImageID(eSubWinPart(b), eSubWinPart(b + 1), eSubWinPart(b + 2), eSubWinPart(b + 2), eSubWinPart(b + 3), eSubWinPart(b + 3));
        button->SetPushable(pushable != nullptr && pushable[i] != 0 ? 1 : 0);
        button->SetNarrationMsg("", refusalTexts != nullptr ? refusalTexts[i] : "");
        button->SetViewFlag(kFlagPixelHit, true);
        m_apButton[i] = button;
    }
    if (loaded) {
        parts->UnLoad(kSubWinGroup, -1, nullptr);
    }
    // 7. Created.
    m_bCreated = 1;
}

int32_t CSubCmdWin::DoModal()
{
    Open();
    g_InpEvent.dwInpEvent(1);
    Close();
    return m_nResult;
}

void CSubCmdWin::Open()
{
    bAddToManager();
    SetVisible(1);
}

void CSubCmdWin::Close() { bRemoveFromManager(); }

void CSubCmdWin::Cancel()
{
    m_nResult = -1;
    CInpEvent::s_bCancel = 1;
}

void CSubCmdWin::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        const int32_t index = cmdctrl_util::GetEventID2Button(record.uiId, static_cast<EQuorCmd>(kSubWinCommand));
        if (index >= 11 && index <= 30) {
            if (m_pOwner != nullptr) {
                m_pOwner->EventHandle(record);
            }
            return;
        }
        // A push on the strip's background, on no button, is swallowed: the window stays open.
        if (!isInViewAbs(CNPOINT(record.rgRegion.x, record.rgRegion.y))) {
            Cancel();
        }
        return;
    }
    if (record.nType == SEventRecord::kTypeRightUp) {
        Cancel();
    }
}

void CSubCmdWin::SetVisible(int32_t visible)
{
    for (CQuorNarButton* button : m_apButton) {
        if (button != nullptr) {
            button->SetVisible(visible);
        }
    }
    CView::SetVisible(visible);
}

bool CSubCmdWin::bAddToManager()
{
    // Buttons are attached only when there is an owner, and bRemoveFromManager repeats the same
    // test, so m_pOwner must not change while the window is attached.
    for (CQuorNarButton* button : m_apButton) {
        if (button != nullptr && m_pOwner != nullptr) {
            AddView(button);
        }
    }
    return CView::bAddToManager();
}

bool CSubCmdWin::bRemoveFromManager()
{
    for (CQuorNarButton* button : m_apButton) {
        if (button != nullptr && m_pOwner != nullptr) {
            DelView(button);
        }
    }
    return CView::bRemoveFromManager();
}

void CSubCmdWin::DrawNarration(const char* text)
{
    if (m_pOwner != nullptr) {
        m_pOwner->DrawNarration(text);
    }
}

void CSubCmdWin::Destroy()
{
    // A second call, or one after a failed Create, ends here, since Create takes its surface back
    // when it fails.
    if (m_bCreated == 0 && m_pSurface == nullptr) {
        return;
    }
    for (CQuorNarButton*& button : m_apButton) {
        if (button != nullptr && m_pAllocator != nullptr) {
            button->Destroy();
            DeleteWidgetObject(button, m_pAllocator);
        }
        button = nullptr;
    }
    // The base sprite shows m_pSurface, so it goes before the surface is cleared.
    DestroyBaseSprite();
    if (m_pSurface != nullptr) {
        m_pSurface->Clear();
        m_pSurface = nullptr;
    }
    CView::Destroy();
    m_bCreated = 0;
}
