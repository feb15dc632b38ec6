/*
 * Locates the project's built programs in the build's binary folder and runs them synchronously
 * for the tests.
 */
#include "ProjectPrograms.h"

#include <QDir>
#include <QProcess>

namespace host_app_tests {

QString programPath(const QString &program)
{
    return QDir(QStringLiteral(KORVA_BIN_DIR)).filePath(program);
}

int runProgram(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(programPath(program), arguments);
    // Also false when the program could not be started; *output then stays untouched.
    if (!process.waitForFinished(120000))
        return -1;
    *output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace host_app_tests
