/*
 * Shows caption and value pairs from a source function and rereads it when a followed query
 * changes. Change signals go through refreshSoon, which merges a burst into one queued refresh,
 * while refresh reads the source immediately. Labels are created on demand and reused afterwards.
 */
#include "FigureStrip.h"

#include "db/Query.h"
#include "framework/ui/ErrorGuard.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace framework {

FigureStrip::FigureStrip(Source source, QWidget *parent)
    : QFrame(parent), source_(std::move(source)), row_(new QHBoxLayout(this))
{
    setFrameShape(QFrame::StyledPanel);
    row_->setContentsMargins(8, 4, 8, 4);
    row_->setSpacing(6);
    row_->addStretch(1);
    QFrame::hide();
}

void FigureStrip::follow(db::Query &query)
{
    connect(&query, &db::Query::wasReset, this, &FigureStrip::refreshSoon);
    connect(&query, &db::Query::rowChanged, this, &FigureStrip::refreshSoon);
}

void FigureStrip::refresh()
{
    // Cleared before the source runs, so that a source that throws does not block later requests.
    pending_ = false;
    display(source_());
}

void FigureStrip::refreshSoon()
{
    if (pending_)
        return;
    pending_ = true;
    // The queued call runs when control returns to the event loop; with this as context it is
    // dropped if the strip is destroyed first.
    QMetaObject::invokeMethod(this, [this] { ui::guarded([this] { refresh(); }); }, Qt::QueuedConnection);
}

void FigureStrip::display(const Figures &figures)
{
    setVisible(!figures.isEmpty());
    while (labels_.size() < figures.size()) {
        auto *caption = new QLabel(this);
        auto *value = new QLabel(this);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        // Before the stretch, after the figures already there, with a gap from the previous one.
        const int position = row_->count() - 1;
        // With one figure present the row holds gap, caption, value and stretch, so position is 3
        // and the new figure lands before the stretch.
        row_->insertSpacing(position, labels_.isEmpty() ? 0 : 18);
        row_->insertWidget(position + 1, caption);
        row_->insertWidget(position + 2, value);
        labels_.append(std::pair(caption, value));
    }
    // Labels beyond the current figures are hidden, not deleted.
    for (int index = 0; index < labels_.size(); ++index) {
        const bool shown = index < figures.size();
        labels_[index].first->setVisible(shown);
        labels_[index].second->setVisible(shown);
        if (shown) {
            labels_[index].first->setText(figures[index].first + QLatin1Char(':'));
            labels_[index].second->setText(figures[index].second);
        }
    }
}

QString FigureStrip::text() const
{
    QStringList parts;
    // isHidden tells the label's own state, so the text is also right while the window is not on
    // screen.
    for (const auto &[caption, value] : labels_)
        if (!caption->isHidden())
            parts << caption->text() + QLatin1Char(' ') + value->text();
    return parts.join(QStringLiteral(" | "));
}

void FigureStrip::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        refresh();
}

} // namespace framework
