#pragma once

namespace rechnomat::platform {

// The toolkit connects to the session manager that SESSION_MANAGER names
// as the application object is made, and waits for it without a bound: a
// session manager that accepts the connection and never answers holds the
// window back for good, and one that has gone costs a second of retries.
// Where none answers within ServiceAnswerTime, the program leaves the
// session manager out (a logout then ends it as the end of its display
// does, without storing its settings). Before the application object
// exists.
void LeaveOutSilentSessionManager();

}  // namespace rechnomat::platform
