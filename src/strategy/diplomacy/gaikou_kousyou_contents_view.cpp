// The negotiation contents view: its rows and sprites, what each content kind fills in, and which
// parts each kind shows.
#include "strategy/diplomacy/gaikou_kousyou_contents_view.h"

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/technology.h"
#include "params/param_city.h"
#include "params/param_district.h"
#include "params/param_item.h"
#include "params/param_person.h"
#include "rules/realm_lookup.h"
#include "strategy/diplomacy/gaikou_choice_rows.h"
#include "strategy/diplomacy/gaikou_rules_busshi.h"
#include "strategy/diplomacy/gaikou_rules_contents.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_frame_buffer.h"

namespace gaikou_kousyou_contents_view_cpp {

// The rows' captions (Shift-JIS): leadership, war, intelligence, politics, loyalty, age; value,
// effect, skills learnt; gold and the gold balance (replaced per kind).
constexpr const char* kCaptions[CGaikouKousyouContentsView::kRowNum] = {
    "\x93\x9D\x97\xA6", "\x95\x90\x97\xCD", "\x92\x6D\x97\xCD", "\x90\xAD\x8E\xA1", "\x92\x89\x90\xBD",
    "\x94\x4E\x97\xEE", "\x89\xBF\x92\x6C", "\x8C\xF8\x89\xCA", "\x8F\x43\x93\xBE\x93\xC1\x8B\x5A",
    "\x8B\xE0", "\x8B\xE0\x8E\xFB\x8E\x78"};
// Rows 0-5 in two columns of three lines beside the portrait, 6-8 one line each beside the
// picture, 9-10 across the panel.
constexpr CParamView2::SLayoutParamBase kRowRegions[CGaikouKousyouContentsView::kRowNum] = {
    {98, 4, 180, 32},   {98, 38, 180, 32},  {98, 72, 180, 32},  {288, 4, 180, 32},
    {288, 38, 180, 32}, {288, 72, 180, 32}, {98, 4, 370, 32},   {98, 38, 370, 32},
    {98, 72, 370, 32},  {16, 16, 448, 36},  {16, 56, 448, 36},
};
// For the half-width rows 0-5: the value ends at 170, inside their width of 180.
constexpr CParamView2::SLayoutParam kShortLayout{8, 80, TEXT_LOCATE_LEFT, 90, 80, TEXT_LOCATE_RIGHT,
                                                 CParamView2::kStylePlate68};
// For rows 6-8 and the second goods row. The value ends at 360, which fits the 370 of the former
// and leaves room in the 448 of the latter.
constexpr CParamView2::SLayoutParam kWideLayout{8, 120, TEXT_LOCATE_LEFT, 130, 230, TEXT_LOCATE_RIGHT,
                                                CParamView2::kStylePlate68};
// The stock row: the stock before, an arrow and the stock after.
constexpr CParamView2::SLayoutParam kStockLayout{8, 120, TEXT_LOCATE_LEFT, 130, 300, TEXT_LOCATE_RIGHT,
                                                 CParamView2::kStylePlate68 | CParamView2::kStyleSplit};
// Indexed by the image enum, in the order face, item, plan frame, technique frame. The face and
// the item picture share one place, as never more than one kind is shown.
constexpr CREGION kImageAreas[CGaikouKousyouContentsView::IMAGE_NUM] = {
    {3, 5, 90, 90}, {3, 5, 90, 90}, {98, 16, 260, 60}, {70, 42, 340, 60}};
// Plan first, then technique. Each text lies inside its frame with 4 to spare above and below: the
// first runs from 20 to 72 in a frame from 16 to 76.
constexpr CREGION kTextAreas[CGaikouKousyouContentsView::TEXT_NUM] = {{104, 20, 244, 52}, {80, 46, 320, 52}};
// The goods' captions: gold, food, soldiers, and their second rows.
constexpr const char* kStockCaptions[3][2] = {
    {"\x8B\xE0", "\x8B\xE0\x8E\xFB\x8E\x78"},
    {"\x95\xBA\x97\xC6", "\x95\xBA\x97\xC6\x8E\xFB\x93\xFC"},
    {"\x95\xBA\x97\xCD", "\x95\xE5\x95\xBA\x97\xCA"},
};
constexpr int32_t kFrameGroup = 68;
constexpr int32_t kFrameFirst = 667;
constexpr int32_t kFrameLast = 675;
constexpr enDiffSize kFaceSize = static_cast<enDiffSize>(1);
constexpr enDiffSize kStillSize = static_cast<enDiffSize>(4);

// The three goods that share rows 9 and 10; UpdateStock swaps the captions between them.
bool bStockKind(EGaikouNaiyou kind) {
    return kind == GAIKOU_NAIYOU_GOLD || kind == GAIKOU_NAIYOU_HYOUROU || kind == GAIKOU_NAIYOU_HEIRYOKU;
}

}  // namespace gaikou_kousyou_contents_view_cpp

// Names this class's own Destroy, since a virtual call in a destructor reaches no further derived
// class anyway.
CGaikouKousyouContentsView::~CGaikouKousyouContentsView() { CGaikouKousyouContentsView::Destroy(); }

// Makes the widgets for every kind at once and leaves them hidden, so that a later change of
// contents only fills and switches them. A widget that cannot be made is skipped, which is why all
// later code tests the pointers for null.
void CGaikouKousyouContentsView::Create(uint32_t id, CNPOINT pos, CField* parent, ovra::IMemoryAllocator* alloc) {
    using namespace gaikou_kousyou_contents_view_cpp;
    // Rows and images stand one priority above the view and texts two, which puts an explanation
    // one step above the frame it belongs to.
    const uint32_t priority = parent != nullptr ? parent->uiGetPriority() + 1 : 1;
    CView::Create(id, priority, CREGION(pos.x, pos.y, kWidth, kHeight), parent, alloc);
    SetViewFlag(kFlagEnable, false);
    // Without an allocator the view itself exists but has no children.
    if (alloc == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kRowNum; ++i) {
        m_apcRow[i] = pNewWidgetObject<CParamView2>(alloc);
        if (m_apcRow[i] == nullptr) {
            continue;
        }
        // Row ids follow the view's own: the view's id plus 1 to plus 11 are taken, so a
        // neighbouring view needs an id beyond that range.
        m_apcRow[i]->Create(id + 1 + static_cast<uint32_t>(i), priority + 1, &kRowRegions[i],
                            i < 6 ? &kShortLayout : i == kRowStock ? &kStockLayout : &kWideLayout, this, alloc,
                            kGaikouChoiceFontSize);
        // Captions of rows 0-8 stay as set here; those of the two goods rows are replaced at each
        // stock update.
        m_apcRow[i]->set_left(kCaptions[i]);
        m_apcRow[i]->SetVisible(0);
    }
    for (int32_t i = 0; i < IMAGE_NUM; ++i) {
        const CREGION& area = kImageAreas[i];
        m_apcImage[i] = pNewWidgetObject<CImageSprite>(alloc);
        if (m_apcImage[i] == nullptr ||
            !m_apcImage[i]->bInitialize(CNPOINT(area.x, area.y), priority + 1, CNPOINT(area.width, area.height), this,
                                        nullptr, nullptr, nullptr, 0, 0, alloc, 1)) {
            // One failed sprite is given up and the loop goes on, so the others still appear.
            DeleteWidgetObject(m_apcImage[i], alloc);
            continue;
        }
        // The frames do not depend on the value and are painted just this once. The face and the
        // item picture wait for their update.
        if (i == IMAGE_HISAKU_FRAME || i == IMAGE_TECH_FRAME) {
            CQuorSurface* own = m_apcImage[i]->pGetOwnSurface();
            // The parts have to be loaded before DialogPart is asked for them; the matching call
            // with 0 follows as soon as the frame is painted.
            LoadDialogParts(kFrameGroup, 1);
            LayoutHelper::bCreateFromParts(DialogPart(kFrameFirst), DialogPart(kFrameLast), own,
                                           CREGION(0, 0, area.width, area.height), 1, alloc, static_cast<DRAW_TYPE>(2),
                                           0);
            LoadDialogParts(kFrameGroup, 0);
        }
        m_apcImage[i]->SetVisible(0);
    }
    for (int32_t i = 0; i < TEXT_NUM; ++i) {
        const CREGION& area = kTextAreas[i];
        m_apcText[i] = pNewWidgetObject<CFontSprite>(alloc);
        if (m_apcText[i] == nullptr ||
            !m_apcText[i]->bInitialize(CNPOINT(area.x, area.y), priority + 2, CNPOINT(area.width, area.height), this,
                                       alloc)) {
            DeleteWidgetObject(m_apcText[i], alloc);
            continue;
        }
        m_apcText[i]->SetVisible(0);
    }
}

// Takes over the contents to show and refreshes only when the kind or the value differs. A change
// of force or nReceives alone is stored and reaches the screen with the next Update, for instance
// when the view is shown again.
void CGaikouKousyouContentsView::SetParam(EGaikouNaiyou kind, int32_t value, CForce* force, int32_t receives) {
    m_pcForce = force;
    m_nReceives = receives;
    if (kind != m_eKind || value != m_nValue) {
        m_eKind = kind;
        m_nValue = value;
        Update();
    }
}

// Fills only the widgets of the present kind and then switches visibility. Those of other kinds
// keep their old contents, hidden.
void CGaikouKousyouContentsView::Update() {
    constexpr int32_t kLastKind = GAIKOU_NAIYOU_HISAKU;
    // Without a force, or with a kind outside the known range, nothing is filled or counted, but
    // the visibility below still follows the kind.
    if (m_pcForce != nullptr && m_eKind >= GAIKOU_NAIYOU_NONE && m_eKind <= kLastKind) {
        ++m_uiUpdates;
        switch (m_eKind) {
            case GAIKOU_NAIYOU_GOLD:
            case GAIKOU_NAIYOU_HYOUROU:
            case GAIKOU_NAIYOU_HEIRYOKU:
                UpdateStock();
                break;
            case GAIKOU_NAIYOU_MEIHIN:
                UpdateItem();
                break;
            case GAIKOU_NAIYOU_HORYO:
                UpdatePrisoner();
                break;
            case GAIKOU_NAIYOU_GIHOU: {
                const ETechnology number = static_cast<ETechnology>(m_nValue);
                CTechnology* tech = pcValid(cGetTechnologyElement()->pcGetTechnology(number));
                // An invalid number leaves the former explanation in the sprite.
                if (tech != nullptr) {
                    UpdateExplanation(m_apcText[TEXT_TECH], tech->strGetExplanation());
                }
                break;
            }
            case GAIKOU_NAIYOU_HISAKU: {
                CHisaku* plan = pcValid(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(m_nValue)));
                if (plan != nullptr) {
                    UpdateExplanation(m_apcText[TEXT_HISAKU], plan->strGetExplain());
                }
                break;
            }
            default:
                break;
        }
    }
    UpdateVisible();
}

// Puts the stock before and after the deal into the first goods row and a related figure of the
// district or city into the second.
void CGaikouKousyouContentsView::UpdateStock() {
    using namespace gaikou_kousyou_contents_view_cpp;
    SGaikouContentsStock stock{};
    // When the stock cannot be worked out, both rows keep what they had.
    if (!bCalcGaikouContentsStock(m_eKind, m_nValue, m_pcForce, m_nReceives, stock)) {
        return;
    }
    // Index into kStockCaptions. Update sends only the three goods here, so whatever is neither
    // gold nor food is soldiers.
    const int32_t goods = m_eKind == GAIKOU_NAIYOU_GOLD ? 0 : m_eKind == GAIKOU_NAIYOU_HYOUROU ? 1 : 2;
    CDistrict* district = realm_lookup::pcValidDistrict(m_pcForce->eGetSovereignDistrict());
    const CCity* city = pcGetGaikouRulerCity(m_pcForce);
    if (CParamView2* row = m_apcRow[kRowStock]; row != nullptr) {
        row->set_left(kStockCaptions[goods][0]);
        // Colours the second value alone, the stock after the deal, and leaves the stock before it
        // in its own colour.
        row->SetSlotColour(CParamView2::SPRITE_RIGHT2, static_cast<EFontColor>(stock.nAfterColour));
        row->set_right(stock.nBefore, stock.nAfter);
    }
    if (CParamView2* row = m_apcRow[kRowStockInfo]; row != nullptr) {
        row->set_left(kStockCaptions[goods][1]);
        // Soldiers are read from the ruler's city, gold and food from the sovereign district. A
        // missing city blanks the value, while a missing district leaves the former text standing.
        if (goods == 2) {
            row->set_right(city != nullptr ? SParamCity::str_bohei(const_cast<CCity*>(city)) : "");
        } else if (district != nullptr) {
            row->set_right(goods == 0 ? SParamDistrict::str_money_balance(district)
                                      : SParamDistrict::str_food_income(district));
        }
    }
}

// Draws the item's picture and fills rows 6-8. An invalid item number changes nothing.
void CGaikouKousyouContentsView::UpdateItem() {
    CItem* item = pcValid(cGetItemElement()->pcGetItem(static_cast<EItem>(m_nValue)));
    if (item == nullptr) {
        return;
    }
    // The sprite may be missing or have no surface of its own; the rows below are filled even
    // then.
    if (CImageSprite* image = m_apcImage[IMAGE_ITEM]; image != nullptr && image->pGetOwnSurface() != nullptr) {
        CQuorSurface* surface = image->pGetOwnSurface();
        quorframebuffer* stills = GetQuorFrameBuffer();
        CQuorSurface* picture = nullptr;
        int32_t texture = 0;
        tagRECT rect{};
        const CREGION whole(0, 0, surface->nGetWidth(), surface->nGetHeight());
        // A result of 0 means success, and the picture pointer is tested as well before it is
        // drawn.
        if (stills != nullptr && stills->create(item->nGetStill(), gaikou_kousyou_contents_view_cpp::kStillSize,
                                                picture, texture, rect) == 0 &&
            picture != nullptr) {
            // The rectangle holds edges while CREGION wants a size, so left 10 and right 100
            // become x 10 and width 90. The target is the whole sprite.
            LayoutHelper::DrawSurface(surface, picture,
                                      CREGION(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                                      whole, 255, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0));
        }
        LayoutHelper::AddCursorAndAlphaTest(surface, whole, pGetAllocator(), 0, 1);
    }
    // The order must match captions 6-8: value, effect, skills learnt.
    const char* texts[3] = {SParamItem::str_rank(item), SParamItem::str_effect(item), SParamItem::str_skill(item)};
    for (int32_t i = 0; i < 3; ++i) {
        if (m_apcRow[6 + i] != nullptr) {
            m_apcRow[6 + i]->set_right(texts[i]);
        }
    }
}

// Draws the prisoner's face and fills rows 0-5 from the person whose number is the contents'
// value. An invalid number changes nothing.
void CGaikouKousyouContentsView::UpdatePrisoner() {
    CPerson* person = realm_lookup::pcValidPerson(static_cast<EPerson>(m_nValue));
    if (person == nullptr) {
        return;
    }
    if (CImageSprite* image = m_apcImage[IMAGE_FACE]; image != nullptr && image->pGetOwnSurface() != nullptr) {
        CQuorSurface* surface = image->pGetOwnSurface();
        const CREGION whole(0, 0, surface->nGetWidth(), surface->nGetHeight());
        // The area is measured from the sprite's own surface, so it follows kImageAreas if that
        // size is changed.
        LayoutHelper::CopyKaoSurface(surface, person->nGetFace(), gaikou_kousyou_contents_view_cpp::kFaceSize, whole);
        LayoutHelper::AddCursorAndAlphaTest(surface, whole, pGetAllocator(), 0, 1);
    }
    // The order must match captions 0-5: leadership, war, intelligence, politics, loyalty, age.
    const char* texts[6] = {SParamPerson::str_tousotsu(person), SParamPerson::str_buryoku(person),
                            SParamPerson::str_chiryoku(person), SParamPerson::str_seiji(person),
                            SParamPerson::str_chuusei(person),  SParamPerson::str_age(person)};
    for (int32_t i = 0; i < 6; ++i) {
        if (m_apcRow[i] != nullptr) {
            m_apcRow[i]->set_right(texts[i]);
        }
    }
}

// Serves both the technique and the plan. A null explanation is written as an empty text, which
// removes the one shown before.
void CGaikouKousyouContentsView::UpdateExplanation(CFontSprite* text, const char* explanation) {
    if (text == nullptr) {
        return;
    }
    LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0), 0};
    LayoutHelper::SetTextSpriteInfo(text, info, explanation != nullptr ? explanation : "", FONT_TYPE_20);
}

// Goes by the kind alone and not by whether its data was found. With GAIKOU_NAIYOU_NONE every row,
// image and text is hidden.
void CGaikouKousyouContentsView::UpdateVisible() {
    using namespace gaikou_kousyou_contents_view_cpp;
    const bool stock = bStockKind(m_eKind);
    const bool item = m_eKind == GAIKOU_NAIYOU_MEIHIN;
    const bool prisoner = m_eKind == GAIKOU_NAIYOU_HORYO;
    const bool tech = m_eKind == GAIKOU_NAIYOU_GIHOU;
    const bool plan = m_eKind == GAIKOU_NAIYOU_HISAKU;
    for (int32_t i = 0; i < kRowNum; ++i) {
        // Row 4 belongs to the prisoner, row 7 to the item and row 10 to the goods.
        const bool shown = i < 6 ? prisoner : i < kRowStock ? item : stock;
        if (m_apcRow[i] != nullptr) {
            m_apcRow[i]->SetVisible(shown ? 1 : 0);
        }
    }
    // Listed in the order of the image enum, because the loop pairs them by index; the texts below
    // depend on their enum in the same way.
    const bool images[IMAGE_NUM] = {prisoner, item, plan, tech};
    for (int32_t i = 0; i < IMAGE_NUM; ++i) {
        if (m_apcImage[i] != nullptr) {
            m_apcImage[i]->SetVisible(images[i] ? 1 : 0);
        }
    }
    const bool texts[TEXT_NUM] = {plan, tech};
    for (int32_t i = 0; i < TEXT_NUM; ++i) {
        if (m_apcText[i] != nullptr) {
            m_apcText[i]->SetVisible(texts[i] ? 1 : 0);
        }
    }
}

// Passes the state on to the images and texts, which hides them all when the view is hidden.
void CGaikouKousyouContentsView::SetVisible(int32_t visible) {
    CView::SetVisible(visible);
    const auto show = [visible](auto& item) { item.SetVisible(visible); };
    ForEachMade(m_apcImage, show);
    ForEachMade(m_apcText, show);
    // Must come last: the lines above have just shown every image and text together, and
    // UpdateVisible, reached through Update, hides those of the other kinds again. It also brings
    // in a force that was changed without a new kind or value.
    if (visible != 0) {
        Update();
    }
}

// The view enters first and its images and texts after it. Only the view's own result is returned;
// a sprite that fails to enter is not reported.
bool CGaikouKousyouContentsView::bAddToManager() {
    const bool added = CView::bAddToManager();
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcImage, enter);
    ForEachMade(m_apcText, enter);
    return added;
}

// Leaves in the opposite order, images and texts before the view they belong to.
bool CGaikouKousyouContentsView::bRemoveFromManager() {
    const auto leave = [](auto& item) { item.bRemoveFromManager(); };
    ForEachMade(m_apcImage, leave);
    ForEachMade(m_apcText, leave);
    return CView::bRemoveFromManager();
}

// Takes the children down before the view, since they were made with it as their parent and from
// its allocator. The allocator is fetched at the start, while the base view is still whole.
void CGaikouKousyouContentsView::Destroy() {
    ovra::IMemoryAllocator* alloc = pGetAllocator();
    for (CFontSprite*& text : m_apcText) {
        // Terminate needs a live sprite, so it is skipped for one that was never made or was given
        // up in Create.
        if (text != nullptr) {
            text->Terminate();
        }
        DeleteWidgetObject(text, alloc);
    }
    for (CImageSprite*& image : m_apcImage) {
        if (image != nullptr) {
            image->Terminate();
        }
        DeleteWidgetObject(image, alloc);
    }
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, alloc);
    }
    // The base goes last, once no child is left that refers to it.
    CView::Destroy();
}
