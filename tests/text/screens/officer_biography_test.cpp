// The officers' biographies of the realms: every named officer whose number has a biography message
// gets one of his own that the loading panel shows as it stands (no line the panel would break, so no
// word cut, and no line past its last), and the biographies merged into compiled message files keep
// every other message and replace an earlier realm's.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content_builder/large_realm.h"
#include "content_builder/officer_biographies.h"
#include "message_compiler/msg_compiler.h"
#include "text/msg_param_source.h"
#include "text/msg_test_manager.h"
#include "text/msg_text_util.h"

namespace officer_biography_test {
namespace {

using content_builder::SOfficerBiography;

struct SRealmCase {
    const char* pszRealm;
    std::vector<SOfficerBiography> (*pfnBiographies)();
    std::vector<content_builder::SFullOfficer> (*pfnOfficers)();
    size_t uMinimum;  // at least this many officers
};

std::vector<content_builder::SFullOfficer> FullRealmOfficers() { return content_builder::GetFullRealmPeople().officers; }

TEST(OfficerBiographies, EveryOfficerHasOneThePanelShowsWhole)
{
    const SRealmCase cases[] = {
        {"full realm", &content_builder::FullRealmBiographies, &FullRealmOfficers, 300},
        {"large realm", &content_builder::LargeRealmBiographies, &content_builder::LargeRealmOfficers, 1100},
    };
    for (const SRealmCase& c : cases) {
        SCOPED_TRACE(c.pszRealm);
        const std::vector<SOfficerBiography> biographies = c.pfnBiographies();
        EXPECT_GE(biographies.size(), c.uMinimum);
        std::set<std::string> texts;
        std::set<int32_t> officers;
        for (const SOfficerBiography& b : biographies) {
            EXPECT_EQ(b.uiMessage, content_builder::uiBiographyMessage(b.nOfficer));
            // The panel's own layout changes nothing: every line fits, and there are not too many.
            char laid[1024];
            const int32_t lines = ConvertAutoLFString(laid, sizeof(laid), b.strText.c_str(),
                                                      content_builder::kBiographyColumns,
                                                      content_builder::kBiographyLines, KINSOKU_HANG);
            EXPECT_EQ(std::string(laid), b.strText) << "officer " << b.nOfficer << ": the panel breaks or cuts it";
            EXPECT_LE(lines, content_builder::kBiographyLines) << "officer " << b.nOfficer;
            EXPECT_GE(lines, 3) << "officer " << b.nOfficer << ": a few sentences";
            EXPECT_EQ(b.strText.find("  "), std::string::npos) << "officer " << b.nOfficer;
            EXPECT_TRUE(texts.insert(b.strText).second) << "officer " << b.nOfficer << ": the same text as another";
            EXPECT_TRUE(officers.insert(b.nOfficer).second) << "officer " << b.nOfficer;
        }
        // Every named officer of the realm has his own: none stands at a number the game reads no
        // biography message for (the promoted officers' slots, the made officers', the rules' own).
        const std::vector<content_builder::SFullOfficer> realm = c.pfnOfficers();
        size_t named = 0;
        for (size_t n = 0; n < realm.size(); ++n) {
            if (realm[n].strSei.empty() && realm[n].strMei.empty()) {
                continue;
            }
            ++named;
            EXPECT_EQ(officers.count(static_cast<int32_t>(n)), 1u) << "officer " << n << " has no biography";
        }
        EXPECT_EQ(named, biographies.size());
    }
    // The numbers the game reads biographies by: some share a message, the made officers' message
    // serves officer 1297 too, and a few numbers have no message at all (750-785 read the promoted
    // officers' records).
    struct SNumber {
        int32_t nOfficer;
        uint32_t uiMessage;
    };
    const SNumber numbers[] = {
        {-1, 0},       {0, 15000},     {749, 15749},   {750, 0},       {785, 0},       {799, 0},
        {800, 20735},  {841, 20776},   {899, 20834},   {900, 20776},   {999, 20875},   {1000, 0},
        {1149, 0},     {1150, 20841},  {1296, 20987},  {1297, 15751},  {1298, 20989},  {1300, 20769},
        {1349, 20818}, {1350, 0},      {1470, 0},      {1471, 20991},  {1499, 21019},  {1500, 0},
    };
    for (const SNumber& n : numbers) {
        EXPECT_EQ(content_builder::uiBiographyMessage(n.nOfficer), n.uiMessage) << n.nOfficer;
    }
}

// The composed text of one officer reads his record: name, years, house, family, abilities, feelings.
TEST(OfficerBiographies, TellTheOfficersOwnRecord)
{
    std::vector<content_builder::SFullOfficer> officers(4);
    auto make = [&](int32_t n, const char* sei, const char* mei, int32_t sex, int32_t birth, int32_t life) {
        content_builder::SFullOfficer& o = officers[static_cast<size_t>(n)];
        o.strSei = sei;
        o.strMei = mei;
        o.nSex = sex;
        o.nBirth = birth;
        o.nLife = life;
        o.nMibun = 3;
        o.nDistrict = 0;
        o.nForeignDistrict = -1;
        o.nFather = o.nMother = o.nMate = o.nSworn = o.nFavorite = o.nHate = o.nRank = -1;
        o.anAbility[0] = 60;
        o.anAbility[1] = 61;
        o.anAbility[2] = 62;
        o.anAbility[3] = 63;
    };
    make(0, "Ab", "Cd", 0, 150, 60);
    make(1, "Ab", "Ef", 0, 172, 50);
    make(2, "Gh", "Ij", 1, 174, 70);
    make(3, "Kl", "Mn", 0, 186, 69);
    officers[0].anAbility[1] = 90;
    officers[0].nNatureRank = 3;
    officers[1].nFather = 0;
    officers[1].nMate = 2;
    officers[1].anAbility[3] = 75;
    officers[1].nHate = 2;
    officers[1].nRank = 31;
    officers[2].nMibun = 2;
    officers[2].nDistrict = -1;
    officers[2].nFavorite = 0;
    // Not yet come of age when the realm opens: the biography is read at any time of his life (the
    // loading panel shows it in every year), so it tells the year he came of age, not his youth.
    officers[3].nMibun = 0;
    officers[3].nDistrict = -1;
    content_builder::SBiographyRealm realm;
    realm.pOfficers = &officers;
    realm.anDistrictForce = {0};
    realm.anForceSovereign = {0};
    const std::vector<SOfficerBiography> b = content_builder::ComposeBiographies(realm);
    ASSERT_EQ(b.size(), 4u);
    struct SWords {
        int32_t nOfficer;
        std::vector<std::string> words;
    };
    const SWords cases[] = {
        {0, {"AbCd", "150", "210", "lord of the house of Ab", "ambition", "famed for his skill at arms"}},
        {1, {"Born in 172", "until the year 222", "serves the house of Ab", "son of AbCd", "His wife is GhIj",
             "statecraft is his strength", "cannot abide GhIj", "lesser office"}},
        {2, {"GhIj", "174", "244", "serves no lord", "worthy of her", "thinks highly of AbCd", "her statecraft serves her well"}},
        {3, {"KlMn", "186", "255", "came of age to serve in 202"}},
    };
    for (const SWords& c : cases) {
        std::string flat = b[static_cast<size_t>(c.nOfficer)].strText;
        for (char& ch : flat) {
            ch = ch == '\n' ? ' ' : ch;
        }
        for (const std::string& w : c.words) {
            EXPECT_NE(flat.find(w), std::string::npos) << "officer " << c.nOfficer << " lacks \"" << w << "\": " << flat;
        }
        EXPECT_EQ(flat.find("too young"), std::string::npos) << "officer " << c.nOfficer << ": " << flat;
    }
}

// The texts of a content tree's message files as the game makes them about an officer: the
// officer's biography column answers his number, any other column nothing.
class COfficerParams final : public IMsgParamSource {
public:
    int32_t nOfficer = -1;
    bool bHasObject(EMsgObjectKind kind, uint32_t slot) override { return kind == MSG_OBJ_PERSON && slot == 0; }
    int32_t nObjectColumn(EMsgObjectKind /*kind*/, uint32_t /*slot*/, uint32_t column, char* text) override
    {
        if (text != nullptr) {
            text[0] = '\0';
        }
        return column == kBiographyColumn ? nOfficer : 0;
    }
    int32_t nNumber(uint32_t /*slot*/) override { return 0; }
    void GetText(uint32_t /*slot*/, char* text) override { text[0] = '\0'; }
    int32_t nCheck(uint32_t /*n*/, const SMsgCheckOperands& /*operands*/, char* /*text*/) override { return 0; }

private:
    static constexpr uint32_t kBiographyColumn = 68;
};

class CInterpreted {
public:
    explicit CInterpreted(const std::filesystem::path& content)
    {
        for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
            char name[32];
            std::snprintf(name, sizeof(name), "VQXMSG%02u.vqx", k);
            std::ifstream in(content / "Ux" / "Msg" / name, std::ios::binary);
            EXPECT_TRUE(in) << name;
            m_Manager.SetSection(k, std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
        EXPECT_TRUE(m_Manager.bInitialize());
        m_Manager.SetParamSource(&m_Params);
    }
    std::string strText(uint32_t message, int32_t officer)
    {
        m_Params.nOfficer = officer;
        return m_Manager.strDoMessage(message);
    }

private:
    msg_test::CTestMessageManager m_Manager;
    COfficerParams m_Params;
};

// The biographies written into compiled message files: the other messages stay, an earlier realm's
// biographies go, and a file that is missing is a failure.
TEST(OfficerBiographies, WrittenIntoTheMessageFiles)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quor_biographies_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "Ux" / "Msg");
    const auto write = [&](const std::string& source) {
        const msgc::SCompileResult compiled = msgc::Compile(source);
        ASSERT_TRUE(compiled.bOk) << compiled.strError;
        for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
            char name[32];
            std::snprintf(name, sizeof(name), "VQXMSG%02u.vqx", k);
            std::ofstream(folder / "Ux" / "Msg" / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(compiled.aSection[k].data()),
                       static_cast<std::streamsize>(compiled.aSection[k].size()));
        }
    };
    const auto read = [&]() {
        msgc::SectionImages images;
        for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
            char name[32];
            std::snprintf(name, sizeof(name), "VQXMSG%02u.vqx", k);
            std::ifstream in(folder / "Ux" / "Msg" / name, std::ios::binary);
            images[k].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::string source;
        std::string error;
        EXPECT_TRUE(msgc::bDecompile(images, source, error)) << error;
        return source;
    };
    write("section 1\nmessage 5033: Quit?\nsection 3\nmessage 15003: An old text.\nmessage 15020: Another.\n"
          "message 15751: An officer made by the player.\nsection 4\nmessage 20734: A help text.\n");
    std::string error;
    const std::vector<SOfficerBiography> first{{3, 15003, "First line\nsecond {line}"}, {850, 20785, "High"}};
    ASSERT_TRUE(content_builder::bWriteBiographies(folder.string(), first, error)) << error;
    std::string source = read();
    for (const char* kept : {"Quit?", "An officer made by the player.", "A help text.", "message 15003: First line\\nsecond \\{line\\}",
                             "message 20785: High"}) {
        EXPECT_NE(source.find(kept), std::string::npos) << kept << " in\n" << source;
    }
    EXPECT_EQ(source.find("An old text."), std::string::npos);
    EXPECT_EQ(source.find("Another."), std::string::npos);
    // A second realm's replace the first's.
    ASSERT_TRUE(content_builder::bWriteBiographies(folder.string(), {{4, 15004, "Second realm"}}, error)) << error;
    source = read();
    EXPECT_NE(source.find("message 15004: Second realm"), std::string::npos);
    EXPECT_EQ(source.find("First line"), std::string::npos);
    EXPECT_EQ(source.find("High"), std::string::npos);
    EXPECT_NE(source.find("A help text."), std::string::npos);
    // Officers that share a message each read their own text, chosen by the officer; the made
    // officers' message keeps its own text for every other officer, and gets it back alone once no
    // biography goes into it.
    ASSERT_TRUE(content_builder::bWriteBiographies(
        folder.string(), {{850, 20785, "Eight fifty"}, {909, 20785, "Nine oh nine"}, {1297, 15751, "The reward"}}, error))
        << error;
    CInterpreted messages(folder);
    const struct {
        uint32_t uiMessage;
        int32_t nOfficer;
        const char* pszText;
    } shared[] = {
        {20785, 850, "Eight fifty"}, {20785, 909, "Nine oh nine"}, {20785, 1316, ""},
        {15751, 1297, "The reward"}, {15751, 1003, "An officer made by the player."},
    };
    for (const auto& c : shared) {
        EXPECT_EQ(messages.strText(c.uiMessage, c.nOfficer), c.pszText) << c.uiMessage << " of " << c.nOfficer;
    }
    EXPECT_EQ(messages.strText(20734, 850), "A help text.");
    ASSERT_TRUE(content_builder::bWriteBiographies(folder.string(), {{4, 15004, "Second realm"}}, error)) << error;
    source = read();
    EXPECT_NE(source.find("message 15751: An officer made by the player."), std::string::npos) << source;
    EXPECT_EQ(source.find("The reward"), std::string::npos);
    EXPECT_EQ(source.find("Nine oh nine"), std::string::npos);
    std::filesystem::remove(folder / "Ux" / "Msg" / "VQXMSG03.vqx");
    EXPECT_FALSE(content_builder::bWriteBiographies(folder.string(), first, error));
    EXPECT_NE(error.find("VQXMSG03"), std::string::npos);
    std::filesystem::remove_all(folder);
}

// The content the build writes: the message files the game reads hold the full realm's biographies,
// each at its officer's number, beside the texts of the message sources.
TEST(OfficerBiographies, TheBuiltContentHoldsTheFullRealms)
{
    msg_test::CTestMessageManager manager;
    for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
        char name[32];
        std::snprintf(name, sizeof(name), "/Ux/Msg/VQXMSG%02u.vqx", k);
        std::ifstream in(std::string(QUOR_BUILT_CONTENT_DIR) + name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        manager.SetSection(k, std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    ASSERT_TRUE(manager.bInitialize());
    const std::vector<SOfficerBiography> biographies = content_builder::FullRealmBiographies();
    ASSERT_FALSE(biographies.empty());
    for (const SOfficerBiography& b : biographies) {
        EXPECT_EQ(std::string(manager.strDoMessage(b.uiMessage)), b.strText) << "officer " << b.nOfficer;
    }
    EXPECT_EQ(std::string(manager.strDoMessage(15751)), "An officer made by the player.");
}

// The large realm written over a copy of the built content, as the build writes its tree: every
// officer reads his own biography, those that share a message too, and the messages around them
// stay.
TEST(OfficerBiographies, TheLargeRealmsOfficersEachReadTheirOwn)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quor_large_biographies_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "Ux");
    std::filesystem::copy(std::filesystem::path(QUOR_BUILT_CONTENT_DIR) / "Ux" / "Msg", folder / "Ux" / "Msg");
    const std::vector<SOfficerBiography> biographies = content_builder::LargeRealmBiographies();
    std::string error;
    ASSERT_TRUE(content_builder::bWriteBiographies(folder.string(), biographies, error)) << error;
    CInterpreted messages(folder);
    std::map<uint32_t, int32_t> sharing;
    for (const SOfficerBiography& b : biographies) {
        EXPECT_EQ(messages.strText(b.uiMessage, b.nOfficer), b.strText) << "officer " << b.nOfficer;
        ++sharing[b.uiMessage];
    }
    size_t shared = 0;
    for (const auto& [message, count] : sharing) {
        shared += count > 1 ? 1 : 0;
    }
    EXPECT_GT(shared, 50u);
    EXPECT_EQ(messages.strText(15751, 1003), "An officer made by the player.");
    EXPECT_EQ(messages.strText(5033, 0), CInterpreted(QUOR_BUILT_CONTENT_DIR).strText(5033, 0));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace officer_biography_test
