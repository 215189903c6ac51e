// The biography shown while a battle loads: the panel of an officer chosen at random and the
// full-screen dialog that presents it over the start-up picture.
#include "ui/panes/loading_biography_dialog.h"

#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "params/param_person.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "text/msg_text_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/quor_dialog.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/panes/pane_parts.h"
#include "ui/panes/pane_sprite_loops.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace loading_biography_dialog_cpp {

using pane_parts::SRow;

// "統率", "武力", "知力", "政治"
const SRow kaBiographyRow[CBiographyView::kRowNum] = {
    {nullptr, "", {74, 17, 456, 36}, {10, 446, 0, 446, 10, 0, 2}},
    {nullptr, "\x93\x9d\x97\xa6", {74, 53, 120, 36}, {10, 40, 2, 70, 30, 1, 0}},
    {nullptr, "\x95\x90\x97\xcd", {186, 53, 120, 36}, {10, 40, 2, 70, 30, 1, 0}},
    {nullptr, "\x92\x6d\x97\xcd", {298, 53, 120, 36}, {10, 40, 2, 70, 30, 1, 0}},
    {nullptr, "\x90\xad\x8e\xa1", {420, 53, 120, 36}, {10, 40, 2, 70, 30, 1, 0}},
};
// Indexed by ESprite. Each region gives a sprite's corner and also the size of its own surface, so
// the 360 x 512 drawn in RenderPerson and the 460 x 332 drawn in RenderText have to change
// together with the entries here.
constexpr CREGION kaBiographySprite[CBiographyView::kSpriteNum] = {CREGION(-80, 0, 1184, 454), CREGION(583, -30, 360, 512),
                                                          CREGION(82, 92, 460, 348), CREGION(102, 112, 460, 332)};
// "（", "）"
constexpr const char* kBracketOpen = "\x81\x69";
constexpr const char* kBracketClose = "\x81\x6a";
// The biography's lines: 42 bytes, at most 14 lines.
constexpr int32_t kTextColumns = 42;
constexpr int32_t kTextLines = 14;
constexpr uint32_t kDialogId = 1000515;
// The panel's five rows take the ids right after this one, 1000517 to 1000521, so those must stay
// free.
constexpr uint32_t kViewId = 1000516;
// The layers stack up from here: the panel is made at +1, its back plate at +2, and the portrait,
// text box, text and rows at +3.
constexpr uint32_t kDialogPriority = 0x10000000;

// Shared by every dialog object and null until a loader is installed, so Open tests it before the
// call.
CLoadingBiographyDialog::PFN_OPENING_PICTURE s_pfnOpeningPicture = nullptr;

const char* strOf(const char* (*column)(void*), CPerson* person) { return person != nullptr ? column(person) : ""; }

}  // namespace loading_biography_dialog_cpp

using namespace loading_biography_dialog_cpp;

// ======== the biography panel ========

CBiographyView::~CBiographyView() { CBiographyView::Destroy(); }

// Closes the gap between the two officer ranges: draw 443 stays 443, draw 444 becomes 444 + 356 =
// 800, and the last draw, 473, becomes 829.
EPerson CBiographyView::ePersonOfDraw(int32_t n)
{
    return static_cast<EPerson>(n <= kLastLow ? n : n + kHighOffset);
}

// Only replaces m_ePerson. What is on the surfaces stays until RenderPerson and RenderText run,
// which Create and UpdatePerson do right afterwards.
void CBiographyView::SetRandomPerson()
{
    const int32_t t = static_cast<int32_t>(uiOSGetTimeMs32());
    m_ePerson = ePersonOfDraw(quorfunc::RandI(kRandomMax, t, 0, 0, 0));
}

// name and rubi go straight into the format and must not be null; either courtesy string may be
// null or empty, and its brackets are then left out too. The two local buffers hold more than the
// 15 and 37 bytes kept at the end, so a cut made in them loses nothing that would have been shown.
void CBiographyView::NameRow(const char* name, const char* azaName, const char* rubi, const char* azaRubi, char* out,
                             uint32_t size)
{
    char names[64];
    char readings[96];
    if (azaName != nullptr && azaName[0] != 0) {
        // The full-width brackets take two bytes each: a 4-byte name with a 4-byte courtesy name
        // makes 4 + 2 + 4 + 2 = 12 bytes, which is then padded with three blanks to 15.
        std::snprintf(names, sizeof(names), "%s%s%s%s", name, kBracketOpen, azaName, kBracketClose);
    } else {
        std::snprintf(names, sizeof(names), "%s", name);
    }
    if (azaRubi != nullptr && azaRubi[0] != 0) {
        // The reading uses one-byte brackets, so they cost two of its 37 bytes in total.
        std::snprintf(readings, sizeof(readings), "%s(%s)", rubi, azaRubi);
    } else {
        std::snprintf(readings, sizeof(readings), "%s", rubi);
    }
    pane_parts::NameAndReading(names, 15, readings, 37, out, size);
}

void CBiographyView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                            ovra::IMemoryAllocator* allocator, EPerson officer)
{
    if (allocator == nullptr) {
        return;
    }
    // Kept because Destroy must give the sprites and rows back to the allocator they came from.
    m_pViewAllocator = allocator;
    // The base view has to exist first, since the sprites and rows below are made with this view
    // as their parent.
    CView::Create(id, priority, region, parent, allocator);
    m_ePerson = officer;
    if (officer == -1) {
        SetRandomPerson();
    }
    m_apcSprite[SPRITE_BACK] =
        pane_parts::pcPlateSprite(allocator, this, kaBiographySprite[SPRITE_BACK], priority + 1, 537, 545, 44);
    m_apcSprite[SPRITE_PORTRAIT] = pane_parts::pcOwnSprite(allocator, this, kaBiographySprite[SPRITE_PORTRAIT], priority + 2);
    m_apcSprite[SPRITE_TEXT_BOX] =
        pane_parts::pcPlateSprite(allocator, this, kaBiographySprite[SPRITE_TEXT_BOX], priority + 2, 667, 675, 68);
    m_apcSprite[SPRITE_TEXT] = pane_parts::pcOwnSprite(allocator, this, kaBiographySprite[SPRITE_TEXT], priority + 2);
    // A row that cannot be allocated leaves a null entry, and the panel goes on without it; this
    // is why the later loops test each row.
    for (int32_t r = 0; r < kRowNum; ++r) {
        CParamView2* row = pNewWidgetObject<CParamView2>(allocator);
        if (row != nullptr) {
            row->Create(id + static_cast<uint32_t>(r) + 1, priority + 2, &kaBiographyRow[r].region, &kaBiographyRow[r].layout, this,
                        allocator, r == 0 ? 24 : 20);
            // The ability rows get their fixed labels here. Row 0 has an empty title, and
            // RenderPerson later puts the officer's names in its left column.
            row->set_left(kaBiographyRow[r].strTitle);
        }
        m_apcRow[r] = row;
    }
    // Rendering comes after the sprites and rows are made because it writes into them; with a
    // missing surface it returns without drawing.
    RenderPerson();
    RenderText();
    // Marks that there is something to release; Destroy skips the sprites and rows while this is
    // 0.
    m_nCreated = 1;
}

// Reuses the surfaces and rows that Create made. Before Create it only stores the officer, as both
// render steps find no surface.
void CBiographyView::UpdatePerson(EPerson officer)
{
    m_ePerson = officer;
    if (officer == -1) {
        SetRandomPerson();
    }
    RenderPerson();
    RenderText();
}

void CBiographyView::RenderPerson()
{
    CQuorSurface* portrait =
        m_apcSprite[SPRITE_PORTRAIT] != nullptr ? m_apcSprite[SPRITE_PORTRAIT]->pGetOwnSurface() : nullptr;
    if (portrait == nullptr) {
        return;
    }
    CPerson* person = pcBound(g_GameData.cGetPersonElement()->pcGetPerson(m_ePerson));
    // Without a record the portrait is blanked and the right columns are emptied, so no values of
    // the previous officer remain.
    if (person == nullptr) {
        portrait->DrawFillClear(0);
        for (CParamView2* row : m_apcRow) {
            if (row != nullptr) {
                row->set_right("");
            }
        }
        return;
    }
    if (quorframebuffer* cache = GetQuorFrameBuffer()) {
        CQuorSurface* face = nullptr;
        int texture = 0;
        tagRECT rect{0, 0, 0, 0};
        cache->create(person->nGetFace(), static_cast<enDiffSize>(0), face, texture, rect);
        if (face != nullptr) {
            // Source and target are both the full 360 x 512 of the portrait sprite, so the face is
            // copied without scaling; the rectangle returned by the cache is not used.
            const CREGION whole(0, 0, 360, 512);
            LayoutHelper::DrawSurface(portrait, face, whole, whole, 255, static_cast<DRAW_ACCESS_MODE>(0),
                                      static_cast<DRAW_TYPE>(0));
        }
    } else {
        return;
    }
    if (m_apcRow[0] != nullptr) {
        // NameRow writes 15 + 2 + 37 = 54 bytes and a terminator, well within this buffer.
        char text[128];
        NameRow(strOf(&SParamPerson::str_name, person), strOf(&SParamPerson::str_azaname, person),
                strOf(&SParamPerson::str_rubi, person), strOf(&SParamPerson::str_azarubi, person), text, sizeof(text));
        m_apcRow[0]->set_left(text);
    }
    // The order must match rows 1 to 4 of kaBiographyRow, because ability a goes into row a + 1
    // beside that row's label. The values are the base ones.
    int32_t (*const abilities[4])(void*) = {&SParamPerson::i_tousotsu_base, &SParamPerson::i_buryoku_base,
                                           &SParamPerson::i_chiryoku_base, &SParamPerson::i_seiji_base};
    for (int32_t a = 0; a < 4; ++a) {
        if (m_apcRow[a + 1] != nullptr) {
            m_apcRow[a + 1]->set_right(abilities[a](person));
        }
    }
}

void CBiographyView::RenderText()
{
    CQuorSurface* surface = m_apcSprite[SPRITE_TEXT] != nullptr ? m_apcSprite[SPRITE_TEXT]->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    // Surface and string are cleared before the officer is looked up, so an officer without a
    // record leaves both blank instead of showing the last biography.
    surface->DrawFillClear(0);
    m_szText[0] = 0;
    CPerson* person = pcBound(g_GameData.cGetPersonElement()->pcGetPerson(m_ePerson));
    if (person == nullptr) {
        return;
    }
    // Fourteen lines of 42 bytes come to 588 bytes, which leaves room in the 1024-byte buffer for
    // the line breaks. Raising either limit means checking m_szText's size again.
    ConvertAutoLFString(m_szText, sizeof(m_szText), SParamPerson::str_retsuden(person), kTextColumns, kTextLines,
                        KINSOKU_HANG);
    LayoutHelper::DrawTextInRegion(surface, CREGION(0, 0, 460, 332), m_szText, TEXT_LOCATE_LEFT,
                                   static_cast<EFontColor>(0), static_cast<EFontType>(0));
}

// May run more than once, since removal from the manager, the dialog and the destructor each call
// it. The created flag lets the sprites and rows be released only the first time; the base part
// runs on each call.
void CBiographyView::Destroy()
{
    if (m_nCreated != 0) {
        for (CImageSprite*& sprite : m_apcSprite) {
            DropTerminated(sprite, m_pViewAllocator);
        }
        for (CParamView2*& row : m_apcRow) {
            if (row != nullptr) {
                row->Destroy();
                DelView(row);
                DeleteWidgetObject(row, m_pViewAllocator);
            }
        }
        m_nCreated = 0;
    }
    CView::Destroy();
}

// The sprites and rows are switched one by one in addition to the view itself.
void CBiographyView::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->SetVisible(visible);
        }
    }
}

bool CBiographyView::bAddToManager()
{
    AddSprites(m_apcSprite);
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            AddView(row);
        }
    }
    return CView::bAddToManager();
}

// Removal also destroys the contents, so the panel must go through Create again before it can be
// shown.
bool CBiographyView::bRemoveFromManager()
{
    Destroy();
    return CView::bRemoveFromManager();
}

// ======== the dialog ========

CLoadingBiographyDialog::~CLoadingBiographyDialog()
{
    // Close returns early when the dialog is not open, so Destroy is still needed to drop a panel
    // that is left over.
    Close();
    Destroy();
}

void CLoadingBiographyDialog::SetOpeningPictureLoader(PFN_OPENING_PICTURE loader) { s_pfnOpeningPicture = loader; }

// Paints the main surface first, then makes the window that shows it, then the panel on top. When
// no main surface is available the window and panel are still made, without a base sprite.
void CLoadingBiographyDialog::Open()
{
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(m_pAllocator);
    m_pcMainSurface = g_QuorDialogManager.pcGetMainSurface(m_nMainSurface, 0);
    if (m_pcMainSurface != nullptr) {
        m_pcMainSurface->DrawFillClear(0);
        CQuorSurface* picture = nullptr;
        const uint32_t count =
            s_pfnOpeningPicture != nullptr ? s_pfnOpeningPicture(kOpeningPicture, picture, allocator) : 0;
        if (count != 0 && picture != nullptr) {
            // The 320 x 180 picture is enlarged four times in both directions to fill the 1280 x
            // 720 screen.
            LayoutHelper::DrawSurface(m_pcMainSurface, picture, CREGION(0, 0, 320, 180), CREGION(0, 0, 1280, 720), 255,
                                      static_cast<DRAW_ACCESS_MODE>(2), static_cast<DRAW_TYPE>(0));
        }
        // The pixels are already in the main surface, so the picture is released at once. This is
        // tested apart from the count, so a picture returned with a count of 0 is released as
        // well.
        if (picture != nullptr) {
            uint32_t release = count;
            CQuorSurface::DestroyFromStream(picture, release);
        }
    }
    CWindow::Create(kDialogId, kDialogPriority, CREGION(0, 0, 1280, 720), nullptr, allocator);
    if (m_pcMainSurface != nullptr) {
        const CREGION whole(0, 0, m_pcMainSurface->nGetWidth(), m_pcMainSurface->nGetHeight());
        CreateBaseSprite(whole);
        // The base sprite shows the main surface itself, which therefore has to stay with the
        // dialog until Close.
        SetBaseSpriteSurface(m_pcMainSurface);
        SetBaseSpriteSurfaceRegion(whole);
    }
    CCafeSurfaceUtil::Present();
    m_pcView = pNewWidgetObject<CBiographyView>(allocator);
    if (m_pcView != nullptr) {
        // The panel is centred across the screen: 128 + 1024 + 128 = 1280. Officer -1 makes Create
        // draw one at random, so each Open can show another.
        m_pcView->Create(kViewId, kDialogPriority + 1, CREGION(128, 131, 1024, 454), this, allocator,
                         static_cast<EPerson>(-1));
    }
    CCafeSurfaceUtil::Present();
    CWindow::Open();
    SetVisible(1);
}

void CLoadingBiographyDialog::Close()
{
    if (!isOpen()) {
        return;
    }
    CWindow::Close();
    // The surface goes back under the same m_nMainSurface that Open used, and the pointer is then
    // cleared so that it is not used after that. The panel is left for Destroy.
    g_QuorDialogManager.TurnMainSurface(m_nMainSurface);
    m_pcMainSurface = nullptr;
    bRemoveFromManager();
}

void CLoadingBiographyDialog::Destroy()
{
    if (m_pcView != nullptr) {
        DelView(m_pcView);
        m_pcView->Destroy();
        // The panel's own allocator comes first, because SetAllocator may have changed
        // m_pAllocator since Open made the panel.
        DeleteWidgetObject(m_pcView, m_pcView->pGetAllocator() != nullptr ? m_pcView->pGetAllocator()
                                                                           : pWidgetAllocator(m_pAllocator));
    }
    CView::Destroy();
}

bool CLoadingBiographyDialog::bAddToManager()
{
    if (m_pcView != nullptr) {
        AddView(m_pcView);
    }
    return CView::bAddToManager();
}

// Unlike the panel's version this destroys nothing; the panel stays until Destroy.
bool CLoadingBiographyDialog::bRemoveFromManager() { return CView::bRemoveFromManager(); }
