/*
 * Turns the exception being handled into an outcome value and can throw that same exception again
 * later.
 */
#include "Outcome.h"

#include "StoredState.h"

namespace inventory {

Outcome Outcome::failed()
{
    std::exception_ptr error = std::current_exception();
    try {
        // Rethrowing lets the catch clauses sort the error by type, so failed() must be called
        // from inside a catch block.
        std::rethrow_exception(error);
    } catch (const InventoryStateChanged &changed) {
        return stateChanged(changed.message());
    } catch (const std::exception &other) {
        return Outcome(Kind::Failed, QString::fromUtf8(other.what()), error);
    } catch (...) {
        return Outcome(Kind::Failed, {}, error);
    }
}

void Outcome::rethrow() const
{
    if (error_)
        std::rethrow_exception(error_);
    throw std::logic_error("only a failed outcome carries an error");
}

} // namespace inventory
