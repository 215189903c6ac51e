// The record-handle base: default validity and turning a handle back into its slot.
#include "gamedata/object.h"

#include <gtest/gtest.h>

namespace {

// Small handle classes with fixed kinds drive the base class from outside. One test compares the
// default validity answer with an override and fixes which kind names share a number. The other
// turns addresses inside a local array back into slot numbers, where the class of a different kind
// serves as the handle to be refused.
class CKindFive : public CObject {
public:
    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_CITY_TYPE; }
    int32_t m_nWork = 0;
};
class CAlsoKindFive : public CObject {
public:
    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_CAMPAIGN_STAGE; }
};
class CKindThree : public CObject {
public:
    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_CITY; }
    bool IsDataValid() const override { return false; }
};

TEST(Object, SharedKindNumbersAndValidity) {
    EXPECT_EQ(OBJECT_KIND_PERSON, 2);
    // These names are equal numbers, so a kind check cannot tell such records apart.
    EXPECT_EQ(OBJECT_KIND_EDIT_PERSON, OBJECT_KIND_PERSON);
    EXPECT_EQ(OBJECT_KIND_CAMPAIGN_DATA, OBJECT_KIND_PERSON);
    EXPECT_EQ(OBJECT_KIND_NET_USER2, OBJECT_KIND_NET_USER);
    EXPECT_EQ(OBJECT_KIND_KIZUNA, 70);
    EXPECT_TRUE(CKindFive().IsDataValid());
    EXPECT_FALSE(CKindThree().IsDataValid());
}

TEST(Object, GetDataAddressIndex) {
    CKindFive handles[6];
    CAlsoKindFive other;
    CKindThree three;
    const int32_t size = sizeof(CKindFive);
    EXPECT_EQ(CObject::GetDataAddressIndex(&handles[0], &handles[0], size), 0);
    for (int32_t k = 0; k < 6; ++k) {
        // Slot 4 lies 4 * size bytes after the first, and dividing by size gives back 4.
        EXPECT_EQ(CObject::GetDataAddressIndex(&handles[k], &handles[0], size), k);
    }
    // Signed: a handle before the first gives a negative slot.
    EXPECT_EQ(CObject::GetDataAddressIndex(&handles[1], &handles[3], size), -2);
    // Refusals give 0.
    EXPECT_EQ(CObject::GetDataAddressIndex(nullptr, &handles[0], size), 0);
    EXPECT_EQ(CObject::GetDataAddressIndex(&handles[4], nullptr, size), 0);
    EXPECT_EQ(CObject::GetDataAddressIndex(&handles[4], &handles[0], 0), 0);
    EXPECT_EQ(CObject::GetDataAddressIndex(&handles[4], &handles[0], -size), 0);
    // Both addresses and the size are usable here, so the differing kind alone causes the 0.
    EXPECT_EQ(CObject::GetDataAddressIndex(&three, &handles[0], size), 0);
    // Two classes of one kind number are not told apart.
    const int64_t distance = reinterpret_cast<intptr_t>(&other) - reinterpret_cast<intptr_t>(&handles[0]);
    // The division drops any remainder towards zero.
    EXPECT_EQ(CObject::GetDataAddressIndex(&other, &handles[0], size), static_cast<int32_t>(distance / size));
}

}  // namespace
