/*
 * Builds the sentences that report a pass's result, setting the decimal count, and for stripping
 * the quoted marker, between fixed words.
 */
#include "commands/pass_messages.h"

namespace lintara {

std::string stripMessage(std::int64_t cycles, std::string_view marker)
{
    std::string message = "總共吃了";
    message += std::to_string(cycles);
    message += "個 '";
    message += marker;
    message += "'";
    return message;
}

std::string joinMessage(std::int64_t joins) { return "這次整理了" + std::to_string(joins) + "行!!"; }

} // namespace lintara
