/*
 * Builds the condition panel of a search dialog and turns its choices into one WHERE line of the
 * query's SQL. A variant first wraps and opens the caller's statement, then sets up the panel,
 * whose column list needs the open query, and last runs the dialog for the chosen row. In between,
 * each search rewrites the lines between two marker lines and reopens the query, so both markers
 * have to stay in the SQL while the dialog is in use.
 */
#include "ComparisonSearchDialog.h"

#include "OrderByClause.h"
#include "framework/ui/ErrorGuard.h"
#include "framework/ui/MessageService.h"
#include "framework/ui/WaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

namespace framework {

ComparisonSearchDialog::ComparisonSearchDialog(const QString &gridName, const QStringList &comparisons,
                                               bool toolbarSearchCommand, QWidget *parent)
    : SearchDialog(gridName, QStringLiteral("Localizar1"), parent),
      toolbarSearchCommand_(toolbarSearchCommand)
{
    buildPanel(comparisons, toolbarSearchCommand);
    // Qualified because a derived class's override cannot be reached during construction; a
    // variant has to set its own texts itself.
    ComparisonSearchDialog::retranslate();
}

void ComparisonSearchDialog::buildPanel(const QStringList &comparisons, bool toolbarSearchCommand)
{
    comboBox1_ = new QComboBox(Panel1());
    comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    comboBox2_ = new QComboBox(Panel1());
    comboBox2_->setObjectName(QStringLiteral("ComboBox2"));
    comboBox2_->addItems(comparisons);
    radioMaiuscula_ = new QRadioButton(Panel1());
    radioMaiuscula_->setObjectName(QStringLiteral("RadioMaiuscula"));
    radioMaiuscula_->setChecked(true);
    radioMinuscula_ = new QRadioButton(Panel1());
    radioMinuscula_->setObjectName(QStringLiteral("RadioMinuscula"));
    radioIdentico_ = new QRadioButton(Panel1());
    radioIdentico_->setObjectName(QStringLiteral("RadioIdentico"));

    auto *layout = new QGridLayout(Panel1());
    layout->addWidget(Word_Search(), 0, 0, 1, 3);
    layout->addWidget(comboBox1_, 1, 0);
    layout->addWidget(comboBox2_, 1, 1);
    layout->addWidget(radioMaiuscula_, 0, 3);
    layout->addWidget(radioMinuscula_, 1, 3);
    layout->addWidget(radioIdentico_, 2, 3);

    if (toolbarSearchCommand) {
        strip().addDivider(QStringLiteral("ToolButton2"));
        auto *localiza = strip().addButton(QStringLiteral("B_Localiza"));
        localiza->setEnabled(false);
        connect(Word_Search(), &QLineEdit::textChanged, localiza,
                [localiza](const QString &text) { localiza->setEnabled(!text.isEmpty()); });
        connect(localiza, &QToolButton::clicked, this, [this] { ui::guarded([this] { search(); }); });
        searchCommand_ = localiza;
    } else {
        auto *pesquisa = new QPushButton(Panel1());
        pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
        layout->addWidget(pesquisa, 1, 2);
        connect(pesquisa, &QPushButton::clicked, this, [this] { ui::guarded([this] { search(); }); });
        searchCommand_ = pesquisa;
    }
}

void ComparisonSearchDialog::titleClicked(const QString &fieldName)
{
    orderQueryBy(query(), fieldName, WhereMarkerRule::WhenNoOrderByMarker);
}

void ComparisonSearchDialog::retranslate()
{
    SearchDialog::retranslate();
    const QString searchCaption = toolbarSearchCommand_ ? tr("&Localizar") : tr("&Pesquisar");
    Pesquisar1()->setText(searchCaption);
    fieldMenuItem()->setText(tr("Localizar"));
    radioMaiuscula_->setText(tr("&Maiúsculas"));
    radioMinuscula_->setText(tr("Mi&núsculas"));
    radioIdentico_->setText(tr("&Idêntico"));
    if (auto *localiza = qobject_cast<QToolButton *>(searchCommand_)) {
        localiza->setText(tr("&Localizar"));
        localiza->setToolTip(tr("Localiza um registro"));
    } else if (auto *pesquisa = qobject_cast<QPushButton *>(searchCommand_)) {
        pesquisa->setText(tr("&Pesquisar"));
    }
}

void ComparisonSearchDialog::wrapStatement(const QStringList &head, const QString &callerSql, const QString &tail,
                                           const QStringList &extraLines)
{
    query().close();
    // The closing text stands on its own line, so a caller's statement ending in a -- comment
    // cannot swallow it. The markers come after it, which puts the condition outside the inline
    // view, where only the view's column names count.
    query().sql().setLines(head + QStringList{callerSql, tail, kWhereMarker, kOrderByMarker} + extraLines);
    query().open();
}

void ComparisonSearchDialog::offerColumns()
{
    comboBox1_->clear();
    for (int column = 0; column < query().fieldCount(); ++column)
        comboBox1_->addItem(query().field(column).name());
}

void ComparisonSearchDialog::setUpSearchPanel(pgStyle style, int defaultField, int defaultOperator)
{
    const bool wordSearch = style == pgWordSearch;
    // Set apart from the panel because the command may sit in the toolbar, where hiding the panel
    // would not hide it.
    searchCommand_->setVisible(wordSearch);
    Panel1()->setVisible(wordSearch);
    Pesquisar1()->setEnabled(wordSearch);
    if (!wordSearch)
        return;
    offerColumns();
    // Callers count from 1: 1 selects entry 0, and 0 becomes -1, which leaves the box without a
    // selection.
    comboBox1_->setCurrentIndex(defaultField - 1);
    comboBox2_->setCurrentIndex(defaultOperator - 1);
}

SearchCase ComparisonSearchDialog::caseMode() const
{
    if (radioMinuscula_->isChecked())
        return SearchCase::Lower;
    if (radioIdentico_->isChecked())
        return SearchCase::Identical;
    return SearchCase::Upper;
}

void ComparisonSearchDialog::writeCondition(db::SqlLines &sql) const
{
    QStringList lines = sql.lines();
    const int where = lastMarkerLine(lines, kWhereMarker);
    const int orderBy = lastMarkerLine(lines, kOrderByMarker);
    if (orderBy > where)
        lines.erase(lines.begin() + where, lines.begin() + orderBy);
    const SearchCase mode = caseMode();
    lines.insert(where, kWhereMarker);
    lines.insert(where + 1, QStringLiteral("WHERE ") + searchColumnExpression(comboBox1_->currentText(), mode)
                                + QLatin1Char(' ')
                                + Predicado(comboBox2_->currentText(), searchValue(Word_Search()->text(), mode)));
    sql.setLines(lines);
}

void ComparisonSearchDialog::search()
{
    WaitCursor hourglass;
    if (!prepareSearch())
        return;
    // The refusal check comes before this, as the SQL is changed in place; the variant's lines
    // need the condition already written. If the reopening throws, searched() does not run.
    writeCondition(query().sql());
    completeStatement(query().sql());
    query().close();
    query().open();
    searched();
}

QVariant ComparisonSearchDialog::chooseRow(int resultField)
{
    QVariant result;
    // Read before the query is closed below; column 1 is field 0, and a cancel leaves the result
    // null.
    if (ui::MessageService::instance().runModal(*this) == QDialog::Accepted)
        result = query().field(resultField - 1).value();
    query().close();
    return result;
}

void ComparisonSearchDialog::confirmSingleRow()
{
    // With no rows neither branch runs and the dialog stays open for another try.
    if (query().recordCount() == 1)
        accept();
    else if (query().recordCount() > 1)
        query().first();
}

void ComparisonSearchDialog::focusSearchField()
{
    Word_Search()->setFocus();
    Word_Search()->selectAll();
}

} // namespace framework
