/*
 * Registers the first instance of each component, and files the edges of islands under rising
 * indices, in order of the calls.
 */
#include "ride/islands/island_edges.h"

namespace boats {

void GetIslandInfo::OnCreate() {
  if (!instance) instance = this;
}

void IslandsPositionsAndSizes::OnCreate() {
  if (!instance) instance = this;
}

void IslandsPositionsAndSizes::AddIslandInfo(Object island) {
  if (const auto info = island.Get<GetIslandInfo>()) IslandsInfo[_index++] = {info->StartPosX(), info->EndPosX()};
}

}  // namespace boats
