// The intrusive list: adding at the end, removing, walking order and moving a link between lists.
#include "core/lowlib/quor_base_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The link is the base class, so a list pointer turns back into its item with a static_cast and
// needs no separate node. That cast holds only for links that really are SItem objects, which the
// anchor is not.
struct SItem : CQuorBaseLink {
    explicit SItem(int v) : value(v) {}
    int value;
};

// A list together with the anchor its owner keeps.
struct SOwnedList {
    CQuorBaseLink anchor;
    // Members are built in declaration order, so the anchor exists before the list takes its
    // address. Swapping the two would hand the list an anchor that is not built yet.
    CQuorBaseList list{&anchor};

    // Follows next from the anchor until it comes round to the anchor again. In an empty list the
    // anchor points at itself, so the loop ends at once; the end is never a null pointer.
    std::vector<int> Walk() const
    {
        std::vector<int> values;
        for (CQuorBaseLink* p = anchor.next; p != &anchor; p = p->next) {
            values.push_back(static_cast<SItem*>(p)->value);
        }
        return values;
    }
    // Reads only the previous pointers. A change that repaired next but not previous would pass
    // Walk and show up here.
    std::vector<int> WalkBackwards() const
    {
        std::vector<int> values;
        for (CQuorBaseLink* p = anchor.previous; p != &anchor; p = p->previous) {
            values.push_back(static_cast<SItem*>(p)->value);
        }
        return values;
    }
};

// An unlinked link points at itself in both directions and has no owner; its neighbours are not
// null.
void ExpectUnlinked(const CQuorBaseLink& link)
{
    EXPECT_EQ(link.next, &link);
    EXPECT_EQ(link.previous, &link);
    EXPECT_EQ(link.owner, nullptr);
}

TEST(QuorBaseList, NewLinksAndListsAreEmpty)
{
    SItem item(1);
    ExpectUnlinked(item);
    SOwnedList owned;
    EXPECT_TRUE(owned.Walk().empty());
    EXPECT_EQ(owned.list.anchor, &owned.anchor);
}

TEST(QuorBaseList, AddKeepsInsertionOrderAndRemoveJoinsNeighbours)
{
    SOwnedList owned;
    SItem a(1), b(2), c(3);
    for (SItem* item : {&a, &b, &c}) {
        EXPECT_TRUE(owned.list.bAddLinkLast(item));
        EXPECT_EQ(item->owner, &owned.list);
    }
    EXPECT_EQ(owned.Walk(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(owned.WalkBackwards(), (std::vector<int>{3, 2, 1}));

    // Taking 2 out of 1 2 3 must join 1 and 3 in both directions and reset b, which is then added
    // again below.
    EXPECT_TRUE(owned.list.bRemoveLink(&b));
    ExpectUnlinked(b);
    EXPECT_EQ(a.next, &c);
    EXPECT_EQ(c.previous, &a);
    EXPECT_EQ(owned.Walk(), (std::vector<int>{1, 3}));

    EXPECT_TRUE(owned.list.bAddLinkLast(&b));
    EXPECT_EQ(owned.Walk(), (std::vector<int>{1, 3, 2}));

    // The list is now 1 3 2, so this order removes the first link, then the last, then the only
    // one left.
    for (SItem* item : {&a, &b, &c}) {
        EXPECT_TRUE(owned.list.bRemoveLink(item));
        ExpectUnlinked(*item);
    }
    EXPECT_TRUE(owned.Walk().empty());
    EXPECT_EQ(owned.anchor.next, &owned.anchor);
    EXPECT_EQ(owned.anchor.previous, &owned.anchor);
}

TEST(QuorBaseList, RefusesNullAndTheAnchor)
{
    SOwnedList owned;
    EXPECT_FALSE(owned.list.bAddLinkLast(nullptr));
    EXPECT_FALSE(owned.list.bRemoveLink(nullptr));
    EXPECT_FALSE(owned.list.bAddLinkLast(&owned.anchor));
    EXPECT_TRUE(owned.Walk().empty());
}

TEST(QuorBaseList, RemovingAnUnlinkedLinkChangesNothing)
{
    SOwnedList owned;
    SItem a(1), loose(9);
    owned.list.bAddLinkLast(&a);
    // Removing a link that is in no list counts as success, unlike removing null, which returns
    // false.
    EXPECT_TRUE(owned.list.bRemoveLink(&loose));
    ExpectUnlinked(loose);
    EXPECT_EQ(owned.Walk(), (std::vector<int>{1}));
}

TEST(QuorBaseList, AddingALinkedLinkMovesItWithoutBreakingItsOldList)
{
    SOwnedList first;
    SOwnedList second;
    SItem a(1), b(2), c(3);
    first.list.bAddLinkLast(&a);
    first.list.bAddLinkLast(&b);
    first.list.bAddLinkLast(&c);

    // b is still linked in the first list here. The add has to take it out there, joining 1 and 3,
    // before it ends up in the second list with a new owner.
    EXPECT_TRUE(second.list.bAddLinkLast(&b));
    EXPECT_EQ(b.owner, &second.list);
    EXPECT_EQ(first.Walk(), (std::vector<int>{1, 3}));
    EXPECT_EQ(first.WalkBackwards(), (std::vector<int>{3, 1}));
    EXPECT_EQ(second.Walk(), (std::vector<int>{2}));

    // Adding the last element again to its own list leaves it last, once.
    EXPECT_TRUE(first.list.bAddLinkLast(&c));
    // a is the first of 1 3, so adding it again moves it to the end and gives 3 1, with no second
    // entry.
    EXPECT_TRUE(first.list.bAddLinkLast(&a));
    EXPECT_EQ(first.Walk(), (std::vector<int>{3, 1}));
    EXPECT_EQ(first.WalkBackwards(), (std::vector<int>{1, 3}));
}

// Inserting and moving next to a link: each case starts from the list 1 2 3 and names the link moved
// (or a new link 9 inserted) and its new neighbour; moving a link next to itself or to where it is
// already changes nothing.
TEST(QuorBaseList, InsertAndMoveBesideALink)
{
    enum EOp { INSERT_PREV, INSERT_NEXT, MOVE_PREV, MOVE_NEXT };
    struct SCase {
        EOp eOp;
        int nLink;   // 9: the new link
        int nWhere;  // 0: the anchor
        std::vector<int> expected;
    };
    // The anchor sits between the last link and the first, so previous to it means the end of the
    // list and next to it the front: 9 inserted before the anchor gives 1 2 3 9, after it 9 1 2 3.
    const SCase cases[] = {
        {INSERT_PREV, 9, 1, {9, 1, 2, 3}},     {INSERT_NEXT, 9, 3, {1, 2, 3, 9}},
        {INSERT_PREV, 9, 0, {1, 2, 3, 9}},     {INSERT_NEXT, 9, 0, {9, 1, 2, 3}},
        {MOVE_PREV, 3, 1, {3, 1, 2}},          {MOVE_NEXT, 1, 3, {2, 3, 1}},
        {MOVE_NEXT, 1, 2, {2, 1, 3}},          {MOVE_PREV, 3, 2, {1, 3, 2}},
        {MOVE_PREV, 2, 3, {1, 2, 3}},          {MOVE_NEXT, 2, 1, {1, 2, 3}},
        {MOVE_NEXT, 2, 2, {1, 2, 3}},          {MOVE_PREV, 1, 0, {2, 3, 1}},
    };
    for (const SCase& c : cases) {
        SOwnedList owned;
        SItem items[] = {SItem(1), SItem(2), SItem(3)};
        SItem fresh(9);
        for (SItem& item : items) {
            owned.list.bAddLinkLast(&item);
        }
        CQuorBaseLink* link = c.nLink == 9 ? static_cast<CQuorBaseLink*>(&fresh) : &items[c.nLink - 1];
        // Links are numbered from 1, so 3 is items[2]. Zero has to be tested first, as it would
        // otherwise index items[-1].
        CQuorBaseLink* where = c.nWhere == 0 ? &owned.anchor : &items[c.nWhere - 1];
        bool ok = false;
        switch (c.eOp) {
        case INSERT_PREV: ok = owned.list.bInsertLinkPrev(link, where); break;
        case INSERT_NEXT: ok = owned.list.bInsertLinkNext(link, where); break;
        case MOVE_PREV: ok = owned.list.bMoveLinkPrev(link, where); break;
        case MOVE_NEXT: ok = owned.list.bMoveLinkNext(link, where); break;
        }
        EXPECT_TRUE(ok) << c.eOp << " " << c.nLink << " " << c.nWhere;
        EXPECT_EQ(owned.Walk(), c.expected) << c.eOp << " " << c.nLink << " " << c.nWhere;
        // The expected order reversed, so 9 1 2 3 must read 3 2 1 9 through the previous pointers.
        std::vector<int> backwards(c.expected.rbegin(), c.expected.rend());
        EXPECT_EQ(owned.WalkBackwards(), backwards) << c.eOp << " " << c.nLink << " " << c.nWhere;
        EXPECT_EQ(link->owner, &owned.list);
        // The items are declared after the list's anchor and so are destroyed before it; unlinking
        // them here leaves the ring with no pointer to a dead item. In the move cases fresh was
        // never linked, and removing it changes nothing.
        for (SItem& item : items) {
            owned.list.bRemoveLink(&item);
        }
        owned.list.bRemoveLink(&fresh);
    }
    SOwnedList owned;
    SItem a(1);
    // Null is refused in either position, and a must come out still unlinked, so a refused call
    // may not change the link it was given.
    EXPECT_FALSE(owned.list.bInsertLinkPrev(nullptr, &owned.anchor));
    EXPECT_FALSE(owned.list.bInsertLinkNext(&a, nullptr));
    EXPECT_FALSE(owned.list.bMoveLinkPrev(nullptr, &owned.anchor));
    EXPECT_FALSE(owned.list.bMoveLinkNext(&a, nullptr));
    ExpectUnlinked(a);
}

}  // namespace
