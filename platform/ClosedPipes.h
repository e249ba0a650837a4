#pragma once

namespace rechnomat::platform {

// A write to a pipe whose reader has gone (standard error read by a
// launcher that has ended, or by `| head`) would end the program with
// SIGPIPE, before it stores its settings. Such a write fails instead, and
// what it held is lost. Before any thread starts.
void IgnoreClosedPipes();

}  // namespace rechnomat::platform
