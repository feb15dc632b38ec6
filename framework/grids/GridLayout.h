#pragma once

#include <functional>

#include <QColor>
#include <QList>
#include <QString>

namespace framework {

// A column of a data grid: the field it shows and how.
struct GridColumn {
    QString fieldName;
    // Header text; the field's display label when empty.
    QString caption;
    // Values 1 and 0 shown as a check box that posts at once.
    bool checkBox = false;
    // Name of the band the column sits under; empty when the grid has no bands.
    QString band;
    bool visible = true;
    // Preferred width in pixels; 0 lets the grid choose.
    int width = 0;
    // How a stored text shows (a name the window translates); empty to show it as stored.
    std::function<QString(const QString &)> display;
    // Listed in the title row's context menu, where the user shows or hides it.
    bool choosable = false;
};

// A band: a caption spanning the header of its columns.
struct GridBand {
    // How the band is addressed; the caption when empty.
    QString name;
    QString caption;
    // Background of the band's header cell; invalid for the plain header look.
    QColor headerColor;
    // Background of the cells of the band's columns; invalid for the plain look.
    QColor contentColor;

    QString key() const { return name.isEmpty() ? caption : name; }
};

// A summary shown in a footer under a column.
struct GridSummary {
    // Count counts rows; DistinctCount counts the different non-empty values of the field.
    enum class Kind { Sum, Count, DistinctCount };

    // The column the summary is shown under.
    QString columnField;
    Kind kind = Kind::Sum;
    // Number pattern such as ",0.000", ",0" or "Total:,0".
    QString displayFormat;
    // The field summed or counted; the column's field when empty.
    QString fieldName;

    QString summedField() const { return fieldName.isEmpty() ? columnField : fieldName; }
};

// A colour written as the classic BGR integer (13434879 is a light yellow).
inline QColor colorFromBgr(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace framework
