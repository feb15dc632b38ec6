#pragma once

#include <QByteArray>
#include <functional>
#include <vector>

class QIODevice;

namespace framework {

class Report;

// Pages [first, end) of a prepared report.
struct PageRange {
    int first = 0;
    int end = 0;
    bool operator==(const PageRange &) const = default;
};

// How a report of this many pages is split to be written by this many threads: consecutive ranges of nearly
// equal length covering every page, one per thread at most, and a single range for a report too short to
// gain from a second writer.
std::vector<PageRange> pdfPartRanges(int pageCount, int threads);

// Writes the pages of a prepared report as one PDF document, with the report's title.
void writeReportPdf(const Report &report, PageRange pages, QIODevice &device);

// Writes each range as a PDF document of its own, all at once on Qt's thread pool (drawing only reads the
// report and its dataset), and hands the documents to `take` on the calling thread in page order, each as
// soon as it and those before it are written. The first failure, of a part or of `take`, is thrown once
// every part has ended.
void writeReportPdfParts(const Report &report, const std::vector<PageRange> &ranges,
                         const std::function<void(QByteArray)> &take);

} // namespace framework
