// The sample content: a small, valid content tree in the game's real formats with invented names (the
// scenario files, the tuning-parameter files, the network-configuration file and the resource bundles
// that start-up reads), which the tests write; and the writing of any content tree. The tree a game
// is played on holds the full realm (full_realm.h).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "content_builder/link_file_writer.h"
#include "content_builder/part_look.h"
#include "content_builder/scenario_builder.h"

namespace content_builder {

// The sample's realm, for the tests that check what the loaded game shows.
inline constexpr uint32_t kSampleForceNum = 3;
inline constexpr uint32_t kSampleDistrictNum = 4;
inline constexpr uint32_t kSampleCityNum = 6;
// Officers 0..13 belong to the realm, 14 and 15 to the foreign tribe.
inline constexpr uint32_t kSampleOfficerNum = 16;
inline constexpr uint32_t kSampleRealmOfficerNum = 14;
// Officer 4 leads the sample's army (army 0), which stands at city 1.
inline constexpr int32_t kSampleArmyOfficer = 4;
inline constexpr int32_t kSampleArmyCity = 1;
// Items 0..6 are named; the rest (the registered slots 250..299 included) are empty.
inline constexpr uint32_t kSampleItemNum = 7;
// The one foreign tribe, and the foreign city, district, force and army it holds (all number 0).
inline constexpr int32_t kSampleForeigner = 0;
// Officer 15 leads the tribe's army, which stands at city 5, on the tribe's lands, with one troop
// unit of 1,800 soldiers and 150 wounded.
inline constexpr int32_t kSampleForeignArmyOfficer = 15;
inline constexpr int32_t kSampleForeignArmyCity = 5;
inline constexpr int32_t kSampleForeignArmySoldiers = 1800;
inline constexpr int32_t kSampleForeignArmyWounded = 150;
// Records the sample gives each counted table, but for the city-technique entities, which cover the
// twelve slots of every sample city.
inline constexpr uint32_t kSampleCountedRecords = 3;
inline constexpr uint32_t kSampleCityTechEntityNum = kSampleCityNum * 12;
// The base scenario's calendar origin, and that of scenario 1 (before the common era).
inline constexpr int32_t kSampleStartYear0 = 190;
inline constexpr int32_t kSampleStartMonth0 = 0;
inline constexpr int32_t kSampleStartYear1 = -5;
inline constexpr int32_t kSampleStartMonth1 = 2;
// Scenario 2, the one the scenario selection offers to play: the base realm under its own number and
// date, with a description and the start colours of its countries.
inline constexpr int32_t kSampleScenario2 = 2;
inline constexpr int32_t kSampleStartYear2 = 184;
inline constexpr int32_t kSampleStartMonth2 = 1;

// Scenario 0, the base every game loads first: every kind, three forces in four districts, six cities,
// sixteen officers with their families, items, the catalogues (secret plans, troop arms, tactics,
// skills, technologies, ranks) and one foreign tribe. Scenario 1 carries only its header, its game
// block and the cities, in which the first city has another name.
CScenarioBuilder MakeSampleScenario0();
CScenarioBuilder MakeSampleScenario1();
CScenarioBuilder MakeSampleScenario2();

// The tuning-parameter files for a list of 1,464 values: the offline file (kind 127), its index, and
// the online index and values (24-byte header, then the values). Index entry i names parameter i.
struct SAdjustParamFiles {
    Bytes offline;
    Bytes offlineIndex;
    Bytes onlineIndex;
    Bytes online;
};
SAdjustParamFiles BuildAdjustParamFiles(const std::vector<int32_t>& values);
// A tuning parameter the rules read and the sample's value for it.
struct SAdjustParamValue {
    uint32_t uiParam;
    int32_t nValue;
};
// Every tuning parameter the rules read, each once, in ascending order, with its value.
std::span<const SAdjustParamValue> GetSampleAdjustParamTable();
// The same for the new forces' starting soldiers, gold and food (parameters the table leaves out).
std::span<const SAdjustParamValue> GetSampleNewForceAdjustParamTable();
// The sample's 1,464 tuning values: those of the two tables, 0 for every other parameter.
std::vector<int32_t> GetSampleAdjustParams();
// The online values file: a 24-byte header of zeros, then the values big-endian.
Bytes BuildAdjustParamOnlineFile(const std::vector<int32_t>& values);
// A scenario-format file holding one link of kind 127 with the values big-endian.
Bytes BuildAdjustParamOfflineFile(const std::vector<int32_t>& values);

// The network configuration: kind 126 with 1,217 entries of a key word (the entry's number) and a
// value (0).
Bytes BuildNetConfigFile();

// One file of the content tree: its name as the game writes it (relative to the content, "\"
// between folders) and its bytes.
struct SContentFile {
    std::string strName;
    Bytes data;
};
// A resource of the resource bundles: its id and its bytes.
struct SContentResource {
    uint32_t uiId;
    Bytes data;
};
// A writer of the resource bundles, by what it writes, and the resources it places.
struct SBundleWriter {
    const char* pcName;
    std::vector<SContentResource> resources;
};
// Takes each resource bundle of a tree as soon as it is packed (a builder writes it out there), so a
// realm's bundles are never all held at once; the tree then keeps the bundle's name with no bytes.
using BundleSink = std::function<void(const SContentFile&)>;
// A scenario of a content tree and the number its file carries.
struct SNumberedScenario {
    int32_t nScenario;
    const CScenarioBuilder* pBuilder;
};
// A content tree: the scenario files, the tuning-parameter files, the network configuration and the
// resource bundles with the further resources given, their UI parts in the look given; each bundle
// handed to sink when one is given.
std::vector<SContentFile> BuildContentTree(const std::vector<SNumberedScenario>& scenarios,
                                           std::vector<SContentResource> resources,
                                           EPartLook look = EPartLook::ID_CODED, const BundleSink& sink = {});
// The same tree's files other than its resource bundles, the faces painted given (none in the id-coded
// look).
std::vector<SContentFile> TreeFilesWithoutBundles(const std::vector<SNumberedScenario>& scenarios,
                                                  const std::vector<uint32_t>& painted = {});
// The small sample's tree, which the tests write: scenarios 0 and 1 of the small realm.
std::vector<SContentFile> BuildSampleContent();
// The same tree without its resource bundles, for a caller that writes bundles of its own (building
// them is most of the tree's cost).
std::vector<SContentFile> BuildSampleContentWithoutBundles();
// The same tree built once, on the first call, and kept for the process: the tests write it for
// nearly every case.
const std::vector<SContentFile>& SampleContent();

// The host path of a game file name under root: every "\" becomes a folder separator.
std::string strHostPath(const std::string& root, const std::string& gameName);
// Writes the file, or the files, under root, creating folders; false with a message in error on any
// failure.
bool bWriteContentFile(const std::string& root, const SContentFile& file, std::string& error);
bool bWriteContentFiles(const std::string& root, const std::vector<SContentFile>& files, std::string& error);

}  // namespace content_builder
