/*
 * Forks a child to run the work and carries its lines back to the parent through a pipe. report()
 * writes in the child, nextLine() reads in the parent, and the end of the pipe tells the parent
 * that no more will come. A line starting with "failed: " passes on an exception, which outcome()
 * returns once it has waited for the process.
 */
#include "child_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace velmora::soak {

ChildProcess::ChildProcess(const std::function<void(ChildProcess&)>& work) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("no fork");
    if (pid_ == 0) {
        ::close(ends[0]);
        toParent_ = ends[1];
        int status = EXIT_SUCCESS;
        try {
            work(*this);
        } catch (const std::exception& error) {
            report(std::string("failed: ") + error.what());
            status = EXIT_FAILURE;
        }
        // Nothing of the parent's, such as the test framework's, may run again here.
        std::_Exit(status);
    }
    ::close(ends[1]);
    toParent_ = ends[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        kill();
        outcome();
    }
    if (toParent_ >= 0) ::close(toParent_);
}

// An empty line would read as the child's end.
void ChildProcess::report(const std::string& line) const {
    const std::string message = line + "\n";
    for (std::size_t sent = 0; sent < message.size();) {
        const ssize_t written = ::write(toParent_, message.data() + sent, message.size() - sent);
        if (written <= 0) return;
        sent += static_cast<std::size_t>(written);
    }
}

std::string ChildProcess::nextLine() {
    for (;;) {
        // A last piece without a newline is never handed out, so a kill in the middle of a write
        // cannot yield half a line.
        const std::size_t end = unread_.find('\n');
        if (end != std::string::npos) {
            std::string line = unread_.substr(0, end);
            unread_.erase(0, end + 1);
            if (line.starts_with("failed: ")) failure_ = line;
            return line;
        }
        char buffer[4096];
        const ssize_t got = ::read(toParent_, buffer, sizeof buffer);
        if (got <= 0) return {};
        unread_.append(buffer, static_cast<std::size_t>(got));
    }
}

void ChildProcess::kill() {
    // After the wait pid_ is -1, which ::kill would take as every process it may signal.
    if (pid_ > 0) ::kill(pid_, SIGKILL);
}

std::string ChildProcess::outcome() {
    // The pipe is read dry first, as a child blocked on a full pipe would never end.
    while (!nextLine().empty()) {
    }
    int status = 0;
    if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_) pid_ = -1;
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != EXIT_SUCCESS) return failure_.empty() ? "failed" : failure_;
    return {};
}

}  // namespace velmora::soak
