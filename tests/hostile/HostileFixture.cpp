/*
 * Adds one product per hostile value to the synchronised plant, so tests can look a value up by
 * its code.
 */
#include "HostileFixture.h"

void HostileFixture::SetUp()
{
    LibraryFixture::SetUp();
    synchronise();
    const QList<hostile::HostileValue> &values = hostile::hostileValues();
    for (int index = 0; index < values.size(); ++index)
        connection->execute(QStringLiteral("insert into korva_ven.produto (sequencial_produto, codigo_produto, "
                                           "descricao, ativo) values (:s, :s, :d, 1)"),
                            {{QStringLiteral("s"), codeOf(index)}, {QStringLiteral("d"), hostile::trimmedText(values[index])}});
    // Counted after the inserts: a test that compares the count again at its end notices a product
    // added or deleted by a value.
    productCount = scalar(QStringLiteral("select count(*) from korva_ven.produto")).toInt();
}

QString HostileFixture::descriptionOf(int code)
{
    return connection
        ->scalar(QStringLiteral("select descricao from korva_ven.produto where codigo_produto = :c"),
                 {{QStringLiteral("c"), code}})
        .toString();
}
