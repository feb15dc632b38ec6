#pragma once

#include "DemoData.h"

#include <QStringList>

namespace standin {

// Creates a stand-in database holding a generated plant at path, whose main file does not exist yet. A
// database is the pair of files path and its ".autonomous.db" companion; what a deleted database left at
// that path (its companion, write-ahead logs) would mix old sequences and console rows into the new plant,
// so those files are removed first. Returns the files removed.
QStringList createPlant(const QString &path, DemoSize size);

} // namespace standin
