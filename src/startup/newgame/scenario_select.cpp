// The scenario selection: the headers read and sorted, the strip of seven buttons with its paging and
// its key moves, the preview with the country map, the unification badges, the opening fade, and the
// dialog that decides on the push of a scenario.
#include "startup/newgame/scenario_select.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "events/event_merge_sort.h"
#include "gamedata/scenario_file.h"
#include "shell/game_system.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/newgame/startup_map.h"
#include "startup/startup_util.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/input_script.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"
#include "ui/widgets/widget_enums.h"

namespace scenario_select {

using newgame_parts::SItem;
using newgame_parts::rgItem;
using newgame_parts::pszMessage;
using newgame_parts::Drop;
using newgame_parts::Show;
using newgame_parts::Alpha;

// The screen's layout items it uses, in the 1280 x 720 mode.
constexpr SItem kStripItem{0, 545, 1280, 216};
// The pieces go with pictures 11 to 18 in this order, so an entry must not be moved without its
// picture. Negative places and x 1280 lie outside the 1280 x 720 layout, at its left, top and
// right edges.
constexpr SItem kGateItems[8] = {{-94, -94, 94, 646},  {0, -94, 128, 646},   {128, -94, 579, 150},
                                 {128, 56, 139, 99},   {1280, -94, 94, 646}, {1152, -94, 128, 646},
                                 {573, -94, 579, 150}, {1026, 56, 126, 99}};
constexpr SItem kBackdropItems[4] = {{65, 34, 577, 188}, {640, 34, 576, 188}, {65, 221, 577, 369}, {640, 221, 576, 369}};
// Runs parallel to kBackdropItems: entry k is the picture drawn into item k, so both arrays change
// together.
constexpr uint32_t kBackdropPictures[4] = {28, 29, 8, 9};
constexpr SItem kMapItem{194, 144, 308, 400};
constexpr SItem kPictureItem{587, 181, 513, 310};
constexpr SItem kDescriptionItem{620, 219, 440, 236};
constexpr SItem kTitleBarItem{572, 148, 556, 48};
constexpr SItem kTitleItem{700, 157, 108, 24};
// Just the first two places are given. CreateSprite takes their distance, 301 - 161 = 140, as the
// step for the remaining pedestals.
constexpr SItem kPedestalItems[2] = {{161, 573, 128, 72}, {301, 573, 128, 72}};
// The first two buttons give the step, 276 - 136 = 140, so the seventh starts at 136 + 6 * 140 =
// 976. Pedestals and badges use the same step, and a row falls out of line if one of the three
// changes alone.
constexpr SItem kButtonItems[2] = {{136, 476, 164, 116}, {276, 476, 164, 116}};
constexpr SItem kArrowItems[2] = {{126, 517, 20, 28}, {1146, 517, 20, 28}};
constexpr uint32_t kPicture = 5;
constexpr uint32_t kStripPicture = 34;
constexpr int32_t kTitleBarPart = 1254;
constexpr int32_t kPedestalPart = 1262;
constexpr int32_t kBadgePart = 1329;
// The face a row button is made with. UpdateScenarioButton replaces it for rows that have a
// scenario; the hidden spare rows keep it.
constexpr int32_t kRowPart = 1233;
constexpr int32_t kArrowParts[2] = {1009, 1010};
constexpr int32_t kFacePart[2][2] = {{5162, 5154}, {5166, 5158}};  // [historical][added]
// Handed to SetFontColor in this order, one colour for each of its six parameters.
constexpr int32_t kFontColours[6] = {58, 60, 61, 59, 59, 61};

// Drawing priorities after the view's.
constexpr uint32_t kBackdropPriority = 48;
constexpr uint32_t kGatePriority = 49;
constexpr uint32_t kTitleBarPriority = 50;
constexpr uint32_t kPicturePriority = 51;
constexpr uint32_t kMapPriority = 336;
constexpr uint32_t kTextPriority = 368;
constexpr uint32_t kStripPriority = 8240;
constexpr uint32_t kBadgePriority = 8496;
constexpr uint32_t kButtonPriority = 8544;

// The badges' fixed places.
constexpr CNPOINT kBadgeFirst{156, 575};
// Must stay equal to the step between the button items and the pedestal items, as badge i belongs
// to row i.
constexpr int32_t kBadgeStep = 140;
constexpr CNPOINT kBadgeSize{120, 60};

// The extra scenarios that close the list, with what their keys are raised by.
constexpr struct {
    int32_t nScenario;
    // Counted in months like the sort key: 12000 is 1000 years. The raises lie that far apart so
    // that 7, 11 and 8 keep this order behind the ordinary scenarios, whatever their own start
    // dates within that span.
    int32_t nRaise;
} kLastScenarios[] = {{7, 12000}, {11, 24000}, {8, 36000}};

// A header that carries this scenario number is left out of the list even when its file loads.
constexpr int32_t kHeaderRejected = 98;

// A bounded copy of a text field: at most max bytes, as if a terminator stood after them.
void CopyBounded(const uint8_t* from, int32_t max, char* out)
{
    // The bound is tested before the byte is read, so a field filled to its end without a
    // terminator is not read past. The terminator comes on top of max, so out needs max + 1 bytes.
    int32_t n = 0;
    while (n < max && from[n] != 0) {
        out[n] = static_cast<char>(from[n]);
        ++n;
    }
    out[n] = '\0';
}

using newgame_parts::pMakeText;

// Draws text from at to the right and bottom edges of the sprite's own surface. A 440 x 236
// surface with at (0, 4) leaves a region of 440 x 232. An empty text is how ChangeStatus clears a
// line.
void DrawText(CFontSprite* sprite, const char* text, const CNPOINT& at)
{
    if (sprite == nullptr) {
        return;
    }
    LayoutHelper::STextSpriteInfo info{text, static_cast<ETextLocate>(0), static_cast<EFontColor>(0), 0};
    const CQuorSurface* surface = sprite->pGetOwnSurface();
    const int32_t w = surface != nullptr ? surface->nGetWidth() : 0;
    const int32_t h = surface != nullptr ? surface->nGetHeight() : 0;
    LayoutHelper::SetTextSpriteInfo(sprite, info, text, CREGION(at.x, at.y, w - at.x, h - at.y),
                                    static_cast<EFontType>(0));
}

// A strip button's six state pictures from its base part's row of state parts (normal, focused,
// pushed, ...), so that the focused button shows its own focused picture.
void SetRowParts(CQuorStrNarButton* button, int32_t part)
{
    LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(part));
}

}  // namespace scenario_select

using namespace scenario_select;

// ======== the headers ========

bool CStartupScenarioView::IsShijitsuScenario(const SScenarioHeader& header)
{
    // The test names the kinds that are not historical, so 0, 2, 4 and 6 count as historical, and
    // so does any value outside 0 to 9.
    const int32_t kind = header.nGet<SScenarioHeader::kType>();
    return kind != 1 && kind != 3 && kind != 5 && kind != 7 && kind != 8 && kind != 9;
}

bool CStartupScenarioView::IsUxAddScenario(const SScenarioHeader& header)
{
    // Independent of the historical test: kinds 4 and 6 are both added and historical, 5 and 7 are
    // added but not historical. The two answers together pick the button face.
    const int32_t kind = header.nGet<SScenarioHeader::kType>();
    return kind >= 4 && kind <= 7;
}

void CStartupScenarioView::GetTitle(const SScenarioHeader& header, char (&out)[kTitleMax + 1])
{
    CopyBounded(header.pbyGet<SScenarioHeader::kTitle>(), kTitleMax, out);
}

void CStartupScenarioView::GetDescription(const SScenarioHeader& header, char (&out)[kDescriptionMax + 1])
{
    // The description is reached by its byte offset from the start of the header, not through a
    // field accessor like the title.
    CopyBounded(reinterpret_cast<const uint8_t*>(&header) + kDescriptionOffset, kDescriptionMax, out);
}

// Orders scenarios by start date in months. The stored month counts from 0, so year 184 with month
// 0 gives 2208, and year -200 with month 5 gives -2395. Years before the era give negative keys,
// which is why the sort has to compare signed.
int32_t CStartupScenarioView::nSortKey(const SScenarioHeader& header)
{
    int32_t key = header.nGet<SScenarioHeader::kStartYear>() * 12 + header.nGet<SScenarioHeader::kStartMonth>();
    const int32_t number = header.nGet<SScenarioHeader::kScenario>();
    for (const auto& last : kLastScenarios) {
        if (number == last.nScenario) {
            key += last.nRaise;
        }
    }
    return key;
}

// Fills headers from the front with the scenarios that may be offered, sorts them by nSortKey and
// returns how many there are. The array needs room for kCandidateNum headers. After this a list
// index is a place in the sorted order and no longer says anything about the scenario number.
int32_t CStartupScenarioView::nReadScenario(SScenarioHeader* headers)
{
    int32_t count = 0;
    const CGame* game = pGetGame();
    for (const int32_t candidate : kCandidates) {
        // Each candidate is read straight into the next free slot. When it is turned down, count
        // stays, and the following candidate overwrites the slot. The slot at count can therefore
        // still hold a rejected header after the loop.
        SScenarioHeader& slot = headers[count];
        if (!CScenarioFile::bLoadScenarioHeader(static_cast<EScenario>(candidate), slot)) {
            continue;
        }
        const int32_t number = slot.nGet<SScenarioHeader::kScenario>();
        // Without a game object the enable check is skipped, and the number tests alone decide.
        if (number > 0 && number != kHeaderRejected &&
            (game == nullptr || game->IsEnableScenario(static_cast<EScenario>(number)))) {
            ++count;
        }
    }
    // Keys exist for the accepted headers alone. They are passed to the sort together with the
    // headers, so key i has to belong to header i when it starts.
    int32_t keys[kCandidateNum];
    for (int32_t i = 0; i < count; ++i) {
        keys[i] = nSortKey(headers[i]);
    }
    CMergeSort<int32_t, SScenarioHeader, int32_t> sort;
    sort.bMain(1, static_cast<uint32_t>(count), chkMergeSortOrderSigned, keys, headers, nullptr);
    return count;
}

// Writes the date and title over two lines, or over three when the start year is negative.
// UpdateScenarioButton chooses its text region by the same sign test, so the number of lines here
// and the region heights there belong together.
void CStartupScenarioView::FormatButtonLabel(const SScenarioHeader& header, char* out, uint32_t size)
{
    char title[kTitleMax + 1];
    GetTitle(header, title);
    const int32_t year = header.nGet<SScenarioHeader::kStartYear>();
    // The stored month counts from 0: a header with month 0 is shown as month 1.
    const int32_t month = header.nGet<SScenarioHeader::kStartMonth>() + 1;
    if (year >= 0) {
        std::snprintf(out, size, "%3d\x94\x4e%2d\x8c\x8e \n%s ", year, month, title);
    } else {
        // The year is printed without its sign, since the extra first line marks it: -200 appears
        // as 200.
        std::snprintf(out, size, "\x8b\x49\x8c\xb3\x91\x4f\n%3d\x94\x4e%2d\x8c\x8e\n%s", -year, month, title);
    }
}

// The same date and title as on the button, but without line breaks, because the title sprite is
// one line high.
void CStartupScenarioView::FormatTitleLine(const SScenarioHeader& header, char* out, uint32_t size)
{
    char title[kTitleMax + 1];
    GetTitle(header, title);
    const int32_t year = header.nGet<SScenarioHeader::kStartYear>();
    const int32_t month = header.nGet<SScenarioHeader::kStartMonth>() + 1;
    if (year >= 0) {
        std::snprintf(out, size, "%3d\x94\x4e%2d\x8c\x8e  %s", year, month, title);
    } else {
        std::snprintf(out, size, "\x8b\x49\x8c\xb3\x91\x4f%3d\x94\x4e%2d\x8c\x8e\x81\x40%s", -year, month, title);
    }
}

// Accepts any index and answers null outside 0 to m_nCount - 1. The callers rely on this for -1,
// which stands for nothing shown or nothing selected, and for an empty list.
const SScenarioHeader* CStartupScenarioView::pcGetHeader(int32_t index) const
{
    return m_pHeaders != nullptr && index >= 0 && index < m_nCount ? &m_pHeaders[index] : nullptr;
}

// Gives the scenario number out of the selected header, not its place in the sorted list; -1 while
// nothing is selected.
int32_t CStartupScenarioView::GetScenarioIndex() const
{
    const SScenarioHeader* header = pcGetHeader(m_nSelected);
    return header != nullptr ? header->nGet<SScenarioHeader::kScenario>() : -1;
}

// ======== building ========

CStartupScenarioView::~CStartupScenarioView() { Destroy(); }

// Reads the list first, because the number of visible rows decides how many pedestals are drawn,
// which buttons stay hidden and whether there are arrows. Then it builds the parts, starts the
// fade and previews the first row without selecting it.
void CStartupScenarioView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                                  ovra::IMemoryAllocator* allocator, uint32_t fadeMs)
{
    m_pAllocator = pWidgetAllocator(allocator);
    m_pHeaders = m_pAllocator != nullptr ? static_cast<SScenarioHeader*>(m_pAllocator->Alloc(
                                               sizeof(SScenarioHeader) * kCandidateNum,
                                               ovra::MakeAllocInfo(ovra::kAllocTagGame)))
                                         : nullptr;
    // If the header array cannot be had, the count is 0 and the view is still built, with no
    // visible rows.
    m_nCount = m_pHeaders != nullptr ? nReadScenario(m_pHeaders) : 0;
    m_nVisible = std::min(m_nCount, kRowNum);
    // Has to run before the Create helpers: they derive the ids and priorities of their parts from
    // this view's own and pass it as the parent.
    CView::Create(id, priority, region, parent, m_pAllocator);
    CreateText();
    CreateSprite();
    CreateOthers();
    CreateStrButton();
    if (fadeMs != 0) {
        // Comes after the parts are built, since it sets them to alpha 0 at once; a part made
        // later would stand at full strength during the fade.
        SetAnime(fadeMs);
    } else {
        input_script::ReachPoint(input_script::kPointScenarios);
    }
    UpdateScenarioButton();
    // Decide 0 fills the title, description and map but leaves m_nSelected alone, so the dialog's
    // decide button stays off until a real push.
    ChangeStatus(m_nVisible > 0 ? m_apcButton[0] : nullptr, 0);
    // Set here as well because ChangeStatus returns early without a title or map. FocusShown and
    // the key moves then still have a row to start from.
    m_nShown = m_nVisible > 0 ? m_nTop : -1;
    FocusShown();
}

void CStartupScenarioView::FocusShown()
{
    // Without a scenario the view itself holds the focus, so that the cancel key still reaches the
    // dialog.
    if (isVisibleIndex(m_nShown) && m_apcButton[m_nShown - m_nTop] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcButton[m_nShown - m_nTop], 0);
    } else {
        g_WindowSystem.SetFocusView(this, 0);
    }
}

void CStartupScenarioView::CreateText()
{
    const CREGION title = rgItem(kTitleItem);
    // Three times the item's width, 108 * 3 = 324 in layout units, as the line holds the date and
    // the scenario title together.
    m_pcTitle = pMakeText(this, m_pAllocator, CREGION(title.x, title.y, title.width * 3, title.height),
                          uiGetPriority() + kTextPriority);
    m_pcDescription = pMakeText(this, m_pAllocator, rgItem(kDescriptionItem), uiGetPriority() + kTextPriority);
}

// Makes the large sprites over the standard region and draws each layout item at its offset inside
// them. The strip has its own sprite and coordinates, and the badges are small sprites of their
// own so that they can be switched row by row.
void CStartupScenarioView::CreateSprite()
{
    CREGION standard;
    CStartupBaseDialog::GetStandardRegionAndCenterAtOpening(standard);
    const CNPOINT pos(standard.x, standard.y);
    const CNPOINT size(standard.width, standard.height);
    // The pictures are drawn relative to the standard region the sprites cover.
    auto local = [&](const SItem& item) {
        const CREGION r = rgItem(item);
        return CREGION(r.x - standard.x, r.y - standard.y, r.width, r.height);
    };
    m_pcBackdrop = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, pos, size, uiGetPriority() + kBackdropPriority);
    if (m_pcBackdrop != nullptr) {
        for (int32_t k = 0; k < 4; ++k) {
            STARTUP_UTIL::DrawPicture(m_pcBackdrop->pGetOwnSurface(), kBackdropPictures[k], local(kBackdropItems[k]), 2,
                                      m_pAllocator);
        }
    }
    m_pcGate = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, pos, size, uiGetPriority() + kGatePriority);
    if (m_pcGate != nullptr) {
        for (int32_t k = 0; k < 8; ++k) {
            STARTUP_UTIL::DrawPicture(m_pcGate->pGetOwnSurface(), static_cast<uint32_t>(11 + k), local(kGateItems[k]), 1,
                                      m_pAllocator);
        }
        m_pcGate->pGetOwnSurface()->SetFlag(CQuorSurface::kFlagUpdate);
    }
    m_pcTitleBar = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, pos, size, uiGetPriority() + kTitleBarPriority);
    if (m_pcTitleBar != nullptr) {
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kTitleBarPart), m_pcTitleBar->pGetOwnSurface(),
                                            local(kTitleBarItem), static_cast<DRAW_TYPE>(2),
                                            static_cast<DRAW_ACCESS_MODE>(1));
    }
    m_pcPicture = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, pos, size, uiGetPriority() + kPicturePriority);
    if (m_pcPicture != nullptr) {
        STARTUP_UTIL::DrawPicture(m_pcPicture->pGetOwnSurface(), kPicture, local(kPictureItem), 2, m_pAllocator);
    }
    const CREGION strip = rgItem(kStripItem);
    m_pcStrip = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(strip.x, strip.y),
                                          CNPOINT(strip.width, strip.height), uiGetPriority() + kStripPriority);
    if (m_pcStrip != nullptr) {
        CQuorSurface* surface = m_pcStrip->pGetOwnSurface();
        STARTUP_UTIL::DrawPicture(surface, kStripPicture, CREGION(0, 0, strip.width, strip.height), 1, m_pAllocator);
        const CREGION first = rgItem(kPedestalItems[0]);
        const int32_t step = kPedestalItems[1].x - kPedestalItems[0].x;
        // The pedestals are painted into the strip's surface once and do not move with paging.
        // That works because m_nVisible stays the same until Destroy; paging just changes which
        // scenario stands on which row.
        for (int32_t i = 0; i < m_nVisible; ++i) {
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kPedestalPart), surface,
                                                CREGION(first.x - strip.x + step * i, first.y - strip.y, first.width,
                                                        first.height),
                                                static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(0));
        }
    }
    // One badge for each row, even rows without a scenario, and hidden at first. ShowBadges later
    // turns on the ones whose scenario has its flag.
    for (int32_t i = 0; i < kRowNum; ++i) {
        CImageSprite* badge = STARTUP_UTIL::pMakeSprite(
            this, m_pAllocator, CNPOINT(kBadgeFirst.x + kBadgeStep * i, kBadgeFirst.y), kBadgeSize,
            uiGetPriority() + kBadgePriority);
        if (badge != nullptr) {
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kBadgePart), badge->pGetOwnSurface(),
                                                CREGION(0, 0, kBadgeSize.x, kBadgeSize.y), static_cast<DRAW_TYPE>(2),
                                                static_cast<DRAW_ACCESS_MODE>(0));
            badge->SetVisible(0);
        }
        m_apcBadge[i] = badge;
    }
}

// Without the map ChangeStatus neither previews nor selects, so both failure paths here leave a
// view that shows its list but takes no choice.
void CStartupScenarioView::CreateOthers()
{
    m_pcMap = pNewWidgetObject<CStartupMap>(m_pAllocator);
    if (m_pcMap == nullptr) {
        return;
    }
    const CREGION at = rgItem(kMapItem);
    SStartupMapParam param;
    param.pcOwner = this;
    param.uiPriority = uiGetPriority() + kMapPriority;
    param.x = at.x;
    param.y = at.y;
    if (!m_pcMap->Create(param, m_pAllocator, 1)) {
        // The map joins the view after a successful Create, so on failure there is nothing to take
        // out with DelView.
        DeleteWidgetObject(m_pcMap, m_pAllocator);
        return;
    }
    AddView(m_pcMap);
    m_pcMap->ClearCountryColor();
}

void CStartupScenarioView::CreateStrButton()
{
    LayoutHelper::LoadHanyouBtnParts(1);
    LoadDialogParts(82, 1);
    // Remembered so that Destroy gives the two part loads back exactly once, even when it runs
    // again from the destructor.
    m_bButtonPartsLoaded = true;
    const CREGION first = rgItem(kButtonItems[0]);
    const int32_t step = kButtonItems[1].x - kButtonItems[0].x;
    for (int32_t i = 0; i < kRowNum; ++i) {
        CQuorStrNarButton* button = pNewWidgetObject<CQuorStrNarButton>(m_pAllocator);
        if (button == nullptr) {
            continue;
        }
        // The row number is carried in the id: id base + kRowIdOffset + i. ChangeStatus subtracts
        // the same base to get the row back, so the ids must stay consecutive.
        button->Create(uiGetId() + kRowIdOffset + static_cast<uint32_t>(i), uiGetPriority() + kButtonPriority,
                       CREGION(first.x + step * i, first.y, first.width, first.height), this, m_pAllocator);
        SetRowParts(button, kRowPart);
        button->SetFontColor(static_cast<EFontColor>(kFontColours[0]), static_cast<EFontColor>(kFontColours[1]),
                             static_cast<EFontColor>(kFontColours[2]), static_cast<EFontColor>(kFontColours[3]),
                             static_cast<EFontColor>(kFontColours[4]), static_cast<EFontColor>(kFontColours[5]));
        // Spare buttons are made too, but hidden and disabled, when there are fewer scenarios than
        // rows.
        if (i >= m_nVisible) {
            button->SetVisible(0);
            button->SetEnable(0);
        }
        AddView(button);
        m_apcButton[i] = button;
    }
    // With seven scenarios or fewer there is nothing to page. The arrows stay null then, which
    // Show, Alpha and EventHandle allow for.
    if (m_nCount > kRowNum) {
        for (int32_t k = 0; k < 2; ++k) {
            CQuorButton* arrow = pNewWidgetObject<CQuorButton>(m_pAllocator);
            if (arrow == nullptr) {
                continue;
            }
            arrow->Create(uiGetId() + (k == 0 ? kLeftIdOffset : kRightIdOffset), uiGetPriority() + kButtonPriority,
                          rgItem(kArrowItems[k]), this, m_pAllocator);
            arrow->SetImageID(static_cast<ESurfaceParts>(kArrowParts[k]));
            AddView(arrow);
            m_apcArrow[k] = arrow;
        }
        Show(m_apcArrow[0], 0);
    }
}

// ======== faces, preview, paging ========

void CStartupScenarioView::UpdateScenarioButton()
{
    char label[128];
    for (int32_t r = 0; r < m_nVisible; ++r) {
        const SScenarioHeader* header = pcGetHeader(m_nTop + r);
        CQuorStrNarButton* button = m_apcButton[r];
        if (header == nullptr || button == nullptr) {
            continue;
        }
        // Kind 0 gives [1][0], part 5166; kind 4 gives [1][1], part 5158; kind 5 gives [0][1],
        // part 5154; kind 8 gives [0][0], part 5162.
        const int32_t part = kFacePart[IsShijitsuScenario(*header) ? 1 : 0][IsUxAddScenario(*header) ? 1 : 0];
        SetRowParts(button, part);
        FormatButtonLabel(*header, label, sizeof(label));
        const bool bc = header->nGet<SScenarioHeader::kStartYear>() < 0;
        // Both regions allow 22 for a line: 66 for the three lines of a negative year, 44 for the
        // two of the others. The taller one starts higher, at 24 instead of 29.
        const CREGION text = bc ? CREGION(20, 24, 110, 66) : CREGION(27, 29, 110, 44);
        button->SetString(label, &text, static_cast<ETextLocate>(2));
        // Applies the button's current state again after its parts and text have changed, so that
        // a focused row keeps its focused look when the page moves under it.
        button->SetImageState(button->eGetState());
    }
    ShowBadges();
}

void CStartupScenarioView::ShowBadges()
{
    const CGame* game = pGetGame();
    // The badges belong to rows and not to scenarios, so they are cleared first; otherwise a badge
    // would remain on a row whose new scenario has no flag.
    for (int32_t r = 0; r < kRowNum; ++r) {
        Show(m_apcBadge[r], 0);
    }
    for (int32_t r = 0; r < m_nVisible; ++r) {
        const SScenarioHeader* header = pcGetHeader(m_nTop + r);
        if (header != nullptr && game != nullptr && game->IsFlagTouitsu(header->nGet<SScenarioHeader::kScenario>())) {
            Show(m_apcBadge[r], 1);
        }
    }
}

// Shows the scenario of a row button, and selects it as well when decide is not 0. m_nShown is the
// list index being previewed, m_nSelected the one that was pushed. A null button empties the
// preview and leaves the selection as it is.
void CStartupScenarioView::ChangeStatus(CButton* button, int32_t decide)
{
    if (m_pcTitle == nullptr || m_pcMap == nullptr) {
        return;
    }
    if (button != nullptr) {
        // Turns the id back into a row: base + 3 is row 3, and with m_nTop 2 that is list index 5.
        // An id below the base comes out negative and is raised to row 0.
        const int32_t row = std::max(0, static_cast<int32_t>(button->uiGetId() - (uiGetId() + kRowIdOffset)));
        const int32_t index = m_nTop + row;
        const SScenarioHeader* header = pcGetHeader(index);
        // Returning to the scenario already shown skips the redraw of the texts and the map, but a
        // push on it is still taken as a selection below.
        if (header != nullptr && index != m_nShown) {
            m_nShown = index;
            FormatTitleLine(*header, m_szTitleLine, sizeof(m_szTitleLine));
            DrawText(m_pcTitle, m_szTitleLine, CNPOINT(0, 0));
            GetDescription(*header, m_szDescription);
            DrawText(m_pcDescription, m_szDescription, CNPOINT(0, 4));
            EForceColor colours[CStartupMap::kCityNum];
            // The header holds one four-byte colour number for each city, high byte first. Putting
            // it together byte by byte gives the same value whatever the machine's byte order and
            // the field's alignment: 00 00 01 02 becomes 258.
            const uint8_t* bytes = reinterpret_cast<const uint8_t*>(header) + kColourOffset;
            for (int32_t c = 0; c < CStartupMap::kCityNum; ++c) {
                const uint8_t* w = bytes + 4 * c;
                colours[c] = static_cast<EForceColor>(static_cast<int32_t>(
                    (uint32_t{w[0]} << 24) | (uint32_t{w[1]} << 16) | (uint32_t{w[2]} << 8) | uint32_t{w[3]}));
            }
            m_pcMap->UpdateCountryColor(colours);
        }
        if (decide != 0 && header != nullptr) {
            m_nSelected = m_nShown;
        }
    } else {
        m_szTitleLine[0] = '\0';
        m_szDescription[0] = '\0';
        DrawText(m_pcTitle, "", CNPOINT(0, 0));
        DrawText(m_pcDescription, "", CNPOINT(0, 4));
        m_nShown = -1;
        m_pcMap->ClearCountryColor();
    }
    ShowBadges();
}

// Moves the page by delta and keeps m_nTop between 0 and m_nCount - 7, so callers may pass more
// than is left. With ten scenarios the last top is 3: from 2, a delta of 5 ends at 3. Neither
// m_nShown nor the focus changes here, so the shown scenario can end up outside the page.
void CStartupScenarioView::ChangeScenarioButton(int32_t delta)
{
    if (m_nCount <= kRowNum) {
        return;
    }
    const int32_t last = m_nCount - kRowNum;
    const int32_t before = m_nTop;
    if (delta < 0) {
        if (m_nTop > 0) {
            m_nTop = std::max(m_nTop + delta, 0);
        }
    } else if (m_nTop < last) {
        m_nTop = std::min(m_nTop + delta, last);
    }
    // Both arrows are shown first and the one at a reached end is hidden again. As last is at
    // least 1 here, the page cannot be at both ends at once.
    Show(m_apcArrow[0], 1);
    Show(m_apcArrow[1], 1);
    if (m_nTop == 0) {
        Show(m_apcArrow[0], 0);
    } else if (m_nTop == last) {
        Show(m_apcArrow[1], 0);
    }
    if (m_nTop != before) {
        UpdateScenarioButton();
    }
}

// ======== input ========

void CStartupScenarioView::EventHandle(SEventRecord& record)
{
    if (record.nType != SEventRecord::kTypePush || m_Fade.IsAnime()) {
        return;
    }
    const int32_t last = m_nCount - kRowNum;
    if (m_apcArrow[0] != nullptr && record.uiId == m_apcArrow[0]->uiGetId()) {
        // At an end the arrows wrap around. With ten scenarios the left one at top 0 moves by +3
        // to the last page, and the right one at top 3 moves by -3 to the first.
        ChangeScenarioButton(m_nTop == 0 ? last : -1);
        return;
    }
    if (m_apcArrow[1] != nullptr && record.uiId == m_apcArrow[1]->uiGetId()) {
        ChangeScenarioButton(m_nTop == last ? -m_nTop : 1);
        return;
    }
    for (int32_t r = 0; r < m_nVisible; ++r) {
        CQuorStrNarButton* button = m_apcButton[r];
        if (button != nullptr && button->isEnable() && button->uiGetId() == record.uiId) {
            ChangeStatus(button, 1);
            return;
        }
    }
}

// Previews the scenario at a list index and focuses its button. The index must be on the current
// page, so the key handlers page first. If it is not, the focus goes back to the scenario already
// shown, when that one is visible.
void CStartupScenarioView::MoveFocus(int32_t index)
{
    if (isVisibleIndex(index)) {
        ChangeStatus(m_apcButton[index - m_nTop], 0);
    }
    if (isVisibleIndex(m_nShown) && m_apcButton[m_nShown - m_nTop] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcButton[m_nShown - m_nTop], 0);
        PlayDialogSE(kMoveSound);
    }
}

int32_t CStartupScenarioView::on_ll_rdown(EVENT_DATA* event)
{
    // A focus outside the visible rows (the arrows page without moving it) first brings its page back.
    if (m_nShown != -1 && !isVisibleIndex(m_nShown)) {
        // Pages just far enough: a scenario left of the page lands on the first row, one right of
        // it on the last. With shown 1 and top 3 the delta is -2; with shown 9 and top 0 it is 9 -
        // 6 = 3.
        ChangeScenarioButton(m_nShown - m_nTop - (m_nShown < m_nTop ? 0 : kRowNum - 1));
    }
    if (m_nShown != -1) {
        // A held key sets its bit in the repeat flags. Only a fresh press may wrap, so holding the
        // key stops at the end of the list. An event without repeat data counts as fresh.
        const bool fresh = event == nullptr || event->pdwRepeat == nullptr || (*event->pdwRepeat & WIDGET_PADFLAG_LL) == 0;
        int32_t index = -1;
        // The page starts to move when the focus is on the second row, so one more scenario stays
        // visible to the left. With top 3 and shown 4 the top becomes 2 and index 3 is again on
        // row 1.
        if (m_nTop > 0 && m_nShown - 1 <= m_nTop) {
            ChangeScenarioButton(-1);
            index = m_nShown - 1;
        } else if (m_nTop == 0 && m_nShown == 0) {
            if (fresh) {
                // The delta is more than is needed and is clamped to the last page. With seven
                // scenarios or fewer the call does nothing, and the last index is already visible.
                ChangeScenarioButton(m_nCount - 1);
                index = m_nCount - 1;
            }
        } else {
            index = m_nShown - 1;
        }
        if (index >= 0) {
            MoveFocus(index);
        }
    }
    return CView::on_ll_rdown(event);
}

// The mirror of on_ll_rdown: it brings the shown scenario back onto the page, pages ahead of the
// right edge, and wraps to the first scenario on a fresh press.
int32_t CStartupScenarioView::on_lr_rdown(EVENT_DATA* event)
{
    if (m_nShown != -1 && !isVisibleIndex(m_nShown)) {
        ChangeScenarioButton(m_nShown - m_nTop - (m_nShown < m_nTop ? 0 : kRowNum - 1));
    }
    if (m_nShown != -1) {
        const bool fresh = event == nullptr || event->pdwRepeat == nullptr || (*event->pdwRepeat & WIDGET_PADFLAG_LR) == 0;
        int32_t index = -1;
        // Row 5 is the last but one of rows 0 to 6. With ten scenarios, top 0 and shown 5, the top
        // becomes 1 and index 6 is again on row 5. On the last page this branch is skipped and the
        // focus walks on to the end.
        if (m_nCount > kRowNum && m_nTop < m_nCount - kRowNum && m_nShown - m_nTop >= 5) {
            ChangeScenarioButton(1);
            index = m_nShown + 1;
        } else if (m_nShown == m_nCount - 1) {
            if (fresh) {
                ChangeScenarioButton(-m_nTop);
                index = 0;
            }
        } else {
            index = m_nShown + 1;
        }
        if (index >= 0) {
            MoveFocus(index);
        }
    }
    return CView::on_lr_rdown(event);
}

// ======== fade, visibility, registration, destruction ========

void CStartupScenarioView::SetAnime(uint32_t ms)
{
    // The time is capped while still unsigned, before the cast to a signed number.
    m_Fade.Init(0, 255, static_cast<int32_t>(std::min(ms, kFadeMaxMs)));
    // The parts go to alpha 0 right away, so that they do not appear at full strength before the
    // first Update.
    SetAnimeAlpha(0);
    m_Fade.StartAnime();
}

void CStartupScenarioView::UpdateAnime()
{
    if (m_Fade.Update() != 0) {
        SetAnimeAlpha(m_Fade.m_nValue);
        // Checked after the alpha is set, so the final value is on the parts when the point is
        // reached. Without a fade Create reaches the same point itself.
        if (!m_Fade.IsAnime()) {
            // The selection has finished opening: an input script may go on from its faded-in screen.
            input_script::ReachPoint(input_script::kPointScenarios);
        }
    }
}

void CStartupScenarioView::Update(float seconds)
{
    UpdateAnime();
    CView::Update(seconds);
}

// Covers the parts that fade in: buttons, arrows, texts, map, title bar and picture. The backdrop,
// gate and strip are left out and stand at full strength from the start.
void CStartupScenarioView::SetAnimeAlpha(int32_t alpha)
{
    for (CQuorStrNarButton* button : m_apcButton) {
        Alpha(button, alpha);
    }
    Alpha(m_apcArrow[0], alpha);
    Alpha(m_apcArrow[1], alpha);
    Alpha(m_pcTitle, alpha);
    Alpha(m_pcDescription, alpha);
    if (m_pcMap != nullptr && m_pcMap->pcGetBaseSprite() != nullptr) {
        m_pcMap->pcGetBaseSprite()->SetAlpha(static_cast<uint8_t>(alpha & 255));
    }
    Alpha(m_pcTitleBar, alpha);
    Alpha(m_pcPicture, alpha);
}

// Shows or hides the parts while keeping the page's own rules: spare row buttons stay hidden, and
// an arrow comes back only if there is something to page to on its side.
void CStartupScenarioView::SetVisible(int32_t visible)
{
    // The buttons are put back to their normal state in both directions, so that a focused or
    // pushed picture does not survive a hide and show.
    for (CQuorStrNarButton* button : m_apcButton) {
        if (button != nullptr) {
            button->SetNormal();
            button->SetImageState(button->eGetState());
        }
    }
    for (int32_t r = 0; r < m_nVisible; ++r) {
        Show(m_apcButton[r], visible);
    }
    if (m_nCount > kRowNum) {
        Show(m_apcArrow[0], visible != 0 && m_nTop != 0 ? 1 : 0);
        Show(m_apcArrow[1], visible != 0 && m_nTop != m_nCount - kRowNum ? 1 : 0);
    }
    Show(m_pcTitle, visible);
    Show(m_pcDescription, visible);
    if (m_pcMap != nullptr && m_pcMap->pcGetBaseSprite() != nullptr) {
        m_pcMap->pcGetBaseSprite()->SetVisible(visible);
    }
    for (CImageSprite* sprite : {m_pcBackdrop, m_pcGate, m_pcTitleBar, m_pcPicture, m_pcStrip}) {
        Show(sprite, visible);
    }
    CView::SetVisible(visible);
}

// Registers the text and image sprites one by one, since they were not handed to AddView like the
// buttons, arrows and map. A new sprite of this view needs an entry here and in Destroy.
bool CStartupScenarioView::bAddToManager()
{
    for (CFontSprite* text : {m_pcTitle, m_pcDescription}) {
        if (text != nullptr) {
            text->bAddToManager();
        }
    }
    for (CImageSprite* sprite : {m_pcBackdrop, m_pcGate, m_pcTitleBar, m_pcPicture, m_pcStrip}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    for (CImageSprite* badge : m_apcBadge) {
        if (badge != nullptr) {
            badge->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

// Takes the parts down before the view itself, as DelView still needs the view. The loops work on
// references to the members, so the pointers are null afterwards and a second call, from the
// destructor for example, finds nothing to do.
void CStartupScenarioView::Destroy()
{
    for (CQuorStrNarButton*& button : m_apcButton) {
        if (button != nullptr) {
            // The focus is taken away first, so that the window system does not keep a pointer to
            // a deleted button.
            if (g_WindowSystem.pGetFocusView() == button) {
                g_WindowSystem.SetFocusView(nullptr, 1);
            }
            DelView(button);
            button->Destroy();
            DeleteWidgetObject(button, m_pAllocator);
        }
    }
    for (CQuorButton*& arrow : m_apcArrow) {
        if (arrow != nullptr) {
            DelView(arrow);
            arrow->Destroy();
            DeleteWidgetObject(arrow, m_pAllocator);
        }
    }
    // Given back after the buttons and arrows are gone, as they draw from these parts.
    if (m_bButtonPartsLoaded) {
        LayoutHelper::LoadHanyouBtnParts(0);
        LoadDialogParts(82, 0);
        m_bButtonPartsLoaded = false;
    }
    if (m_pcMap != nullptr) {
        DelView(m_pcMap);
        m_pcMap->Destroy();
        DeleteWidgetObject(m_pcMap, m_pAllocator);
    }
    for (CImageSprite** sprite : {&m_pcBackdrop, &m_pcGate, &m_pcTitleBar, &m_pcPicture, &m_pcStrip}) {
        Drop(*sprite, m_pAllocator);
    }
    for (CImageSprite*& badge : m_apcBadge) {
        Drop(badge, m_pAllocator);
    }
    Drop(m_pcTitle, m_pAllocator);
    Drop(m_pcDescription, m_pAllocator);
    if (m_pHeaders != nullptr) {
        m_pAllocator->Free(m_pHeaders);
        m_pHeaders = nullptr;
    }
    // With the headers freed the counts must be 0 as well, so that no loop over the rows runs on
    // old numbers.
    m_nCount = 0;
    m_nVisible = 0;
    CView::Destroy();
}

// ======== the dialog ========

CDavrOpeningScenarioSelectionDialog::~CDavrOpeningScenarioSelectionDialog() { DeleteMainView(); }

void CDavrOpeningScenarioSelectionDialog::Initialize(SQuorDialogParam& param, uint32_t fadeMs)
{
    // Kept before the base initializes, because CreateMainView passes it on to the view's Create.
    m_uiFadeMs = fadeMs;
    CStartupBaseDialog::Initialize(param);
}

// A nonzero result stands only together with a chosen scenario. If the dialog ends without one,
// both the returned value and m_nResult become 0, so the two ways of asking agree.
int32_t CDavrOpeningScenarioSelectionDialog::DoModal()
{
    int32_t result = CStartupBaseDialog::DoModal(nullptr);
    if (result != 0 && m_nChosen == -1) {
        result = 0;
        m_nResult = 0;
    }
    return result;
}

// Writes the scenario number only when one was chosen; otherwise out keeps what the caller put
// there. The return value is 0 in both cases and does not tell them apart.
uint32_t CDavrOpeningScenarioSelectionDialog::GetSelectedParam(SScenarioSelectParam* out) const
{
    if (m_nChosen != -1 && out != nullptr) {
        out->nScenario = m_nChosen;
    }
    return 0;
}

// Besides switching the button it sets the message for a push that is not possible: the no-choice
// text while disabled, an empty one while enabled.
void CDavrOpeningScenarioSelectionDialog::SetDecideButton(int32_t enable)
{
    if (CQuorNarButton* decide = pcGetDecide()) {
        decide->SetPushable(enable != 0 ? 1 : 0);
        decide->SetDisableMsg(enable != 0 ? "" : pszMessage(kNoChoiceMessage));
    }
}

void CDavrOpeningScenarioSelectionDialog::CreateMainView()
{
    newgame_parts::CreateScreenView(*this, m_pcView, m_uiFadeMs);
}

void CDavrOpeningScenarioSelectionDialog::CreateButton()
{
    CStartupBaseDialog::CreateButton();
    // The base makes the button first; it starts disabled, as no scenario has been selected yet.
    SetDecideButton(0);
}

void CDavrOpeningScenarioSelectionDialog::Open()
{
    CStartupViewDialog::Open();
    if (m_pcView != nullptr) {
        // Done after the base has opened, so that the focus ends on the previewed scenario
        // wherever opening left it. With an empty list it goes to the view.
        m_pcView->FocusShown();
    }
    DrawKeyGuide(pszMessage(kKeyGuideMessage));
}

void CDavrOpeningScenarioSelectionDialog::Update(float seconds)
{
    // The button follows the view's selection by asking for it on each update, so the view does
    // not need to tell the dialog about a push.
    SetDecideButton(m_pcView != nullptr && m_pcView->nGetSelected() != -1 ? 1 : 0);
    CStartupBaseDialog::Update(seconds);
}

void CDavrOpeningScenarioSelectionDialog::EventHandle(SEventRecord& record)
{
    // Deactivation ends here and is not passed to the base.
    if (record.nType == SEventRecord::kTypeDeactivate) {
        return;
    }
    // The test is on the selection and not on the record's id: once a scenario is selected, a push
    // record that arrives here decides. The record still goes on to the base afterwards.
    if (record.nType == SEventRecord::kTypePush && m_pcView != nullptr && m_pcView->nGetSelected() != -1) {
        EnterDecideButton();
    }
    CStartupBaseDialog::EventHandle(record);
}

void CDavrOpeningScenarioSelectionDialog::EnterDecideButton()
{
    // The scenario number is copied out of the view before the base carries on, so that DoModal
    // and GetSelectedParam do not depend on the view. Without a view or a selection it is -1,
    // which DoModal turns into result 0.
    m_nChosen = m_pcView != nullptr ? m_pcView->GetScenarioIndex() : -1;
    CStartupBaseDialog::EnterDecideButton();
}
