#pragma once

namespace rechnomat::platform {

// Two writes that fail would end the program with a signal instead, before
// it stores its settings or while it does: one to a pipe whose reader has
// gone (standard error read by a launcher that has ended, or by `| head`),
// SIGPIPE; one past the limit of a file's size (ulimit -f), SIGXFSZ. Such a
// write fails instead: what it held for standard error is lost, and a
// settings file that cannot be written is reported as on a full disk.
// Before any thread starts.
void IgnoreWriteSignals();

}  // namespace rechnomat::platform
