/*
 * Sets up a query window's toolbar on top of the base window's strip and orders a grid's query
 * when a column title is clicked. bindTitleClick connects a grid to the window, and CliqueTitulo
 * then passes the clicked field to orderQueryBy. The search button does no searching here: its
 * handler just drops the focus, and derived windows build their query on that.
 */
#include "QueryWindow.h"

#include "framework/forms/CommandBinding.h"

#include "db/Query.h"
#include "framework/grids/DataGrid.h"
#include "framework/search/OrderByClause.h"
#include "framework/ui/ErrorGuard.h"

#include <QToolButton>

namespace framework {

TF_Consult_Form5::TF_Consult_Form5(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    strip().addDivider(QStringLiteral("ToolButton1"));
    B_Localiza_ = strip().addButton(QStringLiteral("B_Localiza"));
    b_detalhe_ = strip().addButton(QStringLiteral("b_detalhe"));
    b_imprime_ = strip().addButton(QStringLiteral("b_imprime"));
    b_grafico_ = strip().addButton(QStringLiteral("b_grafico"));
    b_grafico_->hide();
    bindCommand(B_Localiza_, this, &TF_Consult_Form5::B_LocalizaClick);
    // Must follow the addButton calls, since retranslate dereferences all four buttons. The
    // qualified name shows that a constructor runs this class's version, not a derived override.
    TF_Consult_Form5::retranslate();
}

void TF_Consult_Form5::B_LocalizaClick()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}

void TF_Consult_Form5::CliqueTitulo(DataGrid &grid, const QString &fieldName)
{
    // A grid without a query ignores the click.
    if (db::Query *query = grid.query())
        orderQueryBy(*query, fieldName, WhereMarkerRule::WhenNoOrderByMarker);
}

void TF_Consult_Form5::bindTitleClick(DataGrid &grid) { bindTitleClicks(grid, this); }

void TF_Consult_Form5::retranslate()
{
    TF_Single_Form5::retranslate();
    B_Sair()->setToolTip(tr("Fechar a janela"));
    B_Localiza_->setText(tr("&Localizar"));
    B_Localiza_->setToolTip(tr("Localiza um registro"));
    b_detalhe_->setText(tr("&Detalhes"));
    b_detalhe_->setToolTip(tr("Exibir detalhes do item selecionado"));
    b_imprime_->setText(tr("&Imprime"));
    b_imprime_->setToolTip(tr("Imprimir os dados da consulta"));
    b_grafico_->setText(tr("&Gráfico"));
    b_grafico_->setToolTip(tr("Exibir o gráfico da consulta"));
}

} // namespace framework
