#pragma once

#include <QString>
#include <exception>

namespace inventory {

// What became of a use case of an inventory, for the window (or any other caller) to show.
class Outcome {
public:
    enum class Kind {
        Done,
        // A rule of the inventory said no before anything was written; message() says why.
        Refused,
        // Another workstation changed the inventory since the caller read it; nothing was written.
        StateChanged,
        // The posting committed, the external ERP refused it and the header's fields were put back; message()
        // is what the caller tells the user.
        ExternalErpRefused,
        // An error rolled everything back; rethrow() passes it on unchanged.
        Failed,
    };

    static Outcome done() { return Outcome(Kind::Done); }
    static Outcome refused(const QString &message) { return Outcome(Kind::Refused, message); }
    static Outcome stateChanged(const QString &message) { return Outcome(Kind::StateChanged, message); }
    static Outcome externalErpRefused(const QString &message) { return Outcome(Kind::ExternalErpRefused, message); }
    // Takes the exception being handled.
    static Outcome failed();

    Kind kind() const { return kind_; }
    bool isDone() const { return kind_ == Kind::Done; }
    const QString &message() const { return message_; }
    // Throws the error of a failed outcome again.
    [[noreturn]] void rethrow() const;

private:
    explicit Outcome(Kind kind, QString message = {}, std::exception_ptr error = {})
        : kind_(kind), message_(std::move(message)), error_(std::move(error))
    {
    }

    Kind kind_;
    QString message_;
    std::exception_ptr error_;
};

} // namespace inventory
