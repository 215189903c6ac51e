// Edit mode's officer and item editors as the display shows them on the gl backend, over the sample content's
// realm with id-coded UI parts, the synthetic font and the portrait cache: a serving officer of the
// scenario, given two favoured officers, a hated one and two skills, with his header and rows, ten
// buttons, face, force chip, status, health, sex, tactic and skill markers and the three columns of
// names, the health marker naming his health, no button or marker over the header's name and reading;
// compared with tests/edit/golden/officer_editor.png (QUOR_UPDATE_GOLDEN=1 rewrites it). The wait's
// cancel leaves him as he was. The item editor on an item he holds: the item's picture, his
// portrait, name plate and skills, and beside its two holder buttons the right stick's release guide,
// against tests/edit/golden/item_editor.png.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "edit/mode/item_edit.h"
#include "edit/mode/person_edit.h"
#include "edit/mode/person_edit_pages.h"
#include "gamedata/item.h"
#include "gamedata/realm/force.h"
#include "person_edit_gl_fixture.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/marker_view.h"

namespace officer_edit_gl_test {

using S = SPersonSaveData;

class OfficerEditGl : public person_edit_gl_fixture::PersonEditViewGl {};

TEST_F(OfficerEditGl, AServingOfficerWithHisFaceChipMarkersAndNames)
{
    CPersonElement* people = g_GameData.cGetPersonElement();
    std::vector<int32_t> serving;
    for (int32_t n = 0; n < 1000 && serving.size() < 4; ++n) {
        const CPerson* p = pcValid(people->pcGetPerson(static_cast<EPerson>(n)));
        if (p != nullptr && p->IsGeneki() && pcValid(g_GameData.cGetForceElement()->pcGetForce(p->eGetForce())) != nullptr) {
            serving.push_back(n);
        }
    }
    ASSERT_EQ(serving.size(), 4u);
    const EPerson shown = static_cast<EPerson>(serving[0]);
    S* r = people->pGetRecord(static_cast<uint32_t>(shown));
    for (uint32_t i = 0; i < CPerson::kFavoriteNum; ++i) {
        r->SetAt<S::kFavorites>(i, -1);
        r->SetAt<S::kHates>(i, -1);
    }
    // The second favoured slot left empty: the column closes up.
    r->SetAt<S::kFavorites>(0, serving[1]);
    r->SetAt<S::kFavorites>(2, serving[2]);
    r->SetAt<S::kHates>(1, serving[3]);
    for (uint32_t s = 0; s < CPerson::kSkillNum; ++s) {
        r->SetAt<S::kSkill>(s, s == 0 || s == 15 ? 1 : 0);
    }
    const S before = *r;
    static const CPersonEdit* s_pEditor;
    static std::string s_Texts;
    static int32_t s_nMarkers;
    static std::string s_HeaderCovers;
    static std::string s_Health;
    s_pEditor = nullptr;
    s_Texts.clear();
    s_nMarkers = 0;
    s_HeaderCovers.clear();
    const plat::SGx2Frame picture = SteppedPicture(
        30, 29, [&] { CPersonEditCtrl::DoCommand(&m_Heap, &m_Heap, shown, 0, 0); },
        [] {
            const auto* editor = dynamic_cast<const CPersonEdit*>(g_WindowSystem.pGetModalView());
            ASSERT_NE(editor, nullptr);
            EXPECT_TRUE(editor->isChipShown());
            for (int32_t k = 0; k < CPersonEdit::kTextNum; ++k) {
                s_Texts += std::string(editor->pszGetText(k)) + "|";
            }
            for (int32_t m = 0; m < CPersonEdit::kMarkerNum; ++m) {
                s_nMarkers += editor->pcGetMarker(m) != nullptr && editor->pcGetMarker(m)->isVisible() ? 1 : 0;
            }
            s_Health = editor->pcGetMarker(CPersonEdit::MARKER_HEALTH)->pszGetString();
            // The header's name and reading run across the buttons' column: no button or marker may
            // stand over them (the first button once hid the reading).
            ASSERT_NE(editor->pcGetHeaderRow(), nullptr);
            const CREGION header = editor->pcGetHeaderRow()->rcGetArea();
            const auto overlaps = [&header](const CREGION& r) {
                return r.x < header.x + header.width && header.x < r.x + r.width && r.y < header.y + header.height &&
                       header.y < r.y + r.height;
            };
            for (int32_t i = 0; i < CPersonEdit::kButtonNum; ++i) {
                if (editor->pcGetButton(i) != nullptr && overlaps(editor->pcGetButton(i)->rcGetArea())) {
                    s_HeaderCovers += "button " + std::to_string(i) + " ";
                }
            }
            for (int32_t m = 0; m < CPersonEdit::MARKER_TACTICS; ++m) {
                if (editor->pcGetMarker(m) != nullptr && overlaps(editor->pcGetMarker(m)->rcGetArea())) {
                    s_HeaderCovers += "marker " + std::to_string(m) + " ";
                }
            }
        });
    EXPECT_EQ(s_HeaderCovers, "") << "what stands over the header row";
    EXPECT_EQ(s_Health, "\x8c\x92\x8d\x4e") << "a healthy officer's marker says so";  // 健康
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "officer_editor", picture));
    const auto name = [&](int32_t n) { return std::string(people->pcGetPerson(static_cast<EPerson>(n))->strGetFullName()); };
    // Favoured: two names and three empty places; hated: one name first.
    const std::string columns = name(serving[1]) + "|" + name(serving[2]) + "||||" + name(serving[3]) + "|";
    EXPECT_EQ(s_Texts.substr(0, columns.size()), columns);
    EXPECT_EQ(s_nMarkers, CPersonEdit::kMarkerNum) << "direct mode shows every marker";
    EXPECT_EQ(std::memcmp(&before, people->pGetRecord(static_cast<uint32_t>(shown)), sizeof(before)), 0);
}

TEST_F(OfficerEditGl, AnItemWithItsPictureAndItsHoldersPortraitPlateAndSkills)
{
    const CItem* held = nullptr;
    for (int32_t n = 0; n < CItem::kItemNum && held == nullptr; ++n) {
        const CItem* item = pcValid(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(n)));
        if (item != nullptr && pcValid(g_GameData.cGetPersonElement()->pcGetPerson(item->eGetOwner())) != nullptr) {
            held = item;
        }
    }
    ASSERT_NE(held, nullptr) << "no officer of the sample realm holds an item";
    const EItem number = held->eGetNumber();
    static bool s_bHolder;
    static int32_t s_nPlates;
    static std::string s_Guides;
    s_bHolder = false;
    s_nPlates = 0;
    s_Guides.clear();
    const plat::SGx2Frame picture = SteppedPicture(
        30, 29, [&] { CItemEditCtrl::DoCommand(&m_Heap, &m_Heap, number, 0); },
        [] {
            const auto* editor = dynamic_cast<const CItemEdit*>(g_WindowSystem.pGetModalView());
            ASSERT_NE(editor, nullptr);
            s_bHolder = editor->isHolderShown();
            for (int32_t k = 0; k < CItemEdit::kSkillNum; ++k) {
                s_nPlates += editor->pcGetSkill(k) != nullptr && editor->pcGetSkill(k)->isVisible() ? 1 : 0;
            }
            for (int32_t i = 0; i < CItemEdit::kButtonNum; ++i) {
                const CKeyGuideHelper* guide = editor->pcGetGuide(i);
                s_Guides += guide != nullptr && guide->isMasterVisible() ? guide->strGetText() + "|" : "-|";
            }
        });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "item_editor", picture));
    EXPECT_TRUE(s_bHolder);
    EXPECT_EQ(s_nPlates, CItemEdit::kSkillNum);
    // Beside the force and the officer button, the right stick's press that releases the item from
    // that holder: its picture and "解除".
    EXPECT_EQ(s_Guides, "\x87\x64\x89\xf0\x8f\x9c|\x87\x64\x89\xf0\x8f\x9c|");
}

// The officer editor's ability page (history mode) over a serving officer: the four sliders with their values, the
// heading and the sum row under them, against tests/edit/golden/officer_editor_ability.png; the wait's
// cancel leaves him as he was.
TEST_F(OfficerEditGl, TheAbilityPageWithItsSlidersAndTheirSum)
{
    CPersonElement* people = g_GameData.cGetPersonElement();
    int32_t shown = -1;
    for (int32_t n = 0; n < 1000 && shown < 0; ++n) {
        const CPerson* p = pcValid(people->pcGetPerson(static_cast<EPerson>(n)));
        shown = p != nullptr && p->IsGeneki() ? n : -1;
    }
    ASSERT_GE(shown, 0);
    const S before = *people->pGetRecord(static_cast<uint32_t>(shown));
    CPersonEdit editor;
    SQuorDialogParam param;
    param.pAllocator = &m_Heap;
    // History mode, whose sliders reach 100 whatever the tuning table holds.
    editor.SetHistoryMode(true);
    editor.Initialize(param);
    editor.SetPerson(static_cast<EPerson>(shown));
    ASSERT_NE(editor.pcGetWorking(), nullptr);
    static std::string s_Sum;
    static CREGION s_Focus;
    static CREGION s_Slider;
    s_Sum.clear();
    s_Focus = s_Slider = CREGION();
    const plat::SGx2Frame picture = SteppedPicture(
        24, 23, [&] { EXPECT_FALSE(person_edit_pages::bRunAbilityPage(editor)); },
        [] {
            const auto* page = dynamic_cast<const CPersonEditSliderDlg*>(g_WindowSystem.pGetModalView());
            ASSERT_NE(page, nullptr);
            s_Sum = page->pszGetInfo(0);
            ASSERT_NE(page->pcGetSlider(0), nullptr);
            ASSERT_NE(page->pcGetSlider(0)->pcGetParentView(), nullptr);
            // The focus frame is drawn as a sprite of the dialog's view, where the sliders stand.
            const LayoutHelper::SLayout* focus = page->pcGetFocusLayout(0);
            const CNPOINT corner = page->pcGetSlider(0)->pcGetParentView()->ptGetAreaPosAbs();
            s_Focus = CREGION(corner.x + focus->x, corner.y + focus->y, focus->width, focus->height);
            const CNPOINT at = page->pcGetSlider(0)->ptGetAreaPosAbs();
            s_Slider = CREGION(at.x, at.y, page->pcGetSlider(0)->rcGetArea().width,
                               page->pcGetSlider(0)->rcGetArea().height);
        });
    // The focus frame stands over the first slider's row, on the screen where the slider is.
    EXPECT_LE(s_Focus.y, s_Slider.y);
    EXPECT_GE(s_Focus.y + s_Focus.height, s_Slider.y + s_Slider.height);
    EXPECT_LE(s_Focus.x, s_Slider.x);
    EXPECT_GE(s_Focus.x + s_Focus.width, s_Slider.x + s_Slider.width);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "officer_editor_ability", picture));
    const S& r = before;
    EXPECT_EQ(s_Sum, std::to_string(r.nGet<S::kTousotsuBase>() + r.nGet<S::kTousotsuGrow>() + r.nGet<S::kBuryokuBase>() +
                                    r.nGet<S::kBuryokuGrow>() + r.nGet<S::kChiryokuBase>() + r.nGet<S::kChiryokuGrow>() +
                                    r.nGet<S::kSeijiBase>() + r.nGet<S::kSeijiGrow>()));
    EXPECT_EQ(std::memcmp(&before, people->pGetRecord(static_cast<uint32_t>(shown)), sizeof(before)), 0);
}

}  // namespace officer_edit_gl_test
