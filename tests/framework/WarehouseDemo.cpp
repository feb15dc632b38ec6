/*
 * Assembles a small warehouse list and its detail window from framework parts. The list's
 * constructor gives the main query its SELECT and write statements, sets the values of a new
 * record, connects the grid and hands over to the detail window. When shown, the detail window
 * points its edit at the main table, and typed text then goes into the field while the query is
 * editing.
 */
#include "WarehouseDemo.h"

#include "db/Query.h"
#include "framework/grids/DataGrid.h"
#include "framework/ui/ErrorGuard.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace demo {

FieldEdit::FieldEdit(const QString &fieldName, QWidget *parent)
    : QLineEdit(parent)
    , fieldName_(fieldName)
{
    setObjectName(QStringLiteral("E_") + fieldName);
    // `textEdited` fires for typing but not for `setText`, so showing a record does not write its
    // value back into the field.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Outside edit mode the typed text stays in the widget and does not reach the record.
        if (query_ && query_->isEditing())
            query_->fieldByName(fieldName_).setAsString(text);
    });
}

void FieldEdit::showFieldOf(db::Query *query)
{
    query_ = query;
    // A null or closed query clears the edit, so no text of an earlier record stays visible.
    setText(query && query->isActive() ? query->fieldByName(fieldName_).asString() : QString());
}

WarehouseDetail::WarehouseDetail(QWidget *parent)
    : TF_DetailGrid5(parent)
    , E_Nome(new FieldEdit(QStringLiteral("NOME"), clientArea()))
{
    setObjectName(QStringLiteral("F_AlmoxarifadoDetalhe"));
    auto *layout = new QVBoxLayout(clientArea());
    layout->addWidget(E_Nome);
    FirstTabField = E_Nome;
}

void WarehouseDetail::FormShow()
{
    TF_DetailGrid5::FormShow();
    // The query is looked up at each showing, after the base class has run, instead of being kept
    // from construction.
    E_Nome->showFieldOf(MainTable);
    ++showCount;
}

WarehouseList::WarehouseList(QWidget *parent)
    : TF_EntryGrid5(parent)
    , Grid1(new framework::DataGrid(clientArea()))
    , detail(new WarehouseDetail(this))
{
    setObjectName(QStringLiteral("F_Almoxarifado"));
    MainTable().sql().setLines({QStringLiteral("SELECT a.CODIGO_ALMOXARIFADO, a.NOME, a.CODIGO_EMPRESA, a.ATIVO"),
                                QStringLiteral("  FROM KORVA_MAT.ALMOXARIFADO a")});
    UPD_MainTable().modifySql() = {QStringLiteral("UPDATE KORVA_MAT.ALMOXARIFADO SET NOME = :NOME"),
                                   QStringLiteral(" WHERE CODIGO_ALMOXARIFADO = :OLD_CODIGO_ALMOXARIFADO")};
    UPD_MainTable().insertSql() = {
        QStringLiteral("INSERT INTO KORVA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA, ATIVO)"),
        QStringLiteral("VALUES (:CODIGO_ALMOXARIFADO, :NOME, :CODIGO_EMPRESA, :ATIVO)")};
    UPD_MainTable().deleteSql() = {
        QStringLiteral("DELETE FROM KORVA_MAT.ALMOXARIFADO WHERE CODIGO_ALMOXARIFADO = :OLD_CODIGO_ALMOXARIFADO")};
    MainTable().events().onNewRecord = [](db::Query &query) {
        // Codes of the rows already in the list, saved or not, stay unique.
        double highest = 0;
        // Column 0 is the code because it comes first in the SELECT above; reordering that list
        // would break the numbering. Codes 3 and 7 give 8, and an empty list gives 1.
        for (int row = 0; row < query.recordCount(); ++row)
            highest = qMax(highest, query.valueAt(row, 0).toDouble());
        query.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(highest + 1);
        query.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
        query.fieldByName(QStringLiteral("ATIVO")).setValue(1);
    };
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setQuery(&MainTable());
    Grid = Grid1;
    bindTitleClick(*Grid1);
    auto *layout = new QVBoxLayout(clientArea());
    layout->addWidget(Grid1);
    handOverTo(*detail);
}

} // namespace demo
