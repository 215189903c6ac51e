// The promoted officer's secret-plan view: the base plate, the caption row and a plate per plan.
#include "modes/promotion/batteki_hisaku_view.h"

#include "gamedata/game_data.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/parts_mgr.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// The base plate's and the plan plates' parts, with their groups, held while the view composes them.
constexpr int32_t kBaseGroup = 69;
constexpr int32_t kPlateGroup = 68;
constexpr auto kBasePartFirst = static_cast<ESurfaceParts>(676);
constexpr auto kBasePartLast = static_cast<ESurfaceParts>(684);
constexpr auto kPlatePartFirst = static_cast<ESurfaceParts>(667);
constexpr auto kPlatePartLast = static_cast<ESurfaceParts>(675);
// The caption and the plates both take the view's priority plus this step; the plates share one
// value among themselves.
constexpr uint32_t kPriorityStep = 16;
constexpr int32_t kCaptionFont = 20;
// "秘策".
constexpr char kCaption[] = "\x94\xe9\x8d\xf4";

}  // namespace

CBattekiPersonHisakuView::~CBattekiPersonHisakuView() { Destroy(); }

bool CBattekiPersonHisakuView::Create(uint32_t id, uint32_t priority, CView* parent, const CREGION& region,
                                      ovra::IMemoryAllocator* allocator, EPerson officer) {
    // Stored first because CreateFontSprite looks the officer up through this field at the end of
    // Create.
    m_eOfficer = officer;
    // The base plate is composed in the view's own coordinates, so the region's size is used from
    // origin 0,0; the position on the parent enters only with SetArea below.
    const CREGION local(0, 0, region.width, region.height);
    if (!CView::Create(id, priority, local, parent, allocator)) {
        return false;
    }
    CreateBaseSprite(local);
    LoadDialogParts(kBaseGroup, 1);
    LayoutHelper::bCreateFromParts(kBasePartFirst, kBasePartLast, m_pcBase, local, 1, allocator,
                                   static_cast<DRAW_TYPE>(0), 0);
    LoadDialogParts(kBaseGroup, 0);
    // Without a base surface the view still goes on: the caption and the plates are made and
    // Create returns true.
    if (m_pcBase != nullptr) {
        SetBaseSpriteSurface(m_pcBase);
        SetBaseSpriteSurfaceRegion(local);
    }
    SetVisible(1);
    SetArea(region);

    // A caption that cannot be allocated is left out and does not fail Create, so every later use
    // of the pointer tests for null.
    m_pcCaption = pNewWidgetObject<CParamView2>(allocator);
    if (m_pcCaption != nullptr) {
        static constexpr CParamView2::SLayoutParamBase kRow{20, 10, 150, 36};
        static constexpr CParamView2::SLayoutParam kLayout{10, 130, 2, 0, 0, 2, 2};
        m_pcCaption->Create(id + 1, priority + kPriorityStep, &kRow, &kLayout, this, allocator, kCaptionFont);
        m_pcCaption->set_left(kCaption);
        AddView(m_pcCaption);
    }
    CreateFontSprite();
    return true;
}

// Walks the officer's plan slots in order and makes a plate for each plan that resolves. k counts
// slots and n counts finished plates, so empty slots leave no gap: plans in slots 0, 2 and 3
// become plates 0, 1 and 2 at y 47, 78 and 109.
void CBattekiPersonHisakuView::CreateFontSprite() {
    const CPerson* officer = pcBound(cGetPersonElement()->pcGetPerson(m_eOfficer));
    // Leaves before the plate parts are loaded, which keeps the load and release below paired.
    if (officer == nullptr) {
        return;
    }
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    LoadDialogParts(kPlateGroup, 1);
    int32_t n = 0;
    for (uint32_t k = 0; k < static_cast<uint32_t>(kPlateMax); ++k) {
        const CHisaku* plan = pcValid(cGetHisakuElement()->pcGetHisaku(officer->eGetHisaku(k)));
        if (plan == nullptr) {
            continue;
        }
        auto* plate = pNewWidgetObject<CFontSprite>(allocator);
        if (plate == nullptr) {
            continue;
        }
        // The step of 31 is less than the height of 36, so neighbouring plates overlap by 5
        // pixels. A plate that fails here does not advance n, and the next one takes its place.
        if (!plate->bInitialize(CNPOINT(kPlateX, kPlateY + kPlateStep * n), uiGetPriority() + kPriorityStep,
                                CNPOINT(kPlateWidth, kPlateHeight), this, allocator)) {
            // The plate is not yet in m_apPlate, so DeleteFontSprite would never reach it; it has
            // to be released here.
            DeleteWidgetObject(plate, allocator);
            continue;
        }
        CQuorSurface* surface = plate->pGetOwnSurface();
        const CREGION whole(0, 0, kPlateWidth, kPlateHeight);
        LayoutHelper::bCreateFromParts(kPlatePartFirst, kPlatePartLast, surface, whole, 1, allocator,
                                       static_cast<DRAW_TYPE>(0), 0);
        // The name goes on after the plate parts because both are drawn into the same surface.
        LayoutHelper::STextSpriteInfo info{plan->strGetName(), static_cast<ETextLocate>(2), static_cast<EFontColor>(0),
                                           0};
        LayoutHelper::SetTextSpriteInfo(surface, info, 0, static_cast<EFontType>(0));
        m_apPlate[n++] = plate;
    }
    // Failures inside the loop continue rather than return, so this release is always reached once
    // the parts are loaded.
    LoadDialogParts(kPlateGroup, 0);
}

void CBattekiPersonHisakuView::DeleteFontSprite() {
    // Iterates by reference so that the null written at the end lands in the array; a second call
    // then finds nothing to delete.
    for (CFontSprite*& plate : m_apPlate) {
        if (plate == nullptr) {
            continue;
        }
        if (plate->isInManager()) {
            plate->bRemoveFromManager();
        }
        plate->Terminate();
        DeleteWidgetObject(plate, pGetAllocator());
        plate = nullptr;
    }
}

// Counts up to the first null, which is the full count only because CreateFontSprite fills the
// array from the front without gaps.
int32_t CBattekiPersonHisakuView::nGetPlateNum() const {
    int32_t n = 0;
    while (n < kPlateMax && m_apPlate[n] != nullptr) {
        ++n;
    }
    return n;
}

const CFontSprite* CBattekiPersonHisakuView::pcGetPlate(int32_t n) const {
    return n >= 0 && n < nGetPlateNum() ? m_apPlate[n] : nullptr;
}

// Hands over the caption and the plates before the view itself. Their results are not looked at;
// the return value is the base view's alone.
bool CBattekiPersonHisakuView::bAddToManager() {
    if (m_pcCaption != nullptr) {
        m_pcCaption->bAddToManager();
    }
    for (CFontSprite* plate : m_apPlate) {
        if (plate != nullptr) {
            plate->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

// Takes down what the view made before the view itself, since the deletions still ask the view for
// its allocator. The pointers are nulled on the way, so the destructor can call this after an
// explicit Destroy without releasing them twice.
void CBattekiPersonHisakuView::Destroy() {
    DeleteFontSprite();
    if (m_pcCaption != nullptr) {
        // Taken out of the child list first, so that the list does not keep a pointer to a deleted
        // widget.
        DelView(m_pcCaption);
        m_pcCaption->Destroy();
        DeleteWidgetObject(m_pcCaption, pGetAllocator());
        m_pcCaption = nullptr;
    }
    if (m_pcBase != nullptr) {
        m_pcBase->Clear();
        m_pcBase = nullptr;
    }
    CView::Destroy();
}
