// The object arrangement files and the sample's arrangements.
#include "content_builder/btl_arr_content.h"

#include <algorithm>
#include <cmath>

#include "battle/field/btl_map_stage_ids.h"
#include "content_builder/archive_writer.h"
#include "content_builder/btl_stage_content.h"
#include "content_builder/btl_stage_design.h"
#include "content_builder/city_house_pictures.h"
#include "content_builder/g1t_writer.h"

namespace content_builder {

namespace {

constexpr uint32_t kMagic = 0x37305156u;    // "70QV"
constexpr uint32_t kVersion = 0x32303031u;  // "2001"
// The castle map's picture: 12 pixels a square across, 10.5 down.
CNPOINT ptPicture(const CNPOINT& square) { return CNPOINT(square.x * 12, square.y * 21 / 2); }

void Append(std::vector<SArrRecord>& out, const std::vector<SArrRecord>& records)
{
    out.insert(out.end(), records.begin(), records.end());
}

// An object's records on its drawn pictures from firstPart on (instead of the plain octagons).
std::vector<SArrRecord> Drawn(std::vector<SArrRecord> records, uint32_t firstPart)
{
    for (SArrRecord& r : records) {
        r.uiColorPart += firstPart;
        r.uiDepthPart += firstPart;
    }
    return records;
}

}  // namespace

Bytes BuildArrDataFile(const std::vector<SArrRecord>& records, int64_t count)
{
    Bytes out;
    AppendBe32(out, kMagic);
    AppendBe32(out, kVersion);
    AppendBe32(out, static_cast<uint32_t>(count < 0 ? static_cast<int64_t>(records.size()) : count));
    for (const SArrRecord& r : records) {
        const uint32_t words[16] = {r.uiDepthPart,
                                    r.uiKind,
                                    static_cast<uint32_t>(r.square.x),
                                    static_cast<uint32_t>(r.square.y),
                                    static_cast<uint32_t>(r.picture.x),
                                    static_cast<uint32_t>(r.picture.y),
                                    0,
                                    0,
                                    static_cast<uint32_t>(r.size.x),
                                    0,
                                    static_cast<uint32_t>(r.size.y),
                                    0,
                                    r.uiColorPart,
                                    0,
                                    0,
                                    0};
        for (uint32_t word : words) {
            AppendBe32(out, word);
        }
    }
    return out;
}

std::vector<SArrRecord> ArrObject(std::initializer_list<uint32_t> kinds, const CNPOINT& square, int32_t squares,
                                  uint32_t firstPart)
{
    std::vector<SArrRecord> out;
    uint32_t part = firstPart;
    for (uint32_t kind : kinds) {
        out.push_back({kind, square, ptPicture(square), CNPOINT(squares * 12, squares * 21 / 2), part, part});
        ++part;
    }
    return out;
}

std::vector<SArrRecord> ArrHeadQuarters(const CNPOINT& square) { return ArrObject({0, 1}, square, 8); }

std::vector<SArrRecord> ArrFort(const CNPOINT& square, bool fourImages)
{
    return fourImages ? ArrObject({83, 84, 85, 86}, square, 6) : ArrObject({2, 3, 4}, square, 6);
}

std::vector<SArrRecord> ArrGate(const CNPOINT& square, bool south)
{
    return south ? ArrObject({25, 26, 27}, square, 2) : ArrObject({22, 23, 24}, square, 2);
}

// A drawn object's pixel (x, y of 64 x 64), 0 where it is see-through: picture p of kObjectPictureNum.
uint32_t dwObjectPixel(uint32_t p, int32_t x, int32_t y)
{
    constexpr uint32_t kLine = 0xFF2A1E16u;
    // By colour index: 0 the player's side, blue as his units and gauges; 1 the other side, red; a fort's
    // 2 no side's, grey (its 3 kept for a four-image fort's last record).
    constexpr uint32_t kSides[] = {0xFF3C5AC8u, 0xFFC83C30u};
    constexpr uint32_t kFlags[] = {0xFF3C5AC8u, 0xFFC83C30u, 0xFFA0A0A0u, 0xFF8C5C30u};
    const double cx = x - 31.5;
    const double cy = y - 31.5;
    const double r = std::hypot(cx, cy);
    if (p >= kHeadQuartersPicture && p < kFortPicture) {
        // A command tent from above: a square roof of the side's colour and white in stripes round a
        // pole with its banner, a dark edge.
        const int32_t d = std::max(std::abs(x * 2 - 63), std::abs(y * 2 - 63)) / 2;
        if (d > 29) {
            return 0;
        }
        if (d > 27 || (x > 28 && x < 35 && y > 28 && y < 35)) {
            return kLine;
        }
        if (y >= 12 && y < 24 && x >= 34 && x < 52) {
            return kSides[p - kHeadQuartersPicture];  // the banner
        }
        return (d / 5) % 2 == 0 ? kSides[p - kHeadQuartersPicture] : 0xFFEEE8DAu;
    }
    if (p >= kFortPicture && p < kGatePicture) {
        // A round palisade of stakes round a wooden watchtower under the fort's flag.
        if (r > 31) {
            return 0;
        }
        if (r > 25) {
            const int32_t stake = static_cast<int32_t>((std::atan2(cy, cx) + 3.1416) * 60 / 6.2832);
            return r > 30 || stake % 2 == 0 ? 0xFF5A3A1Eu : 0xFF9A6A3Au;
        }
        if (std::abs(cx) < 10 && std::abs(cy) < 10) {
            return std::abs(cx) > 8.5 || std::abs(cy) > 8.5 ? kLine : 0xFF8A6038u;
        }
        if (y >= 6 && y < 18 && x >= 32 && x < 50) {
            return kFlags[p - kFortPicture];
        }
        if (x == 31 && y >= 6 && y < 22) {
            return kLine;
        }
        return 0xFFB89466u;  // the yard
    }
    if (p >= kGatePicture && p < kTreesPicture) {
        // A gate of planks with iron bands; battered, then broken open.
        const uint32_t state = p - kGatePicture;
        if (x < 2 || y < 2 || x > 61 || y > 61) {
            return kLine;
        }
        if (state == 2 && std::abs(cx) < 14 + (y * 7) % 5) {
            return 0;  // the gap where it broke
        }
        if (state >= 1 && (std::abs(cx * 1.3 - cy + 10) < 1.5 || std::abs(cx * 0.7 + cy - 18) < 1.5)) {
            return kLine;  // cracks
        }
        if ((y > 14 && y < 20) || (y > 43 && y < 49)) {
            return 0xFF3C3A3Au;
        }
        return x % 10 < 2 ? 0xFF5E3C20u : 0xFF94602Eu;
    }
    // A stand of trees: three crowns, lit from the upper left.
    const double crowns[3][3] = {{22, 24, 16}, {42, 26, 14}, {32, 44, 15}};
    for (const auto& c : crowns) {
        const double dx = x - c[0];
        const double dy = y - c[1];
        const double d = std::hypot(dx, dy);
        if (d < c[2]) {
            if (d > c[2] - 1.5) {
                return 0xFF1E3418u;
            }
            return dx + dy < -c[2] * 0.4 ? 0xFF5A9A44u : 0xFF3A7230u;
        }
    }
    return 0;
}

Bytes BuildObjectPictureArchive(uint32_t n, bool depth)
{
    constexpr int32_t kSide = 64;
    constexpr int32_t kPictures = 4;
    constexpr int32_t kCut = 14;  // the octagon's corners cut off
    constexpr uint8_t kColours[kPictures][3] = {{0xD0, 0x40, 0x30}, {0x30, 0x60, 0xD0}, {0x90, 0x90, 0x90}, {0x80, 0x58, 0x30}};
    // The pictures start after the archive's lead: a group of the fewest parts finds them from its first
    // part on, a larger one (or the larger archive whose last parts a smaller group takes) after as many
    // parts more as it holds.
    const int32_t lead = static_cast<int32_t>(uiObjectPictureLead(n));
    const int32_t drawn = static_cast<int32_t>(std::min<uint32_t>(n - static_cast<uint32_t>(lead), kObjectPictureNum));
    SG1TTexture texture;
    texture.uiLog2Width = drawn > kPictures ? 10 : 8;
    texture.uiLog2Height = 6;
    const int32_t width = 1 << texture.uiLog2Width;
    Bytes& pixels = texture.levels.emplace_back(static_cast<size_t>(width) * kSide * 4, 0);
    for (int32_t k = 0; k < drawn; ++k) {
        for (int32_t y = 0; y < kSide; ++y) {
            for (int32_t x = 0; x < kSide; ++x) {
                uint8_t* p = &pixels[(static_cast<size_t>(y) * width + k * kSide + x) * 4];
                if (k >= kPictures) {
                    const uint32_t c = dwObjectPixel(static_cast<uint32_t>(k), x, y);
                    if (c == 0) {
                        continue;
                    }
                    for (int32_t ch = 0; ch < 3; ++ch) {
                        p[ch] = depth ? 0x80 : static_cast<uint8_t>(c >> (16 - 8 * ch));
                    }
                    p[3] = 0xFF;
                    continue;
                }
                const int32_t dx = std::min(x, kSide - 1 - x);
                const int32_t dy = std::min(y, kSide - 1 - y);
                if (dx + dy < kCut) {
                    continue;
                }
                // A darker rim two pixels wide along the octagon's edges.
                const bool rim = dx < 2 || dy < 2 || dx + dy < kCut + 2;
                for (int32_t c = 0; c < 3; ++c) {
                    p[c] = depth ? 0x80 : static_cast<uint8_t>(rim ? kColours[k][c] / 2 : kColours[k][c]);
                }
                p[3] = 0xFF;
            }
        }
    }
    Bytes g1t;
    if (!bBuildG1T({texture}, &g1t)) {
        return {};
    }
    std::vector<SUiPartRecord> records;
    for (int32_t i = 0; i < static_cast<int32_t>(n); ++i) {
        const int32_t k = i - lead;
        records.push_back(k >= 0 && k < drawn ? SUiPartRecord{static_cast<uint16_t>(k * kSide), 0, kSide, kSide, 0}
                                              : SUiPartRecord{0, 0, 1, 1, 0});
    }
    return BuildUiPartArchive(records, g1t);
}

Bytes BuildWordRows(const std::vector<std::vector<int32_t>>& rows)
{
    Bytes out;
    for (const std::vector<int32_t>& row : rows) {
        for (int32_t word : row) {
            AppendBe32(out, static_cast<uint32_t>(word));
        }
    }
    return out;
}

uint32_t uiObjectPictureLead(uint32_t parts)
{
    return parts > kObjectGroupFewestParts && parts <= kObjectGroupMostParts ? parts - kObjectGroupFewestParts : 0;
}

const SG1TKnownRow* pcLoadedGroupRow(uint32_t group)
{
    for (const SG1TKnownRow& row : kG1TLoadedDerivedRows) {
        if (row.uiGroup == group) {
            return &row;
        }
    }
    return nullptr;
}

uint32_t uiGroupObjectPartLead(uint32_t group)
{
    const SG1TKnownRow* row = pcLoadedGroupRow(group);
    return row != nullptr ? uiObjectPictureLead(row->uiLastPart - row->uiFirstPart + 1) : 0;
}

std::vector<SContentResource> BuildSampleArrangements()
{
    using namespace btl_map_stage_ids;
    std::vector<SContentResource> out;
    // A stage's records on the parts of its own map's groups.
    const auto add = [&out](uint32_t stage, std::vector<SArrRecord> records) {
        const uint32_t colourLead = uiGroupObjectPartLead(uiObjectColorGroup(stage));
        const uint32_t depthLead = uiGroupObjectPartLead(uiObjectDepthGroup(stage));
        for (SArrRecord& r : records) {
            r.uiColorPart += colourLead;
            r.uiDepthPart += depthLead;
        }
        out.push_back({uiArrDataFileID(stage), BuildArrDataFile(records)});
    };
    // The castle (and the siege practice): both camps, a special fort (four images) and an effect fort,
    // its three gates, and scenery.
    const SSampleCastleObjects& o = GetSampleCastleObjects();
    std::vector<SArrRecord> castle;
    Append(castle, Drawn(ArrHeadQuarters(o.aHeadQuarters[0]), kHeadQuartersPicture));
    Append(castle, Drawn(ArrHeadQuarters(o.aHeadQuarters[1]), kHeadQuartersPicture));
    Append(castle, Drawn(ArrFort(o.aForts[0], true), kFortPicture));
    Append(castle, Drawn(ArrFort(o.aForts[1], false), kFortPicture));
    Append(castle, Drawn(ArrGate(o.aGates[0], false), kGatePicture));
    Append(castle, Drawn(ArrGate(o.aGates[1], true), kGatePicture));
    Append(castle, Drawn(ArrGate(o.aGates[2], true), kGatePicture));
    Append(castle, ArrObject({12}, CNPOINT(40, 110), 2, kTreesPicture));
    Append(castle, ArrObject({44}, CNPOINT(100, 100), 1, kTreesPicture));
    // The field (and the defence practice): both camps, a neutral fort and an effect fort, two gates
    // facing south (the second the map's barrier gate), scenery.
    const SStageObjects fieldObjects = SampleStageObjects(kSampleFieldStage);
    std::vector<SArrRecord> field;
    for (const CNPOINT& camp : fieldObjects.aHeadQuarters) {
        Append(field, Drawn(ArrHeadQuarters(camp), kHeadQuartersPicture));
    }
    for (const CNPOINT& fort : fieldObjects.aForts) {
        Append(field, Drawn(ArrFort(fort, false), kFortPicture));
    }
    Append(field, Drawn(ArrGate(CNPOINT(70, 100), true), kGatePicture));
    Append(field, Drawn(ArrGate(CNPOINT(74, 100), true), kGatePicture));
    Append(field, ArrObject({48}, CNPOINT(90, 80), 1, kTreesPicture));
    for (uint32_t stage : {kSampleCastleStage, kSampleSiegeStage}) {
        add(stage, castle);
    }
    for (uint32_t stage : {kSampleFieldStage, kSampleDefenceStage}) {
        add(stage, field);
    }
    // The versus stages: both camps and two forts of each stage's layout, neutral on a versus stage.
    for (uint32_t stage = kFirstVsStage; stage < kFirstCityStage; ++stage) {
        const SStageObjects objects = SampleStageObjects(stage);
        std::vector<SArrRecord> versus;
        for (const CNPOINT& camp : objects.aHeadQuarters) {
            Append(versus, Drawn(ArrHeadQuarters(camp), kHeadQuartersPicture));
        }
        for (const CNPOINT& fort : objects.aForts) {
            Append(versus, Drawn(ArrFort(fort, false), kFortPicture));
        }
        add(stage, versus);
    }
    // The city maps: every house slot's buildings in a block of the town.
    for (uint32_t stage : kSampleCityStages) {
        out.push_back({uiArrDataFileID(stage), BuildArrDataFile(CityHouseRecords(uiCityMapOf(stage)))});
    }
    // Directions per map row (32 rows: 27 battle maps, 5 versus maps): side 0's camp faces north (6),
    // side 1's south (2).
    std::vector<std::vector<int32_t>> directions(32, std::vector<int32_t>{6, 2});
    out.push_back({669, BuildWordRows(directions)});
    // Fort effect kinds per stage (50 stages): the castle's special fort 0 and effect fort 6; the field's
    // neutral fort and effect fort 7 (on the practice stages drawn as they are too); none elsewhere.
    std::vector<std::vector<int32_t>> kinds(50, std::vector<int32_t>(6, -1));
    for (uint32_t stage : {kSampleCastleStage, kSampleSiegeStage}) {
        kinds[stage] = {0, 6, -1, -1, -1, -1};
    }
    for (uint32_t stage : {kSampleFieldStage, kSampleDefenceStage}) {
        kinds[stage] = {9, 7, -1, -1, -1, -1};
    }
    out.push_back({673, BuildWordRows(kinds)});
    return out;
}

}  // namespace content_builder
