#include "DatabaseMessage.h"

#include "db/Query.h"

#include <QCoreApplication>

namespace session {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(session::DatabaseMessage)
};

// A session the server dropped (a restart, a terminated backend): said in the user's language, without
// asking the database, which the next command connects to again.
bool sessionLost(const QString &rawMessage)
{
    return rawMessage.contains(QLatin1String("ORA-03113")) || rawMessage.contains(QLatin1String("ORA-03114"));
}

} // namespace

QString readableDatabaseMessage(const QString &rawMessage)
{
    if (sessionLost(rawMessage))
        return Texts::tr("A conexão com o servidor de banco de dados foi perdida e nada desta operação foi gravado. "
                         "O próximo comando conecta de novo.");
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
