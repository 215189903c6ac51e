// The rank table's row renderer: the row base of nine grid cells and each row's texts centred on its
// columns, with the up or down arrow before the new rank.
#include "strategy/commands/dialogs/kanshaku_render.h"

#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "params/param_person.h"
#include "strategy/commands/dialogs/kanshaku_cmd_dialog.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_alloc.h"

namespace kanshaku_render_cpp {

// Draws one table row into its sprite's surface: grid lines, nine centred texts and a promotion
// arrow. Create loads the parts and the grid base, and Destroy gives them back. Render clears the
// sprite through RenderInValid, picks the row by the number in the sprite's data and has MakeTexts
// turn it into strings. The "before" values come from the row and the "after" values mostly from
// the officer's live record, so the previewed rank must already be written there.
constexpr int32_t kGridGroup = 71;
constexpr int32_t kArrowGroup = 95;
constexpr int32_t kGridParts[2] = {688, 690};
constexpr int32_t kArrowUp = 1423;
constexpr int32_t kArrowDown = 1424;
// Each cell begins where the one before ends: 1 + 90 = 91, 91 + 110 = 201, 201 + 130 = 331. Change
// a width and the later positions must follow.
constexpr int32_t kCellX[9] = {1, 91, 201, 331, 461, 551, 641, 731, 821};
constexpr int32_t kCellW[9] = {90, 110, 130, 130, 90, 90, 90, 90, 90};
// Cell start plus half its width, as in 331 + 65 = 396. The third is 276 instead of 266: the new
// rank's text sits 10 to the right to make room for the arrow.
constexpr int32_t kCentreX[9] = {46, 146, 276, 396, 506, 596, 686, 776, 866};
// Begins 5 inside the third cell, which starts at 201.
constexpr CREGION kArrowRegion{206, 5, 20, 20};
constexpr int32_t kTextY = 5;
constexpr int32_t kTextHeight = 20;
// "%5d→%5d", "%3d→%3d" and " - → - ".
constexpr char kTroopFormat[] = "%5d\x81\xa8%5d";
// The arrow is the two Shift-JIS bytes 81 A8. A hex escape swallows any hex digit that follows, so
// text starting with one needs a separate literal after it.
constexpr char kValueFormat[] = "%3d\x81\xa8%3d";
constexpr char kHiddenLoyalty[] = " - \x81\xa8 - ";

// MakeTexts reads a null result as "no rank".
const CRank* pcRank(ERank rank) { return pcBound(cGetRankElement()->pcGetRank(rank)); }

}  // namespace kanshaku_render_cpp

using namespace kanshaku_render_cpp;

CRenderKanshaku::~CRenderKanshaku() { Destroy(); }

// May be called again: the first step releases what an earlier call loaded.
bool CRenderKanshaku::Create(ovra::IMemoryAllocator* allocator) {
    Destroy();
    m_pAllocator = allocator;
    LayoutHelper::LoadParts(static_cast<EG1T>(kGridGroup), 1);
    LayoutHelper::LoadParts(static_cast<EG1T>(kArrowGroup), 1);
    // Noted before the base is created, so that Destroy unloads the parts even if creation fails.
    m_nPartsLoaded = 1;
    if (!LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kGridParts[0]),
                                        static_cast<ESurfaceParts>(kGridParts[1]), m_pcBase,
                                        CREGION(kCellX[0], 24, kCellW[0], 10), 1, pWidgetAllocator(allocator),
                                        static_cast<DRAW_TYPE>(2), 0)) {
        // RenderInValid tests for null and then draws no grid.
        m_pcBase = nullptr;
        return false;
    }
    return true;
}

// Resets both marks, so a second call, such as the one from the destructor, does nothing.
void CRenderKanshaku::Destroy() {
    if (m_pcBase != nullptr) {
        m_pcBase->Clear();
        m_pcBase = nullptr;
    }
    if (m_nPartsLoaded != 0) {
        LayoutHelper::LoadParts(static_cast<EG1T>(kGridGroup), 0);
        LayoutHelper::LoadParts(static_cast<EG1T>(kArrowGroup), 0);
        m_nPartsLoaded = 0;
    }
}

// Wipes the surface first, so a reused sprite does not keep the texts of its previous row. The
// wipe happens even when there is no grid base.
void CRenderKanshaku::RenderInValid(CImageSprite* sprite) {
    CQuorSurface* surface = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    surface->DrawFillClear(0);
    if (m_pcBase == nullptr) {
        return;
    }
    // The grid line under each of the nine cells.
    for (int32_t c = 0; c < 9; ++c) {
        // The same 90 by 10 piece serves every column: it is scaled to the cell's width, for
        // instance 130, and to a height of 4.
        LayoutHelper::DrawSurface(surface, m_pcBase, CREGION(0, 0, kCellW[0], 10), CREGION(kCellX[c], 24, kCellW[c], 4),
                                  255, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
    }
}

// Needs no surface. An empty row gives blank texts and no arrow.
void CRenderKanshaku::MakeTexts(const SKanshakuRenderData& row, SRowTexts& out) {
    out = SRowTexts{};
    const CPerson* person = row.pPerson;
    if (person == nullptr) {
        return;
    }
    const CRank* before = row.pSavedRank;
    const CRank* now = pcRank(person->eGetRank());
    std::snprintf(out.aszColumn[0], sizeof(out.aszColumn[0]), "%s", person->strGetFullName());
    std::snprintf(out.aszColumn[1], sizeof(out.aszColumn[1]), "%s", before != nullptr ? before->strGetName() : "");
    std::snprintf(out.aszColumn[2], sizeof(out.aszColumn[2]), "%s", now != nullptr ? now->strGetName() : "");
    // A row exists only while the rank differs from the opening one, so with no opening rank the
    // officer must have gained one. Equal nGetIkai values leave the arrow at 0.
    if (before == nullptr || (now != nullptr && now->nGetIkai() > before->nGetIkai())) {
        out.nArrow = 1;
    } else if (now == nullptr || now->nGetIkai() < before->nGetIkai()) {
        out.nArrow = -1;
    }
    std::snprintf(out.aszColumn[3], sizeof(out.aszColumn[3]), kTroopFormat, row.nHeiryoku, person->nGetShikiHeiryoku());
    // A negative present loyalty marks it as not to be shown, and then the predicted value is
    // hidden as well.
    if (SParamPerson::i_chuusei(person) < 0) {
        std::snprintf(out.aszColumn[4], sizeof(out.aszColumn[4]), "%s", kHiddenLoyalty);
    } else {
        // The row keeps the raw prediction; only the display is held to 0..100, so 104 appears as
        // 100.
        const int32_t after = row.nChuuseiAfter < 0 ? 0 : (row.nChuuseiAfter > 100 ? 100 : row.nChuuseiAfter);
        std::snprintf(out.aszColumn[4], sizeof(out.aszColumn[4]), kValueFormat, SParamPerson::i_chuusei(person), after);
    }
    // Fills columns 5 to 8. The abilities are read again from the record, as the previewed rank
    // may alter them.
    const int32_t befores[4] = {row.nTousotsu, row.nBuryoku, row.nChiryoku, row.nSeiji};
    const int32_t nows[4] = {person->nGetTousotsu(), person->nGetBuryoku(), person->nGetChiryoku(), person->nGetSeiji()};
    for (int32_t i = 0; i < 4; ++i) {
        std::snprintf(out.aszColumn[5 + i], sizeof(out.aszColumn[5 + i]), kValueFormat, befores[i], nows[i]);
    }
}

void CRenderKanshaku::Render(CImageSprite* sprite, SScrollSpriteRenderData* data) {
    RenderInValid(sprite);
    CQuorSurface* surface = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    if (surface == nullptr || data == nullptr || m_pRows == nullptr) {
        return;
    }
    // Row numbers in the sprite data start at 1; 0 becomes -1 and is turned away below, leaving
    // the bare grid.
    const int32_t index = static_cast<int32_t>(data->base.dwWord1) - 1;
    if (index < 0 || index >= m_nRows || m_pRows[index].pPerson == nullptr) {
        return;
    }
    SRowTexts texts;
    MakeTexts(m_pRows[index], texts);
    for (int32_t c = 0; c < 9; ++c) {
        // Turns a centre back into a left edge: the third column gives 276 - 65 = 211, with width
        // 130.
        const CREGION region(kCentreX[c] - kCellW[c] / 2, kTextY, kCellW[c], kTextHeight);
        LayoutHelper::DrawTextInRegion(surface, region, texts.aszColumn[c], TEXT_LOCATE_CENTER,
                                       static_cast<EFontColor>(0), static_cast<EFontType>(0));
    }
    if (texts.nArrow != 0) {
        CREGION from;
        // The lookup also fills in the source region. With no parts manager or no part, the row is
        // drawn without its arrow.
        CQuorSurface* arrow = pGetPartsMgr() != nullptr
                                  ? pGetPartsMgr()->pGetParts(
                                        static_cast<ESurfaceParts>(texts.nArrow > 0 ? kArrowUp : kArrowDown), &from)
                                  : nullptr;
        if (arrow != nullptr) {
            LayoutHelper::DrawSurface(surface, arrow, from, kArrowRegion, 255, static_cast<DRAW_ACCESS_MODE>(0),
                                      static_cast<DRAW_TYPE>(2));
        }
    }
}
