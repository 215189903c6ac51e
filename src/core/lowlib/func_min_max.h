// The clamp family shared by the record setters and the rules: FuncMin, FuncMax and FuncMinMax.
#pragma once

// The smaller of a and b (a when they are equal).
template <class T>
constexpr T FuncMin(T a, T b) {
    return b < a ? b : a;
}

// The larger of a and b (a when they are equal).
template <class T>
constexpr T FuncMax(T a, T b) {
    return b > a ? b : a;
}

// value held to min..max: min when value is at most min, else the smaller of value and max. The lower
// bound is tested first, so with crossed bounds every value at most min gives min, every other max.
template <class T>
constexpr T FuncMinMax(T min, T value, T max) {
    if (value <= min) {
        return min;
    }
    return value > max ? max : value;
}
