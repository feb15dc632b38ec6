#pragma once

#include <QString>
#include <QStringList>

namespace host_app_tests {

// The path of one of the project's built programs (korva-host, korva-sql, korva-webhook-receiver).
QString programPath(const QString &program);

// Runs one of the project's programs to its end (two minutes at most) and returns its exit code, or -1 when
// it crashed or did not finish; *output receives what it printed on both channels.
int runProgram(const QString &program, const QStringList &arguments, QString *output);

} // namespace host_app_tests
