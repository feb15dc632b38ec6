/*
 * Maps an operation letter or a numeric code to a row of one fixed table. A row's index equals its
 * code, so both look-ups index the table directly, and inputs they do not recognise land on row 4.
 */
#include "Operations.h"

#include <array>

namespace webhooks {

namespace {

const std::array<Operation, 5> &operations()
{
    static const std::array<Operation, 5> table = {{
        {0, "POST", QStringLiteral("INCLUSÃO"), QStringLiteral("insert")},
        {1, "PUT", QStringLiteral("ALTERAÇÃO"), QStringLiteral("update")},
        {2, {}, QStringLiteral("CONSULTA"), QStringLiteral("update")},
        {3, "DELETE", QStringLiteral("EXCLUSÃO"), QStringLiteral("delete")},
        {4, {}, QStringLiteral("PATCH"), QStringLiteral("update")},
    }};
    return table;
}

} // namespace

Operation operationForLetter(const QString &letter)
{
    static const QString letters = QStringLiteral("IUGD");
    // The position in "IUGD" is the code: "G" gives 2, while "X", a lowercase "i" or an empty
    // letter gives -1 and so row 4.
    const int code = letter.isEmpty() ? -1 : int(letters.indexOf(letter.at(0)));
    return operations()[size_t(code < 0 ? 4 : code)];
}

QString logWordForCode(int code)
{
    return operations()[size_t(code >= 0 && code <= 3 ? code : 4)].logWord;
}

} // namespace webhooks
