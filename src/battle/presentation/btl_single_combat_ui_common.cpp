// The duel screen's shared helpers: UI parts and their groups, sprites put on another picture, own surfaces, texts and faces drawn
// into surfaces, the officers and card records, the special cards' images.
#include "battle/presentation/btl_single_combat_ui_common.h"

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/single_combat_card.h"
#include "rules/realm_lookup.h"
#include "ui/framework/font_color.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace duel_screen {

// Without a parts manager the result is null and region is left as the caller set it, so the
// region may be used only after the pointer has been checked.
CQuorSurface* pcPart(int32_t part, CREGION* region)
{
    CPartsMgr* parts = pGetPartsMgr();
    return parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(part), region) : nullptr;
}

bool bRepicture(CQuorSprite& sprite, CQuorSurface* picture, uint32_t priority, CField* parent, DRAW_TYPE type)
{
    // Read before bCreate, because creating the sprite again takes it out of its manager.
    // Afterwards there would be nothing left to put it back into, and it would no longer be drawn.
    CQuorSpriteManager* const manager = sprite.pcGetManager();
    if (!sprite.bCreate(picture, priority, parent, type)) {
        return false;
    }
    // A sprite that was in no manager stays outside one; joining it to one is left to the caller.
    if (manager != nullptr) {
        sprite.bAddToManager(manager);
    }
    return true;
}

void LoadGroup(int32_t group)
{
    // With no parts manager the request is dropped silently, and pcPart then gives null for the
    // group's parts.
    if (CPartsMgr* parts = pGetPartsMgr()) {
        parts->Load(static_cast<EG1T>(group), -1, nullptr);
    }
}

void UnloadGroup(int32_t group)
{
    if (CPartsMgr* parts = pGetPartsMgr()) {
        parts->UnLoad(static_cast<EG1T>(group), -1, nullptr);
    }
}

CQuorSurface* pcMakeSurface(ovra::IMemoryAllocator* allocator, int32_t w, int32_t h)
{
    CQuorSurface* surface = pNewWidgetSurface(allocator);
    if (surface != nullptr && !surface->bCreateEmptyImage(w, h, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        // The release must leave surface null: the clear below is then skipped and the caller
        // receives null instead of a surface without an image.
        ReleaseShownSurface(nullptr, surface);
    }
    if (surface != nullptr) {
        surface->DrawFillClear(1);
    }
    return surface;
}

void DrawTextInto(CQuorSurface* surface, const char* text, int32_t font, int32_t colour, ETextLocate locate)
{
    if (surface == nullptr) {
        return;
    }
    // The text area lives only for this call, so font and colour are set each time and nothing
    // carries over to the next text.
    CTextArea area(surface);
    area.SetFontType(static_cast<EFontType>(font));
    area.SetFontColor(static_cast<EFontColor>(colour));
    area.strDrawTextXY(locate, text, nullptr);
}

void DrawTextAt(CQuorSurface* surface, const CREGION& region, const char* text, int32_t colour, ETextLocate locate)
{
    if (surface == nullptr) {
        return;
    }
    CTextArea area(surface);
    area.SetFontType(static_cast<EFontType>(0));
    area.SetFontColor(static_cast<EFontColor>(colour));
    area.SetArea(region);
    // The area alone does not place the text; the position is set to the region's corner, in the
    // surface's own coordinates.
    area.SetPos(CNPOINT(region.x, region.y));
    area.strDrawTextXY(locate, text, nullptr);
}

void DrawFaceInto(CQuorSurface* surface, int32_t face)
{
    quorframebuffer* faces = GetQuorFrameBuffer();
    CQuorSurface* picture = nullptr;
    int32_t texture = 0;
    tagRECT rect{};
    // The order matters: create runs only with a target, a frame buffer and a face number of 0 or
    // more, so the -1 of a side without an officer stops here. A nonzero return counts as failure,
    // and the surface keeps its content.
    if (surface == nullptr || faces == nullptr || face < 0 ||
        faces->create(face, static_cast<enDiffSize>(0), picture, texture, rect) != 0 || picture == nullptr) {
        return;
    }
    LayoutHelper::DrawSurface(surface, picture, CREGION(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                              CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()), 0x40404040u, 255,
                              static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(0));
}

CPerson* pcValidOfficer(int32_t person) { return realm_lookup::pcValidPerson(static_cast<EPerson>(person)); }

const CSingleCombatCard* pcDuelCardRecord(int32_t kind)
{
    CSingleCombatCardElement* table = cGetSingleCombatCardElement();
    // The range is tested before the cast, so only kinds 0 to 7 reach the table.
    return table != nullptr && kind >= 0 && kind < 8
               ? pcValid(table->pcGetSingleCombatCard(static_cast<ESingleCombatCard>(kind)))
               : nullptr;
}

int32_t nPoints(const CSingleCombatCard& card, const CSingleCombatCard& against)
{
    // The points depend on the opponent's type, so swapping the two cards can give another value.
    // A type outside 0 to 7 scores 0.
    const int32_t cls = against.nGetType();
    return cls >= 0 && cls < 8 ? card.nGetPoint(static_cast<uint32_t>(cls)) : 0;
}

void SetSpecialImages(CQuorButton& button, int32_t special, int32_t look)
{
    const int32_t b = kSpecialBase[special & 1];
    const int32_t offsets[3][6] = {{0, 1, 2, 2, 3, 3}, {4, 4, 2, 2, 3, 3}, {4, 4, 4, 4, 3, 3}};
    // A look outside 0 to 2 uses row 0. For example, special 1 with look 1 starts from 5553 and
    // gives 5557, 5557, 5555, 5555, 5556, 5556.
    const int32_t* o = offsets[look < 0 || look > 2 ? 0 : look];
    button.SetImageID(static_cast<ESurfaceParts>(b + o[0]), static_cast<ESurfaceParts>(b + o[1]),
                      static_cast<ESurfaceParts>(b + o[2]), static_cast<ESurfaceParts>(b + o[3]),
                      static_cast<ESurfaceParts>(b + o[4]), static_cast<ESurfaceParts>(b + o[5]));
}

CNPOINT ptAbs(const CNPOINT& point)
{
    // Half the spare space goes on each side: on a 1920 by 1080 screen the point (310, 118)
    // becomes (630, 298).
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    return CNPOINT(point.x + (screen.x - kScreenW) / 2, point.y + (screen.y - kScreenH) / 2);
}

}  // namespace duel_screen
