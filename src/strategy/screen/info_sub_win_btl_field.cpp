// The information window's battlefield sub-window: three buttons (the neighbouring cities, the
// invaders' cities, back) under the title "where the attackers come from", choosing which of a
// city's two battlefields to preview.
#include <cstring>

#include "battle/ui/btl_field_confirm.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "rules/city_util.h"
#include "sound/sound_manager.h"
#include "strategy/screen/info_win.h"
#include "strategy/screen/tac_main_base.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/sprite_number_manager.h"

namespace {

// Runs a modal choice between two battlefield previews. Initialize must come first, as it stores
// the parameters, city and centred rectangle that DoModal builds from. DoModal then waits in
// dwInpEvent while EventHandle passes button pushes to ClickBtn_BtlField, and tears everything
// down before returning the result. Leaving by the back button or a right click sets
// CInpEvent::s_dwValue to 0.
constexpr int32_t kSubWidth = 360;
constexpr int32_t kSubHeight = 220;
constexpr CNPOINT kSubButtonSize(300, 36);
constexpr int32_t kSubButtonY = 60;
constexpr int32_t kSubButtonStep = 48;
constexpr int32_t kNamesMax = 3;
constexpr const char kBack[] = "\x96\xDF\x82\xE9";
constexpr const char kTitle[] = "\x8F\x6F\x90\x77\x8C\xB3\x91\x49\x91\xF0";
constexpr int32_t kTitleY = 12;
constexpr int32_t kTitleHeight = 30;
constexpr int32_t kTitleFontSize = 20;
constexpr const char kJoin[] = "\xA5";

// Appends a city's name to label, joined by the separator after the first; the label's room bounds it.
void AppendName(char (&label)[CInfoSubWin_BtlFieldConfirm::kLabelSize], int32_t& names, const CCity* city)
{
    // A null city uses up no place in the count, so an empty slot leaves no stray separator.
    if (city == nullptr || names >= kNamesMax) {
        return;
    }
    if (names > 0) {
        // strncat's limit counts added characters and not the buffer size, so the used length and
        // the terminator are taken off; a full label gives 0 and stays as it is.
        std::strncat(label, kJoin, sizeof(label) - std::strlen(label) - 1);
    }
    std::strncat(label, city->strGetName(), sizeof(label) - std::strlen(label) - 1);
    ++names;
}

const CCity* pcCityAt(ECity city)
{
    // Ids 0 to 39 reach the city table; others, such as -1 or 40, give null, which AppendName
    // skips.
    return city >= 0 && city < 40 ? g_GameData.cGetCityElement()->pcGetCity(city) : nullptr;
}

}  // namespace

CInfoSubWin_BtlFieldConfirm::~CInfoSubWin_BtlFieldConfirm()
{
    m_Title.Destroy();
    for (CQuorStrNarButton& button : m_aButton) {
        button.Destroy();
    }
}

// Splits the neighbours so that no city shows in both labels: with neighbours 5, 7 and 9 and
// invader city 7, nearby gets 5 and 9, invaders gets 7.
void CInfoSubWin_BtlFieldConfirm::MakeLabels(const CCity* city, char (&nearby)[kLabelSize], char (&invaders)[kLabelSize])
{
    // Both labels are terminated before the null check, so a missing city yields empty strings and
    // strncat always has a valid end to append to.
    nearby[0] = '\0';
    invaders[0] = '\0';
    if (city == nullptr) {
        return;
    }
    int32_t names = 0;
    for (uint32_t slot = 0; slot < CCity::kNearbyNum; ++slot) {
        const ECity near = city->eGetNearbyCity(slot);
        bool invader = false;
        for (uint32_t i = 0; i < CCity::kInvaderNum; ++i) {
            invader = invader || city->eGetInvadersCity(i) == near;
        }
        if (!invader) {
            AppendName(nearby, names, pcCityAt(near));
        }
    }
    // The count restarts for the second label; otherwise its first name would get a separator and
    // the limit of three would span both.
    names = 0;
    for (uint32_t i = 0; i < CCity::kInvaderNum; ++i) {
        AppendName(invaders, names, pcCityAt(city->eGetInvadersCity(i)));
    }
}

void CInfoSubWin_BtlFieldConfirm::Initialize(const SInfoWinParam& param, CCity* city)
{
    m_Param = param;
    m_pcCity = city;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // Centres the window: a 1280 by 720 screen puts its corner at (460, 250).
    m_rgWindow = CREGION((screen.x - kSubWidth) / 2, (screen.y - kSubHeight) / 2, kSubWidth, kSubHeight);
}

int32_t CInfoSubWin_BtlFieldConfirm::DoModal()
{
    CWindow::Create(m_Param.uiId + 1, m_Param.uiPriority + 0x100, m_rgWindow, nullptr, m_Param.pAllocator);
    // The earlier modal view is kept so that it can be reinstated once the wait ends.
    m_pcPrevModal = g_WindowSystem.SetModalView(this);
    const CParamView2::SLayoutParamBase titleRegion{0, kTitleY, kSubWidth, kTitleHeight};
    const CParamView2::SLayoutParam titleLayout{(kSubWidth - kSubButtonSize.x) / 2, kSubButtonSize.x, TEXT_LOCATE_CENTER,
                                                0, 0, 0, CParamView2::kStylePlate70};
    m_Title.Create(m_Param.uiId + 2, m_Param.uiPriority + 0x102, &titleRegion, &titleLayout, this, m_Param.pAllocator,
                   kTitleFontSize);
    m_Title.set_left(kTitle);
    char labels[kButtonNum][kLabelSize] = {};
    MakeLabels(m_pcCity, labels[0], labels[1]);
    // The array starts zeroed and the last byte is never written, which keeps the label terminated
    // even if strncpy fills its limit.
    std::strncpy(labels[2], kBack, kLabelSize - 1);
    CView* cycle[kButtonNum] = {};
    for (int32_t i = 0; i < kButtonNum; ++i) {
        // Buttons sit 30 from the left at heights 60, 108 and 156, the last ending at 192 of 220.
        m_aButton[i].Create(kButtonIdBase + static_cast<uint32_t>(i), m_Param.uiPriority + 0x102,
                            CREGION((kSubWidth - kSubButtonSize.x) / 2, kSubButtonY + kSubButtonStep * i,
                                    kSubButtonSize.x, kSubButtonSize.y),
                            this, m_Param.pAllocator);
        m_aButton[i].SetString(labels[i], nullptr, TEXT_LOCATE_CENTER);
        AddView(&m_aButton[i]);
        cycle[i] = &m_aButton[i];
    }
    // A separate loop, because each link takes the whole cycle array, which is complete only after
    // the first loop.
    for (int32_t i = 0; i < kButtonNum; ++i) {
        AddPadInfoLoopArray(cycle[i], i, cycle, kButtonNum, 1);
    }
    m_bOpen = true;
    CWindow::Open();
    g_WindowSystem.SetFocusView(&m_aButton[0], 0);
    const int32_t result = g_InpEvent.dwInpEvent(1);
    g_WindowSystem.SetModalView(m_pcPrevModal);
    CWindow::Close();
    for (CQuorStrNarButton& button : m_aButton) {
        // Each button is detached from the window before it is destroyed.
        DelView(&button);
        button.Destroy();
    }
    m_Title.Destroy();
    AllDeletePadNode();
    CView::Destroy();
    m_bOpen = false;
    return result;
}

void CInfoSubWin_BtlFieldConfirm::ClickBtn_BtlField(int32_t button)
{
    if (button == 2 || m_pcCity == nullptr) {
        CInpEvent::s_dwValue = 0;
        return;
    }
    // Button 0 previews the city's first stage, button 1 its second.
    const int32_t field = button == 0 ? m_pcCity->nGetStage() : m_pcCity->nGetStage2();
    bDoBtlFieldConfirm(field, m_pcCity->IsPlayers() ? 0 : 1, m_Param.pAllocator,
                       city_util::bIsRecievedHeihoujinKanpa(m_pcCity) ? 1 : 0);
    if (g_pSpriteNumberManager != nullptr && !g_pSpriteNumberManager->isInitialized()) {
        g_pSpriteNumberManager->bInitialize(m_Param.pAllocator);
    }
    if (m_pScreen != nullptr) {
        m_pScreen->DrawAll();
    }
    // Focus returns to the pressed button, since a preview does not end the modal wait.
    g_WindowSystem.SetFocusView(&m_aButton[button], 0);
}

void CInfoSubWin_BtlFieldConfirm::EventHandle(SEventRecord& record)
{
    // The subtraction is unsigned, so an id below the base wraps to a huge value and the single
    // upper check rejects it too.
    const uint32_t button = record.uiId - kButtonIdBase;
    if (record.nType == SEventRecord::kTypePush && button < static_cast<uint32_t>(kButtonNum)) {
        ClickBtn_BtlField(static_cast<int32_t>(button));
    } else if (record.nType == SEventRecord::kTypeRightUp) {
        on_rd_up(nullptr);
    }
}

// Cancels with the same value 0 as the back button, after a sound; the event is unused, so
// EventHandle can pass null.
int32_t CInfoSubWin_BtlFieldConfirm::on_rd_up(EVENT_DATA* event)
{
    static_cast<void>(event);
    sndmgrPlaySE(static_cast<eSE_ID>(3), false, static_cast<eSE_CANCEL_TYPE>(3));
    CInpEvent::s_dwValue = 0;
    return 1;
}
