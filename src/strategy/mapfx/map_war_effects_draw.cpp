// The clash presentation's pictures: the band, the "VS" emblem at a flash level, the battle's name
// plate, a commander's face panel with his name plate, and a side's troop count. With nobody watching
// (the no-player mode, nothing drawn) the pictures are left blank: only the sprites' colours are set.
#include <cstring>

#include "battle/scene/btl_scene_manager.h"
#include "core/lowlib/printf_core.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "params/param_person.h"
#include "rules/cmd_ctrl_util.h"
#include "shell/zero_nin_mode.h"
#include "strategy/mapfx/map_war_effects.h"
#include "strategy/mapfx/tac_anime_draw.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/font_color.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/layout_helper.h"

namespace map_war_effects_draw_cpp {

// The band is built from the consecutive parts 799 to 807; both ends go to the layout helper as
// one range.
constexpr int32_t kBeltFirst = 799;
constexpr int32_t kBeltLast = 807;
// 179 of 255 is about 70 percent opacity, so the map still shows through the band.
constexpr uint8_t kBeltAlpha = 179;
constexpr int32_t kPartNamePlate = 2651;
constexpr int32_t kPartVs = 2652;
constexpr int32_t kPartBattleName = 2654;
// The level at which the emblem has its resting brightness; the flash tables of the exchange peak
// at 400.
constexpr int32_t kLevelNormal = 100;
// "<city>'s battle"; "attacker" and "defender" before a commander's kingdom and name.
constexpr const char* kBattleName = "%s\x82\xCC\x90\xED\x82\xA2";
constexpr const char* kAttacker = "\x8D\x55\x8C\x82\x91\xA4\x81\x40%s %s";
constexpr const char* kDefender = "\x8E\xE7\x94\xF5\x91\xA4\x81\x40%s %s";
constexpr uint32_t kNameText = 0xFFF8F8B0u;
constexpr uint32_t kNameEdge = 0xFF994C00u;
constexpr uint32_t kExtraText = 0xFF88F880u;
constexpr uint32_t kExtraEdge = 0xFF185000u;
// The second number of a troop count is placed by character count times this pitch, not by
// measuring the text.
constexpr int32_t kDigitPitch = 10;
constexpr int32_t kCountWidth = 130;

// Font 0 in the text colour, outlined in the edge colour (edge mode 2).
void PrepareText(CTextArea& area, uint32_t text, uint32_t edge)
{
    area.SetFontType(static_cast<EFontType>(0));
    area.SetTextColor(text, 0);
    area.SetEdgeColor(edge, 0);
    area.SetDecorationFlags(kDecorOutline);
}

}  // namespace map_war_effects_draw_cpp

using namespace map_war_effects_draw_cpp;

bool CMapWarEffects::bDrawBackBelt(const CNPOINT& size)
{
    CQuorSprite* sprite = m_apSprite[SPR_BACK_BELT];
    CQuorSurface* surface = pcSurface(SPR_BACK_BELT);
    if (sprite == nullptr || surface == nullptr) {
        return false;
    }
    // Set before the unseen check, so the sprite has its opacity even when its picture stays
    // blank.
    sprite->SetAlpha(kBeltAlpha);
    if (isZeroNinUnseen()) {
        return true;
    }
    // The exchange redraws the band every step, so the old pixels go first. A size without width
    // or height leaves the surface cleared and still counts as success.
    surface->DrawFillClear(0);
    if (size.x > 0 && size.y > 0) {
        CQuorSurface* target = surface;
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kBeltFirst), static_cast<ESurfaceParts>(kBeltLast),
                                       target, CREGION(0, 0, size.x, size.y), 1, m_pAllocator,
                                       static_cast<DRAW_TYPE>(2), 0);
    }
    return true;
}

// The flash lives in the sprite's colour, not in the picture: the same emblem is copied each time
// and only the tint follows the level.
bool CMapWarEffects::bDrawVSStill(int32_t level)
{
    CQuorSprite* sprite = m_apSprite[SPR_VS];
    CQuorSurface* surface = pcSurface(SPR_VS);
    if (sprite == nullptr || surface == nullptr) {
        return false;
    }
    if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr && !isZeroNinUnseen()) {
        CREGION from;
        if (CQuorSurface* sheet = parts->pGetParts(static_cast<ESurfaceParts>(kPartVs), &from)) {
            surface->DrawSurfaceCopy(sheet, from, CREGION(0, 0, from.width, from.height), 0);
        }
    }
    // Level 100 gives 64, level 250 gives 160, and level 400 gives 256, which is clamped to 255.
    // The 64-bit product keeps a large level from overflowing before the clamp.
    const uint32_t c = static_cast<uint32_t>(tac_anime_draw::nClamp(static_cast<int64_t>(level) * 64 / kLevelNormal, 0,
                                                                    255));
    // Equal red, green and blue change the brightness without shifting the hue; alpha stays full.
    sprite->SetColour(0xFF000000u | c << 16 | c << 8 | c);
    return true;
}

bool CMapWarEffects::bDrawBtlNameStill(const CCity* city)
{
    CQuorSurface* surface = pcSurface(SPR_BTL_NAME);
    if (surface == nullptr) {
        return false;
    }
    const bool unseen = isZeroNinUnseen();
    if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr && !unseen) {
        CREGION from;
        if (CQuorSurface* sheet = parts->pGetParts(static_cast<ESurfaceParts>(kPartBattleName), &from)) {
            surface->DrawSurfaceCopy(sheet, from, CREGION(0, 0, from.width, from.height), 0);
        }
    }
    // Checked after the plate is copied and before the unseen return: without a city the plate
    // stays nameless, and the result is false in both modes.
    if (city == nullptr) {
        return false;
    }
    if (unseen) {
        return true;
    }
    surface->ResetFlag(CQuorSurface::kFlagTextAlpha);
    CTextArea area(surface);
    PrepareText(area, 0xFFF8F8F8u, 0xFF202020u);
    area.SetArea(CREGION(92, 21, 120, 20));
    // 60 is half the area's width of 120, which centres the name on the plate.
    area.DrawFormatTextXY(TEXT_LOCATE_CENTER, 60, 0, kBattleName, city->strGetName());
    return true;
}

// dx moves only the portrait inside its panel; the name plate and the text stay where they are.
// The exchange passes opposite signs for the two sides, so the portraits lunge towards each other.
bool CMapWarEffects::bDrawFaceSpr(int32_t side, int32_t dx)
{
    if (side != 0 && side != 1) {
        return false;
    }
    const CPerson* person = pcValid(cGetPersonElement()->pcGetPerson(m_aeCommander[side]));
    // side tells who fights, left where he is drawn. With the player on side 1, the attacker, side
    // 0, appears in the right panel.
    const bool left = isLeftSide(side);
    CQuorSurface* panel = pcSurface(left ? SPR_FACE_L : SPR_FACE_R);
    if (person == nullptr || panel == nullptr) {
        return false;
    }
    if (isZeroNinUnseen()) {
        return true;
    }
    // Without the clear, the portrait's previous position would remain visible beside the new one.
    panel->DrawFillClear(0);
    CQuorSurface* face = nullptr;
    CREGION rect;
    // 0 means the portrait was found. If it was not, the panel still gets its plate and name, and
    // the result stays true.
    if (cmdctrl_util::GetKaoSurface(person, static_cast<enDiffSize>(0), &face, rect) == 0 && face != nullptr) {
        // The two offsets mirror each other in a panel 364 wide: 364 - 240 - 40 = 84.
        tac_anime_draw::DrawSurfRect(panel, face, rect, CREGION((left ? 40 : 84) + dx, 0, 240, 342), 255, 0, 0);
    }
    // Drawn after the portrait, which reaches down to 342, so the plate covers its lowest 27 rows.
    tac_anime_draw::DrawPart(panel, kPartNamePlate, CREGION(0, 315, 364, 60), 255, 0, 2, tac_anime_draw::kNeutral,
                             left ? tac_anime_draw::MIRROR_NONE : tac_anime_draw::MIRROR_X);
    // The attacker of a battle against a foreign tribe goes by his foreign force's name.
    CPerson* handle = const_cast<CPerson*>(person);
    const char* first = SParamPerson::str_forcekingdom(handle);
    if (side == 0 && g_pBtlSceneManager != nullptr && g_pBtlSceneManager->nGetForeignTribe() != 0) {
        const CForeignerForce* foreign =
            pcBound(cGetForeignerForceElement()->pcGetForeignerForce(person->eGetForeignerForce()));
        // With no force record, the commander's full name takes the place of the force's name.
        first = foreign != nullptr ? foreign->strGetName() : person->strGetFullName();
    }
    CTextArea area(panel);
    PrepareText(area, kNameText, kNameEdge);
    // The right area begins at -54, so text aligned to its far edge at 360 ends at 306 on the
    // panel.
    area.SetArea(left ? CREGION(50, 317, 360, 20) : CREGION(-54, 317, 360, 20));
    // The role picks the wording, while the screen side picks the alignment.
    area.DrawFormatTextXY(left ? TEXT_LOCATE_LEFT : TEXT_LOCATE_RIGHT, left ? 0 : 360, 0,
                          side == 0 ? kAttacker : kDefender, first, person->strGetFullName());
    return true;
}

bool CMapWarEffects::bDrawHeiryokuSpr(int32_t side)
{
    if (side != 0 && side != 1) {
        return false;
    }
    const bool left = isLeftSide(side);
    CQuorSurface* surface = pcSurface(left ? SPR_HEIRYOKU_L : SPR_HEIRYOKU_R);
    if (surface == nullptr) {
        return false;
    }
    if (isZeroNinUnseen()) {
        return true;
    }
    surface->DrawFillClear(0);
    // 16 bytes hold any 32-bit number with its plus sign and terminator: at most 13 are needed.
    char first[16];
    char second[16];
    SNprintf(first, sizeof(first), "%d", m_anTroops[side]);
    SNprintf(second, sizeof(second), "+%d", m_anExtra[side]);
    // An extra count of zero or less is not shown at all.
    const bool extra = m_anExtra[side] > 0;
    CTextArea area(surface);
    if (left) {
        PrepareText(area, kNameText, kNameEdge);
        area.DrawFormatTextXY(TEXT_LOCATE_LEFT, 0, 0, "%s", first);
        if (extra) {
            PrepareText(area, kExtraText, kExtraEdge);
            // Troops of 1200 take four characters, so the extra count starts at 40.
            area.DrawFormatTextXY(TEXT_LOCATE_LEFT, kDigitPitch * static_cast<int32_t>(std::strlen(first)), 0, "%s",
                                  second);
        }
        return true;
    }
    // The right side is laid out from its right edge inwards, the extra count first. "+300" takes
    // four characters, so the troops then end at 130 - 40 = 90; without an extra count they end at
    // 130.
    int32_t x = kCountWidth;
    if (extra) {
        PrepareText(area, kExtraText, kExtraEdge);
        area.DrawFormatTextXY(TEXT_LOCATE_RIGHT, kCountWidth, 0, "%s", second);
        x = kCountWidth - kDigitPitch * static_cast<int32_t>(std::strlen(second));
    }
    PrepareText(area, kNameText, kNameEdge);
    area.DrawFormatTextXY(TEXT_LOCATE_RIGHT, x, 0, "%s", first);
    return true;
}
