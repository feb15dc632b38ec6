/*
 * Maps the configured answer mode to an HTTP status and a JSON body, independent of the request's
 * content.
 */
#include "ReceiverAnswer.h"

#include <nlohmann/json.hpp>

namespace receiver {

namespace {

std::string envelope(const std::string &status, const std::string &message)
{
    // ordered_json keeps "status" before "message"; the plain json type would sort the keys
    // alphabetically.
    return nlohmann::ordered_json{{"status", status}, {"message", message}}.dump();
}

} // namespace

ReceiverAnswer answerFor(const ReceiverOptions &options)
{
    switch (options.mode) {
    case AnswerMode::Ok: return {201, envelope("OK", "Documento recebido")};
    case AnswerMode::Refuse: return {200, envelope("Erro", "Documento recusado pelo receptor de demonstração")};
    case AnswerMode::HttpError:
        return {options.httpStatus, envelope("Erro", "Erro HTTP " + std::to_string(options.httpStatus) + " simulado")};
    case AnswerMode::NoEnvelope: break;
    }
    // Reached by NoEnvelope: valid JSON with a success status but neither envelope field.
    return {200, R"({"recebido":true})"};
}

} // namespace receiver
