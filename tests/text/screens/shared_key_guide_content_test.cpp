// The sample content's key guides that several screens show: each names only the keys every one of
// those screens answers. The war council's and the unit placing's field previews and the results pane
// share one guide, which names no L or R (the information window, which turns pages on them, takes a
// guide of its own); the middle map's plain picks move over the
// cities with the cross keys and the stick, and only its city and disaster views turn tabs on L and R
// (the sortie's city map among them), so those two take a guide of their own; the tribes' maps and
// the tribe's pane turn no tab, and of the tribes' maps only the information window's goes over to a
// list on ZL (the foreign-tribe dialogs' guide is the raid's city map's, which has none); the new
// game's confirmation and the game configuration share another, and only the configuration turns tabs
// on L and R (its tab row shows them too). The start-up menus, the editors' pages and the online
// scenes share one with command dialogs where X does nothing; the strategy commands' dialogs (the
// new-corps and corps-policy dialog among them) choose with A, decide with X and go back with B, and
// the corps' permission dialogs they open take a guide of their own. Every one of those dialogs opens
// its help on -; the interception's formation, which shares its guide with the reinforcements' and
// the subjugations', has no way back on B. The edit mode's editors push
// their pages' buttons with A and decide with X; none of them turns a page on L or R. The sortie's
// formation shares its guide with the campaign mission's, which answers neither ZL nor the left
// stick's press. The
// campaign's card dialog, the new officer's editor and the review of his tactic cannot be left with B,
// so their own guides leave B out, as does an officer's sheet shown to be acknowledged; the house and
// candidate choices decide with X too, and the promotion's result sheets close on A, X and B alike; the
// promoted officer's training cards and provinces show his sheet on Y, and every promotion dialog
// opens its help on -.
// The save and load lists turn their pages on L and R; only the load list has a help on -.
// The city view's facility choices and its construction window letter their guides in their header
// plates (the narration bar is off the screen while they are open); the construction window's is the
// facility choice's for building.
// The online deck edit's guide names the place's choice on A and the skills on + as well.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "message_compiler/msg_parse.h"
#include "support/content_messages.h"

namespace shared_key_guide_content_test {
namespace {

constexpr uint32_t kKeyA = 0x876A;
constexpr uint32_t kKeyB = 0x8768;
constexpr uint32_t kKeyL = 0x875F;
constexpr uint32_t kKeyR = 0x8762;
constexpr uint32_t kKeyX = 0x8769;
constexpr uint32_t kKeyY = 0x8767;
constexpr uint32_t kKeyZL = 0x8760;
constexpr uint32_t kKeyZR = 0x8763;
constexpr uint32_t kKeyPlus = 0x8761;
constexpr uint32_t kKeyLeftRight = 0x876E;
constexpr uint32_t kKeyCross = 0x876C;
constexpr uint32_t kKeyStick = 0x876F;
constexpr uint32_t kKeyL3 = 0x8765;
constexpr uint32_t kKeyMinus = 0x876B;

// The key pictures of every text of a message.
std::set<uint32_t> KeysOf(const msgc::SMessage& message)
{
    std::set<uint32_t> keys;
    for (const msgc::SAlternative& alt : message.alternatives) {
        for (const msgc::STextItem& item : alt.text) {
            if (item.eKind == msgc::STextItem::KEY) {
                keys.insert(item.uiValue);
            }
        }
    }
    return keys;
}

TEST(SharedKeyGuideContent, ASharedGuideNamesOnlyTheKeysAllItsScreensAnswer)
{
    std::vector<msgc::SMessage> messages;
    std::string error;
    ASSERT_TRUE(msgc::bParseSource(content_messages::strContentSource(), messages, error)) << error;
    struct SCase {
        uint32_t uiMessage;
        std::set<uint32_t> named;    // answered by every screen that shows it
        std::set<uint32_t> unnamed;  // answered by some of them only, or by none
    };
    const SCase cases[] = {
        {7124, {kKeyA, kKeyB}, {kKeyL, kKeyR}},
        // the save and the load list: pages on L and R; only the load list opens its help on -
        {7272, {kKeyA, kKeyB, kKeyL, kKeyR}, {kKeyX, kKeyMinus}},
        {7275, {kKeyA, kKeyB, kKeyL, kKeyR, kKeyMinus}, {kKeyX}},
        {7139, {kKeyA, kKeyB}, {kKeyL, kKeyR}},
        // the middle map's plain picks: any view, then the city and disaster views with their tabs
        {7153, {kKeyA, kKeyB, kKeyCross, kKeyStick}, {kKeyL, kKeyR}},
        {7160, {kKeyA, kKeyB, kKeyL, kKeyR, kKeyCross, kKeyStick}, {}},
        // the tribes' maps under the foreign-tribe dialogs: the raid's city (no list to switch to) and
        // the envoy's, which his list does not switch to; L and R turn no tab on either
        {7244, {kKeyA, kKeyB, kKeyCross, kKeyStick}, {kKeyL, kKeyR, kKeyZL}},
        // the information window's tribes' map: ZL its list, X as B; no tabs
        {7247, {kKeyA, kKeyB, kKeyX, kKeyZL, kKeyCross, kKeyStick}, {kKeyL, kKeyR}},
        // the foreign tribe's pane: A its related lists, X as B; one page, no tab on L or R
        {7246, {kKeyA, kKeyB, kKeyX}, {kKeyL, kKeyR}},
        // the information window's own
        {7161, {kKeyA, kKeyB, kKeyL, kKeyR}, {}},
        {7116, {kKeyA, kKeyB}, {kKeyX}},
        // the city view's facility choice: for an assignment (Y assigns the whole city), for building
        // (also the construction window's, and the extension's while nothing can be extended) and for
        // an extension (ZR extends several from a list); ZL the city's technologies but in the first
        {7238, {kKeyA, kKeyB, kKeyY, kKeyPlus, kKeyMinus}, {kKeyX, kKeyZL, kKeyZR}},
        // the assignment window over a facility: ZL the full list of officers; no key decides or
        // assigns the whole city there
        {7236, {kKeyA, kKeyB, kKeyZL, kKeyPlus, kKeyMinus}, {kKeyX, kKeyY}},
        {7259, {kKeyA, kKeyB, kKeyZL, kKeyPlus, kKeyMinus}, {kKeyX, kKeyY, kKeyZR}},
        {7260, {kKeyA, kKeyB, kKeyZL, kKeyZR, kKeyPlus, kKeyMinus}, {kKeyX, kKeyY}},
        // the strategy commands' dialogs (movement, summons, transport, envoy, workshop, assignment,
        // treasure, appointment, stipend): each opens its help on - and shows its balloons on +; their
        // lists' ZL and the right stick's press stand in the dialogs' own strips
        {7119, {kKeyA, kKeyX, kKeyB, kKeyPlus, kKeyMinus}, {kKeyL, kKeyR, kKeyY}},
        // new corps and corps policy, reorganisation, research officer, ranks, the officer registry:
        // only the reorganisation and the ranks turn tabs on L and R, none shows a balloon on +
        {7120, {kKeyA, kKeyX, kKeyB, kKeyMinus}, {kKeyL, kKeyR, kKeyPlus, kKeyY}},
        // the foreign-tribe dialog, built as the envoy's
        {7243, {kKeyA, kKeyX, kKeyB, kKeyPlus, kKeyMinus}, {}},
        // the sortie's formation against a city and the reinforcements', the interception's and the
        // subjugations': the interception offers no way back, so their shared guide names no B
        {7175, {kKeyA, kKeyX, kKeyY, kKeyL, kKeyZL, kKeyL3, kKeyPlus, kKeyMinus}, {kKeyB}},
        // the judgement dialog: + shows the focused officer's balloon; its verdicts are buttons pushed
        // with A, and X does nothing; nothing in it turns on L or R
        {7167, {kKeyA, kKeyB, kKeyPlus}, {kKeyX, kKeyL, kKeyR}},
        // the edit mode's editors (officers, cities, districts, forces, items) and the transport's goods:
        // their pages are buttons pushed with A, and none turns a page on L or R
        {7241, {kKeyA, kKeyX, kKeyB}, {kKeyL, kKeyR}},
        // the house and candidate choices; each of the promotion's dialogs opens its help on -
        {7121, {kKeyA, kKeyX, kKeyB, kKeyZL, kKeyMinus}, {}},
        // the card dialog waiting for a direction, then with its cards open; the new officer's editor
        {7143, {kKeyA, kKeyX}, {kKeyB}},
        {7138, {kKeyA, kKeyX, kKeyPlus}, {kKeyB}},
        {7145, {kKeyA, kKeyX, kKeyMinus}, {kKeyB}},
        // the review of the promoted officer's tactic and troop arm; its sheets of results
        {7147, {kKeyA, kKeyX, kKeyZL, kKeyMinus}, {kKeyB}},
        {7165, {kKeyA, kKeyX, kKeyB, kKeyMinus}, {}},
        // the training cards and the expedition's provinces: Y the officer's sheet, ZL the city; no way back
        {7164, {kKeyA, kKeyY, kKeyZL, kKeyMinus}, {kKeyB}},
        // an officer's sheet to acknowledge (one who comes forward, one taken in)
        {7225, {kKeyA, kKeyX}, {kKeyB}},
        // the corps' permission dialogs (the cross keys' left and right turn a row)
        {7149, {kKeyA, kKeyX, kKeyB, kKeyLeftRight, kKeyMinus}, {}},
        // the battle's delegation menu, from the command bar and from the scene (left and right turn a
        // row between automatic and by hand)
        {7183, {kKeyA, kKeyB, kKeyLeftRight}, {}},
        // the sortie's formation and the campaign mission's: ZL and the left stick's press (the armies'
        // officers, the arms page) act in neither or in the sortie's only
        {7123, {kKeyA, kKeyX, kKeyB, kKeyY, kKeyL, kKeyPlus, kKeyMinus}, {kKeyZL, kKeyL3}},
        // the online deck edit, with a deck it can store and with one it cannot: A fills the focused place
        // from the cards, R the whole deck, + shows the card's skills; X stores only the first
        {7206, {kKeyA, kKeyX, kKeyR, kKeyPlus, kKeyB}, {}},
        {7187, {kKeyA, kKeyR, kKeyPlus, kKeyB}, {kKeyX}},
    };
    for (const SCase& c : cases) {
        const msgc::SMessage* found = nullptr;
        for (const msgc::SMessage& m : messages) {
            found = m.uiNumber == c.uiMessage ? &m : found;
        }
        ASSERT_NE(found, nullptr) << c.uiMessage;
        const std::set<uint32_t> keys = KeysOf(*found);
        for (const uint32_t key : c.named) {
            EXPECT_EQ(keys.count(key), 1u) << "message " << c.uiMessage << " lacks key " << std::hex << key;
        }
        for (const uint32_t key : c.unnamed) {
            EXPECT_EQ(keys.count(key), 0u) << "message " << c.uiMessage << " names key " << std::hex << key;
        }
    }
}

// The guide the start-up menus, the editors' pages, the online scenes and several command dialogs share:
// on each of them B goes back a step (out of a sub-page, to the list or scene before, out of the
// dialog; on the main menu it asks first whether to quit), so it names B "Back", the word every other
// guide gives a B that goes back, and not "Leave", which would tell a player B ends the screen or mode.
TEST(SharedKeyGuideContent, TheSharedDecideGuideNamesBBack)
{
    std::vector<msgc::SMessage> messages;
    std::string error;
    ASSERT_TRUE(msgc::bParseSource(content_messages::strContentSource(), messages, error)) << error;
    const msgc::SMessage* guide = nullptr;
    for (const msgc::SMessage& m : messages) {
        guide = m.uiNumber == 7116 ? &m : guide;
    }
    ASSERT_NE(guide, nullptr);
    for (const msgc::SAlternative& alt : guide->alternatives) {
        // The word the B picture stands before: the letters up to the next picture, spaces trimmed.
        std::string word;
        bool afterB = false;
        bool named = false;
        for (const msgc::STextItem& item : alt.text) {
            if (item.eKind == msgc::STextItem::KEY) {
                named = named || item.uiValue == kKeyB;
                afterB = item.uiValue == kKeyB;
                continue;
            }
            for (const char32_t c : item.chars) {
                if (afterB && c != U' ') {
                    word += c < 0x80 ? static_cast<char>(c) : '?';
                }
            }
        }
        EXPECT_TRUE(named);
        EXPECT_EQ(word, "Back");
    }
}

}  // namespace
}  // namespace shared_key_guide_content_test
