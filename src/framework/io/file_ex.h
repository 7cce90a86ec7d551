#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>

namespace framework::FileEx {

inline constexpr std::streamsize sCopyBufferSize = 524288;

// Looks in the persistent data folder, then in the assets folder, then among the text resources. Null when none has it.
std::unique_ptr<std::istream> OpenRead(const std::string& thePath);
// Creates or empties the file, but no folder. Null on failure.
std::unique_ptr<std::ostream> OpenWrite(const std::string& thePath);
// False when either file cannot be opened, or reading or writing fails.
bool Copy(const std::string& theSrcPath, const std::string& theDstPath);

}  // namespace framework::FileEx
