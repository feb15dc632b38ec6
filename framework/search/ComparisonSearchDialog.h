#pragma once

#include "SearchDialog.h"
#include "SearchPredicate.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace framework {

// Search style of an Open call: without or with the search panel.
enum pgStyle { pgSingle, pgWordSearch };

// The search dialogs that own the condition section of a wrapped statement (variants 2, 5 and 5Report):
// the user picks a column (ComboBox1), a comparison (ComboBox2) and a case mode, types a value, and the
// search rewrites the line after the WHERE marker and reopens the query.
class ComparisonSearchDialog : public SearchDialog {
    Q_OBJECT
protected:
    // comparisons: the entries of ComboBox2 in list order. With a toolbar search command the search button
    // is B_Localiza in the toolbar, enabled once text is typed; otherwise B_Pesquisa on the panel.
    ComparisonSearchDialog(const QString &gridName, const QStringList &comparisons, bool toolbarSearchCommand,
                           QWidget *parent);

    void search() override;
    // Orders the rows by the column, keeping the search condition.
    void titleClicked(const QString &fieldName) override;
    // Runs before the condition is written; false refuses the search and leaves the query as it was.
    virtual bool prepareSearch() { return true; }
    // Lines the variant appends after the condition.
    virtual void completeStatement(db::SqlLines &) {}
    // After the query opened with the new condition.
    virtual void searched() {}

    // Shows or hides the search panel and command, offers the query's columns and preselects the
    // 1-based defaults.
    void setUpSearchPanel(pgStyle style, int defaultField, int defaultOperator);
    void offerColumns();
    // Wraps the caller's statement as an inline view followed by the section markers and extra lines.
    void wrapStatement(const QStringList &head, const QString &callerSql, const QString &tail,
                       const QStringList &extraLines = {});
    // Shows the dialog modally; the value of the 1-based column of the chosen row, or null on cancel. The
    // query is closed afterwards.
    QVariant chooseRow(int resultField);
    // Confirms on exactly one row; with more, makes the first current.
    void confirmSingleRow();
    void focusSearchField();

    void retranslate() override;

    QComboBox *ComboBox1() const { return comboBox1_; }
    QComboBox *ComboBox2() const { return comboBox2_; }
    QWidget *searchCommand() const { return searchCommand_; }

private:
    void buildPanel(const QStringList &comparisons, bool toolbarSearchCommand);
    SearchCase caseMode() const;
    void writeCondition(db::SqlLines &sql) const;

    QComboBox *comboBox1_ = nullptr;
    QComboBox *comboBox2_ = nullptr;
    QRadioButton *radioMaiuscula_ = nullptr;
    QRadioButton *radioMinuscula_ = nullptr;
    QRadioButton *radioIdentico_ = nullptr;
    QWidget *searchCommand_ = nullptr;
    bool toolbarSearchCommand_ = false;
};

} // namespace framework
