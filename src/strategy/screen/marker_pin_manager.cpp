// The city view's marker pins: their buttons and surfaces, their placing and focus colour, and the
// pictures drawn into them from the house each stands over; the masked face drawing.
#include "strategy/screen/marker_pin_manager.h"

#include "gamedata/game_data.h"
#include "gamedata/realm/house.h"
#include "gamedata/record_table.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/realm_lookup.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/view.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Turns the house stored for each slot into a list of pieces and paints that list into the slot's
// surface, whose frames the slot's button shows according to its state. Create comes first, then
// SetPinHouse, then one of the SetPin drawing calls, which all end in Draw. Draw reads the house
// anew on each call, has nPlanPin choose pieces and source shifts, and paints the result into all
// four frames. The plan stays stored per slot and can be read back through nGetLastPlan. Placing,
// visibility and focus colour act on the button alone and need no redraw.
constexpr EG1T kPinGroups[2] = {static_cast<EG1T>(0), static_cast<EG1T>(280)};
constexpr int32_t kMaskPart = 166;
constexpr int32_t kFaceSize = 3;
// One name row; it equals the height of the name element's region, so a strip is not scaled
// vertically.
constexpr int32_t kNameStripHeight = 18;
constexpr int32_t kLevelHeight = 20;
constexpr int32_t kVacantNameDrop = 7;
constexpr uint32_t kPinFlagPixelHit = 4;
// Button states 0..5 show frames 0, 1, 2, 2, 3, 3.
constexpr int32_t kStateFrame[BTN_STATE_COUNT] = {0, 1, 2, 2, 3, 3};
// Element regions inside a frame.
constexpr CREGION kElementRegion[CMarkerPinManager::PIN_ELEM_NUM] = {
    {0, 0, 120, 56}, {38, 2, 82, 36}, {12, 0, 40, 40}, {16, 4, 32, 32}, {53, 4, 52, 18}, {75, 19, 28, 20},
    {39, 36, 40, 20}, {79, 36, 40, 20}, {57, 38, 12, 16}, {66, 38, 12, 16}, {97, 38, 12, 16}, {106, 38, 12, 16},
};

// A vacant plot gets kind -1 and level 0, which later select name row 180 and the plain plate 161.
// The counter is copied for either sort of house.
CMarkerPinManager::SPinHouse PinHouseOf(const CHouse& house)
{
    CMarkerPinManager::SPinHouse pin;
    pin.nKind = house.IsAkichi() ? -1 : static_cast<int32_t>(house.eGetKind());
    pin.nDesignLevel = house.IsAkichi() ? 0 : house.nGetDesignLevel();
    pin.nCounter = house.nGetConstructCounter();
    return pin;
}

// Appends a piece of an element with a source shift.
void Add(CMarkerPinManager::SPinPiece (&out)[CMarkerPinManager::PIN_ELEM_NUM], int32_t& n, int32_t element,
         const CMarkerPinManager::SPinHouse& house, CNPOINT shift = {})
{
    // There is no bounds check here. The fullest plan has 11 pieces: base, officer base, face,
    // name, level and two groups of icon, tens and ones, which fits the 12 places.
    CMarkerPinManager::SPinPiece& piece = out[n++];
    piece.nElement = element;
    piece.nPart = CMarkerPinManager::nElementPart(element, house);
    piece.rcDest = CMarkerPinManager::rgElement(element);
    piece.ptSourceShift = shift;
}

// A digit's glyph lies its region's width times the digit to the right.
CNPOINT DigitShift(int32_t element, int32_t digit) { return CNPOINT(kElementRegion[element].width * digit, 0); }

}  // namespace

// ---- the masked face ----

void DrawWithMask(CQuorSurface* dst, const CNPOINT& pos, CQuorSurface* face, const CREGION&,
                  const CQuorSurface* maskParts, const CREGION&, unsigned char)
{
    // maskParts only has to be non-null; the mask itself is fetched from the parts manager below.
    if (dst == nullptr || face == nullptr || maskParts == nullptr) {
        return;
    }
    CPartsMgr* parts = pGetPartsMgr();
    CREGION maskRegion{};
    CQuorSurface* mask = parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(kMaskPart), &maskRegion) : nullptr;
    if (mask == nullptr) {
        return;
    }
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(nullptr);
    CQuorSurface* work = CQuorSurface::pNewFromAllocator(allocator);
    if (work == nullptr) {
        return;
    }
    // The work surface lives for this one call, so every way out from here on passes through
    // Clear.
    if (!work->bCreateEmptyImage(32, 32, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        work->Clear();
        return;
    }
    const CREGION whole(0, 0, 32, 32);
    // The mask has to be in the work surface before the face, because the face's draw type works
    // against what is already there.
    work->DrawSurfaceCopy(mask, maskRegion, CNPOINT(0, 0), 0);
    work->DrawSurface(face, whole, whole, 255, 0x404040u, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1),
                      static_cast<DRAW_TYPE>(6), 0);
    // Only position comes from the caller; the size is fixed at 32 x 32, the same as the face
    // element's region.
    dst->DrawSurfaceBlend(work, whole, CREGION(pos.x, pos.y, 32, 32), 255);
    work->Clear();
}

// ---- the pictures' rules ----

CREGION CMarkerPinManager::rgElement(int32_t element)
{
    // An element outside the table gives an empty region instead of a read past its end.
    return element >= 0 && element < PIN_ELEM_NUM ? kElementRegion[element] : CREGION{};
}

int32_t CMarkerPinManager::GetToushiBaseID(const SPinHouse& house)
{
    const bool top = house.nDesignLevel == 5;
    if (house.nKind == 3 || house.nKind == 5 || house.nKind == 6) {
        return top ? 164 : 163;
    }
    return top ? 162 : 161;
}

int32_t CMarkerPinManager::GetHaibiBaseID(const SPinHouse& house) { return house.nDesignLevel == 5 ? 178 : 177; }

int32_t CMarkerPinManager::nDesignNameRow(int32_t kind)
{
    // The rows are not simply kind x 18: 90 and 144 are left out, so kind 5 reads row 108 and kind
    // 7 row 162. Keep the table when adding kinds.
    static constexpr int32_t kRows[8] = {0, 18, 36, 54, 72, 108, 126, 162};
    return kind >= 0 && kind < 8 ? kRows[kind] : 180;
}

// Level 4 gives row 60. The 0 of a vacant plot falls back to row 0.
int32_t CMarkerPinManager::nLevelRow(int32_t level) { return level >= 1 && level <= 5 ? (level - 1) * kLevelHeight : 0; }

int32_t CMarkerPinManager::nElementPart(int32_t element, const SPinHouse& house)
{
    switch (element) {
    case PIN_ELEM_FRAME:
        return 161;
    case PIN_ELEM_BASE:
        return GetToushiBaseID(house);
    case PIN_ELEM_HAIBI:
        return GetHaibiBaseID(house);
    case PIN_ELEM_FACE:
        return -1;
    case PIN_ELEM_NAME:
        return 176;
    case PIN_ELEM_LEVEL:
        return 175;
    case PIN_ELEM_WORK_ICON:
        // The work icon is the only part here chosen by kind directly; the plates go through their
        // own functions.
        return house.nKind == 3 ? 145 : 147;
    case PIN_ELEM_COUNTER_ICON:
        return 150;
    case PIN_ELEM_WORK_TENS:
    case PIN_ELEM_WORK_ONES:
        return 148;
    case PIN_ELEM_COUNTER_TENS:
    case PIN_ELEM_COUNTER_ONES:
        return 167;
    default:
        return -1;
    }
}

int32_t CMarkerPinManager::nPlanPin(EPinDrawing drawing, const SPinHouse& house, int32_t figures,
                                    SPinPiece (&out)[PIN_ELEM_NUM])
{
    int32_t n = 0;
    // Pieces are painted in the order they are added, so the plate must come first and whatever
    // lies on it later.
    Add(out, n, PIN_ELEM_BASE, house);
    if (drawing == PIN_VACANT) {
        Add(out, n, PIN_ELEM_NAME, house, CNPOINT(0, nDesignNameRow(house.nKind)));
        // Without a level figure below it the name moves from y 4 to y 11. rcDest is a copy, so
        // the region table keeps its value.
        out[n - 1].rcDest.y += kVacantNameDrop;
        return n;
    }
    if (drawing == PIN_WORKING) {
        // The officer base goes in before the face, since its 40 x 40 region encloses the face's
        // 32 x 32.
        Add(out, n, PIN_ELEM_HAIBI, house);
        Add(out, n, PIN_ELEM_FACE, house);
    }
    Add(out, n, PIN_ELEM_NAME, house, CNPOINT(0, nDesignNameRow(house.nKind)));
    Add(out, n, PIN_ELEM_LEVEL, house, CNPOINT(0, nLevelRow(house.nDesignLevel)));
    // Zero still draws the icon and a 0; only a negative figure leaves the group out. The
    // construction counter below differs and needs at least 1.
    if (drawing == PIN_WORKING && figures >= 0) {
        Add(out, n, PIN_ELEM_WORK_ICON, house);
        if (figures >= 10) {
            // Figures of 25 give tens 2 with a shift of 24 and ones 5 with a shift of 60. The cap
            // at 9 keeps the tens shift within 108, the last glyph of the strip.
            const int32_t tens = figures / 10 > 9 ? 9 : figures / 10;
            Add(out, n, PIN_ELEM_WORK_TENS, house, DigitShift(PIN_ELEM_WORK_TENS, tens));
        }
        // The ones region starts at x 66 while the tens region runs to 69, so the two overlap by 3
        // pixels and the ones are painted on top.
        Add(out, n, PIN_ELEM_WORK_ONES, house, DigitShift(PIN_ELEM_WORK_ONES, figures % 10));
    }
    if (house.nCounter >= 1) {
        Add(out, n, PIN_ELEM_COUNTER_ICON, house);
        if (house.nCounter >= 10) {
            const int32_t tens = house.nCounter / 10 > 9 ? 9 : house.nCounter / 10;
            Add(out, n, PIN_ELEM_COUNTER_TENS, house, DigitShift(PIN_ELEM_COUNTER_TENS, tens));
        }
        Add(out, n, PIN_ELEM_COUNTER_ONES, house, DigitShift(PIN_ELEM_COUNTER_ONES, house.nCounter % 10));
    }
    return n;
}

// ---- life ----

CMarkerPinManager::~CMarkerPinManager() { Destroy(); }

bool CMarkerPinManager::Create(uint32_t priority, int32_t count, ovra::IMemoryAllocator* allocator)
{
    // Call this on an empty manager: the slots below are overwritten without releasing what they
    // held.
    m_nCount = count < 0 ? 0 : (count > kPinMax ? kPinMax : count);
    m_pAllocator = pWidgetAllocator(allocator);
    if (CPartsMgr* parts = pGetPartsMgr()) {
        for (int32_t g = 0; g < 2; ++g) {
            // The result is kept for each group, so that Destroy unloads only what was loaded
            // here.
            m_abGroupLoaded[g] = parts->Load(kPinGroups[g], -1, nullptr);
        }
    }
    bool made = true;
    for (int32_t i = 0; i < m_nCount; ++i) {
        // Destroy leaves the house numbers as they are, so a slot must forget its former house
        // here before it can be drawn again.
        m_aeHouse[i] = static_cast<EHouse>(-1);
        m_anPlanCount[i] = 0;
        m_apSurface[i] = CQuorSurface::pNewFromAllocator(m_pAllocator);
        if (m_apSurface[i] == nullptr ||
            !m_apSurface[i]->bCreateEmptyImage(kFrameWidth * kFrameNum, kFrameHeight, m_pAllocator,
                                               ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
            // A failed slot does not stop the others. It keeps its place in the count with a null
            // button, which is why the later methods test the pointer as well as the slot.
            made = false;
            continue;
        }
        m_apPin[i] = pNewWidgetObject<CQuorButton>(m_pAllocator);
        if (m_apPin[i] == nullptr) {
            made = false;
            continue;
        }
        // Slot 11 gets button id 42. Every pin starts at 0, 0 until SetPinPos moves it.
        m_apPin[i]->Create(kPinIdFirst + static_cast<uint32_t>(i), priority, CREGION(0, 0, kFrameWidth, kFrameHeight),
                           nullptr, m_pAllocator);
        m_apPin[i]->SetViewFlag(kPinFlagPixelHit, true);
        for (int32_t state = 0; state < BTN_STATE_COUNT; ++state) {
            // All states share the slot's one surface and differ only in x: states 2 and 3 both
            // read from 240, states 4 and 5 from 360.
            const CREGION frame(kFrameWidth * kStateFrame[state], 0, kFrameWidth, kFrameHeight);
            m_apPin[i]->MakeButtonSurface(static_cast<EButtonState>(state), m_apSurface[i], &frame);
        }
    }
    m_nFocusSlot = -1;
    return made;
}

void CMarkerPinManager::Destroy()
{
    // Goes over all twelve places, not just the count, and takes a button down before the surface
    // its states were given.
    for (int32_t i = 0; i < kPinMax; ++i) {
        if (m_apPin[i] != nullptr) {
            m_apPin[i]->Destroy();
            DeleteWidgetObject(m_apPin[i], m_pAllocator);
        }
        if (m_apSurface[i] != nullptr) {
            m_apSurface[i]->Clear();
            m_apSurface[i] = nullptr;
        }
        m_anPlanCount[i] = 0;
    }
    if (CPartsMgr* parts = pGetPartsMgr()) {
        for (int32_t g = 0; g < 2; ++g) {
            // The parts are given up only after the pins that were drawn from them.
            if (m_abGroupLoaded[g]) {
                parts->UnLoad(kPinGroups[g], -1, nullptr);
            }
        }
    }
    m_abGroupLoaded[0] = m_abGroupLoaded[1] = false;
    m_nCount = 0;
    m_nFocusSlot = -1;
    // Cleared last, because deleting the buttons above still needs the allocator.
    m_pAllocator = nullptr;
}

void CMarkerPinManager::AddViewOnce(CView* parent, CView* child)
{
    if (parent == nullptr || child == nullptr) {
        return;
    }
    // Walks parent's direct children only; a child deeper in the tree would not be found.
    for (const CView* view = parent->pcGetFirstChild(); view != nullptr; view = view->pcGetNextView()) {
        if (view == child) {
            return;
        }
    }
    parent->AddView(child);
}

void CMarkerPinManager::AddView(CView* parent)
{
    for (int32_t i = 0; i < m_nCount; ++i) {
        // Slots without a button need no test here, as AddViewOnce ignores a null child.
        AddViewOnce(parent, m_apPin[i]);
    }
}

void CMarkerPinManager::DelView(CView* parent)
{
    for (int32_t i = 0; parent != nullptr && i < m_nCount; ++i) {
        if (m_apPin[i] != nullptr) {
            parent->DelView(m_apPin[i]);
        }
    }
}

// ---- placing and state ----

void CMarkerPinManager::SetPinHouse(int32_t slot, EHouse house)
{
    if (isSlot(slot)) {
        // Only the number is stored. The picture stays that of the former house until one of the
        // drawing calls runs for the slot.
        m_aeHouse[slot] = house;
    }
}

void CMarkerPinManager::SetPinVisible(int32_t slot, int32_t visible)
{
    if (CQuorButton* pin = pcGetPin(slot)) {
        pin->SetVisible(visible);
        // Enabling follows visibility, so a hidden pin is also disabled.
        pin->SetEnable(visible);
    }
}

void CMarkerPinManager::ChangePinPriority(int32_t slot, uint32_t priority)
{
    if (CQuorButton* pin = pcGetPin(slot)) {
        pin->ChangePriority(priority);
    }
}

void CMarkerPinManager::SetPinPos(int32_t slot, int32_t x, int32_t y)
{
    if (!isSlot(slot)) {
        return;
    }
    // The position is remembered even for a slot without a button, whereas ptGetPinPos reads the
    // button's area and answers 0, 0 there.
    m_aptPos[slot] = CNPOINT(x, y);
    if (m_apPin[slot] != nullptr) {
        m_apPin[slot]->SetAreaPos(CNPOINT(x, y));
    }
}

CNPOINT CMarkerPinManager::ptGetPinPos(int32_t slot) const
{
    const CQuorButton* pin = pcGetPin(slot);
    if (pin == nullptr) {
        return CNPOINT(0, 0);
    }
    const CREGION& area = pin->rcGetArea();
    return CNPOINT(area.x, area.y);
}

void CMarkerPinManager::SetPinFocusColor(int32_t slot, int32_t focused)
{
    // The range test has to come first, as the later tests index the array with slot.
    if (slot < 0 || slot >= kPinMax || m_apPin[slot] == nullptr || m_apPin[slot]->pcGetBaseSprite() == nullptr) {
        return;
    }
    // This colours the button's sprite, not its surface, so it outlasts a redraw. It does not
    // touch the stored focus slot, which SetFocusSlot sets separately.
    m_apPin[slot]->pcGetBaseSprite()->SetColour(focused != 0 ? kFocusColour : kNormalColour);
}

void CMarkerPinManager::EnablePinHaibiBtn(int32_t slot, int32_t enable)
{
    if (CQuorButton* pin = pcGetPin(slot)) {
        // Changes only whether the button can be pushed; its visibility and enabled state stay as
        // SetPinVisible left them.
        pin->SetPushable(enable);
    }
}

// ---- the pictures ----

const CHouse* CMarkerPinManager::pcPinHouse(int32_t slot) const
{
    // The slot is tested before it indexes the house array.
    return isSlot(slot) ? pcBound(cGetHouseElement()->pcGetHouse(m_aeHouse[slot])) : nullptr;
}

int32_t CMarkerPinManager::nGetLastPlan(int32_t slot, const SPinPiece*& pieces) const
{
    // The pointer leads into the manager's own plan, so the next drawing of the slot overwrites
    // what it shows.
    pieces = isSlot(slot) ? m_aaPlan[slot] : nullptr;
    return isSlot(slot) ? m_anPlanCount[slot] : 0;
}

void CMarkerPinManager::Draw(int32_t slot, EPinDrawing drawing, EPerson worker, int32_t figures)
{
    const CHouse* house = pcPinHouse(slot);
    // Without a house nothing is touched: the former picture and its plan both stay.
    if (house == nullptr) {
        return;
    }
    const int32_t n = nPlanPin(drawing, PinHouseOf(*house), figures, m_aaPlan[slot]);
    // Stored before the surface test, so the plan can be read even for a slot without a surface.
    m_anPlanCount[slot] = n;
    CQuorSurface* surface = m_apSurface[slot];
    if (surface == nullptr) {
        return;
    }
    // The pieces do not cover the whole frame, so remains of the former picture would show through
    // without this.
    surface->DrawFillClear(0);
    CPartsMgr* parts = pGetPartsMgr();
    CQuorSurface* face = nullptr;
    CREGION faceRegion{};
    if (drawing == PIN_WORKING) {
        const CPerson* person = realm_lookup::pcValidPerson(worker);
        // GetKaoSurface answers 0 on success. Any other answer drops the face, and the pin is
        // still drawn with its officer base.
        if (person == nullptr || cmdctrl_util::GetKaoSurface(person, static_cast<enDiffSize>(kFaceSize), &face, faceRegion) != 0) {
            face = nullptr;
        }
    }
    // All four frames get the same pieces, moved right by 0, 120, 240 and 360.
    for (int32_t frame = 0; frame < kFrameNum; ++frame) {
        const int32_t dx = kFrameWidth * frame;
        for (int32_t i = 0; i < n; ++i) {
            const SPinPiece& piece = m_aaPlan[slot][i];
            const CREGION to(piece.rcDest.x + dx, piece.rcDest.y, piece.rcDest.width, piece.rcDest.height);
            if (piece.nElement == PIN_ELEM_FACE) {
                if (face != nullptr && parts != nullptr) {
                    CREGION maskRegion{};
                    const CQuorSurface* mask = parts->pGetParts(static_cast<ESurfaceParts>(kMaskPart), &maskRegion);
                    DrawWithMask(surface, CNPOINT(to.x, to.y), face, faceRegion, mask, maskRegion, 0);
                }
                continue;
            }
            CREGION from{};
            CQuorSurface* source = parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(piece.nPart), &from) : nullptr;
            if (source == nullptr) {
                continue;
            }
            // The shift is added to the part's own place on its sheet, which need not be at 0, 0.
            from.x += piece.ptSourceShift.x;
            from.y += piece.ptSourceShift.y;
            if (piece.nElement == PIN_ELEM_NAME) {
                // The part's region spans all the names, so it is cut to one row: kind 2 reads 18
                // lines starting 36 below the part's top.
                from.height = kNameStripHeight;
            } else if (piece.nElement == PIN_ELEM_LEVEL) {
                from.height = kLevelHeight;
            } else if (piece.ptSourceShift.x != 0 || piece.nElement >= PIN_ELEM_WORK_TENS) {
                // Cuts a digit strip to one glyph. Digit 0 has no shift, so the element number has
                // to be tested too; this relies on the four digit elements staying last in the
                // enum.
                from.width = piece.rcDest.width;
            }
            surface->DrawSurface(source, from, to, 255, kNormalColour, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1),
                                 static_cast<DRAW_TYPE>(3), 0);
        }
    }
}

// Worker and figures are -1 as placeholders; Draw looks at them only for a working pin.
void CMarkerPinManager::SetPinVacant(int32_t slot) { Draw(slot, PIN_VACANT, static_cast<EPerson>(-1), -1); }
void CMarkerPinManager::SetPinBuilding(int32_t slot) { Draw(slot, PIN_VACANT, static_cast<EPerson>(-1), -1); }
void CMarkerPinManager::SetPinWeaponNoPerson(int32_t slot, int32_t, int32_t, int32_t)
{
    Draw(slot, PIN_NO_PERSON, static_cast<EPerson>(-1), -1);
}
void CMarkerPinManager::SetPinTechNoPerson(int32_t slot, int32_t, int32_t, int32_t)
{
    Draw(slot, PIN_NO_PERSON, static_cast<EPerson>(-1), -1);
}
void CMarkerPinManager::SetPinNoPerson(int32_t slot, int32_t, int32_t, int32_t)
{
    Draw(slot, PIN_NO_PERSON, static_cast<EPerson>(-1), -1);
}
void CMarkerPinManager::SetPinWorking(int32_t slot, int32_t, int32_t, int32_t, EPerson worker, int32_t figures)
{
    // Pass negative figures to show the officer without the work icon and digits.
    Draw(slot, PIN_WORKING, worker, figures);
}
