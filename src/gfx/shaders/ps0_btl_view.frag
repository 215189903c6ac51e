// The battle view, first pass: the frame's sprite picture over the map, darkened outside the sight
// circles, with the aimed tactic's area overlaid. Formulas in README.md (shader 0).
in vec4 vColor;
in vec2 vTexcoord;

const int kTileColumns = 16;
const int kTileRows = 9;
const vec3 kTacticTint = vec3(1.0, 0.55, 0.1);

// How much of the circles' sight reaches field point p: 1 inside an inner radius, 0 beyond every
// outer radius, falling linearly in squared distance across each band. Only the circles the point's
// tile does not leave out are measured; the loop ends once none is left. A tile that lies wholly
// within one circle's inner disc is marked by a negative first half: its sight is 1 throughout.
float fSight(vec2 p)
{
    vec4 grid = tile_params(0);
    vec2 at = clamp(floor((p - grid.xy) * grid.zw), vec2(0.0), vec2(float(kTileColumns - 1), float(kTileRows - 1)));
    int tile = (int(at.y) & 15) * kTileColumns + (int(at.x) & 15);
    vec4 pair = tile_params(1 + tile / 2);
    vec2 halves = (tile & 1) == 0 ? pair.xy : pair.zw;
    if (halves.x < 0.0) {
        return 1.0;
    }
    uint left = ~(uint(halves.x) | (uint(halves.y) << 16u));
    float sight = 0.0;
    while (left != 0u) {
        int i = findLSB(left);
        left &= left - 1u;
        vec4 c = frnd_params(i);
        if (c.w < 0.0) {
            continue;  // a place beyond the count
        }
        vec2 d = p - c.xy;
        sight = max(sight, clamp(1.0 - (dot(d, d) - c.z) * c.w, 0.0, 1.0));
    }
    return sight;
}

// The tactic overlay's weight at field point p: 0 outside the area, else 0.5 in the core, 0.75 in
// the middle band and 1.0 in the rim.
float fTactic(vec2 p)
{
    vec4 s0 = snp_params(0);
    vec4 s1 = snp_params(1);
    vec4 s2 = snp_params(2);
    float full = s2.w;
    if (full <= 0.0) {
        return 0.0;
    }
    vec2 dir = normalize(s0.zw);
    vec2 d = p - s0.xy;
    float along = dot(d, dir);
    float across = dot(d, vec2(-dir.y, dir.x));
    float e = (along * along / 256.0) * (s1.y * s1.y / 256.0) + (across * across / 256.0) * (s1.x * s1.x / 256.0);
    if (e > full) {
        return 0.0;
    }
    return e > s2.z ? 1.0 : (e > s2.y ? 0.75 : 0.5);
}

void main()
{
    vec4 pict0 = pict_params(0);
    vec4 pict1 = pict_params(1);
    vec2 mapUv = pict0.xy + vTexcoord * pict0.zw;
    vec2 field = mapUv * vec2(textureSize(s_map, 0));

    vec4 sprite = texture(s_picture, vTexcoord);
    vec3 base = mix(texture(s_map, mapUv).rgb, sprite.rgb, sprite.a);

    float luma = dot(base, vec3(0.299, 0.587, 0.114));
    vec3 fogged = mix(vec3(luma), base, pict1.x) * pict1.y;
    vec3 seen = mix(fogged, base, fSight(field));

    vec4 s1 = snp_params(1);
    float overlay = clamp(s1.z * fTactic(field), 0.0, 1.0);
    gx2_Color0 = vec4(mix(seen, kTacticTint, overlay), vColor.a);
}
