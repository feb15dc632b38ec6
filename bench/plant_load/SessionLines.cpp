/*
 * Defines the text by which a session process reports to the driver: one line per event, its
 * fields separated by tabs and the first field naming the kind. The print functions write these
 * lines in the session, and parseSessionOutput turns the collected output back into samples,
 * reads, postings and CPU time. The two sides must change together, since the parser accepts a
 * line only with its exact number of fields.
 */
#include "SessionLines.h"

#include <QList>
#include <cstdio>

namespace plant_load {

namespace {

// Serves both directions, writing and parsing, so a new ending needs just one entry here.
const std::vector<std::pair<Ending, const char *>> kEndings{
    {Ending::Done, "done"}, {Ending::Refused, "refused"}, {Ending::StateChanged, "changed"}, {Ending::Failed, "failed"}};

Ending endingNamed(const QByteArray &name)
{
    for (const auto &[ending, text] : kEndings)
        if (name == text)
            return ending;
    // An unknown word counts as a failure, so it cannot pass for a completed command.
    return Ending::Failed;
}

// A message on one line: its line breaks and tabs become blanks.
QByteArray oneLine(const QString &text)
{
    QString line = text;
    for (QChar &character : line)
        if (character == QLatin1Char('\n') || character == QLatin1Char('\r') || character == QLatin1Char('\t'))
            character = QLatin1Char(' ');
    // A raw tab or line break in a message would add a field or split the line, and the parser
    // would then drop the sample.
    return line.simplified().toUtf8();
}

} // namespace

const char *endingName(Ending ending)
{
    for (const auto &[known, text] : kEndings)
        if (known == ending)
            return text;
    return "failed";
}

void printCommand(const CommandSample &sample)
{
    std::printf("command\t%s\t%.3f\t%s\t%d\t%s\n", qPrintable(sample.command), sample.ms, endingName(sample.ending),
                sample.lines, oneLine(sample.message).constData());
}

void printRead(const StoredRead &read) { std::printf("read\t%s\t%lld\n", qPrintable(read.table), read.key); }

void printPosting(const PostingAttempt &posting)
{
    std::printf("posting\t%lld\t%s\t%s\n", posting.inventory, qPrintable(posting.operation),
                posting.committed ? "committed" : "failed");
}

void printServerCpu(double seconds) { std::printf("cpu\t%.3f\n", seconds); }

void printReady()
{
    std::printf("ready\n");
    // Output to a pipe is buffered in blocks; without the flush the driver could wait for a line
    // still held in this process.
    std::fflush(stdout);
}

// Asks for the whole line with its line break, so neither a partly received word nor the same word
// inside another line matches.
bool saysReady(const QByteArray &output) { return output.startsWith("ready\n") || output.contains("\nready\n"); }

SessionOutput parseSessionOutput(const QByteArray &output)
{
    SessionOutput parsed;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        // An empty message still leaves a sixth field after the last tab, so such a command is
        // kept. Lines cut short, the ready line and the empty piece after the last line break
        // match no branch and are skipped.
        if (fields.value(0) == "command" && fields.size() == 6)
            parsed.commands.push_back({QString::fromUtf8(fields[1]), fields[2].toDouble(), endingNamed(fields[3]),
                                       QString::fromUtf8(fields[5]), fields[4].toInt()});
        else if (fields.value(0) == "read" && fields.size() == 3)
            parsed.reads.push_back({QString::fromUtf8(fields[1]), fields[2].toLongLong()});
        else if (fields.value(0) == "posting" && fields.size() == 4)
            parsed.postings.push_back({fields[1].toLongLong(), QString::fromUtf8(fields[2]), fields[3] == "committed"});
        else if (fields.value(0) == "cpu" && fields.size() == 2)
            parsed.serverCpuSeconds += fields[1].toDouble();
    }
    return parsed;
}

} // namespace plant_load
