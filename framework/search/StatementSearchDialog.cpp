/*
 * Runs a modal search over a statement the caller has written and returns a value of the chosen
 * row. The caller sets the statement, ResultField and WordSearch before Open; FormShow then binds
 * the pattern if the panel is used and opens the query. A search binds the pattern anew and
 * reopens the query, while a title click rewrites the statement's ordering and keeps the parameter
 * values. On OK, Open stores the row's values in Results before it closes the query.
 */
#include "StatementSearchDialog.h"

#include "TitleOrdering.h"
#include "db/DbError.h"
#include "framework/ui/ErrorGuard.h"
#include "framework/ui/MessageService.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace framework {

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent)
    : SearchDialog(QStringLiteral("DBGrid1"), QStringLiteral("Pesquisar2"), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    buildPanel();
    // The base constructor ran only its own retranslate, before the widgets of buildPanel existed,
    // so their texts are set here.
    TF_PesquisaGlobal::retranslate();
}

void TF_PesquisaGlobal::buildPanel()
{
    modeLabel_ = new QLabel(Panel1());
    radioButton1_ = new QRadioButton(Panel1());
    radioButton1_->setObjectName(QStringLiteral("RadioButton1"));
    radioButton1_->setChecked(true);
    radioButton2_ = new QRadioButton(Panel1());
    radioButton2_->setObjectName(QStringLiteral("RadioButton2"));
    radioButton3_ = new QRadioButton(Panel1());
    radioButton3_->setObjectName(QStringLiteral("RadioButton3"));
    pesquisa_ = new QPushButton(Panel1());
    pesquisa_->setObjectName(QStringLiteral("B_Pesquisa"));
    connect(pesquisa_, &QPushButton::clicked, this, [this] { ui::guarded([this] { search(); }); });

    auto *layout = new QGridLayout(Panel1());
    layout->addWidget(Word_Search(), 0, 0, 1, 4);
    layout->addWidget(pesquisa_, 0, 4);
    layout->addWidget(modeLabel_, 1, 0);
    layout->addWidget(radioButton1_, 1, 1);
    layout->addWidget(radioButton2_, 1, 2);
    layout->addWidget(radioButton3_, 1, 3);
}

void TF_PesquisaGlobal::retranslate()
{
    SearchDialog::retranslate();
    Pesquisar1()->setText(tr("&Pesquisar"));
    fieldMenuItem()->setText(tr("&Localizar"));
    pesquisa_->setText(tr("&Pesquisar"));
    modeLabel_->setText(tr("Modo de Pesquisa:"));
    radioButton1_->setText(tr("Conteúdo"));
    radioButton1_->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    radioButton2_->setText(tr("Iniciado por"));
    radioButton2_->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    radioButton3_->setText(tr("Finalizado por"));
    radioButton3_->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
}

QVariant TF_PesquisaGlobal::Open()
{
    QVariant result;
    // Emptied first, so that after a cancel GetResults yields null and not a value of the previous
    // search.
    Results.clear();
    if (ui::MessageService::instance().runModal(*this) == QDialog::Accepted) {
        // The fields are read while the query is still open on the chosen row. ResultField 2 takes
        // index 1 of the list; a number outside the columns gives a null value.
        for (int column = 0; column < query().fieldCount(); ++column)
            Results << query().field(column).value();
        result = Results.value(ResultField - 1);
    }
    query().close();
    return result;
}

void TF_PesquisaGlobal::FormShow()
{
    SearchDialog::FormShow();
    Pesquisar1()->setEnabled(WordSearch);
    Word_Search()->clear();
    Panel1()->setVisible(WordSearch);
    // The parameter is bound only with the panel, so a statement used without it need not contain
    // WordSearch. The field was just cleared, so the first pattern is "%%" or "%" and the typed
    // text restricts nothing yet.
    if (WordSearch) {
        Word_Search()->setFocus();
        bindWordSearch();
    }
    // A failure to open is reported here and FormShow still returns normally.
    ui::guarded([this] {
        query().close();
        query().open();
    });
}

void TF_PesquisaGlobal::bindWordSearch()
{
    // For "ana" the three modes give "%ANA%", "ANA%" and "%ANA". As the pattern is upper-case, the
    // statement has to compare it with an upper-cased column.
    QString pattern = Word_Search()->text().trimmed().toUpper();
    if (radioButton1_->isChecked())
        pattern = QLatin1Char('%') + pattern + QLatin1Char('%');
    else if (radioButton2_->isChecked())
        pattern += QLatin1Char('%');
    else
        pattern.prepend(QLatin1Char('%'));
    query().param(QStringLiteral("WordSearch")).setAsString(pattern);
}

void TF_PesquisaGlobal::search()
{
    bindWordSearch();
    query().close();
    query().open();
}

void TF_PesquisaGlobal::OrdenaPorTitulo(const QString &fieldName)
{
    // The values are saved by position before the text changes and put back before the query
    // reopens, so the ordered rows still answer the last search.
    QVariantList parameters;
    for (int index = 0; index < query().params().count(); ++index)
        parameters << query().params().at(index).value();
    const auto reopenWith = [this, &parameters](const QString &statement) {
        query().sql().setText(statement);
        for (int index = 0; index < parameters.size() && index < query().params().count(); ++index)
            query().params().at(index).setValue(parameters.at(index));
        query().close();
        query().open();
    };
    const QString previous = query().sql().text();
    try {
        reopenWith(orderedByTitle(previous, fieldName));
    } catch (const db::DbError &) {
        ui::showError(tr("Erro no filtro!"));
        reopenWith(previous);
        // Thrown after the old rows are back, so the caller's remaining steps are skipped and
        // ui::guarded shows no second message. If reopening the old statement fails too, that
        // error leaves instead.
        throw db::Abort();
    }
}

} // namespace framework
