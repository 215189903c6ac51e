// What the new-force registry and its colour dialog show: the registry's backdrop, face panel, name
// plates, colour swatches, count rows, sovereign texts and face surfaces with the focus bands of its
// buttons, and the colour dialog's caption row, panel and colour-button surfaces.
#include <cstdio>

#include "gamedata/game_data.h"
#include "startup/newgame/new_force.h"
#include "startup/newgame/new_force_manage.h"
#include "startup/newgame/newgame_view_parts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/panes/di_minimap_view.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace new_force_manage_view_cpp {

using newgame_parts::Drop;
using newgame_parts::Show;

// "本拠", "勢力色選択"
constexpr const char* kHomeLabel = "\x96\x7B\x8B\x92";
constexpr const char* kColorCaption = "\x90\xA8\x97\xCD\x90\x46\x91\x49\x91\xF0";
// Distance between the left edges of two neighbouring slot columns. With the name plate at x 11
// and 240 wide, column 3 runs from 773 to 1013, inside the 1024 of the registry box.
constexpr int32_t kColumnStep = 254;
// Design sizes that ptCentred places on the screen. The regions below count from the box's top
// left corner and may reach beyond it: the backdrop begins at -80 and is 1184 wide, so it
// overhangs the 1024 box by 80 on both sides.
constexpr CNPOINT kRegistryBox{1024, 400};
constexpr CNPOINT kColorBox{420, 196};
// The registry's sprites: backdrop, face panel (one each), name plate and swatch (per column).
constexpr CREGION kBackdrop{-80, 0, 1184, 400};
constexpr CREGION kFacePanel{9, 20, 1006, 264};
constexpr CREGION kNamePlate{11, 239, 240, 34};
constexpr CREGION kSwatch{197, 349, 22, 22};
constexpr int32_t kBackdropParts[2] = {537, 545};
constexpr int32_t kFacePanelParts[2] = {640, 648};
constexpr int32_t kNamePlateParts[2] = {583, 591};
// Shared by both dialogs: the registry shows it as a sprite coloured through SetColour, the colour
// dialog draws it tinted into its button surfaces.
constexpr int32_t kSwatchPart = 1237;
constexpr int32_t kSpriteGroups[4] = {44, 65, 52, 86};
constexpr int32_t kCancelGroup = 95;
// The rows: the city count and the box behind the swatch.
constexpr CREGION kCountRow{168, 296, 80, 36};
constexpr CREGION kSwatchRow{168, 342, 80, 36};
constexpr CParamView2::SLayoutParam kRowLayout{10, 60, 0, 32, 24, 2, 8};
// The texts of a column: the sovereign's name, the label and the city.
constexpr CREGION kNameText{30, 243, 80, 20};
constexpr CREGION kLabelText{140, 243, 40, 20};
constexpr CREGION kCityText{200, 243, 40, 20};
constexpr auto kNameColour = static_cast<EFontColor>(0);
constexpr auto kLabelColour = static_cast<EFontColor>(5);
// The face buttons' surfaces and the picture inside them.
constexpr CNPOINT kFaceSize{240, 242};
constexpr int32_t kFaceInset = 3;
// The focus bands of the three kinds of button (face, city, colour).
constexpr LayoutHelper::SLayout kBands[3] = {{-42, 16, 1108, 272}, {-42, 292, 1108, 44}, {-42, 338, 1108, 44}};
// The colour dialog: its caption row and panel, its buttons and their parts.
constexpr CREGION kColorPanel{0, 0, 420, 196};
constexpr CParamView2::SLayoutParam kCaptionLayout{5, 410, 2, 0, 0, 2, 4};
constexpr int32_t kColorPanelParts[2] = {1399, 1407};
constexpr int32_t kColorPanelGroup = 94;
constexpr int32_t kColorButtonGroup = 86;
constexpr CNPOINT kColorButtonSize{52, 52};
constexpr int32_t kColorStateParts[6] = {1238, 1239, 1240, 1241, 1242, 1243};
constexpr CREGION kSwatchAt{10, 10, 32, 32};
// The swatch sits 2 right and 1 down of its usual place, for the states 2 and 3 in
// DrawColorSurfaces.
constexpr CREGION kSwatchPushedAt{12, 11, 32, 32};
constexpr int32_t kColorMax = 65;

// Moves a design region to the screen. The column shifts x alone; y and the size stay. Example:
// kSwatch in column 2 with offset (128, 160) gives x 197 + 128 + 508 = 833 and y 349 + 160 = 509,
// still 22 by 22.
CREGION rgBox(const CREGION& region, const CNPOINT& offset, int32_t column = 0)
{
    return CREGION(region.x + offset.x + kColumnStep * column, region.y + offset.y, region.width, region.height);
}

// The top left corner that centres the box, read from the screen size at the moment of the call.
// On a 1280 by 720 screen the registry box gives (128, 160). A box larger than the screen gives a
// negative offset.
CNPOINT ptCentred(const CNPOINT& box)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    return CNPOINT((screen.x - box.x) / 2, (screen.y - box.y) / 2);
}

bool isValidForce(const CForce* force)
{
    return force != nullptr && force->pGetRecord() != nullptr && force->IsDataValid();
}

// A name cut to the buffer (empty for none).
void CopyName(const char* name, char (&out)[32])
{
    // At most 31 bytes of the name are kept, since snprintf reserves the last byte for the
    // terminator. The name goes in as an argument, so a percent sign in it is plain text.
    std::snprintf(out, sizeof(out), "%s", name != nullptr ? name : "");
}

}  // namespace new_force_manage_view_cpp

using namespace new_force_manage_view_cpp;

// ======== the registry ========

CNPOINT CNewForceManageDlg::ptGetBoxOffset() { return ptCentred(kRegistryBox); }

// Rows 0 to 3 are the city counts and rows 4 to 7 the boxes behind the swatches; k modulo 4 is the
// column, so row 6 is the swatch box of slot 2. The rows hang under the base view when there is
// one, otherwise under the dialog itself.
void CNewForceManageDlg::CreateParam()
{
    const CNPOINT offset = ptGetBoxOffset();
    CView* base = pcGetBaseView() != nullptr ? static_cast<CView*>(pcGetBaseView()) : this;
    for (int32_t k = 0; k < kRowNum; ++k) {
        const int32_t column = k % kSlotNum;
        // Child ids run from the base to base + 7, one per row. Priority + 2 puts the rows between
        // the backdrop and face panel (+ 1) and the plates and swatches (+ 3); the texts come on
        // top at + 4.
        m_apcRow[k] = newgame_parts::pMakeRow(base, pGetAllocator(), uiGetChildIdBase() + static_cast<uint32_t>(k),
                                              uiGetPriority() + 2,
                                              rgBox(k < kSlotNum ? kCountRow : kSwatchRow, offset, column), kRowLayout,
                                              nullptr);
    }
}

void CNewForceManageDlg::DeleteParam()
{
    for (CParamView2*& row : m_apcRow) {
        newgame_parts::DropRow(row, pGetAllocator());
    }
}

void CNewForceManageDlg::CreateSprite()
{
    // The part groups are held just while the sprites are being made; the matching call with 0 at
    // the end gives them back, so a new exit in between would have to release them too.
    newgame_parts::LoadGroups(kSpriteGroups, 1);
    const CNPOINT offset = ptGetBoxOffset();
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    CField* base = pcGetBaseView() != nullptr ? static_cast<CField*>(pcGetBaseView()) : this;
    const uint32_t q = uiGetPriority();
    m_apcSprite[0] = newgame_parts::pMakePartSprite(base, allocator, rgBox(kBackdrop, offset), q + 1,
                                                    kBackdropParts[0], kBackdropParts[1]);
    m_apcSprite[1] = newgame_parts::pMakePartSprite(base, allocator, rgBox(kFacePanel, offset), q + 1,
                                                    kFacePanelParts[0], kFacePanelParts[1]);
    // Sprites 2 to 5 are the name plates and 6 to 9 the swatches, which fills the ten entries.
    // DrawSlot finds a slot's swatch at 6 + k, so both places must change together.
    for (int32_t k = 0; k < kSlotNum; ++k) {
        m_apcSprite[2 + k] = newgame_parts::pMakePartSprite(base, allocator, rgBox(kNamePlate, offset, k), q + 3,
                                                            kNamePlateParts[0], kNamePlateParts[1]);
        m_apcSprite[6 + k] =
            newgame_parts::pMakePartSprite(base, allocator, rgBox(kSwatch, offset, k), q + 3, kSwatchPart, 0);
    }
    newgame_parts::LoadGroups(kSpriteGroups, 0);
}

void CNewForceManageDlg::DeleteSprite()
{
    for (CImageSprite*& sprite : m_apcSprite) {
        Drop(sprite, pGetAllocator());
    }
}

void CNewForceManageDlg::CreateFontSprite()
{
    const CNPOINT offset = ptGetBoxOffset();
    CField* base = pcGetBaseView() != nullptr ? static_cast<CField*>(pcGetBaseView()) : this;
    for (int32_t k = 0; k < kSlotNum; ++k) {
        const CREGION* regions[3] = {&kNameText, &kLabelText, &kCityText};
        for (int32_t i = 0; i < 3; ++i) {
            // Three consecutive entries per slot: slot 2 owns texts 6, 7 and 8.
            m_apcLabel[3 * k + i] =
                newgame_parts::pMakeText(base, pGetAllocator(), rgBox(*regions[i], offset, k), uiGetPriority() + 4);
        }
        // This label is the same for every slot and is drawn once here; the name and the city are
        // drawn by DrawSlot whenever the slot's force changes what they show.
        newgame_parts::DrawText(m_apcLabel[3 * k + 1], kHomeLabel, TEXT_LOCATE_LEFT, kLabelColour);
    }
}

void CNewForceManageDlg::DeleteFontSprite()
{
    for (CFontSprite*& text : m_apcLabel) {
        Drop(text, pGetAllocator());
    }
}

void CNewForceManageDlg::CreateCancelButton()
{
    // The flag pairs each load of the group with one release: a repeated create loads nothing
    // more, and a delete without a create releases nothing.
    if (!m_bCancelGroup) {
        LoadDialogParts(kCancelGroup, 1);
        m_bCancelGroup = true;
    }
}

void CNewForceManageDlg::DeleteCancelButton()
{
    if (m_bCancelGroup) {
        LoadDialogParts(kCancelGroup, 0);
        m_bCancelGroup = false;
    }
}

// Has to run after the face and text buttons exist, because a button that is still null gets no
// focus entry. The order within a slot is face, city, colour, so band 3 * 1 + 2 = 5 belongs to the
// colour button of slot 1.
void CNewForceManageDlg::CreateFocus()
{
    const CNPOINT offset = ptGetBoxOffset();
    for (int32_t k = 0; k < kSlotNum; ++k) {
        CView* views[3] = {m_apcFace[k], m_apcText[k], m_apcText[kSlotNum + k]};
        for (int32_t kind = 0; kind < 3; ++kind) {
            // The list is given the address of the band, so the bands live in the dialog and not
            // on the stack. They carry no column step: the four buttons of one kind have equal
            // bands that span the whole row, and the three kinds lie one below the other (y 16 to
            // 288, 292 to 336, 338 to 382).
            LayoutHelper::SLayout& band = m_aFocusBand[3 * k + kind];
            band = LayoutHelper::SLayout{kBands[kind].x + offset.x, kBands[kind].y + offset.y, kBands[kind].width,
                                         kBands[kind].height};
            if (views[kind] != nullptr) {
                AddFocusList(views[kind], &band);
            }
        }
    }
    // A fixed screen point that does not follow the box offset; on a 1280 by 720 screen it
    // coincides with the box's top left corner.
    const CNPOINT start(128, 160);
    InitializeFocus(this, &start, 1);
}

// Takes the city count, the face number and the swatch colour from m_anCities, m_anFace and
// m_auiSwatch, so these must be set for slot k before the call. The force supplies just the
// sovereign's name and city; with a null force both buffers become empty strings.
void CNewForceManageDlg::DrawSlot(int32_t k, const CForce* force)
{
    if (CParamView2* row = m_apcRow[k]) {
        row->set_right(m_anCities[k]);
    }
    // The face: the sovereign's picture on the six state surfaces, the placeholder without one.
    CQuorNarButton* face = m_apcFace[k];
    if (face != nullptr) {
        // The six surfaces must be there before the picture is drawn into them. The picture keeps
        // a border of 3 on each side, so it covers 234 by 236 of the 240 by 242 button.
        newgame_parts::MakeStateSurfaces(m_apcFaceSurface[k], kFaceSize, pGetAllocator());
        LayoutHelper::CreatePersonButtonSurface(
            m_anFace[k], static_cast<enDiffSize>(0), CREGION(0, 0, kFaceSize.x, kFaceSize.y),
            CREGION(kFaceInset, kFaceInset, kFaceSize.x - 2 * kFaceInset, kFaceSize.y - 2 * kFaceInset), nullptr,
            CREGION(), static_cast<ESurfaceParts>(-1), CNPOINT(0, 0), m_apcFaceSurface[k], pGetAllocator(), 6, 0, 1, 0,
            0);
        // The surfaces remain in m_apcFaceSurface and the button is handed that array; the redraw
        // after it brings the new picture onto the button.
        face->SetImageSurface(m_apcFaceSurface[k], nullptr);
        face->DrawButton(0);
    }
    if (CImageSprite* swatch = m_apcSprite[6 + k]) {
        swatch->SetColour(m_auiSwatch[k]);
    }
    // Each link of the chain is tested before the next is followed: force, sovereign, the
    // sovereign's record, then the city where that person is located. A break at any point ends in
    // null, and CopyName turns that into an empty text.
    const CPerson* sovereign =
        force != nullptr ? g_GameData.cGetPersonElement()->pcGetPerson(force->eGetSovereign()) : nullptr;
    const CCity* city = sovereign != nullptr && sovereign->pGetRecord() != nullptr
                            ? g_GameData.cGetCityElement()->pcGetCity(sovereign->eGetLocationCity())
                            : nullptr;
    CopyName(sovereign != nullptr && sovereign->pGetRecord() != nullptr ? sovereign->strGetFullName() : nullptr,
             m_aszName[k]);
    CopyName(city != nullptr && city->pGetRecord() != nullptr ? city->strGetName() : nullptr, m_aszCity[k]);
    if (m_apcLabel[3 * k] != nullptr && m_apcLabel[3 * k + 1] != nullptr) {
        newgame_parts::DrawText(m_apcLabel[3 * k], m_aszName[k], TEXT_LOCATE_LEFT, kNameColour);
        newgame_parts::DrawText(m_apcLabel[3 * k + 2], m_aszCity[k], TEXT_LOCATE_LEFT, kNameColour);
    }
}

bool CNewForceManageDlg::bAddToManager()
{
    // The base view under the dialog, with the rows and text buttons under it.
    AddContentView(nullptr);
    // Sprites and texts are registered one by one, apart from the content view. Entries that were
    // not created are skipped.
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    for (CFontSprite* text : m_apcLabel) {
        if (text != nullptr) {
            text->bAddToManager();
        }
    }
    return CStartupBaseDialog::bAddToManager();
}

// ======== the colour dialog ========

void CNewForceColorDlg::CreateParam()
{
    const CNPOINT offset = ptCentred(kColorBox);
    CView* base = pcGetBaseView() != nullptr ? static_cast<CView*>(pcGetBaseView()) : this;
    // The row takes the whole 420 by 196 panel as its region and lies one priority above the
    // backdrop, which is made at + 1.
    m_pcCaption = newgame_parts::pMakeRow(base, pGetAllocator(), uiGetChildIdBase(), uiGetPriority() + 2,
                                          rgBox(kColorPanel, offset), kCaptionLayout, kColorCaption);
}

void CNewForceColorDlg::CreateSprite()
{
    // Held for the making of the backdrop and released straight after, as in the registry's
    // CreateSprite.
    LoadDialogParts(kColorPanelGroup, 1);
    CField* base = pcGetBaseView() != nullptr ? static_cast<CField*>(pcGetBaseView()) : this;
    m_pcBackdrop = newgame_parts::pMakePartSprite(base, pGetAllocator(), rgBox(kColorPanel, ptCentred(kColorBox)),
                                                  uiGetPriority() + 1, kColorPanelParts[0], kColorPanelParts[1]);
    LoadDialogParts(kColorPanelGroup, 0);
}

// Fetches its parts from the parts manager, so it is called while CreateColorButton holds the
// button group.
void CNewForceColorDlg::DrawColorSurfaces(int32_t k)
{
    newgame_parts::MakeStateSurfaces(m_apcSurface[k], kColorButtonSize, pGetAllocator());
    const int32_t colour = m_anColor[k];
    CREGION swatchFrom;
    // pGetParts also fills swatchFrom, the source region for the draw below. Without a parts
    // manager or without the part, the buttons are drawn with no swatch.
    CQuorSurface* swatch = pGetPartsMgr() != nullptr
                               ? pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(kSwatchPart), &swatchFrom)
                               : nullptr;
    const SColor_BE main = sGetForceColour(colour).cloth;
    // Packs A, R, G, B from the high byte down on the 64 scale: alpha is the full 64 and each
    // colour byte is divided by 4. A cloth colour of (200, 100, 40) becomes 50, 25, 10, packed as
    // 0x4032190A; a byte of 255 becomes 63.
    const uint32_t tint = (64u << 24) | (uint32_t{main.byR()} >> 2 << 16) | (uint32_t{main.byG()} >> 2 << 8) |
                          (uint32_t{main.byB()} >> 2);
    for (int32_t s = 0; s < 6; ++s) {
        CQuorSurface* surface = m_apcSurface[k][s];
        if (surface == nullptr) {
            continue;
        }
        // Cleared first, so that nothing of an earlier drawing stays under the button part. The
        // swatch has to follow the part, or the part would cover it.
        surface->DrawFillClear(0);
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kColorStateParts[s]), surface,
                                            CREGION(0, 0, kColorButtonSize.x, kColorButtonSize.y),
                                            static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(1));
        if (swatch != nullptr && colour >= 0 && colour <= kColorMax) {
            LayoutHelper::DrawSurface(surface, swatch, swatchFrom, s == 2 || s == 3 ? kSwatchPushedAt : kSwatchAt,
                                      tint, 255, static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(2));
        }
    }
}

void CNewForceColorDlg::CreateColorButton()
{
    const CNPOINT offset = ptCentred(kColorBox);
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    LoadDialogParts(kColorButtonGroup, 1);
    // Two rows of five, 74 apart in both directions. Button 7 is column 2 of row 1, at 36 + 148 =
    // 184 and 51 + 74 = 125 in the panel. The last column ends at 384 and the second row at 177,
    // within 420 by 196.
    for (int32_t k = 0; k < kColorNum; ++k) {
        auto* button = pNewWidgetObject<CQuorButton>(allocator);
        if (button == nullptr) {
            // A failed allocation leaves this entry null and goes on with the next colour, so
            // callers of pcGetColorButton have to expect null.
            continue;
        }
        button->Create(uiGetId() + CNewForceManageDlg::kFaceButtonIdOffset + static_cast<uint32_t>(k),
                       uiGetPriority() + 2,
                       CREGION(offset.x + 36 + (k % 5) * 74, offset.y + 51 + (k / 5) * 74, kColorButtonSize.x,
                               kColorButtonSize.y),
                       this, allocator);
        DrawColorSurfaces(k);
        button->SetImageSurface(m_apcSurface[k], nullptr);
        // Whether a colour is free is decided here, once, when the button is made; a colour in use
        // stays visible but cannot be pushed.
        button->SetPushable(bIsReservedOrInvalid(m_anColor[k]) ? 0 : 1);
        AddView(button);
        m_apcButton[k] = button;
    }
    LoadDialogParts(kColorButtonGroup, 0);
}

void CNewForceColorDlg::DeleteColorButton()
{
    // The button goes before its surfaces, because SetImageSurface gave it these surfaces; the
    // other order would leave a live button with released images.
    for (int32_t k = 0; k < kColorNum; ++k) {
        newgame_parts::DropView(m_apcButton[k], pGetAllocator());
        newgame_parts::DropStateSurfaces(m_apcSurface[k]);
    }
}

bool CNewForceColorDlg::bAddToManager()
{
    AddContentView(nullptr);
    if (m_pcBackdrop != nullptr) {
        m_pcBackdrop->bAddToManager();
    }
    return CStartupBaseDialog::bAddToManager();
}
