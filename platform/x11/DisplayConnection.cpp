#include "platform/x11/DisplayConnection.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace rechnomat::platform::x11 {

namespace {

// A server that refuses a connection gives its reason, and libxcb writes
// it to standard error itself: a line beside the start's own. It is caught
// here instead, for the start's line to name.
class TStandardErrorCatch {
public:
    TStandardErrorCatch();
    ~TStandardErrorCatch() { Release(); }
    TStandardErrorCatch(const TStandardErrorCatch&) = delete;
    TStandardErrorCatch& operator=(const TStandardErrorCatch&) = delete;

    // Standard error back as it was; what was written to it meanwhile.
    std::string Release();

private:
    int saved_ = -1;
    int caught_ = -1;
};

TStandardErrorCatch::TStandardErrorCatch()
{
    int ends[2];
    // A closed standard error stays closed, and nothing is caught.
    if (::fcntl(STDERR_FILENO, F_GETFD) < 0 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0 && ::dup2(ends[1], STDERR_FILENO) >= 0) {
        caught_ = ends[0];
    } else {
        ::close(ends[0]);
        if (saved_ >= 0)
            ::close(saved_);
        saved_ = -1;
    }
    ::close(ends[1]);
}

std::string TStandardErrorCatch::Release()
{
    if (saved_ < 0)
        return {};
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
    std::string caught;
    char buffer[512];
    for (ssize_t length; (length = ::read(caught_, buffer, sizeof buffer)) > 0;)
        caught.append(buffer, static_cast<std::size_t>(length));
    ::close(caught_);
    return caught;
}

// The words a server wrote, as one line of printable ASCII: a hostile
// server's bytes reach no terminal.
std::string PrintableLine(const std::string& text)
{
    std::string line;
    for (const char character : text) {
        const bool printable = character > ' ' && character < '\x7f';
        if (printable)
            line += character;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    if (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// A connection on its way, made on a thread of its own so that the wait
// for it can end. Where the waiter has gone, the thread disconnects.
struct TPendingConnection {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    xcb_connection_t* connection = nullptr;
};

// The connection; nothing where the server did not answer in time.
std::optional<xcb_connection_t*> ConnectWithin(std::chrono::milliseconds answerTime)
{
    const auto pending = std::make_shared<TPendingConnection>();
    std::thread connecting;
    try {
        connecting = std::thread([pending] {
            xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
            const std::lock_guard lock(pending->mutex);
            if (pending->abandoned) {
                xcb_disconnect(connection);
                return;
            }
            pending->connection = connection;
            pending->done = true;
            pending->finished.notify_one();
        });
    } catch (const std::system_error&) {
        return xcb_connect(nullptr, nullptr);
    }
    std::unique_lock lock(pending->mutex);
    if (!pending->finished.wait_for(lock, answerTime, [&pending] { return pending->done; })) {
        pending->abandoned = true;
        connecting.detach();  // a silent server may hold it for good
        return std::nullopt;
    }
    lock.unlock();
    // Gone before the toolkit starts its own threads, which a limit on
    // processes counts with it.
    connecting.join();
    return pending->connection;
}

TDisplayProblem ProblemOf(xcb_connection_t* connection, const std::string& refusal)
{
    switch (xcb_connection_has_error(connection)) {
    case 0: return TDisplayProblem::None;
    case XCB_CONN_CLOSED_MEM_INSUFFICIENT: return TDisplayProblem::NoMemory;
    case XCB_CONN_CLOSED_PARSE_ERR: return TDisplayProblem::BadName;
    case XCB_CONN_CLOSED_INVALID_SCREEN: return TDisplayProblem::NoSuchScreen;
    default: return refusal.empty() ? TDisplayProblem::Unreachable : TDisplayProblem::Refused;
    }
}

}  // namespace

TDisplayConnection::TDisplayConnection(std::chrono::milliseconds answerTime)
{
    TStandardErrorCatch standardError;
    const std::optional<xcb_connection_t*> connection = ConnectWithin(answerTime);
    const std::string refusal = PrintableLine(standardError.Release());
    if (!connection)
        return;
    connection_ = *connection;
    problem_ = ProblemOf(connection_, refusal);
    if (problem_ == TDisplayProblem::Refused)
        refusal_ = refusal;
}

TDisplayConnection::~TDisplayConnection()
{
    xcb_disconnect(connection_);
}

}  // namespace rechnomat::platform::x11
