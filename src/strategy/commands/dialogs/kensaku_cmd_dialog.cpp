// The proposal dialog: the cards' pictures (frame, face, panel texts and skill badge), the cards in
// their group placed by their number, the three rows of points and plan, the pad links and the
// choice.
#include "strategy/commands/dialogs/kensaku_cmd_dialog.h"

#include <cstdio>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/skill.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc_kensaku.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace kensaku_cmd_dialog_cpp {

// Slot i of the card arrays, the card's index in m_Param and the number in its button id are the
// same throughout. A slot that gets no button stays null and the others keep their numbers; only
// the place on screen closes up.
constexpr uint32_t kCardGroup = 0x31;
constexpr uint32_t kKeyGuide = 7116;
constexpr int32_t kCardY = 62;
constexpr int32_t kThreeX[3] = {107, 387, 677};
constexpr int32_t kTwoX[2] = {247, 527};
constexpr int32_t kOneX = 387;
// Relative to the dialog's base region, whose x and y CreateParam adds before drawing. The frame
// spans y 51 to 395, so cards placed at kCardY begin 11 below its top edge.
constexpr CREGION kCardFrame{24, 51, 976, 344};
// Card coordinates, reaching down to y 319. The panel starts at y 161 and is drawn later, over the
// lower half of the face.
constexpr CREGION kFace{3, 3, 234, 316};
constexpr CREGION kPanel{0, 161, 240, 161};
// The panel's elements, relative to the card.
constexpr CREGION kName{20, 163, 80, 20};
constexpr CREGION kChiCaption{140, 163, 40, 20};
constexpr CREGION kChiValue{190, 163, 30, 20};
constexpr CREGION kBadge{96, 185, 48, 28};
// Fills the gap exactly: the badge ends at 185 + 28 = 213 and the prospect and cost line begins at
// 213 + 10 = 223. Moving one of the three means moving the others.
constexpr CREGION kSeparator{10, 213, 220, 10};
constexpr CREGION kMikomiCaption{10, 223, 60, 20};
constexpr CREGION kMikomiValue{50, 223, 60, 20};
constexpr CREGION kCostCaption{110, 223, 60, 20};
constexpr CREGION kCostValue{190, 223, 40, 20};
constexpr CREGION kExplanation{10, 247, 220, 68};
// Part groups held loaded while the cards are composed; CreateSurface walks the list forwards to
// load and backwards to release.
constexpr int32_t kGroups[] = {50, 52, 65, 22, 23, 24, 25, 35, 38, 42, 53, 95};
// Each First and Last pair below is an inclusive run of part numbers handed to bCreateFromParts.
constexpr int32_t kCardFirst = 592;
constexpr int32_t kCardLast = 600;
constexpr int32_t kPanelFirst = 583;
constexpr int32_t kPanelLast = 591;
constexpr int32_t kLineFirst = 577;
constexpr int32_t kLineLast = 579;
constexpr int32_t kFrameFirst = 640;
constexpr int32_t kFrameLast = 648;
constexpr int32_t kBadgeFirst = 483;
constexpr int32_t kBadgeLast = 491;
constexpr int32_t kShinsanFirst = 456;
constexpr int32_t kShinsanLast = 464;
// Compared with the plan's skill in DrawKensakuTokugi, where it opens the way to the special
// badge.
constexpr int32_t kShinsanSkill = 18;
// A disabled card is the card copied at half alpha: over the dark dialog it reads darkened. The
// copy's colour word keeps its alpha byte: a word without one draws nothing.
constexpr uint8_t kDimAlpha = 128;
constexpr uint32_t kDimColour = CQuorSurface::kNeutralColour;
constexpr EFontColor kColourText = static_cast<EFontColor>(0);
constexpr EFontColor kColourCaption = static_cast<EFontColor>(6);
constexpr EFontColor kColourCost = static_cast<EFontColor>(49);
// "知力", "見込", "秘策Ｐ", "献策", "消費", "残り", "発動中秘策", "期間", "神算".
const char* const kChiryoku = "\x92\x6d\x97\xcd";
const char* const kMikomi = "\x8c\xa9\x8d\x9e";
const char* const kHisakuPoint = "\x94\xe9\x8d\xf4\x82\x6f";
const char* const kKensaku = "\x8c\xa3\x8d\xf4";
const char* const kShouhi = "\x8f\xc1\x94\xef";
const char* const kNokori = "\x8e\x63\x82\xe8";
const char* const kHatsudouchuu = "\x94\xad\x93\xae\x92\x86\x94\xe9\x8d\xf4";
const char* const kKikan = "\x8a\xfa\x8a\xd4";
const char* const kShinsan = "\x90\x5f\x8e\x5a";
// "◎", "○", "△", "×".
const char* const kProspects[4] = {"\x81\x9d", "\x81\x9b", "\x81\xa2", "\x81\x7e"};
// Message numbers indexed by the plan's own index; 0 marks a plan without an explanation. Plan 9
// gives 10409, plans 10 to 19 give none, and plan 20 goes on with 10410. strGetExplanation checks
// the index against the size before reading.
constexpr uint32_t kExplanationPlan[25] = {10400, 10401, 10402, 10403, 10404, 10405, 10406, 10407, 10408, 10409,
                                           0,     0,     0,     0,     0,     0,     0,     0,     0,     0,
                                           10410, 10411, 10412, 10413, 10414};
constexpr uint32_t kExplanationLonger = 10415;
constexpr uint32_t kExplanationStronger = 10416;

ESurfaceParts Part(int32_t part) { return static_cast<ESurfaceParts>(part); }

// Both failures, no surface and no image, come back as null, so callers test just the pointer. A
// surface whose image can't be made is cleared here and never reaches them.
CQuorSurface* pNewCardSurface(ovra::IMemoryAllocator* allocator) {
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(allocator);
    if (surface != nullptr && !surface->bCreateEmptyImage(CKensakuCmdDialog::kCardWidth,
                                                          CKensakuCmdDialog::kCardHeight, allocator,
                                                          ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0)) {
        surface->Clear();
        surface = nullptr;
    }
    return surface;
}

void DrawText(CQuorSurface* surface, const CREGION& region, const char* text, ETextLocate locate,
              EFontColor colour) {
    LayoutHelper::DrawTextInRegion(surface, region, text, locate, colour, FONT_TYPE_20);
}

}  // namespace kensaku_cmd_dialog_cpp

using namespace kensaku_cmd_dialog_cpp;

// Runs the same three deletions as bRemoveFromManager, which covers a dialog destroyed without
// having been removed from the manager.
CKensakuCmdDialog::~CKensakuCmdDialog() {
    DeleteButton();
    DeleteParam();
    DeleteSurface();
}

// Hands out the whole parameter by copy and can't fail. The player's choice is in nSelect, which
// EnterDecideButton writes; before that it still holds the value it had on entry.
bool CKensakuCmdDialog::GetParam(SStrategyKensakuCmdParam& out) const {
    out = m_Param;
    return true;
}

// Gives the slot, not the place on screen: with slot 1 empty, the second visible card still
// answers 2. Any id other than a made card's gives -1, which EventHandle uses to tell card pushes
// from other pushes.
int32_t CKensakuCmdDialog::nCardOfId(uint32_t id) const {
    for (int32_t i = 0; i < kCardNum; ++i) {
        if (m_apcCard[i] != nullptr && m_apcCard[i]->uiGetId() == id) {
            return i;
        }
    }
    return -1;
}

// The group button is the one record of the choice; no copy is kept in the dialog. The result is
// -1 before the group exists and while no card is pushed, and otherwise names a slot that holds a
// button.
int32_t CKensakuCmdDialog::nGetChosen() const {
    const CButton* selected = m_pcGroup != nullptr ? m_pcGroup->pcGetSelected() : nullptr;
    return selected != nullptr ? nCardOfId(selected->uiGetId()) : -1;
}

// ======== what a card says ========

const char* CKensakuCmdDialog::strGetMikomi(int32_t card) const {
    // The thresholds are tried from the highest down, and each one belongs to the better mark.
    // With 80, 50 and 20, for example, 50 gives the second mark, 49 and 20 the third, and 19 the
    // last. A card out of range counts as probability 0.
    const int32_t p = card >= 0 && card < kCardNum ? m_Param.anProb[card] : 0;
    if (p >= nAdjustParam(37)) {
        return kProspects[0];
    }
    if (p >= nAdjustParam(38)) {
        return kProspects[1];
    }
    return p < nAdjustParam(39) ? kProspects[3] : kProspects[2];
}

// Null means that the card has no explanation, and DrawKensakuText then leaves the space empty.
// The text depends on the kind of proposal: a new plan has its own message, a longer one names the
// amount from anPower, a stronger one has a fixed message.
const char* CKensakuCmdDialog::strGetExplanation(int32_t card) const {
    if (card < 0 || card >= kCardNum || m_pForce == nullptr) {
        return nullptr;
    }
    switch (m_Param.aeKind[card]) {
    case KENSAKU_KIND_HISAKU: {
        // The plan is read from the force's active one, not from the card, so it is the same for
        // each card of this kind.
        const CHisaku* plan = pcValid(cGetHisakuElement()->pcGetHisaku(m_pForce->eGetHisakuActive()));
        const int32_t number = plan != nullptr ? plan->eGetIndex() : -1;
        if (number < 0 || number >= static_cast<int32_t>(std::size(kExplanationPlan)) ||
            kExplanationPlan[number] == 0) {
            return nullptr;
        }
        CMsgArgs args(kExplanationPlan[number]);
        // Plans 0, 1 and 5 have messages with arguments to fill; the others are used as they are.
        // For 0 and 1, a person, city, force or ruler that can't be found ends in null, so that no
        // message is shown with an argument unset.
        if (number == 0) {
            const CPerson* found = realm_lookup::pcValidPerson(cmdctrl_util::eGetEnakakuTansakuPerson(m_pForce));
            const CCity* city = found != nullptr ? pcBound(found->pGetLocationCity()) : nullptr;
            if (city == nullptr) {
                return nullptr;
            }
            args.SetCity(0, city);
        } else if (number == 1) {
            const CPerson* target = realm_lookup::pcValidPerson(cmdctrl_util::eGetTeigiriTouyouPerson(m_pForce));
            const CForce* owner = target != nullptr ? realm_lookup::pcValidForce(target->eGetForce()) : nullptr;
            const CPerson* ruler = owner != nullptr ? realm_lookup::pcValidPerson(owner->eGetSovereign()) : nullptr;
            if (ruler == nullptr) {
                return nullptr;
            }
            // This message takes its persons in slots 1 and 2; slot 0 is not set.
            args.SetBase(1, target);
            args.SetBase(2, ruler);
        } else if (number == 5) {
            const CDistrict* district =
                m_pCity != nullptr ? realm_lookup::pcValidDistrict(m_pCity->eGetDistrict()) : nullptr;
            args.SetNum(0, nGetAddFood(district, 0));
        }
        return CreateMessage(args);
    }
    case KENSAKU_KIND_NORMAL: {
        CMsgArgs args(kExplanationLonger);
        args.SetNum(0, m_Param.anPower[card]);
        return CreateMessage(args);
    }
    case KENSAKU_KIND_EXTRA:
        return CreateMessage(CMsgArgs(kExplanationStronger));
    default:
        return nullptr;
    }
}

// On false, out is left untouched, so the caller has to give it a value first; DrawKensakuTokugi
// starts it at -1.
bool CKensakuCmdDialog::bGetSkillByTokugi(EKensakuKind kind, ESkill& out) const {
    if (kind == KENSAKU_KIND_HISAKU) {
        const CHisaku* plan =
            m_pForce != nullptr ? pcValid(cGetHisakuElement()->pcGetHisaku(m_pForce->eGetHisakuActive())) : nullptr;
        if (plan == nullptr) {
            return false;
        }
        out = plan->eGetKensakuSkill();
        return true;
    }
    if (kind == KENSAKU_KIND_NORMAL) {
        out = static_cast<ESkill>(kShinsanSkill);
        return true;
    }
    return false;
}

// ======== the cards' pictures ========

void CKensakuCmdDialog::CreateSurface() {
    // Every group must be loaded before the first card is composed, since ground, panel, line and
    // badge are all drawn from parts. The finished pictures are surfaces of their own, which the
    // buttons go on using after the release below.
    for (const int32_t group : kGroups) {
        LoadDialogParts(group, 1);
    }
    for (int32_t card = 0; card < kCardNum; ++card) {
        CreateKensakuButtonSurface(card);
    }
    for (int32_t g = static_cast<int32_t>(std::size(kGroups)) - 1; g >= 0; --g) {
        LoadDialogParts(kGroups[g], 0);
    }
}

// Composes one card in layers, each over the one before: ground, face, panel, texts, badge.
// Without a valid proposer or a surface the slot's pictures stay null, and CreateButton then makes
// no button for it.
void CKensakuCmdDialog::CreateKensakuButtonSurface(int32_t card) {
    ovra::IMemoryAllocator* allocator = pAllocator();
    const CPerson* proposer = realm_lookup::pcValidPerson(m_Param.aePerson[card]);
    if (allocator == nullptr || proposer == nullptr) {
        return;
    }
    CQuorSurface* composed = pNewCardSurface(allocator);
    if (composed == nullptr) {
        return;
    }
    const CREGION whole(0, 0, kCardWidth, kCardHeight);
    LayoutHelper::bCreateFromParts(Part(kCardFirst), Part(kCardLast), composed, whole, 1, allocator,
                                   static_cast<DRAW_TYPE>(2), 0);
    CQuorSurface* face = nullptr;
    CREGION from;
    cmdctrl_util::GetKaoSurface(proposer, static_cast<enDiffSize>(0), &face, from);
    if (face != nullptr) {
        // Drawn over the card's ground as it is: the plain colour word with its alpha byte.
        LayoutHelper::DrawSurface(composed, face, from, kFace, CQuorSurface::kNeutralColour, 255,
                                  static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
    }
    // Has to follow the face, which it covers from y 161 down, and come before the texts, which
    // are written on it.
    LayoutHelper::bCreateFromParts(Part(kPanelFirst), Part(kPanelLast), composed, kPanel, 1, allocator,
                                   static_cast<DRAW_TYPE>(2), 0);
    DrawKensakuText(card, composed);
    if (m_Param.aeKind[card] == KENSAKU_KIND_HISAKU) {
        DrawKensakuTokugi(card, composed);
    }
    // Each state gets a picture drawn from the composed card, so the working surface can be
    // cleared straight afterwards.
    SetSurfaceForEachState(card, composed);
    composed->Clear();
}

// States 0 to 3 receive a plain copy and the rest the darkened one. If a surface can't be made the
// loop ends, leaving that state and the later ones null.
void CKensakuCmdDialog::SetSurfaceForEachState(int32_t card, CQuorSurface* composed) {
    const CREGION whole(0, 0, kCardWidth, kCardHeight);
    for (int32_t s = 0; s < kStateNum; ++s) {
        CQuorSurface* picture = pNewCardSurface(pAllocator());
        if (picture == nullptr) {
            return;
        }
        if (s < 4) {
            picture->DrawSurfaceCopy(composed, whole, CNPOINT(0, 0), 0);
        } else {
            // The disabled states are darkened.
            picture->DrawSurface(composed, whole, whole, kDimAlpha, kDimColour, 0, 0, 0, 0,
                                 static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2), 0);
        }
        LayoutHelper::AddCursorAndAlphaTest(picture, whole, pAllocator(), 0, 1);
        m_apcSurface[card][s] = picture;
    }
}

void CKensakuCmdDialog::DrawKensakuText(int32_t card, CQuorSurface* surface) {
    const CPerson* proposer = realm_lookup::pcValidPerson(m_Param.aePerson[card]);
    if (proposer == nullptr) {
        return;
    }
    // One buffer serves both numbers; each is drawn before the next is formatted into it.
    char number[16] = {};
    DrawText(surface, kName, proposer->strGetFullName(), TEXT_LOCATE_CENTER, kColourText);
    DrawText(surface, kChiCaption, kChiryoku, TEXT_LOCATE_LEFT, kColourCaption);
    std::snprintf(number, sizeof(number), "%d", proposer->nGetChiryoku());
    DrawText(surface, kChiValue, number, TEXT_LOCATE_RIGHT, kColourText);
    DrawText(surface, kMikomiCaption, kMikomi, TEXT_LOCATE_LEFT, kColourCaption);
    DrawText(surface, kMikomiValue, strGetMikomi(card), TEXT_LOCATE_CENTER, kColourText);
    DrawText(surface, kCostCaption, kHisakuPoint, TEXT_LOCATE_CENTER, kColourCaption);
    std::snprintf(number, sizeof(number), "%d", m_Param.anPoint[card]);
    DrawText(surface, kCostValue, number, TEXT_LOCATE_RIGHT, kColourCost);
    if (const char* explanation = strGetExplanation(card); explanation != nullptr) {
        DrawText(surface, kExplanation, explanation, TEXT_LOCATE_LEFT, kColourText);
    }
    LayoutHelper::bCreateFromParts(Part(kLineFirst), Part(kLineLast), surface, kSeparator, 1, pAllocator(),
                                   static_cast<DRAW_TYPE>(2), 0);
}

// The badge appears only if the proposer has the skill tied to the active plan. With no plan, a
// negative skill or a proposer lacking it, the card simply goes without.
void CKensakuCmdDialog::DrawKensakuTokugi(int32_t card, CQuorSurface* surface) {
    const CPerson* proposer = realm_lookup::pcValidPerson(m_Param.aePerson[card]);
    ESkill skill = static_cast<ESkill>(-1);
    if (proposer == nullptr || !bGetSkillByTokugi(m_Param.aeKind[card], skill) || skill < 0 ||
        !proposer->IsGetSkills(skill)) {
        return;
    }
    const CSkill* record = pcBound(cGetSkillElement()->pcGetSkill(skill));
    // Both conditions are needed. Skill 18 held by a proposer for whom IsGetShinsan is true takes
    // parts 456 to 464 and the fixed label; the same skill without it takes the ordinary parts 483
    // to 491 and the skill's own name.
    const bool shinsan = skill == kShinsanSkill && proposer->IsGetShinsan();
    LayoutHelper::bCreateFromParts(Part(shinsan ? kShinsanFirst : kBadgeFirst), Part(shinsan ? kShinsanLast : kBadgeLast),
                                   surface, kBadge, 1, pAllocator(), static_cast<DRAW_TYPE>(2), 0);
    // A skill without a record still gets its badge, with an empty label.
    DrawText(surface, kBadge, shinsan ? kShinsan : (record != nullptr ? record->strGetName() : ""),
             TEXT_LOCATE_CENTER, kColourCost);
}

// Nulling each pointer makes a second call harmless, which matters because both bRemoveFromManager
// and the destructor come here.
void CKensakuCmdDialog::DeleteSurface() {
    for (auto& card : m_apcSurface) {
        for (CQuorSurface*& picture : card) {
            if (picture != nullptr) {
                picture->Clear();
                picture = nullptr;
            }
        }
    }
}

// ======== the cards ========

void CKensakuCmdDialog::CreateButton() {
    // The cards take their pictures from m_apcSurface, so CreateSurface must have run; a slot with
    // no picture for state 0 is passed over. An existing group ends the method, so the cards
    // aren't built twice.
    CQuorDialog::CreateButton();
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (view == nullptr || allocator == nullptr || m_pcGroup != nullptr) {
        return;
    }
    m_pcGroup = pNewWidgetObject<CGroupButton>(allocator);
    if (m_pcGroup == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority + 1;
    // Radio mode holds the choice to one card. The group covers the whole dialog region, so a
    // card's position inside it is also its position in the dialog.
    m_pcGroup->Create(priority, CREGION(0, 0, rcGetDialogRegion().width, rcGetDialogRegion().height), kCardNum,
                      GBMODE_RADIO, view, allocator);
    // Lets the group stand with no card pushed. The dialog opens that way, nGetChosen reports it
    // as -1, and UpdateButton keeps the decide button disabled meanwhile.
    m_pcGroup->SetMinPush(0);
    view->AddView(m_pcGroup);
    // Bounded twice: nNum says how many proposals there are, kCardNum how many slots the arrays
    // have.
    for (int32_t i = 0; i < kCardNum && i < m_Param.nNum; ++i) {
        if (m_Param.aePerson[i] == -1 || m_apcSurface[i][0] == nullptr) {
            continue;
        }
        CQuorNarButton* button = pNewWidgetObject<CQuorNarButton>(allocator);
        if (button == nullptr) {
            continue;
        }
        // The id is derived from the slot number, which is what lets nCardOfId find the slot
        // again. The area is provisional, because the place depends on how many cards succeed;
        // AdjustButtonPos sets it after the loop.
        button->Create(cmdctrl_util::GetButtonEventID(rGetParam().uiDialogId, i), priority + 1,
                       CREGION(0, 0, kCardWidth, kCardHeight), m_pcGroup, allocator);
        for (int32_t s = 0; s < kStateNum; ++s) {
            button->SetImageSurface(static_cast<EButtonState>(s), m_apcSurface[i][s], nullptr);
        }
        // Set once for good: the only reason for refusing a card is its cost, so UpdateButton
        // merely switches the card between pushable and not.
        button->SetDisableMsg(CreateMessage(CMsgArgs(kMsgTooDear)));
        // A button the group doesn't take has no owner, so it is destroyed and freed here and its
        // slot stays null.
        if (!m_pcGroup->AddButton(button)) {
            button->Destroy();
            DeleteWidgetObject(button, allocator);
            continue;
        }
        m_apcCard[i] = button;
    }
    AdjustButtonPos();
}

// Counts the made cards first, since the count picks the row of positions, then places them in
// slot order. With slots 0 and 2 made, the count is 2: slot 0 goes to x 247 and slot 2 to x 527. A
// single card goes to 387 whatever its slot.
void CKensakuCmdDialog::AdjustButtonPos() {
    int32_t made = 0;
    for (const CQuorNarButton* card : m_apcCard) {
        made += card != nullptr ? 1 : 0;
    }
    int32_t n = 0;
    for (CQuorNarButton* card : m_apcCard) {
        if (card == nullptr) {
            continue;
        }
        const int32_t x = made == 1 ? kOneX : made == 2 ? kTwoX[n] : kThreeX[n];
        card->SetArea(CREGION(x, kCardY, kCardWidth, kCardHeight));
        // Advances for made cards only, so that an empty slot leaves no hole in the row.
        ++n;
    }
}

// The cards and their group go first, then the base class removes the buttons it made itself.
void CKensakuCmdDialog::DeleteButton() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    DropGroupButtons(m_apcCard, m_pcGroup, allocator);
    CQuorDialog::DeleteButton();
}

// ======== the rows ========

void CKensakuCmdDialog::CreateParam() {
    // Builds the rows with the texts that stay fixed while the dialog is open. The cost and the
    // points left depend on the choice and are filled in by UpdateKin.
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    static constexpr CParamView2::SLayoutParamBase kRegions[kRowNum] = {
        {24, 15, 100, 36}, {124, 15, 370, 36}, {484, 15, 310, 36}};
    // The points row: "消費" on the right side, then the cost, "残り" and the points left in three
    // appended fields; the plan row: the plan's name, then its months in one appended field. A field
    // after a divider begins 20 after the one before it ends: the divider is drawn over that gap.
    static constexpr CParamView2::SLayoutParam kLayouts[kRowNum] = {
        {0, 100, TEXT_LOCATE_CENTER, 0, 0, TEXT_LOCATE_LEFT, CParamView2::kStylePlate70},
        {4, 80, TEXT_LOCATE_LEFT, 90, 50, TEXT_LOCATE_LEFT, CParamView2::kStylePlate68},
        {4, 110, TEXT_LOCATE_LEFT, 114, 104, TEXT_LOCATE_LEFT, CParamView2::kStylePlate68}};
    // The first field ends at 140 + 60 = 200 and the second begins at 220, which leaves the 20 for
    // its divider; the third follows at 220 + 50 = 270 without one. The order here is the order of
    // fields 1 to 3 in SetRowText.
    static constexpr CParamView2::SAppendLayoutParam kPointFields[3] = {
        {140, 60, TEXT_LOCATE_RIGHT, 0}, {220, 50, TEXT_LOCATE_LEFT, 1}, {270, 92, TEXT_LOCATE_RIGHT, 0}};
    static constexpr CParamView2::SAppendLayoutParam kPlanField{238, 68, TEXT_LOCATE_LEFT, 1};
    for (int32_t r = 0; r < kRowNum; ++r) {
        m_apcRow[r] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcRow[r] != nullptr) {
            m_apcRow[r]->Create(rGetParam().uiDialogId + 0x200 + static_cast<uint32_t>(r), rGetParam().uiPriority + 2,
                                &kRegions[r], &kLayouts[r], view, allocator, 20);
        }
        // The kept texts start out empty, so nothing from an earlier opening is left in them.
        for (auto& field : m_aszRowText[r]) {
            field[0] = '\0';
        }
    }
    if (m_apcRow[0] != nullptr) {
        m_apcRow[0]->set_left(kKensaku);
    }
    if (m_apcRow[1] != nullptr) {
        // The appended fields have to exist before the dividers are drawn and before SetRowText
        // writes to fields 1 to 3.
        m_apcRow[1]->CreateAppend(kPointFields, 3, 0);
        m_apcRow[1]->DrawKugiri();
        m_apcRow[1]->set_left(kHisakuPoint);
    }
    SetRowText(1, 0, kShouhi);
    SetRowText(1, 2, kNokori);
    if (m_apcRow[2] != nullptr) {
        m_apcRow[2]->CreateAppend(&kPlanField, 1, 0);
        m_apcRow[2]->DrawKugiri();
        m_apcRow[2]->set_left(kHatsudouchuu);
    }
    // A force with no active plan gets an empty name in the row.
    const CHisaku* plan =
        m_pForce != nullptr ? pcValid(cGetHisakuElement()->pcGetHisaku(m_pForce->eGetHisakuActive())) : nullptr;
    char period[32] = {};
    std::snprintf(period, sizeof(period), "%s%d", kKikan, m_pForce != nullptr ? m_pForce->nGetHisakuCounter() : 0);
    SetRowText(2, 0, plan != nullptr ? plan->strGetName() : "");
    SetRowText(2, 1, period);
    // The frame around the cards.
    if (CQuorSurface* background = pcGetBackground(); background != nullptr) {
        const CREGION& base = rcGetBaseRegion();
        // Drawn straight into the dialog's background surface, so it is no view of its own:
        // DeleteParam has nothing to remove for it, and its position needs the base region's
        // offset.
        LayoutHelper::bCreateFromParts(Part(kFrameFirst), Part(kFrameLast), background,
                                       CREGION(base.x + kCardFrame.x, base.y + kCardFrame.y, kCardFrame.width,
                                               kCardFrame.height),
                                       1, allocator, static_cast<DRAW_TYPE>(2), 0);
    }
}

// Shows what the choice would cost and leave. With 100 points and a card of 30 chosen, the row
// reads 30 and 70; with none chosen, the cost is blank and the full 100 stands as the rest.
void CKensakuCmdDialog::UpdateKin() {
    if (m_pForce == nullptr) {
        return;
    }
    const int32_t points = m_pForce->nGetHisakuPoint();
    const int32_t card = nGetChosen();
    char text[16] = {};
    if (card >= 0) {
        std::snprintf(text, sizeof(text), "%d", m_Param.anPoint[card]);
    }
    SetRowText(1, 1, text);
    std::snprintf(text, sizeof(text), "%d", card >= 0 ? points - m_Param.anPoint[card] : points);
    SetRowText(1, 3, text);
}

// Field 0 is the row's built-in text field, and field n from 1 up is appended field n - 1. In the
// points row, 0 and 2 are therefore the captions and 1 and 3 the numbers. A row or field out of
// range is ignored.
void CKensakuCmdDialog::SetRowText(int32_t row, int32_t field, const char* text) {
    if (row < 0 || row >= kRowNum || field < 0 || field >= kRowFieldNum) {
        return;
    }
    if (field == 0) {
        facility_dialog_parts::KeepRowText(m_apcRow[row], m_aszRowText[row][0], kRowTextBytes, text, false);
    } else {
        facility_dialog_parts::KeepAppendText(m_apcRow[row], field - 1, m_aszRowText[row][field], kRowTextBytes, text);
    }
}

void CKensakuCmdDialog::DeleteParam() {
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, pAllocator());
    }
}

// ======== refresh, focus and input ========

void CKensakuCmdDialog::UpdateButton() {
    const int32_t points = m_pForce != nullptr ? m_pForce->nGetHisakuPoint() : 0;
    for (int32_t i = 0; i < kCardNum; ++i) {
        if (m_apcCard[i] != nullptr) {
            m_apcCard[i]->SetPushable(m_Param.anPoint[i] <= points ? 1 : 0);
        }
    }
    if (CQuorStrNarButton* decide = pcGetDecide(); decide != nullptr) {
        // Deciding requires a pushed card. The refusal message is set just when the button is
        // about to be disabled.
        const bool chosen = m_pcGroup != nullptr && m_pcGroup->nGetPushCount() >= 1;
        if (!chosen) {
            decide->SetDisableMsg(CreateMessage(CMsgArgs(kMsgNoChoice)));
        }
        decide->SetPushable(chosen ? 1 : 0);
    }
}

// Run once on opening and again whenever a card is pushed, so that the decide button and the
// points row follow the group's state.
void CKensakuCmdDialog::UpdateAll() {
    UpdateButton();
    UpdateKin();
}

void CKensakuCmdDialog::LinkPads() {
    // Gathers the made cards without gaps, so that the neighbours below can be found by counting.
    CQuorNarButton* made[kCardNum] = {};
    int32_t n = 0;
    for (CQuorNarButton* card : m_apcCard) {
        if (card != nullptr) {
            made[n++] = card;
        }
    }
    CView* decide = pcGetDecide();
    const int32_t chosen = nGetChosen();
    // The way back from the decide button leads to the chosen card, or to the first made one if
    // none is chosen. With no cards at all it is null.
    CView* back = chosen >= 0 ? m_apcCard[chosen] : made[0];
    for (int32_t i = 0; i < n; ++i) {
        // The cards form a ring. Adding n before the remainder keeps the index from going
        // negative: with three cards, card 0 has (0 + 3 - 1) % 3 = 2 before it and 1 after it. A
        // single card is its own neighbour on both sides.
        AddPadInfo(made[i], nullptr, decide, made[(i + n - 1) % n], made[(i + 1) % n], 0, 0, 0, 0, 0);
    }
    if (decide != nullptr) {
        AddPadInfo(decide, back, nullptr, nullptr, nullptr, 0, 0, 0, 0, 1);
    }
}

// The order matters: pictures before the buttons that show them, buttons and rows before
// UpdateAll, which sets their state and text, and the pad links once the buttons exist.
void CKensakuCmdDialog::Open() {
    CreateBase();
    m_pCity = realm_lookup::pcBoundCity(m_Param.eCity);
    m_pForce = m_pCity != nullptr ? realm_lookup::pcValidForce(m_pCity->eGetForce()) : nullptr;
    // Without a valid city and force the opening stops after the base, with no cards, rows or
    // focus set.
    if (m_pCity == nullptr || m_pForce == nullptr) {
        return;
    }
    CreateSurface();
    CreateButton();
    CreateParam();
    UpdateAll();
    CQuorDialog::Open();
    if (CView* cancel = pcGetCancel(); cancel != nullptr) {
        // This dialog shows no cancel button. SetVisible has to hide it again for the same reason.
        cancel->SetVisible(0);
    }
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuide)));
    LinkPads();
    // The first focus goes to the first card that was made, which need not be slot 0.
    for (CQuorNarButton* card : m_apcCard) {
        if (card != nullptr) {
            g_WindowSystem.SetFocusView(card, 0);
            break;
        }
    }
}

void CKensakuCmdDialog::Close() {
    // The pad links refer to the cards and the decide button, so they are dropped before the base
    // class closes the dialog.
    AllDeletePadNode();
    CQuorDialog::Close();
    ReleaseFocus();
}

// The rows are separate views held by this class, so they are switched here. Cancel is hidden
// after the base call, because that call may have shown it along with the rest.
void CKensakuCmdDialog::SetVisible(int32_t visible) {
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->SetVisible(visible);
        }
    }
    CQuorDialog::SetVisible(visible);
    if (CView* cancel = pcGetCancel(); cancel != nullptr) {
        cancel->SetVisible(0);
    }
}

bool CKensakuCmdDialog::bAddToManager() {
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->bAddToManager();
        }
    }
    return CQuorDialog::bAddToManager();
}

// Frees all that Open built on top of the base; the dialog must be opened again to have cards and
// rows.
bool CKensakuCmdDialog::bRemoveFromManager() {
    DeleteParam();
    DeleteSurface();
    DeleteButton();
    return CQuorDialog::bRemoveFromManager();
}

// A card push refreshes costs and buttons first. The links are renewed on any push, because the
// way back from the decide button depends on the card chosen at that moment. The base class then
// gets every record, pushes included.
void CKensakuCmdDialog::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush) {
        if (nCardOfId(record.uiId) >= 0) {
            UpdateAll();
        }
        LinkPads();
    }
    CQuorDialog::EventHandle(record);
}

void CKensakuCmdDialog::EnterDecideButton() {
    // The choice is stored before the base class acts on the decision, so GetParam already has it
    // by then. With no card chosen, nSelect keeps its former value.
    if (const int32_t card = nGetChosen(); card >= 0) {
        m_Param.nSelect = card;
    }
    CQuorDialog::EnterDecideButton();
}

void CKensakuCmdDialog::EnterCancelButton() { CQuorDialog::EnterCancelButton(); }
