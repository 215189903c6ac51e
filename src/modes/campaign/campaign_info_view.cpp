// The campaign map's information band: its pictures, rows, marker and key guides, the focused stage
// and the balloon's fade.
#include "modes/campaign/campaign_info_view.h"

#include <cstdio>

#include "gamedata/campaign_stage.h"
#include "gamedata/game_data.h"
#include "gamedata/kizuna.h"
#include "gamedata/person.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_mission_info_win.h"
#include "modes/campaign/campaign_sprites.h"
#include "shell/campaign_flag.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace campaign_info_view_impl {

// "？？？？"
constexpr const char* kUnknown = "\x81\x48\x81\x48\x81\x48\x81\x48";

// Builds the campaign map's information band and fills it for the focused stage. Create lays out
// sprites, rows, marker, guides and mission rows from the tables below, with the table position
// serving as the index into the member arrays. SetStage stores the stage and whether it can be
// selected, then rewrites texts, pictures and counts from the stage record and campaign 0's data,
// with placeholders for a locked stage. Visibility is set as a whole by SetVisible and narrowed by
// ApplyVisible. The balloon is a small state machine: the button and SetStage change its state,
// and UpdateFukidashi moves its alpha one step per call.
constexpr int32_t kMissionX = 502;
constexpr int32_t kMissionY = 508;
// Mission row k starts at y = 508 + 41k, so 508, 549, 590 and on. The step is smaller than the
// height of 48, so neighbouring rows overlap by 7.
constexpr int32_t kMissionStep = 41;
constexpr int32_t kMissionWidth = 520;
constexpr int32_t kMissionHeight = 48;
constexpr uint32_t kMissionIdOffset = 12288;
constexpr uint32_t kMissionPriority = 10;

// The picture sprites (4 is none): place, and the parts (first..last, 0 last: one part; 0 first: a
// face or text drawn into it).
struct SSprite {
    CREGION rcArea;
    // The parts group that is loaded while the sprite is being built; 0 means the sprite needs
    // none.
    int32_t nGroup;
    int32_t nFirst;
    int32_t nLast;
};
// The order matters twice: the position is the sprite's index and also sets its priority. The
// blank entry 4 keeps the later positions in place, so entries must not be removed or swapped
// without changing the index constants.
constexpr SSprite kSprite[CCampaignInfoView::kSpriteNum] = {
    {{-128, 467, 1280, 172}, 44, 537, 545}, {{-32, 407, 230, 228}, 0, 0, 0}, {{311, 478, 48, 28}, 0, 5810, 0},
    {{455, 473, 10, 160}, 51, 580, 582},    {{0, 0, 0, 0}, 0, 0, 0},         {{827, 65, 224, 320}, 0, 0, 0},
    {{883, 386, 160, 36}, 68, 667, 675},    {{923, 394, 80, 20}, 0, 0, 0},   {{624, 274, 428, 120}, 0, 5812, 0},
    {{637, 304, 400, 80}, 0, 0, 0},         {{-98, 5, 340, 80}, 0, 5910, 0},
};
constexpr int32_t kSpriteOfficerFace = 1;
constexpr int32_t kSpriteOfficerName = 7;
// Drawn in place of the stage officer's face while the stage cannot be selected.
constexpr int32_t kPartLockedFace = 5912;
constexpr uint32_t kSpritePriority = 10;
// Sprite k gets the view's priority + 10 + 16k: 10 for the first entry and 170 for entry 10, which
// stays below the key guides at 187.
constexpr uint32_t kSpritePriorityStep = 16;
// The rows: place, label (null: filled in), label and value widths.
struct SRow {
    CParamView2::SLayoutParamBase rcArea;
    const char* pszLabel;
    int32_t nLabelWidth;
    int32_t nValueWidth;
};
// The two rows without a label get their left text later: the hero's name in CreateRows and the
// stage name in SetStage. They have no value text, hence the value width of 0.
constexpr SRow kRow[CCampaignInfoView::kRowNum] = {
    {{210, 474, 100, 36}, nullptr, 80, 0},
    {{210, 524, 200, 36}, "\x92\x87\x8a\xd4\x95\x90\x8f\xab", 80, 60},  // "仲間武将"
    {{210, 560, 200, 36}, "\x8a\x6c\x93\xbe\xe3\x4a", 80, 60},              // "獲得絆"
    {{210, 596, 200, 36}, "\x88\xe7\x90\xac\x82\x6f", 80, 60},              // "育成Ｐ"
    {{496, 474, 140, 36}, nullptr, 120, 0},
    {{812, 474, 170, 36}, "\x8d\xc5\x8d\x82\x8b\x4c\x98\x5e", 80, 50},  // "最高記録"
};
constexpr int32_t kRowLabelX = 10;
constexpr int32_t kRowValueX = 110;
constexpr uint32_t kRowPriority = 20;
constexpr int32_t kRowOfficer = 0;
constexpr int32_t kRowNakama = 1;
constexpr int32_t kRowKizuna = 2;
constexpr int32_t kRowPoint = 3;
constexpr int32_t kRowStage = 4;
constexpr int32_t kRowBest = 5;
// The marker of skill 19: its plate with the skill and without.
constexpr CREGION kMarker{359, 478, 48, 28};
// The six rows above take the view's id + 1 to id + 6, so 8 keeps the marker's id clear of them.
constexpr uint32_t kMarkerIdOffset = 8;
constexpr int32_t kMarkerHeld = 38;
constexpr int32_t kMarkerNotHeld = 42;
constexpr const char* kMarkerCaption = "\x8b\x53\x96\x64";  // "鬼謀"
// The key guides: Y for the training, R for the explanation.
constexpr CREGION kBandGuide[CCampaignInfoView::kKeyGuideNum] = {{-1, 599, 168, 36}, {909, 414, 108, 36}};
constexpr const char* kBandGuideText[CCampaignInfoView::kKeyGuideNum] = {"\x87\x67\x88\xe7\x90\xac",
                                                                         "\x87\x62\x90\xe0\x96\xbe"};
constexpr uint32_t kKeyGuidePriority = 187;
constexpr int32_t kKeyGuideWidth = 60;
constexpr int32_t kKeyGuideGap = 8;
constexpr uint32_t kMsgBalloon = 30032;
constexpr const char* kNone = "-";

// Destroys the pane's contents before freeing the object itself. The callers detach it with
// DelView first, because the parent must not keep a pointer to a freed child.
template <class T>
void DropPane(T*& object, ovra::IMemoryAllocator* allocator)
{
    if (object != nullptr) {
        object->Destroy();
        DeleteWidgetObject(object, allocator);
    }
}

// Accepts null, so callers need not check whether a sprite was created.
void Show(CQuorSprite* sprite, bool on)
{
    if (sprite != nullptr) {
        sprite->SetVisible(on ? 1 : 0);
    }
}

// The face of officer (size variant 0) over the whole of sprite's surface, or part when face is -1.
void DrawFace(CImageSprite* sprite, int32_t face, int32_t part, ovra::IMemoryAllocator* allocator)
{
    CQuorSurface* surface = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    // The surface is reused from stage to stage, so the earlier picture is cleared before the new
    // one is drawn.
    surface->DrawFillClear(0);
    const CREGION whole(0, 0, surface->nGetWidth(), surface->nGetHeight());
    if (face >= 0) {
        LayoutHelper::CopyKaoSurface(surface, face, static_cast<enDiffSize>(0), whole, allocator);
    } else {
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(part), surface, whole,
                                            static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(1));
    }
    // Set last, once the drawing on the surface is complete.
    surface->SetFlag(CQuorSurface::kFlagUpdate);
}

}  // namespace campaign_info_view_impl

using namespace campaign_info_view_impl;

// Builds the whole band once; the stage shown here is only a starting value, and SetStage has to
// follow to fill in the contents.
void CCampaignInfoView::Create(const CREGION& region, uint32_t id, uint32_t priority,
                               ovra::IMemoryAllocator* allocator, CField* parent)
{
    m_pAllocator = pWidgetAllocator(allocator);
    // The base view must be created first, since CreateSprites and CreateRows read its id and
    // priority. The allocator is stored before that because all of these steps use it.
    CView::Create(id, priority, region, parent, m_pAllocator);
    CreateSprites();
    CreateRows();
    for (int32_t k = 0; k < kMissionNum; ++k) {
        CCampaignMissionInfo* row = pNewWidgetObject<CCampaignMissionInfo>(m_pAllocator);
        // A row that could not be allocated is skipped and the band goes on without it, which is
        // why later code tests each pointer for null.
        if (row == nullptr) {
            continue;
        }
        row->Create(static_cast<ECampaignStage>(0), k,
                    CREGION(kMissionX, kMissionY + kMissionStep * k, kMissionWidth, kMissionHeight),
                    id + static_cast<uint32_t>(k) + kMissionIdOffset, priority + kMissionPriority, m_pAllocator, this);
        AddView(row);
        m_apcMission[k] = row;
    }
    // Runs last because it adjusts the sprites, marker and guide made above.
    ApplyVisible();
}

void CCampaignInfoView::CreateSprites()
{
    const uint32_t base = uiGetPriority();
    for (int32_t k = 0; k < kSpriteNum; ++k) {
        const SSprite& s = kSprite[k];
        // Skips the blank entry and the two texts; the texts are made below as font sprites and
        // kept in their own members, so their places in m_apcSprite are not filled here.
        if (s.rcArea.width == 0 || k == kSpriteOfficerName || k == kSpriteBalloonText) {
            continue;
        }
        if (s.nGroup != 0) {
            // The two LoadDialogParts calls, with 1 and then 0, bracket the building of the sprite
            // and must name the same group.
            LoadDialogParts(s.nGroup, 1);
        }
        // A first part of 0 in the table means a surface to be drawn into later, which is passed
        // on as -1.
        m_apcSprite[k] = campaign_sprites::pMakePartSprite(this, m_pAllocator, s.rcArea,
                                                          base + kSpritePriority + kSpritePriorityStep * k,
                                                          s.nFirst != 0 ? s.nFirst : -1, s.nLast);
        if (s.nGroup != 0) {
            LoadDialogParts(s.nGroup, 0);
        }
    }
    m_pcOfficerName = campaign_sprites::pMakeText(this, m_pAllocator, kSprite[kSpriteOfficerName].rcArea,
                                                  base + kSpritePriority + kSpritePriorityStep * kSpriteOfficerName);
    m_pcBalloonText = campaign_sprites::pMakeText(this, m_pAllocator, kSprite[kSpriteBalloonText].rcArea,
                                                  base + kSpritePriority + kSpritePriorityStep * kSpriteBalloonText);
    const CPerson* hero = CAMPAIGN_DATA_UTIL::pcGetCampaignPerson();
    // The hero's face is drawn once here, while the stage officer's face is redrawn by each
    // SetStage that finds an officer.
    DrawFace(m_apcSprite[kSpriteOfficerFace], hero != nullptr ? hero->nGetFace() : -1, 0, m_pAllocator);
    // The casts give both pointers one common type, which the braced list needs in order to be
    // iterated. Picture and text start fully transparent, so the balloon is unseen until
    // UpdateFukidashi raises the alpha.
    for (CQuorSprite* balloon : {static_cast<CQuorSprite*>(m_apcSprite[kSpriteBalloon]),
                                 static_cast<CQuorSprite*>(m_pcBalloonText)}) {
        if (balloon != nullptr) {
            balloon->SetAlpha(0);
        }
    }
}

void CCampaignInfoView::CreateRows()
{
    const uint32_t id = uiGetId();
    const uint32_t priority = uiGetPriority() + kRowPriority;
    const CPerson* hero = CAMPAIGN_DATA_UTIL::pcGetCampaignPerson();
    for (int32_t k = 0; k < kRowNum; ++k) {
        auto* row = pNewWidgetObject<CParamView2>(m_pAllocator);
        if (row == nullptr) {
            continue;
        }
        const CParamView2::SLayoutParam layout{kRowLabelX, kRow[k].nLabelWidth, 0, kRowValueX, kRow[k].nValueWidth, 0, 0};
        row->Create(id + static_cast<uint32_t>(k) + 1, priority, &kRow[k].rcArea, &layout, this, m_pAllocator, 20);
        AddView(row);
        if (kRow[k].pszLabel != nullptr) {
            row->set_left(kRow[k].pszLabel);
        }
        m_apcRow[k] = row;
    }
    // Without a hero the row is still created, but its left text stays unset.
    if (m_apcRow[kRowOfficer] != nullptr && hero != nullptr) {
        m_apcRow[kRowOfficer]->set_left(hero->strGetFullName());
    }
    m_pcMarker = pNewWidgetObject<CMarkerView>(m_pAllocator);
    if (m_pcMarker != nullptr) {
        // The plate is chosen once, at creation. ApplyVisible asks for the skill again, but only
        // to show or hide the marker.
        const bool held = hero != nullptr && hero->IsGetSkills(static_cast<ESkill>(kMarkerSkill));
        m_pcMarker->Create(id + kMarkerIdOffset, priority, kMarker,
                           static_cast<EG1T>(held ? kMarkerHeld : kMarkerNotHeld), this, m_pAllocator);
        m_pcMarker->SetString(kMarkerCaption);
        m_pcMarker->SetSkill(kMarkerSkill);
        AddView(m_pcMarker);
    }
    for (int32_t k = 0; k < kKeyGuideNum; ++k) {
        auto* guide = pNewWidgetObject<CKeyGuideHelper>(m_pAllocator);
        if (guide == nullptr) {
            continue;
        }
        const CREGION& r = kBandGuide[k];
        // A guide that fails to initialize is deleted without Terminate and never stored, so the
        // array holds only guides that are ready for use.
        if (!guide->bInitialize(CNPOINT(r.x, r.y), uiGetPriority() + kKeyGuidePriority, CNPOINT(r.width, r.height),
                                this, m_pAllocator)) {
            DeleteWidgetObject(guide, m_pAllocator);
            continue;
        }
        guide->SetText(kBandGuideText[k], kKeyGuideWidth, nullptr, 0, kKeyGuideGap);
        // Guides are not passed to AddView, so bAddToManager, SetVisible and Destroy each have to
        // handle them by hand.
        m_apcKeyGuide[k] = guide;
    }
}

// Registers the sprites, texts and guides before the view itself. Only the base view's result is
// returned; a piece that fails to register is not reported.
bool CCampaignInfoView::bAddToManager()
{
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    for (CFontSprite* text : {m_pcOfficerName, m_pcBalloonText}) {
        if (text != nullptr) {
            text->bAddToManager();
        }
    }
    for (CKeyGuideHelper* guide : m_apcKeyGuide) {
        if (guide != nullptr) {
            guide->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

void CCampaignInfoView::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    for (CImageSprite* sprite : m_apcSprite) {
        Show(sprite, visible != 0);
    }
    Show(m_pcOfficerName, visible != 0);
    Show(m_pcBalloonText, visible != 0);
    for (CKeyGuideHelper* guide : m_apcKeyGuide) {
        if (guide != nullptr) {
            guide->SetVisible(visible);
        }
    }
    // The loops above switch on everything, including pieces that depend on the hero or the stage,
    // so ApplyVisible must follow to hide those again.
    if (visible != 0) {
        ApplyVisible();
    }
}

// Applies the conditions that go beyond the view's own visibility. It has to run again whenever
// m_bSelectable changes, as SetStage does at its end.
void CCampaignInfoView::ApplyVisible()
{
    const CPerson* hero = CAMPAIGN_DATA_UTIL::pcGetCampaignPerson();
    const bool shown = isVisible();
    // Each condition starts from the view being visible, so calling this on a hidden view cannot
    // bring a piece back. With no hero, the picture and the marker stay hidden.
    Show(m_apcSprite[kSpriteAllClear], shown && hero != nullptr && hero->IsGetShinsan());
    if (m_pcMarker != nullptr) {
        m_pcMarker->SetVisible(shown && hero != nullptr && hero->IsGetSkills(static_cast<ESkill>(kMarkerSkill)) ? 1 : 0);
    }
    // Guide 1 is the one for the explanation; it is hidden for a locked stage, whose balloon has
    // no message.
    if (m_apcKeyGuide[1] != nullptr) {
        m_apcKeyGuide[1]->SetVisible(shown && m_bSelectable ? 1 : 0);
    }
}

// Expects a non-null officer, and m_eStage, m_bSelectable and m_szOfficer already set for the new
// stage; SetStage sees to both before calling.
void CCampaignInfoView::DrawStageOfficer(const CPerson* officer)
{
    DrawFace(m_apcSprite[kSpriteStageFace], m_bSelectable ? officer->nGetFace() : -1, kPartLockedFace, m_pAllocator);
    campaign_sprites::DrawText(m_pcOfficerName, m_szOfficer, 1, 0);
    if (m_bSelectable) {
        // The message is filled with the officer and the stage number, so it is built anew for
        // each stage.
        CMsgArgs words(kMsgBalloon);
        words.SetSp(0, officer);
        words.SetNum(0, static_cast<int32_t>(m_eStage));
        campaign_sprites::DrawText(m_pcBalloonText, CreateMessage(words), 0, 0);
    } else {
        campaign_sprites::DrawText(m_pcBalloonText, nullptr, 0, 0);
    }
}

CCampaignInfoView::~CCampaignInfoView() { Destroy(); }

// Takes down everything Create made, skipping null pointers left by pieces that were never
// allocated. The destructor calls it as well, so it must cope with running on a band that is
// already taken down.
void CCampaignInfoView::Destroy()
{
    for (CCampaignMissionInfo*& row : m_apcMission) {
        if (row != nullptr) {
            DelView(row);
            DropPane(row, m_pAllocator);
        }
    }
    for (CParamView2*& row : m_apcRow) {
        if (row != nullptr) {
            DelView(row);
            DropPane(row, m_pAllocator);
        }
    }
    if (m_pcMarker != nullptr) {
        DelView(m_pcMarker);
        DropPane(m_pcMarker, m_pAllocator);
    }
    for (CKeyGuideHelper*& guide : m_apcKeyGuide) {
        if (guide != nullptr) {
            // Guides are shut down with Terminate, the counterpart of their bInitialize, and were
            // never added as child views, so no DelView is needed.
            guide->Terminate();
            DeleteWidgetObject(guide, m_pAllocator);
        }
    }
    for (CImageSprite*& sprite : m_apcSprite) {
        campaign_sprites::Drop(sprite, m_pAllocator);
    }
    campaign_sprites::Drop(m_pcOfficerName, m_pAllocator);
    campaign_sprites::Drop(m_pcBalloonText, m_pAllocator);
}

// Called when the focus moves to another stage. A selectable of 0 means locked: names become
// placeholders, the face is replaced and the balloon is sent away.
void CCampaignInfoView::SetStage(ECampaignStage stage, int32_t selectable)
{
    m_eStage = stage;
    m_bSelectable = selectable != 0;
    const CCampaignStage* record = pcBound(cGetCampaignStageElement()->pcGetCampaignStage(stage));
    // A missing stage record also gives a null officer, so the one check below covers both, and
    // record can be used freely after it.
    const CPerson* officer =
        record != nullptr ? g_GameData.cGetPersonElement()->pcGetPerson(record->eGetPerson()) : nullptr;
    // On this path the stage and its selectable state are already stored, but the texts and
    // pictures keep what they showed before.
    if (officer == nullptr) {
        return;
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        // An open stage clears the narration bar, so a lock message from the stage before does not
        // linger.
        bar->SetOneNarration(m_bSelectable ? "" : CreateMessage(CMsgArgs(kMsgLocked)));
    }
    // The text is copied into a member buffer; snprintf cuts a name that is too long and still
    // ends it with a zero.
    std::snprintf(m_szOfficer, sizeof(m_szOfficer), "%s", m_bSelectable ? officer->strGetFullName() : kUnknown);
    DrawStageOfficer(officer);
    std::snprintf(m_szStageName, sizeof(m_szStageName), "%s",
                  m_bSelectable ? record->strGetName() : kNone);
    if (m_apcRow[kRowStage] != nullptr) {
        m_apcRow[kRowStage]->set_left(m_szStageName);
    }
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    // Without campaign data the scores, counts and mission rows below are not refreshed, and the
    // balloon's state is left alone.
    if (data == nullptr) {
        return;
    }
    if (m_bSelectable) {
        std::snprintf(m_szBest, sizeof(m_szBest), "%d", data->nGetHighScore(static_cast<int32_t>(stage)));
    } else {
        std::snprintf(m_szBest, sizeof(m_szBest), "%s", kNone);
    }
    if (m_apcRow[kRowBest] != nullptr) {
        m_apcRow[kRowBest]->set_right(m_szBest);
    }
    for (CCampaignMissionInfo* row : m_apcMission) {
        if (row != nullptr) {
            row->UpdateStatus(stage, selectable);
        }
    }
    int32_t acquired = 0;
    int32_t valid = 0;
    // Counts over valid bonds only, so unused table entries raise neither number. With 40 valid
    // bonds and 12 of them acquired, the row reads 12/40.
    for (int32_t k = 0; k < CCampaignData::kKizunaNum; ++k) {
        const CKizuna* bond = pcBound(cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(k)));
        if (bond != nullptr && bond->IsDataValid()) {
            ++valid;
            acquired += CAMPAIGN_DATA_UTIL::IsGetKizuna(bond, data->pGetSaveData()) ? 1 : 0;
        }
    }
    // Large enough for any two ints: at most 11 characters each, plus the slash and the closing
    // zero, makes exactly 24.
    char bonds[24];
    std::snprintf(bonds, sizeof(bonds), "%d/%d", acquired, valid);
    if (m_apcRow[kRowPoint] != nullptr) {
        m_apcRow[kRowPoint]->set_right(data->nGetIkuseiPoint());
    }
    if (m_apcRow[kRowKizuna] != nullptr) {
        m_apcRow[kRowKizuna]->set_right(bonds);
    }
    if (m_apcRow[kRowNakama] != nullptr) {
        m_apcRow[kRowNakama]->set_right(data->nGetNakamaNum());
    }
    // A locked stage has no explanation, so a balloon that is open or opening starts to close. One
    // that is hidden or already closing needs no change.
    if (!m_bSelectable && (m_nBalloonState == kBalloonFadeIn || m_nBalloonState == kBalloonShown)) {
        m_nBalloonState = kBalloonFadeOut;
    }
    // The selectable state may have changed, and the explanation guide depends on it.
    ApplyVisible();
}

// Acts only when the balloon is at rest. A press during a fade matches neither state and is
// ignored, so a fade is not reversed halfway by the button.
void CCampaignInfoView::EnterFukidashiButton()
{
    if (m_nBalloonState == kBalloonHidden) {
        m_nBalloonState = kBalloonFadeIn;
    } else if (m_nBalloonState == kBalloonShown) {
        m_nBalloonState = kBalloonFadeOut;
    }
}

// Moves the fade on by one step per call, so it has to be called repeatedly until the balloon is
// fully shown or hidden. At rest it returns at once.
void CCampaignInfoView::UpdateFukidashi()
{
    if (m_nBalloonState == kBalloonFadeIn) {
        m_nBalloonAlpha += kBalloonStep;
    } else if (m_nBalloonState == kBalloonFadeOut) {
        m_nBalloonAlpha -= kBalloonStep;
    } else {
        return;
    }
    // The alpha is held within 0 to 255 before the narrowing cast below; without this, 260 would
    // wrap round to 4 and the balloon would flash nearly transparent. Reaching either end also
    // ends the fade.
    if (m_nBalloonAlpha <= 0) {
        m_nBalloonAlpha = 0;
        m_nBalloonState = kBalloonHidden;
    } else if (m_nBalloonAlpha >= 255) {
        m_nBalloonAlpha = 255;
        m_nBalloonState = kBalloonShown;
    }
    if (m_apcSprite[kSpriteBalloon] != nullptr) {
        // Picture and text receive the same alpha, so they fade as one, and each is set back to
        // its place from the table.
        m_apcSprite[kSpriteBalloon]->SetAlpha(static_cast<uint8_t>(m_nBalloonAlpha));
        m_apcSprite[kSpriteBalloon]->SetAreaPos(kSprite[kSpriteBalloon].rcArea.x, kSprite[kSpriteBalloon].rcArea.y);
    }
    if (m_pcBalloonText != nullptr) {
        m_pcBalloonText->SetAlpha(static_cast<uint8_t>(m_nBalloonAlpha));
        m_pcBalloonText->SetAreaPos(kSprite[kSpriteBalloonText].rcArea.x, kSprite[kSpriteBalloonText].rcArea.y);
    }
}
