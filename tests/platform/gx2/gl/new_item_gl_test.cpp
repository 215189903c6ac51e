// The item picture chooser on the gl backend, where the image cache knows which item stills exist:
// the candidates dealt into two categories of 150, the category and page keys, an empty place
// refused, a stored picture outside the stills opened at category 0, page 0 with none held, and a
// decided picture that leaves the rest of its word.
#include <gtest/gtest.h>

#include <string>

#include "edit/creation/item_still_edit_view.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/stand_in_journal.h"
#include "person_edit_gl_fixture.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/widgets/quor_button.h"

namespace new_item_gl_test {

using SI = SItemSaveData;
constexpr int32_t kFirst = CItem::kTourokuFirst;

class NewItemGl : public person_edit_gl_fixture::PersonEditViewGl {
protected:
    // Made item slot 0 in use, its record numbered as a loaded scenario's.
    static CItem* Made()
    {
        CItem* item = cGetItemElement()->pcGetItem(static_cast<EItem>(kFirst));
        item->pGetRecord()->Set<SI::kNumber>(kFirst);
        item->InvalidateItem();
        item->pGetRecord()->aby[SI::kName.uiOffset] = 'a';
        return item;
    }
};

// The picture chooser over every still: category 0 holds 0..149 in ten pages and category 1 150..219
// in five; pages and categories step round; an empty place is refused; a stored picture that is no
// candidate opens at category 0, page 0 with no button held; a decided picture keeps the word's other
// fields.
TEST_F(NewItemGl, ThePictureChoosersCategoriesPagesAndRefusals)
{
    quorframebuffer* cache = GetQuorFrameBuffer();
    ASSERT_NE(cache, nullptr);
    for (int32_t s = 0; s < CItemStillEditView::kStillNum; ++s) {
        cache->SetValidItemStillID(s);
    }
    CItem* item = Made();
    item->SetOwnerOnlyStartup(static_cast<EPerson>(12));
    item->SetStatus(static_cast<EItemStatus>(2));
    CItemStillEditView view(item);
    view.Create(0x3000, 0x10000, CREGION(0, 0, CItemStillEditView::kWidth, CItemStillEditView::kHeight), nullptr,
                &m_Heap);
    EXPECT_EQ(view.nGetPlace(0, 149), 149);
    EXPECT_EQ(view.nGetPlace(1, 69), 219);
    EXPECT_EQ(view.nGetPlace(1, 70), -1);
    view.RefreshData();
    EXPECT_EQ(view.GetCurrentGroupNum(), 10);
    EXPECT_NE(std::string(view.pszGetGuide(1)).find("1/10"), std::string::npos) << view.pszGetGuide(1);
    view.on_r2_up(nullptr);
    EXPECT_EQ(view.nGetCategory(), 1);
    EXPECT_EQ(view.GetCurrentGroupNum(), 5);
    view.on_l1_up(nullptr);
    EXPECT_EQ(view.nGetPage(), 4);
    EXPECT_NE(std::string(view.pszGetGuide(1)).find("5/5"), std::string::npos) << view.pszGetGuide(1);
    view.on_r1_up(nullptr);
    EXPECT_EQ(view.nGetPage(), 0);
    // Page 5 of category 1 holds ten: its last five places are empty, and deciding one is refused.
    view.on_l1_up(nullptr);
    SEventRecord focus{};
    focus.nType = SEventRecord::kTypeFocus;
    focus.uiId = view.uiGetId() + CItemStillEditView::kButtonIdOffset + 12;
    view.EventHandle(focus);
    EXPECT_EQ(view.nGetCurrent(), -1);
    g_StandInJournal.Clear();
    view.on_ru_up(nullptr);
    const int32_t sound = g_StandInJournal.nFind("sndmgrPlaySE");
    ASSERT_GE(sound, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(sound))->anArg[0], 5);
    EXPECT_FALSE(view.isDone());
    EXPECT_EQ(item->nGetStill(), 0);
    // Picture 200, on page 4 of category 1, decided: the owner and status stay.
    view.on_l1_up(nullptr);
    focus.uiId = view.uiGetId() + CItemStillEditView::kButtonIdOffset + 5;
    view.EventHandle(focus);
    EXPECT_EQ(view.nGetCurrent(), 200);
    view.on_ru_up(nullptr);
    EXPECT_TRUE(view.isDone());
    EXPECT_EQ(item->nGetStill(), 200);
    EXPECT_EQ(item->eGetOwner(), static_cast<EPerson>(12));
    EXPECT_EQ(static_cast<int32_t>(item->eGetStatus()), 2);
    // A stored picture outside the stills (a damaged file) opens at category 0, page 0, none held.
    item->pGetRecord()->Set<SI::kStill>(500);
    view.RefreshData();
    EXPECT_EQ(view.nGetCategory(), 0);
    EXPECT_EQ(view.nGetPage(), 0);
    for (int32_t k = 0; k < CItemStillEditView::kButtonNum; ++k) {
        EXPECT_FALSE(view.isHeld(k)) << k;
    }
    view.Destroy();
}

}  // namespace new_item_gl_test
