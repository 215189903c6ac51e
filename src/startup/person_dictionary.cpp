// The officer dictionary: its name list and row renderer, the officer's detail on two tabs with their
// slide, the alternate faces, the dialog and OpenPersonDictionary.
#include "startup/person_dictionary.h"

#include <cstdio>
#include <cstring>

#include "core/file/err_log_file.h"
#include "core/lowlib/sjis_string.h"
#include "edit/creation/person_edit_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/person.h"
#include "params/param_person.h"
#include "rules/skill_util.h"
#include "shell/game_helpers.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/sovereign_map_select.h"
#include "startup/startup_util.h"
#include "text/msg_args.h"
#include "text/msg_text_util.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/panes/balloon_info.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/touch_press.h"
#include "ui/framework/window_system.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace person_dictionary {

using SItem = CParamView2::SLayoutParamBase;
using SLayout = CParamView2::SLayoutParam;

// The alternate faces: slots 1 to 4 of the officers that have them.
struct SFaces {
    // An officer number, compared with the wanted officer in nAlternateFace. The first entry that
    // matches decides, so a second entry for the same officer would not be reached.
    int32_t nPerson;
    // Face numbers for slots 1 to 4, stored at index slot - 1. An entry that lists fewer than four
    // leaves the rest at 0, and nAlternateFace reads 0 as no face in that slot.
    int32_t anFace[4];
};
constexpr SFaces kFaces[] = {
    {39, {1148}},  {60, {1100}},        {67, {1101, 1192}},  {95, {1147}},   {152, {1128, 1143}},
    {165, {1144}}, {194, {1102, 1137, 1142, 1191}},          {213, {1133}},  {220, {1132}},
    {224, {1130}}, {227, {1131}},       {235, {1139, 1145}}, {251, {1126}},  {273, {1193}},
    {288, {1134}}, {396, {1149}},       {417, {1190}},       {437, {1103, 1194}}, {442, {1146}},
    {458, {1135}}, {548, {1136}},       {808, {1138}},       {818, {1127}},  {823, {1129}},
    {824, {1104}},
};
// Officer 60's first alternate face is always offered.
constexpr int32_t kAlwaysPerson = 60;

constexpr SLayout kNameLayout = {10, 380, 0, 0, 0, 0, 2};
constexpr SLayout kAbilityLayout = {10, 40, 2, 70, 70, 1, 0};
constexpr SLayout kParentLayout = {10, 40, 2, 70, 80, 0, 0};
constexpr SLayout kHeikaLayout = {10, 40, 2, 70, 70, 0, 0};
// One text row of the basic tab: where it sits, how its two texts are laid out, and its fixed left
// caption. The null caption belongs to row 0, whose left text SetRowText fills with the officer's
// name instead.
struct SRow {
    SItem region;
    const SLayout* pLayout;
    const char* pszCaption;
};
// "統率", "武力", "知力", "政治", "父親", "母親", "兵科"
constexpr SRow kRows[CPersonDictionaryView::kRowNum] = {
    {{221, 121, 400, 36}, &kNameLayout, nullptr},
    {{261, 161, 160, 36}, &kAbilityLayout, "\x93\x9d\x97\xa6"},
    {{261, 191, 160, 36}, &kAbilityLayout, "\x95\x90\x97\xcd"},
    {{261, 221, 160, 36}, &kAbilityLayout, "\x92\x6d\x97\xcd"},
    {{261, 251, 160, 36}, &kAbilityLayout, "\x90\xad\x8e\xa1"},
    {{411, 161, 170, 36}, &kParentLayout, "\x95\x83\x90\x65"},
    {{411, 191, 170, 36}, &kParentLayout, "\x95\xea\x90\x65"},
    {{261, 291, 160, 36}, &kHeikaLayout, "\x95\xba\x89\xc8"},
};
// "基本", "列伝", "武将"
constexpr const char* kTabTexts[2] = {"\x8a\xee\x96\x7b", "\x97\xf1\x93\x60"};
constexpr const char* kListCaption = "\x95\x90\x8f\xab";
constexpr EFontColor kTabColours[6] = {static_cast<EFontColor>(37), static_cast<EFontColor>(38),
                                       static_cast<EFontColor>(38), static_cast<EFontColor>(38),
                                       static_cast<EFontColor>(37), static_cast<EFontColor>(37)};
// Create loads these groups and Destroy releases them, so both must go through this one list. The
// same three numbers are what UpdateUI hands to the markers as bases: 37 and 38 when on, 42 when
// off.
constexpr int32_t kViewGroups[3] = {37, 38, 42};
constexpr CREGION kListRegion{32, 122, 116, 384};
constexpr CREGION kRowRegion{0, 0, 116, 32};
constexpr CREGION kFaceRegion{644, 0, 360, 512};
constexpr CREGION kBiographyRegion{191, 124, 460, 348};
constexpr CREGION kSlideRegion{0, 80, 1024, 372};
// Twice the 1024 of kSlideRegion: both tabs are drawn side by side on one surface, and a window
// 1024 wide moves across it.
constexpr int32_t kSlideWidth = 2048;
constexpr uint32_t kSeDecide = 1;
constexpr uint32_t kSeTab = 2;
constexpr uint32_t kSeCancel = 3;
// Both ends of this range count as hidden: UpdateUI leaves the parent row blank for a father or
// mother numbered 1410 to 1499.
constexpr int32_t kParentHiddenFirst = 1410;
constexpr int32_t kParentHiddenLast = 1499;
constexpr int32_t kEditPersonNum = 1300;
constexpr int32_t kNameBytes = 16;
constexpr int32_t kRubyBytes = 38;
constexpr int32_t kFirstVisibleRule = 10;
// The in-game dimming behind the dictionary.
constexpr uint32_t kDimPriority = 0x4FFFF;
constexpr int32_t kDimLevel = 178;
constexpr uint32_t kDimEndMs = 500;
// The shoulder buttons' bits among the repeating buttons.
constexpr uint32_t kRepeatL = 0x400;
constexpr uint32_t kRepeatR = 0x800;

void PlaySE(uint32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }


// text cut at width bytes on a character boundary, then "open", the second text and "close" when the
// second text is not empty, all within width bytes; padded with spaces to width bytes.
void NamePart(char* out, const char* text, const char* second, const char* open, const char* close, int32_t width)
{
    // The text is joined here at full length first, so that the cut to width falls on the whole
    // "text, open, second, close" string. A long second text can therefore lose its closing
    // bracket.
    char full[160];
    if (second[0] != '\0') {
        std::snprintf(full, sizeof(full), "%s%s%s%s", text, open, second, close);
    } else {
        std::snprintf(full, sizeof(full), "%s", text);
    }
    szStrNCpy(out, full, static_cast<uint32_t>(width));
    // Each step writes one space and moves the terminator behind it. With width 16 and 12 bytes of
    // text, four spaces go in and the terminator ends at out[16], so out must hold at least width
    // + 1 bytes; the callers give width + 2.
    for (size_t n = std::strlen(out); n < static_cast<size_t>(width); ++n) {
        out[n] = ' ';
        out[n + 1] = '\0';
    }
}

bool isMet(EPerson p)
{
    // Without a running game nobody counts as met, so the detail stays blank and the list shows
    // the unmet colour for officers who are not event officers.
    const CGame* game = pGetGame();
    return game != nullptr && game->IsFlagBushou(p);
}

}  // namespace person_dictionary

using namespace person_dictionary;

// ======== the row renderer ========

int32_t CRenderScrollSpritePD::nRowColour(bool shownRow, bool cursor, bool eventOrMet)
{
    // The tests run in order of weight: the officer on display wins over the cursor, and the
    // cursor wins over the met state. An unmet officer under the cursor therefore gets the cursor
    // colour, and kColourUnmet is left for rows that are neither shown nor pointed at.
    if (shownRow) {
        return cursor ? kColourShownCursor : kColourShown;
    }
    if (cursor) {
        return kColourCursor;
    }
    return eventOrMet ? kColourPlain : kColourUnmet;
}

bool CRenderScrollSpritePD::Create(ovra::IMemoryAllocator* allocator, const CREGION& row, const CREGION& frame)
{
    // The row frame is drawn once into m_pcFrame, and DrawFrame copies it into each row's surface
    // afterwards. The allocator is settled first because both the surface object and its image
    // come from it.
    m_pAllocator = pWidgetAllocator(allocator);
    m_pcFrame = CQuorSurface::pNewFromAllocator(m_pAllocator);
    if (m_pcFrame == nullptr ||
        !m_pcFrame->bCreateEmptyImage(row.width, row.height, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        // A failed surface is given back and the pointer set to null. DrawFrame accepts that null
        // and merely clears the row, so the names still appear, without a frame behind them.
        if (m_pcFrame != nullptr) {
            m_pcFrame->Clear();
        }
        m_pcFrame = nullptr;
        return false;
    }
    // Parts group 71 is needed just while the frame is put together; the result lives on in
    // m_pcFrame, so the group is released right after.
    LoadDialogParts(71, 1);
    CQuorSurface* target = m_pcFrame;
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(688), static_cast<ESurfaceParts>(690), target, frame, 1,
                                   m_pAllocator, static_cast<DRAW_TYPE>(2), 0);
    LoadDialogParts(71, 0);
    return true;
}

void CRenderScrollSpritePD::Destroy()
{
    // The surface remembers its allocator: Clear gives it back.
    if (m_pcFrame != nullptr) {
        m_pcFrame->Clear();
        m_pcFrame = nullptr;
    }
}

void CRenderScrollSpritePD::DrawFrame(CImageSprite* sprite)
{
    CQuorSurface* surface = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    // The clear comes first so that the name drawn into this surface before does not show through
    // the new one.
    surface->DrawFillClear(0);
    if (m_pcFrame != nullptr) {
        LayoutHelper::DrawSurface(surface, m_pcFrame, CREGION(0, 0, m_pcFrame->nGetWidth(), m_pcFrame->nGetHeight()),
                                  CREGION(0, 0, m_pcFrame->nGetWidth(), m_pcFrame->nGetHeight()), 255u,
                                  static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
    }
    surface->SetFlag(CQuorSurface::kFlagUpdate);
}

void CRenderScrollSpritePD::Render(CImageSprite* sprite, SScrollSpriteRenderData* data)
{
    // The frame is drawn before the checks, so a row without data or without an officer still
    // looks like an empty row and not like a leftover one.
    DrawFrame(sprite);
    if (data == nullptr || sprite == nullptr || sprite->pGetOwnSurface() == nullptr) {
        return;
    }
    const uint32_t line = data->base.dwLine;
    // The line number is tested against the count given to SetSource before it is used as an
    // index; a line past the end yields null and stays a bare frame.
    CPerson* person = line < m_uiCount ? m_ppcPersons[line] : nullptr;
    if (person == nullptr) {
        return;
    }
    const EPerson p = person->eGetNumber();
    // m_peShown points at the view's own m_ePerson rather than holding a copy. A newly chosen
    // officer is thus picked up by the next render of the list, which is why ChooseRow renders it
    // again.
    const bool shown = m_peShown != nullptr && *m_peShown == p;
    const bool eventOrMet = IsEventPerson(person) != 0 || isMet(p);
    const int32_t colour = nRowColour(shown, data->dwFocus != 0, eventOrMet);
    CQuorSurface* surface = sprite->pGetOwnSurface();
    LayoutHelper::DrawTextInRegion(surface, CREGION(10, 2, surface->nGetWidth() - 10, surface->nGetHeight() - 2),
                                   SParamPerson::str_name(person), TEXT_LOCATE_LEFT, static_cast<EFontColor>(colour),
                                   static_cast<EFontType>(0));
}

void CRenderScrollSpritePD::RenderInValid(CImageSprite* sprite) { DrawFrame(sprite); }

// ======== the view ========

CPersonDictionaryView::~CPersonDictionaryView() { Destroy(); }

uint32_t CPersonDictionaryView::uiFirstVisibleRow(uint32_t count, uint32_t start)
{
    // Keeps the last ten rows as the furthest start. With 30 rows, start 25 gives 25 + 10 = 35 >
    // 30 and so 20, while start 12 stays 12. Up to ten rows begin at 0, which also keeps the
    // subtraction below from wrapping under zero.
    if (count <= static_cast<uint32_t>(kFirstVisibleRule)) {
        return 0;
    }
    return start + kFirstVisibleRule > count ? count - kFirstVisibleRule : start;
}

int32_t CPersonDictionaryView::nAlternateFace(EPerson officer, uint32_t slot)
{
    // Slot 0 is the officer's own face and has no entry in the table, so it is refused here and
    // handled by nGetFaceID. For officer 194, slot 3 reads anFace[2] and gives 1142; for officer
    // 60, slot 2 reads an unset 0 and gives -1.
    if (slot < 1 || slot > 4) {
        return -1;
    }
    for (const SFaces& faces : kFaces) {
        if (faces.nPerson == officer) {
            const int32_t face = faces.anFace[slot - 1];
            return face != 0 ? face : -1;
        }
    }
    return -1;
}

int32_t CPersonDictionaryView::nGetFaceID(uint32_t slot) const
{
    // The officer is looked up afresh from m_ePerson, and -1 is the answer for no valid officer,
    // for an empty slot and for a face still locked. Callers test for a value below 0 before they
    // draw or switch.
    const CPerson* person = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(m_ePerson));
    if (person == nullptr) {
        return -1;
    }
    // Slot 0 and any slot past the last one fall back to the officer's own face, which needs no
    // unlocking.
    if (slot == 0 || slot >= static_cast<uint32_t>(kFaceSlots)) {
        return person->nGetFace();
    }
    const int32_t face = nAlternateFace(m_ePerson, slot);
    if (face < 0) {
        return -1;
    }
    const bool always = m_ePerson == kAlwaysPerson && slot == 1;
    // The conditional applies to the whole "always or unlocked" test, so the face is returned when
    // either holds and -1 otherwise.
    return always || IsFaceUnlocked(static_cast<uint32_t>(face)) ? face : -1;
}

bool CPersonDictionaryView::bFaceSwitchable() const
{
    // The search starts at 1 because slot 0 gives the own face for any valid officer and would
    // make the answer true for everybody.
    for (uint32_t slot = 1; slot < static_cast<uint32_t>(kFaceSlots); ++slot) {
        if (nGetFaceID(slot) >= 0) {
            return true;
        }
    }
    return false;
}

bool CPersonDictionaryView::IsFaceCommand() const
{
    // The range check must come before the edit record is fetched, as the officer number serves as
    // its index. This one test decides both whether the key works in FaceSwitchCommand and which
    // key guide UpdateVisible shows, so the two agree.
    if (m_nStartup == 0 || m_ePerson < 0 || m_ePerson >= kEditPersonNum) {
        return false;
    }
    const CEditPerson* edit = pcBound(g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(m_ePerson)));
    // An officer whose edit record holds valid data gets no alternate faces; neither does one not
    // met yet or one with nothing unlocked.
    return edit != nullptr && !edit->IsDataValid() && isMet(m_ePerson) && bFaceSwitchable();
}

void CPersonDictionaryView::FaceSwitchCommand()
{
    if (!IsFaceCommand()) {
        return;
    }
    const uint32_t old = m_uiFaceSlot;
    // Looks upward from the current slot for the next face on offer and skips the locked ones. If
    // officer 152 has just slot 2 unlocked, presses go 0, 2, 0; officer 67 with both unlocked goes
    // 0, 1, 2, 0.
    for (uint32_t slot = old + 1; slot < static_cast<uint32_t>(kFaceSlots); ++slot) {
        if (nGetFaceID(slot) >= 0) {
            m_uiFaceSlot = slot;
            PlaySE(kSeDecide);
            UpdateUI();
            return;
        }
    }
    // Nothing is left above the current slot, so the cycle returns to the own face. The sound and
    // redraw are kept for a real change of slot.
    m_uiFaceSlot = 0;
    if (old != 0) {
        PlaySE(kSeDecide);
        UpdateUI();
    }
}

void CPersonDictionaryView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                                   ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count, EPerson officer,
                                   int32_t startup)
{
    // A set allocator also marks the view as built: Destroy does nothing while it is null. It has
    // to be stored before the widgets are made, since they all come from it.
    m_pAllocator = pWidgetAllocator(allocator);
    CView::Create(id, priority, region, parent, m_pAllocator);
    LoadDialogParts(44, 1);
    m_pcPanel = newgame_parts::pcCreatePanel(*this, 44, SItem{-80, 80, 1184, 436}, {537, 545}, m_pAllocator);
    LoadDialogParts(44, 0);
    // These members must be set before the widgets are built: CreateScrollView reads the rows, the
    // count and the officer to fill the list and find its starting line.
    m_pcRows = rows;
    m_ePerson = officer;
    m_nStartup = startup;
    m_uiFaceSlot = 0;
    // The render array holds kRenderMax rows: a longer list is cut there, and said so.
    m_uiCount = count;
    if (m_uiCount > kRenderMax) {
        char line[96];
        std::snprintf(line, sizeof(line), "person dictionary: %u rows given, %u shown\n", count, kRenderMax);
        g_ErrLogFile.Write(line);
        m_uiCount = kRenderMax;
    }
    // These groups stay loaded for the life of the view, unlike group 44 above, because UpdateUI
    // keeps switching the markers between them.
    newgame_parts::LoadGroups(kViewGroups, 1);
    CreateRows();
    CreateSprites();
    CreateMarkers();
    CreateTabs();
    CreateScrollView();
    if (m_pcList != nullptr) {
        g_WindowSystem.SetFocusView(m_pcList, 0);
    }
    // The plain guide is the starting value; UpdateUI below ends in UpdateVisible, which replaces
    // it with the face-switch guide if the view is visible and the officer allows it.
    m_uiKeyGuide = kKeyGuide;
    CStartupBaseDialog::ShowKeyGuide(CreateMessage(CMsgArgs(kKeyGuide)));
    // Comes last because it fills the rows, markers and pictures made above. Widgets that could
    // not be made are null and are skipped there.
    UpdateUI();
    g_WindowSystem.EnableFlick(1);
}

void CPersonDictionaryView::CreateScrollView()
{
    uint32_t filled = 0;
    // All kRenderMax entries are reset, not just the ones in use, so entries beyond the count hold
    // their own line number, cleared flags and a null officer.
    for (uint32_t i = 0; i < kRenderMax; ++i) {
        m_aRender[i] = SScrollSpriteRenderBaseData{i, 0, 0, 0};
        m_apcPerson[i] = nullptr;
    }
    for (; filled < m_uiCount && m_pcRows != nullptr; ++filled) {
        void* object = m_pcRows[filled].pGetData();
        if (object == nullptr) {
            // The first row without an object ends the list, even if later rows have one: with 50
            // rows and a gap at index 20, the count becomes 20. This lets later code index
            // m_apcPerson below m_uiCount without meeting a null.
            break;
        }
        m_apcPerson[filled] = static_cast<CPerson*>(object);
        m_aRender[filled].dwWord1 = m_pcRows[filled].isSelected() ? 1 : 0;
        m_aRender[filled].dwWord2 = m_pcRows[filled].isSelectable() ? 1 : 0;
    }
    m_uiCount = filled;
    uint32_t start = 0;
    for (uint32_t i = 0; i < m_uiCount; ++i) {
        // Finds the line of the officer to open on. If that officer is not in the list, start
        // stays 0 and no row is marked. The selection is written into the caller's own row array,
        // not into a copy.
        if (m_apcPerson[i]->eGetNumber() == m_ePerson) {
            m_pcRows[i].SetSelected(true);
            start = i;
            break;
        }
    }
    m_uiFirstVisible = uiFirstVisibleRow(m_uiCount, start);
    // The renderer is made before the list because the list receives its pointer. It is handed
    // pointers to the view's own officer array and m_ePerson, so it must not outlive the view.
    m_pcRenderer = pNewWidgetObject<CRenderScrollSpritePD>(m_pAllocator);
    if (m_pcRenderer != nullptr) {
        m_pcRenderer->Create(m_pAllocator, kRowRegion, CREGION(0, 24, 100, 8));
        m_pcRenderer->SetSource(m_apcPerson, m_uiCount, &m_ePerson);
    }
    m_ListData.uiCount = m_uiCount;
    m_ListData.rcLine = kRowRegion;
    // The list data refers to m_aRender in place, which is a member array and so stays valid as
    // long as the view does.
    m_ListData.pItems = m_aRender;
    m_pcList = pNewWidgetObject<CScrollView>(m_pAllocator);
    if (m_pcList == nullptr) {
        return;
    }
    m_pcList->Create(uiGetId() + kListIdOffset, uiGetPriority() + 2, kListRegion, m_ListData, m_pcRenderer, this,
                     m_pAllocator);
    m_pcList->SetOption(CScrollView::kOptionCursor | CScrollView::kOptionFollowCursor);
    m_pcList->ChangeParam(m_uiCount, m_uiFirstVisible, 0);
    m_pcList->SetCursor(start, 0);
    m_pcList->SetSelectedIndex(static_cast<int32_t>(start));
    m_pcList->Render(1);
    // Taken once at the start, so closing the dictionary without choosing anything still reports a
    // line.
    m_nChosen = static_cast<int32_t>(m_pcList->uiGetSelectedLine());
    AddView(m_pcList);
}

void CPersonDictionaryView::CreateRows()
{
    // A row that cannot be allocated leaves its slot null and the others go on; code that walks
    // m_apcRow therefore tests each pointer. Ids run from the view's id + 1 in row order.
    for (int32_t r = 0; r < kRowNum; ++r) {
        auto* row = pNewWidgetObject<CParamView2>(m_pAllocator);
        if (row == nullptr) {
            continue;
        }
        row->Create(uiGetId() + 1 + static_cast<uint32_t>(r), uiGetPriority() + 2, &kRows[r].region, kRows[r].pLayout,
                    this, m_pAllocator, 20);
        if (kRows[r].pszCaption != nullptr) {
            row->set_left(kRows[r].pszCaption);
        }
        AddView(row);
        m_apcRow[r] = row;
    }
}

void CPersonDictionaryView::CreateSprites()
{
    const uint32_t priority = uiGetPriority() + 1;
    LoadDialogParts(45, 1);
    m_pcListFrame = newgame_parts::pMakePartSprite(this, m_pAllocator, CREGION(0, 86, 167, 424), priority, 546, 554);
    LoadDialogParts(45, 0);
    m_apcPicture[0] = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(kFaceRegion.x, kFaceRegion.y),
                                                CNPOINT(kFaceRegion.width, kFaceRegion.height), priority + 1);
    LoadDialogParts(73, 1);
    m_apcPicture[1] = newgame_parts::pMakePartSprite(this, m_pAllocator, CREGION(0, 86, 162, 32), priority + 2, 694,
                                                     696);
    LoadDialogParts(73, 0);
    if (m_apcPicture[1] != nullptr && m_apcPicture[1]->pGetOwnSurface() != nullptr) {
        LayoutHelper::DrawTextInRegion(m_apcPicture[1]->pGetOwnSurface(), CREGION(0, 0, 162, 32), kListCaption,
                                       TEXT_LOCATE_CENTER, static_cast<EFontColor>(7), static_cast<EFontType>(0));
    }
    m_apcPicture[2] = newgame_parts::pMakePartSprite(this, m_pAllocator, CREGION(106, 54, 20, 20), priority + 2, 4516,
                                                     0);
    m_apcPicture[3] = newgame_parts::pMakePartSprite(this, m_pAllocator, CREGION(324, 54, 20, 20), priority + 2, 4519,
                                                     0);
    LoadDialogParts(68, 1);
    // Index 1 is the panel and index 0 the text, which gets the higher priority so that it lies on
    // top. SwitchScroll depends on this pairing when it draws 1 before 0.
    m_apcBiography[1] = newgame_parts::pMakePartSprite(this, m_pAllocator, kBiographyRegion, priority + 1, 667, 675);
    LoadDialogParts(68, 0);
    m_apcBiography[0] = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(kBiographyRegion.x, kBiographyRegion.y),
                                                  CNPOINT(kBiographyRegion.width, kBiographyRegion.height),
                                                  priority + 2);
    m_pcSlideSurface = nullptr;
    CImageSprite* slide = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(kSlideRegion.x, kSlideRegion.y),
                                                    CNPOINT(kSlideWidth, kSlideRegion.height), priority + 3);
    // The surface is 2048 wide but the sprite shows just a 1024 part of it, chosen by its source
    // region. It stays hidden until a tab change starts, and m_pcSlideSurface is borrowed from it,
    // not owned separately.
    if (slide != nullptr) {
        slide->SetAreaSize(CNPOINT(kSlideRegion.width, kSlideRegion.height));
        slide->SetSrcRegion(CREGION(0, 0, kSlideRegion.width, kSlideRegion.height));
        slide->SetVisible(0);
        m_pcSlideSurface = slide->pGetOwnSurface();
    }
    m_pcSlideSprite = slide;
}

void CPersonDictionaryView::CreateMarkers()
{
    for (int32_t i = 0; i < kMarkerNum; ++i) {
        auto* marker = pNewWidgetObject<CMarkerView>(m_pAllocator);
        if (marker == nullptr) {
            continue;
        }
        // Marker 0 is the tactic, so marker i stands for skill i - 1. The skills form a grid of
        // five per line: skill 7 lands at x 261 + 60 * 2 = 381 and y 335 + 28 * 1 = 363.
        const int32_t s = i - 1;
        const CREGION region =
            i == 0 ? CREGION(441, 295, 120, 28) : CREGION(261 + 60 * (s % 5), 335 + 28 * (s / 5), 60, 28);
        marker->Create(uiGetId() + 0x100 + static_cast<uint32_t>(i), uiGetPriority() + 2, region,
                       static_cast<EG1T>(i == 0 ? 37 : 38), this, m_pAllocator);
        if (i > 0) {
            const char* name = skill_util::strGetSkillName(static_cast<ESkill>(s));
            marker->SetString(name != nullptr ? name : "");
            marker->SetSkill(s);
        }
        AddView(marker);
        m_apcMarker[i] = marker;
    }
}

void CPersonDictionaryView::CreateTabs()
{
    m_pcTabGroup = pNewWidgetObject<CGroupButton>(m_pAllocator, uiGetPriority() + 2, CREGION(126, 44, 188, 48), 2,
                                                  GBMODE_RADIO, this, m_pAllocator);
    // Without the group no tabs are made. The tab pointers then stay null, and the event and
    // shoulder button code tests for that.
    if (m_pcTabGroup == nullptr) {
        return;
    }
    AddView(m_pcTabGroup);
    // The tabs are 104 wide but set 94 apart, so the second one overlaps the first by 10.
    for (int32_t t = 0; t < 2; ++t) {
        auto* tab = pNewWidgetObject<CQuorStrButton>(m_pAllocator);
        if (tab == nullptr) {
            continue;
        }
        tab->Create(uiGetId() + kTabIdOffset + static_cast<uint32_t>(t), uiGetPriority() + 3,
                    CREGION(94 * t, 0, 104, 48), m_pcTabGroup, m_pAllocator);
        LayoutHelper::SetButtonMultiParts(tab, static_cast<ESurfaceParts>(876));
        tab->SetFontType(static_cast<EFontType>(2));
        tab->SetFontColor(kTabColours[0], kTabColours[1], kTabColours[2], kTabColours[3], kTabColours[4],
                          kTabColours[5]);
        tab->SetString(kTabTexts[t], nullptr, TEXT_LOCATE_CENTER);
        m_pcTabGroup->AddButton(tab);
        m_apcTab[t] = tab;
    }
    if (m_apcTab[0] != nullptr) {
        m_pcTabGroup->SetSelect(m_apcTab[0], 0);
    }
}

void CPersonDictionaryView::Destroy()
{
    // Makes a second call harmless: the destructor calls this too, and the null allocator set at
    // the end tells it that everything has already gone.
    if (m_pAllocator == nullptr) {
        return;
    }
    g_WindowSystem.EnableFlick(0);
    // The slide surface belongs to this sprite, so its pointer is cleared together with it and
    // SwitchScroll cannot draw into freed memory.
    newgame_parts::Drop(m_pcSlideSprite, m_pAllocator);
    m_pcSlideSurface = nullptr;
    // Each tab leaves the group before it is dropped, and the group itself goes after both, so it
    // holds no pointer to a deleted button.
    for (CQuorStrButton*& tab : m_apcTab) {
        if (tab != nullptr && m_pcTabGroup != nullptr) {
            m_pcTabGroup->DelButton(tab);
        }
        newgame_parts::DropView(tab, m_pAllocator);
    }
    newgame_parts::DropView(m_pcTabGroup, m_pAllocator);
    for (CMarkerView*& marker : m_apcMarker) {
        newgame_parts::DropView(marker, m_pAllocator);
    }
    for (CImageSprite*& sprite : m_apcPicture) {
        newgame_parts::Drop(sprite, m_pAllocator);
    }
    for (CImageSprite*& sprite : m_apcBiography) {
        newgame_parts::Drop(sprite, m_pAllocator);
    }
    newgame_parts::Drop(m_pcListFrame, m_pAllocator);
    for (CParamView2*& row : m_apcRow) {
        newgame_parts::DropRow(row, m_pAllocator);
    }
    // The list was given the renderer's pointer in CreateScrollView, so it has to go first and the
    // renderer after it.
    newgame_parts::DropView(m_pcList, m_pAllocator);
    if (m_pcRenderer != nullptr) {
        m_pcRenderer->Destroy();
        DeleteWidgetObject(m_pcRenderer, m_pAllocator);
    }
    // Released after the markers that draw from these groups are gone. It balances the load in
    // Create, which is why it must run once per Create.
    newgame_parts::LoadGroups(kViewGroups, 0);
    DestroyBaseSprite();
    // The information balloon a row or marker showed goes with the view.
    if (CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon(); balloon != nullptr) {
        balloon->SetVisible(0);
    }
    if (m_pcPanel != nullptr) {
        m_pcPanel->Clear();
        m_pcPanel = nullptr;
    }
    m_pAllocator = nullptr;
}

void CPersonDictionaryView::SetRowText(int32_t row, const char* text)
{
    // The text is copied into the view's own buffer before the widget is tested, so m_aszText
    // holds it even when the row could not be made. Null becomes an empty text, and a longer one
    // is cut to the buffer.
    std::snprintf(m_aszText[row], sizeof(m_aszText[row]), "%s", text != nullptr ? text : "");
    if (m_apcRow[row] == nullptr) {
        return;
    }
    // Row 0 has no caption and carries the name as its left text; in the other rows the left side
    // holds the caption, so the value goes to the right.
    if (row == 0) {
        m_apcRow[row]->set_left(m_aszText[row]);
    } else {
        m_apcRow[row]->set_right(m_aszText[row]);
    }
}

void CPersonDictionaryView::UpdateUI()
{
    CPerson* person = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(m_ePerson));
    if (m_nSliding != 0 || person == nullptr) {
        return;
    }
    // Being met decides how much is shown: an unmet officer keeps the name row, while abilities,
    // parents, unit type, face, biography, tactic and skills are blank or switched off.
    const bool met = isMet(m_ePerson);
    const bool event = IsEventPerson(person) != 0;
    char name[kNameBytes + 2];
    char ruby[kRubyBytes + 2];
    NamePart(name, STARTUP_UTIL::pszPersonText(&SParamPerson::str_name, person), STARTUP_UTIL::pszPersonText(&SParamPerson::str_azaname, person), "\x81\x69",
             "\x81\x6a", kNameBytes);
    NamePart(ruby, STARTUP_UTIL::pszPersonText(&SParamPerson::str_rubi, person), STARTUP_UTIL::pszPersonText(&SParamPerson::str_azarubi, person), "(", ")",
             kRubyBytes);
    char line[96];
    std::snprintf(line, sizeof(line), "%s  %s", name, ruby);
    SetRowText(0, line);
    // The four getters stand in the order of rows 1 to 4, since the loop below writes entry k into
    // row 1 + k. Reordering kRows means reordering this table as well.
    const char* (*const abilities[4])(void*) = {&SParamPerson::str_tousotsu_base, &SParamPerson::str_buryoku_base,
                                                 &SParamPerson::str_chiryoku_base, &SParamPerson::str_seiji_base};
    for (int32_t k = 0; k < 4; ++k) {
        SetRowText(1 + k, met ? STARTUP_UTIL::pszPersonText(abilities[k], person) : "");
    }
    const EPerson parents[2] = {person->eGetFather(), person->eGetMother()};
    for (int32_t k = 0; k < 2; ++k) {
        const CPerson* parent = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(parents[k]));
        // A parent appears if the officer is met, the parent is a valid officer and the number
        // lies outside the hidden range: 1409 and 1500 pass, 1410 and 1499 do not.
        const bool shown =
            met && parent != nullptr && (parents[k] < kParentHiddenFirst || parents[k] > kParentHiddenLast);
        SetRowText(5 + k, shown ? parent->strGetFullName() : "");
    }
    const CHeika* heika = pcValid(g_GameData.cGetHeikaElement()->pcGetHeika(person->eGetHeika()));
    SetRowText(7, met && heika != nullptr ? heika->strGetName() : "");

    m_nFaceShown = 0;
    if (CImageSprite* face = m_apcPicture[0]) {
        CQuorSurface* surface = face->pGetOwnSurface();
        if (surface != nullptr) {
            // Cleared even when no face follows, so the portrait of the officer shown before does
            // not remain for an unmet one.
            surface->DrawFillClear(0);
            const int32_t id = met ? nGetFaceID(m_uiFaceSlot) : -1;
            if (id >= 0) {
                LayoutHelper::CopyKaoSurface(surface, id, static_cast<enDiffSize>(0),
                                             CREGION(0, 0, kFaceRegion.width, kFaceRegion.height));
                m_nFaceShown = 1;
            }
            surface->SetFlag(CQuorSurface::kFlagUpdate);
        }
    }
    m_nBiographyShown = 0;
    if (CImageSprite* text = m_apcBiography[0]) {
        CQuorSurface* surface = text->pGetOwnSurface();
        if (surface != nullptr) {
            surface->DrawFillClear(0);
            if (met) {
                char biography[1024];
                ConvertAutoLFString(biography, sizeof(biography), STARTUP_UTIL::pszPersonText(&SParamPerson::str_retsuden, person), 42, 14,
                                    static_cast<EKinsokuType>(1));
                LayoutHelper::DrawTextInRegion(surface, CREGION(10, 8, 440, 332), biography, TEXT_LOCATE_LEFT,
                                               static_cast<EFontColor>(0), static_cast<EFontType>(0));
                m_nBiographyShown = 1;
            }
            surface->SetFlag(CQuorSurface::kFlagUpdate);
        }
    }
    if (CMarkerView* tactic = m_apcMarker[0]) {
        // The tactic number, then the text pointer and then its first character are tested, in
        // that order, so the text is not read through a null pointer. Event officers show neither
        // a tactic nor skills, even when met.
        const bool on = met && !event && person->eGetTactics() >= 0 && SParamPerson::str_tactics(person) != nullptr &&
                        SParamPerson::str_tactics(person)[0] != '\0';
        tactic->SetMarkerBase(static_cast<EG1T>(on ? 37 : 42), 0);
        tactic->SetString(on ? SParamPerson::str_tactics(person) : "");
    }
    // Skill s belongs to marker s + 1, because marker 0 is the tactic; the bound is one less than
    // the marker count for the same reason. The name set in CreateMarkers stays, and just the base
    // and text colour change here.
    for (int32_t s = 0; s < kMarkerNum - 1; ++s) {
        CMarkerView* marker = m_apcMarker[s + 1];
        if (marker == nullptr) {
            continue;
        }
        const bool has = met && !event && person->IsGetSkills(static_cast<ESkill>(s));
        marker->SetMarkerBase(static_cast<EG1T>(has ? 38 : 42), 0);
        marker->SetFontColor(static_cast<EFontColor>(has ? 8 : 9));
    }
    UpdateVisible();
}

void CPersonDictionaryView::UpdateVisible()
{
    // A hidden view is left alone, as showing widgets here would bring them up on their own.
    // SetVisible calls this again once the view is shown, and the chosen tab then takes effect.
    if (!isVisible()) {
        return;
    }
    const bool basic = m_nTab == 0;
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            // Enabling goes along with visibility, so the rows of the tab that is not shown are
            // switched off as well as hidden.
            row->SetVisible(basic ? 1 : 0);
            row->SetEnable(basic ? 1 : 0);
        }
    }
    for (CMarkerView* marker : m_apcMarker) {
        if (marker != nullptr) {
            marker->SetVisible(basic ? 1 : 0);
            marker->SetEnable(basic ? 1 : 0);
        }
    }
    for (CImageSprite* sprite : m_apcBiography) {
        newgame_parts::Show(sprite, basic ? 0 : 1);
    }
    // The guide is worked out again here because a new officer can change whether the face key has
    // anything to do.
    m_uiKeyGuide = IsFaceCommand() ? kKeyGuideFace : kKeyGuide;
    CStartupBaseDialog::ShowKeyGuide(CreateMessage(CMsgArgs(m_uiKeyGuide)));
}

void CPersonDictionaryView::EnterTab(int32_t tab)
{
    // The keys and a touch both choose here: a tab the touch left focused gives the list its focus.
    touch_press::HandOnGroupFocus(m_apcTab, m_pcList);
    if (tab == m_nTab) {
        return;
    }
    // The old tab is kept because Update compares the two to find the direction of the slide.
    m_nPrevTab = m_nTab;
    m_nTab = tab;
    m_fSlideTimer = kSlideSeconds;
    // Nothing is drawn yet: this asks the next Update to build the slide picture, and m_nSliding
    // blocks further tab changes and UpdateUI until the slide ends.
    m_nSlideFirst = 1;
    m_nSliding = 1;
}

void CPersonDictionaryView::OffsetTab(int32_t offset, bool fresh)
{
    int32_t target = m_nTab + offset;
    if (target < 0 || target > 1) {
        // A fresh press wraps round, a held button stops at the end. From tab 1 a new press to the
        // right gives target 2 and so tab 0; while the button repeats, the call returns and tab 1
        // stays.
        if (!fresh) {
            return;
        }
        target = target < 0 ? 1 : 0;
    }
    if (target == m_nTab || m_nSliding != 0) {
        return;
    }
    EnterTab(target);
    // EnterTab changes just the view's state, so the buttons are brought into line by hand: the
    // new tab is selected and the other one set back to normal.
    if (m_pcTabGroup != nullptr && m_apcTab[target] != nullptr) {
        m_pcTabGroup->SetSelect(m_apcTab[target], 0);
    }
    if (m_apcTab[1 - target] != nullptr) {
        m_apcTab[1 - target]->SetNormal();
    }
    PlaySE(kSeTab);
}

int32_t CPersonDictionaryView::on_l1_rdown(EVENT_DATA* event)
{
    // A repeat of a held button is passed on as not fresh, which is what keeps it from wrapping
    // past the last tab.
    OffsetTab(-1, !g_WindowSystem.isButtonRepeating(event, kRepeatL));
    return 1;
}

int32_t CPersonDictionaryView::on_r1_rdown(EVENT_DATA* event)
{
    OffsetTab(1, !g_WindowSystem.isButtonRepeating(event, kRepeatR));
    return 1;
}

int32_t CPersonDictionaryView::on_l2_rdown(EVENT_DATA* /*event*/)
{
    FaceSwitchCommand();
    return 1;
}

void CPersonDictionaryView::SwitchScroll()
{
    // The sprite with the drawn copy takes the place of the real widgets for the length of the
    // slide. Update hides it again and calls UpdateVisible, which brings back those of the new
    // tab.
    if (m_pcSlideSprite != nullptr) {
        m_pcSlideSprite->SetVisible(1);
    }
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->SetVisible(0);
            row->SetEnable(0);
        }
    }
    for (CMarkerView* marker : m_apcMarker) {
        if (marker != nullptr) {
            marker->SetVisible(0);
            marker->SetEnable(0);
        }
    }
    for (CImageSprite* sprite : m_apcBiography) {
        newgame_parts::Show(sprite, 0);
    }
    CQuorSurface* surface = m_pcSlideSurface;
    if (surface == nullptr) {
        return;
    }
    surface->DrawFillClear(0);
    // The slide surface begins at y 80 of the view, so everything drawn into it moves up by 80:
    // the name row at y 121 lands at y 41.
    const CNPOINT basic(0, -kSlideRegion.y);
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->Render(surface, basic, static_cast<DRAW_TYPE>(2));
        }
    }
    for (CMarkerView* marker : m_apcMarker) {
        if (marker != nullptr) {
            marker->Render(surface, basic);
        }
    }
    // The biography page starts one screen width to the right: x 1024 + 191 = 1215 and y 124 - 80
    // = 44.
    const CREGION at(kSlideRegion.width + kBiographyRegion.x, kBiographyRegion.y - kSlideRegion.y,
                     kBiographyRegion.width, kBiographyRegion.height);
    // Counts down so that the panel at index 1 is drawn first and the text at index 0 ends up over
    // it.
    for (int32_t k = 1; k >= 0; --k) {
        CQuorSurface* layer = m_apcBiography[k] != nullptr ? m_apcBiography[k]->pGetOwnSurface() : nullptr;
        if (layer != nullptr) {
            LayoutHelper::DrawSurface(surface, layer, CREGION(0, 0, layer->nGetWidth(), layer->nGetHeight()), at, 255u,
                                      static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
        }
    }
    surface->SetFlag(CQuorSurface::kFlagUpdate);
}

void CPersonDictionaryView::Update(float seconds)
{
    m_fSlideTimer -= seconds;
    // Held at 0 so that the timer does not run ever further below zero while no slide is on.
    if (m_fSlideTimer < 0.0f) {
        m_fSlideTimer = 0.0f;
    }
    if (m_fSlideTimer > 0.0f) {
        // The picture is drawn on the first frame of the slide alone; later frames just move the
        // source window. If one frame lasts longer than the whole slide, this branch is skipped
        // and the new tab appears at once.
        if (m_nSlideFirst != 0) {
            m_nSlideFirst = 0;
            SwitchScroll();
        }
        // The share of the way across, growing from 0 to 1 towards the right tab and falling from
        // 1 to 0 on the way back. With three quarters of the time left, the window stands at x 256
        // going right and at x 768 going left.
        const float part = m_nTab < m_nPrevTab ? m_fSlideTimer / kSlideSeconds
                                               : (kSlideSeconds - m_fSlideTimer) / kSlideSeconds;
        if (m_pcSlideSprite != nullptr) {
            m_pcSlideSprite->SetSrcRegion(
                CREGION(static_cast<int32_t>(kSlideRegion.width * part), 0, kSlideRegion.width, kSlideRegion.height));
        }
    } else if (m_nSliding != 0) {
        // Runs once, on the first frame after the timer reaches 0: the slide sprite is hidden, its
        // window goes back to the left edge, and the real widgets of the new tab are shown.
        m_nSliding = 0;
        if (m_pcSlideSprite != nullptr) {
            m_pcSlideSprite->SetVisible(0);
            m_pcSlideSprite->SetSrcRegion(CREGION(0, 0, kSlideRegion.width, kSlideRegion.height));
        }
        UpdateVisible();
    }
    CView::Update(seconds);
}

void CPersonDictionaryView::ChooseRow(int32_t line)
{
    // EventHandle passes -1 when the list has no selected line; the choice made before is then
    // kept.
    if (line == -1) {
        return;
    }
    m_nChosen = line;
    // The line is checked against both the array size and the filled count, and the negative test
    // comes before the cast to unsigned.
    if (line < 0 || line >= static_cast<int32_t>(kRenderMax) || static_cast<uint32_t>(line) >= m_uiCount) {
        return;
    }
    CPerson* person = m_apcPerson[line];
    if (person == nullptr || person->eGetNumber() == static_cast<EPerson>(-1)) {
        return;
    }
    m_ePerson = person->eGetNumber();
    // The slot number has a meaning for one officer's faces alone, so a new officer starts from
    // the own face.
    m_uiFaceSlot = 0;
    UpdateUI();
    if (m_pcList != nullptr) {
        // The list is drawn again so that the colour of the shown row moves from the old officer
        // to the new one.
        m_pcList->Render(1);
    }
}

void CPersonDictionaryView::EventHandle(SEventRecord& record)
{
    if (m_pcList != nullptr && record.uiId == m_pcList->uiGetId() && record.nType == SEventRecord::kTypePush) {
        const uint32_t selected = m_pcList->uiGetSelectedLine();
        ChooseRow(selected == CScrollView::kNone ? -1 : static_cast<int32_t>(selected));
        return;
    }
    if (record.nType == SEventRecord::kTypePush) {
        for (int32_t t = 0; t < 2; ++t) {
            // A push on a tab is ignored while a slide is running, as OffsetTab does for the
            // shoulder buttons.
            if (m_apcTab[t] != nullptr && record.uiId == m_apcTab[t]->uiGetId() && m_nSliding == 0) {
                EnterTab(t);
            }
        }
    }
}

void CPersonDictionaryView::SetVisible(int32_t visible)
{
    for (CImageSprite* sprite : m_apcPicture) {
        newgame_parts::Show(sprite, visible);
    }
    newgame_parts::Show(m_pcListFrame, visible);
    // The base call must come before UpdateVisible, which returns at once while isVisible() is
    // false.
    CView::SetVisible(visible);
    if (visible != 0) {
        UpdateVisible();
    } else {
        // The biography sprites are not in the list above because their visibility depends on the
        // tab: hiding is done here directly, and showing is left to UpdateVisible.
        for (CImageSprite* sprite : m_apcBiography) {
            newgame_parts::Show(sprite, 0);
        }
    }
}

bool CPersonDictionaryView::bAddToManager()
{
    // The sprites are added one by one here, ahead of the base call; those that could not be made
    // are skipped.
    for (CImageSprite* sprite : m_apcPicture) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    for (CImageSprite* sprite : m_apcBiography) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    if (m_pcListFrame != nullptr) {
        m_pcListFrame->bAddToManager();
    }
    if (m_pcSlideSprite != nullptr) {
        m_pcSlideSprite->bAddToManager();
    }
    return CView::bAddToManager();
}

// ======== the dialog ========

CPersonDictionaryDialog::CPersonDictionaryDialog()
{
    m_dwFrameFlags &= ~(kFlagDecide | kFlagHelp);
    m_dwFrameFlags |= kFlagCancel;
    m_eDecideKind = static_cast<E_DECIDEBTN>(-1);
    m_eCancelKind = static_cast<E_CANCELBTN>(0);
}

CPersonDictionaryDialog::~CPersonDictionaryDialog() { DeleteView(); }

void CPersonDictionaryDialog::DeleteView()
{
    if (m_pcView != nullptr) {
        // The chosen line is read while the view still exists. Later calls without a view leave
        // the saved result as it is, so it can be read after the dialog has been taken down.
        m_nResultIndex = m_pcView->nGetChosen();
    }
    DeleteContentView(m_pcView);
}

void CPersonDictionaryDialog::Open()
{
    // The base has to exist first because the content view is created with pcGetBaseView() as its
    // parent.
    CreateBase();
    CreateButton();
    if (m_pcView == nullptr) {
        m_pcView = pNewWidgetObject<CPersonDictionaryView>(pGetAllocator());
        if (m_pcView != nullptr) {
            m_pcView->Create(uiGetChildIdBase() + kViewIdOffset, uiGetPriority() + 1, CREGION(0, 0, 1024, 576),
                             pcGetBaseView(), pGetAllocator(), m_pcRows, m_uiCount, m_ePerson, m_nStartup);
        }
    }
    SetTitle(static_cast<E_DLGCAPTION>(kCaption), 0);
    CStartupBaseDialog::Open();
    SetVisibleBaseHelp(0);
}

void CPersonDictionaryDialog::SetVisible(int32_t visible)
{
    if (m_pcView != nullptr) {
        m_pcView->SetVisible(visible);
    }
    CStartupBaseDialog::SetVisible(visible);
}

int32_t CPersonDictionaryDialog::on_ru_up(EVENT_DATA* /*event*/)
{
    // Set before the cancel path starts, so OpenPersonDictionary can tell its caller that the
    // dialog was left this way rather than by the cancel button.
    m_nLeftWithX = 1;
    EnterCancelButton();
    return 1;
}

void CPersonDictionaryDialog::EventHandle(SEventRecord& record)
{
    // Events of type 9 end here and do not reach the base class.
    if (record.nType == 9) {
        return;
    }
    if (record.nType == SEventRecord::kTypeRightUp) {
        PlaySE(kSeCancel);
    }
    CStartupBaseDialog::EventHandle(record);
}

bool CPersonDictionaryDialog::bAddToManager()
{
    AddContentView(m_pcView);
    return CStartupBaseDialog::bAddToManager();
}

bool CPersonDictionaryDialog::bRemoveFromManager()
{
    // The view and button go before the base class is taken down. DeleteView also stores the
    // chosen line, which OpenPersonDictionary returns.
    DeleteView();
    DeleteButton();
    return CStartupBaseDialog::bRemoveFromManager();
}

// ======== the entry ========

int32_t OpenPersonDictionary(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count, EPerson officer,
                             int32_t& leftWithX, CView* parent, int32_t startup)
{
    CPersonDictionaryDialog dialog;
    SQuorDialogParam param = STARTUP_UTIL::MakeDialogParam(allocator, 0x50000, CREGION(0, 0, 1024, 576), 4096, -1);
    dialog.Initialize(param);
    // All the input has to be in place before DoModal, since Open hands these values to the view's
    // Create.
    dialog.SetSelData(rows);
    dialog.SetRenderDataNum(count);
    dialog.SetPerson(officer);
    dialog.SetStartup(startup);
    // In a game the screen behind the dictionary is dimmed while it is open.
    CQuorScreenEffect* dim = nullptr;
    // A startup value of 0 means the dictionary was opened from within a game. The same value
    // turns off face switching through IsFaceCommand.
    if (startup == 0) {
        dialog.m_dwFrameFlags |= CStartupBaseDialog::kFlagPlain3044;
        CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
        dim = screen != nullptr ? screen->pGetScreenEffect() : nullptr;
        if (dim != nullptr) {
            dim->bBeginEffect(kDimPriority, kDimLevel, static_cast<EFFECT_TYPE>(0), 1, 0, 0);
        }
    }
    // The current modal view is noted before DoModal and put back afterwards, so a parent dialog
    // regains its modal state. Without a parent nothing is restored.
    CView* modal = parent != nullptr ? g_WindowSystem.pGetModalView() : nullptr;
    dialog.DoModal(nullptr);
    if (parent != nullptr) {
        g_WindowSystem.SetModalView(modal);
    }
    if (dim != nullptr) {
        // dim is null when opened from the start menus or when there is no active screen, so the
        // effect is ended just where it was begun.
        dim->bEndEffect(kDimEndMs, 0, 0);
    }
    leftWithX = dialog.nGetLeftWithX();
    // Must run before the result is read: it goes through DeleteView, which copies the chosen line
    // into the result index.
    dialog.bRemoveFromManager();
    return dialog.nGetResultIndex();
}
