#pragma once

#include <QColor>
#include <QHeaderView>
#include <QVector>

namespace framework {

// A horizontal header with an optional band row above the column titles: each band spans the visible
// sections assigned to it, in its own colour. Clicks on the band row are not title clicks.
class BandedHeaderView : public QHeaderView {
    Q_OBJECT

public:
    struct Band {
        QString caption;
        QColor color;
    };

    explicit BandedHeaderView(QWidget *parent = nullptr);

    // The bands and, per logical section, the index of its band (-1 for none); no bands, no band row.
    void setBands(const QVector<Band> &bands, const QVector<int> &bandOfSection);
    bool hasBandRow() const { return !bands_.isEmpty(); }
    const QVector<Band> &bands() const { return bands_; }
    int bandRowHeight() const;
    // The band painted above a logical section, or -1.
    int bandOfSection(int logicalIndex) const;
    // The viewport rectangle of a band's cell: the union of its visible sections; empty when none shows.
    QRect bandRect(int band) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void paintBandCell(QPainter &painter, const QRect &rect, int band) const;
    bool inBandRow(const QPoint &position) const;

    QVector<Band> bands_;
    QVector<int> bandOfSection_;
};

} // namespace framework
