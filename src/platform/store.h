#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

/// Named entries that outlive a run, each the text of one JSON value.
class Store {
public:
    virtual ~Store() = default;

    virtual std::optional<std::string> read(std::string_view name) const = 0;
    virtual void write(std::string_view name, std::string json) = 0;
    /// Makes everything written so far durable. It may return before the disk has it; the newest flush
    /// reaches the disk in the end, or if the disk refuses it, with the next flush or `settle`.
    virtual void flush() = 0;
    /// Waits until whatever was flushed is on the disk. Where the last write failed, it is tried once more,
    /// as a disk that was full a moment ago may take it now; this returns when that too has ended.
    virtual void settle() {}
    /// Tells, on the frame's own thread, what became of the flushes that ended since the last call.
    virtual void reportFlushes() {}

    /// The entry as the copy before the one read holds it; nothing where there is no such copy, or it
    /// lacks the entry.
    virtual std::optional<std::string> readPrevious(std::string_view /*name*/) const { return std::nullopt; }
    /// The entries read are of no use to the game (`why` says how): the copy that they came from is set
    /// aside, as an unreadable one is, and the copy before it, if there is one, is read in their place.
    /// Otherwise the store is left empty. Meant for before anything is written.
    virtual void setAsideWhatWasRead(std::string_view why) = 0;
    /// The copy before the one read is of no use either: it is set aside rather than left for a flush to
    /// replace.
    virtual void setAsideThePreviousCopy(std::string_view /*why*/) {}
};

}  // namespace velmora::platform
