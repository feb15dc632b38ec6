#pragma once

#include <QString>

namespace webhooks {

// Status code of a failed connection that the server refused.
inline constexpr int kConnectionRefused = 10061;
// Status code logged for any other failure.
inline constexpr int kOtherFailure = 404;

// How an exchange ended, by its status code, as the integration log records it.
struct Outcome {
    QString situacao;        // long text of the log row
    QString ultimaMensagem;  // short text of the resource
    bool pending;            // the exchange must be repeated
};

Outcome outcomeForStatus(int statusCode);

} // namespace webhooks
