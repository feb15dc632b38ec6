/*
 * Holds the table of hostile texts that the filter, search and inventory tests loop over.
 */
#include "HostileValues.h"

namespace hostile {

// The order matters: HostileFixture::codeOf adds the index to 9500, so the first entry is product
// 9500 and the third 9502. The search tests also expect D'AVILA at index 0, so new entries belong
// at the end. Texts must stay distinct after trimming, because the filter test expects exactly one
// row for each.
const QList<HostileValue> &hostileValues()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const QList<HostileValue> values = {
        {"single quote", QStringLiteral("D'AVILA")},
        {"quotes only", QStringLiteral("''")},
        {"double quote", QStringLiteral("CORTE \"ESPECIAL\"")},
        {"closing the literal", QStringLiteral("x' OR '1'='1")},
        {"line comment", QStringLiteral("ACEM -- resto")},
        {"block comment", QStringLiteral("ACEM /* nota */ FIM")},
        {"unclosed comment", QStringLiteral("ACEM /* nota")},
        {"where marker", QStringLiteral("/* Clausula WHERE */")},
        {"order by marker", QStringLiteral("x /* Clausula ORDER BY */ ORDER BY 1")},
        {"named parameter", QStringLiteral(":ID_INVENTARIO")},
        {"numbered parameter", QStringLiteral(":1")},
        {"second statement", QStringLiteral("'; DELETE FROM KORVA_VEN.PRODUTO; --")},
        {"semicolon", QStringLiteral("A;B")},
        {"like wildcards", QStringLiteral("50%_")},
        {"NUL character", QStringLiteral("A") + QChar(0) + QStringLiteral("B")},
        {"control characters", QStringLiteral("A\x01" "B\x1b[31mC\tD\rE\nF")},
        {"very long text", QString(5000, QLatin1Char('x'))},
        {"beyond double", QStringLiteral("1e309")},
        {"not a number", QStringLiteral("nan")},
        {"infinity", QStringLiteral("-inf")},
        {"huge whole number", QStringLiteral("99999999999999999999")},
        {"hexadecimal", QStringLiteral("0x1F")},
        {"31 February", QStringLiteral("31/02/2025")},
        {"month first", QStringLiteral("12/25/2024")},
        {"date and statement", QStringLiteral("01/01/2024') OR 1=1 --")},
        {"outside the basic plane", QStringLiteral("BOI \U0001F404")},
    };
    return values;
}

} // namespace hostile
