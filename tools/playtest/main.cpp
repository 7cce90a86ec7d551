/*
 * Reads the command line into one AppConfig and a few shared variables, then hands over to the one
 * command chosen, whose result is the exit status. An exception from any of them ends here as a
 * message on stderr and a failure status.
 */
#include <CLI/CLI.hpp>

#include "commands.h"
#include "common/screen_size.h"

using namespace boats;

int main(int argc, char** argv) try {
  AppConfig config;
  // Several commands fill the same `path`; they cannot clash, because exactly one command is
  // accepted. It stays empty for a monkey without --picture, which then saves none.
  std::string size = "1280x720", name, path;
  std::vector<std::string> stops;
  float seconds = 0.5f, minutes = 5;
  int roads = 10;

  CLI::App app("Plays Boats without a window.", "playtest");
  // Fallthrough lets --size and --seed stand after the command's name as well as before it.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--size", size, "The screen, as WIDTHxHEIGHT");
  app.add_option("--seed", config.seed, "Where the random numbers start");

  CLI::App* show = app.add_subcommand("show", "Draws one template");
  show->add_option("template", name, "An unknown name lists them all")->required();
  show->add_option("file", path, "The PNG to write")->required();
  show->add_option("--seconds", seconds, "How long it plays first");

  CLI::App* tour = app.add_subcommand("tour", "Plays from a first start by touches and takes a picture at each stop");
  tour->add_option("folder", path, "Where STOP.png goes")->required();
  tour->add_option("stops", stops, "Only these");

  CLI::App* monkey = app.add_subcommand("monkey", "Plays like a toddler and fails on any fault or dead end");
  monkey->add_option("--minutes", minutes, "Of game time");
  monkey->add_option("--picture", path, "A PNG of the screen at a failure");

  CLI::App* bench = app.add_subcommand("bench", "Plays whole roads and prints how fast and how large the game is");
  // Bench needs a second road to compare with.
  bench->add_option("--roads", roads, "The last is compared with the second")->check(CLI::Range(2, 100));
  // The empty group keeps this command out of the help; Bench is its caller.
  CLI::App* firstPicture = app.add_subcommand("first-picture")->group("");
  firstPicture->add_option("--data-dir", config.dataFolder)->required();

  // Returns from main by itself on a parse error or a request for help.
  CLI11_PARSE(app, argc, argv);
  SetScreenSize(config, size);
  if (*show) return playtest::Show(config, name, path, seconds);
  if (*monkey) return playtest::Monkey(config, minutes, path);
  if (*bench) return playtest::Bench(config, roads);
  if (*firstPicture) return playtest::FirstPicture(config);
  // One command is required, so only the tour is left here.
  return playtest::Tour(config, path, stops);
} catch (const std::exception& exception) {
  fmt::print(stderr, "playtest: {}\n", exception.what());
  return EXIT_FAILURE;
}
