// The secret-plan animation's scene content, prepared once before each scene: the officers' faces
// and names, the plan's banner row, the two plates with the plan name and the guard rate, the versus
// panel and the result label.
#include "core/lowlib/printf_core.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "params/param_hisaku.h"
#include "params/param_person.h"
#include "rules/cmd_ctrl_util.h"
#include "strategy/mapfx/tac_anime_draw.h"
#include "strategy/mapfx/tac_hisaku_anime.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/layout_helper.h"

namespace tac_hisaku_anime_content_cpp {

using namespace tac_anime_draw;

// Fills the surfaces and fields that the frames later only read. PreparationScene resets the font
// table and then runs UpdatePerson, which puts the player's side in the left slots and the
// opponent's in the right, and UpdateHisaku, which sets the banner row, plates, panel and result
// label. Text passes through DrawText and framed pictures through ComposeFrame. The scene and data
// must be set before this runs, as Action does.
constexpr int32_t kPartBanner = 5792;
constexpr int32_t kBannerWidth = 624;
constexpr int32_t kBannerHeight = 120;
// The plate and panel groups are loaded just while ComposeFrame needs them, unlike the window's
// own two groups.
constexpr int32_t kPlateGroup = 69;
constexpr int32_t kPlateFirst = 676;
constexpr int32_t kPlateLast = 684;
constexpr int32_t kPanelGroup = 323;
constexpr int32_t kPanelFirst = 5793;
constexpr int32_t kPanelLast = 5801;
constexpr int32_t kFontSmall = 2;
constexpr int32_t kFontLarge = 3;
// The guard label ("guard success rate") and the rate's format ("n" and a full-width percent sign).
constexpr const char* kGuardLabel = "\x96\x68\x8D\xF4\x90\xAC\x8C\xF7\x97\xA6";
constexpr const char* kRateFormat = "%d\x81\x93";

// The result labels: the player's guard failed, it held, the player's plan was stopped, a plan took
// effect without a successful guard.
constexpr int32_t kResultGuardFailed = 5780;
constexpr int32_t kResultGuardHeld = 5781;
constexpr int32_t kResultStopped = 5782;
constexpr int32_t kResultTookEffect = 5783;

const CPerson* pcPerson(EPerson n)
{
    // The unsigned comparison turns away -1 and numbers from 1,500 up before the lookup is made.
    return static_cast<uint32_t>(n) < CTacHisakuAnime::kPersonLimit ? pcValid(cGetPersonElement()->pcGetPerson(n))
                                                                      : nullptr;
}

// A framed picture composed from a group's parts over the whole surface.
void ComposeFrame(CQuorSurface* surface, int32_t group, int32_t first, int32_t last,
                  ovra::IMemoryAllocator* allocator)
{
    if (surface == nullptr) {
        return;
    }
    // The group is needed only while composing: the result lives in the surface, so the load is
    // undone straight after.
    tac_anime_draw::LoadPartGroup(group, true);
    CQuorSurface* target = surface;
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(last), target,
                                   CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()), 1, allocator,
                                   static_cast<DRAW_TYPE>(0), 0);
    tac_anime_draw::LoadPartGroup(group, false);
}

}  // namespace tac_hisaku_anime_content_cpp

using namespace tac_hisaku_anime_content_cpp;

int32_t CTacHisakuAnime::nCalcHisakuOffset(int32_t index)
{
    if (index >= 0 && index <= 9) {
        return index;
    }
    if (index >= 20 && index <= 24) {
        // The rows of the second range follow directly on the first ten: index 20 is row 10 and
        // index 22 is row 12.
        return index - 10;
    }
    return 0;
}

// Picks the label from the player's point of view. For the player's plan, bSuccess alone decides;
// for a computer's plan, the guard is considered first. A computer's plan with a valid guard and
// bSuccess 0 gives 5781, the guard held.
ESurfaceParts CTacHisakuAnime::eGetResultParts() const
{
    const STacHisakuAnimeData* d = m_pData;
    int32_t part = kResultStopped;
    if (d == nullptr) {
        part = kResultStopped;
    } else if (d->bUserExec == 1) {
        part = d->bSuccess == 1 ? kResultTookEffect : kResultStopped;
    } else if (!isValidGuard()) {
        // With no valid guard to report on, a computer's plan gets this label without a look at
        // bSuccess.
        part = kResultTookEffect;
    } else {
        part = d->bSuccess == 1 ? kResultGuardFailed : kResultGuardHeld;
    }
    return static_cast<ESurfaceParts>(part);
}

void CTacHisakuAnime::PreparationScene()
{
    if (CFontMgr* fonts = CFontMgr::pGetInstance()) {
        // Comes before the updates, because DrawText adds this scene's large texts to the table.
        fonts->Reset64FontTable();
    }
    if (m_eScene == SCENE_EXECUTE || m_eScene == SCENE_GUARD) {
        UpdatePerson();
        UpdateHisaku();
    }
}

void CTacHisakuAnime::DrawText(int32_t slot, const char* text, int32_t font, int32_t locate)
{
    CQuorSurface* surface = m_apText[slot];
    if (surface == nullptr) {
        return;
    }
    // Clearing comes before the null test, so a missing text empties the slot instead of leaving
    // the previous scene's words.
    surface->DrawFillClear(0);
    if (text == nullptr) {
        return;
    }
    CFontMgr* fonts = CFontMgr::pGetInstance();
    // Text in the large font is added to the font manager's table before the text area draws it;
    // the small font goes without.
    if (font == kFontLarge && fonts != nullptr) {
        fonts->bAdd64Font(text);
    }
    CTextArea area(surface);
    area.SetFontType(static_cast<EFontType>(font));
    area.SetFontColor(static_cast<EFontColor>(0));
    if (locate == TEXT_LOCATE_CENTER) {
        area.strDrawHCenter(text);
    } else if (locate == TEXT_LOCATE_RIGHT) {
        // The x given is the surface's width, which makes the text end at the right edge. Passing
        // the text through "%s" keeps its own characters from being read as a format.
        area.DrawFormatTextXY(TEXT_LOCATE_RIGHT, surface->nGetWidth(), 0, "%s", text);
    } else {
        area.strDrawText(text);
    }
}

void CTacHisakuAnime::DrawPersonSide(EPerson officer, int32_t picture, int32_t forceText, int32_t nameText)
{
    const CPerson* person = pcPerson(officer);
    // Without a usable officer the side's portrait and names are left as they were.
    if (person == nullptr) {
        return;
    }
    if (CQuorSurface* portrait = m_apPicture[picture]) {
        portrait->DrawFillClear(0);
        CQuorSurface* face = nullptr;
        CREGION rect;
        // A return of 0 is the success case; the face pointer is tested as well before it is
        // drawn.
        if (cmdctrl_util::GetKaoSurface(person, static_cast<enDiffSize>(0), &face, rect) == 0 && face != nullptr) {
            const CREGION whole(0, 0, portrait->nGetWidth(), portrait->nGetHeight());
            // Takes the corner from the face's rectangle but the size from the portrait, so the
            // face is copied at its own scale, 360x416 pixels, instead of being stretched.
            DrawSurfRect(portrait, face, CREGION(rect.x, rect.y, whole.width, whole.height), whole, 255, 0, 0);
        }
    }
    // The string functions take a non-const officer, hence the cast.
    CPerson* handle = const_cast<CPerson*>(person);
    DrawText(forceText, SParamPerson::str_forcekingdom(handle), kFontSmall, TEXT_LOCATE_CENTER);
    DrawText(nameText, SParamPerson::str_name(handle), kFontLarge, TEXT_LOCATE_CENTER);
}

void CTacHisakuAnime::UpdatePerson()
{
    if (m_pData == nullptr) {
        return;
    }
    const bool user = m_pData->bUserExec == 1;
    // The left side belongs to the player: the executing officer when the player's force executes,
    // otherwise the guard officer. The frames rely on this when they choose a side from bUserExec.
    DrawPersonSide(user ? m_pData->eExecPerson : m_pData->eGuardPerson, 0, 0, 1);
    DrawPersonSide(user ? m_pData->eGuardPerson : m_pData->eExecPerson, 1, 2, 3);
}

void CTacHisakuAnime::UpdateHisaku()
{
    if (m_pData == nullptr) {
        return;
    }
    CHisaku* plan = pcValid(cGetHisakuElement()->pcGetHisaku(m_pData->eHisaku));
    if (plan != nullptr) {
        CREGION sheet;
        if (CPartsMgr* parts = pGetPartsMgr()) {
            parts->pGetParts(static_cast<ESurfaceParts>(kPartBanner), &sheet);
        }
        // Rows are 120 pixels apart in the banner sheet, so plan index 22, row 12, starts 1,440
        // pixels below the sheet's top.
        m_rgBannerSrc = CREGION(sheet.x, sheet.y + kBannerHeight * nCalcHisakuOffset(plan->eGetIndex()), kBannerWidth,
                                kBannerHeight);
        const char* name = SParamHisaku::str_name(plan);
        // Ample room: a 32-bit number takes at most 11 characters, the percent sign two bytes and
        // the terminator one.
        char rate[32];
        SNprintf(rate, sizeof(rate), kRateFormat, m_pData->nGuardRate);
        // Side 0 fills picture 3 and texts 4 to 6, side 1 picture 4 and texts 7 to 9. Both sides
        // get the plan name and the guard texts; the frames choose which to show.
        for (const int32_t side : {0, 1}) {
            ComposeFrame(m_apPicture[3 + side], kPlateGroup, kPlateFirst, kPlateLast, m_pAllocator);
            DrawText(4 + 3 * side, name, kFontLarge, TEXT_LOCATE_CENTER);
            DrawText(5 + 3 * side, kGuardLabel, kFontLarge, TEXT_LOCATE_LEFT);
            DrawText(6 + 3 * side, rate, kFontLarge, TEXT_LOCATE_RIGHT);
        }
        ComposeFrame(m_apPicture[2], kPanelGroup, kPanelFirst, kPanelLast, m_pAllocator);
    }
    // Outside the plan test, so the label follows the current data even when the plan is not
    // found.
    m_eResultParts = eGetResultParts();
}
