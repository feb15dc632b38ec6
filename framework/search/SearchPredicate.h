#pragma once

#include <QString>

namespace framework {

// How the search dialogs compare the typed value with a column: both upper-cased, both lower-cased, or
// as typed.
enum class SearchCase { Upper, Lower, Identical };

// The column of the search as an expression: Upper("col"), Lower("col") or "col".
QString searchColumnExpression(const QString &columnName, SearchCase mode);

// The typed value in the case of the search.
QString searchValue(const QString &typed, SearchCase mode);

// The comparison for a search entry ("Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>")
// and a value: the value is trimmed and always written as a text literal with its single quotes doubled.
QString Predicado(const QString &entry, const QString &value);

} // namespace framework
