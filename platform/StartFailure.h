#pragma once

#include <QtGlobal>

#include <string>

namespace rechnomat::platform {

// Ends a start that cannot go on: one line on standard error,
// "Rechnomat: <failure>.", and exit status 1, without the clean-up of a
// toolkit that may be half made or of threads that may be waiting.
[[noreturn]] void EndStart(const std::string& failure);

// Made before anything of the start can fail, so that a start that fails
// ends with one line and exit status 1, instead of an abort, a core dump or
// a wait for ever:
// - until dismissed, on a fatal failure of the toolkit (no X display to
//   connect to, no usable window-system plugin, too little memory to load
//   one). The messages meanwhile, the toolkit's and the start's own (a
//   desktop service left out), are held until then and shown at the
//   dismissal, in their order: where the start fails, the window-system
//   plugins' only say the same as the program's own line, or something
//   false (a library named missing that is there);
// - as long as it lives, on a thread the toolkit cannot start (too many
//   processes, too little memory), for which the toolkit would wait for
//   ever, with or without a window.
class TStartFailureReport {
public:
    TStartFailureReport();
    ~TStartFailureReport();
    TStartFailureReport(const TStartFailureReport&) = delete;
    TStartFailureReport& operator=(const TStartFailureReport&) = delete;

    // The window is made and shown: later failures are the toolkit's own.
    void Dismiss();
};

}  // namespace rechnomat::platform
