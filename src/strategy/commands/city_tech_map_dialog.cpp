// The city-technology map: its frame, title plate and list frame, the technology list with its row
// renderer, the legend, the focus moved between list and map by PLUS, the map recoloured as the list's
// cursor moves, and the entry a list run calls for its city-technology kind.
#include "strategy/commands/city_tech_map_dialog.h"

#include "gamedata/game_data.h"
#include "gamedata/realm/city_tech.h"
#include "params/param_city_tech.h"
#include "strategy/commands/middle_map_select.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace city_tech_map_dialog_cpp {

// Part groups that Open loads through LoadGroups before any widget is built. The plate's group is
// kept apart in kPlateGroup because only CreateImageSprite needs it, and it is released there.
constexpr int32_t kGroups[] = {95, 53, 22, 23, 24, 25, 304, 50, 45};
constexpr int32_t kPlateGroup = 73;
constexpr CREGION kPlate{3, 41, 182, 32};
constexpr int32_t kPlateParts[2] = {694, 696};
constexpr CREGION kFrame{19, 4, 168, 428};
constexpr int32_t kFrameParts[2] = {546, 554};
// Starts at y 73, exactly where the plate ends (41 + 32). The height of 320 is ten times the
// 32-high row, and the width of 136 leaves 16 beside the 120-wide row.
constexpr CREGION kList{35, 73, 136, 320};
constexpr CREGION kMap{222, 4, 656, 428};
constexpr int32_t kRowBackground[2] = {688, 690};
// The map ends at x 878 (222 + 656), so the legend begins 11 to the right of it. Moving or
// widening kMap means moving this too.
constexpr CNPOINT kLegendPos{889, 160};
constexpr int32_t kGuideList = 7250;
constexpr int32_t kGuideMap = 7251;
const char kTitle[] = "\x93\x73\x8e\x73\x8b\x5a\x8f\x70";
const char kLegendTitle[] = "\x96\x7d\x97\xe1";
// Indexed together with the colours in CreateHanrei: word i labels the colour of
// EMIDDLE_MAP_CITYTECH_COLOR value i, so the order must follow that enum.
const char* const kLegendWords[3] = {"\x8a\x6c\x93\xbe", "\x96\xa2\x8a\x6c\x93\xbe", "\x95\x95\x88\xf3"};

void LoadGroups(int32_t load)
{
    for (const int32_t group : kGroups) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), load);
    }
}

}  // namespace city_tech_map_dialog_cpp

using namespace city_tech_map_dialog_cpp;

// ======== the row renderer ========

bool CRenderCityTech::bCreate(ovra::IMemoryAllocator* allocator)
{
    // Drops any earlier background first, so calling this again does not leave the old surface
    // behind.
    Destroy();
    return LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kRowBackground[0]),
                                          static_cast<ESurfaceParts>(kRowBackground[1]), m_pcBackground,
                                          CREGION(0, 0, kRowWidth, kRowHeight), 1, pWidgetAllocator(allocator),
                                          static_cast<DRAW_TYPE>(2), 0);
}

void CRenderCityTech::Destroy()
{
    if (m_pcBackground != nullptr) {
        m_pcBackground->Clear();
        m_pcBackground = nullptr;
    }
}

// Combines two flags into one of four colours: (0, 0) gives 0, (1, 0) gives 30, (0, 1) gives 31
// and (1, 1) gives 32. Any nonzero word counts as set.
int32_t CRenderCityTech::nFontColour(uint32_t first, uint32_t second)
{
    if (second != 0) {
        return first != 0 ? 32 : 31;
    }
    return first != 0 ? 30 : 0;
}

// Draws a row with no text. Render calls it as well, to lay the background under the name, so a
// change here shows in both kinds of row.
void CRenderCityTech::RenderInValid(CImageSprite* row)
{
    if (row == nullptr || row->pGetOwnSurface() == nullptr) {
        return;
    }
    CQuorSurface* surface = row->pGetOwnSurface();
    surface->DrawFillClear(0);
    if (m_pcBackground != nullptr) {
        LayoutHelper::DrawSurface(surface, m_pcBackground, CREGION(0, 0, kRowWidth, kRowHeight),
                                  CREGION(0, 0, kRowWidth - 4, kRowHeight), 255, static_cast<DRAW_ACCESS_MODE>(0),
                                  static_cast<DRAW_TYPE>(2));
    }
}

void CRenderCityTech::Render(CImageSprite* row, SScrollSpriteRenderData* data)
{
    if (row == nullptr || data == nullptr || row->pGetOwnSurface() == nullptr) {
        return;
    }
    CQuorSurface* surface = row->pGetOwnSurface();
    // Cleared before the technology is looked up, so a row that has none ends up blank instead of
    // keeping what was drawn on the surface before.
    surface->DrawFillClear(0);
    CCityTech* tech = g_GameData.cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(data->base.dwWord3));
    if (tech == nullptr || data->base.dwWord3 >= static_cast<uint32_t>(CCityTechMapDialog::kRowMax)) {
        return;
    }
    // Has to come before the text, because it clears the whole surface again.
    RenderInValid(row);
    LayoutHelper::STextSpriteInfo info{SParamCityTech::str_name(tech), TEXT_LOCATE_LEFT,
                                       static_cast<EFontColor>(nFontColour(data->base.dwWord1, data->base.dwWord2)), 0};
    LayoutHelper::SetTextSpriteInfo(surface, info, 0, static_cast<EFontType>(0));
}

// ======== the dialog ========

CCityTechMapDialog::~CCityTechMapDialog()
{
    // Covers a dialog destroyed while still open. The call is qualified because a destructor
    // cannot dispatch to a more derived override in any case.
    if (m_bOpened) {
        CCityTechMapDialog::Close();
    }
}

// Turns a list row into a technology. Row and technology number differ once a record has been
// skipped: if technology 2 is not valid, row 2 holds technology 3, so callers must go through
// dwWord3 and not use the row itself.
CCityTech* CCityTechMapDialog::pcGetRowTech(int32_t row) const
{
    if (row < 0 || row >= static_cast<int32_t>(m_Data.uiCount)) {
        return nullptr;
    }
    return g_GameData.cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(m_aRow[row].dwWord3));
}

// The order matters. The part groups come before the sprites drawn from them, and the base view
// before everything parented to it, since the Create methods give up without one. The map comes
// before the list, because CreateScrollView already recolours it for row 0. ChangeFocus is last,
// as it hands the focus to the finished list.
void CCityTechMapDialog::Open()
{
    LoadGroups(1);
    CreateBase();
    m_bOpened = true;
    CreateImageSprite();
    CreateFontSprite();
    CQuorDialog::CreateButton();
    TakeCursor(false);
    CreateMiddleMap();
    CreateScrollView();
    CreateHanrei();
    CQuorDialog::Open();
    ChangeFocus();
}

void CCityTechMapDialog::CreateMiddleMap()
{
    CView* base = pcGetBase();
    if (base == nullptr) {
        return;
    }
    m_Param.pcParent = base;
    m_Param.rgMap = kMap;
    m_Param.nPriority = static_cast<int32_t>(uiDialogPriority() + 16);
    // Only the plain city mode has its row count forced here. In other modes, such as the
    // MIDDLEMAP_CITYTECH set by nSelectCityTechMiddleMapBase, the count supplied in the parameter
    // stands.
    if (m_Param.eMode == MIDDLEMAP_CITY) {
        m_Param.nRowNum = CMiddleMap::kCityNum;
    }
    m_Map.Create(m_Param, pcAllocator(), nullptr);
    m_Map.SetVisible(1);
}

void CCityTechMapDialog::CreateImageSprite()
{
    CView* base = pcGetBase();
    if (base == nullptr) {
        return;
    }
    // The plate's group is needed only while the parts are drawn onto the sprites' own surfaces,
    // so it is loaded here and released at the end of the method.
    LayoutHelper::LoadParts(static_cast<EG1T>(kPlateGroup), 1);
    const CREGION regions[2] = {kPlate, kFrame};
    const int32_t* parts[2] = {kPlateParts, kFrameParts};
    for (int32_t i = 0; i < 2; ++i) {
        CImageSprite* sprite = pNewWidgetObject<CImageSprite>(pcAllocator());
        // Both sprites get the dialog priority plus 1, since the i * 0 term adds nothing. The
        // title uses plus 2 and the map plus 16.
        if (sprite == nullptr ||
            !sprite->bInitialize(CNPOINT(regions[i].x, regions[i].y), uiDialogPriority() + 1 + i * 0,
                                 CNPOINT(regions[i].width, regions[i].height), base, nullptr, nullptr, nullptr, 0, 0,
                                 pcAllocator(), 1)) {
            DeleteWidgetObject(sprite, pcAllocator());
            // A sprite that fails leaves its m_apcFrame slot null and does not stop the other one
            // from being made.
            continue;
        }
        CQuorSurface* surface = sprite->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(parts[i][0]), static_cast<ESurfaceParts>(parts[i][1]),
                                       surface, CREGION(0, 0, regions[i].width, regions[i].height), 1, pcAllocator(),
                                       static_cast<DRAW_TYPE>(2), 0);
        sprite->bAddToManager();
        sprite->SetVisible(1);
        m_apcFrame[i] = sprite;
    }
    LayoutHelper::LoadParts(static_cast<EG1T>(kPlateGroup), 0);
}

void CCityTechMapDialog::DeleteImageSprite()
{
    // Iterates by reference so that the null is stored in m_apcFrame itself and no slot keeps a
    // dangling pointer.
    for (CImageSprite*& frame : m_apcFrame) {
        DeleteWidgetObject(frame, pcAllocator());
        frame = nullptr;
    }
}

void CCityTechMapDialog::CreateFontSprite()
{
    CView* base = pcGetBase();
    if (base == nullptr) {
        return;
    }
    m_pcTitle = pNewWidgetObject<CFontSprite>(pcAllocator());
    // The title covers the same region as the plate, one priority step above it. The null test
    // comes first, so bInitialize is never called on a failed allocation, and a failure leaves
    // m_pcTitle null.
    if (m_pcTitle == nullptr || !m_pcTitle->bInitialize(CNPOINT(kPlate.x, kPlate.y), uiDialogPriority() + 2,
                                                        CNPOINT(kPlate.width, kPlate.height), base, pcAllocator())) {
        DeleteWidgetObject(m_pcTitle, pcAllocator());
        m_pcTitle = nullptr;
        return;
    }
    LayoutHelper::STextSpriteInfo info{kTitle, TEXT_LOCATE_CENTER, static_cast<EFontColor>(0), 0};
    LayoutHelper::SetTextSpriteInfo(m_pcTitle, info, static_cast<EFontType>(0));
    m_pcTitle->bAddToManager();
    m_pcTitle->SetVisible(1);
}

void CCityTechMapDialog::DeleteFontSprite()
{
    DeleteWidgetObject(m_pcTitle, pcAllocator());
    m_pcTitle = nullptr;
}

// Fills the row table before looking for the base view, so the row count is right even when no
// list can be built. uiCount serves as both the next free slot and the total: with technologies 0,
// 1 and 3 valid, rows 0, 1 and 2 carry them and uiCount ends at 3. At most one row is added per
// pass, so m_aRow, sized kRowMax, cannot overflow.
void CCityTechMapDialog::CreateScrollView()
{
    // One row per technology whose record exists and is valid, in number order, the rows consecutive.
    m_Data.uiCount = 0;
    for (int32_t t = 0; t < kRowMax; ++t) {
        const CCityTech* tech = g_GameData.cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(t));
        if (tech == nullptr || !tech->IsDataValid()) {
            continue;
        }
        SScrollSpriteRenderBaseData& row = m_aRow[m_Data.uiCount];
        row = SScrollSpriteRenderBaseData{};
        row.dwLine = m_Data.uiCount;
        row.dwWord3 = static_cast<uint32_t>(t);
        ++m_Data.uiCount;
    }
    m_Data.rcLine = CREGION(0, 22, CRenderCityTech::kRowWidth, CRenderCityTech::kRowHeight);
    // The list data points into this dialog's own array, so the dialog must stay in place and must
    // outlive the list.
    m_Data.pItems = m_aRow;
    CView* base = pcGetBase();
    if (base == nullptr) {
        return;
    }
    m_pcRender = pNewWidgetObject<CRenderCityTech>(pcAllocator());
    if (m_pcRender != nullptr) {
        m_pcRender->bCreate(pcAllocator());
    }
    m_pcList = pNewWidgetObject<CScrollView>(pcAllocator());
    if (m_pcList == nullptr) {
        return;
    }
    // kListId is the id EventHandle compares against to recognise pushes from this list.
    m_pcList->Create(kListId, uiDialogPriority() + 1, kList, m_Data, m_pcRender, base, pcAllocator());
    m_pcList->SetOption(CScrollView::kOptionFollowCursor | CScrollView::kOptionCursor);
    base->AddView(m_pcList);
    m_pcList->SetVisible(1);
    // Shows the first technology explicitly, so the map is coloured before the cursor has moved.
    // With no rows, nothing is focused and m_eShownTech stays at -1.
    if (m_Data.uiCount > 0) {
        m_pcList->SetFocusIndex(0, 1);
        ShowTech(0);
    }
}

void CCityTechMapDialog::DeleteScrollView()
{
    // The list goes before the renderer, because it was created with a pointer to it.
    DeleteChildView(m_pcList);
    DeleteWidgetObject(m_pcRender, pcAllocator());
    m_pcRender = nullptr;
}

void CCityTechMapDialog::CreateHanrei()
{
    uint32_t colours[3];
    const int32_t first[3] = {1120, 1120, 1120};
    const int32_t second[3] = {1119, 1119, 1119};
    for (int32_t i = 0; i < 3; ++i) {
        // Takes the legend colours from CMiddleMap instead of fixing them here, so a change to its
        // colour table reaches the legend too.
        colours[i] = dwChipColour(CMiddleMap::sGetCityTechColor(static_cast<EMIDDLE_MAP_CITYTECH_COLOR>(i)));
    }
    CreateHanreiBase(kLegendPos, kLegendTitle, 3, first, second, colours, kLegendWords);
}

// A row outside the table, or one whose technology cannot be found, leaves both the map and
// m_eShownTech as they were.
void CCityTechMapDialog::ShowTech(int32_t row)
{
    const CCityTech* tech = pcGetRowTech(row);
    if (tech == nullptr) {
        return;
    }
    m_eShownTech = static_cast<ECityTech>(m_aRow[row].dwWord3);
    m_Map.UpdateCityTechMap(m_eShownTech);
}

// Applies m_nFocusList without changing it; on_st_up flips the flag first and then calls this. Key
// guide, cursor focus check and focused view must change together. The flag starts at 1, so the
// call in Open gives the focus to the list.
void CCityTechMapDialog::ChangeFocus()
{
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    if (m_nFocusList != 0) {
        SetKeyGuide(kGuideList);
        if (cursor != nullptr) {
            cursor->SetFocusCheck(0);
        }
        if (m_pcList != nullptr) {
            g_WindowSystem.SetFocusView(m_pcList, 0);
        }
    } else {
        SetKeyGuide(kGuideMap);
        if (cursor != nullptr) {
            cursor->SetFocusCheck(1);
        }
        if (CView* base = pcGetBase()) {
            g_WindowSystem.SetFocusView(base, 0);
        }
    }
}

void CCityTechMapDialog::EventHandle(SEventRecord& record)
{
    // Closed, as the middle-map dialog: the deactivation comes after the map is gone.
    if (!m_bOpened || nGetResult() != 0) {
        return;
    }
    m_Map.EventHandle(record);
    if (record.nType == SEventRecord::kTypePush && record.uiId == kListId && m_pcList != nullptr) {
        const uint32_t line = m_pcList->uiGetCursor();
        if (line < static_cast<uint32_t>(kRowMax)) {
            ShowTech(static_cast<int32_t>(line));
        }
    }
    CQuorDialog::EventHandle(record);
}

// With the list focused, the call goes straight to CView and bypasses the middle-map dialog's own
// handling of the direction; with the map focused, that handling runs. The other three directions
// work the same way.
int32_t CCityTechMapDialog::on_lu_rdown(EVENT_DATA* event)
{
    return m_nFocusList != 0 ? CView::on_lu_rdown(event) : CMiddleMapDialog::on_lu_rdown(event);
}

int32_t CCityTechMapDialog::on_ld_rdown(EVENT_DATA* event)
{
    return m_nFocusList != 0 ? CView::on_ld_rdown(event) : CMiddleMapDialog::on_ld_rdown(event);
}

int32_t CCityTechMapDialog::on_ll_rdown(EVENT_DATA* event)
{
    return m_nFocusList != 0 ? CView::on_ll_rdown(event) : CMiddleMapDialog::on_ll_rdown(event);
}

int32_t CCityTechMapDialog::on_lr_rdown(EVENT_DATA* event)
{
    return m_nFocusList != 0 ? CView::on_lr_rdown(event) : CMiddleMapDialog::on_lr_rdown(event);
}

int32_t CCityTechMapDialog::on_ru_up(EVENT_DATA* /*event*/)
{
    PlayDialogSE(3);
    EnterCancelButton();
    return 0;
}

int32_t CCityTechMapDialog::on_st_up(EVENT_DATA* /*event*/)
{
    m_nFocusList = m_nFocusList != 0 ? 0 : 1;
    ChangeFocus();
    return 1;
}

bool CCityTechMapDialog::bAddToManager() { return CMiddleMapDialog::bAddToManager(); }

// Deletes this class's own widgets before the base class does its removal, in the reverse of the
// order Open created them.
bool CCityTechMapDialog::bRemoveFromManager()
{
    DeleteScrollView();
    DeleteFontSprite();
    DeleteImageSprite();
    return CMiddleMapDialog::bRemoveFromManager();
}

void CCityTechMapDialog::Close()
{
    // Makes a call on a dialog that is not open harmless, so the group below is not released
    // without having been loaded.
    if (!m_bOpened) {
        return;
    }
    CMiddleMapDialog::Close();
    // Releases the last of the groups Open loaded through kGroups, after the base class has
    // closed.
    LayoutHelper::LoadParts(static_cast<EG1T>(45), 0);
}

// ======== the controller and the entry ========

int32_t CStrategyCityTechMapCtrl::DoCommand(ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b, CView* /*parent*/,
                                            SStrategyMiddleMapParam param)
{
    // The second allocator is not used; the dialog frame is built with the first.
    static_cast<void>(b);
    SQuorDialogParam frame = CMiddleMapDialog::MakeFrame(a, param, CREGION(0, 0, 1024, 436));
    CCityTechMapDialog dialog;
    dialog.Initialize(frame);
    dialog.SetParam(param);
    // The button flags must be set before DoModal, because the buttons are created when the dialog
    // opens.
    dialog.m_dwButtonFlags |= CQuorDialog::kCancel;
    dialog.m_nCancelKind = 1;
    return dialog.DoModal(nullptr);
}

int32_t nSelectCityTechMiddleMapBase(uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* /*parent*/,
                                     uint32_t style, ECancel /*cancel*/, ovra::IMemoryAllocator* a,
                                     ovra::IMemoryAllocator* b)
{
    // These rows live on the stack and are shared with the dialog through param.pRows. That works
    // because DoCommand is modal, and it is how the selection can be read from them afterwards.
    CSelData rows[CMiddleMap::kCityNum];
    for (int32_t c = 0; c < CMiddleMap::kCityNum; ++c) {
        rows[c] = CSelData(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)), 1, 0);
    }
    SStrategyMiddleMapParam param;
    param.nPriority = static_cast<int32_t>(style);
    param.eMode = MIDDLEMAP_CITYTECH;
    param.pRows = rows;
    param.nRowNum = CMiddleMap::kCityNum;
    param.nMinSel = minimum;
    param.nMaxSel = maximum;
    param.eSelMode = mode;
    param.eStartCity = static_cast<ECity>(0);
    if (CStrategyCityTechMapCtrl::DoCommand(a, b, nullptr, param) == 0) {
        return -1;
    }
    // Returns the lowest selected city, even if maximum allowed several, and caps it at count.
    // With count 10, city 7 gives 7, while city 12 or no selection gives 10. A result of -1 is
    // kept for a dialog that returned 0.
    for (int32_t c = 0; c < CMiddleMap::kCityNum; ++c) {
        if (rows[c].isSelected()) {
            return static_cast<uint32_t>(c) < count ? c : static_cast<int32_t>(count);
        }
    }
    return static_cast<int32_t>(count);
}
