// Message arguments: records go to the slot of their kind (others and null fill none), texts are
// copied and cut on a character boundary, out-of-range slots are ignored, copies carry their own
// texts, and Initialize clears the slots but keeps the message number.
#include "text/msg_args.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/tactics.h"
#include "gamedata/technology.h"
#include "support/case_draw.h"
#include "support/made_messages.h"
#include "text/vqx_msg_mgr.h"

namespace msg_args_test {

// One handle of every accepted kind (unbound: only their kind matters here).
struct SHandles {
    CPerson person;
    CForce force;
    CDistrict district;
    CCity city;
    CGunzei gunzei;
    CButai butai;
    CHisaku hisaku;
    CTechnology technology;
    CItem item;
    CForeignerForce foreignerForce;
    CForeignerDistrict foreignerDistrict;
    CForeignerGunzei foreignerGunzei;
    CCityTech cityTech;
};

// Every getter at slot n, as plain pointers, in one order.
std::vector<const CObject*> AllAt(const CMsgArgs& a, int32_t n)
{
    return {a.GetPerson(n),         a.GetForce(n),         a.GetDistrict(n),         a.GetCity(n),
            a.GetGunzei(n),         a.GetButai(n),         a.GetHisaku(n),           a.GetTechnology(n),
            a.GetItem(n),           a.GetForeignerForce(n), a.GetForeignerDistrict(n), a.GetForeignerGunzei(n),
            a.GetCityTech(n)};
}

std::vector<const CObject*> AllOf(const SHandles& h)
{
    return {&h.person,         &h.force,          &h.district,          &h.city,
            &h.gunzei,         &h.butai,          &h.hisaku,            &h.technology,
            &h.item,           &h.foreignerForce, &h.foreignerDistrict, &h.foreignerGunzei,
            &h.cityTech};
}

TEST(MsgArgsTest, SetBaseFillsTheSlotOfTheRecordsKindOnly)
{
    SHandles h;
    const std::vector<const CObject*> objects = AllOf(h);
    for (size_t k = 0; k < objects.size(); ++k) {
        SCOPED_TRACE(k);
        CMsgArgs args(7);
        args.SetBase(8, objects[k]);
        const std::vector<const CObject*> got = AllAt(args, 8);
        for (size_t j = 0; j < got.size(); ++j) {
            EXPECT_EQ(got[j], j == k ? objects[k] : nullptr) << j;
        }
        for (const CObject* other : AllAt(args, 0)) {
            EXPECT_EQ(other, nullptr);
        }
    }
}

TEST(MsgArgsTest, TheKindSettersMatchSetBase)
{
    SHandles h;
    CMsgArgs viaBase(1);
    CMsgArgs viaSetters(1);
    for (const CObject* object : AllOf(h)) {
        viaBase.SetBase(4, object);
    }
    viaSetters.SetSp(4, &h.person);
    viaSetters.SetForce(4, &h.force);
    viaSetters.SetDistrict(4, &h.district);
    viaSetters.SetCity(4, &h.city);
    viaSetters.SetGunzei(4, &h.gunzei);
    viaSetters.SetButai(4, &h.butai);
    viaSetters.SetHisaku(4, &h.hisaku);
    viaSetters.SetTechnology(4, &h.technology);
    viaSetters.SetItem(4, &h.item);
    viaSetters.SetForeignerForce(4, &h.foreignerForce);
    viaSetters.SetForeignerDistrict(4, &h.foreignerDistrict);
    viaSetters.SetForeignerGunzei(4, &h.foreignerGunzei);
    viaSetters.SetCityTech(4, &h.cityTech);
    EXPECT_EQ(AllAt(viaSetters, 4), AllOf(h));
    EXPECT_EQ(AllAt(viaBase, 4), AllOf(h));
    // Both list their calls the same way, so both build the same placeholder text.
    EXPECT_STREQ(CreateMessage(viaBase), std::string(CreateMessage(viaSetters)).c_str());
}

TEST(MsgArgsTest, NullOtherKindsAndOutOfRangeSlotsFillNothing)
{
    SHandles h;
    CTactics tactic;  // a record kind messages have no slot for
    CMsgArgs args(3);
    args.SetBase(0, &h.person);
    args.SetBase(0, nullptr);
    args.SetBase(1, &tactic);
    for (const int32_t n : {9, 10, -1}) {
        args.SetBase(n, &h.city);
        args.SetSp(n, &h.person);
        args.SetNum(n, 99);
        args.SetStr(n, "lost");
        EXPECT_EQ(args.GetCity(n), nullptr) << n;
        EXPECT_EQ(args.GetPerson(n), nullptr) << n;
        EXPECT_EQ(args.GetNumber(n), 0) << n;
        EXPECT_EQ(args.GetString(n), nullptr) << n;
    }
    EXPECT_EQ(args.GetPerson(0), &h.person);  // the null record left slot 0 as it was
    for (int32_t n = 1; n < 9; ++n) {
        for (const CObject* object : AllAt(args, n)) {
            EXPECT_EQ(object, nullptr) << n;
        }
    }
}

TEST(MsgArgsTest, SetStrCutsAt63BytesOnACharacterBoundary)
{
    const std::string ascii(100, 'a');
    // 31 double-byte characters (62 bytes) then one more: the 64th byte would split it.
    std::string split(62, '\0');
    for (size_t i = 0; i < split.size(); i += 2) {
        split[i] = '\x82';
        split[i + 1] = '\xA0';
    }
    const std::string splitFull = split + "\x83\x41" + "tail";
    const std::string fitsExactly = "a" + split;  // 63 bytes ending in a whole character
    const std::string fitsExactlyThenMore = fitsExactly + "\x83\x41";
    const struct {
        const char* pszLabel;
        const char* pszText;
        std::string strKept;
    } cases[] = {
        {"short", "Lu Bu", "Lu Bu"},
        {"100 bytes keep 63", ascii.c_str(), ascii.substr(0, 63)},
        {"a double-byte character across the cut is dropped whole", splitFull.c_str(), split},
        {"63 bytes ending on a whole character", fitsExactlyThenMore.c_str(), fitsExactly},
        {"null clears", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLabel);
        CMsgArgs args(1);
        args.SetStr(8, "previous text in the slot");
        args.SetStr(8, c.pszText);
        EXPECT_EQ(std::string(args.GetString(8)), c.strKept);
        // The slot stays zero after the text, to its end.
        const char* slot = args.GetString(8);
        for (uint32_t i = static_cast<uint32_t>(c.strKept.size()); i < CMsgArgs::kTextSize; ++i) {
            EXPECT_EQ(slot[i], '\0') << i;
        }
    }
}

TEST(MsgArgsTest, TextsAreCopiedWhenSet)
{
    char name[] = "Cao Cao";
    CMsgArgs args(2);
    args.SetStr(0, name);
    std::strcpy(name, "changed");
    EXPECT_STREQ(args.GetString(0), "Cao Cao");
    EXPECT_EQ(made_messages::strForm(args), "#2 s0=Cao Cao");
}

TEST(MsgArgsTest, FreshArgumentsHaveEmptyTextsAndNoMessage)
{
    const CMsgArgs none;
    EXPECT_EQ(none.uiGetMessageNumber(), CMsgArgs::kNoMessage);
    const CMsgArgs args(5);
    ASSERT_NE(args.GetString(3), nullptr);
    EXPECT_STREQ(args.GetString(3), "");
    EXPECT_EQ(args.GetNumber(3), 0);
}

TEST(MsgArgsTest, CopiesCarryTheirOwnTextsAndInitializeKeepsTheNumber)
{
    SHandles h;
    CMsgArgs args(40);
    args.SetSp(2, &h.person);
    args.SetNum(1, -7);
    args.SetStr(0, "first");

    CMsgArgs copy(0);
    copy = args;
    CMsgArgs constructed(args);
    args.SetStr(0, "second");
    for (const CMsgArgs* c : {static_cast<const CMsgArgs*>(&copy), static_cast<const CMsgArgs*>(&constructed)}) {
        EXPECT_EQ(c->uiGetMessageNumber(), 40u);
        EXPECT_EQ(c->GetPerson(2), &h.person);
        EXPECT_EQ(c->GetNumber(1), -7);
        EXPECT_STREQ(c->GetString(0), "first");
        EXPECT_EQ(made_messages::strForm(*c), "#40 b2.2 n1=-7 s0=first");
    }

    args.Initialize();
    EXPECT_EQ(args.uiGetMessageNumber(), 40u);
    EXPECT_EQ(args.GetPerson(2), nullptr);
    EXPECT_EQ(args.GetNumber(1), 0);
    EXPECT_STREQ(args.GetString(0), "");
    EXPECT_EQ(args.uiGetArgCount(), 0u);
    EXPECT_EQ(made_messages::strForm(args), "#40");
    args.SetMsgID(41);
    EXPECT_EQ(args.uiGetMessageNumber(), 41u);
}

TEST(MsgArgsTest, TheArgumentsListEveryCallInTheOrderFirstMade)
{
    SHandles h;
    CTactics tactic;
    CMsgArgs args(5357);
    args.SetBase(0, &h.force);
    args.SetNum(0, 1);
    args.SetBase(0, &h.city);
    args.SetBase(1, nullptr);
    args.SetBase(2, &tactic);
    args.SetNum(0, 2);  // replaces the listed number in place
    args.SetStr(12, "far");
    EXPECT_EQ(made_messages::strForm(args), "#5357 b6.0 n0=2 b3.0 b-1.1 b23.2 s12=far");
    EXPECT_EQ(args.pGetBase(OBJECT_KIND_CITY, 0), &h.city);
    EXPECT_EQ(args.pGetBase(OBJECT_KIND_TACTICS, 2), &tactic);
}

// Everything a reader of the arguments sees: the number, every slot of every kind, text and number,
// and the list of calls with each listed text.
std::string strEverything(const CMsgArgs& a)
{
    std::string out = std::to_string(a.uiGetMessageNumber());
    for (int32_t n = 0; n < static_cast<int32_t>(CMsgArgs::kSlotMax); ++n) {
        for (const CObject* object : AllAt(a, n)) {
            out += " " + std::to_string(reinterpret_cast<uintptr_t>(object));
        }
        out += " '" + std::string(a.GetString(n)) + "' " + std::to_string(a.GetNumber(n));
    }
    for (uint32_t i = 0; const CMsgArgs::SArg* arg = a.pGetArg(i); ++i) {
        out += " [" + std::to_string(arg->eKind) + " " + std::to_string(arg->nSlot) + " " +
               std::to_string(arg->nObjectKind) + " " + std::to_string(reinterpret_cast<uintptr_t>(arg->pObject)) +
               " " + std::to_string(arg->nValue) + " " + (arg->pszText != nullptr ? arg->pszText : "-") + "]";
    }
    return out;
}

// Random arguments, copied by construction and by assignment over arguments of their own, read the
// same as the original; each copy's listed texts of slots 0..8 are its own; Initialize leaves what a
// fresh object of the number holds.
TEST(MsgArgsTest, CopiesAndClearsOfRandomArgumentsReadAsTheirOriginal)
{
    SHandles h;
    const std::vector<const CObject*> objects = AllOf(h);
    const char* const texts[] = {"", "a", "far", "\x82\xa0\x82\xa2 long enough to be cut at sixty-three bytes, past them"};
    testsupport::CCaseDraw draw(61);
    const auto fill = [&](CMsgArgs& a, int32_t calls) {
        for (int32_t c = 0; c < calls; ++c) {
            const int32_t slot = draw(12);  // slots 9..11 are listed only
            switch (draw(4)) {
            case 0: a.SetBase(slot, objects[static_cast<size_t>(draw(static_cast<int32_t>(objects.size())))]); break;
            case 1: a.SetBase(slot, nullptr); break;
            case 2: a.SetNum(slot, draw(2000) - 1000); break;
            default: a.SetStr(slot, texts[draw(4)]); break;
            }
        }
    };
    for (int32_t trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        CMsgArgs original(static_cast<uint32_t>(draw(6000)));
        fill(original, draw(24));
        const std::string seen = strEverything(original);
        const CMsgArgs constructed(original);
        CMsgArgs assigned(7);
        fill(assigned, draw(24));
        assigned = original;
        for (const CMsgArgs* copy : {&constructed, static_cast<const CMsgArgs*>(&assigned)}) {
            EXPECT_EQ(strEverything(*copy), seen);
            for (uint32_t i = 0; const CMsgArgs::SArg* arg = copy->pGetArg(i); ++i) {
                if (arg->eKind == CMsgArgs::ARG_STR && arg->nSlot >= 0 && arg->nSlot < static_cast<int32_t>(CMsgArgs::kSlotMax)) {
                    EXPECT_EQ(arg->pszText, copy->GetString(arg->nSlot));
                }
            }
        }
        assigned.Initialize();
        EXPECT_EQ(strEverything(assigned), strEverything(CMsgArgs(original.uiGetMessageNumber())));
    }
}

// Without a started message manager a message is the empty text; it is still recorded with its number
// and its arguments as they were when it was made.
TEST(MsgArgsTest, WithoutAStartedManagerAMessageIsEmptyAndRecorded)
{
    ASSERT_FALSE(isVQXMSGMGRInit());
    SHandles h;
    ClearCreatedMessages();
    CMsgArgs args(5040);
    args.SetSp(0, &h.person);
    args.SetNum(1, 12);
    args.SetStr(2, "far");
    const char* text = CreateMessage(args);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
    args.SetNum(1, 13);  // later changes are not the made message's
    ASSERT_EQ(uiGetCreatedMessageCount(), 1u);
    const SCreatedMessage* made = pGetCreatedMessage(0);
    EXPECT_EQ(made_messages::strForm(made->args), "#5040 b2.0 n1=12 s2=far");
    EXPECT_EQ(made->args.GetPerson(0), &h.person);
    EXPECT_STREQ(made->szText, "");
    EXPECT_STREQ(CreateMessage(CMsgArgs()), "");
    EXPECT_EQ(uiGetCreatedMessageCount(), 2u);
    ClearCreatedMessages();
}

}  // namespace msg_args_test
