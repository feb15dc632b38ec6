/*
 * Runs a search dialog configured through parametrosPesquisa and returns the chosen row's value
 * or, with multiple selection, those of the marked rows. Open wraps the caller's statement, sets
 * up columns and search lists and shows the dialog; FormShow then starts the first search.
 * prepareSearch rebuilds the statement and completeStatement adds the active or inactive
 * condition. Marks live in the SEL column of the query itself, so markRow and setSelection edit
 * rows and chosenValues reads them back before the query is closed.
 */
#include "ReportSearchDialog.h"

#include "ActiveRowDelegate.h"
#include "db/DatasetModel.h"
#include "framework/ui/ErrorGuard.h"
#include "framework/ui/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

namespace {
const QString kSelection = QStringLiteral("SEL");
const QString kDefaultActiveField = QStringLiteral("ATIVO");
constexpr int kAutoWidthColumns = 3;

void removeEntry(QComboBox *list, const QString &name)
{
    // The match ignores case. The name may be empty, as activeField_ is when no such column is in
    // use, and then nothing is removed.
    const int index = list->findText(name, Qt::MatchFixedString);
    if (index >= 0 && !name.isEmpty())
        list->removeItem(index);
}
} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent)
    : ComparisonSearchDialog(QStringLiteral("cxGrid1DBTableView1"),
                             {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                              QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                              QStringLiteral(">="), QStringLiteral("<>")},
                             true, parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    // The selection column changes in memory only: the update object has no statements.
    query().setUpdateObject(&UPD_Query);
    query().setCachedUpdates(true);
    rowColours_ = new ActiveRowDelegate(query(), this);
    grid()->setItemDelegate(rowColours_);
    // The panels come before retranslate, which sets texts on their boxes and buttons.
    buildPanels();
    TF_PesquisaGlobal5Report::retranslate();
    LimpaParametros();
}

void TF_PesquisaGlobal5Report::buildPanels()
{
    pnlAtivo_ = new QWidget(Panel1());
    pnlAtivo_->setObjectName(QStringLiteral("pnlAtivo"));
    chkAtivos_ = new QCheckBox(pnlAtivo_);
    chkAtivos_->setObjectName(QStringLiteral("chkAtivos"));
    chkInativos_ = new QCheckBox(pnlAtivo_);
    chkInativos_->setObjectName(QStringLiteral("chkInativos"));
    auto *activeLayout = new QVBoxLayout(pnlAtivo_);
    activeLayout->addWidget(chkAtivos_);
    activeLayout->addWidget(chkInativos_);
    Panel1()->layout()->addWidget(pnlAtivo_);
    // clicked is emitted for user clicks but not for setChecked, so the presets in FormShow do not
    // start searches of their own.
    for (QCheckBox *box : {chkAtivos_, chkInativos_})
        connect(box, &QCheckBox::clicked, this, [this] { ui::guarded([this] { search(); }); });

    pnlMultiplasSelecao_ = new QWidget(clientArea());
    pnlMultiplasSelecao_->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto *selectionLayout = new QHBoxLayout(pnlMultiplasSelecao_);
    const auto addCommand = [this, selectionLayout](const QString &name, void (TF_PesquisaGlobal5Report::*command)()) {
        auto *button = new QToolButton(pnlMultiplasSelecao_);
        button->setObjectName(name);
        selectionLayout->addWidget(button);
        // The member pointer is copied into the connection, because the parameter is gone by the
        // time the button is clicked.
        connect(button, &QToolButton::clicked, this, [this, command] { ui::guarded([this, command] { (this->*command)(); }); });
        return button;
    };
    selecionarTodos_ = addCommand(QStringLiteral("b_SelecionarTodos"), &TF_PesquisaGlobal5Report::SelecionarTodos);
    desmarcarTodos_ = addCommand(QStringLiteral("b_DesmarcarTodos"), &TF_PesquisaGlobal5Report::DesmarcarTodos);
    inverterSelecao_ = addCommand(QStringLiteral("b_InverterSelecao"), &TF_PesquisaGlobal5Report::InverterSelecao);
    selectionLayout->addStretch();
    clientArea()->layout()->addWidget(pnlMultiplasSelecao_);
}

void TF_PesquisaGlobal5Report::retranslate()
{
    ComparisonSearchDialog::retranslate();
    chkAtivos_->setText(tr("Ativos"));
    chkInativos_->setText(tr("Inativos"));
    selecionarTodos_->setToolTip(tr("Selecionar Todos"));
    desmarcarTodos_->setToolTip(tr("Desmarcar Todos"));
    inverterSelecao_->setToolTip(tr("Inverter Seleção"));
    selecionarTodos_->setText(QStringLiteral("☑"));
    desmarcarTodos_->setText(QStringLiteral("☐"));
    inverterSelecao_->setText(QStringLiteral("⇄"));
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    try {
        const bool multiple = parametrosPesquisa.utilizaMultiplasSelecao;
        pnlMultiplasSelecao_->setVisible(multiple);
        activeField_ = parametrosPesquisa.nomeCampoAtivo;
        // Without a column named by the caller, ATIVO is taken when the word occurs in the
        // statement in any letter case. If the name stays empty, the check box panel is hidden and
        // no situation condition is added.
        if (activeField_.isEmpty() && parametrosPesquisa.Sql.toUpper().contains(kDefaultActiveField))
            activeField_ = kDefaultActiveField;
        pnlAtivo_->setVisible(!activeField_.isEmpty());
        rowColours_->setActiveField(activeField_);

        // The statement has to be in place first, because showColumns and offerSearchColumns work
        // from the query's columns.
        MontaConsulta();
        searchCommand()->setVisible(true);
        Panel1()->setVisible(true);
        Pesquisar1()->setEnabled(true);
        showColumns();
        offerSearchColumns();
        // Both defaults count from 1, so 1 selects entry 0, and 0 would leave the box without a
        // selection. The field number counts the entries left after offerSearchColumns has removed
        // the hidden columns.
        ComboBox1()->setCurrentIndex(parametrosPesquisa.DefaultField - 1);
        ComboBox2()->setCurrentIndex(parametrosPesquisa.DefaultOperator - 1);
        setProperty("tag", 1);

        std::optional<QStringList> result;
        if (ui::MessageService::instance().runModal(*this) == QDialog::Accepted)
            result = chosenValues();
        // Comes after chosenValues, which still needs parametrosPesquisa and the open query.
        LimpaParametros();
        query().close();
        return result;
    } catch (...) {
        // An exception gives the same empty result as a cancelled dialog, after the same clean-up,
        // so the caller cannot tell the two apart.
        LimpaParametros();
        query().close();
        return std::nullopt;
    }
}

void TF_PesquisaGlobal5Report::MontaConsulta()
{
    wrapStatement({QStringLiteral("SELECT T.*  FROM (")}, parametrosPesquisa.Sql, QStringLiteral(") T "));
}

void TF_PesquisaGlobal5Report::showColumns()
{
    const bool multiple = parametrosPesquisa.utilizaMultiplasSelecao;
    QList<db::DatasetModel::Column> columns;
    for (int index = 0; index < query().fieldCount(); ++index) {
        const QString name = query().field(index).name();
        const bool selection = name.compare(kSelection, Qt::CaseInsensitive) == 0;
        // SEL is moved to the front with multiple selection and left out otherwise; the active
        // column is not shown in either case. SEL, CODIGO, NOME and ATIVO thus become SEL, CODIGO,
        // NOME.
        if (selection && multiple)
            columns.prepend({name, QString(), true});
        else if (!selection && name.compare(activeField_, Qt::CaseInsensitive) != 0)
            columns.append({name, {}, false});
    }
    dataSource()->setColumns(columns);
    // Up to three shown columns share the grid's width; from the fourth on each takes the width of
    // its contents.
    const bool fitToContents = columns.size() > kAutoWidthColumns;
    grid()->horizontalHeader()->setSectionResizeMode(fitToContents ? QHeaderView::ResizeToContents
                                                                    : QHeaderView::Stretch);
}

void TF_PesquisaGlobal5Report::offerSearchColumns()
{
    offerColumns();
    removeEntry(ComboBox1(), activeField_);
    removeEntry(ComboBox1(), kSelection);
}

void TF_PesquisaGlobal5Report::FormShow()
{
    ComparisonSearchDialog::FormShow();
    // Each showing starts with active rows only; the boxes are set before the search because
    // completeStatement reads them.
    chkAtivos_->setChecked(true);
    chkInativos_->setChecked(false);
    ui::guarded([this] { search(); });
    // The search runs first, so the focus is moved only if the dialog is still visible afterwards.
    if (isVisible() && property("tag").toInt() == 1)
        focusSearchField();
}

// isVisibleTo tells whether the panel would show along with the dialog, so the answer is right
// even before the dialog is on screen, when isVisible would be false.
bool TF_PesquisaGlobal5Report::filtersActive() const { return pnlAtivo_->isVisibleTo(this); }

bool TF_PesquisaGlobal5Report::prepareSearch()
{
    // Refusing the search with both boxes clear leaves completeStatement three cases: active,
    // inactive or both.
    if (filtersActive() && !chkAtivos_->isChecked() && !chkInativos_->isChecked()) {
        ui::showInformation(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        return false;
    }
    // Built anew from the caller's statement, so that conditions of an earlier search do not pile
    // up.
    MontaConsulta();
    return true;
}

void TF_PesquisaGlobal5Report::completeStatement(db::SqlLines &sql)
{
    if (!filtersActive())
        return;
    // Both boxes ticked means no restriction, so only a blank line is added. Otherwise exactly one
    // is ticked: active alone gives AND ATIVO = 1, inactive alone AND ATIVO = 0. The AND needs a
    // condition already standing before it.
    if (chkAtivos_->isChecked() && chkInativos_->isChecked())
        sql.add(QString());
    else
        sql.add(QStringLiteral("AND ") + activeField_ + (chkAtivos_->isChecked() ? QStringLiteral(" = 1") : QStringLiteral(" = 0")));
}

QStringList TF_PesquisaGlobal5Report::chosenValues()
{
    const int resultField = parametrosPesquisa.ResultField;
    // ResultField counts from 1. Here 1 reads field 0; with multiple selection the index is not
    // lowered, so 1 reads field 1 and the statement must have one extra column, SEL, in front.
    if (!parametrosPesquisa.utilizaMultiplasSelecao)
        return {query().field(resultField - 1).asString()};
    // A lone row is returned whether it is marked or not.
    if (query().recordCount() == 1)
        return {query().field(resultField).asString()};
    QStringList values;
    db::Field &selection = query().fieldByName(kSelection);
    for (query().first(); !query().eof(); query().next()) {
        if (selection.asInteger() == 1)
            values << query().field(resultField).asString();
    }
    // With no row marked the list is empty, which is still a confirmed result and differs from the
    // empty optional of a cancelled dialog.
    return values;
}

void TF_PesquisaGlobal5Report::markRow(bool selected)
{
    // Changes the current row only, so the query must be positioned on one; posting at once lets
    // the caller move on to the next row.
    query().edit();
    query().fieldByName(kSelection).setValue(selected ? 1 : 0);
    query().post();
}

// Passes each row's present mark to the callback and stores what it returns: a callback that
// negates its argument turns 1 into 0 and 0 into 1, one that returns true marks all rows.
void TF_PesquisaGlobal5Report::setSelection(const std::function<bool(bool)> &selected)
{
    if (query().isEmpty())
        return;
    // The loop moves the query's cursor, so the user's row is remembered and restored at the end.
    const db::Bookmark current = query().bookmark();
    query().disableControls();
    // The guard enables the controls again even if an edit in the loop throws.
    const auto enable = qScopeGuard([this] { query().enableControls(); });
    for (query().first(); !query().eof(); query().next())
        markRow(selected(query().fieldByName(kSelection).asInteger() == 1));
    query().gotoBookmark(current);
}

void TF_PesquisaGlobal5Report::rowDoubleClicked()
{
    // The double-clicked row joins those already marked, so chosenValues returns it together with
    // them.
    if (parametrosPesquisa.utilizaMultiplasSelecao)
        markRow(true);
    accept();
}

} // namespace framework
