#pragma once

#include "ReceiverOptions.h"

#include <string>

namespace receiver {

struct ReceiverAnswer {
    int status;
    std::string body;
};

// What the receiver answers to every document under the options.
ReceiverAnswer answerFor(const ReceiverOptions &options);

} // namespace receiver
