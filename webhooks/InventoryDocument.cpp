#include "InventoryDocument.h"

#include "DatasetJson.h"
#include "IntegrationError.h"
#include "WebhookConnection.h"

#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"

namespace webhooks {

namespace {

const QString kApi = QStringLiteral("VeltranaWebhooks");
// The same text as kDocumento but a separate role: this one looks up the resource and its service,
// while kDocumento goes into the head of the document.
const QString kRecurso = QStringLiteral("Inventario");
const QString kDocumento = QStringLiteral("Inventario");

// TInventario: the inventory's company, key and date.
const QStringList kHeaderSql = {
    QStringLiteral("select a.codigo_empresa \"codigo_empresa\","),
    QStringLiteral("       i.id_inventario \"documento\","),
    QStringLiteral("       i.data \"data\""),
    QStringLiteral("  from korva_pcp.inventario i, korva_mat.almoxarifado a"),
    QStringLiteral(" where a.codigo_almoxarifado = i.codigo_almoxarifado"),
    QStringLiteral("   and i.id_inventario = :id_inventario"),
};

// TInventarioItem: per product, the counted labels and bar-code reads with their weight; products without
// any count still give a row, with nothing counted.
const QStringList kItemsSql = {
    QStringLiteral("select tmp.codigo_produto \"codigo_produto\","),
    QStringLiteral("       count(tmp.quantidade_etq_total) \"quantidade\","),
    QStringLiteral("       nvl(sum(tmp.peso_total), 0) \"peso\""),
    QStringLiteral("  from (select ip.id_inventario, p.codigo_produto, (nvl(le.peso, 0)) peso_total,"),
    QStringLiteral("               nvl((case when p.apuracao_quantidade_expedida = 0 then 1 else le.quantidade end), 0)"),
    QStringLiteral("                 quantidade_etq_total"),
    QStringLiteral("          from korva_pcp.lote_entrada le, korva_ven.produto p, korva_pcp.inventario_contagem ic,"),
    QStringLiteral("               korva_pcp.inventario_produto ip"),
    QStringLiteral("         where ic.id_lote_entrada = le.id_lote_entrada"),
    QStringLiteral("           and le.sequencial_produto = p.sequencial_produto"),
    QStringLiteral("           and ic.id_inventario_produto = ip.id_inventario_produto"),
    QStringLiteral("           and ip.id_inventario = :id_inventario"),
    QStringLiteral("        union all"),
    QStringLiteral("        select ip.id_inventario, p.codigo_produto, 0 peso_total, null quantidade_etq_total"),
    QStringLiteral("          from korva_pcp.inventario_produto ip, korva_ven.produto p"),
    QStringLiteral("         where ip.sequencial_produto = p.sequencial_produto"),
    QStringLiteral("           and ip.id_inventario = :id_inventario"),
    QStringLiteral("           and not exists (select 1 from korva_pcp.inventario_contagem c"),
    QStringLiteral("                            where c.id_inventario_produto = ip.id_inventario_produto)"),
    QStringLiteral("        union all"),
    QStringLiteral("        select ic.id_inventario, p.codigo_produto, (nvl(ic.peso, 0)) peso_total,"),
    QStringLiteral("               nvl((ic.quantidade), 0) quantidade_etq_total"),
    QStringLiteral("          from korva_pcp.inventario_codbar ic, korva_ven.produto p"),
    QStringLiteral("         where ic.sequencial_produto = p.sequencial_produto"),
    QStringLiteral("           and ic.id_inventario = :id_inventario) tmp,"),
    QStringLiteral("       korva_pcp.inventario i, korva_mat.almoxarifado a"),
    QStringLiteral(" where i.id_inventario = tmp.id_inventario"),
    QStringLiteral("   and a.codigo_almoxarifado = i.codigo_almoxarifado"),
    QStringLiteral(" group by a.codigo_empresa, tmp.codigo_produto"),
    QStringLiteral(" order by a.codigo_empresa"),
};

// Both read on the caller's connection, so they see its uncommitted changes.
void openForInventory(db::Query &query, const QStringList &sql, double idInventario, const QString &whenEmpty)
{
    query.sql().setLines(sql);
    query.param(QStringLiteral("id_inventario")).setAsFloat(idInventario);
    query.open();
    if (query.isEmpty())
        throw IntegrationError(whenEmpty);
}

// Accepts surrounding spaces, so " 123 " gives 123, while "12a" and empty text give 0. A bad key
// therefore does not fail here; it goes on as a search for inventory 0.
double keyOrZero(const QString &text)
{
    bool ok = false;
    const double key = text.trimmed().toDouble(&ok);
    return ok ? key : 0;
}

} // namespace

TInventario::TInventario() : connection_(&korva::libraryConnection()) {}

QString TInventario::Post_Inventario(const QString &idInventario, const QString &operacao, const QString &jsonRetorno)
{
    TConexao conexao;
    if (!conexao.RecursoHabilitado(kApi, kRecurso))
        return QStringLiteral("OK");
    try {
        const double key = keyOrZero(idInventario);
        db::Query header;
        header.setConnection(connection_);
        openForInventory(header, kHeaderSql, key, QStringLiteral("Inventário não localizado, Verifique!"));
        db::Query items;
        items.setConnection(connection_);
        openForInventory(items, kItemsSql, key, QStringLiteral("Inventário não possui item(s), Verifique!"));
        const QString servico = conexao.RetornaNomeServico(kApi, kRecurso);

        OrderedJson document = TConexao::RetornaHeadJson(kDocumento, TConexao::RetornaOperacao(operacao), idInventario);
        OrderedJson dados = currentRecordToJson(header);
        dados.add(QStringLiteral("itens"), recordsToJson(items));
        document.add(QStringLiteral("dados"), std::move(dados));

        int statusCode = 0;
        return conexao.RequestJson(kApi, QStringLiteral("I"), servico, idInventario, document, statusCode, operacao,
                                   jsonRetorno);
    } catch (const std::exception &failure) {
        return failureMessage(failure);
    }
}

} // namespace webhooks
