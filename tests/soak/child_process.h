#pragma once

#include <functional>
#include <string>

namespace velmora::soak {

/// A forked copy of this program, running `work` and then ending.
class ChildProcess {
public:
    /// `work` may `report` a line to the parent at any time.
    explicit ChildProcess(const std::function<void(ChildProcess&)>& work);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// In the child.
    void report(const std::string& line) const;

    /// In the parent: waits for the next line; empty when the child has ended.
    std::string nextLine();
    void kill();
    /// Waits for the end. The child's last words if it failed, or was killed; else empty.
    std::string outcome();

private:
    int pid_ = -1;
    int toParent_ = -1;
    std::string unread_;
    std::string failure_;
};

}  // namespace velmora::soak
