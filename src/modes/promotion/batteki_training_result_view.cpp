// The training and expedition result panel: its rows drawn once, then the reveal on the panel's own
// clock (a training's sweeping bars and verdicts, an expedition's title, extending bars and fade).
#include "modes/promotion/batteki_training_result_view.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "modes/promotion/batteki_growth.h"
#include "modes/promotion/batteki_training_select.h"
#include "modes/promotion/batteki_util.h"
#include "sound/sound_manager.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Draws the static parts of the panel into one surface, hangs text, plate and bar sprites over it,
// then animates those sprites from Update. Create picks the layout by whether m_pGrowth is set,
// and the rows it makes fix the counts that the later animation loops use. Update is a small phase
// machine: training runs 0, 1, 2 and expedition runs 0, 3, 4, 5. The steps share m_bStarted as a
// first-call flag and compare m_uiTime with absolute milliseconds, so changing one step's times
// shifts what the next one sees. Destroy undoes the work of Create in reverse order.
constexpr auto kPanelDrawOver = static_cast<DRAW_TYPE>(2);
constexpr auto kPanelFont = static_cast<EFontType>(0);
constexpr int32_t kPanelPanelGroup = 69;
constexpr int32_t kPanelPanelFirst = 676;
constexpr int32_t kPanelPanelLast = 684;
constexpr int32_t kPanelEffectGroup = 246;
constexpr int32_t kPanelSkillGroup = 38;
constexpr int32_t kPanelLineGroup = 50;
constexpr int32_t kPanelHisakuGroup = 35;
constexpr int32_t kPanelTacticsGroup = 37;
constexpr int32_t kPanelHeikaGroup = 335;
constexpr int32_t kPanelSkillFirst = 483;
constexpr int32_t kPanelSkillLast = 491;
constexpr int32_t kPanelHisakuFirst = 456;
constexpr int32_t kPanelHisakuLast = 464;
constexpr int32_t kPanelTacticsFirst = 474;
constexpr int32_t kPanelTacticsLast = 482;
constexpr int32_t kPanelLineFirst = 577;
constexpr int32_t kPanelLineLast = 579;
constexpr auto kPanelTrainingBarPart = static_cast<ESurfaceParts>(4491);
constexpr auto kPanelExpeditionBarPart = static_cast<ESurfaceParts>(4492);
constexpr auto kPanelSuccessFramePart = static_cast<ESurfaceParts>(4493);
constexpr auto kPanelRulePart = static_cast<ESurfaceParts>(4494);
constexpr auto kPanelHeikaIconPart = static_cast<ESurfaceParts>(6030);
// Row r sits at pitch * r below row 0. A training's third row, for example, has its rate text at y
// = 73 + 2 * 60 = 193.
constexpr int32_t kPanelTrainingPitch = 60;
constexpr int32_t kPanelExpeditionPitch = 36;
// The y of 91 is also written as a literal in bUpdateSpriteMove, so the two must be changed
// together.
constexpr CNPOINT kPanelTrainingBarPos{-1, 91};
constexpr CNPOINT kPanelExpeditionBarPos{1, 102};
// The row regions from here on describe row 0; rcRowPanel moves them down for the rows below.
constexpr CREGION kPanelGain{17, 73, 110, 20};
constexpr CREGION kPanelTrainingPlate{14, 71, 60, 28};
constexpr CREGION kPanelTrainingMark{83, 73, 40, 20};
constexpr CREGION kPanelRate{149, 73, 60, 20};
constexpr CREGION kPanelVerdict{169, 93, 40, 20};
constexpr CNPOINT kPanelFramePos{167, 91};
constexpr int32_t kPanelTrainingLineY = 113;
constexpr CREGION kPanelRule{1, 92, 224, 8};
constexpr CREGION kPanelTitle{17, 64, 192, 20};
constexpr int32_t kPanelExpeditionLineY = 126;
constexpr CREGION kPanelRowText{17, 104, 192, 20};
constexpr CREGION kPanelExpeditionPlate{52, 100, 60, 28};
constexpr CREGION kPanelExpeditionMark{120, 104, 40, 20};
constexpr CREGION kPanelHeikaPlate{77, 104, 60, 28};
constexpr CREGION kPanelHeikaName{97, 104, 60, 20};
constexpr CREGION kPanelWidePlate{30, 100, 120, 28};
constexpr CREGION kPanelWideMark{158, 104, 46, 24};
constexpr int32_t kPanelSeSweep = 37;
constexpr int32_t kPanelSeTitle = 36;
constexpr int32_t kPanelSeCancelType = 3;
// The title settles on this value when its blink ends: 64 in the alpha byte and 64 in each colour
// byte. The blink formulas are built to land on it.
constexpr uint32_t kPanelNeutral = 0x40404040;
constexpr auto kPanelVerdictGood = static_cast<EFontColor>(96);
constexpr auto kPanelVerdictBad = static_cast<EFontColor>(97);
constexpr auto kPanelTitleColour = static_cast<EFontColor>(5);
constexpr auto kPanelPlateColour = static_cast<EFontColor>(8);
constexpr auto kPanelTextColour = static_cast<EFontColor>(0);
constexpr int32_t kPanelGradeSmall = 559;
constexpr int32_t kPanelGradeLarge = 560;
constexpr int32_t kPanelHeikaNum = 18;
// Maps a heika index to its column in the icon strip. It is a permutation of 0 to 17, so each
// index has a column of its own; index 1, for example, uses column 2.
constexpr int32_t kPanelHeikaIcon[kPanelHeikaNum] = {0, 2, 1, 3, 4, 5, 7, 6, 10, 11, 8, 9, 15, 17, 14, 16, 13, 12};
// "成功", "失敗", "修得", "修得済", "小上昇", "中上昇", "大上昇".
constexpr char kPanelSuccess[] = "\x90\xac\x8c\xf7";
constexpr char kPanelFailure[] = "\x8e\xb8\x94\x73";
constexpr char kPanelLearn[] = "\x8f\x43\x93\xbe";
constexpr char kPanelLearned[] = "\x8f\x43\x93\xbe\x8d\xcf";
// Indexed by the result of nGradeOfPanel, so the order must stay small, middle, large.
constexpr const char* kPanelGrade[3] = {"\x8f\xac\x8f\xe3\x8f\xb8", "\x92\x86\x8f\xe3\x8f\xb8", "\x91\xe5\x8f\xe3\x8f\xb8"};
// "統率", "武力", "知力", "政治": leadership, war, intelligence, politics.
constexpr const char* kPanelAbilityName[4] = {"\x93\x9d\x97\xa6", "\x95\x90\x97\xcd", "\x92\x6d\x97\xcd",
                                         "\x90\xad\x8e\xa1"};

// One sweep sound at a time across every panel: the extension's sound plays once per phase.
bool g_panelbSweepLatch = false;

// Takes a parts group with load 1 and gives it back with load 0. Callers pair the two around their
// drawing, except CreateEffectSprite, whose group is given back in DestroyEffectSprite.
void PartsPanel(int32_t group, int32_t load) { LayoutHelper::LoadParts(static_cast<EG1T>(group), load); }

CREGION rcRowPanel(const CREGION& area, int32_t dy) { return CREGION(area.x, area.y + dy, area.width, area.height); }

void PlaySePanel(int32_t id) {
    sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kPanelSeCancelType));
}


// Accepts null because a sprite may have failed to be created, and because many slots stay empty,
// such as the frame of a failed row.
template <typename TSprite>
void ShowAtPanel(TSprite* sprite, int32_t visible, uint8_t alpha) {
    if (sprite != nullptr) {
        sprite->SetVisible(visible);
        sprite->SetAlpha(alpha);
    }
}

// The grade of an ability's rise: 0 small (below tuning 559), 2 large (above tuning 560), else 1.
int32_t nGradeOfPanel(int32_t growth) {
    if (growth < nAdjustParam(kPanelGradeSmall)) {
        return 0;
    }
    return growth > nAdjustParam(kPanelGradeLarge) ? 2 : 1;
}

}  // namespace

// Terminates only the bars, which are members. The allocated sprites, the caption view and the
// panel surface are released by Destroy, which therefore has to run before the object goes away.
CBattekiTrainingResultView::~CBattekiTrainingResultView() {
    for (CImageSprite& bar : m_aBar) {
        bar.Terminate();
    }
}

// Keeps a copy of each text put on the panel. Copies are cut to kTextBytes, and once kTextMax
// entries are held further texts are dropped without notice.
void CBattekiTrainingResultView::NoteText(const char* text) {
    if (m_uiTextNum < kTextMax) {
        std::snprintf(m_aszText[m_uiTextNum++], kTextBytes, "%s", text);
    }
}

// m_pGrowth is not taken from param, so it must already be in place here: it selects the layout
// now and the phase path later in Update. The allocator is stored first because every creation
// step below uses it.
void CBattekiTrainingResultView::Create(const SBattekiTrainingResultParam& param) {
    m_pAllocator = param.pAllocator;
    m_eTraining = param.eTraining;
    m_eExpedition = param.eExpedition;
    const CREGION whole(0, 0, kWidth, kHeight);
    CView::Create(param.uiId, param.uiPriority, whole, param.pParent, m_pAllocator);
    CreateBaseSprite(whole);
    PartsPanel(kPanelPanelGroup, 1);
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kPanelPanelFirst), static_cast<ESurfaceParts>(kPanelPanelLast),
                                   m_pcPanel, whole, 1, m_pAllocator, static_cast<DRAW_TYPE>(0), 0);
    PartsPanel(kPanelPanelGroup, 0);
    // The surface is attached to the base sprite before the rows are made, and DrawLine later
    // draws straight into the same surface.
    if (m_pcPanel != nullptr) {
        SetBaseSpriteSurface(m_pcPanel);
        SetBaseSpriteSurfaceRegion(whole);
    }
    SetVisible(1);
    if (m_pGrowth != nullptr) {
        CreateSpriteForExpedition();
    } else {
        CreateSpriteForTraining(param.anSuccess);
    }
    CreateParam(param.uiId + 256);
    CreateEffectSprite();
}

// Returns null when allocation or initialisation fails, so callers must accept a null result. The
// text is noted only on success. The caller must store the pointer in a member that DestroySprite
// releases.
CFontSprite* CBattekiTrainingResultView::pNewText(const CREGION& region, const char* text, ETextLocate locate,
                                                  EFontColor colour) {
    auto* sprite = pNewWidgetObject<CFontSprite>(m_pAllocator);
    if (sprite == nullptr) {
        return nullptr;
    }
    // Texts and plates sit at the view's priority plus 2, while bars and frames use plus 10, which
    // keeps the moving layer apart from the rows it sweeps across.
    if (!sprite->bInitialize(CNPOINT(region.x, region.y), uiGetPriority() + 2, CNPOINT(region.width, region.height),
                             this, m_pAllocator)) {
        DeleteWidgetObject(sprite, m_pAllocator);
        return nullptr;
    }
    LayoutHelper::STextSpriteInfo info{text, locate, colour, 0};
    LayoutHelper::SetTextSpriteInfo(sprite, info, kPanelFont);
    sprite->bAddToManager();
    NoteText(text);
    return sprite;
}

// Builds a plate and stores it in m_apPlate[item], which owns it from then on, so callers must not
// delete the returned pointer. An item outside 0 to kRowMax - 1 is refused before anything is
// allocated, and a failed plate leaves its slot untouched.
CImageSprite* CBattekiTrainingResultView::pNewPlate(const CREGION& region, int32_t first, int32_t last,
                                                    const char* name, int32_t item) {
    if (item < 0 || item >= kRowMax) {
        return nullptr;
    }
    auto* plate = pNewWidgetObject<CImageSprite>(m_pAllocator);
    if (plate == nullptr) {
        return nullptr;
    }
    if (!plate->bInitialize(CNPOINT(region.x, region.y), uiGetPriority() + 2, CNPOINT(region.width, region.height),
                            this, nullptr, nullptr, nullptr, 0, 0, m_pAllocator, 0)) {
        DeleteWidgetObject(plate, m_pAllocator);
        return nullptr;
    }
    CQuorSurface* surface = plate->pGetOwnSurface();
    const CREGION local(0, 0, region.width, region.height);
    // A negative first part leaves the plate without a background; DrawGetHeika uses this and
    // draws its icon there instead.
    if (first >= 0) {
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(last), surface,
                                       local, 1, m_pAllocator, kPanelDrawOver, 0);
    }
    if (name != nullptr) {
        LayoutHelper::DrawTextInRegion(surface, CREGION(0, 4, region.width, region.height), name, TEXT_LOCATE_CENTER,
                                       kPanelPlateColour, kPanelFont);
        NoteText(name);
    }
    plate->bAddToManager();
    m_apPlate[item] = plate;
    return plate;
}

void CBattekiTrainingResultView::DrawLine(int32_t y) {
    if (m_pcPanel != nullptr) {
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kPanelLineFirst), static_cast<ESurfaceParts>(kPanelLineLast),
                                       m_pcPanel, CREGION(8, y, 210, 10), 1, m_pAllocator, kPanelDrawOver, 0);
    }
}

// ---- a training's rows ----

void CBattekiTrainingResultView::CreateSpriteForTraining(const int32_t* success) {
    const CBattekiTraining* training = batteki::pcTraining(m_eTraining);
    if (training == nullptr) {
        return;
    }
    PartsPanel(kPanelSkillGroup, 1);
    PartsPanel(kPanelEffectGroup, 1);
    PartsPanel(kPanelLineGroup, 1);
    const CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    SBattekiTrainingTypeParam entries[CBattekiTraining::kOptionNum];
    training->SetTrainingParamToStruct(entries, 1);
    int32_t r = 0;
    // Entry index e and row index r part ways once an entry is skipped. If entry 1 is skipped,
    // entry 2 becomes row 1, and its flag success[2] is stored in m_anRowSuccess[1] so that sound
    // and verdict follow the drawn row.
    for (int32_t e = 0; e < kTrainingRowNum; ++e) {
        const SBattekiTrainingTypeParam& entry = entries[e];
        if (entry.nKind < 0 || entry.nKind > kBattekiTrainingSkillKind) {
            continue;
        }
        const int32_t dy = kPanelTrainingPitch * r;
        const bool good = success[e] != 0;
        m_anRowSuccess[r] = good ? 1 : 0;
        bool learned = false;
        if (entry.nKind == kBattekiTrainingSkillKind) {
            DrawGetSkill(r, r, entry.nSkill, rcRowPanel(kPanelTrainingPlate, dy), rcRowPanel(kPanelTrainingMark, dy));
            // The unsigned cast turns a negative skill number into a huge one, so a single
            // comparison rejects both ends before IsGetSkills is asked.
            learned = officer != nullptr && static_cast<uint32_t>(entry.nSkill) < CPerson::kSkillNum &&
                      officer->IsGetSkills(static_cast<ESkill>(entry.nSkill));
        } else {
            DrawParamUp(r, entry.nKind, entry.nBonus);
        }
        char rate[kTextBytes];
        // The number is padded to five places so the percent signs line up: 80 becomes three
        // spaces followed by "80%".
        std::snprintf(rate, sizeof(rate), "%5d%%", entry.nRate);
        // A skill the officer already has shows the "learned" text in place of its rate; the
        // verdict next to it still follows the success flag.
        m_apRate[r] = pNewText(rcRowPanel(kPanelRate, dy), learned ? kPanelLearned : rate, TEXT_LOCATE_LEFT, kPanelTextColour);
        m_apVerdict[r] = pNewText(rcRowPanel(kPanelVerdict, dy), good ? kPanelSuccess : kPanelFailure, TEXT_LOCATE_LEFT,
                                  good ? kPanelVerdictGood : kPanelVerdictBad);
        // Visible but fully transparent, because bUpdateSpriteMove fades the verdict in through
        // its alpha alone while the bar passes.
        ShowAtPanel(m_apVerdict[r], 1, 0);
        if (good) {
            auto* frame = pNewWidgetObject<CImageSprite>(m_pAllocator);
            // The frame is stored only once it has been initialised. One that fails is deleted
            // here, since no slot would hold it for DestroySprite.
            if (frame != nullptr &&
                frame->bInitialize(CNPOINT(kPanelFramePos.x, kPanelFramePos.y + dy), uiGetPriority() + 10, kPanelSuccessFramePart,
                                   this, 0, m_pAllocator)) {
                frame->SetVisible(0);
                frame->bAddToManager();
                m_apFrame[r] = frame;
            } else if (frame != nullptr) {
                DeleteWidgetObject(frame, m_pAllocator);
            }
        }
        DrawLine(kPanelTrainingLineY + dy);
        ++r;
    }
    m_nRowTaken = r;
    m_nRowNum = r;
    PartsPanel(kPanelLineGroup, 0);
    PartsPanel(kPanelEffectGroup, 0);
    PartsPanel(kPanelSkillGroup, 0);
}

// Writes the gain text of one row. The value is padded to two places, so 5 prints as "+ 5" and 12
// as "+12".
void CBattekiTrainingResultView::DrawParamUp(int32_t row, int32_t kind, int32_t value) {
    char text[kTextBytes];
    std::snprintf(text, sizeof(text), "%s +%2d", strGetParamName(kind), value);
    m_apGain[row] = pNewText(rcRowPanel(kPanelGain, kPanelTrainingPitch * row), text, TEXT_LOCATE_LEFT, kPanelTextColour);
}

// Serves both layouts. The row selects the text slot in an expedition, while the item selects the
// plate slot in both and the mark slot in a training. The skill parts group must be loaded by the
// caller, as the plate is drawn from it here.
void CBattekiTrainingResultView::DrawGetSkill(int32_t row, int32_t item, int32_t skill, const CREGION& plate,
                                              const CREGION& mark) {
    // A skill without a record still gets its plate, with an empty name on it.
    const CSkill* record = pcBound(cGetSkillElement()->pcGetSkill(static_cast<ESkill>(skill)));
    pNewPlate(plate, kPanelSkillFirst, kPanelSkillLast, record != nullptr ? record->strGetName() : "", item);
    CFontSprite* text = pNewText(mark, kPanelLearn, TEXT_LOCATE_LEFT, kPanelTextColour);
    // A training's mark stays with its plate; an expedition's is its row's text.
    CFontSprite** slot = m_pGrowth == nullptr ? (item >= 0 && item < kRowMax ? &m_apMark[item] : nullptr)
                                              : (row >= 0 && row < kRowMax ? &m_apRowText[row] : nullptr);
    if (slot != nullptr) {
        *slot = text;
    } else {
        // Without a slot nothing would release the sprite later, so it is dropped at once.
        batteki::DropSprite(text, m_pAllocator);
    }
}

// ---- an expedition's rows ----

void CBattekiTrainingResultView::CreateSpriteForExpedition() {
    PartsPanel(kPanelEffectGroup, 1);
    if (m_pcPanel != nullptr) {
        LayoutHelper::CreateFromSingleParts(kPanelRulePart, m_pcPanel, kPanelRule, kPanelDrawOver, static_cast<DRAW_ACCESS_MODE>(0));
    }
    PartsPanel(kPanelEffectGroup, 0);
    const CBattekiExpedition* event = pcBound(
        cGetBattekiExpeditionElement()->pcGetBattekiExpedition(static_cast<EBattekiExpedition>(m_eExpedition)));
    // Returning here leaves the panel without title or rows, which is why bUpdateTitleBlink checks
    // the title for null.
    if (event == nullptr) {
        return;
    }
    m_pcTitle = pNewText(kPanelTitle, event->strGetName(), TEXT_LOCATE_CENTER, kPanelTitleColour);
    // Stays hidden until bUpdateTitleBlink shows it; the alpha is set in advance.
    ShowAtPanel(m_pcTitle, 0, 255);
    PartsPanel(kPanelLineGroup, 1);
    const SBattekiExpeditionGrowth& growth = *m_pGrowth;
    for (int32_t a = 0; a < 4; ++a) {
        // Abilities that did not rise take no row, so the rows below move up.
        if (growth.anAbility[a] > 0) {
            DrawExpeditionResult(m_nRowTaken, a, growth.anAbility[a]);
        }
    }
    PartsPanel(kPanelSkillGroup, 1);
    for (const int32_t skill : growth.aeSkill) {
        if (skill == -1) {
            continue;
        }
        // Both counters advance before the limit is tested, so skills that do not fit are still
        // counted in m_nRowTaken.
        const int32_t r = m_nRowTaken++;
        const int32_t item = m_nItem++;
        if (r >= kRowMax) {
            continue;
        }
        // A skill number out of range keeps its row and separator line but gets neither plate nor
        // text.
        if (static_cast<uint32_t>(skill) < CPerson::kSkillNum) {
            const int32_t dy = kPanelExpeditionPitch * r;
            DrawGetSkill(r, item, skill, rcRowPanel(kPanelExpeditionPlate, dy), rcRowPanel(kPanelExpeditionMark, dy));
        }
        DrawLine(kPanelExpeditionLineY + kPanelExpeditionPitch * r);
    }
    PartsPanel(kPanelSkillGroup, 0);
    // The unsigned comparison also rejects negative values, which protects the lookup in
    // kPanelHeikaIcon made by DrawGetHeika.
    if (static_cast<uint32_t>(growth.eHeika) < static_cast<uint32_t>(kPanelHeikaNum)) {
        DrawGetHeika(m_nRowTaken++, m_nItem++, growth.eHeika);
    }
    PartsPanel(kPanelHisakuGroup, 1);
    for (const int32_t plan : growth.aeHisaku) {
        if (plan != -1) {
            DrawGetHisaku(m_nRowTaken++, m_nItem++, plan);
        }
    }
    PartsPanel(kPanelHisakuGroup, 0);
    PartsPanel(kPanelTacticsGroup, 1);
    for (const int32_t tactic : growth.aeTactics) {
        if (tactic != -1) {
            DrawGetTactics(m_nRowTaken++, m_nItem++, tactic);
        }
    }
    PartsPanel(kPanelTacticsGroup, 0);
    PartsPanel(kPanelLineGroup, 0);
    // Only six rows fit the panel: the rest are counted but neither drawn nor animated.
    m_nRowNum = std::min(m_nRowTaken, kRowMax);
    // Everything in the rows is hidden here and comes back in bUpdateFadeOut. The loop covers all
    // slots, not only m_nRowNum, because plates are stored by item and texts by row.
    for (int32_t i = 0; i < kRowMax; ++i) {
        ShowAtPanel(m_apPlate[i], 0, 255);
        ShowAtPanel(m_apRowText[i], 0, 255);
    }
}

// Moves m_nRowTaken past this row before testing the limit, so a row that does not fit is still
// counted. The ability must be 0 to 3, as it indexes the name table directly.
void CBattekiTrainingResultView::DrawExpeditionResult(int32_t row, int32_t ability, int32_t growth) {
    m_nRowTaken = row + 1;
    if (row >= kRowMax) {
        return;
    }
    char text[kTextBytes];
    std::snprintf(text, sizeof(text), "%s %s", kPanelAbilityName[ability], kPanelGrade[nGradeOfPanel(growth)]);
    m_apRowText[row] = pNewText(rcRowPanel(kPanelRowText, kPanelExpeditionPitch * row), text, TEXT_LOCATE_CENTER, kPanelTextColour);
    DrawLine(kPanelExpeditionLineY + kPanelExpeditionPitch * row);
}

// The heika must be 0 to 17, which the caller has checked. The plate has no background and carries
// only the icon in its left 20 pixels; the name is a separate text that starts at x 97, right
// beside an icon drawn from x 77.
void CBattekiTrainingResultView::DrawGetHeika(int32_t row, int32_t item, int32_t heika) {
    if (row >= kRowMax) {
        return;
    }
    const int32_t dy = kPanelExpeditionPitch * row;
    CImageSprite* plate = pNewPlate(rcRowPanel(kPanelHeikaPlate, dy), -1, -1, nullptr, item);
    CPartsMgr* parts = pGetPartsMgr();
    if (plate != nullptr && parts != nullptr) {
        PartsPanel(kPanelHeikaGroup, 1);
        CREGION source;
        CQuorSurface* sheet = parts->pGetParts(kPanelHeikaIconPart, &source);
        if (sheet != nullptr) {
            // The strip holds icons 20 pixels wide. Heika 1 maps to column 2, so its icon is read
            // from 40 pixels right of the strip's start.
            const CREGION icon(source.x + 20 * kPanelHeikaIcon[heika], source.y, 20, 20);
            plate->pGetOwnSurface()->DrawSurface(sheet, icon, CREGION(0, 0, 20, 20), 255, kPanelNeutral, 0, 0, 0, 0,
                                                 static_cast<DRAW_ACCESS_MODE>(0), kPanelDrawOver, 0);
        }
        PartsPanel(kPanelHeikaGroup, 0);
    }
    const CHeika* arm = pcBound(cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(heika)));
    m_apRowText[row] = pNewText(rcRowPanel(kPanelHeikaName, dy), arm != nullptr ? arm->strGetName() : "",
                                TEXT_LOCATE_CENTER, kPanelTextColour);
    DrawLine(kPanelExpeditionLineY + dy);
}

// A number outside 0 to 59 draws the separator line alone, so the row keeps its place but stays
// empty. The caller has to have the hisaku parts group loaded.
void CBattekiTrainingResultView::DrawGetHisaku(int32_t row, int32_t item, int32_t plan) {
    if (row >= kRowMax) {
        return;
    }
    const int32_t dy = kPanelExpeditionPitch * row;
    if (plan >= 0 && plan < 60) {
        const CHisaku* record = pcBound(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(plan)));
        pNewPlate(rcRowPanel(kPanelWidePlate, dy), kPanelHisakuFirst, kPanelHisakuLast, record != nullptr ? record->strGetName() : "",
                  item);
        m_apRowText[row] = pNewText(rcRowPanel(kPanelWideMark, dy), kPanelLearn, TEXT_LOCATE_LEFT, kPanelTextColour);
    }
    DrawLine(kPanelExpeditionLineY + dy);
}

// Works as DrawGetHisaku does, with its own parts group and a valid range of 0 to 254.
void CBattekiTrainingResultView::DrawGetTactics(int32_t row, int32_t item, int32_t tactic) {
    if (row >= kRowMax) {
        return;
    }
    const int32_t dy = kPanelExpeditionPitch * row;
    if (tactic >= 0 && tactic < 255) {
        const CTactics* record = pcBound(cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(tactic)));
        pNewPlate(rcRowPanel(kPanelWidePlate, dy), kPanelTacticsFirst, kPanelTacticsLast, record != nullptr ? record->strGetName() : "",
                  item);
        m_apRowText[row] = pNewText(rcRowPanel(kPanelWideMark, dy), kPanelLearn, TEXT_LOCATE_LEFT, kPanelTextColour);
    }
    DrawLine(kPanelExpeditionLineY + dy);
}

// ---- title and bars ----

void CBattekiTrainingResultView::CreateParam(uint32_t id) {
    m_pcParam = pNewWidgetObject<CParamView2>(m_pAllocator);
    if (m_pcParam == nullptr) {
        return;
    }
    static constexpr CParamView2::SLayoutParamBase kRegion{10, 13, 206, 36};
    static constexpr CParamView2::SLayoutParam kLayout{0, 200, 2, 0, 0, 0, 2};
    m_pcParam->Create(id, uiGetPriority() + 2, &kRegion, &kLayout, this, m_pAllocator, 20);
    AddView(m_pcParam);
    const char* caption = "";
    if (m_pGrowth == nullptr) {
        const CBattekiTraining* training = batteki::pcTraining(m_eTraining);
        caption = training != nullptr ? training->strGetName() : "";
    } else {
        const CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
        const CCity* city = batteki::pcCityOf(officer);
        caption = city != nullptr ? batteki::strProvinceOf(*city) : "";
    }
    m_pcParam->set_left(caption);
    NoteText(caption);
}

// Prepares one hidden bar per possible row, whether or not that row was drawn. The effect group
// stays loaded after this, and DestroyEffectSprite gives it back.
void CBattekiTrainingResultView::CreateEffectSprite() {
    PartsPanel(kPanelEffectGroup, 1);
    const bool training = m_pGrowth == nullptr;
    const ESurfaceParts part = training ? kPanelTrainingBarPart : kPanelExpeditionBarPart;
    const CNPOINT pos = training ? kPanelTrainingBarPos : kPanelExpeditionBarPos;
    // Set before the loop because DestroyEffectSprite uses it both as the number of bars to
    // terminate and as the sign that the parts group is held.
    m_nBarNum = training ? kTrainingRowNum : kRowMax;
    for (int32_t i = 0; i < m_nBarNum; ++i) {
        const int32_t pitch = training ? kPanelTrainingPitch : kPanelExpeditionPitch;
        if (!m_aBar[i].bInitialize(CNPOINT(pos.x, pos.y + pitch * i), uiGetPriority() + 10, part, this, 0,
                                   m_pAllocator)) {
            continue;
        }
        // Keeps the bar's full size, taken from the sprite itself, since the animation shrinks the
        // sprites and needs this size to scale from. The position is that of row 0.
        m_rcBar = CREGION(pos.x, pos.y, m_aBar[i].rcGetArea().width, m_aBar[i].rcGetArea().height);
        m_aBar[i].SetVisible(0);
        m_aBar[i].bAddToManager();
    }
}

// ---- the reveal ----

void CBattekiTrainingResultView::Update(float seconds) {
    // The fraction of a millisecond is cut off on each call, so a frame of 16.7 ms adds 16.
    m_uiTime += static_cast<uint32_t>(seconds * 1000.0f);
    switch (m_nPhase) {
    case 0:
        if (bUpdateWait()) {
            m_nPhase = m_pGrowth == nullptr ? 1 : 3;
        }
        break;
    case 1:
        if (bUpdateSpriteMove()) {
            m_nPhase = 2;
        }
        break;
    case 2:
        if (bUpdateBlink()) {
            m_nPhase = kPhaseDone;
        }
        break;
    case 3:
        if (bUpdateTitleBlink()) {
            m_nPhase = 4;
        }
        break;
    case 4:
        if (bUpdateExtend()) {
            m_nPhase = 5;
        }
        break;
    case 5:
        if (bUpdateFadeOut()) {
            m_nPhase = kPhaseDone;
        }
        break;
    default:
        break;
    }
    CView::Update(seconds);
}

bool CBattekiTrainingResultView::bUpdateWait() {
    if (!m_bStarted) {
        m_bStarted = true;
        return false;
    }
    if (m_uiTime < 1601u) {
        return false;
    }
    // Every step clears the flag as it finishes; otherwise the next phase would skip its set-up
    // call.
    m_bStarted = false;
    return true;
}

// Sweeps one bar per row, each 240 ms after the one above. A bar grows for 170 ms and then shrinks
// towards the right, and the row's verdict fades in during the tail of the shrink.
bool CBattekiTrainingResultView::bUpdateSpriteMove() {
    const int32_t w = m_rcBar.width;
    if (!m_bStarted) {
        m_bStarted = true;
        for (int32_t r = 0; r < kTrainingRowNum; ++r) {
            m_aBar[r].SetVisible(1);
            m_aBar[r].SetAreaSize(0, m_rcBar.height);
            m_abSound[r] = false;
        }
        return false;
    }
    const auto t = static_cast<int32_t>(m_uiTime);
    // Puts bars and verdicts in their final state outright, since a long frame can jump over the
    // fade window and leave a verdict partly transparent.
    if (t > 3600) {
        for (int32_t r = 0; r < kTrainingRowNum; ++r) {
            m_aBar[r].SetVisible(0);
            ShowAtPanel(m_apVerdict[r], 1, 255);
        }
        m_bStarted = false;
        return true;
    }
    for (int32_t r = 0; r < kTrainingRowNum; ++r) {
        CImageSprite& bar = m_aBar[r];
        // The row's own time: row 2 starts at 1600 + 480 = 2080, so at t = 2180 it is at u = 100
        // while row 0 is already at 580.
        const int32_t u = t - 1600 - 240 * r;
        if (u < 0) {
            continue;
        }
        if (u < 170) {
            // Each bar sounds for its own row's entry.
            if (!m_abSound[r] && r < m_nRowNum && m_anRowSuccess[r] != 0) {
                PlaySePanel(kPanelSeSweep);
                m_abSound[r] = true;
            }
            // Width grows in proportion to time, so at u = 85 the bar has half its full width.
            bar.SetAreaSize(w * u / 170, m_rcBar.height);
        } else if (u < 340) {
            // The width runs back from w at u = 170, and the left edge moves right by 95 percent
            // of what was lost. For a bar 170 wide at u = 200, the width is 140 and x is 30 * 95 /
            // 100 = 28.
            const int32_t width = (340 - u) * w / 170;
            bar.SetAreaSize(width, m_rcBar.height);
            bar.SetAreaPos((w - width) * 95 / 100, 91 + kPanelTrainingPitch * r);
        } else {
            bar.SetVisible(0);
        }
        // Hides the bar and raises the verdict's alpha over 80 ms: u = 250 gives 0, u = 290 gives
        // 127 and u = 330 gives 255.
        if (u >= 250 && u <= 330) {
            bar.SetVisible(0);
            if (m_apVerdict[r] != nullptr) {
                m_apVerdict[r]->SetAlpha(static_cast<uint8_t>(((255 * u - 63750) / 80) & 255));
            }
        }
    }
    return false;
}

bool CBattekiTrainingResultView::bUpdateBlink() {
    if (!m_bStarted) {
        m_bStarted = true;
        for (CImageSprite* frame : m_apFrame) {
            ShowAtPanel(frame, 1, 0);
        }
        return false;
    }
    // Holds the phase until the clock passes 4000 ms, after which a training is done.
    if (m_uiTime <= 4000u) {
        return false;
    }
    m_bStarted = false;
    return true;
}

// Shrinks the title from 120 to 100 percent while its alpha rises, as its grey level climbs to a
// peak and falls back. Without a title the step still plays its sound and waits out its time.
bool CBattekiTrainingResultView::bUpdateTitleBlink() {
    const CREGION area = kPanelTitle;
    if (!m_bStarted) {
        m_bStarted = true;
        if (m_pcTitle != nullptr) {
            m_pcTitle->SetVisible(1);
            m_pcTitle->SetColour(0x00404040);
        }
        PlaySePanel(kPanelSeTitle);
        return false;
    }
    const auto t = static_cast<int32_t>(m_uiTime);
    if (t > 2180) {
        // Sets the exact resting colour and area, because the last animated frame can fall short
        // of them.
        if (m_pcTitle != nullptr) {
            m_pcTitle->SetColour(kPanelNeutral);
            m_pcTitle->SetArea(area);
        }
        m_bStarted = false;
        return true;
    }
    if (m_pcTitle == nullptr) {
        return false;
    }
    int32_t a = 64;
    int32_t percent = 100;
    if (t < 1710) {
        // Over 1600 to 1710 ms the alpha goes from 0 to 64 and the size from 120 to 100 percent;
        // at 1655 they are 32 and 110. The clamp keeps the alpha within its range.
        a = std::clamp((64 * t - 102400) / 110, 0, 64);
        percent = (45200 - 20 * t) / 110;
    }
    // The grey level rises from 64 at 1600 ms to 160 at 1986 and returns to 64 at 2180. Both
    // halves give 160 at the join, so there is no jump, and the value fits in a byte throughout.
    const int32_t b = t < 1986 ? (96 * t - 128896) / 386 : (221696 - 96 * t) / 194;
    const auto c = static_cast<uint32_t>(b) & 255u;
    m_pcTitle->SetColour((static_cast<uint32_t>(a) << 24) | (c << 16) | (c << 8) | c);
    const int32_t width = area.width * percent / 100;
    const int32_t height = area.height * percent / 100;
    // Keeps the title centred while it is scaled. At 120 percent it is 230 by 24, so it starts at
    // x = 17 - 19 = -2 and y = 64 - 2 = 62.
    m_pcTitle->SetArea(CREGION(area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height));
    return false;
}

// Widens the bars of all drawn rows together, from their centres outwards, between 2760 and 3060
// ms. They are visible at zero width until then.
bool CBattekiTrainingResultView::bUpdateExtend() {
    const int32_t w = m_rcBar.width;
    const int32_t h = m_rcBar.height;
    if (!m_bStarted) {
        m_bStarted = true;
        for (int32_t r = 0; r < m_nRowNum; ++r) {
            m_aBar[r].SetVisible(1);
            m_aBar[r].SetAreaSize(0, h);
        }
        g_panelbSweepLatch = false;
        return false;
    }
    const auto t = static_cast<int32_t>(m_uiTime);
    if (t > 3060) {
        // Gives each bar its full area, as the last partial frame may have stopped short of it;
        // bUpdateFadeOut then changes only the alpha.
        for (int32_t r = 0; r < m_nRowNum; ++r) {
            m_aBar[r].SetArea(CREGION(kPanelExpeditionBarPos.x, kPanelExpeditionBarPos.y + kPanelExpeditionPitch * r, w, h));
        }
        m_bStarted = false;
        return true;
    }
    if (t <= 2760) {
        return false;
    }
    for (int32_t r = 0; r < m_nRowNum; ++r) {
        // At 2910 ms, halfway through, each bar has half its width and starts a quarter of the
        // full width to the right.
        const int32_t width = (t - 2760) * w / 300;
        m_aBar[r].SetArea(
            CREGION(kPanelExpeditionBarPos.x + (w - width) / 2, kPanelExpeditionBarPos.y + kPanelExpeditionPitch * r, width, h));
    }
    if (t > 2790 && !g_panelbSweepLatch) {
        g_panelbSweepLatch = true;
        PlaySePanel(kPanelSeSweep);
    }
    return false;
}

// Crossfades the bars into the rows beneath them. The first call makes texts and plates visible at
// alpha 0, so that only alpha has to change afterwards.
bool CBattekiTrainingResultView::bUpdateFadeOut() {
    if (!m_bStarted) {
        m_bStarted = true;
        for (int32_t r = 0; r < m_nRowNum; ++r) {
            ShowAtPanel(m_apRowText[r], 1, 0);
            ShowAtPanel(m_apPlate[r], 1, 0);
        }
        return false;
    }
    const auto t = static_cast<int32_t>(m_uiTime);
    if (t >= 3581) {
        for (int32_t r = 0; r < m_nRowNum; ++r) {
            m_aBar[r].SetVisible(0);
            ShowAtPanel(m_apRowText[r], 1, 255);
            ShowAtPanel(m_apPlate[r], 1, 255);
        }
        m_bStarted = false;
        return true;
    }
    // The bar's alpha falls from 255 at 3060 ms to 0 at 3580, and the row contents take the
    // remainder: at 3320 the bar has 127 and the contents 128. The previous phase ends only after
    // 3060, so the value stays within a byte.
    const auto a = static_cast<uint8_t>((255 * (3580 - t) / 520) & 255);
    for (int32_t r = 0; r < m_nRowNum; ++r) {
        m_aBar[r].SetAlpha(a);
        const auto shown = static_cast<uint8_t>(255 - a);
        if (m_apRowText[r] != nullptr) {
            m_apRowText[r]->SetAlpha(shown);
        }
        if (m_apPlate[r] != nullptr) {
            m_apPlate[r]->SetAlpha(shown);
        }
    }
    return false;
}

// ---- teardown ----

void CBattekiTrainingResultView::DestroyEffectSprite() {
    for (int32_t i = 0; i < m_nBarNum; ++i) {
        m_aBar[i].Terminate();
    }
    // Gives back the parts group only if CreateEffectSprite took it. Clearing the count makes a
    // second call do nothing.
    if (m_nBarNum > 0) {
        PartsPanel(kPanelEffectGroup, 0);
        m_nBarNum = 0;
    }
}

void CBattekiTrainingResultView::DestroyParam() {
    if (m_pcParam == nullptr) {
        return;
    }
    // The view is taken out of the parent's list before it is deleted, so the parent does not keep
    // a pointer to freed memory.
    m_pcParam->Destroy();
    DelView(m_pcParam);
    DeleteWidgetObject(m_pcParam, m_pAllocator);
    m_pcParam = nullptr;
}

// Covers the slots of both layouts by array size instead of by row count, so it needs no knowledge
// of which layout was built.
void CBattekiTrainingResultView::DestroySprite() {
    for (int32_t r = 0; r < kTrainingRowNum; ++r) {
        batteki::DropSprite(m_apVerdict[r], m_pAllocator);
        batteki::DropSprite(m_apFrame[r], m_pAllocator);
        batteki::DropSprite(m_apRate[r], m_pAllocator);
        batteki::DropSprite(m_apGain[r], m_pAllocator);
    }
    for (int32_t i = 0; i < kRowMax; ++i) {
        batteki::DropSprite(m_apPlate[i], m_pAllocator);
        batteki::DropSprite(m_apMark[i], m_pAllocator);
        batteki::DropSprite(m_apRowText[i], m_pAllocator);
    }
    batteki::DropSprite(m_pcTitle, m_pAllocator);
}

void CBattekiTrainingResultView::Destroy() {
    DestroyEffectSprite();
    DestroyParam();
    DestroySprite();
    if (m_pcPanel != nullptr) {
        // The base sprite lets go of the surface before it is cleared, so it does not refer to a
        // surface that has been emptied.
        SetBaseSpriteSurface(nullptr);
        m_pcPanel->Clear();
        m_pcPanel = nullptr;
    }
    CView::Destroy();
}
