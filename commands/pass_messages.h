#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lintara {

// What the message box says after a pass, and what lintara-clean reports
// for one: the same words in both.

// After the stripping pass with `marker` (trimmed): "總共吃了42個 '>'"
std::string stripMessage(std::int64_t cycles, std::string_view marker);

// After a joining pass, and after smart joining with all its joins:
// "這次整理了3行!!"
std::string joinMessage(std::int64_t joins);

} // namespace lintara
