#pragma once

// What the client and its web-view helper (vesk_webview, one process per window) say to each other:
// one JSON object per line, the client's commands on the helper's standard input, the helper's events
// on its standard output. Window options travel on the helper's command line.
//
//   helper -> client                               client -> helper
//   {"event":"navigate","id":1,"url":"…"}          {"cmd":"answer","id":1,"allow":true}
//   {"event":"message","text":"…"}                 {"cmd":"load","url":"…"}
//   {"event":"shown"}  {"event":"loaded","ok":b}   {"cmd":"close"}
//   {"event":"painted"}
//
// The helper loads an address only when the client has answered its "navigate" with allow: no
// answer, a closed input or a malformed line all mean no. It ends when its window closes or its
// input does; its exit is how the client learns that the window is gone.

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace web_view_protocol {

using Json = nlohmann::ordered_json;

// Inside the user-data folder: held by the helper that keeps its data there. A second window while
// it is held gets a profile that stores nothing.
inline constexpr char kLockFile[] = "vesk_webview.lock";

// Command-line options of the helper.
inline constexpr char kDataOption[] = "data";          // the user-data folder
inline constexpr char kClearOption[] = "clear";        // drop its stored data before the first page
inline constexpr char kSizeOption[] = "size";          // "1280x720"
inline constexpr char kTitleBarOption[] = "title-bar"; // height of the drag bar above the page
inline constexpr char kTitleOption[] = "title";
inline constexpr char kMaximizedOption[] = "maximized";

// The object as one line, newline included.
QByteArray line(const Json& object);
// One received line (newline optional): the object, or nothing when it is not a JSON object.
std::optional<Json> parse(const QByteArray& line);
// A text member, empty when it is missing or not a text.
QString text(const Json& object, const char* key);

// Removes everything stored in the user-data folder but the lock; false when something stayed.
bool removeStoredData(const QString& folder);

} // namespace web_view_protocol
