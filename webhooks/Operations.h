#pragma once

#include <QByteArray>
#include <QString>

namespace webhooks {

// What an operation letter stands for; only the first character of the letter counts.
struct Operation {
    int code;                // 0 insert, 1 update, 2 consult, 3 delete, 4 anything else
    QByteArray httpMethod;   // empty: no request is made
    QString logWord;         // written into the log's identificador
    QString documentWord;    // the document's "operacao"
};

Operation operationForLetter(const QString &letter);
// The log word of an operation code; codes outside 0-3 read as 4.
QString logWordForCode(int code);

} // namespace webhooks
