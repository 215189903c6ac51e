// The battle windows' UI-part groups in the sample content, id-coded.
#include "content_builder/sample_battle_window_groups.h"

#include <algorithm>
#include <iterator>

#include "content_builder/archive_writer.h"
#include "content_builder/player_parts.h"
#include "ui/framework/parts_mgr_rows.h"

namespace content_builder {

namespace sample_battle_window_groups_cpp {

struct SPartRange {
    int32_t nFirst;
    int32_t nLast;
    SIdCodedPartSize size;
};

// The mini-map window's nine-part frame of 8 x 8 pieces; three-part strips whose ends and middle the
// windows stretch (the overall-information background 428 x 112, the unit window's boxes 14 high); the
// fort and headquarters panels' backgrounds (the headquarters 240 x 80 with its two numbers, the camps
// 200 x 64), their colour signs, the unit window's mode and arms labels, the effect icons in their grid
// of three columns, the special fort's mark and the headquarters' three icons.
constexpr SPartRange kWindowPartSizes[] = {
    {4620, 4628, {8, 8}},   {4629, 4631, {12, 112}}, {1195, 1197, {8, 14}},   {5656, 5657, {24, 24}},
    {5658, 5659, {28, 16}}, {5660, 5660, {16, 16}},  {5661, 5662, {28, 16}},  {5663, 5670, {24, 24}},
    {5671, 5672, {240, 80}}, {5673, 5675, {200, 64}}, {5676, 5689, {20, 20}}, {5696, 5701, {24, 16}},
    {5702, 5703, {240, 80}},
};

const SG1TKnownRow* pRow(int32_t group)
{
    const auto named = std::find_if(std::begin(kG1TNamedRows), std::end(kG1TNamedRows),
                                    [group](const SG1TKnownRow& r) { return r.uiGroup == static_cast<uint32_t>(group); });
    return named != std::end(kG1TNamedRows) ? &*named : nullptr;
}

}  // namespace sample_battle_window_groups_cpp

using namespace sample_battle_window_groups_cpp;

SIdCodedPartSize BattleWindowPartSize(int32_t part)
{
    for (const SPartRange& r : kWindowPartSizes) {
        if (part >= r.nFirst && part <= r.nLast) {
            return r.size;
        }
    }
    return {16, 8};
}

int32_t nBattleWindowGroupOf(int32_t part)
{
    for (const int32_t group : kBattleWindowGroups) {
        const SG1TKnownRow* row = pRow(group);
        if (row != nullptr && part >= static_cast<int32_t>(row->uiFirstPart) && part <= static_cast<int32_t>(row->uiLastPart)) {
            return group;
        }
    }
    return -1;
}

Bytes BuildBattleWindowGroupArchive(int32_t group, EPartLook look)
{
    const SG1TKnownRow* row = std::find(std::begin(kBattleWindowGroups), std::end(kBattleWindowGroups), group) !=
                                      std::end(kBattleWindowGroups)
                                  ? pRow(group)
                                  : nullptr;
    if (row == nullptr) {
        return {};
    }
    std::vector<SIdCodedPartSize> sizes;
    for (uint32_t part = row->uiFirstPart; part <= row->uiLastPart; ++part) {
        sizes.push_back(BattleWindowPartSize(static_cast<int32_t>(part)));
    }
    return BuildPartArchive(look, group, static_cast<int32_t>(row->uiFirstPart), sizes, EIdCodedLayout::SHELVES);
}

std::vector<SContentResource> SampleBattleWindowGroupResources(EPartLook look)
{
    std::vector<SContentResource> resources;
    for (const int32_t group : kBattleWindowGroups) {
        const SG1TKnownRow* row = pRow(group);
        const Bytes archive = BuildBattleWindowGroupArchive(group, look);
        if (row == nullptr || archive.empty()) {
            continue;
        }
        resources.push_back(SContentResource{row->uiArchiveId, BuildLzpArchive(archive)});
    }
    return resources;
}

}  // namespace content_builder
