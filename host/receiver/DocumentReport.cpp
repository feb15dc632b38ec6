/*
 * Formats one received request as text for the console, decoding the user name from the
 * Authorization header and indenting a JSON body.
 */
#include "DocumentReport.h"

#include <QByteArray>
#include <nlohmann/json.hpp>

namespace receiver {

namespace {

std::string basicUser(const std::string &authorization)
{
    const std::string scheme = "Basic ";
    if (authorization.rfind(scheme, 0) != 0)
        return "(none)";
    const QByteArray credentials = QByteArray::fromBase64(QByteArray::fromStdString(authorization.substr(scheme.size())));
    // The first colon ends the user name, as a password may contain colons itself: "ana:x:y" gives
    // "ana".
    const qsizetype colon = credentials.indexOf(':');
    return (colon < 0 ? credentials : credentials.left(colon)).toStdString();
}

std::string readableBody(const std::string &body)
{
    // With exceptions turned off, invalid JSON yields a discarded value, and the body is then
    // printed unchanged.
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    return document.is_discarded() ? body : document.dump(2);
}

} // namespace

std::string documentReport(const std::string &method, const std::string &path, const std::string &authorization,
                           const std::string &body)
{
    return method + " " + path + "\nuser: " + basicUser(authorization) + "\n" + readableBody(body) + "\n";
}

} // namespace receiver
