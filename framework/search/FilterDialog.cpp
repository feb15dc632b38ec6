/*
 * Lets the user edit a small table of criteria and rebuilds a list query from it. Filtro saves the
 * query's parameter values, runs the dialog, has filteredStatement cut the old condition section
 * and write the new one, tries the result with ValidaCriterio and only then lets applyStatement
 * change the list's query. ParametersValues serves the last two steps and is kept for one Filtro
 * call. The ordering section travels apart from the rest, because conditions have to be added in
 * front of it.
 */
#include "FilterDialog.h"

#include "CriterionDelegate.h"
#include "FilterExpression.h"
#include "OrderByClause.h"
#include "db/DatasetModel.h"
#include "db/DbError.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/ui/ErrorGuard.h"
#include "framework/ui/MessageService.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>

namespace framework {

namespace {
constexpr int kRowHeight = 29;
constexpr int kVisibleRows = 8;
const QString kTestCondition = QStringLiteral("1 = 0");

FilterCriterion criterionAt(db::Query &criteria)
{
    // The initialisers follow the member order of FilterCriterion, so the two must be changed
    // together.
    return {criteria.fieldByName(QStringLiteral("CONECTOR")).asString(),
            criteria.fieldByName(QStringLiteral("CAMPO")).asString(),
            criteria.fieldByName(QStringLiteral("OPERADOR")).asString(),
            criteria.fieldByName(QStringLiteral("VALOR1")).asString(),
            criteria.fieldByName(QStringLiteral("VALOR2")).asString()};
}

FilterValueKind kindOfColumn(db::Query &table, const QString &name)
{
    // A name the table does not have is treated as a text column, so its value becomes a quoted
    // literal.
    const db::Field *field = table.findField(name.trimmed());
    return filterValueKindOf(field ? field->type() : db::FieldType::String);
}
} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget *parent) : TF_Global_Form5(parent), criteria_(this)
{
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    criteria_.setObjectName(QStringLiteral("Q_Criterio"));
    // CampoDefault is read when a row is added, not when the handler is set, so rows inserted
    // after offerColumns start on the list's first column.
    criteria_.events().onNewRecord = [this](db::Query &criteria) {
        criteria.fieldByName(QStringLiteral("CONECTOR")).setValue(QStringLiteral("E"));
        criteria.fieldByName(QStringLiteral("OPERADOR")).setValue(QStringLiteral("IGUAL"));
        criteria.fieldByName(QStringLiteral("CAMPO")).setValue(CampoDefault);
    };
    // The widgets must exist before retranslate, which writes to them without a null check.
    buildWindow();
    TF_FiltroGlobal2::retranslate();
    // Opened here so that the caller can fill the table before Filtro; opening it again later
    // would drop those rows.
    criteria_.open();
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() = default;

void TF_FiltroGlobal2::buildWindow()
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(602, 309);
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    okButton_ = strip().addButton(QStringLiteral("B_OK"), 76);
    cancelButton_ = strip().addButton(QStringLiteral("B_Cancela"), 76);
    connect(okButton_, &QToolButton::clicked, this, [this] { ui::guarded([this] { accept(); }); });
    connect(cancelButton_, &QToolButton::clicked, this, [this] { ui::guarded([this] { reject(); }); });

    auto *header = new QWidget(clientArea());
    header->setObjectName(QStringLiteral("Panel2"));
    auto *headerLayout = new QHBoxLayout(header);
    title_ = new QLabel(header);
    fieldCaption_ = new QLabel(header);
    operatorCaption_ = new QLabel(header);
    valueCaption_ = new QLabel(header);
    for (QLabel *label : {title_, fieldCaption_, operatorCaption_, valueCaption_})
        headerLayout->addWidget(label);
    insertButton_ = new QToolButton(header);
    insertButton_->setObjectName(QStringLiteral("DBNavigatorInsert"));
    insertButton_->setText(QStringLiteral("+"));
    deleteButton_ = new QToolButton(header);
    deleteButton_->setObjectName(QStringLiteral("DBNavigatorDelete"));
    deleteButton_->setText(QStringLiteral("-"));
    headerLayout->addWidget(insertButton_);
    headerLayout->addWidget(deleteButton_);
    connect(insertButton_, &QToolButton::clicked, this, [this] { ui::guarded([this] { criteria_.append(); }); });
    connect(deleteButton_, &QToolButton::clicked, this, [this] {
        ui::guarded([this] {
            if (!criteria_.isEmpty())
                criteria_.deleteRecord();
        });
    });
    layout->addWidget(header);

    criteriaModel_ = new db::DatasetModel(&criteria_, this);
    delegate_ = new CriterionDelegate(this);
    auto *grid = new QTableView(clientArea());
    grid->setObjectName(QStringLiteral("DBCtrlGrid1"));
    grid->setModel(criteriaModel_);
    grid->setItemDelegate(delegate_);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Room for eight rows: 29 * 8 = 232 pixels of the window's fixed 309.
    grid->setMinimumHeight(kRowHeight * kVisibleRows);
    grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid, 1);
}

void TF_FiltroGlobal2::retranslate()
{
    TF_Global_Form5::retranslate();
    setWindowTitle(tr("Filtro"));
    okButton_->setText(tr("&OK"));
    cancelButton_->setText(tr("&Cancela"));
    title_->setText(tr("Critério de Seleção"));
    fieldCaption_->setText(tr("Campo"));
    operatorCaption_->setText(tr("Operador"));
    valueCaption_->setText(tr("Valor"));
}

void TF_FiltroGlobal2::offerColumns(const db::Query &table)
{
    QStringList names;
    for (int column = 0; column < table.fieldCount(); ++column)
        names << table.field(column).name();
    delegate_->setFieldNames(names);
    // value(0) gives an empty name when the table has no columns, where at(0) would be out of
    // range.
    CampoDefault = names.value(0);
}

void TF_FiltroGlobal2::Filtro(db::Query &MTable)
{
    // Runs on every way out, including the Abort below, so that a second call does not append to
    // the values of the first.
    const auto forgetParameters = qScopeGuard([this] { ParametersValues.clear(); });
    offerColumns(MTable);
    for (int index = 0; index < MTable.params().count(); ++index)
        ParametersValues << MTable.params().at(index).value();
    if (criteria_.isActive())
        criteria_.first();
    // Reset before the dialog shows, so that a cancelled or refused run does not report an earlier
    // success.
    ok_ = false;
    if (ui::MessageService::instance().runModal(*this) != QDialog::Accepted)
        return;
    criteria_.checkBrowseMode();

    QStringList orderingSection;
    std::optional<QStringList> statement;
    try {
        statement = filteredStatement(MTable, orderingSection);
    } catch (const InvalidFilterDate &) {
        ui::showError(tr("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
        throw db::Abort();
    }
    // MTable's statement is still unchanged here: filteredStatement edits a copy of its lines and
    // the trial runs in a query of its own.
    if (!statement || !ValidaCriterio(*statement, !criteria_.isEmpty())) {
        ui::showError(tr("Erro no Critério de Seleção!"));
        return;
    }
    applyStatement(MTable, *statement + orderingSection);
    ok_ = true;
}

std::optional<QStringList> TF_FiltroGlobal2::filteredStatement(db::Query &table, QStringList &orderingSection)
{
    QStringList working = table.sql().lines();
    // A marker on the first line counts as absent.
    const int where = lastMarkerLine(working, kWhereMarker);
    const int orderBy = lastMarkerLine(working, kOrderByMarker);
    if (orderBy > 0) {
        orderingSection = working.mid(orderBy);
        working.erase(working.begin() + orderBy, working.end());
    }
    // A WHERE marker that stood after the ORDER BY marker has already left with the ordering
    // section; the size test keeps erase from starting past the end.
    if (where > 0 && where < working.size())
        working.erase(working.begin() + where, working.end());

    bool first = true;
    for (criteria_.first(); !criteria_.eof(); criteria_.next()) {
        const FilterCriterion criterion = criterionAt(criteria_);
        const auto line = filterConditionLine(criterion, kindOfColumn(table, criterion.field), first);
        if (!line)
            return std::nullopt;
        // The marker and the WHERE line are written only when there is a criterion; without one
        // the statement ends up with no condition section.
        if (first)
            working << kWhereMarker << QStringLiteral("WHERE ");
        working << *line;
        first = false;
    }
    return working;
}

bool TF_FiltroGlobal2::ValidaCriterio(const QStringList &statement, bool hasCriteria) const
{
    db::Query QryTeste(korva::kDataBase, statement);
    // The statement arrives without its ordering section, so the added line falls within the WHERE
    // clause. With no criteria there is no condition section, and the line has to bring the WHERE
    // itself.
    QryTeste.sql().add((hasCriteria ? QStringLiteral("AND ") : QStringLiteral("WHERE ")) + kTestCondition);
    // Values are matched by position and the shorter side sets the limit: with three saved values
    // and two parameters left, the first two values are used.
    for (int index = 0; index < QryTeste.params().count() && index < ParametersValues.size(); ++index)
        QryTeste.params().at(index).setValue(ParametersValues.at(index));
    // Any failure to open counts as a refused statement; the caller learns only that it failed,
    // not the database's message.
    try {
        QryTeste.open();
    } catch (...) {
        return false;
    }
    QryTeste.close();
    return true;
}

void TF_FiltroGlobal2::applyStatement(db::Query &table, const QStringList &statement) const
{
    // The text goes in first, since the parameters that receive the values are those of the new
    // statement.
    table.sql().setLines(statement);
    for (int index = 0; index < table.params().count() && index < ParametersValues.size(); ++index)
        table.params().at(index).setValue(ParametersValues.at(index));
    table.open();
}

} // namespace framework
