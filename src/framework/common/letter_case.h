#pragma once

namespace framework {

// Unicode's simple mapping, which is the invariant culture's: one letter for one, whatever the user's locale. Letters
// without a small form stay as they are.
char32_t LowerCaseOf(char32_t letter);

}  // namespace framework
