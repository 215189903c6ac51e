// The map cursor's moves between cities: the city lying up, down, left or right of each city.
#include "rules/city_util.h"

namespace city_util {

namespace {

// Per city: the city up, down, left and right of it.
constexpr int8_t kDirectionCity[40][CITY_DIRECTION_NUM] = {
    {22, 7, 1, 2},    {23, 3, 2, 0},    {23, 3, 5, 1},    {2, 6, 5, 7},     {2, 11, 5, 10},   //  0.. 4
    {2, 14, 17, 4},   {3, 10, 4, 7},    {3, 8, 6, 17},    {7, 20, 9, 16},   {10, 18, 13, 8},  //  5.. 9
    {6, 9, 11, 7},    {4, 12, 14, 10},  {11, 25, 24, 13}, {11, 19, 25, 18}, {5, 24, 15, 11},  // 10..14
    {16, 35, 16, 14}, {17, 35, 17, 15}, {39, 16, 0, 5},   {9, 19, 13, 20},  {18, 23, 27, 20}, // 15..19
    {8, 22, 19, 21},  {0, 22, 20, 36},  {21, 0, 20, 38},  {19, 30, 29, 22}, {14, 25, 15, 12}, // 20..24
    {24, 27, 26, 13}, {24, 29, 28, 25}, {25, 30, 29, 19}, {15, 34, 35, 26}, {26, 31, 34, 27}, // 25..29
    {29, 32, 31, 23}, {29, 33, 34, 30}, {30, 2, 33, 23},  {31, 5, 39, 32},  {28, 31, 37, 29}, // 30..34
    {16, 36, 16, 28}, {16, 38, 21, 37}, {35, 39, 38, 34}, {36, 39, 22, 37}, {38, 17, 22, 37}, // 35..39
};

}  // namespace

ECity GetDirectionCity(E_CITY_DIRECTION direction, ECity city) {
    if (static_cast<uint32_t>(city) >= 40u || static_cast<uint32_t>(direction) >= static_cast<uint32_t>(CITY_DIRECTION_NUM)) {
        return static_cast<ECity>(-1);
    }
    return static_cast<ECity>(kDirectionCity[city][direction]);
}

}  // namespace city_util
