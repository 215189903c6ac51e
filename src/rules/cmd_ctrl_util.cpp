// The command-screen helpers: button event ids, face and design buttons, the command message box,
// officer tests, skill tallies, the speaking officer, research figures and the tutorial messages.
#include "rules/cmd_ctrl_util.h"

#include <cstdio>

#include "core/lowlib/geometry.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"
#include "shell/tuto_still.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"

namespace {

constexpr auto kFaceButtonSize = static_cast<enDiffSize>(2);
constexpr int32_t kFaceCellWidth = 48;
constexpr int32_t kFaceCellHeight = 60;
constexpr int32_t kDesignCell = 60;
constexpr int32_t kCellNum = 4;
constexpr uint8_t kBlendAlpha = 128;
constexpr uint8_t kParameterAlpha = 192;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr auto kFontNormal = static_cast<EFontType>(0);
constexpr auto kTutorialStillPos = static_cast<E_PUT_POS>(1);
constexpr uint32_t kMesWinStyle = CMesWin::kPriorityFront;
constexpr int32_t kTutorialDarkLevel = 128;
constexpr int32_t kTutorialDarkMs = 1000;
constexpr int32_t kTutorialLightMs = 500;
// Tuning parameter added to the ability a technology needs when GetKenkyuuParam works out the
// figure two officers must reach.
constexpr auto kResearchMargin = static_cast<EAdjustParam>(34);

// A modulation colour from its four bytes in order.
constexpr uint32_t dwColour(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    // The first byte lands in bits 31..24 and the last in bits 7..0, so dwColour(112, 112, 16, 64)
    // gives 0x70701040. Each byte is widened to 32 unsigned bits before its shift; left as int, a
    // first byte of 128 or more would be shifted into the sign bit.
    return (uint32_t{b0} << 24) | (uint32_t{b1} << 16) | (uint32_t{b2} << 8) | b3;
}
constexpr uint32_t kGreyColour = dwColour(64, 64, 64, 64);
constexpr uint32_t kHighlightColour = dwColour(112, 112, 16, 64);

// A cell drawn with the surface's parameter draw.
void DrawCellWithParameter(CQuorSurface* target, CQuorSurface* source, const CREGION& from, const CREGION& to,
                           uint32_t colour, int32_t drawType) {
    CQuorSurface::SDrawParameter param;
    param.pSource = source;
    param.rcSource = from;
    param.rcDestination = to;
    param.dwColour = colour;
    param.byAlpha = kParameterAlpha;
    param.eDrawType = static_cast<DRAW_TYPE>(drawType);
    target->DrawSurface(param);
}

bool isOfficerNumber(const CPerson* p) {
    // The unsigned cast lets one comparison test both ends: -1 becomes 4294967295 and fails like
    // any number from kPersonNum on. p is read without a test, so callers rule out null first.
    return static_cast<uint32_t>(p->eGetNumber()) < static_cast<uint32_t>(CPerson::kPersonNum);
}

}  // namespace

namespace cmdctrl_util {

uint32_t GetButtonEventID(uint32_t group, int32_t sub, int32_t button) {
    // Adding 1 to sub turns -1, meaning no sub-index, into a field of 0. Group 3, sub 1, button 4
    // gives 196608 + 512 + 5 = 197125, or 0x30205. Adding 1 to the button keeps group 0, sub -1,
    // button 0 from becoming id 0.
    return group * 65536u + static_cast<uint32_t>(sub + 1) * 256u + static_cast<uint32_t>(button) + 1u;
}

uint32_t GetButtonEventID(uint32_t group, int32_t button) { return GetButtonEventID(group, -1, button); }

int32_t GetEventID2Button(uint32_t id, EQuorCmd cmd, int32_t sub) {
    // Undoes GetButtonEventID, so its shifts and the +1 on sub must change together with the
    // factors there. For 0x30205, command 3 and sub 1 match and the low byte 5 gives button 4.
    if ((id >> 16) != static_cast<uint32_t>(cmd) || ((id >> 8) & 0xFFu) != static_cast<uint32_t>(sub + 1)) {
        return -1;
    }
    return static_cast<int32_t>((id - 1u) & 0xFFu);
}

// Matches ids built without a sub-index; one built with sub 0 or higher has a nonzero middle field
// and gives -1.
int32_t GetEventID2Button(uint32_t id, EQuorCmd cmd) { return GetEventID2Button(id, cmd, -1); }

int32_t GetKaoSurface(const CPerson* p, enDiffSize size, CQuorSurface** out, tagRECT& rect) {
    CQuorSurface* surface = nullptr;
    int32_t index = 0;
    rect = tagRECT{0, 0, 0, 0};
    quorframebuffer* cache = GetQuorFrameBuffer();
    // The null tests come first because p's face number is read for the call. When the call is
    // skipped, surface stays null and rect stays all zero. The index the cache hands back is
    // dropped.
    const int32_t answer = p != nullptr && cache != nullptr ? cache->create(p->nGetFace(), size, surface, index, rect)
                                                            : quorframebuffer::kCreateFail;
    if (out != nullptr) {
        *out = surface;
    }
    return answer;
}

int32_t GetKaoSurface(const CPerson* p, enDiffSize size, CQuorSurface** out) {
    tagRECT rect;
    return GetKaoSurface(p, size, out, rect);
}

int32_t GetKaoSurface(const CPerson* p, enDiffSize size, CQuorSurface** out, CREGION& region) {
    tagRECT rect;
    const int32_t answer = GetKaoSurface(p, size, out, rect);
    // CREGION takes a width and height where tagRECT holds right and bottom edges: left 48, top
    // 60, right 96, bottom 120 becomes 48, 60, 48, 60.
    region = CREGION(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return answer;
}

bool bGetKaoSurface(const CPerson* p, enDiffSize size, CQuorSurface** out, CREGION& region) {
    CQuorSurface* surface = nullptr;
    // Both conditions must hold, an answer of 0 and a surface. The region is written either way,
    // so it means something to the caller when the result is true.
    const bool found = GetKaoSurface(p, size, &surface, region) == 0 && surface != nullptr;
    if (out != nullptr) {
        *out = found ? surface : nullptr;
    }
    return found;
}

// Unlike the officer overloads, this one drops the cache's answer and returns 1 even without a
// cache. A caller learns of a missing picture from a null surface, not from the result.
int32_t GetKaoSurface(int32_t face, enDiffSize size, CQuorSurface** out, CREGION& region) {
    CQuorSurface* surface = nullptr;
    int32_t index = 0;
    tagRECT rect{0, 0, 0, 0};
    if (quorframebuffer* cache = GetQuorFrameBuffer()) {
        cache->create(face, size, surface, index, rect);
    }
    if (out != nullptr) {
        *out = surface;
    }
    region = CREGION(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return 1;
}

void SetKaoSurfaceButton(CQuorSurface* target, const CPerson* p) {
    if (target == nullptr) {
        return;
    }
    // Clearing comes before the face lookup, so a null officer or a missing face leaves a blank
    // button instead of the previous picture.
    target->DrawFillClear(0);
    CQuorSurface* face = nullptr;
    CREGION from;
    if (GetKaoSurface(p, kFaceButtonSize, &face, from) != 0 || face == nullptr) {
        return;
    }
    auto cell = [](int32_t i) { return CREGION(i * kFaceCellWidth, 0, kFaceCellWidth, kFaceCellHeight); };
    // The first two cells are identical plain copies, the third is tinted grey and the fourth is
    // blended at kBlendAlpha. Cell i starts at x = i * 48, so the fourth begins at 144.
    target->DrawSurfaceCopy(face, from, CNPOINT(0, 0), 0);
    target->DrawSurfaceCopy(face, from, CNPOINT(kFaceCellWidth, 0), 0);
    DrawCellWithParameter(target, face, from, cell(2), kGreyColour, 4);
    target->DrawSurfaceBlend(face, from, cell(3), kBlendAlpha);
}

void SetDesignSurfaceButton(CQuorSurface* target, CQuorSurface* icons, EHouseDesign d) {
    const CHouseDesign* design = cGetHouseDesignElement()->pcGetHouseDesign(d);
    if (target == nullptr || design == nullptr) {
        return;
    }
    // This is the kind minus 1, wrapped to 0..7: kind 1 gives 0, kind 2 gives 1, and kinds 0 and 8
    // both give 7.
    const int32_t k = (static_cast<int32_t>(design->eGetKind()) + 7) & 7;
    CNPOINT icon;
    // The sheet is read as rows of four icons, except that 1 and 7 trade places: 7 takes (60, 0)
    // and 1 takes (180, 60). The others follow the formula, so 6 is column 2, row 1, at (120, 60).
    if (k == 7) {
        icon = CNPOINT(kDesignCell, 0);
    } else if (k == 1) {
        icon = CNPOINT(3 * kDesignCell, kDesignCell);
    } else {
        icon = CNPOINT((k & 3) * kDesignCell, (k >> 2) * kDesignCell);
    }
    const CREGION from(icon.x, icon.y, kDesignCell, kDesignCell);
    auto cell = [](int32_t i) { return CREGION(i * kDesignCell, 0, kDesignCell, kDesignCell); };
    target->DrawSurfaceCopy(icons, from, CNPOINT(0, 0), 0);
    DrawCellWithParameter(target, icons, from, cell(1), kHighlightColour, 2);
    DrawCellWithParameter(target, icons, from, cell(2), kGreyColour, 4);
    target->DrawSurfaceBlend(icons, from, cell(3), kBlendAlpha);

    char cost[16];
    std::snprintf(cost, sizeof(cost), "%d", static_cast<int>(design->nGetKensetsuCostBase()));
    // The buffer is zeroed and one byte is held back from the copy, because string_view::copy
    // writes no terminator. A longer name is cut at kNameBytes.
    char name[SHouseDesignSaveData::kNameBytes + 1] = {};
    const std::string_view text = design->strGetName();
    text.copy(name, sizeof(name) - 1);
    CTextArea area(target);
    area.SetTextColor(kWhite, 0);
    area.SetFontType(kFontNormal);
    // The text goes on after all four cells are painted, since drawing a cell later would cover
    // it. Cost and name are repeated in each cell; for i = 2 both start at x = 122.
    for (int32_t i = 0; i < kCellNum; ++i) {
        area.SetPos(CNPOINT(i * kDesignCell + 2, 2));
        area.strDrawText(cost);
        area.SetPos(CNPOINT(i * kDesignCell + 2, 42));
        area.strDrawText(name);
    }
}

void CommandMSG(const char* text, eSE_ID se) {
    if (se != -1) {
        sndmgrPlaySE(se, false, static_cast<eSE_CANCEL_TYPE>(quorfunc::kSeCancelType));
    }
    CMesWin* window = pGetMesWin();
    window->Open(kMesWinStyle, nullptr);
    window->Narration(text, nullptr, 1, 0, 1);
    // The window may no longer be open once the narration returns, so it is tested before closing.
    if (window->IsOpen()) {
        window->Close();
    }
}

bool IsTaikiPerson(const CPerson* p) {
    if (p == nullptr || p->eGetHouse() != -1 || !isOfficerNumber(p)) {
        return false;
    }
    const int32_t location = p->eGetLocation();
    return location >= 0 && location < CPerson::kLocationCityNum;
}

bool IsInCityPerson(const CPerson* p) {
    if (p == nullptr) {
        return false;
    }
    // Everything outside the army range passes, including a negative location, so this is looser
    // than the city test in IsTaikiPerson.
    const int32_t location = p->eGetLocation();
    return location < CPerson::kLocationGunzeiFirst ||
           location >= CPerson::kLocationGunzeiFirst + CPerson::kLocationGunzeiNum;
}

bool IsGenekiPerson(const CPerson* p) { return p != nullptr && isOfficerNumber(p); }

void GetTotalPersonSkillArray(const EPerson* list, int32_t n, int32_t* counts) {
    if (counts == nullptr) {
        return;
    }
    // Zeroing comes before the list test, so a null or empty list still yields valid zero counts.
    // The caller provides room for kSkillNum entries.
    for (uint32_t s = 0; s < CPerson::kSkillNum; ++s) {
        counts[s] = 0;
    }
    if (list == nullptr) {
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        // Numbers without an officer are skipped, while an officer listed twice is counted twice.
        const CPerson* p = cGetPersonElement()->pcGetPerson(list[i]);
        if (p == nullptr) {
            continue;
        }
        for (uint32_t s = 0; s < CPerson::kSkillNum; ++s) {
            counts[s] += p->IsGetSkills(static_cast<ESkill>(s)) ? 1 : 0;
        }
    }
}

void GetNecessarySkillArray(EHisaku h, int32_t* skills) {
    // For a plan that does not exist the array is left as it was, not zeroed.
    if (skills == nullptr || cGetHisakuElement()->pcGetHisaku(h) == nullptr) {
        return;
    }
    for (uint32_t s = 0; s < CPerson::kSkillNum; ++s) {
        skills[s] = 0;
    }
}

int32_t nGetNecessarySkillNum(EHisaku /*h*/) { return 0; }

EPerson eGetPersonMsgLeader(EPerson* list, uint32_t n) {
    if (list == nullptr || n == 0) {
        return static_cast<EPerson>(-1);
    }
    // The keys and the directions below pair up by position, and the count 4 passed to the sort
    // must match both. The last key, the officer number, is ascending, so the lowest number wins a
    // tie. The caller's own list is reordered.
    const E_PERSONSORT keys[] = {PERSONSORT_IS_DISTRICT_RULER, PERSONSORT_IS_CITY_MAYOR, PERSONSORT_NATURE_RANK,
                                 PERSONSORT_NUMBER};
    const int32_t ascending[] = {0, 0, 0, 1};
    sort_func::bPersonSort(list, n, keys, ascending, 4, static_cast<EPerson>(-1), nullptr, nullptr);
    return list[0];
}

void DefenceUpAction() {}

void GetKenkyuuParam(int32_t& turns, int32_t& shortened, int32_t& ability, int32_t& needed, const EPerson* officers,
                     ECity c, ETechnology t) {
    // Set first so that each early return reports 0 turns; the other three outputs are not touched
    // until both officers are found.
    turns = 0;
    const CCity* city = cGetCityElement()->pcGetCity(c);
    const CForce* force = city != nullptr ? cGetForceElement()->pcGetForce(city->eGetForce()) : nullptr;
    const CTechnology* technology = cGetTechnologyElement()->pcGetTechnology(t);
    if (force == nullptr || technology == nullptr || officers == nullptr) {
        return;
    }
    const EParamPerson kind = technology->eGetParam(0);
    int32_t sum = 0;
    for (uint32_t i = 0; i < 2; ++i) {
        const CPerson* p = cGetPersonElement()->pcGetPerson(officers[i]);
        if (p == nullptr) {
            return;
        }
        sum += p->nGetNouryoku(kind);
    }
    // Integer division drops the half: abilities 71 and 80 give 75.
    ability = sum / 2;
    needed = quorfunc::nGetNecessaryParam(technology, force) + nGetAdjustParam(kResearchMargin);
    // When the force's own figure is already 1, no turn is taken off, however able the officers
    // are. Otherwise reaching the needed ability exactly is enough: 75 against 75 turns a base of
    // 5 into 4.
    if (force->CalcKenkyuuTurn(t) == 1) {
        shortened = 0;
    } else {
        shortened = ability >= needed ? 1 : 0;
    }
    turns = city->CalcBaseKenkyuuTurn(t) - shortened;
}

}  // namespace cmdctrl_util

void PersonMesWithTutoStill(const CPerson* p, const char* text, CTutoStill& still, eTUTOSTILL id) {
    CMesWin* window = pGetMesWin();
    // The window is reopened just on the change from no picture to a picture; successive messages
    // with pictures keep it open. The still is shown each time, so its id can change between
    // messages.
    if (!still.isShow()) {
        window->Close();
        window->Open(CMesWin::kPriorityFront, nullptr);
    }
    still.Show(id, kTutorialStillPos);
    window->PersonMes(p, text, 1, 0, BUSTUP_POS_LEFT, 1, -1);
}

void PersonMesWithNoTutoStill(const CPerson* p, const char* text, CTutoStill& still) {
    CMesWin* window = pGetMesWin();
    // Mirror of PersonMesWithTutoStill: the window is reopened and the still closed when a picture
    // was up. The speaker then stands in the centre instead of on the left.
    if (still.isShow()) {
        window->Close();
        window->Open(CMesWin::kPriorityFront, nullptr);
        still.Close();
    }
    window->PersonMes(p, text, 1, 0, BUSTUP_POS_CENTRE, 1, -1);
}

void DoTutorialMes(const CPerson* p, CTutoStill& still, const char* text, eTUTOSTILL id) {
    // Negative ids (-1: no picture) count as none, like every id from kTutoStillNone on.
    if (static_cast<uint32_t>(id) < static_cast<uint32_t>(kTutoStillNone)) {
        PersonMesWithTutoStill(p, text, still, id);
    } else {
        PersonMesWithNoTutoStill(p, text, still);
    }
}

void StartTutorialCommon(uint32_t priority) {
    // The darkening holds until the sequence ends it.
    if (CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()) {
        screen->pGetScreenEffect()->bBeginEffect(priority, kTutorialDarkLevel, static_cast<EFFECT_TYPE>(0), 1,
                                                 kTutorialDarkMs, 0);
    }
    // Opened even when no sprite screen is active, in which case there is no darkening.
    pGetMesWin()->Open(CMesWin::kPriorityFront, nullptr);
}

void EndTutorialCommon(CTutoStill& still) {
    pGetMesWin()->Close();
    if (still.isShow()) {
        still.Close();
    }
    // The active screen is looked up afresh, so the darkening is lifted from the screen active
    // now. It has to be the one StartTutorialCommon darkened for the pair to match.
    if (CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()) {
        screen->pGetScreenEffect()->bEndEffect(kTutorialLightMs, 0, 0);
    }
}
