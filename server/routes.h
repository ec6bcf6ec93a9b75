#pragma once

#include <filesystem>

namespace httplib {
class Server;
}

namespace velmora::server {

class RecordDatabase;

/// Makes a listener answer the cloud save, the cloud load and the time, and serve the files of `promoDir`
/// (a canonical path, or empty for none). No request is logged: the profile id is all that guards a save.
void addRoutes(httplib::Server& listener, RecordDatabase& records, const std::filesystem::path& promoDir);

}  // namespace velmora::server
