/*
 * Collects the marked session rows as text, then deletes them using the same query object.
 */
#include "SessionParameters.h"

#include "db/Query.h"

#include <QStringList>

namespace korva {

QString LeParametrosSessao()
{
    db::Query query(QStringLiteral("data_base"),
                    {QStringLiteral("select * from korva.korva_session where name like '*BDE*%' order by n_value")});
    query.open();
    QStringList lines;
    for (query.first(); !query.eof(); query.next()) {
        QString name = query.fieldByName(QStringLiteral("name")).asString();
        // The marker is cut from the name, so "*BDE*LANG" with value PT becomes "LANG=PT".
        name.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
        lines << name + QLatin1Char('=') + query.fieldByName(QStringLiteral("c_value")).asString();
    }
    // Runs after the loop, when every row is already in lines.
    query.sql().setLines({QStringLiteral("delete korva.korva_session where name like '*BDE*%'")});
    query.execSQL();
    return lines.join(QLatin1Char('\n'));
}

} // namespace korva
