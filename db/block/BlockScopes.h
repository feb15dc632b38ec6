#pragma once

#include <QHash>
#include <QString>
#include <QVector>

namespace db::block {

// The variables and loop records visible at a point of the block, innermost scope first. Each declaration
// gets its own slot, so an inner name hides an outer one without sharing its value.
class BlockScopes {
public:
    void push() { scopes_.append(Scope{}); }
    void pop() { scopes_.removeLast(); }

    int declareVariable(const QString &name) { return declare(name, &Scope::variables, variableCount_); }
    int declareRecord(const QString &name) { return declare(name, &Scope::records, recordCount_); }

    // Slot of the visible name, or -1.
    int variableSlot(const QString &name) const { return find(name, &Scope::variables); }
    int recordSlot(const QString &name) const { return find(name, &Scope::records); }

    int variableCount() const { return variableCount_; }
    int recordCount() const { return recordCount_; }

private:
    struct Scope {
        QHash<QString, int> variables;
        QHash<QString, int> records;
    };

    int declare(const QString &name, QHash<QString, int> Scope::*names, int &count)
    {
        const int slot = count++;
        (scopes_.last().*names).insert(name.toLower(), slot);
        return slot;
    }

    int find(const QString &name, QHash<QString, int> Scope::*names) const
    {
        const QString key = name.toLower();
        for (auto scope = scopes_.crbegin(); scope != scopes_.crend(); ++scope)
            if (const auto found = ((*scope).*names).constFind(key); found != ((*scope).*names).constEnd())
                return *found;
        return -1;
    }

    QVector<Scope> scopes_;
    int variableCount_ = 0;
    int recordCount_ = 0;
};

} // namespace db::block
