// The war council's officer and strategist views: their sprites, the refresh from the unit, the
// information balloon while focused and the blinking combo marker.
#include "battle/ui/council_person_view.h"

#include "battle/field/unit_formation.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/campaign_config.h"
#include "battle/ui/unit_locate/locate_person_view.h"
#include "gamedata/person.h"
#include "rules/realm_lookup.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace council_person_view_cpp {

constexpr uint32_t kNeutral = 0x40404040u;
constexpr int32_t kFrameGroup = 52;
constexpr int32_t kFrameFirst = 583;
constexpr int32_t kFrameLast = 591;
constexpr int32_t kPlatePart = 2359;
constexpr int32_t kOfficerMarkerPart = 5053;
constexpr int32_t kStrategistMarkerPart = 5054;
// These part groups stay loaded for as long as a view exists, unlike the frame group, which is
// loaded just to draw the frame.
constexpr int32_t kGroups[3] = {22, 23, 53};
// Added to the view's priority, which puts the marker above the pictures at 1 and the texts at 2.
constexpr uint32_t kMarkerPriority = 16;
// The face size classes of the officer and the strategist pictures.
constexpr int32_t kOfficerFace = 1;
constexpr int32_t kStrategistFace = 2;
// The officer's picture in its face size; the face buttons show no caption columns.
constexpr CNPOINT kOfficerPicture{135, 192};
constexpr int32_t kNoColumns[2] = {-1, -1};
// The balloon's anchor lies this far above the view.
constexpr int32_t kBalloonRise = 40;

// Makes an empty sprite of the region's size. A failed allocation gives null, which the drawing
// and showing helpers below accept, so a view can go on without that sprite.
CImageSprite* pNewSprite(ovra::IMemoryAllocator* allocator, const CREGION& region, uint32_t priority, CField* parent)
{
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite != nullptr) {
        sprite->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), parent,
                            nullptr, nullptr, nullptr, 0, 0, allocator, 1);
    }
    return sprite;
}

CFontSprite* pNewText(ovra::IMemoryAllocator* allocator, const CREGION& region, uint32_t priority, CField* parent)
{
    CFontSprite* sprite = pNewWidgetObject<CFontSprite>(allocator);
    if (sprite != nullptr) {
        sprite->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), parent,
                            allocator);
    }
    return sprite;
}

// Takes down a sprite before giving its memory back, with the same allocator it was made with. A
// null sprite is skipped, so a partly made view can be destroyed as well.
template <class T>
void Free(T*& sprite, ovra::IMemoryAllocator* allocator)
{
    if (sprite != nullptr) {
        sprite->Terminate();
        DeleteWidgetObject(sprite, allocator);
    }
}

// Gives null for a missing sprite, so one test at the caller covers both a missing sprite and a
// missing surface.
CQuorSurface* pSurfaceOf(CImageSprite* sprite) { return sprite != nullptr ? sprite->pGetOwnSurface() : nullptr; }
CQuorSurface* pSurfaceOf(CFontSprite* sprite) { return sprite != nullptr ? sprite->pGetOwnSurface() : nullptr; }

void DrawPart(CImageSprite* sprite, int32_t part, int32_t drawType)
{
    if (CQuorSurface* surface = pSurfaceOf(sprite)) {
        // The part may have transparent areas through which an earlier picture would still show.
        surface->DrawFillClear(0);
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(part), surface,
                                            CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()),
                                            static_cast<DRAW_TYPE>(drawType), static_cast<DRAW_ACCESS_MODE>(1));
    }
}

void Show(CQuorSprite* sprite, int32_t visible)
{
    if (sprite != nullptr) {
        sprite->SetVisible(visible);
    }
}

// Takes or releases the three groups together, releasing in the reverse order. Each Create of a
// view takes them once and its Destroy releases them once, so the calls have to stay paired.
void LoadGroups(int32_t load)
{
    if (load != 0) {
        for (const int32_t group : kGroups) {
            LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
        }
    } else {
        for (int32_t k = 2; k >= 0; --k) {
            LayoutHelper::LoadParts(static_cast<EG1T>(kGroups[k]), 0);
        }
    }
}

// The view lies inside the modal view (or none is modal): its balloon may show.
bool bBalloonAllowed(const CView* view)
{
    const CView* modal = g_WindowSystem.pGetModalView();
    // Climbs from the view through its parents. If the modal view is not among them the view lies
    // behind it and the balloon is refused; with no modal view the loop does not run and the
    // answer is true.
    for (const CField* at = view; modal != nullptr && at != nullptr; at = at->pGetParent()) {
        if (at == modal) {
            return true;
        }
    }
    return modal == nullptr;
}

// The global balloon placed over the view: shown or hidden by the view's balloon switch.
CBalloonInfo* pPlaceBalloon(const CView* view, int32_t balloon)
{
    CBalloonInfo* info = pGetBalloonInfo();
    if (info == nullptr) {
        return nullptr;
    }
    const CNPOINT at = view->ptGetAreaPosAbs();
    // The view's position is made absolute because the balloon does not belong to the view. A view
    // at 200, 300 gives a target at 200, 260 with the view's own size.
    info->SetTargetRegion(CREGION(at.x, at.y - kBalloonRise, view->rcGetArea().width, view->rcGetArea().height));
    if (balloon != 0) {
        info->Show();
    } else {
        info->Hide();
    }
    return info;
}

// The combo marker of a view: a sprite on a picture of the part's size with the part drawn in (hidden),
// placed at region; the picture's size through size (region's size without the part).
CImageSprite* pNewMarker(ovra::IMemoryAllocator* allocator, const CREGION& region, uint32_t priority, CField* parent,
                         int32_t part, int32_t drawType, CNPOINT& size)
{
    CREGION from(0, 0, region.width, region.height);
    CPartsMgr* parts = pGetPartsMgr();
    // The call writes the part's rectangle into from. If the part is missing or empty, that value
    // is replaced by the region's size, so the sprite is not made with a zero size.
    if (parts == nullptr || parts->pGetParts(static_cast<ESurfaceParts>(part), &from) == nullptr || from.width <= 0 ||
        from.height <= 0) {
        from = CREGION(0, 0, region.width, region.height);
    }
    size = CNPOINT(from.width, from.height);
    // The sprite is made at the picture's size so that its surface holds the whole part. The
    // displayed area is cut to the region further down, once the part is drawn.
    CImageSprite* marker = pNewSprite(allocator, CREGION(region.x, region.y, size.x, size.y), priority, parent);
    DrawPart(marker, part, drawType);
    if (marker != nullptr) {
        marker->SetAreaSize(CNPOINT(region.width, region.height));
        marker->SetSrcRegion(CREGION(0, 0, size.x, size.y));
    }
    // The marker starts hidden, and AnimateMarker shows it when its turn in the cycle comes.
    Show(marker, 0);
    return marker;
}

// One frame of a view's combo marker while the marker is possible: the counter moved on; shown in the
// last 16 frames of 60 (while the view is), rising then sinking.
void AnimateMarker(CImageSprite* marker, int32_t& counter, int32_t viewShown, const CNPOINT& picture, bool officer)
{
    // The counter is stepped in the left operand on purpose: placed second, it would stand still
    // while the view is hidden.
    const bool shown = council_view::bStepComboCounter(counter) && viewShown != 0;
    Show(marker, shown ? 1 : 0);
    if (!shown || marker == nullptr) {
        return;
    }
    const council_view::SComboFrame frame =
        council_view::ComboFrame(counter - council_view::kComboShownFrom, picture, officer);
    marker->SetAreaPos(frame.at);
    marker->SetAreaSize(frame.size);
    marker->SetSrcRegion(frame.from);
}

// The pointer over view: with no modal view the balloon is to be placed and filled (true); inside the
// modal view it is placed, and to be filled only while it shows.
bool bPointerFills(const CView* view, int32_t balloon)
{
    const CBalloonInfo* info = pGetBalloonInfo();
    if (info == nullptr || !bBalloonAllowed(view)) {
        return false;
    }
    // Nothing is placed on this path, because UpdateBalloon places the balloon itself before
    // filling it.
    if (g_WindowSystem.pGetModalView() == nullptr || info->isVisible()) {
        return true;
    }
    pPlaceBalloon(view, balloon);
    return false;
}

}  // namespace council_person_view_cpp

using namespace council_person_view_cpp;

namespace council_view {

bool bStepComboCounter(int32_t& counter)
{
    // The remainder brings the counter back to 0 at the end of the cycle, so it stays below
    // kComboCycle.
    counter = (counter + 1) % kComboCycle;
    return counter >= kComboShownFrom;
}

// Works out where the marker lies, how large it is and which strip of the picture it shows at step
// k. Steps below 8 uncover the picture, and later steps move it down and shorten it. The officer
// and strategist markers differ in width, caps and offsets.
SComboFrame ComboFrame(int32_t k, const CNPOINT& picture, bool officer)
{
    const int32_t w = picture.x;
    const int32_t h = picture.y;
    const int32_t width = officer ? 90 : 48;
    SComboFrame frame;
    if (k < 8) {
        // The strip's height is capped: 60 for a strategist, and for an officer 112 on even steps
        // and 114 on odd ones.
        const int32_t cap = !officer ? 60 : (k % 2 == 0 ? 112 : 114);
        const int32_t shown = h * k / 8 < cap ? h * k / 8 : cap;
        frame.at = CNPOINT(3, 3);
        // The strip starts h * k / 8 above the foot of the picture. For a strategist's picture 80
        // high, step 4 shows 40 rows from row 40; step 7 starts at row 10 and would show 70 rows
        // but is capped at 60.
        frame.from = CREGION(0, h - h * k / 8, w, shown);
        frame.size = CNPOINT(width, shown);
        return frame;
    }
    // The division into eighths starts again at step 8, so with a height of 80 the marker has sunk
    // 0 at step 8, 20 at step 10 and 70 at step 15.
    const int32_t sunk = h * (k - 8) / 8;
    int32_t shown = 0;
    if (officer) {
        // The officer's marker moves one eighth ahead of its shortening, with an offset of 15 or
        // 20 by step. At height 160, step 10 gives 60 - 15 = 45 and step 12 gives 100 - 20 = 80.
        const int32_t y = h * (k - 7) / 8 - (k <= 11 || k == 13 ? 15 : 20);
        // At height 160 step 10 leaves 160 - 40 - 34 = 86 rows; step 9 takes one row more away and
        // leaves 160 - 20 - 34 - 1 = 105.
        shown = h - sunk - 34 - (k == 9 ? 1 : 0);
        frame.at = CNPOINT(3, y);
        frame.size = CNPOINT(width, 0);
    } else {
        // At height 80 step 10 leaves 80 - 20 - 22 = 38 rows. Step 15 would give -12, which the
        // clamp below turns into 0.
        shown = h - sunk - 22;
        frame.at = CNPOINT(3, 3 + sunk);
        frame.size = CNPOINT(w, 0);
    }
    // Sunk below its foot, the marker shows nothing.
    shown = shown > 0 ? shown : 0;
    // The strip and the area get the same height, so the picture is cut and not squeezed while it
    // sinks.
    frame.from = CREGION(0, 0, w, shown);
    frame.size.y = shown;
    return frame;
}

}  // namespace council_view

// ======== the officer view ========

CCouncilPersonView::~CCouncilPersonView() { CCouncilPersonView::Destroy(); }

// Builds the view and its sprites as children of it, so the base view comes first. The return
// value tells only whether the leadership number was created; a sprite that failed stays null and
// is skipped later.
bool CCouncilPersonView::Create(uint32_t id, uint32_t priority, const CREGION& region,
                                ovra::IMemoryAllocator* allocator, CField* parent)
{
    LoadGroups(1);
    CView::Create(id, priority, region, parent, allocator);
    // Destroy does nothing until this is set, so it is raised before the first child is made and a
    // partly built view is still cleaned up.
    m_bCreated = true;
    m_pFrame = pNewSprite(allocator, kFrame, priority + 1, this);
    m_pArms = pNewSprite(allocator, kArms, priority + 1, this);
    m_pPlate = pNewSprite(allocator, kPlate, priority + 1, this);
    // The frame parts are loaded for this one drawing and released right after it, as the frame
    // keeps its own surface.
    LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 1);
    if (CQuorSurface* frame = pSurfaceOf(m_pFrame)) {
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kFrameFirst), static_cast<ESurfaceParts>(kFrameLast),
                                       frame, CREGION(0, 0, kFrame.width, kFrame.height), 1, allocator,
                                       static_cast<DRAW_TYPE>(0), 0);
    }
    LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 0);
    if (g_pBtlSceneManager != nullptr) {
        DrawPart(m_pPlate, kPlatePart, 2);
    }
    m_pMarker = pNewMarker(allocator, kMarker, priority + kMarkerPriority, this, kOfficerMarkerPart, 3, m_ptMarker);
    m_pName = pNewText(allocator, kName, priority + 2, this);
    m_pTroops = pNewText(allocator, kTroops, priority + 2, this);
    const bool number = m_Leadership.bCreate(static_cast<ESPRITE_NUMBER_TYPE>(9), -4, 3, allocator, priority + 2,
                                             kLeadershipAt, this, static_cast<ESPRITE_NUMBER_ALIGNMENT>(1));
    CreateButton(id, priority, allocator);
    return number;
}

void CCouncilPersonView::CreateButton(uint32_t id, uint32_t priority, ovra::IMemoryAllocator* allocator)
{
    m_pFaceButton = pNewWidgetObject<CImageListPersonBtn>(
        allocator, allocator, kNoColumns, kNoColumns, static_cast<enDiffSize>(kOfficerFace),
        static_cast<enDiffSize>(kOfficerFace), CNPOINT(kFace.width, kFace.height), kOfficerPicture, kOfficerPicture,
        CImageListPersonBtn::MARKER_NONE);
    if (m_pFaceButton == nullptr) {
        return;
    }
    m_pFaceButton->SetCursorButtonFlag(1, nullptr);
    m_pFaceButton->Create(id, priority, kFace, this);
    // The view stands for its face in focus and pad navigation.
    m_pFaceButton->SetViewFlag(kFlagParentFocus, true);
    // The row starts without an officer; Update puts one in when the view has a unit.
    m_FaceRow = CSelData(nullptr, 1, 0);
    AddView(m_pFaceButton);
}

void CCouncilPersonView::DeleteButton()
{
    if (m_pFaceButton == nullptr) {
        return;
    }
    // The button leaves the view's children before it is destroyed, so the view holds no pointer
    // to a deleted child.
    DelView(m_pFaceButton);
    m_pFaceButton->Destroy();
    DeleteWidgetObject(m_pFaceButton, pGetAllocator());
}

// Passes the view's focus on to the face button and draws it again, because the focus belongs to
// the view and the face has to show it.
void CCouncilPersonView::SetFaceFocus(bool on)
{
    if (m_pFaceButton != nullptr) {
        m_pFaceButton->SetViewFlag(kFlagFocus, on);
        m_pFaceButton->DrawView();
    }
}

// Undoes Create, with the base view last since the children hang on it. It may be called more than
// once: the destructor calls it too, and the flag turns the second call into nothing.
void CCouncilPersonView::Destroy()
{
    if (!m_bCreated) {
        return;
    }
    m_bCreated = false;
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    DeleteButton();
    m_Leadership.Destroy();
    Free(m_pName, allocator);
    Free(m_pTroops, allocator);
    Free(m_pMarker, allocator);
    Free(m_pPlate, allocator);
    Free(m_pArms, allocator);
    Free(m_pFrame, allocator);
    LoadGroups(0);
    CView::Destroy();
}

// Gives the view another unit, or none with null, and redraws it. The combo mark is worked out
// here and not on each frame, so a changed combo choice shows only after another call.
void CCouncilPersonView::SetData(CUnitFormation* unit, int32_t playerSide)
{
    m_pUnit = unit;
    m_nPlayerSide = playerSide;
    m_nCombo = 0;
    // The combo manager answers the chosen combo's condition, which may be 0, or -1 for none.
    if (unit != nullptr && g_pBtlSceneManager != nullptr &&
        g_pBtlSceneManager->rGetComboManager().CheckChosenUnit(unit->nGetUnitID()) >= 0) {
        m_nCombo = 1;
    }
    Update();
}

void CCouncilPersonView::Update()
{
    // The base version is called, because the view's own SetVisible would also restart the
    // blinking and switch each sprite.
    CView::SetVisible(0);
    // With no unit or one out of play the view stays hidden with a leadership of 0, and the old
    // pictures are left undrawn over.
    if (m_pUnit == nullptr || m_pUnit->isOutOfPlay()) {
        m_nLeadership = 0;
        m_Leadership.Update(0);
        return;
    }
    CView::SetVisible(1);
    if (CQuorSurface* arms = pSurfaceOf(m_pArms)) {
        arms->DrawFillClear(0);
        if (g_pBtlSceneManager != nullptr) {
            CREGION from;
            // The colour of the unit's force: its slot's eighth (side x 2 + the side's second force).
            const int32_t force = (m_pUnit->nGetUnitID() / 8) & 3;
            // Unit 27 gives 27 / 8 = 3, which is side 1 and its second force; unit 20 gives 2,
            // which is side 1 and its first force.
            CQuorSurface* sheet = CBtlSceneManager::eGetHeikaPartsIndexAndRegion(
                &from, g_pBtlSceneManager->eGetBattleColor(force / 2, force % 2), m_pUnit->eGetHeika(), 0);
            if (sheet != nullptr) {
                arms->DrawSurface(sheet, from, CREGION(0, 0, kArms.width, kArms.height), 255, kNeutral, 0, 0, 0, 0,
                                  static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(2), 0);
            }
        }
    }
    const CUnitSrc* source = m_pUnit->pcGetSource();
    // The officer comes from the unit's source record when there is one and otherwise from the
    // unit itself.
    const CPerson* officer = realm_lookup::pcPerson(source != nullptr ? source->ePerson : m_pUnit->eGetBushouID());
    if (m_pFaceButton != nullptr) {
        // The unit's own face, which may differ from the officer's record.
        m_FaceRow.SetData(const_cast<CPerson*>(officer));
        m_pFaceButton->SetFaceOverride(source != nullptr ? source->nFace : -1);
        // The row is a member of the view, so the pointer given to the button stays valid after
        // this call.
        m_pFaceButton->SetData(&m_FaceRow);
    }
    if (CQuorSurface* name = pSurfaceOf(m_pName)) {
        name->DrawFillClear(0);
        locate_person_view::DrawCentredLine(name, CREGION(2, 2, 80, 20), 0, locate_person_view::pszName(officer));
    }
    if (CQuorSurface* troops = pSurfaceOf(m_pTroops)) {
        troops->DrawFillClear(0);
        CTextArea area(troops);
        area.SetFontType(static_cast<EFontType>(0));
        area.SetFontColor(static_cast<EFontColor>(0));
        area.SetArea(CREGION(2, 2, 50, 20));
        area.DrawFormatTextXY(static_cast<ETextLocate>(1), 50, 0, "%d", static_cast<int>(m_pUnit->nGetHeiryoku()));
    }
    UpdatePower();
}

// Reads the leadership from the unit anew, or 0 without one. SetVisible calls it as well, so the
// number is fresh each time the view is switched.
void CCouncilPersonView::UpdatePower()
{
    m_nLeadership = m_pUnit != nullptr ? m_pUnit->nGetTousotsu() : 0;
    m_Leadership.Update(m_nLeadership);
}

void CCouncilPersonView::Update(float seconds)
{
    // The marker moves only for a unit with a chosen combo and while the view is enabled; a
    // disabled view keeps the marker as it stood.
    if (m_nCombo != 0 && isEnable()) {
        AnimateMarker(m_pMarker, m_nComboCounter, m_nShown, m_ptMarker, true);
    }
    CView::Update(seconds);
}

bool CCouncilPersonView::isMarkerShown() const { return m_pMarker != nullptr && m_pMarker->isVisible(); }

// Switches the sprites, the face, the number and the view together. Without a unit the view is
// kept hidden whatever is asked.
void CCouncilPersonView::SetVisible(int32_t visible)
{
    const int32_t v = m_pUnit != nullptr ? visible : 0;
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pFrame), static_cast<CQuorSprite*>(m_pArms),
                                static_cast<CQuorSprite*>(m_pPlate), static_cast<CQuorSprite*>(m_pName),
                                static_cast<CQuorSprite*>(m_pTroops)}) {
        Show(sprite, v);
    }
    if (m_pFaceButton != nullptr) {
        m_pFaceButton->SetVisible(v);
    }
    m_Leadership.SetVisibleFlag(v);
    m_nShown = v;
    // The blinking starts again from the beginning of its cycle, in which the marker is hidden, so
    // the marker is hidden here too and comes back through AnimateMarker.
    m_nComboCounter = 0;
    Show(m_pMarker, 0);
    CView::SetVisible(v);
    UpdatePower();
}

// A view without a unit cannot be enabled, so an empty place does not react to the player.
void CCouncilPersonView::SetEnable(int32_t enable) { CView::SetEnable(m_pUnit != nullptr ? enable : 0); }

void CCouncilPersonView::UpdateBalloon()
{
    // The balloon is placed before the unit is checked, so for an empty view it still moves and
    // keeps its former text.
    CBalloonInfo* info = pPlaceBalloon(this, m_nBalloon);
    if (info == nullptr || m_pUnit == nullptr || m_pUnit->isOutOfPlay() || m_pUnit->pcGetSource() == nullptr) {
        return;
    }
    // With combos in play the balloon describes the unit in its formation, otherwise just the
    // officer.
    if (g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isDoCombo()) {
        info->SetData_UnitFormation(m_pUnit);
    } else {
        info->SetData_PersonShutsujin(m_pUnit->eGetBushouID());
    }
}

// Fills the balloon if the modal view permits it, then marks the focus on the view and its face.
// The focus is taken even when the balloon is refused.
void CCouncilPersonView::OnSetFocus()
{
    if (pGetBalloonInfo() != nullptr && bBalloonAllowed(this)) {
        UpdateBalloon();
    }
    m_bFocused = true;
    SetFaceFocus(true);
    CView::OnSetFocus();
}

void CCouncilPersonView::OnKillFocus()
{
    m_bFocused = false;
    SetFaceFocus(false);
    // The balloon is shared, so it is hidden as the focus leaves and does not stay over a view no
    // longer chosen.
    if (CBalloonInfo* info = pGetBalloonInfo()) {
        info->Hide();
    }
    CView::OnKillFocus();
}

void CCouncilPersonView::OnMouseMove(EVENT_DATA* /*event*/)
{
    if (bPointerFills(this, m_nBalloon)) {
        UpdateBalloon();
    }
}

// The sprites are registered one by one after the view itself. A new sprite has to be added both
// here and in bRemoveFromManager, which goes through the same list backwards.
bool CCouncilPersonView::bAddToManager()
{
    const bool added = CView::bAddToManager();
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pFrame), static_cast<CQuorSprite*>(m_pArms), static_cast<CQuorSprite*>(m_pPlate),
                                static_cast<CQuorSprite*>(m_pMarker), static_cast<CQuorSprite*>(m_pName),
                                static_cast<CQuorSprite*>(m_pTroops)}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    return added;
}

bool CCouncilPersonView::bRemoveFromManager()
{
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pTroops), static_cast<CQuorSprite*>(m_pName),
                                static_cast<CQuorSprite*>(m_pMarker), static_cast<CQuorSprite*>(m_pPlate),
                                static_cast<CQuorSprite*>(m_pArms), static_cast<CQuorSprite*>(m_pFrame)}) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    }
    return CView::bRemoveFromManager();
}

// ======== the strategist view ========

CStrategistView::CStrategistView(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB)
    : CImageListPersonBtn(allocator, columnsA, columnsB, static_cast<enDiffSize>(kStrategistFace),
                          static_cast<enDiffSize>(kStrategistFace), kButton, kPicture, kPicture, MARKER_NONE),
      m_pAllocator(allocator)
{
}

// The class-qualified call names this class's own Destroy, which does nothing if the view was
// already taken down.
CStrategistView::~CStrategistView() { CStrategistView::Destroy(); }

// Builds the button for a strategist, or with null for an empty place that shows a fixed picture.
// The marker is made in both cases, but it can blink only when a combo was found.
bool CStrategistView::Create(uint32_t id, uint32_t priority, const CREGION& region, CView* parent,
                             const CPerson* strategist, ovra::IMemoryAllocator* allocator)
{
    LoadGroups(1);
    m_pAllocator = allocator;
    CImageListPersonBtn::Create(id, priority, CREGION(region.x, region.y, region.width, region.height), parent);
    m_bCreated = true;
    // Set before the row is handed over, because GetSurface and the other drawing overrides choose
    // between the strategist and the empty picture by this pointer.
    m_pStrategist = strategist;
    m_Row = CSelData(const_cast<CPerson*>(strategist), strategist != nullptr ? 1 : 0, 0);
    m_nCombo = 0;
    if (strategist != nullptr) {
        SetData(&m_Row);
        // The combo manager is asked with the strategist's person number, where the officer view
        // asks with the unit's number.
        if (g_pBtlSceneManager != nullptr &&
            g_pBtlSceneManager->rGetComboManager().CheckChosenUnit(strategist->eGetNumber()) >= 0) {
            m_nCombo = 1;
        }
    } else {
        // The empty picture is drawn with the button away from its parent, then put back; the row holds
        // a stand-in object only while it draws, as the button redraws for a new object alone.
        CField* owner = pGetParent();
        SetParentField(nullptr);
        m_Row.SetData(&m_Row);
        SetData(&m_Row);
        m_Row.SetData(nullptr);
        SetParentField(owner);
    }
    m_pMarker = pNewMarker(allocator, kMarker, priority + kMarkerPriority, this, kStrategistMarkerPart, 2, m_ptMarker);
    return true;
}

// Supplies the picture for the button. With a strategist the base class makes it; for an empty
// place a new surface is made here with the empty part, and CrearSuface releases it. The picture
// is null if the surface cannot be allocated.
void CStrategistView::GetSurface(CQuorSurface*& picture)
{
    if (m_pStrategist != nullptr) {
        CImageListPersonBtn::GetSurface(picture);
        return;
    }
    picture = pNewWidgetSurface(m_pAllocator);
    if (picture == nullptr) {
        return;
    }
    if (!picture->bCreateEmptyImage(kPicture.x, kPicture.y, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        // The surface exists but has no image, so it is released here and not handed on to be
        // drawn.
        ReleaseShownSurface(nullptr, picture);
        return;
    }
    picture->DrawFillClear(0);
    LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kEmptyPart), picture,
                                        CREGION(0, 0, kPicture.x, kPicture.y), static_cast<DRAW_TYPE>(2),
                                        static_cast<DRAW_ACCESS_MODE>(1));
}

void CStrategistView::DrawSurfaceOther(CQuorSurface*& state)
{
    // What the base class draws on top belongs to a strategist, so an empty place gets none of it.
    if (m_pStrategist != nullptr) {
        CImageListPersonBtn::DrawSurfaceOther(state);
    }
}

// The counterpart of GetSurface for an empty place: it releases the surface made there. With a
// strategist it does nothing.
void CStrategistView::CrearSuface(CQuorSurface*& picture)
{
    if (m_pStrategist == nullptr) {
        ReleaseShownSurface(nullptr, picture);
    }
}

void CStrategistView::Destroy()
{
    if (!m_bCreated) {
        return;
    }
    m_bCreated = false;
    // The marker is a child of the button and was made with m_pAllocator, so it goes before the
    // base class is taken down.
    Free(m_pMarker, m_pAllocator);
    CImageListPersonBtn::Destroy();
    LoadGroups(0);
}

void CStrategistView::Update(float seconds)
{
    if (m_nCombo != 0 && isEnable()) {
        // The last argument selects the strategist's measures in ComboFrame.
        AnimateMarker(m_pMarker, m_nComboCounter, m_nShown, m_ptMarker, false);
    }
    CImageListPersonBtn::Update(seconds);
}

bool CStrategistView::isMarkerShown() const { return m_pMarker != nullptr && m_pMarker->isVisible(); }

// Unlike the officer view, an empty place may be visible, because it has a picture of its own. The
// blinking starts again from its hidden part.
void CStrategistView::SetVisible(int32_t visible)
{
    m_nShown = visible;
    m_nComboCounter = 0;
    Show(m_pMarker, 0);
    CImageListPersonBtn::SetVisible(visible);
}

// The strategist and the modal view are checked before the balloon is touched, so an empty place
// leaves it where it is.
void CStrategistView::UpdateBalloon()
{
    if (m_pStrategist == nullptr || !bBalloonAllowed(this)) {
        return;
    }
    CBalloonInfo* info = pPlaceBalloon(this, nGetBalloonVisible());
    if (info == nullptr) {
        return;
    }
    // In a campaign the balloon also needs the stage's configuration; other battles use the
    // strategist's number alone.
    if (g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isCampaign() != 0) {
        info->SetData_CampaignStrategistCouncil(m_pStrategist->eGetNumber(), pcGetCampaignConfig()->pcGetStageConfig());
    } else {
        info->SetData_StrategistCouncil(m_pStrategist->eGetNumber());
    }
}

void CStrategistView::OnSetFocus()
{
    const CBtlSceneManager* battle = g_pBtlSceneManager;
    // In an offline tutorial the strategist cannot be changed, so the focus is ignored completely:
    // neither the balloon nor the button's own focus handling runs. The condition matches
    // isTutorialOffline of the council.
    if (battle != nullptr && battle->nGetTutorial() != 0 && !battle->isOnlinePvP(0)) {
        return;
    }
    if (pGetBalloonInfo() != nullptr) {
        UpdateBalloon();
    }
    // The handler of CQuorButton is called directly, passing over CImageListPersonBtn, and
    // OnKillFocus does the same.
    CQuorButton::OnSetFocus();
}

void CStrategistView::OnKillFocus()
{
    if (CBalloonInfo* info = pGetBalloonInfo()) {
        info->Hide();
    }
    CQuorButton::OnKillFocus();
}

void CStrategistView::OnMouseMove(EVENT_DATA* /*event*/)
{
    // The strategist is tested first because bPointerFills may itself place and show the balloon,
    // which must not happen for an empty place.
    if (m_pStrategist != nullptr && bPointerFills(this, nGetBalloonVisible())) {
        UpdateBalloon();
    }
}

// The marker is a separate sprite that the base class does not know, so it is registered here,
// after the button.
bool CStrategistView::bAddToManager()
{
    const bool added = CImageListPersonBtn::bAddToManager();
    if (m_pMarker != nullptr) {
        m_pMarker->bAddToManager();
    }
    return added;
}

bool CStrategistView::bRemoveFromManager()
{
    // The marker leaves before the button, the reverse of the order in which they were added.
    if (m_pMarker != nullptr) {
        m_pMarker->bRemoveFromManager();
    }
    return CImageListPersonBtn::bRemoveFromManager();
}
