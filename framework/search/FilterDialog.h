#pragma once

#include "CriteriaTable.h"
#include "framework/forms/ToolbarWindow.h"

#include <QVariantList>
#include <optional>

class QLabel;
class QToolButton;

namespace db {
class DatasetModel;
class Query;
}

namespace framework {

class CriterionDelegate;

// The "Filtro" dialog of the list windows: the user composes criteria (connector, column, operator,
// values) and the dialog rewrites the condition section of the list's query into one WHERE clause, tests
// it against the database and reopens the list with it. Created for one use by the list window.
//
//     TF_FiltroGlobal2 dialog(this);
//     CopiaCriterios(Q_Criterio_Filtro2, dialog.Q_Criterio());
//     dialog.Filtro(MainTable);
//     if (dialog.OK())
//         CopiaCriterios(dialog.Q_Criterio(), Q_Criterio_Filtro2);
class TF_FiltroGlobal2 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget *parent = nullptr);
    ~TF_FiltroGlobal2() override;

    // The criteria table; the caller fills it before Filtro and reads it after a successful one.
    CriteriaTable &Q_Criterio() { return criteria_; }

    // Shows the dialog modally; when confirmed and the new statement passes the test, rewrites and reopens
    // MTable and sets OK. A refused statement shows "Erro no Critério de Seleção!" and leaves MTable as it
    // was; an invalid date shows its message and ends the action with db::Abort.
    void Filtro(db::Query &MTable);

    // The filter was applied.
    bool OK() const { return ok_; }

protected:
    void retranslate() override;

private:
    void buildWindow();
    void offerColumns(const db::Query &table);
    // The statement without its previous condition section and with the criteria's; none when a
    // criterion has an invalid value. The ordering section is moved into orderingSection.
    std::optional<QStringList> filteredStatement(db::Query &table, QStringList &orderingSection);
    bool ValidaCriterio(const QStringList &statement, bool hasCriteria) const;
    void applyStatement(db::Query &table, const QStringList &statement) const;

    CriteriaTable criteria_;
    db::DatasetModel *criteriaModel_ = nullptr;
    CriterionDelegate *delegate_ = nullptr;
    QToolButton *okButton_ = nullptr;
    QToolButton *cancelButton_ = nullptr;
    QLabel *title_ = nullptr;
    QLabel *fieldCaption_ = nullptr;
    QLabel *operatorCaption_ = nullptr;
    QLabel *valueCaption_ = nullptr;
    QToolButton *insertButton_ = nullptr;
    QToolButton *deleteButton_ = nullptr;
    QString CampoDefault;
    QVariantList ParametersValues;
    bool ok_ = false;
};

} // namespace framework
