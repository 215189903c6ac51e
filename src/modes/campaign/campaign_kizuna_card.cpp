// The bond card (a bond's name, its conditions met or not against a save image, the officers it makes
// available) and the window of the four bonds nearest to completion.
#include <cstdio>
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/kizuna.h"
#include "gamedata/person.h"
#include "gamedata/skill.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_kizuna_win.h"
#include "modes/campaign/campaign_sprites.h"
#include "rules/skill_util.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace campaign_kizuna_card_cpp {

constexpr int32_t kPartBack = 5911;
constexpr int32_t kPlateMet = 38;
constexpr int32_t kPlateUnmet = 42;
constexpr int32_t kWinFrameFirst = 676;
constexpr int32_t kWinFrameLast = 684;
// Plate positions inside the card's surface. RenderSurface draws plates 120 wide, so they touch
// without overlapping, and the last one ends at 273 + 120 = 393 of the 400 pixels.
constexpr CNPOINT kSlot[CCampaignKizunaSprite::kSlotNum] = {{33, 59}, {153, 59}, {273, 59}};
// Card positions inside the window, two by two. With cards of 400 x 128 this leaves 430 - 410 = 20
// pixels between the columns and 180 - 168 = 12 between the rows; the lower row ends at 308 of
// 326.
constexpr CNPOINT kCard[CCampaignKizunaWin::kCardNum] = {{10, 40}, {430, 40}, {10, 180}, {430, 180}};
// "統率", "武力", "知力", "政治".
constexpr const char* kAbilityName[4] = {"\x93\x9d\x97\xa6", "\x95\x90\x97\xcd", "\x92\x6d\x97\xcd", "\x90\xad\x8e\xa1"};
constexpr const char* kPersonsHeading = "\x8e\x67\x97\x70\x89\xc2\x94\x5c\x95\x90\x8f\xab";  // "使用可能武将"
constexpr const char* kSeparator = "\x81\x41";                                              // "、"
constexpr const char* kOthers = "\x91\xbc";                                                  // "他"
constexpr const char* kWinHeading = "\x8a\x6c\x93\xbe\x82\xaa\x8b\xdf\x82\xa2\xe3\x4a";      // "獲得が近い絆"

// Folds a missing bond and a bond without a record into one null, so RenderSurface needs a single
// test before it reads names and conditions.
const CKizuna* pcRecord(EKizuna k)
{
    const CKizuna* bond = g_GameData.cGetKizunaElement()->pcGetKizuna(k);
    return bond != nullptr && bond->pGetRecord() != nullptr ? bond : nullptr;
}

const CPerson* pcPerson(EPerson p)
{
    const CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(p);
    return person != nullptr && person->pGetRecord() != nullptr ? person : nullptr;
}

// Appends text to out within size bytes.
void Append(char* out, uint32_t size, const char* text)
{
    // out must already hold a terminated string, which is why BuildPersonLine writes the
    // terminator before its first call.
    const size_t used = std::strlen(out);
    // Needs room for at least one more character beside the terminator. With size 8 and 7
    // characters used, nothing is written; with less used, the text is cut to what fits.
    if (used + 1 < size) {
        std::snprintf(out + used, size - used, "%s", text);
    }
}

}  // namespace campaign_kizuna_card_cpp
using namespace campaign_kizuna_card_cpp;

// ======== the card ========

CCampaignKizunaSprite::~CCampaignKizunaSprite() { DestroyCampaignKizunaSprite(); }

// Keeps the image pointer, not a copy, and later drawings read through it, so the image has to
// outlive the card. Nothing is drawn here; the picture comes with SetKizuna.
bool CCampaignKizunaSprite::bCreateCampaignKizunaSprite(SCampaignDataSaveData* image, const CNPOINT& position,
                                                        CField* parent, uint32_t priority,
                                                        ovra::IMemoryAllocator* allocator)
{
    m_pImage = image;
    m_pAllocator = allocator;
    LoadDialogParts(kPartGroup, 1);
    // Set before the surface is tried, so that DestroyCampaignKizunaSprite gives the part group
    // back even when no surface could be made.
    m_bGroupLoaded = true;
    m_pcSurface = campaign_sprites::pMakePartSurface(allocator, kWidth, kHeight, -1);
    if (m_pcSurface == nullptr) {
        // Nothing to show: the card stays an uncreated sprite.
        return true;
    }
    bCreate(m_pcSurface, priority, parent, static_cast<DRAW_TYPE>(2));
    SetAreaPos(position);
    SetSrcRegion(CREGION(0, 0, kWidth, kHeight));
    SetArea(CREGION(position.x, position.y, kWidth, kHeight));
    SetVisible(1);
    return true;
}

// The number is stored even if RenderSurface then returns early. In that case the surface, the
// slot values and the officers line still show the bond drawn before.
void CCampaignKizunaSprite::SetKizuna(EKizuna bond)
{
    m_eKizuna = bond;
    RenderSurface();
}

// Runs from DeleteSprite and again from the destructor, so both halves are guarded. The group flag
// is separate from the surface because the group can be loaded without a surface existing.
void CCampaignKizunaSprite::DestroyCampaignKizunaSprite()
{
    if (m_pcSurface != nullptr) {
        // The sprite shows this surface, so it is terminated before the surface is released.
        Terminate();
        ReleaseShownSurface(nullptr, m_pcSurface);
    }
    if (m_bGroupLoaded) {
        LoadDialogParts(kPartGroup, 0);
        m_bGroupLoaded = false;
    }
}

// The one place where the card's own text reaches the surface. A null text is skipped, so callers
// may pass on a name they did not get.
void CCampaignKizunaSprite::RenderFont(EFontColor colour, CREGION region, const char* text, ETextLocate locate,
                                       EFontType font)
{
    if (text == nullptr || m_pcSurface == nullptr) {
        return;
    }
    LayoutHelper::DrawTextInRegion(m_pcSurface, region, text, locate, colour, font);
}

// Headings and the labels of met conditions go through here with a fixed colour; RenderParam uses
// the same font but lets the caller choose the colour, which is how unmet conditions are set
// apart.
void CCampaignKizunaSprite::RenderMidashi(CREGION region, const char* text, ETextLocate locate)
{
    RenderFont(static_cast<EFontColor>(6), region, text, locate, static_cast<EFontType>(0));
}

void CCampaignKizunaSprite::RenderParam(CREGION region, const char* text, ETextLocate locate, EFontColor colour)
{
    RenderFont(colour, region, text, locate, static_cast<EFontType>(0));
}

void CCampaignKizunaSprite::BuildPersonLine(const EPerson* persons, int32_t count, char* out, uint32_t size)
{
    if (size == 0) {
        return;
    }
    out[0] = '\0';
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    // An officer's entry matches just one of the two passes and k stays below kPersonNum, so n
    // cannot run past these arrays.
    EPerson listed[SKizunaSaveData::kPersonNum];
    bool companion[SKizunaSaveData::kPersonNum] = {};
    int32_t n = 0;
    for (int32_t pass = 0; pass < 2; ++pass) {
        for (int32_t k = 0; k < count && k < static_cast<int32_t>(SKizunaSaveData::kPersonNum); ++k) {
            const EPerson p = persons[k];
            // Tested before the number is used for a lookup: 1499 is still accepted, 1500 and
            // negative numbers are dropped.
            if (static_cast<int32_t>(p) < 0 || static_cast<int32_t>(p) >= kPersonLimit) {
                continue;
            }
            // Without campaign record 0 nobody counts as a companion, and the line keeps the given
            // order with no colouring.
            const bool mate = data != nullptr && data->IsGetNakama(p);
            // Pass 0 takes the companions and pass 1 the rest, each in the order given. For
            // officers 10, 20, 30 with only 30 a companion the result is 30, 10, 20.
            if (mate == (pass == 0)) {
                companion[n] = mate;
                listed[n++] = p;
            }
        }
    }
    int32_t written = 0;
    for (int32_t i = 0; i < n; ++i) {
        const CPerson* person = pcPerson(listed[i]);
        if (person == nullptr) {
            continue;
        }
        if (i == 2) {
            Append(out, size, kOthers);
            return;
        }
        // Asks for names written and not for i, so a skipped first officer does not leave a
        // separator at the start of the line.
        if (written > 0) {
            Append(out, size, kSeparator);
        }
        char name[256];
        if (companion[i]) {
            std::snprintf(name, sizeof(name), "\x1b[40x%.255s\x1b[0x", person->strGetFullName());
        } else {
            std::snprintf(name, sizeof(name), "%.255s", person->strGetFullName());
        }
        Append(out, size, name);
        ++written;
    }
}

// Redraws the whole card from the stored bond and the current content of the image. If the bond,
// the image or the surface is missing, it leaves the last picture and the last slot values alone.
void CCampaignKizunaSprite::RenderSurface()
{
    const CKizuna* bond = pcRecord(m_eKizuna);
    if (bond == nullptr || m_pImage == nullptr || m_pcSurface == nullptr) {
        return;
    }
    // Reset first because the loop below fills only the slots it draws; otherwise the getters
    // would still report conditions of the previous bond.
    for (int32_t s = 0; s < kSlotNum; ++s) {
        m_anSlotKind[s] = -1;
        m_anSlotPlate[s] = 0;
        m_anSlotValue[s] = 0;
    }
    // The surface is reused from bond to bond, so the old picture is cleared before the background
    // is composed.
    m_pcSurface->DrawFillClear(0);
    campaign_sprites::Compose(m_pcSurface, CREGION(0, 0, kWidth, kHeight), kPartBack, 0, m_pAllocator);
    RenderFont(static_cast<EFontColor>(0), CREGION(141, 25, 144, 24), bond->strGetName(), TEXT_LOCATE_CENTER,
               static_cast<EFontType>(2));
    // Three counters run beside c: ability and skill number the entries of their own lists, slot
    // is the drawing position. The conditions ability, none, skill give value 0 in slot 0 and
    // skill entry 0 in slot 1.
    uint32_t ability = 0;
    uint32_t skill = 0;
    int32_t slot = 0;
    for (uint32_t c = 0; c < SKizunaSaveData::kParamNum; ++c) {
        const int32_t kind = bond->eGetParamKind(c);
        // An absent condition does not use up a slot, so the plates close up to the left.
        if (kind == KIZUNA_PARAM_NONE) {
            continue;
        }
        // kSlot has kSlotNum entries, so this relies on a bond having no more than three
        // conditions other than KIZUNA_PARAM_NONE.
        const CREGION plate(kSlot[slot].x, kSlot[slot].y, 120, 28);
        if (kind >= KIZUNA_PARAM_TOUSOTSU && kind <= KIZUNA_PARAM_SEIJI) {
            const int32_t need = bond->nGetParamValue(ability++);
            // The comparison has to stay the same as in IsGetKizuna, where an equal value also
            // passes, or the card would contradict the judgement.
            const bool met = CAMPAIGN_DATA_UTIL::nGetAbility(*m_pImage, static_cast<EKizunaParamKind>(kind)) >= need;
            const int32_t plateKind = met ? kPlateMet : kPlateUnmet;
            CMarkerView::Render(m_pcSurface, plate, "", static_cast<EG1T>(plateKind), m_pAllocator,
                                static_cast<EFontColor>(-1));
            char value[16];
            std::snprintf(value, sizeof(value), "%d", need);
            // Both fields are placed relative to the plate. In the middle slot, with the plate at
            // x 153 to 273, the label covers 173 to 213 and the number 223 to 253.
            const CREGION label(plate.x + 20, plate.y + 4, 40, 20);
            const CREGION number(plate.x + 70, plate.y + 4, 30, 20);
            if (met) {
                // The range test above leaves only the four ability kinds, numbered 0 to 3, so
                // kind can index kAbilityName directly.
                RenderMidashi(label, kAbilityName[kind], TEXT_LOCATE_CENTER);
                RenderParam(number, value, TEXT_LOCATE_RIGHT, static_cast<EFontColor>(0));
            } else {
                RenderParam(label, kAbilityName[kind], TEXT_LOCATE_LEFT, static_cast<EFontColor>(9));
                RenderParam(number, value, TEXT_LOCATE_RIGHT, static_cast<EFontColor>(9));
            }
            m_anSlotKind[slot] = kind;
            m_anSlotPlate[slot] = plateKind;
            m_anSlotValue[slot] = need;
        } else if (kind == KIZUNA_PARAM_SKILL) {
            // The counter moves on even when the skill turns out to be unknown, so a later skill
            // condition still reads its own entry.
            const int32_t s = bond->eGetSkill(skill++);
            // The range test comes first and short-circuits, which keeps a bad number away from
            // the skill table; the image below is read only for a skill that passed.
            const bool known = s >= 0 && s < CCampaignData::kSkillNum &&
                               pcBound(g_GameData.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(s))) != nullptr;
            const char* name = known ? skill_util::strGetSkillName(static_cast<ESkill>(s)) : nullptr;
            if (name != nullptr) {
                const bool met = m_pImage->nGetAt<SCampaignDataSaveData::kSkill>(static_cast<uint32_t>(s)) != 0;
                const int32_t plateKind = met ? kPlateMet : kPlateUnmet;
                CMarkerView::Render(m_pcSurface, plate, name, static_cast<EG1T>(plateKind), m_pAllocator,
                                    static_cast<EFontColor>(-1));
                m_anSlotKind[slot] = kind;
                m_anSlotPlate[slot] = plateKind;
                m_anSlotValue[slot] = s;
            }
            // A skill without a record leaves its slot empty.
        }
        // A kind above 4 carries nothing: its slot stays empty.
        ++slot;
    }
    RenderMidashi(CREGION(48, 96, 120, 20), kPersonsHeading, TEXT_LOCATE_CENTER);
    m_szPersons[0] = '\0';
    // Without campaign record 0 the heading stands alone and pszGetPersonLine gives an empty
    // string.
    if (CCampaignDataManager::pcGetCampaignData(0) != nullptr) {
        EPerson persons[SKizunaSaveData::kPersonNum];
        for (uint32_t k = 0; k < SKizunaSaveData::kPersonNum; ++k) {
            persons[k] = bond->eGetAvailablePerson(k);
        }
        BuildPersonLine(persons, static_cast<int32_t>(SKizunaSaveData::kPersonNum), m_szPersons, sizeof(m_szPersons));
        RenderParam(CREGION(178, 96, 200, 20), m_szPersons, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0));
    }
    m_pcSurface->SetFlag(CQuorSurface::kFlagUpdate);
}

// ======== the near-bond window ========

CCampaignKizunaWin::~CCampaignKizunaWin()
{
    // Closes the window before its cards and heading are taken down.
    Close();
    DeleteSprite();
    DeleteParam();
}

// Has to come before Open, which takes ids, allocator, bonds and image from m_Param. The
// parameters are copied, but pImage still points to the caller's image, which must last as long as
// the cards.
void CCampaignKizunaWin::Initialize(SCampaignKizunaWinParam& param)
{
    m_Param = param;
    Place(kWidth, kHeight);
}

void CCampaignKizunaWin::CreateBase()
{
    CreateModalBase(m_Param.uiId, m_Param.uiPriority, m_Param.pAllocator, kWinFrameFirst, kWinFrameLast);
}

void CCampaignKizunaWin::CreateParam()
{
    m_pcHeading = pNewWidgetObject<CParamView2>(m_Param.pAllocator);
    // The heading is optional: without it the window still opens, and bAddToManager and
    // DeleteParam both test the pointer.
    if (m_pcHeading == nullptr) {
        return;
    }
    const CParamView2::SLayoutParamBase area{0, 1, kWidth, 30};
    const CParamView2::SLayoutParam layout{0, kWidth, 2, 0, 0, 0, 4};
    m_pcHeading->Create(m_Param.uiId + 1, m_Param.uiPriority + 1, &area, &layout, this, m_Param.pAllocator, 20);
    m_pcHeading->set_left(kWinHeading);
}

void CCampaignKizunaWin::DeleteParam()
{
    if (m_pcHeading != nullptr) {
        m_pcHeading->Destroy();
        // The heading is taken out of the window before its memory goes, so the window does not
        // keep a child that no longer exists.
        DelView(m_pcHeading);
        // The pointer has to be null after this, because bRemoveFromManager and the destructor
        // both lead here.
        DeleteWidgetObject(m_pcHeading, m_Param.pAllocator);
    }
}

// The index i ties together a card, its place in kCard and its bond in aeKizuna. Cards are made
// for entries of -1 as well; UpdateVisible hides those.
void CCampaignKizunaWin::CreateSprite()
{
    for (int32_t i = 0; i < kCardNum; ++i) {
        m_apcCard[i] = pNewWidgetObject<CCampaignKizunaSprite>(m_Param.pAllocator);
        if (m_apcCard[i] == nullptr) {
            continue;
        }
        m_apcCard[i]->bCreateCampaignKizunaSprite(m_Param.pImage, kCard[i], this, m_Param.uiPriority + 1,
                                                  m_Param.pAllocator);
        // Must follow the creation, since drawing needs the image and surface that are set there.
        m_apcCard[i]->SetKizuna(m_Param.aeKizuna[i]);
    }
}

void CCampaignKizunaWin::DeleteSprite()
{
    // Taken by reference so that DeleteWidgetObject works on the array's own pointer and not on a
    // copy.
    for (CCampaignKizunaSprite*& card : m_apcCard) {
        if (card != nullptr) {
            card->DestroyCampaignKizunaSprite();
            DeleteWidgetObject(card, m_Param.pAllocator);
        }
    }
}

// The base comes first because the heading and the cards take this window as their parent.
// UpdateAll follows CWindow::Open because it looks at the window's visibility, and because a
// created card has made itself visible even if its bond is -1.
void CCampaignKizunaWin::Open()
{
    CreateBase();
    CreateParam();
    CreateSprite();
    CWindow::Open();
    UpdateAll();
    g_WindowSystem.SetFocusView(this, 0);
}

void CCampaignKizunaWin::UpdateVisible()
{
    for (int32_t i = 0; i < kCardNum; ++i) {
        if (m_apcCard[i] != nullptr) {
            // A card shows only when the window is visible and the entry names a bond. With two
            // near bonds found, cards 2 and 3 stay hidden.
            m_apcCard[i]->SetVisible(isVisible() && static_cast<int32_t>(m_Param.aeKizuna[i]) != -1 ? 1 : 0);
        }
    }
}

void CCampaignKizunaWin::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    // Showing goes through UpdateVisible instead of switching the cards on directly, so that empty
    // cards do not appear. Hiding leaves the cards' own flags as they are.
    if (visible != 0) {
        UpdateVisible();
    }
}

bool CCampaignKizunaWin::bAddToManager()
{
    // The child test keeps the heading from being added a second time when the window is added
    // again.
    if (m_pcHeading != nullptr && !isChildView(*this, m_pcHeading)) {
        AddView(m_pcHeading);
    }
    for (CCampaignKizunaSprite* card : m_apcCard) {
        // A card that got no surface was never created as a sprite and is left out.
        if (card != nullptr && card->isCreated()) {
            card->bAddToManager();
        }
    }
    return CCampaignModalWin::bAddToManager();
}

// Removal also destroys the heading and the cards, so they must be built anew through Open before
// the window can show them again.
bool CCampaignKizunaWin::bRemoveFromManager()
{
    DeleteParam();
    DeleteSprite();
    return CWindow::bRemoveFromManager();
}
