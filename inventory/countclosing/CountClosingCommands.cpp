// The count-closing window's commands: the count selector, the marks, the release of the next count, and
// closing and reopening the count. The window asks, the service writes, the window shows and refreshes. A part
// of TF_FechamentoContagemInventario kept apart from CountClosingWindow.cpp, which builds the window and its
// grids.
#include "CountClosingWindow.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "framework/grids/DataGrid.h"
#include "framework/ui/MessageService.h"
#include "framework/ui/WaitCursor.h"
#include "inventory/chart/CountChartView.h"
#include "inventory/core/Captions.h"
#include "inventory/core/CountChartReader.h"
#include "session/DatabaseMessage.h"

#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

namespace inventory {

namespace {

const QString kSequencialProduto = QStringLiteral("SEQUENCIAL_PRODUTO");
const QString kAtualizar = QStringLiteral("ATUALIZAR");

// Takes the row's value as the grid would display it, so callers compare and convert text, not raw
// values. The row is zero-based.
QString textAt(db::Query &query, int row, const QString &fieldName)
{
    const db::Field &field = query.fieldByName(fieldName);
    return field.displayTextOf(query.valueAt(row, field.index()));
}

} // namespace

// Made anew for each call on the inventory query's connection, so the service works in the same
// database session as the window's queries, including the stock balance loaded there.
CountClosingService TF_FechamentoContagemInventario::service() { return CountClosingService(qryInventario_->connection()); }

int TF_FechamentoContagemInventario::selectedCount() const { return edtContagem_->value(); }

int TF_FechamentoContagemInventario::inventoryInteger(const char *field)
{
    return int(qryInventario_->fieldByName(QLatin1String(field)).asInteger());
}

void TF_FechamentoContagemInventario::showError(const QString &message)
{
    ui::MessageService::instance().ask({captionError(), message, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::NoButton});
}

// For raw database messages, which are made readable first; showError takes text that is already
// meant for the user.
void TF_FechamentoContagemInventario::showFailure(const QString &rawMessage)
{
    showError(session::readableDatabaseMessage(rawMessage));
}

// The product queries join the balance this loads, so it has to run before they are opened.
void TF_FechamentoContagemInventario::Q_PreparaDados() { service().loadStockBalance(idInventario_); }

// ---- modes ----

void TF_FechamentoContagemInventario::setMarksEditable(bool editable)
{
    // Kept in a member because the query may be closed now: setProductFormats applies it to the
    // mark column after the next open.
    marksEditable_ = editable;
    if (qryFechamento_->isActive())
        qryFechamento_->fieldByName(kAtualizar).setReadOnly(!editable);
    PanelSelecao_->setEnabled(editable);
}

// The two modes are exclusive: one of the two buttons is shown, and marks can be changed only
// while the count can still be closed.
void TF_FechamentoContagemInventario::setCloseMode()
{
    B_Reabrir_->hide();
    B_Finalizar_->show();
    setMarksEditable(true);
}

void TF_FechamentoContagemInventario::setReopenMode()
{
    B_Finalizar_->hide();
    B_Reabrir_->show();
    setMarksEditable(false);
}

// ---- the inventory and the count selector ----

void TF_FechamentoContagemInventario::readInventory()
{
    // The inventory row has to be open before the grids, which take the company from it, and
    // before the command rules, which take the released and planned counts from it.
    qryInventario_->close();
    qryInventario_->param(QStringLiteral("id_inventario")).setAsFloat(idInventario_);
    qryInventario_->open();
    lblIdInventario_->setText(qryInventario_->fieldByName(QStringLiteral("ID_INVENTARIO")).displayText());
    lblNomeAlmoxarifado_->setText(qryInventario_->fieldByName(QStringLiteral("NOME_ALMOXARIFADO")).displayText());
    // Set up silently, then shown once: the grids end up on the latest released count either way.
    const int released = inventoryInteger("NUMERO_CONTAGEM_LIBERADA");
    {
        // Changing the range can clamp the current value and emit a change, which would open the
        // grids on a count that is about to be replaced.
        const QSignalBlocker quiet(edtContagem_);
        edtContagem_->setMinimum(1);
        // The maximum is raised before the value is set, since a spin box clamps a value to its
        // range.
        edtContagem_->setMaximum(released);
        edtContagem_->setValue(released);
    }
    edtContagemChange();
}

// The grids and the buttons both depend on the selected count, so they are brought up to date
// together.
void TF_FechamentoContagemInventario::edtContagemChange()
{
    const framework::WaitCursor wait;
    reopenGrids();
    applyCommandRules();
}

void TF_FechamentoContagemInventario::edtContagemExit()
{
    bool number = false;
    // An emptied field fails the conversion and falls back to the minimum, as does a number below
    // it.
    const int typed = edtContagem_->text().toInt(&number);
    if (!number || typed < edtContagem_->minimum())
        edtContagem_->setValue(edtContagem_->minimum());
}

void TF_FechamentoContagemInventario::applyCommandRules()
{
    const int released = inventoryInteger("NUMERO_CONTAGEM_LIBERADA");
    const int planned = inventoryInteger("NUMERO_CONTAGEM");
    // An earlier count can be looked at but not acted on. With 3 planned and 2 released, selecting
    // 2 enables all three buttons and selecting 1 disables them; once 3 is released and selected,
    // only the release stays disabled.
    const bool latest = selectedCount() >= released;
    B_LiberarContagem_->setEnabled(latest && planned > released);
    B_Finalizar_->setEnabled(latest);
    B_Reabrir_->setEnabled(latest);
}

// ---- grids ----

void TF_FechamentoContagemInventario::closeWithParameters(db::Query &query)
{
    // Closes the query and binds the selection without opening it, so each caller decides when, or
    // whether, it is read.
    query.close();
    query.param(QStringLiteral("ID_INVENTARIO")).setAsFloat(idInventario_);
    query.param(QStringLiteral("NUMERO_CONTAGEM")).setAsInteger(selectedCount());
    query.param(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(qryInventario_->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
}

void TF_FechamentoContagemInventario::setProductFormats(db::Query &query)
{
    for (const char *quantity : {"QUANTIDADE_CONTAGEM", "QUANTIDADE_DIFERENCA", "SALDO_QUANTIDADE"})
        query.fieldByName(QLatin1String(quantity)).setDisplayFormat(QStringLiteral(",00"));
    for (const char *weight : {"PESO_CONTAGEM", "PESO_DIFERENCA", "SALDO_PESO"})
        query.fieldByName(QLatin1String(weight)).setDisplayFormat(QStringLiteral(",#0.00"));
    // Only this query is asked for its mark column. A mode set while it was closed takes effect
    // here.
    if (&query == qryFechamento_)
        query.fieldByName(kAtualizar).setReadOnly(!marksEditable_);
}

// For a change that touches the products of one grid alone; a change of count goes through
// reopenGrids.
void TF_FechamentoContagemInventario::reopenProducts(db::Query &query)
{
    closeWithParameters(query);
    query.open();
    setProductFormats(query);
}

void TF_FechamentoContagemInventario::reopenGrids()
{
    // The grids read a product's readings when they first show them; what opens here is how many each has.
    const std::vector<db::Query *> grids = {qryFechamento_, upperReadingCounts_, qryFechamentoFalhas_, lowerReadingCounts_};
    for (db::Query *query : grids)
        closeWithParameters(*query);
    // These are closed and bound but not opened, so a later read uses the count selected now and
    // not the previous one.
    for (db::Query *readings : {qryFechamentoItem_, qryFechamentoItemFalhas_})
        closeWithParameters(*readings);
    db::Query::openTogether(grids);
    // The columns can be formatted only after the queries above are open.
    setProductFormats(*qryFechamento_);
    setProductFormats(*qryFechamentoFalhas_);
    expandProducts();
}

void TF_FechamentoContagemInventario::expandProducts()
{
    upperGrid_->expandAllRecords();
    lowerGrid_->expandAllRecords();
}

// ---- marks ----

void TF_FechamentoContagemInventario::P_AtualizaMarca()
{
    // recNo counts from 1, while valueAt takes a row from 0.
    const int row = qryFechamento_->recNo() - 1;
    const QString caso = textAt(*qryFechamento_, row, QStringLiteral("CASO"));
    // Cases 0 and 1 are the products listed in the inventory, read or unread; the mark is stored
    // on that listing, so another case has nothing to update.
    if (caso == QLatin1String("0") || caso == QLatin1String("1"))
        service().mark(idInventario_, textAt(*qryFechamento_, row, kSequencialProduto).toLongLong(),
                       textAt(*qryFechamento_, row, kAtualizar).toUpper() == QLatin1String("1"));
    // The grid keeps showing the mark; the cache has nothing left to write.
    qryFechamento_->commitUpdates();
}

void TF_FechamentoContagemInventario::P_MarcaTodos(int modo)
{
    // The marks are collected as shown, before the query is reopened, because the service gets the
    // current state of each row along with the mode. The value of modo must be one of MarkMode.
    QList<CountClosingService::ShownMark> rows;
    for (int row = 0; row < qryFechamento_->recordCount(); ++row)
        rows.append({textAt(*qryFechamento_, row, kSequencialProduto), textAt(*qryFechamento_, row, kAtualizar)});
    {
        const framework::WaitCursor wait;
        service().markAll(idInventario_, rows, CountClosingService::MarkMode(modo));
    }
    // The service wrote to the table behind the grid, so the products are read again, and only the
    // upper grid needs expanding afterwards.
    reopenProducts(*qryFechamento_);
    upperGrid_->expandAllRecords();
}

// ---- release, close, reopen ----

void TF_FechamentoContagemInventario::B_LiberarContagemClick()
{
    if (ui::MessageService::instance().ask({captionConfirmation(),
                                            tr("Deseja realizar a liberação para a próxima contagem  ?"),
                                            QMessageBox::Information, QMessageBox::Yes | QMessageBox::No,
                                            QMessageBox::NoButton})
        != QMessageBox::Yes)
        return;
    // A failed release arrives as an exception, unlike closing and reopening, which return an
    // Outcome. The window then stays open on the same count; after a success it closes.
    try {
        service().releaseNextCount(idInventario_, selectedCount());
    } catch (const db::DbError &error) {
        showFailure(error.message());
        return;
    }
    close();
}

void TF_FechamentoContagemInventario::B_FinalizarClick()
{
    const bool anyProduct = qryFechamento_->isActive() && !qryFechamento_->isEmpty();
    // The totals are the same on each row of the query, so the current row is enough. Without
    // products an invalid QVariant is passed in place of a total.
    const auto total = [&](const char *field) {
        return anyProduct ? qryFechamento_->fieldByName(QLatin1String(field)).value() : QVariant();
    };
    // Both refusals come before the question, so the user is not asked to confirm a closing that
    // would be turned down. This one weighs the remaining differences against the planned count
    // and the last count read.
    const QString pending = CountClosingService::pendingCountRefusal(
        total("TOTAL_DIFERENCA_QTDE"), total("TOTA_DIFERENCA_PESO"), inventoryInteger("NUMERO_CONTAGEM"),
        inventoryInteger("ULTIMA_CONTAGEM"));
    if (!pending.isEmpty()) {
        ui::showWarning(pending, captionWarning());
        return;
    }
    const QString baseDate = service().baseDateRefusal(qryInventario_->fieldByName(QStringLiteral("DATA_BASE_ESTOQUE")).value());
    if (!baseDate.isEmpty()) {
        showError(baseDate);
        return;
    }
    if (!ui::confirm(tr("O saldo de estoque dos produtos selecionados serão atualizados conforme a contagem realizada.")
                         + QStringLiteral("\r\n") + tr("Confirma?"),
                     captionConfirmation()))
        return;
    // A failure leaves the window open with its mode and marks unchanged, so the user can correct
    // the cause and try again.
    const Outcome outcome = service().close(idInventario_, selectedCount());
    if (!outcome.isDone()) {
        showFailure(outcome.message());
        return;
    }
    ui::showInformation(tr("Finalizado com sucesso o processo de Contagem do Inventário!"), captionInformation());
    close();
}

void TF_FechamentoContagemInventario::B_ReabrirClick()
{
    const QString question = tr("Deseja desfazer a finalização da contagem de Produtos?") + QStringLiteral("\r\r")
                             + tr("Obs: ") + QLatin1Char('"')
                             + tr("Os lançamentos de estoque serão excluídos e o saldo voltará ao que era antes")
                             + QStringLiteral("\".\r") + tr("Este processo poderá demorar alguns minutos ...");
    if (!ui::confirm(question, captionConfirmation(), QMessageBox::Information))
        return;
    const Outcome outcome = service().reopen(idInventario_, selectedCount());
    if (!outcome.isDone()) {
        showFailure(outcome.message());
        return;
    }
    ui::showInformation(tr("Reaberto com sucesso o processo de Contagem dos Produtos!"), captionInformation());
    // The order matters: the mode is set first so that the reopened mark column becomes editable,
    // and the balance is loaded again before readInventory opens the grids that join it. The
    // inventory is already reopened at this point, so an error here concerns the refresh alone.
    try {
        setCloseMode();
        Q_PreparaDados();
        readInventory();
    } catch (const db::DbError &error) {
        showFailure(error.message());
    }
}

// ---- chart ----

void TF_FechamentoContagemInventario::B_GraficoClick()
{
    // The reader gets the open product query, so the chart is based on the same rows as the upper
    // grid for the selected count.
    openCountChart(CountChartReader(qryInventario_->connection())
                       .barcodeFigures(idInventario_, selectedCount(), inventoryInteger("NUMERO_CONTAGEM_LIBERADA"), *qryFechamento_),
                   QStringLiteral("F_GraficoFechamentoContagem"));
}

} // namespace inventory
