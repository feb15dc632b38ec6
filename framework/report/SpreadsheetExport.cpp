#include "SpreadsheetExport.h"

#include "db/DbError.h"
#include "db/FieldFormat.h"
#include "db/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryFile>
#include <QVector>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <xlsxwriter.h>

namespace framework {

namespace {

// The texts of this file, under a translation context of their own.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(framework::SpreadsheetExport)
};

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw db::DbError(Texts::tr("Não foi possível gravar o arquivo %1: %2").arg(path, reason));
}

lxw_datetime excelDateTime(const QDate &date, const QTime &time)
{
    return lxw_datetime{date.year(), date.month(), date.day(), time.hour(), time.minute(),
                        time.second() + time.msec() / 1000.0};
}

// The folder for the library's part files, which are written whole and then zipped into the workbook: shared
// memory where the system has it, as going through the disk made up much of an export's time.
QByteArray partsFolder()
{
    const QFileInfo sharedMemory(QStringLiteral("/dev/shm"));
    const QString folder = sharedMemory.isDir() && sharedMemory.isWritable() ? sharedMemory.filePath() : QDir::tempPath();
    return QFile::encodeName(folder);
}

// One sheet being filled; owns the workbook until it is closed.
class SheetWriter {
public:
    SheetWriter(const QString &tempPath, const QString &targetPath)
        : targetPath_(targetPath)
        , partsFolder_(partsFolder())
        , workbook_(newWorkbook(tempPath))
    {
        if (!workbook_)
            fail(targetPath_, Texts::tr("a planilha não pôde ser criada"));
        sheet_ = workbook_add_worksheet(workbook_, "Relatório");
        dateFormat_ = workbook_add_format(workbook_);
        format_set_num_format(dateFormat_, "dd/mm/yyyy");
        dateTimeFormat_ = workbook_add_format(workbook_);
        format_set_num_format(dateTimeFormat_, "dd/mm/yyyy hh:mm:ss");
    }
    ~SheetWriter()
    {
        if (workbook_)
            workbook_close(workbook_);
    }

    void text(int row, int column, const QString &value)
    {
        check(worksheet_write_string(sheet_, lxw_row_t(row), lxw_col_t(column), utf8(value), nullptr));
    }
    void number(int row, int column, double value)
    {
        check(worksheet_write_number(sheet_, lxw_row_t(row), lxw_col_t(column), value, nullptr));
    }
    void dateTime(int row, int column, const QDate &date, const QTime &time, bool withTime)
    {
        lxw_datetime cell = excelDateTime(date, time);
        check(worksheet_write_datetime(sheet_, lxw_row_t(row), lxw_col_t(column), &cell,
                                       withTime ? dateTimeFormat_ : dateFormat_));
    }
    void width(int column, int characters)
    {
        worksheet_set_column(sheet_, lxw_col_t(column), lxw_col_t(column), characters, nullptr);
    }
    void close()
    {
        const lxw_error error = workbook_close(workbook_);
        workbook_ = nullptr;
        check(error);
    }

private:
    lxw_workbook *newWorkbook(const QString &path)
    {
        lxw_workbook_options options{};
        options.tmpdir = partsFolder_.data();
        return workbook_new_opt(QFile::encodeName(path).constData(), &options);
    }
    // The text as UTF-8 in a buffer reused from cell to cell; the library copies it.
    const char *utf8(const QString &value)
    {
        utf8_.resize(encoder_.requiredSpace(value.size()) + 1);
        char *end = encoder_.appendToBuffer(utf8_.data(), value);
        *end = '\0';
        return utf8_.constData();
    }
    void check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            fail(targetPath_, QString::fromUtf8(lxw_strerror(error)));
    }

    QString targetPath_;
    QByteArray partsFolder_; // the library keeps a pointer to it until the workbook is closed
    lxw_workbook *workbook_;
    lxw_worksheet *sheet_ = nullptr;
    lxw_format *dateFormat_ = nullptr;
    lxw_format *dateTimeFormat_ = nullptr;
    QStringEncoder encoder_{QStringEncoder::Utf8};
    QByteArray utf8_;
};

// Writes a date cell from the value as the rows keep it: stored text is read straight into a day and a time of
// day, as building a QDateTime in local time for every cell consulted the time zone each time.
void writeDate(SheetWriter &sheet, int row, int column, const QVariant &stored, bool withTime)
{
    QDate date;
    QTime time;
    if (stored.typeId() == QMetaType::QString) {
        db::readStoredDateTime(stored.toString(), &date, &time); // text that is no date leaves both invalid
    } else {
        const QDateTime value = stored.toDateTime();
        date = value.date();
        time = value.time();
    }
    sheet.dateTime(row, column, date, time, withTime);
}

void writeTyped(SheetWriter &sheet, int row, int column, const db::Field &field, const QVariant &stored)
{
    switch (field.type()) {
    case db::FieldType::Float:
    case db::FieldType::Integer:
        sheet.number(row, column, stored.toDouble());
        break;
    case db::FieldType::Date:
        writeDate(sheet, row, column, stored, false);
        break;
    case db::FieldType::DateTime:
        writeDate(sheet, row, column, stored, true);
        break;
    default:
        sheet.text(row, column, field.displayTextOf(stored));
    }
}

// Writes a value as typed text is read, and returns the length of the text it came from.
int writeByText(SheetWriter &sheet, int row, int column, const db::Field &field, const QVariant &value)
{
    const QString text = field.textOf(value);
    bool isNumber = false;
    const double number = db::parseNumber(text, &isNumber);
    if (isNumber) {
        sheet.number(row, column, number);
    } else if (const QDateTime date = db::parseDateTime(text); date.isValid()) {
        sheet.dateTime(row, column, date.date(), date.time(), date.time() != QTime(0, 0));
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
            const db::Field &field = query.field(column);
            const QString label = options.captions.value(field.name().toUpper(), field.displayLabel());
            sheet.text(0, column, label);
            widths[column] = std::max(widths[column], int(label.size()) + 3);
        }
    };
    if (!byText)
        writeHeader();
    for (int row = 0; row < query.recordCount(); ++row) {
        if (byText && row == 0)
            writeHeader();
        for (int column = 0; column < columns; ++column) {
            const QVariant stored = query.storedValueAt(row, column);
            if (db::isNull(stored))
                continue;
            const db::Field &field = query.field(column);
            if (byText)
                widths[column] = std::max(widths[column],
                                          writeByText(sheet, row + 1, column, field, query.valueAt(row, column)) + 5);
            else
                writeTyped(sheet, row + 1, column, field, stored);
        }
    }
    if (byText) {
        for (int column = 0; column < columns; ++column)
            sheet.width(column, widths[column]);
    }
}

} // namespace

namespace {

// What a new file's mode is under the process's umask (read from /proc, since umask() can only be read by
// changing it): read and write for whom the mask leaves them.
QFile::Permissions newFilePermissions()
{
    int mask = 022;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("Umask:"))
                mask = line.mid(6).trimmed().toInt(nullptr, 8);
    const QList<std::pair<int, QFile::Permissions>> bits = {
        {0400, QFile::ReadOwner | QFile::ReadUser}, {0200, QFile::WriteOwner | QFile::WriteUser},
        {0040, QFile::ReadGroup}, {0020, QFile::WriteGroup}, {0004, QFile::ReadOther}, {0002, QFile::WriteOther}};
    QFile::Permissions permissions;
    for (const auto &[bit, permission] : bits)
        if (!(mask & bit))
            permissions |= permission;
    return permissions;
}

} // namespace

void exportQueryToXlsx(db::Query &query, const QString &path, const SpreadsheetOptions &options)
{
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                             + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        fail(path, temporary.errorString());
    const QString temporaryPath = temporary.fileName();
    temporary.close();
    {
        SheetWriter sheet(temporaryPath, path);
        fillSheet(sheet, query, options);
        sheet.close();
    }
    // The temporary file was made for its owner alone; the sheet gets the mode any new file of the user
    // gets, as the PDF export's file does.
    QFile::setPermissions(temporaryPath, newFilePermissions());
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0)
        fail(path, QString::fromLocal8Bit(std::strerror(errno)));
    temporary.setAutoRemove(false);
}

} // namespace framework
