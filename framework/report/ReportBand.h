#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>

namespace framework {

// What a printable of a band draws.
enum class ReportItemKind {
    Label,      // fixed text
    Field,      // a column of the report's dataset on the current row
    Image,      // a picture stretched into its rectangle
    Line,       // a horizontal rule across its rectangle
    PrintDate,  // the date and time the report was printed
    PageNumber, // the number of the page, from 1
};

// One printable of a band; positions and sizes in millimetres from the band's top-left corner.
struct ReportItem {
    QString name;
    ReportItemKind kind = ReportItemKind::Label;
    QRectF rect;
    QString text;
    QString fieldName;
    // Number or date pattern of the classic notation (",0.00", "dd/mm/yyyy hh:nn"); empty for the field's
    // own display text.
    QString displayFormat;
    // How a field's text prints (a name the window translates); empty to print it as stored.
    std::function<QString(const QString &)> display;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    double pointSize = 8;
    bool bold = false;
    bool italic = false;
    // The text wraps and the detail line grows to hold it.
    bool stretch = false;
    // Printed only on the first line of a group and on the first line of a page.
    bool oncePerGroup = false;
    bool visible = true;
    QImage image;
};

// A horizontal strip of the page; a band that is not visible takes no room.
struct ReportBand {
    QString name;
    double height = 0;
    QList<ReportItem> items;
    bool visible = true;

    ReportItem &add(ReportItem item)
    {
        items.append(std::move(item));
        return items.last();
    }
    ReportItem *find(const QString &itemName);
    // The right edge of the rightmost visible printable; 0 for an empty band.
    double rightEdge() const;
};

} // namespace framework
