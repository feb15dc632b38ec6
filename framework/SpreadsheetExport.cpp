/*
 * Writes a query's rows to an xlsx workbook that replaces the target only once it is complete.
 * exportQueryToXlsx reserves a temporary file, fillSheet writes header and cells into it through a
 * SheetWriter, and the closed workbook is renamed over the target. Cells are typed by the field's
 * declared type or by what their text reads as; the second way also sizes the columns. A failed
 * cell write, close or rename leaves as a db::DbError naming the target.
 */
#include "SpreadsheetExport.h"

#include "db/DbError.h"
#include "db/FieldFormat.h"
#include "db/Query.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QVector>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <xlsxwriter.h>

namespace framework {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("framework::SpreadsheetExport", text); }

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw db::DbError(tr("Não foi possível gravar o arquivo %1: %2").arg(path, reason));
}

lxw_datetime excelDateTime(const QDateTime &value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    // The seconds are a double, so milliseconds go in as a fraction: 5 s and 250 ms become 5.25.
    return lxw_datetime{date.year(), date.month(), date.day(), time.hour(), time.minute(),
                        time.second() + time.msec() / 1000.0};
}

// One sheet being filled; owns the workbook until it is closed.
class SheetWriter {
public:
    SheetWriter(const QString &tempPath, const QString &targetPath)
        : targetPath_(targetPath)
        , workbook_(workbook_new(QFile::encodeName(tempPath).constData()))
    {
        if (!workbook_)
            fail(targetPath_, tr("a planilha não pôde ser criada"));
        sheet_ = workbook_add_worksheet(workbook_, "Relatório");
        dateFormat_ = workbook_add_format(workbook_);
        format_set_num_format(dateFormat_, "dd/mm/yyyy");
        dateTimeFormat_ = workbook_add_format(workbook_);
        format_set_num_format(dateTimeFormat_, "dd/mm/yyyy hh:mm:ss");
    }
    // Finds an open workbook only when close() was not reached, as when filling threw. Closing
    // also frees the library's memory; its error is dropped here because a destructor must not
    // throw.
    ~SheetWriter()
    {
        if (workbook_)
            workbook_close(workbook_);
    }

    void text(int row, int column, const QString &value)
    {
        check(worksheet_write_string(sheet_, lxw_row_t(row), lxw_col_t(column), value.toUtf8().constData(), nullptr));
    }
    void number(int row, int column, double value)
    {
        check(worksheet_write_number(sheet_, lxw_row_t(row), lxw_col_t(column), value, nullptr));
    }
    void dateTime(int row, int column, const QDateTime &value, bool withTime)
    {
        lxw_datetime cell = excelDateTime(value);
        check(worksheet_write_datetime(sheet_, lxw_row_t(row), lxw_col_t(column), &cell,
                                       withTime ? dateTimeFormat_ : dateFormat_));
    }
    void width(int column, int characters)
    {
        worksheet_set_column(sheet_, lxw_col_t(column), lxw_col_t(column), characters, nullptr);
    }
    void close()
    {
        // workbook_close frees the workbook even when it fails, so the pointer is cleared before
        // check can throw; otherwise the destructor would close it a second time.
        const lxw_error error = workbook_close(workbook_);
        workbook_ = nullptr;
        check(error);
    }

private:
    void check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            fail(targetPath_, QString::fromUtf8(lxw_strerror(error)));
    }

    QString targetPath_;
    lxw_workbook *workbook_;
    lxw_worksheet *sheet_ = nullptr;
    lxw_format *dateFormat_ = nullptr;
    lxw_format *dateTimeFormat_ = nullptr;
};

// The declared type alone decides the cell, so a text field holding digits stays text; types
// without a case use the field's display text.
void writeTyped(SheetWriter &sheet, int row, int column, const db::Field &field, const QVariant &value)
{
    switch (field.type()) {
    case db::FieldType::Float:
    case db::FieldType::Integer:
        sheet.number(row, column, value.toDouble());
        break;
    case db::FieldType::Date:
        sheet.dateTime(row, column, value.toDateTime(), false);
        break;
    case db::FieldType::DateTime:
        sheet.dateTime(row, column, value.toDateTime(), true);
        break;
    default:
        sheet.text(row, column, field.displayTextOf(value));
    }
}

// Writes a value as typed text is read, and returns the length of the text it came from.
int writeByText(SheetWriter &sheet, int row, int column, const db::Field &field, const QVariant &value)
{
    // A number is tried first, then a date, and text is the fallback, so digits in a text field
    // become a numeric cell here.
    const QString text = field.textOf(value);
    bool isNumber = false;
    const double number = db::parseNumber(text, &isNumber);
    if (isNumber) {
        sheet.number(row, column, number);
    } else if (const QDateTime date = db::parseDateTime(text); date.isValid()) {
        // Midnight counts as no time of day and gets the date-only format.
        sheet.dateTime(row, column, date, date.time() != QTime(0, 0));
    } else {
        sheet.text(row, column, text);
    }
    return int(text.size());
}

void fillSheet(SheetWriter &sheet, db::Query &query, const SpreadsheetOptions &options)
{
    const int columns = options.columnCount > 0 ? std::min(options.columnCount, query.fieldCount()) : query.fieldCount();
    const bool byText = options.typing == CellTyping::ByText;
    QVector<int> widths(columns, 0);
    auto writeHeader = [&] {
        for (int column = 0; column < columns; ++column) {
            const QString label = query.field(column).displayLabel();
            sheet.text(0, column, label);
            widths[column] = std::max(widths[column], int(label.size()) + 3);
        }
    };
    if (!byText)
        writeHeader();
    for (int row = 0; row < query.recordCount(); ++row) {
        // In this mode the header waits for the first row, so an empty query leaves an empty
        // sheet; typed mode has already written it.
        if (byText && row == 0)
            writeHeader();
        for (int column = 0; column < columns; ++column) {
            const QVariant value = query.valueAt(row, column);
            if (db::isNull(value))
                continue;
            const db::Field &field = query.field(column);
            // Sheet row 0 is the header, hence row + 1. A label of 4 characters asks for width 7
            // and a text of 10 for 15, so that column ends at 15.
            if (byText)
                widths[column] = std::max(widths[column], writeByText(sheet, row + 1, column, field, value) + 5);
            else
                writeTyped(sheet, row + 1, column, field, value);
        }
    }
    if (byText) {
        for (int column = 0; column < columns; ++column)
            sheet.width(column, widths[column]);
    }
}

} // namespace

void exportQueryToXlsx(db::Query &query, const QString &path, const SpreadsheetOptions &options)
{
    const QFileInfo target(path);
    // The file lies beside the target because a rename cannot cross file systems.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                             + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        fail(path, temporary.errorString());
    const QString temporaryPath = temporary.fileName();
    // From here only the name is used, since the library opens the path itself; the file is still
    // removed automatically if something throws.
    temporary.close();
    {
        SheetWriter sheet(temporaryPath, path);
        fillSheet(sheet, query, options);
        sheet.close();
    }
    QFile::setPermissions(temporaryPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // On POSIX systems std::rename replaces an existing target in one step, where QFile::rename
    // would refuse; until then the old file is untouched.
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0)
        fail(path, QString::fromLocal8Bit(std::strerror(errno)));
    temporary.setAutoRemove(false);
}

} // namespace framework
