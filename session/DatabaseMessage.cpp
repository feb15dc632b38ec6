#include "DatabaseMessage.h"

#include "db/Query.h"

namespace session {

QString readableDatabaseMessage(const QString &rawMessage)
{
    // Called from error handlers, which must not raise: without the database the raw message is the best there is.
    try {
        db::Query query(QStringLiteral("Data_Base"),
                        {QStringLiteral("select korva.pkg_erro.mensagem_erro(:1) mensagem from dual")});
        query.param(QStringLiteral("1")).setAsString(rawMessage);
        query.open();
        const QString readable = query.fieldByName(QStringLiteral("mensagem")).asString();
        return readable.isEmpty() ? rawMessage : readable;
    } catch (...) {
        return rawMessage;
    }
}

} // namespace session
