// The container commands over the small realm: set by record kind, limit and exclude by a condition
// on an attribute, search, sort by a key descriptor, shuffle and reverse, the selections and their
// clip (clamped to the entries), pick out, pushes (on a full container ignored), the list window's
// refusal of an empty or full container and the container rebuilt from the rows the player chose.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "event_script_fixture.h"
#include "events/event_container.h"
#include "events/event_list_select.h"
#include "events/event_manager.h"
#include "events/event_valuate_data.h"
#include "params/param_city.h"
#include "params/param_district.h"
#include "params/param_person.h"
#include "params/param_force.h"
#include "support/lists/list_script.h"

namespace {

using event_test::Bytes;

constexpr uint8_t kCityKind = 28;
constexpr uint8_t kSoldierSelector = 37;

// A descriptor's eight bytes.
void PutDesc(Bytes& out, uint8_t kind, uint8_t selector, int32_t operand) {
    const auto u = static_cast<uint32_t>(operand);
    out.insert(out.end(), {kind, selector, 0, 0, static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8),
                           static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 24)});
}

// A set, limit, exclude or search command: the kind, the comparison, the number compared with and
// the cities' soldiers as the attribute.
Bytes SetCommand(uint8_t opcode, uint8_t kind, uint8_t comparison, int32_t value) {
    Bytes c = {opcode, kind, comparison, 0};
    PutDesc(c, 0, 0, value);
    PutDesc(c, kCityKind, kSoldierSelector, 0);
    return c;
}

std::vector<int16_t> Ids(const CEventContainer& container) {
    std::vector<int16_t> ids;
    for (int32_t i = 0; i < container.nGetCount(); ++i) {
        ids.push_back(container.shGetId(i));
    }
    return ids;
}

class EventContainerCommands : public event_test::EventScriptTest {
protected:
    void SetUp() override {
        EventScriptTest::SetUp();
        Soldiers(kCity, 500);
        Soldiers(7, 900);
    }
    static void Soldiers(int32_t city, int32_t soldiers) {
        Bytes d;
        PutDesc(d, kCityKind, kSoldierSelector, city);
        CEventValuateData().UpdateData(reinterpret_cast<const SEvDescHead*>(d.data()), soldiers);
    }
    static CEventContainer& Main() { return EventEnvironmentUpdatable()->GetContainer(); }
    // Runs one command through a player.
    static void Run(Bytes command) {
        command.insert(command.end(), {0, 0, 0, 0});
        CEventScriptPlayer player;
        player.Play(command.data(), static_cast<uint32_t>(command.size()));
        ASSERT_FALSE(player.isBroken());
    }
    static void Fill(std::initializer_list<int16_t> ids) {
        Main().Reset();
        for (int16_t id : ids) {
            Main().Push(id);
        }
    }
};

TEST_F(EventContainerCommands, SetLimitExcludeAndSearchWorkOnAttributes) {
    Run({21, 78, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Main().nGetCount(), 1500);
    EXPECT_EQ(Main().shGetId(1499), 1499);
    EXPECT_EQ(Main().nGetSelect(), 0);
    Run({21, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Main().nGetCount(), 0);
    EXPECT_EQ(Main().nGetSelect(), -1);
    EXPECT_EQ(Main().uiGetDataKind(), 5u);

    Run(SetCommand(21, kCityKind, 5, 100));  // soldiers above 100
    EXPECT_EQ(Ids(Main()), (std::vector<int16_t>{kCity, 7}));
    Run(SetCommand(21, kCityKind, 7, 0));
    Run(SetCommand(23, 0, 5, 100));
    EXPECT_EQ(Main().nGetCount(), 38);
    Run(SetCommand(21, kCityKind, 7, 0));
    Run(SetCommand(22, 0, 6, 100));  // an unknown comparison keeps nothing ...
    EXPECT_EQ(Main().nGetCount(), 0);
    Run(SetCommand(21, kCityKind, 7, 0));
    Run(SetCommand(23, 0, 6, 100));  // ... and excludes nothing
    EXPECT_EQ(Main().nGetCount(), 40);
    Run(SetCommand(22, 0, 7, 100));  // no condition: nothing changes
    EXPECT_EQ(Main().nGetCount(), 40);

    Run(SetCommand(24, 0, 0, 900));
    EXPECT_EQ(Main().nGetSelect(), 7);
    EXPECT_EQ(Main().nGetCount(), 40);
    Run(SetCommand(24, 0, 0, 901));
    EXPECT_EQ(Main().nGetSelect(), -1);
}

TEST_F(EventContainerCommands, SortOrdersByTheKeyShufflesAndReverses) {
    Fill({7, 20, kCity});
    Bytes byKey = {27, 0, 0, 3};
    PutDesc(byKey, kCityKind, kSoldierSelector, 0);
    Run(byKey);  // order 0: the largest first
    EXPECT_EQ(Ids(Main()), (std::vector<int16_t>{7, kCity, 20}));
    byKey[2] = 1;
    Run(byKey);
    EXPECT_EQ(Ids(Main()), (std::vector<int16_t>{20, kCity, 7}));
    Run({27, 2, 0, 1});
    EXPECT_EQ(Ids(Main()), (std::vector<int16_t>{7, kCity, 20}));
    Run({27, 1, 0, 1});
    std::vector<int16_t> shuffled = Ids(Main());
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int16_t>{kCity, 7, 20}));
    byKey[4] = 0;  // a key that is not a standard descriptor sorts nothing
    Fill({7, 20, kCity});
    Run(byKey);
    EXPECT_EQ(Ids(Main()), (std::vector<int16_t>{7, 20, kCity}));
}

TEST_F(EventContainerCommands, SelectionsKeepPartsAndTheClipStaysWithinTheEntries) {
    struct SCase {
        uint8_t byKind;
        uint16_t ushParam;
        int32_t nSelect;
        std::vector<int16_t> aKept;
    };
    const SCase cases[] = {
        {0, 0, 2, {10, 11}},         {0, 1, 2, {10, 11, 12}}, {0, 2, 2, {12, 13, 14}}, {0, 3, 2, {13, 14}},
        {0, 3, -1, {}},              {0, 9, 2, {10, 11, 12, 13, 14}},
        {1, 2, 0, {10, 11}},         {1, 300, 0, {10, 11, 12, 13, 14}},
        {2, 3, 0, {13, 14}},         {2, 9, 0, {}},
        {3, 0, 0, {10, 12, 14}},     {3, 1, 0, {11, 13}},     {3, 2, 0, {10, 11, 12, 13, 14}},
        {9, 1, 0, {10, 11, 12, 13, 14}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.byKind) + " " + std::to_string(c.ushParam));
        Fill({10, 11, 12, 13, 14});
        Main().SetSelect(c.nSelect);
        Run({25, c.byKind, static_cast<uint8_t>(c.ushParam), static_cast<uint8_t>(c.ushParam >> 8)});
        EXPECT_EQ(Ids(Main()), c.aKept);
    }
}

TEST_F(EventContainerCommands, PickOutCopyAndPushes) {
    Fill({});
    SetVar(40, 77);
    CEventScriptPlayer::SetConditionFlag(1);
    Run({28, 40, 2, 0});
    EXPECT_EQ(Var(40), 77);
    EXPECT_EQ(CEventScriptPlayer::nGetConditionFlag(), 0);
    Fill({5, 6});
    Run({28, 40, 1, 0});
    EXPECT_EQ(Var(40), 6);
    EXPECT_EQ(CEventScriptPlayer::nGetConditionFlag(), 1);

    Run({26, 0, 0, 0});  // backup := main
    Run(SetCommand(21, kCityKind, 7, 0));
    Run({26, 1, 0, 0});  // main := backup, keeping the kind
    EXPECT_EQ(Ids(Main()), (std::vector<int16_t>{5, 6}));
    EXPECT_EQ(Main().uiGetDataKind(), kCityKind);

    SetVar(40, 70000);
    Run({98, 0, 40, 0});
    EXPECT_EQ(Ids(Main()), (std::vector<int16_t>{4464, 5, 6}));
    Run({73, 0, 0, 0});
    EXPECT_EQ(Main().nGetCount(), 0);
    SetVar(40, 3);
    for (int32_t i = 0; i < CEventContainer::kCapacity + 2; ++i) {
        Run({99, 0, 40, 0});
    }
    EXPECT_EQ(Main().nGetCount(), CEventContainer::kCapacity);
    SetVar(40, 4);
    Run({98, 0, 40, 0});
    EXPECT_EQ(Main().shGetId(0), 3);
    EXPECT_EQ(Main().nGetCount(), CEventContainer::kCapacity);
}

TEST_F(EventContainerCommands, TheListWindowRefusesAnEmptyOrFullContainer) {
    EXPECT_FALSE(event_list_select::isOpenable(0));
    EXPECT_TRUE(event_list_select::isOpenable(1));
    EXPECT_TRUE(event_list_select::isOpenable(1535));
    EXPECT_FALSE(event_list_select::isOpenable(CEventContainer::kCapacity));
    Fill({});
    Run({110, 0, 0, 0, 1, 0, 1, 0});
    EXPECT_EQ(Main().nGetCount(), 0);
}

// The list shows the container's records of its kind and the container keeps the rows chosen, as
// their records' numbers; a list left without a choice empties it.
TEST_F(EventContainerCommands, TheListWindowKeepsTheRowsChosen) {
    list_ctrl_script::Clear();
    struct SCase {
        uint8_t kind;
        std::vector<int16_t> ids;
        int32_t choice;
        std::vector<int16_t> kept;
        const LIST_TAB_PARAM* tabs;  // the kind's own columns: the list control's default set
    };
    const SCase cases[] = {
        {kCityKind, {7, kCity}, 1, {kCity}, SParamCity::pGetTabSet(SParamCity::kTabSetCityList)},
        {78, {30, 12}, 0, {30}, SParamPerson::pGetTabSet(1)},
        {35, {6, kDistrict}, 0, {6}, SParamDistrict::pGetTabSet(SParamDistrict::kTabSetDistrictList)},
        {kCityKind, {7, kCity}, -1, {}, SParamCity::pGetTabSet(SParamCity::kTabSetCityList)},
        {43, {3, 1}, 1, {1}, SParamForce::pGetTabSet(3)},
        {5, {4}, 0, {0}, nullptr},
    };
    for (const SCase& c : cases) {
        Fill({});
        Main().SetDataKind(c.kind);
        for (int16_t id : c.ids) {
            Main().Push(id);
        }
        list_ctrl_script::PushChoice(c.choice);
        Run({110, 0, 0, 0, 1, 0, 1, 0});
        const list_ctrl_script::SOpenCall* call = list_ctrl_script::pGetOpenCall(list_ctrl_script::uiGetOpenCount() - 1);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->eKind, static_cast<EDataKind>(c.kind));
        EXPECT_EQ(call->uiCount, c.ids.size());
        EXPECT_EQ(call->eCaption, static_cast<E_DLGCAPTION>(c.kind == 78 || c.kind == 5 ? 66 : 56));
        EXPECT_EQ(call->pcTabs, c.tabs) << "kind " << int(c.kind);
        EXPECT_EQ(Ids(Main()), c.kept) << "kind " << int(c.kind);
        EXPECT_EQ(Main().nGetSelect(), c.kept.empty() ? -1 : 0);
    }
    list_ctrl_script::Stop();
}

}  // namespace
