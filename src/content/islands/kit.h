#pragma once

#include <string_view>
#include <vector>

#include "common/prelude.h"

// Scenery is put together from the pictures in assets/art/kit and assets/art/seabed. kit.cpp says, for each picture,
// how it moves by itself and how it answers a tap; a picture that is not listed there stands still and knocks.
namespace boats {

// How far above the waterline things stand on a kit/base-* picture, and on a kit/hill that stands there.
inline constexpr float kGround = 0.7f;
inline constexpr float kBack = kGround + 0.25f;  // For the row behind.
inline constexpr float kHilltop = 2.5f;

struct Piece {
  std::string_view picture;
  float x = 0;
  float y = kGround;
  float scale = 1;  // Mirrored when negative.
};

// From back to front.
using Pieces = std::vector<Piece>;

// A new child that shows the piece, with its idle motion.
Object AddPiece(Object parent, const Piece& piece, int order);
void AddPieces(Object parent, const Pieces& pieces, int order);
// The clip with which that picture answers a tap.
std::string_view SoundOf(std::string_view picture);

// Adds the pieces to an island from MakeIsland. While it is open they answer taps with motion and sound.
void Furnish(Object island, const Pieces& pieces);

}  // namespace boats
