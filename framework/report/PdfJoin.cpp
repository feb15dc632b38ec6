/*
 * Grows the first appended PDF into the joined one: append() parses each further document and adds
 * its pages at the end of the first, which write() then saves.
 */
#include "PdfJoin.h"

#include <QIODevice>
#include <qpdf/Pl_Function.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>
#include <string>

namespace framework {

PdfJoin::PdfJoin() = default;

PdfJoin::~PdfJoin() = default;

// A document that cannot be parsed throws before anything is added or stored, so the parts joined
// so far stay as they were.
void PdfJoin::append(QByteArray document)
{
    auto part = std::make_unique<QPDF>();
    part->setSuppressWarnings(true);
    const std::string name = "part " + std::to_string(parts_.size() + 1);
    // The reader works on these bytes in place, so they must live as long as the part does.
    part->processMemoryFile(name.c_str(), document.constData(), size_t(document.size()));
    if (!parts_.empty()) {
        QPDFPageDocumentHelper joined(*parts_.front());
        for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(*part).getAllPages())
            joined.addPage(page, false);
    }
    // A moved array keeps its bytes where the reader found them.
    documents_.push_back(std::move(document));
    parts_.push_back(std::move(part));
}

void PdfJoin::write(QIODevice &target)
{
    if (parts_.empty())
        throw std::logic_error("no PDF document to join");
    // The writer delivers its output in pieces; a short write becomes an exception, which ends the
    // writing at once.
    Pl_Function output("target", nullptr, [&target](unsigned char const *bytes, size_t size) {
        if (target.write(reinterpret_cast<const char *>(bytes), qint64(size)) != qint64(size))
            throw std::runtime_error(target.errorString().toStdString());
    });
    QPDFWriter writer(*parts_.front());
    writer.setOutputPipeline(&output);
    // Streams pass through as they are: compressed once, by the writer that drew them.
    writer.setCompressStreams(false);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.write();
}

} // namespace framework
