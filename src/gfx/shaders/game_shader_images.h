// The game's own shaders as compiled-shader images ("Gfx2" files of one shader each) that the build
// packs from this folder: the six pixel shaders of the pixel-shader manager (written into the
// content as resources by the content builder) and the movie player's vertex and pixel shaders
// (built into the program). README.md beside them gives each one's inputs and what it writes.
#pragma once
#include <cstdint>

enum E_GAME_SHADER_IMAGE : uint32_t {
    E_GAME_SHADER_PS0_BTL_VIEW = 0,  // the pixel shader of E_PIXELSHADER_ID n is PS0 + n
    E_GAME_SHADER_PS1_DEPTH_SOURCE = 1,
    E_GAME_SHADER_PS2_STENCIL_PASS = 2,
    E_GAME_SHADER_PS3_Z_VALUE = 3,
    E_GAME_SHADER_PS4_BTL_HALO = 4,
    E_GAME_SHADER_PS5_SIDE_COLOUR = 5,
    E_GAME_SHADER_MOVIE_VERTEX = 6,
    E_GAME_SHADER_MOVIE_PIXEL = 7,
    E_GAME_SHADER_IMAGE_COUNT = 8,
};

// A whole compiled-shader file in the program's read-only data.
struct S_GAME_SHADER_IMAGE {
    const uint8_t* pData;
    uint32_t uiSize;
};

// The image of a shader; {nullptr, 0} for a value past the count.
S_GAME_SHADER_IMAGE GetGameShaderImage(E_GAME_SHADER_IMAGE shader);
