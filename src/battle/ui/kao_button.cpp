// The officer face button: building its parts, placing, showing and layering them, and the per-frame
// refresh of numbers, signs, the shade, the tactic highlight and the cursor.
#include "battle/ui/kao_button.h"

#include <algorithm>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_button.h"
#include "battle/ui/btl_command_window.h"
#include "battle/ui/btl_command_window_util.h"
#include "battle/ui/unit_icon.h"
#include "gamedata/adjust_param.h"
#include "gamedata/tactics.h"
#include "params/param_arms.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// UI parts of the face button.
constexpr int32_t kPartPlatePlayers = 2360;
constexpr int32_t kPartPlateOthers = 2361;
constexpr int32_t kPartFrame = 2362;
constexpr int32_t kPartStatusIcon = 2536;
constexpr int32_t kPartEnduranceLabel = 2327;
constexpr int32_t kPartTacticPlate = 2456;
constexpr int32_t kPartTacticNames = 5058;
constexpr int32_t kPartHeadQuarters = 2324;
constexpr int32_t kPartReawake = 5108;
constexpr int32_t kPartCursorPlayers = 2319;
constexpr int32_t kPartCursorOthers = 2320;
constexpr int32_t kPartKeyGuide = 2481;
// The tactic-name sheet's cells, 32 to a column.
constexpr int32_t kNameCellWidth = 40;
constexpr int32_t kNameCellHeight = 32;
// A tactic's number is split by this into column and row of the sheet, see CreateSenpouName.
constexpr int32_t kNameCellsPerColumn = 32;
// The digits of the tactic cost and the numbers.
constexpr int32_t kDigitKindTroops = 2;
constexpr int32_t kDigitKindEndurance = 4;
constexpr int32_t kDigitSpacing = -5;
constexpr uint32_t kNumberDigits = 5;
// The shade's colour and the area it is filled over.
constexpr uint32_t kShadeColour = 0xC0040404u;
// The re-awake periods: tuning parameters, the floor of the second and the period under it.
constexpr int32_t kParamReawake = 208;
constexpr int32_t kParamReawakeHealing = 873;
constexpr int32_t kReawakeHealingFloor = 1000;
// Equal to the floor divided by 100, so the second period does not drop below 10: a parameter of
// 999 gives 10, 1000 gives 10 and 2500 gives 25.
constexpr int32_t kReawakeHealingShort = 10;
// The other bars' cursor: its rest rectangle.
const CREGION kCursorRest(-3, 0, 64, 88);
// The player's cursor pulse reads the icons' second cycle.
constexpr int32_t kPulseCycle = 1;
// The states the signs follow.
constexpr int32_t kStateHeadQuarters = 6;
// Compared with eGetState. It is separate from the kUnitReawake flag in dwGetState, which controls
// the shade.
constexpr int32_t kStateReawake = 14;

constexpr DRAW_TYPE kPlain = static_cast<DRAW_TYPE>(CQuorSprite::kDrawTypePlain);

// A sprite showing a UI part with the part's size at pos under parent, registered; false (the sprite
// left empty) when the part is not loaded.
bool bShowPart(CQuorSprite& sprite, int32_t part, uint32_t priority, CField* parent, const CNPOINT& pos, int32_t visible)
{
    CREGION source;
    CQuorSurface* surface = btl_bar::pUIPart(part, source);
    // pUIPart fills in source as well as returning the surface, so source may be used after this
    // test only.
    if (surface == nullptr || !sprite.bCreate(surface, priority, parent, kPlain)) {
        return false;
    }
    sprite.SetSrcRegion(source);
    sprite.SetArea(CREGION(pos.x, pos.y, source.width, source.height));
    sprite.SetVisible(visible);
    // Registered last, when region, area and visibility are already set.
    sprite.bAddToManager();
    return true;
}

// The same for an image sprite, which takes the part by number and needs an allocator. False again
// means that the sprite was not registered.
bool bShowPart(CImageSprite& sprite, int32_t part, uint32_t priority, CField* parent, const CNPOINT& pos, int32_t visible,
               ovra::IMemoryAllocator* allocator)
{
    if (!sprite.bInitialize(pos, priority, static_cast<ESurfaceParts>(part), parent, 0, allocator)) {
        return false;
    }
    sprite.SetVisible(visible);
    sprite.bAddToManager();
    return true;
}

// Leaves the manager first, so that the manager does not hold a sprite that has been destroyed.
// Sprites that this bar did not create go through here as well.
void Drop(CQuorSprite& sprite)
{
    sprite.bRemoveFromManager();
    sprite.Destroy();
}

void Drop(CImageSprite& sprite)
{
    sprite.bRemoveFromManager();
    sprite.Terminate();
}

// Either flag is enough. Both states put the shade over the face; UpdateRecoveryFaceSprite then
// tells them apart.
bool isRoutedOrDown(const CUnitFormation& unit)
{
    return (unit.dwGetState() & (CUnitFormation::kUnitRouted | CUnitFormation::kUnitReawake)) != 0;
}

}  // namespace

// Passing null makes Destroy free the button with the allocator remembered from Create. After an
// explicit Destroy this call returns at once.
CKaoButton::~CKaoButton() { Destroy(nullptr); }

// True for a unit on the player's bar that belongs to one of the user's two armies. A first user
// army of -1 means there is no human player, and then no unit qualifies. UpdateUnitInfo uses this
// to decide whether the tactic highlight is handled.
bool CKaoButton::isPlayable() const
{
    if (m_pUnit == nullptr || g_pBtlSceneManager == nullptr || m_nPlayersBar == 0) {
        return false;
    }
    const int32_t first = g_pBtlSceneManager->nGetUserArmy(0);
    return first != -1 && (m_pUnit->nGetGunzei() == first || m_pUnit->nGetGunzei() == g_pBtlSceneManager->nGetUserArmy(1));
}

// Builds all parts around the plate. A null unit leaves the object uncreated, and a set m_pUnit is
// what most other methods take as the sign that the parts exist. The parts that depend on the
// unit's condition start hidden and are brought in by UpdateUnitInfo.
void CKaoButton::Create(int32_t playersBar, uint32_t id, CUnitFormation* unit, CNPOINT position,
                        ovra::IMemoryAllocator* allocator, CBtlCommandWindow* owner)
{
    if (unit == nullptr) {
        return;
    }
    m_nPlayersBar = playersBar;
    m_pAllocator = allocator;
    m_ptPos = position;
    m_pUnit = unit;
    m_nShown = 1;
    // -1 means that the other bars' cursor animation is not running.
    m_nAnimeFrame = -1;
    m_uiFadeTime = 0;

    // The plate carries every other part; it is placed even when its picture is missing.
    if (!bShowPart(m_Plate, playersBar != 0 ? kPartPlatePlayers : kPartPlateOthers, CBtlMoveWindow::kPriority, owner,
                   CNPOINT(), 1)) {
        m_Plate.Initialize(CBtlMoveWindow::kPriority, CREGION(), owner, kPlain);
    }

    // The face as a draggable button.
    m_pButton = pNewWidgetObject<CBtlDruggableButton>(allocator);
    // The button hangs on the owner window and not on the plate, so it needs the full position.
    // The same ptSide offset is used in SetPos and for the shade; change them together.
    const CNPOINT face = position + ptSide(9, 6, 20);
    if (m_pButton != nullptr &&
        !m_pButton->bCreate(static_cast<int32_t>(id), 0, CREGION(face.x, face.y, kFaceWidth, kFaceHeight), allocator, owner)) {
        // A button that could not be created is released at once. The rest of the class treats a
        // null m_pButton as a face that cannot be pressed.
        m_pButton->Destroy();
        DeleteWidgetObject(m_pButton, allocator);
    }
    m_pFaceSurface = btl_bar::pNewImage(kFaceWidth, kFaceHeight, allocator);
    // The order matters: the face is drawn into m_pFaceSurface first, and SetKaoSurfaceButton then
    // copies that surface into the button's images.
    GetKaoSurface(unit->pcGetSource());
    SetKaoSurfaceButton(kFaceWidth, kFaceHeight, unit->pcGetSource());
    if (playersBar == 0 && m_pButton != nullptr) {
        // Buttons on the other bars make no sound, either when pressed or when refused.
        m_pButton->SetPushSE(-1);
        m_pButton->SetRefuseSE(-1);
    }

    bShowPart(m_StatusIcon, kPartStatusIcon, 15, &m_Plate, ptSide(38, 35, 19), 0);

    m_pArmsSurface = btl_bar::pNewImage(kArmsSize, kArmsSize, allocator);
    m_pArmsFamilySurface = btl_bar::pNewImage(kArmsSize, kArmsSize, allocator);
    // Both images must exist before this draws into them. m_Arms starts with the plain arms
    // picture, and UpdateUnitInfo switches between the two surfaces.
    DrawHeika();
    if (m_pArmsSurface != nullptr && m_Arms.bCreate(m_pArmsSurface, CBtlMoveWindow::kPriority, &m_Plate, kPlain)) {
        m_Arms.SetSrcRegion(CREGION(0, 0, kArmsSize, kArmsSize));
        const CNPOINT at = ptSide(5, 2, 5);
        m_Arms.SetArea(CREGION(at.x, at.y, kArmsSize, kArmsSize));
        m_Arms.SetVisible(1);
        m_Arms.bAddToManager();
    }
    bShowPart(m_Frame, kPartFrame, 0, &m_Plate, ptSide(3, 0, 3), 1);

    const CNPOINT numbers = ptSide(21, 18, 5);
    // Troops and endurance are created at the same spot, right-aligned. That works because
    // UpdateUnitInfo shows one and hides the other, depending on whether the unit has troops left.
    m_Troops.bCreate(static_cast<ESPRITE_NUMBER_TYPE>(kDigitKindTroops), kDigitSpacing, kNumberDigits, allocator, 0,
                     numbers, &m_Plate, SPRITE_NUMBER_ALIGN_RIGHT);
    ShowTroops(1, unit->nGetHeiryoku());
    m_Troops.SetColor(kTroopPlain);
    m_Endurance.bCreate(static_cast<ESPRITE_NUMBER_TYPE>(kDigitKindEndurance), kDigitSpacing, kNumberDigits, allocator, 0,
                        numbers, &m_Plate, SPRITE_NUMBER_ALIGN_RIGHT);
    ShowEndurance(0, 0);
    bShowPart(m_EnduranceLabel, kPartEnduranceLabel, CBtlMoveWindow::kPriority, &m_Plate, ptSide(17, 14, 2), 0);

    if (playersBar != 0) {
        bShowPart(m_TacticPlate, kPartTacticPlate, 0, &m_Plate, position + CNPOINT(4, 80), 1, allocator);
        // Fully transparent until the tactic can be used; FlashSenpouSprite raises it.
        m_TacticPlate.SetAlpha(0);
        const CTactics* tactic = param_arms::pcTactics(unit->eGetTactics());
        if (tactic == nullptr) {
            return;
        }
        CreateSenpouName(unit->eGetTactics());
        // The cost is shown in tens: a tactic costing 60 passes 6, and one costing 100 passes 10,
        // which CreateSenpouCost does not draw.
        CreateSenpouCost(tactic->nGetCost() / 10);
    }

    if (!m_Shade.bInitialize(ptSide(9, 6, 20), 30, CNPOINT(kFaceWidth, kFaceHeight), &m_Plate, nullptr, nullptr, nullptr, 0,
                             0, allocator, 0) ||
        m_Shade.pGetOwnSurface() == nullptr) {
        return;
    }
    // Filled once here. UpdateRecoveryFaceSprite later shows as much of it as it needs by changing
    // the source region, without drawing again.
    m_Shade.pGetOwnSurface()->DrawFill(CREGION(0, 0, 64, 116), kShadeColour, kPlain, 0);
    m_Shade.bAddToManager();
    m_Shade.SetVisible(0);

    bShowPart(m_HeadQuartersSign, kPartHeadQuarters, 0, &m_Plate, CNPOINT(15, 2), 0);
    // The player's bar gets the re-awake sign and the key guide. The other bars get a second copy
    // of the cursor picture, which AnimateOtherCursor uses as the leading frame of its zoom.
    if (playersBar != 0) {
        bShowPart(m_ReawakeSign, kPartReawake, 0, &m_Plate, CNPOINT(15, 2), 0);
        bShowPart(m_Cursor, kPartCursorPlayers, 0, &m_Plate, CNPOINT(0, 0), 0, allocator);
        bShowPart(m_KeyGuide, kPartKeyGuide, 0, &m_Plate, CNPOINT(7, 62), 0, allocator);
    } else {
        bShowPart(m_Cursor, kPartCursorOthers, 0, &m_Plate, CNPOINT(-3, 0), 0, allocator);
        bShowPart(m_ZoomFrame, kPartCursorOthers, 0, &m_Plate, CNPOINT(-2, 0), 0, allocator);
    }
}

// Copies the officer's face from the shared face pictures into the button's own surface. If there
// is no source, the face number is negative or the picture cannot be had, the surface is left as
// it was.
void CKaoButton::GetKaoSurface(const CUnitSrc* source)
{
    quorframebuffer* faces = GetQuorFrameBuffer();
    if (m_pFaceSurface == nullptr || source == nullptr || faces == nullptr || source->nFace < 0) {
        return;
    }
    CQuorSurface* picture = nullptr;
    int32_t texture = 0;
    tagRECT rect{};
    // create reports success as 0, and the picture is checked as well before it is used.
    if (faces->create(source->nFace, static_cast<enDiffSize>(2), picture, texture, rect) != 0 || picture == nullptr) {
        return;
    }
    // The rectangle supplies just the corner of the face within the picture; the size copied is
    // always that of the button.
    m_pFaceSurface->DrawSurfaceCopy(picture, CREGION(rect.left, rect.top, kFaceWidth, kFaceHeight), CNPOINT(0, 0), 1);
}

// Draws from m_pFaceSurface and ignores its arguments, so GetKaoSurface has to run first.
void CKaoButton::SetKaoSurfaceButton(uint32_t /*width*/, uint32_t /*height*/, const CUnitSrc* /*source*/)
{
    if (m_pButton == nullptr || m_pFaceSurface == nullptr) {
        return;
    }
    // Every button state gets the same face. Dimming is done through the sprite's colour in
    // UpdateUnitInfo, not through a different image.
    for (int32_t state = 0; state < BTN_STATE_COUNT; ++state) {
        CQuorSurface* image = m_pButton->pcGetStateImage(state);
        image->DrawFillClear(0);
        image->DrawSurfaceCopy(m_pFaceSurface, CREGION(0, 0, kFaceWidth, kFaceHeight), CNPOINT(0, 0), 1);
    }
}

// Shows the tactic's name as one cell of the name sheet. Whether or not that succeeds, it ends
// with the name dark and the plate transparent.
void CKaoButton::CreateSenpouName(ETactics tactic)
{
    CREGION sheet;
    CQuorSurface* surface = btl_bar::pUIPart(kPartTacticNames, sheet);
    const int32_t t = static_cast<int32_t>(tactic);
    if (surface == nullptr || t < 0 || !m_TacticName.bCreate(surface, 0, &m_Plate, kPlain)) {
        ClearSenpouSprite();
        return;
    }
    // Cells run down the columns: tactic 37 is column 1, row 5, which lies 40 to the right of and
    // 160 below the sheet's corner.
    m_TacticName.SetSrcRegion(CREGION(sheet.x + (t / kNameCellsPerColumn) * kNameCellWidth,
                                      sheet.y + (t % kNameCellsPerColumn) * kNameCellHeight, kNameCellWidth, kNameCellHeight));
    // Keeps the sprite's present position and changes the size alone. SetPos puts the name at its
    // place on the plate.
    const CREGION& at = m_TacticName.rcGetArea();
    m_TacticName.SetArea(CREGION(at.x, at.y, kNameCellWidth, kNameCellHeight));
    m_TacticName.SetVisible(1);
    m_TacticName.bAddToManager();
    ClearSenpouSprite();
}

void CKaoButton::CreateSenpouCost(int32_t cost)
{
    if (g_pSpriteNumberManager == nullptr) {
        return;
    }
    const CSpriteNumberManager::SSurfaceInfo digits =
        g_pSpriteNumberManager->sGetSurfaceInfo(static_cast<ESPRITE_NUMBER_TYPE>(kDigitKindTroops));
    // A cost of two digits (or below 0) has no single digit cell on the sheet: it is not shown.
    if (digits.pSurface == nullptr || cost < 0 || cost > 9 || !m_TacticCost.bCreate(digits.pSurface, 1281, &m_Plate, kPlain)) {
        return;
    }
    const int32_t w = static_cast<int32_t>(digits.uiWidth);
    const int32_t h = static_cast<int32_t>(digits.uiHeight);
    // The digits lie side by side from 0, so the figure 6 starts at 6 * w.
    m_TacticCost.SetSrcRegion(CREGION(cost * w, 0, w, h));
    m_TacticCost.SetArea(CREGION(48, 97, w, h));
    m_TacticCost.SetVisible(1);
    m_TacticCost.bAddToManager();
}

// Draws the unit's arms icon and its family icon in the colour of its army. It redraws the
// existing images, so it can be called again when the arms change.
void CKaoButton::DrawHeika()
{
    if (m_pUnit == nullptr) {
        return;
    }
    const int32_t slot = m_pUnit->nGetUnitID();
    // Eight slots make a force and two forces make a side. Slot 19 is force 2, which is side 1,
    // army 0. A negative slot falls back to force 0.
    const int32_t force = slot >= 0 ? slot / 8 : 0;
    const EBTL_COLOR colour = g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->eGetBattleColor(force / 2, force % 2)
                                                            : static_cast<EBTL_COLOR>(0);
    const EHeika arms = m_pUnit->eGetHeika();
    // The family picture is the icon of the arms' category; arms types 3 and 4 show their own.
    const int32_t type = static_cast<int32_t>(arms);
    const EHeika family = type == 3 || type == 4 ? arms : static_cast<EHeika>(m_pUnit->nGetHeikaCategory());
    const CREGION whole(0, 0, kArmsSize, kArmsSize);
    // The two arrays run in parallel: picture i is drawn into target i.
    const EHeika pictures[2] = {arms, family};
    CQuorSurface* targets[2] = {m_pArmsSurface, m_pArmsFamilySurface};
    for (int32_t i = 0; i < 2; ++i) {
        if (targets[i] == nullptr) {
            continue;
        }
        // Cleared first, because an icon drawn over the old one could let it show through, and
        // when no sheet is found the image should end up empty.
        targets[i]->DrawFillClear(0);
        CREGION from;
        CQuorSurface* sheet = CBtlSceneManager::eGetHeikaPartsIndexAndRegion(&from, colour, pictures[i], 1);
        if (sheet != nullptr) {
            targets[i]->DrawSurface(sheet, from, whole, 255, kNeutral, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1), kPlain, 0);
        }
    }
}

// m_Arms goes on using the same surfaces, so redrawing them is enough to change what is on screen.
void CKaoButton::UpdateHeikaSprite() { DrawHeika(); }

// The flag and the number are kept in members beside the sprite, so both must be changed through
// here. ShowEndurance does the same for its number.
void CKaoButton::ShowTroops(int32_t visible, int32_t value)
{
    m_nTroopsVisible = visible;
    m_nTroopsValue = value;
    m_Troops.SetVisibleFlag(visible);
    m_Troops.Update(value);
}

void CKaoButton::ShowEndurance(int32_t visible, int32_t value)
{
    m_nEnduranceVisible = visible;
    m_nEnduranceValue = value;
    m_Endurance.SetVisibleFlag(visible);
    m_Endurance.Update(value);
}

// Moves the whole button. The parts on the plate follow it as their parent; the face button
// belongs to the owner window and has to be moved separately.
void CKaoButton::SetPos(CNPOINT position)
{
    if (m_pUnit == nullptr) {
        return;
    }
    const CREGION& plate = m_Plate.rcGetArea();
    m_Plate.SetArea(CREGION(position.x, position.y, plate.width, plate.height));
    if (m_pButton != nullptr) {
        m_pButton->SetAreaPos(position + ptSide(9, 6, 20));
    }
    if (m_nPlayersBar != 0) {
        // Relative to the plate, so these are constants and do not contain the new position.
        m_TacticPlate.SetAreaPos(CNPOINT(4, 80));
        m_TacticName.SetAreaPos(CNPOINT(9, 79));
    }
    m_ptPos = position;
}

// Moves all parts to a new base priority and keeps their spacing. The shade stays over the face
// button, while numbers, arms and signs stay over the shade and the cursor over them, so a part
// that is added needs its own step here.
void CKaoButton::ChangePriority(uint32_t p)
{
    if (m_pUnit == nullptr) {
        return;
    }
    m_Plate.ChangePriority(p);
    if (m_pButton != nullptr) {
        m_pButton->ChangePriority(p + 1);
    }
    m_TacticPlate.ChangePriority(p + 2);
    m_TacticName.ChangePriority(p + 2);
    m_TacticCost.ChangePriority(p + 2);
    m_Shade.ChangePriority(p + 10);
    m_Endurance.ChangePriority(p + 15);
    m_StatusIcon.ChangePriority(p + 15);
    m_Frame.ChangePriority(p + 19);
    m_Arms.ChangePriority(p + 20);
    m_HeadQuartersSign.ChangePriority(p + 21);
    m_ReawakeSign.ChangePriority(p + 21);
    m_EnduranceLabel.ChangePriority(p + 21);
    m_Troops.ChangePriority(p + 25);
    m_Cursor.ChangePriority(p + 30);
    m_ZoomFrame.ChangePriority(p + 30);
    m_KeyGuide.ChangePriority(p + 35);
}

void CKaoButton::SetEnable(int32_t enable)
{
    if (m_pUnit != nullptr && m_pButton != nullptr) {
        m_pButton->SetEnable(enable);
    }
}

// Shows or hides the parts, with each sign still subject to its own condition. Numbers are set to
// 0 here; UpdateUnitInfo writes the real values.
void CKaoButton::SetVisible(int32_t show)
{
    if (m_pUnit == nullptr) {
        return;
    }
    const CUnitFormation& unit = *m_pUnit;
    // A lost unit in a campaign cannot be brought back on screen. Hiding it is still carried out.
    if (show != 0 && g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isCampaign() != 0 && btl_bar::isLost(unit)) {
        return;
    }
    if (m_pButton != nullptr) {
        m_pButton->SetVisible(show);
    }
    m_Plate.SetVisible(show);
    m_Arms.SetVisible(show);
    m_Frame.SetVisible(show);
    const bool seen = g_pUnitManager != nullptr && g_pUnitManager->bIsVisibleFromViewSide(unit.nGetUnitID());
    ShowTroops(m_nPlayersBar != 0 && seen ? show : 0, 0);
    m_StatusIcon.SetVisible(show);
    // m_nShown still holds the state from before this call, because it is updated at the very end.
    // A button that was hidden therefore comes back without its cursor.
    m_Cursor.SetVisible(m_nShown != 0 ? show : 0);
    if (m_nPlayersBar == 0) {
        m_ZoomFrame.SetVisible(0);
    }
    if (show == 0) {
        // Hiding stops a running cursor animation, so it does not go on from the middle when the
        // button returns.
        m_nAnimeFrame = -1;
    }
    m_TacticPlate.SetVisible(show);
    m_TacticName.SetVisible(show);
    m_TacticCost.SetVisible(show);
    m_Shade.SetVisible(isRoutedOrDown(unit) ? show : 0);
    const bool atHeadQuarters = unit.eGetState() == kStateHeadQuarters;
    m_HeadQuartersSign.SetVisible(atHeadQuarters && m_nPlayersBar != 0 ? show : 0);
    m_ReawakeSign.SetVisible(m_nPlayersBar != 0 && unit.eGetState() == kStateReawake && !btl_bar::isLost(unit) ? show : 0);
    // Endurance takes the place of the troop number once the unit has no troops left, except at
    // headquarters.
    const int32_t endurance = atHeadQuarters || unit.nGetHeiryoku() > 0 ? 0 : show;
    ShowEndurance(endurance, 0);
    m_EnduranceLabel.SetVisible(endurance);
    m_nShown = show;
}

void CKaoButton::FlashSenpouSprite(uint8_t alpha)
{
    m_TacticPlate.SetAlpha(alpha);
    m_TacticName.SetColour(kTacticLit);
}

void CKaoButton::ClearSenpouSprite()
{
    m_TacticPlate.SetAlpha(0);
    m_TacticName.SetColour(kTacticDark);
}

// Brings the button up to date with its unit: first the tactic highlight, then icon, numbers and
// signs, then the cursor, the arms picture and the shade. The shade step comes last because a unit
// that is re-awaking overrides what the earlier steps have shown.
void CKaoButton::UpdateUnitInfo(uint32_t /*unused*/)
{
    if (m_pUnit == nullptr) {
        return;
    }
    CUnitFormation& unit = *m_pUnit;
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (isPlayable()) {
        // While a direction is playing, the highlight is switched off even if the tactic could be
        // used.
        if (g_pBtlDirectionManager != nullptr && g_pBtlDirectionManager->isActive()) {
            ClearSenpouSprite();
        } else if (unit.bExecutableSenpou()) {
            // Lights the name. The plate's alpha set by this call is replaced just below by the
            // fade.
            FlashSenpouSprite(255);
            if (scene != nullptr) {
                scene->TriggerTutorialTactics();
            }
            if (m_uiFadeTime < kFadeMs) {
                // Multiplied before dividing, as the quotient alone would be 0 until the end.
                // Halfway through kFadeMs this gives 127.
                m_TacticPlate.SetAlpha(static_cast<uint8_t>(m_uiFadeTime * 255u / kFadeMs));
                m_uiFadeTime += scene != nullptr ? static_cast<uint32_t>(scene->nGetFrameDelta()) : 0u;
            } else {
                m_TacticPlate.SetAlpha(255);
            }
        } else {
            ClearSenpouSprite();
        }
    }
    if (m_pButton == nullptr) {
        return;
    }
    const int32_t shown = m_nShown;
    const bool atHeadQuarters = unit.eGetState() == kStateHeadQuarters;
    bool seen = g_pUnitManager != nullptr && g_pUnitManager->bIsVisibleFromViewSide(unit.nGetUnitID());
    const bool playerInBattle = scene != nullptr && scene->nGetUserArmy(0) != -1;
    // With a human player in the battle, units of the other bars that are at headquarters count as
    // unseen. Without one, they are shown like any other.
    if (seen && m_nPlayersBar == 0 && playerInBattle && atHeadQuarters) {
        seen = false;
    }
    if (seen) {
        UpdateUnitStatusIcon(&m_StatusIcon, &unit);
        // The call above decides whether the unit has an icon to show; this adds the condition
        // that the button itself is shown.
        m_StatusIcon.SetVisible(m_StatusIcon.isVisible() && shown != 0 ? 1 : 0);
        if (CQuorSprite* face = m_pButton->pcGetBaseSprite()) {
            face->SetColour(kNeutral);
        }
        // When both are active, attrition wins over recovery.
        m_Troops.SetColor(unit.isAttritionActive() ? kTroopDrain : unit.isRecoveryActive() ? kTroopRecover : kTroopPlain);
        const int32_t side = unit.nGetUnitID() / btl::kUnitSlotsPerSide;
        if (atHeadQuarters) {
            // At headquarters the sign appears only while the side's nGetYobihei figure is above
            // zero.
            m_HeadQuartersSign.SetVisible(shown != 0 && scene != nullptr && scene->nGetYobihei(side) > 0 ? 1 : 0);
            m_ReawakeSign.SetVisible(0);
            ShowTroops(0, 0);
        } else if (m_nPlayersBar != 0 && unit.eGetState() == kStateReawake && !btl_bar::isLost(unit)) {
            m_ReawakeSign.SetVisible(shown);
            ShowTroops(0, 0);
            ShowEndurance(0, 0);
            m_EnduranceLabel.SetVisible(0);
        } else {
            m_HeadQuartersSign.SetVisible(0);
            m_ReawakeSign.SetVisible(0);
            if (unit.nGetHeiryoku() > 0) {
                ShowTroops(shown, unit.nGetHeiryoku());
                // Hides the endurance but keeps its last value.
                ShowEndurance(0, m_nEnduranceValue);
                m_EnduranceLabel.SetVisible(0);
            } else {
                // Shown in tens and at least 1: an endurance of 87 shows 8, and one of 5 shows 1
                // and not 0.
                ShowEndurance(shown, std::max(unit.nGetOfficerEndurance() / 10, 1));
                m_EnduranceLabel.SetVisible(shown);
                ShowTroops(0, 0);
            }
        }
    } else {
        m_StatusIcon.SetVisible(0);
        ShowTroops(0, 0);
        ShowEndurance(0, 0);
        m_EnduranceLabel.SetVisible(0);
        if (CQuorSprite* face = m_pButton->pcGetBaseSprite()) {
            // A unit that cannot be seen keeps its face, at reduced brightness and without
            // figures.
            face->SetColour(kHalfBright);
        }
    }
    if (m_nPlayersBar == 0) {
        AnimateOtherCursor();
    } else {
        PulsePlayersCursor();
    }
    // The scene's isKeitouDisp switch replaces the arms icon with the family icon on all buttons.
    // Both are already drawn, so just the surface changes.
    const bool family = scene != nullptr && scene->isKeitouDisp() != 0;
    CQuorSurface* arms = family ? m_pArmsFamilySurface : m_pArmsSurface;
    if (arms != nullptr) {
        m_Arms.SetSurface(arms);
    }
    if (isRoutedOrDown(unit)) {
        if (m_nPlayersBar != 0) {
            UpdateRecoveryFaceSprite();
        }
        // Runs after the general display so that the countdown shade stands alone, without icon or
        // numbers, even though the branch above may just have turned them on.
        if ((unit.dwGetState() & CUnitFormation::kUnitReawake) != 0) {
            m_StatusIcon.SetVisible(0);
            ShowTroops(0, 0);
            ShowEndurance(0, 0);
            m_EnduranceLabel.SetVisible(0);
        }
    } else {
        m_Shade.SetVisible(0);
    }
}

// Plays the zoom of the other bars' cursor, one step per call. Two copies of the frame shrink onto
// the face, the second four steps behind the first; afterwards the cursor rests and pulses like
// the player's.
void CKaoButton::AnimateOtherCursor()
{
    const int32_t f = m_nAnimeFrame;
    if (m_nShown != 0 && f >= 0) {
        if (f <= 7) {
            // k falls from 8 to 1. At f = 0 the frame is 96 by 132 at (-19, -22); at f = 7 it is
            // 68 by 93 at (-5, -2), one step short of the rest rectangle. The colour's top byte
            // climbs from 32 to 60 meanwhile.
            const int32_t k = 8 - f;
            m_ZoomFrame.SetArea(CREGION(kCursorRest.x - (16 * k) / 8, kCursorRest.y - (22 * k) / 8, 64 + (32 * k) / 8,
                                        88 + (44 * k) / 8));
            m_ZoomFrame.SetVisible(1);
            m_ZoomFrame.SetColour((static_cast<uint32_t>(32 + 4 * f) << 24) | 0x404040u);
        } else {
            m_ZoomFrame.SetArea(kCursorRest);
            m_ZoomFrame.SetVisible(0);
            m_ZoomFrame.SetColour(kNeutral);
        }
        // The cursor itself repeats the same path for f from 4 to 11, which gives the trailing
        // effect.
        const int32_t g = f - 4;
        if (g >= 0 && g <= 7) {
            const int32_t k = 8 - g;
            m_Cursor.SetArea(CREGION(kCursorRest.x - (16 * k) / 8, kCursorRest.y - (22 * k) / 8, 64 + (32 * k) / 8,
                                     88 + (44 * k) / 8));
            m_Cursor.SetVisible(1);
            m_Cursor.SetColour((static_cast<uint32_t>(32 + 4 * g) << 24) | 0x404040u);
        } else if (f >= kAnimeLastFrame) {
            m_Cursor.SetArea(kCursorRest);
            m_Cursor.SetColour(kNeutral);
            m_Cursor.SetVisible(1);
        } else if (f <= 3) {
            m_Cursor.SetVisible(0);
        }
        // After the last frame the counter returns to -1, so the next call goes on to the pulse
        // below.
        m_nAnimeFrame = f + 1 > kAnimeLastFrame ? -1 : f + 1;
        return;
    }
    if (m_nShown == 0) {
        m_Cursor.SetArea(kCursorRest);
        m_Cursor.SetColour(kNeutral);
        m_Cursor.SetVisible(0);
        return;
    }
    // Shown and not animating: the cursor pulses.
    PulsePlayersCursor();
}

// Makes the cursor's brightness swell and fade with a cycle shared through CUnitIcon, so all
// buttons pulse in step.
void CKaoButton::PulsePlayersCursor()
{
    if (!m_Cursor.isVisible()) {
        return;
    }
    const SCycle& cycle = CUnitIcon::rGetCommonCycle(kPulseCycle);
    const int64_t m = cycle.nMax;
    const int64_t d = cycle.nValue - m / 2;
    // At least 1, so that a cycle length of 0 or 1 does not lead to a division by zero.
    const int64_t q = std::max<int64_t>(m * m / 2, 1);
    // Two parabolas that meet at 50. With nMax 100, rising goes 50, 100, 50 for values 0, 50, 100,
    // and falling goes 50, 0, 50, which makes one smooth wave.
    const int64_t v = cycle.nRising != 0 ? ((q - d * d) * 100) / q : (d * d * 100) / q;
    // Maps 0 to 64, 50 to 96 and 100 to 128, which is cut to 127.
    const uint32_t c = static_cast<uint32_t>(std::min<int64_t>((6400 + 64 * v) / 100, 127));
    m_Cursor.SetColour(0x40000000u | c << 16 | c << 8 | c);
}

// Places the shade over the face of a unit that is routed or re-awaking. A routed unit is covered
// completely; for the other the shade shrinks as the countdown runs out.
void CKaoButton::UpdateRecoveryFaceSprite()
{
    if (m_pUnit == nullptr || g_pBtlSceneManager == nullptr) {
        return;
    }
    const CUnitFormation& unit = *m_pUnit;
    const int32_t side = unit.nGetUnitID() / btl::kUnitSlotsPerSide;
    const CBtlSceneManager::SInitParam* param = g_pBtlSceneManager->pcGetInitParam();
    int32_t period = 0;
    if (param != nullptr && btl::bSide(side) && (param->auiSideFlags[side] & 0x8u) != 0) {
        const int32_t p = nAdjustParam(kParamReawakeHealing);
        period = p >= kReawakeHealingFloor ? p / 100 : kReawakeHealingShort;
    } else {
        period = nAdjustParam(kParamReawake) / 100;
    }
    // Without a period there is no proportion to work out, and the division below would fail. The
    // shade stays as it is.
    if (period == 0) {
        return;
    }
    const CNPOINT at = ptSide(9, 6, 20);
    // Tested first, so a unit with both flags gets the full shade.
    if ((unit.dwGetState() & CUnitFormation::kUnitRouted) != 0) {
        m_Shade.SetArea(CREGION(at.x, at.y, kFaceWidth, kFaceHeight));
        m_Shade.SetSrcRegion(CREGION(0, 0, kFaceWidth, kFaceHeight));
    } else {
        // Height in proportion to the time left: with period 10 and countdown 4, the shade covers
        // four tenths of the face. The product is formed in 64 bits.
        const int32_t h = static_cast<int32_t>(static_cast<int64_t>(unit.nGetReawakeCountdown()) * kFaceHeight / period);
        // Anchored at the lower edge: the top moves down as the height falls, so the face is
        // uncovered from above.
        m_Shade.SetArea(CREGION(at.x, at.y + kFaceHeight - h, kFaceWidth, h));
        m_Shade.SetSrcRegion(CREGION(0, 0, kFaceWidth, h));
    }
    m_Shade.SetVisible(m_nShown);
}

void CKaoButton::ClearAnimationCursor()
{
    // The player's bar has no zoom animation, so there is nothing to put back.
    if (m_nPlayersBar != 0) {
        return;
    }
    m_ZoomFrame.SetColour(kNeutral);
    m_ZoomFrame.SetArea(kCursorRest);
    m_ZoomFrame.SetVisible(0);
    m_Cursor.SetColour(kNeutral);
    m_Cursor.SetArea(kCursorRest);
    m_Cursor.SetVisible(m_nShown);
}

// Releases all parts. A null unit means never created or already destroyed, so a second call does
// nothing. The argument may be null, in which case the allocator given to Create is used for the
// button.
void CKaoButton::Destroy(ovra::IMemoryAllocator* allocator)
{
    if (m_pUnit == nullptr) {
        return;
    }
    btl_bar::ReleaseImage(m_pFaceSurface);
    Drop(m_TacticPlate);
    Drop(m_TacticName);
    Drop(m_TacticCost);
    Drop(m_Cursor);
    Drop(m_ZoomFrame);
    Drop(m_KeyGuide);
    Drop(m_Plate);
    Drop(m_Arms);
    // Released after m_Arms has been dropped, because that sprite displays one of these two
    // surfaces.
    btl_bar::ReleaseImage(m_pArmsSurface);
    btl_bar::ReleaseImage(m_pArmsFamilySurface);
    Drop(m_Frame);
    Drop(m_StatusIcon);
    if (m_pButton != nullptr) {
        m_pButton->Destroy();
        if (allocator != nullptr) {
            DeleteWidgetObject(m_pButton, allocator);
        } else {
            DeleteWidgetObject(m_pButton, m_pAllocator);
        }
    }
    m_Troops.Destroy();
    m_Endurance.Destroy();
    Drop(m_EnduranceLabel);
    Drop(m_Shade);
    Drop(m_HeadQuartersSign);
    Drop(m_ReawakeSign);
    m_nTroopsVisible = m_nEnduranceVisible = 0;
    m_nTroopsValue = m_nEnduranceValue = 0;
    // Cleared at the end. From here on the methods that test the unit do nothing, and the object
    // can be created again.
    m_pUnit = nullptr;
    m_pAllocator = nullptr;
}
