/*
 * Declares the functions that build the menu, map and transition scenes.
 */
#pragma once

namespace boats {

void BuildMainMenuScene();
void BuildMapScene();
void BuildTransitionScene();

}  // namespace boats
