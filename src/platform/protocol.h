#pragma once

#include <cstddef>

/// What the game and its server agree on.
namespace velmora::platform::protocol {

inline constexpr const char* savePath = "/prod/vl/save.php";
inline constexpr const char* loadPath = "/prod/vl/json.php";
inline constexpr const char* timePath = "/prod/vl/time.php";
inline constexpr const char* promoPath = "/prod/orvikApps/";

/// The form field of a save that holds the record.
inline constexpr const char* recordField = "data";
/// The member of a record, and the query key of a load, that holds the profile id.
inline constexpr const char* profileKey = "username";
/// The member of the time answer that holds milliseconds of Unix time.
inline constexpr const char* timeKey = "time";

/// Several times what the fullest record takes as a form.
inline constexpr std::size_t maxSaveBytes = std::size_t{256} << 10;

}  // namespace velmora::platform::protocol
