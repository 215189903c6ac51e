// The unit icon's making, drawing and scale, its fort-effect plate and the icons' shared blink cycles.
#include "battle/ui/unit_icon.h"

#include <algorithm>
#include <new>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window_util.h"
#include "core/memory/memory_allocator.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/sprite_number_manager.h"

namespace {

using btl_bar::pUIPart;

constexpr DRAW_TYPE kIconType0 = static_cast<DRAW_TYPE>(0);
constexpr DRAW_TYPE kIconType2 = static_cast<DRAW_TYPE>(2);
constexpr DRAW_TYPE kIconType6 = static_cast<DRAW_TYPE>(6);
constexpr uint32_t kIconNeutral = 0x40404040u;

// The UI parts by force colour 0, 1, 2 and any other.
constexpr int32_t kIconPartFrame[4] = {2461, 2462, 2463, 2310};
constexpr int32_t kIconPartEnemyB[4] = {2471, 2473, 2472, 2474};
constexpr int32_t kIconPartEnemyA[4] = {2475, 2477, 2476, 2478};
// Offsets into the strip of 28-pixel plates, where each B plate stands right after its A plate.
// Colours 1 and 2 are swapped against the strip's order: colour 1 takes 112 and 140, colour 2
// takes 56 and 84. The enemy sign parts above are swapped in the same way.
constexpr int32_t kIconPlateOffsetA[4] = {0, 112, 56, 168};
constexpr int32_t kIconPlateOffsetB[4] = {28, 140, 84, 196};
constexpr uint32_t kIconDotColour[4] = {0x401A3740u, 0x40143419u, 0x403F1112u, 0x40403C1Au};
constexpr int32_t kIconPartPlates = 5051;
constexpr int32_t kIconPartRangeSign = 2460;
constexpr int32_t kIconPartFaceFrame = 2386;
constexpr int32_t kIconPartRoutSign = 2388;
constexpr int32_t kIconPartTargetSign = 2363;
constexpr int32_t kIconPartLockOn = 2323;
constexpr int32_t kIconPlateWidth = 28;
constexpr int32_t kIconArmsSide = 20;
constexpr int32_t kIconFaceSide = 32;

// Priorities.
constexpr uint32_t kIconPrioDots = 1021;
constexpr uint32_t kIconPrioFrame = 1024;
constexpr uint32_t kIconPrioPlateA = 1025;
constexpr uint32_t kIconPrioPlateB = 1026;
constexpr uint32_t kIconPrioFace = 1027;
constexpr uint32_t kIconPrioRange = 1028;
constexpr uint32_t kIconPrioLockOn = 1030;

// Offsets from the anchor P.
const CNPOINT kIconOffFrame(-30, 10);
const CNPOINT kIconOffFace(-29, 14);
const CNPOINT kIconOffArms(4, 20);
const CNPOINT kIconOffNumber(28, 23);
const CNPOINT kIconOffRoutNumber(48, 23);
const CNPOINT kIconOffPlate(1, 20);
const CNPOINT kIconOffRange(-33, 10);
// The same corner and size as the face, so a lock-on rectangle at rest lies exactly on it.
const CREGION kIconLockOnRest(-29, 14, 32, 32);

// The operation modes' states the numbers keep their values in.
bool isIconResting(const CUnitFormation& unit)
{
    const int32_t state = unit.eGetState();
    return state == UNIT_STATE_REAWAKE || state == UNIT_STATE_AT_HEADQUARTERS;
}

// One set of cycles for all icons, which keeps their blinking in step. InitializeCycle has to run
// first to give them their lengths.
SCycle s_IconaCycle[CUnitIcon::kCycleNum] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
// The length of one direction in step units; a full blink up and down takes twice as long, for
// example 800 for cycle 2.
constexpr int32_t kIconCycleMax[CUnitIcon::kCycleNum] = {1000, 600, 400, 1000};
CUnitIcon::SFrame s_IconFrame;

// Runs the value up and down between 0 and nMax. What overshoots an end is dropped: with nMax 400,
// a rising 390 and a step of 20 give 400 and turn the cycle, and the next step gives 380.
void IconUpdateCycle(SCycle& cycle, uint32_t step)
{
    // The cap keeps a huge step from turning negative in the cast and leaves room for adding it to
    // the value without overflow.
    const int32_t s = static_cast<int32_t>(std::min<uint32_t>(step, 0x3FFFFFFF));
    if (cycle.nRising != 0) {
        cycle.nValue += s;
        if (cycle.nValue >= cycle.nMax) {
            cycle.nValue = cycle.nMax;
            cycle.nRising = 0;
        }
    } else {
        cycle.nValue -= s;
        if (cycle.nValue <= 0) {
            cycle.nValue = 0;
            cycle.nRising = 1;
        }
    }
}

// A pulse's value between lo and lo + span from cycle n: lo + span * q / half.
int32_t nIconPulse(int32_t n, int32_t lo, int32_t span)
{
    // The fraction q / half runs from 0 to 1, so the bounds are both reached: lo 128 with span 127
    // gives 128 to 255, which fits an alpha byte.
    int64_t q = 0;
    int64_t half = 1;
    CUnitIcon::GetPulse(s_IconaCycle[n], &q, &half);
    return lo + static_cast<int32_t>(span * q / half);
}

// The multiplication copies a into the three low bytes, so a must stay within 0 to 255 or it
// carries into the next byte. For a = 64 the result is 0x40404040, the neutral colour.
uint32_t dwIconGrey(int32_t a) { return 0x40000000u + static_cast<uint32_t>(a) * 0x010101u; }

// A sprite showing a UI part (false when the part is not loaded or the sprite cannot be made).
bool bIconPartSprite(CQuorSprite& sprite, int32_t part, uint32_t priority, DRAW_TYPE type, CField* parent = nullptr)
{
    CREGION source;
    CQuorSurface* surface = pUIPart(part, source);
    if (surface == nullptr || !sprite.bCreate(surface, priority, parent, type)) {
        return false;
    }
    // The source region picks the part out of its sheet, while the area starts at the origin in
    // the part's own size. bCreate reads that size back as the natural size for scaling.
    sprite.SetSrcRegion(source);
    sprite.SetArea(CREGION(0, 0, source.width, source.height));
    return true;
}

// Makes an icon's number: false when it cannot be made although its digits' sheet is there (without
// the sheet the icon goes on without the number).
bool bIconNumber(CSpriteNumber& number, int32_t kind, uint32_t digits, ovra::IMemoryAllocator* allocator)
{
    if (number.bCreate(static_cast<ESPRITE_NUMBER_TYPE>(kind), -2, digits, allocator, kIconPrioFace, CNPOINT(), nullptr,
                       SPRITE_NUMBER_ALIGN_RIGHT)) {
        return true;
    }
    // Reached only when the number could not be made. A missing manager or sheet counts as
    // success; a failure with the sheet present makes bCreate of the icon fail.
    return g_pSpriteNumberManager == nullptr ||
           g_pSpriteNumberManager->sGetSurfaceInfo(static_cast<ESPRITE_NUMBER_TYPE>(kind)).pSurface == nullptr;
}

}  // namespace

// The unit's state as read once per drawing, so that all drawing steps decide on the same values.
// CollectFacts fills everything but bShown, which ManagedDraw sets afterwards.
struct CUnitIcon::SFacts {
    uint8_t byAlpha = 0;
    bool bSelected = false;
    bool bCommandSelected = false;
    bool bGroup = false;
    bool bFocused = false;
    bool bTargeted = false;
    bool bRouted = false;
    bool bShown = false;
};

// The reference is to the one record all icons read while drawing, so a change made through it
// affects every icon's next drawing.
CUnitIcon::SFrame& CUnitIcon::rGetFrame() { return s_IconFrame; }

// An index out of range is clamped to the nearest cycle: -1 gives cycle 0.
SCycle& CUnitIcon::rGetCommonCycle(int32_t n) { return s_IconaCycle[std::clamp(n, 0, kCycleNum - 1)]; }

// Sets values and lengths but not the direction. A cycle that was falling stays at 0 for its next
// update and rises from then on.
void CUnitIcon::InitializeCycle()
{
    for (int32_t i = 0; i < kCycleNum; ++i) {
        s_IconaCycle[i].nValue = 0;
        s_IconaCycle[i].nMax = kIconCycleMax[i];
    }
}

// The cycles are shared, so this belongs once in a frame; calling it for each icon would speed up
// the blinking with the number of icons.
void CUnitIcon::UpdateCommonCycle(uint32_t step)
{
    for (SCycle& cycle : s_IconaCycle) {
        IconUpdateCycle(cycle, step);
    }
}

// Turns the straight up and down of a cycle into a smooth wave made of two parabolas. With nMax
// 1000, half is 500000. Rising, q goes from 250000 at value 0 to 500000 at 500 and back to 250000
// at 1000; falling, it dips to 0 at 500. Both branches give 250000 at the ends, so the wave has no
// jump where the cycle turns.
void CUnitIcon::GetPulse(const SCycle& cycle, int64_t* q, int64_t* half)
{
    // The lower bound of 1 keeps callers from dividing by zero when the cycle has no length yet.
    const int64_t m = cycle.nMax;
    *half = std::max<int64_t>(1, m * m / 2);
    const int64_t c = cycle.nValue - m / 2;
    *q = cycle.nRising != 0 ? *half - c * c : c * c;
}

// The first frame part stands for the whole set of icon parts here; the others are not looked up.
bool CUnitIcon::isDisplayReady()
{
    CREGION source;
    return CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen() != nullptr && pUIPart(kIconPartFrame[0], source) != nullptr;
}

CUnitIcon::CUnitIcon() = default;

// Also clears up after a bCreate that stopped half way.
CUnitIcon::~CUnitIcon() { Destroy(); }

bool CUnitIcon::bAdd(CQuorSprite& sprite) { return sprite.bAddToManager(); }

// Makes every sprite and picture the icon will need, so that drawing only moves, colours and
// switches them. It stops at the first part that fails and undoes nothing: what was made until
// then stays until Destroy. A null manager or unit is refused before any member changes.
bool CUnitIcon::bCreate(CUnitManager* manager, CUnitFormation* unit, CQuorSurface* const* frameCopies,
                        ovra::IMemoryAllocator* allocator)
{
    if (manager == nullptr || unit == nullptr) {
        return false;
    }
    m_uiVisible = 1;
    for (CNPOINT& p : m_aptTrail) {
        p = CNPOINT();
    }
    m_nTrailIndex = 0;
    m_nDepthKey = 0;
    m_ptTarget = CNPOINT();
    m_ptPos = CNPOINT();
    m_ptSize = CNPOINT(kWidth, kHeight);
    m_pManager = manager;
    m_pUnit = unit;
    m_pAllocator = allocator;
    // DrawHighlight divides the squared flash value by 100 * 100, so the two must change together.
    m_Flash.nMax = 100;
    m_ptDirection = CNPOINT(-kDirLength / 2 + 1, kDirLength / 2 - 1);
    CUnitManager::nPointScale(&m_ptDirection, CNPOINT(-kDirLength, kDirLength), kDirLength);

    // Bits 3 and 4 of the unit ID give the force, eight IDs to each. ID 13 gives force 1 and asks
    // for the colour of (0, 1); ID 21 gives force 2 and asks for (1, 0).
    const int32_t force = (unit->nGetUnitID() >> 3) & 3;
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    m_nColour = scene != nullptr ? static_cast<int32_t>(scene->eGetBattleColor(force / 2, force % 2)) : 3;
    // Folds every colour outside 0 to 2 into entry 3, so c can index the four-entry tables.
    // m_nColour keeps the value as it came, for the arms picture and the colour tests in drawing.
    const int32_t c = m_nColour >= 0 && m_nColour < 3 ? m_nColour : 3;

    // The tactic-range sign.
    if (!m_RangeSign.bInitialize(CNPOINT(), kIconPrioRange, static_cast<ESurfaceParts>(kIconPartRangeSign), nullptr, 0, allocator) ||
        !bAdd(m_RangeSign)) {
        return false;
    }
    m_RangeSign.SetVisible(0);
    // The natural size, kept because SetScale computes each area from it. Scaling the current area
    // instead would make the icon grow at each drawing.
    m_ptRangeSize = CNPOINT(m_RangeSign.rcGetArea().width, m_RangeSign.rcGetArea().height);
    // The frame in the force colour.
    if (!bIconPartSprite(m_Frame, kIconPartFrame[c], kIconPrioFrame, kIconType2) || !bAdd(m_Frame)) {
        return false;
    }
    m_ptFrameSize = CNPOINT(m_Frame.rcGetArea().width, m_Frame.rcGetArea().height);
    // The leader line's dots: a 2 x 2 piece of the frame's sheet.
    CQuorSurface* sheet = m_Frame.pGetSurface();
    for (CQuorSprite& dot : m_aDot) {
        if (!dot.bCreate(sheet, kIconPrioDots, nullptr, kIconType0) || !bAdd(dot)) {
            return false;
        }
        // These coordinates count from the corner of the whole sheet, not from the frame's part,
        // and are the same for each force colour.
        dot.SetSrcRegion(CREGION(64, 4, 2, 2));
        dot.SetArea(CREGION(0, 0, 2, 2));
        dot.SetVisible(0);
    }
    // The highlight: the frame copy of the colour drawn with draw type 6.
    CQuorSurface* copy = frameCopies != nullptr ? frameCopies[c] : nullptr;
    // The copies are optional, but when given the array is indexed with c and so needs four
    // entries. Without a copy the highlight uses the frame's own part.
    if (copy != nullptr) {
        if (!m_Highlight.bCreate(copy, kIconPrioFrame, nullptr, kIconType6)) {
            return false;
        }
        m_Highlight.SetArea(CREGION(0, 0, copy->nGetWidth(), copy->nGetHeight()));
    } else if (!bIconPartSprite(m_Highlight, kIconPartFrame[c], kIconPrioFrame, kIconType6)) {
        return false;
    }
    if (!bAdd(m_Highlight)) {
        return false;
    }
    m_ptHighlightSize = CNPOINT(m_Highlight.rcGetArea().width, m_Highlight.rcGetArea().height);
    // The troop number.
    if (!bIconNumber(m_Troops, 1, 5, allocator)) {
        return false;
    }
    m_Troops.SetVisibleFlag(1);
    // The face: its own 32 x 32 sprite showing one of three composed face images.
    if (!m_Face.bInitialize(CNPOINT(), kIconPrioFace, CNPOINT(kIconFaceSide, kIconFaceSide), nullptr, nullptr, nullptr, nullptr,
                            0, 0, allocator, 0) ||
        !bAdd(m_Face)) {
        return false;
    }
    CREGION sheetPart;
    CQuorSurface* faceSheet = pUIPart(kIconPartFaceFrame, sheetPart);
    // The face frame is required, unlike the face picture below, without which the icon is still
    // made.
    if (faceSheet == nullptr) {
        return false;
    }
    CQuorSurface* face = nullptr;
    CNPOINT faceOrigin;
    const CUnitSrc* source = unit->pcGetSource();
    // The face stays null when there is no frame buffer, no unit source, a negative face number or
    // a create that does not return 0. CreateFaceSurface then composes the images without a face.
    if (quorframebuffer* faces = GetQuorFrameBuffer(); faces != nullptr && source != nullptr && source->nFace >= 0) {
        int texture = 0;
        tagRECT rect{};
        if (faces->create(source->nFace, static_cast<enDiffSize>(3), face, texture, rect) != 0) {
            face = nullptr;
        }
        faceOrigin = CNPOINT(rect.left, rect.top);
    }
    // All three images are composed in advance, so DrawFace only has to switch the sprite's
    // surface. DrawFace picks them with the FACE_ICON_TYPE values as indices, so the order here
    // has to match that enumeration.
    for (int32_t k = 0; k < 3; ++k) {
        m_apFaceImage[k] = btl_bar::pNewImage(sheetPart.width, sheetPart.height, allocator);
        if (m_apFaceImage[k] == nullptr) {
            return false;
        }
        m_apFaceImage[k]->DrawFillClear(1);
        m_apFaceImage[k]->DrawSurfaceCopy(faceSheet, sheetPart, CNPOINT(0, 0), 1);
        if (!CreateFaceSurface(m_apFaceImage[k], face, faceOrigin, faceSheet, sheetPart, static_cast<FACE_ICON_TYPE>(k),
                               allocator)) {
            return false;
        }
    }
    m_Face.SetSurface(m_apFaceImage[0]);
    m_Face.SetSrcRegion(CREGION(0, 0, kIconFaceSide, kIconFaceSide));
    m_Face.SetArea(CREGION(0, 0, sheetPart.width, sheetPart.height));
    // Like the frame, the face waits for the first drawing to place and show it: a scene that makes the
    // units before the field is drawn (the council, the deployment) shows no face in its corner.
    m_Face.SetVisible(0);
    // The rout sign: a 20 x 16 piece of its part.
    CREGION rout;
    CQuorSurface* routSheet = pUIPart(kIconPartRoutSign, rout);
    if (routSheet == nullptr || !m_RoutSign.bCreate(routSheet, kIconPrioFace, nullptr, kIconType2) || !bAdd(m_RoutSign)) {
        return false;
    }
    // Here the piece is counted from the part's own corner, starting 100 pixels to its right.
    m_RoutSign.SetSrcRegion(CREGION(rout.x + 100, rout.y, 20, 16));
    m_RoutSign.SetArea(CREGION(0, 0, 20, 16));
    m_RoutSign.SetVisible(0);
    if (!bIconNumber(m_RoutNumber, 3, 3, allocator)) {
        return false;
    }
    m_RoutNumber.SetVisibleFlag(0);
    // The target sign and the two lock-on sprites.
    if (!m_TargetSign.bInitialize(CNPOINT(), kIconPrioFrame, static_cast<ESurfaceParts>(kIconPartTargetSign), nullptr, 0,
                                  allocator) ||
        !bAdd(m_TargetSign)) {
        return false;
    }
    m_TargetSign.SetVisible(0);
    m_ptTargetSize = CNPOINT(m_TargetSign.rcGetArea().width, m_TargetSign.rcGetArea().height);
    for (int32_t k = 0; k < 2; ++k) {
        if (!m_aLockOn[k].bInitialize(CNPOINT(), kIconPrioLockOn, static_cast<ESurfaceParts>(kIconPartLockOn), nullptr, 0,
                                      allocator) ||
            !bAdd(m_aLockOn[k])) {
            return false;
        }
        m_aLockOn[k].SetVisible(0);
        // SetScale reads these rectangles at each shown drawing, even if no lock-on has run yet,
        // so they need a valid start.
        m_arcLockOn[k] = kIconLockOnRest;
    }
    m_nLockOn = -1;
    // The defender's signs, children of the frame.
    if (!bIconPartSprite(m_EnemySignB, kIconPartEnemyB[c], kIconPrioFace, kIconType2, &m_Frame) || !bAdd(m_EnemySignB)) {
        return false;
    }
    m_ptEnemySizeB = CNPOINT(m_EnemySignB.rcGetArea().width, m_EnemySignB.rcGetArea().height);
    m_EnemySignB.SetVisible(0);
    if (!bIconPartSprite(m_EnemySignA, kIconPartEnemyA[c], kIconPrioFrame, kIconType2, &m_Frame) || !bAdd(m_EnemySignA)) {
        return false;
    }
    m_ptEnemySizeA = CNPOINT(m_EnemySignA.rcGetArea().width, m_EnemySignA.rcGetArea().height);
    m_EnemySignA.SetVisible(0);
    // The fort-effect plate's two frames.
    m_nFortPhase = 0;
    m_uiFortTicks = 0;
    CREGION plates;
    CQuorSurface* plateSheet = pUIPart(kIconPartPlates, plates);
    if (plateSheet == nullptr) {
        return false;
    }
    // The members are references, so the surface made in the loop is stored straight into
    // m_pPlateA or m_pPlateB, where Destroy finds it to release it.
    struct SPlate {
        CQuorSurface*& pSurface;
        CQuorSprite& rSprite;
        int32_t nOffset;
        uint32_t uiPriority;
    };
    const SPlate kPlates[2] = {{m_pPlateA, m_PlateA, kIconPlateOffsetA[c], kIconPrioPlateA},
                               {m_pPlateB, m_PlateB, kIconPlateOffsetB[c], kIconPrioPlateB}};
    for (const SPlate& plate : kPlates) {
        plate.pSurface = btl_bar::pNewImage(kIconPlateWidth, kIconArmsSide, allocator);
        if (plate.pSurface == nullptr) {
            return false;
        }
        plate.pSurface->DrawFillClear(1);
        plate.pSurface->DrawSurface(plateSheet, CREGION(plates.x + plate.nOffset, plates.y, kIconPlateWidth, plates.height),
                                    CREGION(0, 0, kIconPlateWidth, plates.height), 255, kIconNeutral, 0, 0, 0, 0,
                                    static_cast<DRAW_ACCESS_MODE>(0), kIconType2, 1);
        if (!plate.rSprite.bCreate(plate.pSurface, plate.uiPriority, nullptr, kIconType2) || !bAdd(plate.rSprite)) {
            return false;
        }
        plate.rSprite.SetSrcRegion(CREGION(0, 0, kIconPlateWidth, plates.height));
        // Only the offset from the anchor for now; DrawPlates moves the plate to the icon's
        // position.
        plate.rSprite.SetArea(CREGION(kIconOffPlate.x, kIconOffPlate.y, kIconPlateWidth, plates.height));
    }
    m_PlateB.SetVisible(0);
    // -1 is the resting end of the slide, at which DrawPlates keeps plate B hidden.
    m_nPlateStep = -1;
    // The arms pictures.
    m_pArmsPicture = btl_bar::pNewImage(kIconArmsSide, kIconArmsSide, allocator);
    m_pAltArmsPicture = btl_bar::pNewImage(kIconArmsSide, kIconArmsSide, allocator);
    if (m_pArmsPicture == nullptr || m_pAltArmsPicture == nullptr) {
        return false;
    }
    // Has to come after both pictures exist, since it paints into them, and it fills the one
    // m_Arms is created with.
    UpdateHeikaSprite();
    if (!m_Arms.bCreate(m_pArmsPicture, kIconPrioFace, nullptr, kIconType2) || !bAdd(m_Arms)) {
        return false;
    }
    m_Arms.SetSrcRegion(CREGION(0, 0, kIconArmsSide, kIconArmsSide));
    m_Arms.SetArea(CREGION(kIconOffArms.x, kIconOffArms.y, kIconArmsSide, kIconArmsSide));
    return true;
}

// Builds the face on a temporary surface, lays the frame sheet on the destination and draws the
// face over it. The type matters only for the dimmed image, so the normal and selected images come
// out alike. False means only that the temporary surface could not be made.
bool CUnitIcon::CreateFaceSurface(CQuorSurface* destination, CQuorSurface* face, const CNPOINT& faceOrigin,
                                  CQuorSurface* sheet, const CREGION& sheetPart, FACE_ICON_TYPE type,
                                  ovra::IMemoryAllocator* allocator)
{
    // Nothing to draw on, or a type without an image, counts as success and leaves the destination
    // as it is.
    if (destination == nullptr || (type != FACE_ICON_NORMAL && type != FACE_ICON_SELECTED && type != FACE_ICON_DIMMED)) {
        return true;
    }
    CQuorSurface* temporary = btl_bar::pNewImage(kIconFaceSide, kIconFaceSide, allocator);
    if (temporary == nullptr) {
        return false;
    }
    temporary->DrawFillClear(1);
    const CREGION whole(0, 0, kIconFaceSide, kIconFaceSide);
    if (face != nullptr) {
        const CREGION from(faceOrigin.x, faceOrigin.y, kIconFaceSide, kIconFaceSide);
        if (type == FACE_ICON_DIMMED) {
            // Blending at 128 out of 255 onto the cleared surface leaves the face at about half
            // strength.
            temporary->DrawSurfaceBlend(face, from, whole, 128);
        } else {
            temporary->DrawSurfaceCopy(face, from, CNPOINT(0, 0), 1);
        }
    }
    if (sheet != nullptr) {
        destination->DrawSurfaceCopy(sheet, sheetPart, CNPOINT(0, 0), 1);
    }
    CQuorSurface::SDrawParameter draw;
    draw.pSource = temporary;
    draw.rcSource = whole;
    draw.rcDestination = whole;
    draw.byAlpha = 255;
    draw.dwColour = 0x00404040u;
    draw.eDrawType = kIconType6;
    destination->DrawSurface(draw);
    btl_bar::ReleaseImage(temporary);
    return true;
}

// Works from the users down to what they use: sprites leave the manager, are terminated and
// destroyed, and only then are the pictures they showed released. Clearing m_pUnit at the end
// makes later ManagedUpdate and ManagedDraw calls return at once.
void CUnitIcon::Destroy()
{
    CQuorSprite* const sprites[] = {&m_RangeSign, &m_Frame, &m_Highlight, &m_RoutSign, &m_TargetSign, &m_aLockOn[0],
                                    &m_aLockOn[1], &m_EnemySignB, &m_EnemySignA, &m_PlateA, &m_PlateB, &m_Arms};
    for (CQuorSprite* sprite : sprites) {
        sprite->bRemoveFromManager();
    }
    for (CQuorSprite& dot : m_aDot) {
        dot.Destroy();
    }
    m_RangeSign.Terminate();
    m_TargetSign.Terminate();
    m_aLockOn[0].Terminate();
    m_aLockOn[1].Terminate();
    for (CQuorSprite* sprite : sprites) {
        sprite->Destroy();
    }
    btl_bar::ReleaseImage(m_pArmsPicture);
    btl_bar::ReleaseImage(m_pAltArmsPicture);
    btl_bar::ReleaseImage(m_pPlateA);
    btl_bar::ReleaseImage(m_pPlateB);
    // The face goes the same way on its own, since its three images may be released only after the
    // sprite has let go of them.
    m_Face.bRemoveFromManager();
    m_Face.Terminate();
    for (CQuorSurface*& image : m_apFaceImage) {
        btl_bar::ReleaseImage(image);
    }
    m_Troops.Destroy();
    m_RoutNumber.Destroy();
    m_pUnit = nullptr;
    m_pManager = nullptr;
    m_nLockOn = -1;
}

// ---- the fort-effect plate ----

void CUnitIcon::ManagedUpdate()
{
    if (m_pUnit == nullptr) {
        return;
    }
    const int32_t arms = static_cast<int32_t>(m_pUnit->eGetHeika());
    // For these two kinds the phase and the toggle stay as they are, and UpdateHeikaSprite gives
    // them the same picture twice.
    if (arms == 3 || arms == 4) {
        return;
    }
    const bool effect = m_pUnit->isFortCategoryBoost();
    const int32_t phase = m_nFortPhase;
    // The ticks restart at 0 on each phase change, so a timed change comes at the 22nd update
    // after the phase was entered, when 21 ticks have been counted.
    const bool long_ = m_uiFortTicks > 20;
    if (effect) {
        // The boost is taken up from phase 0 without waiting. The toggle flips only when phase 0
        // is left or entered again, and DrawPlates slides the plate by the toggle alone.
        if (phase == 0) {
            m_nFortPhase = 1;
            m_nFortToggle ^= 1;
        } else if ((phase == 1 && long_) || false) {
            // While the boost lasts phase 2 holds; it goes on to 3 only after the boost has ended.
            m_nFortPhase = 2;
        } else if (phase == 3 && long_) {
            m_nFortPhase = 1;
        }
    } else if (long_) {
        // Without the boost the phases run out through 2 and 3 before the toggle flips back, each
        // with its full wait. A boost that returns during phase 3 leads back to phase 1 with the
        // toggle untouched, so a short gap does not make the plate slide out and in.
        if (phase == 1) {
            m_nFortPhase = 2;
        } else if (phase == 2) {
            m_nFortPhase = 3;
        } else if (phase == 3) {
            m_nFortPhase = 0;
            m_nFortToggle ^= 1;
        }
    }
    m_uiFortTicks = m_nFortPhase != phase ? 0 : m_uiFortTicks + 1;
}

// ---- drawing ----

void CUnitIcon::SetVisible(int32_t visible)
{
    m_uiVisible = visible != 0 ? 1 : 0;
    // Drawing at once applies the flag without waiting for the next frame. For an icon that is
    // shown, this also moves the plate slide and a running lock-on one frame further.
    ManagedDraw();
}

void CUnitIcon::StartFlush()
{
    // A flash already running is not restarted. The value has to be above 0 because ManagedDraw
    // shows the highlight for it, and DrawHighlight advances it, only then; back at 0 the flash
    // stops by itself.
    if (m_Flash.nValue <= 0) {
        m_Flash.nValue = 1;
    }
}

void CUnitIcon::CollectFacts(SFacts& facts) const
{
    const CUnitFormation& unit = *m_pUnit;
    const SFrame& frame = s_IconFrame;
    const uint32_t disp = unit.dwGetDispFlags();
    facts.byAlpha = unit.byGetAlpha();
    facts.bSelected = (disp & CUnitFormation::kDispFocus) != 0 || frame.pCurrentSelect == &unit;
    facts.bCommandSelected = (disp & CUnitFormation::kDispSelected) != 0;
    facts.bGroup = (disp & CUnitFormation::kDispPending) != 0;
    facts.bFocused = m_pManager != nullptr && m_pManager->pcGetFocusUnit() == &unit;
    const int32_t id = unit.nGetUnitID();
    // The range is tested before the shift, as shifting a 32-bit value by 32 or more, or by a
    // negative count, is undefined. An ID outside has no bit and counts as not targeted.
    facts.bTargeted = id >= 0 && id < 32 && (frame.dwTargeted & (1u << id)) != 0;
    facts.bRouted = (unit.dwGetState() & CUnitFormation::kUnitRouted) != 0;
}

// Reads the facts, sets the visibility, then lets each drawing step place and colour its parts.
// SetScale has to stay last: it replaces the areas the steps have set and uses the lock-on
// rectangles DrawLockOn has just computed.
void CUnitIcon::ManagedDraw()
{
    if (m_pUnit == nullptr) {
        return;
    }
    const CUnitFormation& unit = *m_pUnit;
    SFacts facts;
    CollectFacts(facts);
    m_Face.SetAlpha(facts.byAlpha);
    facts.bShown = bIsVisible();
    const bool shown = facts.bShown;
    const int32_t shownFlag = shown ? 1 : 0;
    m_Frame.SetVisible(shownFlag);
    m_Face.SetVisible(shownFlag);
    m_Arms.SetVisible(shownFlag);
    m_PlateA.SetVisible(shownFlag);
    m_Troops.SetVisibleFlag(shownFlag);
    // The rout sign and both numbers are switched on together only for the moment; DrawFace then
    // hides the set that does not fit the unit.
    m_RoutSign.SetVisible(shownFlag);
    m_RoutNumber.SetVisibleFlag(shownFlag);
    m_Highlight.SetVisible(shown && (m_Flash.nValue > 0 || facts.bCommandSelected || facts.bFocused) ? 1 : 0);
    const bool dots = shown && !isDefaultDirection();
    const bool secondRout = (unit.rGetAlgo().dwFlags & CUnitFormation::SAlgoBlock::kRout) != 0;
    const bool enemySigns = shown && unit.eGetBattleSide() == 1 && (s_IconFrame.nAnalysisFort != 6 || secondRout);
    m_EnemySignA.SetVisible(enemySigns ? 1 : 0);
    m_EnemySignB.SetVisible(enemySigns ? 1 : 0);
    // The return skips the drawing steps, so a hidden icon holds its flash, plate slide and
    // lock-on where they were and goes on from there when shown again.
    if (!shown) {
        m_PlateB.SetVisible(0);
        m_TargetSign.SetVisible(0);
        m_RangeSign.SetVisible(0);
        m_aLockOn[0].SetVisible(0);
        m_aLockOn[1].SetVisible(0);
        for (CQuorSprite& dot : m_aDot) {
            dot.SetVisible(0);
        }
        m_Troops.SetVisibleFlag(0);
        m_Troops.Update(0);
        m_RoutNumber.SetVisibleFlag(0);
        m_RoutNumber.Update(0);
        return;
    }
    const CNPOINT& p = m_ptPos;
    m_Frame.SetAreaPos(p + kIconOffFrame);
    // The frame is 64 fainter than the rest: 255 gives 191. Without the lower bound an alpha of 40
    // would become -24 and wrap to 232 in the cast.
    m_Frame.SetAlpha(static_cast<uint8_t>(std::max(0, facts.byAlpha - 64)));
    DrawHighlight(facts);
    if (dots) {
        DrawLeaderLine(facts);
    } else {
        for (CQuorSprite& dot : m_aDot) {
            dot.SetVisible(0);
        }
    }
    DrawFace(facts);
    DrawPlates(facts);
    // The tactic-range and target signs.
    const bool inRange = (unit.dwGetState() & CUnitFormation::kUnitTacticHighlight) != 0;
    m_RangeSign.SetVisible(inRange ? 1 : 0);
    // The smaller value wins, so the pulse never makes a sign stronger than its fading unit: at
    // unit alpha 100 the sign stays at 100, whatever the pulse between 128 and 255.
    m_RangeSign.SetAlpha(static_cast<uint8_t>(std::min<int32_t>(facts.byAlpha, nIconPulse(2, 128, 127))));
    m_TargetSign.SetVisible(facts.bTargeted ? 1 : 0);
    m_TargetSign.SetAlpha(static_cast<uint8_t>(std::min<int32_t>(facts.byAlpha, nIconPulse(1, 128, 127))));
    DrawLockOn(facts);
    m_EnemySignB.SetAlpha(facts.byAlpha);
    m_EnemySignA.SetAlpha(static_cast<uint8_t>(std::min<int32_t>(facts.byAlpha, nIconPulse(3, 96, 159))));
    // The same condition under which DrawHighlight brightens a selected frame; in mode 0 with a
    // bar selection only colours 2 and 3 react. Keep the two tests in step.
    const bool scaleUp = facts.bSelected && (s_IconFrame.nOpeMode != 0 || s_IconFrame.nBarSelection == 0 || m_nColour == 2 ||
                                             m_nColour == 3);
    SetScale(scaleUp ? 11 : 10);
}

void CUnitIcon::DrawHighlight(const SFacts& facts)
{
    // ManagedDraw has already decided the visibility, so a running flash is always visible here
    // and gets its step from the shared frame record.
    if (m_Highlight.isVisible()) {
        if (m_Flash.nValue > 0) {
            IconUpdateCycle(m_Flash, s_IconFrame.uiStep);
        }
        m_Highlight.SetAreaPos(m_ptPos + kIconOffFrame);
    }
    const int32_t pulse = std::min<int32_t>(facts.byAlpha, nIconPulse(1, 0, 64));
    const int64_t f = m_Flash.nValue;
    // Squaring makes the flash start softly and rise steeply: 50 gives 63, 100 gives 255.
    const int32_t flash = static_cast<int32_t>(f * f * 255 / (100 * 100));
    // The cases are ordered by rank: a command selection hides the focus look, and both replace
    // the flash with the shared pulse.
    if (facts.bCommandSelected) {
        m_Frame.SetColour(0x40AFAFAFu);
        m_Highlight.SetColour(dwIconGrey(pulse));
    } else if (facts.bFocused) {
        m_Frame.SetColour(0x407F7F7Fu);
        m_Highlight.SetColour(dwIconGrey(pulse));
    } else if (facts.bSelected || facts.bGroup) {
        uint32_t colour = 0x407F7F7Fu;
        if (s_IconFrame.nOpeMode == 0) {
            if (s_IconFrame.nBarSelection != 0 && m_nColour != 2 && m_nColour != 3) {
                colour = kIconNeutral;
            } else if (facts.bGroup) {
                colour = 0x40DFDFDFu;
            }
        }
        m_Frame.SetColour(colour);
        m_Highlight.SetColour(dwIconGrey(flash));
    } else {
        m_Frame.SetColour(kIconNeutral);
    }
}

// Draws a dotted line from the icon's left side, or from a point further right on it, to the
// unit's point on the field.
void CUnitIcon::DrawLeaderLine(const SFacts& facts)
{
    const CNPOINT s = m_ptUnitPoint;
    const CNPOINT t = m_ptPos + CNPOINT(-30, 26);
    CNPOINT a = t;
    // If the unit's point lies to the right, the start slides along with it, by at most kWidth.
    // With t.x = 100 and s.x = 110 the line starts at 110 and runs straight up or down.
    if (s.x >= t.x) {
        a.x = t.x + std::min(s.x - t.x, kWidth);
    }
    const CNPOINT d = s - a;
    // One dot for every two units of distance: a norm of 40 gives 20 dots, dot k standing k / 20
    // of the way. For m = 0 the divisor becomes 1 and no dot is shown. Dots from m on are hidden,
    // since an earlier, longer line may have left them visible.
    const int32_t m = CUnitManager::nPointNorm(d) / 2;
    const int64_t divisor = m != 0 ? m : 1;
    const uint32_t colour = kIconDotColour[m_nColour >= 0 && m_nColour < 3 ? m_nColour : 3];
    for (int32_t k = 0; k < kDotNum; ++k) {
        CQuorSprite& dot = m_aDot[k];
        if (k < m) {
            dot.SetAreaPos(CNPOINT(a.x + static_cast<int32_t>(int64_t{d.x} * k / divisor),
                                   a.y + static_cast<int32_t>(int64_t{d.y} * k / divisor)));
            dot.SetColour(colour);
            dot.SetAlpha(facts.byAlpha);
            dot.SetVisible(1);
        } else {
            dot.SetVisible(0);
        }
    }
}

void CUnitIcon::DrawFace(const SFacts& facts)
{
    const CUnitFormation& unit = *m_pUnit;
    // Set back at each drawing, or the alert tint below would stay on after the alert has ended.
    m_Face.SetColour(kIconNeutral);
    if (facts.bRouted) {
        m_Face.SetSurface(m_apFaceImage[FACE_ICON_DIMMED]);
    } else if (facts.bSelected) {
        m_Face.SetSurface(m_apFaceImage[FACE_ICON_SELECTED]);
    } else if (unit.nGetAlertFlag() != 0) {
        // Only the 0x00FF0000 byte pulses, between 32 and 128, so the colour runs from 0x40202020
        // to 0x40802020 and back.
        m_Face.SetColour(0x40002020u + static_cast<uint32_t>(nIconPulse(0, 32, 96)) * 0x10000u);
    } else {
        m_Face.SetSurface(m_apFaceImage[FACE_ICON_NORMAL]);
    }
    // The troops, or the rout sign and the morale.
    const bool resting = isIconResting(unit);
    if (!facts.bRouted) {
        m_Troops.SetVisibleFlag(1);
        m_Troops.SetAreaPos(m_ptPos + kIconOffNumber);
        m_Troops.SetAlpha(facts.byAlpha);
        // A resting unit's number keeps its last value and colour while its place and alpha still
        // follow the icon.
        if (!resting) {
            const int32_t troops = unit.nGetHeiryoku();
            // Below a quarter of the sortie strength the low colour wins, even during recovery.
            // With 1000 at sortie, 249 troops are low (996 < 1000) and 250 are not. The 64-bit
            // product keeps a large count from overflowing.
            m_dwTroopColour = int64_t{troops} * 4 < unit.nGetSortieHeiryoku() ? 0x40402D2Du
                              : unit.isRecoveryActive()                       ? 0x40361C28u
                                                                              : kIconNeutral;
            m_Troops.SetColor(m_dwTroopColour);
            m_Troops.Update(troops);
        }
        m_RoutSign.SetVisible(0);
        m_RoutNumber.SetVisibleFlag(0);
        m_RoutNumber.Update(0);
    } else {
        m_Troops.SetVisibleFlag(0);
        m_Troops.Update(0);
        m_RoutSign.SetAreaPos(m_ptPos + kIconOffNumber);
        m_RoutSign.SetAlpha(facts.byAlpha);
        m_RoutSign.SetVisible(1);
        m_RoutNumber.SetVisibleFlag(1);
        m_RoutNumber.SetAreaPos(m_ptPos + kIconOffRoutNumber);
        m_RoutNumber.SetAlpha(facts.byAlpha);
        if (!resting) {
            // Tenths of the endurance, but at least 1: 1000 shows 100, and 5 shows 1 instead of 0.
            m_RoutNumber.Update(std::max(1, unit.nGetOfficerEndurance() / 10));
        }
    }
}

void CUnitIcon::DrawPlates(const SFacts& facts)
{
    m_Arms.SetAlpha(facts.byAlpha);
    // The toggle comes from the shared frame record, so all icons change between their two
    // pictures together.
    m_Arms.SetSurface(s_IconFrame.nArmsToggle != 0 ? m_pAltArmsPicture : m_pArmsPicture);
    // One step for each drawing, towards 12 with the toggle on and towards -1 with it off. Steps 0
    // to 6 slide plate B in and steps 6 to 12 let its glow fade; a toggle that flips half way
    // turns the motion round from where it is.
    const int32_t s = m_nPlateStep = m_nFortToggle != 0 ? std::min(m_nPlateStep + 1, 12) : std::max(m_nPlateStep - 1, -1);
    // Starts 50 pixels to the right and closes in by step 6; at step 3 the plate is 25 pixels off,
    // with alpha 127.
    const int32_t slide = s < 6 ? 50 - 50 * s / 6 : 0;
    m_PlateB.SetAlpha(static_cast<uint8_t>(s < 0 ? 0 : s < 6 ? s * 255 / 6 : 255));
    // Holds 0x60 in each byte up to step 6 and then sinks to neutral without a jump: step 9 adds
    // (384 - 288) / 6 = 16, giving 0x50, and step 12 adds 0.
    m_PlateB.SetColour(s <= 6 ? 0x60606060u : kIconNeutral + static_cast<uint32_t>((384 - 32 * s) / 6) * 0x01010101u);
    constexpr uint32_t kArmsPulse[7] = {0x48484848u, 0x50505050u, 0x58585858u, 0x60606060u,
                                        0x58585858u, 0x50505050u, 0x48484848u};
    // The arms picture lights up for steps 3 to 9, brightest at step 6 when the plate arrives. It
    // does so only while sliding in, and the bounds keep the index within the seven entries.
    m_Arms.SetColour(m_nFortToggle != 0 && s >= 3 && s <= 9 ? kArmsPulse[s - 3] : kIconNeutral);
    m_PlateB.SetAreaPos(m_ptPos + CNPOINT(kIconOffPlate.x + slide, kIconOffPlate.y));
    m_PlateB.SetVisible(s >= 0 ? 1 : 0);
    m_PlateA.SetAreaPos(m_ptPos + kIconOffPlate);
    m_PlateA.SetAlpha(facts.byAlpha);
}

void CUnitIcon::SetLockOnRect(CQuorSprite& sprite, int32_t d, uint32_t alphaFactor)
{
    // The index is found by address, so the sprite has to be one of the two in m_aLockOn; any
    // other would write to entry 1.
    const int32_t k = &sprite == &m_aLockOn[0] ? 0 : 1;
    // Grows the rest rectangle by d on each side: d = 8 gives (-37, 6) and 48 x 48. Only the
    // rectangle is stored here; SetScale puts the sprite there later in the same drawing.
    m_arcLockOn[k] = CREGION(kIconLockOnRest.x - d, kIconLockOnRest.y - d, kIconLockOnRest.width + 2 * d, kIconLockOnRest.height + 2 * d);
    sprite.SetColour((alphaFactor << 24) | 0x404040u);
    sprite.SetVisible(1);
}

// Starts or cancels the lock-on first, then draws frame m_nLockOn of it and moves on by one. -1
// means that none is running.
void CUnitIcon::DrawLockOn(const SFacts& facts)
{
    const SFrame& frame = s_IconFrame;
    const bool focus = facts.bFocused;
    if (facts.bTargeted) {
        bool start = false;
        if (frame.nOpeMode == 0) {
            start = (frame.uiPadPressed & kPadLockOnMode0) != 0 && focus;
        } else if (frame.nOpeMode == 1) {
            start = (frame.uiPadPressed & kPadLockOn) != 0 && focus;
        } else if ((frame.uiPadPressed & kPadLockOn) != 0) {
            const bool held = (frame.uiPadHeld & kPadLockOnCurrent) != 0;
            // In the remaining modes the held button decides which unit reacts: the current one
            // while it is held, else the focused one.
            start = held ? frame.pCurrentUnit == m_pUnit : focus;
        }
        // A new press during a running lock-on starts it over from frame 0.
        if (start) {
            m_nLockOn = 0;
        }
    } else {
        const int32_t other = 1 - m_pUnit->eGetBattleSide();
        // A unit no longer targeted loses its lock-on at once in modes other than 0. In mode 0 it
        // plays on until the button is pressed while the other side's entry is set; the range test
        // guards that array index.
        const bool cancel = frame.nOpeMode != 0 || ((frame.uiPadPressed & kPadLockOnMode0) != 0 && other >= 0 &&
                                                    other < 2 && frame.abSelectedTargets[other]);
        if (cancel) {
            m_nLockOn = -1;
            for (int32_t i = 0; i < 2; ++i) {
                m_arcLockOn[i] = kIconLockOnRest;
                m_aLockOn[i].SetColour(kIconNeutral);
                m_aLockOn[i].SetVisible(0);
            }
        }
    }
    const int32_t k = m_nLockOn;
    if (k < 0) {
        m_aLockOn[0].SetVisible(0);
        m_aLockOn[1].SetVisible(0);
        return;
    }
    // The first rectangle shrinks onto the face: frame 0 is 8 pixels larger on each side with
    // factor 32, frame 7 one pixel larger with 60. It rests at 64 through frame 27, then fades by
    // 12 a frame, from 64 at frame 28 to 16 at 32 and 0 at 33.
    if (k < 8) {
        SetLockOnRect(m_aLockOn[0], 8 - k, static_cast<uint32_t>(4 * k + 32));
    } else if (k <= 27) {
        SetLockOnRect(m_aLockOn[0], 0, 0x40);
    } else if (k <= 32) {
        SetLockOnRect(m_aLockOn[0], 0, static_cast<uint32_t>(400 - 12 * k));
    } else if (k == 33) {
        SetLockOnRect(m_aLockOn[0], 0, 0);
    } else {
        m_aLockOn[0].SetVisible(0);
    }
    // The second rectangle repeats the shrinking four frames later, reaches the face at frame 12
    // and is gone from frame 13 on.
    if (k >= 4 && k <= 11) {
        SetLockOnRect(m_aLockOn[1], 8 - (k - 4), static_cast<uint32_t>(4 * (k - 4) + 32));
    } else if (k == 12) {
        SetLockOnRect(m_aLockOn[1], 0, 0x40);
    } else {
        m_arcLockOn[1] = kIconLockOnRest;
        m_aLockOn[1].SetVisible(0);
    }
    // After the last frame the state returns to -1, and the next drawing hides both sprites.
    m_nLockOn = k + 1 >= kLockOnFrames ? -1 : k + 1;
}

// Scale is in tenths, 10 being the natural size. The parts placed here grow around the middle of
// the frame, so they keep their places relative to each other. The numbers, the plates, the rout
// sign and the dots are not touched and keep their size.
void CUnitIcon::SetScale(int32_t scale)
{
    m_nScale = scale;
    const CNPOINT& p = m_ptPos;
    const CNPOINT c = p + kIconOffFrame + CNPOINT(m_ptFrameSize.x / 2, m_ptFrameSize.y / 2);
    const auto place = [&](CQuorSprite& sprite, const CNPOINT& offset, const CNPOINT& size) {
        const CNPOINT at = p + offset;
        // With the centre at x = 100 and a part at 70, scale 11 moves the part to 100 - 30 * 11 /
        // 10 = 67 and makes a width of 60 into 66.
        sprite.SetArea(CREGION(c.x - (c.x - at.x) * scale / 10, c.y - (c.y - at.y) * scale / 10, size.x * scale / 10,
                               size.y * scale / 10));
    };
    place(m_Frame, kIconOffFrame, m_ptFrameSize);
    place(m_Highlight, kIconOffFrame, m_ptHighlightSize);
    place(m_Face, kIconOffFace, CNPOINT(kIconFaceSide, kIconFaceSide));
    place(m_RangeSign, kIconOffRange, m_ptRangeSize);
    place(m_TargetSign, kIconOffFace, m_ptTargetSize);
    for (int32_t k = 0; k < 2; ++k) {
        place(m_aLockOn[k], CNPOINT(m_arcLockOn[k].x, m_arcLockOn[k].y), CNPOINT(m_arcLockOn[k].width, m_arcLockOn[k].height));
    }
    place(m_Arms, kIconOffArms, CNPOINT(kIconArmsSide, kIconArmsSide));
    // The enemy signs are children of the frame, so their places are offsets from it without the
    // icon's position. At scale 11 the division cuts -8.8 to -8 and -6.6 to -6, so only their size
    // changes.
    m_EnemySignA.SetArea(CREGION(-8 * scale / 10, -6 * scale / 10, m_ptEnemySizeA.x * scale / 10, m_ptEnemySizeA.y * scale / 10));
    m_EnemySignB.SetArea(CREGION(-3 * scale / 10, 0, m_ptEnemySizeB.x * scale / 10, m_ptEnemySizeB.y * scale / 10));
}

void CUnitIcon::DrawArmsPicture(CQuorSurface* picture, int32_t arms)
{
    if (picture == nullptr) {
        return;
    }
    // Cleared first, so that a kind without a sheet leaves an empty picture and not the previous
    // arms.
    picture->DrawFillClear(1);
    CREGION region;
    CQuorSurface* sheet = CBtlSceneManager::eGetHeikaPartsIndexAndRegion(&region, static_cast<EBTL_COLOR>(m_nColour),
                                                                        static_cast<EHeika>(arms), 1);
    if (sheet != nullptr) {
        picture->DrawSurface(sheet, region, CREGION(0, 0, kIconArmsSide, kIconArmsSide), 255, kIconNeutral, 0, 0, 0, 0,
                             static_cast<DRAW_ACCESS_MODE>(0), kIconType2, 1);
    }
}

// Repaints the two existing pictures in place, so the surface m_Arms holds stays valid. It has to
// run again when the unit's arms change, as drawing only switches between the pictures.
void CUnitIcon::UpdateHeikaSprite()
{
    if (m_pUnit == nullptr) {
        return;
    }
    const int32_t arms = static_cast<int32_t>(m_pUnit->eGetHeika());
    const CUnitSrc* source = m_pUnit->pcGetSource();
    // For kinds 3 and 4, or without a source, both pictures show the same arms, and the shared
    // toggle then changes nothing visible.
    const int32_t second = arms == 3 || arms == 4 || source == nullptr ? arms : static_cast<int32_t>(source->eBushouHeika);
    DrawArmsPicture(m_pAltArmsPicture, second);
    DrawArmsPicture(m_pArmsPicture, arms);
}
