/*
 * Carries the receiver's command-line choices from the parser to the code that answers, where the
 * chosen mode settles the one answer given to every document.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace receiver {

enum class AnswerMode { Ok, Refuse, HttpError, NoEnvelope };

struct ReceiverOptions {
    int port = 8089;
    AnswerMode mode = AnswerMode::Ok;
    // The default 0 is no HTTP status, so HttpError needs a code set here.
    int httpStatus = 0; // with AnswerMode::HttpError
    int delayMs = 0;
};

inline constexpr const char *kUsage =
    "Usage: korva-webhook-receiver [--port N] [--answer ok|refuse|http-error CODE|no-envelope] [--delay MS]\n"
    "Listens on 127.0.0.1 (port 8089 by default), prints every document it receives and answers it.\n"
    "  ok             201 with status \"OK\" (default)\n"
    "  refuse         200 with status \"Erro\" and a message\n"
    "  http-error N   HTTP status N with an error body\n"
    "  no-envelope    200 with JSON lacking \"status\" and \"message\"\n"
    "  --delay MS     waits before answering\n"
    "  --version      prints the version and exits\n";

// The options from the command line (program name excluded); the reason when they are not valid.
struct ParsedOptions {
    // Empty when the arguments are refused; main then prints error above the usage text and exits
    // with 2.
    std::optional<ReceiverOptions> options;
    std::string error;
};
ParsedOptions parseReceiverOptions(const std::vector<std::string> &arguments);

} // namespace receiver
