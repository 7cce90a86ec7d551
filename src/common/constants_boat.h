/*
 * Gathers the strings and numbers that different parts of the game must agree on, plus the port
 * and garage enums with their conversions to text. Ports exist twice, as enumerators and as string
 * constants, and ToString ties the two together by position. The constants are inline, so any
 * number of source files can include them and share one definition.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

// The names that all scenes share.
namespace boats {

// The values run from 0 and index the name array in ToString, so an enumerator added, removed or
// moved here needs the same change there.
enum class PortNameEnum { PortDino, PortNorway, PortPirate, PortSeaport, PortWizard, None };
enum class GarageNameEnum { GarageTransformers, GarageSuperHero, GaragePirate, GarageIndustrial, GarageStandart, None };

// The value's name, which for a port is also the name of its template.
std::string ToString(PortNameEnum port);
std::string ToString(GarageNameEnum garage);

namespace ConstantsBoat {

// Tags
inline constexpr const char* boatTag = "Boat";
inline constexpr const char* objectsDownTag = "ObjectsDown";
inline constexpr const char* objectsTag = "Objects";
inline constexpr const char* sandTag = "Sand";
inline constexpr const char* shipSideTag = "ShipSide";
inline constexpr const char* miniBoatTag = "MiniBoat";
inline constexpr const char* balloonExplode = "BalloonExplode";
inline constexpr const char* islandArea = "IslandArea";
inline constexpr const char* cranGameHook = "Hook";
inline constexpr const char* cranGameBox = "Box";
inline constexpr const char* cranGameBoxDestroyer = "BoxDestroyer";
inline constexpr const char* cranGamePlatform = "Platform Ship";
inline constexpr const char* cranGameCraneMain = "CraneMain";
inline constexpr const char* fishingHookTrigger = "HookTrigger";

// Scenes
inline constexpr const char* boatScene = "Boats";
inline constexpr const char* mapScene = "Map";
inline constexpr const char* mainMenuScene = "MainMenu";
inline constexpr const char* outDoorScene = "OutDoor";
inline constexpr const char* garageScene = "GarageBoats";
inline constexpr const char* loadingScreenScene = "LoadingScreen";

// Sorting
inline constexpr const char* defaultLayer = "Default";
inline constexpr const char* backgroundLayer = "Background";
// Two below onSceneOrder, which leaves one whole number, -6, between them.
inline constexpr int behindDoorOrder = -7;
inline constexpr int onSceneOrder = -5;

// Objects
inline constexpr const char* managers = "Managers";
inline constexpr const char* bigObjects = "BigObjects";
inline constexpr const char* helicopterExit = "HelicopterExit";
inline constexpr const char* lockObject = "Lock";
inline constexpr const char* finishPort_postfix = "_finish";
inline constexpr const char* frontWater = "Frontwater";
inline constexpr const char* backWater = "Backwater";

// Ports and islands
inline constexpr const char* portSeaport = "PortSeaport";
inline constexpr const char* portNorway = "PortNorway";
inline constexpr const char* portDino = "PortDino";
inline constexpr const char* portPirate = "PortPirate";
inline constexpr const char* portWizard = "PortWizard";
// The size is written out: a name added without raising the 4 fails to compile, while one removed
// without lowering it leaves an empty entry at the end.
inline constexpr std::array<std::string_view, 4> miniGamesNames = {"Crane", "IslandPinata", "IslandFishing",
                                                                   "Trampoline"};

// The free-sticker rule
inline constexpr int trackForSticker = 4;
// Equal to trackForSticker but not derived from it, so a change to one leaves the other alone.
inline constexpr int maxEarnedStickersAmount = 4;

}  // namespace ConstantsBoat
}  // namespace boats
