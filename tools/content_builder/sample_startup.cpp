// The start-up's sample content: the resource bundles holding the resident archives and the start-up
// UI-part groups, and the content-delivery task's data file.
#include "content_builder/sample_startup.h"

#include <map>

#include "content_builder/archive_writer.h"
#include "content_builder/effect_content.h"
#include "content_builder/g1t_writer.h"
#include "content_builder/sample_portraits.h"
#include "core/resource/res_manager.h"
#include "gamedata/net_config.h"
#include "shell/game_system.h"

namespace content_builder {

namespace {

// Every texture of the sample is 8 x 8 opaque white pixels; every part covers all of it.
constexpr uint32_t kTextureLog2Side = 3;
constexpr uint16_t kTextureSide = 1 << kTextureLog2Side;
constexpr uint32_t kTextureColour = 0xFFFFFFFFu;

// The delivered bundle's members.
constexpr uint32_t kBossMemberCount = 3;
constexpr uint32_t kBossNetConfigMember = 1;
constexpr uint32_t kBossLoginMessageMember = 2;
// The entry of the online configuration that carries the announcement number.
constexpr uint32_t kAnnouncementEntry = 85;

// A decoded UI-part archive of parts parts, each the whole texture.
Bytes MakeUiPartArchive(uint32_t parts)
{
    const std::vector<SUiPartRecord> records(parts, SUiPartRecord{0, 0, kTextureSide, kTextureSide, 0});
    return BuildUiPartArchive(records, BuildSingleTexture(kTextureLog2Side, kTextureLog2Side, kTextureColour));
}

// Where a resource lies: its bundle and member index.
void Place(std::map<uint32_t, Bytes> (&members)[kResBundleCount], uint32_t id, Bytes data)
{
    for (uint32_t b = 0; b < kResBundleCount; ++b) {
        if (id >= kResBundleStartIds[b] && id < kResBundleStartIds[b + 1]) {
            members[b][id - kResBundleStartIds[b]] = std::move(data);
            return;
        }
    }
}

Bytes BuildDeliveredNetConfig()
{
    Bytes out(CNetConfigElement::kHeaderBytes, 0);
    for (uint32_t i = 0; i < CNetConfigElement::kDeliveredEntries; ++i) {
        AppendBe32(out, i);
        AppendBe32(out, i == kAnnouncementEntry ? static_cast<uint32_t>(kSampleAnnouncement) : 0);
    }
    return out;
}

}  // namespace

const std::vector<SSampleUiGroup> kSampleUiGroups = {
    {0, 1400, 0, 226},     {1, 1398, 227, 290},    {82, 315, 817, 1011},   {86, 325, 1207, 1329},
    {87, 326, 1330, 1334}, {279, 1680, 5041, 5056}, {289, 1681, 5136, 5180},
};

std::vector<SContentFile> BuildSampleBundles(const std::vector<SContentResource>& resources)
{
    std::map<uint32_t, Bytes> members[kResBundleCount];
    // The portraits and stills the screens open first, unless the resources given replace them.
    for (const SContentResource& resource : SamplePortraitResources()) {
        Place(members, resource.uiId, resource.data);
    }
    for (const SContentResource& resource : resources) {
        Place(members, resource.uiId, resource.data);
    }
    // The resident archives hold UI parts: those of no group of the sample carry no part records.
    for (int32_t id : CGame::kResidentArchives) {
        Place(members, static_cast<uint32_t>(id), BuildLzpArchive(MakeUiPartArchive(0)));
    }
    for (const SSampleUiGroup& g : kSampleUiGroups) {
        Place(members, g.uiArchive, BuildLzpArchive(MakeUiPartArchive(g.uiLastPart - g.uiFirstPart + 1)));
    }
    for (SContentResource& resource : BuildSampleEffectResources()) {
        Place(members, resource.uiId, std::move(resource.data));
    }
    std::vector<SContentFile> files;
    for (uint32_t b = 0; b < kResBundleCount; ++b) {
        files.push_back(SContentFile{kResBundleNames[b],
                                     BuildKnilBundle(kResBundleStartIds[b + 1] - kResBundleStartIds[b], members[b])});
    }
    return files;
}

std::vector<SContentFile> BuildSampleBossFiles()
{
    std::map<uint32_t, Bytes> members;
    members[kBossNetConfigMember] = BuildDeliveredNetConfig();
    const char* message = kSampleLoginMessage;
    members[kBossLoginMessageMember] = Bytes(message, message + sizeof(kSampleLoginMessage));
    return {SContentFile{kSampleBossDataName, BuildKnilBundle(kBossMemberCount, members)}};
}

}  // namespace content_builder
