// The face editor and the new-officer dialog on the gl backend, where the portrait cache knows the
// sample content's faces: the candidate table and its category and page keys, the face chosen, hovered
// and cancelled, a wearer's name under his portrait, and the pictures of the face page and of the
// dialog on its main page (tests/edit/golden/face_edit.png and new_officer_dialog.png); the face menu
// (face_edit_menu.png) and another face given to a historical officer through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "edit/creation/face_edit_view.h"
#include "edit/creation/new_bushou_edit_dlg.h"
#include "edit/creation/new_bushou_menu.h"
#include "edit/creation/person_edit_util.h"
#include "edit/creation/person_face_menu.h"
#include "ui/lists/list_run_log.h"
#include "person_edit_gl_fixture.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/widgets/quor_button.h"

namespace new_officer_gl_test {

using person_edit_gl_fixture::PersonEditViewGl;
using S = SPersonSaveData;

class FaceEditGl : public PersonEditViewGl {
protected:
    void SetUp() override
    {
        PersonEditViewGl::SetUp();
        ASSERT_TRUE(g_PersonEditManager.bCreateEditPerson(&m_Heap));
    }
    void TearDown() override
    {
        if (m_View != nullptr) {
            m_View->Destroy();
            m_View.reset();
        }
        g_PersonEditManager.DeleteEditPerson(&m_Heap);
        PersonEditViewGl::TearDown();
    }
    CPerson* Officer() { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kMade)); }
    void Open()
    {
        m_View = std::make_unique<CFaceEditView>(Officer());
        m_View->Create(0x3000, 0x10000, CREGION(0, 0, CFaceEditView::kWidth, CFaceEditView::kHeight), nullptr, &m_Heap);
        m_View->RefreshData();
    }
    SEventRecord Record(int32_t type, int32_t k) const
    {
        SEventRecord record{};
        record.nType = type;
        record.uiId = m_View->uiGetId() + CFaceEditView::kButtonIdOffset + static_cast<uint32_t>(k);
        return record;
    }
    std::unique_ptr<CFaceEditView> m_View;
};

TEST_F(FaceEditGl, TheCandidateTableAndItsCategoryAndPageKeys)
{
    Open();
    // The new-officer faces lead category 0 in number order, as far as they may be given.
    std::vector<int32_t> expected;
    for (int32_t f = 1200; f <= 1299; ++f) {
        if (PERSON_EDIT_UTIL::bIsSelectableFace(static_cast<uint32_t>(f), GetQuorFrameBuffer(), Officer())) {
            expected.push_back(f);
        }
    }
    for (size_t i = 0; i < expected.size() && i < CFaceEditView::kSlotNum; ++i) {
        EXPECT_EQ(m_View->nGetSlot(0, static_cast<int32_t>(i)), expected[i]) << i;
    }
    EXPECT_EQ(m_View->isCategoryFilled(0), !expected.empty());
    // Every face in the table may be given; a category has faces exactly when its first slot does.
    int32_t faces = 0;
    for (int32_t c = 0; c < CFaceEditView::kCategoryNum; ++c) {
        EXPECT_EQ(m_View->isCategoryFilled(c), m_View->nGetSlot(c, 0) >= 0) << c;
        for (int32_t slot = 0; slot < CFaceEditView::kSlotNum; ++slot) {
            const int32_t f = m_View->nGetSlot(c, slot);
            if (f >= 0) {
                ++faces;
                EXPECT_TRUE(PERSON_EDIT_UTIL::bIsSelectableFace(static_cast<uint32_t>(f), GetQuorFrameBuffer(), Officer()));
            }
        }
    }
    ASSERT_GT(faces, 0);
    // R2 visits every category that has faces once and comes back; each opens on page 0.
    int32_t filled = 0;
    for (int32_t c = 0; c < CFaceEditView::kCategoryNum; ++c) {
        filled += m_View->isCategoryFilled(c) ? 1 : 0;
    }
    const int32_t start = m_View->nGetCategory();
    int32_t visited = 0;
    do {
        m_View->on_r2_up(nullptr);
        EXPECT_TRUE(m_View->isCategoryFilled(m_View->nGetCategory()));
        EXPECT_EQ(m_View->nGetPage(), 0);
        ++visited;
    } while (m_View->nGetCategory() != start && visited <= CFaceEditView::kCategoryNum);
    EXPECT_EQ(visited, filled);
    m_View->on_l2_up(nullptr);
    m_View->on_r2_up(nullptr);
    EXPECT_EQ(m_View->nGetCategory(), start);
    // The page keys wrap over the pages that have faces; the indicator counts from 1. The guides
    // name their keys by the key-guide glyphs: L2 and R2 for the categories, L1 and R1 for the pages.
    const int32_t pages = m_View->GetCurrentGroupNum();
    ASSERT_GE(pages, 1);
    EXPECT_EQ(std::string(m_View->pszGetGuide(0)).substr(0, 5), "\x87\x60\x87\x63 ");
    EXPECT_EQ(m_View->pszGetGuide(1), std::string("\x87\x5f\x87\x62 1/") + std::to_string(pages));
    m_View->on_l1_up(nullptr);
    EXPECT_EQ(m_View->nGetPage(), pages - 1);
    m_View->on_r1_up(nullptr);
    EXPECT_EQ(m_View->nGetPage(), 0);
}

TEST_F(FaceEditGl, AChoiceIsWrittenAHoverIsNotAndAWearerIsNamed)
{
    CPerson* p = Officer();
    Open();
    const int32_t own = p->nGetFace();
    const int32_t target = m_View->nGetSlot(m_View->nGetCategory(), m_View->nGetPage() * 18 + 1);
    ASSERT_GE(target, 0);
    // Over a face and away again: the officer's own face is selected, and cancel changes nothing.
    SEventRecord focus = Record(SEventRecord::kTypeFocus, 1);
    m_View->EventHandle(focus);
    EXPECT_EQ(m_View->nGetSelectedFace(), target);
    SEventRecord away = Record(SEventRecord::kTypeKillFocus, 1);
    m_View->EventHandle(away);
    EXPECT_EQ(m_View->nGetSelectedFace(), own);
    m_View->on_rd_up(nullptr);
    EXPECT_TRUE(m_View->isDone());
    EXPECT_EQ(p->nGetFace(), own);
    // A push chooses the face under the button.
    m_View->ClearDone();
    SEventRecord push = Record(SEventRecord::kTypePush, 1);
    m_View->EventHandle(push);
    EXPECT_TRUE(m_View->isDone());
    EXPECT_EQ(p->nGetFace(), target);
    // Reopened, the page of the face is shown with its button as the default focus; a made officer who
    // wears a portrait is named under it.
    CPerson* wearer = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kMade + 1));
    S* r = wearer->pGetRecord();
    std::memcpy(r->aby, p->pGetRecord()->aby, sizeof(r->aby));
    r->Set<S::kNumber>(kMade + 1);
    std::memcpy(r->aby + S::kSeiName.uiOffset, "\x8a\x42", 2);
    m_View->RefreshData();
    EXPECT_EQ(m_View->pGetDefaultFocusView(), m_View->pcGetButton(1));
    EXPECT_EQ(std::string(m_View->pszGetLabel(1)).empty(), false);
    // A face outside the table opens on category 0, page 0.
    p->pGetRecord()->Set<S::kFace>(1999);
    m_View->RefreshData();
    EXPECT_EQ(m_View->nGetCategory(), 0);
    EXPECT_EQ(m_View->nGetPage(), 0);
    EXPECT_EQ(m_View->pGetDefaultFocusView(), m_View->pcGetButton(0));
}

TEST_F(FaceEditGl, TheFaceDialogPicture)
{
    CPerson* p = Officer();
    const plat::SGx2Frame picture = Picture([&] {
        CFaceEditDlg dialog(p);
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        SQuorDialogParam param = STARTUP_UTIL::MakeDialogParam(&m_Heap, 16, CREGION(0, 0, screen.x, screen.y), 0x10000,
                                                               CFaceEditDlg::kCaption);
        dialog.Initialize(param);
        dialog.DoModal(nullptr);
    });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "face_edit", picture));
}

TEST_F(FaceEditGl, TheNewOfficerDialogOnItsMainPage)
{
    const plat::SGx2Frame picture = Picture([&] {
        CNewBushouEditDlg dialog;
        dialog.nRun(&m_Heap, CNewBushouEditDlg::kCaption);
    });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "new_officer_dialog", picture));
}

}  // namespace new_officer_gl_test

namespace new_officer_gl_test {

// The new-officer menu with made officer 1,000: the count "  1/150" and the four entries.
TEST_F(FaceEditGl, TheNewOfficerMenuWithItsCount)
{
    int32_t made = -1;
    const plat::SGx2Frame picture = Picture([&] {
        CNewBushouMenuDialog dialog;
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        SQuorDialogParam param = STARTUP_UTIL::MakeDialogParam(&m_Heap, 0x50000, CREGION(0, 0, screen.x, screen.y), 0x1000,
                                                               CNewBushouMenuDialog::kCaption);
        dialog.Initialize(param);
        dialog.DoModal(nullptr);
        made = dialog.nGetMadeCount();
        EXPECT_STREQ(dialog.pszGetCountText(), "  1/150");
    });
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "new_officer_menu", picture));
}

}  // namespace new_officer_gl_test

namespace new_officer_gl_test {

// The face menu with no edited officer: its second entry stands unpushable
// (tests/edit/golden/face_edit_menu.png).
TEST_F(FaceEditGl, TheFaceMenuWithoutEditedOfficers)
{
    bool pushable = true;
    CFaceEditMenuDialog dialog;
    const plat::SGx2Frame picture = SteppedPicture(
        24, 23,
        [&] {
            const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
            SQuorDialogParam param = STARTUP_UTIL::MakeDialogParam(&m_Heap, 0x50000, CREGION(0, 0, screen.x, screen.y),
                                                                   0x1000, CFaceEditMenuDialog::kCaption);
            dialog.Initialize(param);
            dialog.DoModal(nullptr);
        },
        [&] { pushable = dialog.pcGetButton(CFaceEditMenuDialog::ENTRY_FACE_INIT)->isPushable(); });
    EXPECT_FALSE(pushable);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "face_edit_menu", picture));
}

// Another face for a historical officer: the list (every valid officer 0..899, by reading) answered
// with its first row and then cancelled, in the face dialog the second face of the page pushed. The
// officer wears it, and his record, unedited before, holds the scenario values with that face, edited.
TEST_F(FaceEditGl, FaceEditGivesAHistoricalOfficerAnotherFace)
{
    static std::vector<int32_t> s_Listed;
    static int32_t s_nLists;
    s_Listed.clear();
    s_nLists = 0;
    list_run_log::SetListAnswer([](const list_run_log::SListCall& call, int32_t* result) {
        if (s_nLists++ == 0) {
            for (uint32_t i = 0; i < call.uiCount; ++i) {
                s_Listed.push_back(
                    static_cast<int32_t>(static_cast<const CPerson*>(call.pRows[i].pGetData())->eGetNumber()));
            }
        }
        *result = list_run_log::nAnswerList(call, s_nLists == 1 ? 0 : -1);
        return true;
    });
    static int32_t s_nFrame;
    static int32_t s_nTarget;
    s_nFrame = 0;
    s_nTarget = -1;
    CInpEvent::SetFrame([]() -> int32_t {
        if (++s_nFrame == 10) {
            CFaceEditView* view = nullptr;
            CFaceEditDlg* dialog = nullptr;
            for (CView* v = g_WindowSystem.pGetFocusView(); v != nullptr; v = v->pcGetParentView()) {
                view = view != nullptr ? view : dynamic_cast<CFaceEditView*>(v);
                dialog = dialog != nullptr ? dialog : dynamic_cast<CFaceEditDlg*>(v);
            }
            if (view != nullptr && dialog != nullptr) {
                const uint32_t id = view->uiGetId() + CFaceEditView::kButtonIdOffset + 1;
                SEventRecord focus{};
                focus.nType = SEventRecord::kTypeFocus;
                focus.uiId = id;
                view->EventHandle(focus);
                s_nTarget = view->nGetSelectedFace();
                SEventRecord push{};
                push.nType = SEventRecord::kTypePush;
                push.uiId = id;
                view->EventHandle(push);
                dialog->EventHandle(push);
            }
        }
        if (s_nFrame > 60) {
            CInpEvent::s_bCancel = 1;
        }
        StepInputFrame();
        return 0;
    });
    const bool changed = PERSON_EDIT_UTIL::FaceEdit(&m_Heap, nullptr);
    CInpEvent::SetFrame(nullptr);
    list_run_log::SetListAnswer(nullptr);
    EXPECT_LE(s_nFrame, 60);
    EXPECT_EQ(s_nLists, 2);
    std::vector<int32_t> expected;
    for (int32_t n = 0; n < 900; ++n) {
        const CPerson* p = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
        if (p != nullptr && p->IsDataValid()) {
            expected.push_back(n);
        }
    }
    std::vector<int32_t> listed = s_Listed;
    std::sort(listed.begin(), listed.end());
    ASSERT_EQ(listed, expected);
    ASSERT_GE(s_nTarget, 0);
    const int32_t n = s_Listed.front();
    const CPerson* officer = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
    ASSERT_NE(s_nTarget, g_PersonEditManager.GetScenarioFaceID(static_cast<uint32_t>(n)));
    EXPECT_TRUE(changed);
    EXPECT_EQ(officer->nGetFace(), s_nTarget);
    SEditPersonSaveData expect = *g_PersonEditManager.pcGetScenarioRecord(static_cast<uint32_t>(n));
    expect.Set<SEditPersonSaveData::kFace>(s_nTarget);
    expect.Set<SEditPersonSaveData::kEdited>(1);
    const SEditPersonSaveData* record = g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(n))->pGetRecord();
    EXPECT_EQ(std::memcmp(record->aby, expect.aby, sizeof(expect.aby)), 0);
}

}  // namespace new_officer_gl_test
