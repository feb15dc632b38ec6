#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// A fresh folder per test, removed afterwards; database files of a test live here.
class TempDir {
public:
    TempDir();
    QString file(const QString &name) const;

private:
    QTemporaryDir dir_;
};

} // namespace testing_support
