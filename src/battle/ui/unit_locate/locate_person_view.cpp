// The deployment scene's officer views: the panel row with its glide, the campaign mission's framed
// faces and the campaign adviser's column.
#include "battle/ui/unit_locate/locate_person_view.h"

#include "battle/field/unit_formation.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/person.h"
#include "params/list_param.h"
#include "params/param_person.h"
#include "rules/realm_lookup.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace locate_person_view_cpp {

// Builds three views of officers out of sprites and child views, drawing faces, names and parts
// onto the sprites' own surfaces. The shared helpers accept null sprites and surfaces, so a failed
// allocation leaves a gap in the picture instead of stopping the view. In the panel row and the
// mission face, the data is set first, Update redraws the surfaces, and SetVisible decides which
// sprites show; the adviser's column is filled once, in Create. Each view owns its sprites and
// releases them in Destroy, which its destructor also runs, while units and officers are only
// borrowed.
constexpr uint32_t kNeutral = 0x40404040u;
constexpr int32_t kPlateGroupFirst = 333;
constexpr int32_t kPlateGroupFurther = 334;
constexpr int32_t kPlatePartsFirst[2] = {6024, 6026};
constexpr int32_t kPlatePartsFurther[2] = {6027, 6029};
constexpr int32_t kFaceFramePart = 2386;
constexpr int32_t kCampaignFaceFramePart = 166;
constexpr int32_t kCampaignFramePart = CCampaignLocatePersonView::kFramePart;
constexpr int32_t kCampaignMarkerPart = 5808;
constexpr int32_t kAdviserBadgePart = 5810;
constexpr EPerson kCampaignPerson = static_cast<EPerson>(1297);
constexpr int32_t kSkillKibou = 19;
constexpr CNPOINT kTroopsAt{150, 10};
// "知力", "鬼謀"
constexpr const char* kIntelligence = "\x92\x6d\x97\xcd";
constexpr const char* kKibou = "\x8b\x53\x96\x64";

// Gives null when the allocation fails. The caller owns the sprite and has to return it through
// DeleteSprite with the same allocator.
CImageSprite* pNewSprite(ovra::IMemoryAllocator* allocator, const CREGION& region, uint32_t priority, CField* parent)
{
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite != nullptr) {
        sprite->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), parent,
                            nullptr, nullptr, nullptr, 0, 0, allocator, 1);
    }
    return sprite;
}

// Terminate comes before the memory is given back. The pointer is taken by reference, so
// DeleteWidgetObject is handed the owner's own member and not a copy.
void DeleteSprite(CImageSprite*& sprite, ovra::IMemoryAllocator* allocator)
{
    if (sprite != nullptr) {
        sprite->Terminate();
        DeleteWidgetObject(sprite, allocator);
    }
}

CQuorSurface* pSurfaceOf(CImageSprite* sprite) { return sprite != nullptr ? sprite->pGetOwnSurface() : nullptr; }

// Fills the sprite's whole surface from the parts first to last; equal numbers mean a single part.
void Compose(CImageSprite* sprite, int32_t first, int32_t last, ovra::IMemoryAllocator* allocator, int32_t drawType)
{
    CQuorSurface* surface = pSurfaceOf(sprite);
    if (surface != nullptr) {
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(last), surface,
                                       CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()), 1, allocator,
                                       static_cast<DRAW_TYPE>(drawType), 0);
    }
}

void Show(CQuorSprite* sprite, int32_t visible)
{
    if (sprite != nullptr) {
        sprite->SetVisible(visible);
    }
}

}  // namespace locate_person_view_cpp

using namespace locate_person_view_cpp;

namespace locate_person_view {

// The picture is looked up before anything is drawn, so a missing face leaves out the frame too
// and the target stays as the caller left it. Callers that redraw must therefore clear the surface
// themselves if the old face is not to remain.
void DrawFace(CQuorSurface* target, int32_t face, int32_t sizeClass, int32_t framePart, const CREGION& region)
{
    quorframebuffer* faces = GetQuorFrameBuffer();
    if (target == nullptr || faces == nullptr || face < 0) {
        return;
    }
    CQuorSurface* picture = nullptr;
    int texture = 0;
    tagRECT rect{};
    // A result other than 0 counts as failure, and so does a null picture.
    if (faces->create(face, static_cast<enDiffSize>(sizeClass), picture, texture, rect) != 0 || picture == nullptr) {
        return;
    }
    // The frame has to be on the target before the face, which takes its shape from it. A region
    // of (0, 0, 32, 32) puts the frame at (1, 1) with a size of 30 by 30.
    if (framePart >= 0) {
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(framePart), target,
                                            CREGION(region.x + 1, region.y + 1, region.width - 2, region.height - 2),
                                            static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(1));
    }
    const CREGION from(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    // Over a frame the face keeps to the frame's shape (drawn where the frame is); without one it is
    // copied whole onto the cleared surface, which has no shape to keep it in.
    const auto drawType = static_cast<DRAW_TYPE>(framePart >= 0 ? 6 : 0);
    target->DrawSurface(picture, from, region, 255, kNeutral, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1), drawType,
                        0);
}

// Falls back to the officer's full name when the catalogue column, its text function or the text
// itself is missing. The const_cast is there because the text function takes a non-const officer.
const char* pszName(const CPerson* person)
{
    if (person == nullptr) {
        return "";
    }
    const LIST_PARAM* column = SParamPerson::GetListParamChecked(0);
    const char* name = column != nullptr && column->pfnText != nullptr ? column->pfnText(const_cast<CPerson*>(person))
                                                                       : nullptr;
    return name != nullptr ? name : person->strGetFullName();
}

void DrawCentredLine(CQuorSurface* target, const CREGION& region, int32_t colour, const char* text)
{
    if (target == nullptr) {
        return;
    }
    CTextArea area(target);
    area.SetFontType(static_cast<EFontType>(0));
    area.SetFontColor(static_cast<EFontColor>(colour));
    area.SetArea(region);
    area.SetPos(CNPOINT(region.x, region.y));
    area.strDrawHCenter(text);
}

}  // namespace locate_person_view

// ======== the panel row ========

CLocatePersonView::~CLocatePersonView() { CLocatePersonView::Destroy(); }

// The result reports only whether the troop number was created; a sprite that could not be made
// shows up later as a null member.
bool CLocatePersonView::Create(uint32_t id, uint32_t priority, const CREGION& region,
                               ovra::IMemoryAllocator* allocator, CField* parent, int32_t furtherArmy)
{
    // Has to be set before CreateImageSprite, which picks the plate's parts by it.
    m_bFurther = furtherArmy != 0;
    CView::Create(id, priority, region, parent, allocator);
    // Set before the children are made, so that Destroy also cleans up when the troop number
    // fails.
    m_bCreated = true;
    CreateImageSprite();
    CreateFontSprite();
    return m_Troops.bCreate(static_cast<ESPRITE_NUMBER_TYPE>(1), 0, 5, allocator, priority + 2, kTroopsAt, this,
                            static_cast<ESPRITE_NUMBER_ALIGNMENT>(1));
}

void CLocatePersonView::CreateImageSprite()
{
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    const uint32_t priority = uiGetPriority();
    // The plate lies one priority step above the view; the face, arms, name and troops share the
    // next step, so that the plate does not end up level with them.
    m_pBackground = pNewSprite(allocator, kBackground, priority + 1, this);
    m_pFace = pNewSprite(allocator, kFace, priority + 2, this);
    m_pArms = pNewSprite(allocator, kArms, priority + 2, this);
    const int32_t group = m_bFurther ? kPlateGroupFurther : kPlateGroupFirst;
    const int32_t* parts = m_bFurther ? kPlatePartsFurther : kPlatePartsFirst;
    LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    // The plate is composed between the two LoadParts calls for its group, which pass 1 before and
    // 0 after. Keep other drawing from that group between them as well.
    Compose(m_pBackground, parts[0], parts[1], allocator, 2);
    LayoutHelper::LoadParts(static_cast<EG1T>(group), 0);
}

void CLocatePersonView::CreateFontSprite()
{
    m_pName = pNewWidgetObject<CFontSprite>(pGetAllocator());
    if (m_pName != nullptr) {
        m_pName->bInitialize(CNPOINT(kName.x, kName.y), uiGetPriority() + 2, CNPOINT(kName.width, kName.height), this,
                             pGetAllocator());
    }
}

// The unit is borrowed and is read again by Update and SetVisible, so it must stay alive until
// another unit or null is set here.
void CLocatePersonView::SetData(CUnitFormation* unit)
{
    m_pUnit = unit;
    Update();
}

// Redraws everything from m_pUnit; without a unit the surfaces are cleared and the view is hidden.
// The calls go to CView::SetVisible on purpose for the sprites' sake: the class's own SetVisible
// would change their flags and m_nVisible as well.
void CLocatePersonView::Update()
{
    CView::SetVisible(0);
    if (m_pUnit != nullptr) {
        CView::SetVisible(1);
    }
    const CUnitSrc* source = m_pUnit != nullptr ? m_pUnit->pcGetSource() : nullptr;
    if (CQuorSurface* face = pSurfaceOf(m_pFace)) {
        face->DrawFillClear(0);
        // Without a battle scene manager the face and the arms icon stay blank, while the name and
        // the troops are still drawn.
        if (g_pBtlSceneManager != nullptr && source != nullptr) {
            locate_person_view::DrawFace(face, source->nFace, 3, kFaceFramePart, CREGION(0, 0, 32, 32));
        }
    }
    if (CQuorSurface* arms = pSurfaceOf(m_pArms)) {
        arms->DrawFillClear(0);
        if (g_pBtlSceneManager != nullptr && m_pUnit != nullptr) {
            CREGION from;
            // Drops the last decimal digit, so 23 gives side 2, the number the battle colour is
            // looked up by.
            const int32_t side = m_pUnit->nGetGunzei() / 10;
            CQuorSurface* sheet = CBtlSceneManager::eGetHeikaPartsIndexAndRegion(
                &from, g_pBtlSceneManager->eGetBattleColor(side, 0), m_pUnit->eGetHeika(), 0);
            if (sheet != nullptr) {
                arms->DrawSurface(sheet, from, CREGION(0, 0, kArms.width, kArms.height), 255, kNeutral, 0, 0, 0, 0,
                                  static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(2), 0);
            }
        }
    }
    const CPerson* officer = m_pUnit != nullptr ? realm_lookup::pcPerson(m_pUnit->eGetBushouID()) : nullptr;
    m_Officer = CSelData(const_cast<CPerson*>(officer));
    if (CQuorSurface* name = m_pName != nullptr ? m_pName->pGetOwnSurface() : nullptr) {
        name->DrawFillClear(0);
        if (officer != nullptr) {
            locate_person_view::DrawCentredLine(name, CREGION(2, 2, kName.width, kName.height), 0,
                                                locate_person_view::pszName(officer));
        }
    }
    // Uses the visibility last asked for, so redrawing a hidden row does not bring its troop
    // number back.
    m_Troops.SetVisibleFlag(m_pUnit != nullptr ? m_nVisible : 0);
    m_Troops.Update(m_pUnit != nullptr ? m_pUnit->nGetHeiryoku() : 0);
}

// Advances a running glide and then the base view, which is updated whether or not the row moves.
void CLocatePersonView::Update(float seconds)
{
    if (m_bMoving) {
        m_fElapsed += seconds;
        // This half second is kMoveMs written in seconds, and the two must change together. With a
        // shorter limit here the row would jump the rest of the way; with a longer one the time
        // would run past the last key.
        if (m_fElapsed >= 0.5f) {
            EndAnim();
        } else {
            // Time runs from 0 to 500 ms between the two points: at 0.25 s, a row going from y 0
            // to y 72 stands at y 36.
            const LayoutHelper::S_ANIME_POINT keys[2] = {{0, m_ptFrom}, {kMoveMs, m_ptTo}};
            CNPOINT at = m_ptFrom;
            LayoutHelper::CalcLinearAnimePoint(at, static_cast<int32_t>(m_fElapsed * 1000.0f), keys, 2);
            SetAreaPos(at);
        }
    }
    CView::Update(seconds);
}

// Starts from where the view stands now, so a new target given in mid-glide continues without a
// jump and again takes the full 500 ms.
bool CLocatePersonView::bStartAnim(const CNPOINT& target)
{
    m_ptFrom = CNPOINT(rcGetArea().x, rcGetArea().y);
    if (target == m_ptFrom) {
        return false;
    }
    m_ptTo = target;
    m_bMoving = true;
    m_fElapsed = 0.0f;
    return true;
}

// Puts the row exactly on m_ptTo, which removes any rounding left by the glide. It can also cut a
// glide short, but it moves the view even when none is running, so a target must have been set by
// bStartAnim before.
void CLocatePersonView::EndAnim()
{
    m_fElapsed = 0.0f;
    m_ptFrom = m_ptTo;
    m_bMoving = false;
    SetAreaPos(m_ptTo);
}

void CLocatePersonView::SetSpriteColor(uint32_t colour)
{
    for (CImageSprite* sprite : {m_pBackground, m_pFace, m_pArms}) {
        if (sprite != nullptr) {
            sprite->SetColour(colour);
        }
    }
}

// Without a unit any request becomes 0, and m_nVisible remembers that 0. A row hidden this way
// keeps its sprites off after SetData supplies a unit, until SetVisible is called again.
void CLocatePersonView::SetVisible(int32_t visible)
{
    const int32_t v = m_pUnit != nullptr ? visible : 0;
    Show(m_pBackground, v);
    Show(m_pFace, v);
    Show(m_pArms, v);
    Show(m_pName, v);
    m_Troops.SetVisibleFlag(v);
    m_Troops.Update(m_pUnit != nullptr ? m_pUnit->nGetHeiryoku() : 0);
    m_nVisible = v;
    CView::SetVisible(v);
}

// A row without a unit cannot be enabled, whatever the caller asks for.
void CLocatePersonView::SetEnable(int32_t enable) { CView::SetEnable(m_pUnit != nullptr ? enable : 0); }

bool CLocatePersonView::bAddToManager()
{
    const bool added = CView::bAddToManager();
    // The casts give the image sprites and the font sprite one common type, which the braced list
    // needs. The result is the base view's alone; the sprites' own results are not passed on.
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pBackground), static_cast<CQuorSprite*>(m_pFace),
                                static_cast<CQuorSprite*>(m_pArms), static_cast<CQuorSprite*>(m_pName)}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    return added;
}

// The sprites leave the manager before the view that is their parent.
bool CLocatePersonView::bRemoveFromManager()
{
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pName), static_cast<CQuorSprite*>(m_pBackground),
                                static_cast<CQuorSprite*>(m_pFace), static_cast<CQuorSprite*>(m_pArms)}) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    }
    return CView::bRemoveFromManager();
}

void CLocatePersonView::Destroy()
{
    // The destructor calls Destroy again after an explicit call; this flag turns the second run
    // into a no-op.
    if (!m_bCreated) {
        return;
    }
    m_bCreated = false;
    // Fetched before the base view is destroyed, since the children must go back to the allocator
    // they came from.
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    m_Troops.Destroy();
    if (m_pName != nullptr) {
        m_pName->Terminate();
        DeleteWidgetObject(m_pName, allocator);
    }
    DeleteSprite(m_pBackground, allocator);
    DeleteSprite(m_pFace, allocator);
    DeleteSprite(m_pArms, allocator);
    CView::Destroy();
}

// ======== the campaign mission's faces ========

CCampaignLocatePersonView::~CCampaignLocatePersonView() { CCampaignLocatePersonView::Destroy(); }

// SetOfficer has to come first, because the closing Update draws the face of m_eOfficer. With the
// default of -1 the view starts hidden. An officer changed later needs another Update.
bool CCampaignLocatePersonView::Create(uint32_t id, uint32_t priority, const CREGION& region,
                                       ovra::IMemoryAllocator* allocator, CField* parent, int32_t flag)
{
    m_nFlag = flag;
    CView::Create(id, priority, region, parent, allocator);
    // The face sits 4 pixels inside the frame on each side (4 + 32 + 4 = 40). The marker runs from
    // 23 to 43 and so reaches 3 pixels beyond the frame's lower right corner.
    m_pFrame = pNewSprite(allocator, CREGION(0, 0, 40, 40), priority + 1, this);
    m_pFace = pNewSprite(allocator, CREGION(4, 4, 32, 32), priority + 2, this);
    m_pMarker = pNewSprite(allocator, CREGION(23, 23, 20, 20), priority + 2, this);
    Compose(m_pFrame, kCampaignFramePart, kCampaignFramePart, allocator, 0);
    Compose(m_pMarker, kCampaignMarkerPart, kCampaignMarkerPart, allocator, 0);
    Update();
    return true;
}

// Sets only the base view's flag; which sprites show is left to SetVisible.
void CCampaignLocatePersonView::Update()
{
    CView::SetVisible(0);
    if (!bHasOfficer()) {
        return;
    }
    CView::SetVisible(1);
    const CPerson* officer = realm_lookup::pcPerson(m_eOfficer);
    if (CQuorSurface* face = pSurfaceOf(m_pFace); face != nullptr && officer != nullptr) {
        locate_person_view::DrawFace(face, officer->nGetFace(), 3, kCampaignFaceFramePart, CREGION(0, 0, 32, 32));
    }
}

void CCampaignLocatePersonView::SetVisible(int32_t visible)
{
    int32_t v = visible;
    // Without an officer, a request to show is honoured for the player's side alone, where the
    // frame then stands as an empty place. A request to hide passes through unchanged.
    if (v != 0 && !bHasOfficer()) {
        v = m_bPlayerSide ? 1 : 0;
    }
    Show(m_pFrame, v);
    Show(m_pFace, v);
    // The marker needs both a visible view and the nonzero flag given to Create.
    Show(m_pMarker, v != 0 && m_nFlag != 0 ? 1 : 0);
    CView::SetVisible(v);
}

// An empty place on the player's side can be shown, but it is never enabled.
void CCampaignLocatePersonView::SetEnable(int32_t enable) { CView::SetEnable(bHasOfficer() ? enable : 0); }

bool CCampaignLocatePersonView::bAddToManager()
{
    const bool added = CView::bAddToManager();
    for (CImageSprite* sprite : {m_pFrame, m_pFace, m_pMarker}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    return added;
}

bool CCampaignLocatePersonView::bRemoveFromManager()
{
    for (CImageSprite* sprite : {m_pMarker, m_pFace, m_pFrame}) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    }
    return CView::bRemoveFromManager();
}

// There is no created flag here, so a second run from the destructor depends on the sprite
// pointers having been cleared by the first.
void CCampaignLocatePersonView::Destroy()
{
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    DeleteSprite(m_pFrame, allocator);
    DeleteSprite(m_pFace, allocator);
    DeleteSprite(m_pMarker, allocator);
    CView::Destroy();
}

// ======== the campaign adviser ========

CCampaignGunshiPersonView::~CCampaignGunshiPersonView() { CCampaignGunshiPersonView::Destroy(); }

// Takes four ids in a row: id for the view, id + 1 and id + 2 for the text rows, and id + 3 for
// the skill marker. With id 100 the next free one is 104.
bool CCampaignGunshiPersonView::Create(uint32_t id, uint32_t priority, const CREGION& region,
                                       ovra::IMemoryAllocator* allocator, CField* parent)
{
    CView::Create(id, priority, region, parent, allocator);
    const CPerson* adviser = realm_lookup::pcPerson(kCampaignPerson);
    m_pPortrait = pNewSprite(allocator, CREGION(27, 23, 201, 284), priority + 1, this);
    if (CQuorSurface* portrait = pSurfaceOf(m_pPortrait); portrait != nullptr && adviser != nullptr) {
        // Frame part -1 means no frame, so the face is copied to fill the whole 201 by 284
        // portrait.
        locate_person_view::DrawFace(portrait, adviser->nGetFace(), 0, -1, CREGION(0, 0, 201, 284));
    }
    m_pBadge = pNewSprite(allocator, CREGION(126, 316, 48, 28), priority + 1, this);
    Compose(m_pBadge, kAdviserBadgePart, kAdviserBadgePart, allocator, 0);
    // The name row and the intelligence row.
    static constexpr CParamView2::SLayoutParamBase kRows[2] = {{25, 312, 100, 36}, {25, 348, 200, 36}};
    // Static, so the pointers handed to the rows stay valid after Create returns.
    static constexpr CParamView2::SLayoutParam kLayouts[2] = {
        {4, 92, TEXT_LOCATE_LEFT, 0, 0, TEXT_LOCATE_LEFT, 0},
        {4, 92, TEXT_LOCATE_LEFT, 100, 92, TEXT_LOCATE_RIGHT, 0},
    };
    for (int32_t i = 0; i < 2; ++i) {
        m_apParam[i] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apParam[i] != nullptr) {
            m_apParam[i]->Create(id + 1 + static_cast<uint32_t>(i), priority + 1, &kRows[i], &kLayouts[i], this,
                                 allocator, 20);
            m_apParam[i]->set_left(i == 0 ? "" : kIntelligence);
        }
    }
    // Without the adviser's record the column is still built, but the name and the value are not
    // filled in.
    if (adviser != nullptr) {
        if (m_apParam[0] != nullptr) {
            m_apParam[0]->set_left(adviser->strGetFullName());
        }
        if (m_apParam[1] != nullptr) {
            m_apParam[1]->set_right(adviser->nGetChiryoku());
        }
    }
    m_pMarker = pNewWidgetObject<CMarkerView>(allocator);
    if (m_pMarker != nullptr) {
        m_pMarker->Create(id + 3, priority + 1, CREGION(174, 316, 48, 28), static_cast<EG1T>(38), this, allocator);
        m_pMarker->SetString(kKibou);
        m_pMarker->SetSkill(kSkillKibou);
        // The marker is shown either way; having the skill or not only selects group 38 or 42 for
        // its base.
        const bool has = adviser != nullptr && adviser->IsGetSkills(static_cast<ESkill>(kSkillKibou));
        m_pMarker->SetMarkerBase(static_cast<EG1T>(has ? 38 : 42), 1);
    }
    return true;
}

// The adviser is looked up afresh on each call, so the badge follows his present state. It shows
// only when the column does and IsGetShinsan is true.
void CCampaignGunshiPersonView::SetVisible(int32_t visible)
{
    const CPerson* adviser = realm_lookup::pcPerson(kCampaignPerson);
    Show(m_pPortrait, visible);
    Show(m_pBadge, visible != 0 && adviser != nullptr && adviser->IsGetShinsan() ? 1 : 0);
    if (m_pMarker != nullptr) {
        m_pMarker->SetVisible(visible);
    }
    CView::SetVisible(visible);
}

bool CCampaignGunshiPersonView::bAddToManager()
{
    const bool added = CView::bAddToManager();
    for (CImageSprite* sprite : {m_pPortrait, m_pBadge}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    // The rows and the marker are views, so they join through AddView and not through the manager
    // call used for sprites. Destroy is where they are taken out again.
    for (CParamView2* row : m_apParam) {
        if (row != nullptr) {
            AddView(row);
        }
    }
    if (m_pMarker != nullptr) {
        AddView(m_pMarker);
    }
    return added;
}

bool CCampaignGunshiPersonView::bRemoveFromManager()
{
    for (CImageSprite* sprite : {m_pBadge, m_pPortrait}) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    }
    return CView::bRemoveFromManager();
}

void CCampaignGunshiPersonView::Destroy()
{
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    if (m_pMarker != nullptr) {
        m_pMarker->Destroy();
        // The marker must be unlinked from this view before its memory is released, or the view
        // would keep a pointer to a deleted child. The rows below follow the same order.
        DelView(m_pMarker);
        DeleteWidgetObject(m_pMarker, allocator);
    }
    for (CParamView2*& row : m_apParam) {
        if (row != nullptr) {
            row->Destroy();
            DelView(row);
            DeleteWidgetObject(row, allocator);
        }
    }
    DeleteSprite(m_pPortrait, allocator);
    DeleteSprite(m_pBadge, allocator);
    CView::Destroy();
}
