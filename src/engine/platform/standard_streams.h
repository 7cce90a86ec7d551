#pragma once

namespace engine {

// Opens /dev/null on each of standard input, output and error that is closed. Call it before anything opens a file or
// a connection, which would otherwise take the free number, and the log's lines would be written into it.
void OpenClosedStandardStreams();

}  // namespace engine
