// The result pane: the list of what a city's buildings produced, its line renderer with the yield
// sentences, and its controller's modal run.
#include "ui/panes/detail_info_result.h"

#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/realm/result.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/technology.h"
#include "params/param_result.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/panes/detail_panes.h"
#include "ui/panes/pane_parts.h"
#include "ui/panes/pane_sprite_loops.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace detail_info_result_cpp {

using pane_parts::SRow;

// "都市", "施設", "武将", "成果"
const SRow kaResultHeading[CDetailsInfoResult::kHeadingNum] = {
    {nullptr, "\x93\x73\x8e\x73", {49, 16, 90, 30}, {5, 80, 2, 0, 0, 0, 4}},
    {nullptr, "\x8e\x7b\x90\xdd", {139, 16, 140, 30}, {5, 130, 2, 0, 0, 0, 4}},
    {nullptr, "\x95\x90\x8f\xab", {279, 16, 130, 30}, {5, 120, 2, 0, 0, 0, 4}},
    {nullptr, "\x90\xac\x89\xca", {409, 16, 550, 30}, {5, 540, 2, 0, 0, 0, 4}},
};
// Regions are x, y, width and height in the line surface's own pixels and join edge to edge:
// 0+90=90, 90+140=230, 230+130=360, 360+550=910, inside the 912 wide line. The headings use the
// same four widths, so a column change has to be made in both tables, in the separators and in
// Render's text regions.
constexpr CREGION kaResultUnderline[4] = {CREGION(0, 24, 90, 10), CREGION(90, 24, 140, 10), CREGION(230, 24, 130, 10),
                                    CREGION(360, 24, 550, 10)};
// Measured from the frame plate's left edge. Each 8 wide separator starts 3 before a column edge
// and so straddles it: 87 for 90, 227 for 230, 357 for 360.
constexpr int32_t kaResultSeparatorX[3] = {87, 227, 357};
constexpr uint32_t kResultListOptions = 0x35;

// The yield sentence's message by the design's effect type.
constexpr uint32_t kaResultYieldMessage[8] = {10549, 10550, 10552, 10553, 10554, 10556, 10557, 10551};
// The technology index named by effects 0 to 2, whose results carry only numbers.
constexpr int32_t kResultTechnologyArgument = 12;

const CObject* pcResultTechnology(int32_t t)
{
    return pcBound(g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(t)));
}

}  // namespace detail_info_result_cpp

using namespace detail_info_result_cpp;

// ======== the line renderer ========

CRenderResult::~CRenderResult() { Destroy(); }

// Builds the underlined strip once; RenderInValid then copies it into each row instead of
// composing the parts again. On failure m_pLine stays null and no dialog parts are left loaded.
bool CRenderResult::Create(ovra::IMemoryAllocator* allocator)
{
    // A repeated Create first gives back the earlier strip and its hold on part set 95.
    Destroy();
    m_pAllocator = pWidgetAllocator(allocator);
    m_pLine = pNewWidgetSurface(m_pAllocator);
    if (m_pLine == nullptr ||
        !m_pLine->bCreateEmptyImage(kWidth, kHeight, m_pAllocator, static_cast<ovra::OVRA_PIXEL_FORMAT>(9), 1)) {
        m_pLine = nullptr;
        return false;
    }
    m_pLine->SetFlag(CQuorSurface::kFlagTextAlpha);
    // Set 71 is needed only while the underlines are composed into the strip, so it is released
    // right after the loop.
    LoadDialogParts(71, 1);
    for (const CREGION& underline : kaResultUnderline) {
        LayoutHelper::bCreateFromParts(DialogPart(688), DialogPart(690), m_pLine, underline, 1, m_pAllocator,
                                       static_cast<DRAW_TYPE>(2), 0);
    }
    LoadDialogParts(71, 0);
    // Set 95 stays loaded for as long as m_pLine is set; Destroy releases it.
    LoadDialogParts(95, 1);
    return true;
}

// Runs from Create, DeleteContent and the destructor. The test on m_pLine keeps the release of set
// 95 matched to its one load, however often this is called.
void CRenderResult::Destroy()
{
    if (m_pLine != nullptr) {
        m_pLine->Clear();
        m_pLine = nullptr;
        LoadDialogParts(95, 0);
    }
}

bool CRenderResult::bYieldArgs(const CResult& result, CMsgArgs& args)
{
    const CHouseDesign* design = pcBound(g_GameData.cGetHouseDesignElement()->pcGetHouseDesign(result.eGetDesign()));
    // A missing design becomes -1 and leaves by the same range test as an unknown effect, before
    // args is touched or the message table is indexed.
    const int32_t effect = design != nullptr ? static_cast<int32_t>(design->eGetKind()) : -1;
    if (effect < 0 || effect >= 8) {
        return false;
    }
    const int32_t amount = static_cast<int32_t>(result.eGetResultKind());
    const int32_t value0 = result.nGetResultValue(0);
    const int32_t value1 = result.nGetResultValue(1);
    args = CMsgArgs(kaResultYieldMessage[effect]);
    // By default all three numbers go into the sentence in this order. The cases below shorten or
    // rearrange them where a value is really a record index.
    int32_t numbers[3] = {amount, value0, value1};
    int32_t numberCount = 3;
    switch (effect) {
    case 0:
    case 1:
    case 2:
        args.SetBase(0, pcResultTechnology(kResultTechnologyArgument));
        break;
    // Both values are indices here, value1 of a city and value0 of a hisaku, so only the amount is
    // passed as a number.
    case 4:
        args.SetBase(0, pcBound(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(value1))));
        args.SetBase(0, pcBound(g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(value0))));
        numberCount = 1;
        break;
    // value0 is the technology's index, so value1 moves up into its place: amount 3, value0 7 and
    // value1 20 name technology 7 and pass the numbers 3 and 20.
    case 5:
        args.SetBase(0, pcResultTechnology(value0));
        numbers[1] = value1;
        numberCount = 2;
        break;
    case 6:
        // For this effect the amount also selects the table: 10 makes value0 an item index,
        // anything else a person index.
        if (amount == 10) {
            args.SetBase(0, pcBound(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(value0))));
        } else {
            args.SetBase(0, pcBound(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(value0))));
        }
        numberCount = 2;
        break;
    // Effects 3 and 7 name no record and pass all three numbers.
    default:
        break;
    }
    for (int32_t n = 0; n < numberCount; ++n) {
        args.SetNum(n, numbers[n]);
    }
    return true;
}

void CRenderResult::YieldSentence(const CResult& result, char* out, uint32_t size)
{
    // Emptied first so that the early return leaves a valid string; size must therefore be at
    // least 1. A longer sentence is cut to fit.
    out[0] = 0;
    CMsgArgs args;
    if (!bYieldArgs(result, args)) {
        return;
    }
    const char* sentence = CreateMessage(args);
    std::snprintf(out, size, "%s", sentence != nullptr ? sentence : "");
}

void CRenderResult::Render(CImageSprite* line, SScrollSpriteRenderData* data)
{
    CQuorSurface* surface = line != nullptr ? line->pGetSurface() : nullptr;
    const uint32_t index = data != nullptr ? data->base.dwLine : 0;
    // The bound is the array's size, not the number of results. Slots past the collected ones are
    // null from Open, and such a line is left undrawn.
    CResult* result = data != nullptr && m_ppResult != nullptr && index < CDetailsInfoResult::kLineMax
                          ? m_ppResult[index]
                          : nullptr;
    if (surface == nullptr || result == nullptr) {
        return;
    }
    // Clears the row and lays the underlines before any text goes on top. A result whose design is
    // not found keeps just this background.
    RenderInValid(line);
    const CHouseDesign* design = pcBound(g_GameData.cGetHouseDesignElement()->pcGetHouseDesign(result->eGetDesign()));
    if (design == nullptr) {
        return;
    }
    const EFontColor colour = static_cast<EFontColor>(0);
    const EFontType font = static_cast<EFontType>(0);
    auto column = [&](const CREGION& region, const char* text, ETextLocate locate) {
        if (text != nullptr) {
            LayoutHelper::DrawTextInRegion(surface, region, text, locate, colour, font);
        }
    };
    // Sixteen bytes hold any level: "Lv", up to 11 characters of a 32-bit number and the end mark
    // make 14.
    char level[16];
    std::snprintf(level, sizeof(level), "Lv%d", design->nGetLevel());
    char sentence[256];
    YieldSentence(*result, sentence, sizeof(sentence));
    column(CREGION(0, 5, 90, 20), SParamResult::str_city(result), TEXT_LOCATE_CENTER);
    column(CREGION(95, 5, 100, 20), SParamResult::str_house(result), TEXT_LOCATE_CENTER);
    column(CREGION(175, 5, 55, 20), level, TEXT_LOCATE_LEFT);
    column(CREGION(235, 5, 120, 20), SParamResult::str_person(result), TEXT_LOCATE_CENTER);
    column(CREGION(385, 5, 525, 20), sentence, TEXT_LOCATE_LEFT);
}

void CRenderResult::RenderInValid(CImageSprite* line)
{
    CQuorSurface* surface = line != nullptr ? line->pGetSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    // Wipes what the row showed before; without a strip the row simply stays cleared.
    surface->DrawFillClear(0);
    if (m_pLine != nullptr) {
        const CREGION whole(0, 0, kWidth, kHeight);
        LayoutHelper::DrawSurface(surface, m_pLine, whole, whole, 255, static_cast<DRAW_ACCESS_MODE>(0),
                                  static_cast<DRAW_TYPE>(2));
    }
}

// ======== the pane ========

CDetailsInfoResult::~CDetailsInfoResult() { DeleteContent(); }

// Has to come before Open, which collects the lines from m_pcCity. With no city found the list is
// empty.
void CDetailsInfoResult::SetCity(ECity city)
{
    m_eCity = city;
    m_pcCity = pcValid(g_GameData.cGetCityElement()->pcGetCity(city));
}

int32_t CDetailsInfoResult::nCollectResults(const CCity* city, CResult** out)
{
    if (city == nullptr) {
        return 0;
    }
    // Results lie in one table with a block of kHouseSlotMax entries per city: slot 2 of city 3 is
    // entry 3 * kHouseSlotMax + 2.
    const int32_t first = static_cast<int32_t>(city->eGetNumber()) * CCity::kHouseSlotMax;
    int32_t slots = city->nGetHouseSlotNum();
    // Keeps the loop from running into the next city's block and bounds what is written to out,
    // which needs room for kHouseSlotMax pointers.
    slots = slots > CCity::kHouseSlotMax ? CCity::kHouseSlotMax : slots;
    int32_t count = 0;
    for (int32_t s = 0; s < slots; ++s) {
        CResult* result = pcBound(g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(first + s)));
        // Skipped slots leave no gap in out, so line n need not be slot n.
        if (result != nullptr && result->eGetDesign() != -1 && result->eGetDistrict() == city->eGetDistrict()) {
            out[count++] = result;
        }
    }
    return count;
}

void CDetailsInfoResult::Open()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    const uint32_t base = rGetParam().uiDialogId;
    // Comes first because the priority and the dialog view read below depend on it.
    CreateBase();
    // The window takes the dialog's priority as CreateBase makes it: the page lies over its ground.
    const uint32_t priority = uiGetPriority();
    CView* view = pcGetDialogView();
    m_pcFrame = pane_parts::pcPlateSprite(allocator, view, CREGION(48, 15, 912, 392), priority + 1, 676, 684, 69);
    if (m_pcFrame != nullptr) {
        for (int32_t x : kaResultSeparatorX) {
            // The separators are drawn into the frame's own surface, so they need no sprites or
            // clean-up of their own.
            pane_parts::ComposePlate(m_pcFrame->pGetOwnSurface(), CREGION(x, 1, 8, 390), 691, 693, 72, allocator);
        }
    }
    CreateButton();
    // Headings take the ids after the dialog's: with kBaseId they are 0x10001 to 0x10004, clear of
    // the list's 0x11000.
    for (int32_t h = 0; h < kHeadingNum; ++h) {
        m_apcHeading[h] = pane_parts::pcMakeRow(allocator, view, kaResultHeading[h], base + 1 + static_cast<uint32_t>(h),
                                                priority + 0x1000);
    }
    // Every slot is nulled, not only the used ones, because Render relies on null to recognise a
    // line without a result.
    for (int32_t i = 0; i < kLineMax; ++i) {
        m_aLine[i] = SScrollSpriteRenderBaseData{static_cast<uint32_t>(i), 0, 0, 0};
        m_apcResult[i] = nullptr;
    }
    m_nLineCount = nCollectResults(m_pcCity, m_apcResult);
    m_pcRenderer = pNewWidgetObject<CRenderResult>(allocator);
    if (m_pcRenderer != nullptr) {
        m_pcRenderer->Create(allocator);
        // The renderer keeps a pointer to this array and reads it at each Render, so the array
        // must outlive the renderer; as a member of the pane it does.
        m_pcRenderer->SetResults(m_apcResult);
    }
    m_ScrollData = SScrollViewData{static_cast<uint32_t>(m_nLineCount), CREGION(0, 0, CRenderResult::kWidth,
                                                                                CRenderResult::kHeight),
                                   m_aLine};
    m_pcList = pNewWidgetObject<CScrollView>(allocator);
    if (m_pcList != nullptr) {
        m_pcList->Create(base + kListId, priority + 1, CREGION(48, 45, 928, 362), m_ScrollData, m_pcRenderer, view,
                         allocator);
        m_pcList->SetOption(m_pcList->dwGetOption() | kResultListOptions);
        m_pcList->SetVisible(0);
        m_pcList->SetVisible(1);
        m_pcList->SetVisibleSprite(1);
    }
    CQuorDialog::Open();
    UpdateAll();
    DrawKeyGuide(CreateMessage(CMsgArgs(7124u)));
    g_WindowSystem.SetFocusView(view, 0);
}

int32_t CDetailsInfoResult::on_rd_up(EVENT_DATA* /*event*/)
{
    PlayDialogSE(3);
    SetResult(0);
    CInpEvent::s_bCancel = 1;
    return 1;
}

bool CDetailsInfoResult::bAddToManager()
{
    // The frame registers itself, while the list and headings join as children of the dialog's
    // view. Each is tested since its creation in Open may have failed.
    CView* view = pcGetDialogView();
    if (m_pcFrame != nullptr) {
        m_pcFrame->bAddToManager();
    }
    if (view != nullptr) {
        if (m_pcList != nullptr) {
            view->AddView(m_pcList);
        }
        for (CParamView2* heading : m_apcHeading) {
            if (heading != nullptr) {
                view->AddView(heading);
            }
        }
    }
    return CQuorDialog::bAddToManager();
}

// Runs from bRemoveFromManager and again from the destructor, so each pointer has to be null once
// its object is gone.
void CDetailsInfoResult::DeleteContent()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    DropTerminated(m_pcFrame, allocator);
    for (CParamView2*& heading : m_apcHeading) {
        if (heading != nullptr) {
            heading->Destroy();
            // Detached before it is freed, so that the parent view keeps no pointer to a dead
            // child.
            if (CView* parent = heading->pcGetParentView()) {
                parent->DelView(heading);
            }
            DeleteWidgetObject(heading, allocator);
        }
    }
    if (m_pcList != nullptr) {
        m_pcList->Destroy();
        if (CView* parent = m_pcList->pcGetParentView()) {
            parent->DelView(m_pcList);
        }
        DeleteWidgetObject(m_pcList, allocator);
    }
    // Goes after the list, which was given this renderer in Create.
    if (m_pcRenderer != nullptr) {
        m_pcRenderer->Destroy();
        DeleteWidgetObject(m_pcRenderer, allocator);
    }
}

bool CDetailsInfoResult::bRemoveFromManager()
{
    DeleteContent();
    DeleteButton();
    return CQuorDialog::bRemoveFromManager();
}

int32_t CDetailsInfoResultCtrl::DoCommand(CView* parent, ovra::IMemoryAllocator* allocator, ECity city,
                                          int32_t plain)
{
    int32_t exit = kDetailPaneClosed;
    int32_t closeAll = 0;
    // A scripted answer replaces the whole modal run. Its exit and close flag reach only the log,
    // as this controller has no parameters to hand them back.
    if (detail_pane_script::bTakeExit(&exit, &closeAll)) {
        g_StandInJournal.Record("CDetailsInfoResultCtrl::DoCommand", city, plain);
        detail_pane_log::Record("result", city, 0, exit, closeAll);
        return city;
    }
    CDetailsInfoResult pane;
    SQuorDialogParam param;
    param.pAllocator = pWidgetAllocator(allocator);
    param.uiPriority = 0x59000;
    param.rgRequest = CREGION(0, 0, 1024, 422);
    param.uiDialogId = CDetailsInfoResult::kBaseId;
    param.eCaption = static_cast<E_DLGCAPTION>(26);
    pane.Initialize(param);
    // The city and the button and background flags are set before DoModal, so that they are in
    // place when the pane is opened.
    pane.SetCity(city);
    pane.m_dwButtonFlags |= CQuorDialog::kCancel;
    if (plain != 0) {
        pane.m_eBackground = CQuorDialog::BG_NO_CAPTION;
    }
    pane.DoModal(parent);
    // A real run is logged as closed and cancelled whatever ended it, with the city in the entry's
    // row field.
    detail_pane_log::Record("result", city, 0, kDetailPaneClosed, 1);
    return city;
}
