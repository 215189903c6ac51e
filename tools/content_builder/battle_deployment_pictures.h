// The player's pictures of the deployment scene (the battle's placing of armies before it starts and
// the battle-field previews): the legend's and the places' signs, the places' grounds the map's
// buttons show and the place cursors over them, and the officer rows' plates.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The signs (32 x 32): the legend's formation sign and its three camps' (each its player's side's and
// the other side's look), the places' pictures (the spear, horse and bow camps, the formation, each by
// side; the two headquarters; the fort that takes no army).
inline constexpr int32_t kDeploymentLegendFormation = 4584;
inline constexpr int32_t kDeploymentSignFirst = 5957;
inline constexpr int32_t kDeploymentSignLast = 5975;
// The places' grounds and their cursors (72 x 64), and the cursor of a place of no look of its own.
inline constexpr int32_t kDeploymentPlaceFirst = 5976;
inline constexpr int32_t kDeploymentPlaceLast = 6004;
inline constexpr int32_t kDeploymentCursor = 4591;
// The background of the battle's scenes before it begins (the dialog background of its own kind,
// stretched over the screen): the deployment's and the war council's unit lists'; the dialog
// backgrounds' painter draws it, as the war table.
inline constexpr int32_t kDeploymentBackdrop = 3045;
// The officer rows' plates: three pieces each (the ends and the stretched middle), a row of the
// place's own army, then a row of a further army.
inline constexpr int32_t kDeploymentRowFirst = 6024;
inline constexpr int32_t kDeploymentRowLast = 6029;

// A sign's pixel: the mini-map's sign of the same thing (a tent with its arm's mark, the headquarters'
// banner, the fort's tower) or the formation's ranks on a roundel, in the side's colour (blue the
// player's, red the other's, grey the fort that belongs to neither); see-through round it.
SPartColour DeploymentSignPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

// A place's pixel: its ground (the headquarters' walled octagon with the road it faces along, a camp's
// round stockade, the formation's square of ranks, a fort's stone square), rimmed in the side's
// colour, see-through round it so that the map shows; or a place cursor, a gold glow round the same
// outline (grey over a place that cannot take the army), see-through inside and out so that it never
// hides the place it marks.
SPartColour DeploymentPlacePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

// An officer row's plate piece: a dark plate lit along its top in a gold rim along the sides the
// piece has, warm brown for the place's own army and slate teal for a further army, so that the
// light name and troop count on it read.
SPartColour DeploymentRowPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
