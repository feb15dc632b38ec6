/*
 * Walks the argument list once, filling a ReceiverOptions that starts with its defaults. The first
 * invalid argument ends the walk with a reason and no options; a repeated option overwrites the
 * earlier value.
 */
#include "ReceiverOptions.h"

#include <charconv>

namespace receiver {

namespace {

// Accepts text only if the whole of it is a number within the inclusive limits. For "80a"
// from_chars stops at the "a", so end falls short of the text's end and the result is empty;
// overflow and empty text are reported through error.
std::optional<int> wholeNumber(const std::string &text, int minimum, int maximum)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

} // namespace

ParsedOptions parseReceiverOptions(const std::vector<std::string> &arguments)
{
    ReceiverOptions options;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string &name = arguments[index];
        // Advances the shared index, so the loop does not take the value for an option. With
        // "--port 9000" at indexes 0 and 1, the loop goes on at 2.
        const auto value = [&]() -> std::optional<std::string> {
            if (index + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++index];
        };
        if (name == "--port" || name == "--delay") {
            const std::optional<std::string> text = value();
            // A port must lie in 1 to 65535, a delay in 0 to 600000 milliseconds, which is ten
            // minutes.
            const std::optional<int> number =
                text ? wholeNumber(*text, name == "--port" ? 1 : 0, name == "--port" ? 65535 : 600000) : std::nullopt;
            if (!number)
                return {std::nullopt, name + " needs a valid number"};
            (name == "--port" ? options.port : options.delayMs) = *number;
        } else if (name == "--answer") {
            // A missing value becomes empty text and ends in the "unknown answer" branch.
            const std::string mode = value().value_or("");
            if (mode == "ok") {
                options.mode = AnswerMode::Ok;
            } else if (mode == "refuse") {
                options.mode = AnswerMode::Refuse;
            } else if (mode == "no-envelope") {
                options.mode = AnswerMode::NoEnvelope;
            } else if (mode == "http-error") {
                // This mode takes a second value, so "--answer http-error 503" uses three
                // arguments.
                const std::optional<std::string> code = value();
                const std::optional<int> status = code ? wholeNumber(*code, 100, 599) : std::nullopt;
                if (!status)
                    return {std::nullopt, "http-error needs a status code between 100 and 599"};
                options.mode = AnswerMode::HttpError;
                options.httpStatus = *status;
            } else {
                return {std::nullopt, "unknown answer '" + mode + "'"};
            }
        } else {
            return {std::nullopt, "unknown option '" + name + "'"};
        }
    }
    return {options, {}};
}

} // namespace receiver
