// The unit information pop-up: its backgrounds composed once, the status icons and numbers refreshed
// on every call, the pictures and texts that depend only on the unit or its target redrawn when
// those change, and the two layouts.
#include "battle/ui/btl_unit_focus_window.h"

#include <algorithm>
#include <cstdio>

#include "battle/field/btl_focusable_obj.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window_util.h"
#include "battle/ui/unit_icon.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/record_table.h"
#include "gamedata/skill.h"
#include "gamedata/tactics.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/layout_helper.h"

namespace btl_unit_focus_window_cpp {

// Loaded in bCreate and released in Destroy, so it is held for the window's whole life, unlike the
// groups below, which go once both backgrounds are composed.
constexpr int32_t kResidentGroup = 134;
// The groups held while the backgrounds are drawn: the boxes' and labels' (85, 319) and the rules'
// (97, the information balloon's group, which the battle's balloon loads only after its windows).
constexpr int32_t kBoxGroups[] = {85, 319, 97};
constexpr int32_t kFramePartFirst = 715;
constexpr int32_t kFramePartLast = 723;
constexpr int32_t kBoxPartFirst = 1195;
constexpr int32_t kBoxPartLast = 1197;
constexpr int32_t kSeparatorFirst = 616;
constexpr int32_t kSeparatorLast = 618;
constexpr int32_t kPartModeLabel = 5658;
constexpr int32_t kPartArmsLabel = 5661;
constexpr int32_t kPartSpriteSheet = 2658;
constexpr int32_t kPartStatusSheet = 2538;
// First of a run indexed by the tactic's number: tactic 4 takes its name from part 2705 and its
// text from 2814.
constexpr int32_t kPartTacticName = 2701;
constexpr int32_t kPartTacticText = 2810;
// Two parts per skill slot, held first and not held second, so slot s uses 2681 + 2 * s and the
// part after it.
constexpr int32_t kPartSkillHeld = 2681;
constexpr int32_t kPartSkillSpecial = 2941;
constexpr int32_t kPartMode[4] = {2937, 2938, 2939, 2940};
constexpr int32_t kPartArms = 2919;
constexpr int32_t kPartFortMode[3] = {5040, 5041, 5042};
// Indexed by the status kind that UpdateStatusIcon puts in its list. Kind 6 is looked up again
// there from kPartFortMode, so its entry here is not what gets shown.
constexpr int32_t kStatusPart[CBtlUnitFocusWindow::kStatusKindNum] = {2535, 2545, 2549, 2551, 2547, 5055, 2508, 2479};
constexpr int32_t kSkillSpecial = 18;
constexpr DRAW_TYPE kBlend = static_cast<DRAW_TYPE>(2);
constexpr DRAW_TYPE kOver = static_cast<DRAW_TYPE>(3);
constexpr uint32_t kTextColour = 0xFF404040u;

// The ten labelled boxes: the box, its label's part and region, its number's point and digits (the
// target box has no number).
struct SBox {
    CREGION rcBox;
    int32_t nLabel;
    CREGION rcLabel;
    CNPOINT ptNumber;
    uint32_t uiDigits;
};
constexpr int32_t kBoxNum = 10;
// Rows 0 to 8 must stay in the order of ENumber, because bCreate uses the same index for the
// number sprite and for its row here. The target box comes last, beyond NUMBER_NUM, so the number
// loop never reaches it.
const SBox kBox[kBoxNum] = {
    {CREGION(10, 64, 52, 14), 2658, CREGION(10, 64, 28, 16), CNPOINT(41, 64), 3},
    {CREGION(72, 64, 52, 14), 2659, CREGION(72, 64, 28, 16), CNPOINT(103, 64), 3},
    {CREGION(134, 64, 52, 14), 2660, CREGION(134, 64, 28, 16), CNPOINT(165, 64), 3},
    {CREGION(10, 80, 52, 14), 2661, CREGION(10, 80, 28, 16), CNPOINT(41, 80), 3},
    {CREGION(72, 80, 52, 14), 2662, CREGION(72, 80, 28, 16), CNPOINT(103, 80), 3},
    {CREGION(134, 80, 52, 14), 2663, CREGION(134, 80, 28, 16), CNPOINT(165, 80), 3},
    {CREGION(10, 47, 83, 14), 5662, CREGION(10, 47, 28, 16), CNPOINT(57, 47), 5},
    {CREGION(103, 47, 83, 14), 5659, CREGION(103, 47, 28, 16), CNPOINT(151, 47), 5},
    {CREGION(88, 102, 73, 14), 2664, CREGION(88, 102, 56, 16), CNPOINT(147, 102), 2},
    {CREGION(10, 192, 115, 16), 2665, CREGION(10, 192, 32, 16), CNPOINT(), 0},
};
// The only box that CreateBackground moves for the compact layout.
constexpr int32_t kTargetBox = 9;
const CREGION kSeparator[2] = {CREGION(8, 23, 180, 8), CREGION(8, 93, 180, 8)};
const CREGION kModeBox(10, 31, 83, 14);
const CREGION kModeLabel(10, 31, 28, 16);
const CREGION kArmsBox(103, 31, 83, 14);
const CREGION kArmsLabel(103, 31, 28, 16);
const CNPOINT kModeAt(65, 31);
const CNPOINT kArmsAt(145, 31);
const CREGION kTacticName(8, 101, 76, 16);
const CREGION kTacticText(14, 121, 168, 32);
const CNPOINT kNameAt(8, 7);
const CNPOINT kNameSize(80, 20);
// Position in the full layout; AdjustSpritePos takes the compact shift off it, giving y = 156, in
// step with the box drawn into the compact background.
const CNPOINT kTargetAt(45, 192);
const CNPOINT kTargetSize(80, 16);
// The target text is drawn this large and copied scaled into its sprite.
const CNPOINT kTargetDrawSize(100, 20);

// Two rows of five slots in full-layout coordinates. Slot 7 is the third of the second row: x = 8
// + 36 * 2 = 80, y = 173.
CREGION rcSkillSlot(int32_t i)
{
    return i < 5 ? CREGION(8 + 36 * i, 155, 36, 16) : CREGION(8 + 36 * (i - 5), 173, 36, 16);
}

// "%s隊", "本陣", "城門", "兵法陣", "強化陣".
constexpr const char* kUnitFormat = "%s\x91\xe0";
constexpr const char* kHeadQuarters = "\x96\x7b\x90\x77";
constexpr const char* kGate = "\x8f\xe9\x96\xe5";
constexpr const char* kTacticFort = "\x95\xba\x96\x40\x90\x77";
constexpr const char* kStrengthFort = "\x8b\xad\x89\xbb\x90\x77";

// The units keep no mode of their own: every unit shows mode 0.
int32_t nUnitMode(const CUnitFormation& /*unit*/) { return 0; }

int32_t nSign(int32_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

uint32_t uiColourBySign(int32_t sign)
{
    return sign > 0 ? CBtlUnitFocusWindow::kColourRaised
                    : (sign < 0 ? CBtlUnitFocusWindow::kColourLowered : CBtlUnitFocusWindow::kColourNormal);
}

// UI-part groups held for one composition.
class CGroupsHold {
public:
    // The group count is deduced from the array and must not exceed the four entries of m_anHeld.
    // Only groups whose Load succeeded are recorded, so the destructor never unloads one this
    // object did not get.
    template <size_t N>
    explicit CGroupsHold(const int32_t (&groups)[N])
    {
        CPartsMgr* parts = pGetPartsMgr();
        for (size_t i = 0; i < N && parts != nullptr; ++i) {
            if (parts->Load(static_cast<EG1T>(groups[i]), -1, nullptr)) {
                m_anHeld[m_nHeld++] = groups[i];
            }
        }
    }
    ~CGroupsHold()
    {
        // Releases in the reverse order of loading.
        while (m_nHeld > 0) {
            pGetPartsMgr()->UnLoad(static_cast<EG1T>(m_anHeld[--m_nHeld]), -1, nullptr);
        }
    }
    // A copy would unload the same groups a second time, so copying is ruled out.
    CGroupsHold(const CGroupsHold&) = delete;
    CGroupsHold& operator=(const CGroupsHold&) = delete;

private:
    int32_t m_anHeld[4] = {};
    int32_t m_nHeld = 0;
};

// A part drawn into a surface at a region.
void DrawPartInto(CQuorSurface* surface, int32_t part, const CREGION& at, DRAW_TYPE type)
{
    // Filled by pUIPart with the part's rectangle inside the returned picture. If either the
    // picture or the target surface is missing, nothing is drawn and the rest of the composition
    // goes on.
    CREGION source;
    CQuorSurface* picture = btl_bar::pUIPart(part, source);
    if (picture != nullptr && surface != nullptr) {
        LayoutHelper::DrawSurface(surface, picture, source, at, 255, static_cast<DRAW_ACCESS_MODE>(0), type);
    }
}

}  // namespace btl_unit_focus_window_cpp

using namespace btl_unit_focus_window_cpp;

CBtlUnitFocusWindow::~CBtlUnitFocusWindow() { CBtlUnitFocusWindow::Destroy(); }

// Composes one layout into a new surface, which stays null if it cannot be allocated. The order
// matters: the frame covers the whole area, then each box goes over it, then the label over its
// box.
void CBtlUnitFocusWindow::CreateBackground(CQuorSurface*& surface, int32_t height, int32_t shift)
{
    surface = btl_bar::pNewImage(kWidth, height, m_pAllocator);
    if (surface == nullptr) {
        return;
    }
    const CREGION whole(0, 0, kWidth, height);
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kFramePartFirst), static_cast<ESurfaceParts>(kFramePartLast),
                                   surface, whole, 1, m_pAllocator, static_cast<DRAW_TYPE>(0), 0);
    const auto box = [&](const CREGION& at) {
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kBoxPartFirst), static_cast<ESurfaceParts>(kBoxPartLast),
                                       surface, at, 1, m_pAllocator, kOver, 1);
    };
    for (int32_t k = 0; k < kBoxNum; ++k) {
        // Only the target box and its label move up. With a shift of 36 they go from y = 192 to
        // 156, which fits the compact height of 182.
        const int32_t dy = k == kTargetBox ? shift : 0;
        const CREGION& b = kBox[k].rcBox;
        const CREGION& l = kBox[k].rcLabel;
        box(CREGION(b.x, b.y - dy, b.width, b.height));
        DrawPartInto(surface, kBox[k].nLabel, CREGION(l.x, l.y - dy, l.width, l.height), kBlend);
    }
    box(kModeBox);
    DrawPartInto(surface, kPartModeLabel, kModeLabel, kBlend);
    box(kArmsBox);
    DrawPartInto(surface, kPartArmsLabel, kArmsLabel, kBlend);
    for (const CREGION& line : kSeparator) {
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kSeparatorFirst), static_cast<ESurfaceParts>(kSeparatorLast),
                                       surface, line, 1, m_pAllocator, kOver, 1);
    }
}

// Can be called again on a live window, since it tears the old one down first. The null test comes
// before anything is acquired, so that return has nothing to undo.
bool CBtlUnitFocusWindow::bCreate(uint32_t flags, uint64_t priority, ovra::IMemoryAllocator* allocator)
{
    Destroy();
    if (allocator == nullptr) {
        return false;
    }
    if (CPartsMgr* parts = pGetPartsMgr()) {
        parts->Load(static_cast<EG1T>(kResidentGroup), -1, nullptr);
    }
    // Set before the steps that can fail: Destroy does nothing while this is false, and the
    // failure path below needs it to release the resident group and take the view out of the
    // scene.
    m_bCreated = true;
    m_pAllocator = allocator;
    m_pLastUnit = nullptr;
    m_pLastTarget = nullptr;
    m_uiPriority = static_cast<uint32_t>(priority);
    Create(flags, m_uiPriority, CREGION(0, 0, kWidth, kFullHeight), g_pBtlSceneManager, allocator);
    if (g_pBtlSceneManager != nullptr) {
        g_pBtlSceneManager->AddView(this);
    }
    if (!CreateBaseSprite(CREGION(0, 0, kWidth, kFullHeight))) {
        Destroy();
        return false;
    }
    pcGetBaseSprite()->bAddToManager();
    {
        // The inner scope ends the hold right after the two backgrounds are drawn. They are
        // surfaces of their own, so both must be composed before the closing brace.
        const CGroupsHold hold(kBoxGroups);
        CreateBackground(m_pFull, kFullHeight, 0);
        CreateBackground(m_pCompact, kCompactHeight, kCompactShift);
    }
    // Numbers, sprites, texts and icons all sit one priority step from the base sprite that
    // carries the background.
    const uint32_t above = m_uiPriority + 1;
    const auto align = static_cast<ESPRITE_NUMBER_ALIGNMENT>(1);
    for (int32_t k = 0; k < NUMBER_NUM; ++k) {
        m_aNumber[k].bCreate(static_cast<ESPRITE_NUMBER_TYPE>(0), 0, kBox[k].uiDigits, allocator, above, kBox[k].ptNumber,
                             this, align);
        m_aNumber[k].SetColor(kColourNormal);
        m_auiColour[k] = kColourNormal;
    }
    CREGION sheet;
    CQuorSurface* sprites = btl_bar::pUIPart(kPartSpriteSheet, sheet);
    // Each sprite gets its region by index, with the tactic name as the default for index 0.
    // Indices 2 to 11 are the skill slots.
    for (int32_t k = 0; k < kSpriteNum; ++k) {
        CREGION at = kTacticName;
        if (k == SPRITE_TACTIC_TEXT) {
            at = kTacticText;
        } else if (k >= SPRITE_SKILL_FIRST && k < SPRITE_MODE) {
            at = rcSkillSlot(k - SPRITE_SKILL_FIRST);
        } else if (k == SPRITE_MODE) {
            at = CREGION(kModeAt.x, kModeAt.y, 28, 16);
        } else if (k == SPRITE_ARMS) {
            at = CREGION(kArmsAt.x, kArmsAt.y, 42, 16);
        }
        m_aSprite[k].Initialize(above, at, this, kOver);
        // A common starting surface until ShowPart assigns the real picture. Because the part
        // number below is -1, SetVisible keeps such a sprite hidden even though its surface may be
        // set.
        m_aSprite[k].SetSurface(sprites);
        m_aSprite[k].SetSrcRegion(sheet);
        m_aSprite[k].SetVisible(0);
        m_aSprite[k].bAddToManager();
        m_anSpritePart[k] = -1;
    }
    if (m_Name.bInitialize(kNameAt, above, kNameSize, this, allocator)) {
        m_Name.rGetDrawParameter().eDrawType = static_cast<DRAW_TYPE>(7);
        m_Name.SetVisible(0);
        m_Name.bAddToManager();
    }
    if (m_Target.bInitialize(kTargetAt, above, kTargetSize, this, allocator)) {
        m_Target.SetVisible(0);
        m_Target.bAddToManager();
    }
    CREGION statusSheet;
    CQuorSurface* status = btl_bar::pUIPart(kPartStatusSheet, statusSheet);
    // The icons run from right to left in steps of 22: x is 166, 144, 122, 100 and 78. Icon 0, the
    // first in the status list, is therefore the rightmost.
    for (int32_t i = 0; i < kStatusNum; ++i) {
        m_aStatus[i].Initialize(above, CREGION(166 - 22 * i, 9, 20, 20), this, kBlend);
        m_aStatus[i].SetSurface(status);
        m_aStatus[i].SetSrcRegion(CREGION(0, 0, 20, 16));
        m_aStatus[i].SetVisible(0);
        m_aStatus[i].bAddToManager();
        m_anStatusShown[i] = 0;
        m_anStatusKind[i] = -2;
    }
    // Looked up once here, so that the refresh on every Update only has to copy a pointer and a
    // region.
    for (int32_t kind = 0; kind < kStatusKindNum; ++kind) {
        m_apStatusSurface[kind] = btl_bar::pUIPart(kStatusPart[kind], m_arcStatusSource[kind]);
    }
    CView::SetVisible(0);
    return true;
}

// Harmless to repeat, as the flag is cleared on the first pass. The children go before the base
// sprite and the view they are attached to.
void CBtlUnitFocusWindow::Destroy()
{
    if (!m_bCreated) {
        return;
    }
    m_bCreated = false;
    for (CQuorSprite& sprite : m_aStatus) {
        sprite.bRemoveFromManager();
        sprite.Destroy();
    }
    for (CQuorSprite& sprite : m_aSprite) {
        sprite.bRemoveFromManager();
        sprite.Destroy();
    }
    m_Name.Terminate();
    m_Target.Terminate();
    for (CSpriteNumber& number : m_aNumber) {
        number.Destroy();
    }
    // Detaches the background from the base sprite before the two images are released, so the
    // sprite is not left pointing at a freed surface.
    SetBaseSpriteSurface(nullptr);
    btl_bar::ReleaseImage(m_pFull);
    btl_bar::ReleaseImage(m_pCompact);
    if (CQuorSprite* base = pcGetBaseSprite()) {
        base->bRemoveFromManager();
    }
    DestroyBaseSprite();
    // Leaves the scene only if the current scene manager is still this view's parent; otherwise
    // there is no registration with it to remove.
    if (g_pBtlSceneManager != nullptr && pcGetParentView() == g_pBtlSceneManager) {
        g_pBtlSceneManager->DelView(this);
    }
    CView::Destroy();
    // Forgetting the unit and target makes the next Update after a new bCreate redraw all
    // pictures, even for the same unit address.
    m_pLastUnit = nullptr;
    m_pLastTarget = nullptr;
    if (CPartsMgr* parts = pGetPartsMgr()) {
        parts->UnLoad(static_cast<EG1T>(kResidentGroup), -1, nullptr);
    }
}

bool CBtlUnitFocusWindow::bGetAreaSize(CNPOINT& size) const
{
    const CQuorSprite* base = pcGetBaseSprite();
    if (!m_bCreated || base == nullptr) {
        size = CNPOINT(-1, -1);
        return false;
    }
    const CREGION area = base->rcGetArea();
    size = CNPOINT(area.width, area.height);
    return true;
}

// Keeps the value and colour besides drawing them, because SetVisible draws the digits again from
// m_anNumber. Limiting the value to the box's digits is left to the caller.
void CBtlUnitFocusWindow::SetNumber(int32_t k, int32_t value, uint32_t colour)
{
    m_anNumber[k] = value;
    m_auiColour[k] = colour;
    m_aNumber[k].SetColor(colour);
    m_aNumber[k].Update(value);
}

// Assigns a part to sprite k; a negative part means none. The part number is recorded even when
// its picture is not found, which is why SetVisible tests the surface as well as the number.
void CBtlUnitFocusWindow::ShowPart(int32_t k, int32_t part)
{
    CQuorSprite& sprite = m_aSprite[k];
    m_anSpritePart[k] = part;
    CREGION source;
    CQuorSurface* picture = part >= 0 ? btl_bar::pUIPart(part, source) : nullptr;
    if (picture == nullptr) {
        sprite.SetSurface(nullptr);
        sprite.SetVisible(0);
        return;
    }
    sprite.SetSurface(picture);
    sprite.SetSrcRegion(source);
    // Mode and arms take the size of their picture. The other sprites keep the area given by the
    // layout.
    if (k == SPRITE_MODE || k == SPRITE_ARMS) {
        sprite.SetAreaSize(CNPOINT(source.width, source.height));
    }
    // Follows the window's present state. On a first showing the window is still hidden here, and
    // the SetVisible(1) at the end of Update brings the sprite up.
    sprite.SetVisible(isVisible() ? 1 : 0);
}

// Refreshes the contents first, then places the sprites for the chosen layout, and only then shows
// and moves the window. Every early return comes before the first change, so a rejected unit
// leaves the previous display as it was.
void CBtlUnitFocusWindow::Update(const CUnitFormation* unit, CNPOINT& position, int32_t compact)
{
    if (!m_bCreated) {
        return;
    }
    const CUnitSrc* source = unit != nullptr ? unit->pcGetSource() : nullptr;
    const EPerson officer = source != nullptr ? source->ePerson : static_cast<EPerson>(-1);
    CPersonElement* people = cGetPersonElement();
    // This test has to stay ahead of the redraws: UpdateSprite uses the unit's source and the
    // person element without testing them again.
    if (unit == nullptr || people == nullptr || pcBound(people->pcGetPerson(officer)) == nullptr) {
        return;
    }
    m_nCompact = compact != 0 ? 1 : 0;
    const int32_t height = m_nCompact != 0 ? kCompactHeight : kFullHeight;
    // Both backgrounds already exist, so a change of layout only swaps the surface; the region and
    // view size must follow its height.
    SetBaseSpriteSurface(m_nCompact != 0 ? m_pCompact : m_pFull);
    SetBaseSpriteSurfaceRegion(CREGION(0, 0, kWidth, height));
    CView::SetAreaSize(CNPOINT(kWidth, height));
    UpdateStatusIcon(*unit);
    // Must be taken before UpdateSprite, which stores the unit as the last one. Units are compared
    // by address.
    const bool newUnit = unit != m_pLastUnit;
    UpdateNumber(*unit, newUnit);
    if (newUnit) {
        UpdateSprite(*unit);
    }
    // Runs for an unchanged unit too, since a unit can turn to another target while the window
    // stays on it.
    UpdateTarget(*unit);
    // Needed on every call, because the layout can change while the unit does not.
    AdjustSpritePos();
    // The caller's variable receives the snapped point: (100, 50) becomes (99, 49).
    position = ptSnap(position);
    SetVisible(1);
    SetAreaPos(position);
}

// Builds a list of status kinds in order of precedence and maps it onto the icons. An ambushed,
// strengthened and agitated unit with condition below 3 gives 0, 4, 2, shown from the right at x =
// 166, 144 and 122.
void CBtlUnitFocusWindow::UpdateStatusIcon(const CUnitFormation& unit)
{
    const CUnitManager* units = g_pUnitManager;
    // A unit the viewing side cannot see gives away no status at all, so every icon and its record
    // is reset.
    if (units != nullptr && !units->bIsVisibleFromViewSide(unit.nGetUnitID())) {
        for (int32_t i = 0; i < kStatusNum; ++i) {
            m_aStatus[i].SetVisible(0);
            m_anStatusShown[i] = 0;
            m_anStatusKind[i] = -2;
        }
        return;
    }
    // The helper works directly on icon 0 and returns the condition. Its visibility is read at
    // once, since it tells whether there is a condition sign to keep, and the loop below may
    // change the icon.
    const int32_t condition = UpdateUnitStatusIcon(&m_aStatus[0], &unit);
    const bool conditionShown = m_aStatus[0].isVisible();
    const uint32_t state = unit.dwGetState();
    int32_t list[kStatusNum] = {};
    int32_t count = 0;
    // The tests below add at most five entries: two from the first block, one from the exclusive
    // chain and two for the forts. Should a further kind be added, a sixth entry would overwrite
    // the last one.
    const auto add = [&](int32_t kind) { list[count < kStatusNum ? count++ : kStatusNum - 1] = kind; };
    // Below condition 3 the ambush sign takes first place and replaces the condition sign. From 3
    // upwards the condition sign has precedence and the ambush is not listed.
    if (condition < 3 && (state & CUnitFormation::kUnitInAmbush) != 0) {
        add(0);
        if ((state & CUnitFormation::kUnitStrengthened) != 0) {
            add(4);
        }
    } else {
        if (conditionShown) {
            // Only ever the first entry, so it always stands for icon 0, the one the helper has
            // just prepared.
            add(-1);
        }
        if ((state & CUnitFormation::kUnitStrengthened) != 0) {
            add(4);
        }
    }
    // The provocation's special state, agitation, weakening, a running special attack.
    if (unit.pcGetProvoker() != nullptr || unit.nGetProvokedTimer() > 0) {
        add(1);
    } else if ((state & CUnitFormation::kUnitAgitated) != 0) {
        // The chain yields one sign at most: a unit both agitated and weakened shows kind 2 only.
        add(2);
    } else if ((state & CUnitFormation::kUnitWeakened) != 0) {
        add(3);
    } else if (unit.bIsConditionSpecialAttack()) {
        add(5);
    }
    // The forts' effects: the category boost of its side's fort, the recovery at a fort.
    if (unit.isFortCategoryBoost()) {
        add(6);
    }
    if (unit.isRecoveryActive()) {
        add(7);
    }
    for (int32_t i = 0; i < kStatusNum; ++i) {
        CQuorSprite& icon = m_aStatus[i];
        if (i >= count) {
            icon.SetVisible(0);
            m_anStatusShown[i] = 0;
            m_anStatusKind[i] = -2;
            continue;
        }
        m_anStatusKind[i] = list[i];
        m_anStatusShown[i] = 1;
        // The condition sign keeps the surface and region the helper set. It is already marked as
        // shown, so SetVisible will still show it.
        if (list[i] < 0) {
            continue;
        }
        CQuorSurface* picture = m_apStatusSurface[list[i]];
        CREGION region = m_arcStatusSource[list[i]];
        // Mode 1 takes part 5040, mode 2 part 5041 and any other 5042; as nUnitMode returns 0, the
        // last is used. The lookup writes to the local region, leaving the stored one unchanged.
        if (list[i] == 6) {
            const int32_t mode = nUnitMode(unit);
            picture = btl_bar::pUIPart(kPartFortMode[mode == 1 ? 0 : (mode == 2 ? 1 : 2)], region);
        }
        icon.SetSurface(picture);
        icon.SetSrcRegion(region);
        icon.SetVisible(picture != nullptr ? 1 : 0);
    }
}

// Abilities are coloured by the sign of the merged tactics effect, battle values by their
// difference from the base value, and troops are always in the normal colour.
void CBtlUnitFocusWindow::UpdateNumber(const CUnitFormation& unit, bool newUnit)
{
    STacticsEffect merged;
    unit.GetTacticsEffectMerged(merged);
    // Keeps the value within the three digits of its box: -5 shows as 0 and 1200 as 999.
    const auto ability = [&](int32_t v) { return std::min(std::max(v, 0), 999); };
    SetNumber(NUMBER_TOUSOTSU, ability(unit.nGetTousotsu()), uiColourBySign(nSign(merged.anTerm[STacticsEffect::TERM_TOUSOTSU])));
    SetNumber(NUMBER_BURYOKU, ability(unit.nGetBuryoku()), uiColourBySign(nSign(merged.anTerm[STacticsEffect::TERM_BURYOKU])));
    SetNumber(NUMBER_CHIRYOKU, ability(unit.nGetChiryoku()), uiColourBySign(nSign(merged.anTerm[STacticsEffect::TERM_CHIRYOKU])));
    const bool ranged = (unit.dwGetState() & CUnitFormation::kUnitRangedMode) != 0;
    const bool agitated = (unit.dwGetState() & CUnitFormation::kUnitAgitated) != 0;
    using V = CUnitFormation::EBattleValue;
    const auto figure = [&](int32_t k, V now, V base) {
        const int32_t value = unit.nGetBattleValue(now);
        // Agitation marks attack, defence and siege as lowered whatever their values. Otherwise
        // 120 against a base of 100 is raised, and equal values are normal. The sign is taken
        // before clamping, so a difference above 999 still counts.
        const int32_t sign = agitated ? -1 : nSign(value - unit.nGetBattleValue(base));
        SetNumber(k, ability(value), uiColourBySign(sign));
    };
    // The current value and its base must come from the same pair, ranged or close, or the colour
    // would compare unlike figures.
    figure(NUMBER_ATTACK, ranged ? CUnitFormation::BATTLE_VALUE_LR_OFFENCE : CUnitFormation::BATTLE_VALUE_OFFENCE,
           ranged ? CUnitFormation::BATTLE_VALUE_BASE_LR_OFFENCE : CUnitFormation::BATTLE_VALUE_BASE_OFFENCE);
    figure(NUMBER_DEFENCE, CUnitFormation::BATTLE_VALUE_DEFENCE, CUnitFormation::BATTLE_VALUE_BASE_DEFENCE);
    figure(NUMBER_SIEGE, CUnitFormation::BATTLE_VALUE_DESTRUCTION, CUnitFormation::BATTLE_VALUE_BASE_DESTRUCTION);
    const auto troops = [](int32_t v) { return std::min(std::max(v, 0), 99999); };
    SetNumber(NUMBER_TROOPS, troops(unit.nGetHeiryoku()), kColourNormal);
    SetNumber(NUMBER_TROOPS_MAX, troops(unit.nGetHeiryokuMax()), kColourNormal);
    // The cost depends on the unit's tactic alone, so it is kept between calls for the same unit.
    // The division drops the remainder: 45 shows as 4. Without a tactic record the number is 0.
    if (newUnit) {
        const CUnitSrc* source = unit.pcGetSource();
        CTacticsElement* tactics = cGetTacticsElement();
        const CTactics* tactic =
            source != nullptr && tactics != nullptr ? pcBound(tactics->pcGetTactics(source->eTactics)) : nullptr;
        SetNumber(NUMBER_COST, tactic != nullptr ? tactic->nGetCost() / 10 : 0, kColourNormal);
    }
}

// Redraws what depends on the unit alone. Update calls it only when the unit changes, after
// checking that its officer has a record.
void CBtlUnitFocusWindow::UpdateSprite(const CUnitFormation& unit)
{
    ++m_nUnitRedraws;
    const CUnitSrc* source = unit.pcGetSource();
    const int32_t tactic = static_cast<int32_t>(source->eTactics);
    if (tactic >= 0) {
        ShowPart(SPRITE_TACTIC_NAME, kPartTacticName + tactic);
        ShowPart(SPRITE_TACTIC_TEXT, kPartTacticText + tactic);
    }
    const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(source->ePerson));
    CSkillElement* skills = cGetSkillElement();
    int32_t slot = 0;
    // Walks all skills but fills a slot only for battle skills, in order of their numbers. A skill
    // that is not for battle, or has no record, uses up no slot; the walk ends once ten slots are
    // filled.
    for (int32_t n = 0; n < CUnitSrc::kSkillNum && slot < kSkillSlotNum; ++n) {
        const CSkill* skill = skills != nullptr ? pcBound(skills->pcGetSkill(static_cast<ESkill>(n))) : nullptr;
        if (skill == nullptr || !skill->IsBtlSkill()) {
            continue;
        }
        const bool held = source->auiSkill[n] != 0;
        // The picture goes by slot, not by skill number: slot 3 is part 2687 when held and 2688
        // when not.
        int32_t part = kPartSkillHeld + 2 * slot + (held ? 0 : 1);
        // One skill changes its picture for certain officers, and only when the unit holds it;
        // otherwise the usual pair applies.
        if (held && static_cast<int32_t>(skill->eGetNumber()) == kSkillSpecial && person != nullptr &&
            person->IsGetShinsan()) {
            part = kPartSkillSpecial;
        }
        ShowPart(SPRITE_SKILL_FIRST + slot, part);
        ++slot;
    }
    const int32_t mode = nUnitMode(unit);
    const bool online = g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isOnline(0);
    if (mode >= 0 && mode < 3) {
        ShowPart(SPRITE_MODE, kPartMode[mode]);
    } else if (mode == 3 && !online) {
        // The fourth mode has a picture only outside online play; online it falls to the last
        // branch, which hides the sprite.
        ShowPart(SPRITE_MODE, kPartMode[3]);
    } else {
        ShowPart(SPRITE_MODE, -1);
    }
    ShowPart(SPRITE_ARMS, kPartArms + static_cast<int32_t>(unit.eGetHeika()));
    std::snprintf(m_szName, sizeof(m_szName), "%s", source->strGetFullName());
    DrawText(m_Name, m_szName, kNameSize);
    // From here on Update treats this unit as already drawn, and SetVisible redraws the stored
    // numbers.
    m_pLastUnit = &unit;
}

void CBtlUnitFocusWindow::UpdateTarget(const CUnitFormation& unit)
{
    const IBtlFocusableObj* target = unit.rGetStateStack().pcGetAttackTarget();
    // An unchanged target costs no text drawing. This also covers a unit without a target right
    // after creation, when both pointers are null.
    if (target == m_pLastTarget) {
        return;
    }
    m_pLastTarget = target;
    // Cleared first, so that no target, an unlisted object type or a fort kind above 8 ends in an
    // empty text, and DrawText then wipes the old name.
    m_szTarget[0] = '\0';
    if (target != nullptr) {
        switch (target->eGetObjType()) {
        case BTL_OBJ_UNIT: {
            const CUnitSrc* source = static_cast<const CUnitFormation*>(target)->pcGetSource();
            std::snprintf(m_szTarget, sizeof(m_szTarget), kUnitFormat, source != nullptr ? source->strGetFullName() : "");
            break;
        }
        case BTL_OBJ_HEADQUARTERS:
            std::snprintf(m_szTarget, sizeof(m_szTarget), "%s", kHeadQuarters);
            break;
        case BTL_OBJ_DOOR:
            std::snprintf(m_szTarget, sizeof(m_szTarget), "%s", kGate);
            break;
        case BTL_OBJ_FORT: {
            const int32_t kind = static_cast<const CBtlObjFort*>(target)->nGetEffectKind();
            // The order of the tests makes the ranges: kinds below kSpecialKindEnd get the first
            // name, the rest up to 8 the second.
            if (kind < CBtlObjFort::kSpecialKindEnd) {
                std::snprintf(m_szTarget, sizeof(m_szTarget), "%s", kTacticFort);
            } else if (kind <= 8) {
                std::snprintf(m_szTarget, sizeof(m_szTarget), "%s", kStrengthFort);
            }
            break;
        }
        default:
            break;
        }
    }
    DrawText(m_Target, m_szTarget, kTargetDrawSize);
}

// Draws the text on a temporary image and copies that over the whole surface of the sprite. The
// sprite is cleared first, so an empty text, or a failure to get the image, leaves it blank rather
// than showing the previous text.
void CBtlUnitFocusWindow::DrawText(CFontSprite& sprite, const char* text, const CNPOINT& drawSize)
{
    CQuorSurface* own = sprite.pGetOwnSurface();
    if (own == nullptr) {
        return;
    }
    own->DrawFillClear(0);
    CQuorSurface* work = btl_bar::pNewImage(drawSize.x, drawSize.y, m_pAllocator);
    if (work == nullptr) {
        return;
    }
    work->SetFlag(CQuorSurface::kFlagTextAlpha);
    work->DrawFillClear(0);
    if (text[0] != '\0') {
        // The text area lives only in this block, so it is gone before the image it draws on is
        // copied and released.
        CTextArea area(work);
        area.SetFontType(static_cast<EFontType>(0));
        area.SetFontColor(static_cast<EFontColor>(0));
        area.SetEdgeColor(0, 0);
        area.SetArea(CREGION(0, 0, drawSize.x, drawSize.y));
        // The text goes in as an argument, so a percent sign in it is not read as a format.
        area.DrawFormatTextXY(TEXT_LOCATE_LEFT, 0, 0, "%s", text);
    }
    // The copy stretches to the sprite's own size. A target name drawn at 100 by 20 for an 80 by
    // 16 sprite shrinks to four fifths each way; the officer's name uses the same size for both.
    LayoutHelper::DrawSurface(own, work, CREGION(0, 0, drawSize.x, drawSize.y),
                              CREGION(0, 0, own->nGetWidth(), own->nGetHeight()), kTextColour, 255,
                              static_cast<DRAW_ACCESS_MODE>(0), kOver);
    btl_bar::ReleaseImage(work);
}

// Moves only what lies below the tactic's name. In the compact layout the skill rows go from y =
// 155 and 173 to 119 and 137, into the space of the description. The numbers all stand higher, so
// they stay.
void CBtlUnitFocusWindow::AdjustSpritePos()
{
    const int32_t dy = m_nCompact != 0 ? kCompactShift : 0;
    if (m_nCompact != 0) {
        // An empty area removes the description without touching its visibility, which SetVisible
        // would turn on again because the sprite still has a part.
        m_aSprite[SPRITE_TACTIC_TEXT].SetArea(CREGION(kTacticText.x, kTacticText.y, 0, 0));
    } else {
        m_aSprite[SPRITE_TACTIC_TEXT].SetArea(kTacticText);
    }
    for (int32_t i = 0; i < kSkillSlotNum; ++i) {
        const CREGION slot = rcSkillSlot(i);
        m_aSprite[SPRITE_SKILL_FIRST + i].SetArea(CREGION(slot.x, slot.y - dy, slot.width, slot.height));
    }
    m_Target.SetAreaPos(CNPOINT(kTargetAt.x, kTargetAt.y - dy));
    m_aSprite[SPRITE_MODE].SetAreaPos(kModeAt);
    m_aSprite[SPRITE_ARMS].SetAreaPos(kArmsAt);
}

// Showing the window does not show everything: each icon and sprite comes back only if the last
// update gave it something to show.
void CBtlUnitFocusWindow::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    if (!m_bCreated) {
        return;
    }
    for (int32_t i = 0; i < kStatusNum; ++i) {
        m_aStatus[i].SetVisible(visible != 0 && m_anStatusShown[i] != 0 && m_aStatus[i].pGetSurface() != nullptr ? 1 : 0);
    }
    for (CSpriteNumber& number : m_aNumber) {
        number.SetVisibleFlag(visible);
    }
    if (m_pLastUnit != nullptr) {
        for (int32_t k = 0; k < NUMBER_NUM; ++k) {
            // Repeats the stored values after the flag has changed, so the digits match the unit
            // last shown.
            m_aNumber[k].Update(m_anNumber[k]);
        }
    } else if (visible == 0) {
        for (CSpriteNumber& number : m_aNumber) {
            number.Update(0);
        }
    }
    for (int32_t k = 0; k < kSpriteNum; ++k) {
        // Both tests are needed: an unused sprite may still have its starting surface, and a
        // recorded part may have found no picture.
        m_aSprite[k].SetVisible(visible != 0 && m_anSpritePart[k] >= 0 && m_aSprite[k].pGetSurface() != nullptr ? 1 : 0);
    }
    m_Name.SetVisible(visible);
    m_Target.SetVisible(visible);
}
