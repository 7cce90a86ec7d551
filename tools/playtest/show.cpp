#include "commands.h"
#include "support/log_watch.h"
#include "support/showroom.h"

namespace boats::playtest {
namespace {

Template FindTemplate(const std::string& name) {
  std::string known;
  for (const std::string& path : Resources::Paths()) {
    if (path == name || path.ends_with("/" + name)) return Resources::Load(path);
    known += "\n  " + path;
  }
  throw std::invalid_argument(fmt::format("there is no template {}; there are:{}", name, known));
}

}  // namespace

int Show(AppConfig config, const std::string& name, const std::filesystem::path& file, float seconds) {
  const LogWatch watch;
  Showroom showroom(std::move(config));
  showroom.Exhibit(FindTemplate(name), seconds);
  showroom.SavePicture(file);
  return watch.Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace boats::playtest
