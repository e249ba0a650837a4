#pragma once

namespace rechnomat::platform {

// A program started with standard input, output or error closed (`2>&-`,
// a launcher that closes them) would have the next file it opens take that
// number: a socket to the display or to the session bus would then receive
// whatever is written to standard error, and the toolkit would wait for an
// answer that a garbled request never gets. Each that is closed is opened
// on /dev/null instead. First thing, before any file is opened.
void OpenClosedStandardStreams();

}  // namespace rechnomat::platform
