// korva-webhook-receiver: a stand-in for the webhook service, to run next to korva-host.

#include "DocumentReport.h"
#include "ReceiverAnswer.h"
#include "ReceiverOptions.h"

#include <chrono>
#include <httplib.h>
#include <iostream>
#include <mutex>
#include <thread>

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Help and version count only as the first argument; after another option, as in "--port 9000
    // --help", they go to the parser.
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << receiver::kUsage;
        return 0;
    }
    if (!arguments.empty() && (arguments[0] == "--version" || arguments[0] == "-v")) {
        std::cout << "korva-webhook-receiver " << KORVA_VERSION << "\n";
        return 0;
    }
    const receiver::ParsedOptions parsed = receiver::parseReceiverOptions(arguments);
    if (!parsed.options) {
        std::cerr << parsed.error << "\n" << receiver::kUsage;
        return 2;
    }
    const receiver::ReceiverOptions options = *parsed.options;
    // Worked out once before listening, so handlers running at the same time only read it.
    const receiver::ReceiverAnswer answer = receiver::answerFor(options);

    // httplib runs handlers on several threads; the lock keeps a document and its answer line
    // together in the output.
    std::mutex output;
    httplib::Server server;
    const auto handler = [&](const httplib::Request &request, httplib::Response &response) {
        {
            std::lock_guard lock(output);
            std::cout << receiver::documentReport(request.method, request.path,
                                                  request.get_header_value("Authorization"), request.body)
                      << "-> " << answer.status << " " << answer.body << "\n"
                      << std::endl;
        }
        // The lock is already released here, so with --delay 5000 two simultaneous documents are
        // both printed at once and each waits its own five seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(options.delayMs));
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    };
    server.Post(".*", handler);
    server.Put(".*", handler);
    server.Delete(".*", handler);

    // Binding apart from listening lets the "listening" line appear only once the port is held.
    if (!server.bind_to_port("127.0.0.1", options.port)) {
        std::cerr << "cannot listen on 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    std::cout << "listening on http://127.0.0.1:" << options.port << std::endl;
    // Blocks until the server stops, which keeps the locals the handler refers to alive.
    return server.listen_after_bind() ? 0 : 1;
}
