/*
 * Reads an inventory's stock postings back as short texts, so that a test can compare them with a
 * plain list.
 */
#include "PostedCorrections.h"

namespace testing_support {

QStringList postedCorrections(db::Connection &connection, qint64 inventory)
{
    QStringList texts;
    // Three units of 30 kg for product 990001 read "990001 3/30"; a null quantity or weight reads
    // as 0.
    for (const QVariantList &row : connection.rows(QStringLiteral("select sequencial_produto, quantidade, peso"
                                                                  " from korva_pcp.movimento_estoque"
                                                                  " where id_inventario = :i order by 1"),
                                                   {{QStringLiteral("i"), inventory}}))
        texts << QStringLiteral("%1 %2/%3").arg(row[0].toLongLong()).arg(row[1].toDouble()).arg(row[2].toDouble());
    return texts;
}

} // namespace testing_support
