#pragma once

#include "OracleTranslator.h"

#include <QCache>

namespace db::dialect {

// A connection's translations for its engine, kept by statement text: the windows prepare the same
// statements again and again. Cleared when the host's names or its functions change.
class TranslationCache {
public:
    explicit TranslationCache(Target target) : target_(target) {}

    void setHostNames(HostNames names);
    const HostNames &hostNames() const { return hostNames_; }
    void clear() { translations_.clear(); }
    QString translate(const QString &oracleSql, const FunctionLookup &isFunction);
    // The stand-in's native SQL for SQLite with its arithmetic in decimal (rewriteDecimalArithmetic).
    QString decimalNative(const QString &sqliteSql);

private:
    Target target_;
    HostNames hostNames_;
    QCache<QString, QString> translations_{2000};
    QCache<QString, QString> nativeTranslations_{500};
};

} // namespace db::dialect
