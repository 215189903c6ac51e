// The war council's screen: the parameter rows (army names, troop totals, plan points and plan), the
// panel and mini-map frames, the location plate and text, the mini-map, the officer and strategist
// views, and their release.
#include <cstdio>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/ui/btl_command_window_util.h"
#include "battle/ui/btl_mini_map.h"
#include "battle/ui/council_person_view.h"
#include "battle/ui/council_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/skill.h"
#include "params/list_param.h"
#include "params/param_person.h"
#include "online/core/srv_data_request.h"
#include "rules/realm_lookup.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace council_scene_screen_cpp {

// Pairs a row's place on the dialog with its inner layout. Position in kRows is the row number
// used all over this file: 0 to 3 belong to the left side, 4 to 7 are the same rows moved 650 to
// the right, and the last two stand in the middle.
struct SRow {
    CParamView2::SLayoutParamBase region;
    CParamView2::SLayoutParam layout;
};
constexpr SRow kRows[CCouncilSceneManager::kParamViewNum] = {
    {{104, 15, 210, 36}, {10, 60, 2, 90, 160, 0, 2}}, {{104, 54, 170, 36}, {10, 40, 2, 70, 70, 1, 0}},
    {{264, 54, 170, 36}, {10, 40, 2, 70, 70, 1, 0}},  {{104, 94, 100, 36}, {10, 60, 2, 0, 0, 0, 2}},
    {{754, 15, 210, 36}, {10, 60, 2, 90, 160, 0, 2}}, {{754, 54, 170, 36}, {10, 40, 2, 70, 70, 1, 0}},
    {{914, 54, 170, 36}, {10, 40, 2, 70, 70, 1, 0}},  {{754, 94, 100, 36}, {10, 60, 2, 0, 0, 0, 2}},
    {{489, 320, 218, 36}, {10, 60, 2, 90, 100, 2, 2}}, {{489, 356, 218, 36}, {10, 60, 2, 90, 100, 2, 2}},
};
// Row ids are the dialog id plus this base plus the row number, so row 5 gets dialog id + 0x1005.
// Skipped rows leave gaps, and the others keep their ids.
constexpr uint32_t kRowIdBase = 0x1000;
// Online rows 0 and 4 are wider and their value wider still.
constexpr int32_t kOnlineWider = 80;
// Replaces the table's value width of 160. Together with kOnlineWider the row grows from 210 to
// 290.
constexpr int32_t kOnlineValueWidth = 240;

// "攻撃側", "守備側", "自軍", "敵軍", "主軍", "援軍", "武将", "秘策Ｐ", "秘策", "%s軍"
constexpr const char* kAttackSide = "\x8d\x55\x8c\x82\x91\xa4";
constexpr const char* kDefenceSide = "\x8e\xe7\x94\xf5\x91\xa4";
constexpr const char* kOwnArmy = "\x8e\xa9\x8c\x52";
constexpr const char* kEnemyArmy = "\x93\x47\x8c\x52";
constexpr const char* kMainArmy = "\x8e\xe5\x8c\x52";
constexpr const char* kReinforcements = "\x89\x87\x8c\x52";
constexpr const char* kOfficers = "\x95\x90\x8f\xab";
constexpr const char* kHisakuPoint = "\x94\xe9\x8d\xf4\x82\x6f";
constexpr const char* kHisaku = "\x94\xe9\x8d\xf4";
constexpr const char* kArmyFormat = "%s\x8c\x52";
// The stage kinds of the versus stages 45..49: "平野", "湿地", "山岳", "長城", "八陣".
constexpr const char* kVersusStage[5] = {"\x95\xbd\x96\xec", "\x8e\xbc\x92\x6e", "\x8e\x52\x8a\x78",
                                         "\x92\xb7\x8f\xe9", "\x94\xaa\x90\x77"};
// Stage 45 maps to entry 0 of kVersusStage and stage 49 to entry 4. UpdateFontSprite tests the
// range before it indexes.
constexpr int32_t kVersusFirst = 45;
constexpr int32_t kArmyNameChars = 12;
constexpr int32_t kArmyNameCharsOnline = 16;

// The image sprites: the two panel frames, the mini-map frame and the location plate.
struct SSprite {
    // Offline place on the dialog. Width and height are also the size of the surface that the
    // frame is drawn on.
    CREGION region;
    // Place used in an online battle. The mini-map frame and the location plate move down by 77
    // there, and kLocationTextOnline and kMiniMapAtOnline move by the same 77, so all four must be
    // changed together.
    CREGION onlineRegion;
    // Parts group that CreateSprite loads just before drawing the frame and lets go right after.
    int32_t nGroup;
    // First and last part of the run a frame is assembled from. Each entry of the table names nine
    // consecutive parts, for example 676 to 684.
    int32_t nFirst;
    int32_t nLast;
};
// The order is fixed by the code that indexes it: entry 3 is the location plate, and entries from
// 4 on are the strategists' name plates. The online regions of the name plates just repeat the
// offline ones, because CreateSprite skips those entries online.
constexpr SSprite kSprites[CCouncilSceneManager::kSpriteNum] = {
    {{114, 130, 316, 255}, {114, 130, 316, 255}, 69, 676, 684},
    {{764, 130, 316, 255}, {764, 130, 316, 255}, 69, 676, 684},
    {{498, 52, 200, 200}, {498, 129, 200, 200}, 259, 4620, 4628},
    {{501, 15, 68, 40}, {501, 92, 68, 40}, 68, 667, 675},
    {{467, 249, 110, 36}, {467, 249, 110, 36}, 68, 667, 675},
    {{617, 249, 110, 36}, {617, 249, 110, 36}, 68, 667, 675},
};
// CreateSprite skips this entry in a campaign battle, and CreateFontSprite reads the empty slot as
// the sign that no location text is wanted.
constexpr int32_t kLocationSprite = 3;
// The strategists' name plates and names, offline only.
constexpr int32_t kFirstNamePlate = 4;
// These lie inside the name plates, entries 4 and 5 of kSprites. The left text starts 20 in and
// the right one 10 in, which keeps both clear of the portraits in kStrategistRegion that overlap
// the plates' outer ends.
constexpr CREGION kStrategistName[2] = {{487, 257, 80, 20}, {627, 257, 80, 20}};
constexpr CREGION kLocationText{511, 23, 48, 24};
constexpr CREGION kLocationTextOnline{511, 100, 48, 24};
constexpr CNPOINT kMiniMapAt{502, 56};
constexpr CNPOINT kMiniMapAtOnline{502, 133};
constexpr CREGION kStrategistRegion[2] = {{432, 248, 54, 66}, {708, 248, 54, 66}};
constexpr uint32_t kStrategistIdBase = 0xF0F10;
// The strategist buttons show no caption columns.
constexpr int32_t kNoColumns[2] = {-1, -1};
constexpr ESkill kStrategistSkill = static_cast<ESkill>(19);
// Officer views take the dialog id plus 256 or 512 plus their number. The ranges must stay apart
// from each other and from the skill plates, which start at 16.
constexpr uint32_t kLeftIdBase = 256;
constexpr uint32_t kRightIdBase = 512;
// First index is the screen side, 0 for left and 1 for right; second is the column of the officer
// grid.
constexpr int32_t kColumnsX[2][3] = {{124, 224, 324}, {774, 874, 974}};
// The strategists' skill plates: the skill's name on the plate of group 38 when the strategist has it,
// else of group 42.
constexpr CREGION kSkillPlate[2] = {{487, 283, 80, 28}, {627, 283, 80, 28}};
constexpr uint32_t kSkillPlateIdBase = 16;
constexpr int32_t kHasSkillGroup = 38;
constexpr int32_t kLacksSkillGroup = 42;
constexpr CREGION kStrategistPlate{571, 262, 52, 40};
constexpr int32_t kStrategistPlatePart = 5038;
// The key guides' places and texts: "<switch>援軍" / "<switch>主軍" for the army switches,
// "<list>一覧" for the side lists, "<preview>確認" for the field preview.
constexpr CREGION kKeyGuide[CCouncilSceneManager::kKeyGuideNum] = {
    {322, 94, 108, 36}, {972, 94, 108, 36}, {214, 94, 108, 36}, {864, 94, 108, 36}, {605, 17, 108, 36}};
// Entry 0 is for the left side's guide and entry 1 for the right one. The texts differ in their
// leading key symbol alone, as do those of kSwitchToMain and kListGuide.
constexpr const char* kSwitchToReinforcements[2] = {"\x87\x61\x89\x87\x8c\x52", "\x87\x64\x89\x87\x8c\x52"};
constexpr const char* kSwitchToMain[2] = {"\x87\x61\x8e\xe5\x8c\x52", "\x87\x64\x8e\xe5\x8c\x52"};
constexpr const char* kListGuide[2] = {"\x87\x5f\x88\xea\x97\x97", "\x87\x62\x88\xea\x97\x97"};
constexpr const char* kPreviewGuide = "\x87\x63\x8a\x6d\x94\x46";
constexpr int32_t kGuideTextWidth = 60;
constexpr int32_t kGuideGap = 8;
// Two rows of three columns, so CreatePersonView can place at most six officers on a side.
constexpr int32_t kRowsY[2] = {140, 260};

// Releases a sprite that was not added to the dialog's view list. Null is accepted, which the
// callers need because several sprites are skipped online or in a campaign.
template <class T>
void Free(T*& object, ovra::IMemoryAllocator* allocator)
{
    if (object != nullptr) {
        object->Terminate();
        DeleteWidgetObject(object, allocator);
    }
}

// Releases a view. Pass the dialog as base when the view was handed to AddView, and null when it
// was not.
template <class T>
void DestroyAndFree(T*& view, CView* base, ovra::IMemoryAllocator* allocator)
{
    if (view != nullptr) {
        // The view has to leave the dialog's list before it is destroyed, or the dialog would be
        // left holding a pointer to freed memory.
        if (base != nullptr) {
            base->DelView(view);
        }
        view->Destroy();
        DeleteWidgetObject(view, allocator);
    }
}

}  // namespace council_scene_screen_cpp

using namespace council_scene_screen_cpp;

// Creates the rows that suit the kind of battle, then writes their captions. Skipped rows stay
// null in m_apParam, and the other methods here that walk the rows test for that. The values on
// the right are filled in by UpdateParamView.
void CCouncilSceneManager::CreateParamView()
{
    CView* base = pcGetDialogView();
    if (base == nullptr) {
        return;
    }
    const bool online = isOnlineBattle();
    const bool campaign = isCampaignBattle();
    for (int32_t row = 0; row < kParamViewNum; ++row) {
        // Rows 2 and 6 are the reinforcement totals. With the points row they are left out of
        // online and campaign battles, so an ordinary battle alone shows all the rows.
        const bool reinforcementOrPoints = row == 2 || row == 6 || row == kRowHisakuPoint;
        if (reinforcementOrPoints && (online || campaign)) {
            continue;
        }
        // A copy, because the table is constant and the online widening below must not carry over
        // to other rows or later calls.
        SRow r = kRows[row];
        if (online && (row == 0 || row == 4)) {
            r.region.w += kOnlineWider;
            r.layout.nValueWidth = kOnlineValueWidth;
        }
        m_apParam[row] = pNewWidgetObject<CParamView2>(pAlloc());
        if (m_apParam[row] != nullptr) {
            // One priority above the dialog. Strategist views, mini-map, texts and officer views
            // use two above, which puts them over the frames that also sit at one above.
            m_apParam[row]->Create(rGetParam().uiDialogId + kRowIdBase + static_cast<uint32_t>(row),
                                   rGetParam().uiPriority + 1, &r.region, &r.layout, base, pAlloc(), 0);
        }
    }
    // Lets the captions below be set without repeating the conditions under which a row was
    // skipped.
    const auto caption = [this](int32_t row, const char* text) {
        if (m_apParam[row] != nullptr) {
            m_apParam[row]->set_left(text);
        }
    };
    const int32_t left = eGetLeftSide();
    // Online the sides are named from the player's point of view. Otherwise side 0 is the
    // attacker, and any other value is captioned as the defender.
    caption(0, online ? kOwnArmy : (left == 0 ? kAttackSide : kDefenceSide));
    caption(4, online ? kEnemyArmy : (eGetRightSide() == 0 ? kAttackSide : kDefenceSide));
    for (const int32_t row : {1, 5}) {
        caption(row, kMainArmy);
    }
    for (const int32_t row : {2, 6}) {
        caption(row, kReinforcements);
    }
    for (const int32_t row : {3, 7}) {
        caption(row, kOfficers);
    }
    caption(kRowHisakuPoint, kHisakuPoint);
    caption(kRowHisaku, kHisaku);
}

// Refreshes the army names in rows 0 and 4 and the troop totals in rows 1, 2, 5 and 6. It can run
// again whenever the numbers change, since it creates nothing.
void CCouncilSceneManager::UpdateParamView()
{
    const bool online = isOnlineBattle();
    const int32_t sides[2] = {eGetLeftSide(), eGetRightSide()};
    for (int32_t k = 0; k < 2; ++k) {
        CParamView2* row = m_apParam[k * 4];
        const int32_t side = sides[k];
        // The side is used as an index into the army names, so a value other than 0 or 1 skips the
        // name. The totals further down are still written.
        if (row == nullptr || m_pParam == nullptr || (side != 0 && side != 1)) {
            continue;
        }
        // In an online battle the right row takes the opponent's own name once m_nEnemyName is
        // set. Until then it shows the army name like the left row.
        if (k == 1 && online && m_nEnemyName != 0) {
            row->set_right(CCafeNet::strGetEnemyName());
            continue;
        }
        char name[64];
        // side * kArmiesPerSide picks the first army of the side, so the row shows the main army's
        // name and not that of the reinforcements. The limit on its length is 16 online, where the
        // row is wider, and 12 otherwise.
        CBtlSceneManager::GetShortGunzeiName(name, sizeof(name), kArmyFormat,
                                             m_pParam->aszGunzeiName[side * btl::kArmiesPerSide],
                                             online ? kArmyNameCharsOnline : kArmyNameChars);
        row->set_right(name);
    }
    int32_t totals[4] = {};
    CalcForceSoldier(totals);
    const bool leftIsOne = sides[0] == 1;
    // Turns force order into screen order. With totals {500, 200, 900, 0} and side 1 on the left,
    // values becomes {900, 0, 500, 200}, which goes to rows 1, 2, 5 and 6 in that order.
    const int32_t values[4] = {leftIsOne ? totals[2] : totals[0], leftIsOne ? totals[3] : totals[1],
                               leftIsOne ? totals[0] : totals[2], leftIsOne ? totals[1] : totals[3]};
    const int32_t rows[4] = {1, 2, 5, 6};
    for (int32_t i = 0; i < 4; ++i) {
        if (m_apParam[rows[i]] != nullptr) {
            m_apParam[rows[i]]->set_right(SParam::ParamStr(values[i], 0));
        }
    }
}

// Adds up the troops of the four forces, where 0 and 1 are side 0's two armies and 2 and 3 are
// side 1's. Without a unit manager, or with no list for a force, the count starts from zero.
void CCouncilSceneManager::CalcForceSoldier(int32_t totals[4])
{
    for (int32_t force = 0; force < 4; ++force) {
        totals[force] = 0;
        CFocusableObjList* list = g_pUnitManager != nullptr ? g_pUnitManager->pcGetListForces(force) : nullptr;
        for (const SFocusableObjNode* node = list != nullptr ? list->psGetNodeAt(0) : nullptr; node != nullptr;
             node = node->pNext) {
            // The list holds focusable objects in general; pcAsUnit gives null for those that are
            // not units, and they add nothing.
            if (const CUnitFormation* unit = btl_bar::pcAsUnit(node->pObj)) {
                totals[force] += unit->nGetHeiryoku();
            }
        }
    }
    if (g_pBtlSceneManager != nullptr) {
        // The side's nGetYobihei figure is credited to its first army, force 0 or 2. The
        // reinforcement totals in 1 and 3 hold fielded units alone.
        totals[0] += g_pBtlSceneManager->nGetYobihei(0);
        totals[2] += g_pBtlSceneManager->nGetYobihei(1);
    }
}

// Creates the frames and plates and, outside online battles, the strategist parts as well. It has
// to run before CreateFontSprite, which looks at the location sprite to decide whether to create
// the text.
void CCouncilSceneManager::CreateSprite()
{
    CView* base = pcGetDialogView();
    if (base == nullptr) {
        return;
    }
    const bool online = isOnlineBattle();
    for (int32_t i = 0; i < kSpriteNum; ++i) {
        // Campaign battles have no location plate, and online battles have no strategist name
        // plates. Their slots stay null.
        if ((i == kLocationSprite && isCampaignBattle()) || (i >= kFirstNamePlate && online)) {
            continue;
        }
        const SSprite& s = kSprites[i];
        const CREGION& region = online ? s.onlineRegion : s.region;
        m_apSprite[i] = pNewWidgetObject<CImageSprite>(pAlloc());
        if (m_apSprite[i] == nullptr) {
            continue;
        }
        m_apSprite[i]->bInitialize(CNPOINT(region.x, region.y), rGetParam().uiPriority + 1,
                                   CNPOINT(region.width, region.height), base, nullptr, nullptr, nullptr, 0, 0,
                                   pAlloc(), 1);
        if (CQuorSurface* surface = m_apSprite[i]->pGetOwnSurface()) {
            // The group must be loaded while the frame is put together from its parts. The
            // matching call with 0 follows directly, so the group is held for one sprite at a
            // time.
            LayoutHelper::LoadParts(static_cast<EG1T>(s.nGroup), 1);
            LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(s.nFirst), static_cast<ESurfaceParts>(s.nLast),
                                           surface, CREGION(0, 0, region.width, region.height), 1, pAlloc(),
                                           static_cast<DRAW_TYPE>(i >= kFirstNamePlate ? 2 : 0), 0);
            LayoutHelper::LoadParts(static_cast<EG1T>(s.nGroup), 0);
        }
    }
    if (!online) {
        CreateStrategistView();
    }
}

// Builds the plate between the strategists, the two skill plates and the two portraits. Index 0 is
// the player's own side, which is shown on the left.
void CCouncilSceneManager::CreateStrategistView()
{
    CView* base = pcGetDialogView();
    if (base == nullptr) {
        return;
    }
    const int32_t own = nPlayerSide();
    // The second entry is the opposing side: own side 0 gives {0, 1} and own side 1 gives {1, 0}.
    const int32_t sides[2] = {own, own == 0 ? 1 : 0};
    m_pStrategistPlate = pNewWidgetObject<CImageSprite>(pAlloc());
    if (m_pStrategistPlate != nullptr) {
        m_pStrategistPlate->bInitialize(CNPOINT(kStrategistPlate.x, kStrategistPlate.y), rGetParam().uiPriority + 1,
                                        CNPOINT(kStrategistPlate.width, kStrategistPlate.height), base, nullptr,
                                        nullptr, nullptr, 0, 0, pAlloc(), 1);
        if (CQuorSurface* surface = m_pStrategistPlate->pGetOwnSurface()) {
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kStrategistPlatePart), surface,
                                                CREGION(0, 0, kStrategistPlate.width, kStrategistPlate.height),
                                                static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(0));
        }
    }
    // The strategist views and their skill plates exist only when the catalogue holds skill 19.
    const CSkill* skill = pcValid(g_GameData.cGetSkillElement()->pcGetSkill(kStrategistSkill));
    // Without the skill there is no name to write on the plates, so the method ends here with the
    // middle plate alone. The empty slots are skipped on release.
    if (skill == nullptr) {
        return;
    }
    // Which of the two groups a plate needs depends on its strategist, so both are loaded before
    // the loop and let go after it.
    LayoutHelper::LoadParts(static_cast<EG1T>(kHasSkillGroup), 1);
    LayoutHelper::LoadParts(static_cast<EG1T>(kLacksSkillGroup), 1);
    for (int32_t k = 0; k < 2; ++k) {
        const CPerson* strategist = pcStrategist(sides[k]);
        m_apSkillPlate[k] = pNewWidgetObject<CMarkerView>(pAlloc());
        if (m_apSkillPlate[k] != nullptr) {
            // A side without a strategist gets the same plate as one whose strategist lacks the
            // skill.
            const bool has = strategist != nullptr && strategist->IsGetSkills(kStrategistSkill);
            m_apSkillPlate[k]->Create(rGetParam().uiDialogId + kSkillPlateIdBase + static_cast<uint32_t>(k),
                                      rGetParam().uiPriority + 2, kSkillPlate[k],
                                      static_cast<EG1T>(has ? kHasSkillGroup : kLacksSkillGroup), base, pAlloc());
            m_apSkillPlate[k]->SetString(skill->strGetName());
        }
    }
    LayoutHelper::LoadParts(static_cast<EG1T>(kLacksSkillGroup), 0);
    LayoutHelper::LoadParts(static_cast<EG1T>(kHasSkillGroup), 0);
    for (int32_t k = 0; k < 2; ++k) {
        m_apStrategist[k] = pNewWidgetObject<CStrategistView>(pAlloc(), pAlloc(), kNoColumns, kNoColumns);
        if (m_apStrategist[k] == nullptr) {
            continue;
        }
        m_apStrategist[k]->SetCursorButtonFlag(1, nullptr);
        m_apStrategist[k]->Create(kStrategistIdBase + rGetParam().uiDialogId + static_cast<uint32_t>(k),
                                  rGetParam().uiPriority + 2, kStrategistRegion[k], base, pcStrategist(sides[k]),
                                  pAlloc());
        // Views added here are taken out again by DeleteStrategistView. The skill plates are not
        // added, which is why their release passes null for the dialog.
        base->AddView(m_apStrategist[k]);
    }
}

// Creates the strategists' names and the location text. The names are drawn once, here; the
// location sprite starts without text and is filled by UpdateFontSprite.
void CCouncilSceneManager::CreateFontSprite()
{
    CView* base = pcGetDialogView();
    if (base == nullptr) {
        return;
    }
    const int32_t own = nPlayerSide();
    const int32_t sides[2] = {own, own == 0 ? 1 : 0};
    // The condition sits in the loop head, so an online battle creates no names but still goes on
    // to the location text.
    for (int32_t k = 0; k < 2 && !isOnlineBattle(); ++k) {
        const CREGION& region = kStrategistName[k];
        m_apStrategistName[k] = pNewWidgetObject<CFontSprite>(pAlloc());
        if (m_apStrategistName[k] == nullptr) {
            continue;
        }
        m_apStrategistName[k]->bInitialize(CNPOINT(region.x, region.y), rGetParam().uiPriority + 2,
                                           CNPOINT(region.width, region.height), base, pAlloc());
        CQuorSurface* surface = m_apStrategistName[k]->pGetOwnSurface();
        const CPerson* strategist = pcStrategist(sides[k]);
        // Without a strategist the sprite exists but gets no text.
        if (surface != nullptr && strategist != nullptr) {
            surface->DrawFillClear(0);
            CTextArea area(surface);
            area.SetFontType(static_cast<EFontType>(0));
            area.SetFontColor(static_cast<EFontColor>(0));
            area.SetArea(CREGION(0, 0, region.width, region.height));
            area.strDrawHCenter(strategist->strGetFullName());
        }
    }
    // No plate, no text. This covers campaign battles as well as a plate that could not be
    // allocated.
    if (m_apSprite[kLocationSprite] == nullptr) {
        return;
    }
    const CREGION& region = isOnlineBattle() ? kLocationTextOnline : kLocationText;
    m_pLocation = pNewWidgetObject<CFontSprite>(pAlloc());
    if (m_pLocation != nullptr) {
        m_pLocation->bInitialize(CNPOINT(region.x, region.y), rGetParam().uiPriority + 2,
                                 CNPOINT(region.width, region.height), base, pAlloc());
    }
}

// Redraws the location text and then refreshes the plan rows through UpdateHisaku, which runs even
// when there is no location sprite.
void CCouncilSceneManager::UpdateFontSprite()
{
    CQuorSurface* surface = m_pLocation != nullptr ? m_pLocation->pGetOwnSurface() : nullptr;
    if (surface != nullptr) {
        // Cleared before the text is looked up, so an unknown stage or an absent defender leaves
        // the plate blank and not with the previous name.
        surface->DrawFillClear(0);
        const char* text = nullptr;
        if (isOnlineBattle()) {
            const int32_t stage = g_pBtlSceneManager != nullptr ? static_cast<int32_t>(g_pBtlSceneManager->uiGetStageID()) : -1;
            // Stage 47 gives entry 2. The -1 used when there is no scene manager fails the range
            // test and yields no text.
            text = stage >= kVersusFirst && stage < kVersusFirst + 5 ? kVersusStage[stage - kVersusFirst] : nullptr;
        } else if (m_pParam != nullptr) {
            // Offline the place is named after the city of side 1's commander, the defender.
            const CPerson* defender = realm_lookup::pcPerson(m_pParam->aeCommander[1]);
            text = defender != nullptr ? SParamPerson::str_city(const_cast<CPerson*>(defender)) : nullptr;
        }
        if (text != nullptr) {
            CTextArea area(surface);
            area.SetFontType(static_cast<EFontType>(2));
            area.SetFontColor(static_cast<EFontColor>(0));
            area.SetArea(CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()));
            area.strDrawHCenter(text);
        }
    }
    UpdateHisaku();
}

// Needs the scene manager, because the map is chosen by its stage id. The map sits 4 inside the
// frame sprite in both the offline and the online layout.
void CCouncilSceneManager::CreateMiniMap()
{
    CView* base = pcGetDialogView();
    if (base == nullptr || g_pBtlSceneManager == nullptr) {
        return;
    }
    m_pMiniMap = pNewWidgetObject<CBtlMiniMap>(pAlloc());
    if (m_pMiniMap == nullptr) {
        return;
    }
    m_pMiniMap->bCreate(rGetParam().uiPriority + 2, base, pAlloc(), isOnlineBattle() ? kMiniMapAtOnline : kMiniMapAt,
                        g_pBtlSceneManager->uiGetStageID(), 0);
    m_pMiniMap->Update();
}

// Creates the officer views of both sides as grids of three columns. No officers are assigned
// here.
void CCouncilSceneManager::CreatePersonView()
{
    CView* base = pcGetDialogView();
    if (base == nullptr) {
        return;
    }
    for (int32_t left = 0; left < 2; ++left) {
        // The flag counts 0 then 1, so the right side is created first. Column table, array and id
        // base must all follow the same flag.
        CCouncilPersonView** views = left != 0 ? m_apLeft : m_apRight;
        const uint32_t idBase = rGetParam().uiDialogId + (left != 0 ? kLeftIdBase : kRightIdBase);
        for (int32_t k = 0; k < kPersonViewNum; ++k) {
            views[k] = pNewWidgetObject<CCouncilPersonView>(pAlloc());
            if (views[k] == nullptr) {
                continue;
            }
            // k % 3 is the column and k / 3 the row. View 4 on the left side lands at x 224, y
            // 260.
            const CREGION region(kColumnsX[left != 0 ? 0 : 1][k % 3], kRowsY[k / 3], CCouncilPersonView::kViewRegion.width,
                                 CCouncilPersonView::kViewRegion.height);
            views[k]->Create(idBase + static_cast<uint32_t>(k), rGetParam().uiPriority + 2, region, pAlloc(), base);
            base->AddView(views[k]);
        }
    }
}

// The rows were given the dialog at creation but were not passed to AddView here, so there is no
// DelView to match.
void CCouncilSceneManager::DeleteParamView()
{
    for (CParamView2*& row : m_apParam) {
        if (row != nullptr) {
            row->Destroy();
            DeleteWidgetObject(row, pAlloc());
        }
    }
}

// Mirrors CreateSprite: the strategist parts are created from there, so they are released from
// here too. In online battles those slots are null and nothing happens.
void CCouncilSceneManager::DeleteSprite()
{
    for (CImageSprite*& sprite : m_apSprite) {
        Free(sprite, pAlloc());
    }
    DeleteStrategistView();
}

void CCouncilSceneManager::DeleteStrategistView()
{
    for (CStrategistView*& view : m_apStrategist) {
        // These were added to the dialog in CreateStrategistView and must be taken off it before
        // they go.
        DestroyAndFree(view, pcGetDialogView(), pAlloc());
    }
    for (CMarkerView*& plate : m_apSkillPlate) {
        DestroyAndFree(plate, nullptr, pAlloc());
    }
    Free(m_pStrategistPlate, pAlloc());
}

// Creates the guides and writes the three texts that do not change. The two army switches get
// theirs from UpdateKeyGuide, because their wording depends on which army is on show.
void CCouncilSceneManager::CreateKeyGuide()
{
    CView* base = pcGetDialogView();
    if (base == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kKeyGuideNum; ++i) {
        m_apKeyGuide[i] = pNewWidgetObject<CKeyGuideHelper>(pAlloc());
        if (m_apKeyGuide[i] != nullptr) {
            // The entries of kKeyGuide are matched to the guides by index, so their order has to
            // follow the kGuide constants.
            m_apKeyGuide[i]->bInitialize(CNPOINT(kKeyGuide[i].x, kKeyGuide[i].y), rGetParam().uiPriority + 2,
                                         CNPOINT(kKeyGuide[i].width, kKeyGuide[i].height), base, pAlloc());
        }
    }
    if (m_apKeyGuide[kGuideLeftList] != nullptr) {
        m_apKeyGuide[kGuideLeftList]->SetText(kListGuide[0], kGuideTextWidth, nullptr, 0, kGuideGap);
    }
    if (m_apKeyGuide[kGuideRightList] != nullptr) {
        m_apKeyGuide[kGuideRightList]->SetText(kListGuide[1], kGuideTextWidth, nullptr, 0, kGuideGap);
    }
    if (m_apKeyGuide[kGuidePreview] != nullptr) {
        m_apKeyGuide[kGuidePreview]->SetText(kPreviewGuide, kGuideTextWidth, nullptr, 0, kGuideGap);
    }
}

void CCouncilSceneManager::DeleteKeyGuide()
{
    for (CKeyGuideHelper*& guide : m_apKeyGuide) {
        Free(guide, pAlloc());
    }
}

// Sets the wording of the switches and the visibility of all the guides from the current state.
// Call it after the shown army or the reinforcements change.
void CCouncilSceneManager::UpdateKeyGuide()
{
    const int32_t sides[2] = {eGetLeftSide(), eGetRightSide()};
    const bool online = isOnlineBattle();
    const bool tutorial = g_pBtlSceneManager != nullptr && g_pBtlSceneManager->nGetTutorial() != 0;
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t side = sides[k];
        // The side is checked before the unit manager is asked, so a side that is not yet known
        // counts as having no reinforcements.
        const bool reinforced =
            g_pUnitManager != nullptr && (side == 0 || side == 1) && g_pUnitManager->bIsReinforceSides(side);
        if (CKeyGuideHelper* guide = m_apKeyGuide[k == 0 ? kGuideLeftSwitch : kGuideRightSwitch]) {
            // An unknown side must not index m_anShowReinforce and is treated as showing its main
            // army.
            const bool main = side != 0 && side != 1 ? true : m_anShowReinforce[side] == 0;
            // The guide names the army that the key would switch to, not the one on show: with the
            // main army displayed it offers the reinforcements.
            guide->SetText(main ? kSwitchToReinforcements[k] : kSwitchToMain[k], kGuideTextWidth, nullptr, 0, kGuideGap);
            guide->SetVisible(!online && reinforced ? 1 : 0);
        }
        if (CKeyGuideHelper* guide = m_apKeyGuide[k == 0 ? kGuideLeftList : kGuideRightList]) {
            // The side lists are not offered in the tutorial, nor in an online battle, where the
            // field preview is hidden as well.
            guide->SetVisible(!online && !tutorial ? 1 : 0);
        }
    }
    if (CKeyGuideHelper* guide = m_apKeyGuide[kGuidePreview]) {
        guide->SetVisible(online ? 0 : 1);
    }
}

void CCouncilSceneManager::SetVisibleKeyGuide(int32_t visible)
{
    // Showing goes through UpdateKeyGuide and does not simply switch the guides on, since each has
    // its own condition and some must stay hidden.
    if (visible != 0) {
        UpdateKeyGuide();
        return;
    }
    for (CKeyGuideHelper* guide : m_apKeyGuide) {
        if (guide != nullptr) {
            guide->SetVisible(0);
        }
    }
}

void CCouncilSceneManager::DeleteFontSprite()
{
    Free(m_pLocation, pAlloc());
    for (CFontSprite*& name : m_apStrategistName) {
        Free(name, pAlloc());
    }
}

void CCouncilSceneManager::DeleteMiniMap()
{
    if (m_pMiniMap != nullptr) {
        m_pMiniMap->Destroy();
        DeleteWidgetObject(m_pMiniMap, pAlloc());
    }
}

// Both arrays were added to the dialog by CreatePersonView, so every view is detached before it is
// destroyed.
void CCouncilSceneManager::DeletePersonView()
{
    for (CCouncilPersonView*& view : m_apLeft) {
        DestroyAndFree(view, pcGetDialogView(), pAlloc());
    }
    for (CCouncilPersonView*& view : m_apRight) {
        DestroyAndFree(view, pcGetDialogView(), pAlloc());
    }
}
