#pragma once

#include <functional>
#include <string>
#include <vector>

namespace boats {

// The calls that carry files to the disk, made in this process while one of these lives, in the order made: such as
// "fdatasync PATH", "fsync FOLDER" and "rename FROM TO". Every call is passed on to the system's own.
class DiskCalls {
 public:
  DiskCalls();
  ~DiskCalls();
  DiskCalls(const DiskCalls&) = delete;
  DiskCalls& operator=(const DiskCalls&) = delete;

  std::vector<std::string> Seen() const;
  // Those of them that name `part` anywhere.
  std::vector<std::string> Naming(const std::string& part) const;
  // Runs `during` once, at the next fdatasync, as a change that comes while the data goes to the disk.
  void AtNextDataSync(std::function<void()> during);
};

}  // namespace boats
