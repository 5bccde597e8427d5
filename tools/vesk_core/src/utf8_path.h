#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vesk::core {

// Paths travel as UTF-8 (the command line, the configuration, the error lines). Going through
// char8_t keeps them intact where the native form is UTF-16 (Windows), whose narrow conversions use
// the ANSI code page and lose or refuse every character outside it.
inline std::filesystem::path pathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace vesk::core
