#include "ReportPdfParts.h"

#include "Report.h"
#include "ReportOutput.h"

#include <QBuffer>
#include <QFuture>
#include <QPdfWriter>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <exception>

namespace framework {

namespace {

// A part pays for a writer of its own and for its fonts, shaped and embedded again: below this many pages
// that costs more than the pages take to draw.
constexpr int kFewestPagesPerPart = 4;

struct Part {
    QByteArray pdf;
    std::exception_ptr failure;
};

Part writtenPart(const Report &report, PageRange range)
{
    Part part;
    try {
        QBuffer buffer(&part.pdf);
        buffer.open(QIODevice::WriteOnly);
        writeReportPdf(report, range, buffer);
    } catch (...) {
        part.failure = std::current_exception();
    }
    return part;
}

// The parts draw from the caller's report: none may outlive the call, also when it ends in a failure.
class RunningParts {
public:
    ~RunningParts()
    {
        for (QFuture<Part> &part : parts_)
            part.waitForFinished();
    }
    std::vector<QFuture<Part>> &parts() { return parts_; }

private:
    std::vector<QFuture<Part>> parts_;
};

} // namespace

std::vector<PageRange> pdfPartRanges(int pageCount, int threads)
{
    const int parts = std::clamp(pageCount / kFewestPagesPerPart, 1, std::max(1, threads));
    std::vector<PageRange> ranges;
    for (int part = 0; part < parts; ++part)
        ranges.push_back({pageCount * part / parts, pageCount * (part + 1) / parts});
    return ranges;
}

void writeReportPdf(const Report &report, PageRange pages, QIODevice &device)
{
    QPdfWriter writer(&device);
    writer.setTitle(report.title);
    writer.setCreator(QStringLiteral("Korva"));
    printReportPages(report, writer, pages.first, pages.end);
}

void writeReportPdfParts(const Report &report, const std::vector<PageRange> &ranges,
                         const std::function<void(QByteArray)> &take)
{
    RunningParts running;
    for (const PageRange &range : ranges)
        running.parts().push_back(QtConcurrent::run([&report, range] { return writtenPart(report, range); }));
    for (const QFuture<Part> &written : running.parts()) {
        const Part part = written.result();
        if (part.failure)
            std::rethrow_exception(part.failure);
        take(part.pdf);
    }
}

} // namespace framework
