#pragma once

#include <string>

namespace receiver {

// A received document as printed: method, path, the authenticated user (never the password) and the
// body, pretty-printed when it is JSON.
std::string documentReport(const std::string &method, const std::string &path, const std::string &authorization,
                           const std::string &body);

} // namespace receiver
