// The sample content: the sample scenarios, tuning-parameter and network-configuration files, the
// start-up's resource bundles, and the writing of the content tree.
#include "content_builder/sample_content.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "content_builder/campaign_stage_content.h"
#include "content_builder/sample_net_cards.h"
#include "content_builder/sample_records.h"
#include "content_builder/face_painter.h"
#include "content_builder/sample_startup.h"
#include "content_builder/sample_portraits.h"
#include "content_builder/sample_word_list.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/scenario_file.h"
#include "platform/ngc/ngc.h"

namespace content_builder {

namespace {

// One row is one city, and the row's index is its slot in the city table. The numbers refer to
// other tables: nDistrict is a row of kSampleDistricts, nGovernor an officer, anNeighbour other
// rows of this table. Moving a row therefore means renumbering every neighbour list that names it.
// As 0 is a real slot in each of them, -1 stands for none.
struct SSampleCity {
    const char* pszName;
    const char* pszRuby;
    int32_t nDistrict;  // -1: no district
    int32_t nGovernor;
    int32_t nSoldier;
    // The links are kept mutual: the six cities form the ring 0-1-2-3-4-5-0, and each link is
    // listed at both of its ends (city 0 names 5, city 5 names 0). A change at one end needs the
    // same change at the other.
    int32_t anNeighbour[3];
};

// Invented place names (Shift-JIS) and their readings in half-width katakana, at most six bytes: the
// width the city lists and the city editor give a reading.
constexpr SSampleCity kSampleCities[kSampleCityNum] = {
    {"\x94\x92\x89\xcd", "\xbc\xd7\xb6\xdc", 0, 0, 12000, {1, 5, -1}},
    {"\x90\xc2\x97\xe4", "\xb1\xb5\xd0\xc8", 0, 4, 8000, {0, 2, -1}},
    {"\x96\xb6\x8d\x60", "\xb7\xd8\xd0\xc5\xc4", 1, 1, 10000, {1, 3, -1}},
    {"\x90\xce\x96\xe5", "\xb2\xbc\xb6\xc4\xde", 2, 2, 9000, {2, 4, -1}},
    {"\x97\xce\x8c\xb4", "\xd0\xc4\xde\xd8\xca\xd7", 3, 3, 6000, {3, 5, -1}},
    {"\x96\x6b\x8d\xd4", "\xb7\xc0\xc4\xd8\xc3\xde", -1, -1, 3000, {4, 0, -1}},
};
// Scenario 1's new name for city 0, and its reading.
constexpr const char kSample1CityName[] = "\x8c\xc3\x89\xcd";
constexpr const char kSample1CityRuby[] = "\xcc\xd9\xb6\xdc";

// A city reaches its force only through its district. Districts 0 and 3 both belong to force 0, so
// that force holds cities 0 and 1 (district 0) and also city 4 (district 3).
struct SSampleDistrict {
    int32_t nForce;
    int32_t nRuler;
};
constexpr SSampleDistrict kSampleDistricts[kSampleDistrictNum] = {{0, 0}, {1, 1}, {2, 2}, {0, 3}};

// The forces' sovereigns are officers 0..2; their banner colours 1..3.
constexpr int32_t kSampleForceColorBase = 1;

// Scenario titles (Shift-JIS).
constexpr const char kSampleTitle0[] = "\x8c\x51\x97\x59\x82\xcc\xea\x74\x96\xbe";
constexpr const char kSampleTitle1[] = "\x8c\xc3\x82\xab\x89\xa4\x8d\x91\x82\xcc\x89\xa9\x8d\xa8";

// Scenario 2's title (Shift-JIS) and description (English at half width, broken into the panel's lines).
constexpr const char kSampleTitle2[] = "\x8e\x4f\x89\xcd\x82\xcc\x96\xe9\x96\xbe\x82\xaf";
constexpr const char kSampleDescription2[] =
    "Three houses share six cities. Only the\n"
    "cold village of the north belongs to no\n"
    "house.";
// Byte offset, from the start of the scenario header, of the cities' start colours: 40 big-endian
// words of four bytes, so bytes 488 to 647.
constexpr uint32_t kScenarioColourOffset = 488;

// The number of entries of the network configuration.
constexpr uint32_t kNetConfigEntries = 1217;

void FillCities(CScenarioBuilder& builder)
{
    using S = SCitySaveData;
    builder.EditAllRecords<S>(DATA_KIND_CITY, [](S& r, uint32_t slot) {
        // Every slot is reset first, so a slot past the sample cities ends as a plain reset record
        // and the sample ones only need the fields that differ.
        ResetCity(r, slot);
        if (slot >= kSampleCityNum) {
            return;
        }
        const SSampleCity& c = kSampleCities[slot];
        PutText(r.pbyGet<S::kName>(), S::kName.uiLength, c.pszName);
        PutText(r.pbyGet<S::kRuby>(), S::kRuby.uiLength, c.pszRuby);
        r.Set<S::kDistrict>(c.nDistrict);
        r.Set<S::kTaishu>(c.nGovernor);
        r.Set<S::kSoldier>(c.nSoldier);
        r.Set<S::kSecurity>(500);
        // Only the first three neighbour entries are written; a -1 from the table is stored as it
        // is and leaves that entry without a neighbour.
        for (uint32_t i = 0; i < 3; ++i) {
            r.SetAt<S::kNearby>(i, c.anNeighbour[i]);
        }
    });
}

void FillDistricts(CScenarioBuilder& builder)
{
    using S = SDistrictSaveData;
    builder.EditAllRecords<S>(DATA_KIND_DISTRICT, [](S& r, uint32_t slot) {
        r.Set<S::kNumber>(static_cast<int32_t>(slot));
        // Slots past the sample districts need -1 written out: a 0 would make them districts of
        // force 0 under officer 0.
        const bool used = slot < kSampleDistrictNum;
        r.Set<S::kForce>(used ? kSampleDistricts[slot].nForce : -1);
        r.Set<S::kRuler>(used ? kSampleDistricts[slot].nRuler : -1);
    });
}

void FillForces(CScenarioBuilder& builder)
{
    using S = SForceSaveData;
    builder.EditAllRecords<S>(DATA_KIND_FORCE, [](S& r, uint32_t slot) {
        r.Set<S::kNumber>(static_cast<int32_t>(slot));
        const bool used = slot < kSampleForceNum;
        // The sovereign's officer number is the force's own slot, so officers 0..2 have to stay
        // the sovereigns in the officers' table too. An unused force gets -1, since 0 is a real
        // officer.
        r.Set<S::kSovereign>(used ? static_cast<int32_t>(slot) : -1);
        // Used forces get colours 1, 2 and 3, which leaves 0 for the unused ones. Scenario 2's
        // header works out its city colours by the same sum, so the two must change together.
        r.Set<S::kColor>(used ? kSampleForceColorBase + static_cast<int32_t>(slot) : 0);
    });
}

// Appends after whatever the buffer already holds, which lets the online file put its header in
// first. Negative values keep their two's complement bits: -1 becomes four bytes of 0xFF.
void PutWordsBe(Bytes& out, const std::vector<int32_t>& values)
{
    for (int32_t value : values) {
        AppendBe32(out, static_cast<uint32_t>(value));
    }
}

}  // namespace

// Builds the full scenario that the other two start from, so a change here also reaches scenario 2
// whole and scenario 1 through its city table.
CScenarioBuilder MakeSampleScenario0()
{
    CScenarioBuilder builder(0);
    SScenarioHeader& header = builder.Header();
    header.Set<SScenarioHeader::kStartYear>(kSampleStartYear0);
    header.Set<SScenarioHeader::kStartMonth>(kSampleStartMonth0);
    PutText(header.pbyGet<SScenarioHeader::kTitle>(), SScenarioHeader::kTitle.uiLength, kSampleTitle0);
    for (uint32_t i = 0; i < kSampleForceNum; ++i) {
        builder.GameBlock().SetAt<SGameBlock::kForceOrder>(i, static_cast<int32_t>(i));
    }
    // The counted tables get their size before the fill functions edit their records.
    // FillCatalogues sets the count again for plans, arms and tactics, to the same number.
    for (const SKindForm& form : GetTableKindForms()) {
        if (form.bCounted) {
            builder.SetCount(form.eKind, kSampleCountedRecords);
        }
    }
    FillCities(builder);
    FillDistricts(builder);
    FillForces(builder);
    FillOfficers(builder);
    FillItems(builder);
    FillCatalogues(builder, SCatalogueCounts{kSampleCountedRecords, kSampleCountedRecords, kSampleCountedRecords});
    FillRealmBuildings(builder);
    // After the realm's buildings and army, which set every troop unit free: the tribe's army takes
    // one of them.
    FillForeignTribe(builder);
    FillCampaignRecords(builder);
    FillSampleNetCards(builder);
    return builder;
}

CScenarioBuilder MakeSampleScenario1()
{
    CScenarioBuilder builder = MakeSampleScenario0();
    SScenarioHeader& header = builder.Header();
    header.Set<SScenarioHeader::kScenario>(1);
    header.Set<SScenarioHeader::kStartYear>(kSampleStartYear1);
    header.Set<SScenarioHeader::kStartMonth>(kSampleStartMonth1);
    PutText(header.pbyGet<SScenarioHeader::kTitle>(), SScenarioHeader::kTitle.uiLength, kSampleTitle1);
    // Of the listed table kinds only the cities stay. The loop runs over the list of forms and not
    // over the builder's own tables, so removing while looping disturbs nothing.
    for (const SKindForm& form : GetTableKindForms()) {
        if (form.eKind != DATA_KIND_CITY) {
            builder.Remove(form.eKind);
        }
    }
    // Only record 0 is edited, and only its name and reading; the city's other fields and all
    // other cities are still scenario 0's.
    builder.EditRecord<SCitySaveData>(DATA_KIND_CITY, 0, [](SCitySaveData& r) {
        PutText(r.pbyGet<SCitySaveData::kName>(), SCitySaveData::kName.uiLength, kSample1CityName);
        PutText(r.pbyGet<SCitySaveData::kRuby>(), SCitySaveData::kRuby.uiLength, kSample1CityRuby);
    });
    return builder;
}

// Keeps all of scenario 0's tables and changes the header alone: number, start date, title,
// description and the cities' start colours.
CScenarioBuilder MakeSampleScenario2()
{
    CScenarioBuilder builder = MakeSampleScenario0();
    SScenarioHeader& header = builder.Header();
    header.Set<SScenarioHeader::kScenario>(kSampleScenario2);
    header.Set<SScenarioHeader::kStartYear>(kSampleStartYear2);
    header.Set<SScenarioHeader::kStartMonth>(kSampleStartMonth2);
    PutText(header.pbyGet<SScenarioHeader::kTitle>(), SScenarioHeader::kTitle.uiLength, kSampleTitle2);
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&header);
    PutText(header.pbyGet<SScenarioHeader::kDescription>(), SScenarioHeader::kDescription.uiLength, kSampleDescription2);
    // Each city's start colour: its district's force's banner colour, -1 for a city of no force.
    for (uint32_t c = 0; c < 40; ++c) {
        // City 4, for example, is in district 3, which belongs to force 0, so its colour is 1 + 0
        // = 1. City 5 has no district and gets -1, as do the slots 6 to 39 that hold no sample
        // city.
        const int32_t district = c < kSampleCityNum ? kSampleCities[c].nDistrict : -1;
        const int32_t colour =
            district >= 0 ? kSampleForceColorBase + kSampleDistricts[district].nForce : -1;
        const uint32_t word = static_cast<uint32_t>(colour);
        for (uint32_t b = 0; b < 4; ++b) {
            // The shifts 24, 16, 8 and 0 put the highest byte first whatever the host's byte
            // order. City 2 has colour 2, so bytes 496 to 499 become 0, 0, 0, 2.
            bytes[kScenarioColourOffset + 4 * c + b] = static_cast<uint8_t>(word >> (24 - 8 * b));
        }
    }
    return builder;
}

// Offline, the values are wrapped as the single link of a file in the scenario format; the online
// file holds the same words without that container.
Bytes BuildAdjustParamOfflineFile(const std::vector<int32_t>& values)
{
    Bytes link;
    PutWordsBe(link, values);
    return BuildScenarioFormatFile({SKindLink{DATA_KIND_ADJUST_PARAM, link}});
}

Bytes BuildAdjustParamOnlineFile(const std::vector<int32_t>& values)
{
    // The header's bytes are all zero and the values follow directly behind it.
    Bytes out(CAdjustParamElement::kOnlineHeaderBytes, 0);
    PutWordsBe(out, values);
    return out;
}

SAdjustParamFiles BuildAdjustParamFiles(const std::vector<int32_t>& values)
{
    // The index has one word for each value, and word i is i: parameters stand in the files in
    // their own order. Both index files are built from this one list, as both value files hold the
    // values in the same order.
    std::vector<uint32_t> index(values.size());
    for (uint32_t i = 0; i < index.size(); ++i) {
        index[i] = i;
    }
    SAdjustParamFiles files;
    files.offline = BuildAdjustParamOfflineFile(values);
    files.offlineIndex = BuildWordList(index);
    files.onlineIndex = BuildWordList(index);
    files.online = BuildAdjustParamOnlineFile(values);
    return files;
}

// Each entry is a pair of big-endian words, its number and then its value, so the link is 1217 * 8
// = 9736 bytes long.
Bytes BuildNetConfigFile()
{
    Bytes link;
    for (uint32_t i = 0; i < kNetConfigEntries; ++i) {
        AppendBe32(link, i);
        AppendBe32(link, static_cast<uint32_t>(nSampleNetConfigValue(i)));
    }
    return BuildScenarioFormatFile({SKindLink{DATA_KIND_NET_CONFIG, link}});
}

// Builds every file of the tree but the resource bundles. The scenarios are held by pointer and
// built here, so their builders must live until this returns. The painted list goes into the face
// flags file; an empty one names no painted face.
std::vector<SContentFile> TreeFilesWithoutBundles(const std::vector<SNumberedScenario>& scenarios,
                                                  const std::vector<uint32_t>& painted)
{
    std::vector<SContentFile> files;
    char name[64];
    for (const SNumberedScenario& scenario : scenarios) {
        std::snprintf(name, sizeof(name), kScenarioFileFormat, scenario.nScenario);
        files.push_back(SContentFile{name, scenario.pBuilder->Build()});
    }
    // Not const, so that the four files' bytes can be moved out below instead of copied.
    SAdjustParamFiles adjust = BuildAdjustParamFiles(GetSampleAdjustParams());
    files.push_back(SContentFile{kAdjustParamOfflineFileName, std::move(adjust.offline)});
    files.push_back(SContentFile{kAdjustParamOfflineIndexFileName, std::move(adjust.offlineIndex)});
    files.push_back(SContentFile{kAdjustParamOnlineIndexFileName, std::move(adjust.onlineIndex)});
    files.push_back(SContentFile{kAdjustParamOnlineFileName, std::move(adjust.online)});
    files.push_back(SContentFile{kNetConfigFileName, BuildNetConfigFile()});
    files.push_back(SContentFile{plat::kNgcWordListName, BuildWordListFile()});
    files.push_back(SContentFile{kKaoFlagsFileName, BuildKaoFlagsFile(painted)});
    return files;
}

std::vector<SContentFile> BuildContentTree(const std::vector<SNumberedScenario>& scenarios,
                                           std::vector<SContentResource> resources, EPartLook look,
                                           const BundleSink& sink)
{
    SRealmLooks looks;
    std::vector<uint32_t> painted;
    // The looks come from the first scenario alone, so its place in the list matters; the check
    // for an empty list guards the access to scenarios[0]. With any other look, both the looks and
    // the painted list stay empty.
    if (look == EPartLook::PLAYER && !scenarios.empty()) {
        looks = {FaceLooksOfScenario(*scenarios[0].pBuilder), ItemLooksOfScenario(*scenarios[0].pBuilder)};
        // The player's set paints every officer's face and the new officers' own: all of them exist,
        // so the face editor offers them.
        painted = NewOfficerFaces();
        for (const SFaceLook& officer : looks.officers) {
            painted.push_back(officer.uiFace);
        }
    }
    std::vector<SContentFile> files = TreeFilesWithoutBundles(scenarios, painted);
    // The resources are moved into the bundles and must not be used after this call. The bundles
    // follow the plain files in the result.
    for (SContentFile& bundle : BuildSampleBundles(std::move(resources), look, looks, sink)) {
        files.push_back(std::move(bundle));
    }
    return files;
}

std::vector<SContentFile> BuildSampleContent()
{
    const CScenarioBuilder scenario0 = MakeSampleScenario0();
    const CScenarioBuilder scenario1 = MakeSampleScenario1();
    const CScenarioBuilder scenario2 = MakeSampleScenario2();
    // The number beside each builder gives the file its name, so it has to agree with the scenario
    // number in that builder's header.
    return BuildContentTree({{0, &scenario0}, {1, &scenario1}, {kSampleScenario2, &scenario2}}, {});
}

// The same three scenarios with no face listed as painted, for callers that can do without the
// bundles and the work of building them.
std::vector<SContentFile> BuildSampleContentWithoutBundles()
{
    const CScenarioBuilder scenario0 = MakeSampleScenario0();
    const CScenarioBuilder scenario1 = MakeSampleScenario1();
    const CScenarioBuilder scenario2 = MakeSampleScenario2();
    return TreeFilesWithoutBundles({{0, &scenario0}, {1, &scenario1}, {kSampleScenario2, &scenario2}}, {});
}

const std::vector<SContentFile>& SampleContent()
{
    // Built on the first call and kept until the program ends; later calls return the same list,
    // so the reference stays valid.
    static const std::vector<SContentFile> s_Files = BuildSampleContent();
    return s_Files;
}

// Turns a game path with backslashes into one under root: "out" and "a\b.bin" give "out/a/b.bin".
// An empty root adds no slash, which would otherwise turn the relative path into an absolute one.
std::string strHostPath(const std::string& root, const std::string& gameName)
{
    std::string relative = gameName;
    for (char& c : relative) {
        if (c == '\\') {
            c = '/';
        }
    }
    return root.empty() ? relative : root + "/" + relative;
}

bool bWriteContentFile(const std::string& root, const SContentFile& file, std::string& error)
{
    namespace stdfs = std::filesystem;
    const stdfs::path path = strHostPath(root, file.strName);
    std::error_code ec;
    // Directories that already exist are no error here, so a tree can be written over an earlier
    // one.
    stdfs::create_directories(path.parent_path(), ec);
    if (ec) {
        error = "cannot create " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    // Truncating matters when an older, longer file has the same name: its tail would otherwise
    // remain behind the new bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data.data()), static_cast<std::streamsize>(file.data.size()));
    // Closing comes before the check because buffered bytes may reach the disk only now, so a full
    // disk may show only here. A failed open is caught by the same check, as the stream stays in
    // its failed state.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// Stops at the first file that fails, and error then tells of that one; files written before it
// stay on the disk. An empty list counts as success, and error is left untouched whenever all goes
// well.
bool bWriteContentFiles(const std::string& root, const std::vector<SContentFile>& files, std::string& error)
{
    return std::all_of(files.begin(), files.end(),
                       [&](const SContentFile& file) { return bWriteContentFile(root, file, error); });
}

}  // namespace content_builder
