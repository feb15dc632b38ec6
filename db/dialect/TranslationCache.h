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

private:
    Target target_;
    HostNames hostNames_;
    QCache<QString, QString> translations_{2000};
};

} // namespace db::dialect
