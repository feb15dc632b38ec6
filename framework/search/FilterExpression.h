#pragma once

#include "db/Types.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

namespace framework {

// One row of the filter builder's criteria table.
struct FilterCriterion {
    QString connector;
    QString field;
    QString op;
    QString value1;
    QString value2;
};

// How a typed value is turned into SQL: a text literal, a TO_DATE call or a number.
enum class FilterValueKind { Text, Date, Number };

FilterValueKind filterValueKindOf(db::FieldType type);

// The twelve operators in the order the drop-down list shows them.
const QStringList &filterOperators();

// A typed date that is not a valid DD/MM/AAAA date; the filter operation ends with a message.
class InvalidFilterDate : public std::exception {
public:
    const char *what() const noexcept override { return "invalid filter date"; }
};

// The condition line of one criterion: connector word (none for the first), two blanks, the quoted
// column, the comparison and the value expression. Typed values only ever become literals. No line when a
// value is not a number where one is needed or the operator is unknown; throws InvalidFilterDate.
std::optional<QString> filterConditionLine(const FilterCriterion &criterion, FilterValueKind kind, bool first);

} // namespace framework
