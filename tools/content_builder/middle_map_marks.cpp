// The middle map's city icons and union markers, drawn from small pixel plans scaled to their parts.
#include "content_builder/middle_map_marks.h"

#include <algorithm>

namespace content_builder {

namespace middle_map_marks_cpp {

constexpr SPartColour kClear{0, 0, 0, 0};
constexpr SPartColour kOutline{28, 20, 12, 255};
constexpr SPartColour kStone{236, 228, 206, 255};
constexpr SPartColour kStoneShade{176, 164, 140, 255};
constexpr SPartColour kFocus{255, 224, 120, 255};
constexpr SPartColour kRoof{176, 64, 44, 255};
constexpr SPartColour kGoldRoof{230, 182, 60, 255};
constexpr SPartColour kBanner{250, 250, 246, 255};
constexpr SPartColour kPole{96, 70, 40, 255};

// The plans, 12 x 12: '#' outline, 'o' stone, 's' its shade, 'r' roof, '.' see-through.
constexpr const char* kIconPlans[4][12] = {
    // A house.
    {"............", ".....##.....", "....#rr#....", "...#rrrr#...", "..#rrrrrr#..", ".##########.",
     "..#oooooo#..", "..#oo##oo#..", "..#oo#s#o#..", "..#oo#s#o#..", "..########..", "............"},
    // A walled town: a wall with battlements and a gate.
    {"............", "............", "###.####.###", "#o#.#oo#.#o#", "#o###oo###o#", "#oooooooooo#",
     "#oooo##oooo#", "#ooo#ss#ooo#", "#ooo#ss#ooo#", "############", "............", "............"},
    // A castle: a keep with its roof over the wall.
    {".....##.....", "....#rr#....", "...#rrrr#...", "...#oooo#...", "##.#o##o#.##", "#o##oooo##o#",
     "#oooooooooo#", "#oooo##oooo#", "#oooo#s#ooo#", "#oooo#s#ooo#", "############", "............"},
    // The same castle under a gold roof ('r' gold): a city of learning.
    {".....##.....", "....#rr#....", "...#rrrr#...", "...#oooo#...", "##.#o##o#.##", "#o##oooo##o#",
     "#oooooooooo#", "#oooo##oooo#", "#oooo#s#ooo#", "#oooo#s#ooo#", "############", "............"},
};

// The union markers, 12 x 10: '#' outline, 'w' banner, 'p' pole.
constexpr const char* kTargetPlan[10] = {
    "#p##########", "#p#wwwwwwww#", "#p#wwwwwwww#", "#p#ww####ww#", "#p#ww#ww#ww#",
    "#p#ww####ww#", "#p#wwwwwwww#", "#p##########", "#p#.........", "###.........",
};
constexpr const char* kMemberPlan[10] = {
    "#p###.......", "#p#ww##.....", "#p#wwww##...", "#p#wwwwww##.", "#p#wwwwwwww#",
    "#p#wwwwww##.", "#p#wwww##...", "#p#ww##.....", "#p###.......", "###.........",
};

// The plan's letter at (x, y) of a part of size, the plan (columns x rows) stretched over it.
char PlanLetter(const char* const* plan, int32_t columns, int32_t rows, const SIdCodedPartSize& size, int32_t x,
                int32_t y)
{
    if (x < 0 || y < 0 || x >= size.uiWidth || y >= size.uiHeight) {
        return '.';
    }
    const int32_t column = x * columns / std::max<int32_t>(size.uiWidth, 1);
    const int32_t row = y * rows / std::max<int32_t>(size.uiHeight, 1);
    const char* line = plan[row];
    int32_t length = 0;
    while (line[length] != '\0') {
        ++length;
    }
    return column < length ? line[column] : '.';
}

}  // namespace middle_map_marks_cpp

SPartColour CityIconPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace middle_map_marks_cpp;
    const int32_t kind = std::clamp((part - kCityIconFirst) / 3, 0, 3);
    const bool focused = (part - kCityIconFirst) % 3 == 1;
    switch (PlanLetter(kIconPlans[kind], 12, 12, size, x, y)) {
    case '#':
        return kOutline;
    case 'o':
        return focused ? kFocus : kStone;
    case 's':
        return kStoneShade;
    case 'r':
        return kind == 3 ? kGoldRoof : (focused ? kFocus : kRoof);
    default:
        return kClear;
    }
}

SPartColour UnionMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace middle_map_marks_cpp;
    const char* const* plan = part == kUnionMemberMark ? kMemberPlan : kTargetPlan;
    switch (PlanLetter(plan, 12, 10, size, x, y)) {
    case '#':
        return kOutline;
    case 'w':
        return kBanner;
    case 'p':
        return kPole;
    default:
        return kClear;
    }
}

}  // namespace content_builder
