#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

class QHBoxLayout;
class QLabel;

namespace db {
class Query;
}

namespace framework {

// A line of figures under a grid, each a caption and its value in bold, for totals a window keeps up to
// date while the user works (a closing's summary of what it will post). The figures come from a source
// read again on refresh; a source without figures hides the strip.
class FigureStrip : public QFrame {
    Q_OBJECT

public:
    // Caption and value of each figure, left to right.
    using Figures = QList<std::pair<QString, QString>>;
    using Source = std::function<Figures()>;

    FigureStrip(Source source, QWidget *parent);

    // Refreshes after each load of the query and each change of one of its rows, once per command: marking
    // every row refreshes once when the command is over.
    void follow(db::Query &query);
    void refresh();
    // Refreshes once the command running is over, however often it asks.
    void refreshSoon();
    // The figures as "caption: value" joined by " | ", as the user reads them.
    QString text() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void display(const Figures &figures);

    Source source_;
    QHBoxLayout *row_;
    QList<std::pair<QLabel *, QLabel *>> labels_;
    bool pending_ = false;
};

} // namespace framework
