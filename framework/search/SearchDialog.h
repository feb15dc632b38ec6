#pragma once

#include "db/Query.h"
#include "framework/forms/ToolbarWindow.h"

class QAction;
class QLineEdit;
class QMenu;
class QTableView;
class QToolButton;

namespace db {
class DatasetModel;
}

namespace framework {

// What the search dialogs share: the query on "Data_Base" whose rows are offered, the read-only result
// grid (a double click confirms), "&OK" and "&Cancela" in the toolbar, the search panel Panel1 with the
// field Word_Search, and the popup menus whose items run the search (F3, Enter in the field), confirm
// (Enter in the grid) and cancel (Esc).
class SearchDialog : public TF_Global_Form5 {
    Q_OBJECT
public:
    db::Query &query() { return query_; }
    QTableView *grid() const { return grid_; }

protected:
    // fieldMenuItem names the search field's menu item (Pesquisar2 or Localizar1).
    SearchDialog(const QString &gridName, const QString &fieldMenuItem, QWidget *parent);

    // The search command of the variant.
    virtual void search() = 0;
    // A double click on a row: confirms.
    virtual void rowDoubleClicked() { accept(); }
    // A click on the title of the grid column showing the field.
    virtual void titleClicked(const QString &) {}

    void retranslate() override;

    QWidget *Panel1() const { return panel1_; }
    QLineEdit *Word_Search() const { return wordSearch_; }
    QAction *Pesquisar1() const { return pesquisar1_; }
    QAction *fieldMenuItem() const { return fieldMenuItem_; }
    QToolButton *B_Tabela() const { return tabela_; }
    db::DatasetModel *dataSource() const { return model_; }

private:
    void buildGrid(const QString &gridName);
    void buildMenus(const QString &fieldMenuItem);

    db::Query query_;
    db::DatasetModel *model_ = nullptr;
    QTableView *grid_ = nullptr;
    QWidget *panel1_ = nullptr;
    QLineEdit *wordSearch_ = nullptr;
    QToolButton *ok_ = nullptr;
    QToolButton *cancela_ = nullptr;
    QToolButton *tabela_ = nullptr;
    QMenu *popupMenu1_ = nullptr;
    QAction *pesquisar1_ = nullptr;
    QAction *ok1_ = nullptr;
    QAction *cancela1_ = nullptr;
    QAction *fieldMenuItem_ = nullptr;
};

} // namespace framework
