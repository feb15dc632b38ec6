#pragma once

#include <QByteArray>
#include <memory>
#include <vector>

class QIODevice;
class QPDF;

namespace framework {

// Joins PDF documents, page after page, into one. Each document is read when it is appended, so that a writer
// of parts can join the first ones while later ones are still being drawn. The first document's information
// (title, creator) stays, and every page keeps its content and fonts, their streams copied as they were
// compressed.
class PdfJoin {
public:
    PdfJoin();
    ~PdfJoin();
    PdfJoin(const PdfJoin &) = delete;
    PdfJoin &operator=(const PdfJoin &) = delete;

    // Throws std::exception when the document cannot be read.
    void append(QByteArray document);
    // Writes the pages appended so far as one document; throws std::exception when there is none or the
    // device refuses a write.
    void write(QIODevice &target);

private:
    // The joined document reads the pages' streams from their documents until it is written.
    std::vector<QByteArray> documents_;
    std::vector<std::unique_ptr<QPDF>> parts_;
};

} // namespace framework
