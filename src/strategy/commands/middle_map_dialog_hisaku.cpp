// The middle-map dialog's secret-plan views: the plan pictures made when the plan sprite is made, the
// executing officer's card, the panel lines of the plan's area (mode 6), of the target choice with each
// force's chance of success (mode 9) and of the plans at work (mode 7, city and force views), the
// colours handed to the map, and the strategist's advice when a target is to be chosen.
#include <cstdio>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "params/param_city.h"
#include "params/param_person.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "strategy/commands/hisaku_cities.h"
#include "strategy/commands/hisaku_middle_map_data.h"
#include "strategy/commands/middle_map_dialog.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "text/msg_args.h"
#include "text/person_mes.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_surface.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace middle_map_dialog_hisaku_cpp {

// Panel rows stand 30 apart from y 40, so row 4 of a panel begins at 40 + 4 * 30 = 160.
constexpr int32_t kPitch = 30;
constexpr int32_t kTop = 40;
// The plan picture's size and place, and the groups loaded while the pictures are made.
constexpr CNPOINT kPictureSize{172, 231};
constexpr int32_t kPictureX = 892;
constexpr int32_t kPictureY[3] = {8, 160, 8};  // modes 6, 7, 9
// CreateHisakuSprite calls LoadParts on each of these groups twice, with 1 before the pictures are
// drawn and with 0 after them.
constexpr int32_t kPictureGroups[] = {95, 53, 22, 23, 24, 25, 304, 50};
// The officer's card below the picture.
constexpr CNPOINT kCardPos{892, 244};
constexpr CNPOINT kCardSize{126, 160};
constexpr int32_t kCardFrame[2] = {676, 684};
constexpr int32_t kFaceFrame[2] = {592, 600};
constexpr int32_t kNamePlate[2] = {351, 359};
// The plan that seals: a force already under it cannot be its target again.
constexpr int32_t kFuuin = 8;
// Colours.
constexpr uint32_t kRunningColour = 0x403F3900u;
constexpr uint32_t kNoColour = 0x1000000u;
// Messages of the advice and the tuning parameters it reads.
constexpr uint32_t kAdviceAllGuarded = 10526;
constexpr uint32_t kAdviceMixed = 10527;
constexpr uint32_t kAdviceNoneGuarded = 10528;
// The advice compares these three settings with 100 minus the success rate, not with the rate
// itself: at most the low one, at least the high one, and the floor a force must reach to be
// named.
constexpr int32_t kAdjustLow = 1122;
constexpr int32_t kAdjustHigh = 1123;
constexpr int32_t kAdjustBest = 1124;
// Kinds of the plan pictures: only plans of these kinds have one.
constexpr int32_t kPictureKinds = 2;

const char kSelected[] = "\x91\x49\x91\xf0\x94\xe9\x8d\xf4";
const char* const kAreaCaptions[8] = {"\x8e\x63\x82\xe8\x94\xe9\x8d\xf4\x82\x6f", "\x93\x73\x8e\x73", "\x90\xa8\x97\xcd", "\x91\xbe\x8e\xe7", "\x8c\xbb\x96\xf0", "\x95\xba\x97\xcd", "\x96\x68\x8c\xe4", "\x8e\xa1\x88\xc0"};
const char* const kTargetCaptions[9] = {"\x8e\x63\x82\xe8\x94\xe9\x8d\xf4\x82\x6f", "\x90\xa8\x97\xcd", "\x94\xe9\x8d\xf4\x90\xac\x8c\xf7\x97\xa6", "\x93\x73\x8e\x73", "\x91\xbe\x8e\xe7",
                                        "\x95\x90\x8f\xab",       "\x95\xba\x97\xcd", "\x96\x68\x8c\xe4",       "\x8e\xa1\x88\xc0"};
const char* const kSituationCityCaptions[4] = {"\x93\x73\x8e\x73", "\x90\xa8\x97\xcd", "\x91\xbe\x8e\xe7", "\x94\xad\x93\xae\x92\x86\x94\xe9\x8d\xf4"};
const char* const kSituationForceCaptions[4] = {"\x90\xa8\x97\xcd", "\x8c\x4e\x8e\xe5\x93\x73\x8e\x73", "\x94\xad\x93\xae\x92\x86\x94\xe9\x8d\xf4", "\x8e\x63\x82\xe8\x8a\xfa\x8a\xd4"};
const char* const kSituationTabs[2] = {"\x93\x73\x8e\x73", "\x90\xa8\x97\xcd"};
constexpr int32_t kSituationTabParts[2] = {315, 339};
// The colour chip beside each plan line of the city view.
constexpr int32_t kChipPart = 1126;
constexpr int32_t kChipX = 196;

const char kOthers[] = "\x91\xbc%2d%s";
const char kPlans[] = "\x94\xe9\x8d\xf4";
const char kRate[] = "%d\x81\x93";
// Shown in place of a percentage when the rate is negative, which means that there is no rate for
// the force.
const char kNoRate[] = "--\x81\x93";
const char kIntellect[] = "\x92\x6d\x97\xcd";

// The range test comes first, so a city without an owner can hand its force number straight in and
// get null for a negative one.
CForce* pcForce(int32_t n)
{
    return n >= 0 && n < 40 ? g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(n)) : nullptr;
}

// Unlike pcForce this makes no range test of its own. The number goes to the city element as it
// is, and the methods below test the result for null before they use it.
CCity* pcCity(int32_t n) { return g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(n)); }

CPerson* pcPerson(int32_t n) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)); }

// Takes null as not valid, so callers can pass a lookup's result without testing it first.
bool isValid(const CObject* object) { return object != nullptr && object->IsDataValid(); }

// A force's colour for a chip: each 8-bit channel of its cloth colour brought to the modulation scale
// (64 full) and the four bytes in reverse order.
uint32_t dwForceChipColour(const CForce* force)
{
    const SColor_BE cloth = sGetForceColour(force->nGetColor()).cloth;
    // Integer division rounds down: 255 becomes 64, 128 becomes 32, and channel values below 4
    // become 0.
    const auto scale = [](uint32_t c) { return c * 64u / 255u; };
    const uint32_t a = scale(cloth.byA());
    const uint32_t r = scale(cloth.byR());
    const uint32_t g = scale(cloth.byG());
    const uint32_t b = scale(cloth.byB());
    // A cloth with alpha 255, red 255, green 128 and blue 0 scales to 64, 64, 32 and 0 and gives
    // 0x00204040, with blue in the top byte and alpha in the lowest.
    return b << 24 | g << 16 | r << 8 | a;
}

// The plan a force runs; null for none.
CHisaku* pcRunning(const CForce* force)
{
    if (!isValid(force)) {
        return nullptr;
    }
    // A negative number means that no plan is running. It is tested before the lookup so that the
    // plan element is not asked for it.
    const EHisaku plan = force->eGetHisakuActiveRaw();
    return plan >= 0 ? g_GameData.cGetHisakuElement()->pcGetHisaku(plan) : nullptr;
}

int32_t nTuning(int32_t number)
{
    return nAdjustParam(number);
}

// The plan's picture number: the first byte of its record, which indexes the picture table.
int32_t nPictureNumber(const CHisaku* plan) { return plan != nullptr ? plan->eGetIndex() : -1; }

}  // namespace middle_map_dialog_hisaku_cpp

using namespace middle_map_dialog_hisaku_cpp;

// ======== the record and the plan ========

const SMiddleMapHisakuData* CMiddleMapDialog::pcGetHisakuData() const
{
    // The record goes with the area and target modes only. In the situation mode the list
    // manager's target is a plan set by SetHisakuAndForce, not a record.
    if (m_Param.eMode != MIDDLEMAP_HISAKU_AREA && m_Param.eMode != MIDDLEMAP_HISAKU_FORCE) {
        return nullptr;
    }
    // Kind -1 marks a target that is none of the list data kinds, as the record is. The pointer
    // carries no type, so without this test an ordinary list object would be cast to the record
    // and misread.
    if (CListManager::eGetMiddleMapTargetKind() != static_cast<EDataKind>(-1)) {
        return nullptr;
    }
    return static_cast<const SMiddleMapHisakuData*>(CListManager::pGetMiddleMapTarget());
}

CHisaku* CMiddleMapDialog::pcGetSelectedHisaku() const
{
    // The situation mode has no record. Its plan is the one last set by SetHisakuAndForce and is
    // null when that force runs none, so callers must expect null here as well as in the other
    // modes.
    if (m_Param.eMode == MIDDLEMAP_HISAKU_SITUATION) {
        return m_pcContextHisaku;
    }
    const SMiddleMapHisakuData* data = pcGetHisakuData();
    return data != nullptr ? g_GameData.cGetHisakuElement()->pcGetHisaku(data->eHisaku) : nullptr;
}

// Null outside the area and target modes, because the officer is known from the record alone. The
// card and the plan point line are then left out.
CPerson* CMiddleMapDialog::pcGetHisakuPerson() const
{
    const SMiddleMapHisakuData* data = pcGetHisakuData();
    return data != nullptr ? pcPerson(data->ePerson) : nullptr;
}

int32_t CMiddleMapDialog::nGetHisakuSuccessRate(EForce force) const
{
    const SMiddleMapHisakuData* data = pcGetHisakuData();
    // -1 stands for "no rate" throughout: the target panel prints dashes for it and the advice
    // does not count the force as a candidate.
    if (data == nullptr || force < 0 || force >= SMiddleMapHisakuData::kForceNum) {
        return -1;
    }
    const CForce* f = pcForce(force);
    const CHisaku* plan = pcGetSelectedHisaku();
    // The sealing plan against a force already under it has no rate, whatever the record holds.
    // Both the plan in hand and the force's active plan must be kFuuin; another plan against such
    // a force keeps its recorded rate.
    if (f != nullptr && plan != nullptr && f->eGetHisakuActiveRaw() == kFuuin && plan->eGetIndex() == kFuuin) {
        return -1;
    }
    return data->anSuccessRate[force];
}

uint32_t CMiddleMapDialog::dwGetCityColor(ECity city) const
{
    const SMiddleMapHisakuData* data = pcGetHisakuData();
    // Colour 0 is the answer without a record or for a city outside the table, so
    // UpdateForceForHisaku can run over the whole map without a test of its own.
    if (data == nullptr || city < 0 || city >= SMiddleMapHisakuData::kCityNum) {
        return 0;
    }
    return data->adwCityColor[city];
}

void CMiddleMapDialog::SetHisakuAndForce(EForce force)
{
    // The dialog's context plan and the list manager's target are set together and must stay the
    // same plan, since pcGetSelectedHisaku reads the first. A force that runs no plan clears both
    // to null.
    m_pcContextHisaku = pcRunning(pcForce(force));
    CListManager::SetMiddleMapTarget(m_pcContextHisaku, kListDataHisaku);
}

// ======== the plan picture ========

bool CMiddleMapDialog::hasHisakuSurface(int32_t plan) const
{
    return plan >= 0 && plan < kHisakuNum && m_apcHisakuSurface[plan] != nullptr;
}

void CMiddleMapDialog::CreateHisakuSprite()
{
    CView* base = pcGetBase();
    if (base == nullptr) {
        return;
    }
    // The parts must be loaded before the drawing below and let go after it. Between the two loops
    // a plan that fails is skipped with continue; a return there would miss the second loop.
    for (const int32_t group : kPictureGroups) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    }
    for (int32_t h = 0; h < kHisakuNum; ++h) {
        const CHisaku* plan = g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h));
        // A skipped plan leaves its slot null, which hasHisakuSurface reports and
        // UpdateHisakuSprite takes as "no picture".
        if (!isValid(plan) || plan->eGetType() < 0 || plan->eGetType() >= kPictureKinds) {
            continue;
        }
        CQuorSurface* surface = CQuorSurface::pNewFromAllocator(pcAllocator());
        // One picture that cannot be made does not stop the others: it is cleared, its slot stays
        // null and the loop goes on.
        if (surface == nullptr || !surface->bCreateEmptyImage(kPictureSize.x, kPictureSize.y, pcAllocator(),
                                                              ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
            if (surface != nullptr) {
                surface->Clear();
            }
            continue;
        }
        const CREGION whole(0, 0, kPictureSize.x, kPictureSize.y);
        // The picture is drawn by the plan's own index but kept under the loop number.
        // UpdateHisakuSprite finds it by the index, so the two numbers have to agree for a plan.
        CreateHisakuSurface(surface, whole, static_cast<EHisaku>(nPictureNumber(plan)));
        LayoutHelper::AddCursorAndAlphaTest(surface, whole, pcAllocator(), 0, 0);
        m_apcHisakuSurface[h] = surface;
    }
    for (const int32_t group : kPictureGroups) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 0);
    }
    // The conditional turns the mode into a place in kPictureY: y is 160 in the situation mode and
    // 8 in the other two.
    const int32_t y = kPictureY[m_Param.eMode == MIDDLEMAP_HISAKU_AREA ? 0 : m_Param.eMode == MIDDLEMAP_HISAKU_SITUATION ? 1 : 2];
    m_pcHisakuSprite = pNewWidgetObject<CImageSprite>(pcAllocator());
    if (m_pcHisakuSprite == nullptr ||
        !m_pcHisakuSprite->bInitialize(CNPOINT(kPictureX, y), uiDialogPriority() + 256, kPictureSize, base, nullptr,
                                       nullptr, nullptr, 0, 0, pcAllocator(), 0)) {
        // On failure the sprite pointer goes back to null, which the other methods test. The
        // pictures already made stay in their slots until DeleteHisakuSprite, whose loop runs with
        // or without a sprite.
        DeleteWidgetObject(m_pcHisakuSprite, pcAllocator());
        m_pcHisakuSprite = nullptr;
        return;
    }
    // UpdateHisakuSprite does nothing for a sprite that has no surface, so the first picture is
    // put in as a start. The source region can stay as set here when pictures are changed, because
    // they share one size.
    if (m_apcHisakuSurface[0] != nullptr) {
        m_pcHisakuSprite->SetSurface(m_apcHisakuSurface[0]);
        m_pcHisakuSprite->SetSrcRegion(CREGION(0, 0, kPictureSize.x, kPictureSize.y));
    }
    m_pcHisakuSprite->bAddToManager();
    // Hidden until a plan is known; UpdateHisakuSprite and the force view of the situation mode
    // turn it on.
    m_pcHisakuSprite->SetVisible(0);
}

void CMiddleMapDialog::UpdateHisakuSprite()
{
    if (m_pcHisakuSprite == nullptr || m_pcHisakuSprite->pGetSurface() == nullptr) {
        return;
    }
    const CHisaku* plan = pcGetSelectedHisaku();
    if (plan == nullptr) {
        m_pcHisakuSprite->SetVisible(0);
        return;
    }
    const int32_t number = nPictureNumber(plan);
    // The cursor may pass over many cities with the same plan. An unchanged number ends here, with
    // neither the surface nor the visibility touched.
    if (number == m_nShownHisaku) {
        return;
    }
    m_nShownHisaku = number;
    // A number outside the picture table has no picture.
    CQuorSurface* picture = number >= 0 && number < kHisakuNum ? m_apcHisakuSurface[number] : nullptr;
    if (picture == nullptr) {
        m_pcHisakuSprite->SetVisible(0);
        return;
    }
    m_pcHisakuSprite->SetSurface(picture);
    // The city view of the situation mode (sub view 0) lists several plans at once and keeps the
    // single picture hidden, though its surface is still changed.
    m_pcHisakuSprite->SetVisible(m_Param.eMode == MIDDLEMAP_HISAKU_SITUATION && m_nSubView == 0 ? 0 : 1);
}

void CMiddleMapDialog::DeleteHisakuSprite()
{
    if (m_pcHisakuSprite != nullptr) {
        // The sprite only borrows a picture from m_apcHisakuSurface. It lets go of it before it is
        // deleted, so that the pictures are cleared in one place, the loop below.
        m_pcHisakuSprite->SetSurface(nullptr);
        DeleteWidgetObject(m_pcHisakuSprite, pcAllocator());
        m_pcHisakuSprite = nullptr;
    }
    for (CQuorSurface*& surface : m_apcHisakuSurface) {
        if (surface != nullptr) {
            surface->Clear();
            surface = nullptr;
        }
    }
    // Without this a sprite made later would take its first plan for the one already shown if the
    // numbers matched, and would not set its picture.
    m_nShownHisaku = -1;
}

// ======== the executing officer's card ========

void CMiddleMapDialog::CreateExecutePersonSprite()
{
    CView* base = pcGetBase();
    if (base == nullptr) {
        return;
    }
    m_pcPersonSprite = pNewWidgetObject<CImageSprite>(pcAllocator());
    if (m_pcPersonSprite == nullptr ||
        !m_pcPersonSprite->bInitialize(kCardPos, uiDialogPriority() + 4, kCardSize, base, nullptr, nullptr, nullptr,
                                       0, 0, pcAllocator(), 1)) {
        DeleteWidgetObject(m_pcPersonSprite, pcAllocator());
        m_pcPersonSprite = nullptr;
        return;
    }
    m_pcPersonSprite->bAddToManager();
    CPerson* person = pcGetHisakuPerson();
    // The card sprite exists but stays hidden and empty when there is no officer, and
    // m_pcPersonText stays null, which is how pcGetExecutePersonText reports that there is no
    // card.
    if (person == nullptr) {
        m_pcPersonSprite->SetVisible(0);
        return;
    }
    // The card is painted into the sprite's own surface from back to front: card frame, face
    // frame, face, name plate. A later piece covers an earlier one, so the order matters.
    CQuorSurface* card = m_pcPersonSprite->pGetOwnSurface();
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kCardFrame[0]), static_cast<ESurfaceParts>(kCardFrame[1]),
                                   card, CREGION(0, 0, kCardSize.x, kCardSize.y), 1, pcAllocator(),
                                   static_cast<DRAW_TYPE>(2), 0);
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kFaceFrame[0]), static_cast<ESurfaceParts>(kFaceFrame[1]),
                                   card, CREGION(13, 8, 100, 100), 1, pcAllocator(), static_cast<DRAW_TYPE>(2), 0);
    CQuorSurface* face = nullptr;
    CREGION faceRegion;
    // The face is scaled from its full size to 92 by 92 at (17, 12), which leaves 4 pixels of the
    // 100 by 100 frame at (13, 8) on each side. Without a face surface the frame stays empty.
    if (cmdctrl_util::bGetKaoSurface(person, static_cast<enDiffSize>(2), &face, faceRegion)) {
        LayoutHelper::DrawSurface(card, face, CREGION(0, 0, face->nGetWidth(), face->nGetHeight()),
                                  CREGION(17, 12, 92, 92), 255, static_cast<DRAW_ACCESS_MODE>(0),
                                  static_cast<DRAW_TYPE>(2));
    }
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kNamePlate[0]), static_cast<ESurfaceParts>(kNamePlate[1]),
                                   card, CREGION(8, 112, 110, 20), 1, pcAllocator(), static_cast<DRAW_TYPE>(2), 0);
    // The letters lie in a sprite of their own at the card's place, one priority step above it (5
    // against 4). If it cannot be made, the card is still shown without text.
    m_pcPersonText = pNewWidgetObject<CFontSprite>(pcAllocator());
    if (m_pcPersonText != nullptr &&
        m_pcPersonText->bInitialize(kCardPos, uiDialogPriority() + 5, kCardSize, base, pcAllocator())) {
        // The three texts share the sprite's surface, each in its own region (a text sprite's setter
        // would clear what the one before drew).
        CQuorSurface* letters = m_pcPersonText->pGetSurface();
        if (letters != nullptr) {
            // Cleared once, before the first text; a clear between the texts would wipe what is
            // already drawn.
            letters->DrawFillClear(0);
            // The same region as the name plate on the card beneath, so the name is centred on the
            // plate. A change to one needs the same change to the other.
            LayoutHelper::DrawTextInRegion(letters, CREGION(8, 112, 110, 20), SParamPerson::str_name(person),
                                           TEXT_LOCATE_CENTER, static_cast<EFontColor>(0), static_cast<EFontType>(0));
            LayoutHelper::DrawTextInRegion(letters, CREGION(10, 136, 50, 20), kIntellect, TEXT_LOCATE_LEFT,
                                           static_cast<EFontColor>(7), static_cast<EFontType>(0));
            LayoutHelper::DrawTextInRegion(letters, CREGION(60, 136, 56, 20), SParamPerson::str_chiryoku(person),
                                           TEXT_LOCATE_RIGHT, static_cast<EFontColor>(0), static_cast<EFontType>(0));
        }
        m_pcPersonText->bAddToManager();
        m_pcPersonText->SetVisible(1);
    } else {
        DeleteWidgetObject(m_pcPersonText, pcAllocator());
        m_pcPersonText = nullptr;
    }
    m_pcPersonSprite->SetVisible(1);
}

void CMiddleMapDialog::DeleteExecutePersonSprite()
{
    DeleteWidgetObject(m_pcPersonSprite, pcAllocator());
    m_pcPersonSprite = nullptr;
    DeleteWidgetObject(m_pcPersonText, pcAllocator());
    m_pcPersonText = nullptr;
}

// ======== mode 6: the plan's area ========

void CMiddleMapDialog::SetHisakuPointLine(int32_t slot)
{
    const CPerson* person = pcGetHisakuPerson();
    const CHisaku* plan = pcGetSelectedHisaku();
    // The points belong to the officer's force, while the cost is worked out by the officer for
    // this plan, so the line needs both. Without either the line keeps no value.
    const CForce* force = person != nullptr ? pcForce(person->eGetForce()) : nullptr;
    if (force == nullptr || plan == nullptr) {
        return;
    }
    const int32_t points = force->nGetHisakuPoint();
    char text[kTextMax];
    // The points now and what is left after the plan: with 300 points and a cost of 80 the line
    // shows 300 and 220.
    std::snprintf(text, sizeof(text), "%4d\x81\xa8%4d", points, points - person->nCalcHisakuPoint(plan->eGetIndex()));
    SetValue(slot, text);
}

void CMiddleMapDialog::CreateParamHisakuRows(int32_t first, const char* const* captions, int32_t count)
{
    CreateLine(kTitleSlot, 8, kSelected);
    for (int32_t i = 0; i < count; ++i) {
        // The first row stands at y 40. The others are moved down by 10 more, so the second is at
        // 40 + 30 + 10 = 80 and the third at 110.
        CreateLine(first + i, kTop + i * kPitch + (i > 0 ? 10 : 0), captions[i]);
    }
    if (const CHisaku* plan = pcGetSelectedHisaku()) {
        SetValue(kTitleSlot, plan->strGetName());
    }
    // The points do not depend on the city under the cursor, so they are written once here, and
    // the update methods begin with the slot after this one.
    SetHisakuPointLine(first);
}

void CMiddleMapDialog::CreateParamHisakuEffectedArea() { CreateParamHisakuRows(49, kAreaCaptions, 8); }

void CMiddleMapDialog::FillCityRows(int32_t first, const CCity* city, bool withGates)
{
    const CPerson* mayor = city != nullptr ? pcPerson(city->eGetTaishu()) : nullptr;
    if (city == nullptr) {
        return;
    }
    // The SParamCity helpers are called with a non-const city; the cast serves those calls, and
    // this method itself changes nothing in the city.
    CCity* c = const_cast<CCity*>(city);
    SetValue(first + 0, SParamCity::str_name(c));
    SetValue(first + 1, mayor != nullptr ? mayor->strGetFullName() : "");
    SetValue(first + 2, SParamCity::str_personnum(c));
    SetValueNumber(first + 3, city->nGetSoldier());
    // With withGates the defence row is written only for a city whose greatest gate defence is
    // above 0. Without it the row is written for any city.
    if (!withGates || city->CalcMaxGateDef() > 0) {
        SetValue(first + 4, SParamCity::str_defence(c));
    }
    SetValueNumber(first + 5, city->nGetSecurity());
}

void CMiddleMapDialog::UpdateInfoHisakuEffectedArea(ECity number)
{
    const CCity* city = pcCity(number);
    if (city == nullptr) {
        return;
    }
    const CForce* force = pcForce(city->eGetForce());
    SetValue(50, SParamCity::str_name(const_cast<CCity*>(city)));
    // A city without an owner or a governor gets an empty text, which also removes the name of the
    // city shown before.
    SetValue(51, force != nullptr ? force->strGetName() : "");
    const CPerson* mayor = pcPerson(city->eGetTaishu());
    SetValue(52, mayor != nullptr ? mayor->strGetFullName() : "");
    SetValue(53, SParamCity::str_personnum(const_cast<CCity*>(city)));
    SetValueNumber(54, city->nGetSoldier());
    if (city->CalcMaxGateDef() > 0) {
        SetValue(55, SParamCity::str_defence(const_cast<CCity*>(city)));
    }
    SetValueNumber(56, city->nGetSecurity());
}

// ======== mode 9: the target force ========

void CMiddleMapDialog::CreateParamForceForHisaku() { CreateParamHisakuRows(75, kTargetCaptions, 9); }

void CMiddleMapDialog::UpdateInfoForceForHisaku(ECity number)
{
    const CCity* city = pcCity(number);
    if (city == nullptr) {
        return;
    }
    const CForce* force = pcForce(city->eGetForce());
    if (force != nullptr) {
        SetValue(76, force->strGetName());
        // The rate is kept per force, so cities of one force show the same figure.
        const int32_t rate = nGetHisakuSuccessRate(force->eGetNumber());
        char text[kTextMax];
        if (rate < 0) {
            std::snprintf(text, sizeof(text), "%s", kNoRate);
        } else {
            std::snprintf(text, sizeof(text), kRate, rate);
        }
        SetValue(77, text);
    }
    // Fills slots 78 to 83, the six rows after the points, the force and the rate. They are filled
    // for a city without an owner too.
    FillCityRows(78, city, true);
}

void CMiddleMapDialog::UpdateForceForHisaku()
{
    for (int32_t c = 0; c < CMiddleMap::kCityNum; ++c) {
        // The record's colours are copied into the dialog's own table first, because the map is
        // handed that table as a whole.
        m_adwCityColour[c] = dwGetCityColor(static_cast<ECity>(c));
    }
    m_Map.UpdateDisasterMapNormalState(m_adwCityColour);
}

void CMiddleMapDialog::DoHisakuHatsudouGunshiJogen()
{
    const CHisaku* plan = pcGetSelectedHisaku();
    const CPerson* person = pcGetHisakuPerson();
    // Only plans of type 1 get advice, and only when the executing officer is known and valid.
    if (!isValid(plan) || plan->eGetType() != 1 || !isValid(person)) {
        return;
    }
    const CForce* own = pcForce(person->eGetForce());
    const CPerson* sovereign = own != nullptr ? pcPerson(own->eGetSovereign()) : nullptr;
    if (!isValid(sovereign)) {
        return;
    }
    // The executing officer speaks to his sovereign. When he is the sovereign himself, the force's
    // adviser speaks instead; that may turn out to be nobody, which is tested before the message
    // is built.
    const CPerson* speaker = person;
    if (person == sovereign) {
        speaker = pcPerson(quorfunc::eGetAdviserPerson(own->eGetNumber()));
    }
    // The advice is given once per plan.
    const int32_t entry = nPictureNumber(plan);
    if (CStrategyHisakuCmdCtrl::IsFinishedJogen(entry)) {
        return;
    }
    // Marked before the forces are weighed, so a plan that ends below without a message counts as
    // advised too.
    CStrategyHisakuCmdCtrl::SetFinishedJogen(entry, 1);
    const int32_t low = nTuning(kAdjustLow);
    const int32_t high = nTuning(kAdjustHigh);
    const int32_t bestFloor = nTuning(kAdjustBest);

    int32_t candidates = 0;
    int32_t guarded = 0;
    bool allLow = true;
    bool allHigh = true;
    int32_t bestGuard = 0;
    const CForce* best = nullptr;
    for (int32_t f = 0; f < 40; ++f) {
        const CForce* force = pcForce(f);
        if (!isValid(force)) {
            continue;
        }
        // nGetHisakuSuccessRate would answer -1 for this force as well; both places leave a force
        // under the seal out of the choice.
        if (plan->eGetIndex() == kFuuin && force->eGetHisakuActiveRaw() == kFuuin) {
            continue;
        }
        const int32_t chance = nGetHisakuSuccessRate(static_cast<EForce>(f));
        if (chance == -1) {
            continue;
        }
        ++candidates;
        // Guard is the part of the rate missing from 100: a chance of 70 gives a guard of 30. A
        // guard of 0 counts as a candidate but not as guarded, and so does not touch allLow,
        // allHigh or best.
        const int32_t guard = 100 - chance;
        if (guard == 0) {
            continue;
        }
        allLow = allLow && guard <= low;
        allHigh = allHigh && guard >= high;
        ++guarded;
        // The best guarded force needs at least the floor and more than the best so far. On an
        // equal guard the force with more soldiers takes its place; with equal soldiers too, the
        // lower force number stays.
        if (guard >= bestFloor && guard > bestGuard) {
            bestGuard = guard;
            best = force;
        } else if (best != nullptr && guard == bestGuard && force->CalcTotalSoldier() > best->CalcTotalSoldier()) {
            best = force;
        }
    }
    if (candidates == 0 || speaker == nullptr) {
        return;
    }
    CMsgArgs args(kAdviceNoneGuarded);
    args.SetSp(0, speaker);
    args.SetSp(1, sovereign);
    // Three outcomes: no candidate is guarded, every one is, or only some are. Speaker and
    // sovereign are set before the choice because they are arguments of whichever message is
    // taken.
    if (guarded == 0) {
        args.SetNum(0, candidates);
    } else if (guarded == candidates) {
        args.SetMsgID(kAdviceAllGuarded);
        // With a low of 20 and a high of 60, for example, guards of 10 and 15 give 1, guards of 70
        // and 80 give 3, and guards of 10 and 70 give 2.
        args.SetNum(0, allLow ? 1 : allHigh ? 3 : 2);
        args.SetNum(1, candidates);
    } else if (best != nullptr) {
        args.SetMsgID(kAdviceMixed);
        // In the mixed case the message names the sovereign of the best guarded force. If no guard
        // reached the floor, best is null and nothing is said.
        args.SetSp(2, pcPerson(best->eGetSovereign()));
    } else {
        return;
    }
    PersonMes(speaker, CreateMessage(args), 1, 0);
}

// ======== mode 7: the plans at work ========

void CMiddleMapDialog::CreateButtonHisaku()
{
    CreateTabs(kSituationTabs, kSituationTabParts, 2);
    for (CQuorStrButton* tab : m_apcTab) {
        if (tab != nullptr) {
            static_cast<CView*>(tab)->SetVisible(0);
        }
    }
    // The view begins with the forces (tab 1). m_nSubView must follow the chosen tab, and
    // UpdateHisakuMapStatus falls back on the same number when no tab is pushed.
    SelectTab(1);
    m_nSubView = 1;
}

// Prepares the colours of both situation views: m_adwCityColour marks the cities whose owner runs
// a plan, and the data block of row i receives the map as it looks for city i.
void CMiddleMapDialog::CreateHisakuSelData()
{
    for (int32_t i = 0; i < CMiddleMap::kCityNum; ++i) {
        const CCity* city = pcCity(i);
        const CForce* owner = city != nullptr ? pcForce(city->eGetForce()) : nullptr;
        const CHisaku* plan = pcRunning(owner);
        m_adwCityColour[i] = plan != nullptr ? kRunningColour : kNoColour;
    }
    for (int32_t i = 0; m_Param.pRows != nullptr && i < CMiddleMap::kCityNum && i < m_Param.nRowNum; ++i) {
        // The row's data is written as one colour per city, so a block must have room for kCityNum
        // values. Rows without a block are passed over.
        uint32_t* block = static_cast<uint32_t*>(m_Param.pRows[i].pGetData());
        if (block == nullptr) {
            continue;
        }
        const CCity* city = pcCity(i);
        const CForce* owner = city != nullptr ? pcForce(city->eGetForce()) : nullptr;
        CHisaku* plan = pcRunning(owner);
        if (plan != nullptr) {
            // This moves the dialog's context plan and the list's target on every such row. After
            // the loop they hold the plan of the last row whose owner runs one.
            SetHisakuAndForce(owner->eGetNumber());
            for (int32_t c = 0; c < CMiddleMap::kCityNum; ++c) {
                // The block is emptied before the plan's cities are worked out, so a city left
                // unwritten reads as "no colour" and not as what the block held before.
                block[c] = kNoColour;
            }
            nCalcHisakuCities(plan->eGetIndex(), owner, pcForce(owner->eGetHisakuTargetForce()), 0, 0, block);
        } else {
            for (int32_t c = 0; c < CMiddleMap::kCityNum; ++c) {
                // A city whose owner runs no plan gets the general map, where the cities of forces
                // with a running plan are marked.
                block[c] = m_adwCityColour[c];
            }
        }
    }
}

void CMiddleMapDialog::CreateParamHisakuAreaCity()
{
    for (int32_t i = 0; i < 4; ++i) {
        CreateLine(57 + i, kTop + i * kPitch, kSituationCityCaptions[i]);
    }
    for (int32_t i = 0; i < 7; ++i) {
        // Slots 61 to 67 hold one plan each. Their captions are empty because force and plan names
        // go into the value.
        CreateLine(61 + i, kTop + (4 + i) * kPitch, "");
    }
    CView* base = pcGetBase();
    for (int32_t i = 0; base != nullptr && i < kPanelPictureNum; ++i) {
        // UpdateHisakuMapStatus deletes the panel lines at every change of view but not the chips,
        // so those already made are kept and only missing ones are built.
        if (m_apcPanelPicture[i] != nullptr) {
            continue;
        }
        CImageSprite* chip = pNewWidgetObject<CImageSprite>(pcAllocator());
        // The chip sits 6 below the top of its line: the first plan line is at y 160, its chip at
        // 166.
        if (chip == nullptr || !chip->bInitialize(CNPOINT(kChipX, kTop + (4 + i) * kPitch + 6), uiDialogPriority() + 3,
                                                  static_cast<ESurfaceParts>(kChipPart), base, 0, pcAllocator())) {
            DeleteWidgetObject(chip, pcAllocator());
            continue;
        }
        chip->bAddToManager();
        chip->SetVisible(0);
        m_apcPanelPicture[i] = chip;
    }
}

void CMiddleMapDialog::CreateParamHisakuAreaForce()
{
    for (int32_t i = 0; i < 4; ++i) {
        CreateLine(68 + i, kTop + i * kPitch, kSituationForceCaptions[i]);
    }
}

void CMiddleMapDialog::UpdateHisakuMapStatus()
{
    const int32_t tab = m_nPushedTab >= 0 ? m_nPushedTab : 1;
    m_nSubView = tab;
    // The panel lines of the view are made anew.
    for (int32_t slot = 57; slot <= 71; ++slot) {
        // The range covers the lines of both views, 57 to 67 for cities and 68 to 71 for forces,
        // so those of the view being left go as well.
        DeleteChildView(m_apcLine[slot]);
    }
    if (tab == 0) {
        CreateParamHisakuAreaCity();
        m_Map.SetMapStatus(MIDDLEMAP_STATUS_HISAKU_AREA);
        // The legend belongs to the force view: it is hidden here and shown again in the other
        // branch, never deleted.
        if (m_pcHanreiBox != nullptr) {
            m_pcHanreiBox->SetVisible(0);
        }
        if (m_pcHanreiText != nullptr) {
            m_pcHanreiText->SetVisible(0);
        }
    } else {
        CreateParamHisakuAreaForce();
        // The rows for no city, with every city recoloured from the dialog's colours.
        m_Map.ClearHisakuColours();
        UpdateInfoHisakuAreaForce(static_cast<ECity>(-1));
        m_Map.SetMapStatus(MIDDLEMAP_STATUS_HISAKU_FORCE);
        if (m_pcHanreiBox != nullptr) {
            m_pcHanreiBox->SetVisible(1);
        }
        if (m_pcHanreiText != nullptr) {
            m_pcHanreiText->SetVisible(1);
        }
    }
    if (m_pcHisakuSprite != nullptr && tab == 0) {
        m_pcHisakuSprite->SetVisible(0);
    }
    m_Map.SetAllButtonNormal();
    // Comes last because the lines made above are still empty and this fills them for the city the
    // panel showed before.
    UpdateInfo(m_ePanelCity);
}

void CMiddleMapDialog::UpdateHisakuForceMap(ECity city)
{
    const CCity* c = pcCity(city);
    if (c != nullptr) {
        // Must come before UpdateHisakuSprite, which asks pcGetSelectedHisaku for the plan and so
        // reads the context plan set here.
        SetHisakuAndForce(c->eGetForce());
        UpdateHisakuSprite();
        m_Map.UpdateHisakuForceMap(city);
    } else {
        m_Map.UpdateHisakuForceMapNormalState(m_adwCityColour);
    }
}

void CMiddleMapDialog::UpdateInfoHisakuAreaCity(ECity number)
{
    // The blink flags read next come from the map, so it has to be brought to this city first.
    // With no city the flags are taken as the map has them.
    if (number >= 0) {
        m_Map.UpdateHisakuCityMap(number);
    }
    int32_t flagged[CMiddleMap::kCityNum] = {};
    m_Map.GetBlinkArray(flagged);
    int32_t row = 0;
    int32_t rest = 0;
    for (int32_t c = 0; c < CMiddleMap::kCityNum; ++c) {
        if (flagged[c] == 0) {
            continue;
        }
        const CCity* city = pcCity(c);
        const CForce* owner = city != nullptr ? pcForce(city->eGetForce()) : nullptr;
        const CHisaku* plan = pcRunning(owner);
        // A running plan implies a valid owner, since pcRunning answers null for a missing one;
        // the lines below use owner without a further test.
        if (plan == nullptr) {
            continue;
        }
        if (row < 7) {
            char text[kTextMax];
            std::snprintf(text, sizeof(text), "%s %s", owner->strGetName(), plan->strGetName());
            SetValue(61 + row, text);
            if (CImageSprite* chip = m_apcPanelPicture[row]) {
                chip->SetColour(dwForceChipColour(owner));
                chip->SetVisible(1);
            }
            ++row;
        } else {
            // The first plan without a line sets the count to 2, because the seventh line gives up
            // its own plan to hold the count. With nine plans, six keep their lines and the
            // seventh reads 3.
            rest = rest == 0 ? 2 : rest + 1;
        }
    }
    if (rest > 0) {
        // From the seventh plan on, one line counts them.
        char text[kTextMax];
        std::snprintf(text, sizeof(text), kOthers, rest, kPlans);
        SetCaption(67, "");
        SetValue(67, text);
        if (CImageSprite* chip = m_apcPanelPicture[6]) {
            chip->SetVisible(0);
        }
    }
    // The plan list above is filled even without a city; only the three rows that describe the
    // city itself need one.
    const CCity* city = pcCity(number);
    if (city == nullptr) {
        return;
    }
    const CForce* force = pcForce(city->eGetForce());
    const CPerson* mayor = pcPerson(city->eGetTaishu());
    SetValue(57, SParamCity::str_name(const_cast<CCity*>(city)));
    SetValue(58, force != nullptr ? force->strGetName() : "");
    SetValue(59, mayor != nullptr ? mayor->strGetFullName() : "");
}

void CMiddleMapDialog::UpdateInfoHisakuAreaForce(ECity number)
{
    const CCity* city = pcCity(number);
    if (city == nullptr) {
        // Passing -1 on brings the map back to the dialog's general colours and leaves the rows of
        // the panel as they are.
        UpdateHisakuForceMap(static_cast<ECity>(-1));
        return;
    }
    const CForce* force = pcForce(city->eGetForce());
    if (force == nullptr) {
        return;
    }
    SetValue(68, force->strGetName());
    const CPerson* sovereign = pcPerson(force->eGetSovereign());
    // The seat is the city where the sovereign is at present, looked up through the person and not
    // kept with the force. It is empty when either lookup fails.
    const CCity* seat = sovereign != nullptr ? pcCity(sovereign->eGetLocationCity()) : nullptr;
    SetValue(69, seat != nullptr ? SParamCity::str_name(const_cast<CCity*>(seat)) : "");
    if (m_pcHisakuSprite != nullptr) {
        const CHisaku* plan = pcRunning(force);
        if (plan == nullptr) {
            m_pcHisakuSprite->SetVisible(0);
        } else {
            // Turned on here because UpdateHisakuSprite, reached through UpdateHisakuForceMap
            // below, returns early for an unchanged plan and would leave a hidden picture hidden.
            m_pcHisakuSprite->SetVisible(1);
            // Both the plan's name and its remaining count take colour 4 while bFuuinKouka holds
            // for the force, and go back to 0 for the next force without it.
            const int32_t colour = force->bFuuinKouka() ? 4 : 0;
            SetValue(70, plan->strGetName());
            SetValueNumber(71, force->nGetHisakuCounter());
            SetLineColour(70, colour);
            SetLineColour(71, colour);
        }
    }
    UpdateHisakuForceMap(number);
}
