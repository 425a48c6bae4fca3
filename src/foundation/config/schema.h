/*
 * Holds the key strings of two kinds of document as compile-time constants. Nested namespaces keep
 * equal names apart: Id exists in both. Because the constants are inline, many source files can
 * include them and share one definition.
 */
#pragma once

namespace skarnel::Schema {

namespace BaseSchema {
inline constexpr char Id[] = "id";
inline constexpr char CreatedTimeStamp[] = "cts";
inline constexpr char LastModifiedTimeStamp[] = "lts";
}  // namespace BaseSchema

// The social network's profile document.
namespace FacebookProfile {
inline constexpr char Id[] = "id";
inline constexpr char FirstName[] = "first_name";
inline constexpr char LastName[] = "last_name";
inline constexpr char Name[] = "name";
inline constexpr char Gender[] = "gender";
inline constexpr char Link[] = "link";
inline constexpr char Locale[] = "locale";
inline constexpr char Timezone[] = "timezone";
inline constexpr char UpdatedTime[] = "updated_time";
inline constexpr char Verified[] = "verified";
inline constexpr char FriendsList[] = "data";
}  // namespace FacebookProfile

}  // namespace skarnel::Schema
