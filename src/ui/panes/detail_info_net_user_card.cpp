// The online card pane: the card picture, the tactic plate and its explanation, the biography panel,
// the paging through the card list in both modes, and its controllers' modal runs.
#include "ui/panes/detail_info_net_user_card.h"

#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_user_card.h"
#include "gamedata/tactics.h"
#include "params/param_net_card.h"
#include "params/param_net_user_card.h"
#include "text/msg_args.h"
#include "text/msg_text_util.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/pane_parts.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace detail_info_net_user_card_cpp {

// "基本", "武将", "列伝"
constexpr const char* kaCardTabText[1] = {"\x8a\xee\x96\x7b"};
constexpr const char* kCardCaption = "\x95\x90\x8f\xab";
const pane_parts::SRow kCardHeading{nullptr, "\x97\xf1\x93\x60", {448, 78, 60, 36}, {10, 40, 2, 0, 0, 2, 2}};
constexpr int32_t kCardTacticPlateKind = 38;

const char* strCardUserCardName(void* card) { return static_cast<const CNetUserCard*>(card)->strGetCardName(); }
const char* strCardCardName(void* card) { return CRenderNetCard::strJoinedName(*static_cast<const CNetCard*>(card)); }

// A surface of the region's size with the panel frame composed over it; null when it cannot be made.
CQuorSurface* pcCardFrameSurface(const CREGION& panel, ovra::IMemoryAllocator* allocator)
{
    CQuorSurface* surface = pNewWidgetSurface(allocator);
    if (surface == nullptr ||
        !surface->bCreateEmptyImage(panel.width, panel.height, allocator, static_cast<ovra::OVRA_PIXEL_FORMAT>(9), 1)) {
        return nullptr;
    }
    pane_parts::ComposePlate(surface, CREGION(0, 0, panel.width, panel.height), 667, 675, 68, allocator);
    return surface;
}

}  // namespace detail_info_net_user_card_cpp

using namespace detail_info_net_user_card_cpp;

CRenderNetUserCard::CRenderNetUserCard() : CRenderNameLine(&strCardUserCardName) {}

CRenderNetCard::CRenderNetCard() : CRenderNameLine(&strCardCardName, 10, 80, TEXT_LOCATE_LEFT, false) {}

const char* CRenderNetCard::strJoinedName(const CNetCard& card) { return card.strGetFullName(); }

CDetailsInfoNetUserCard::CDetailsInfoNetUserCard() = default;

CDetailsInfoNetUserCard::~CDetailsInfoNetUserCard() { DeleteContent(); }

void CDetailsInfoNetUserCard::SetNetUserCard(ENetUserCard card)
{
    m_eUserCard = card;
    m_pcUserCard = pcBound(g_GameData.cGetNetUserCardElement()->pcGetNetUserCard(card));
    m_nCardKindMode = 0;
}

void CDetailsInfoNetUserCard::SetNetCard(ENetCard card)
{
    m_eCard = card;
    m_pcCard = pcBound(g_GameData.cGetNetCardElement()->pcGetNetCard(card));
    m_nCardKindMode = 1;
}

int32_t CDetailsInfoNetUserCard::nBiographyLines(const char* text, char* out, uint32_t size)
{
    if (size == 0) {
        return 0;
    }
    out[0] = 0;
    return text != nullptr ? ConvertAutoLFString(out, size, text, kBiographyColumns, kBiographyLines, KINSOKU_HANG)
                           : 0;
}

void CDetailsInfoNetUserCard::CreateRenderScrollSprite()
{
    if (m_nCardKindMode != 0) {
        CreateNameRenderer<CRenderNetCard>();
    } else {
        CreateNameRenderer<CRenderNetUserCard>();
    }
}

void CDetailsInfoNetUserCard::Open()
{
    m_eDecideKind = static_cast<E_DECIDEBTN>(-1);
    m_nThirdKind = -1;
    m_nCancelKind = 0;
    m_dwButtonFlags = (m_dwButtonFlags & ~(kDecide | kThird)) | kCancel;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CreateBase();
    // The window takes the dialog's priority as CreateBase makes it: the page lies over its ground.
    const uint32_t priority = uiGetPriority();
    CView* view = pcGetDialogView();
    CreateTabScrollSprite();
    CreateButton();
    m_pcHeading = pane_parts::pcMakeRow(allocator, view, kCardHeading, uiIdBase() + 1, priority + 2);
    m_apcSprite[SPRITE_PLATE] =
        pane_parts::pcTitlePlate(allocator, view, 162, priority + 3);
    m_apcSprite[SPRITE_CARD] = pane_parts::pcOwnSprite(allocator, view, CREGION(174, 6, 256, 360), priority + 1);
    m_apcSprite[SPRITE_EXPLANATION] = pane_parts::pcOwnSprite(allocator, view, kExplanationPanel, priority + 3);
    m_apcSprite[SPRITE_BIOGRAPHY] = pane_parts::pcOwnSprite(allocator, view, kBiographyPanel, priority + 3);
    m_pcExplanationFrame = pcCardFrameSurface(kExplanationPanel, allocator);
    m_pcBiographyFrame = pcCardFrameSurface(kBiographyPanel, allocator);
    m_pcCaption = pane_parts::pcTitleCaption(allocator, view, priority + 4, kCardCaption);
    m_pcTactic = pNewWidgetObject<CMarkerView>(allocator);
    if (m_pcTactic != nullptr) {
        m_pcTactic->Create(uiIdBase() + 2, priority + 2, CREGION(448, 8, 140, 28), static_cast<EG1T>(kCardTacticPlateKind),
                           view, allocator);
    }
    CreateTabButtons(kaCardTabText, 1, 0, 94, 1, kTabId, CNPOINT(3, -3));
    CreateScrollView(kListRegion, kLineRegion,
                     m_nCardKindMode != 0 ? static_cast<const void*>(m_pcCard) : static_cast<const void*>(m_pcUserCard));
    CreateVLineSprite();
    CDetailsInfoBase::Open();
    DrawKeyGuide(CreateMessage(CMsgArgs(7184u)));
    SwitchScroll();
    UpdateAll();
}

void CDetailsInfoNetUserCard::UpdateAll() { UpdateNetUserCard(); }

void CDetailsInfoNetUserCard::DrawPanel(int32_t sprite, const CQuorSurface* frame, const char* text)
{
    CQuorSurface* surface = m_apcSprite[sprite] != nullptr ? m_apcSprite[sprite]->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    surface->DrawFillClear(0);
    if (frame != nullptr) {
        const CREGION whole(0, 0, frame->nGetWidth(), frame->nGetHeight());
        LayoutHelper::DrawSurface(surface, const_cast<CQuorSurface*>(frame), whole, whole, 0x40404040u, 255,
                                  static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0));
    }
    if (text != nullptr && text[0] != 0) {
        // Texts from the cards are shown as their bytes stand, never read as a format.
        LayoutHelper::DrawTextInRegion(surface,
                                       CREGION(10, 8, surface->nGetWidth() - 20, surface->nGetHeight() - 8), text,
                                       TEXT_LOCATE_LEFT, static_cast<EFontColor>(0), static_cast<EFontType>(0));
    }
}

void CDetailsInfoNetUserCard::UpdateNetUserCard()
{
    const bool kindMode = m_nCardKindMode != 0;
    if ((kindMode && m_pcCard == nullptr) || (!kindMode && m_pcUserCard == nullptr)) {
        return;
    }
    // The tactic's explanation.
    const char* explanation = "";
    if (kindMode) {
        const CTactics* tactic = pcBound(g_GameData.cGetTacticsElement()->pcGetTactics(m_pcCard->eGetTactics()));
        explanation = tactic != nullptr ? tactic->strGetExplanation() : "";
    } else {
        explanation = m_pcUserCard->strGetCardTacticsExplanation();
    }
    std::snprintf(m_szExplanation, sizeof(m_szExplanation), "%s", explanation != nullptr ? explanation : "");
    DrawPanel(SPRITE_EXPLANATION, m_pcExplanationFrame, m_szExplanation);
    // The biography in the panel's lines.
    nBiographyLines(kindMode ? m_pcCard->strGetRetsuden() : m_pcUserCard->strGetCardRetsuden(), m_szBiography,
                    sizeof(m_szBiography));
    DrawPanel(SPRITE_BIOGRAPHY, m_pcBiographyFrame, m_szBiography);
    // The card picture.
    if (CQuorSurface* picture =
            m_apcSprite[SPRITE_CARD] != nullptr ? m_apcSprite[SPRITE_CARD]->pGetOwnSurface() : nullptr) {
        picture->DrawFillClear(0);
        ovra::IMemoryAllocator* allocator = m_pCardAllocator != nullptr ? m_pCardAllocator : pGetParamAllocator();
        if (kindMode) {
            LayoutHelper::CreateCardSurface(m_eCard, 0, LayoutHelper::CARD_SIZE_LARGE, picture, allocator, 0);
        } else {
            LayoutHelper::CreateCardSurface(m_eUserCard, LayoutHelper::CARD_SIZE_LARGE, picture, allocator, 0);
        }
    }
    if (m_pcTactic != nullptr) {
        m_pcTactic->SetString(kindMode ? SParamNetCard::str_tactics(m_pcCard) : SParamNetUserCard::str_tactics(m_pcUserCard));
    }
    UpdateVisible();
}

void CDetailsInfoNetUserCard::UpdateVisible()
{
    if (!isVisible()) {
        return;
    }
    CDetailsInfoBase::UpdateVisible();
    const int32_t first = m_uiTab == 0 ? 1 : 0;
    if (m_pcHeading != nullptr) {
        m_pcHeading->SetVisible(first);
    }
    if (m_pcTactic != nullptr) {
        m_pcTactic->SetVisible(first);
    }
    for (int32_t s : {static_cast<int32_t>(SPRITE_EXPLANATION), static_cast<int32_t>(SPRITE_BIOGRAPHY)}) {
        if (m_apcSprite[s] != nullptr) {
            m_apcSprite[s]->SetVisible(first);
        }
    }
    if (m_apcVLine[0] != nullptr) {
        m_apcVLine[0]->SetVisible(m_uiTab == 1 ? 1 : 0);
    }
    if (m_apcVLine[1] != nullptr) {
        m_apcVLine[1]->SetVisible(first);
    }
}

void CDetailsInfoNetUserCard::RenderSlide()
{
    const CNPOINT offset(-kPageArea.x, 0);
    if (m_pcHeading != nullptr) {
        m_pcHeading->SetVisible(0);
        m_pcHeading->Render(m_pcSlideSurface, offset, static_cast<DRAW_TYPE>(2));
    }
    if (m_pcTactic != nullptr) {
        m_pcTactic->SetVisible(0);
        m_pcTactic->Render(m_pcSlideSurface, offset);
    }
    for (int32_t s : {static_cast<int32_t>(SPRITE_EXPLANATION), static_cast<int32_t>(SPRITE_BIOGRAPHY)}) {
        if (m_apcSprite[s] != nullptr) {
            m_apcSprite[s]->SetVisible(0);
            pane_parts::RenderSprite(m_pcSlideSurface, m_apcSprite[s], offset);
        }
    }
}

void CDetailsInfoNetUserCard::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        const uint32_t id = record.uiId - uiIdBase();
        if (id == kListId && m_pcList != nullptr) {
            void* shown = pTakeListCursor();
            if (shown != nullptr && m_nCardKindMode != 0) {
                const ENetCard card = static_cast<const CNetCard*>(shown)->eGetNumber();
                if (card != -1) {
                    SetNetCard(card);
                    UpdateNetUserCard();
                }
            } else if (shown != nullptr) {
                const int32_t slot = static_cast<const CNetUserCard*>(shown)->nGetSlot();
                if (slot != -1) {
                    SetNetUserCard(static_cast<ENetUserCard>(slot));
                    UpdateNetUserCard();
                }
            }
        } else if (id == kTabId || id == kTabId + 1) {
            EnterTab(static_cast<int32_t>(id - kTabId));
        } else if (id == kNarrowId + 4) {
            EnterNarrowDown(4);
        }
    }
    CDetailsInfoBase::EventHandle(record);
}

int32_t CDetailsInfoNetUserCard::on_ru_up(EVENT_DATA* /*event*/) { return 0; }

void CDetailsInfoNetUserCard::SetVisible(int32_t visible)
{
    CDetailsInfoBase::SetVisible(visible);
    ShowEach(m_apcSprite, visible);
    if (m_pcCaption != nullptr) {
        m_pcCaption->SetVisible(visible);
    }
    UpdateVisible();
}

bool CDetailsInfoNetUserCard::bAddToManager()
{
    CView* view = pcGetDialogView();
    if (view != nullptr) {
        if (m_pcHeading != nullptr) {
            view->AddView(m_pcHeading);
        }
        if (m_pcTactic != nullptr) {
            view->AddView(m_pcTactic);
        }
    }
    AddSprites(m_apcSprite);
    if (m_pcCaption != nullptr) {
        m_pcCaption->bAddToManager();
    }
    return CDetailsInfoBase::bAddToManager();
}

void CDetailsInfoNetUserCard::DeleteContent()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    DeleteVLineSprite();
    DropListAndButtons();
    DropChildView(m_pcTactic, allocator);
    DropTerminated(m_pcCaption, allocator);
    DropEachTerminated(m_apcSprite, allocator);
    for (CQuorSurface** frame : {&m_pcExplanationFrame, &m_pcBiographyFrame}) {
        if (*frame != nullptr) {
            (*frame)->Clear();
            *frame = nullptr;
        }
    }
    DropChildView(m_pcHeading, allocator);
}

bool CDetailsInfoNetUserCard::bRemoveFromManager()
{
    DeleteContent();
    DeleteButton();
    DeleteTabScrollSprite();
    return CDetailsInfoBase::bRemoveFromManager();
}

// ======== the controllers ========

int32_t CDetailsInfoNetUserCardCtrl::DoCommandSub(ovra::IMemoryAllocator* allocator,
                                                  ovra::IMemoryAllocator* cardAllocator, CSelData* rows, uint32_t count,
                                                  CView* parent, ENetCard card, ENetUserCard userCard,
                                                  int32_t cardKindMode, int32_t noBackground, int32_t plain,
                                                  int32_t caption)
{
    int32_t exit = kDetailPaneClosed;
    int32_t closeAll = 0;
    const int32_t record = cardKindMode != 0 ? static_cast<int32_t>(card) : static_cast<int32_t>(userCard);
    return nRunDetailPane<CDetailsInfoNetUserCard>(
        "card", "CDetailsInfoNetUserCardCtrl::DoCommand", record, 0, allocator, rows, count, parent, caption, exit,
        closeAll, 0, [&](CDetailsInfoNetUserCard& pane) {
            pane.SetCardAllocator(pWidgetAllocator(cardAllocator));
            if (cardKindMode != 0) {
                pane.SetNetCard(card);
            } else {
                pane.SetNetUserCard(userCard);
            }
            pane.m_dwButtonFlags |= CQuorDialog::kCancel | CQuorDialog::kNoFog;
            if (noBackground != 0) {
                pane.m_eBackground = plain != 0 ? CQuorDialog::BG_NO_CAPTION : CQuorDialog::BG_NONE;
            }
        });
}

int32_t CDetailsInfoNetUserCardCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* cardAllocator,
                                               CSelData* rows, uint32_t count, CView* parent, ENetUserCard card,
                                               int32_t noBackground, int32_t plain, int32_t caption)
{
    return DoCommandSub(allocator, cardAllocator, rows, count, parent, static_cast<ENetCard>(-1), card, 0, noBackground,
                        plain, caption);
}

int32_t CDetailsInfoNetUserCardCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* cardAllocator,
                                               CSelData* rows, uint32_t count, CView* parent, ENetCard card,
                                               int32_t noBackground, int32_t plain, int32_t caption)
{
    return DoCommandSub(allocator, cardAllocator, rows, count, parent, card, static_cast<ENetUserCard>(-1), 1,
                        noBackground, plain, caption);
}
