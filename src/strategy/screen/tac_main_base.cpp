// The strategy main screen's base: its state and requests, and its operations recorded until the
// screen is drawn.
#include "strategy/screen/tac_main_base.h"

#include "core/lowlib/geometry.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/stand_in_journal.h"
#include "shell/zero_nin_mode.h"
#include "ui/panes/balloon_info.h"

namespace {

int32_t nTacMainAsArg(uint32_t mask) { return static_cast<int32_t>(mask); }

// The five interface flags as five decimal digits.
int32_t nTacMainUIDigits(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) {
    return (a != 0 ? 10000 : 0) + (b != 0 ? 1000 : 0) + (c != 0 ? 100 : 0) + (d != 0 ? 10 : 0) + (e != 0 ? 1 : 0);
}

constexpr uint32_t kTacMainScriptMax = 32;
CTacMainBase::SRequest s_aTacMainScript[kTacMainScriptMax];
uint32_t s_uiTacMainScriptCount = 0;
uint32_t s_uiTacMainScriptNext = 0;

}  // namespace

CTacMainBase::CTacMainBase() = default;

uint32_t CTacMainBase::uiMaskLow(const int32_t* flags) {
    uint32_t mask = 0;
    for (int32_t c = 0; flags != nullptr && c < 32; ++c) {
        mask |= flags[c] != 0 ? 1u << c : 0u;
    }
    return mask;
}

uint32_t CTacMainBase::uiMaskHigh(const int32_t* flags) {
    uint32_t mask = 0;
    for (int32_t c = 32; flags != nullptr && c < kCityNum; ++c) {
        mask |= flags[c] != 0 ? 1u << (c - 32) : 0u;
    }
    return mask;
}

bool CTacMainBase::Create(ECity city, int32_t userTurn, ovra::IMemoryAllocator* allocator) {
    g_StandInJournal.Record(pszCreateName(), m_nScreenKind, city, userTurn);
    if (g_StandInJournal.bTakeFailure(pszCreateName())) {
        return false;
    }
    m_eCity = city;
    m_bUserTurn = userTurn;
    m_pAllocator = allocator;
    m_bCityButtons = 1;
    ClearRequest();
    return true;
}

void CTacMainBase::Open() {
    g_StandInJournal.Record(pszOpenName(), m_nScreenKind);
    m_bOpen = true;
}

void CTacMainBase::Close() {
    g_StandInJournal.Record(pszCloseName(), m_nScreenKind);
    m_bOpen = false;
}

void CTacMainBase::Destroy() {
    g_StandInJournal.Record(pszDestroyName(), m_nScreenKind);
    m_bOpen = false;
    m_pAllocator = nullptr;
    CView::Destroy();
}

void CTacMainBase::ReflectMode() { g_StandInJournal.Record("CTacMainBase::ReflectMode"); }

void CTacMainBase::Update() {
    g_StandInJournal.Record("CTacMainBase::Update");
    if (s_uiTacMainScriptNext < s_uiTacMainScriptCount) {
        PostRequest(s_aTacMainScript[s_uiTacMainScriptNext++]);
        return;
    }
    SRequest endTurn;
    endTurn.bProceedTurn = 1;
    PostRequest(endTurn);
}

void CTacMainBase::UpdateMarkerPos() { g_StandInJournal.Record("CTacMainBase::UpdateMarkerPos"); }

void CTacMainBase::SetUIVisible(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) {
    g_StandInJournal.Record("CTacMainBase::SetUIVisible", nTacMainUIDigits(a, b, c, d, e));
}

int32_t CTacMainBase::EnableCityButtons(int32_t on) {
    g_StandInJournal.Record("CTacMainBase::EnableCityButtons", on);
    const int32_t previous = m_bCityButtons;
    m_bCityButtons = on;
    return previous;
}

int32_t CTacMainBase::SetActive(int32_t on) {
    g_StandInJournal.Record("CTacMainBase::SetActive", on);
    const int32_t previous = m_bActive;
    m_bActive = on;
    if (on == 0 && !isZeroNinMode()) {
        if (CBalloonInfo* balloon = pGetBalloonInfo(); balloon != nullptr) {
            balloon->Hide();
        }
    }
    return previous;
}

void CTacMainBase::DrawAll() { g_StandInJournal.Record("CTacMainBase::DrawAll"); }

namespace {

// The first city from city, stepping by step and wrapping, that lies in a district the player rules
// directly; -1 when only city itself or none does.
ECity eStepUserDistrictCity(ECity city, int32_t step)
{
    constexpr int32_t kCityNum = CTacMainBase::kCityNum;
    for (int32_t i = 1; i < kCityNum; ++i) {
        const int32_t c = ((city + step * i) % kCityNum + kCityNum) % kCityNum;
        const CCity* candidate = cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        if (candidate != nullptr && c != city && candidate->IsUserDistricts()) {
            return static_cast<ECity>(c);
        }
    }
    return static_cast<ECity>(-1);
}

}  // namespace

ECity CTacMainBase::GetNextUserDistrictCityID(ECity city)
{
    g_StandInJournal.Record("CTacMainBase::GetNextUserDistrictCityID", city);
    return eStepUserDistrictCity(city, 1);
}

ECity CTacMainBase::GetPreUserDistrictCityID(ECity city)
{
    g_StandInJournal.Record("CTacMainBase::GetPreUserDistrictCityID", city);
    return eStepUserDistrictCity(city, -1);
}

void CTacMainBase::OnFoucusCitySelect(SEventRecord& record)
{
    g_StandInJournal.Record("CTacMainBase::OnFoucusCitySelect", static_cast<int32_t>(record.uiId));
}

void CTacMainBase::DrawForceInfo(EForce force) { g_StandInJournal.Record("CTacMainBase::DrawForceInfo", force); }

void CTacMainBase::RedrawMap(EForce force) { g_StandInJournal.Record("CTacMainBase::RedrawMap", force); }

void CTacMainBase::BlinkCity(ECity city, int32_t a, int32_t b) {
    g_StandInJournal.Record("CTacMainBase::BlinkCity", city, a, b);
}

uint32_t CTacMainBase::BlinkCityStart(ECity city, int32_t& a, int32_t& b) {
    g_StandInJournal.Record("CTacMainBase::BlinkCityStart", city);
    a = 0;
    b = 0;
    return 0;
}

void CTacMainBase::BlinkCityEnd(ECity city, uint32_t handle, int32_t a, int32_t b) {
    g_StandInJournal.Record("CTacMainBase::BlinkCityEnd", city, static_cast<int32_t>(handle), a, b);
}

void CTacMainBase::BlinkCities(int32_t* flags, int32_t count, int32_t wait) {
    g_StandInJournal.Record("CTacMainBase::BlinkCities", nTacMainAsArg(uiMaskLow(flags)), nTacMainAsArg(uiMaskHigh(flags)),
                            count, wait);
}

void CTacMainBase::BlinkCities2(SCityColor* colours, int32_t count, int32_t wait, int32_t option) {
    int32_t blinking[kCityNum] = {};
    for (int32_t c = 0; colours != nullptr && c < kCityNum; ++c) {
        const SColor& piece = colours[c].cPiece;
        const SColor& layer = colours[c].cLayer;
        const bool any = (piece.byA | piece.byR | piece.byG | piece.byB | layer.byA | layer.byR | layer.byG | layer.byB) != 0;
        blinking[c] = any ? 1 : 0;
    }
    g_StandInJournal.Record("CTacMainBase::BlinkCities2", nTacMainAsArg(uiMaskLow(blinking)),
                            nTacMainAsArg(uiMaskHigh(blinking)), count, wait);
    static_cast<void>(option);
}

void CTacMainBase::BlinkCities3(int32_t* flags, int32_t* effectFlags, EEffect effect, int32_t count,
                                CNPOINT* position, int32_t a, int32_t b) {
    g_StandInJournal.Record("CTacMainBase::BlinkCities3", nTacMainAsArg(uiMaskLow(flags)),
                            nTacMainAsArg(uiMaskHigh(flags)), nTacMainAsArg(uiMaskLow(effectFlags)),
                            nTacMainAsArg(uiMaskHigh(effectFlags)));
    g_StandInJournal.Record("CTacMainBase::BlinkCities3 args", effect, count, a, b);
    if (position != nullptr) {
        g_StandInJournal.Record("CTacMainBase::BlinkCities3 position", position->x, position->y);
    }
}

void CTacMainBase::DoHisakuBeginingEffectSub(uint32_t* colours, int32_t wait) {
    int32_t blinking[kCityNum] = {};
    for (int32_t c = 0; colours != nullptr && c < kCityNum; ++c) {
        blinking[c] = colours[c] != kNoColour ? 1 : 0;
    }
    g_StandInJournal.Record("CTacMainBase::DoHisakuBeginingEffectSub", nTacMainAsArg(uiMaskLow(blinking)),
                            nTacMainAsArg(uiMaskHigh(blinking)), wait);
}

void CTacMainBase::UpdateUI() { g_StandInJournal.Record("CTacMainBase::UpdateUI"); }

int32_t CTacMainBase::nGetHisakuRequest(int32_t i) const {
    return static_cast<uint32_t>(i) < static_cast<uint32_t>(HISAKU_REQUEST_NUM) ? m_anHisakuRequest[i] : 0;
}

void CTacMainBase::ClearRequest() {
    PostRequest(SRequest{});
    m_bLeave = 0;
}

void CTacMainBase::PostRequest(const SRequest& request) {
    m_bProceedTurn = request.bProceedTurn;
    m_bSystemRequest = request.bSystemRequest;
    m_nSystemRequest = request.nSystemRequest;
    m_eRequestCity = request.eRequestCity;
    for (int32_t i = 0; i < HISAKU_REQUEST_NUM; ++i) {
        m_anHisakuRequest[i] = request.anHisakuRequest[i];
    }
    m_bLeave = 1;
}

namespace tac_main_script {

void PushRequest(const CTacMainBase::SRequest& request) {
    if (s_uiTacMainScriptCount < kTacMainScriptMax) {
        s_aTacMainScript[s_uiTacMainScriptCount++] = request;
    }
}

void Clear() {
    s_uiTacMainScriptCount = 0;
    s_uiTacMainScriptNext = 0;
}

}  // namespace tac_main_script
