#pragma once

#include <QByteArray>
#include <QVariant>
#include <QVector>
#include <vector>

namespace db::postgres {

// The values of one run of a statement as libpq takes them: numbers as numeric or int8, dates as timestamp,
// bytes in binary, text untyped so that the server reads it in the column's type (or as text, for a
// parameter the server cannot type), NULL as no value.
class ParameterValues {
public:
    ParameterValues(const QVector<QVariant> &values, bool untypedAsText);

    int count() const { return int(types_.size()); }
    // The server types, 0 where the server infers it from the statement.
    const std::vector<unsigned int> &types() const { return types_; }
    const char *const *texts() const { return texts_.data(); }
    const int *lengths() const { return lengths_.data(); }
    const int *formats() const { return formats_.data(); }

private:
    std::vector<QByteArray> encoded_;
    std::vector<unsigned int> types_;
    std::vector<const char *> texts_;
    std::vector<int> lengths_;
    std::vector<int> formats_;
};

// Whether a server error (its SQLSTATE) says that a parameter's type could not be determined: indeterminate
// (42P18) or ambiguous (42P08).
bool isUntypedParameterError(const char *state);

} // namespace db::postgres
