/*
 * Records the program's sync and rename calls by defining functions with the system's names, each
 * of which notes its call and then forwards it. The log, the flag and the waiting callback belong
 * to the whole process, under one mutex. A DiskCalls object only switches them: making one empties
 * the log and destroying one stops it, so two should not live at once.
 */
#include "support/disk_calls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace {

std::mutex guard;
bool watching = false;
std::vector<std::string> seen;
std::function<void()> atNextDataSync;

std::string PathOf(int file) {
  std::string path(4096, '\0');
  const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), path.data(), path.size());
  // readlink adds no terminator, so the string is cut to the length it gives; a failure leaves an
  // empty path.
  path.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return path;
}

std::string PathAt(int folder, const char* name) {
  if (name[0] == '/') return name;
  // A relative name goes after its folder: "a" under AT_FDCWD becomes "./a".
  return (folder == AT_FDCWD ? std::string(".") : PathOf(folder)) + "/" + name;
}

template <class Function>
Function* Real(const char* name) {
  // RTLD_NEXT looks past the definitions here; an ordinary lookup could find them again and
  // recurse without end.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void Note(const std::string& call) {
  const std::lock_guard lock(guard);
  if (watching) seen.push_back(call);
}

}  // namespace

// They stand in for the system's own for the whole test program.
extern "C" int fdatasync(int file) {
  Note("fdatasync " + PathOf(file));
  std::function<void()> during;
  {
    const std::lock_guard lock(guard);
    // Taken out under the lock but run after it is released, since the callback may sync or rename
    // files itself, and Note takes the same lock. The exchange also keeps an fdatasync inside the
    // callback from starting it again.
    during = std::exchange(atNextDataSync, nullptr);
  }
  if (during) during();
  return Real<int(int)>("fdatasync")(file);
}

extern "C" int fsync(int file) {
  Note("fsync " + PathOf(file));
  return Real<int(int)>("fsync")(file);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  Note(std::string("rename ") + from + " " + to);
  return Real<int(const char*, const char*)>("rename")(from, to);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
  Note("rename " + PathAt(fromFolder, from) + " " + PathAt(toFolder, to));
  return Real<int(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
}

namespace boats {

DiskCalls::DiskCalls() {
  const std::lock_guard lock(guard);
  watching = true;
  seen.clear();
}

DiskCalls::~DiskCalls() {
  const std::lock_guard lock(guard);
  watching = false;
  // A callback that has not run must not go off later, when what it refers to may be gone.
  atNextDataSync = nullptr;
}

std::vector<std::string> DiskCalls::Seen() const {
  const std::lock_guard lock(guard);
  return seen;
}

std::vector<std::string> DiskCalls::Naming(const std::string& part) const {
  std::vector<std::string> naming = Seen();
  std::erase_if(naming, [&](const std::string& call) { return call.find(part) == std::string::npos; });
  return naming;
}

void DiskCalls::AtNextDataSync(std::function<void()> during) {
  const std::lock_guard lock(guard);
  atNextDataSync = std::move(during);
}

}  // namespace boats
