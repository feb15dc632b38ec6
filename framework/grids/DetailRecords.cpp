/*
 * Turns a query row's link fields into one text key, so links compare by displayed text.
 */
#include "DetailRecords.h"

#include "db/Field.h"
#include "db/Query.h"

namespace framework {

DetailRecords::DetailRecords(db::DatasetModel *model, QObject *parent) : QObject(parent), model_(model) {}

QString DetailRecords::linkText(db::Query &query, const QStringList &fields, int row)
{
    if (!query.isActive())
        return {};
    QStringList texts;
    for (const QString &field : fields) {
        const db::Field *link = query.findField(field);
        // An absent field still adds an empty text, keeping the later ones in position.
        texts << (link ? link->textOf(query.valueAt(row, link->index())) : QString());
    }
    return texts.join(QChar(0x1F));
}

} // namespace framework
