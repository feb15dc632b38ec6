#pragma once

#include "HostileValues.h"
#include "support/LibraryFixture.h"

// The library on a fresh small plant with one product per hostile value, its description the value as the
// windows read it (codes from kFirstCode on, in the order of the table).
class HostileFixture : public LibraryFixture {
protected:
    static constexpr int kFirstCode = 9500;

    void SetUp() override;

    // Rows written by the connection so far: a search or a filter must leave it where it was.
    qint64 writes() { return embedded().scalarNative(QStringLiteral("SELECT total_changes()")).toLongLong(); }
    // The code of the product that holds the value's text.
    static int codeOf(int valueIndex) { return kFirstCode + valueIndex; }
    QString descriptionOf(int code);

    int productCount = 0;
};
