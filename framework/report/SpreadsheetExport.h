#pragma once

#include <QHash>
#include <QString>

namespace db {
class Query;
}

namespace framework {

// How the cells of a query's rows are typed in the spreadsheet.
enum class CellTyping {
    // By the field's type: numbers, date-times with a date format, everything else as display text; the
    // header row of display names is always written.
    ByFieldType,
    // By the value's text, as a spreadsheet program reads typed text: a number when it reads as one, else a
    // date when it reads as one, else text. The header row goes out with the first row, so a query without
    // rows gives an empty sheet, and the columns are widened to the display name + 3 and the longest
    // value + 5.
    ByText,
};

struct SpreadsheetOptions {
    CellTyping typing = CellTyping::ByFieldType;
    // Leading columns written; 0 for every column.
    int columnCount = 0;
    // The header of a column by its field's name (in upper case), where the window captions the column;
    // other columns take their field's display name.
    QHash<QString, QString> captions;
};

// Writes the rows of an open query to an .xlsx file with one sheet, "Relatório": a header row of display
// names and one row per record. The query's current row does not move. The file is written beside the
// target under a temporary name and renamed over it when complete, so a failure throws a db::DbError and
// leaves an existing file as it was and no half-written one.
void exportQueryToXlsx(db::Query &query, const QString &path, const SpreadsheetOptions &options = {});

} // namespace framework
