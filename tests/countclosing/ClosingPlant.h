#pragma once

#include "db/Query.h"
#include "db/Connection.h"

#include <QStringList>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList &texts, std::ostream *out) { *out << texts.join(QStringLiteral(" ; ")).toStdString(); }

// A started barcode inventory of warehouse 5 (company 2) in the small plant, with counts 1 and 2 released
// and read, whose operation provides for 3 counts. Count 1 holds one reading of every kind the closing
// window sorts out; count 2 recounts two products.
namespace closing_plant {

// Products of the small plant (sequence, code, unit).
constexpr qlonglong kLabelAndEan = 1;   // 1010 KG: read by its weighed label and by the company's EAN code
constexpr qlonglong kUnits = 3;         // 1030 UN: read by its EAN code, without count number
constexpr qlonglong kOutside = 5;       // 1050 CX: read, not a product of the inventory
constexpr qlonglong kDirectRead = 6;    // 1060 KG, direct application, read
constexpr qlonglong kDirectUnread = 9;  // 1090 UN, direct application, never read
constexpr qlonglong kNeverRead = 10;    // 1100 KG, never read
constexpr qlonglong kEanOnly = 11;      // 1110 KG: read only by the company's EAN code
constexpr int kPlannedCounts = 3;

inline qlonglong newInventory(db::Connection &connection)
{
    const qlonglong id = connection.scalar(QStringLiteral("select korva_pcp.sq_inventario.nextval from dual")).toLongLong();
    connection.execute(QStringLiteral("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado,"
                                      " situacao, data_inicio_contagem, data_base_estoque, custo_medio, tipo_operacao,"
                                      " codigo_operacao) values (:i, trunc(sysdate), 5, 1, sysdate, trunc(sysdate), 0, 'I', 1)"),
                       {{QStringLiteral("i"), id}});
    for (const qlonglong product : {kLabelAndEan, kUnits, kDirectRead, kDirectUnread, kNeverRead, kEanOnly})
        connection.execute(QStringLiteral("insert into korva_pcp.inventario_produto (id_inventario_produto, id_inventario,"
                                          " sequencial_produto) values (korva_pcp.sq_inventario_produto.nextval, :i, :p)"),
                           {{QStringLiteral("i"), id}, {QStringLiteral("p"), product}});
    for (const int count : {1, 2})
        connection.execute(QStringLiteral("insert into korva_pcp.controle_contagem_inventario (id_controle_contagem_inventari,"
                                          " id_inventario, numero_contagem_liberada, data_liberacao, usuario_liberacao)"
                                          " values (korva_pcp.sq_controle_contagem_inventari.nextval, :i, :c, sysdate, 'KORVA')"),
                           {{QStringLiteral("i"), id}, {QStringLiteral("c"), count}});
    struct Reading {
        QVariant product;
        const char *code;
        QVariant count;
        double weight;
        double quantity;
    };
    const QList<Reading> readings = {
        {kLabelAndEan, "2001010150000", 1, 15, 1},   {kLabelAndEan, "7892000010102", 1, 20, 1},
        {kEanOnly, "7892000011109", 1, 22, 1},       {kUnits, "7892000010300", QVariant(), 2.4, 12},
        {kDirectRead, "2001060100000", 1, 10, 1},    {kOutside, "7892000010508", 1, 5, 1},
        {QVariant(), "7800000000001", 1, 0, 1},      {QVariant(), "7800000000002", 1, 1.5, 2},
        {kLabelAndEan, "2001010160000", 2, 16, 1},   {kUnits, "7892000010300", 2, 2.4, 10}};
    for (const Reading &reading : readings)
        connection.execute(QStringLiteral("insert into korva_pcp.inventario_codbar (id_inventario_codbar, id_inventario,"
                                          " sequencial_produto, codbar, numero_contagem, data_leitura, usuario_leitura,"
                                          " maquina_leitura, peso, quantidade) values (korva_pcp.sq_inventario_codbar.nextval,"
                                          " :i, :p, :c, :n, sysdate, 'COLETOR', 'COLETOR-01', :w, :q)"),
                           {{QStringLiteral("i"), id}, {QStringLiteral("p"), reading.product},
                            {QStringLiteral("c"), QString::fromLatin1(reading.code)}, {QStringLiteral("n"), reading.count},
                            {QStringLiteral("w"), reading.weight}, {QStringLiteral("q"), reading.quantity}});
    return id;
}

// The rows of a query as the display texts of the given fields joined by "|", one text per row.
inline QStringList rowsOf(db::Query &query, const QStringList &fields)
{
    QStringList rows;
    for (query.first(); !query.eof(); query.next()) {
        QStringList cells;
        for (const QString &field : fields)
            cells << query.fieldByName(field).asString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Quantity and weight of a product in warehouse 5 at the inventory's date, as "quantity/weight".
inline QString balanceOf(db::Connection &connection, qlonglong product)
{
    return connection
        .scalar(QStringLiteral("select nvl(max(quantidade_saldo_estoque), 0) || '/' || round(nvl(max(peso_saldo_estoque), 0), 3)"
                               " from table(korva_pcp.pkg_consulta_estoque.ppl_consulta_saldo_estoque)"
                               " where sequencial_produto = :p and codigo_almoxarifado = 5"),
                {{QStringLiteral("p"), product}})
        .toString();
}

} // namespace closing_plant
